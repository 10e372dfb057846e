/*
 * Gives the library's panel and opening types their starting values, copies them onto one another
 * and carries them to and from XML attributes and the older ini files. The work is layered: the
 * common level handles sizes, kind and texts in voidData, and the panel and opening levels call it
 * before they touch bracingData or openingData. Defaults, pasting and ini loading go through the
 * setters, which mark the type modified only when a value differs. The order matters, since the
 * derived steps use or replace what the common level has just set.
 */
#include "VeskBracingCommonVoid.h"

#include <cmath>

#include "VeskLegacyIniFile.h"
#include "VeskOwnedChildren.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBracingCommonVoidClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBracingCommonWallBracingClass, VeskBracingCommonVoidClass)
VESK_CLASS_IMPL(VeskBracingCommonWallOpeningClass, VeskBracingCommonVoidClass)

// ---- VeskBracingCommonVoidClass ----

VESK_LEVEL_SNAPSHOT(VeskBracingCommonVoidClass, VeskSelectableObjectClass, voidData)

void VeskBracingCommonVoidClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  VeskBracingCommonVoidSaveDataTypeFields().SaveAttributes(&voidData, attributes);
  // The colour is not in the field table, so it is compared here with the virtual GetDefaultColor
  // and left out when equal: a panel coloured 65535 writes no Color.
  attributes.AddIntegerIfNot(QStringLiteral("Color"), color(), GetDefaultColor());
}

void VeskBracingCommonVoidClass::RestoreAttribute(const QString& name, const QString& value) {
  // The table answers false for a name it does not hold, Color among them, and the base class then
  // gets it.
  if (!VeskBracingCommonVoidSaveDataTypeFields().RestoreAttribute(&voidData, name, value))
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskBracingCommonVoidClass::setColor(TColor value) {
  if (color() == value) return;
  VeskSelectableObjectClass::setColor(value);
  SetModified();
}

void VeskBracingCommonVoidClass::SetDefaults(BracingVoidTypeSet kind) {
  // The first of the editors' standard initial sizes: 450 long, 900 high.
  setLengthMaximum(6000);
  setLengthMinimum(400);
  // Must precede the length step at the end, which reads it back: a sheet steps 450, 900, 1350,
  // other kinds step by 100.
  setLengthInitial(450);
  setHeightMaximum(3000);
  setHeightMinimum(400);
  setHeightInitial(900);
  setHeightIncrement(100);
  // Sheets are laid in whole initial lengths.
  setLengthIncrement(kind == bvt_Playwood ? lengthInitial() : 100);
}

void VeskBracingCommonVoidClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  // A panel pasted onto an opening passes this cast and hands over sizes, kind and texts, then
  // stops at the panel level's own cast. The import flag is not copied.
  auto* to = dynamic_cast<VeskBracingCommonVoidClass*>(target);
  if (!to) return;
  to->setLengthMaximum(lengthMaximum());
  to->setLengthMinimum(lengthMinimum());
  to->setLengthInitial(lengthInitial());
  to->setLengthIncrement(lengthIncrement());
  to->setHeightMaximum(heightMaximum());
  to->setHeightMinimum(heightMinimum());
  to->setHeightInitial(heightInitial());
  to->setHeightIncrement(heightIncrement());
  to->setBracingVoidType(bracingVoidType());
  to->setImagePath(imagePath());
  to->setNotes(notes());
}

QString VeskBracingCommonVoidClass::IniVoidSection(const QString& prefix, std::int32_t number) {
  return prefix + QString::number(number) + QStringLiteral("WallVoidClass");
}

void VeskBracingCommonVoidClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  // Has to run first: it reads the save number from which the section name below is made.
  VeskSelectableObjectClass::LoadFromIniFile(iniFile, prefix);
  const QString s = IniVoidSection(prefix, number());
  auto read = [&](const char* key, std::int32_t def) { return iniFile.ReadInteger(s, QLatin1String(key), def); };
  const std::int32_t kind = read("WallVoidType", 0);
  // A kind the program does not know leaves the type's own.
  if (kind >= bvt_DiagonalLeft && kind <= bvt_Opening) setBracingVoidType(BracingVoidTypeSet(kind));
  setLengthMaximum(read("LengthMaximum", 1));
  setLengthMinimum(read("LengthMinimum", 1));
  // A LengthModule of 0 counts as absent: with LengthModule 0 and LengthInitial 900 the result is
  // 900, and with neither key it is 1.
  std::int32_t initial = read("LengthModule", 0);
  if (initial == 0) initial = read("LengthInitial", 1);
  setLengthInitial(initial);
  setLengthIncrement(read("LengthIncrement", 100));
  setHeightMaximum(read("HeightMaximum", 1));
  setHeightMinimum(read("HeightMinimum", 1));
  // The height prefers the opposite key: HeightInitial wins unless it is 0 or absent, then
  // HeightModule, then 1.
  std::int32_t height = read("HeightInitial", 0);
  if (height == 0) height = read("HeightModule", 1);
  setHeightInitial(height);
  setHeightIncrement(read("HeightIncrement", 100));
  setImagePath(iniFile.ReadString(s, QStringLiteral("ImagePath"), QString()));
  setNotes(iniFile.ReadString(s, QStringLiteral("Notes"), QString()));
}

// ---- VeskBracingCommonWallBracingClass ----

VeskBracingCommonWallBracingClass::VeskBracingCommonWallBracingClass(VeskObjectClass* parent)
    : VeskBracingCommonVoidClass(parent) {
  // Called here and not in the common constructor, because virtual calls reach this class's
  // overrides only once its own constructor body runs.
  ApplyDefaultNameAndColor();
}

VESK_LEVEL_SNAPSHOT(VeskBracingCommonWallBracingClass, VeskBracingCommonVoidClass, bracingData)
VESK_LEVEL_XML_FIELDS(VeskBracingCommonWallBracingClass, VeskBracingCommonVoidClass, bracingData,
                      VeskBracingCommonWallBracingSaveDataType)

void VeskBracingCommonWallBracingClass::setBracingCapacity(double value) {
  // The finite test is needed because a NaN makes the comparison false and would be stored. A
  // change from 6 to 6.0000005 is within the tolerance and leaves the type unmodified.
  if (!std::isfinite(value) || std::fabs(bracingData.BracingCapacity - value) <= 1e-6) return;
  bracingData.BracingCapacity = value;
  SetModified();
}

void VeskBracingCommonWallBracingClass::SetDefaults(BracingVoidTypeSet kind) {
  VeskBracingCommonVoidClass::SetDefaults(kind);
  // A panel counts only from bottom plate to top plate: it starts at the
  // floor's default wall height.
  setHeightInitial(2400);
  // A brace starts at 45 degrees on that wall: 450 long it would stand at
  // 79, steeper than AS 1684.2 Table 8.18 lets a brace or strap stand. A
  // sheet starts at the least length of nominal bracing (Table 8.17).
  if (kind == bvt_DiagonalLeft || kind == bvt_DiagonalRight || kind == bvt_DiagonalDouble)
    setLengthInitial(heightInitial());
  // The common level left 400 here, below the 450 a sheet starts and steps with; now the minimum,
  // start and step agree.
  if (kind == bvt_Playwood) setLengthMinimum(450);
  setFastenerSpacing(1200);
  // No rating until the user enters the one of the system chosen: a new
  // type braces nothing rather than a figure without a source.
  setBracingCapacity(0);
}

void VeskBracingCommonWallBracingClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBracingCommonVoidClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingCommonWallBracingClass*>(target);
  if (!to) return;
  // Rating and axialCapacity must travel together, since the flag decides whether the number means
  // kN/m or kN.
  to->setBracingCapacity(bracingCapacity());
  to->setFastenerSpacing(fastenerSpacing());
  to->setFrontPosition(frontPosition());
  to->setAxialCapacity(axialCapacity());
}

void VeskBracingCommonWallBracingClass::LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) {
  VeskBracingCommonVoidClass::LoadFromIniFile(iniFile, prefix);
  const QString s = IniVoidSection(prefix, number());
  // The current rating is the fallback, so a missing key keeps it, whereas a missing FrontPosition
  // becomes true although a new record holds false. Fastener spacing and axialCapacity are not
  // read and stay as they were.
  setBracingCapacity(iniFile.ReadReal(s, QStringLiteral("BracingCapacity"), bracingCapacity()));
  setFrontPosition(iniFile.ReadBool(s, QStringLiteral("FrontPosition"), true));
}

// ---- VeskBracingCommonWallOpeningClass ----

VeskBracingCommonWallOpeningClass::VeskBracingCommonWallOpeningClass(VeskObjectClass* parent)
    : VeskBracingCommonVoidClass(parent) {
  ApplyDefaultNameAndColor();
}

// These fields are written only when they differ from the record's defaults, so an opening with
// one leaf and no cavity writes neither FoldCount nor HasCavity. Changing a default in the table
// would change what existing files mean.
VESK_LEVEL_SNAPSHOT(VeskBracingCommonWallOpeningClass, VeskBracingCommonVoidClass, openingData)
VESK_LEVEL_XML_FIELDS(VeskBracingCommonWallOpeningClass, VeskBracingCommonVoidClass, openingData,
                      VeskBracingCommonWallOpeningSaveDataType)

TColor VeskBracingCommonWallOpeningClass::GetDefaultColor() const {
  return bracingVoidType() == bvt_Door ? 4227072 : 12615680;
}

void VeskBracingCommonWallOpeningClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBracingCommonVoidClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingCommonWallOpeningClass*>(target);
  if (!to) return;
  to->setFoldCount(foldCount());
  to->setHasCavity(hasCavity());
  to->setLeftCavity(leftCavity());
}
