/*
 * Splits a note into a named parent and its line children, each with a plain record for the binary
 * save. The note owns its lines and hands out bare pointers to them, counted from 1. A line does
 * not store its number: it follows from the line's place in the list.
 */
#pragma once
// A named note of several lines.
#include "VeskFixedText.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
// Handed whole to ReadSaveRecord and WriteSaveRecord, so adding, moving or resizing a field
// changes the saved form.
struct ZuviVeduvNotesLineSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
};
struct ZuviVeduvNoteSaveDataType {
  std::int32_t recordSize = 0;
  bool Include = false;
  bool Import = false;
};
#pragma pack(pop)

class ZuviVeduvNoteLineClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvNoteLineClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString description() const { return lineData.Description.ToString(); }
  void setDescription(const QString& v) { SetText(lineData.Description, v); }
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvNotesLineSaveDataType lineData;
};

class ZuviVeduvNoteClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvNoteClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  // The new line is empty, has this note as parent and stays owned by the list; the caller fills
  // it through the pointer.
  ZuviVeduvNoteLineClass* CreateAndAddNoteLine();
  ZuviVeduvNoteLineClass* GetNoteLine(int i) const { return p_Lines.GetItem(i); }
  int numberOfNoteLines() const { return p_Lines.count(); }
  void RemoveNoteLine(ZuviVeduvNoteLineClass* line) { p_Lines.Remove(line); }
  // Include and Import are independent: setting one leaves the other as it was.
  bool include() const { return noteData.Include; }
  void setInclude(bool v) { noteData.Include = v; }
  bool import() const { return noteData.Import; }
  void setImport(bool v) { noteData.Import = v; }
  // The name, then each line that is not blank as "~CRS~<position>.<text>~CRE~".
  QString listText() const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvNoteSaveDataType noteData;

 private:
  // Blank lines are kept here too, since taking one out would renumber those after it.
  VeskOwningList<ZuviVeduvNoteLineClass> p_Lines;
};

// A numbered line as the list of notes writes it and the scene text draws it.
QString NumberedNoteLine(int position, const QString& text);
