// Where a notch lies, how deep and long it cuts, the checks of its
// entries and the section it leaves.
#include <cmath>
#include <numbers>

#include "BeamColumnTestSupport.h"
#include "SectionFeatureTestSupport.h"
#include "VeskCompMemberNotch.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

using namespace beamcolumn_test;

namespace notch_geometry_test {

class NotchGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.length = 3000;
    member.AddSectionSpan(0, 1500);
    member.AddSectionSpan(1500, 3000);
    member.supports = {{0, false}, {1500, false}, {3000, false}};
  }
  VeskCompMemberNotchClass* Notch(NotchTypeSet type) {
    auto* n = notches.Add(std::make_unique<VeskCompMemberNotchClass>(&member));
    n->setNotchType(type);
    n->setName(QStringLiteral("Notch %1").arg(notches.count()));
    return n;
  }
  section_feature_test::SectionMemberStandIn member{nullptr};
  VeskOwningList<VeskCompMemberNotchClass> notches;
};

// A birdsmouth 100 deep square to a rafter at 30°: its seat is
// 100 / sin 30° = 200 long, along the edge 200 / cos 30° = 230.94.
TEST_F(NotchGeometryTest, ABirdsmouthGivenByLengthOrDepthHasTheSameSeat) {
  member.pitchDegrees = 30;
  auto* byLength = Notch(nt_Birdsmouth);
  byLength->setDefinitionType(ndt_Length);
  byLength->setUserLength(200);
  auto* byDepth = Notch(nt_Birdsmouth);
  byDepth->setDefinitionType(ndt_Depth);
  byDepth->setDepth(100);
  // By ratio: 240·0.4167 = 100 deep, the same seat.
  auto* byRatio = Notch(nt_Birdsmouth);
  byRatio->setRatio(100.0 / 240);
  for (const VeskCompMemberNotchClass* n : {byLength, byDepth, byRatio}) {
    EXPECT_NEAR(n->notchDepth(), 100, 1e-9);
    EXPECT_NEAR(n->notchLength(), 200, 1e-9);
    EXPECT_NEAR(n->notchBase(), 230.940, 1e-3);
    EXPECT_NEAR(n->notchCutDepth(), 115.470, 1e-3);  // 100 / cos 30°
  }
  EXPECT_NEAR(byDepth->FindNotchLengthForDepth(100), 200, 1e-9);
  EXPECT_NEAR(byDepth->FindNotchDepthForLength(200), 100, 1e-9);
  EXPECT_NEAR(byRatio->FindNotchLengthForRatio(), 200, 1e-9);
  EXPECT_NEAR(byRatio->FindNotchRatioForLength(), 0.5 * 5000 / 240, 1e-9);
  EXPECT_EQ(byDepth->maximumDepth(), 120);
  EXPECT_EQ(byDepth->depthFactor(), 2);
}

TEST_F(NotchGeometryTest, AnUnpitchedMemberGivesNoSeatAndTheLimitsOfTheConversions) {
  auto* n = Notch(nt_Birdsmouth);
  n->setDefinitionType(ndt_Depth);
  n->setDepth(100);
  EXPECT_EQ(n->notchLength(), 0);
  EXPECT_EQ(n->notchBase(), 0);
  EXPECT_EQ(n->FindNotchLengthForDepth(100), 5000);
  EXPECT_EQ(n->FindNotchLengthForRatio(), 5000);
  EXPECT_EQ(n->FindNotchRatioForLength(), 33);
  EXPECT_EQ(n->FindNotchDepthForLength(200), 0);
  // Where notches cannot apply every derived length is 0.
  member.notchable = false;
  member.pitchDegrees = 30;
  EXPECT_EQ(n->notchDepth(), 0);
  EXPECT_EQ(n->GetSectionDepth(), 0);
  EXPECT_EQ(n->notchLocation(), 0);
  EXPECT_EQ(n->GetDetailLength(), 0);
}

TEST_F(NotchGeometryTest, ACutIsPlacedByItsLocationAlignmentAndSide) {
  auto* n = Notch(nt_Rectangle);
  n->setUserLength(200);
  n->setDepth(40);
  n->setLocationStr(QStringLiteral("500"));
  EXPECT_EQ(n->notchLocation(), 500);
  n->setHAlignement(ha_Left);
  EXPECT_EQ(n->notchLocation(), 600);
  n->setHAlignement(ha_Right);
  EXPECT_EQ(n->notchLocation(), 400);
  n->setHAlignement(ha_Center);
  n->setOtherSide(true);
  EXPECT_EQ(n->notchLocation(), 2500) << "measured from the far end of 3000";
  EXPECT_EQ(n->startLocation(), 2400);
  EXPECT_EQ(n->endLocation(), 2600);
  // Its ends are in, a hair beyond them is not.
  EXPECT_EQ(n->NotchDepthOnDistance(2400), 40);
  EXPECT_EQ(n->NotchDepthOnDistance(2600), 40);
  EXPECT_EQ(n->NotchDepthOnDistance(2600 + 1e-9), 0);
  EXPECT_EQ(n->NotchDepthOnDistance(2400 - 1e-9), 0);
  // A horizontal location on a member pitched at 60° is twice as far along it.
  member.pitchDegrees = 60;
  n->setOtherSide(false);
  n->setLocationAlong(false);
  EXPECT_NEAR(n->notchLocation(), 1000, 1e-9);
}

TEST_F(NotchGeometryTest, ABirdsmouthSitsOverItsSupportAndOnItsBearing) {
  member.pitchDegrees = 30;
  member.supports = {{0, true}, {1000, false}, {2000, false}, {3000, true}};
  auto* n = Notch(nt_Birdsmouth);
  n->setDefinitionType(ndt_Depth);
  n->setDepth(100);
  n->setSupportNumber(2);
  EXPECT_EQ(n->notchLocation(), 2000) << "the second support that is not free";
  // A bearing 150 long left of the support: the seat (base 230.94) ends on
  // its edge, 2000 + 115.47 − 150 = 1965.47 for a cut at the bottom, P > 0.
  member.bearingAt = 2000;
  member.down = {true, 150, 100};
  EXPECT_NEAR(n->actualLocation(), 1965.470, 1e-3);
  // The depth falls from the plumb cut to nothing along the seat, which
  // takes the base along the edge: 1850 to 2080.94.
  EXPECT_NEAR(n->startLocation(), 1850, 1e-3);
  EXPECT_NEAR(n->endLocation(), 2080.940, 1e-3);
  EXPECT_NEAR(n->NotchDepthOnDistance(n->startLocation()), 100, 1e-9);
  EXPECT_NEAR(n->NotchDepthOnDistance(n->actualLocation()), 50, 1e-9);
  // P ≤ 0 rises instead; the seat starts at 2000 − 115.47 + 100 − 115.47
  // = 1869.06, so 50 past the middle: (115.47 + 50) × 100 / 230.94 = 71.65.
  member.pitchDegrees = -30;
  EXPECT_NEAR(n->NotchDepthOnDistance(n->actualLocation() + 50), 71.651, 1e-3);
  // Without an applied bearing the support's distance.
  member.down.apply = false;
  EXPECT_EQ(n->actualLocation(), 2000);
}

TEST_F(NotchGeometryTest, ChecksReportTheFirstBrokenRule) {
  const struct {
    const char* name;
    NotchTypeSet type;
    double pitch;
    int spans;
    QList<VeskCompNotchSupport> supports;
    void (*change)(VeskCompMemberNotchClass&);
    const char* message;  // empty: valid
  } cases[] = {
      {"one span", nt_Birdsmouth, 30, 1, {}, [](VeskCompMemberNotchClass&) {},
       "To apply Birdsmouth type Notch, the Member must have more than 1 span."},
      {"no pitch", nt_Birdsmouth, 0, 2, {}, [](VeskCompMemberNotchClass&) {},
       "To apply Birdsmouth type Notch, the Member pitch must be <> 0."},
      {"ratio 0.3301", nt_Birdsmouth, 30, 2, {}, [](VeskCompMemberNotchClass& n) { n.setRatio(0.3301); },
       "The value for Ratio must be between 0 and 33."},
      // 240·0.33 / sin 1° = 4537.6 ≤ 5000; at 0.9° it is 5041.6 > 5000, and
      // the ratio that reaches 5000 is sin 0.9°·5000/240 = 0.327.
      {"ratio too long", nt_Birdsmouth, 0.9, 2, {}, [](VeskCompMemberNotchClass& n) { n.setRatio(0.33); },
       "The value for Ratio must be between 0 and 32.\r\n(Length for current Ratio is greater than maximum "
       "allowed (5000).)"},
      {"depth 120 of 240", nt_Birdsmouth, 30, 2, {{0, false}, {1500, false}, {3000, false}},
       [](VeskCompMemberNotchClass& n) {
         n.setDefinitionType(ndt_Depth);
         n.setDepth(120);
         n.setSupportNumber(2);
       },
       ""},
      {"depth 121 of 240", nt_Birdsmouth, 30, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDefinitionType(ndt_Depth);
         n.setDepth(121);
       },
       "The value for Depth must be between 1 and 120.\r\nThe maximum depth of notch can only be 1/2 of the total "
       "depth."},
      {"first free, four supports", nt_Birdsmouth, 30, 2, {{0, true}, {1, false}, {2, false}, {3, false}},
       [](VeskCompMemberNotchClass& n) {
         n.setRatio(0.2);
         n.setSupportNumber(4);
       },
       "The support is not valid.\r\nThe support number must be between 1 and 3."},
      {"both ends held, four supports", nt_Birdsmouth, 30, 2, {{0, false}, {1, false}, {2, false}, {3, false}},
       [](VeskCompMemberNotchClass& n) {
         n.setRatio(0.2);
         n.setSupportNumber(1);
       },
       "The support is not valid.\r\nThe support number must be between 2 and 3."},
      {"three supports", nt_Birdsmouth, 30, 2, {{0, false}, {1, false}, {2, false}},
       [](VeskCompMemberNotchClass& n) {
         n.setRatio(0.2);
         n.setSupportNumber(1);
       },
       "The support is not valid.\r\nThe support number must be equal to 2."},
      {"taper inside longer", nt_Taper, 0, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDepth(30);
         n.setUserLength(100);
         n.setInside(150);
         n.setLocationStr(QStringLiteral("500"));
       },
       "The value for Length must be between 150 and 5000.\r\nThe Length of notch can only be greater or equal to "
       "the notch Inside Length."},
      {"square before the member", nt_Rectangle, 0, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDepth(30);
         n.setUserLength(100);
         n.setLocationStr(QStringLiteral("-1"));
       },
       "The value for Location must be between 0 and 3000.\r\nThe maximum Location of notch can only be total length "
       "of member."},
      {"wall stud Fbx", nt_Circle, 0, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDepth(30);
         n.setDiameter(60);
         n.setLocationStr(QStringLiteral("500"));
         n.setIsWallStud(true);
         n.setFbx(0.49);
       },
       "The value for Fbx must be between 0.5 and 1."},
      {"wall stud at the bounds", nt_Circle, 0, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDepth(30);
         n.setDiameter(60);
         n.setLocationStr(QStringLiteral("500"));
         n.setIsWallStud(true);
         n.setEx(1.0);
         n.setFbx(0.5);
       },
       ""},
      {"square segments 9", nt_Rectangle, 0, 2, {},
       [](VeskCompMemberNotchClass& n) {
         n.setDepth(30);
         n.setUserLength(100);
         n.setLocationStr(QStringLiteral("500"));
         n.setSegments(9);
       },
       "The value for Segments must be between 1 and 8."},
      {"a birdsmouth ignores segments", nt_Birdsmouth, 30, 2, {{0, false}, {1500, false}, {3000, false}},
       [](VeskCompMemberNotchClass& n) {
         n.setRatio(0.2);
         n.setSupportNumber(2);
         n.setSegments(0);
       },
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    member.pitchDegrees = c.pitch;
    member.sectionSpans.Clear();
    member.AddSectionSpan(0, 1500);
    if (c.spans > 1) member.AddSectionSpan(1500, 3000);
    member.supports = c.supports.isEmpty() ? QList<VeskCompNotchSupport>{{0, false}, {1500, false}, {3000, false}}
                                           : c.supports;
    auto* n = Notch(c.type);
    c.change(*n);
    EXPECT_EQ(n->GetValidationText(), QString::fromLatin1(c.message));
    EXPECT_EQ(n->Validate(false), QString::fromLatin1(c.message).isEmpty());
  }
  // Shown under the member's mark and the notch's name when asked.
  member.pitchDegrees = 0;
  auto* shown = Notch(nt_Birdsmouth);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(shown->Validate(true));
  EXPECT_EQ(materials_test::LastMessage(),
            QStringLiteral("B1 - Member notch '") + shown->name() +
                QStringLiteral("' - To apply Birdsmouth type Notch, the Member pitch must be <> 0."));
}

// A square notch 60 deep in a 45 × 240 section, E = 10 000 MPa:
//   d = 240 − 60 = 180; CSA = 180·45 = 8100; Zxx = 45·180²/6 = 243 000
//   Ixx = 45·180³/12 = 21 870 000; EIxx = 2.187e11; Iyy = 180·45³/12 = 1 366 875
//   J = 45³·180/3·(1 − 0.63·45/180) = 5 467 500·0.8425 = 4 606 368.75
//   GJxx = 10 000/15 · J = 3.0709e9 (width³·E/15·d would give 1.094e10)
TEST_F(NotchGeometryTest, TheSectionAtANotchIsTheNetRectangle) {
  auto* n = Notch(nt_Rectangle);
  n->setDepth(60);
  n->setUserLength(200);
  n->setLocationStr(QStringLiteral("1000"));
  SpanMaterialDataClass s(nullptr);
  s.basicData.Width = 45;
  s.basicData.Depth = 240;
  s.spanData.EffectiveWidth = 45;
  s.spanData.EffectiveDepth = 240;
  s.basicData.YMod = 10000;
  s.spanData.GJxx = 1;
  n->UpdateSpanDataProperties(lat_XAxis, s, 1000);
  EXPECT_EQ(s.spanData.d, 180);
  EXPECT_DOUBLE_EQ(s.basicData.CSA, 8100);
  EXPECT_DOUBLE_EQ(s.basicData.Zxx, 243000);
  EXPECT_DOUBLE_EQ(s.Ixx(), 21870000);
  EXPECT_DOUBLE_EQ(s.basicData.EIxx, 2.187e11);
  EXPECT_DOUBLE_EQ(s.spanData.Iyy, 1366875);
  EXPECT_NEAR(s.spanData.GJxx, 3.0709125e9, 1);
  // Outside the notch the span's own values stay, its stiffness included.
  SpanMaterialDataClass outside(nullptr);
  outside.spanData.EffectiveDepth = 240;
  outside.spanData.EffectiveWidth = 45;
  outside.basicData.YMod = 10000;
  outside.spanData.GJxx = 123;
  outside.basicData.EIxx = 456;
  n->UpdateSpanDataProperties(lat_XAxis, outside, 1200);
  EXPECT_EQ(outside.spanData.GJxx, 123);
  EXPECT_EQ(outside.basicData.EIxx, 456);
  // A cut through the whole depth leaves nothing: the calculation halts.
  n->setDepth(240);
  SpanMaterialDataClass through(nullptr);
  through.spanData.EffectiveDepth = 240;
  through.spanData.EffectiveWidth = 45;
  through.basicData.CSA = 10800;
  ClearInputErrors();
  n->UpdateSpanDataProperties(lat_XAxis, through, 1000);
  EXPECT_EQ(through.basicData.CSA, 10800);
  EXPECT_TRUE(InputErrorCodes.Contains(66));
  ClearInputErrors();
}

// Two 45 × 240 members side by side, not joined, notched 60 deep: the
// record holds one counted piece (the checks take two), so the net
// rectangle is one piece's, 180 × 45 (CSA 8100, not 180 × 90 = 16 200).
// About Y the record's depth is the piece's 45 across the member and its
// width the 240 the notch cuts: 45 deep, 180 wide,
//   CSA 8100; Zxx = 180·45²/6 = 60 750 (the cut once came off the 90
//   across both pieces, leaving 30 × 240).
TEST_F(NotchGeometryTest, APieceNotJoinedAndTheMinorAxisKeepOneCountedPiece) {
  auto* n = Notch(nt_Rectangle);
  n->setDepth(60);
  n->setUserLength(200);
  n->setLocationStr(QStringLiteral("1000"));
  const auto pair = [](SpanMaterialDataClass& s, bool yAxis) {
    s.basicData.NumberOf = 2;
    s.basicData.NumHoriLams = 2;
    s.basicData.NumVertLams = 1;
    s.basicData.Width = yAxis ? 240 : 45;
    s.basicData.Depth = yAxis ? 45 : 240;
    s.spanData.EffectiveWidth = yAxis ? 240 : 90;
    s.spanData.EffectiveDepth = yAxis ? 90 : 240;
    s.basicData.YMod = 10000;
  };
  SpanMaterialDataClass x(nullptr), y(nullptr);
  pair(x, false);
  pair(y, true);
  n->UpdateSpanDataProperties(lat_XAxis, x, 1000);
  EXPECT_DOUBLE_EQ(x.basicData.CSA, 8100);
  EXPECT_DOUBLE_EQ(x.basicData.Zxx, 243000);
  n->UpdateSpanDataProperties(lat_YAxis, y, 1000);
  EXPECT_DOUBLE_EQ(y.basicData.CSA, 8100);
  EXPECT_DOUBLE_EQ(y.basicData.Zxx, 60750);
  EXPECT_EQ(y.spanData.d, 45) << "about Y the depth is across the member";
}

}  // namespace notch_geometry_test
