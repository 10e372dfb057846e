/*
 * Keeps printers and the paper sizes they own in a binary stream and in XML. Saving a record or
 * attributes goes to the base class first and then adds the class's own data, while reading an
 * attribute tests the class's own names first and leaves the rest to the base. Papers are written
 * as child objects of their printer and come back one by one through RestoreObject.
 */
#include "VeskPrinterSettings.h"

#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskPaperSizeClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskPrinterClass, VeskObjectClass)

// ---- VeskPaperSizeClass ----

void VeskPaperSizeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // RestoreIt reads the base part and this record in the same order, so the two methods must
  // change together.
  WriteSaveRecord(stream, paperData);
}

void VeskPaperSizeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, paperData, "VeskPaperSizeClass");
}

void VeskPaperSizeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("PageWidth"), paperData.PageWidth);
  attributes.AddInteger(QStringLiteral("PageHeight"), paperData.PageHeight);
}

void VeskPaperSizeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"PageWidth"))
    paperData.PageWidth = XMLTextToInteger(value);
  else if (VeskSameText(name, u"PageHeight"))
    paperData.PageHeight = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- VeskPrinterClass ----

VeskPaperSizeClass* VeskPrinterClass::CreateAndAddPaperSize() {
  // The new paper gets this printer as its parent. The list owns it, so the returned pointer must
  // not be deleted by the caller.
  return p_PaperSizeList.Add(std::make_unique<VeskPaperSizeClass>(this));
}

VeskPaperSizeClass* VeskPrinterClass::GetPaperSizeByName(const QString& name) const {
  for (const auto& paper : p_PaperSizeList)
    if (VeskSameText(paper->name(), name)) return paper.get();
  return nullptr;
}

void VeskPrinterClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_PaperSizeList.Clear();
}

void VeskPrinterClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, printerData);
}

void VeskPrinterClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, printerData, "VeskPrinterClass");
}

void VeskPrinterClass::SaveItObjects(VeskMemoryStream& stream) {
  // Papers are written before whatever child objects the base class adds.
  for (const auto& paper : p_PaperSizeList) paper->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskPrinterClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The class test makes the static_cast valid. release() hands the object straight to the new
  // unique_ptr, so it has one owner throughout; a null child goes to the base class.
  if (child && child->IsA(VeskPaperSizeClass::StaticClassInfo()))
    p_PaperSizeList.Add(std::unique_ptr<VeskPaperSizeClass>(static_cast<VeskPaperSizeClass*>(child.release())));
  else
    VeskObjectClass::RestoreObject(std::move(child));
}

void VeskPrinterClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  attributes.AddBoolean(QStringLiteral("IsConnected"), printerData.IsConnected);
}

void VeskPrinterClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& paper : p_PaperSizeList) paper->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskPrinterClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"IsConnected"))
    printerData.IsConnected = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
