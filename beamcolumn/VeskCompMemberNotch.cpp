/*
 * Holds the data of one notch cut into a member: its shape, size, place and label, with stiffness
 * and strength values of its own. Setters of values that affect results compare with the stored
 * value and, on a real change, mark the notch modified and ask for a recalculation, while
 * SetDefaults and the XML reading write the record directly. Saving goes two ways, as a binary
 * record and as XML attributes; one field table serves both the XML and the defaults.
 */
#include "VeskCompMemberNotch.h"

#include <cmath>
#include <type_traits>

#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberNotchClass, VeskObjectClass)

std::span<const char* const> VeskEnumNames(NotchTypeSet) {
  // Static, because the returned span only points at the array and must not outlive it.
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
  // Reached when the value matches no case, for instance a stray number cast to the type; the
  // caller gets a null string.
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
  // Fills the record from the field table without the setters, so this step does not mark a new
  // notch modified.
  VeskCompMemberNotchSaveDataTypeFields().ResetToDefaults(&notchData);
}

// ---- setters ----

template <class T>
void VeskCompMemberNotchClass::SetNotchValue(T& field, T value) {
  // Real numbers within 1e-6 of the stored value count as unchanged and start no recalculation:
  // 45.0000005 over 45 is dropped. A slow drift is not lost, because the stored value stays the
  // reference until a new value lies more than 1e-6 away.
  if constexpr (std::is_floating_point_v<T>) {
    if (std::fabs(value - field) <= 1e-6) return;
  } else {
    if (value == field) return;
  }
  field = value;
  SetModified();
  SetToCalculate();
}

// T is deduced from both arguments, so a setter's parameter must have exactly the type of its
// field, or the call does not compile.
void VeskCompMemberNotchClass::setToApply(bool value) { SetNotchValue(notchData.ToApply, value); }
void VeskCompMemberNotchClass::setNotchType(NotchTypeSet value) { SetNotchValue(notchData.NotchType, value); }
void VeskCompMemberNotchClass::setDefinitionType(NotchDefinitionTypeSet value) {
  SetNotchValue(notchData.DefinitionType, value);
}
void VeskCompMemberNotchClass::setHAlignement(HAlignementTypeSet value) {
  SetNotchValue(notchData.HAlignement, value);
}
void VeskCompMemberNotchClass::setRatio(double value) { SetNotchValue(notchData.Ratio, value); }
void VeskCompMemberNotchClass::setDepth(double value) { SetNotchValue(notchData.Depth, value); }
void VeskCompMemberNotchClass::setDiameter(double value) { SetNotchValue(notchData.Diameter, value); }
void VeskCompMemberNotchClass::setInside(double value) { SetNotchValue(notchData.Inside, value); }
void VeskCompMemberNotchClass::setUserLength(double value) { SetNotchValue(notchData.UserLength, value); }
void VeskCompMemberNotchClass::setSupportNumber(std::int32_t value) { SetNotchValue(notchData.SupportNumber, value); }
void VeskCompMemberNotchClass::setLocationAlong(bool value) { SetNotchValue(notchData.LocationAlong, value); }
void VeskCompMemberNotchClass::setOtherSide(bool value) { SetNotchValue(notchData.OtherSide, value); }
void VeskCompMemberNotchClass::setApplyOnTop(bool value) { SetNotchValue(notchData.ApplyOnTop, value); }
void VeskCompMemberNotchClass::setSegments(std::int32_t value) { SetNotchValue(notchData.Segments, value); }
void VeskCompMemberNotchClass::setEx(double value) { SetNotchValue(notchData.Ex, value); }
void VeskCompMemberNotchClass::setFbx(double value) { SetNotchValue(notchData.Fbx, value); }
void VeskCompMemberNotchClass::setFcx(double value) { SetNotchValue(notchData.Fcx, value); }
void VeskCompMemberNotchClass::setFtx(double value) { SetNotchValue(notchData.Ftx, value); }
void VeskCompMemberNotchClass::setApplyFbx(bool value) { SetNotchValue(notchData.ApplyFbx, value); }
void VeskCompMemberNotchClass::setApplyFcx(bool value) { SetNotchValue(notchData.ApplyFcx, value); }
void VeskCompMemberNotchClass::setApplyFtx(bool value) { SetNotchValue(notchData.ApplyFtx, value); }
void VeskCompMemberNotchClass::setIsWallStud(bool value) { SetNotchValue(notchData.IsWallStud, value); }

void VeskCompMemberNotchClass::setLocationStr(const QString& value) {
  // The location moves the cut, so the member's results no longer hold.
  if (!VeskStoreText(notchData.LocationStr, value)) return;
  SetModified();
  SetToCalculate();
}

// A label changes no result, so no recalculation is asked for here.
void VeskCompMemberNotchClass::setNotchLabel(const QString& value) { SetText(notchData.NotchLabel, value); }

void VeskCompMemberNotchClass::SetDefaults() {
  // Resets just the stiffness and strength values and their apply flags; shape, place and label
  // stay. The fields are written directly, so this method itself neither marks the notch modified
  // nor asks for a recalculation.
  const auto& defaults =
      *static_cast<const VeskCompMemberNotchSaveDataType*>(VeskCompMemberNotchSaveDataTypeFields().defaults());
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
  // A label of blanks counts as none, yet a real label is returned untrimmed. Without one, a
  // circular notch with number 2 gives C2.
  if (!label.trimmed().isEmpty()) return label;
  return NotchTypeLabelLetter(notchData.NotchType) + QString::number(number());
}

void VeskCompMemberNotchClass::SetToRedraw() {
  if (saveData.ModifySelf) VeskObjectClass::SetToRedraw();
}

// ---- copy and persistence ----

void VeskCompMemberNotchClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskCompMemberNotchClass*>(target);
  if (!to || to == this) return;
  // Going through the setters means that equal values cause no recalculation of the target. The
  // target keeps its own Ex, Fbx, Fcx, Ftx, their apply flags and IsWallStud.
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
  // The base part comes first in the stream; RestoreIt reads in the same order, and the two have
  // to change together.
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
  // A name the field table does not know goes to the base class as it was read, before the Length
  // renaming.
  if (!VeskCompMemberNotchSaveDataTypeFields().RestoreAttribute(&notchData, field, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
