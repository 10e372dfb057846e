#pragma once
// A solid sawn material built in code: the ten standard F-grades, an
// in-grade grade MG10 (and a standard grade of that name), depths 90 and
// 140 and widths 35 and 45.
#include "TimberCodeTestSupport.h"

class TimberGradeTest : public TimberCodeTest {
 protected:
  TimberMaterialClass* PineMaterial() {
    TimberMaterialClass* m = timber()->CreateAndAddMaterial();
    m->setName(QStringLiteral("Test Pine"));
    m->setTypeOfTimber(SST);
    VeskDimensionsCollectionClass* dims = m->dimensionsCollection();
    for (double d : {90.0, 140.0}) dims->CreateAndAddDepth()->setSize(d);
    for (double w : {35.0, 45.0}) dims->CreateAndAddWidth()->setSize(w);
    TimberGradeClass* standard = m->CreateAndAddGrade();
    standard->setName(QStringLiteral("MG10"));
    standard->SetDefaults(fgt_MGP10);
    m->setUseInGrade(true);
    TimberGradeClass* inGrade = m->CreateAndAddGrade();
    inGrade->setName(QStringLiteral("MG10"));
    inGrade->setUseInGrade(true);
    inGrade->SetDefaults(fgt_MGP10);
    for (int i = 1; i <= dims->numberOfDepths(); ++i) inGrade->UpdateNormalisationList(dims->GetDepth(i), true, true);
    for (int i = 1; i <= dims->numberOfWidths(); ++i) inGrade->UpdateNormalisationList(dims->GetWidth(i), true, false);
    timber()->FixUp();
    timber()->currentMaterial = m;
    return m;
  }
  static TimberGradeClass* InGrade(TimberMaterialClass* m, const QString& name) {
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (m->GetGrade(i)->useInGrade() && m->GetGrade(i)->name() == name) return m->GetGrade(i);
    return nullptr;
  }
  static TimberGradeClass* StandardGrade(TimberMaterialClass* m, const QString& name) {
    for (int i = 1; i <= m->numberOfGrades(); ++i)
      if (!m->GetGrade(i)->useInGrade() && m->GetGrade(i)->name() == name) return m->GetGrade(i);
    return nullptr;
  }
};
