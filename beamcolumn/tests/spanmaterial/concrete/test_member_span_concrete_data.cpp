// The concrete data of a span: cover and spacing, the member count check and
// the values handed to the engine, against hand calculations.
#include "BeamColumnTestSupport.h"
#include "ConcreteMaterialUserDefinedOutlineSize.h"
#include "MemberSpanConcreteData.h"
#include "SpanMaterialData.h"

using namespace beamcolumn_test;

namespace {

class MemberSpanConcreteDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    ConcreteMaterialClass* m = job.AddConcrete("Precast", ct_MSF, "400x200", 400, 200, "N32", 32);
    ConcreteMaterialSizeClass* size = m->GetSize(1);
    size->RecalculateProperties();
    size->setMass(192);
    m->GetSize(1)->CreateAndAddGrade()->setName("N40");
    m->GetSize(1)->GetGrade(2)->setStrength(40);
    span = std::make_unique<MemberSpanConcreteDataClass>(&job);
    span->concreteData.ConcreteMaterialName.Assign("Precast");
    span->concreteData.ConcreteMaterialSizeName.Assign("400x200");
    span->concreteData.ConcreteMaterialGradeName.Assign("N32");
    span->FixUp();
  }
  TestCompJobClass job;
  std::unique_ptr<MemberSpanConcreteDataClass> span;
};

TEST_F(MemberSpanConcreteDataTest, CoverAndSpacingWrittenOnlyWhenSet) {
  EXPECT_FALSE(Attributes(*span).contains("MinimumCover"));
  span->setMinimumCover(40);
  span->setMinimumSpacing(25);
  const auto attributes = Attributes(*span);
  EXPECT_EQ(attributes.value("MinimumCover"), QString("40"));
  EXPECT_EQ(attributes.value("MinimumSpacing"), QString("25"));
  MemberSpanConcreteDataClass back(&job);
  back.RestoreAttribute("minimumcover", "40");
  EXPECT_EQ(back.minimumCover(), 40);
  EXPECT_EQ(back.minimumSpacing(), 0);
}

TEST_F(MemberSpanConcreteDataTest, NumberOfMembersBetweenOneAndFour) {
  for (int n : {1, 4, 5, 0}) {
    span->setNumberOf(n);
    EXPECT_EQ(span->Validate(nullptr, nullptr, QString(), false), n >= 1 && n <= 4) << n;
  }
}

TEST_F(MemberSpanConcreteDataTest, EngineValuesOfTheFourHundredByTwoHundredSection) {
  ASSERT_TRUE(span->isSet());
  span->setNumberOf(2);
  SpanMaterialDataClass record(nullptr);
  record.basicData.NumberOf = 2;
  span->UpdateSpanDataProperties(0, record, true);
  EXPECT_DOUBLE_EQ(record.basicData.Depth, 400);
  EXPECT_DOUBLE_EQ(record.basicData.Width, 200);
  EXPECT_DOUBLE_EQ(record.spanData.Conc_d, 350);                 // 400 - 50
  EXPECT_NEAR(record.spanData.Conc_Ast, 603.1858, 1e-4);         // 3 x pi x 16^2 / 4
  EXPECT_NEAR(record.spanData.Conc_q, 0.0966040, 1e-6);          // 603.19 x 410 / (400 x 200 x 32)
  EXPECT_NEAR(record.basicData.DesSW, 2 * 192 * 9.80665 / 1000, 1e-9);  // both members: 3.765754 kN/m
  EXPECT_DOUBLE_EQ(record.spanData.GradeValues, 32);
  // Plain rectangle: Ixx = 200 x 400^3 / 12 = 1066.67e6 mm^4 per member.
  EXPECT_NEAR(span->Ixx(), 1066.667, 0.01);
  EXPECT_NEAR(record.Ixx(), 2 * 1066.667e6, 1e4);

  // y axis: depth and width swap.
  span->UpdateSpanDataProperties(1, record, true);
  EXPECT_DOUBLE_EQ(record.basicData.Depth, 200);
  EXPECT_DOUBLE_EQ(record.spanData.Conc_d, 150);
}

TEST_F(MemberSpanConcreteDataTest, GammaFollowsTheLinkedGrade) {
  EXPECT_NEAR(span->gamma(), 0.822, 1e-9);  // AS 3600-2001 Cl 8.1.2.2: 0.85 - 0.007 x 4
  span->setMaterialGradeName("N40");
  EXPECT_NEAR(span->gamma(), 0.766, 1e-9);  // 0.85 - 0.007 x 12
}

TEST_F(MemberSpanConcreteDataTest, SectionAnalysisOfTheSpanWithoutBars) {
  span->RecalculateStartingNeutralAxis(0, 0);
  EXPECT_EQ(span->angle(), 0);
  EXPECT_TRUE(span->RecalculateNeutralAxis(true, false, 0));
  EXPECT_NEAR(span->totalArea(), 80000, 1);
  EXPECT_NEAR(span->ccTotal(), 80000 * 32, 32);  // area x f'c
  EXPECT_DOUBLE_EQ(span->no(), span->ccTotal());
  EXPECT_EQ(span->fbLeft() + span->fbRight() + span->mbLeft() + span->mbRight(), 0);
  EXPECT_NEAR(span->leftArea(), 40000, 1) << "half the section above the centroid";
  EXPECT_FALSE(span->leftFaces().empty());

  span->setNumberOf(5);  // invalid: every area and force stays 0
  EXPECT_TRUE(span->RecalculateNeutralAxis(true, false, 0));
  EXPECT_EQ(span->leftArea(), 0);
  EXPECT_EQ(span->ccLeft(), 0);
}

TEST_F(MemberSpanConcreteDataTest, SnapshotCarriesCoverAndAnalysisValues) {
  span->setMinimumCover(40);
  span->RecalculateStartingNeutralAxis(0, 0);
  span->RecalculateNeutralAxis(true, true, 0);
  auto copy = SnapshotCopy<MemberSpanConcreteDataClass>(*span, &job);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->minimumCover(), 40);
  EXPECT_DOUBLE_EQ(copy->ccLeft(), span->ccLeft());
  EXPECT_DOUBLE_EQ(copy->leftArea(), span->leftArea());
  EXPECT_TRUE(copy->isSet());
  EXPECT_EQ(copy->concreteData.ConcreteMaterialGradeName.ToString(), QString("N32"));
}

}  // namespace

namespace {

// The face's extent: left, right, bottom, top.
void ExpectSpanConcreteFace(const VeskFaceClass* face, float left, float right, float bottom, float top) {
  ASSERT_TRUE(face);
  TVeskRectF r = face->boundingRect();
  r.NormalizeRect();
  EXPECT_NEAR(r.Left, left, 1e-3);
  EXPECT_NEAR(r.Right, right, 1e-3);
  EXPECT_NEAR(r.Bottom, bottom, 1e-3);
  EXPECT_NEAR(r.Top, top, 1e-3);
}

// The section draws the size's faces, one set per member: the 400 deep,
// 200 wide flat spans x 0 .. 200, y 0 .. 400, its offset point (the extent
// a member takes). Two members side by side 10 apart: the first mirrored
// (x -> -x) and moved back by 200 (x 0 .. 200), the second moved by
// 200 + 10 (x 210 .. 410).
TEST_F(MemberSpanConcreteDataTest, TheSectionDrawsTheSizesFacesOncePerMember) {
  VeskFaceListClass own;
  job.concrete.GetItem(1)->GetSize(1)->UpdateFaceList(own);
  ASSERT_EQ(own.count(), 1);

  ASSERT_TRUE(span->UpdateDrawingPoints());
  ASSERT_EQ(span->numberOfFaces(), 1) << "a valid span draws its section, not only its bars";
  ExpectSpanConcreteFace(span->GetFace(1), 0, 200, 0, 400);

  span->setNumberOf(2);
  span->setSpacing(10);
  span->setLaminateHorizontally(true);
  ASSERT_TRUE(span->UpdateDrawingPoints());
  ASSERT_EQ(span->numberOfFaces(), 2);
  ExpectSpanConcreteFace(span->GetFace(1), 0, 200, 0, 400);
  ExpectSpanConcreteFace(span->GetFace(2), 210, 410, 0, 400);

  // Stacked: the first flipped upside down and moved back up by 400
  // (y 0 .. 400), the second moved up by 400 + 10 (y 410 .. 810).
  span->setLaminateHorizontally(false);
  ASSERT_TRUE(span->UpdateDrawingPoints());
  ExpectSpanConcreteFace(span->GetFace(1), 0, 200, 0, 400);
  ExpectSpanConcreteFace(span->GetFace(2), 0, 200, 410, 810);

  // A choice that does not validate draws nothing.
  span->setMaterialGrade(nullptr);
  EXPECT_FALSE(span->UpdateDrawingPoints());
  EXPECT_EQ(span->numberOfFaces(), 0);
}

}  // namespace

namespace {

// A span of the 300 x 600 user outline with a 100 x 100 hole: net
// 170 000 mm² at 2400 kg/m³ weighs 408 kg/m and hands the engine
// DesSW = 408 x 9.80665 / 1000 = 4.001 kN/m (it handed 0 before the outline
// carried its mass, and 408 / 98 = 4.163 by the old rule).
TEST_F(MemberSpanConcreteDataTest, AUserOutlineHandsItsOwnWeight) {
  ConcreteMaterialClass* m = job.AddConcrete("Outline", ct_UDO, "Beam with duct", 600, 300, "N32", 32);
  auto* size = dynamic_cast<ConcreteMaterialUserDefinedOutlineSizeClass*>(m->GetSize(1));
  ASSERT_TRUE(size);
  MaterialOutlineClass* outline = size->outline();
  outline->setOutlineType(olt_Rectangle);
  outline->setWidth(300);
  outline->setDepth(600);
  MaterialHoleOutlineClass* duct = outline->CreateAndAddHole();
  duct->setOutlineType(olt_Rectangle);
  duct->setWidth(100);
  duct->setDepth(100);
  duct->setOriginPointX(100);
  duct->setOriginPointY(250);
  ASSERT_TRUE(size->RecalculateProperties());
  ASSERT_NEAR(size->csa(), 170000, 1e-6);

  MemberSpanConcreteDataClass udo(&job);
  udo.concreteData.ConcreteMaterialName.Assign("Outline");
  udo.concreteData.ConcreteMaterialSizeName.Assign("Beam with duct");
  udo.concreteData.ConcreteMaterialGradeName.Assign("N32");
  udo.FixUp();
  SpanMaterialDataClass record(nullptr);
  record.basicData.NumberOf = 1;
  udo.UpdateSpanDataProperties(0, record, true);
  EXPECT_NEAR(record.spanData.mass, 408, 1e-9);
  EXPECT_NEAR(record.basicData.DesSW, 408 * 9.80665 / 1000, 1e-12);
  EXPECT_NEAR(record.basicData.DesSW, 4.001, 0.0005);
}

}  // namespace

namespace {

// Zexx reaches the engine in mm³, as the steel hand-over gives it: without
// an effective modulus the section's Zxx_u = 400² x 200 / 6 = 5.333e6 mm³;
// Zefx 1.5 (10³ mm³) gives 1500 mm³ (it went over unscaled, as 1.5).
TEST_F(MemberSpanConcreteDataTest, TheEffectiveModulusIsHandedOverInCubicMillimetres) {
  SpanMaterialDataClass record(nullptr);
  span->UpdateSpanDataProperties(0, record, true);
  EXPECT_NEAR(record.spanData.Zexx, 400.0 * 400 * 200 / 6, 1e-3);
  job.concrete.GetItem(1)->GetSize(1)->setZefx(1.5);
  span->UpdateSpanDataProperties(0, record, true);
  EXPECT_DOUBLE_EQ(record.spanData.Zexx, 1500);
}

}  // namespace
