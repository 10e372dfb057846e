/*
 * Turns a steel choice into schedule text by copying its linked material, size and grade into a
 * record and handing that record to the text functions shared with concrete.
 */
#include "SteelScheduleText.h"

#include <QStringList>

#include "ConcreteScheduleText.h"
#include "SteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"

void SteelUpdateScheduleDataRecord(const SteelDataClass& steel, SpanScheduleDataRecord& record) {
  const SteelMaterialClass* m = steel.material();
  if (!m) return;
  record.SpanMaterialType = smt_Steel;
  record.Material = m->name().trimmed();
  if (const SteelMaterialSizeClass* size = steel.materialSize()) {
    const QString name = size->name();
    const QStringList items = name.split(' ', Qt::SkipEmptyParts);
    bool firstOk = false, secondOk = false;
    // A missing item reads as an empty string, which is no number, so the two flags also guard the
    // indexing of items below.
    const double first = items.value(0).toDouble(&firstOk);
    const double second = items.value(1).toDouble(&secondOk);
    if (m->typeOfSteel() == CHS) {
      // "48.3 3.2" gives 24.15 > 3.2, a tube; "20 10" gives 10 > 10, false, so the wall fills the
      // bore and it is a rod.
      if (firstOk && secondOk)
        record.Size += first / 2 > second ? items[0] + QStringLiteral(" x ") + items[1] + QStringLiteral(" thick CHS")
                                          : items[0] + QStringLiteral(" dia ROD");
    } else if (m->typeOfSteel() == RB) {
      if (secondOk) record.Size += items[0] + QStringLiteral(" dia Reo Bar");
    } else {
      record.Size += name;
    }
    record.SectDepth = name.trimmed();
  }
  if (const SteelMaterialGradeClass* grade = steel.materialGrade()) record.Grade = grade->name().trimmed();
}

QString SteelSizeString(const SteelDataClass& steel, const SpanScheduleDataRecord& record) {
  // Filled in a copy because Size is appended to, so repeated calls on one record do not pile up
  // text.
  SpanScheduleDataRecord filled = record;
  SteelUpdateScheduleDataRecord(steel, filled);
  return ConcreteSizeString(filled, steel.material() ? steel.material()->displayFormat() : QString());
}

QString SteelSizeOnlyString(const SpanScheduleDataRecord& record) { return ConcreteSizeOnlyString(record); }
