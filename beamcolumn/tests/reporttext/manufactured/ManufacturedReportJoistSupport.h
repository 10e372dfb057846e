#pragma once
// An I-joist member the manufactured check texts report, designed through
// the engine: spans from the node list, pinned, w = 5 kN/m at factor 1.0 in
// combination 1 with K1 0.8 (limit state). The joist code J300: 300 deep,
// flange 90 x 45, web 10, one piece; limit-state MomentMax 20 kNm, ShearMax
// 20 kN, end reaction 10 kN, inner 20 / 30 kN; the material's application
// factors (chi) for shear and bending are 0.8, its k12 of case 1 is 1.0.
// Simple span 4000: M* = 5 x 4^2 / 8 = 10 kNm, V* = 10 kN at the ends;
// phi-less product capacities: moment 0.8 x 0.8 x 1.0 x 20 = 12.8 kNm
// (ratio 0.78), shear 0.8 x 0.8 x 20 = 12.8 kN (ratio 0.78).
// As a cross-laminated panel (MCL) the engine judges against the panel
// results linked before the design: MaxAllowMom_pos_x 25 kNm, shear 40 kN
// per metre over a design width of 1000: moment 10 / (0.8 x 25 x 0.8) =
// 0.625, shear 10 / (0.8 x 40 x 0.8) = 0.39.
#include "../../engine/axis/AxisTestSupport.h"
#include "../../engine/manufactured/JoistTestSupport.h"
#include "CompMemberDesign.h"
#include "CompResultSummary.h"
#include "ManufacturedCode.h"
#include "MemberSpanTimberData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "TimberCrossLamResults.h"
#include "VeskCompMaterialData.h"

namespace manufactured_report_joist {

class ManufacturedReportJoist {
 public:
  ManufacturedReportJoist(beamcolumn_test::TestCompJobClass& job, const std::vector<double>& nodes,
                          TimberType kind = MIB)
      : kind(kind) {
    ClearInputErrors();
    fixture = std::make_unique<axis_test::AxisMemberFixture>(
        &job, nodes, std::vector<MemberSupportTypeSet>(nodes.size(), mst_Pin), smt_Timber);
    member = fixture->member.get();
    ManufacturedPropertiesRecord ls;
    ls.MomentMax = 20;
    ls.ShearMax = 20;
    ls.EndReactMax = 10;
    ls.InterReactMaxNoStiff = 20;
    ls.InterReactMaxStiff = 30;
    const joist_test::J300Joist joist = joist_test::AttachJ300Joist(job, *fixture, kind, 1.0, ls);
    material = joist.material;
    code = joist.code;
  }

  void Design(VeskSystemDataClass& settings) {
    VeskCompLoadCaseCollectionClass* lc = fixture->data()->LCCollection();
    fixture->SetFactor(1, 1, 1.0);
    lc->GetLoadCombination(1)->LSStrengthCombFactors()->setK1Beam(0.8);
    fixture->Analyse();
    fixture->data()->UpdateCombinationDataList(lc->numberOfLoadCombinations());
    if (kind == MCL) {
      TimberCrossLamResultsClass* R = fixture->data()->CreateAndAddCrossLamResult(4000);
      R->resultsData.MaxAllowMom_pos_x = 25;
      R->resultsData.MaxAllowShear_Perp = 40;
      R->resultsData.DesignWidth = 1000;
      R->resultsData.DesignLength = 4000;
      for (int i = 1; i <= fixture->data()->numberOfCheckPoints(); ++i)
        fixture->data()->GetCheckPoint(i)->GetCombinationData(1)->crossLamResults = R;
    }
    DesignCompMemberAxis(*member, &settings, lat_XAxis, nullptr,
                         [](int, int) { return SpanDeflectionLimits{20, 300, 20, true}; });
    UpdateCheckPointResultStrings(*member, &settings, false);
  }

  // The first point within 0.01 mm: a support's points stand 0.001 mm to
  // either side of it.
  VeskCompCheckPointClass* At(double x) const {
    const VeskCompCalculationDataClass* d = fixture->data();
    for (int i = 1; i <= d->numberOfCheckPoints(); ++i)
      if (std::fabs(d->GetCheckPoint(i)->distance() - x) < 0.01) return d->GetCheckPoint(i);
    return nullptr;
  }

  TimberType kind;
  std::unique_ptr<axis_test::AxisMemberFixture> fixture;
  VeskCompMemberClass* member = nullptr;
  TimberMaterialClass* material = nullptr;
  TimberIBeamCodeClass* code = nullptr;
};

}  // namespace manufactured_report_joist
