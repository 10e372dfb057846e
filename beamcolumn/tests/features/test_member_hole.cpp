// Member holes: where they lie, their files, the rules a valid hole keeps,
// what they cut from the section a check point sees, and their drawing.
#include <array>
#include <tuple>
#include <cmath>
#include <numbers>

#include "Dimension.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "FeatureTestSupport.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "TimberGrade.h"
#include "VeskInputCheck.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskDimensionsCollection.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "VeskPaintBox.h"

using namespace beamcolumn_test;

namespace member_hole_test {

// A 6000 long member of one span in a job that has 400 x 130 glulam, a
// 304 deep UB, an RHS and 30 x 8 flat plates.
class MemberHoleTest : public ::testing::Test {
 public:
  void SetUp() override {
    RegisterAll();
    member.length = 6000;
    member.AddNode(0);
    member.AddNode(6000);
    span = member.AddSpan(0, 6000);
    span->material = VeskCompMaterialDataClass::CreateMaterialData(span);
    glulam = job.AddTimber(QStringLiteral("Glulam"), GLB);
    glulam->dimensionsCollection()->CreateAndAddDepth()->setSize(400);
    glulam->dimensionsCollection()->CreateAndAddWidth()->setSize(130);
    ub = job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40"), QStringLiteral("300"));
    SteelMaterialSizeClass* s = ub->GetSize(1);
    s->setDepth(304);
    s->setWidth(165);
    s->setFlange_thk(10.2);
    s->setWeb_thk(6.1);
    rhs = job.AddSteel(QStringLiteral("RHS"), RHS, QStringLiteral("150x50"), QStringLiteral("350"));
    rhs->GetSize(1)->setDepth(150);
    rhs->GetSize(1)->setWidth(50);
    plates = job.AddSteel(QStringLiteral("Plates"), MSF, QStringLiteral("30x8"), QStringLiteral("250"));
    FillValidFlat(*plates->GetSize(1), 30, 8);
    Glulam();
  }
  // A flat bar whose size and grade pass their own checks.
  static void FillValidFlat(SteelMaterialSizeClass& s, double depth, double width) {
    s.setDepth(depth);
    s.setWidth(width);
    s.setDensity(7850);
    s.setMass(1);
    for (auto set : {&SteelMaterialSizeClass::setYmod, &SteelMaterialSizeClass::setCsa, &SteelMaterialSizeClass::setIxx,
                     &SteelMaterialSizeClass::setZxx, &SteelMaterialSizeClass::setSxx, &SteelMaterialSizeClass::setRxx,
                     &SteelMaterialSizeClass::setIyy, &SteelMaterialSizeClass::setZyy, &SteelMaterialSizeClass::setSyy,
                     &SteelMaterialSizeClass::setRyy, &SteelMaterialSizeClass::setJxy})
      (s.*set)(1);
    s.GetGrade(1)->setGradeValues(250);
  }
  void Glulam() {
    VeskCompMaterialDataClass& m = *span->material;
    m.setSpanMaterialType(smt_Timber);
    m.timberData()->setMaterial(glulam);
    m.timberData()->setMaterialDepth(glulam->GetClosestDepth(400.0));
    m.timberData()->setMaterialWidth(glulam->GetClosestWidth(130.0));
  }
  void Steel(SteelMaterialClass* steel) {
    VeskCompMaterialDataClass& m = *span->material;
    m.setSpanMaterialType(smt_Steel);
    m.steelData()->setMaterial(steel);
    m.steelData()->setMaterialSize(steel->GetSize(1));
  }
  // A hole of the member, depth d and width w, at (x, y).
  VeskCompMemberHoleClass* Hole(double d, double w, double x, double y, ElementShapeTypeSet shape = est_Rectangle,
                                HoleTypeSet type = ht_AlongZ) {
    holes.push_back(VeskCompMemberHoleClass::CreateMemberHole(&member));
    VeskCompMemberHoleClass* h = holes.back().get();
    h->setShapeType(shape);
    h->setHoleType(type);
    h->setDepth(d);
    h->setWidth(w);
    h->setPositionX(x);
    h->setPositionY(y);
    return h;
  }
  TestCompJobClass job;
  feature_test::FeatureMemberStandIn member{&job};
  feature_test::FeatureSpanStandIn* span = nullptr;
  TimberMaterialClass* glulam = nullptr;
  SteelMaterialClass* ub = nullptr;
  SteelMaterialClass* rhs = nullptr;
  SteelMaterialClass* plates = nullptr;
  std::vector<std::unique_ptr<VeskCompMemberHoleClass>> holes;
};

TEST(MemberHolePlace, PositionsRoundHalvesToEvenAndAHoleCoversItsEnds) {
  RegisterAll();
  feature_test::FeatureMemberStandIn member;
  member.length = 5001;
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(&member);
  hole->setPositionX(0.5);
  EXPECT_EQ(hole->actualPositionX(), 2500) << "2500.5 to the even 2500";
  EXPECT_EQ(hole->actualLocation(), 2500);
  hole->setPositionX(1);
  EXPECT_EQ(hole->actualPositionX(), 1) << "1 is a millimetre, not the whole length";

  hole->setPositionX(500);
  hole->setWidth(100);
  for (const auto& [at, on] : {std::pair{450.0, true}, {550.0, true}, {449.9, false}, {550.1, false}, {500.0, true}})
    EXPECT_EQ(hole->IsHoleOnDistance(at), on) << at;

  // A duct from 1000 running 5000 on: cut at the member's end.
  hole->setHoleType(ht_AlongX);
  hole->setLocation(1000);
  hole->setLength(5000);
  EXPECT_EQ(hole->actualLength(), 4001);
  EXPECT_TRUE(hole->IsHoleOnDistance(5001));
  EXPECT_FALSE(hole->IsHoleOnDistance(999));
}

TEST(MemberHolePlace, ANewHoleWritesItsSizesOnlyAndSquaresAndCirclesAreAsWideAsDeep) {
  RegisterAll();
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  const QHash<QString, QString> a = Attributes(*hole);
  EXPECT_EQ(a.value(QStringLiteral("Depth")), QStringLiteral("10"));
  EXPECT_EQ(a.value(QStringLiteral("Width")), QStringLiteral("10"));
  EXPECT_EQ(a.value(QStringLiteral("Length")), QStringLiteral("10"));
  for (const char* own : {"ToApply", "PositionX", "PositionY", "Location", "HoleType", "ShapeType", "SourceType",
                          "HoleLabel", "Segments", "ApplyTaper", "RoundCorner", "CorneRradius"})
    EXPECT_FALSE(a.contains(QString::fromLatin1(own))) << own;
  EXPECT_EQ(hole->holeType(), ht_AlongZ);
  EXPECT_EQ(hole->positionX(), 0.1);
  EXPECT_EQ(hole->positionY(), 0.5);

  hole->setWidth(40);
  hole->setDepth(25);
  hole->setShapeType(est_Square);
  EXPECT_EQ(hole->width(), 25);
  EXPECT_EQ(materials_test::AttributeValue(*hole, QStringLiteral("Width")), QStringLiteral("25"));
  hole->setShapeType(est_Circle);
  EXPECT_EQ(hole->width(), 25);
  hole->setApplyTaper(true);
  EXPECT_EQ(hole->width(), 40) << "a tapered duct keeps its end size";
}

TEST(MemberHolePlace, EverySettingAndTheReinforcementRoundTripThroughXMLAndSnapshots) {
  RegisterAll();
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  hole->setToApply(false);
  hole->setHoleType(ht_AlongX);
  hole->setShapeType(est_Oval);
  hole->setSourceType(hst_Fastener);
  hole->setPositionX(0.25);
  hole->setPositionY(120);
  hole->setLocation(300);
  hole->setHoleLabel(QStringLiteral("H<1>&23456789"));
  hole->setSegments(6);
  hole->setRoundCorner(true);
  hole->setCornerRadius(3);
  hole->reinforcement()->setToApply(true);
  hole->reinforcement()->setExtension(15);
  EXPECT_EQ(hole->holeLabel(), QStringLiteral("H<1>&234")) << "eight characters";
  auto back = ReadBack<VeskCompMemberHoleClass>(*hole);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->toApply());
  EXPECT_EQ(back->holeType(), ht_AlongX);
  EXPECT_EQ(back->shapeType(), est_Oval);
  EXPECT_EQ(back->sourceType(), hst_Fastener);
  EXPECT_EQ(back->positionX(), 0.25);
  EXPECT_EQ(back->positionY(), 120);
  EXPECT_EQ(back->location(), 300);
  EXPECT_EQ(back->holeLabel(), QStringLiteral("H<1>&234"));
  EXPECT_EQ(back->segments(), 6);
  EXPECT_TRUE(back->roundCorner());
  EXPECT_EQ(back->cornerRadius(), 3);
  EXPECT_TRUE(back->reinforcement()->toApply());
  EXPECT_EQ(back->reinforcement()->extension(), 15);
  EXPECT_EQ(back->reinforcement()->parent(), back.get());

  auto copy = SnapshotCopy<VeskCompMemberHoleClass>(*hole, nullptr);
  EXPECT_EQ(copy->holeLabel(), QStringLiteral("H<1>&234"));
  EXPECT_TRUE(copy->reinforcement()->toApply());

  // A damaged record raises with the class's name.
  VeskCompMemberHoleClass target(nullptr);
  EXPECT_EQ(feature_test::DamagedRecordError(*hole, target, sizeof(VeskCompMemberHoleSaveDataType)),
            QStringLiteral("VeskCompMemberHoleClass"));
}

// The first rule a hole breaks, from one table.
struct RuleCase {
  const char* label;
  std::function<VeskCompMemberHoleClass*(MemberHoleTest&)> make;
  const char* text;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.label; }

class MemberHoleRuleTest : public MemberHoleTest, public ::testing::WithParamInterface<RuleCase> {
  void TestBody() override {}
};

// Glulam 400 x 130 from 0 to 6000: through the web a rectangle may be 140
// deep (0.35 x 400), a circle 160 (0.4 x 400), both 320 wide (0.8 x 400);
// x from 1.25 w to 6000 - 1.25 w, y from d / 2 + 40 to 360 - d / 2.
const RuleCase kRuleCases[] = {
    {"Valid", [](MemberHoleTest& t) { return t.Hole(100, 100, 1000, 200); }, ""},
    {"TooShallowRectangle", [](MemberHoleTest& t) { return t.Hole(9, 10, 1000, 200); },
     "The value for Depth must be between 10 and 140."},
    {"TooSmallCircle", [](MemberHoleTest& t) { return t.Hole(1, 1, 1000, 200, est_Circle); },
     "The value for Diameter must be between 2 and 160."},
    {"TooNearTheStart", [](MemberHoleTest& t) { return t.Hole(100, 100, 50, 200); },
     "The value for Position X must be between 125 and 5875.\r\n(The bolt location is determined to be less "
     "than50mm from the left end the member)"},
    {"TooLow", [](MemberHoleTest& t) { return t.Hole(100, 100, 1000, 30); },
     "The value for Position Y must be between 90 and 310.\r\n(The bolt location is determined to be 30mm from the "
     "bottom edge of the member)"},
    {"TooNarrow", [](MemberHoleTest& t) { return t.Hole(100, 5, 1000, 200); },
     "The value for Width must be between 10 and 320."},
    {"TooManySegments",
     [](MemberHoleTest& t) {
       VeskCompMemberHoleClass* h = t.Hole(40, 40, 65, 200, est_Circle, ht_AlongX);
       h->setSegments(9);
       return h;
     },
     "The value for Segments must be between 1 and 8."},
    {"DuctInAUniversalBeam",
     [](MemberHoleTest& t) {
       t.Steel(t.ub);
       return t.Hole(40, 40, 1000, 150, est_Circle, ht_AlongY);
     },
     "If span material is 'Universal Beam' then you can apply only Hole type 'Along Z'."},
    {"RHSAtFifteen",
     [](MemberHoleTest& t) {
       t.Steel(t.rhs);
       return t.Hole(10, 10, 1000, 15);
     },
     ""},
    {"RHSAtSixteen",
     [](MemberHoleTest& t) {
       t.Steel(t.rhs);
       return t.Hole(10, 10, 1000, 16);
     },
     "The value for Position Y must be between 15 and 15.\r\n(The bolt location is determined to be 16mm from the "
     "bottom edge of the member)"},
    {"PenetrationPlatesTooDeep",
     [](MemberHoleTest& t) {
       VeskCompMemberHoleClass* h = t.Hole(100, 200, 1000, 200);
       VeskCompHoleReinforcementClass* r = h->reinforcement();
       r->setToApply(true);
       r->setPenetration(true);
       r->steel()->setMaterial(t.plates);
       r->steel()->setMaterialSize(t.plates->GetSize(1));
       return h;
     },
     "The value for reinforcement Depth must be less than 25 (1/4 of hole Depth)."},
    {"SidePlatesPastTheStart",
     [](MemberHoleTest& t) {
       VeskCompMemberHoleClass* h = t.Hole(100, 100, 130, 200);
       VeskCompHoleReinforcementClass* r = h->reinforcement();
       r->setToApply(true);
       r->setExtentType(hret_Side);
       r->setExtension(90);
       r->steel()->setMaterial(t.plates);
       r->steel()->setMaterialSize(t.plates->GetSize(1));
       return h;
     },
     "The value for reinforcement Extension is too big (it exceeds LHE)."},
    {"TimberPlatesOnSteel",
     [](MemberHoleTest& t) {
       t.Steel(t.ub);
       VeskCompMemberHoleClass* h = t.Hole(100, 100, 1000, 152);
       VeskCompHoleReinforcementClass* r = h->reinforcement();
       r->setToApply(true);
       r->setMaterialType(smt_Timber);
       r->timber()->setMaterial(t.glulam);
       r->timber()->setMaterialGrade(t.glulam->GetGrade(1));
       r->timber()->setMaterialDepth(t.glulam->GetClosestDepth(90.0));
       r->timber()->setMaterialWidth(t.glulam->GetClosestWidth(45.0));
       return h;
     },
     "If span material is Steel, then you can apply only Steel reinforcement."},
    {"ReinforcementWithoutMaterial",
     [](MemberHoleTest& t) {
       VeskCompMemberHoleClass* h = t.Hole(100, 100, 1000, 200);
       h->reinforcement()->setToApply(true);
       return h;
     },
     "Hole reinforcement is NOT valid."},
};

class MemberHoleRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(MemberHoleRules, TheFirstBrokenRuleGivesTheText) {
  MemberHoleRuleTest fixture;
  fixture.SetUp();
  VeskCompMemberHoleClass* hole = GetParam().make(fixture);
  EXPECT_EQ(hole->ValidationText(), QString::fromUtf8(GetParam().text));
  EXPECT_EQ(hole->Validate(false), QString::fromUtf8(GetParam().text).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rules, MemberHoleRules, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.label); });

TEST_F(MemberHoleTest, LimitsFollowTheSectionAndAHoleOutsideAMemberIsValid) {
  VeskCompMemberHoleClass* h = Hole(100, 100, 1000, 200);
  EXPECT_DOUBLE_EQ(h->depthMax(), 140);
  h->reinforcement()->setToApply(true);
  EXPECT_DOUBLE_EQ(h->depthMax(), 160) << "reinforced timber takes a deeper hole";
  h->setShapeType(est_Circle);
  EXPECT_DOUBLE_EQ(h->depthMax(), 180);
  h->setHoleType(ht_AlongY);
  EXPECT_DOUBLE_EQ(h->depthMax(), 104) << "0.8 x 130";
  EXPECT_EQ(h->locationMax(), 6000);
  Steel(rhs);
  EXPECT_EQ(h->depthMax(), 10);
  EXPECT_EQ(h->widthMax(), 10);

  auto alone = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  alone->setPositionX(12345);
  EXPECT_TRUE(alone->Validate(true));
  EXPECT_EQ(alone->positionYMin(), 15);
  EXPECT_EQ(alone->locationMax(), 0);
  EXPECT_EQ(alone->depthMax(), 10);
}

// ---- what a hole cuts from the section ----

// A 130 x 400 glulam section as the timber hand-over fills it.
void FillGlulam(SpanMaterialDataClass& s) {
  s.spanData.TypeOfTimber = GLB;
  s.basicData.Depth = 400;
  s.basicData.Width = 130;
  s.spanData.EffectiveWidth = 130;
  s.basicData.CSA = 130.0 * 400;                            // 52,000
  s.setIxx(130.0 * std::pow(400.0, 3) / 12);      // 693,333,333
  s.spanData.Iyy = 400.0 * std::pow(130.0, 3) / 12;        // 73,233,333
}

TEST(MemberHoleSection, ARoundDuctAtMidDepthTakesItsAreaAndTheSecondMomentOfACircle) {
  RegisterAll();
  // A 100 diameter duct along the member through the middle of the section.
  auto duct = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  duct->setHoleType(ht_AlongX);
  duct->setShapeType(est_Circle);
  duct->setDepth(100);
  duct->setLength(2000);
  duct->setPositionX(65);
  duct->setPositionY(200);
  SpanMaterialDataClass x(nullptr);
  FillGlulam(x);
  duct->UpdateSpanDataProperties(lat_XAxis, x, 500);
  // A = pi 50^2 = 7,853.98; CSA = 52,000 - 7,853.98 = 44,146.0.
  EXPECT_NEAR(x.basicData.CSA, 44146.0, 0.05);
  // Ixx = 130 x 400^3 / 12 - pi 50^4 / 4 = 693,333,333 - 4,908,739 = 688,424,595
  // (pi r^4 / 12 would leave 691,697,087).
  EXPECT_NEAR(x.Ixx(), 688424595, 1);
  EXPECT_DOUBLE_EQ(x.spanData.cy, 200) << "a centred hole moves no centroid";
  EXPECT_NEAR(x.spanData.Zexx, 688424595 / 200.0, 0.01);

  // About y: Iyy = 400 x 130^3 / 12 - pi 50^4 / 4 = 73,233,333 - 4,908,739 = 68,324,595.
  SpanMaterialDataClass y(nullptr);
  FillGlulam(y);
  duct->UpdateSpanDataProperties(lat_YAxis, y, 500);
  EXPECT_NEAR(y.spanData.Iyy, 68324595, 1);
  EXPECT_NEAR(y.basicData.CSA, 44146.0, 0.05);
  EXPECT_NEAR(y.spanData.Zeyy, 68324595 / 65.0, 0.01);

  // A rectangular duct 50 deep and 80 wide, about y: its own second moment
  // is depth x width^3 / 12 = 50 x 80^3 / 12 = 2,133,333 (not 80 x 50^3 / 12
  // = 833,333); Iyy = 73,233,333 - 2,133,333 = 71,100,000.
  duct->setShapeType(est_Rectangle);
  duct->setDepth(50);
  duct->setWidth(80);
  SpanMaterialDataClass r(nullptr);
  FillGlulam(r);
  duct->UpdateSpanDataProperties(lat_YAxis, r, 500);
  EXPECT_NEAR(r.spanData.Iyy, 71100000, 1);
  EXPECT_NEAR(r.basicData.CSA, 52000 - 4000, 1e-6);
}

TEST_F(MemberHoleTest, OnATimberSpanTheSelfWeightIsThatOfTheSectionLeft) {
  glulam->GetGrade(1)->setDensity(600);
  span->material->timberData()->setMaterialGrade(glulam->GetGrade(1));
  VeskCompMemberHoleClass* duct = Hole(100, 100, 65, 200, est_Circle, ht_AlongX);
  duct->setLength(2000);
  SpanMaterialDataClass x(nullptr);
  FillGlulam(x);
  duct->UpdateSpanDataProperties(lat_XAxis, x, 500);
  const MemberSpanTimberDataClass& timber = *span->material->timberData();
  EXPECT_GT(x.basicData.DesSW, 0);
  EXPECT_DOUBLE_EQ(x.basicData.DesSW, timber.DesignSelfWeight(1, x.basicData.CSA));
  EXPECT_LT(x.basicData.DesSW, timber.DesignSelfWeight(1, 52000));
}

// A sawn seasoned softwood section of one piece as the hand-over fills it.
void FillSawn(SpanMaterialDataClass& s, double depth, double width) {
  s.spanData.TypeOfTimber = SST;
  s.basicData.Depth = depth;
  s.basicData.Width = width;
  s.spanData.EffectiveWidth = width;
  s.basicData.CSA = depth * width;
  s.setIxx(width * depth * depth * depth / 12);
}

TEST(MemberHoleSection, AnOffCentreWebHoleMovesTheCentroidAndAHoleThatLeavesNothingHalts) {
  RegisterAll();
  // Sawn 45 x 200: a 50 deep, 100 wide hole through the web at 75.
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  hole->setDepth(50);
  hole->setWidth(100);
  hole->setPositionY(75);
  SpanMaterialDataClass s(nullptr);
  FillSawn(s, 200, 45);  // CSA 9,000, Ixx 30,000,000
  hole->UpdateSpanDataProperties(lat_XAxis, s, 500);
  // A = 50 x 45 = 2,250; d = 100 - 75 = 25; shift = 2,250 x 25 / (9,000 - 2,250) = 8.333;
  // Ixx = 30,000,000 - (2,250 x 25^2 + 45 x 50^3 / 12) - 6,750 x 8.333^2
  //     = 30,000,000 - 1,875,000 - 468,750 = 27,656,250,
  // as the two pieces left, [0, 50] and [100, 200], give it about their centroid
  // (2,250 x 25 + 4,500 x 150) / 6,750 = 108.333 above the bottom:
  // 45 x 50^3 / 12 + 2,250 x 83.333^2 + 45 x 100^3 / 12 + 4,500 x 41.667^2 = 27,656,250.
  // The centroid moves away from the hole: cy = 100 + 8.333 = 108.333; CSA = 6,750;
  // Zexx = Ixx / 108.333, the fibre farther from it.
  EXPECT_NEAR(s.Ixx(), 27656250, 1e-3);
  EXPECT_NEAR(s.spanData.cy, 100 + 2250.0 * 25 / 6750, 1e-9);
  EXPECT_NEAR(s.basicData.CSA, 6750, 1e-9);
  EXPECT_NEAR(s.spanData.Zexx, 27656250 / s.spanData.cy, 1e-6);  // 255,288.5

  // A hole as big as the section leaves nothing: the calculation halts and
  // the record keeps its values.
  SpanMaterialDataClass all(nullptr);
  all.spanData.TypeOfTimber = SST;
  all.basicData.Depth = 50;
  all.basicData.Width = 45;
  all.spanData.EffectiveWidth = 45;
  all.basicData.CSA = 2250;
  hole->setPositionY(25);
  ClearInputErrors();
  hole->UpdateSpanDataProperties(lat_XAxis, all, 500);
  EXPECT_EQ(all.basicData.CSA, 2250);
  EXPECT_EQ(all.spanData.Zexx, 0);
  EXPECT_TRUE(InputErrorCodes.Contains(66));
  ClearInputErrors();

  // Concrete keeps its section.
  SpanMaterialDataClass concrete(nullptr);
  concrete.spanData.TypeOfConcrete = ct_RHS;
  concrete.basicData.CSA = 80000;
  hole->UpdateSpanDataProperties(lat_XAxis, concrete, 500);
  EXPECT_EQ(concrete.basicData.CSA, 80000);
}

TEST(MemberHoleSection, ASteelWebHoleTakesTheWebOnly) {
  RegisterAll();
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
  hole->setDepth(100);
  hole->setWidth(100);
  hole->setPositionY(150);
  SpanMaterialDataClass s(nullptr), y(nullptr);
  for (SpanMaterialDataClass* u : {&s, &y}) {
    u->spanData.TypeOfSteel = UB;
    u->basicData.Depth = 300;
    u->spanData.Web_thk = 6;
    u->spanData.cy = 150;
    u->basicData.CSA = 5000;
    u->setIxx(50e6);
    u->spanData.EffectiveWidth = 150;
    u->spanData.Iyy = 4e6;
  }
  hole->UpdateSpanDataProperties(lat_XAxis, s, 0);
  // Ixx = 50e6 - 6 x 100^3 / 12 = 49,500,000; CSA = 5,000 - 600; Zexx = 49.5e6 / 150.
  EXPECT_NEAR(s.Ixx(), 49.5e6, 1e-6);
  EXPECT_NEAR(s.basicData.CSA, 4400, 1e-9);
  EXPECT_NEAR(s.spanData.Zexx, 330000, 1e-6);
  hole->UpdateSpanDataProperties(lat_YAxis, y, 0);
  // Iyy = 4e6 - 100 x 6^3 / 12 = 3,998,200; Zeyy = Iyy / 75.
  EXPECT_NEAR(y.spanData.Iyy, 3998200, 1e-6);
  EXPECT_NEAR(y.spanData.Zeyy, 3998200 / 75.0, 1e-6);
}

// Two LVL pieces 45 x 300 side by side, a web hole 100 x 100 through both:
// A = 100 x 45 x 2 = 9,000 comes off the whole section once; what the checks
// read is NumberOf x CSA and Zexx x NumberOf / NumHoriLams.
//   apart (NumberOf 2, per piece CSA 13,500, Ixx 45 x 300^3 / 12 = 101.25e6),
//     centred: whole area 27,000 - 9,000 = 18,000, so CSA 9,000 a piece;
//     Ixx = 2 x 101.25e6 - 90 x 100^3 / 12 = 195e6 = 2 x 45 (300^3 - 100^3) / 12;
//     whole modulus 195e6 / 150 = 1,300,000
//   joined (NumberOf 1, CSA 27,000, Ixx 202.5e6), centred: CSA 18,000 (not
//     2 x 27,000 - 9,000 = 45,000); stored Ixx 2 x (202.5e6 - 7.5e6) = 390e6,
//     whole modulus 390e6 / 150 / 2 = 1,300,000 as apart
//   joined, hole centred 100 from the bottom (d = 50): shift 9,000 x 50 / 18,000
//     = 25 away from the hole, cy 175; I = 202.5e6 - 9,000 x 50^2 - 7.5e6
//     - 18,000 x 25^2 = 161.25e6 (the strips [0, 50] and [150, 300] about
//     their centroid 175 above the bottom give the same); stored 322.5e6,
//     whole modulus 161.25e6 / 175 = 921,428.6
TEST(MemberHoleSection, AnLVLWebHoleComesOffTheWholeSectionOnce) {
  RegisterAll();
  struct Case {
    const char* name;
    int numberOf;
    double positionY, csa, cy, storedIxx, wholeModulus;
  };
  const Case cases[] = {
      {"apart, centred", 2, 150, 9000, 150, 195e6, 1300000},
      {"joined, centred", 1, 150, 18000, 150, 390e6, 1300000},
      {"joined, off centre", 1, 100, 18000, 175, 322.5e6, 921428.57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
    hole->setDepth(100);
    hole->setWidth(100);
    hole->setPositionY(c.positionY);
    SpanMaterialDataClass s(nullptr);
    s.spanData.TypeOfTimber = LVL;
    s.basicData.Depth = 300;
    s.basicData.Width = 45;
    s.spanData.EffectiveWidth = 90;
    s.basicData.LaminateHorizontally = true;
    s.basicData.NumHoriLams = 2;
    s.basicData.NumberOf = c.numberOf;
    s.basicData.CSA = 13500.0 * 2 / c.numberOf;
    s.setIxx(101.25e6 * 2 / c.numberOf);
    hole->UpdateSpanDataProperties(lat_XAxis, s, 0);
    EXPECT_NEAR(s.basicData.CSA, c.csa, 1e-6);
    EXPECT_NEAR(c.numberOf * s.basicData.CSA, 18000, 1e-6);
    EXPECT_NEAR(s.spanData.cy, c.cy, 1e-9);
    EXPECT_NEAR(s.Ixx(), c.storedIxx, 1e-3);
    EXPECT_NEAR(s.spanData.Zexx * c.numberOf / 2, c.wholeModulus, 0.01);
  }
}

// Sawn 45 x 400 with two 60 deep web holes at one point, centred 80 and 150
// above the bottom: what is left is [0, 50], [110, 120] and [180, 400],
//   A = 12 600; ybar = 2 979 000 / 12 600 = 236.429
//   I = 240e6 + 18 000 · 36.429² − 2 (45 · 60³ / 12) − 2 700 (156.429² + 86.429²)
//     = 176.03 × 10⁶; Zexx = I / 236.429 = 744 535,
// whichever hole is taken first.
TEST(MemberHoleSection, HolesAtOnePointComeOffTogetherAboutTheCentroidOfWhatIsLeft) {
  RegisterAll();
  std::vector<std::unique_ptr<VeskCompMemberHoleClass>> made;
  for (double y : {80.0, 150.0}) {
    made.push_back(VeskCompMemberHoleClass::CreateMemberHole(nullptr));
    made.back()->setShapeType(est_Circle);
    made.back()->setDepth(60);
    made.back()->setPositionY(y);
  }
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "150 first" : "80 first");
    std::vector<const VeskCompMemberHoleClass*> holes{made[0].get(), made[1].get()};
    if (reversed) std::swap(holes[0], holes[1]);
    SpanMaterialDataClass s(nullptr);
    FillSawn(s, 400, 45);
    VeskCompMemberHoleClass::UpdateSpanDataPropertiesOfHoles(lat_XAxis, s, 500, holes);
    EXPECT_NEAR(s.basicData.CSA, 12600, 1e-6);
    EXPECT_NEAR(s.spanData.cy, 2979000.0 / 12600, 1e-9);
    EXPECT_NEAR(s.Ixx(), 176.03e6, 0.01e6);
    EXPECT_NEAR(s.spanData.Zexx, 744535, 1);
  }
}

// On steel the area a hole takes off is the area that moves the centroid.
// Section: depth 300, web 6, cy 150, CSA 10,000, Ixx 50e6; holes centred at
// 100 (d = 50).
//   round duct of 50: A = pi 25^2 = 1,963.50; shift = 1,963.50 x 50 / 8,036.50
//     = 12.216 away from the hole; cy = 162.216; Ixx = 50e6 - (6 x 50^3 / 12 + 1,963.50 x 50^2)
//     - 8,036.50 x 12.216^2 = 43,829,448; CSA = 8,036.50 (not 10,000 - 6 x 50)
//   a web hole 100 deep through two pieces side by side: A = 2 x 100 x 6
//     = 1,200; shift = 1,200 x 50 / 8,800 = 6.818; cy = 156.818;
//     Ixx = 50e6 - (6 x 100^3 / 12 + 1,200 x 50^2) - 8,800 x 6.818^2
//     = 46,090,909; CSA = 8,800
TEST(MemberHoleSection, OnSteelTheAreaTakenOffIsTheAreaThatMovesTheCentroid) {
  RegisterAll();
  struct Case {
    const char* name;
    HoleTypeSet type;
    ElementShapeTypeSet shape;
    double depth;
    int pieces;
    double csa, cy, ixx;
  };
  const Case cases[] = {
      {"round duct", ht_AlongX, est_Circle, 50, 1, 8036.50, 162.216, 43829448},
      {"web hole, two pieces", ht_AlongZ, est_Rectangle, 100, 2, 8800, 156.818, 46090909},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hole = VeskCompMemberHoleClass::CreateMemberHole(nullptr);
    hole->setHoleType(c.type);
    hole->setShapeType(c.shape);
    hole->setDepth(c.depth);
    hole->setWidth(c.depth);
    hole->setLength(1000);
    hole->setPositionY(100);
    SpanMaterialDataClass s(nullptr);
    s.spanData.TypeOfSteel = UB;
    s.basicData.Depth = 300;
    s.spanData.Web_thk = 6;
    s.spanData.cy = 150;
    s.basicData.CSA = 10000;
    s.setIxx(50e6);
    s.basicData.LaminateHorizontally = c.pieces > 1;
    s.basicData.NumHoriLams = c.pieces;
    hole->UpdateSpanDataProperties(lat_XAxis, s, 0);
    EXPECT_NEAR(s.basicData.CSA, c.csa, 0.01);
    EXPECT_NEAR(s.spanData.cy, c.cy, 0.001);
    EXPECT_NEAR(s.Ixx(), c.ixx, 1);
  }
}

// ---- drawing ----

bool IsColour(QRgb c, int r, int g, int b) { return qRed(c) == r && qGreen(c) == g && qBlue(c) == b; }

TEST_F(MemberHoleTest, AWebHoleDrawsInTheHoleColourOverItsHatchedPlatesAndDuctsAsDottedLines) {
  member.settings->compData.HoleColor = 0x0000FF;  // red
  member.settings->compData.ShowActualCrossSection = true;
  member.top = 400;
  VeskCompMemberHoleClass* web = Hole(100, 200, 1500, 200);
  web->setNode(member.AddNode(1500));
  VeskCompHoleReinforcementClass* r = web->reinforcement();
  r->setToApply(true);
  r->setExtension(20);
  r->steel()->setMaterial(plates);
  r->steel()->setMaterialSize(plates->GetSize(1));
  VeskCompMemberHoleClass* round = Hole(100, 100, 3500, 200, est_Circle);
  round->setNode(member.AddNode(3500));
  round->reinforcement()->setToApply(true);
  round->reinforcement()->setPenetration(true);
  round->reinforcement()->steel()->setMaterial(plates);
  round->reinforcement()->steel()->setMaterialSize(plates->GetSize(1));
  VeskCompMemberHoleClass* duct = Hole(80, 80, 65, 150, est_Circle, ht_AlongX);
  duct->setLocation(4200);
  duct->setLength(1200);
  VeskCompMemberHoleClass* down = Hole(40, 60, 2500, 65, est_Rectangle, ht_AlongY);

  for (VeskCompMemberHoleClass* h : {web, round, duct, down}) {
    h->RecalculateDrawingData();
    h->UpdateFacePoints(1, 1, 0);
  }
  const auto draw = [&](materials_test::ImagePaintBox& pb) {
    pb.box.DRectangle(0, 400, 6000, 0);
    for (VeskCompMemberHoleClass* h : {web, round, duct, down})
      h->DrawTo(pb.box, TVeskDrawSettings{}, nullptr, nullptr);
  };
  materials_test::ImagePaintBox whole(1800, 220, TVeskRectF{-100, 500, 6100, -100});
  draw(whole);
  whole.Keep(QStringLiteral("member_holes"));

  // At one pixel a millimetre about the web hole: its outline in the hole
  // colour over the plates; side plates 30 thick above and below (centres
  // 200 +- 65), 200 + 2 x (20 + 30) = 300 long; end plates at 1500 +- 115.
  materials_test::ImagePaintBox near(600, 400, TVeskRectF{1200, 400, 1800, 0});
  draw(near);
  near.Keep(QStringLiteral("member_hole_plates"));
  EXPECT_TRUE(IsColour(near.InkNear(1500, 250, 0), 255, 0, 0));
  EXPECT_TRUE(near.Dark(1500, 265, 3)) << "the upper side plate's hatch";
  EXPECT_TRUE(near.Dark(1640, 270, 2)) << "the upper side plate reaches 1650";
  EXPECT_FALSE(near.Dark(1660, 265, 2)) << "and no further";
  EXPECT_TRUE(near.Dark(1500, 135, 2)) << "the lower side plate";
  EXPECT_FALSE(near.Dark(1500, 200, 10)) << "the hole stays open";
  EXPECT_TRUE(near.Dark(1385, 200, 2)) << "an end plate";
  // The ring in the round hole, and the dotted lines of the other two.
  materials_test::ImagePaintBox ring(400, 400, TVeskRectF{3300, 400, 3700, 0});
  draw(ring);
  EXPECT_TRUE(ring.Dark(3500, 245, 2));
  EXPECT_FALSE(ring.Dark(3500, 200, 10)) << "the ring's inside is the background";
  EXPECT_TRUE(whole.Dark(4200, 150, 2)) << "the duct's start";
  EXPECT_TRUE(whole.Dark(2470, 200, 2)) << "the vertical hole's side";
  EXPECT_FALSE(whole.Dark(2500, 200, 1));
}

TEST_F(MemberHoleTest, PrintedInBlackAndWhiteTheOutlineIsBlackAndThePDFLeavesThePlatesUnfilled) {
  member.settings->compData.HoleColor = 0x0000FF;
  member.settings->compData.ShowActualCrossSection = true;
  VeskCompMemberHoleClass* web = Hole(100, 200, 1500, 200);
  web->setNode(member.AddNode(1500));
  web->reinforcement()->setToApply(true);
  web->reinforcement()->setFaceType(hrft_Back);
  web->reinforcement()->steel()->setMaterial(plates);
  web->reinforcement()->steel()->setMaterialSize(plates->GetSize(1));
  web->RecalculateDrawingData();
  web->UpdateFacePoints(1, 1, 0);
  for (bool pdf : {false, true}) {
    materials_test::ImagePaintBox pb(600, 200, TVeskRectF{1200, 400, 1800, 0});
    TVeskDrawSettings s;
    s.PrintToPrinter = true;
    s.PrintToPDF = pdf;
    web->DrawTo(pb.box, s, nullptr, nullptr);
    EXPECT_TRUE(IsColour(pb.InkNear(1500, 250, 0), 0, 0, 0)) << pdf;
    // Back-face plates are silver; a PDF gets their outline only.
    EXPECT_TRUE(IsColour(pb.InkNear(1500 - 130 + 1, 265, 0), 192, 192, 192)) << pdf;
    const QRgb inside = pb.InkNear(1480, 265, 3);
    EXPECT_TRUE(pdf ? IsColour(inside, 255, 255, 255) : IsColour(inside, 192, 192, 192)) << pdf;
  }
}

TEST_F(MemberHoleTest, ADrawingHoleSitsAtItsPositionTurnedByThePitchAndMarksNothing) {
  member.settings->compData.HoleColor = 0x0000FF;
  VeskCompMemberDrawHoleClass service(&member);
  service.setDepth(60);
  service.setWidth(60);
  service.setPositionX(1000);
  service.setPositionY(100);
  job.ReSetModified();
  member.ReSetModified();
  service.RecalculateDrawingData();
  service.UpdateFacePoints(1, 1, 0);
  // The point along the member turns with the pitch; the outline keeps its
  // own turn (the element's rotation).
  for (const auto& [pitch, x, y] : {std::tuple{0.0, 1000.0, 100.0}, std::tuple{90.0, 0.0, 1100.0}}) {
    member.pitch = pitch;
    materials_test::ImagePaintBox pb(300, 300, TVeskRectF{-1500, 1500, 1500, -1500});
    service.DrawTo(pb.box, TVeskDrawSettings{}, nullptr, nullptr);
    // The outline passes 30 from the centre; the centre stays open.
    EXPECT_TRUE(IsColour(pb.InkNear(x + 30, y, 1), 255, 0, 0)) << pitch;
    EXPECT_FALSE(pb.Dark(x, y, 1)) << pitch;
  }
  EXPECT_FALSE(member.modified());
}

// The moves of the 3D view, in metres, and its turns about z.
class HolePlateMoves : public SilentOpenGL {
 public:
  void Translate(double x, double y, double z) override { moves.push_back({x, y, z}); }
  void Rotate(double angle, double, double, double z) override {
    if (z != 0) turns.push_back(angle);
  }
  std::vector<std::array<double, 3>> moves;
  std::vector<double> turns;
};

TEST_F(MemberHoleTest, In3DThePlatesSitOnBothWebFacesAroundTheHoleCentre) {
  // A 100 deep, 200 wide hole at 1000, 200 up; 30 x 8 flats on both faces
  // of the 130 wide glulam web: the faces at +-(8 + 130) / 2 = 69.
  VeskCompMemberHoleClass* h = Hole(100, 200, 1000, 200);
  h->setNode(member.AddNode(1000));
  VeskCompHoleReinforcementClass* r = h->reinforcement();
  r->setToApply(true);
  r->steel()->setMaterial(plates);
  r->steel()->setMaterialSize(plates->GetSize(1));
  HolePlateMoves gl;
  h->BuildOpenGL(gl, TVeskDrawSettings{});
  // Per plate: its centre, then back by half its length (side plates
  // 200 + 2 x 30 = 260, end plates 100).
  ASSERT_EQ(gl.moves.size(), 16u);
  // Side plates: centres 200 -+ (100 + 30) / 2 = 135 and 265 up.
  const std::array<double, 3> side[] = {{1, 0.135, 0.069}, {1, 0.265, 0.069}, {1, 0.135, -0.069}, {1, 0.265, -0.069}};
  for (int i = 0; i < 4; ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(gl.moves[size_t(2 * i)][size_t(k)], side[i][size_t(k)], 1e-9) << i << k;
    EXPECT_NEAR(gl.moves[size_t(2 * i + 1)][0], -0.13, 1e-9);
  }
  // End plates: 1000 -+ (200 + 30) / 2, turned a quarter.
  EXPECT_NEAR(gl.moves[8][0], 0.885, 1e-9);
  EXPECT_NEAR(gl.moves[10][0], 1.115, 1e-9);
  EXPECT_NEAR(gl.moves[8][1], 0.2, 1e-9);
  EXPECT_NEAR(gl.moves[9][0], -0.05, 1e-9);
  ASSERT_EQ(gl.turns.size(), 8u);
  EXPECT_EQ(gl.turns[0], 0);
  EXPECT_EQ(gl.turns[4], 90);

  // A deeper hole moves its plates out.
  h->setDepth(120);
  HolePlateMoves deeper;
  h->BuildOpenGL(deeper, TVeskDrawSettings{});
  ASSERT_EQ(deeper.moves.size(), 16u);
  EXPECT_NEAR(deeper.moves[0][1], 0.125, 1e-9) << "200 - (120 + 30) / 2";
  EXPECT_NEAR(deeper.moves[9][0], -0.06, 1e-9) << "end plates as long as the hole is deep";
  h->setDepth(100);

  // One face only: two plates of each kind, on the back face.
  r->setFaceType(hrft_Back);
  HolePlateMoves back;
  h->BuildOpenGL(back, TVeskDrawSettings{});
  ASSERT_EQ(back.moves.size(), 8u);
  EXPECT_NEAR(back.moves[0][2], -0.069, 1e-9);

  // A round hole with the plates inside: only the ring, at the hole centre.
  h->setShapeType(est_Circle);
  r->setPenetration(true);
  HolePlateMoves ring;
  h->BuildOpenGL(ring, TVeskDrawSettings{});
  ASSERT_EQ(ring.moves.size(), 1u);
  EXPECT_NEAR(ring.moves[0][0], 1, 1e-9);
  EXPECT_NEAR(ring.moves[0][1], 0.2, 1e-9);
  EXPECT_NEAR(ring.moves[0][2], 0.004, 1e-9) << "half the ring's length through the web";

  // A section that takes no holes shows no plates.
  Steel(rhs);
  HolePlateMoves none;
  h->BuildOpenGL(none, TVeskDrawSettings{});
  EXPECT_TRUE(none.moves.empty());
}

}  // namespace member_hole_test
