/*
 * Gives a saved root object its version and path fields, and writes its tree as XML. SaveToFile
 * builds on SaveToBytes, which builds on SaveToWriter, so the document has one layout whichever is
 * called. The binary pair SaveIt and RestoreIt must keep the same order: base class first, then
 * this record.
 */
#include "VeskBaseModel.h"

#include <cmath>

#include "VeskFileWriter.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskBaseModelClass, VeskObjectClass)

VeskBaseModelClass::VeskBaseModelClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  saveData.ModifyParent = false;
}

void VeskBaseModelClass::SetDataPaths(const QString& systemPath, const QString& path,
                                      const QString& fileName) {
  baseModelData.DataBaseSystemPath.Assign(systemPath);
  baseModelData.DataPath.Assign(path);
  baseModelData.FileName.Assign(fileName);
}

void VeskBaseModelClass::RestoreAttribute(const QString& name, const QString& value) {
  // The M form holds thousands, so "3.064" becomes 3064. Rounding matters because the product can
  // land just below the whole number.
  if (VeskSameText(name, u"MVersionNumber"))
    baseModelData.VersionNumber = std::int32_t(std::lround(XMLTextToReal(value) * 1000));
  else if (VeskSameText(name, u"VersionNumber"))
    baseModelData.VersionNumber = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void VeskBaseModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class still gets the base properties, but none of these fields.
  if (auto* t = dynamic_cast<VeskBaseModelClass*>(target)) {
    t->baseModelData.VersionNumber = baseModelData.VersionNumber;
    t->baseModelData.DataBaseSystemPath = baseModelData.DataBaseSystemPath;
    t->baseModelData.DataPath = baseModelData.DataPath;
    t->baseModelData.FileName = baseModelData.FileName;
  }
}

void VeskBaseModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, baseModelData);
}

void VeskBaseModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, baseModelData, "VeskBaseModelClass");
}

QByteArray VeskBaseModelClass::SaveToBytes(VeskProgressClass* progress) {
  VeskXMLWriter writer;
  SaveToWriter(writer, progress);
  return writer.ToUtf16LE();
}

void VeskBaseModelClass::SaveToWriter(VeskXMLWriter& writer, VeskProgressClass* progress) {
  writer.StartDocument(true);
  RenumberComponents();
  VeskXMLAttributes attributes;
  SaveXMLAttributes(attributes);
  // Held in one variable so that the start and end tags match.
  const QString element = ClassName();
  writer.StartElement(element, attributes);
  SaveXMLObjects(writer, progress);
  writer.EndElement(element);
  writer.EndDocument();
}

void VeskBaseModelClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  // Writing the XML clears the flags; they come back unless the file is
  // committed, so the next save writes the edits again.
  VeskModifiedFlagsJournal journal;
  const QByteArray bytes = SaveToBytes(progress);
  // The bytes are complete before the target is touched. Commit must stay after the write: if that
  // throws, Commit is skipped and the journal brings the flags back.
  VeskWriteWholeFile(fileName, bytes);
  journal.Commit();
}
