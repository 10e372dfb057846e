/*
 * Keeps the size text and cost of one automatic size candidate; "300x600" with a cost of 125.5
 * reads back as "300x600 $125.50".
 */
#include "MemberSpanAutoConcreteData.h"

VESK_CLASS_IMPL(MemberSpanAutoConcreteDataClass, MemberSpanConcreteDataClass)

MemberSpanAutoConcreteDataClass::MemberSpanAutoConcreteDataClass(VeskObjectClass* parent)
    : MemberSpanConcreteDataClass(parent) {}

void MemberSpanAutoConcreteDataClass::setSizeDescription(const QString& value) {
  if (VeskStoreText(autoData.SizeDescription, value)) SetModified();
}

QString MemberSpanAutoConcreteDataClass::fullSizeString() const {
  return sizeDescription() + QStringLiteral(" $") + QString::number(autoData.MaterialCost, 'f', 2);
}
