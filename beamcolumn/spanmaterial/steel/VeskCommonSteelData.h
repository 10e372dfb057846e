#pragma once
// The steel an auxiliary element has chosen: a material of the job's steel
// library, a size of it and a grade of that size. The choice is stored as
// names and linked by them after every load; names the library lacks go into
// the missing-data set, never into an error. Descendants say where their
// library is and which defaults they take.
#include <cstdint>
#include <memory>

#include "MaterialDataSet.h"
#include "VeskCutText.h"
#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"

class IVeskSteelMaterialLibrary;
class QObject;
class SteelMaterialClass;
class SteelMaterialGradeClass;
class SteelMaterialSizeClass;
class VeskSystemDataClass;

// The XML is written by hand.
#define VESK_FIELDS_VeskCommonSteelData(X)        \
  X(str80, MaterialName, str80(), "", Never)      \
  X(str80, MaterialSizeName, str80(), "", Never)  \
  X(str80, MaterialGradeName, str80(), "", Never)
VESK_RECORD(VeskCommonSteelDataSaveDataType, VESK_FIELDS_VeskCommonSteelData)
VESK_MEMORY_RECORD(VeskCommonSteelDataNames, VeskCommonSteelDataSaveDataType, VESK_FIELDS_VeskCommonSteelData)

class VeskCommonSteelDataClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCommonSteelDataClass)
 public:
  explicit VeskCommonSteelDataClass(VeskObjectClass* parent);
  ~VeskCommonSteelDataClass() override;

  // ---- links (none for a name the library lacks) ----
  SteelMaterialClass* material() const { return p_Material.get(); }
  // A new material keeps the size nearest in depth to the one before.
  void setMaterial(SteelMaterialClass* value);
  SteelMaterialSizeClass* materialSize() const { return p_Size.get(); }
  void setMaterialSize(SteelMaterialSizeClass* value);
  SteelMaterialGradeClass* materialGrade() const { return p_Grade.get(); }
  void setMaterialGrade(SteelMaterialGradeClass* value);

  QString materialName() const { return steelData.MaterialName.ToString(); }
  QString materialSizeName() const { return steelData.MaterialSizeName.ToString(); }
  QString materialGradeName() const { return steelData.MaterialGradeName.ToString(); }

  bool hasMaterialSet() const { return material() != nullptr; }
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }
  // Calculated, with a material linked that has not been edited since.
  bool calculated() const override;

  // ---- overridable ----
  // The first problem of the choice; empty when it is valid.
  virtual QString GetValidationText() const;
  virtual bool hasMissingData() const;
  virtual QString caption() const { return QString(); }
  virtual SteelMaterialClass* GetDefaultMaterial() const;
  // The nearest steel library up the parents; none without one.
  virtual IVeskSteelMaterialLibrary* GetSteelLibrary() const;
  virtual bool IsSameMissingData(const VeskCommonSteelDataClass& other) const;
  // All names empty here; descendants fill the settings' defaults.
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const;
  virtual void FixUpMissingData();
  virtual bool HasSameDataForReplacement(const MaterialDataSetClass& set,
                                         const ReplaceMaterialDataRecord& replace) const;
  virtual bool HasSameMaterial(const VeskCommonSteelDataClass& other) const;
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                        bool showError);
  virtual bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                               bool showError);

  // ---- missing data and bulk replacement ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingData(const VeskCommonSteelDataClass& other) const { return IsSameMissingData(other); }
  void UpdateMissingData(const MaterialDataSetClass& set);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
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

  VeskCommonSteelDataNames steelData;

 protected:
  SteelMaterialClass* FindMaterial(const QString& name) const;

 private:
  // After the size link changed: its name stored, the grade of the stored
  // name linked, else the size's first set grade.
  void RefreshSize();
  void StoreNames(VeskCommonSteelDataNames& names) const;

  VeskObjectLink<SteelMaterialClass> p_Material;
  VeskObjectLink<SteelMaterialSizeClass> p_Size;
  VeskObjectLink<SteelMaterialGradeClass> p_Grade;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
};
