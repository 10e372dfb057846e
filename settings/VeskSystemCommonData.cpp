/*
 * Holds the settings that several modules have in common, such as page numbering, window
 * positions, fonts and view data, and builds the revision and treatment schedules on top of them.
 * Plain values live in commonData and are saved as one record, while owned child objects are
 * written after one another and handed back one at a time to RestoreObject, which sorts them by
 * class. A schedule adds a table view and a list of column headers; its two descendants differ in
 * their default columns, which FixUp fills in. CreateLists has to run before children are
 * restored, and FixUp after them.
 */
#include "VeskSystemCommonData.h"

#include <QDir>
#include <iterator>

#include "VeskLegacyIniFile.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskSystemCommonDataClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskScheduleSystemDataClass, VeskSystemCommonDataClass)
VESK_CLASS_IMPL(VeskRevisionSystemDataClass, VeskScheduleSystemDataClass)
VESK_CLASS_IMPL(VeskTreatmentSystemDataClass, VeskScheduleSystemDataClass)

namespace {
// Moves the child into a pointer of its real class and leaves the argument empty. The cast is
// unchecked, so callers test the class with IsA first.
template <class T>
std::unique_ptr<T> TakeCommonChild(std::unique_ptr<VeskObjectClass>& child) {
  return std::unique_ptr<T>(static_cast<T*>(child.release()));
}
}  // namespace

// ---- VeskSystemCommonDataClass ----

VeskSystemCommonDataClass::VeskSystemCommonDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_ApplicationSettings(std::make_unique<VeskApplicationSettingsClass>(this)),
      p_ViewBitmapPosition(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ViewMemDetPositionS(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ViewMemDetPositionD(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ViewModDetPositionS(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ViewModDetPositionD(std::make_unique<VeskLastScreenPositionClass>(this)),
      p_ScheduleFont(std::make_unique<VeskScheduleFontClass>(this)),
      p_FloatingMarkViewer(std::make_unique<VeskFloatingMarkViewerClass>(this)) {
  // The same starting letter that LoadFromFile falls back on when the ini file has no entry.
  commonData.BeforePageNumber.Assign(QStringLiteral("C"));
}

// Reads the first two values straight into the record, without SetModified, since loading is not a
// change by the user. A missing entry gives true for the 3D view and "C" for the page letter.
// Fields not named here keep what they have.
void VeskSystemCommonDataClass::LoadFromFile(const QString& settingsFolder, VeskProgressClass* progress) {
  const QDir folder(settingsFolder);
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Vesksys.sys")));
    commonData.Show3DView = ini.ReadBool(QStringLiteral("SysData"), QStringLiteral("Show3DView"), true);
  }
  {
    const TLegacyIniFile ini(folder.filePath(QStringLiteral("Veskprogram.sys")));
    commonData.BeforePageNumber.Assign(
        ini.ReadString(QStringLiteral("SysData_PageLetter"), QStringLiteral("BeforePageNumber"),
                       QStringLiteral("C")));
  }
  p_ApplicationSettings->LoadFromFile(settingsFolder, progress);
}

void VeskSystemCommonDataClass::setBeforePageNumber(const QString& value) {
  if (value == beforePageNumber()) return;
  commonData.BeforePageNumber.Assign(value);
  SetModified();
}

void VeskSystemCommonDataClass::setAfterPageNumber(const QString& value) {
  if (value == afterPageNumber()) return;
  commonData.AfterPageNumber.Assign(value);
  SetModified();
}

// Joins the parts without separators: "C", 12 and "a" give "C12a".
QString VeskSystemCommonDataClass::pageString() const {
  return beforePageNumber() + QString::number(commonData.CurrentPageNumber) + afterPageNumber();
}

// Advances both counters by one without SetModified, so counting pages does not mark the settings
// as changed. The counters travel in the binary record and in copies, but SaveXMLAttributes leaves
// them out.
void VeskSystemCommonDataClass::UpdatePrintingCounters() {
  ++commonData.TotalPageCount;
  ++commonData.CurrentPageNumber;
}

// Takes ownership and destroys the view data held before. An empty pointer is allowed: saving and
// copying skip the view data then.
void VeskSystemCommonDataClass::SetScheduleViewData(std::unique_ptr<VeskScheduleViewDataClass> viewData) {
  p_ScheduleViewData = std::move(viewData);
}

// Gives the address of the owning pointer, not the object, so that RestoreObject can replace what
// it holds. The numbers 0 to 4 are also the order in which positions are saved; renumbering the
// cases would put stored positions into the wrong slots. Other indexes give null.
std::unique_ptr<VeskLastScreenPositionClass>* VeskSystemCommonDataClass::PositionSlot(std::int32_t index) {
  switch (index) {
    case 0: return &p_ViewBitmapPosition;
    case 1: return &p_ViewMemDetPositionS;
    case 2: return &p_ViewMemDetPositionD;
    case 3: return &p_ViewModDetPositionS;
    case 4: return &p_ViewModDetPositionD;
    default: return nullptr;
  }
}

void VeskSystemCommonDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* common = dynamic_cast<VeskSystemCommonDataClass*>(target);
  if (!common) return;
  // Values assigned directly do not mark the target modified; the two page texts do so through
  // their setters when they differ.
  common->commonData.Show3DView = commonData.Show3DView;
  common->commonData.ShowBitmapView = commonData.ShowBitmapView;
  common->setBeforePageNumber(beforePageNumber());
  common->setAfterPageNumber(afterPageNumber());
  common->commonData.StartPageNumber = commonData.StartPageNumber;
  common->commonData.CurrentPageNumber = commonData.CurrentPageNumber;
  common->commonData.TotalPageCount = commonData.TotalPageCount;
  common->commonData.MemberModelTitle = commonData.MemberModelTitle;
  p_ApplicationSettings->PastePropertiesTo(common->p_ApplicationSettings.get(), true);
  for (std::int32_t i = 0; i < 5; ++i) (*PositionSlot(i))->PastePropertiesTo(common->PositionSlot(i)->get(), true);
  // Without view data in the source the target keeps its own.
  if (p_ScheduleViewData) {
    // A target without view data gets an object of the source's actual class, which may be derived
    // from VeskScheduleViewDataClass. One that is already there is kept and only receives the
    // properties.
    if (!common->p_ScheduleViewData)
      common->p_ScheduleViewData = std::unique_ptr<VeskScheduleViewDataClass>(static_cast<VeskScheduleViewDataClass*>(
          CreateInstance(p_ScheduleViewData->ClassInfo(), common).release()));
    p_ScheduleViewData->PastePropertiesTo(common->p_ScheduleViewData.get(), true);
  }
  p_ScheduleFont->PastePropertiesTo(common->p_ScheduleFont.get(), true);
  p_FloatingMarkViewer->PastePropertiesTo(common->p_FloatingMarkViewer.get(), true);
}

void VeskSystemCommonDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  // RestoreObject counts positions from here. Without the reset, a second restore into the same
  // object would begin at 5 and drop the positions it reads.
  p_PositionIndex = 0;
}

void VeskSystemCommonDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, commonData);
}

void VeskSystemCommonDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part was written first by SaveIt and must be read first as well, or the record would
  // be taken from the wrong place in the stream.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonData, "VeskSystemCommonDataClass");
}

void VeskSystemCommonDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_ApplicationSettings->SaveIt(stream);
  // The five positions share one class and are told apart on reading only by their sequence, so
  // they must be written in slot order.
  for (std::int32_t i = 0; i < 5; ++i) (*PositionSlot(i))->SaveIt(stream);
  if (p_ScheduleViewData) p_ScheduleViewData->SaveIt(stream);
  p_ScheduleFont->SaveIt(stream);
  p_FloatingMarkViewer->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

// Takes over a child read from a file and destroys the object it replaces, usually the one the
// constructor made. A null child is ignored, and a class not known here goes on to the base.
void VeskSystemCommonDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskApplicationSettingsClass::StaticClassInfo())) {
    p_ApplicationSettings = TakeCommonChild<VeskApplicationSettingsClass>(child);
  } else if (child->IsA(VeskLastScreenPositionClass::StaticClassInfo())) {
    // From the sixth on there is no position left to fill: dropped.
    if (auto* slot = PositionSlot(p_PositionIndex)) *slot = TakeCommonChild<VeskLastScreenPositionClass>(child);
    // Counts dropped positions too. The first lands in slot 0 and the fifth in slot 4; the sixth
    // finds index 5, which has no slot.
    ++p_PositionIndex;
  } else if (child->IsA(VeskScheduleViewDataClass::StaticClassInfo())) {
    p_ScheduleViewData = TakeCommonChild<VeskScheduleViewDataClass>(child);
  } else if (child->IsA(VeskScheduleFontClass::StaticClassInfo())) {
    p_ScheduleFont = TakeCommonChild<VeskScheduleFontClass>(child);
  } else if (child->IsA(VeskFloatingMarkViewerClass::StaticClassInfo())) {
    p_FloatingMarkViewer = TakeCommonChild<VeskFloatingMarkViewerClass>(child);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskSystemCommonDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddBoolean(QStringLiteral("Show3DView"), commonData.Show3DView);
  attributes.AddBoolean(QStringLiteral("ShowBitmapView"), commonData.ShowBitmapView);
  attributes.AddText(QStringLiteral("BeforePageNumber"), beforePageNumber());
  attributes.AddText(QStringLiteral("AfterPageNumber"), afterPageNumber());
  attributes.AddInteger(QStringLiteral("StartPageNumber"), commonData.StartPageNumber);
  attributes.AddInteger(QStringLiteral("MemberModelTitle"), commonData.MemberModelTitle);
}

void VeskSystemCommonDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_ApplicationSettings->SaveToXML(writer);
  for (std::int32_t i = 0; i < 5; ++i) (*PositionSlot(i))->SaveToXML(writer);
  if (p_ScheduleViewData) p_ScheduleViewData->SaveToXML(writer);
  p_ScheduleFont->SaveToXML(writer);
  // An unchanged viewer is left out of the XML; a newly created object reading that file keeps the
  // one from its constructor. The binary form writes it regardless.
  if (p_FloatingMarkViewer->hasChanged()) p_FloatingMarkViewer->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Writes into the record without the setters, so reading attributes does not call SetModified. The
// two page texts are decoded first, as SaveXMLAttributes wrote them with AddText.
void VeskSystemCommonDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Show3DView"))
    commonData.Show3DView = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ShowBitmapView"))
    commonData.ShowBitmapView = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"BeforePageNumber"))
    commonData.BeforePageNumber.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"AfterPageNumber"))
    commonData.AfterPageNumber.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"StartPageNumber"))
    commonData.StartPageNumber = XMLTextToInteger(value);
  else if (VeskSameText(name, u"MemberModelTitle"))
    commonData.MemberModelTitle = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskScheduleSystemDataClass ----

VeskScheduleSystemDataClass::VeskScheduleSystemDataClass(VeskObjectClass* parent)
    : VeskSystemCommonDataClass(parent), p_TableViewData(std::make_unique<VeskViewDataClass>(this)) {}

// The list owns the new header; the returned pointer is only for filling it in.
VeskScheduleHeaderClass* VeskScheduleSystemDataClass::CreateAndAddScheduleHeader() {
  return p_ScheduleHeaderList.Add(std::make_unique<VeskScheduleHeaderClass>(this));
}

// Tops the list up to count headers and leaves existing ones alone, whatever their names. The
// array must hold at least count entries.
void VeskScheduleSystemDataClass::AddMissingHeaders(const DefaultColumn* columns, int count) {
  while (numberOfScheduleHeaders() < count) {
    VeskScheduleHeaderClass* header = CreateAndAddScheduleHeader();
    // The new header is already counted, hence the minus one. A revision schedule with two headers
    // gets its third, and index 2 picks "Revision date".
    const DefaultColumn& column = columns[numberOfScheduleHeaders() - 1];
    header->setName(QString::fromUtf16(column.name));
    header->setCaptionText(QString::fromUtf16(column.caption));
  }
}

void VeskScheduleSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSystemCommonDataClass::PastePropertiesTo(target, copyName);
  auto* schedule = dynamic_cast<VeskScheduleSystemDataClass*>(target);
  if (!schedule) return;
  p_TableViewData->PastePropertiesTo(schedule->p_TableViewData.get(), true);
  // Headers are matched by position, counted from 1, not by name. With four in the source and two
  // in the target, the first two are overwritten and two are created. Extra headers of the target
  // stay.
  for (int i = 1; i <= numberOfScheduleHeaders(); ++i) {
    VeskScheduleHeaderClass* to = i <= schedule->numberOfScheduleHeaders() ? schedule->GetScheduleHeader(i)
                                                                           : schedule->CreateAndAddScheduleHeader();
    GetScheduleHeader(i)->PastePropertiesTo(to, true);
  }
}

void VeskScheduleSystemDataClass::CreateLists() {
  VeskSystemCommonDataClass::CreateLists();
  // Restored headers are appended, so old ones left in the list would stand in front of them.
  p_ScheduleHeaderList.Clear();
}

void VeskScheduleSystemDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_TableViewData->SaveIt(stream);
  // List order is column order, and RestoreObject appends in the order of arrival, so the sequence
  // survives saving.
  for (const auto& header : p_ScheduleHeaderList) header->SaveIt(stream);
  VeskSystemCommonDataClass::SaveItObjects(stream);
}

void VeskScheduleSystemDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // A null child fails both tests and reaches the base method, which ignores it.
  if (child && child->IsA(VeskViewDataClass::StaticClassInfo()))
    p_TableViewData = TakeCommonChild<VeskViewDataClass>(child);
  else if (child && child->IsA(VeskScheduleHeaderClass::StaticClassInfo()))
    p_ScheduleHeaderList.Add(TakeCommonChild<VeskScheduleHeaderClass>(child));
  else
    VeskSystemCommonDataClass::RestoreObject(std::move(child));
}

void VeskScheduleSystemDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_TableViewData->SaveToXML(writer);
  for (const auto& header : p_ScheduleHeaderList) header->SaveToXML(writer);
  VeskSystemCommonDataClass::SaveXMLObjects(writer, progress);
}

// ---- revision and treatment schedules ----

namespace {
// Missing headers are filled in by position, so a new column belongs at the end. Inserted second,
// it would never reach a schedule with four headers, which would get "User Initials" again as its
// fifth.
constexpr VeskScheduleSystemDataClass::DefaultColumn kRevisionColumns[] = {
    {u"Revision name", u"Name"},
    {u"Revision description", u"Description"},
    {u"Revision date", u"Date"},
    {u"User Initials", u"User Init"}};
constexpr VeskScheduleSystemDataClass::DefaultColumn kTreatmentColumns[] = {
    {u"Treatment name", u"Name"}, {u"Treatment description", u"Description"}};
}  // namespace

void VeskRevisionSystemDataClass::FixUp() {
  VeskScheduleSystemDataClass::FixUp();
  // Does nothing once four headers exist, so repeated calls are harmless. Run before the stored
  // headers arrive, it would add defaults and the stored ones would follow as extra columns.
  AddMissingHeaders(kRevisionColumns, int(std::size(kRevisionColumns)));
}

VeskTreatmentSystemDataClass::VeskTreatmentSystemDataClass(VeskObjectClass* parent)
    : VeskScheduleSystemDataClass(parent) {
  // Both widths lie within the setters' limits. Set directly: a setter would
  // mark the object and its owner modified merely by being created, which
  // would make every settings file read back look changed.
  scheduleViewData()->viewData.FirstColWidth = 0.1;
  scheduleViewData()->viewData.SecondColWidth = 0.9;
}

void VeskTreatmentSystemDataClass::FixUp() {
  VeskScheduleSystemDataClass::FixUp();
  // As for revisions, but two columns are enough here.
  AddMissingHeaders(kTreatmentColumns, int(std::size(kTreatmentColumns)));
}
