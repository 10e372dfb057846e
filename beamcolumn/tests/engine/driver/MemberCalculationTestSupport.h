#pragma once
// A member calculated end to end through its Calculate and the engine: a
// concrete beam from its span text, with its loads typed as a designer
// types them. The design case's span records take the span's section the
// way the material hands it to the engine, when the case's own set-up has
// left them without stiffness.
#include <cmath>
#include <memory>

#include "../../member/core/MemberCoreTestSupport.h"
#include "AxisMember.h"
#include "CompMemberEngine.h"
#include "MemberCopeTaperData.h"
#include "LongitudinalBarGroup.h"
#include "MemberRestraintData.h"
#include "MemberSpanConcreteData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMaterialData.h"
#include "SteelMaterialGrade.h"
#include "VeskCompReinforcement.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskInputCheck.h"

namespace calculation_test {

inline void SpanRecordsFromMaterial(VeskCompMemberClass& m, LoadAxisTypeSet axis, const VeskSystemDataClass* s) {
  SetMemberCopeTaperData(m, axis, s);
  VeskCompCalculationDataClass* data = AxisCalculationData(m, axis);
  for (int j = 1; j <= AxisSpanCount(m, axis); ++j) {
    SpanMaterialDataClass* r = SpanRecord(*data, j);
    const VeskCompMaterialDataClass* material = AxisSpan(m, axis, j)->materialData();
    if (!r || r->basicData.YMod > 1e-6 || !material || !material->concreteData()) continue;
    r->basicData.NumberOf = 1;
    r->basicData.SpanLength = AxisSpan(m, axis, j)->spanLength();
    material->concreteData()->UpdateSpanDataProperties(axis == lat_XAxis ? 0 : 1, *r, m.useLS());
  }
}

// The recorded codes and messages, for a failing expectation.
inline std::string CodesAndMessages() {
  QStringList out;
  for (int c = 0; c <= VeskInputCheckSet::MaxCode; ++c)
    if (InputErrorCodes.Contains(c)) out << QString::number(c);
  return (out.join(QLatin1Char(' ')) + QStringLiteral(": ") + materials_test::RecordedMessages().join(QStringLiteral(" | ")))
      .toStdString();
}

// A job whose members fail a check above a ratio of 1.
class CalculationJobClass : public beamcolumn_test::TestCompJobClass {
 public:
  double allowableStress() const override { return 1.0; }
};

class CalculationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { ClearInputErrors(); }

  // Pinned spans from the text, a 600 deep by 300 wide N32 section on
  // every span.
  void Build(const QString& spans = QStringLiteral("3000 4000")) {
    ConcreteMaterialClass* c = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                               300, QStringLiteral("N32"), 32);
    c->GetSize(1)->RecalculateProperties();
    member = member_core_test::MemberFromSpanText(&job, spans);
    member->restraintData()->setIsDefined(true);
    member->materialData()->setSpanMaterialType(smt_Concrete);
    MemberSpanConcreteDataClass* data = member->materialData()->concreteData();
    data->concreteData.ConcreteMaterialName.Assign(QStringLiteral("Precast"));
    data->concreteData.ConcreteMaterialSizeName.Assign(QStringLiteral("600x300"));
    data->concreteData.ConcreteMaterialGradeName.Assign(QStringLiteral("N32"));
    data->FixUp();
    // Every support bears on N32 concrete.
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
    for (int i = 1; i <= AxisSupportCount(*member, lat_XAxis); ++i) {
      VeskCompSupportMaterialClass* s = AxisSupport(*member, lat_XAxis, i)->materialData();
      s->supportData.MaterialType = smt_Concrete;
      s->supportData.ConcreteGradeName.Assign(QStringLiteral("N32"));
      s->FixUp();
    }
  }
  // 4N20 bars (AS/NZS 4671: 314.16 mm2 each, fsy 500 MPa) 60 from the
  // bottom and 60 from the top face over the whole member: d = 540 either
  // way, Ast = 1256.6 mm2.
  void Reinforce() {
    SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N20"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(20);
    bars->GetSize(1)->setCsa(M_PI * 20 * 20 / 4);
    bars->GetSize(1)->GetGrade(1)->setGradeValues(500);
    VeskCompReinforcementClass* r = member->materialData()->concreteData()->reinforcement();
    LongitudinalBarGroupClass* g = r->CreateAndAddBarGroup();
    g->setShapeType(bgt_Line);
    VeskCompReinforcementDataClass* face = g->GetSubgroup(bsgt_User);
    for (int y : {60, 540})
      for (int x : {50, 117, 183, 250}) {
        LongitudinalBarClass* bar = face->CreateAndAddLongitudinalBar();
        bar->setName(face->GetNextLongitudinalBarName(QStringLiteral("Bar")));
        bar->setReferencePoint({x, y});
        bar->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
        bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N20"));
        bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
        bar->FixUp();
      }
    r->UpdateBarList();
  }
  VeskCompMemberLoadClass* AddLoad(const char* loadCase, const char* type, const char* magnitude,
                                   const char* location = "") {
    VeskCompMemberLoadClass* l = member->memberLoadsX()->CreateAndAddMemberLoad();
    l->setLoadCase(QString::fromLatin1(loadCase));
    l->setLoadType(QString::fromLatin1(type));
    l->setMagnitude(QString::fromLatin1(magnitude));
    l->setLocation(QString::fromLatin1(location));
    return l;
  }
  VeskCompLoadCombinationFactorsClass* Heading(int i) const {
    return member->LCFactorsCollection()->GetLoadCombinationFactors(i);
  }
  void Calculate(bool full = true) {
    member->SetToCalculate();
    member->Calculate(full, false, false, nullptr, nullptr);
  }
  VeskCompCalculationDataClass& X() const { return *member->calculationDataX(); }
  // Load case lCase's reaction at each support of X, unfactored (kN).
  std::vector<double> Reactions(int lCase) const {
    std::vector<double> out;
    for (int j = 1; j <= X().numberOfReactions(); ++j)
      out.push_back(X().GetReaction(j)->GetLCData(lCase)->lateralReaction());
    return out;
  }

  CalculationJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
  VeskCompMemberEngineClass engine{&SpanRecordsFromMaterial};
  member_core_test::EngineScope scope{&engine};
};

}  // namespace calculation_test
