/*
 * Keeps a notch's values in one record, notchData, and covers changing, copying and saving it. The
 * constructor fills the record from the defaults of the field table, and the setters then guard
 * it: a value that does not really differ is dropped, any other marks the notch modified and due
 * for calculation. Pasting goes through the target's setters and so follows the same rule, while
 * SetDefaults and the restore methods write the record directly. Binary saving handles the record
 * as a whole, XML saving goes field by field through the table.
 */
#include "VeskCompMemberNotch.h"

#include <cmath>
#include <type_traits>

#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberNotchClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(NotchTypeSet) {
  // Listed in the order of the enumerators, so a name's index is the enumerator's value: names[2]
  // belongs to nt_Rectangle. The unnamed argument only selects the overload.
  static const char* const names[] = {"nt_Birdsmouth", "nt_Circle", "nt_Rectangle", "nt_Taper"};
  return names;
}

std::span<const char* const> VeskEnumNames(NotchDefinitionTypeSet) {
  static const char* const names[] = {"ndt_Ratio", "ndt_Depth", "ndt_Length"};
  return names;
}

QString NotchTypeDisplayName(NotchTypeSet type) {
  switch (type) {
    case nt_Birdsmouth:
      return QStringLiteral("Birdsmouth");
    case nt_Circle:
      return QStringLiteral("Round");
    case nt_Rectangle:
      return QStringLiteral("Square");
    case nt_Taper:
      return QStringLiteral("Taper");
  }
  // Reached only by a value outside the four kinds, which the one-byte enum can still hold.
  return QString();
}

QString NotchTypeLabelLetter(NotchTypeSet type) {
  switch (type) {
    case nt_Birdsmouth:
      return QStringLiteral("B");
    case nt_Circle:
      return QStringLiteral("C");
    case nt_Rectangle:
      return QStringLiteral("R");
    case nt_Taper:
      return QStringLiteral("T");
  }
  return QStringLiteral("n");
}

VeskCompMemberNotchClass::VeskCompMemberNotchClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The defaults come from the table in the header, so a new notch applies, is a birdsmouth at
  // support 1 and has 2 segments.
  VeskCompMemberNotchSaveDataTypeFields().ResetToDefaults(&notchData);
}

// ---- setters ----

namespace member_notch {

// The record is packed: its fields are read and written by value, never
// bound to a reference.
template <class T>
bool NotchValueDiffers(T stored, T value) {
  // Reals are compared with an absolute tolerance: over a stored 100, a value of 100.0000005
  // counts as unchanged and 100.00001 as a change. A NaN compares false and is therefore not
  // stored over a number.
  if constexpr (std::is_floating_point_v<T>)
    return std::fabs(value - stored) > 1e-6;
  else
    return value != stored;
}

}  // namespace member_notch

// The early return keeps an edit that changes nothing from marking the notch modified or causing a
// calculation. Type is passed to the template explicitly, so both values arrive as copies of the
// same type.
#define VESK_NOTCH_SETTER(setter, Type, Field)                               \
  void VeskCompMemberNotchClass::setter(Type value) {                         \
    if (!member_notch::NotchValueDiffers<Type>(notchData.Field, value)) return; \
    notchData.Field = value;                                                  \
    SetModified();                                                            \
    SetToCalculate();                                                         \
  }

// The two text fields are absent here because they are stored through text helpers and have
// setters of their own below.
VESK_NOTCH_SETTER(setToApply, bool, ToApply)
VESK_NOTCH_SETTER(setNotchType, NotchTypeSet, NotchType)
VESK_NOTCH_SETTER(setDefinitionType, NotchDefinitionTypeSet, DefinitionType)
VESK_NOTCH_SETTER(setHAlignement, HAlignementTypeSet, HAlignement)
VESK_NOTCH_SETTER(setRatio, double, Ratio)
VESK_NOTCH_SETTER(setDepth, double, Depth)
VESK_NOTCH_SETTER(setDiameter, double, Diameter)
VESK_NOTCH_SETTER(setInside, double, Inside)
VESK_NOTCH_SETTER(setUserLength, double, UserLength)
VESK_NOTCH_SETTER(setSupportNumber, std::int32_t, SupportNumber)
VESK_NOTCH_SETTER(setLocationAlong, bool, LocationAlong)
VESK_NOTCH_SETTER(setOtherSide, bool, OtherSide)
VESK_NOTCH_SETTER(setApplyOnTop, bool, ApplyOnTop)
VESK_NOTCH_SETTER(setSegments, std::int32_t, Segments)
VESK_NOTCH_SETTER(setEx, double, Ex)
VESK_NOTCH_SETTER(setFbx, double, Fbx)
VESK_NOTCH_SETTER(setFcx, double, Fcx)
VESK_NOTCH_SETTER(setFtx, double, Ftx)
VESK_NOTCH_SETTER(setApplyFbx, bool, ApplyFbx)
VESK_NOTCH_SETTER(setApplyFcx, bool, ApplyFcx)
VESK_NOTCH_SETTER(setApplyFtx, bool, ApplyFtx)
VESK_NOTCH_SETTER(setIsWallStud, bool, IsWallStud)

#undef VESK_NOTCH_SETTER

void VeskCompMemberNotchClass::setLocationStr(const QString& value) {
  // The location moves the cut, so the member's results no longer hold.
  if (!VeskStoreText(notchData.LocationStr, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberNotchClass::setNotchLabel(const QString& value) { SetText(notchData.NotchLabel, value); }

void VeskCompMemberNotchClass::SetDefaults() {
  // The table hands out its default record as an untyped pointer, hence the cast back to the
  // record type.
  const auto& defaults =
      *static_cast<const VeskCompMemberNotchSaveDataType*>(VeskCompMemberNotchSaveDataTypeFields().defaults());
  // Written straight into the record, since the setters would mark the notch modified and to be
  // calculated. IsWallStud keeps its value.
  notchData.Ex = defaults.Ex;
  notchData.Fbx = defaults.Fbx;
  notchData.Fcx = defaults.Fcx;
  notchData.Ftx = defaults.Ftx;
  notchData.ApplyFbx = defaults.ApplyFbx;
  notchData.ApplyFcx = defaults.ApplyFcx;
  notchData.ApplyFtx = defaults.ApplyFtx;
}

QString VeskCompMemberNotchClass::actualNotchLabel() const {
  const QString label = notchLabel();
  // Trimming serves the test only: a label of blanks counts as empty, but a real label is returned
  // with its spaces.
  if (!label.trimmed().isEmpty()) return label;
  // A circular notch that is third in its list becomes "C3"; the number follows the list, so it
  // changes when the notch's place does.
  return NotchTypeLabelLetter(notchData.NotchType) + QString::number(number());
}

void VeskCompMemberNotchClass::SetToRedraw() {
  // A request to redraw is passed on only while ModifySelf is set, otherwise it ends here.
  if (saveData.ModifySelf) VeskObjectClass::SetToRedraw();
}

// ---- copy and persistence ----

void VeskCompMemberNotchClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMemberNotchClass*>(target);
  // The base part has been pasted by now; a target of another class, or the notch itself, gets
  // nothing more.
  if (!to || to == this) return;
  to->setToApply(toApply());
  to->setNotchType(notchType());
  to->setHAlignement(HAlignement());
  to->setDepth(depth());
  to->setDiameter(diameter());
  to->setInside(inside());
  to->setUserLength(userLength());
  to->setDefinitionType(definitionType());
  to->setRatio(ratio());
  to->setLocationStr(locationStr());
  to->setNotchLabel(notchLabel());
  to->setSupportNumber(supportNumber());
  to->setLocationAlong(locationAlong());
  to->setOtherSide(otherSide());
  to->setApplyOnTop(applyOnTop());
  to->setSegments(segments());
}

void VeskCompMemberNotchClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base class's data, and RestoreIt must read the two in this same order.
  WriteSaveRecord(stream, notchData);
}

void VeskCompMemberNotchClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, notchData, "VeskCompMemberNotchClass");
}

void VeskCompMemberNotchClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompMemberNotchSaveDataTypeFields().SaveAttributes(&notchData, attributes);
}

void VeskCompMemberNotchClass::RestoreAttribute(const QString& name, const QString& value) {
  // Older files name the user length "Length".
  const QString& field = VeskSameText(name, u"Length") ? QStringLiteral("UserLength") : name;
  // The table is tried first, and a name it does not take goes to the base class under its
  // original spelling.
  if (!VeskCompMemberNotchSaveDataTypeFields().RestoreAttribute(&notchData, field, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
