// Library names the members lack, and the 3D scene of one member.
#include <algorithm>

#include "CompModelTestSupport.h"
#include "MaterialDataSet.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompSupportMaterial.h"
#include "CalcPointLoad.h"
#include "McKCombinationCase.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskMemberSchedule.h"
#include "CommonRestraintData.h"
#include "CrossingData.h"
#include "FaciaData.h"
#include "MemberSpanTimberData.h"
#include "SpanRestraintData.h"
#include "VeskCompMaterialData.h"
#include "VeskCoordinateSystem.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskSystemData.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "../member/display/ListRecordingOpenGL.h"
#include "../WorldExtentGL.h"
#include "../engine/driver/ConcreteBeamBuild.h"

using namespace comp_model_test;

namespace {
// A crossing or facia choice naming a material the libraries lack.
void NameMissingTimber(CommonCrossingDataClass& c, bool useModulus) {
  c.setData.SpanMaterialType = smt_Timber;
  c.setData.TimberMaterialName.Assign(QStringLiteral("Gone timber"));
  c.FixUp();
  c.setUseModulas(useModulus);
}
}  // namespace

TEST_F(CompModelTest, CrossingDataGivenByItsModulusIsNeverMissing) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  CrossingDataClass* crossing = m->GetMemberXYSpan(true, 1)->crossingData();
  ASSERT_TRUE(crossing);
  NameMissingTimber(*crossing, true);
  ASSERT_TRUE(crossing->hasMissingData());
  EXPECT_FALSE(model->hasMissingMemberSpanCrossingData());
  crossing->setUseModulas(false);
  EXPECT_TRUE(model->hasMissingMemberSpanCrossingData());
  EXPECT_TRUE(model->hasMissingData());

  // A deleted member is not asked.
  model->DeleteMember(m, false);
  EXPECT_FALSE(model->hasMissingMemberSpanCrossingData());
}

TEST_F(CompModelTest, ASpanFaciaIsAskedOnlyOfMembersWithACantilever) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->compData.ApplyMaterialToAllSpans = false;
  VeskCompMaterialDataClass* span = m->GetMemberXYSpan(true, 1)->materialData();
  ASSERT_TRUE(span && span->timberData() && span->timberData()->faciaData());
  NameMissingTimber(*span->timberData()->faciaData(), false);
  ASSERT_TRUE(span->timberData()->faciaData()->hasMissingData());
  EXPECT_FALSE(model->hasMissingMemberSpanFaciaData());
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Free);
  ASSERT_TRUE(m->hasCantilever());
  EXPECT_TRUE(model->hasMissingMemberSpanFaciaData());
  // The member-level facia counts only where the material is the member's.
  EXPECT_FALSE(model->hasMissingMemberFaciaData());
}

TEST_F(CompModelTest, AMemberFaciaIsAskedOnlyOfACantileverThatNamesTheLibrary) {
  VeskCompMemberClass* m = Add(QStringLiteral("W1"));
  ASSERT_TRUE(m->applyMaterialToAllSpans());
  VeskCompMaterialDataClass* common = m->materialData();
  ASSERT_TRUE(common && common->timberData() && common->timberData()->faciaData());
  FaciaDataClass* f = common->timberData()->faciaData();
  NameMissingTimber(*f, false);
  ASSERT_TRUE(f->hasMissingData());
  EXPECT_FALSE(model->hasMissingMemberFaciaData()) << "no cantilever: the frame lists nothing";
  m->GetMemberXYSupport(true, 2)->setSupportType(mst_Free);
  ASSERT_TRUE(m->hasCantilever());
  EXPECT_TRUE(model->hasMissingMemberFaciaData());
  f->setUseModulas(true);
  EXPECT_FALSE(model->hasMissingMemberFaciaData()) << "given by its modulus";
}

namespace {
// Records the translations that place the scene's members (those made one
// matrix level down: a member builds its own parts deeper) and the vertices.
class SceneRecorder : public SilentOpenGL {
 public:
  void PushMatrix() override { ++depth; }
  void PopMatrix() override { --depth; }
  void Translate(double x, double y, double z) override {
    if (depth == 1) translations.push_back({x, y, z});
  }
  int depth = 0;
  void Vertex(double x, double y, double z) override { vertices.push_back({x, y, z}); }
  std::vector<std::array<double, 3>> translations, vertices;
};
}  // namespace

TEST_F(CompModelTest, AMemberRestrainedTwiceByOneIsInTheSceneOnce) {
  VeskCompMemberClass* r = Add(QStringLiteral("R1"));
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->CreateAndAddMemberSpan(true, At(4200), At(8000));
  for (int i = 1; i <= 2; ++i) {
    SpanXRestraintDataClass* set = m->GetMemberXYSpan(true, i)->spanXRestraintData();
    ASSERT_TRUE(set);
    set->topData()->setMember(r);
  }
  m->setPitch(10);
  VeskCompModelClass scene(&job);
  scene.Update3DDrawingData(m, nullptr);
  ASSERT_EQ(scene.numberOfMembers(), 2);
  EXPECT_EQ(scene.GetCompMember(1)->markName(), QStringLiteral("R1"));
  EXPECT_EQ(scene.GetCompMember(1)->drawing3DData()->drawingData.DrawingMemberType, dmt_RestraintMember);
  EXPECT_DOUBLE_EQ(scene.GetCompMember(1)->pitch(), 0);
  EXPECT_EQ(scene.GetCompMember(2)->drawing3DData()->drawingData.DrawingMemberType, dmt_BaseMember);

  // Only the base member is drawn here, with its pitch lines.
  SceneRecorder gl;
  scene.BuildOpenGL(gl, nullptr);
  EXPECT_EQ(gl.translations.size(), 1u);
  EXPECT_EQ(gl.vertices.size(), 3u);
  EXPECT_TRUE(scene.coordinateSystemCalculated());
  scene.GetCompMember(2)->setPitch(0);
  SceneRecorder flat;
  scene.BuildOpenGL(flat, nullptr);
  EXPECT_TRUE(flat.vertices.empty());
}

// Neighbours drawn see-through with one setting, concrete with the other;
// the member itself keeps its own look.
TEST_F(CompModelTest, SceneTransparencyFollowsTheTwoSettings) {
  VeskCompMemberClass* r = Add(QStringLiteral("R1"));
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->GetMemberXYSpan(true, 1)->spanXRestraintData()->topData()->setMember(r);
  m->CreateAndAddMemberRigidData(true, At(0));
  r->CreateAndAddMemberRigidData(true, At(0));
  VeskSystemDataClass settings(nullptr);
  struct Case {
    bool neighbours, concrete, memberIsConcrete;
    bool restraintSeeThrough, memberSeeThrough;
  };
  const Case cases[] = {
      {false, false, true, false, false},
      {true, false, false, true, false},
      {false, true, true, false, true},   // one concrete material for all spans
      {false, true, false, false, false},  // timber stays solid
  };
  for (const Case& c : cases) {
    settings.systemData.DrawTransparentSM = c.neighbours;
    settings.systemData.DrawTransparent = c.concrete;
    m->materialData()->setSpanMaterialType(c.memberIsConcrete ? smt_Concrete : smt_Timber);
    VeskCompModelClass scene(&job);
    scene.Update3DDrawingData(m, &settings);
    ASSERT_EQ(scene.numberOfMembers(), 2);
    const VeskCompMemberClass* restraint = scene.GetCompMember(1);
    const VeskCompMemberClass* base = scene.GetCompMember(2);
    EXPECT_EQ(restraint->GetMemberXYSpan(true, 1)->drawTransparent(), c.restraintSeeThrough);
    EXPECT_EQ(restraint->GetMemberXYSupport(true, 1)->drawTransparent(), c.restraintSeeThrough);
    EXPECT_EQ(restraint->GetMemberXYRigidData(true, 1)->drawTransparent(), c.restraintSeeThrough);
    EXPECT_FALSE(restraint->drawTransparent());
    EXPECT_EQ(base->drawTransparent(), c.memberSeeThrough);
    EXPECT_FALSE(base->GetMemberXYSupport(true, 1)->drawTransparent());
  }
  // Spans of their own material: only the concrete one.
  m->setApplyMaterialToAllSpans(false);
  m->CreateAndAddMemberSpan(true, At(4200), At(6000));
  m->GetMemberXYSpan(true, 1)->materialData()->setSpanMaterialType(smt_Concrete);
  m->GetMemberXYSpan(true, 2)->materialData()->setSpanMaterialType(smt_Steel);
  VeskCompModelClass scene(&job);
  scene.Update3DDrawingData(m, &settings);
  const VeskCompMemberClass* base = scene.GetCompMember(2);
  EXPECT_FALSE(base->drawTransparent());
  EXPECT_TRUE(base->GetMemberXYSpan(true, 1)->drawTransparent());
  EXPECT_FALSE(base->GetMemberXYSpan(true, 2)->drawTransparent());
}

// The scene draws with the user's settings: a concrete member seen through
// takes their transparency as the alpha of its body, blended; without the
// setting its body is opaque.
TEST_F(CompModelTest, TheSceneDrawsConcreteWithTheUsersTransparency) {
  concrete_beam_build::AddPrecastSection(job);
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  concrete_beam_build::ChoosePrecastMaterial(*m->materialData());
  VeskSystemDataClass settings(nullptr);
  settings.systemData.TransparencyIndex = 0.3;
  for (bool through : {false, true}) {
    SCOPED_TRACE(through ? "seen through" : "opaque");
    settings.systemData.DrawTransparent = through;
    VeskCompModelClass scene(&job);
    scene.Update3DDrawingData(m, &settings);
    ASSERT_EQ(scene.numberOfMembers(), 1);
    beamcolumn_test::WorldExtentGL gl;
    scene.BuildOpenGL(gl, &settings);
    const VeskCompMemberSpanClass* span = scene.GetCompMember(1)->GetMemberSpan(1);
    ASSERT_EQ(gl.Of(span->displayListName()).size(), 1u);
    const QStringList state = gl.StateOf(span->displayListName());
    EXPECT_EQ(state.contains(QStringLiteral("blend on")), through);
    EXPECT_EQ(state.contains(QStringLiteral("colour alpha 0.3")), through);
    EXPECT_EQ(state.contains(QStringLiteral("colour")), !through);
  }
}

// A grid repeats the member beside itself: left elements in front (+z),
// right ones behind (-z), centred ones not at all.
TEST_F(CompModelTest, GridElementsDrawCopiesBesideTheMember) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  const struct {
    HAlignementTypeSet side;
    double distance;
  } grid[] = {{ha_Left, 600}, {ha_Center, 300}, {ha_Right, 900}, {ha_Left, 1200}};
  for (const auto& g : grid) {
    VeskCompMemberGridElementClass* e = m->CreateAndAddGridElement();
    e->setHAlignement(g.side);
    e->setDistance(g.distance);
  }
  VeskCompModelClass scene(&job);
  scene.Update3DDrawingData(m, nullptr);
  SceneRecorder gl;
  scene.BuildOpenGL(gl, nullptr);
  ASSERT_EQ(gl.translations.size(), 4u);
  const double z[] = {0, 0.6, 1.2, -0.9};  // the member, then left, then right
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(gl.translations[i][2], z[i], 1e-9) << i;
  EXPECT_EQ(scene.GetCompMember(1)->drawGridElement(), nullptr);
  // The volume takes in the farthest copy on each side (metres).
  const TVeskVolumeF v = scene.boundingVolume();
  EXPECT_GE(v.Front, 1.2f - 1e-6f);
  EXPECT_LE(v.Back, -0.9f + 1e-6f);
}

// A frame span shows its line until a member designed from it is shown;
// then its first span draws that member in its place, as for a frame (no
// restraints), and its later spans draw nothing.
TEST_F(CompModelTest, AFrameSpanDrawsItsLineOrTheMemberDesignedFromIt) {
  VeskCompFrameModelClass* fm = model->CreateAndAddFrameModel(fmt_SpaceGass);
  VeskCompFrameMemberSpanClass* first = fm->CreateAndAddMemberSpan(At(0), At(3000));
  VeskCompFrameMemberSpanClass* second = fm->CreateAndAddMemberSpan(At(3000), At(6000));
  first->setName(QStringLiteral("S1"));
  second->setName(QStringLiteral("S2"));
  VeskCompMemberClass* m = Add(QStringLiteral("F1"), mt_CompFrame);
  m->setFrameModel(fm);
  m->setSpanList(QStringLiteral("S1 S2"));
  m->setValidToDraw(true);
  VeskCompMemberRestraintClass* r = m->CreateAndAddRestraint(At(1000), 1);
  r->setTopType(mrt_Full);
  auto build = [](VeskCompFrameMemberSpanClass* s) {
    auto gl = std::make_unique<ListRecordingOpenGL>();
    s->BuildOpenGL(*gl, TVeskDrawSettings{});
    return gl;
  };
  // Not designed: the line.
  auto gl = build(first);
  EXPECT_EQ(gl->Calls(first->solidLine()), 1);
  EXPECT_EQ(gl->Calls(m), 0);
  first->setIsDesigned(true);
  second->setIsDesigned(true);
  gl = build(first);
  EXPECT_EQ(gl->Calls(first->solidLine()), 0);
  EXPECT_EQ(gl->Calls(m), 1);
  EXPECT_EQ(gl->Calls(r), 0);  // drawn for the frame
  EXPECT_FALSE(m->drawing3DData()->drawingData.DrawForFrame);  // and put back
  gl = build(second);
  EXPECT_EQ(gl->Calls(m), 0);
  EXPECT_EQ(gl->Calls(second->solidLine()), 0);
  // A member not valid to draw leaves the span its line.
  m->setValidToDraw(false);
  gl = build(first);
  EXPECT_EQ(gl->Calls(first->solidLine()), 1);
  EXPECT_EQ(gl->Calls(m), 0);
}

namespace {
// A calculated load case of m's X axis with its point loads, taking the
// given factor in m's current combination.
VeskCompCalcLoadCaseClass* SceneCase(VeskCompMemberClass& m, double factor, bool sameAxis) {
  VeskCompCalculationDataClass& x = *m.calculationDataX();
  VeskCompCalcLoadCaseClass* c = x.calcLCCollection()->CreateAndAddLoadCase1();
  c->calcData.SameAxis = sameAxis;
  const int k = x.calcLCCollection()->numberOfLoadCases();
  x.LCCollection()->CreateAndAddLoadCase11();
  VeskCompLoadCombinationDataClass* comb = x.LCCollection()->GetLoadCombination(m.compData.currentLCIndex);
  for (McKCombinationCaseClass* set : comb->combinationCases()) set->GetCombinationFact(k)->setFact(factor);
  return c;
}
void PointLoad(VeskCompCalcLoadCaseClass& c, const char* type, const char* magnitude, double at) {
  CalcPointLoadClass* p = c.CreateAndAddPointLoad();
  p->setLoadType(QString::fromLatin1(type));
  p->setMagnitude(QString::fromLatin1(magnitude));
  p->pointData.Ptloc = at;
}
}  // namespace

TEST_F(CompModelTest, OnlyPointAndAxialLoadsOfCasesInTheCombinationBringReactionMembers) {
  VeskCompMemberClass* r = Add(QStringLiteral("R1"));
  VeskCompMemberClass* a = Add(QStringLiteral("A1"));
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  VeskCompCalcLoadCaseClass* taken = SceneCase(*m, 1.0, true);
  PointLoad(*taken, "P", "R>2R1", 1500);
  PointLoad(*taken, "a", "2*A>A1", 2500);
  PointLoad(*taken, "M", "M>2R1", 3000);   // a moment brings no member
  PointLoad(*taken, "P", "R>2GONE", 3500);  // nor does an unknown mark
  PointLoad(*SceneCase(*m, 0, true), "P", "R>2R1", 1000);   // not in the combination
  PointLoad(*SceneCase(*m, 1.0, false), "P", "R>2R1", 800);  // another axis

  VeskCompModelClass scene(&job);
  scene.Update3DDrawingData(m, nullptr);
  ASSERT_EQ(scene.numberOfMembers(), 3);
  EXPECT_EQ(scene.GetCompMember(1)->drawing3DData()->drawingData.DrawingMemberType, dmt_BaseMember);
  struct Expected {
    const char* mark;
    double at;
    int reaction;
  } expected[] = {{"R1", 1500, 2}, {"A1", 2500, 0}};
  for (int i = 0; i < 2; ++i) {
    const VeskCompMemberClass* s = scene.GetCompMember(i + 2);
    EXPECT_EQ(s->markName(), QLatin1String(expected[i].mark));
    EXPECT_EQ(s->drawing3DData()->drawingData.DrawingMemberType, dmt_ReactionMember);
    EXPECT_EQ(s->drawing3DData()->drawingData.reactionIndex, expected[i].reaction) << expected[i].mark;
    // Its first node stands at the load's place.
    EXPECT_DOUBLE_EQ(s->INode()->X(), expected[i].at);
    EXPECT_DOUBLE_EQ(s->INode()->Y(), 0);
  }
  (void)r;
  (void)a;

  // The base member once, each reaction member pushed, turned and drawn.
  SceneRecorder gl;
  scene.BuildOpenGL(gl, nullptr);
  EXPECT_EQ(gl.translations.size(), 1u + 2 * 3);
}

TEST_F(CompModelTest, ASchedulePagePicksAMaterialByPictureAndAMemberByDescription) {
  VeskMemberScheduleClass* roof = model->CreateAndAddMemberSchedule();
  VeskMemberScheduleClass* all = model->CreateAndAddMemberSchedule();
  all->setName(QStringLiteral("All Schedules"));
  VeskCompMemberClass* whole = Add(QStringLiteral("B1"));
  VeskCompMemberClass* perSpan = Add(QStringLiteral("B2"));
  VeskCompMemberClass* elsewhere = Add(QStringLiteral("B3"));
  whole->setMemberSchedule(roof);
  perSpan->setMemberSchedule(all);
  elsewhere->setMemberSchedule(nullptr);
  for (VeskCompMemberClass* m : {whole, perSpan, elsewhere}) m->compData.PageIndex = 2;
  whole->pictRect = QRect(0, 0, 100, 50);
  whole->descRect = QRect(0, 60, 100, 20);
  elsewhere->pictRect = QRect(0, 200, 100, 50);
  perSpan->compData.ApplyMaterialToAllSpans = false;
  VeskCompMemberSpanClass* span = perSpan->GetMemberXYSpan(true, 1);
  span->spanData2.PageIndex = 2;
  span->pictRect = QRect(0, 100, 100, 50);
  struct Case {
    int x, y, page;
    DrawingSearchTypeSet dst;
    const VeskCompMaterialDataClass* material;
    const VeskCompMemberClass* member;
  } cases[] = {
      {10, 10, 2, dst_Picture, whole->materialData(), nullptr},
      {10, 10, 3, dst_Picture, nullptr, nullptr},               // another page
      {10, 10, 2, dst_Description, nullptr, nullptr},           // a picture only by picture
      {10, 70, 2, dst_Description, nullptr, whole},
      {10, 70, 2, dst_Picture, nullptr, nullptr},               // a description only by description
      {10, 120, 2, dst_Picture, span->materialData(), nullptr}, // "ALL SCHEDULES" takes part
      {10, 220, 2, dst_Picture, nullptr, nullptr},              // not on this schedule
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model->MaterialDataAtDrawingLocation(c.x, c.y, c.page, c.dst, roof), c.material) << c.x << "," << c.y;
    EXPECT_EQ(model->MemberAtDrawingLocation(c.x, c.y, c.page, c.dst, roof), c.member) << c.x << "," << c.y;
  }
  whole->memberData.PrintToSched = false;
  EXPECT_EQ(model->MaterialDataAtDrawingLocation(10, 10, 2, dst_Picture, roof), nullptr);
}

TEST_F(CompModelTest, AHeadingTheCommonLibraryLacksIsMissingLoadData) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  VeskCompLoadCombinationFactorsClass* own = m->LCFactorsCollection()->CreateAndAddLoadCombinationFactors();
  own->setName(QStringLiteral("Snow"));
  // No library to ask: nothing is reported.
  EXPECT_FALSE(m->hasMissingLoadLCHeadingsData());
  auto library = std::make_unique<VeskCompCommonDataCollectionClass>(model.get());
  VeskCompLCFactorsCollectionClass* headings = library->LCFactorsCollection();
  ASSERT_TRUE(headings);
  headings->CreateAndAddLoadCombinationFactors()->setName(QStringLiteral("snow"));
  model->setCommonDataCollection(std::move(library));
  // Names match ignoring case, as every lookup of a heading; the defaults
  // are never missing.
  EXPECT_FALSE(m->hasMissingLoadLCHeadingsData());
  EXPECT_FALSE(model->hasMissingLoadData());
  own->setName(QStringLiteral("Snow load"));
  EXPECT_TRUE(m->hasMissingLoadLCHeadingsData());
  EXPECT_TRUE(model->hasMissingLoadLCHeadingsData());
  EXPECT_TRUE(model->hasMissingLoadData());
  EXPECT_TRUE(model->hasMissingData());
  own->setName(QStringLiteral("snow"));
  EXPECT_FALSE(model->hasMissingLoadData());
  EXPECT_FALSE(model->hasMissingData());
}

TEST_F(CompModelTest, EveryCategoryAnswersForItsOwnObjectsOnly) {
  VeskCompMemberClass* m = Add(QStringLiteral("B1"));
  m->CreateAndAddMemberSupport(false, At(0));
  EXPECT_FALSE(model->hasMissingMemberSupportData());
  // A support of the Y list naming a timber the libraries lack.
  VeskCompSupportMaterialClass* y = m->GetMemberXYSupport(false, 1)->materialData();
  y->supportData.MaterialType = smt_Timber;
  y->supportData.TimberMaterialName.Assign(QStringLiteral("Gone timber"));
  y->FixUp();
  ASSERT_TRUE(y->hasMissingData());
  EXPECT_TRUE(model->hasMissingMemberSupportMaterialData());
  EXPECT_TRUE(model->hasMissingMemberSupportData());
  EXPECT_FALSE(model->hasMissingMemberSpanData());
  EXPECT_FALSE(model->hasMissingMemberData());
  EXPECT_FALSE(model->hasMissingMemberSupportBasePlateData()) << "a beam takes no base plate";
  // The update names the replacement where the missing name was.
  job.AddTimber(QStringLiteral("Kept timber"), SST);
  MaterialDataSetClass current(nullptr), replacement(nullptr);
  y->UpdateCurrentDataSet(current);
  replacement.setMaterialType(smt_Timber);
  replacement.setMaterialName(QStringLiteral("Kept timber"));
  model->UpdateMissingSupportMaterialData(current, *y->missingTimberData(), replacement);
  ASSERT_TRUE(y->timberMaterial());
  EXPECT_EQ(y->timberMaterial()->name(), QStringLiteral("Kept timber"));
  // A deleted member is neither asked nor updated.
  y->supportData.TimberMaterialName.Assign(QStringLiteral("Gone timber"));
  y->FixUp();
  ASSERT_TRUE(y->hasMissingData());
  model->DeleteMember(m, false);
  EXPECT_FALSE(model->hasMissingMemberSupportMaterialData());
}

// A replacement by a set of another family turns the choice into that
// family, model-wide as for one member or span: each member and span
// replaces through its own operation.
TEST_F(CompModelTest, ModelWideReplacementByAnotherFamilyTakesTheNewFamily) {
  SteelMaterialClass ub(nullptr);
  ub.setName(QStringLiteral("Universal Beams"));
  VeskCompMemberClass* whole = Add(QStringLiteral("B1"));
  whole->materialData()->setSpanMaterialType(smt_Steel);
  whole->materialData()->steelData()->setMaterial(&ub);
  VeskCompMemberClass* spans = Add(QStringLiteral("B2"));
  spans->compData.ApplyMaterialToAllSpans = false;
  spans->GetMemberXYSpan(true, 1)->CreateMaterialData();
  VeskCompMaterialDataClass* span = spans->GetMemberXYSpan(true, 1)->materialData();
  span->setSpanMaterialType(smt_Steel);
  span->steelData()->setMaterial(&ub);
  MaterialDataSetClass current(nullptr), timber(nullptr);
  current.setMaterialType(smt_Steel);
  current.setMaterialName(ub.name());
  timber.setMaterialType(smt_Timber);
  timber.setMaterialName(QStringLiteral("MGP Pine"));
  ReplaceMaterialDataRecord all{smt_Steel, true, true, true, true, true};
  ASSERT_TRUE(whole->HasSameMaterialDataForReplacement(current, all));
  model->ReplaceMemberMaterialData(current, timber, all);
  EXPECT_EQ(whole->materialData()->spanMaterialType(), smt_Timber);
  EXPECT_EQ(span->spanMaterialType(), smt_Steel) << "a span material is the span operation's";
  model->ReplaceSpanMaterialData(current, timber, all);
  EXPECT_EQ(span->spanMaterialType(), smt_Timber);
  // Nothing keeps a link to the material that ends with this test.
  whole->materialData()->steelData()->setMaterial(nullptr);
  span->steelData()->setMaterial(nullptr);
}
