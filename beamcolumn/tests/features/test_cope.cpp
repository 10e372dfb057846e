// Copes: the cut's geometry along the span, its limits and checks, files,
// the sections left by the cut and the cut on the member drawing.
#include "BeamColumnTestSupport.h"
#include "SectionFeatureTestSupport.h"
#include "VeskCompCope.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskPaintBox.h"

using namespace beamcolumn_test;
using section_feature_test::FillISection;

namespace cope_test {

class CopeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    span = member.AddSectionSpan(0, 3000);
    span->family = smt_Timber;
    span->depth = 400;
  }
  template <class C>
  C* Make() {
    auto* c = static_cast<C*>(copes.Add(std::make_unique<C>(span)));
    c->setApply(true);
    return c;
  }
  // A cope 300 long that leaves the same depth all along it.
  template <class C>
  C* Level(double remaining) {
    C* c = Make<C>();
    c->setUserLength(300);
    c->setStartDepth(remaining);
    c->setEndDepth(remaining);
    return c;
  }
  void SteelSpan(SteelType type, double depth, double flange) {
    span->family = smt_Steel;
    span->steelType = type;
    span->depth = depth;
    span->flange = flange;
  }
  section_feature_test::SectionMemberStandIn member{nullptr};
  section_feature_test::SectionSpanStandIn* span = nullptr;
  VeskOwningList<VeskCompCopeClass> copes;
};

TEST_F(CopeTest, ANewCopeIsValidAndWritesOnlyItsMaterialChoice) {
  VeskCompSteelCopeLeftClass c(nullptr);
  EXPECT_FALSE(c.apply());
  EXPECT_EQ(c.segments(), 4);
  QString text;
  c.GetValidationText(text);
  EXPECT_TRUE(text.isEmpty());
  for (const char* name : {"Apply", "Segments", "UserLength", "CropAngle", "SpanMaterialType"})
    EXPECT_FALSE(Attributes(c).contains(QLatin1String(name))) << name;
  // Timber copes are tapers and say so; concrete ones report steel, the
  // material of their stiffeners.
  VeskCompTimberCopeLeftClass taper(nullptr);
  EXPECT_EQ(taper.caption(), QStringLiteral("Left Taper"));
  EXPECT_EQ(VeskCompTimberCopeRightClass(nullptr).caption(), QStringLiteral("Right Taper"));
  EXPECT_EQ(Attributes(taper).value(QStringLiteral("SpanMaterialType")), QStringLiteral("smt_Timber"));
  VeskCompConcreteCopeRightClass concrete(nullptr);
  EXPECT_EQ(concrete.spanMaterialType(), smt_Steel);
  EXPECT_EQ(concrete.caption(), QStringLiteral("Right Cope"));
  EXPECT_FALSE(Attributes(concrete).contains(QStringLiteral("SpanMaterialType")));
}

// Left cope, I end at 0, length 300, remaining depths 200 → 400:
//   depth(x) = 200 + (400 − 200)·x / 300: 200 at 0, 300 at 150; none past 300.
TEST_F(CopeTest, TheRemainingDepthRunsFromStartToEndOverTheCope) {
  auto* c = Make<VeskCompTimberCopeLeftClass>();
  c->setUserLength(300);
  c->setStartDepth(200);
  c->setEndDepth(400);
  EXPECT_DOUBLE_EQ(c->CopeDepthOnDistance(0), 200);
  EXPECT_DOUBLE_EQ(c->CopeDepthOnDistance(150), 300);
  EXPECT_EQ(c->CopeDepthOnDistance(301), 0);
  EXPECT_EQ(c->startDepthCut(), 200);
  EXPECT_EQ(c->endDepthCut(), 0);
  // The right cope mirrors it over the last 300.
  auto* r = Make<VeskCompTimberCopeRightClass>();
  r->setUserLength(300);
  r->setStartDepth(400);
  r->setEndDepth(200);
  EXPECT_EQ(r->startOnLength(), 2700);
  EXPECT_DOUBLE_EQ(r->CopeDepthOnDistance(2850), 300);
  EXPECT_EQ(r->CopeDepthOnDistance(2699), 0);
}

// Crop angle 45°, section 400, start 200: the slope reaches the full depth
// after (400 − 200) / tan 45° = 200 mm, before the length of 300.
TEST_F(CopeTest, ACropAngleEndsTheCutWhereItReachesTheFullDepth) {
  auto* c = Make<VeskCompTimberCopeLeftClass>();
  c->setUserLength(300);
  c->setStartDepth(200);
  c->setApplyCropAngle(true);
  c->setCropAngle(45);
  EXPECT_EQ(c->actualLength(), 200);
  EXPECT_EQ(c->actualEndDepth(), 400);
  EXPECT_EQ(c->endDepthCut(), 0);
  EXPECT_DOUBLE_EQ(c->CopeDepthOnDistance(100), 300);
  // A slope that stays short of the full depth: tan 30°·300 + 200 = 373.2.
  c->setCropAngle(30);
  EXPECT_EQ(c->actualLength(), 300);
  EXPECT_NEAR(c->actualEndDepth(), 373.205, 1e-3);
  EXPECT_NEAR(c->endDepthCut(), 26.795, 1e-3);
}

TEST_F(CopeTest, ChecksReportTheFirstBrokenRuleAndRecordCode11) {
  const struct {
    const char* name;
    bool steel;
    bool right;
    void (*change)(VeskCompCopeClass&);
    const char* message;  // empty: valid
  } cases[] = {
      {"right taper keeps 35", false, true,
       [](VeskCompCopeClass& c) {
         c.setEndDepth(30);
         c.setStartDepth(300);
       },
       "The value for end depth must be between 35 and 400."},
      {"a coped UB may be cut through at the end", true, true,
       [](VeskCompCopeClass& c) {
         c.setEndDepth(30);
         c.setStartDepth(300);
       },
       ""},
      {"crop angle", false, false,
       [](VeskCompCopeClass& c) {
         c.setStartDepth(200);
         c.setApplyCropAngle(true);
         c.setCropAngle(61);
       },
       "The value for Crop angle must be between 0 and 60."},
      {"length within the span", true, false,
       [](VeskCompCopeClass& c) {
         c.setStartDepth(200);
         c.setEndDepth(200);
         c.setUserLength(3001);
       },
       "The value for Length must be between 0 and 3000."},
      {"segments", false, false,
       [](VeskCompCopeClass& c) {
         c.setStartDepth(200);
         c.setEndDepth(300);
         c.setSegments(0);
       },
       "The value for Segments must be between 1 and 8."},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.steel)
      SteelSpan(UB, 400, 12);
    else
      span->family = smt_Timber;
    VeskCompCopeClass* c = k.steel ? (k.right ? static_cast<VeskCompCopeClass*>(Make<VeskCompSteelCopeRightClass>())
                                              : Make<VeskCompSteelCopeLeftClass>())
                                   : (k.right ? static_cast<VeskCompCopeClass*>(Make<VeskCompTimberCopeRightClass>())
                                              : Make<VeskCompTimberCopeLeftClass>());
    k.change(*c);
    VeskHeadlessMessages().clear();
    const bool ok = c->ValidateAllData(nullptr, nullptr, QStringLiteral("B1"), true);
    EXPECT_EQ(ok, QString::fromLatin1(k.message).isEmpty());
    EXPECT_EQ(InputValidationCodes.Contains(11), !ok);
    if (!ok)
      EXPECT_EQ(materials_test::LastMessage(),
                QStringLiteral("B1 - ") + c->caption() + QStringLiteral(" - ") + QLatin1String(k.message));
  }
}

// A cut concrete section has no rule: the check refuses the cope and the
// section stays as the span gave it.
TEST_F(CopeTest, ACopeOnConcreteIsRefusedAndChangesNothing) {
  span->family = smt_Concrete;
  auto* c = Level<VeskCompConcreteCopeLeftClass>(200);
  EXPECT_FALSE(c->ValidateAllData(nullptr, nullptr, QStringLiteral("B1"), false));
  EXPECT_TRUE(InputValidationCodes.Contains(11));
  QString text;
  c->GetValidationText(text);
  EXPECT_EQ(text, QStringLiteral("A cope can not be applied to a concrete section."));
  SpanMaterialDataClass s(nullptr);
  s.basicData.Depth = 400;
  s.basicData.CSA = 80000;
  VeskHeadlessMessages().clear();
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_EQ(s.basicData.CSA, 80000);
  EXPECT_EQ(VeskHeadlessMessages().count(), 0) << "no box inside a calculation";
}

// Timber taper, 150 left of 45 wide (no spacing: the effective width):
//   CSA = 150·45 = 6750; Zxx = 45·150²/6 = 168 750; Ixx = 45·150³/12 = 12 656 250
//   Zyy = 150·45²/6 = 50 625; Iyy = 150·45³/12 = 1 139 062.5
TEST_F(CopeTest, ATaperLeavesARectangleOfTheRemainingDepth) {
  auto* c = Level<VeskCompTimberCopeLeftClass>(150);
  SpanMaterialDataClass s(nullptr);
  s.basicData.Depth = 400;
  s.basicData.Width = 40;
  s.spanData.EffectiveWidth = 45;
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_EQ(s.spanData.d, 150);
  EXPECT_DOUBLE_EQ(s.basicData.CSA, 6750);
  EXPECT_DOUBLE_EQ(s.basicData.Zxx, 168750);
  EXPECT_DOUBLE_EQ(s.Ixx(), 12656250);
  EXPECT_DOUBLE_EQ(s.spanData.Zyy, 50625);
  EXPECT_DOUBLE_EQ(s.spanData.Iyy, 1139062.5);
  // Members at a spacing count their laminations instead: 40·3 = 120 wide.
  s.basicData.Spacing = 600;
  s.basicData.NumberOfLams = 3;
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_DOUBLE_EQ(s.basicData.CSA, 150 * 120);
  // Outside the taper nothing changes.
  s.basicData.CSA = 1;
  c->UpdateSpanDataProperties(lat_XAxis, s, 400);
  EXPECT_EQ(s.basicData.CSA, 1);

  // Two 40 wide members not joined: the record's one counted piece,
  // 150 × 40 (CSA 6000); about Y its depth is the piece's 40 across the
  // member and the taper leaves 150 of its width: Zxx = 150·40²/6 = 40 000.
  for (const bool yAxis : {false, true}) {
    SpanMaterialDataClass apart(nullptr);
    apart.basicData.NumberOf = apart.basicData.NumHoriLams = apart.basicData.NumberOfLams = 2;
    apart.basicData.Depth = yAxis ? 40 : 400;
    apart.basicData.Width = yAxis ? 400 : 40;
    apart.spanData.EffectiveWidth = yAxis ? 400 : 80;
    apart.spanData.EffectiveDepth = yAxis ? 80 : 400;
    c->UpdateSpanDataProperties(yAxis ? lat_YAxis : lat_XAxis, apart, 100);
    EXPECT_DOUBLE_EQ(apart.basicData.CSA, 6000) << yAxis;
    EXPECT_DOUBLE_EQ(apart.basicData.Zxx, yAxis ? 40000 : 40.0 * 150 * 150 / 6) << yAxis;
  }
}

// A UB coped to 200 deep (B 165, tf 10.2, tw 6.1; the strip left out at the
// cut as thick as the flange cut away, t = 10.2): the flange at the uncut
// edge and the web beside it,
//   CSA = 165·10.2 + 6.1·(200 − 10.2 − 10.2) = 1683 + 1095.56 = 2778.56
//   centroid from the flange face = (1683·5.1 + 1095.56·(10.2 + 179.6/2)) / 2778.56
//                                 = (8583.3 + 109 556) / 2778.56 = 42.518
//   Ixx = 165·10.2³/12 + 1683·(42.518 − 5.1)² + 6.1·179.6³/12 + 1095.56·(100 − 42.518)²
//       = 14 592 + 2 356 402 + 2 944 880 + 3 619 906 = 8 935 779
//   the web counts to de = 343·6.1/√fy: 132.33 at 250 MPa, 111.84 at the
//   web's 350 MPa; the effective web is de − 20.4 deep (111.93 or 91.44):
//   J = (165·10.2³ + 111.93·6.1³)/3 = 66 835 (65 285 at 350)
//   Sxx of the flange and effective web about the axis halving their area
//   (1683 + 682.77 = 2365.77: the axis 2365.77/2/165 = 7.169 into the flange):
//     165·7.169²/2 + 165·3.031²/2 + 682.77·(10.2 + 55.96 − 7.169) = 45 278
//   and at 350 MPa (axis 6.790): 32 166. Syy = (10.2·165² + 111.93·6.1²)/4 = 70 465.
TEST_F(CopeTest, ACopedSteelBeamIsATeeOfTheSamePieces) {
  SteelSpan(UB, 304, 10.2);
  auto* c = Level<VeskCompSteelCopeLeftClass>(200);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, UB, 304, 165, 10.2, 6.1);
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_EQ(s.basicData.Depth, 200);
  EXPECT_NEAR(s.basicData.CSA, 2778.56, 0.01);
  // The flange left is at the top: the centroid 200 − 42.518 above the bottom.
  EXPECT_NEAR(s.spanData.cy, 157.482, 0.001);
  EXPECT_EQ(s.spanData.Cx, 165.0 / 2) << "across, the centroid stays on the web";
  EXPECT_NEAR(s.Ixx(), 8935779, 1);
  EXPECT_NEAR(s.spanData.Jxy, 66835, 1);
  EXPECT_NEAR(s.spanData.Sxx, 45278, 1);
  EXPECT_NEAR(s.spanData.Syy, 70465, 1);
  EXPECT_NEAR(s.spanData.mass, 2778.56 * 7850 / 1e6, 1e-6);
  EXPECT_EQ(s.spanData.TypeOfSteel, IT) << "a coped I-section is a tee";

  // The same web of 350 MPa steel counts over less of its depth.
  SpanMaterialDataClass strong(nullptr);
  FillISection(strong, UB, 304, 165, 10.2, 6.1);
  strong.spanData.fyld = 350;
  strong.spanData.fyldweb = 350;
  c->UpdateSpanDataProperties(lat_XAxis, strong, 100);
  EXPECT_NEAR(strong.basicData.CSA, 2778.56, 0.01);
  EXPECT_NEAR(strong.spanData.Jxy, 65285, 1);
  EXPECT_NEAR(strong.spanData.Sxx, 32166, 1);

  // With a stiffener (an angle of 480 mm²) the section stays a UB and
  // carries the stiffener's area: 2778.56 + 480 = 3258.56.
  TestCompJobClass job;
  SteelMaterialClass* angles = job.AddSteel(QStringLiteral("Angles"), EA, QStringLiteral("65x65x5"), QStringLiteral("300"));
  SteelMaterialSizeClass* angle = angles->GetSize(1);
  angle->setCsa(480);
  angle->setIxx(0.18);
  angle->setCy(18);
  c->setSteelMaterial(angles);
  c->setSteelMaterialSize(angle);
  SpanMaterialDataClass stiffened(nullptr);
  FillISection(stiffened, UB, 304, 165, 10.2, 6.1);
  c->setApplyWebStiffner(true);
  c->setWebStiffnerLeft(true);
  c->UpdateSpanDataProperties(lat_XAxis, stiffened, 100);
  EXPECT_EQ(stiffened.spanData.TypeOfSteel, UB);
  EXPECT_NEAR(stiffened.basicData.CSA, 3258.56, 0.01);
  // centroid (2778.56·42.518 + 480·(200 − 18)) / 3258.56 = 63.06 from the flange face
  EXPECT_NEAR(stiffened.spanData.cy, 200 - (2778.56 * 42.518 + 480 * 182) / 3258.56, 0.01);
}

// What a cope leaves of a flat bar 150 x 20 is one solid rectangle: 60
// deep less the 10.4 strip at the cut, 49.6 x 20. Its torsion constant is
// that of a stocky rectangle, d b^3 [1/3 - 0.21 (b/d)(1 - b^4/(12 d^4))] =
// 49.6 x 8000 x (0.33333 - 0.21 x 0.4032 x 0.99780) = 98 741 mm^4, not the
// thin strip's 49.6 x 20^3 / 3 = 132 267.
TEST_F(CopeTest, ACopedFlatBarTwistsAsASolidRectangle) {
  SteelSpan(MSF, 150, 2);
  auto* c = Level<VeskCompSteelCopeLeftClass>(60);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, MSF, 150, 20, 2, 20);
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_EQ(s.basicData.Depth, 60);
  EXPECT_NEAR(s.spanData.Jxy, 98741, 1);
}

TEST_F(CopeTest, AFailingSteelRuleLeavesTheRecordAndHaltsTheCalculation) {
  SteelSpan(UB, 304, 10.2);
  auto* c = Level<VeskCompSteelCopeLeftClass>(200);
  SpanMaterialDataClass s(nullptr);
  FillISection(s, UB, 304, 0, 0, 0);  // no flange and no web: nothing to divide by
  s.basicData.CSA = 5210;
  ClearInputErrors();
  c->UpdateSpanDataProperties(lat_XAxis, s, 100);
  EXPECT_EQ(s.basicData.CSA, 5210);
  EXPECT_EQ(s.basicData.Depth, 304);
  EXPECT_EQ(s.spanData.TypeOfSteel, UB);
  EXPECT_TRUE(InputErrorCodes.Contains(66));
  ClearInputErrors();
}

TEST_F(CopeTest, FilesSnapshotsAndCopiesKeepTheCope) {
  auto* c = Make<VeskCompSteelCopeRightClass>();
  c->setApplyOnTop(true);
  c->setApplyWebStiffner(true);
  c->setWebStiffnerRight(true);
  c->setApplyCropAngle(true);
  c->setCropAngle(30);
  c->setUserLength(250);
  c->setStartDepth(300);
  c->setEndDepth(180);
  c->setExtension(50);
  c->setSegments(3);
  const auto a = Attributes(*c);
  EXPECT_EQ(a.value(QStringLiteral("CropAngle")), QStringLiteral("30"));
  EXPECT_EQ(a.value(QStringLiteral("Segments")), QStringLiteral("3"));
  EXPECT_EQ(a.value(QStringLiteral("ApplyOnTop")), QStringLiteral("-1"));
  const auto fromFile = ReadBack<VeskCompSteelCopeRightClass>(*c);
  const auto fromSnapshot = SnapshotCopy<VeskCompSteelCopeRightClass>(*c, nullptr);
  VeskCompSteelCopeRightClass pasted(nullptr);
  c->PastePropertiesTo(&pasted, false);
  for (const VeskCompCopeClass* copy : {static_cast<VeskCompCopeClass*>(fromFile.get()),
                                       static_cast<VeskCompCopeClass*>(fromSnapshot.get()),
                                       static_cast<VeskCompCopeClass*>(&pasted)}) {
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->apply() && copy->applyOnTop() && copy->applyWebStiffner() && copy->webStiffnerRight());
    EXPECT_FALSE(copy->webStiffnerLeft());
    EXPECT_TRUE(copy->applyCropAngle());
    EXPECT_EQ(copy->cropAngle(), 30);
    EXPECT_EQ(copy->userLength(), 250);
    EXPECT_EQ(copy->startDepth(), 300);
    EXPECT_EQ(copy->endDepth(), 180);
    EXPECT_EQ(copy->extension(), 50);
    EXPECT_EQ(copy->segments(), 3);
  }
  VeskMemoryStream stream;
  c->SaveIt(stream);
  QByteArray bytes = stream.data();
  const int at = bytes.size() - int(sizeof(VeskCompCopeSaveDataType));
  materials_test::ExpectDamagedRecordRaises(bytes, at, nullptr, QStringLiteral("VeskCompCopeClass"));
}

// A left cope 300 long from the bottom of a 400-deep span starting at 0,
// remaining 200: the corner below 200 is erased, the cut drawn in black.
TEST_F(CopeTest, TheCutIsDrawnAndTheCornerErased) {
  member.AddNode(0);
  member.AddNode(3000);
  auto* c = Level<VeskCompTimberCopeLeftClass>(200);
  materials_test::ImagePaintBox pb(400, 200, TVeskRectF{-100, 500, 700, -100});
  pb.box.DRectangle(0, 400, 3000, 0);
  c->DrawTo(pb.box, TVeskDrawSettings{}, nullptr, nullptr);
  pb.Keep(QStringLiteral("cope_left"));
  EXPECT_TRUE(pb.Dark(150, 200, 2)) << "the cut";
  EXPECT_TRUE(pb.Dark(300, 100, 2)) << "the cut's inner end";
  EXPECT_TRUE(pb.Dark(500, 0, 1)) << "beyond the cope the edge stays";
}

}  // namespace cope_test
