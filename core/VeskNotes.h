#pragma once
// Stock notes and descriptions of a module's common library: named objects
// with one text each, which users pick for their marks.
#include "VeskObject.h"

#pragma pack(push, 4)
struct VeskCommonDataSaveDataType {
  std::int32_t recordSize = 0;
  str255 Description{};
  bool import = false;  // carried in snapshots only, never in XML
};
#pragma pack(pop)

class VeskCommonDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCommonDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString description() const { return commonData.Description.ToString(); }
  // Keeps the first 255 characters; marks modified only on a real change.
  void setDescription(const QString& value);
  bool import() const { return commonData.import; }
  void setImport(bool value) { commonData.import = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCommonDataSaveDataType commonData;
};

class VeskNotesClass : public VeskCommonDataClass {
  VESK_CLASS(VeskNotesClass)
 public:
  using VeskCommonDataClass::VeskCommonDataClass;
};

class VeskDescriptionClass : public VeskCommonDataClass {
  VESK_CLASS(VeskDescriptionClass)
 public:
  using VeskCommonDataClass::VeskCommonDataClass;
};

class VeskNotesListClass : public VeskOwningList<VeskNotesClass> {};
class VeskDescriptionListClass : public VeskOwningList<VeskDescriptionClass> {};
