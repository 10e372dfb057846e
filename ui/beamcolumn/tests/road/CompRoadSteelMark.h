#pragma once
// A steel mark as the beam/column window's new-mark form makes it, for the
// road tests of every module that reads the beam/column marks.
#include <QString>

#include "MemberRestraintData.h"
#include "MemberSpanSteelData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskCompSupportMaterial.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"

namespace comp_road {

// The mark with its default load, on a steel section of the job's library,
// pinned at both ends over Span, restrained at both ends at both flanges;
// the current mark stays current.
// A mark as the new-mark form makes it, over Span, with its default load.
inline VeskCompMemberClass* NewMark(VeskCompModelClass& comp, VeskSystemDataClass* settings, const QString& mark,
                                    bool column, double span, const QString& description) {
  VeskCompMemberClass* m = comp.CreateAndAddCompMember(false);
  m->setIsColumn(column);
  m->setMarkName(mark);
  m->setMemberType(mt_Comp);
  m->setDescription(description);
  m->CreateDefaultLoad();
  m->UpdateDefaultData(settings);
  m->FixUp();
  m->compData.BM_lengthXAxis = QString::number(span);
  m->RecalculateSpans(lat_XAxis);
  return m;
}

inline VeskCompMemberClass* AddSteelMark(VeskCompModelClass& comp, VeskSystemDataClass* settings, const QString& mark,
                                         bool column, double span, const char* library, const char* size) {
  VeskMemberClass* current = comp.currentMember();
  VeskCompMemberClass* m =
      NewMark(comp, settings, mark, column, span, column ? QStringLiteral("Column ") + mark : QStringLiteral("Beam ") + mark);
  VeskCompMaterialDataClass* d = m->materialData();
  d->setSpanMaterialType(smt_Steel);
  d->steelData()->SetNamesFromRecord(QLatin1String(library), QLatin1String(size), QStringLiteral("300"));
  d->steelData()->FixUp();
  const VeskModelClass* job = comp.GetParent<VeskModelClass>();
  const VeskSteelMaterialCollectionClass* steel =
      job && job->materialLibraries() ? job->materialLibraries()->steelCollection() : nullptr;
  for (int i = 1; i <= m->GetNumberOfMemberXYSupports(true); ++i) {
    VeskCompSupportClass* s = m->GetMemberXYSupport(true, i);
    s->setSupportType(mst_Pin);
    VeskCompSupportMaterialClass* sm = s->material();
    sm->supportData.MaterialType = smt_Steel;
    if (steel && steel->numberOfSupportGrades() > 0) sm->supportData.SteelGradeName.Assign(steel->GetSupportGrade(1)->name());
    sm->FixUp();
  }
  for (double x : {0.0, span}) {
    VeskCompMemberRestraintClass* end = m->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
    end->setTopType(mrt_Full);
    end->setBottomType(mrt_Full);
  }
  m->restraintData()->setIsDefined(true);
  m->memberData.AllowableStress = 1.0;
  comp.setCurrentMember(current ? current : m);
  return m;
}

// A load row about X of the mark, as typed in its load grid.
inline VeskCompMemberLoadClass* AddLoad(VeskCompMemberClass& m, const char* loadCase, const char* type,
                                        const QString& magnitude, const QString& location = QString()) {
  VeskCompMemberLoadClass* l = m.memberLoadsX()->CreateAndAddMemberLoad();
  l->setLoadCase(QLatin1String(loadCase));
  l->setLoadType(QLatin1String(type));
  l->setMagnitude(magnitude);
  l->setLocation(location);
  return l;
}

}  // namespace comp_road
