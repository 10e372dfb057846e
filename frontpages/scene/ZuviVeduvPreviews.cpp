/*
 * Saves, restores and copies the settings that say how a document picture is rendered. The
 * settings sit in one record per object, which the binary stream handles as a whole after the base
 * class's part, while XML handles them as named attributes. The PDF and CAD classes take all of
 * this from their page number base.
 */
#include "ZuviVeduvPreviews.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ZuviVeduvExcelPreviewClass, VeskObjectClass)
VESK_ABSTRACT_CLASS_IMPL(ZuviVeduvPageNumberPreviewClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvPDFPreviewClass, ZuviVeduvPageNumberPreviewClass)
VESK_CLASS_IMPL(ZuviVeduvCADPreviewClass, ZuviVeduvPageNumberPreviewClass)

void ZuviVeduvExcelPreviewClass::SaveIt(VeskMemoryStream& stream) {
  // RestoreIt reads in this same order, base part first. Changing one side alone would make the
  // other read the wrong bytes.
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, previewData);
}

void ZuviVeduvExcelPreviewClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, previewData, "ZuviVeduvExcelPreviewClass");
}

void ZuviVeduvExcelPreviewClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  // These names are the file format and must match those in RestoreAttribute; a name changed here
  // alone would be passed on to the base class when read.
  a.AddText(QStringLiteral("SheetName"), sheetName());
  a.AddInteger(QStringLiteral("PageNumber"), previewData.PageNumber);
  a.AddBoolean(QStringLiteral("ShowAllSheets"), previewData.ShowAllSheets);
  a.AddBoolean(QStringLiteral("ShowGrid"), previewData.ShowGrid);
  a.AddBoolean(QStringLiteral("ShowHeadings"), previewData.ShowHeadings);
  a.AddBoolean(QStringLiteral("HideHeaders"), previewData.HideHeaders);
  a.AddBoolean(QStringLiteral("HideFooters"), previewData.HideFooters);
}

void ZuviVeduvExcelPreviewClass::RestoreAttribute(const QString& name, const QString& value) {
  // Values go straight into the record, past the setters, so these branches do not call
  // SetModified. An attribute that is absent leaves its field alone: a new object read without
  // PageNumber keeps 0.
  if (VeskSameText(name, u"SheetName"))
    previewData.SheetName.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"PageNumber"))
    previewData.PageNumber = XMLTextToInteger(value);
  else if (VeskSameText(name, u"ShowAllSheets"))
    previewData.ShowAllSheets = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ShowGrid"))
    previewData.ShowGrid = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ShowHeadings"))
    previewData.ShowHeadings = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"HideHeaders"))
    previewData.HideHeaders = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"HideFooters"))
    previewData.HideFooters = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvExcelPreviewClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class gets the base properties only. The setters are used here, so a page
  // number or switch that already matches does not mark the target as modified.
  if (auto* t = dynamic_cast<ZuviVeduvExcelPreviewClass*>(target)) {
    t->setSheetName(sheetName());
    t->setPageNumber(pageNumber());
    t->setShowAllSheets(showAllSheets());
    t->setShowGrid(showGrid());
    t->setShowHeadings(showHeadings());
    t->setHideHeaders(hideHeaders());
    t->setHideFooters(hideFooters());
  }
}

void ZuviVeduvPageNumberPreviewClass::setPageNumber(std::int32_t value) {
  if (value == previewData.PageNumber) return;
  previewData.PageNumber = value;
  SetModified();
}

void ZuviVeduvPageNumberPreviewClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, previewData);
}

void ZuviVeduvPageNumberPreviewClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Passes the name of the actual class, PDF or CAD, because this method serves both.
  ReadSaveRecord(stream, previewData, ClassInfo().className);
}

void ZuviVeduvPageNumberPreviewClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  a.AddInteger(QStringLiteral("PageNumber"), previewData.PageNumber);
}

void ZuviVeduvPageNumberPreviewClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"PageNumber"))
    previewData.PageNumber = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageNumberPreviewClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast is to the shared base, so a page number can be pasted from a PDF preview to a CAD one
  // and back, but not to a spreadsheet preview.
  if (auto* t = dynamic_cast<ZuviVeduvPageNumberPreviewClass*>(target)) t->setPageNumber(pageNumber());
}
