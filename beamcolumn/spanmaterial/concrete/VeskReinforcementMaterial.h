#pragma once
// The reinforcement steel of one object: steel material, bar size and grade
// held as library names linked to the job's steel library, with the names
// the library lacks kept for the repair forms.
#include <memory>

#include "MaterialDataSet.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskFixedText.h"
#include "VeskObject.h"

class VeskSystemDataClass;
class IVeskMaterialLibraries;
struct DefaultMaterialDataRecord;
struct ReplaceMaterialDataRecord;

#pragma pack(push, 4)
struct VeskReinforcementMaterialSaveDataType {
  std::int32_t recordSize = 0;
  str80 MaterialName{};
  str80 MaterialSizeName{};
  str80 MaterialGradeName{};
};
#pragma pack(pop)

class VeskReinforcementMaterialClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskReinforcementMaterialClass)
 public:
  explicit VeskReinforcementMaterialClass(VeskObjectClass* parent);
  ~VeskReinforcementMaterialClass() override;

  SteelMaterialClass* material() const { return p_Material; }
  void setMaterial(SteelMaterialClass* value);
  SteelMaterialSizeClass* materialSize() const { return p_MaterialSize; }
  void setMaterialSize(SteelMaterialSizeClass* value);
  SteelMaterialGradeClass* materialGrade() const { return p_MaterialGrade; }
  void setMaterialGrade(SteelMaterialGradeClass* value);
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }
  bool hasMissingData() const { return p_MissingData->isSet(); }
  bool isSet() const { return p_Material && p_MaterialSize && p_MaterialGrade; }
  // The bar as its names read, "\"Bars\" N20 of grade \"500\"", when the
  // library lacks its material, size or grade; empty when all are found.
  QString missingBarText() const;
  // The depth of the bar size, 0 without a size.
  double barDiameter() const { return p_MaterialSize ? p_MaterialSize->depth() : 0; }
  virtual IVeskMaterialLibraries* materialCollection() const;

  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  // Cleared here; the bars and bar data of a concrete span read the settings.
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const;
  // Gives an object without a usable material the default names: those of
  // the settings, else the library's first round bar with its default size
  // and first named grade. The caller fixes the object up.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  // Material names compared with case, size and grade names without.
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  // Links the names the user chose for the ones the library lacks.
  void UpdateMissingData(const MaterialDataSetClass& newSet);
  // Links the recorded missing names the library now has, clearing them.
  virtual void FixUpMissingData();
  // Marks the object changed when its linked steel material was edited.
  virtual void UpdateOnMaterialDataChanged();
  // The same material, size and grade (names without regard to case).
  virtual bool HasSameMaterial(const VeskReinforcementMaterialClass& other) const;
  // The three names only, linked or stored, into the target's record.
  void PasteMaterialPropertiesTo(VeskReinforcementMaterialClass* target) const;
  int GetClickListIndex() const override { return 10; }
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  // The relinking by the stored names, also used when the libraries change.
  void FixUpMaterialData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskReinforcementMaterialSaveDataType reinforcementMaterialData;

 protected:
  void RelinkGradeToSize();

  SteelMaterialClass* p_Material = nullptr;
  SteelMaterialSizeClass* p_MaterialSize = nullptr;
  SteelMaterialGradeClass* p_MaterialGrade = nullptr;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
};
