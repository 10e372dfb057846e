#pragma once
// The 310UB40.4 beam the steel check texts report, designed through the
// engine: simple span 4000, both ends fully restrained (FF), 10 kN/m at the
// shear centre in combination 1 (factor 1), limit state, phi 0.9.
// AS 4100: Ze = min(S, 1.5 Z) = 633e3 mm3 (compact); Ms = 320 x 633e3/1e6
// = 202.56 kNm (Cl 5.2.1); quarter-point moments 15, 20, 15: alpha_m = 1.7
// x 20 / sqrt(15^2 + 20^2 + 15^2) = 1.1662 (Cl 5.6.1.1(a)(iii)); Mo =
// 176.25 kNm (eqn 5.6.1.1(3)); alpha_s = 0.6 (sqrt(1.1493^2 + 3) - 1.1493) =
// 0.5576 (eqn 5.6.1.1(2)); Mb = 0.5576 x 1.1662 x 202.56 = 131.73 kNm;
// phi Mb = 118.56 kNm; M* = 10 x 4^2/8 = 20 kNm, ratio 20/118.56 = 0.1687.
// Shear (Cl 5.11.4): Vw = 0.6 x 320 x 304 x 6.1/1000 = 356.05 kN, phi Vv =
// 320.44 kN; V* = 10 kN at 1000, ratio 0.0312.
// The cantilever: 2700 fixed at 0, free at the tip, 10 kN on the top flange
// at the tip (factor 1): M* = 27 kNm at the root; FU, kl 2.0 (Table
// 5.6.3(2)), le 5400, Mo 110.85 kNm, alpha_s 0.4143, alpha_m 1.25 (Table
// 5.6.2): Mb = 1.25 x 0.4143 x 202.56 = 104.89 kNm; with a free end Mob =
// 1.25 x 110.85 = 138.57, alpha_s 0.4828, Mb' = 97.79 kNm, adopted.
#include <gtest/gtest.h>

#include <memory>

#include "../../engine/axis/AxisTestSupport.h"
#include "../../engine/steel/SteelEngineTestSupport.h"
#include "CalcMemberRigidData.h"
#include "CompMemberDesign.h"
#include "CompResultSummary.h"
#include "InternalActions.h"
#include "InternalActionsLoadCaseData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMemberRestraint.h"
#include "VeskSystemData.h"

namespace steel_report_beam {

// The cantilever form: 2700 from a fixed root at 0 to a free tip, fully
// restrained at the root only, 10 kN on the top flange at the tip.
struct Cantilever {};

class SteelReportBeam {
 public:
  explicit SteelReportBeam(beamcolumn_test::TestCompJobClass& job) {
    Build(job, {0, 4000}, {mst_Pin, mst_Pin});
    fixture->AddCase({"U", "10", "0"})->calcData.LoadHeightType = lht_Center;
    fixture->SetFactor(1, 1, 1.0);
  }
  SteelReportBeam(beamcolumn_test::TestCompJobClass& job, Cantilever) {
    Build(job, {0, 2700}, {mst_Fixed, mst_Free});
    fixture->AddCase({"P", "10", "2700"})->calcData.LoadHeightType = lht_Top;
    fixture->SetFactor(1, 1, 1.0);
  }

 private:
  void Build(beamcolumn_test::TestCompJobClass& job, const std::vector<double>& nodes,
             const std::vector<MemberSupportTypeSet>& supports) {
    ClearInputErrors();
    fixture = std::make_unique<axis_test::AxisMemberFixture>(&job, nodes, supports, smt_Steel);
    member = fixture->member.get();
    member->setMarkDesignMethod(dmt_LimitState);
    fixture->data()->LCCollection()->setMarkDesignMethod(dmt_LimitState);
    SpanMaterialDataClass* r = fixture->data()->GetSpanMaterialData(1);
    const auto ub = steel_engine_test::Ub310Record();
    r->basicData = ub->basicData;
    r->spanData = ub->spanData;
    r->basicData.MaterialType = smt_Steel;
    r->spanData.PhiBear = 0.9;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      if (supports[i] == mst_Free) continue;
      VeskCompMemberRestraintClass* restraint = member->CreateAndAddRestraint(axis_test::OnAxis(nodes[i]), 1);
      restraint->setTopType(mrt_Full);
      restraint->setBottomType(mrt_Full);
    }
  }

 public:
  // Analysed and designed as the driver does; every point reads the span's
  // record. axial: a uniform axial force (kN, tension positive) at every point.
  bool Design(const VeskSystemDataClass& settings, double axial = 0) {
    fixture->Analyse();
    for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* p = fixture->data()->GetCheckPoint(i);
      p->spanMaterialData = fixture->data()->GetSpanMaterialData(p->spanIndex());
      if (axial != 0) p->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(axial);
    }
    CreateRigidPointRecords(*member, lat_XAxis);
    fixture->data()->UpdateCombinationDataList(fixture->data()->LCCollection()->numberOfLoadCombinations());
    if (!DesignCompMemberAxis(*member, nullptr, lat_XAxis, nullptr, {})) return false;
    // Each case's share of the combination's actions, as the summary lists them.
    UpdateCheckPointResultStrings(*member, &settings, false);
    return true;
  }
  VeskCompCheckPointClass* At(double x) const {
    return static_cast<VeskCompCheckPointClass*>(fixture->data()->CheckPointOnDistanceInd(false, x));
  }

  std::unique_ptr<axis_test::AxisMemberFixture> fixture;
  VeskCompMemberClass* member = nullptr;
};

}  // namespace steel_report_beam
