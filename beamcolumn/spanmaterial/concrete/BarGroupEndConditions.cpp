/*
 * Keeps how the bars of a group end and gives the left and right ends their own class, with all
 * behaviour in a shared base. The setters pass through one helper that raises the modified, redraw
 * and calculate marks, while the stream and XML readers write the record directly. The setter and
 * both readers clamp the bend angle.
 */
#include "BarGroupEndConditions.h"

#include <algorithm>

#include "VeskClassRegistry.h"
#include "VeskFieldTable.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(BarGroupEndConditionsClass, VeskObjectClass)
VESK_CLASS_IMPL(BarGroupLeftEndConditionsClass, BarGroupEndConditionsClass)
VESK_CLASS_IMPL(BarGroupRightEndConditionsClass, BarGroupEndConditionsClass)

BarGroupEndConditionsClass::BarGroupEndConditionsClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

template <class T>
void BarGroupEndConditionsClass::Store(T& field, T value) {
  // An equal value returns before any mark is raised, so pasting identical data does not make the
  // target modified.
  if (field == value) return;
  field = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void BarGroupEndConditionsClass::setEndConditionType(BarGroupEndConditionTypeSet value) {
  Store(endData.EndConditionType, value);
}
void BarGroupEndConditionsClass::setBendLength(std::int32_t value) { Store(endData.BendLength, value); }
void BarGroupEndConditionsClass::setBendRadius(std::int32_t value) { Store(endData.BendRadius, value); }
std::int32_t BarGroupEndConditionsClass::LimitedBendAngle(std::int32_t value) {
  // With the limit of 180, an angle of 200 becomes 180, -270 becomes -180 and 45 stays 45.
  return std::clamp(value, -BendAngleLimit, BendAngleLimit);
}

void BarGroupEndConditionsClass::setBendAngle(std::int32_t value) { Store(endData.BendAngle, LimitedBendAngle(value)); }

void BarGroupEndConditionsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A left end can be pasted onto a right end, as both derive from this class. A target of another
  // kind gets only what the base class pastes.
  auto* to = dynamic_cast<BarGroupEndConditionsClass*>(target);
  if (!to) return;
  // Going through the target's setters makes it raise its own marks, and only for values that
  // differ.
  to->setEndConditionType(endConditionType());
  to->setBendLength(bendLength());
  to->setBendRadius(bendRadius());
  to->setBendAngle(bendAngle());
}

void BarGroupEndConditionsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, endData);
}

void BarGroupEndConditionsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, endData, "BarGroupEndConditionsClass");
  // The record is read as a whole and bypasses setBendAngle, so the limit is applied again here.
  endData.BendAngle = LimitedBendAngle(endData.BendAngle);
}

void BarGroupEndConditionsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // A fresh record supplies the defaults to compare with. Attributes equal to them are left out,
  // so a reader has to start from the same defaults.
  const BarGroupEndConditionsSaveDataType defaults;
  VeskFieldDetail::WriteEnumValue("EndConditionType", endData.EndConditionType, defaults.EndConditionType,
                                  VeskEnumNames(BarGroupEndConditionTypeSet{}), VeskWriteRule::IfChanged, attributes);
  attributes.AddIntegerIfNot(QStringLiteral("BendLength"), endData.BendLength, defaults.BendLength);
  attributes.AddIntegerIfNot(QStringLiteral("BendRadius"), endData.BendRadius, defaults.BendRadius);
  attributes.AddIntegerIfNot(QStringLiteral("BendAngle"), endData.BendAngle, defaults.BendAngle);
}

void BarGroupEndConditionsClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"EndConditionType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(BarGroupEndConditionTypeSet{}));
    if (v >= 0) endData.EndConditionType = BarGroupEndConditionTypeSet(v);  // unknown names keep the value
  } else if (VeskSameText(name, u"BendLength")) {
    endData.BendLength = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"BendRadius")) {
    endData.BendRadius = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"BendAngle")) {
    endData.BendAngle = LimitedBendAngle(XMLTextToInteger(value));
  } else {
    VeskObjectClass::RestoreAttribute(name, value);
  }
}
