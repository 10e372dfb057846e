#pragma once
// The timber an element has chosen: a material of the timber library and,
// within it, a manufactured code or a grade with a depth and a width. The
// choice is stored as names and linked by them after every load; names the
// library lacks go into the missing-data set, never into an error.
#include <cstdint>
#include <memory>

#include "MaterialDataSet.h"
#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"

class QObject;
class VeskSystemDataClass;
class TimberMaterialClass;
class TimberGradeClass;
class DepthDimensionClass;
class WidthDimensionClass;
class ManufacturedCodeClass;
class IVeskTimberMaterialLibrary;

// DepthName and WidthName: the size, as text. Snapshots carry the record,
// memory its twin; the XML is written by hand.
#define VESK_FIELDS_VeskCommonTimberData(X)  \
  X(str80, MaterialName, str80(), "", Never) \
  X(str80, GradeName, str80(), "", Never)    \
  X(str80, DepthName, str80(), "", Never)    \
  X(str80, WidthName, str80(), "", Never)    \
  X(str80, CodeName, str80(), "", Never)
VESK_RECORD(VeskCommonTimberDataSaveDataType, VESK_FIELDS_VeskCommonTimberData)
VESK_MEMORY_RECORD(VeskCommonTimberDataNames, VeskCommonTimberDataSaveDataType, VESK_FIELDS_VeskCommonTimberData)

class VeskCommonTimberDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCommonTimberDataClass)
 public:
  explicit VeskCommonTimberDataClass(VeskObjectClass* parent);
  ~VeskCommonTimberDataClass() override;

  // ---- links (none for a name the library lacks) ----
  TimberMaterialClass* material() const { return p_Material.get(); }
  void setMaterial(TimberMaterialClass* value);
  TimberGradeClass* materialGrade() const { return p_Grade.get(); }
  void setMaterialGrade(TimberGradeClass* value);
  ManufacturedCodeClass* materialCode() const { return p_Code.get(); }
  void setMaterialCode(ManufacturedCodeClass* value);
  DepthDimensionClass* materialDepth() const { return p_Depth.get(); }
  void setMaterialDepth(DepthDimensionClass* value);
  WidthDimensionClass* materialWidth() const { return p_Width.get(); }
  void setMaterialWidth(WidthDimensionClass* value);

  QString materialName() const { return timberData.MaterialName.ToString(); }
  QString gradeName() const { return timberData.GradeName.ToString(); }
  QString depthName() const { return timberData.DepthName.ToString(); }
  QString widthName() const { return timberData.WidthName.ToString(); }
  QString codeName() const { return timberData.CodeName.ToString(); }

  // The code's for a manufactured material, else the chosen dimension's
  // size; 0 when that is not chosen.
  double actualDepth() const;
  double actualWidth() const;
  bool hasMaterialSet() const { return material() != nullptr; }
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }

  // ---- overridable ----
  // The first problem of the choice; empty when it is valid.
  virtual QString GetValidationText() const;
  virtual bool hasMissingData() const;
  virtual QString caption() const { return QString(); }
  virtual TimberMaterialClass* GetDefaultMaterial() const;
  // The library the choice lives in, or the one of the job's libraries
  // found up the parents; none without one.
  virtual IVeskTimberMaterialLibrary* GetTimberLibrary() const;
  virtual bool HasSameMissingTimberData(const VeskCommonTimberDataClass& other) const;
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const;
  virtual void FixUpMissingData();
  virtual bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const;
  virtual bool HasSameMaterial(const VeskCommonTimberDataClass& other) const;
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                        bool showError);
  virtual bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                               bool showError);

  // ---- missing data and bulk replacement ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingData(const VeskCommonTimberDataClass& other) const { return HasSameMissingTimberData(other); }
  void UpdateMissingData(const MaterialDataSetClass& set);
  // Stored names from the settings' defaults when the material name is
  // empty or names no material of the library; links follow at FixUp.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- persistence ----
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCommonTimberDataNames timberData = VeskCommonTimberDataNamesDefaults();

 protected:
  TimberMaterialClass* FindMaterial(const QString& name) const;
  // The size as stored in DepthName and WidthName.
  static QString SizeText(double size);

 private:
  // The depth and width setters: a new size links, names itself and clears
  // its missing name; the same size edited in the library only recalculates.
  template <class D>
  void SetMaterialSize(VeskObjectLink<D>& link, D* value, void (MaterialDataSetClass::*clearMissing)(const QString&),
                       VeskCutText<80>& storedName);
  void UpdateDependentChoices();
  void RelinkNames();
  void RecordMissingNames();
  // The linked objects' names into the record; unlinked parts keep theirs.
  void StoreNames(VeskCommonTimberDataNames& names) const;

  VeskObjectLink<TimberMaterialClass> p_Material;
  VeskObjectLink<TimberGradeClass> p_Grade;
  VeskObjectLink<ManufacturedCodeClass> p_Code;
  VeskObjectLink<DepthDimensionClass> p_Depth;
  VeskObjectLink<WidthDimensionClass> p_Width;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
};
