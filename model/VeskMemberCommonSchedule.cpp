/*
 * Keeps the settings that schedules share and moves them by three routes: a record in a binary
 * stream, XML attributes, and pasting onto another schedule. In each route the base class handles
 * its own part, and the binary reader follows the order of the writer. XML leaves out values equal
 * to their defaults, so reading relies on the initial values of the record for what is absent. The
 * CAD file name is stored as typed and reduced to one component when it is asked for.
 */
#include "VeskMemberCommonSchedule.h"

#include <QDir>
#include <algorithm>

#include "VeskCommonBaseModel.h"
#include "VeskNoteLineBreaks.h"
#include "VeskNoteText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskMemberCommonScheduleClass, VeskObjectClass)

namespace {
// One file-name component of Text: what follows its last folder separator,
// never "." or "..".
QString FileNameComponent(const QString& text) {
  QString s = text.trimmed();
  // lastIndexOf gives -1 for a separator that is absent, so the larger index is the last separator
  // of either kind. For "a\b/c.dxf" the indexes are 3 and 1, cut is 3 and "c.dxf" remains.
  const qsizetype cut = std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
  if (cut >= 0) s = s.mid(cut + 1).trimmed();
  // Joined to a folder, either of these would name the folder itself or its parent instead of a
  // file. Cleared, it counts as blank and CADFileName moves on to its next choice.
  if (s == u"." || s == u"..") s.clear();
  return s;
}
}  // namespace

VeskMemberCommonScheduleClass::VeskMemberCommonScheduleClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskMemberCommonScheduleClass::setCaptionAlignment(TAlignment value) {
  if (commonScheduleData.CaptionAlignment == value) return;
  commonScheduleData.CaptionAlignment = value;
  SetModified();
}

void VeskMemberCommonScheduleClass::setSaveToCAD(bool value) {
  if (commonScheduleData.SaveToCAD == value) return;
  commonScheduleData.SaveToCAD = value;
  SetModified();
}

// Tries the stored name, then the schedule's name, then "Schedule", so the result is never empty.
// Both names pass through the same reduction: a schedule called "North/South" with no stored name
// gives "South".
QString VeskMemberCommonScheduleClass::CADFileName() const {
  QString file = FileNameComponent(commonScheduleData.CADFileName.ToString());
  if (file.isEmpty()) file = FileNameComponent(name());
  return file.isEmpty() ? QStringLiteral("Schedule") : file;
}

QString VeskMemberCommonScheduleClass::CADFilePath(const QString& exportFolder) const {
  return QDir(exportFolder).filePath(CADFileName());
}

QString VeskMemberCommonScheduleClass::noteLine() const { return NoteAsOneLine(note()); }

QString VeskMemberCommonScheduleClass::GetDecodedNotes(const QString& notes) const {
  return DecodeNoteReferences(notes, LibraryNoteLookup(GetParent<VeskCommonBaseModelClass>()));
}

void VeskMemberCommonScheduleClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskMemberCommonScheduleClass*>(target);
  // A target of another class keeps just what the base class pasted. CADFileName and Expanded are
  // not among the values copied below, so the target's own stay.
  if (!t) return;
  t->setCaptionMark(captionMark());
  t->setCaptionAlignment(captionAlignment());
  t->setColor(color());
  t->setSaveToCAD(saveToCAD());
  t->setPrintToReport(printToReport());
  t->setNote(note());
}

void VeskMemberCommonScheduleClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, commonScheduleData);
}

void VeskMemberCommonScheduleClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonScheduleData, "VeskMemberCommonScheduleClass");
}

void VeskMemberCommonScheduleClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  const auto& d = commonScheduleData;
  // The literal must match the initial value in the record, because a file without the attribute
  // is read back as that value.
  if (!VeskSameText(d.CaptionMark.ToString(), u"Mark")) a.AddText(QStringLiteral("CaptionMark"), captionMark());
  if (d.CaptionAlignment != taCenter)
    a.Add(QStringLiteral("CaptionAlignment"), VeskScheduleHeaderClass::AlignmentName(d.CaptionAlignment));
  a.AddBooleanIfNot(QStringLiteral("SaveToCAD"), d.SaveToCAD, true);
  a.AddTextIfNot(QStringLiteral("CADFileName"), d.CADFileName.ToString(), QString());
  a.AddBooleanIfNot(QStringLiteral("PrintToReport"), d.PrintToReport, true);
  if (!d.Note.IsEmpty()) a.AddText(QStringLiteral("Note"), EncodeNoteLineBreaks(note()));
  // GetDefaultColor is virtual, so the colour is compared with the default of the actual schedule
  // class.
  a.AddIntegerIfNot(QStringLiteral("Color"), color(), GetDefaultColor());
}

void VeskMemberCommonScheduleClass::RestoreAttribute(const QString& name, const QString& value) {
  auto& d = commonScheduleData;
  if (VeskSameText(name, u"CaptionMark"))
    d.CaptionMark.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"CaptionAlignment")) {
    // A negative result stands for a name that was not recognised; the alignment then stays as it
    // was.
    const std::int32_t a = VeskScheduleHeaderClass::AlignmentFromName(value);
    if (a >= 0) d.CaptionAlignment = TAlignment(a);
  } else if (VeskSameText(name, u"SaveToCAD"))
    d.SaveToCAD = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"CADFileName"))
    d.CADFileName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"PrintToReport"))
    d.PrintToReport = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"Note"))
    d.Note.Assign(NoteFromAttribute(DecodeXMLText(value), int(Str1000::MaxLength)));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
