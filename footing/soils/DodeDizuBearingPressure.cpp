/*
 * Stores the depth and pressure of a soil table row and carries them through pasting, snapshots
 * and XML. Skin-friction rows run through the same code and differ only in the default depth
 * passed to the protected constructor. That default decides whether the depth is written to XML at
 * all.
 */
#include "DodeDizuBearingPressure.h"

#include "DodeDizuSkinFriction.h"
#include "DodeDizuStore.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DodeDizuBearingPressureClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuSkinFrictionClass, DodeDizuBearingPressureClass)

DodeDizuBearingPressureClass::DodeDizuBearingPressureClass(VeskObjectClass* parent, double defaultDepth)
    : VeskObjectClass(parent) {
  // Both depths start equal, so an untouched row leaves its depth out of the XML and gets it back
  // from the constructor on reading.
  bearingData.FoundingDepth = defaultDepth;
  bearingData.DefaultFoundingDepth = defaultDepth;
}

void DodeDizuBearingPressureClass::setFoundingDepth(double value) {
  DODEDIZU_SET_REAL(bearingData.FoundingDepth, value, true);
}

void DodeDizuBearingPressureClass::setBearingPressure(double value) {
  DODEDIZU_SET_REAL(bearingData.BearingPressure, value, true);
}

void DodeDizuBearingPressureClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A skin-friction row passes this cast too, so either kind can be pasted onto the other; the
  // target keeps its own default depth.
  auto* row = dynamic_cast<DodeDizuBearingPressureClass*>(target);
  if (!row) return;
  row->setFoundingDepth(foundingDepth());
  row->setBearingPressure(bearingPressure());
}

VESK_LEVEL_SNAPSHOT(DodeDizuBearingPressureClass, VeskObjectClass, bearingData)

void DodeDizuBearingPressureClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A depth of 1000 is left out for a bearing row but written for a skin-friction row, whose
  // default is 10000.
  attributes.AddRealIfNot(QStringLiteral("FoundingDepth"), bearingData.FoundingDepth,
                          bearingData.DefaultFoundingDepth);
  attributes.AddRealIfNot(QStringLiteral("BearingPressure"), bearingData.BearingPressure, 100);
}

void DodeDizuBearingPressureClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"FoundingDepth"))
    bearingData.FoundingDepth = XMLTextToReal(value);
  else if (VeskSameText(name, u"BearingPressure"))
    bearingData.BearingPressure = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
