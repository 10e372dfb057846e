#pragma once
// The steel section an element uses: a steel material of the job's steel
// library, one of its sizes and one of that size's grades, stored by names
// and linked by them after every load. Names the library lacks are kept in
// the missing-data set until the user maps them.
#include <memory>

#include "MaterialDataSet.h"
#include "VeskMaterialData.h"
#include "VeskObjectLink.h"

class SteelMaterialClass;
class SteelMaterialSizeClass;
class SteelMaterialGradeClass;
class VeskSystemDataClass;
class IVeskSteelMaterialLibrary;

// The axis a section is loaded about.
enum LoadAxisTypeSet : std::uint8_t { lat_XAxis, lat_YAxis, lat_ZAxis };

// The cold-formed kinds (Z and C purlins, hollow flange beams, top hats):
// their sizes carry their own effective moduli.
bool ColdFormedSteelKind(SteelType kind);

// Snapshots carry the record, memory its twin; the XML is written by hand.
#define VESK_FIELDS_SteelData(X)                  \
  X(str80, MaterialName, str80(), "", Never)      \
  X(str80, MaterialSizeName, str80(), "", Never)  \
  X(str80, MaterialGradeName, str80(), "", Never)
VESK_RECORD(SteelDataSaveDataType, VESK_FIELDS_SteelData)
VESK_MEMORY_RECORD(SteelDataNames, SteelDataSaveDataType, VESK_FIELDS_SteelData)

class SteelDataClass : public VeskMaterialDataClass {
  VESK_CLASS(SteelDataClass)
 public:
  explicit SteelDataClass(VeskObjectClass* parent);
  ~SteelDataClass() override;

  // ---- links ----
  SteelMaterialClass* material() const { return p_Material.get(); }
  void setMaterial(SteelMaterialClass* value);
  SteelMaterialSizeClass* materialSize() const { return p_Size.get(); }
  void setMaterialSize(SteelMaterialSizeClass* value);
  SteelMaterialGradeClass* materialGrade() const { return p_Grade.get(); }
  void setMaterialGrade(SteelMaterialGradeClass* value);
  QString materialGradeName() const;
  void setMaterialGradeName(const QString& value);
  // "material, size, grade"; writing links the pieces without changing the
  // stored names.
  QString materialMSGName() const;
  void setMaterialMSGName(const QString& value);
  QString materialSGName() const;
  void setMaterialSGName(const QString& value);

  QString materialName() const { return steelData.MaterialName.ToString(); }
  QString materialSizeName() const { return steelData.MaterialSizeName.ToString(); }
  QString storedGradeName() const { return steelData.MaterialGradeName.ToString(); }
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }

  bool isSet() const { return material() && materialSize() && materialGrade(); }
  bool hasMissingData() const;
  bool isChannel() const;
  bool isCircle() const;
  bool isIBeam() const;
  bool isInvertT() const;
  bool isRectang() const;
  double holeOffset() const;
  double fyldweb() const;
  double Zex() const;
  double Zey() const;
  bool HasSameMaterialType(const SteelDataClass& other) const { return material() == other.material(); }
  // Effective section modulus about the axis, mm^3: the section's own value
  // for cold-formed and hollow-flange kinds, else the grade's.
  double GetZe(LoadAxisTypeSet axis) const;
  IVeskSteelMaterialLibrary* GetSteelLibrary() const;

  // ---- overridable ----
  virtual double bottomAddition() const { return 0; }
  virtual double topAddition() const { return 0; }
  virtual double leftAddition() const { return 0; }
  virtual double rightAddition() const { return 0; }
  virtual void UpdateCombinedProperties() {}
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const;
  virtual SteelMaterialClass* GetDefaultMaterial() const;
  virtual void FixUpMissingData();
  virtual void UpdateOnMaterialDataChanged();
  virtual bool HasSameMaterial(const SteelDataClass& other) const;
  virtual void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  virtual void ClearAllData();
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                        bool showError);
  bool ValidateMaterial(bool showError);

  // ---- missing data and bulk replacement ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingData(const SteelDataClass& other) const;
  void UpdateMissingData(const MaterialDataSetClass& set);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  // The names of a record of older binary jobs, cut to 80 characters; the
  // links follow at the next FixUp.
  void SetNamesFromRecord(const QString& sectionName, const QString& sizeName, const QString& gradeName);

  // ---- overrides ----
  bool calculated() const override;
  double GetactualDepth() const override;
  double GetactualWidth() const override;
  TPoint3D GetoffsetPoint() const override;
  double minCopeStartDepth() const override;
  double minCopeEndDepth() const override;
  std::int32_t maxNumberOf() const override;
  void UpdateTreatmentList() override;
  bool UpdateDrawingPoints() override;

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void StoreSaveData() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  SteelDataNames steelData = SteelDataNamesDefaults();

 private:
  SteelMaterialClass* FindMaterial(const QString& name) const;
  void MaterialChanged();
  void UpdateForMaterial();
  void UpdateForSize();
  void StoreChoiceNames(SteelDataNames& names) const;

  VeskObjectLink<SteelMaterialClass> p_Material;
  VeskObjectLink<SteelMaterialSizeClass> p_Size;
  VeskObjectLink<SteelMaterialGradeClass> p_Grade;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
};
