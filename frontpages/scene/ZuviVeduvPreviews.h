/*
 * Defines preview objects whose settings live in packed records that are saved and restored as a
 * unit. Setters for numbers and switches compare first and call SetModified only on a real change.
 * The spreadsheet preview stands alone, while the PDF and CAD previews get their data and
 * behaviour from a common base.
 */
#pragma once
// The rendering choices a document picture keeps: which sheet or page, and
// for spreadsheets the grid, headings, header and footer.
#include "VeskObject.h"

#pragma pack(push, 4)
// This layout is what gets saved: moving, removing or resizing a field changes the meaning of data
// already stored.
struct ZuviVeduvExcelPreviewSaveDataType {
  std::int32_t recordSize = 0;
  str40 SheetName{};
  std::int32_t PageNumber = 0;  // 0 and 1 both give the first printed page
  bool ShowAllSheets = false;
  bool ShowGrid = false;
  bool ShowHeadings = false;
  bool HideHeaders = false;
  bool HideFooters = false;
};
// Two 32-bit fields, 8 bytes without padding. A new object starts at page 1, where the spreadsheet
// record starts at 0.
struct ZuviVeduvPageNumberPreviewSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t PageNumber = 1;
};
#pragma pack(pop)

class ZuviVeduvExcelPreviewClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvExcelPreviewClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  QString sheetName() const { return previewData.SheetName.ToString(); }
  void setSheetName(const QString& value) { SetText(previewData.SheetName, value); }
  std::int32_t pageNumber() const { return previewData.PageNumber; }
  void setPageNumber(std::int32_t value) { Store(previewData.PageNumber, value); }
  bool showAllSheets() const { return previewData.ShowAllSheets; }
  void setShowAllSheets(bool value) { Store(previewData.ShowAllSheets, value); }
  bool showGrid() const { return previewData.ShowGrid; }
  void setShowGrid(bool value) { Store(previewData.ShowGrid, value); }
  bool showHeadings() const { return previewData.ShowHeadings; }
  void setShowHeadings(bool value) { Store(previewData.ShowHeadings, value); }
  bool hideHeaders() const { return previewData.HideHeaders; }
  void setHideHeaders(bool value) { Store(previewData.HideHeaders, value); }
  bool hideFooters() const { return previewData.HideFooters; }
  void setHideFooters(bool value) { Store(previewData.HideFooters, value); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  // Public, so it can be written directly, but such a write does not call SetModified; the setters
  // are the way to make a change that should count as an edit.
  ZuviVeduvExcelPreviewSaveDataType previewData;

 private:
  // T is deduced from both arguments, so a setter's parameter must have exactly the field's type,
  // such as std::int32_t for PageNumber. Storing true over true returns early and leaves the
  // object unmodified.
  template <class T>
  void Store(T& field, T value) {
    if (field == value) return;
    field = value;
    SetModified();
  }
};

// The PDF and CAD previews keep a page number, counted from 1.
class ZuviVeduvPageNumberPreviewClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageNumberPreviewClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  std::int32_t pageNumber() const { return previewData.PageNumber; }
  // Takes any number, 0 and negatives included; keeping it within the document's pages is up to
  // the caller.
  void setPageNumber(std::int32_t value);
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvPageNumberPreviewSaveDataType previewData;
};

// Adds no data of its own: it differs from the CAD preview by class, while both save the same
// record.
class ZuviVeduvPDFPreviewClass : public ZuviVeduvPageNumberPreviewClass {
  VESK_CLASS(ZuviVeduvPDFPreviewClass)
 public:
  using ZuviVeduvPageNumberPreviewClass::ZuviVeduvPageNumberPreviewClass;
};

// The drawing renders as a whole; the number is kept for the editor.
class ZuviVeduvCADPreviewClass : public ZuviVeduvPageNumberPreviewClass {
  VESK_CLASS(ZuviVeduvCADPreviewClass)
 public:
  using ZuviVeduvPageNumberPreviewClass::ZuviVeduvPageNumberPreviewClass;
};
