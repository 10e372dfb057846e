#pragma once
// A solid sawn material built in code: the ten standard F-grades, an
// in-grade grade MG10 (and a standard grade of that name), depths 90 and
// 140 and widths 35 and 45.
#include "TimberCodeTestSupport.h"

// Adds "Test Pine" to the library and makes it the current material.
inline TimberMaterialClass* AddPineMaterial(VeskTimberMaterialCollectionClass* library) {
    TimberMaterialClass* m = library->CreateAndAddMaterial();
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
    library->FixUp();
    library->currentMaterial = m;
    return m;
}

// The grade of the set (in-grade or standard) with exactly the name.
inline TimberGradeClass* GradeOfSet(const TimberMaterialClass* m, const QString& name, bool inGrade) {
  for (int i = 1; m && i <= m->numberOfGrades(); ++i)
    if (m->GetGrade(i)->useInGrade() == inGrade && m->GetGrade(i)->name() == name) return m->GetGrade(i);
  return nullptr;
}

class TimberGradeTest : public TimberCodeTest {
 protected:
  TimberMaterialClass* PineMaterial() { return AddPineMaterial(timber()); }
  static TimberGradeClass* InGrade(TimberMaterialClass* m, const QString& name) { return GradeOfSet(m, name, true); }
  static TimberGradeClass* StandardGrade(TimberMaterialClass* m, const QString& name) {
    return GradeOfSet(m, name, false);
  }
};
