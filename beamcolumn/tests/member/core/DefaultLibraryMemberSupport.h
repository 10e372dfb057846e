#pragma once
// Members on sections of the default libraries, calculated end to end
// through their Calculate and the installed engine: a job holding the
// default steel and timber libraries, a beam from its span text on a
// library section, its loads typed as a designer types them, and the
// check points the calculation leaves.
#include <QString>
#include <memory>

#include "../../engine/driver/MemberCalculationTestSupport.h"
#include "DefaultMaterialData.h"
#include "InternalActions.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelSupportGrade.h"
#include "TimberMaterial.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMemberHole.h"
#include "VeskDimensionsCollection.h"
#include "VeskTimberLamination.h"
#include "VeskCompSupportMaterial.h"

namespace default_library_member {

// The job of a new database: the default steel and timber libraries with
// their joinings, and a steel grade 250 the supports bear on.
class DefaultLibraryJobClass : public calculation_test::CalculationJobClass {
 public:
  DefaultLibraryJobClass() {
    for (auto& m : BuildDefaultSteelMaterials(this)) steel.Add(std::move(m));
    for (auto& m : BuildDefaultTimberMaterials(this)) timber.Add(std::move(m));
    bearing = AddSteelSupportGrade(QStringLiteral("250"));
    bearing->setStrength(250);
    // The joinings a new timber library holds.
    for (int t = lt_None; t <= lt_Composite; ++t)
      AddLamination(LaminationTypeSet(t), VeskTimberLaminationClass::StandardFactor(LaminationTypeSet(t)));
  }
  SteelSupportGradeClass* bearing = nullptr;
};

class DefaultLibraryMemberTest : public calculation_test::CleanCalculationTest {
 protected:

  // A beam of pinned spans from the span text, restraints set, supports
  // bearing on the steel grade.
  VeskCompMemberClass& Beam(const QString& spans, DesignMethodTypeSet method = dmt_LimitState) {
    member = VeskCompMemberClass::CreateMember(&job);
    member->compData.MarkDesignMethod = method;
    member->compData.BM_lengthXAxis = spans;
    member->RecalculateSpans(lat_XAxis);
    member->restraintData()->setIsDefined(true);
    // The restraints its rules lay, as a member made in the window gets.
    member->RecalculateRestraints();
    for (int i = 1; i <= member->GetNumberOfMemberXYSupports(true); ++i) {
      VeskCompSupportMaterialClass* s = member->GetMemberXYSupport(true, i)->material();
      s->setMaterialType(smt_Steel);
      s->setSteelGrade(job.bearing);
    }
    return *member;
  }
  // The library steel section on every span.
  void Steel(const char* material, const char* size, const char* grade) {
    VeskCompMaterialDataClass* d = member->materialData();
    d->setSpanMaterialType(smt_Steel);
    d->steelData()->SetNamesFromRecord(QLatin1String(material), QLatin1String(size), QLatin1String(grade));
    d->steelData()->FixUp();
  }
  // count library timber pieces of depth x width side by side, not joined.
  void Timber(const char* material, const char* grade, double depth, double width, int count = 1) {
    VeskCompMaterialDataClass* d = member->materialData();
    d->setSpanMaterialType(smt_Timber);
    MemberSpanTimberDataClass* t = d->timberData();
    t->timberData.TimberMaterialName.Assign(QLatin1String(material));
    t->timberData.TimberGradeName.Assign(QLatin1String(grade));
    t->timberData.DepthDimensionName.Assign(QString::number(depth));
    t->timberData.WidthDimensionName.Assign(QString::number(width));
    t->FixUp();
    t->setNumberOf(count);
    t->setLamination(job.GetTimberMaterialLibrary()->GetLaminationByType(lt_None));
  }
  // A library timber material by name, with a depth added to its sizes as
  // a user adds one.
  TimberMaterialClass* TimberMaterial(const char* name, double extraDepth = 0) {
    for (int i = 1; i <= job.timber.count(); ++i)
      if (TimberMaterialClass* m = job.timber.GetItem(i); m->name() == QLatin1String(name)) {
        if (extraDepth > 0 && !m->dimensionsCollection()->GetExactDepth(extraDepth)) {
          m->dimensionsCollection()->CreateAndAddDepth()->setSize(extraDepth);
          m->UpdateTimberSizes();
        }
        return m;
      }
    return nullptr;
  }
  // A hole of the member: along Z (through the web) unless told.
  VeskCompMemberHoleClass* Hole(double x, double y, double depth, ElementShapeTypeSet shape = est_Circle,
                                HoleTypeSet type = ht_AlongZ, double width = 0) {
    VeskCompMemberHoleClass* h = member->CreateAndAddMemberHole(member->PointAlongMember(x));
    h->setHoleType(type);
    h->setShapeType(shape);
    h->setDepth(depth);
    h->setWidth(width > 0 ? width : depth);
    h->setPositionX(x);
    h->setPositionY(y);
    return h;
  }
  // A load row; it acts on the top (compression) edge unless told.
  VeskCompMemberLoadClass* Load(const char* loadCase, const char* type, const char* magnitude,
                                const char* location = "") {
    return concrete_beam_build::AddMemberLoad(*member, QLatin1String(loadCase), QLatin1String(type),
                                              QLatin1String(magnitude), QLatin1String(location));
  }
  // Checks and calculates the member; true when it calculated.
  bool Calculate() {
    // The materials are checked as a changed choice has them checked.
    member->compData.ValidateMaterials = true;
    member->SetToCalculate();
    member->Calculate(true, true, false, nullptr, nullptr);
    return member->calculated();
  }
  VeskCompCalculationDataClass& X() const { return *member->calculationDataX(); }
  // The check point of X nearest the distance.
  VeskCompCheckPointClass* PointAt(double distance) const {
    VeskCompCheckPointClass* best = nullptr;
    for (int i = 1; i <= X().numberOfCheckPoints(); ++i) {
      VeskCompCheckPointClass* p = X().GetCheckPoint(i);
      if (!best || std::fabs(p->distance() - distance) < std::fabs(best->distance() - distance)) best = p;
    }
    return best;
  }
  // The capacities of load combination c at the point nearest the distance.
  const CheckPointCombinationDataSaveDataType& At(double distance, int c = 1) const {
    static const CheckPointCombinationDataSaveDataType none{};
    VeskCompCheckPointClass* p = PointAt(distance);
    CheckPointCombinationDataClass* d = p ? p->GetCombinationData(c) : nullptr;
    return d ? d->combData : none;
  }

  // The check ratio of an action at the point nearest the distance.
  double Ratio(ActionTypeSet type, double distance, int c = 1) const {
    const VeskCompCheckPointClass* p = PointAt(distance);
    const InternalActionsClass* a = p ? p->GetIntAct(type) : nullptr;
    const InternalActionsCombinationDataClass* r = a ? a->GetCombinationData(c) : nullptr;
    return r ? r->checkRatio() : 0;
  }

  DefaultLibraryJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
  VeskCompMemberEngineClass engine;
  member_core_test::EngineScope scope{&engine};
};

}  // namespace default_library_member
