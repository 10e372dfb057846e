#pragma once
// What the tests of a member's texts, quantities and drawing data share:
// members built span by span on the test job, and steel sizes with the
// mass and cost a test needs.
#include <initializer_list>
#include <memory>

#include "../core/MemberCoreTestSupport.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterialGrade.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskSystemData.h"

namespace member_display_test {

using member_core_test::At;

class MemberDisplayTest : public member_core_test::MemberCoreTest {
 protected:
  // A steel material of one size: mass in kg/m, cost per metre.
  SteelMaterialSizeClass* Size(const char* name, SteelType type, double mass, double costPerMetre = 0) {
    SteelMaterialClass* m = job.AddSteel(QString::fromLatin1(name), type, QString::fromLatin1(name), QStringLiteral("300"));
    SteelMaterialSizeClass* s = m->GetSize(1);
    s->setMass(mass);
    s->setApplyUserCost(true);
    s->setUserCost(costPerMetre);
    return s;
  }
  // 310UB40.4 as published (steel/AUS_open_sections.csv): d 304, bf 165,
  // tf 10.2, tw 6.1.
  SteelMaterialSizeClass* UB310() {
    SteelMaterialSizeClass* s = Size("310UB40.4", UB, 40.4);
    s->setDepth(304);
    s->setWidth(165);
    s->setFlange_thk(10.2);
    s->setWeb_thk(6.1);
    return s;
  }
  static void UseSteel(VeskCompMaterialDataClass* material, SteelMaterialSizeClass* size, int numberOf = 1) {
    material->setSpanMaterialType(smt_Steel);
    MemberSpanSteelDataClass* steel = material->steelData();
    steel->setMaterial(size->GetParent<SteelMaterialClass>());
    steel->setMaterialSize(size);
    steel->setMaterialGrade(size->GetGrade(1));
    steel->setNumberOf(numberOf);
  }
  // A beam with a span between each pair of neighbouring distances (mm)
  // and a pinned support at each, numbered from 1.
  std::unique_ptr<VeskCompMemberClass> Beam(std::initializer_list<double> nodes) {
    auto m = VeskCompMemberClass::CreateMember(&job);
    m->setMarkName(QStringLiteral("B1"));
    const double* previous = nullptr;
    for (const double& x : nodes) {
      if (previous) m->CreateAndAddMemberSpan(true, At(*previous), At(x));
      previous = &x;
    }
    int number = 0;
    for (double x : nodes) m->CreateAndAddMemberSupport(true, At(x))->setShowNumber(++number);
    return m;
  }
};

}  // namespace member_display_test
