/*
 * Stores window positions, application display settings, button positions and the layout of a
 * floating viewer, and carries them through binary records and XML. The application settings own
 * two position objects of the same class, told apart on restore by the order in which they arrive,
 * so both save paths must write the main one first. Application settings can also be filled from
 * two ini files. Pasting and restoring write the records directly, without calling SetModified
 * here.
 */
#include "VeskWindowState.h"

#include <QDir>

#include "VeskLegacyIniFile.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskLastScreenPositionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskApplicationSettingsClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskApplicationSettingsSTDClass, VeskApplicationSettingsClass)
VESK_CLASS_IMPL(VeskButtonPositionClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskFloatingMarkViewerClass, VeskObjectClass)

// ---- VeskLastScreenPositionClass ----

void VeskLastScreenPositionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* position = dynamic_cast<VeskLastScreenPositionClass*>(target)) {
    // The whole record is assigned in one go, which would also overwrite the target's recordSize,
    // so that value is put aside and put back. Fields added to the record later are copied without
    // a change here.
    const std::int32_t size = position->positionData.recordSize;
    position->positionData = positionData;
    position->positionData.recordSize = size;
  }
}

// The base data goes before the position record, and RestoreIt depends on that order.
void VeskLastScreenPositionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, positionData);
}

void VeskLastScreenPositionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, positionData, "VeskLastScreenPositionClass");
}

// All five values are written whatever they are, zero and false included, with no comparison to
// defaults.
void VeskLastScreenPositionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddBoolean(QStringLiteral("FormMaximized"), positionData.FormMaximized);
  attributes.AddInteger(QStringLiteral("FormHeight"), positionData.FormHeight);
  attributes.AddInteger(QStringLiteral("FormWidth"), positionData.FormWidth);
  attributes.AddInteger(QStringLiteral("FormLeft"), positionData.FormLeft);
  attributes.AddInteger(QStringLiteral("FormTop"), positionData.FormTop);
}

// Names are matched one at a time and unknown ones go to the base class. Numbers are stored as
// parsed, with no check against the screen size.
void VeskLastScreenPositionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"FormMaximized"))
    positionData.FormMaximized = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"FormHeight"))
    positionData.FormHeight = XMLTextToInteger(value);
  else if (VeskSameText(name, u"FormWidth"))
    positionData.FormWidth = XMLTextToInteger(value);
  else if (VeskSameText(name, u"FormLeft"))
    positionData.FormLeft = XMLTextToInteger(value);
  else if (VeskSameText(name, u"FormTop"))
    positionData.FormTop = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskApplicationSettingsClass ----

VeskApplicationSettingsClass::VeskApplicationSettingsClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_LastScreenPosition(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_LastSchedulePosition(std::make_unique<VeskLastScreenPositionClass>(this)) {}

// Fills the main window position and two of the order settings from ini files in the given folder.
// The schedule position, ScheduleInOrder and FullExpandMarks keep their present values, and the
// progress argument is unused. The last argument of each read is its fallback value.
void VeskApplicationSettingsClass::LoadFromFile(const QString& settingsFolder, VeskProgressClass*) {
  const QDir folder(settingsFolder);
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Vesksys.sys")));
    const QString section = QStringLiteral("SysData");
    // A reference into the main position object, so the reads below land in it directly.
    VeskLastScreenPositionSaveDataType& p = p_LastScreenPosition->positionData;
    p.FormMaximized = ini.ReadBool(section, QStringLiteral("MainFormMaximized"), false);
    p.FormHeight = ini.ReadInteger(section, QStringLiteral("MainFormHeight"), 855);
    p.FormWidth = ini.ReadInteger(section, QStringLiteral("MainFormWidth"), 1008);
    p.FormLeft = ini.ReadInteger(section, QStringLiteral("MainFormLeft"), 400);
    p.FormTop = ini.ReadInteger(section, QStringLiteral("MainFormTop"), 220);
  }
  {
    // A second ini file, opened in its own scope after the first reader is gone. Here each value
    // has a section of its own, whose name is the key name with a prefix.
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Veskprogram.sys")));
    applicationData.DisplayInOrder = ini.ReadInteger(QStringLiteral("SysData_DisplaySetInOrder"),
                                                     QStringLiteral("DisplaySetInOrder"), 0);
    applicationData.PrintInOrder =
        ini.ReadInteger(QStringLiteral("SysData_PrintSetInOrder"), QStringLiteral("PrintSetInOrder"), 0);
  }
}

// Fields are copied by name, which leaves the target's recordSize alone. A setting added to the
// record has to be added here as well.
void VeskApplicationSettingsClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* settings = dynamic_cast<VeskApplicationSettingsClass*>(target);
  if (!settings) return;
  settings->applicationData.DisplayInOrder = applicationData.DisplayInOrder;
  settings->applicationData.ScheduleInOrder = applicationData.ScheduleInOrder;
  settings->applicationData.PrintInOrder = applicationData.PrintInOrder;
  settings->applicationData.FullExpandMarks = applicationData.FullExpandMarks;
  // Each position is copied into the target's existing object, so the target keeps its own two
  // objects and pointers to them stay valid.
  p_LastScreenPosition->PastePropertiesTo(settings->p_LastScreenPosition.get(), true);
  p_LastSchedulePosition->PastePropertiesTo(settings->p_LastSchedulePosition.get(), true);
}

void VeskApplicationSettingsClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // A snapshot restored into an existing object fills both positions again.
  p_LastScreenPositionIndex = 0;
}

// Writes the settings record alone; the two positions follow through SaveItObjects.
void VeskApplicationSettingsClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, applicationData);
}

void VeskApplicationSettingsClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, applicationData, "VeskApplicationSettingsClass");
}

// The order carries meaning: nothing written here says which position is which, and RestoreObject
// takes the first as the main one and the second as the schedule one.
void VeskApplicationSettingsClass::SaveItObjects(VeskMemoryStream& stream) {
  p_LastScreenPosition->SaveIt(stream);
  p_LastSchedulePosition->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Assigns positions by arrival: with the index at 0 the child replaces the main position, at 1 the
// schedule position. A third one finds the index at 2, matches neither case and is destroyed at
// the end of the block. Null and children of other classes go to the base class.
void VeskApplicationSettingsClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskLastScreenPositionClass::StaticClassInfo())) {
    // Ownership moves into a typed pointer before the slot is chosen, so a position that gets no
    // slot is still freed. The class test above makes the cast valid.
    std::unique_ptr<VeskLastScreenPositionClass> position(
        static_cast<VeskLastScreenPositionClass*>(child.release()));
    if (p_LastScreenPositionIndex == 0)
      p_LastScreenPosition = std::move(position);
    else if (p_LastScreenPositionIndex == 1)
      p_LastSchedulePosition = std::move(position);
    // Counts each position, used or not. CreateLists sets it back to 0, without which a second
    // restore into the same object would discard both positions.
    ++p_LastScreenPositionIndex;
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

// Written without comparing to defaults, so the values in the XML do not depend on what a new
// object starts with.
void VeskApplicationSettingsClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("DisplayInOrder"), applicationData.DisplayInOrder);
  attributes.AddInteger(QStringLiteral("ScheduleInOrder"), applicationData.ScheduleInOrder);
  attributes.AddInteger(QStringLiteral("PrintInOrder"), applicationData.PrintInOrder);
  attributes.AddBoolean(QStringLiteral("FullExpandMarks"), applicationData.FullExpandMarks);
}

void VeskApplicationSettingsClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Both positions are written even when unchanged. If the main one were skipped, the schedule
  // position would arrive first on reading and be taken for the main one.
  p_LastScreenPosition->SaveToXML(writer);
  p_LastSchedulePosition->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Handles the four settings attributes; the positions come in as child objects through
// RestoreObject.
void VeskApplicationSettingsClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DisplayInOrder"))
    applicationData.DisplayInOrder = XMLTextToInteger(value);
  else if (VeskSameText(name, u"ScheduleInOrder"))
    applicationData.ScheduleInOrder = XMLTextToInteger(value);
  else if (VeskSameText(name, u"PrintInOrder"))
    applicationData.PrintInOrder = XMLTextToInteger(value);
  else if (VeskSameText(name, u"FullExpandMarks"))
    applicationData.FullExpandMarks = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskButtonPositionClass ----

void VeskButtonPositionClass::setBtnName(const QString& value) {
  // Setting the same name again leaves the object's modified state alone.
  if (value == btnName()) return;
  buttonData.BTNName.Assign(value);
  SetModified();
}

void VeskButtonPositionClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The name and the coordinates travel together in one record, after the base data.
  WriteSaveRecord(stream, buttonData);
}

void VeskButtonPositionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, buttonData, "VeskButtonPositionClass");
}

// The name is written even when empty, and the coordinates even when zero.
void VeskButtonPositionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("BTNName"), btnName());
  attributes.AddInteger(QStringLiteral("BTNLeft"), buttonData.BTNLeft);
  attributes.AddInteger(QStringLiteral("BTNTop"), buttonData.BTNTop);
}

void VeskButtonPositionClass::RestoreAttribute(const QString& name, const QString& value) {
  // The name is decoded from its XML form before it is stored, while the coordinates are parsed
  // from the text as it stands. Assigning directly skips the SetModified call of setBtnName.
  if (VeskSameText(name, u"BTNName"))
    buttonData.BTNName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"BTNLeft"))
    buttonData.BTNLeft = XMLTextToInteger(value);
  else if (VeskSameText(name, u"BTNTop"))
    buttonData.BTNTop = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskFloatingMarkViewerClass ----

namespace {
using ViewerData = VeskFloatingMarkViewerSaveDataType;

// Pairs an XML name with a member of the viewer record. A member pointer includes the field's
// type, so integers and switches need separate structs and tables.
struct IntegerField {
  const char16_t* name;
  std::int32_t ViewerData::*field;
};
struct BooleanField {
  const char16_t* name;
  bool ViewerData::*field;
};
// In the order they are written; the nine column widths follow DependencyType.
constexpr IntegerField kIntegerFields[] = {
    {u"ListLeft", &ViewerData::ListLeft},     {u"ListTop", &ViewerData::ListTop},
    {u"ListWidth", &ViewerData::ListWidth},   {u"ListHeight", &ViewerData::ListHeight},
    {u"DependencyType", &ViewerData::DependencyType}};
// Together with the integer table this drives hasChanged, SaveXMLAttributes and RestoreAttribute,
// so one new entry covers all three.
constexpr BooleanField kBooleanFields[] = {
    {u"ListVisible", &ViewerData::ListVisible},       {u"ShowSize", &ViewerData::ShowSize},
    {u"ShowDescription", &ViewerData::ShowDescription}, {u"ShowReactions", &ViewerData::ShowReactions},
    {u"ShowFrameSets", &ViewerData::ShowFrameSets},   {u"ShowEngineer", &ViewerData::ShowEngineer},
    {u"ShowDate", &ViewerData::ShowDate}};

// A default-built record, used both to detect changes and to decide which attributes are written,
// so the two agree.
const ViewerData kViewerDefaults{};

// Numbers start at 0, so the first column is ColumnWidth0. Reading and writing both build the name
// here, which keeps them matched.
QString ColumnWidthName(int column) { return QStringLiteral("ColumnWidth") + QString::number(column); }
}  // namespace

// An index outside 0 to NumberOfColumns - 1 gives 0 instead of reading past the widths.
std::int32_t VeskFloatingMarkViewerClass::columnWidth(int column) const {
  if (column < 0 || column >= NumberOfColumns) return 0;
  return viewerData.ColumnWidth[size_t(column)];
}

// An index out of range is ignored. The value is stored without a limit and without calling
// SetModified; hasChanged notices it by comparing with the defaults.
void VeskFloatingMarkViewerClass::setColumnWidth(int column, std::int32_t value) {
  if (column < 0 || column >= NumberOfColumns) return;
  viewerData.ColumnWidth[size_t(column)] = value;
}

// Compares present values with the defaults, so a field that is changed and then put back no
// longer counts in the checks below.
bool VeskFloatingMarkViewerClass::hasChanged() const {
  if (VeskObjectClass::hasChanged()) return true;
  for (const auto& f : kIntegerFields)
    if (viewerData.*f.field != kViewerDefaults.*f.field) return true;
  // The column widths are in neither table, so they need a check of their own.
  if (viewerData.ColumnWidth != kViewerDefaults.ColumnWidth) return true;
  for (const auto& f : kBooleanFields)
    if (viewerData.*f.field != kViewerDefaults.*f.field) return true;
  return false;
}

void VeskFloatingMarkViewerClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* viewer = dynamic_cast<VeskFloatingMarkViewerClass*>(target)) {
    // As with the screen position, the target keeps its own recordSize while the rest of the
    // record is copied whole, column widths included.
    const std::int32_t size = viewer->viewerData.recordSize;
    viewer->viewerData = viewerData;
    viewer->viewerData.recordSize = size;
  }
}

void VeskFloatingMarkViewerClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, viewerData);
}

// Mirrors SaveIt: base data first, then the viewer record.
void VeskFloatingMarkViewerClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, viewerData, "VeskFloatingMarkViewerClass");
}

// Writes the integers, then the column widths, then the switches, each against its default. An
// attribute left out keeps the starting value of the object that reads the XML.
void VeskFloatingMarkViewerClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  for (const auto& f : kIntegerFields)
    attributes.AddIntegerIfNot(QString::fromUtf16(f.name), viewerData.*f.field, kViewerDefaults.*f.field);
  for (int c = 0; c < NumberOfColumns; ++c)
    attributes.AddIntegerIfNot(ColumnWidthName(c), viewerData.ColumnWidth[size_t(c)],
                               kViewerDefaults.ColumnWidth[size_t(c)]);
  for (const auto& f : kBooleanFields)
    attributes.AddBooleanIfNot(QString::fromUtf16(f.name), viewerData.*f.field, kViewerDefaults.*f.field);
}

// Looks through the integers, the numbered column names and the switches, and returns at the first
// match. A name found in none of them, such as a column number at or above NumberOfColumns, goes
// to the base class.
void VeskFloatingMarkViewerClass::RestoreAttribute(const QString& name, const QString& value) {
  for (const auto& f : kIntegerFields)
    if (VeskSameText(name, f.name)) {
      viewerData.*f.field = XMLTextToInteger(value);
      return;
    }
  for (int c = 0; c < NumberOfColumns; ++c)
    if (VeskSameText(name, ColumnWidthName(c))) {
      viewerData.ColumnWidth[size_t(c)] = XMLTextToInteger(value);
      return;
    }
  for (const auto& f : kBooleanFields)
    if (VeskSameText(name, f.name)) {
      viewerData.*f.field = XMLTextToBoolean(value);
      return;
    }
  VeskObjectClass::RestoreAttribute(name, value);
}
