// Lateral buckling of steel beams as a user's member gets it: a beam from
// its span text on the default library's 310UB40.4 grade 300 (Ms = 320 x
// 632 655 / 1e6 = 202.45 kNm; Iy 7.646e6, J 156 558, Iw 1.650e11), its
// loads typed on the member and calculated through its own load cases and
// combinations. Mo = sqrt((pi^2 E Iy / le^2)(G J + pi^2 E Iw / le^2)),
// alpha_s = 0.6 (sqrt((Ms/Mo)^2 + 3) - Ms/Mo), Mb = alpha_m alpha_s Ms <= Ms
// (AS 4100 Cl 5.6.1.1), E 200 000, G 80 000.
#include <gtest/gtest.h>

#include <cmath>

#include "../../report/ReportTestSupport.h"
#include "DefaultLibraryMemberSupport.h"
#include "SteelCheckDispatch.h"
#include "MemberSpanSteelData.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberRestraint.h"

namespace {

using namespace default_library_member;

class MemberSteelBucklingTest : public DefaultLibraryMemberTest {
 protected:
  // The restraints the span rules lay (one at each span end), retyped.
  void RestrainSpanEnds(MemberRestraintTypeSet type) {
    member->RecalculateRestraints();
    for (int i = 1; i <= member->GetNumberOfRestraints(1); ++i) {
      member->GetRestraint(i, 1)->setTopType(type);
      member->GetRestraint(i, 1)->setBottomType(type);
    }
  }
  void FixAlphaM() {
    member->materialData()->steelData()->setApplyOverRideAm(true);
    member->materialData()->steelData()->setOverRideAm(1);
  }
  const CombinationSteelProperties4100Class* Steel4100(double x, int c = 1) const {
    const VeskCompCheckPointClass* p = PointAt(x);
    const CheckPointCombinationDataClass* R = p ? p->GetCombinationData(c) : nullptr;
    return R ? R->steelData4100() : nullptr;
  }
};

// Two spans, F at the supports, 10 kN/m on the top flange: the hogging
// peak 0.001 mm beside the inner support lies in a segment loaded along its
// length, kl 1.4 (Table 5.6.3(2)), as at mid-span.
// 4000 + 4000, alpha_m fixed at 1: le 5600, Mo 105.00, alpha_s 0.3983, Mb =
// 80.63 kNm; the member's combination 1, 1.35G: M* = 1.35 x wL^2/8 = 27
// kNm, 27 / (0.9 x 80.63) = 0.372 (kl 1.0 gave 112.88 and 0.266).
// 8000 + 8000, alpha_m of the segment: moments 0, 40, 40, 0, -80 kNm,
// alpha_m = 1.7 x 80 / sqrt(40^2 + 40^2) = 2.404; le 11200, Mo 42.65,
// alpha_s 0.1837, Mb = 2.404 x 0.1837 x 202.45 = 89.41 kNm; M* = 1.35 x 80
// = 108 kNm fails: 108 / (0.9 x 89.41) = 1.342 (kl 1.0 gave 130.21 and
// 0.922, a pass).
TEST_F(MemberSteelBucklingTest, TwoSpansLoadedOnTheTopFlangeBuckleOverTheLongerLengthBesideTheSupport) {
  const struct {
    const char* spans;
    double span;
    bool alphaMOne;
    double le, mb, ratio;
  } rows[] = {{"4000 4000", 4000, true, 5600, 80.626, 0.3721}, {"8000 8000", 8000, false, 11200, 89.408, 1.3422}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.spans);
    Beam(QLatin1String(row.spans));
    Steel("Universal Beams", "310UB40.4", "300");
    Load("A", "U", "10");
    if (row.alphaMOne) FixAlphaM();
    RestrainSpanEnds(mrt_Full);
    ASSERT_TRUE(Calculate());
    for (double x : {row.span - 0.001, row.span + 0.001, row.span / 2}) {
      SCOPED_TRACE(x);
      const CombinationSteelProperties4100Class* C = Steel4100(x);
      ASSERT_NE(C, nullptr);
      EXPECT_EQ(C->RestraintStr(), QStringLiteral("FF"));
      EXPECT_DOUBLE_EQ(C->steelData.Kl, 1.4);
      EXPECT_NEAR(C->steelData.Le, row.le, 1e-9);
      EXPECT_NEAR(At(x).Mbx, row.mb, 0.01);
    }
    EXPECT_NEAR(Ratio(at_Moment, row.span - 0.001), row.ratio, 1e-3);
    EXPECT_TRUE(std::isfinite(Ratio(at_Moment, row.span + 0.001)));
  }
}

// G 10 kN/m at the shear centre and Q 9 kN/m on the top flange over 4000,
// both flanges held laterally at its ends (F, AS 4100 Cl 5.4.2.1), alpha_m
// fixed at 1; the member's combination 2, 1.2G + 1.5Q: M* = (12
// + 13.5) x 4^2 / 8 = 51 kNm. The top flange governs: kl 1.4, le 5600, Mb
// 80.63, 51 / (0.9 x 80.63) = 0.703 (G's larger moment chose the shear
// centre: kl 1.0, Mb 112.88, 0.502). Combination 1 applies G alone: kl 1.0.
TEST_F(MemberSteelBucklingTest, AMixedCombinationBucklesAtTheHeightOfItsTopFlangeLoad) {
  Beam(QStringLiteral("4000"));
  Steel("Universal Beams", "310UB40.4", "300");
  Load("A", "U", "10")->setLoadHeightType(lht_Center);
  Load("2", "U", "9");
  FixAlphaM();
  RestrainSpanEnds(mrt_Lateral);
  ASSERT_TRUE(Calculate());
  const CombinationSteelProperties4100Class* C = Steel4100(2000, 2);
  ASSERT_NE(C, nullptr);
  // Both flanges held laterally at the span's ends: fully restrained there.
  EXPECT_EQ(C->RestraintStr(), QStringLiteral("FF"));
  EXPECT_EQ(At(2000, 2).LoadHeightType, lht_Top);
  EXPECT_DOUBLE_EQ(C->steelData.Kl, 1.4);
  EXPECT_NEAR(At(2000, 2).Mbx, 80.626, 0.01);
  EXPECT_NEAR(Ratio(at_Moment, 2000, 2), 0.7028, 1e-3);
  ASSERT_NE(Steel4100(2000, 1), nullptr);
  EXPECT_DOUBLE_EQ(Steel4100(2000, 1)->steelData.Kl, 1.0);
}

// A cantilever from its span text "r -2700", 10 kN at the tip on the top
// flange, the member's combination 1 (1.35G): M* = 1.35 x 10 x 2.7 = 36.45
// kNm at the root. The span rules lay no restraint at the free tip and the
// user marks the built-in root full: FU (AS 4100 Cl 5.6.3, Table
// 5.6.3(2): kl 2.0 for a top-flange load at the free end), le = 2 x 2700
// = 5400, Mo 110.74 kNm, alpha_s 0.4141, alpha_m 1.25 (no moment at the
// tip): alpha_m alpha_s Ms = 1.25 x 0.4141 x 202.45 = 104.80 kNm. With a
// free end the member takes the lesser of that and the capacity with
// alpha_m in the buckling moment: Mob = 1.25 x 110.74 = 138.43, alpha_s =
// 0.4826, 0.4826 x 202.45 = 97.71 kNm; 36.45 / (0.9 x 97.71) = 0.415. (A
// restraint the rule laid at the tip read LL: kl 1, le 2700, alpha_m 1.82,
// Mb = Ms = 202.45, ratio 0.200.)
TEST_F(MemberSteelBucklingTest, ACantileverTipWithoutARestraintIsFree) {
  for (const char* spans : {"r -2700", "-2700 r"}) {
    SCOPED_TRACE(spans);
    Beam(QLatin1String(spans));
    Steel("Universal Beams", "310UB40.4", "300");
    const bool tipAtEnd = QLatin1String(spans).startsWith(u'r');
    const double tip = tipAtEnd ? 2700 : 0, root = 2700 - tip;
    Load("A", "P", "10", tipAtEnd ? "2700" : "0");
    member->RecalculateRestraints();
    // The rule's restraint at the root only.
    for (int index : {1, 5}) {
      EXPECT_EQ(member->GetRestraintOnDistance(index, tip), nullptr);
      ASSERT_NE(member->GetRestraintOnDistance(index, root), nullptr);
    }
    member->GetRestraintOnDistance(1, root)->setTopType(mrt_Full);
    member->GetRestraintOnDistance(1, root)->setBottomType(mrt_Full);
    ASSERT_TRUE(Calculate());
    const double x = (root + tip) / 2;
    const CombinationSteelProperties4100Class* C = Steel4100(x);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->RestraintStr(), tipAtEnd ? QStringLiteral("FU") : QStringLiteral("UF"));
    EXPECT_DOUBLE_EQ(C->steelData.Kl, 2.0);
    EXPECT_NEAR(C->steelData.Le, 5400, 1e-9);
    EXPECT_NEAR(C->steelData.Moa, 110.74, 0.01);
    EXPECT_NEAR(C->steelData.Os, 0.4141, 1e-4);
    EXPECT_NEAR(C->steelData.Om, 1.25, 1e-9);
    EXPECT_NEAR(C->steelData.Om * C->steelData.Os * C->steelData.Ms, 104.80, 0.01);
    EXPECT_NEAR(At(x).Mbx, 97.71, 0.01);
    EXPECT_NEAR(Ratio(at_Moment, root), 0.4145, 1e-3);
    if (!tipAtEnd) continue;
    // The calculation details print the free end and its factors.
    ASSERT_TRUE(geometry_test::GuiApplication());
    report_test::MeasuringCanvas page(QFont(QStringLiteral("Liberation Sans")));
    TReportCursor rc{page.canvas};
    rc.rect.Create(50, 100, 50, 100);
    VeskSystemDataClass settings{nullptr};
    WriteSteelChecks(rc, *member, 1, at_Moment, *PointAt(x), nullptr, 0, lat_XAxis, settings);
    QString printed;
    for (const auto& t : page.device.engine.texts) printed += t.text;
    EXPECT_TRUE(printed.contains(QStringLiteral("modification condition [FU]"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral(" = 2.00 ( Calculated from AS4100,Table 5.6.3(2))")))
        << printed.toStdString();
  }
}

// A box segment with F at both ends is fully restrained by its length
// (AS 4100 Cl 5.3.2.4(b)): l <= ry (1800 + 1500 beta_m)(bf/dw)(250/fy), beta_m
// -0.8 under a UDL. 200x100x6RHS C350: 41.33 x 600 x 0.5 x 250/350 = 8856
// mm, so over 8000 phi Mb = phi Ms = 0.9 x 350 x 210.16e3 / 1e6 = 66.20 kNm;
// over 9000 it is not (8856 < 9000) and Cl 5.6 decides. 150x9SHS C350:
// 56.61 x 600 x 1 x 250/350 = 24 260 mm, phi Ms = 0.9 x 350 x 248.20e3 / 1e6
// = 78.18 kNm.
TEST_F(MemberSteelBucklingTest, ABoxWithFullRestraintsAtItsEndsIsFullyRestrainedByItsLength) {
  const struct {
    const char *material, *size, *spans;
    bool restrained;
    double limit, phiMs;
  } rows[] = {
      {"Rectangular Hollow Sections", "200x100x6RHS", "8000", true, 8855.6, 66.20},
      {"Rectangular Hollow Sections", "200x100x6RHS", "9000", false, 8855.6, 66.20},
      {"Square Hollow Sections", "150x9SHS", "8000", true, 24260, 78.18},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.size) + " over " + row.spans);
    Beam(QLatin1String(row.spans));
    Steel(row.material, row.size, "C350");
    Load("A", "U", "5");
    RestrainSpanEnds(mrt_Full);
    ASSERT_TRUE(Calculate());
    const double mid = QString::fromLatin1(row.spans).toDouble() / 2;
    const CombinationSteelProperties4100Class* C = Steel4100(mid);
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C->RestraintStr(), QStringLiteral("FF"));
    EXPECT_EQ(C->steelData.FLR, row.restrained);
    EXPECT_NEAR(C->steelData.FLRChkCalcValue, row.limit, 1);
    EXPECT_NEAR(0.9 * C->steelData.Ms_x, row.phiMs, 0.01);
    if (row.restrained) EXPECT_NEAR(0.9 * At(mid).Mbx, row.phiMs, 0.01);
    else EXPECT_LT(At(mid).Mbx, C->steelData.Ms_x + 1e-9);
  }
}

}  // namespace
