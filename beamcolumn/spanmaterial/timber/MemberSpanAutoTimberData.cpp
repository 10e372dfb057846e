/*
 * Keeps a candidate's description, marking the object modified only when the text really changes,
 * and joins it with the cost for display.
 */
#include "MemberSpanAutoTimberData.h"

#include "VeskTextUtils.h"

VESK_CLASS_IMPL(MemberSpanAutoTimberDataClass, MemberSpanTimberDataClass)

MemberSpanAutoTimberDataClass::MemberSpanAutoTimberDataClass(VeskObjectClass* parent)
    : MemberSpanTimberDataClass(parent) {
  // The record carries its own byte size, padding included.
  autoData.recordSize = sizeof(autoData);
}

void MemberSpanAutoTimberDataClass::setSizeDescription(const QString& value) {
  if (value == sizeDescription()) return;
  autoData.SizeDescription.Assign(value);
  SetModified();
}

QString MemberSpanAutoTimberDataClass::fullSizeString() const {
  return sizeDescription() + QStringLiteral(" $") + FormatFloatDecimals(2, 2, materialCost(), 0);
}
