// Framing spans: the member texts built from their supports, what a span
// writes and reads back, its material, the links by name to wall, group and
// beam/column member, overlaps and the 3D edges of its body.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingFloorFixture.h"
#include "BracingPlanFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskDrawingPlane.h"
#include "TimberData.h"
#include "TimberMaterial.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskFace.h"
#include "VeskModel.h"

using namespace bracing_test;

namespace draft_span_test {

// Plan fixture that makes spans between two points. The default type is the plain span; other
// types are named by the caller, such as a wall span or one with a fixed section.
struct SpanPlan : PlanFixture {
  template <class T = VeskDraftSpanClass>
  T* Span(const TPoint3D& i, const TPoint3D& j) {
    T* span = Between<T, VeskDraftSpanClass>(i, j);
    // The number makes the name unique within the plan; links and member span lists find a span by
    // its name.
    span->setName(QStringLiteral("span_") + QString::number(span->number()));
    return span;
  }
};

// A job with a beam/column model holding one 3000 member.
struct JobWithBeam {
  // A constructor can't hold a fatal gtest assertion, so a failed creation just leaves `member`
  // null. Each test has to check it before use.
  JobWithBeam() {
    RegisterBracingTestClasses();
    job.setModuleModel(jm_Comp, std::make_unique<VeskCompModelClass>(&job));
    // The job owns the model from here on and `beams` only points into it. The cast is sound
    // because a VeskCompModelClass was put in the slot one line earlier.
    beams = static_cast<VeskCompModelClass*>(job.compModel());
    // The member is made through a general call, so its real type is checked; the length is set
    // only if the cast succeeds.
    member = dynamic_cast<VeskCompMemberClass*>(beams->CreateAndAddMember(false));
    if (member) member->setBM_lengthXAxis(QStringLiteral("3000"));
  }
  VeskModelClass job{nullptr};
  VeskCompModelClass* beams = nullptr;
  VeskCompMemberClass* member = nullptr;
};

}  // namespace draft_span_test

using namespace draft_span_test;

TEST(DraftSpanTexts, PiecesBetweenSupportsFromEitherEndAndAtAPitch) {
  SpanPlan plan;
  // 4000 level, supports placed out of order at 2500 and 1000 from I.
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {4000, 0, 0});
  // The distances follow from the points given, not from the order of adding, which is
  // deliberately reversed here.
  span->CreateAndAddSupport({2500, 0, 0});
  span->CreateAndAddSupport({1000, 0, 0});
  // From I: 1000, 2500 - 1000 = 1500, 4000 - 2500 = 1500.
  EXPECT_EQ(span->ISpanStringForPitch(0), QStringLiteral("1000 1500 1500"));
  EXPECT_EQ(span->JSpanStringForPitch(0), QStringLiteral("1500 1500 1000"));
  // cos 60 = 0.5: 500, 750, 750.
  EXPECT_EQ(span->ISpanStringForPitch(60), QStringLiteral("500 750 750"));
  // Sorted by their refreshed distances.
  ASSERT_EQ(span->numberOfSupports(), 2);
  // GetSupport counts from 1. The text calls above did the refreshing and sorting, so these checks
  // have to follow them.
  EXPECT_EQ(span->GetSupport(1)->distance(), 1000);
  EXPECT_EQ(span->GetSupport(2)->distance(), 2500);

  VeskDraftSpanClass* plain = plan.Span({0, 0, 1000}, {3600, 0, 1000});
  // Without supports the whole length is a single piece, the same from either end.
  EXPECT_EQ(plain->ISpanStringForPitch(0), QStringLiteral("3600"));
  EXPECT_EQ(plain->JSpanStringForPitch(0), QStringLiteral("3600"));
}

TEST(DraftSpanTexts, SupportsTakeTheFirstFreeNumber) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {4000, 0, 0});
  span->CreateAndAddSupport({1000, 0, 0});
  // Renaming the second support leaves a gap: 1 and 3 are taken, so the next name is 2 and not 4,
  // one past the highest.
  span->CreateAndAddSupport({2000, 0, 0})->setName(QStringLiteral("Support 3"));
  EXPECT_EQ(span->GetNextSupportName(QStringLiteral("Support")), QStringLiteral("Support 2"));
  // Names are compared without regard to case, so "support 3" clashes with "Support 3".
  EXPECT_TRUE(span->SupportNameAlreadyExists(QStringLiteral("support 3"), nullptr));
}

TEST(DraftSpanFile, ANewSpanWritesOnlyItsDescriptionMaterialNameAndAnEmptyOffset) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {3000, 0, 0});
  span->StoreSaveData();
  QString text;
  auto read = ThroughXML<VeskDraftSpanClass>(*span, &text);
  ASSERT_TRUE(read);
  EXPECT_TRUE(text.contains(QStringLiteral("Description=\"\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("MaterialDataName=\"\"")));
  EXPECT_TRUE(text.contains(QStringLiteral("<OffsetData/>")) || text.contains(QStringLiteral("<OffsetData></OffsetData>")))
      << qPrintable(text);
  // Values still at their defaults are left out of the file. The two checks after the loop show
  // that reading such a file gives those defaults back.
  for (const char* name : {"HAlignementType", "VAlignementType", "LabelPositionRatio", "FirstNodeIsRed", "GlobalOffset",
                           "ShowLabel", "LocationType", "Spacing=", "SpanRotation", "Color"})
    EXPECT_FALSE(text.contains(QLatin1String(name))) << name;
  EXPECT_EQ(read->labelPositionRatio(), 0.5);
  EXPECT_TRUE(read->firstNodeIsRed());
}

TEST(DraftSpanFile, OffsetsAndTheFirstNodeChoiceReadBack) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {3000, 0, 0});
  // X and Z stay 0, so they should be missing from the file and still read back as 0.
  span->setOffset({0, -20, 0});
  span->setFirstNodeIsRed(false);
  // These values all differ from a new span's, so a value lost on the way would show up as its
  // default.
  span->setSpanRotation(90);
  span->setColor(0x00FF00);
  span->CreateAndAddSupport({1200, 0, 0});
  QString text;
  auto read = ThroughXML<VeskDraftSpanClass>(*span, &text);
  ASSERT_TRUE(read);
  // Only the Y of the offset is written.
  EXPECT_TRUE(text.contains(QStringLiteral("<OffsetData Y=\"-20\"")) || text.contains(QStringLiteral("Y=\"-20.0")))
      << qPrintable(text);
  EXPECT_FLOAT_EQ(read->offset().X, 0);
  EXPECT_FLOAT_EQ(read->offset().Y, -20);
  EXPECT_FLOAT_EQ(read->offset().Z, 0);
  // Kept as the user chose it, not reset to True.
  EXPECT_TRUE(text.contains(QStringLiteral("FirstNodeIsRed")));
  EXPECT_FALSE(read->firstNodeIsRed());
  EXPECT_DOUBLE_EQ(read->spanRotation(), 90);
  EXPECT_EQ(read->color(), TColor(0x00FF00));
  ASSERT_EQ(read->numberOfSupports(), 1);
  EXPECT_FLOAT_EQ(read->GetSupport(1)->point().X, 1200);
}

TEST(DraftSpanMaterial, AMaterialBringsItsDescriptionAlignmentsAndRotationNoneKeepsTheDescription) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {3000, 0, 0});
  VeskDraftSpanMaterialDataClass* joist = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("Joist"));
  joist->setDescription(QStringLiteral("240x45 joist"));
  // Left and top are chosen because a centred alignment would not show whether the material's
  // values had been taken over.
  joist->setHAlignementType(ha_Left);
  joist->setVAlignementType(va_Top);
  joist->setSpanRotation(90);
  span->setMaterialData(joist);
  EXPECT_EQ(span->description(), QStringLiteral("240x45 joist"));
  EXPECT_EQ(span->HAlignementType(), ha_Left);
  EXPECT_EQ(span->VAlignementType(), va_Top);
  EXPECT_DOUBLE_EQ(span->spanRotation(), 90);
  // Taking the material off clears the link only; the description it brought is now the span's
  // own.
  span->setMaterialData(nullptr);
  EXPECT_EQ(span->description(), QStringLiteral("240x45 joist"));
  // Taken off, it stays off after the next save and load.
  span->StoreSaveData();
  // FixUp links by the stored name. StoreSaveData has to empty that name first, or this call would
  // bring the joist back.
  span->FixUp();
  EXPECT_EQ(span->materialData(), nullptr);
  EXPECT_EQ(span->materialDataName(), QString());

  // Linked again by name at fix-up; a name the library lacks links nothing
  // and stays for the next save.
  span->draftSpanData.MaterialDataName.Assign(QStringLiteral("Joist"));
  // Writing straight into the save data puts the span in the state it has after loading: a name,
  // but not yet a link.
  span->FixUp();
  EXPECT_EQ(span->materialData(), joist);
  span->draftSpanData.MaterialDataName.Assign(QStringLiteral("Gone"));
  span->FixUp();
  EXPECT_EQ(span->materialData(), nullptr);
  // Here the link is null and the name is not. Saving must keep the name, so that a library which
  // has the material again can still link it; this differs from a material taken off on purpose,
  // whose name is emptied.
  span->StoreSaveData();
  EXPECT_EQ(span->materialDataName(), QStringLiteral("Gone"));
}

TEST(DraftSpanGeometry, LabelPositionSidesAndOverlaps) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {3000, 0, 0});
  EXPECT_DOUBLE_EQ(span->labelPosition(), 1500);  // 3000 x 0.5

  const struct {
    double rotation;
    // The sides swap when the section lies on its side, at 90 or 270 degrees. 89.6 counts as 90,
    // so the test has a tolerance, and 180 is upright again.
    bool swap;
  } rotations[] = {{90, true}, {89.6, true}, {0, false}, {180, false}, {270, true}};
  for (const auto& r : rotations) {
    span->setSpanRotation(r.rotation);
    EXPECT_EQ(span->swapSides(), r.swap) << r.rotation;
  }

  // Collinear spans: sharing only the node at 3000; sharing 1 mm; sharing 500.
  VeskDraftSpanClass* next = plan.Span({3000, 0, 0}, {5000, 0, 0});
  // The second argument below is the tolerance in mm. This span shares 3000 - 2999 = 1, which is
  // not more than 1 and so no overlap; the next one shares 3000 - 2500 = 500.
  VeskDraftSpanClass* touching = plan.Span({2999, 0, 0}, {5000, 0, 0});
  VeskDraftSpanClass* lapping = plan.Span({2500, 0, 0}, {5000, 0, 0});
  // Covers the same length but runs 100 mm to the side, so overlap needs a common line and not
  // only a common range.
  VeskDraftSpanClass* beside = plan.Span({0, 0, 100}, {3000, 0, 100});
  EXPECT_FALSE(span->OverlapWithSpan(*next, 1));
  EXPECT_FALSE(span->OverlapWithSpan(*touching, 1));
  EXPECT_TRUE(span->OverlapWithSpan(*lapping, 1));
  EXPECT_FALSE(span->OverlapWithSpan(*beside, 1));
}

TEST(DraftWallSpans, TheWallsASpanBelongsToAreStoredByNumberAndFoundAgain) {
  SpanPlan plan;
  // Five parallel walls 1000 mm apart, numbered 1 to 5 in the order they are added. The references
  // below go by those numbers.
  for (int k = 0; k < 5; ++k) AddModelWall(plan.model, 0, float(1000 * k), 3000, float(1000 * k));
  auto* stud = plan.Span<VeskDraftWallSpanClass>({0, 0, 0}, {0, 2400, 0});
  stud->AddReference(plan.model.GetWallData(3));
  stud->AddReference(plan.model.GetWallData(5));
  EXPECT_TRUE(stud->isWallSpan());
  EXPECT_FALSE(stud->canMove());
  stud->StoreSaveData();
  // Each number is written with a space in front of it, the first one included.
  EXPECT_EQ(stud->wallSpanData.WallIndexes.ToString(), QStringLiteral(" 3 5"));
  // The two single indexes stay at -1 because this span is tied to its walls through the list.
  EXPECT_EQ(stud->wallSpanData.WallIndex, -1);
  EXPECT_EQ(stud->wallSpanData.OpeningIndex, -1);

  auto* again = plan.Span<VeskDraftWallSpanClass>({100, 0, 0}, {100, 2400, 0});
  again->wallSpanData = stud->wallSpanData;
  // "x" is no number, 9 is beyond the five walls and -1 is below the first, so only 3 and 5 are
  // left. The bad entries stand between and after the good ones to show that reading goes on past
  // them.
  again->wallSpanData.WallIndexes.Assign(QStringLiteral(" 3 x 5 9 -1"));
  again->FixUp();
  ASSERT_EQ(again->numberOfReferences(), 2) << "numbers that are no wall are skipped";
  EXPECT_EQ(again->GetReference(1), plan.model.GetWallData(3));
  EXPECT_EQ(again->GetReference(2), plan.model.GetWallData(5));
}

TEST(DraftSpanLinks, AMarkLinksTheJobsBeamColumnMemberAndItsSpanByName) {
  JobWithBeam j;
  VeskModelClass& job = j.job;
  VeskCompModelClass* beams = j.beams;
  VeskCompMemberClass* member = j.member;
  ASSERT_TRUE(member);
  member->setMarkName(QStringLiteral("B1"));
  ASSERT_TRUE(member->GetMemberSpan(1));
  // The name is read from the member and not written out here, so the test doesn't depend on how
  // member spans are named.
  const QString memberSpanName = member->GetMemberSpan(1)->name();

  job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
  auto* model = static_cast<VeskBracingModelClass*>(job.bracingModel());
  auto* group = model->AddPlanItem(std::make_unique<VeskBracingSpanGroupClass>(model));
  group->setUniqueName(QStringLiteral("Deck joists"));
  auto* span = model->AddPlanItem(std::make_unique<VeskDraftSpanClass>(model));
  // Mark and group name are given in another case than the originals: both links ignore case.
  span->setCompMemberMarkName(QStringLiteral("b1"));
  span->setCompMemberSpanName(memberSpanName);
  span->setSpanGroupName(QStringLiteral("DECK JOISTS"));
  // The setters above only store names; this call looks them up, so the member and the group must
  // exist by now.
  span->FixUp();
  EXPECT_EQ(span->compMember(), member);
  EXPECT_EQ(span->compMemberSpan(), member->GetMemberSpan(1));
  EXPECT_EQ(span->spanGroup(), group);
  EXPECT_TRUE(span->isGroupSpan());

  // A designed span is found through the member that lists its name.
  auto* designed = model->AddPlanItem(std::make_unique<VeskDraftSpanClass>(model));
  designed->setName(QStringLiteral("span_7"));
  // The member lists the span by name, but the span answers with the member only once it is marked
  // as designed. The checks before and after setIsDesigned show both states.
  member->setSpanList(QStringLiteral("span_7"));
  EXPECT_EQ(designed->compMember(), nullptr);
  designed->setIsDesigned(true);
  EXPECT_EQ(designed->compMember(), member);
  EXPECT_EQ(designed->compMemberSpan(), member->GetMemberSpan(1));

  // A removed member leaves no link; the mark stays for the next fix-up.
  beams->RemoveMember(member, true);
  EXPECT_EQ(span->compMember(), nullptr);
  EXPECT_EQ(span->compMemberSpan(), nullptr);
  EXPECT_EQ(designed->compMember(), nullptr);
  span->StoreSaveData();
  // The mark is kept just as it was typed, in lower case.
  EXPECT_EQ(span->compMemberMarkName(), QStringLiteral("b1"));
}

TEST(DraftSpanLinks, TheJobFindsPlanNodesByNameForBeamColumnSupports) {
  JobWithBeam j;
  VeskModelClass& job = j.job;
  ASSERT_TRUE(j.member);
  VeskCompMemberSupportClass* support = j.member->GetMemberSupport(1);
  ASSERT_TRUE(support);
  // Spaces around the name and its case must not matter when the node is looked up.
  support->setGridNode(QStringLiteral(" n:2 "));
  // No framing plan yet (the job's slot holds a stand-in): no node, no label.
  EXPECT_EQ(job.FindPlanNodeByName(QStringLiteral("N:2")), nullptr);
  EXPECT_EQ(support->showString(), QString());

  job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
  auto* model = static_cast<VeskBracingModelClass*>(job.bracingModel());
  // Nodes are named after their number when they are made, so the second becomes N:2.
  for (const float x : {0.f, 3000.f, 6000.f}) model->CreateAndAddNode({x, 0, 0});
  VeskDraftNodeClass* second = model->GetNode(2);
  ASSERT_EQ(second->name(), QStringLiteral("N:2"));
  EXPECT_EQ(job.FindPlanNodeByName(QStringLiteral("n:2")), second);
  EXPECT_EQ(job.FindPlanNodeByName(QStringLiteral("N:9")), nullptr);
  // The support is labelled by the node's number, which is its place in
  // the plan's list: 2, then 1 once the first node has gone.
  EXPECT_EQ(support->showString(), QStringLiteral("N:2"));
  // The support still finds the same node by its stored name, and only the number on the label
  // moves down.
  model->RemoveNode(model->GetNode(1));
  EXPECT_EQ(support->showString(), QStringLiteral("N:1"));
  support->setGridNode(QStringLiteral("N:7"));
  EXPECT_EQ(support->showString(), QString()) << "an unknown node gives no label";
}

namespace draft_span_test {

// A span whose section is a 90 wide, 200 deep rectangle, as a material's
// section gives it.
class RectangleSpan : public VeskDraftSpanClass {
 public:
  using VeskDraftSpanClass::VeskDraftSpanClass;
  // Replaces the section lookup, so the body's size is known without a section table. The list
  // takes ownership of the face.
  void UpdateFaceList(VeskFaceListClass& faces) override {
    VeskFaceClass* face = faces.Add(std::make_unique<VeskFaceClass>(this));
    // The corners run round the rectangle in order, with X across the width and Y up the depth.
    // Points out of order would give crossing edges.
    for (const TPoint3D& p : {TPoint3D{0, 0, 0}, TPoint3D{0, 200, 0}, TPoint3D{90, 200, 0}, TPoint3D{90, 0, 0}})
      face->CreateAndAddFacePoint(p);
  }
};

struct Extent {
  // Each minimum starts above any real coordinate and each maximum below, so the first point sets
  // them all. A span without edges leaves them in this impossible order.
  double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
};
Extent EdgeExtent(VeskDraftCommonSpanClass& span) {
  // The outline is flagged before the recalculation, so that the edges measured follow the
  // alignment, offset or rotation just changed.
  span.setUpdateOutline(true);
  span.RecalculateDrawingData();
  Extent e;
  for (int k = 1; k <= span.numberOfEdgeLines(); ++k)
    for (const TPoint3D& p : {span.GetEdgeLine(k)->p1(), span.GetEdgeLine(k)->p2()}) {
      // std::min and std::max keep the old value when the new one is not a number, so such a point
      // would pass unnoticed here.
      e.minY = std::min(e.minY, double(p.Y)), e.maxY = std::max(e.maxY, double(p.Y));
      e.minX = std::min(e.minX, double(p.X)), e.maxX = std::max(e.maxX, double(p.X));
    }
  return e;
}

}  // namespace draft_span_test

TEST(DraftSpanBody, AlignmentsAndOffsetsPlaceTheBodyAboutItsLine) {
  SpanPlan plan;
  VeskDraftSpanMaterialDataClass* joist = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("Joist"));
  auto* span = plan.Span<RectangleSpan>({0, 1000, 0}, {3000, 1000, 0});
  span->setMaterialData(joist);

  // Centred: 100 either side of the line at 1000; 12 edges of a box.
  Extent e = EdgeExtent(*span);
  EXPECT_EQ(span->numberOfEdgeLines(), 12);
  EXPECT_NEAR(e.minY, 900, 1e-3);
  EXPECT_NEAR(e.maxY, 1100, 1e-3);
  EXPECT_NEAR(e.minX, 0, 1e-3);
  EXPECT_NEAR(e.maxX, 3000, 1e-3);
  // The top of the 200 deep section is put on the line: 1000 down to 1000 - 200 = 800.
  span->setVAlignementType(va_Top);
  e = EdgeExtent(*span);
  EXPECT_NEAR(e.maxY, 1000, 1e-3) << "wholly below the line";
  EXPECT_NEAR(e.minY, 800, 1e-3);
  span->setVAlignementType(va_Bottom);
  e = EdgeExtent(*span);
  EXPECT_NEAR(e.minY, 1000, 1e-3) << "wholly above the line";
  EXPECT_NEAR(e.maxY, 1200, 1e-3);
  // EdgeExtent skips values that are not numbers, so the edge points are checked for them
  // separately.
  for (int k = 1; k <= span->numberOfEdgeLines(); ++k) EXPECT_TRUE(std::isfinite(span->GetEdgeLine(k)->p1().Y));
}

TEST(DraftSpanBody, AnOffsetMovesTheBodyInTheSpansFrameOrAlongTheModelsAxes) {
  SpanPlan plan;
  VeskDraftSpanMaterialDataClass* joist = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("Joist"));
  // Level: up in the frame is up in the model, 50 mm.
  auto* level = plan.Span<RectangleSpan>({0, 0, 0}, {3000, 0, 0});
  level->setMaterialData(joist);
  level->setOffset({0, 50, 0});
  Extent e = EdgeExtent(*level);
  // The centred body runs from -100 to 100; 50 up gives -50 to 150.
  EXPECT_NEAR(e.minY, -50, 1e-3);
  EXPECT_NEAR(e.maxY, 150, 1e-3);

  // A rafter at 45 degrees: its frame's up is (-0.7071, 0.7071, 0), so a
  // local 50 moves the body by (-35.36, 35.36); a global 50 along Y only.
  auto* rafter = plan.Span<RectangleSpan>({0, 0, 1000}, {2000, 2000, 1000});
  rafter->setMaterialData(joist);
  // Measured before an offset is set. The tests below compare differences, so the size of the
  // tilted body drops out and only the movement is left: 50 x 0.7071 = 35.355.
  const Extent centred = EdgeExtent(*rafter);
  rafter->setOffset({0, 50, 0});
  e = EdgeExtent(*rafter);
  EXPECT_NEAR(e.minX - centred.minX, -35.355, 1e-2);
  EXPECT_NEAR(e.minY - centred.minY, 35.355, 1e-2);
  // The offset itself stays (0, 50, 0); only its axes change, from the span's frame to the
  // model's.
  rafter->setGlobalOffset(true);
  e = EdgeExtent(*rafter);
  EXPECT_NEAR(e.minX - centred.minX, 0, 1e-2);
  EXPECT_NEAR(e.minY - centred.minY, 50, 1e-2);
}

TEST(DraftSpanBody, WithoutItsMaterialASpanHasNoEdgesAndDrawsInItsOwnColour) {
  SpanPlan plan;
  auto* span = plan.Span<RectangleSpan>({0, 0, 0}, {3000, 0, 0});
  span->setColor(0x123456);
  span->draftSpanData.MaterialDataName.Assign(QStringLiteral("Not in the library"));
  span->FixUp();
  // Called for its rebuilding; the extent is not used, since there should be no edges to measure.
  EdgeExtent(*span);
  EXPECT_EQ(span->numberOfEdgeLines(), 0);
  const TVeskDrawSettings settings;
  EXPECT_EQ(span->GetFaceColor(settings, nullptr), TColor(0x123456));
  span->setSelected(true);
  // A selected span takes the selection colour over its own.
  EXPECT_EQ(span->GetFaceColor(settings, nullptr), settings.SelectedColor);
}

TEST(DraftSpanMeeting, EndCutAngleCutBackAndOutlineWidthOnThePlan) {
  SpanPlan plan;
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskDraftSpanMaterialDataClass* joist = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("Joist"));
  // A bearer along plan x, 90 wide, its I node at the origin.
  auto* bearer = plan.Span<RectangleSpan>({0, 0, 0}, {3000, 0, 0});
  bearer->setMaterialData(joist);
  // Seen from above, an upright section shows its width of 90. Turned by 90 degrees it shows its
  // depth of 200.
  EXPECT_NEAR(bearer->OutlineWidth(*plane), 90, 1e-3);
  bearer->setSpanRotation(90);  // on its side: 200 across
  EXPECT_NEAR(bearer->OutlineWidth(*plane), 200, 1e-3);
  // Set upright again, because the cut-back at the end of the test counts on a width of 90.
  bearer->setSpanRotation(0);

  // Joists from the bearer's I node: square (plan north), 45 degrees to the
  // left of the bearer's direction and 45 to its right.
  const struct {
    // Plan y is -Z, so a negative Z lies to the left of a bearer running along plan x. The angle
    // is the slant of the end cut: 0 for a square meeting, positive to the left and negative to
    // the right.
    TPoint3D far;
    double angle;
  } joists[] = {{{0, 0, -3000}, 0}, {{3000, 0, -3000}, 45}, {{3000, 0, 3000}, -45}};
  for (const auto& j : joists) {
    VeskDraftSpanClass* span = plan.Span({0, 0, 0}, j.far);
    // Share the bearer's node at the meeting end.
    span->INode()->RemoveReference(span);
    span->setINode(bearer->INode());
    // The link is kept at both ends: the span points to the node and the node lists the span.
    bearer->INode()->AddReference(span);
    EXPECT_NEAR(span->AngleWithSpan(*bearer, *plane), j.angle, 1e-6) << j.angle;
  }
  // The square joist stops at the bearer's face: half its 90 width back.
  VeskDraftSpanClass* square = plan.model.GetDraftSpan(2);
  // The bearer is span 1 and the first joist in the loop is span 2. The negative sign means
  // shortened: -90 / 2 = -45.
  EXPECT_NEAR(square->OffsetWithSpanOutline(*bearer, *plane), -45, 1e-3);
}

TEST(DraftSpanTexts, ABadPitchOrOffsetNeverMakesAValueThatIsNotANumber) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {4000, 0, 0});
  span->CreateAndAddSupport({1000, 0, 0});
  // An unusable pitch is taken as level.
  EXPECT_EQ(span->ISpanStringForPitch(std::nan("")), QStringLiteral("1000 3000"));
  EXPECT_EQ(span->ISpanStringForPitch(INFINITY), QStringLiteral("1000 3000"));
  span->setOffset({0, std::nanf(""), 0});
  span->setOffsetZ(INFINITY);
  // Unusable offsets are stored as 0, whether they come through the whole offset or through one
  // coordinate.
  EXPECT_FLOAT_EQ(span->offset().Y, 0);
  EXPECT_FLOAT_EQ(span->offset().Z, 0);
}

TEST(DraftSpanCopy, OnlyTheChosenPropertiesArePasted) {
  SpanPlan plan;
  VeskDraftSpanClass* from = plan.Span({0, 0, 0}, {3000, 0, 0});
  VeskDraftSpanClass* to = plan.Span({0, 0, 600}, {3000, 0, 600});
  from->setDescription(QStringLiteral("Joist"));
  from->setSpacing(450);
  from->setSpanRotation(90);
  from->setFirstNodeIsRed(false);
  from->setOffset({0, 25, 0});
  // Each property is one bit, so a choice is made by combining them. Anything not named has to
  // stay as the target had it, which the checks on description, rotation and offset show.
  from->PasteDraftSpanPropertiesTo(to, PasteSpanBit(psdt_Spacing) | PasteSpanBit(psdt_CompMember));
  EXPECT_EQ(to->spacing(), 450);
  EXPECT_FALSE(to->firstNodeIsRed()) << "goes with the member link";
  EXPECT_EQ(to->description(), QString());
  EXPECT_DOUBLE_EQ(to->spanRotation(), 0);
  EXPECT_FLOAT_EQ(to->offset().Y, 0);
  // A second paste with other bits adds to the first one.
  from->PasteDraftSpanPropertiesTo(to, PasteSpanBit(psdt_Offset) | PasteSpanBit(psdt_Description));
  EXPECT_EQ(to->description(), QStringLiteral("Joist"));
  EXPECT_FLOAT_EQ(to->offset().Y, 25);
}

TEST(DraftSpanBody, AZorIredSectionBringsItsWebAlongTheSpan) {
  SpanPlan plan;
  // Made without an owner: the test holds this material itself, and the library's joist below gets
  // only a plain pointer to it.
  std::unique_ptr<TimberMaterialClass> zorired = TimberMaterialClass::CreateMaterial(nullptr);
  zorired->setTypeOfTimber(MTB);
  TimberZorIredCodeClass* code = zorired->CreateAndAddZorIredCode();
  code->setName(QStringLiteral("ZR300"));
  code->setDepth(300);
  code->setWebThick(1.2);
  VeskDraftSpanMaterialDataClass* joist = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("ZR300 joist"));
  joist->timberData()->setMaterial(zorired.get());
  // The code belongs to the material set one line earlier; the two have to be given as a pair for
  // the span to find its section.
  joist->timberData()->setMaterialCode(code);
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {4200, 0, 0});
  span->setMaterialData(joist);
  // The web is built here, from the material and the span's length, so it must come before the
  // checks on zoriredWeb().
  span->UpdateDrawingPoints();
  ASSERT_TRUE(span->zoriredWeb());
  EXPECT_EQ(span->zoriredWeb()->materialCode, code);
  EXPECT_DOUBLE_EQ(span->zoriredWeb()->width(), 4200);  // along the span
  EXPECT_DOUBLE_EQ(span->zoriredWeb()->depth(), 300);
  // The names follow the web's own axes: its width runs along the span and its length is the thin
  // side.
  EXPECT_DOUBLE_EQ(span->zoriredWeb()->length(), 1.2);  // the web's thickness
  EXPECT_FALSE(span->glueGap());
  // The local material is destroyed before the plan, which was declared first. Clearing the
  // pointer keeps the library's joist from holding a freed material while the plan is taken down.
  joist->timberData()->setMaterial(nullptr);
}

TEST(DraftSpanMaterial, TheSizeTextIsEmptyWithoutAMaterialAndSaysWhenItNamesNoSection) {
  SpanPlan plan;
  VeskDraftSpanClass* span = plan.Span({0, 0, 0}, {3000, 0, 0});
  // No material gives an empty text; a material without a section gives a message. A reader can so
  // tell the two states apart.
  EXPECT_EQ(span->GetSizeString(), QString());
  VeskDraftSpanMaterialDataClass* empty = plan.model.bracingLibrary()->CreateAndAddSpanMaterialData();
  empty->setName(QStringLiteral("Not chosen"));
  span->setMaterialData(empty);
  EXPECT_EQ(span->GetSizeString(), QStringLiteral("No section selected"));
  // The number of pieces passed in comes back in the record, even though no section is chosen.
  EXPECT_EQ(span->GetScheduleDataRecord(2).NumOf, 2);
}
