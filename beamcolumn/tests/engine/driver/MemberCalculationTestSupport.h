#pragma once
// A member calculated end to end through its Calculate and the engine: a
// concrete beam from its span text (ConcreteBeamBuild.h), with its loads
// typed as a designer types them.
#include <cmath>
#include <memory>

#include "../../member/core/MemberCoreTestSupport.h"
#include "ConcreteBeamBuild.h"
#include "AxisMember.h"
#include "CompMemberEngine.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "SteelMaterialGrade.h"
#include "VeskInputCheck.h"

namespace calculation_test {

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

// Every class registered, and each test starting and ending without input
// codes or messages.
class CleanCalculationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { ClearInputErrors(); }
};

class CalculationTest : public CleanCalculationTest {
 protected:

  // The beam of ConcreteBeamBuild.h on the job's libraries: the section,
  // its grade for the supports and, for Reinforce, the N20 bars
  // (AS/NZS 4671: 314.16 mm2 each, fsy 500 MPa).
  void Build(const QString& spans = QStringLiteral("3000 4000")) {
    ConcreteMaterialClass* c = job.AddConcrete(QStringLiteral("Precast"), ct_MSF, QStringLiteral("600x300"), 600,
                                               300, QStringLiteral("N32"), 32);
    c->GetSize(1)->RecalculateProperties();
    job.AddConcreteSupportGrade(QStringLiteral("N32"), 32);
    member = concrete_beam_build::MakeConcreteBeam(&job, spans);
  }
  void Reinforce() {
    SteelMaterialClass* bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N20"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(20);
    bars->GetSize(1)->setCsa(M_PI * 20 * 20 / 4);
    bars->GetSize(1)->GetGrade(1)->setGradeValues(500);
    concrete_beam_build::ReinforceConcreteBeam(*member);
  }
  VeskCompMemberLoadClass* AddLoad(const char* loadCase, const char* type, const char* magnitude,
                                   const char* location = "") {
    return concrete_beam_build::AddMemberLoad(*member, QString::fromLatin1(loadCase), QString::fromLatin1(type),
                                              QString::fromLatin1(magnitude), QString::fromLatin1(location));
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
  VeskCompMemberEngineClass engine;
  member_core_test::EngineScope scope{&engine};
};

}  // namespace calculation_test
