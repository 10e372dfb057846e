// The manufactured timber routes through a member's design steps: an
// I-joist member built through its span and support API, analysed, then
// designed by DesignCompMemberAxis.
#include <gtest/gtest.h>

#include "../axis/AxisTestSupport.h"
#include "../axis/FrameAroundMember.h"
#include "JoistTestSupport.h"
#include "AxisCombinationActions.h"
#include "CompMemberDesign.h"
#include "ManufacturedCode.h"
#include "ManufacturedDesign.h"
#include "MemberSpanTimberData.h"
#include "TimberCrossLamResults.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompTimberReinforcementData.h"
#include "McKCombinationCase.h"
#include "VeskMessages.h"

namespace {

using namespace axis_test;

// The joist: 300 deep, flanges 90 x 45, web 10; E I 1000 kNm² with E
// 10000 MPa (the fixture's stiffness), GA 10^7 N. Limit-state capacities of
// one piece: 20 kNm, 20 kN shear, 10 kN end reaction, 20 and 30 kN inner
// reaction without and with stiffeners. The material's limit-state chi for
// shear and bending is its default 0.8.
struct JoistCapacities {
  double momentMax = 20, shearMax = 20, endReactMax = 10, interNoStiff = 20, interStiff = 30;
};

constexpr double kJoistK1 = 0.8;  // the load-duration factor of every combination
constexpr double kJoistGA = 1e7;  // N

class ManufacturedDesignTest : public AxisTest {
 protected:
  void SetUp() override { ClearInputErrors(); }

  std::unique_ptr<AxisMemberFixture> Joist(const std::vector<double>& nodes,
                                           const std::vector<MemberSupportTypeSet>& supports, TimberType kind = MIB,
                                           JoistCapacities caps = {}) {
    auto f = std::make_unique<AxisMemberFixture>(&job, nodes, supports, smt_Timber);
    ManufacturedPropertiesRecord ls;
    ls.MomentMax = caps.momentMax;
    ls.ShearMax = caps.shearMax;
    ls.EndReactMax = caps.endReactMax;
    ls.InterReactMaxNoStiff = caps.interNoStiff;
    ls.InterReactMaxStiff = caps.interStiff;
    // GA = kJoistGA: the code's GAW is kJoistGA / 1e6.
    const joist_test::J300Joist joist = joist_test::AttachJ300Joist(job, *f, kind, 0.5, ls);
    material = joist.material;
    code = joist.code;
    return f;
  }

  // Combinations 1 .. n with case 1 at factor 1 and K1 0.8, then the
  // analysis and the design of the X axis.
  void Design(AxisMemberFixture& f, int combinations = 1, const SpanDeflectionLimitsFor& limits = {}) {
    VeskCompLoadCaseCollectionClass* lc = f.data()->LCCollection();
    for (int c = 1; c <= combinations; ++c) {
      f.SetFactor(c, 1, 1.0);
      lc->GetLoadCombination(c)->LSStrengthCombFactors()->setK1Beam(kJoistK1);
    }
    f.Analyse();
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    f.data()->UpdateCombinationDataList(lc->numberOfLoadCombinations());
    DesignCompMemberAxis(*f.member, nullptr, lat_XAxis, nullptr, limits);
  }

  static double Ratio(const AxisMemberFixture& f, double distance, ActionTypeSet type, int c = 1, int span = 0) {
    const VeskCompCalculationDataClass& d = *f.data();
    for (int i = 1; i <= d.numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = d.GetCheckPoint(i);
      if (std::fabs(p->distance() - distance) > 1e-6 || (span && p->spanIndex() != span)) continue;
      const InternalActionsClass* a = p->GetIntAct(type);
      return a && a->GetCombinationData(c) ? a->GetCombinationData(c)->checkRatio() : 0;
    }
    ADD_FAILURE() << "no check point at " << distance;
    return 0;
  }
  static const VeskCompCheckPointClass* PointAt(const AxisMemberFixture& f, double distance, int span = 0) {
    const VeskCompCalculationDataClass& d = *f.data();
    for (int i = 1; i <= d.numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = d.GetCheckPoint(i);
      if (std::fabs(p->distance() - distance) <= 1e-6 && (!span || p->spanIndex() == span)) return p;
    }
    return nullptr;
  }

  // A rectangular web hole 200 wide and 100 deep centred at 1000.
  static void AddWebHole(AxisMemberFixture& f) {
    VeskCompMemberHoleClass* hole = f.member->CreateAndAddMemberHole(OnAxis(1000));
    hole->setShapeType(est_Rectangle);
    hole->setHoleType(ht_AlongY);
    hole->setDepth(100);
    hole->setWidth(200);
    hole->setPositionX(1000);
    hole->setToApply(true);
  }

  // The joist taken from a frame whose case moves its ends 2 and 4 mm
  // down; a member taken from a frame reads its material from the frame's
  // member, which carries the joist's.
  std::unique_ptr<FrameAroundMember> TakeFromFrame(AxisMemberFixture& f, double length) {
    auto around = std::make_unique<FrameAroundMember>(&job, f, length, -2, -4);
    VeskCompMaterialDataClass* frameMaterial = around->source->materialData();
    frameMaterial->setSpanMaterialType(smt_Timber);
    frameMaterial->timberData()->setMaterial(material);
    frameMaterial->timberData()->setMaterialCode(code);
    around->TakeFromFrame();
    return around;
  }

  TimberMaterialClass* material = nullptr;
  TimberIBeamCodeClass* code = nullptr;
};

TEST_F(ManufacturedDesignTest, SimpleJoistIsFullyCheckedForMomentShearAndDeflection) {
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin});
  Design(*f, 1, [](int, int) { return SpanDeflectionLimits{20, 300, 20, true}; });
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // Moment wL²/8 = 5 x 4000² / 8 = 10 kNm; one span: K12 of case 1 = 1.0;
  // ratio 10 / (K12 1.0 x chi 0.8 x (0 + 20 x 1) x K1 0.8) = 0.78125.
  EXPECT_NEAR(Ratio(*f, 2000, at_Moment), 0.78125, 1e-9);
  EXPECT_DOUBLE_EQ(PointAt(*f, 2000)->GetCombinationData(1)->combData.K12Bend, 1.0);
  // Shear at the end, wL/2 = 10 kN: 10 / (chi 0.8 x 20 x K 0.8) = 0.78125.
  EXPECT_NEAR(Ratio(*f, 0, at_Shear), 0.78125, 1e-9);
  // No axial force: no axial ratio, residual moment capacity Mcap.
  EXPECT_EQ(Ratio(*f, 2000, at_Axial), 0);
  EXPECT_DOUBLE_EQ(PointAt(*f, 2000)->GetCombinationData(1)->combData.MaxResidualMoment, 20);
  // Deflection at mid-span: bending 5wL⁴/384EI = 5 x 5 x 4000⁴ / (384 x 10¹²)
  // = 16.667 mm, plus shear M/GA = 10⁷ N mm / 10⁷ N = 1.0 mm: 17.667 mm;
  // against L/300 the ratio r = 300 / (4000 / 17.667) = 1.325.
  const InternalActionsCombinationDataClass* d = PointAt(*f, 2000)->GetIntAct(at_Deflect)->GetCombinationData(1);
  EXPECT_NEAR(d->combData.Deflection, 16.0 + 2.0 / 3 + 1.0, 1e-6);
  EXPECT_NEAR(d->checkRatio(), 300 * (53.0 / 3) / 4000, 1e-6);
  EXPECT_NEAR(d->combData.DeflectionRatio, (53.0 / 3) / 20, 1e-6);
  const CalculationCombinationDataClass* comb = f->data()->GetCombinationData(1);
  EXPECT_NEAR(comb->GetCriticalValues(at_Moment)->checkRatio(), 0.78125, 1e-9);
  EXPECT_NEAR(comb->maxCriticalValues()->criticalData.MaxDeflection, 53.0 / 3, 1e-6);
  // Every check of the route ran.
  EXPECT_TRUE(f->data()->notFullyChecked.isEmpty())
      << f->data()->notFullyChecked.join(QStringLiteral("; ")).toStdString();
}

TEST_F(ManufacturedDesignTest, AJoistTakenFromAFrameChecksItsOwnDeflectionPlusTheFramesShare) {
  // The simple joist above (own deflection 16.667 + 1.0 = 17.667 mm at
  // mid-span) taken from a frame whose case moves its ends 2 and 4 mm down:
  // the chord at mid-span adds (2 + 4) / 2 = 3 mm, D = 20.667 mm; the design
  // length between the supports is 4000, r = 300 / (4000 / 20.667) = 1.55.
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin});
  const auto around = TakeFromFrame(*f, 4000);
  Design(*f, 1, [](int, int) { return SpanDeflectionLimits{20, 300, 20, true}; });
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted))
      << (VeskHeadlessMessages().errors() + VeskHeadlessMessages().dialogs()).join(QStringLiteral("; ")).toStdString();
  const InternalActionsCombinationDataClass* d = PointAt(*f, 2000)->GetIntAct(at_Deflect)->GetCombinationData(1);
  const double own = 16.0 + 2.0 / 3 + 1.0;
  EXPECT_NEAR(d->combData.Deflection, own + 3, 1e-6);
  EXPECT_NEAR(d->checkRatio(), 300 * (own + 3) / 4000, 1e-6);
  EXPECT_NEAR(d->combData.DeflectionRatio, (own + 3) / 20, 1e-6);
  // At a quarter point the chord is 2.5 mm: bending wx(L^3 - 2Lx^2 + x^3)/24EI
  // = 5 x 1000 x (64 - 8 + 1) x 10^9 / (24 x 10^12) = 11.875 mm, shear
  // M/GA = 7.5 x 10^6 / 10^7 = 0.75 mm: D = 11.875 + 0.75 + 2.5 = 15.125 mm.
  EXPECT_NEAR(PointAt(*f, 1000)->GetIntAct(at_Deflect)->GetCombinationData(1)->combData.Deflection, 15.125, 1e-6);
}

TEST_F(ManufacturedDesignTest, AJoistTakenFromAFrameCheckedLocallyLeavesTheFrameOut) {
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin});
  const auto around = TakeFromFrame(*f, 4000);
  f->member->compData.CheckLocalDeflection = true;
  Design(*f, 1, [](int, int) { return SpanDeflectionLimits{20, 300, 20, true}; });
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // The joist's own 17.667 mm against its span: r = 300 x 17.667 / 4000.
  const InternalActionsCombinationDataClass* d = PointAt(*f, 2000)->GetIntAct(at_Deflect)->GetCombinationData(1);
  EXPECT_NEAR(d->combData.Deflection, 16.0 + 2.0 / 3 + 1.0, 1e-6);
  EXPECT_NEAR(d->checkRatio(), 300 * (53.0 / 3) / 4000, 1e-6);
}

TEST_F(ManufacturedDesignTest, StabilityCaseFollowsTheSpanCount) {
  // K12 of the material: case 1 = 1.0, case 2 = 0.5. Case 2 for two spans
  // without a left cantilever and for three or more; case 1 for one span.
  const struct {
    std::vector<double> nodes;
    double k12;
  } rows[] = {
      {{0, 3000}, 1.0},
      {{0, 3000, 6000}, 0.5},
      {{0, 3000, 6000, 9000}, 0.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.nodes.size());
    ClearInputErrors();
    std::vector<MemberSupportTypeSet> pins(row.nodes.size(), mst_Pin);
    auto f = Joist(row.nodes, pins);
    Design(*f);
    // Every sagging point of span 1 takes the tabulated factor.
    int sagging = 0;
    for (int i = 1; i <= f->data()->numberOfCheckPoints(); ++i) {
      const VeskCompCheckPointClass* p = f->data()->GetCheckPoint(i);
      if (p->spanIndex() != 1 || f->Value(p, at_Moment, 1) <= 0.01) continue;
      ++sagging;
      EXPECT_DOUBLE_EQ(p->GetCombinationData(1)->combData.K12Bend, row.k12) << p->distance();
    }
    EXPECT_GT(sagging, 0);
  }
}

TEST_F(ManufacturedDesignTest, NoShearRatioAtAnInnerSupportOfThreeSpans) {
  auto f = Joist({0, 3000, 6000, 9000}, {mst_Pin, mst_Pin, mst_Pin, mst_Pin});
  Design(*f);
  // No check point stands on an inner support, so none there gets a shear
  // ratio; the points 0.001 mm beside it are checked with the shear next
  // to the support, 0.6 wL = 9 kN: 9 / (chi 0.8 x 20 x K 0.8) = 0.703125.
  EXPECT_EQ(PointAt(*f, 3000), nullptr);
  EXPECT_EQ(PointAt(*f, 6000), nullptr);
  EXPECT_NEAR(Ratio(*f, 2999.999, at_Shear), 0.703125, 1e-5);
  // The member ends are checked: end reaction 0.4 wL = 6 kN;
  // 6 / (chi 0.8 x 20 x K 0.8) = 0.46875.
  EXPECT_NEAR(Ratio(*f, 0, at_Shear), 0.46875, 1e-9);
  EXPECT_NEAR(Ratio(*f, 9000, at_Shear), 0.46875, 1e-9);
  // Hogging beside the inner support puts the bottom flange in compression;
  // without the code's torsional stiffness its own factor cannot be worked
  // out: never more than the tabulated 0.5, and the axis says so.
  EXPECT_DOUBLE_EQ(PointAt(*f, 2999.999)->GetCombinationData(1)->combData.K12Bend, 0.5);
  EXPECT_TRUE(f->data()->notFullyChecked.contains(QString::fromLatin1(kNegativeK12NotWorkedOut)));
}

TEST_F(ManufacturedDesignTest, HoggingK12FollowsTheBottomFlangeBetweenTheSupports) {
  // Two spans of 3000 under 5 kN/m: M = -wL^2/8 = -5.625 kNm at the inner
  // support. The bottom flange has no restraint of its own; the supports
  // hold it, so beside the inner support it buckles over 0 .. 3000: Lay =
  // 3000, end moments 0 (beta 0: g 5.5) and the peak (beta 1: g 3.1), the
  // smaller g = 3.1 (AS 1720.1:2010 Appendix E). The code: EI 1000 kNm^2,
  // Iyy = 10^3 x 210 / 12 + 90 x 90^3 / 12 = 5.485 x 10^6 mm^4 at E 10000,
  // GJ 5000 kNm^2: Mcr = 3.1 sqrt(5.485 x 10^10 x 5 x 10^9) / 3000 = 17.113
  // kNm; S1 = sqrt(1.1 EIxx / ((d/2) Mcr)) = sqrt(1.1 x 10^12 / (150 x
  // 1.71125 x 10^7)) = 20.701. rho_b = 14.71 (E/f'b)^-0.48 r^-0.061 with
  // f'b 40 and r 0.25 (the least tabulated) = 1.13065 (seasoned, limit
  // state); rho S1 = 23.406 > 20: k12 = 200 / 23.406^2 = 0.36508 (Cl 3.2.4),
  // below the product's 0.5.
  auto f = Joist({0, 3000, 6000}, {mst_Pin, mst_Pin, mst_Pin});
  ManufacturedPropertiesRecord ls = code->limitStateData();
  ls.F_B = 40;
  code->setLimitStateData(ls);
  code->setGJ(5000);
  Design(*f);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  const CheckPointCombinationDataClass* pc = PointAt(*f, 2999.999)->GetCombinationData(1);
  EXPECT_NEAR(pc->combData.Rho, 1.130647, 1e-6);
  EXPECT_NEAR(pc->combData.K12Bend, 0.365080, 1e-5);
  EXPECT_NEAR(pc->combData.Lcomp, 3000, 1e-9);
  // 5.625 / (0.36508 x chi 0.8 x 20 x K1 0.8) = 1.2037: the joist fails
  // where a K12 of 1 had passed it at 0.44.
  EXPECT_NEAR(Ratio(*f, 2999.999, at_Moment), 1.20372, 1e-4);
  EXPECT_FALSE(f->data()->notFullyChecked.contains(QString::fromLatin1(kNegativeK12NotWorkedOut)));
}

TEST_F(ManufacturedDesignTest, PlyValuesOfAReinforcedCantileverBelongToTheCriticalCombination) {
  // A left cantilever of 1000 reinforced with one 12 mm ply each side (Fb
  // 30, Zx 50000, phi 0.8; nails Q 1000 N, phi 0.8, k 1; E 8000, F's 5,
  // G61 1), then a span of 3000, all under 5 kN/m. The same loads in both
  // combinations; combination 1 has K1 0.6, the last (2) K1 1.0, so 1 has
  // the larger ratios and its values are the ones the report prints.
  auto f = Joist({0, 1000, 4000}, {mst_Free, mst_Pin, mst_Pin});
  VeskCompTimberReinforcementDataClass* ply =
      f->member->GetMemberSpan(1)->materialData()->timberData()->reinforcementData();
  ply->setToApply(true);
  auto& d = ply->reinforcementData;
  d.NumberOf = 1;
  d.Thicknes = 12;
  d.FbLS = 30;
  d.FsLS = 5;
  d.E = 8000;
  d.Zx = 50000;
  d.Phi = 0.8;
  d.PhiNail = 0.8;
  d.QNail = 1000;
  d.K16 = 1;
  d.G61 = 1;
  VeskCompLoadCaseCollectionClass* lc = f->data()->LCCollection();
  const double k1[] = {0.6, 1.0};
  for (int c = 1; c <= 2; ++c) {
    f->SetFactor(c, 1, 1.0);
    lc->GetLoadCombination(c)->LSStrengthCombFactors()->setK1Beam(k1[c - 1]);
  }
  f->Analyse();
  f->data()->UpdateCombinationDataList(lc->numberOfLoadCombinations());
  DesignCompMemberAxis(*f->member, nullptr, lat_XAxis, nullptr, {});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  const SpanDataSaveDataType& s = PointAt(*f, 500)->spanMaterialData->spanData;
  ASSERT_TRUE(s.ReinForceCant);
  // MPly = K1 n phi Fb Zx / 10^6 = 0.6 x 1 x 0.8 x 30 x 50000 / 10^6 = 0.72
  // kNm (1.2 with the last combination's K1).
  EXPECT_NEAR(s.MPly, 0.72, 1e-9);
  // Nail: phi K1 k13 k16 k17 Q = 0.8 x 0.6 x 1000 = 480 N; trunc((2 x 1000
  // - 56) / 100) + 1 = 20 nails; MNail = (300 - 45) x 1 x 20 x 480 / 10^6
  // = 2.448 kNm.
  EXPECT_NEAR(s.CapacityNail, 480, 1e-9);
  EXPECT_EQ(s.NumNails, 20);
  EXPECT_NEAR(s.MNail, 2.448, 1e-9);
  // Web: S = D G61 / t = 234 / 12 = 19.5; k12 = min(E / (S^2 K1 15 F's) +
  // 0.5, 1) = 8000 / (380.25 x 0.6 x 75) + 0.5 = 0.96753; Fs = depth 0.4 t
  // K1 n phi k12 k19 g19 F's = 300 x 0.4 x 12 x 0.6 x 0.8 x 0.96753 x 5 =
  // 3343.8 N; nails K1 phi k13 k14 k16 k17 Q x n x 20 = 9600 N.
  EXPECT_NEAR(s.K12Ply, 8000 / (380.25 * 0.6 * 75) + 0.5, 1e-9);
  EXPECT_NEAR(s.Fsply, 300 * 0.4 * 12 * 0.6 * 0.8 * (8000 / (380.25 * 0.6 * 75) + 0.5) * 5, 1e-6);
  EXPECT_NEAR(s.TotalShearOfNails, 9600, 1e-9);
}

TEST_F(ManufacturedDesignTest, RectangularWebHoleAndAPointLoadHeading) {
  // A 200 wide, 100 deep hole centred at 1000 on the 4000 span; its check
  // points stand at 900, 1000 and 1100. Heading 2 names a floor point load.
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin});
  AddWebHole(*f);
  f->member->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("fpl"));
  Design(*f, 2);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  const VeskCompCheckPointClass* first = PointAt(*f, 900);
  ASSERT_TRUE(first && first->holeData());
  // Web D = 300 - 45 - 45 + 2 x min(45 / 2, 12) = 234; ReducedAreaRatio
  // (234 - 100) / 234 = 0.572650; In = 1000 / 10000 x 1000 - 10 x 100³ / 12
  // / 10⁶ = 99.1667 (10⁶ mm⁴); the tee: g = 67, web 10 x 67 = 670 mm²,
  // flange 90 x 45 = 4050 mm²: Yt = (670 x 33.5 + 4050 x 89.5) / 4720 =
  // 81.5508 mm; It = (10 x 67³ + 90 x 45³) / 12 + 670 (33.5 - Yt)² + 4050
  // (89.5 - Yt)² = 2.73694 x 10⁶ mm⁴.
  const HoleDataSaveDataType& h = first->holeData()->holeData;
  EXPECT_NEAR(h.ReducedAreaRatio, 134.0 / 234, 1e-12);
  EXPECT_NEAR(h.InertiaN, 100 - 1.0 / 1.2, 1e-9);
  EXPECT_NEAR(h.Yt, 384920.0 / 4720, 1e-9);
  EXPECT_NEAR(h.InertiaT, 2.736941130, 1e-8);
  // Shear 5 (2000 - x) / 1000 kN: the largest in the hole 5.5 kN at 900;
  // at the last hole point, 1100: V 4.5 kN, M = 5 x 1100 x 2900 / 2 = 7.975
  // kNm. Reduced shear (20 x 0.8) x 0.572650 = 9.16239 kN: 5.5 / 9.16239 =
  // 0.600280. Vierendeel 7.975 x 10⁶ x 50 / 99.1667 x 10⁶ + 4500 x 100 x
  // 81.5508 / 2.73694 x 10⁶ = 17.4294 MPa against F_t_web 10.4 x K1 0.8 =
  // 8.32 MPa: 2.09488.
  const CheckPointCombinationDataClass* c1 = first->GetCombinationData(1);
  EXPECT_NEAR(c1->combData.HoleShear, 0.6002798507, 1e-9);
  EXPECT_NEAR(c1->combData.HoleVierendeel, 2.0948755439, 1e-8);
  EXPECT_NEAR(Ratio(*f, 900, at_Shear, 1), 2.0948755439, 1e-8);
  // Under the point-load heading the Vierendeel stress is 0.
  const CheckPointCombinationDataClass* c2 = first->GetCombinationData(2);
  EXPECT_EQ(first->holeData()->GetHoleStress(2)->stressData.VierendeelStress, 0);
  EXPECT_EQ(c2->combData.HoleVierendeel, 0);
  EXPECT_NEAR(Ratio(*f, 900, at_Shear, 2), 0.6002798507, 1e-9);
  // The later points of the hole find the work done.
  EXPECT_EQ(PointAt(*f, 1000)->GetCombinationData(1)->combData.HoleShear, 0);
}

TEST_F(ManufacturedDesignTest, InnerSupportBearingWithAndWithoutStiffeners) {
  // Three spans of 3000 under 5 kN/m: inner reactions 1.1 wL = 16.5 kN,
  // end reactions 0.4 wL = 6 kN.
  const struct {
    double interNoStiff;
    bool stiffener;
    double ratio;
  } rows[] = {
      // chi 0.8 x 20 x K 0.8 = 12.8 < 16.5: stiffeners, 0.8 x 30 x 0.8 =
      // 19.2: 16.5 / 19.2 = 0.859375.
      {20, true, 16.5 / 19.2},
      // 0.8 x 32 x 0.8 = 20.48 > 16.5 without stiffeners: 0.805664.
      {32, false, 16.5 / 20.48},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.interNoStiff);
    ClearInputErrors();
    JoistCapacities caps;
    caps.interNoStiff = row.interNoStiff;
    auto f = Joist({0, 3000, 6000, 9000}, {mst_Pin, mst_Pin, mst_Pin, mst_Pin}, MIB, caps);
    for (double x : {0.0, 3000.0, 6000.0, 9000.0}) {
      VeskCompMemberRigidDataClass* rigid = f->member->CreateAndAddMemberRigidData(true, OnAxis(x));
      rigid->setRigidDataType(mrd_Support);
      rigid->bearingDown()->setToApply(true);
    }
    Design(*f);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    const CalcReactionClass* inner = f->data()->GetReaction(2);
    EXPECT_EQ(inner->GetCombData(1)->webStiffner(), row.stiffener);
    EXPECT_FALSE(inner->GetCombData(1)->failed());
    EXPECT_NEAR(f->data()->GetCombinationData(1)->bearingRatio(), row.ratio, 1e-6);
    // Inner bearing length: the material's least, 70 mm.
    EXPECT_DOUBLE_EQ(inner->GetCombData(1)->lateralBearing()->bearingLength(), 70);
    // End support: 10 kN > 6 kN needs only the least end length, 35 mm.
    EXPECT_DOUBLE_EQ(f->data()->GetReaction(1)->GetCombData(1)->lateralBearing()->bearingLength(), 35);
    EXPECT_FALSE(f->data()->notFullyChecked.contains(QStringLiteral("Bearing checks not run")));
  }
}

TEST_F(ManufacturedDesignTest, ShearDeflectionIsZeroAtBothSupportsOfAFixedSpan) {
  auto f = Joist({0, 4000}, {mst_Fixed, mst_Fixed});
  Design(*f);
  const auto shearDef = [&](double x) {
    return PointAt(*f, x)->GetIntAct(at_Deflect)->GetLoadCaseData(1)->GetCombinationData(1)->shearDef();
  };
  EXPECT_NEAR(shearDef(0), 0, 1e-12);
  EXPECT_NEAR(shearDef(4000), 0, 1e-12);
  // Mid-span: the shear area from the support, (M(L/2) - M(0)) = wL²/24 +
  // wL²/12 = wL²/8 = 10⁷ N mm, over GA 10⁷ N: 1.0 mm.
  EXPECT_NEAR(shearDef(2000), 1.0, 1e-6);
}

TEST_F(ManufacturedDesignTest, AWebHoleSoftensTheShearStiffnessByTheWebItLeaves) {
  // The 200 x 100 hole centred at 1000 leaves (234 - 100) / 234 of the
  // web: GA 10⁷ x 134 / 234 = 5.7265 x 10⁶ N on the steps that end at its
  // points (900, 1000, 1100), whatever the load on the hole.
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin});
  AddWebHole(*f);
  Design(*f);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  const VeskCompCheckPointClass* p = PointAt(*f, 900);
  ASSERT_TRUE(p && p->holeData());
  EXPECT_NEAR(ManufacturedShearStiffness(*f->member, *p, 1), kJoistGA * 134 / 234, 1e-3);
  EXPECT_NEAR(ManufacturedShearStiffness(*f->member, *PointAt(*f, 2000), 1), kJoistGA, 1e-9);
  // The shear deflection adds each step's V dx / GA of the point it ends
  // at; the softened steps run from the grid point 500 to 1100: (M(1100) -
  // M(500)) (1 / GA' - 1 / GA) = (7.975 - 4.375) x 10⁶ x (234 / 134 - 1) /
  // 10⁷ = 0.268657 mm more at 1100 and beyond; measured from the chord to
  // the far support, half of it comes off at mid-span: 1.0 + 0.268657 -
  // 0.134328 = 1.134328 mm.
  const double shearDef =
      PointAt(*f, 2000)->GetIntAct(at_Deflect)->GetLoadCaseData(1)->GetCombinationData(1)->shearDef();
  EXPECT_NEAR(shearDef, 1.0 + 3.6 * 0.1 * 100.0 / 134 / 2, 1e-5);
  EXPECT_NEAR(shearDef, 1.134328, 1e-6);
}

TEST_F(ManufacturedDesignTest, ABearingWithoutAReactionIsReportedOnceAndMarked) {
  // A bearing under a point load at 2000 has no support reaction to check.
  const struct {
    TimberType kind;
    const char* message;
  } rows[] = {{MIB, kIBeamReactionRequired}, {PWB, kWebbedBeamReactionRequired}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    ClearInputErrors();
    VeskHeadlessMessages().clear();
    auto f = Joist({0, 4000}, {mst_Pin, mst_Pin}, row.kind);
    VeskCompMemberRigidDataClass* rigid = f->member->CreateAndAddMemberRigidData(true, OnAxis(2000));
    rigid->setRigidDataType(mrd_PointLoad);
    rigid->bearingDown()->setToApply(true);
    Design(*f, 2);
    // Two combinations, both sides of a centred bearing: one message.
    EXPECT_EQ(VeskHeadlessMessages().errors().count(QString::fromLatin1(row.message)), 1);
    EXPECT_TRUE(f->data()->notFullyChecked.contains(QString::fromLatin1(kManufacturedBearingNotChecked)));
  }
  EXPECT_STREQ(kIBeamReactionRequired, "Reaction details required here.  - VeskCompCalcTimberMIB - line 386");
  EXPECT_STREQ(kWebbedBeamReactionRequired, "Reaction details required here.  - VeskCompCalcTimberPWB - line 871");
}

TEST_F(ManufacturedDesignTest, WhatProductDataLeavesOpenIsMarkedOnTheAxis) {
  // Panels and webbed beams take their capacities and stiffness from
  // results worked out for the product; without them the member is never a
  // plain pass. A hogging moment without a tabulated K12 is marked too.
  const struct {
    TimberType kind;
    int spans;
    double k12Case2;
    const char* mark;
  } rows[] = {
      {MCL, 1, 0.5, kCrossLamResultsMissing},
      {PWB, 1, 0.5, kWebbedBeamResultsMissing},
      {MIB, 3, 0.0, kNegativeK12NotWorkedOut},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mark);
    ClearInputErrors();
    std::vector<double> nodes;
    for (int i = 0; i <= row.spans; ++i) nodes.push_back(3000.0 * i);
    auto f = Joist(nodes, std::vector<MemberSupportTypeSet>(nodes.size(), mst_Pin), row.kind);
    material->SetK12(2, row.k12Case2);
    Design(*f);
    ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
    EXPECT_TRUE(f->data()->notFullyChecked.contains(QString::fromLatin1(row.mark)));
    // A panel without its capacities gets no ratio rather than a made-up one.
    if (row.kind == MCL) EXPECT_EQ(Ratio(*f, 1500, at_Moment), 0);
  }
}

TEST_F(ManufacturedDesignTest, AHoggingPanelWithoutATabulatedK12IsNeverMarked) {
  // Three spans of 3000 under 5 kN/m hog over the inner supports; the
  // material has no k12 for the multi-span case. A panel takes no k12, so
  // the axis is not marked, while a joist of the same material is (above).
  auto f = Joist({0, 3000, 6000, 9000}, {mst_Pin, mst_Pin, mst_Pin, mst_Pin}, MCL);
  material->SetK12(2, 0.0);
  VeskCompLoadCaseCollectionClass* lc = f->data()->LCCollection();
  f->SetFactor(1, 1, 1.0);
  lc->GetLoadCombination(1)->LSStrengthCombFactors()->setK1Beam(kJoistK1);
  f->Analyse();
  f->data()->UpdateCombinationDataList(lc->numberOfLoadCombinations());
  TimberCrossLamResultsClass* R = f->data()->CreateAndAddCrossLamResult(3000);
  R->resultsData.MaxAllowMom_pos_x = 25;
  R->resultsData.MaxAllowMom_Neg_x = 25;
  R->resultsData.MaxAllowShear_Perp = 40;
  R->resultsData.DesignWidth = 1000;
  for (int i = 1; i <= f->data()->numberOfCheckPoints(); ++i)
    f->data()->GetCheckPoint(i)->GetCombinationData(1)->crossLamResults = R;
  DesignCompMemberAxis(*f->member, nullptr, lat_XAxis, nullptr, {});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  // Hogging beside the inner support: -0.1 wL^2 = -4.5 kNm.
  const VeskCompCheckPointClass* p = PointAt(*f, 2999.999);
  ASSERT_NE(p, nullptr);
  EXPECT_LT(GetCombinationAction(*f->member, at_Moment, *f->data(), *p, 1), 0);
  EXPECT_FALSE(f->data()->notFullyChecked.contains(QString::fromLatin1(kNegativeK12NotWorkedOut)));
  EXPECT_FALSE(f->data()->notFullyChecked.contains(QString::fromLatin1(kCrossLamResultsMissing)));
}

TEST_F(ManufacturedDesignTest, CrossLamPanelChecksAgainstItsResultsAndCarriesItsDynamics) {
  auto f = Joist({0, 4000}, {mst_Pin, mst_Pin}, MCL);
  VeskCompMemberClass& m = *f->member;
  m.naturalFrequencyFactors()->setCheckStaticPointLoad(true);
  m.naturalFrequencyFactors()->setCheckNaturalFrequency(true);
  VeskCompLoadCaseCollectionClass* lc = f->data()->LCCollection();
  for (int c = 1; c <= 2; ++c) {
    f->SetFactor(c, 1, 1.0);
    lc->GetLoadCombination(c)->LSStrengthCombFactors()->setK1Beam(kJoistK1);
  }
  f->Analyse();
  f->data()->UpdateCombinationDataList(lc->numberOfLoadCombinations());
  TimberCrossLamResultsClass* R = f->data()->CreateAndAddCrossLamResult(4000);
  R->resultsData.MaxAllowMom_pos_x = 25;
  R->resultsData.MaxAllowShear_Perp = 40;  // per metre of width
  R->resultsData.DesignWidth = 1000;
  R->resultsData.Static_f_F = 0.5;
  R->resultsData.Dynamic_f_F = 0.7;
  R->resultsData.NaturalFreq = 12;
  for (int i = 1; i <= f->data()->numberOfCheckPoints(); ++i)
    for (int c = 1; c <= 2; ++c) f->data()->GetCheckPoint(i)->GetCombinationData(c)->crossLamResults = R;
  DesignCompMemberAxis(m, nullptr, lat_XAxis, nullptr, {});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(f->data()->notFullyChecked.contains(QString::fromLatin1(kCrossLamResultsMissing)));
  // 10 kNm / (chi 0.8 x 25 x K1 0.8) = 0.625.
  EXPECT_NEAR(Ratio(*f, 2000, at_Moment), 0.625, 1e-9);
  // 10 kN / (chi 0.8 x (1000 x 40 / 1000) x 0.8) = 0.390625.
  EXPECT_NEAR(Ratio(*f, 0, at_Shear), 0.390625, 1e-9);
  // The panel's floor ratios go to combination 2, never to 1.
  const CalculationCombinationDataClass* c2 = f->data()->GetCombinationData(2);
  EXPECT_DOUBLE_EQ(c2->GetCriticalValues(at_StaticDeflection)->checkRatio(), 0.5);
  EXPECT_DOUBLE_EQ(c2->GetCriticalValues(at_Dynamic)->checkRatio(), 0.7);
  EXPECT_DOUBLE_EQ(c2->GetCriticalValues(at_Dynamic)->designValue(), 12);
  EXPECT_EQ(f->data()->GetCombinationData(1)->GetCriticalValues(at_StaticDeflection)->checkRatio(), 0);
}

}  // namespace
