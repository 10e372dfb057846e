#pragma once
// What the tests of a member's texts, quantities and drawing data share:
// members built span by span on the test job, and steel sizes with the
// mass and cost a test needs.
#include <initializer_list>
#include <memory>

#include "../core/MemberCoreTestSupport.h"
#include "ManufacturedCode.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "SteelMaterialGrade.h"
#include "VeskCompMemberHole.h"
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
  // An applied rectangular hole 100 deep at x.
  static VeskCompMemberHoleClass* Hole(VeskCompMemberClass& m, double x, double width, HoleTypeSet type) {
    VeskCompMemberHoleClass* h = m.CreateAndAddMemberHole(At(x));
    h->setHoleType(type);
    h->setShapeType(est_Rectangle);
    h->setPositionX(x);
    h->setWidth(width);
    h->setDepth(100);
    h->setToApply(true);
    return h;
  }
  // A hole 40 deep at mid-depth of a 90 deep piece.
  static void HoleInTimber(VeskCompMemberClass& m, double x) {
    VeskCompMemberHoleClass* h = Hole(m, x, 100, ht_AlongZ);
    h->setPositionY(45);
    h->setDepth(40);
  }
  // Sawn F17 timber 90 deep and 45 wide, n pieces nailed together, on the
  // span's own material (E and G of F17 seasoned softwood from the
  // published timber table).
  void UseSawn(VeskCompMemberSpanClass& span, int n) {
    TimberMaterialClass* sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    MemberSpanTimberDataClass* t = span.materialData()->timberData();
    span.materialData()->setSpanMaterialType(smt_Timber);
    t->setMaterial(sawn);
    t->setMaterialDepth(sawn->GetClosestDepth(90.0));
    t->setMaterialWidth(sawn->GetClosestWidth(45.0));
    TimberGradeClass* f17 = sawn->GetGradeByName(QStringLiteral("F17"));
    f17->setE(14000);
    f17->setG(930);
    f17->setDensity(600);
    t->setMaterialGrade(f17);
    t->setLamination(job.AddLamination(lt_Nailed, 1));
    t->setNumberOf(n);
  }
  // An I-beam 300 deep, flanges 90 x 45, web 10 thick, valid to draw.
  CommonManufacturedCodeClass* IBeam300() {
    TimberMaterialClass* material = job.AddTimber(QStringLiteral("I-beams"), MIB);
    auto* code = dynamic_cast<CommonManufacturedCodeClass*>(material->CreateAndAddIBeamCode());
    code->setName(QStringLiteral("IB300"));
    code->setDepth(300);
    code->setFlangeWidth(90);
    code->setFlangeDepthTop(45);
    code->setFlangeDepthBottom(45);
    code->setWebThick(10);
    code->setBaseLength(6000);
    code->setWeight(5);
    beamcolumn_test::GiveUnitProperties(*code);
    return code;
  }
  static void UseIBeam(VeskCompMemberSpanClass& span, CommonManufacturedCodeClass* code) {
    span.materialData()->setSpanMaterialType(smt_Timber);
    span.materialData()->timberData()->setMaterial(code->GetParent<TimberMaterialClass>());
    span.materialData()->timberData()->setMaterialCode(code);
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
