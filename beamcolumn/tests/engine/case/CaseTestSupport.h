#pragma once
// What the design-case tests share: a sawn timber member (F17, E 14000 MPa,
// 45 x 240 on every span, so Ixx = 45 x 240^3 / 12 = 51.84e6 mm4) on
// pinned supports, with its results made ready for a design case.
#include <memory>
#include <vector>

#include "../../BeamColumnTestSupport.h"
#include "../EngineHaltTestSupport.h"
#include "MemberSpanTimberData.h"
#include "GradeProperties.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberSpan.h"

namespace case_test {

inline TPoint3D CaseAt(double x) { return TPoint3D{float(x), 0, 0}; }

constexpr double kCaseE = 14000;                      // MPa
constexpr double kCaseIxx = 45.0 * 240 * 240 * 240 / 12;  // 51.84e6 mm4

class CaseTest : public engine_halt_test::EngineHaltTest {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }

  void SetUp() override {
    EngineHaltTest::SetUp();
    sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    auto* grade = sawn->GetGradeByName(QStringLiteral("F17"));
    grade->setE(kCaseE);
    grade->setG(930);
    grade->setDensity(500);
    grade->setMoisture(12);
    sawn->dimensionsCollection()->CreateAndAddDepth()->setSize(240);
  }

  // Spans between the positions, the first support kind at the start, the
  // others pinned; the member's timber on all spans unless asked.
  void Build(const std::vector<double>& nodes, MemberSupportTypeSet first = mst_Pin, bool timber = true,
             MemberSupportTypeSet last = mst_Pin) {
    member = VeskCompMemberClass::CreateMember(&job);
    member->memberData.MarkName.Assign(QStringLiteral("B7"));
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
      member->CreateAndAddMemberSpan(true, CaseAt(nodes[i]), CaseAt(nodes[i + 1]));
    for (std::size_t i = 0; i < nodes.size(); ++i)
      member->CreateAndAddMemberSupport(true, CaseAt(nodes[i]))
          ->setSupportType(i == 0 ? first : i + 1 == nodes.size() ? last : mst_Pin);
    if (timber) UseTimber(member->materialData());
    member->ClearCalculationResults();
    // One applied combination, so points carry a combination record.
    VeskCompLoadCaseCollectionClass* lc = X().LCCollection();
    lc->AdjustNumberOfLoadCombinations();
    if (lc->numberOfLoadCases() == 0) lc->CreateAndAddLoadCase11()->setToApply(true);
    lc->GetLoadCombination(1)->setAppliedAxis(true);
  }

  static void UseTimber(VeskCompMaterialDataClass* m) {
    m->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = m->timberData();
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("240"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->FixUp();
  }

  VeskCompMemberNotchClass* AddNotch(NotchTypeSet type, double depth, double length, const char* at, int segments) {
    VeskCompMemberNotchClass* n = member->CreateAndAddMemberNotch();
    n->setNotchType(type);
    n->setDefinitionType(ndt_Depth);
    n->setDepth(depth);
    n->setUserLength(length);
    n->setLocationStr(QString::fromLatin1(at));
    n->setSegments(segments);
    return n;
  }

  VeskCompCalculationDataClass& X() const { return *member->calculationDataX(); }

  beamcolumn_test::TestCompJobClass job;
  TimberMaterialClass* sawn = nullptr;
  std::unique_ptr<VeskCompMemberClass> member;
};

}  // namespace case_test
