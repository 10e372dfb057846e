/*
 * Drives pasting and XML for the plane's display switches from one table that pairs each attribute
 * name with a pointer to the matching record member. Pasting goes through SetSwitch, so the target
 * learns of real changes, while reading from XML or a stream writes the record directly. The
 * stream methods bypass the table and handle planeData as a whole.
 */
#include "VeskDrawingPlaneSystemData.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskDrawingPlaneSystemDataClass, VeskObjectClass)

namespace {
using PlaneData = VeskDrawingPlaneSystemDataSaveDataType;
struct Switch {
  const char16_t* name;
  // A pointer to member, applied to a record with .*, so the same entry serves the source, the
  // target and kDefaults.
  bool PlaneData::*field;
};
// In the order they are written.
constexpr Switch kSwitches[] = {
    {u"ShowWall", &PlaneData::ShowWall},
    {u"FillWallsColor", &PlaneData::FillWallsColor},
    {u"ShowWallNumber", &PlaneData::ShowWallNumber},
    {u"ShowNodeNumber", &PlaneData::ShowNodeNumber},
    {u"ShowNode", &PlaneData::ShowNode},
    {u"ShowWallNodesOnly", &PlaneData::ShowWallNodesOnly},
    {u"ShowDraftSpan", &PlaneData::ShowDraftSpan},
    {u"ShowDraftSpanLabel", &PlaneData::ShowDraftSpanLabel},
    {u"ShowDraftSpanOutline", &PlaneData::ShowDraftSpanOutline},
    {u"ShowConstructionLine", &PlaneData::ShowConstructionLine},
    {u"ShowPipe", &PlaneData::ShowPipe},
    {u"ShowDraftNotes", &PlaneData::ShowDraftNotes},
    {u"ShowDraftDimension", &PlaneData::ShowDraftDimension},
    {u"ShowBracingLabel", &PlaneData::ShowBracingLabel},
    {u"ShowBracingLengthLabel", &PlaneData::ShowBracingLengthLabel},
    {u"ShowOpeningLabel", &PlaneData::ShowOpeningLabel},
    {u"ShowBracingNumber", &PlaneData::ShowBracingNumber},
    {u"ShowOpeningNumber", &PlaneData::ShowOpeningNumber},
    {u"ShowFastenerLabel", &PlaneData::ShowFastenerLabel},
    {u"ShowFastenerLogo", &PlaneData::ShowFastenerLogo},
};
// A record as its member initialisers leave it, the reference for what XML may omit.
const PlaneData kDefaults{};
}  // namespace

void VeskDrawingPlaneSystemDataClass::SetSwitch(bool PlaneData::*field, bool value) {
  if (planeData.*field == value) return;
  planeData.*field = value;
  SetModified();
}

void VeskDrawingPlaneSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* plane = dynamic_cast<VeskDrawingPlaneSystemDataClass*>(target);
  if (!plane) return;
  // recordSize is not in the table, so the target keeps its own.
  for (const auto& s : kSwitches) plane->SetSwitch(s.field, planeData.*s.field);
}

void VeskDrawingPlaneSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, planeData);
}

void VeskDrawingPlaneSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, planeData, "VeskDrawingPlaneSystemDataClass");
}

void VeskDrawingPlaneSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // With ShowBracingNumber defaulting to false, true is written and false is left out.
  for (const auto& s : kSwitches)
    attributes.AddBooleanIfNot(QString::fromUtf16(s.name), planeData.*s.field, kDefaults.*s.field);
}

void VeskDrawingPlaneSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  for (const auto& s : kSwitches)
    if (VeskSameText(name, s.name)) {
      // Stored without SetSwitch, so reading an attribute does not mark the object modified here.
      planeData.*s.field = XMLTextToBoolean(value);
      return;
    }
  VeskObjectClass::RestoreAttribute(name, value);
}
