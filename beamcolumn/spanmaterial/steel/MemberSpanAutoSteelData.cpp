/*
 * Gives a selection candidate its size description, marked as modified only when the text differs,
 * and its display text; setMaterialCost in the header stores the cost without such a mark.
 */
#include "MemberSpanAutoSteelData.h"

#include "VeskTextUtils.h"

VESK_CLASS_IMPL(MemberSpanAutoSteelDataClass, MemberSpanSteelDataClass)

MemberSpanAutoSteelDataClass::MemberSpanAutoSteelDataClass(VeskObjectClass* parent)
    : MemberSpanSteelDataClass(parent) {}

void MemberSpanAutoSteelDataClass::setSizeDescription(const QString& value) {
  if (value == sizeDescription()) return;
  autoData.SizeDescription.Assign(value);
  SetModified();
}

QString MemberSpanAutoSteelDataClass::fullSizeString() const {
  return sizeDescription() + QStringLiteral(" $") + FormatFloatDecimals(2, 2, materialCost(), 0);
}
