#pragma once
// What the axis tests share: a member built through its span and support
// API with one stiffness on every span (E 10000 MPa, I 100e6 mm4, so
// E I = 1e12 N mm2), calculation load cases typed as the load steps leave
// them, and the analysis of its X axis.
#include <QString>
#include <memory>
#include <vector>

#include "../../BeamColumnTestSupport.h"
#include "AxisCheckPoints.h"
#include "AxisCombinationActions.h"
#include "MemberAxisAnalysis.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMaterialData.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskInputCheck.h"

namespace axis_test {

constexpr double kAxisYMod = 10000;  // MPa
constexpr double kAxisIxx = 100e6;   // mm4
constexpr double kAxisEI = kAxisYMod * kAxisIxx;

inline TPoint3D OnAxis(double x) { return TPoint3D{float(x), 0, 0}; }

struct CaseText {
  const char* type;
  const char* magnitude;
  const char* location;
};

// A member on the X axis with spans between the given positions and one
// support kind per position (mst_Free, mst_Pin, mst_Fixed).
class AxisMemberFixture {
 public:
  AxisMemberFixture(VeskObjectClass* parent, const std::vector<double>& nodes,
                    const std::vector<MemberSupportTypeSet>& supports, SpanMaterialTypeSet kind = smt_Steel) {
    member = VeskCompMemberClass::CreateMember(parent);
    member->materialData()->setSpanMaterialType(kind);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) member->CreateAndAddMemberSpan(true, OnAxis(nodes[i]), OnAxis(nodes[i + 1]));
    for (std::size_t i = 0; i < nodes.size(); ++i)
      member->CreateAndAddMemberSupport(true, OnAxis(nodes[i]))->setSupportType(supports[i]);
    VeskCompCalculationDataClass* data = this->data();
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
      SpanMaterialDataClass* r = data->CreateAndAddCommonSpanData(kind)->spanMaterialData();
      r->basicData.YMod = kAxisYMod;
      r->basicData.Ixx = kAxisIxx;
    }
  }

  VeskCompCalculationDataClass* data() const { return member->calculationDataX(); }

  // A calculation load case to apply, with a load case of the same number
  // in the axis's collection.
  VeskCompCalcLoadCaseClass* AddCase(const CaseText& text) {
    VeskCompCalcLoadCaseClass* c = data()->calcLCCollection()->CreateAndAddLoadCase1();
    c->setLoadType(QString::fromLatin1(text.type));
    c->setMag(QString::fromLatin1(text.magnitude));
    c->setMagnitude(QString::fromLatin1(text.magnitude));
    c->setLocation(QString::fromLatin1(text.location));
    c->calcData.ToApply = true;
    c->calcData.LocationAlong = true;
    c->calcData.SameAxis = true;
    data()->LCCollection()->CreateAndAddLoadCase11()->setToApply(true);
    return c;
  }

  // The factor of a case in a combination, in every factor set; the
  // combination applies.
  void SetFactor(int lComb, int lCase, double factor) {
    VeskCompLoadCombinationDataClass* c = data()->LCCollection()->GetLoadCombination(lComb);
    for (McKCombinationCaseClass* set : c->combinationCases()) set->GetCombinationFact(lCase)->setFact(factor);
    c->setAppliedAxis(true);
  }

  // Check points, reactions and every case, as the driver calls them.
  void Analyse() {
    ClearInputErrors();
    BuildCalculationCheckPoints(*member, lat_XAxis, nullptr, false, false);
    CreateReactionRecords(*member, lat_XAxis);
    AnalyseMemberAxis(*member, lat_XAxis, nullptr, false, nullptr);
  }

  // The case's value of an action at every calculation point, in order.
  std::vector<double> Column(ActionTypeSet type, int lCase = 1) const {
    std::vector<double> out;
    for (int i = 1; i <= data()->numberOfCheckPoints(); ++i) out.push_back(Value(data()->GetCheckPoint(i), type, lCase));
    return out;
  }
  std::vector<double> Distances() const {
    std::vector<double> out;
    for (int i = 1; i <= data()->numberOfCheckPoints(); ++i) out.push_back(data()->GetCheckPoint(i)->distance());
    return out;
  }
  std::vector<int> Spans() const {
    std::vector<int> out;
    for (int i = 1; i <= data()->numberOfCheckPoints(); ++i) out.push_back(data()->GetCheckPoint(i)->spanIndex());
    return out;
  }
  std::vector<double> Reactions(int lCase = 1) const {
    std::vector<double> out;
    for (int j = 1; j <= data()->numberOfReactions(); ++j)
      out.push_back(data()->GetReaction(j)->GetLCData(lCase)->lateralReaction());
    return out;
  }
  // The value at the first point at the distance (any span).
  double ValueAt(double distance, ActionTypeSet type, int lCase = 1) const {
    return Value(data()->CheckPointOnDistanceInd(false, distance), type, lCase);
  }

  static double Value(const VeskCompBasicCheckPointClass* p, ActionTypeSet type, int lCase) {
    const InternalActionsClass* a = p ? p->GetIntAct(type) : nullptr;
    const InternalActionsLoadCaseDataClass* r = a ? a->GetLoadCaseData(lCase) : nullptr;
    return r ? r->applied() : 0;
  }

  std::unique_ptr<VeskCompMemberClass> member;
};

// |got - exact| within 1e-9 of the largest |exact| of the quantity.
inline void ExpectAllClose(const std::vector<double>& got, const std::vector<double>& exact, const char* what) {
  ASSERT_EQ(got.size(), exact.size()) << what;
  double largest = 0;
  for (double e : exact) largest = std::max(largest, std::fabs(e));
  const double tol = 1e-9 * std::max(largest, 1e-12);
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], exact[i], tol) << what << " at point " << i;
}

class AxisTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void TearDown() override { ClearInputErrors(); }
  beamcolumn_test::TestCompJobClass job;
};

}  // namespace axis_test
