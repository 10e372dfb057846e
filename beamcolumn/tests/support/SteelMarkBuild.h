#pragma once
// A steel mark as a user makes one on a job over the default libraries: its
// span text, restraints defined and laid by their rules, each support on steel of the library's
// first support grade, and its section of the Universal Beams in grade 300.
#include <QString>

#include "MemberRestraintData.h"
#include "MemberSpanSteelData.h"
#include "SteelSupportGrade.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"

namespace steel_mark_build {

// With settings, its column base plate takes the settings' default as the
// span box gives it (the plate the design refuses a column without).
inline VeskCompMemberClass* AddSteelMark(VeskModelClass& job, const QString& mark, const QString& spans,
                                         const QString& size, const VeskSystemDataClass* settings = nullptr) {
  auto* comp = dynamic_cast<VeskCompModelClass*>(job.compModel());
  if (!comp) return nullptr;
  VeskCompMemberClass* m = comp->CreateAndAddCompMember(false);
  m->setMarkName(mark);
  m->compData.BM_lengthXAxis = spans;
  m->RecalculateSpans(lat_XAxis);
  m->restraintData()->setIsDefined(true);
  // The restraints its rules lay, as the span box's text lays them.
  m->RecalculateRestraints();
  SteelSupportGradeClass* bearing = job.materialLibraries()->steelCollection()->GetGrade(1);
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportMaterialClass* s = m->GetMemberXYSupport(true, i)->material();
    s->setMaterialType(smt_Steel);
    s->setSteelGrade(bearing);
  }
  VeskCompMaterialDataClass* d = m->materialData();
  d->setSpanMaterialType(smt_Steel);
  d->steelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), size, QStringLiteral("300"));
  d->steelData()->FixUp();
  if (settings && m->axialMemberSupport()) {
    m->axialMemberSupport()->basePlate()->UpdateDefaultMaterialData(settings);
    m->axialMemberSupport()->FixUp();
  }
  return m;
}

}  // namespace steel_mark_build
