/*
 * Keeps a haunch's dimensions and switches and passes redraw and reset requests on to its 3D
 * pieces. Saving, loading and pasting each run the common steel part first and then add the haunch
 * record, while reading an XML attribute tries the haunch fields first. The piece and weld slots
 * are filled by the derived column and rafter haunches, so each is tested for null before use.
 */
#include "HaunchSteelData.h"

#include "ColumnHaunchSteelData.h"
#include "RafterHaunchSteelData.h"
#include "JointElement.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(HaunchSteelDataClass, ConnectCommonSteelDataClass)
VESK_CLASS_IMPL(ColumnHaunchSteelDataClass, HaunchSteelDataClass)
VESK_CLASS_IMPL(RafterHaunchSteelDataClass, HaunchSteelDataClass)

HaunchSteelDataClass::HaunchSteelDataClass(VeskObjectClass* parent) : ConnectCommonSteelDataClass(parent) {
  // A virtual call made in a constructor reaches this class's version, so the text starts as
  // "Haunch" even where a derived class overrides it.
  commonData.Description.Assign(GetDefaultDescription());
}

// Defined here because the header merely forward declares JointElementClass, and deleting the
// pieces needs its full definition.
HaunchSteelDataClass::~HaunchSteelDataClass() = default;

void HaunchSteelDataClass::SetToRedraw() {
  if (!modifySelf()) return;
  ConnectCommonSteelDataClass::SetToRedraw();
  // Blocks re-entry while the pieces are marked, should one of them notify its owner.
  setModifySelf(false);
  for (JointElementClass* e : {p_HaunchElement.get(), p_HaunchWebElement.get(), p_Welds.web.get(),
                               p_Welds.flangeTopLong.get(), p_Welds.flangeTopShort.get(), p_Welds.flangeBotLong.get(),
                               p_Welds.flangeBotShort.get()})
    if (e) e->SetToRedraw();
  setModifySelf(true);
}

void HaunchSteelDataClass::ResetOpenGL() {
  ConnectCommonSteelDataClass::ResetOpenGL();
  for (JointElementClass* e : {p_HaunchElement.get(), p_HaunchWebElement.get(), p_Welds.web.get(),
                               p_Welds.flangeTopLong.get(), p_Welds.flangeTopShort.get(), p_Welds.flangeBotLong.get(),
                               p_Welds.flangeBotShort.get()})
    if (e) e->ResetOpenGL();
}

void HaunchSteelDataClass::setEndDepth(std::int32_t v) { ZURI_PART_SET(haunchData.EndDepth, v); }
void HaunchSteelDataClass::setHaunchLength(std::int32_t v) { ZURI_PART_SET(haunchData.HaunchLength, v); }
void HaunchSteelDataClass::setApplyHaunch(bool v) { ZURI_PART_SET(haunchData.ApplyHaunch, v); }
void HaunchSteelDataClass::setApplyBottom(bool v) { ZURI_PART_SET(haunchData.ApplyBottom, v); }

void HaunchSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, haunchData);
}

void HaunchSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, haunchData, "HaunchSteelDataClass");
}

void HaunchSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConnectCommonSteelDataClass::SaveXMLAttributes(attributes);
  HaunchSteelDataSaveDataTypeFields().SaveAttributes(&haunchData, attributes);
}

void HaunchSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The table reports whether the name was one of its own; names it does not know go on to the
  // base.
  if (!HaunchSteelDataSaveDataTypeFields().RestoreAttribute(&haunchData, name, value))
    ConnectCommonSteelDataClass::RestoreAttribute(name, value);
}

void HaunchSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConnectCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<HaunchSteelDataClass*>(target);
  if (!t || t == this) return;
  // Only the four inputs are pasted, through the target's setters. HaunchAngle and ActualLength
  // are derived values and stay as the target has them.
  t->setEndDepth(endDepth());
  t->setHaunchLength(haunchLength());
  t->setApplyHaunch(applyHaunch());
  t->setApplyBottom(applyBottom());
}
