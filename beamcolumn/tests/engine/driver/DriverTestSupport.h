#pragma once
// A member with its X results filled by hand, as the axis analysis would
// leave them: load case 1 with factor 1.0 in every applied combination and
// calculation check points with their unfactored actions.
#include <memory>

#include "../../BeamColumnTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompSupport.h"
#include "VeskInputCheck.h"

namespace driver_test {

inline TPoint3D DriverAt(double x) { return TPoint3D{float(x), 0, 0}; }

class DriverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override { ClearInputErrors(); }
  void TearDown() override { ClearInputErrors(); }

  // Spans between the given positions, pinned at each; allowable ratio 1.
  void Build(std::initializer_list<double> nodes) {
    member = VeskCompMemberClass::CreateMember(&job);
    member->memberData.AllowableStress = 1.0;
    const std::vector<double> x(nodes);
    for (size_t i = 0; i + 1 < x.size(); ++i)
      member->CreateAndAddMemberSpan(true, DriverAt(x[i]), DriverAt(x[i + 1]));
    for (double d : x) member->CreateAndAddMemberSupport(true, DriverAt(d));
    for (VeskCompCalculationDataClass* g : {member->calculationDataX(), member->calculationDataY()}) {
      VeskCompLoadCaseCollectionClass* lc = g->LCCollection();
      lc->setMarkDesignMethod(dmt_LimitState);
      lc->AdjustNumberOfLoadCombinations();
      if (lc->numberOfLoadCases() == 0) lc->CreateAndAddLoadCase11();
      g->UpdateCombinationDataList(lc->numberOfLoadCombinations());
    }
  }
  VeskCompCalculationDataClass& X() const { return *member->calculationDataX(); }
  // Combination c of an axis applied with load case 1 at factor f.
  static void Apply(VeskCompCalculationDataClass& g, int c, double f = 1.0) {
    VeskCompLoadCombinationDataClass* comb = g.LCCollection()->GetLoadCombination(c);
    comb->setAppliedAxis(true);
    comb->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(f);
    comb->combFactors()->GetCombinationFact(1)->setFact(f);
    comb->LSServiceCombFactors()->GetCombinationFact(1)->setFact(f);
  }
  VeskCompCheckPointClass* Point(double distance, int span = 1) {
    auto* p = static_cast<VeskCompCheckPointClass*>(X().CreateAndAddCheckPoint(false));
    p->pointData.Distance = p->pointData.DistanceOrg = distance;
    p->pointData.SpanIndex = span;
    p->UpdateCombinationDataList(X().LCCollection()->numberOfLoadCombinations(), nullptr);
    p->UpdateLoadCaseDataList(1);
    return p;
  }
  static void SetRatio(VeskCompBasicCheckPointClass* p, ActionTypeSet type, int c, double ratio) {
    p->SetInternalAction(type)->GetCombinationData(c)->setCheckRatio(ratio);
  }

  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
};

}  // namespace driver_test
