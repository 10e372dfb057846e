// A timber member through the design steps: check points, reactions and
// the axis analysis, then the design of the axis. F17 seasoned hardwood
// 45 x 240, one piece, simple span 3600, category 2 (phi 0.85), k1 0.8:
// Z = bd^2/6 = 432,000 mm3, A = 10,800 mm2, Ixx = 45 x 240^3/12 =
// 5.184e7 mm4, Iyy = 240 x 45^3/12 = 1.8225e6 mm4, J = b^3 d/3 (1 - 0.63
// b/d) = 6.429e6 mm4; f'b 42, f's 3.6, E 14000, G 930 MPa.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "BeamAxisRules.h"
#include "../axis/AxisTestSupport.h"
#include "TimberTestSupport.h"
#include "CompMemberDesign.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "CalcReaction.h"
#include "CombCalcReactionData.h"
#include "ReactionBearingData.h"
#include "VeskCompFastener.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompCope.h"
#include "CurvedBeamData.h"
#include "GradeProperties.h"
#include "CalcCopeData.h"
#include "HoleData.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"
#include "VeskTimberCheckPoint.h"
#include "VeskTimberMemberCapacity.h"

namespace timber_check_point_test {

using axis_test::AxisMemberFixture;
using axis_test::OnAxis;

class TimberCheckPointTest : public axis_test::AxisTest {
 protected:
  void SetUp() override { Build(); }
  void Build() {
    ClearInputErrors();
    hardwood = job.AddTimber(QStringLiteral("Hardwood"), CST);
    fixture = std::make_unique<AxisMemberFixture>(&job, std::vector<double>{0, spanLength},
                                                  std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin}, smt_Timber);
    member = fixture->member.get();
    member->compData.MarkDesignMethod = dmt_LimitState;
    fixture->data()->LCCollection()->setMarkDesignMethod(dmt_LimitState);
    TimberGradeClass* grade = hardwood->GetGradeByName("F17");
    if (mgp10) {
      // MGP10 of category 1 (phi 0.9), f'b 16 MPa at 190 deep (its in-grade
      // depth factor 16/17).
      grade = hardwood->CreateAndAddGrade();
      grade->setName(QStringLiteral("MGP10"));
      grade->SetDefaults(fgt_MGP10);
      grade->limitStateSW()->setFb(16);
      grade->limitStateHW()->setFb(16);
    }
    member->GetMemberSpan(1)->materialData()->timberData()->setMaterialGrade(grade);
    jointGroup = jgt_J1;
    FillRecord(*fixture->data()->GetSpanMaterialData(1));

    // Case 1 dead 1 kN/m (j2 2), case 2 live 2 kN/m, case 3 live 4 kN/m,
    // at the centroid unless a test says otherwise.
    const double creep[] = {2.0, 1.0, 1.0};
    int i = 0;
    for (const char* w : {"1", "2", "4"}) {
      fixture->AddCase({"U", w, "0"})->calcData.LoadHeightType = loadHeight;
      fixture->data()->LCCollection()->GetLoadCase(++i)->UpdateSpanData(1)->setCreep(creep[i - 1]);
    }
    // Combination 1: strength 1.5 x case 3 at k1 0.8; service 1.0 x cases 1 and 2.
    VeskCompLoadCombinationDataClass* comb = fixture->data()->LCCollection()->GetLoadCombination(1);
    comb->setAppliedAxis(true);
    const double strength[] = {0, 0, 1.5}, service[] = {1, 1, 0};
    for (int lc = 1; lc <= 3; ++lc) {
      comb->LSStrengthCombFactors()->GetCombinationFact(lc)->setFact(strength[lc - 1]);
      comb->LSServiceCombFactors()->GetCombinationFact(lc)->setFact(service[lc - 1]);
    }
    for (McKCombinationCaseClass* set : comb->combinationCases()) {
      set->setK1Beam(0.8);
      set->setK1Joint(0.8);
    }
  }

  // The span's section, as the span and every point record carry it.
  void FillRecord(SpanMaterialDataClass& r) const {
    if (mgp10)
      timber_test::FillMGP10Section(r);
    else
      timber_test::FillF17Section(r);
    r.spanData.TypeOfTimber = timberType;
    r.basicData.NumberOf = r.basicData.NumHoriLams = pieces;
    r.basicData.LaminateHorizontally = pieces > 1;
    if (holeModulus > 0) r.spanData.Zexx = holeModulus;
    r.spanData.JointGroup = jointGroup;
    r.basicData.Complex = true;
    r.basicData.StructuralApplication = mgp10 ? 1 : 2;
    for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c)
      for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) r.SetK(c, k, 1.0);
  }

  // A support at x whose bottom bearing applies, of the shape and size.
  VeskCompMemberBearingClass* SupportBearing(double x, BearingShapeTypeSet shape, double length, double width) {
    VeskCompMemberRigidDataClass* rigid = member->CreateAndAddMemberRigidData(true, OnAxis(x));
    rigid->setRigidDataType(mrd_Support);
    VeskCompMemberBearingClass* down = rigid->bearingDown();
    down->setToApply(true);
    down->setBearingType(shape);
    if (length > 0) down->setLength(length);
    if (width > 0) down->setWidth(width);
    down->setHAlignement(ha_Center);
    return down;
  }

  void Restrain(std::initializer_list<double> top) {
    for (double x : top) member->CreateAndAddRestraint(OnAxis(x), 1)->setTopType(mrt_Full);
  }
  // Top edge held every 100: continuously restrained, k12 1.
  void HoldAlongTheEdge() {
    for (double x = 100; x < 3600; x += 100) member->CreateAndAddRestraint(OnAxis(x), 1)->setTopType(mrt_Full);
  }
  // An 80 x 80 hole through the width centred at 900, its centre the
  // height above the bottom edge.
  void HoleAt900(double height) {
    VeskCompMemberHoleClass* hole = member->CreateAndAddMemberHole(OnAxis(900));
    hole->setHoleType(ht_AlongZ);
    hole->setDepth(80);
    hole->setWidth(80);
    hole->setPositionX(900);
    hole->setPositionY(height);
  }
  // Working stress: 1.0 x case 3 (4 kN/m) at k1 1.25.
  void UseWorkingStress() {
    member->compData.MarkDesignMethod = dmt_PermissibleStress;
    fixture->data()->LCCollection()->setMarkDesignMethod(dmt_PermissibleStress);
    VeskCompLoadCombinationDataClass* comb = fixture->data()->LCCollection()->GetLoadCombination(1);
    const double factors[] = {0, 0, 1};
    for (int lc = 1; lc <= 3; ++lc) comb->combFactors()->GetCombinationFact(lc)->setFact(factors[lc - 1]);
    comb->combFactors()->setK1Beam(1.25);
  }

  // Check points every 300 mm, so the restraints at 1200 and 2400 are
  // points and the segment moments are exact; span ratio 300, at most 20 mm.
  void Design(int segments = 12, const std::function<void()>& analysed = {}) {
    settings.compSystemData()->compData.NumberOfSegments = segments;
    BuildCalculationCheckPoints(*member, lat_XAxis, &settings, false, false);
    for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i)
      if (SpanMaterialDataClass* r = fixture->data()->GetCheckPoint(i)->spanMaterialData) FillRecord(*r);
    CreateReactionRecords(*member, lat_XAxis);
    AnalyseMemberAxis(*member, lat_XAxis, &settings, false, nullptr);
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    if (analysed) analysed();
    fixture->data()->UpdateCombinationDataList(fixture->data()->LCCollection()->numberOfLoadCombinations());
    DesignCompMemberAxis(*member, &settings, lat_XAxis, nullptr, [](int, int) {
      SpanDeflectionLimits l;
      l.Ratio = 300;
      l.Maximum = 20;
      l.CantMax = 10;
      l.hasLimits = true;
      return l;
    });
  }

  VeskCompCheckPointClass* At(double x) const {
    for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i)
      if (std::fabs(fixture->data()->GetCheckPoint(i)->distance() - x) < 1e-6) return fixture->data()->GetCheckPoint(i);
    return nullptr;
  }
  static double Ratio(const VeskCompCheckPointClass* p, ActionTypeSet t) {
    const InternalActionsClass* a = p->GetIntAct(t);
    return a ? a->GetCombinationData(1)->checkRatio() : -1;
  }

  VeskSystemDataClass settings{nullptr};
  double spanLength = 3600;
  bool mgp10 = false;  // the MGP10 190 x 45 section in place of F17 240 x 45
  LoadHeightTypeSet loadHeight = lht_Center;
  JointGroupTypeSet jointGroup = jgt_J1;
  TimberType timberType = CST;
  int pieces = 1;
  double holeModulus = 0;  // the net modulus the hole step leaves, all pieces side by side
  TimberMaterialClass* hardwood = nullptr;
  std::unique_ptr<AxisMemberFixture> fixture;
  VeskCompMemberClass* member = nullptr;
};

TEST_F(TimberCheckPointTest, BendingByTheRestraintOfTheCompressionEdge) {
  struct Case {
    const char* name;
    std::vector<double> restraints;
    double s1, k12, fbx, ratio;
    LoadHeightTypeSet height = lht_Center;
  };
  std::vector<double> every100;
  for (double x = 100; x < 3600; x += 100) every100.push_back(x);
  const Case cases[] = {
      // Held at 1200 and 2400, point 1800 under UDL: S1 = 1.25 (d/b)
      // (Lay/d)^0.5 = 1.25 x 5.333 x 5^0.5 = 14.91; critical moment: beta =
      // M(1800)/M(1200) = 9.72/8.64 inverted 0.889, g = 3.1 + 2 x (1 -
      // 0.889) = 3.322, Mcr = g sqrt(EIyy GJ)/Lay = 3.322 x sqrt(2.5515e10 x
      // 5.979e9)/1200 = 34.19 kNm, S1 = sqrt(1.1 EIxx/((d/2) Mcr)) = 13.95;
      // rho_b 0.98 (F17 seasoned), rho S1 13.67, k12 = 1.5 - 0.05 x 13.67 =
      // 0.8165; phi Md = 0.85 x 0.8 x 0.8165 x 42 x 432000 = 10.07 kNm;
      // M* = 1.5 x 4 x 3.6^2/8 = 9.72 kNm, ratio 0.965.
      {"held at 1200", {1200, 2400}, 13.948, 0.8165, 10.074, 0.965},
      // The same load on the top edge, between the restraints: the loaded
      // segment with its height (AS 1720.1 Appendix E, h2 3.6, h3 1.4 over
      // Lay 1200, yh = d/2 = 120): 1 - 1.4 x 120/1200 x sqrt(EIyy/GJ 4.2675)
      // = 0.7108, Mcr = 3.6 x 1.23511e10/1200 x 0.7108 = 26.34 kNm, below
      // the end moments' 34.19; S1 = 15.89, so Eq 3.2(4)'s 14.91 governs:
      // k12 = 1.5 - 0.05 x 0.98 x 14.907 = 0.7696, phi Md = 0.85 x 0.8 x
      // 0.7696 x 42 x 432000 = 9.495 kNm; 9.72 fails, 1.024.
      {"held at 1200, top load", {1200, 2400}, 14.907, 0.76955, 9.4947, 1.0237, lht_Top},
      // Held every 100: 100/240 <= 64 (45/(0.98 x 240))^2 = 2.34, so
      // continuously restrained (Cl 3.2.3.2): S1 = 1.25 x 5.333 x
      // (100/240)^0.5 = 4.303 worked, k12 1, phi Md = 0.85 x 0.8 x 42 x
      // 432000 = 12.34 kNm, ratio 9.72/12.338 = 0.788.
      {"held along the edge", every100, 4.303, 1, 12.338, 0.7878},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loadHeight = c.height;
    Build();
    for (double x : c.restraints) member->CreateAndAddRestraint(OnAxis(x), 1)->setTopType(mrt_Full);
    Design();
    const VeskCompCheckPointClass* mid = At(1800);
    ASSERT_TRUE(mid);
    const CheckPointCombinationDataClass* pc = mid->GetCombinationData(1);
    EXPECT_NEAR(mid->checkData.s1, c.s1, 0.01);
    EXPECT_NEAR(pc->combData.K12Bend, c.k12, 5e-4);
    EXPECT_NEAR(pc->combData.Fbx, c.fbx, 0.005);
    EXPECT_NEAR(pc->GetKprod(at_Moment), 0.8 * c.k12, 5e-4);
    EXPECT_NEAR(Ratio(mid, at_Moment), c.ratio, 0.001);
    // No axial force: no interaction to check, and none named.
    EXPECT_EQ(Ratio(mid, at_Combined), 0);
    // The span's critical moment is the midspan's.
    const CriticalValuesClass* critical = fixture->data()->GetCombinationData(1)->GetCriticalValues(at_Moment);
    EXPECT_NEAR(critical->criticalData.CheckRatio, c.ratio, 0.001);
    EXPECT_NEAR(critical->criticalData.DesignValue, 9.72, 1e-6);
    EXPECT_TRUE(fixture->data()->notFullyChecked.isEmpty()) << fixture->data()->notFullyChecked.join(", ").toStdString();
  }
}

// Two 5 kN top loads standing on the restraints at 1200 and 2400 leave the
// segment between them unloaded, its moment 5 x 1.2 = 6 kNm throughout:
// the end-moment factor holds, beta 1, g = 3.1 (Appendix E, no support
// torsion), Mcr = 3.1 x 1.23511e10/1200 = 31.907 kNm, S1 = sqrt(1.1 x
// 7.2576e11/(120 x 3.1907e7)) = 14.440 < 14.907; k12 = 1.5 - 0.05 x 0.98 x
// 14.440 = 0.79245, phi Md = 12.338 x 0.79245 = 9.777 kNm, ratio 0.614.
TEST_F(TimberCheckPointTest, LoadsOnTheRestraintsLeaveTheSegmentBetweenUnloaded) {
  loadHeight = lht_Top;
  Build();
  fixture->AddCase({"P", "5 5", "1200 2400"})->calcData.LoadHeightType = lht_Top;
  fixture->SetFactor(1, 3, 0);
  fixture->SetFactor(1, 4, 1.0);
  Restrain({1200, 2400});
  Design();
  const VeskCompCheckPointClass* mid = At(1800);
  ASSERT_TRUE(mid);
  const CheckPointCombinationDataClass* pc = mid->GetCombinationData(1);
  ASSERT_TRUE(pc->complex());
  EXPECT_NEAR(pc->complex()->complexData.H1[0], 3.1, 1e-12);
  EXPECT_NEAR(mid->checkData.s1, 14.440, 0.001);
  EXPECT_NEAR(pc->combData.K12Bend, 0.79245, 1e-5);
  EXPECT_NEAR(pc->combData.Fbx, 9.7771, 0.001);
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.6137, 0.001);
}

// MGP10 190 x 45 over 5400, restrained on its bottom edge at 1800 and
// 3600, its top edge at the supports only; 0.8 kN/m (0.2 x case 3) at k1
// 0.8: M* = 0.8 x 5.4^2/8 = 2.916 kNm at 2700.
// Hung from the bottom (tension) edge: Cl 3.2.3.2 Eq 3.2(5), Lay 1800: S1
// = (190/45)^1.35 (1800/190)^0.25 = 6.9900 x 1.7544 = 12.263; rho_b 0.75
// (MGP10 seasoned), rho S1 = 9.20 <= 10: k12 = 1 (Cl 3.2.4); the loaded
// span (Appendix E, the load below the centroid steadying it) gives S1
// 24.83, no less. phi Md = 0.9 x 0.8 x 16 x 270750 = 3.119 kNm: 0.935.
// On the top edge the span buckles over 5400 under its load: h2 3.6, h3
// 1.4, 1 - 1.4 x 95/5400 x sqrt(EIyy/GJ 4.38573) = 0.94842, Mcr = 3.6 x
// sqrt(EIyy GJ 4.74654e19)/5400 x 0.94842 = 4.356 kNm, S1 = sqrt(1.1 EIxx
// / (95 Mcr)) = 26.148 (Eq 3.2(4): 28.137); k12 = 1.5 - 0.05 x 19.611 =
// 0.51947, phi Md = 1.620 kNm: 2.916 fails, 1.800.
TEST_F(TimberCheckPointTest, LoadsHungFromTheRestrainedTensionEdge) {
  const struct {
    LoadHeightTypeSet height;
    double s1, k12, fbx, ratio;
  } rows[] = {
      {lht_Bottom, 12.263, 1.0, 3.1190, 0.9349},
      {lht_Top, 26.148, 0.51947, 1.6202, 1.7998},
  };
  mgp10 = true;
  spanLength = 5400;
  for (const auto& row : rows) {
    SCOPED_TRACE(int(row.height));
    loadHeight = row.height;
    Build();
    fixture->SetFactor(1, 3, 0.2);
    for (double x : {1800.0, 3600.0}) member->CreateAndAddRestraint(OnAxis(x), 1)->setBottomType(mrt_Full);
    Design();
    const VeskCompCheckPointClass* mid = At(2700);
    ASSERT_TRUE(mid);
    const CheckPointCombinationDataClass* pc = mid->GetCombinationData(1);
    EXPECT_EQ(pc->combData.LoadHeightType, row.height);
    EXPECT_EQ(pc->combData.Ltens, 1800);
    EXPECT_EQ(pc->combData.Lcomp, 5400);
    EXPECT_DOUBLE_EQ(pc->combData.Rho, 0.75);
    EXPECT_NEAR(mid->checkData.s1, row.s1, 0.001);
    EXPECT_NEAR(pc->combData.K12Bend, row.k12, 1e-5);
    EXPECT_NEAR(pc->combData.Fbx, row.fbx, 0.001);
    EXPECT_NEAR(Ratio(mid, at_Moment), row.ratio, 0.001);
    ASSERT_TRUE(pc->complex());
    EXPECT_EQ(pc->complex()->complexData.LoadAppliedTensionFace, row.height == lht_Bottom);
  }
}

TEST_F(TimberCheckPointTest, WorkingStressComparesTheBendingStressWithTheAllowable) {
  UseWorkingStress();
  Restrain({1200, 2400});
  Design();
  // M = 4 x 3.6^2/8 = 6.48 kNm, f_b = 6.48e6/432000 = 15.0 MPa. S1 does
  // not change with the load's size: 13.95, k12 0.8165 (rho_b 0.98 of the
  // named grade); F'b = k1 k12 F_b = 1.25 x 0.8165 x 17 = 17.35 MPa (k2,
  // k4, k5, k6, k9, k11 1): ratio 15.0/17.35 = 0.8645.
  const VeskCompCheckPointClass* mid = At(1800);
  ASSERT_TRUE(mid);
  const CheckPointCombinationDataClass* pc = mid->GetCombinationData(1);
  EXPECT_NEAR(pc->combData.K12Bend, 0.8165, 5e-4);
  EXPECT_NEAR(pc->combData.Fbx, 17.350, 0.01);
  EXPECT_NEAR(Ratio(mid, at_Moment), 0.8645, 0.001);
}

TEST_F(TimberCheckPointTest, ShearAtTheSupportAndDeflectionAtMidspan) {
  Restrain({1200, 2400});
  Design();
  // V* = 1.5 x 4 x 1.8 = 10.8 kN; phi Vd = phi k1 f's (2/3) bd = 0.85 x
  // 0.8 x 3.6 x 10800/1.5 = 17.63 kN (Cl 3.2.5): ratio 0.6127.
  const VeskCompCheckPointClass* end = At(0);
  ASSERT_TRUE(end);
  EXPECT_NEAR(end->GetCombinationData(1)->combData.Fbs, 17.626, 0.001);
  EXPECT_NEAR(Ratio(end, at_Shear), 0.6127, 1e-4);

  // 5wL^4/384EI with EI = 14000 x 5.184e7 = 7.2576e11 N mm2: 1 kN/m gives
  // 3.0134 mm, 2 kN/m 6.0268 mm; dead with j2 2: delta = 2 x 3.0134 +
  // 6.0268 = 12.054 mm, L/delta = 3600/12.054 = 298.7, ratio 300/298.7 =
  // 1.0045; against 20 mm: 0.6027.
  const VeskCompCheckPointClass* mid = At(1800);
  const InternalActionsCombinationDataClass* d = mid->GetIntAct(at_Deflect)->GetCombinationData(1);
  EXPECT_NEAR(d->combData.Deflection, 12.054, 0.001);
  EXPECT_NEAR(d->checkRatio(), 1.0045, 1e-4);
  EXPECT_NEAR(d->combData.DeflectionRatio, 0.6027, 1e-4);
  // Each case's share: 3.0134 x 1.00 x 2.0, the live case x 1.0; the
  // strength-only case none.
  const InternalActionsClass* deflect = mid->GetIntAct(at_Deflect);
  EXPECT_NEAR(deflect->GetLoadCaseData(1)->GetCombinationData(1)->resultValue(), 6.0268, 0.001);
  EXPECT_NEAR(deflect->GetLoadCaseData(2)->GetCombinationData(1)->resultValue(), 6.0268, 0.001);
  const SingleCriticalValuesClass* max = fixture->data()->GetCombinationData(1)->maxCriticalValues();
  EXPECT_NEAR(max->criticalData.MaxCheckRatio, 1.0045, 1e-4);
  EXPECT_NEAR(max->criticalData.MaxDeflection, 12.054, 0.001);
}

TEST_F(TimberCheckPointTest, ASpanWithoutAGradeHaltsRatherThanPassing) {
  member->GetMemberSpan(1)->materialData()->timberData()->setMaterialGrade(nullptr);
  Restrain({1200, 2400});
  fixture->Analyse();
  ASSERT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_FALSE(DesignCompMemberAxis(*member, nullptr, lat_XAxis, nullptr, {}));
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_LT(Ratio(At(1800), at_Moment), 1e-12);  // nothing formed, no pass claimed
}

// A ratio needs a number on both sides: an action or a capacity that is not
// one gives none (the check cannot be made), never 0, a pass.
TEST(TimberCheckRatioTest, ANumberOnBothSidesOrNoRatio) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    double action, capacity, ratio;
  } rows[] = {{6.48, 8.1, 0.8}, {-6.48, 8.1, 0.8}, {5, 0, 999}, {0, 0, 0}};
  for (const auto& r : rows) EXPECT_DOUBLE_EQ(TimberCheckRatio(r.action, r.capacity), r.ratio) << r.action;
  for (const auto& [action, capacity] : {std::pair{nan, 0.0}, {nan, 8.1}, {inf, 8.1}, {6.48, nan}, {6.48, inf}})
    EXPECT_TRUE(std::isnan(TimberCheckRatio(action, capacity))) << action << " on " << capacity;
}

// A moment that is not a number at one point (a fault upstream) is not
// checked there: the member lists the check as not made and the point's
// moment check keeps the ratio of a check without a result (999, failing,
// which its page reads as "not checked"), never 0.00 as a pass; the other
// points check as ever.
TEST_F(TimberCheckPointTest, AnActionThatIsNotANumberIsNotChecked) {
  Restrain({1200, 2400});
  Design(12, [this] {
    InternalActionsClass* m = At(1800)->GetIntAct(at_Moment);
    for (int i = 1; i <= m->numberOfLoadCaseData(); ++i)
      m->GetLoadCaseData(i)->setApplied(std::numeric_limits<double>::quiet_NaN());
  });
  EXPECT_TRUE(fixture->data()->notFullyChecked.contains(QString::fromLatin1(kTimberRatioNotWorkedOut)));
  EXPECT_EQ(Ratio(At(1800), at_Moment), kNoResultCheckRatio);
  EXPECT_EQ(Ratio(At(1800), at_Combined), kNoResultCheckRatio);
  EXPECT_GT(Ratio(At(1500), at_Moment), 0);
  EXPECT_TRUE(std::isfinite(Ratio(At(1500), at_Moment)));
}

// A deflection that is not a number at one point is no check there: the
// member lists it as not made and the check fails as one without a result
// (999, counted in the maximum), never 0, a pass; nothing that is not a
// number leaves the point; its neighbours check as ever (300 mm from
// midspan: 11.33 mm of the 12.054, ratio near 0.95).
TEST_F(TimberCheckPointTest, ADeflectionThatIsNotANumberIsNotChecked) {
  Restrain({1200, 2400});
  Design(12, [this] {
    InternalActionsClass* d = At(1800)->GetIntAct(at_Deflect);
    for (int i = 1; i <= d->numberOfLoadCaseData(); ++i)
      d->GetLoadCaseData(i)->setApplied(std::numeric_limits<double>::quiet_NaN());
  });
  EXPECT_TRUE(fixture->data()->notFullyChecked.contains(QString::fromLatin1(kDeflectionNotWorkedOut)));
  const InternalActionsCombinationDataClass* mid = At(1800)->GetIntAct(at_Deflect)->GetCombinationData(1);
  EXPECT_EQ(mid->checkRatio(), kNoResultCheckRatio);
  EXPECT_EQ(mid->combData.Deflection, 0);
  EXPECT_TRUE(std::isfinite(mid->resultValue()) && std::isfinite(mid->combData.DeflectionRatio));
  // Nor does a case's share print as "nan".
  const InternalActionsClass* cases = At(1800)->GetIntAct(at_Deflect);
  for (int i = 1; i <= cases->numberOfLoadCaseData(); ++i)
    if (const auto* share = cases->GetLoadCaseData(i)->GetCombinationData(1)) {
      EXPECT_TRUE(std::isfinite(share->resultValue())) << i;
      EXPECT_FALSE(share->resultString().contains(QStringLiteral("nan"))) << i;
    }
  const double beside = Ratio(At(1500), at_Deflect);
  EXPECT_GT(beside, 0.9);
  EXPECT_LT(beside, 1.0045);
  const SingleCriticalValuesClass* max = fixture->data()->GetCombinationData(1)->maxCriticalValues();
  EXPECT_TRUE(std::isfinite(max->criticalData.MaxDeflection));
  EXPECT_EQ(max->criticalData.MaxCheckRatio, kNoResultCheckRatio);
}

TEST_F(TimberCheckPointTest, BearingOnTheEndSupportWithinTheMembersWidth) {
  struct Case {
    const char* name;
    double elementWidth;
  } const cases[] = {{"as wide as the member", 45}, {"wider than the member", 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Restrain({1200, 2400});
    SupportBearing(0, bst_Rectangle, 100, c.elementWidth);
    Design();
    // R* = 1.5 x 4 x 3.6/2 = 10.8 kN on 100 x 45 (a wider support bears
    // only on the 45 of timber there): 10.8e3/4500 = 2.4 MPa; at an end
    // k7 = 1 (Cl 2.4.4); phi k1 k4 k6 k7 f'p = 0.8 x 0.8 x 19 = 12.16 MPa
    // (category 2, bearing phi 0.8): ratio 0.1974.
    const CalcReactionClass* reaction = fixture->data()->FindReactionAtDistance(0);
    ASSERT_TRUE(reaction);
    const ReactionBearingDataSaveDataType& b = reaction->GetCombData(1)->lateralBearing()->bearingData;
    EXPECT_NEAR(b.CombReact, 10.8, 1e-6);
    EXPECT_NEAR(b.BearingWidth, 45, 1e-9);
    EXPECT_NEAR(b.BearingArea, 4500, 1e-9);
    EXPECT_NEAR(b.fbear, 2.4, 1e-6);
    EXPECT_NEAR(b.Fp, 12.16, 1e-6);
    EXPECT_NEAR(b.f_F, 0.19737, 1e-5);
    EXPECT_DOUBLE_EQ(b.K7, 1.0);
    EXPECT_NEAR(fixture->data()->GetCombinationData(1)->bearingRatio(), 0.19737, 1e-5);
  }
}

TEST_F(TimberCheckPointTest, TheTimberPlateUnderTheEndSupportCrushes) {
  Restrain({1200, 2400});
  SupportBearing(0, bst_Rectangle, 100, 45);
  // An F7 plate loaded across its grain: f'p 10 MPa, category 2 phi 0.8.
  TimberGradeClass* f7 = hardwood->GetGradeByName("F7");
  f7->limitStateSW()->setFp(10);
  f7->chiCase2()->setFp(0.8);
  VeskCompMemberSupportClass* support = member->FindMemberSupportOnDistance(0);
  VeskCompSupportMaterialClass* plate = support->materialData();
  plate->setMaterialType(smt_Timber);
  plate->setTimberMaterial(hardwood);
  plate->setTimberGrade(f7);
  plate->setStructuralApplication(2);
  SpanMaterialDataClass plateRecord(nullptr);
  plate->UpdateSpanDataProperties2(true, plateRecord);
  plateRecord.spanData.Moisture = 12;
  support->setSpanMaterialData(&plateRecord);
  Design();
  // 10.8 kN on 100 x 45: 2.4 MPa; at the member's end k7 = 1; k1 0.8, k4 =
  // k6 = 1: 10 x 0.8 x 0.8 = 6.4 MPa, ratio 0.375, which governs the
  // member's bearing (0.197).
  const CalcReactionClass* reaction = fixture->data()->FindReactionAtDistance(0);
  const ReactionBearingDataSaveDataType& b = reaction->GetCombData(1)->supportChrushing()->bearingData;
  EXPECT_TRUE(b.Failed);  // the check ran
  EXPECT_NEAR(b.BearingStress, 2.4, 1e-6);
  EXPECT_NEAR(b.AllowableBearingStress, 6.4, 1e-6);
  EXPECT_NEAR(b.f_F, 0.375, 1e-6);
  EXPECT_NEAR(reaction->reactionData.GradeFp, 10, 1e-12);
  EXPECT_NEAR(fixture->data()->GetCombinationData(1)->bearingRatio(), 0.375, 1e-6);
  const VeskCompCheckPointClass* beside = fixture->data()->GetCheckPoint(2);
  ASSERT_GT(beside->distance(), 0);
  EXPECT_NEAR(Ratio(beside, at_SupportCrushing), 0.375, 1e-6);
}

TEST_F(TimberCheckPointTest, ABoltedEndSupportChecksTheBolt) {
  jointGroup = jgt_J2;
  Restrain({1200, 2400});
  VeskCompFastenerClass* bolt = SupportBearing(0, bst_Fastener, 0, 0)->fastener();
  ASSERT_TRUE(bolt);
  bolt->setFastenerType(cft_Bolt);
  bolt->setShankDiameter(12);
  bolt->setNumberOfRow(1);
  bolt->setNumberOfColumn(1);
  bolt->setEndOffset(100);
  bolt->setEdgeOffset(120);
  Design();
  // One M12 bolt in J2 through 45 mm across the grain: Qp = min(b fpj d,
  // cp fpj d^1.5) = min(45 x 17.5 x 12, 12 x 17.5 x 12^1.5) = 8729.5 N
  // (Cl 4.4.3); phi 0.8 (category 2), k1 0.8: 0.8 x 0.8 x 8.7295 = 5.587
  // kN against R* 10.8 kN: ratio 1.933.
  EXPECT_NEAR(bolt->fastenerData.CharCap, 8729.5, 0.1);
  EXPECT_EQ(bolt->fastenerData.EndDist, 0);
  EXPECT_TRUE(bolt->fastenerData.Failed);
  const VeskCompCheckPointClass* beside = fixture->data()->GetCheckPoint(2);
  EXPECT_NEAR(Ratio(beside, at_FastenerBearing), 1.9331, 1e-4);
  EXPECT_NEAR(fixture->data()->GetCombinationData(1)->bearingRatio(), 1.9331, 1e-4);
  EXPECT_TRUE(fixture->data()->notFullyChecked.isEmpty());
}

TEST_F(TimberCheckPointTest, AHoleThroughTheWidthChecksTheChordsBesideIt) {
  HoldAlongTheEdge();
  HoleAt900(100);
  Design();
  // At 900: V = 6 x (1.8 - 0.9) = 5.4 kN, M = 6 x 0.9 x 2.7/2 = 7.29 kNm.
  // The hole's centre 100 above the bottom leaves chords 60 below and 100
  // above, z = 240 - 30 - 50 = 160: 45.5625 kN in each. Shear by d^3: 5.4
  // x 60^3/(60^3 + 100^3) = 0.9592 kN below, local moment 0.9592 x 80/2 =
  // 0.03837 kNm on 45 x 60^2/6 = 27,000 mm3: 1.4211 MPa; axial 45.5625e3/
  // 2700 = 16.875 MPa. phi k1 f' = 0.68 f' (k12 1, held along the edge):
  // 1.4211/28.56 + 16.875/17.0 = 1.0424 (Cl 3.5), above V*/phi Vd =
  // 5.4/17.626 = 0.306.
  const VeskCompCheckPointClass* at = At(900);
  ASSERT_TRUE(at && at->holeData());
  const CheckPointCombinationDataClass* pc = at->GetCombinationData(1);
  EXPECT_NEAR(pc->combData.MV_check, 1.042404, 1e-5);
  EXPECT_NEAR(Ratio(at, at_Shear), 1.042404, 1e-5);
  const HoleDataSaveDataType& hd = at->holeData()->holeData;
  EXPECT_NEAR(hd.BasicVierendeelStress, 16.875 + 1.421053, 1e-5);
  EXPECT_TRUE(hd.HoleCenter);
  EXPECT_NEAR(hd.ReducedAreaRatio, 160.0 / 240, 1e-12);
  // Away from the hole only the section's shear: 6 x 0.6/17.626 at 1200.
  EXPECT_NEAR(Ratio(At(1200), at_Shear), 3.6 / 17.626, 1e-4);
  EXPECT_TRUE(fixture->data()->notFullyChecked.isEmpty()) << fixture->data()->notFullyChecked.join(", ").toStdString();
}

TEST_F(TimberCheckPointTest, LVLNeedsNoShearCheckNearTheSupport) {
  struct Case {
    const char* name;
    TimberType type;
    double bearing;  // length to the span's side of the support at 0
    double firstChecked;
  } const cases[] = {
      // 1.5 D = 360: the points at 0 and 300 lie inside.
      {"LVL", LVL, 0, 600},
      // 360 plus the 300 of bearing on the span's side: 660.
      {"LVL on a bearing", LVL, 300, 900},
      {"SST", SST, 0, 600},
      // Sawn timber is checked up to the support.
      {"sawn", CST, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    timberType = c.type;
    Build();
    Restrain({1200, 2400});
    if (c.bearing > 0) SupportBearing(0, bst_Rectangle, c.bearing, 45)->setHAlignement(ha_Left);
    Design();
    for (double x = 0; x <= 900; x += 300) {
      SCOPED_TRACE(x);
      // V = 6 x (1.8 - x); phi Vd = 17.626 kN.
      const double expected = x < c.firstChecked ? 0 : 6 * (1.8 - x / 1000) / 17.626;
      EXPECT_NEAR(Ratio(At(x), at_Shear), expected, 1e-4);
    }
  }
  timberType = CST;
}

TEST_F(TimberCheckPointTest, ACopeOnTheCompressionFaceChecksShearOnTheDepthLeft) {
  Restrain({1200, 2400});
  // Cut from the top: 150 left at the support, the full 240 at 600.
  VeskCompCopeClass* cope = member->GetMemberSpan(1)->copeLeft();
  cope->setApplyOnTop(true);
  cope->setUserLength(600);
  cope->setStartDepth(150);
  cope->setEndDepth(240);
  cope->setApply(true);
  Design();
  // At 300: 195 left, 195 x 45 = 8775 mm2; phi Vd on it = 17.626 x 8775/
  // 10,800 = 14.321 kN (Cl 3.2.5 on the depth left); V* = 6 x 1.5 = 9 kN:
  // 0.6284, where the whole section gave 0.5106. The top is in compression
  // under this moment, so the cope is not checked as a notch.
  const VeskCompCheckPointClass* at = At(300);
  ASSERT_TRUE(at && at->pointData.HasCope);
  const CheckPointCombinationDataClass* pc = at->GetCombinationData(1);
  ASSERT_TRUE(pc->copeData());
  EXPECT_NEAR(pc->copeData()->copeData.Depth, 195, 1e-9);
  EXPECT_FALSE(pc->copeData()->copeData.CheckedAsNotch);
  EXPECT_NEAR(pc->combData.FbsCope, 14.3211, 1e-3);
  EXPECT_NEAR(Ratio(at, at_Shear), 9 / 14.3211, 1e-4);
  EXPECT_TRUE(fixture->data()->notFullyChecked.isEmpty()) << fixture->data()->notFullyChecked.join(", ").toStdString();
}

TEST_F(TimberCheckPointTest, TheHolesNetModulusCountsThePiecesOnceInBothMethods) {
  // Two 45 x 240 pieces side by side with an 80 deep hole at mid-depth
  // through both: Zexx = 2 x (45 x 240^3/12 - 45 x 80^3/12)/120 = 832,000
  // mm3, which already holds both pieces. Held along the edge: k12 1.
  struct Case {
    const char* name;
    bool limitState;
    double fbx, ratio;
  } const cases[] = {
      // phi Md = 0.85 x 0.8 x 42 x 832,000 = 23.762 kNm; M* = 7.29 kNm at
      // 900: 0.3068.
      {"limit state", true, 23.76192, 0.306793},
      // M = 4 x 0.9 x 2.7/2 = 4.86 kNm, f_b = 4.86e6/832,000 = 5.841 MPa
      // (not over twice the modulus); F'b = 1.25 x 17 = 21.25: 0.2749.
      {"working stress", false, 21.25, 0.274887},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pieces = 2;
    holeModulus = 832000;
    Build();
    if (!c.limitState) UseWorkingStress();
    HoldAlongTheEdge();
    HoleAt900(120);
    Design();
    const VeskCompCheckPointClass* at = At(900);
    ASSERT_TRUE(at && at->pointData.HasHole);
    EXPECT_NEAR(at->GetCombinationData(1)->combData.Fbx, c.fbx, 1e-4);
    EXPECT_NEAR(Ratio(at, at_Moment), c.ratio, 1e-5);
  }
  pieces = 1;
  holeModulus = 0;
}

TEST_F(TimberCheckPointTest, ACurvedMemberTakesTheShapesCapacityWithItsPhi) {
  struct Case {
    const char* name;
    CurvedBeamTypeSet type;
    double ftp;
    bool checked;
  } const cases[] = {
      // 10,000 radius, 2 segments over 3600, radial tension 0.5 MPa.
      {"curved", cbt_Curved, 0.5, true},
      // Without a radial tension strength the shape gives no capacity.
      {"curved, no radial tension strength", cbt_Curved, 0, false},
      // No capacity formula for a pitched shape.
      {"pitched", cbt_Pitched, 0.5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    HoldAlongTheEdge();
    hardwood->GetGradeByName("F17")->limitStateSW()->setFtp(c.ftp);
    CurvedBeamDataClass* curve = member->GetMemberSpan(1)->materialData()->timberData()->curvedBeamData();
    curve->setCurvedBeamType(c.type);
    curve->setRadius(10000);
    curve->setNumberOfSegments(2);
    Design();
    const VeskCompCheckPointClass* mid = At(1800);
    ASSERT_TRUE(mid);
    const double shape = curve->GetMomentCapacity(*mid->spanMaterialData, 42);
    EXPECT_EQ(shape > 0, c.checked);
    EXPECT_EQ(fixture->data()->notFullyChecked.contains(QStringLiteral("Curved timber beam checks not run")),
              !c.checked);
    // phi C Mc = 0.85 x 0.8 x Mc (k1 the only factor of the K table),
    // below phi Md = 12.338 kNm; never the shape's Mc itself.
    if (c.checked) EXPECT_LT(0.68 * shape, 12.338);  // radial tension governs this shallow curve
    const double fbx = c.checked ? 0.68 * shape : 12.338;
    EXPECT_NEAR(mid->GetCombinationData(1)->combData.Fbx, fbx, 1e-3);
  }
}

TEST_F(TimberCheckPointTest, RestraintsBetweenCheckPointsTakeTheirExactMoments) {
  // Held at 1200 and 2400 with check points that miss both: every 450
  // (8 segments), 360 (10) or 257 (14). The segment's end moments are the
  // moment line's own, 1.5 x 4 x 1200 x 2400 / 2 = 8.64 kNm at 1200, as
  // with points on the restraints: S1 13.95, k12 0.8165, ratio 0.965 (the
  // hand values above). Straight between 900 (7.29) and 1350 (9.11 kNm),
  // the default 8 segments read 8.505 kNm: beta 0.875, g 3.35, S1 13.89,
  // k12 0.8194, ratio 0.962, slightly unconservative.
  for (int segments : {8, 10, 14}) {
    SCOPED_TRACE(segments);
    Build();
    Restrain({1200, 2400});
    Design(segments);
    ASSERT_FALSE(At(1200));
    VeskCompCheckPointClass* mid = At(1800);
    ASSERT_TRUE(mid);
    EXPECT_NEAR(mid->checkData.s1, 13.948, 0.005);
    EXPECT_NEAR(mid->GetCombinationData(1)->combData.K12Bend, 0.8165, 5e-4);
    EXPECT_NEAR(Ratio(mid, at_Moment), 0.965, 0.0005);
    const auto* cx = mid->GetCombinationData(1)->complex();
    ASSERT_TRUE(cx);
    EXPECT_NEAR(cx->complexData.LM, 8.64, 1e-5);  // 0.001 mm inside the segment
    EXPECT_NEAR(cx->complexData.HM, 8.64, 1e-5);
  }
}

}  // namespace timber_check_point_test
