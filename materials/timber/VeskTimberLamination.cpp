/*
 * Holds a lamination type with its factor and copies, saves and restores the pair. The setters
 * mark the object modified when a value changes, while the restore methods write laminationData
 * directly and leave that mark alone.
 */
#include "VeskTimberLamination.h"

#include <cmath>

#include "VeskFieldTable.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskTimberLaminationClass, VeskObjectClass)

VeskTimberLaminationClass::VeskTimberLaminationClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskTimberLaminationClass::setLaminationFactor(double value) {
  // The tolerance keeps mere rounding noise from marking the object modified.
  if (std::abs(laminationData.LaminationFactor - value) <= 1e-6) return;
  laminationData.LaminationFactor = value;
  SetModified();
}

void VeskTimberLaminationClass::setLaminationType(LaminationTypeSet value) {
  if (laminationData.LaminationType == value) return;
  laminationData.LaminationType = value;
  SetModified();
}

// A glued or composite lamination gives 1.0, which leaves a product unchanged. lt_None leaves the
// switch and gives 0.0, as does a value outside the cases.
double VeskTimberLaminationClass::StandardFactor(LaminationTypeSet type) {
  switch (type) {
    case lt_Nailed: return 1.8;
    case lt_Bolted: return 1.7;
    case lt_Connected: return 1.4;
    case lt_Glued: return 1.0;
    case lt_Composite: return 1.0;
    case lt_None: break;
  }
  return 0.0;
}

void VeskTimberLaminationClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskTimberLaminationClass*>(target);
  if (!t || t == this) return;
  t->setLaminationType(laminationType());
  t->setLaminationFactor(laminationFactor());
}

void VeskTimberLaminationClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, laminationData);
}

void VeskTimberLaminationClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Reads in the order SaveIt writes: the base part, then the record.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, laminationData, "VeskTimberLaminationClass");
}

void VeskTimberLaminationClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // Values left out here equal the defaults of a new record, so reading into a new object gives
  // them back. The type's number indexes the name table, so the names must stay in enum order;
  // RestoreAttribute turns the index back into the type.
  if (laminationType() != lt_None)
    attributes.AddText(QStringLiteral("LaminationType"),
                       QString::fromLatin1(VeskEnumNames(LaminationTypeSet{})[laminationType()]));
  attributes.AddRealIfNot(QStringLiteral("LaminationFactor"), laminationFactor(), 0.0);
}

void VeskTimberLaminationClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"LaminationType")) {
    // An unknown name keeps the type rather than guessing one.
    const int i = VeskFieldDetail::ReadEnumValue(value.trimmed(), VeskEnumNames(LaminationTypeSet{}));
    if (i >= 0) laminationData.LaminationType = LaminationTypeSet(i);
  } else if (VeskSameText(name, u"LaminationFactor")) {
    laminationData.LaminationFactor = XMLTextToReal(value);
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
