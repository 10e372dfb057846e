// The steel routes through the design steps: a 4000 mm simple span of
// 310UB40.4 (the worked example's record) restrained at both ends, a UDL
// of 10 kN/m at the shear centre in combination 1, analysed as the driver
// does and designed by DesignCompMemberAxis. Hand arithmetic beside each
// value (AS 4100:1998 and AS 1250).
#include <gtest/gtest.h>

#include <cmath>

#include "../axis/AxisTestSupport.h"
#include "CompMemberDesign.h"
#include "MemberLoadSteps.h"
#include "MemberRestraintSegments.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "SteelBearingCapacity.h"
#include "SteelBiaxialDesign.h"
#include "../../SpanSteelTestSupport.h"
#include "SteelEngineTestSupport.h"
#include "SteelLimitStateDesign.h"
#include "SpanRestraintData.h"
#include "CommonRestraintData.h"
#include "VeskCompMemberSpan.h"
#include "SteelSectionCapacity.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskBasePlateSteelData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompFastener.h"
#include "CalcMemberRigidData.h"
#include "VeskCompResultInfo.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"

namespace {

using namespace axis_test;

class SteelDesignRouteTest : public AxisTest {
 protected:
  // M* = w L^2/8 = 10 x 4^2/8 = 20 kNm at 2000; V* = 10 kN at 1000.
  std::unique_ptr<AxisMemberFixture> Member(DesignMethodTypeSet method, double w = 10,
                                            const SpanMaterialDataClass* section = nullptr) {
    const QByteArray load = QByteArray::number(w);
    return MemberOn(method, section, {0, 4000}, {mst_Pin, mst_Pin}, {"U", load.constData(), "0"});
  }
  // The one span between the nodes on the supports, the section under test
  // (the 310UB40.4 without one), fully restrained where it is supported,
  // the load as case 1 of combination 1.
  std::unique_ptr<AxisMemberFixture> MemberOn(DesignMethodTypeSet method, const SpanMaterialDataClass* section,
                                              const std::vector<double>& nodes,
                                              const std::vector<MemberSupportTypeSet>& supports, const CaseText& load,
                                              LoadHeightTypeSet height = lht_Center) {
    auto f = std::make_unique<AxisMemberFixture>(&job, nodes, supports);
    f->member->setMarkDesignMethod(method);
    f->data()->LCCollection()->setMarkDesignMethod(method);
    SpanMaterialDataClass* r = f->data()->GetSpanMaterialData(1);
    const auto ub = steel_engine_test::Ub310Record();
    r->basicData = section ? section->basicData : ub->basicData;
    r->spanData = section ? section->spanData : ub->spanData;
    r->basicData.MaterialType = smt_Steel;
    r->spanData.PhiBear = 0.9;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (supports[i] == mst_Free) continue;
      VeskCompMemberRestraintClass* restraint = f->member->CreateAndAddRestraint(OnAxis(nodes[i]), 1);
      restraint->setTopType(mrt_Full);
      restraint->setBottomType(mrt_Full);
    }
    f->AddCase(load)->calcData.LoadHeightType = height;
    f->SetFactor(1, 1, 1.0);
    return f;
  }
  // axial: a uniform axial force (kN, negative in compression) set at every
  // point after the analysis, as a column load would leave it.
  // Every point reads the span's record (the section under test) rather
  // than the one the member's own steel choice would hand over. Whether the
  // design went through without a halt.
  bool DesignSteps(AxisMemberFixture& f, double axial = 0) {
    f.Analyse();
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* p = f.data()->GetCheckPoint(i);
      p->spanMaterialData = f.data()->GetSpanMaterialData(p->spanIndex());
      if (axial != 0) p->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(axial);
    }
    CreateRigidPointRecords(*f.member, lat_XAxis);
    f.data()->UpdateCombinationDataList(f.data()->LCCollection()->numberOfLoadCombinations());
    return DesignCompMemberAxis(*f.member, nullptr, lat_XAxis, nullptr, {});
  }
  void Design(AxisMemberFixture& f, double axial = 0) { ASSERT_TRUE(DesignSteps(f, axial)); }
  // 75x75x6EA: A 866, rx = ry 22.9, rmin 14.6, fy 320, the grade's kf.
  static std::unique_ptr<SpanMaterialDataClass> Angle75x75x6(double kf) {
    auto angle = std::make_unique<SpanMaterialDataClass>(nullptr);
    angle->spanData.TypeOfSteel = EA;
    angle->spanData.ResidualStressType = rst_HR;
    angle->basicData.Depth = angle->basicData.Width = 75;
    angle->setFlange_thk(6);
    angle->setWeb_thk(6);
    angle->spanData.CSA = angle->basicData.CSA = 866;
    angle->spanData.Rxx = angle->spanData.ryy = 22.9;
    angle->spanData.Rmin = 14.6;
    angle->spanData.fyld = angle->spanData.fyldweb = angle->spanData.GradeValues = 320;
    angle->spanData.kf = kf;
    angle->basicData.YMod = 200000;
    angle->setIxx(0.454e6);
    angle->spanData.Iyy = 0.454e6;
    angle->basicData.Zxx = angle->spanData.Zyy = 8.41e3;
    angle->spanData.PhiMoment = angle->spanData.PhiShear = angle->spanData.Phicomp = angle->spanData.PhiTens = 0.9;
    return angle;
  }
  static VeskCompCheckPointClass* At(const AxisMemberFixture& f, double x) {
    return static_cast<VeskCompCheckPointClass*>(f.data()->CheckPointOnDistanceInd(false, x));
  }
  static double Ratio(const VeskCompBasicCheckPointClass* p, ActionTypeSet type, int c = 1) {
    const InternalActionsClass* a = p ? p->GetIntAct(type) : nullptr;
    return a && a->GetCombinationData(c) ? a->GetCombinationData(c)->checkRatio() : -1;
  }
  // Y check points at the distances with their load case 1 moment (kNm), the
  // Y combination 1 applied with factor 1.
  static VeskCompCalculationDataClass& YPoints(AxisMemberFixture& f, std::initializer_list<std::pair<double, double>> moments) {
    VeskCompCalculationDataClass& y = *f.member->calculationDataY();
    VeskCompLoadCaseCollectionClass& lc = *y.LCCollection();
    lc.setMarkDesignMethod(f.member->markDesignMethod());
    if (lc.numberOfLoadCases() == 0) lc.CreateAndAddLoadCase11()->setToApply(true);
    lc.AdjustNumberOfLoadCombinations();
    VeskCompLoadCombinationDataClass* comb = lc.GetLoadCombination(1);
    comb->setAppliedAxis(true);
    for (McKCombinationCaseClass* set : comb->combinationCases()) set->GetCombinationFact(1)->setFact(1.0);
    for (const auto& [x, m] : moments) {
      auto* p = static_cast<VeskCompCheckPointClass*>(y.CreateAndAddCheckPoint(false));
      p->pointData.Distance = p->pointData.DistanceOrg = x;
      p->pointData.SpanIndex = 1;
      p->UpdateCombinationDataList(lc.numberOfLoadCombinations(), nullptr);
      p->UpdateLoadCaseDataList(1);
      p->SetInternalAction(at_Moment)->GetLoadCaseData(1)->setApplied(m);
    }
    return y;
  }
  // Not halted; every ratio finite and not negative, the largest a real
  // check (above 0, below the 999 of no capacity).
  static void ExpectRealRatios(const AxisMemberFixture& f) {
    EXPECT_TRUE(InputErrorCodes.IsEmpty());
    double largest = 0;
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
      for (ActionTypeSet t : {at_Axial, at_Shear, at_Moment, at_Combined, at_ShearAndBending, at_Deflect}) {
        const double r = Ratio(f.data()->GetCheckPoint(i), t);
        EXPECT_TRUE(std::isfinite(r) && r >= -1) << int(t);  // -1: no record
        largest = std::max(largest, r);
      }
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 999);
    ClearInputErrors();
  }
  // A bearing of 100 mm under the member at its first support.
  static VeskCompMemberRigidDataClass* SupportBearing(AxisMemberFixture& f, double x = 0, double width = 0) {
    VeskCompMemberRigidDataClass* rd = f.member->CreateAndAddMemberRigidData(true, OnAxis(x));
    rd->setRigidDataType(mrd_Support);
    rd->bearingDown()->setBearingType(bst_Rectangle);
    rd->bearingDown()->setLength(100);
    rd->bearingDown()->setWidth(width);
    rd->bearingDown()->setToApply(true);
    return rd;
  }
  // The support at x made of F7 hardwood loaded across its grain: f'p 10
  // MPa, category 2 phi 0.8, seasoned (k4 1); k1 of the combination 0.8.
  void TimberSupport(AxisMemberFixture& f, double x) {
    if (!hardwood) hardwood = job.AddTimber(QStringLiteral("Hardwood"), CST);
    TimberGradeClass* f7 = hardwood->GetGradeByName("F7");
    f7->limitStateSW()->setFp(10);
    f7->chiCase2()->setFp(0.8);
    VeskCompSupportMaterialClass* plate = f.member->FindMemberSupportOnDistance(x)->materialData();
    plate->setMaterialType(smt_Timber);
    plate->setTimberMaterial(hardwood);
    plate->setTimberGrade(f7);
    plate->setStructuralApplication(2);
    auto record = std::make_unique<SpanMaterialDataClass>(nullptr);
    plate->UpdateSpanDataProperties2(true, *record);
    record->spanData.Moisture = 12;
    f.member->FindMemberSupportOnDistance(x)->setSpanMaterialData(record.get());
    plates.push_back(std::move(record));
    for (McKCombinationCaseClass* set : f.data()->LCCollection()->GetLoadCombination(1)->combinationCases())
      set->setK1Beam(0.8);
  }
  TimberMaterialClass* hardwood = nullptr;
  std::vector<std::unique_ptr<SpanMaterialDataClass>> plates;
};

TEST_F(SteelDesignRouteTest, LimitStateMemberCapacityThroughTheDesignSteps) {
  auto f = Member(dmt_LimitState);
  Design(*f);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  ASSERT_NE(mid, nullptr);
  const CheckPointCombinationDataClass* R = mid->GetCombinationData(1);
  ASSERT_NE(R, nullptr);
  ASSERT_NE(R->steelData4100(), nullptr);
  const CombinationSteelProperties4100SaveDataType& C = R->steelData4100()->steelData;
  // Compact: Ze = min(S, 1.5 Z) = 633e3; Ms = 320 x 633e3 / 1e6 = 202.56 kNm.
  EXPECT_NEAR(C.Ms_x, 202.56, 1e-9);
  // Segment 0 .. 4000 between the full restraints: FF, kt = kl = kr = 1.
  EXPECT_EQ(R->steelData4100()->RestraintStr(), QStringLiteral("FF"));
  EXPECT_DOUBLE_EQ(C.Kt * C.Kl * C.Kr, 1.0);
  EXPECT_NEAR(C.Le, 4000, 1e-9);
  // Cl 5.3.2.4, beta_m -0.8 for the load between the restraints: ry (80 +
  // 50 beta_m) sqrt(250/fy) = 38.3 x 40 x 0.8839 = 1354.1 < 4000.
  EXPECT_FALSE(C.FLR);
  EXPECT_NEAR(C.FLRChkCalcValue, 1354.11, 0.01);
  // Quarter-point moments 15, 20, 15: alpha_m = 1.7 x 20 / sqrt(15^2 + 20^2 + 15^2) = 1.1662.
  EXPECT_NEAR(C.Om, 1.16619, 1e-5);
  // Mo = sqrt((pi^2 E Iy/Le^2)(G J + pi^2 E Iw/Le^2)) = sqrt(943 781 x 3.2916e10) = 176.25 kNm.
  EXPECT_NEAR(C.Moa, 176.254, 1e-3);
  // alpha_s = 0.6 (sqrt(1.1493^2 + 3) - 1.1493) = 0.5576; Mb = 0.5576 x 1.1662 x 202.56 = 131.73 kNm.
  EXPECT_NEAR(C.Os, 0.55764, 1e-5);
  EXPECT_NEAR(R->combData.Mbx, 131.727, 1e-3);
  // 20 / (0.9 x 131.727) = 20 / 118.555 = 0.1687.
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.168699, 1e-5);

  // phi Vv = 0.9 x 0.6 x 320 x 304 x 6.1 / 1000 = 320.44 kN; 10 / 320.44.
  const VeskCompCheckPointClass* quarter = At(*f, 1000);
  EXPECT_NEAR(quarter->GetCombinationData(1)->combData.Fbs, 356.045, 1e-3);
  EXPECT_NEAR(Ratio(quarter, at_Shear), 0.0312071, 1e-6);
  // M* 15 < 0.75 phi Ms = 136.7 (Cl 5.12.3): Vvm = Vv, shear with bending is
  // shear alone, V*/(phi Vv) = 0.0312, never the member's moment ratio.
  EXPECT_NEAR(Ratio(quarter, at_ShearAndBending), 0.0312071, 1e-6);
  // The governing ratio of the combination is the midspan moment.
  const CalculationCombinationDataClass* comb = f->data()->GetCombinationData(1);
  EXPECT_NEAR(comb->maxCriticalValues()->criticalData.CheckRatio, 0.168699, 1e-5);
  EXPECT_TRUE(f->data()->notFullyChecked.isEmpty()) << f->data()->notFullyChecked.join(u',').toStdString();
}

TEST_F(SteelDesignRouteTest, UniformMomentFactorGivesTheIssuesCapacity) {
  // alpha_m fixed at 1: Mb = 0.5576 x 202.56 = 112.96 kNm (the restraint
  // factor stays 1; 0.7 at a support would give 147.6).
  auto f = Member(dmt_LimitState);
  f->data()->GetSpanMaterialData(1)->spanData.ApplyOverRideAM = true;
  Design(*f);
  EXPECT_NEAR(At(*f, 2000)->GetCombinationData(1)->combData.Mbx, 112.955, 1e-3);
}

// The measured fault: a 310UB40.4 cantilever of 2700, fixed at its root and
// free at its tip, with beta_m fixed at 0 by the user, took Cl 5.3.2.4's
// lmax = 38.3 x 80 x 0.8839 = 2708 >= 2700 as full lateral restraint and Mb
// = Ms = 202.56 kNm. An FU segment goes through Cl 5.6: a 10 kN tip load at
// the shear centre, kl 1.0, le 2700: Mo = sqrt(2 071 398 x (1.256e10 +
// 4.4678e10)) = 344.33 kNm, alpha_s 0.7446, alpha_m 1.25: Cl 5.6.1.1 gives
// 1.25 x 0.7446 x 202.56 = 188.53 kNm; alpha_m in the buckling moment, Mob =
// 430.41, alpha_s 0.7945, Mb = 0.7945 x 202.56 = 160.94 kNm, the lesser.
TEST_F(SteelDesignRouteTest, ACantileverIsNeverFullyRestrainedByItsLength) {
  auto ub = steel_engine_test::Ub310Record();
  ub->spanData.ApplyOverRideBM = true;
  ub->spanData.OverRideBM = 0;
  auto f = MemberOn(dmt_LimitState, ub.get(), {0, 2700}, {mst_Fixed, mst_Free}, {"P", "10", "2700"});
  Design(*f);
  const VeskCompCheckPointClass* p = nullptr;
  for (int i = 1; i <= f->data()->numberOfCheckPoints() && !p; ++i) {
    const VeskCompCheckPointClass* q = f->data()->GetCheckPoint(i);
    if (q->distance() > 100 && q->distance() < 2600 && q->GetCombinationData(1)->steelData4100()) p = q;
  }
  ASSERT_TRUE(p);
  const CheckPointCombinationDataClass* R = p->GetCombinationData(1);
  const CombinationSteelProperties4100SaveDataType& C = R->steelData4100()->steelData;
  EXPECT_EQ(R->steelData4100()->RestraintStr(), QStringLiteral("FU"));
  EXPECT_FALSE(C.FLR);
  EXPECT_NEAR(C.Le, 2700, 1e-9);
  EXPECT_NEAR(C.Moa, 344.327, 0.01);
  EXPECT_NEAR(C.Om, 1.25, 1e-9);
  EXPECT_NEAR(C.Om * C.Os * C.Ms, 188.525, 0.01 * 188.525);
  EXPECT_NEAR(R->combData.Mbx, 160.941, 0.01 * 160.941);
  // The record keeps what the working prints: Mb before the free-end rule
  // and the rule's Mob, alpha_s and Mb'.
  EXPECT_NEAR(C.Mb_oh1, 188.525, 0.01 * 188.525);
  EXPECT_NEAR(C.Mob, 1.25 * C.Moa, 1e-9);
  EXPECT_NEAR(C.Osoh, 0.7945, 1e-3);
  EXPECT_NEAR(C.Mb_oh2, R->combData.Mbx, 1e-9);

  // The notes asked for at that point end with the free-end rule's own line.
  auto asked = MemberOn(dmt_LimitState, ub.get(), {0, 2700}, {mst_Fixed, mst_Free}, {"P", "10", "2700"});
  asked->member->compData.InfoResultType = at_Moment;
  asked->member->compData.InfoDistance = p->distanceOrg();
  asked->member->compData.InfoLoadCombination = 1;
  Design(*asked);
  const VeskCompCheckPointClass* q = At(*asked, p->distance());
  ASSERT_TRUE(q);
  const CheckPointCombinationDataClass* notes = q->GetCombinationData(1);
  ASSERT_GE(notes->numberOfResultInfo(), 2);
  EXPECT_EQ(notes->GetResultInfo(notes->numberOfResultInfo() - 1)->description(),
            QStringLiteral(" which gives the Nominal Member moment capacity Mb = 188.5 kNm "));
  EXPECT_EQ(notes->GetResultInfo(notes->numberOfResultInfo())->description(),
            QStringLiteral(" With a free end (Cl. 5.6.2) Mob = 1.25 x Moa = 430.4 kNm & Os = 0.795 gives Mb' = 160.9 kNm, adopted"));
}

// The height a designer gives the member load reaches the segment's kl
// (AS 4100 Table 5.6.3(2)). 310UB40.4 grade 300 over 4000, restrained
// laterally at both ends (LL: kt = kr = 1), alpha_m fixed at 1, under w =
// 30 kN/m dead, 1.35G: M* = 1.35 x 30 x 4^2 / 8 = 81 kNm.
// Shear centre: kl 1.0, le 4000, Mo 176.25, alpha_s 0.5576, phi Mb = 0.9 x
// 0.5576 x 202.56 = 101.66 kNm, ratio 0.797.
// Top flange: kl 1.4, le = 1.4 x 4000 = 5600; Mo = sqrt((pi^2 E Iy /
// le^2)(GJ + pi^2 E Iw / le^2)) = sqrt(481.52e3 x (1.256e10 + 1.0386e10))
// = 105.11 kNm (Cl 5.6.1.1); alpha_s = 0.6 (sqrt(1.9271^2 + 3) - 1.9271)
// = 0.3984; phi Mb = 0.9 x 0.3984 x 202.56 = 72.63 kNm: 81 fails, 1.115.
TEST_F(SteelDesignRouteTest, ALoadOnTheTopFlangeLengthensTheSegment) {
  const struct {
    LoadHeightTypeSet height;
    double kl, le, mo, phiMb, ratio;
  } rows[] = {
      {lht_Center, 1.0, 4000, 176.254, 101.66, 0.7968},
      {lht_Top, 1.4, 5600, 105.114, 72.63, 1.1153},
      {lht_Bottom, 1.0, 4000, 176.254, 101.66, 0.7968},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.height));
    auto f = Member(dmt_LimitState);
    VeskCompMemberClass& m = *f->member;
    m.GetRestraint(1, 1)->setTopType(mrt_Lateral);
    m.GetRestraint(2, 1)->setTopType(mrt_Lateral);
    m.GetRestraint(1, 1)->setBottomType(mrt_Lateral);
    m.GetRestraint(2, 1)->setBottomType(mrt_Lateral);
    f->data()->GetSpanMaterialData(1)->spanData.ApplyOverRideAM = true;
    // The member's own load, through its load cases as a calculation takes it.
    VeskCompMemberLoadClass* load = m.memberLoadsX()->CreateAndAddMemberLoad();
    load->setLoadCase(QStringLiteral("A"));
    load->setLoadType(QStringLiteral("U"));
    load->setMagnitude(QStringLiteral("30"));
    load->setLoadHeightType(row.height);
    ClearInputErrors();
    ASSERT_TRUE(BuildMemberAxisLoadCases(m, lat_XAxis));
    ASSERT_TRUE(BuildMemberCalculationLoadCases(m, lat_XAxis));
    StoreCalculationLoadCases(m, lat_XAxis);
    ASSERT_EQ(f->data()->calcLCCollection()->GetLoadCase(1)->calcData.LoadHeightType, row.height);
    Design(*f);
    const VeskCompCheckPointClass* mid = At(*f, 2000);
    ASSERT_NE(mid, nullptr);
    const CheckPointCombinationDataClass* R = mid->GetCombinationData(1);
    const CombinationSteelProperties4100SaveDataType& C = R->steelData4100()->steelData;
    // Both flanges held at each end: each end is fully restrained (AS 4100
    // Cl 5.4.2.1), and 4000 is too long a segment to count as fully
    // laterally restrained (Cl 5.3.2.4).
    EXPECT_EQ(R->steelData4100()->RestraintStr(), QStringLiteral("FF"));
    EXPECT_EQ(R->combData.LoadHeightType, row.height);
    EXPECT_DOUBLE_EQ(C.Kl, row.kl);
    EXPECT_NEAR(C.Le, row.le, 1e-9);
    EXPECT_NEAR(C.Moa, row.mo, 0.01);
    EXPECT_NEAR(0.9 * R->combData.Mbx, row.phiMb, 0.01);
    EXPECT_NEAR(Ratio(mid, at_Moment), row.ratio, 1e-3);
  }
}

// Table 5.6.3(2) reads where the load is, not where the check point is:
// the points 0.001 mm beside an inner support, where a continuous beam's
// hogging peaks, lie in a segment loaded along its length. 310UB40.4 grade
// 300, two spans, F at the supports, w = 10 kN/m on the top flange: kl 1.4
// at every point of the segment.
// Two spans of 4000, alpha_m fixed at 1: le 5600, Mo 105.11, alpha_s
// 0.3984, Mb = 0.3984 x 202.56 = 80.70 kNm (kl 1.0 beside the support gave
// le 4000 and 112.96). M* = wL^2/8 = 20 kNm over the support: 20 / (0.9 x
// 80.70) = 0.275 (0.197 at kl 1.0).
// Two spans of 8000, the segment's own alpha_m: M 0, 40, 40, 0, -80 kNm at
// its ends and quarter points, alpha_m = 1.7 x 80 / sqrt(40^2 + 40^2) =
// 2.404; le 11200: Py = pi^2 x 200000 x 7.65e6 / 11200^2 = 120 380 N, Mo =
// sqrt(120 380 x (1.256e10 + pi^2 x 200000 x 165e9 / 11200^2)) = sqrt(120
// 380 x 1.5156e10) = 42.71 kNm, alpha_s = 0.6 (sqrt(4.7426^2 + 3) - 4.7426)
// = 0.1838, Mb = 2.404 x 0.1838 x 202.56 = 89.5 kNm (130.4 at kl 1.0). M* =
// 80 kNm beside the support: 80 / (0.9 x 89.5) = 0.993 (0.682 at kl 1.0).
TEST_F(SteelDesignRouteTest, ATopFlangeLoadBesideAnInnerSupportActsWithinTheSegment) {
  const struct {
    double span;
    bool alphaMOne;
    double alphaM, le, mb;
  } rows[] = {{4000, true, 1.0, 5600, 80.70}, {8000, false, 2.404, 11200, 89.5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.span);
    auto f = MemberOn(dmt_LimitState, nullptr, {0, row.span, 2 * row.span}, {mst_Pin, mst_Pin, mst_Pin},
                      {"U", "10", "0"}, lht_Top);
    SpanMaterialDataClass* first = f->data()->GetSpanMaterialData(1);
    first->spanData.ApplyOverRideAM = row.alphaMOne;
    SpanMaterialDataClass* second = f->data()->GetSpanMaterialData(2);
    second->basicData = first->basicData;
    second->spanData = first->spanData;
    Design(*f);
    const double beside[] = {row.span - 0.001, row.span + 0.001, row.span / 2};
    for (double x : beside) {
      SCOPED_TRACE(x);
      const VeskCompCheckPointClass* p = At(*f, x);
      ASSERT_NE(p, nullptr);
      const CheckPointCombinationDataClass* R = p->GetCombinationData(1);
      ASSERT_NE(R->steelData4100(), nullptr);
      const CombinationSteelProperties4100SaveDataType& C = R->steelData4100()->steelData;
      EXPECT_EQ(R->steelData4100()->RestraintStr(), QStringLiteral("FF"));
      EXPECT_DOUBLE_EQ(C.Kl, 1.4);
      EXPECT_NEAR(C.Le, row.le, 1e-9);
      EXPECT_NEAR(C.Om, row.alphaM, 1e-3);
      EXPECT_NEAR(R->combData.Mbx, row.mb, 0.05);
    }
    // wL^2/8 over the support: 20 kNm (4000) and 80 kNm (8000).
    const double hogging = 10 * row.span * row.span / 8e6;
    EXPECT_NEAR(Ratio(At(*f, row.span - 0.001), at_Moment), hogging / (0.9 * row.mb), 2e-3);
  }
}

// One combination, one load height: the most severe of the cases it
// applies. 310UB40.4 grade 300 over 4000, LL, alpha_m fixed at 1; G 10 kN/m
// at the shear centre, Q 9 kN/m on the top flange, 1.2G + 1.5Q: M* = (12 +
// 13.5) x 4^2 / 8 = 51 kNm. Top flange: kl 1.4, phi Mb = 0.9 x 80.70 =
// 72.63, ratio 0.702 (G's larger moment chose the shear centre: kl 1.0,
// 0.502). A case the combination leaves out (factor 0) does not count:
// 1.2G alone stays at the shear centre, kl 1.0.
TEST_F(SteelDesignRouteTest, AMixedCombinationTakesItsMostSevereLoadHeight) {
  const struct {
    double liveFactor;
    LoadHeightTypeSet height;
    double kl, ratio;
  } rows[] = {{1.5, lht_Top, 1.4, 0.7022}, {0, lht_Center, 1.0, 24 / 101.66}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.liveFactor);
    auto f = MemberOn(dmt_LimitState, nullptr, {0, 4000}, {mst_Pin, mst_Pin}, {"U", "10", "0"}, lht_Center);
    f->AddCase({"U", "9", "0"})->calcData.LoadHeightType = lht_Top;
    f->SetFactor(1, 1, 1.2);
    f->SetFactor(1, 2, row.liveFactor);
    VeskCompMemberClass& m = *f->member;
    for (int i = 1; i <= 2; ++i) {
      m.GetRestraint(i, 1)->setTopType(mrt_Lateral);
      m.GetRestraint(i, 1)->setBottomType(mrt_Lateral);
    }
    f->data()->GetSpanMaterialData(1)->spanData.ApplyOverRideAM = true;
    Design(*f);
    const CheckPointCombinationDataClass* R = At(*f, 2000)->GetCombinationData(1);
    EXPECT_EQ(R->combData.LoadHeightType, row.height);
    EXPECT_DOUBLE_EQ(R->steelData4100()->steelData.Kl, row.kl);
    EXPECT_NEAR(Ratio(At(*f, 2000), at_Moment), row.ratio, 1e-3);
  }
}

TEST_F(SteelDesignRouteTest, CompressionWithBending) {
  auto f = Member(dmt_LimitState);
  Design(*f, -100);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  const CheckPointSteelProperties4100SaveDataType& P = mid->steelData4100()->steelData;
  const CombinationSteelProperties4100SaveDataType& C = mid->GetCombinationData(1)->steelData4100()->steelData;
  // Column lengths 4000 between the member's ends; no G13 set counts as 1.
  // Ns = 5210 x 320 / 1000 = 1667.2 kN. About x, r 129: lambda_n = 31.01 x
  // 1.1314 = 35.08, alpha_b 0: alpha_c = 0.9243, Ncx = 1541.06 kN; about y,
  // r 38.3: lambda_n = 118.16, alpha_c = 0.4305, Ncy = 717.76 kN.
  EXPECT_NEAR(P.Ns, 1667.2, 1e-9);
  EXPECT_NEAR(P.Ncx, 1541.06, 0.01);
  EXPECT_NEAR(P.Ncy, 717.765, 0.01);
  // 100 / (0.9 x 717.76) = 0.1548.
  EXPECT_NEAR(Ratio(mid, at_Axial), 0.154802, 1e-5);
  // Cl 8.3.2: Mrx = min(Ms, 1.18 Ms (1 - 100/(0.9 x 1667.2))) = 202.56;
  // Cl 8.4.2.2: Mix = 202.56 (1 - 100/(0.9 x 1541.06)) = 187.96;
  // Cl 8.4.4.1: Mox = 131.73 (1 - 100/(0.9 x 717.76)) = 111.34;
  // ratio 20 / (0.9 x 111.34) = 0.1996.
  EXPECT_NEAR(C.Mrx, 202.56, 1e-9);
  EXPECT_NEAR(C.Mox, 111.336, 1e-3);
  EXPECT_NEAR(Ratio(mid, at_Combined), 0.199596, 1e-5);
}

TEST_F(SteelDesignRouteTest, AnAngleBucklesAboutItsMinorPrincipalAxis) {
  // 75x75x6EA, A 866, rx = ry 22.9, rmin 14.6, fy 320, kf 1 (alpha_b 0.5),
  // N* = -10 kN over column lengths of 4000 (Cl 6.3.3): about the minor
  // principal axis lambda_n = 4000/14.6 x sqrt(320/250) = 309.96, alpha_a
  // 6.667, lambda 313.30, eta 0.9773, xi 0.58159, alpha_c = 0.075898;
  // Nc = 0.075898 x 866 x 320/1000 = 21.033 kN about both axes (on ry 22.9
  // it would be 47.64 kN, 2.3 times too much). 10/(0.9 x 21.033) = 0.5283.
  const auto angle = Angle75x75x6(1);
  auto f = Member(dmt_LimitState, 0, angle.get());
  Design(*f, -10);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  const CheckPointSteelProperties4100SaveDataType& P = mid->steelData4100()->steelData;
  EXPECT_NEAR(P.Ncx, 21.0328, 1e-3);
  EXPECT_NEAR(P.Ncy, 21.0328, 1e-3);
  EXPECT_NEAR(P.Nc, 21.0328, 1e-3);
  EXPECT_NEAR(Ratio(mid, at_Axial), 0.528275, 1e-5);
}

// An angle whose grade has no kf (0), a kind the section calculation does
// not cover: in compression the member is refused with a message, never
// designed with kf = 1; in tension, which needs no kf, it is designed.
TEST_F(SteelDesignRouteTest, AnUnknownFormFactorRefusesTheCompressionCheck) {
  const auto angle = Angle75x75x6(0);
  for (double axial : {-10.0, 10.0}) {
    SCOPED_TRACE(axial);
    auto f = Member(dmt_LimitState, 0, angle.get());
    VeskHeadlessMessages().clear();
    const bool designed = DesignSteps(*f, axial);
    EXPECT_EQ(designed, axial > 0);
    EXPECT_EQ(InputErrorCodes.Contains(icc_CalculationHalted), axial < 0);
    QStringList shown;
    for (const auto& r : VeskHeadlessMessages().records()) shown << r.Text;
    EXPECT_EQ(shown.join(u' ').contains(QStringLiteral("form factor kf")), axial < 0);
    VeskHeadlessMessages().clear();
    ClearInputErrors();
  }
}

TEST_F(SteelDesignRouteTest, TheDetailRequestGetsItsExplanatoryLines) {
  // The request names the point at 2000 for bending in combination 1:
  // lmax = 38.3 (80 - 50 x 0.8) sqrt(250/320) = 1354 mm (Cl 5.3.2.4, beta_m
  // -0.8 for the load between the restraints) against
  // the 4000 segment; Moa 176.25 kNm, alpha_m 1.166, alpha_s 0.5576, Mb
  // 131.73 kNm. A request for another combination gets no lines.
  for (int asked : {1, 2}) {
    SCOPED_TRACE(asked);
    auto f = Member(dmt_LimitState);
    f->member->compData.InfoResultType = at_Moment;
    f->member->compData.InfoDistance = 2000;
    f->member->compData.InfoLoadCombination = asked;
    Design(*f);
    const CheckPointCombinationDataClass* R = At(*f, 2000)->GetCombinationData(1);
    QStringList lines;
    for (int i = 1; i <= R->numberOfResultInfo(); ++i) {
      EXPECT_EQ(R->GetResultInfo(i)->resultType(), at_Moment);
      lines << R->GetResultInfo(i)->description();
    }
    if (asked != 1) {
      EXPECT_TRUE(lines.isEmpty());
      continue;
    }
    ASSERT_EQ(lines.size(), 9);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Critical Bending Stress  (")));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("at: 2000mm from LHE using AS4100:1998"));
    EXPECT_EQ(lines[3], QStringLiteral("Restraint spacing to compression edge or flange = 4000 mm"));
    EXPECT_EQ(lines[4], QStringLiteral("Max restraint spacing to be considered fully restrained = 1354 mm  (Cl. 5.3.2.4)"));
    EXPECT_EQ(lines[5], QStringLiteral("Section considered (as Equal flange I-Section) NOT fully laterally restrained "));
    EXPECT_EQ(lines[6], QStringLiteral(" Reference bucking moment Moa = 176 kNm"));
    EXPECT_EQ(lines[7], QStringLiteral("Now, using Clause 5.6.1.1(a) Om = 1.17 & Os = 0.56"));
    EXPECT_EQ(lines[8], QStringLiteral(" which gives the Nominal Member moment capacity Mb = 131.7 kNm "));
  }
}

TEST_F(SteelDesignRouteTest, ShearWithBendingTakesItsCapacityFactor) {
  // w 100 kN/m: at 1000, M* = 100 x 1 x 3/2 = 150 kNm > 0.75 phi Ms = 136.7
  // and V* = 100 kN. Cl 5.12.3: Vvm = Vv (2.2 - 1.6 x 150/182.30) = 356.04 x
  // 0.88352 = 314.57 kN; V*/(phi Vvm) = 100/(0.9 x 314.57) = 0.3532 (without
  // phi 0.3179, on the unsafe side).
  auto f = Member(dmt_LimitState, 100);
  Design(*f);
  const VeskCompCheckPointClass* quarter = At(*f, 1000);
  const CombinationSteelProperties4100SaveDataType& C = quarter->GetCombinationData(1)->steelData4100()->steelData;
  EXPECT_TRUE(C.CheckShearBending);
  EXPECT_NEAR(C.Vvm, 314.572, 1e-3);
  EXPECT_NEAR(C.LSB_V_oVs, 0.353214, 1e-5);
  // M* <= phi Ms: the check is V*/(phi Vvm) alone, whatever the member's Mb.
  EXPECT_NEAR(Ratio(quarter, at_ShearAndBending), 0.353214, 1e-5);
  EXPECT_NEAR(quarter->GetCombinationData(1)->steelData4100()->GetLSB_M_oMs(1), 150 / 182.304, 1e-5);
}

TEST_F(SteelDesignRouteTest, WorkingStressMemberThroughTheDesignSteps) {
  auto f = Member(dmt_PermissibleStress);
  Design(*f);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  const CheckPointCombinationDataClass* R = mid->GetCombinationData(1);
  // lambda = 4000 / 38.3 = 104.44; B = 2 650 000 / lambda^2 = 242.95;
  // A = B sqrt(1 + (lambda 10.2/304)^2/20) = 308.65; Fob = 1.2 A (UB, T/tw
  // 1.67 <= 2, web 46.5 <= 1344/sqrt(320)) = 370.38 > fy:
  // Fbx = (0.95 - 0.5 sqrt(320/370.38)) 320 = 155.28 MPa (Eq10).
  EXPECT_NEAR(mid->checkData.s1, 104.4386, 1e-4);
  EXPECT_NEAR(R->combData.Fbx, 155.280, 1e-3);
  ASSERT_NE(mid->steelData(), nullptr);
  EXPECT_EQ(mid->steelData()->GetEqnArray(2), Eq10);
  // fb = 20e6 / 568e3 = 35.21 MPa; 35.21 / 155.28 = 0.2268.
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.226760, 1e-5);
  // Fp = 0.37 fy = 118.4 (5.92e5/46.5^2 = 274 does not bind); fv = 10e3 /
  // (6.1 x 304) = 5.393 MPa; 5.393 / 118.4 = 0.04555.
  const VeskCompCheckPointClass* quarter = At(*f, 1000);
  EXPECT_NEAR(quarter->GetCombinationData(1)->combData.fp, 118.4, 1e-9);
  EXPECT_NEAR(Ratio(quarter, at_Shear), 0.0455454, 1e-6);
  EXPECT_TRUE(f->data()->notFullyChecked.isEmpty());
}

TEST_F(SteelDesignRouteTest, WorkingStressColumnBucklesOverItsEffectiveLength) {
  // N* = -100 kN, fa = 100e3/5210 = 19.194 MPa; column lengths 4000. AS 1250
  // Fac = 0.6 (a - sqrt(a^2 - fy fo)), fo = pi^2 E/lambda^2, eta = 3e-5
  // lambda^2, a = (fy + (1 + eta) fo)/2. Unset G13: about y lambda =
  // 4000/38.3 = 104.44, fo 180.97, Fac 82.06 MPa, ratio 0.2339. G13 2:
  // lambda 208.88, fo 45.24, Fac 22.44 MPa, ratio 0.8552.
  struct Row {
    double g13, slenderness, ratio;
  } const rows[] = {{0, 104.438642, 0.233897}, {2, 208.877285, 0.855238}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.g13);
    auto f = Member(dmt_PermissibleStress);
    if (r.g13 > 0) {
      f->member->GetMemberSpan(1)->columnRestraintData()->xAxisData()->setG13(r.g13);
      f->member->GetMemberSpan(1)->columnRestraintData()->yAxisData()->setG13(r.g13);
    }
    Design(*f, -100);
    const VeskCompCheckPointClass* mid = At(*f, 2000);
    EXPECT_NEAR(mid->checkData.s3, r.slenderness, 1e-5);
    EXPECT_NEAR(Ratio(mid, at_Axial), r.ratio, 1e-5);
  }
}

// AS 1250-1981 Cl 8.1 on the 4000 span at w 35 kN/m with N* -200 kN and
// G13 0.7 about both axes: fa = 200e3/5210 = 38.39 MPa; l/r x 21.71, y
// 73.11: Fcx 189.11, Fcy 135.78 MPa, Fac 135.78, fa/Fac = 0.2827; Fco =
// pi^2 E/21.71^2 = 4189.8, 1 - fa/(0.6 Fco) = 0.98473. M* = 35 x 4^2/8 =
// 70 kNm, fb = 70e6/568e3 = 123.24 MPa on Fbx 155.28 (lateral buckling
// over 4000): the load between the supports gives Cm 1.0, 123.24/0.98473/
// 155.28 = 0.8060 and 0.2827 + 0.8060 = 1.0887, which fails. G13 taken as
// Cm would have given 0.2827 + 0.7 x 0.8060 = 0.8469, a pass.
TEST_F(SteelDesignRouteTest, WorkingStressBeamColumnTakesCmOfItsSpanNotG13) {
  auto f = Member(dmt_PermissibleStress, 35);
  f->member->GetMemberSpan(1)->columnRestraintData()->xAxisData()->setG13(0.7);
  f->member->GetMemberSpan(1)->columnRestraintData()->yAxisData()->setG13(0.7);
  Design(*f, -200);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  EXPECT_NEAR(Ratio(mid, at_Axial), 0.282717, 1e-5);
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.805967, 1e-5);
  EXPECT_NEAR(Ratio(mid, at_Combined), 1.088684, 1e-5);
}

TEST_F(SteelDesignRouteTest, WorkingStressTensionStillChecksTheCompressionFlange) {
  // w 20: M* = 40 kNm, fb = 40e6/568e3 = 70.42 MPa; N* = +50 kN, fa =
  // 50e3/5210 = 9.60 MPa. fb/(0.66 fy) = 70.42/211.2 = 0.3334, but the
  // compression flange keeps (70.42 - 9.60)/155.28 = 0.3917 against Fbx;
  // axial 9.60/(0.6 x 320) = 0.0500; combined 0.4417.
  auto f = Member(dmt_PermissibleStress, 20);
  Design(*f, 50);
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.391715, 1e-5);
  EXPECT_NEAR(Ratio(mid, at_Axial), 0.049984, 1e-5);
  EXPECT_NEAR(Ratio(mid, at_Combined), 0.441699, 1e-5);
  EXPECT_EQ(mid->steelData()->GetEqnArray(10), Eq15);
}

TEST_F(SteelDesignRouteTest, WebBearingUnderAnEndSupport) {
  auto f = Member(dmt_LimitState);
  SupportBearing(*f);
  Design(*f);
  // R = wL/2 = 20 kN over Rbl 100 at the member's end (Cl 5.13):
  // Bbf = 100 + 2.5 x 10.2 = 125.5; Rby = 1.25 x 125.5 x 6.1 x 320 / 1000 = 306.22 kN;
  // d1 = 304 - 2 x 10.2 = 283.6, bb = 125.5 + 283.6/2 = 267.3 (Fig 5.13.1.1),
  // Ns = 6.1 x 267.3 x 320 / 1000 = 521.77 kN; le/r = 2.5 d1/tw = 116.23,
  // lambda_n = 116.23 sqrt(320/250) = 131.50, alpha_b 0.5: alpha_c =
  // 0.3348, Rbb = 174.70 kN = Rb (Cl 5.13.4); 20 / (0.9 x 174.70) = 0.1272.
  const CalcReactionClass* react = f->data()->GetReaction(1);
  const ReactionBearingDataSaveDataType& b = react->GetCombData(1)->lateralBearing()->bearingData;
  EXPECT_NEAR(b.CombReact, 20.0, 1e-9);
  EXPECT_NEAR(b.f_F, 0.127203, 1e-5);
  EXPECT_NEAR(f->data()->GetCombinationData(1)->bearingRatio(), 0.127203, 1e-5);
  const VeskCompCheckPointClass* beside = At(*f, 0.001);
  ASSERT_NE(beside->webStiffner, nullptr);
  EXPECT_NEAR(beside->webStiffner->stiffnerData.Rby, 306.22, 1e-6);
  const WebStiffnerSaveDataType& w = beside->webStiffner->stiffnerData;
  EXPECT_NEAR(w.Rbb, 174.704, 1e-3);
  // What the bearing text prints: the web's own column.
  EXPECT_NEAR(w.WebNs, 521.770, 1e-3);
  EXPECT_NEAR(w.WebLe, 709.0, 1e-9);
  EXPECT_NEAR(w.WebLamn, 131.499, 1e-3);
  EXPECT_NEAR(w.WebAlphaC, 0.33483, 1e-5);
  // The point at the reaction takes no shear ratio: its shear goes into the support.
  EXPECT_TRUE(beside->checkData.ShearOverSupport);
  EXPECT_LT(Ratio(beside, at_Shear), 1e-12);
}

TEST_F(SteelDesignRouteTest, TimberSupportCrushesUnderTheReaction) {
  // R = 20 kN on 100 x 45 of F7 across its grain: 20e3/4500 = 4.444 MPa
  // against phi k1 k4 k6 k7 f'p = 0.8 x 0.8 x 1 x 1 x 1 x 10 = 6.4 MPa (at
  // the member's end k7 = 1): ratio 0.6944, above the web's 0.1362. Working
  // stress has no such check and says so.
  for (DesignMethodTypeSet method : {dmt_LimitState, dmt_PermissibleStress}) {
    SCOPED_TRACE(int(method));
    auto f = Member(method);
    SupportBearing(*f, 0, 45);
    TimberSupport(*f, 0);
    Design(*f);
    const ReactionBearingDataSaveDataType& b = f->data()->GetReaction(1)->GetCombData(1)->supportChrushing()->bearingData;
    const bool ls = method == dmt_LimitState;
    EXPECT_EQ(f->data()->notFullyChecked.contains(QStringLiteral("Support crushing checks not run")), !ls);
    if (!ls) {
      EXPECT_FALSE(b.Failed);
      continue;
    }
    EXPECT_TRUE(b.Failed);  // the check ran
    EXPECT_NEAR(b.BearingArea, 4500, 1e-9);
    EXPECT_NEAR(b.AllowableBearingStress, 6.4, 1e-9);
    EXPECT_NEAR(b.f_F, 0.694444, 1e-6);
    EXPECT_NEAR(Ratio(At(*f, 0.001), at_SupportCrushing), 0.694444, 1e-6);
    EXPECT_NEAR(f->data()->GetCombinationData(1)->bearingRatio(), 0.694444, 1e-6);
    // The first support is not the last: no axial bearing there.
    EXPECT_FALSE(f->data()->GetReaction(1)->GetCombData(1)->axialBearing()->bearingData.Failed);
  }
}

TEST_F(SteelDesignRouteTest, AColumnCrushesItsLastSupportWithItsAxialForce) {
  // N* = -100 kN at the last support (4000) on F7 (6.4 MPa as above, k7 1
  // at the end). Without a sized base plate the section bears with its
  // effective depth and the lesser of its width and the bearing's:
  // 304 x min(165, 200) = 50160 mm^2, 100e3/50160 = 1.9936 MPa, ratio
  // 0.31150. On a base plate 250 long of a size 200 deep and 150 wide:
  // 250 x 200 = 50000 mm^2, 2.0 MPa, ratio 0.3125. A timber plate keeps its
  // steel choice unsaved beside it: the section bears as without a plate,
  // before and after a reopen. In tension the upper bearing, not applied
  // here, would take it: no axial check.
  struct Row {
    const char* what;
    bool plate;
    SpanMaterialTypeSet plateType;
    double N, area, ratio;
  } const rows[] = {{"no base plate", false, smt_Steel, -100, 50160, 0.311503},
                    {"base plate", true, smt_Steel, -100, 50000, 0.3125},
                    {"timber base plate", true, smt_Timber, -100, 50160, 0.311503},
                    {"tension", false, smt_Steel, 100, 0, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto f = Member(dmt_LimitState);
    SpanMaterialDataClass& r = *f->data()->GetSpanMaterialData(1);
    r.spanData.EffectiveDepth = 304;
    r.spanData.EffectiveWidth = 165;
    SupportBearing(*f, 4000, 200);
    TimberSupport(*f, 4000);
    if (row.plate) {
      SteelMaterialClass* flat = job.AddSteel(QStringLiteral("Flat"), SP, QStringLiteral("200x150"), QStringLiteral("250"));
      flat->GetSize(1)->setDepth(200);
      flat->GetSize(1)->setWidth(150);
      VeskCompAxialSupportMaterialDataClass* base = f->member->axialMemberSupport()->basePlateMaterialData();
      base->setLength(250);
      base->setMaterialType(row.plateType);
      base->steel()->setMaterialSize(flat->GetSize(1));
    }
    Design(*f, row.N);
    const CalcReactionClass* last = f->data()->GetReaction(2);
    const ReactionBearingDataSaveDataType& b = last->GetCombData(1)->axialBearing()->bearingData;
    EXPECT_EQ(b.Failed, row.ratio > 0);  // whether the check ran
    EXPECT_NEAR(b.BearingArea, row.area, 1e-9);
    EXPECT_NEAR(b.f_F, row.ratio, 1e-6);
    // The lateral 20 kN on 100 x 200 gives 1.0/6.4 = 0.15625.
    EXPECT_NEAR(last->GetCombData(1)->supportChrushing()->bearingData.f_F, 0.15625, 1e-6);
    EXPECT_NEAR(Ratio(At(*f, 3999.999), at_SupportCrushing), std::max(row.ratio, 0.15625), 1e-6);
    // The rigid point keeps the direction of its lateral reaction (down).
    EXPECT_FALSE(f->data()->FindMemberRigidDataAtDistance(4000)->GetCombData(1)->upApplied());
  }
}

TEST_F(SteelDesignRouteTest, AxialShorteningAddsUpOverTheMember) {
  // N* = -100 kN on every point: N L / (E A) = -100 x 4000 x 1000 /
  // (200000 x 5210) = -0.383877 mm, in both design methods.
  for (DesignMethodTypeSet method : {dmt_LimitState, dmt_PermissibleStress}) {
    SCOPED_TRACE(int(method));
    auto f = Member(method);
    Design(*f, -100);
    EXPECT_NEAR(f->data()->GetTotalAxialStrain(1), -0.383877, 1e-6);
  }
}

TEST_F(SteelDesignRouteTest, FastenerBearingGetsOnlyTheFastenerCheck) {
  auto f = Member(dmt_LimitState);
  VeskCompMemberRigidDataClass* rd = SupportBearing(*f);
  rd->bearingDown()->setBearingType(bst_Fastener);
  VeskCompFastenerClass* bolts = rd->bearingDown()->fastener();
  ASSERT_NE(bolts, nullptr);
  bolts->setFastenerType(cft_Bolt);
  bolts->setShankDiameter(16);
  bolts->setNumberOfRow(1);
  bolts->setPlateThickness(10);
  bolts->setPlateGrade(410);
  Design(*f);
  const VeskCompCheckPointClass* beside = At(*f, 0.001);
  // One bolt carries the whole reaction, 20 kN, against one bolt's design capacity.
  SteelFastenerGroup g;
  g.shankDiameter = 16;
  g.plateThickness = 10;
  g.plateGrade = 410;
  g.numberOfColumn = bolts->numberOfColumn();
  const double capacity = CalculateSteelFastenerCapacity(*f->data()->GetSpanMaterialData(1), g).connectCapacity;
  ASSERT_GT(capacity, 0);
  EXPECT_NEAR(Ratio(beside, at_FastenerBearing), 20.0 / capacity / g.numberOfColumn, 1e-9);
  EXPECT_EQ(beside->webStiffner, nullptr);
  EXPECT_DOUBLE_EQ(f->data()->GetReaction(1)->GetCombData(1)->lateralBearing()->bearingData.f_F, 0);
}

TEST_F(SteelDesignRouteTest, BiaxialSpanFailsOnTheMemberCheck) {
  // Mx* = 45 x 4^2/8 = 90 kNm at 2000, alpha_m 1: Mbx = 112.96; My* = 15 kNm
  // at the same distance on the Y axis. Without axial force the column's
  // effective length factor changes nothing.
  for (double g13 : {0.0, 2.0}) {
    SCOPED_TRACE(g13);
    auto f = Member(dmt_LimitState, 45);
    f->data()->GetSpanMaterialData(1)->spanData.ApplyOverRideAM = true;
    if (g13 > 0) f->member->GetMemberSpan(1)->columnRestraintData()->xAxisData()->setG13(g13);
    Design(*f);
    VeskCompCalculationDataClass& y = YPoints(*f, {{1000, 10}, {2000, 15}, {3000, 10}});
    CheckSteelBiaxialBending(*f->member, 1);
    // Section (Cl 8.3.4): 90/(0.9 x 202.56) + 15/(0.9 x 44.50) = 0.494 + 0.375 = 0.868;
    // member (Cl 8.4.5.1): (90/(0.9 x 112.96))^1.4 + (15/(0.9 x 44.50))^1.4 = 0.843 + 0.253 = 1.096.
    EXPECT_NEAR(Ratio(At(*f, 2000), at_BiAxial), 1.09609, 1e-4);
    EXPECT_NEAR(Ratio(y.CheckPointOnDistanceInd(false, 2000), at_BiAxial), 1.09609, 1e-4);
  }
}

// The lipped channel 150 x 64 x 15 x 2.4 G450 (SteelEngineTestSupport.h) as
// a 3000 column between pins, held about y at 1500 by a column restraint,
// N* = 130 kN. AS/NZS 4600 Cl 3.4.3 (test_steel_cold_formed_compression.cpp):
// with the restraint full, twist held at 1500, Nc = 144.1 kN, phi Nc = 0.85
// x 144.1 = 122.5 and 130/122.5 = 1.061, which fails (flexure alone gave
// 168 kN and passed at 0.91); with it lateral only the channel twists over
// 3000: Nc = 63.5 kN, 130/(0.85 x 63.5) = 2.408.
TEST_F(SteelDesignRouteTest, ALippedChannelColumnBucklesFlexuralTorsionally) {
  for (const auto& [type, ratio] : {std::pair{mrt_Full, 1.06106}, std::pair{mrt_Lateral, 2.40776}}) {
    SCOPED_TRACE(int(type));
    auto channel = steel_engine_test::Lipped(CPR);
    channel->spanData.Phicomp = 0.85;
    channel->spanData.PhiMoment = channel->spanData.PhiShear = channel->spanData.PhiTens = 0.9;
    auto f = MemberOn(dmt_LimitState, channel.get(), {0, 3000}, {mst_Pin, mst_Pin}, {"U", "0", "0"});
    VeskCompMemberRestraintClass* girt = f->member->CreateAndAddRestraint(OnAxis(1500), 4);
    girt->setTopType(type);
    girt->setBottomType(type);
    Design(*f, -130);
    const VeskCompCheckPointClass* mid = nullptr;
    for (int i = 1; i <= f->data()->numberOfCheckPoints() && !mid; ++i)
      if (const double d = f->data()->GetCheckPoint(i)->distance(); d > 100 && d < 1400) mid = f->data()->GetCheckPoint(i);
    ASSERT_TRUE(mid);
    EXPECT_NEAR(mid->checkData.restraintDistanceColX, 3000, 1e-9);
    EXPECT_NEAR(mid->checkData.restraintDistanceColY, 1500, 1e-9);
    EXPECT_NEAR(Ratio(mid, at_Axial), ratio, 0.002 * ratio);
    EXPECT_NEAR(TwistRestraintLength(*f->member, mid->distance()), type == mrt_Full ? 1500 : 3000, 1e-9);
    EXPECT_TRUE(f->data()->notFullyChecked.isEmpty()) << f->data()->notFullyChecked.join(u',').toStdString();
  }
}

TEST_F(SteelDesignRouteTest, ColdFormedBiaxialBucklesOverTheEffectiveLength) {
  // A purlin record (450 MPa, Ae 400) with Ix 2.0e6, N* 30 kN in
  // compression, w 2 kN/m (Mx* 4 kNm at 2000), column lengths 4000, G13 2
  // about x; the Y axis carries no moment. Ne,x = pi^2 x 200000 x 2.0e6 /
  // (2 x 4000)^2 = 61.685 kN, alpha_nx = 1 - 30/61.685 = 0.51365 (over 4000
  // alone 246.74 kN and 0.87841). AS/NZS 4600 Cl 3.5.1: n + mx/alpha_nx with
  // n = 30/(0.9 Nc) above 0.15 and mx = 4/(0.9 Mbx).
  const auto section = steel_engine_test::ColdFormedRecord(ZPR, 450);
  section->spanData.PhiBear = 0.9;
  section->spanData.d1 = 250;
  section->spanData.GJf = 8e8;
  section->setIxx(2.0e6);
  double ratios[2] = {};
  for (int k : {0, 1}) {
    SCOPED_TRACE(k);
    auto f = Member(dmt_LimitState, 2, section.get());
    if (k == 1) f->member->GetMemberSpan(1)->columnRestraintData()->xAxisData()->setG13(2);
    Design(*f, -30);
    YPoints(*f, {{1000, 0}, {2000, 0}, {3000, 0}});
    CheckSteelBiaxialBending(*f->member, 1);
    const VeskCompCheckPointClass* mid = At(*f, 2000);
    ASSERT_NEAR(SteelColumnLength(*mid, lat_XAxis), k == 1 ? 8000 : 4000, 1e-9);
    const double n = 30 / (0.9 * mid->steelData4100()->steelData.Nc);
    const double mx = 4 / (0.9 * mid->GetCombinationData(1)->combData.Fbx);
    ASSERT_GT(n, 0.15);
    ratios[k] = Ratio(mid, at_BiAxial);
    EXPECT_NEAR(ratios[k], n + mx / (k == 1 ? 0.513658 : 0.878414), 1e-5);
  }
  EXPECT_GT(ratios[1], ratios[0]);
}

TEST_F(SteelDesignRouteTest, EveryDefaultKindGivesFiniteRatiosWithoutHalting) {
  struct Row {
    const char* material;
    const char* size;
    const char* grade;
  };
  const Row rows[] = {
      {"Universal Beams", "610UB125", "300"},          {"Universal Columns", "200UC46.2", "300"},
      {"Parallel Flange Channels", "300PFC", "300"},   {"Welded Beams", "1200WB455", "300"},
      {"Rectangular Hollow Sections", "200x100x6RHS", "C350"}, {"Square Hollow Sections", "150x9SHS", "C350"},
      {"Circular Hollow Sections", "168.3x7.1CHS", "C350"},
  };
  for (const Row& row : rows)
    for (DesignMethodTypeSet method : {dmt_LimitState, dmt_PermissibleStress})
      for (double axial : {-50.0, 0.0, 50.0}) {
        SCOPED_TRACE(std::string(row.size) + (method == dmt_LimitState ? " LS " : " WS ") + std::to_string(axial));
        const auto section = steel_engine_test::DefaultSteelRecord(row.material, row.size, row.grade);
        ASSERT_NE(section, nullptr);
        section->spanData.PhiBear = 0.9;
        auto f = Member(method, 10, section.get());
        SupportBearing(*f);
        Design(*f, axial);
        ExpectRealRatios(*f);
      }
}

TEST_F(SteelDesignRouteTest, ColdFormedKindsGiveFiniteRatiosWithoutHalting) {
  // The worked example's record as each cold-formed kind at 450 MPa (A 500,
  // Ae 400 mm^2), w 2 kN/m; hollow-flange beams only in limit state (AS
  // 1250 has no rule for them).
  for (SteelType kind : {ZPR, CPR, TH, LSB})
    for (DesignMethodTypeSet method : {dmt_LimitState, dmt_PermissibleStress})
      for (double axial : {-20.0, 0.0, 20.0}) {
        if (kind == LSB && method == dmt_PermissibleStress) continue;
        SCOPED_TRACE(std::to_string(int(kind)) + (method == dmt_LimitState ? " LS " : " WS ") + std::to_string(axial));
        const auto section = steel_engine_test::ColdFormedRecord(kind, 450);
        section->spanData.PhiBear = 0.9;
        section->spanData.d1 = 250;
        section->spanData.GJf = 8e8;
        auto f = Member(method, 2, section.get());
        SupportBearing(*f);
        Design(*f, axial);
        // A purlin in compression has its elastic critical stress: a real
        // ratio, not "no capacity".
        ExpectRealRatios(*f);
      }
}

TEST_F(SteelDesignRouteTest, WorkingStressBiaxialAddsTheOtherAxisAtTheSameDistance) {
  auto f = Member(dmt_PermissibleStress);
  Design(*f);
  VeskCompCalculationDataClass& y = YPoints(*f, {{1000, 0}, {2000, 0}, {3000, 0}});
  for (auto [x, r] : {std::pair{1000.0, 0.1}, {2000.0, 0.3}, {3000.0, 0.1}})
    y.CheckPointOnDistanceInd(false, x)->SetInternalAction(at_Moment)->GetCombinationData(1)->setCheckRatio(r);
  DesignSteelWorkingStressBiAxial(*f->member, 1);
  // At 2000: 35.21/155.28 = 0.2268 + 0.3. At 1500, between the Y points:
  // fb = 18.75e6/568e3 = 33.01, 33.01/155.28 = 0.2126, plus 0.2 halfway from 0.1 to 0.3.
  EXPECT_NEAR(Ratio(At(*f, 2000), at_BiAxial), 0.226760 + 0.3, 1e-5);
  EXPECT_NEAR(Ratio(At(*f, 1500), at_BiAxial), 0.212587 + 0.2, 1e-5);
  EXPECT_NEAR(Ratio(y.CheckPointOnDistanceInd(false, 2000), at_BiAxial), 0.526760, 1e-5);
}

TEST_F(SteelDesignRouteTest, TheMembersOwnLibrarySectionThroughItsHandOver) {
  // The member chooses 310UB40.4 of its job's library (the published
  // table's values, grade 300: flange fy 300, web 320); the check points
  // take the span's record from that choice, as a calculation does.
  SteelMaterialClass* ub = job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"));
  beamcolumn_test::FillSpanSteelUB(*ub->GetSize(1));
  auto f = Member(dmt_LimitState);
  VeskCompMaterialDataClass* d = f->member->materialData();
  d->setSpanMaterialType(smt_Steel);
  d->steelData()->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
  d->steelData()->FixUp();
  f->Analyse();
  f->data()->UpdateCombinationDataList(f->data()->LCCollection()->numberOfLoadCombinations());
  ASSERT_TRUE(DesignCompMemberAxis(*f->member, nullptr, lat_XAxis, nullptr, {}));
  const VeskCompCheckPointClass* mid = At(*f, 2000);
  ASSERT_EQ(mid->spanMaterialData->spanData.TypeOfSteel, UB);
  // Flange (165 - 6.1)/(2 x 10.2) sqrt(300/250) = 8.53 <= 9, web 46.5
  // sqrt(320/250) = 52.6 <= 82: compact, Ms = 300 x 633e3 = 189.9 kNm;
  // Mo 176.25 as before: alpha_s = 0.6 (sqrt(1.0774^2 + 3) - 1.0774) = 0.5774;
  // Mb = 0.5774 x 1.1662 x 189.9 = 127.88 kNm; 20 / (0.9 x 127.88) = 0.1738.
  EXPECT_NEAR(mid->GetCombinationData(1)->steelData4100()->steelData.Ms_x, 189.9, 1e-9);
  EXPECT_NEAR(mid->GetCombinationData(1)->combData.Mbx, 127.8785, 1e-3);
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.173776, 1e-5);
  EXPECT_TRUE(f->data()->notFullyChecked.isEmpty());
}

TEST(SteelColdFormedCombinedTest, InteractionForms) {
  struct Row {
    const char* what;
    SteelColdFormedCombinedInput in;
    double ratio;
  };
  // phi_c 0.85, phi_b 0.9, phi_t 0.9.
  const Row rows[] = {
      // n = 10/(0.85 x 100) = 0.1176 <= 0.15: 0.1176 + 5/(0.9 x 10) = 0.6732.
      {"light compression, linear", {-10, 5, 100, 150, 0, 10, 12, 500}, 0.117647 + 0.555556},
      // n = 30/85 = 0.3529; alpha_n = 1 - 30/300 = 0.9: 0.3529 + 5/(0.9 x 10 x 0.9) = 0.9702;
      // section 30/(0.85 x 150) + 0.5556 = 0.7908.
      {"compression, amplified", {-30, 5, 100, 150, 0, 10, 12, 300}, 0.352941 + 0.617284},
      // At the buckling load alpha_n is 0: no capacity.
      {"at the buckling load", {-30, 5, 100, 150, 0, 10, 12, 30}, 999},
      // Tension: 20/(0.9 x 100) + 6/(0.9 x 12) = 0.2222 + 0.5556.
      {"tension", {20, 6, 0, 0, 100, 10, 12, 0}, 0.222222 + 0.555556},
  };
  for (const Row& r : rows) EXPECT_NEAR(SteelColdFormedCombinedRatio(r.in), r.ratio, 1e-5) << r.what;
}

TEST(SteelColdFormedCombinedTest, BiaxialForms) {
  EXPECT_NEAR(SteelColdFormedBiaxialRatio(0.1, 0.08, 0.3, 0.2, 0.5, 0.5), 0.6, 1e-12);  // n <= 0.15: linear
  // 0.3 + 0.3/0.9 + 0.2/0.8 = 0.8833 against 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(SteelColdFormedBiaxialRatio(0.3, 0.25, 0.3, 0.2, 0.9, 0.8), 0.883333, 1e-6);
  EXPECT_EQ(SteelColdFormedBiaxialRatio(0.3, 0.25, 0.3, 0.2, 0.0, 0.8), 999);
}

TEST(ElasticBucklingLoadTest, OverTheEffectiveLength) {
  struct Row {
    const char* what;
    double I, l, g13;  // g13 0: never set
    double Ne;
  } const rows[] = {
      // pi^2 x 200000 x 2.0e6 / (2 x 4000)^2 / 1000 = 61.685 kN.
      {"cold-formed, G13 2", 2.0e6, 4000, 2, 61.685028},
      // An unset factor counts as 1: pi^2 x 200000 x 2.0e6 / 4000^2 = 246.740 kN.
      {"cold-formed, G13 unset", 2.0e6, 4000, 0, 246.740110},
      // 310UB40.4 about x over 0.85 x 4000 = 3400: pi^2 x 200000 x 86.4e6 / 3400^2 = 14753.18 kN.
      {"hot-rolled, G13 0.85", 86.4e6, 4000, 0.85, 14753.180281},
      {"no length", 2.0e6, 0, 2, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    SpanMaterialDataClass m(nullptr);
    m.basicData.YMod = 200000;
    m.setIxx(r.I);
    VeskCompCheckPointClass p(nullptr);
    p.checkData.restraintDistanceColX = r.l;
    if (r.g13 > 0) p.SetRestraintG13(lat_XAxis, r.g13);
    EXPECT_NEAR(ElasticBucklingLoad(p, m, lat_XAxis), r.Ne, 1e-5);
  }
  // The worked case: n 0.3, mx 0.5, my 0.1 (alpha_ny 1), N* 20 kN.
  // Over l alone: alpha_n = 1 - 20/246.740 = 0.91894, 0.3 + 0.5/0.91894 +
  // 0.1 = 0.944 passes; over G13 l: 1 - 20/61.685 = 0.67577, 0.3 +
  // 0.5/0.67577 + 0.1 = 1.140 fails.
  EXPECT_NEAR(SteelColdFormedBiaxialRatio(0.3, 0.25, 0.5, 0.1, 1 - 20 / 246.740110, 1), 0.944103, 1e-5);
  EXPECT_NEAR(SteelColdFormedBiaxialRatio(0.3, 0.25, 0.5, 0.1, 1 - 20 / 61.685028, 1), 1.139894, 1e-5);
}

}  // namespace
