#pragma once
// The F17 seasoned hardwood 45 x 240 beam the timber check texts report,
// designed through the engine: simple span 3600, compression edge held at
// 1200 and 2400, live load 1.5 x 4 kN/m (limit state, k1 0.8, phi 0.85).
// Z = bd^2/6 = 45 x 240^2/6 = 432,000 mm3; A = 10,800 mm2;
// Ixx = 45 x 240^3/12 = 5.184e7 mm4; f'b 42, f's 3.6 MPa.
// M* = 1.5 x 4 x 3.6^2/8 = 9.72 kNm at midspan; S1 = 13.95 (critical
// moment of the segment), rho 0.98, rho S1 = 13.67, k12 = 1.5 - 0.05 x
// 13.67 = 0.8165; phi Md = 0.85 x 0.8 x 0.8165 x 42 x 432000 = 10.07 kNm;
// ratio 9.72/10.07 = 0.965. The load acts at the centroid: loaded-segment
// coefficients over 1200 give 3.6 sqrt(EIyy GJ)/1200 = 37.05 kNm, more than
// the end moments' 34.19.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/axis/AxisTestSupport.h"
#include "../../engine/timber/TimberTestSupport.h"
#include "CompMemberDesign.h"
#include "CompResultSummary.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

namespace timber_report_beam {

class TimberReportBeam {
 public:
  explicit TimberReportBeam(beamcolumn_test::TestCompJobClass& job) {
    ClearInputErrors();
    hardwood = job.AddTimber(QStringLiteral("Hardwood"), SST);
    fixture = std::make_unique<axis_test::AxisMemberFixture>(
        &job, std::vector<double>{0, 3600}, std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin}, smt_Timber);
    member = fixture->member.get();
    member->compData.MarkDesignMethod = dmt_LimitState;
    fixture->data()->LCCollection()->setMarkDesignMethod(dmt_LimitState);
    MemberSpanTimberDataClass* t = member->GetMemberSpan(1)->materialData()->timberData();
    t->setMaterialGrade(hardwood->GetGradeByName("F17"));
    // The section the span hands the engine (bd, bd^2/6, bd^3/12 ...).
    auto& s = t->spanTimberData;
    s.CSA = 45 * 240;
    s.Zxx = 432000;
    s.Ixx = 5.184e7;
    s.Zyy = 240.0 * 45 * 45 / 6;
    s.Iyy = 1.8225e6;
    FillRecord(*fixture->data()->GetSpanMaterialData(1));
    // Case 1 live 4 kN/m; combination 1: 1.5 x case 1 at k1 0.8, service 1.0.
    fixture->AddCase({"U", "4", "0"})->calcData.LoadHeightType = lht_Center;
    VeskCompLoadCombinationDataClass* comb = fixture->data()->LCCollection()->GetLoadCombination(1);
    comb->setAppliedAxis(true);
    comb->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(1.5);
    comb->LSServiceCombFactors()->GetCombinationFact(1)->setFact(1.0);
    for (McKCombinationCaseClass* set : comb->combinationCases()) {
      set->setK1Beam(0.8);
      set->setK1Joint(0.8);
    }
    for (double x : {1200.0, 2400.0}) member->CreateAndAddRestraint(axis_test::OnAxis(x), 1)->setTopType(mrt_Full);
  }

  static void FillRecord(SpanMaterialDataClass& r) {
    timber_test::FillF17Section(r);
    r.spanData.TypeOfTimber = SST;
    r.basicData.Complex = true;
    r.basicData.StructuralApplication = 2;
    for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c)
      for (int k = 1; k <= SpanMaterialDataClass::KFactors; ++k) r.SetK(c, k, 1.0);
    for (int c = 1; c <= SpanMaterialDataClass::KCombinations; ++c) r.SetK(c, 1, 0.8);
  }

  // Check points every 300 mm, so the restraints are points.
  void Design(VeskSystemDataClass& settings) {
    settings.compSystemData()->compData.NumberOfSegments = 12;
    BuildCalculationCheckPoints(*member, lat_XAxis, &settings, false, false);
    for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i)
      if (SpanMaterialDataClass* r = fixture->data()->GetCheckPoint(i)->spanMaterialData) FillRecord(*r);
    CreateReactionRecords(*member, lat_XAxis);
    AnalyseMemberAxis(*member, lat_XAxis, &settings, false, nullptr);
    fixture->data()->UpdateCombinationDataList(fixture->data()->LCCollection()->numberOfLoadCombinations());
    DesignCompMemberAxis(*member, &settings, lat_XAxis, nullptr, [](int, int) {
      SpanDeflectionLimits l;
      l.Ratio = 300;
      l.Maximum = 20;
      l.CantMax = 10;
      l.hasLimits = true;
      return l;
    });
    // Each case's share of the combination's actions, as the summary lists them.
    UpdateCheckPointResultStrings(*member, &settings, false);
  }

  VeskCompCheckPointClass* At(double x) const {
    for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i)
      if (std::fabs(fixture->data()->GetCheckPoint(i)->distance() - x) < 1e-6) return fixture->data()->GetCheckPoint(i);
    return nullptr;
  }

  TimberMaterialClass* hardwood = nullptr;
  std::unique_ptr<axis_test::AxisMemberFixture> fixture;
  VeskCompMemberClass* member = nullptr;
};

}  // namespace timber_report_beam
