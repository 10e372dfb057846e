/*
 * Checks the webbed timber beam calculation and its input validation against values worked by
 * hand. Beam() supplies the calculation input and Sizes() the matching dimensions; tests alter
 * their own copies and pass them on. Results go into a record owned by the caller, which some
 * tests reuse on purpose to catch leftovers. Validation also writes to a message list and to
 * InputValidationCodes, which outlive the call and so are reset before they are read.
 */
#include <cmath>

#include "MaterialsTestSupport.h"
#include "TimberWebbedBeamCalculation.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

class WebbedBeam : public ::testing::Test {
 protected:
  // The message list is shared between tests, so it is emptied here; otherwise LastMessage() could
  // return text from an earlier test.
  void SetUp() override {
    RegisterAll();
    VeskHeadlessMessages().clear();
  }
};

// 400 deep, 90 x 45 flanges, two 12 mm three-ply webs glued.
WebbedBeamValues Beam() {
  WebbedBeamValues v;
  v.Depth = 400;
  v.FlangeWidth = 90;
  v.FlangeDepthTop = 45;
  v.FlangeDepthBottom = 45;
  v.WebThick = 12;
  v.WebType = wbwt_BothSides;
  v.Glued = true;
  v.Ef = 13200;
  // The two stresses differ so that the moment capacity shows which method was used: 48.748 kNm
  // with 38, 25.657 kNm with 20.
  v.FbWorkingStress = 20;
  v.FbLimitState = 38;
  v.DensityTop = 600;
  v.DensityBottom = 500;
  v.WebHasMaterial = true;
  v.WebIsPlywood = true;
  v.Ew = 10500;
  v.WebPlys = 3;
  v.WebG = 500;
  v.Fs1 = 5;
  v.WebGradeName = QStringLiteral("F11 ply");
  return v;
}

// Dimensions that pass validation and agree with Beam(). The nail fields keep their defaults,
// which must stay in the allowed ranges, or the accepted cases would fail.
WebbedBeamSizes Sizes() {
  WebbedBeamSizes s;
  s.TopHasWidth = s.BottomHasWidth = true;
  s.TopWidth = s.BottomWidth = 90;
  s.WebMaxSize = 1200;
  s.Depth = 400;
  s.TopFlangeDepth = s.BottomFlangeDepth = 45;
  return s;
}

// The text is trimmed and compared without case. NONE gives -1, the marker for no blocking; the
// other texts here return the second argument, so the 600 in the last text is not read as a
// spacing.
TEST_F(WebbedBeam, BlockingSpacingText) {
  EXPECT_EQ(WebbedBeamBlockingSpacing(QStringLiteral(" none "), 600), -1);
  EXPECT_EQ(WebbedBeamBlockingSpacing(QStringLiteral("NONE"), 600), -1);
  EXPECT_EQ(WebbedBeamBlockingSpacing(QStringLiteral("SPN"), 600), 600);
  EXPECT_EQ(WebbedBeamBlockingSpacing(QStringLiteral("600"), 2400), 2400);
}

TEST_F(WebbedBeam, WebPanelSlendernessAndBlocking) {
  // hw = 390 - 45 - 45 = 300, t = 6. Three plies: T = 2.13 x 300 = 639,
  // G60 0.6, slenderness 0.8 x 0.6 x 300 / 6 = 24; five plies: T = 432,
  // G60 0.4, slenderness 16.
  struct Case {
    int plys;
    double spacing, slenderness;
  } cases[] = {
      {3, 500, 24 * std::sqrt(500.0 / 639)},  // blocking closer than T
      {3, 700, 24},                            // beyond T: no factor
      {3, -1, 24},                             // no blocking: no reduction
      {3, 0, 24},
      {5, 500, 16},
      {5, 400, 16 * std::sqrt(400.0 / 432)},
  };
  for (const Case& c : cases) {
    WebbedBeamValues v = Beam();
    v.Depth = 390;
    v.WebThick = 6;
    v.WebPlys = c.plys;
    TimberWebbedBeamResultsSaveDataType r{};
    ASSERT_TRUE(CalculateWebbedBeam(v, true, 6000, c.spacing, r));
    EXPECT_NEAR(double(r.WebPanelSlenderness), c.slenderness, 1e-9) << c.plys << " " << c.spacing;
    // Spacings of -1 and 0 must bypass the square root factor: sqrt(-1 / 639) is not a number, and
    // a slenderness of 0 would divide by zero in k12.
    EXPECT_TRUE(std::isfinite(double(r.k12web)));
    // k12 = Ew / (15 Fs1 slenderness²) + 0.5, at most 1
    EXPECT_NEAR(double(r.k12web), std::min(1.0, 10500 / (15 * 5 * c.slenderness * c.slenderness) + 0.5), 1e-12);
    // Slenderness 21.23 (three plies, spacing 500) gives 10500 / (75 x 450.7) + 0.5 = 0.811, while
    // 16 gives 1.047 and is capped at 1.
    EXPECT_LE(double(r.k12web), 1.0);
    EXPECT_NEAR(double(r.F_s), 5 * double(r.k12web), 1e-12);
  }
  // Without blocking at slenderness 24: 10500 / (75 x 576) + 0.5 = 0.74306.
  WebbedBeamValues v = Beam();
  v.Depth = 390;
  v.WebThick = 6;
  TimberWebbedBeamResultsSaveDataType r{};
  CalculateWebbedBeam(v, true, 6000, -1, r);
  EXPECT_NEAR(double(r.k12web), 0.74306, 5e-6);
}

TEST_F(WebbedBeam, SectionPropertiesAndCapacities) {
  const WebbedBeamValues v = Beam();
  TimberWebbedBeamResultsSaveDataType ls{}, ws{};
  ASSERT_TRUE(CalculateWebbedBeam(v, true, 6000, 600, ls));
  ASSERT_TRUE(CalculateWebbedBeam(v, false, 6000, 600, ws));
  // hw = 310; Ixf = (400³ - 310³) x 90 / 12 = 256.5675e6 mm⁴
  EXPECT_NEAR(double(ls.Ixf), 256.5675e6, 1);
  // Limit state: 38 x Ixf / 200 / 10⁶ = 48.748 kNm; working stress 20: 25.657
  EXPECT_NEAR(double(ls.MomentMax), 48.748, 5e-4);
  EXPECT_NEAR(double(ws.MomentMax), 25.657, 5e-4);
  EXPECT_EQ(double(ws.F_b), 38);  // the limit-state Fb for both methods
  // Three plies: k34 = 2/3; Ixw = 400³ x 2 x (2/3) x 12 / 12 = 85.333e6
  EXPECT_NEAR(double(ls.Ixw), 85.3333e6, 100);
  EXPECT_NEAR(double(ls.EIx), 13200 * double(ls.Ixf) + 10500 * double(ls.Ixw), 1);
  // Qxf = 90 x 45 x 355 / 2 = 718875; Qxw = 2 x (2/3) x 12 x 400² / 8 = 320000
  EXPECT_NEAR(double(ls.Qxf), 718875, 1e-6);
  EXPECT_NEAR(double(ls.Qxw), 320000, 1e-6);
  // Slenderness 0.8 x 0.6 x 310 / 12 x sqrt(600 / 660.3) = 11.8201, k12 = 1
  EXPECT_EQ(double(ls.k12web), 1);
  // ShearMax = 5 x EIx x 2 x 12 / EQx / 1000
  EXPECT_NEAR(double(ls.ShearMax), 5 * double(ls.EIx) * 24 / (13200 * 718875.0 + 10500 * 320000.0) / 1000, 1e-9);
  EXPECT_NEAR(double(ls.interReactMaxStiff), 2 * double(ls.ShearMax), 1e-12);
  // J = 2 x 12 x 102² x 355 = 88.64e6; glued: GJ = J x 10500 / 10¹²
  EXPECT_NEAR(double(ls.J), 2 * 12 * 102.0 * 102 * 355, 1e-6);
  // The lengths in J run between centre lines: 90 + 12 = 102 from web to web, 400 - 45 = 355 from
  // flange to flange. GJ comes to 0.931.
  EXPECT_NEAR(double(ls.GJ), double(ls.J) * 10500 / 1e12, 1e-12);
  // GAW = 500 x 12 x 400 x 2 / 10⁶ = 4.8
  EXPECT_NEAR(double(ls.GAW), 4.8, 1e-12);
  // (90 x 45 x 600 + 90 x 45 x 500 + 2 x 400 x 12 x 600) / 10⁶ = 10.215 kg/m
  EXPECT_NEAR(double(ls.SelfWeight), 10.215, 1e-9);
  EXPECT_EQ(ls.WebGradeName.ToString(), QStringLiteral("F11 ply"));
}

TEST_F(WebbedBeam, WebPositionsAndFixing) {
  WebbedBeamValues v = Beam();
  TimberWebbedBeamResultsSaveDataType r{};
  for (WebbedBeamWebTypeSet type : {wbwt_Left, wbwt_Right}) {
    // A web on either side must give the same result: no Iyf, one web, and the torsion constant of
    // the two flanges alone, 5467500 mm⁴.
    v.WebType = type;
    CalculateWebbedBeam(v, true, 6000, 600, r);
    EXPECT_EQ(double(r.Iyf), 0);
    EXPECT_EQ(double(r.NumberWebs), 1);
    // J = 2 x 90 x 45³ / 3
    EXPECT_NEAR(double(r.J), 2 * 90 * 45.0 * 45 * 45 / 3, 1e-6);
  }
  v.WebType = wbwt_Center;
  CalculateWebbedBeam(v, true, 6000, 600, r);
  // 10935000 + 42136200 = 53071200 mm⁴. The record still held 0 from the side webs, so this also
  // shows that Iyf is written again.
  EXPECT_NEAR(double(r.Iyf), 90.0 * 90 * 90 * 45 / 3 + 45 * 90 * 102.0 * 102, 1e-6);
  // Not glued: GJ is set, never kept from the glued calculation before.
  ASSERT_GT(double(r.GJ), 0);
  v.Glued = false;
  CalculateWebbedBeam(v, true, 6000, 600, r);
  EXPECT_EQ(double(r.GJ), 0);
}

TEST_F(WebbedBeam, WebThatIsNotPlywoodIsRefused) {
  TimberWebbedBeamResultsSaveDataType r{};
  // Fills r with real capacities first, so the zeros below prove that a refusal clears the record
  // instead of leaving old figures in it.
  ASSERT_TRUE(CalculateWebbedBeam(Beam(), true, 6000, 600, r));
  WebbedBeamValues v = Beam();
  v.WebIsPlywood = false;
  EXPECT_FALSE(CalculateWebbedBeam(v, true, 6000, 600, r));
  EXPECT_EQ(double(r.MomentMax), 0);
  EXPECT_EQ(double(r.ShearMax), 0);
  EXPECT_EQ(double(r.Ew), 0);
  EXPECT_EQ(double(r.EIx), 0);

  // Code 21 is taken out first, so finding it afterwards points to the failed validation. The
  // accepted call further down must take it out again.
  InputValidationCodes.Exclude(21);
  EXPECT_FALSE(ValidateWebbedBeam(QStringLiteral("WB400"), Sizes(), v, nullptr, nullptr, true));
  EXPECT_TRUE(InputValidationCodes.Contains(21));
  EXPECT_EQ(LastMessage(), QStringLiteral("Webbed beam code WB400 - The web must be a plywood (cross-laminated) code."));
  EXPECT_TRUE(ValidateWebbedBeam(QStringLiteral("WB400"), Sizes(), Beam(), nullptr, nullptr, true));
  EXPECT_FALSE(InputValidationCodes.Contains(21));
}

TEST_F(WebbedBeam, SizeCheckMessages) {
  // Each case alters otherwise valid sizes, and an empty message means the change is accepted. The
  // lambdas capture nothing, which lets them convert to a plain function pointer.
  struct Case {
    void (*change)(WebbedBeamSizes&);
    QString message;
  } cases[] = {
      {[](WebbedBeamSizes& s) { s.BottomWidth = 91; }, "The width for Top and Bottom flange must be same."},
      {[](WebbedBeamSizes& s) { s.WebMaxSize = 399; },
       "The Web depth(width) must be greater or equal to nominal depth."},
      {[](WebbedBeamSizes& s) { s.NailDiameter = 1.9; }, "The value for Nail diameter must be between 2 and 6."},
      {[](WebbedBeamSizes& s) { s.NailDiameter = 6.1; }, "The value for Nail diameter must be between 2 and 6."},
      {[](WebbedBeamSizes& s) { s.NailSpacing = 9; }, "The value for Nail spacing must be between 10 and 200."},
      {[](WebbedBeamSizes& s) { s.NailSpacing = 201; }, "The value for Nail spacing must be between 10 and 200."},
      {[](WebbedBeamSizes& s) {
         // With Nailed off the nail limits do not apply, so zeros outside both ranges pass.
         s.Nailed = false;
         s.NailDiameter = 0;
         s.NailSpacing = 0;
       },
       ""},
      {[](WebbedBeamSizes& s) { s.BottomHasWidth = false, s.BottomWidth = 10; }, ""},
      {[](WebbedBeamSizes& s) { s.Depth = 80; }, "The Web depth must be greater or equal to total depth of flanges."},
  };
  for (const Case& c : cases) {
    WebbedBeamSizes s = Sizes();
    c.change(s);
    EXPECT_EQ(CheckWebbedBeamSizes(s), c.message);
    VeskHeadlessMessages().clear();
    // Beam() is valid, so the sizes alone decide the result. Validation puts the beam code in
    // front of the message; the direct check returns it bare.
    EXPECT_EQ(ValidateWebbedBeam(QStringLiteral("A"), s, Beam(), nullptr, nullptr, true), c.message.isEmpty());
    EXPECT_EQ(LastMessage(), c.message.isEmpty() ? QString() : QStringLiteral("Webbed beam code A - ") + c.message);
  }
}

}  // namespace
