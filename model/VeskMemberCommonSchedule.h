#pragma once
// The settings every kind of schedule shares: its name, the heading of the
// mark column, CAD output and a note.
#include "VeskObject.h"
#include "VeskScheduleHeader.h"

#pragma pack(push, 4)
struct VeskMemberCommonScheduleSaveDataType {
  std::int32_t recordSize = 0;
  str60 CaptionMark{QStringLiteral("Mark")};
  TAlignment CaptionAlignment = taCenter;
  bool SaveToCAD = true;
  str80 CADFileName{};
  bool PrintToReport = true;
  Str1000 Note{};
  bool Expanded = false;
};
#pragma pack(pop)

class VeskMemberCommonScheduleClass : public VeskObjectClass {
  VESK_CLASS(VeskMemberCommonScheduleClass)
 public:
  explicit VeskMemberCommonScheduleClass(VeskObjectClass* parent);

  QString captionMark() const { return commonScheduleData.CaptionMark.ToString(); }
  void setCaptionMark(const QString& value) { SetText(commonScheduleData.CaptionMark, value); }
  TAlignment captionAlignment() const { return commonScheduleData.CaptionAlignment; }
  void setCaptionAlignment(TAlignment value);
  bool saveToCAD() const { return commonScheduleData.SaveToCAD; }
  void setSaveToCAD(bool value);
  // The stored name reduced to one file-name component (no folders, no
  // ".."); the schedule's name when it is blank.
  QString CADFileName() const;
  void setCADFileName(const QString& value) { SetText(commonScheduleData.CADFileName, value); }
  // Where the schedule's CAD file goes inside the export folder the user chose.
  QString CADFilePath(const QString& exportFolder) const;
  bool printToReport() const { return commonScheduleData.PrintToReport; }
  void setPrintToReport(bool value) { commonScheduleData.PrintToReport = value; }
  bool expanded() const { return commonScheduleData.Expanded; }
  void setExpanded(bool value) { commonScheduleData.Expanded = value; }
  QString note() const { return commonScheduleData.Note.ToString(); }
  void setNote(const QString& value) { SetText(commonScheduleData.Note, value); }
  QString noteLine() const;
  QString GetDecodedNotes(const QString& notes) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskMemberCommonScheduleSaveDataType commonScheduleData;
};
