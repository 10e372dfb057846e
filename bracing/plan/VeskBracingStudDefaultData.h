#pragma once
// Stud default data: per wall stud type the description and span material a
// generated framing member of that type receives. The model keeps its own
// set; the library keeps named sets as templates.
#include "VeskBracingConstants.h"
#include "VeskFieldTable.h"
#include "VeskObjectLink.h"
#include "VeskObjectList.h"

class VeskDraftSpanMaterialDataClass;

#define VESK_FIELDS_VeskBracingStudDefaultData(X)                      \
  X(WallStudTypeSet, WallStudType, wst_User, "WallStudType", Always)   \
  X(str80, Description, {}, "Description", Always)                     \
  X(bool, Import, false, "Import", Never)                              \
  X(str80, MaterialDataName, {}, "MaterialDataName", Always)
VESK_RECORD(VeskBracingStudDefaultDataSaveDataType, VESK_FIELDS_VeskBracingStudDefaultData)

class VeskBracingStudDefaultDataClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingStudDefaultDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // The display text of the stud type; the entry stores no name.
  QString name() const override { return WallStudTypeText(studData.WallStudType); }
  WallStudTypeSet wallStudType() const { return studData.WallStudType; }
  void setWallStudType(WallStudTypeSet value) { studData.WallStudType = value; }
  QString description() const { return studData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(studData.Description, value); }
  bool import() const { return studData.Import; }
  void setImport(bool value) { studData.Import = value; }
  QString materialDataName() const { return studData.MaterialDataName.ToString(); }
  VeskDraftSpanMaterialDataClass* materialData() const { return p_MaterialData.get(); }
  void setMaterialData(VeskDraftSpanMaterialDataClass* value);

  // Inside a bracing model: the library's span material of the stored name
  // (case ignored); elsewhere none.
  void FixUp() override;
  // The linked material's name, kept when there is no link.
  void StoreSaveData() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // "Name" is the stud type's text: it is not read back.
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Description and material; the stud type stays the target's.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskBracingStudDefaultDataSaveDataType studData;

 private:
  VeskObjectLink<VeskDraftSpanMaterialDataClass> p_MaterialData;
};

using VeskBracingStudDefaultDataListClass = VeskOwningList<VeskBracingStudDefaultDataClass>;

// A set of entries; after FixUp at least one per stud type.
class VeskBracingCommonStudDefaultDataCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskBracingCommonStudDefaultDataCollectionClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  int numberOfStudDefaultData() const { return p_Entries.count(); }
  VeskBracingStudDefaultDataClass* GetStudDefaultData(int i) const { return p_Entries.GetItem(i); }  // 1-based
  VeskBracingStudDefaultDataClass* CreateAndAddStudDefaultData(WallStudTypeSet type);
  // The first entry of the type, or none.
  VeskBracingStudDefaultDataClass* FindStudDefaultData(WallStudTypeSet type) const;
  // 0 ascending, 1 descending by the stud type texts; marks the set modified.
  void SortStudDefaultData(int sortIndex);
  int numberOfStudDefaultDataToImport() const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // Adds an entry for every stud type the set lacks, in type order, then
  // fixes up every entry.
  void FixUp() override;
  // Each entry onto the target's entry of the same type (made when missing).
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  VeskBracingStudDefaultDataListClass p_Entries;
};

// A named set kept in the library.
class VeskBracingStudDefaultDataCollectionTemplateClass : public VeskBracingCommonStudDefaultDataCollectionClass {
  VESK_CLASS(VeskBracingStudDefaultDataCollectionTemplateClass)
 public:
  using VeskBracingCommonStudDefaultDataCollectionClass::VeskBracingCommonStudDefaultDataCollectionClass;
};

using VeskBracingStudDefaultDataCollectionTemplateListClass =
    VeskOwningList<VeskBracingStudDefaultDataCollectionTemplateClass>;

// The model's own set.
class VeskBracingStudDefaultDataCollectionClass : public VeskBracingCommonStudDefaultDataCollectionClass {
  VESK_CLASS(VeskBracingStudDefaultDataCollectionClass)
 public:
  using VeskBracingCommonStudDefaultDataCollectionClass::VeskBracingCommonStudDefaultDataCollectionClass;

  // Entries pair by stud type, never by place: a template sorted by name
  // still gives the lintel entry the template's lintel data.
  void UpdateFromTemplateData(VeskBracingCommonStudDefaultDataCollectionClass& templateData);
  void UpdateTemplateData(VeskBracingCommonStudDefaultDataCollectionClass& templateData);
};
