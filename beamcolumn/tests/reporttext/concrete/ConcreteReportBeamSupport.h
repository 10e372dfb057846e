#pragma once
// The concrete beam the concrete check texts report, calculated end to end:
// simple span 6000, the "Precast" 600 x 300 N32 section, 4N20 60 mm above
// the bottom face only, dead load 100/3 kN/m, so that combination 1
// (1.35 G) gives w* = 45 kN/m.
// M* = 45 x 6^2 / 8 = 202.5 kNm at midspan.
// AS 3600-2001 8.1.2.2: T = 1256.6 x 500 = 628.3 kN = 0.85 x 32 x 300 x gamma dn
//   -> gamma dn = 628.3e3 / 8160 = 77.0 mm whatever gamma is; the span's
//   gamma = 0.85 - 0.007 (32 - 28) = 0.822 (ConcreteGamma) gives dn = 93.7 mm;
// d = 600 - 60 = 540 mm, ku = 93.7 / 540 = 0.17 (below 0.4, 8.1.3);
// Mu = 628.3 x (540 - 77.0 / 2) / 1000 = 315.1 kNm;
// phi Mu = 0.8 x 315.1 = 252.1 kNm (Table 2.3); 202.5 / 252.1 = 0.80.
#include "../../engine/driver/MemberCalculationTestSupport.h"

namespace concrete_report_beam {

class ConcreteReportBeam {
 public:
  explicit ConcreteReportBeam(calculation_test::CalculationJobClass& job) {
    ConcreteMaterialClass* c = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                               300, QStringLiteral("N32"), 32);
    c->GetSize(1)->RecalculateProperties();
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
    member = concrete_beam_build::MakeConcreteBeam(&job, QStringLiteral("6000"));
    SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N20"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(20);
    bars->GetSize(1)->setCsa(M_PI * 20 * 20 / 4);
    bars->GetSize(1)->GetGrade(1)->setGradeValues(500);
    VeskCompReinforcementClass* r = member->materialData()->concreteData()->reinforcement();
    LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
    g->setShapeType(bgt_Line);
    VeskCompReinforcementDataClass* face = g->GetSubgroup(bsgt_User);
    for (int x : {50, 117, 183, 250}) {
      LongitudinalBarClass* bar = face->CreateAndAddLongitudinalBar();
      bar->setName(face->GetNextLongitudinalBarName(QStringLiteral("Bar")));
      bar->setReferencePoint({x, kBarHeight});
      bar->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
      bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
      bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
      bar->FixUp();
    }
    r->UpdateBarList();
    concrete_beam_build::AddMemberLoad(*member, QStringLiteral("A"), QStringLiteral("U"), QStringLiteral("100/3"));
  }
  void Calculate() {
    member->SetToCalculate();
    member->Calculate(true, false, false, nullptr, nullptr);
  }
  VeskCompCheckPointClass* At(double x) const {
    const VeskCompCalculationDataClass* data = member->calculationDataX();
    for (int i = 1; i <= data->numberOfCheckPoints(); ++i)
      if (std::fabs(data->GetCheckPoint(i)->distance() - x) < 1e-6) return data->GetCheckPoint(i);
    return nullptr;
  }

  static constexpr int kBarHeight = 60;
  std::unique_ptr<VeskCompMemberClass> member;
};

}  // namespace concrete_report_beam
