/*
 * Stores the three dimensions shared by the simple structures and moves them between old input
 * records, XML, snapshots and other objects. Defaults come from virtual getters, which both the
 * change test and the XML writer consult, so a derived class alters all of this by overriding a
 * getter.
 */
#include "ViviDaviCommonData.h"

#include "TWindInputData.h"
#include "VeskXMLWriter.h"
#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviCommonDataClass, VeskSelectableObjectClass)

ViviDaviCommonDataClass::ViviDaviCommonDataClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // While this constructor runs the getters resolve to this class, giving 10000, 8000 and 2400
  // whatever is being built.
  ApplyDefaultDimensions();
}

void ViviDaviCommonDataClass::ApplyDefaultDimensions() {
  commonData.Length = GetDefaultLength();
  commonData.Width = GetDefaultWidth();
  commonData.Height = GetDefaultHeight();
}

void ViviDaviCommonDataClass::setLength(double value) { VIVIDAVI_SET_REAL(commonData.Length, value); }
void ViviDaviCommonDataClass::setWidth(double value) { VIVIDAVI_SET_REAL(commonData.Width, value); }
void ViviDaviCommonDataClass::setHeight(double value) { VIVIDAVI_SET_REAL(commonData.Height, value); }

void ViviDaviCommonDataClass::SetPropertiesFromRecord(const TWindInputData& record) {
  // The old record's depth becomes the length and its breadth the width; the setters are bypassed.
  commonData.Length = record.depth;
  commonData.Width = record.bredth;
  commonData.Height = record.wall_height;
}

bool ViviDaviCommonDataClass::hasChanged() const {
  // Compared with the defaults of the actual class: a height of 4000 is unchanged for a free roof
  // but a change for a canopy.
  return VeskSelectableObjectClass::hasChanged() || ViviDaviDiffers(length(), GetDefaultLength()) ||
         ViviDaviDiffers(width(), GetDefaultWidth()) || ViviDaviDiffers(height(), GetDefaultHeight());
}

void ViviDaviCommonDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviCommonDataClass*>(target);
  if (!t) return;
  t->setLength(length());
  t->setWidth(width());
  t->setHeight(height());
}

VIVIDAVI_SNAPSHOT(ViviDaviCommonDataClass, VeskSelectableObjectClass, commonData)

void ViviDaviCommonDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // A value equal to the default is left out, so a canopy of length 2400 writes no Length. Reading
  // depends on the constructor having set the same default; changing a default therefore changes
  // what existing files mean.
  attributes.AddRealIfNot(QStringLiteral("Length"), length(), GetDefaultLength());
  attributes.AddRealIfNot(QStringLiteral("Width"), width(), GetDefaultWidth());
  attributes.AddRealIfNot(QStringLiteral("Height"), height(), GetDefaultHeight());
}

void ViviDaviCommonDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Length"))
    commonData.Length = XMLTextToReal(value);
  else if (VeskSameText(name, u"Width"))
    commonData.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"Height"))
    commonData.Height = XMLTextToReal(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}
