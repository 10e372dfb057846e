#pragma once
// What the tests of the member's input checks, alternatives and check-point
// material share: B1 and B2 with library materials that pass their own
// checks, a small module model to hold families, and the messages shown.
#include "MemberCoreTestSupport.h"
#include "../../SpanSteelTestSupport.h"
#include "VeskCommonModel.h"
#include "VeskCompMaterialData.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompMemberChecks.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"

namespace member_checks_test {

using namespace member_core_test;

// A module model of the job that owns members, as the module's model does,
// with a file of its own.
class ChecksModelClass : public VeskCommonModelClass {
  VESK_CLASS(ChecksModelClass)
 public:
  using VeskCommonModelClass::VeskCommonModelClass;
  bool useMemberList() const override { return true; }
  QString dataExtensionXML() const override { return QStringLiteral(".3TCM"); }
  VeskCompMemberClass* Add(std::unique_ptr<VeskCompMemberClass> m) {
    VeskCompMemberClass* raw = m.get();
    raw->setParent(this);
    AddMember(std::move(m));
    return raw;
  }
};

inline VESK_CLASS_IMPL(ChecksModelClass, VeskCommonModelClass)

class MemberChecksTest : public MemberCoreTest {
 protected:
  void SetUp() override {
    static const bool registered = [] {
      VeskObjectClass::RegisterClass(ChecksModelClass::StaticClassInfo());
      return true;
    }();
    (void)registered;
    InputErrorCodes.Clear();
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
    sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    nailed = job.AddLamination(lt_Nailed, 1.1);
    bearing = job.AddSteelSupportGrade(QStringLiteral("250"));
    bearing->setStrength(250);
    SteelMaterialClass* ub = job.AddSteel(QStringLiteral("UB"), UB, QStringLiteral("310UB40.4"), QStringLiteral("300"));
    beamcolumn_test::FillSpanSteelUB(*ub->GetSize(1));
  }
  void TearDown() override {
    InputErrorCodes.Clear();
    InputValidationCodes.Clear();
  }

  // The member's common timber: F17 90 x 45 of "Sawn", nailed.
  void ChooseTimber(VeskCompMaterialDataClass& d) const {
    d.setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d.timberData();
    t->timberData.TimberMaterialName.Assign(QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("90"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->FixUp();
    t->setLamination(nailed);
  }
  static void ChooseSteel(VeskCompMaterialDataClass& d) {
    d.setSpanMaterialType(smt_Steel);
    d.steelData()->SetNamesFromRecord(QStringLiteral("UB"), QStringLiteral("310UB40.4"), QStringLiteral("300"));
    d.steelData()->FixUp();
  }

  // Every support of the X axis bears on the steel support grade.
  void BearOnSteel(VeskCompMemberClass& m) const {
    for (int i = 1; i <= m.GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = m.GetMemberXYSupport(true, i)->material();
      s->setMaterialType(smt_Steel);
      s->setSteelGrade(bearing);
    }
  }
  // B1 and B2 with their materials chosen.
  std::unique_ptr<VeskCompMemberClass> ValidB1(VeskObjectClass* parent) const {
    auto m = BuildB1(parent);
    ChooseTimber(*m->materialData());
    BearOnSteel(*m);
    return m;
  }
  std::unique_ptr<VeskCompMemberClass> ValidB2(VeskObjectClass* parent) const {
    auto m = BuildB2(parent);
    ChooseSteel(*m->materialData());
    BearOnSteel(*m);
    return m;
  }

  static QStringList Shown() { return VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog); }
  static QString LastShown() {
    const auto records = VeskHeadlessMessages().records();
    return records.isEmpty() ? QString() : records.last().Text;
  }

  TimberMaterialClass* sawn = nullptr;
  VeskTimberLaminationClass* nailed = nullptr;
  SteelSupportGradeClass* bearing = nullptr;
};

}  // namespace member_checks_test
