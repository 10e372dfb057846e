#pragma once
// A compact timber-or-steel material choice for the parts of a beam/column
// member that are not spans: crossing members, facias, haunches and copes.
// Both the timber and the steel names live in one record with a free depth
// and width; the links into the job's libraries follow the names at FixUp.
#include <initializer_list>
#include <memory>

#include "MaterialDataSet.h"
#include "TimberTypes.h"
#include "VeskSelectableObject.h"

class IVeskMaterialLibraries;
class ManufacturedCodeClass;
class QObject;
class SteelMaterialClass;
class SteelMaterialGradeClass;
class SteelMaterialSizeClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskDefaultTSMaterialClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskCommonMaterialSetSaveDataType {
  std::int32_t recordSize = 0;
  SpanMaterialTypeSet SpanMaterialType = smt_Steel;
  str80 TimberMaterialName{};
  str80 TimberGradeName{};
  str80 ManufacturedCodeName{};
  std::int32_t Depth = 19;  // millimetres
  std::int32_t Width = 100;
  str80 SteelMaterialName{};
  str80 SteelMaterialSizeName{};
  str80 SteelMaterialGradeName{};
};
#pragma pack(pop)

class VeskCommonMaterialSetClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCommonMaterialSetClass)
 public:
  explicit VeskCommonMaterialSetClass(VeskObjectClass* parent);
  ~VeskCommonMaterialSetClass() override;

  // ---- choice ----
  // Anything but timber counts as steel, except where concrete is named.
  bool isTimber() const { return setData.SpanMaterialType == smt_Timber; }
  virtual SpanMaterialTypeSet spanMaterialType() const { return setData.SpanMaterialType; }
  void setSpanMaterialType(SpanMaterialTypeSet value);
  std::int32_t depth() const { return setData.Depth; }
  void setDepth(std::int32_t value);
  std::int32_t width() const { return setData.Width; }
  void setWidth(std::int32_t value);
  // The material of the family in force is linked.
  bool hasMaterialSet() const;

  TimberMaterialClass* timberMaterial() const { return p_TimberMaterial; }
  void setTimberMaterial(TimberMaterialClass* value);
  TimberGradeClass* timberGrade() const { return p_TimberGrade; }
  void setTimberGrade(TimberGradeClass* value);
  ManufacturedCodeClass* manufacturedCode() const { return p_ManufacturedCode; }
  void setManufacturedCode(ManufacturedCodeClass* value);
  SteelMaterialClass* steelMaterial() const { return p_SteelMaterial; }
  void setSteelMaterial(SteelMaterialClass* value);
  SteelMaterialSizeClass* steelMaterialSize() const { return p_SteelMaterialSize; }
  void setSteelMaterialSize(SteelMaterialSizeClass* value);
  SteelMaterialGradeClass* steelMaterialGrade() const { return p_SteelMaterialGrade; }
  void setSteelMaterialGrade(SteelMaterialGradeClass* value);

  MaterialDataSetClass* missingTimberData() const { return p_MissingTimberData.get(); }
  MaterialDataSetClass* missingSteelData() const { return p_MissingSteelData.get(); }

  // ---- holder protocol ----
  // The first message of the checks, empty when the choice is complete.
  virtual void GetValidationText(QString& text) const;
  virtual bool hasMissingData() const;
  virtual QString caption() const { return QString(); }
  virtual TimberMaterialClass* GetFirstTimberMaterial() const;
  virtual SteelMaterialClass* GetFirstSteelMaterial() const;
  virtual IVeskMaterialLibraries* GetModelMaterialCollection() const { return nullptr; }
  virtual bool HasSameMissingTimberData(const VeskCommonMaterialSetClass& other) const;
  virtual bool HasSameMissingSteelData(const VeskCommonMaterialSetClass& other) const;
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const;
  virtual void FixUpMissingData();
  virtual bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  virtual bool HasSameMaterial(const VeskCommonMaterialSetClass& other) const;
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  virtual bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                               bool showError);

  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameMissingData(const VeskCommonMaterialSetClass& other) const;
  void UpdateMissingData(const MaterialDataSetClass& newSet);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);

  // ---- persistence ----
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void StoreSaveData() override;

  VeskCommonMaterialSetSaveDataType setData;

 protected:
  // The missing set of the family in force.
  MaterialDataSetClass* currentMissingData() const;
  // The first material of the library of one of the types, tried in order.
  TimberMaterialClass* FirstTimberMaterialOf(std::initializer_list<TimberType> types) const;
  SteelMaterialClass* FirstSteelMaterialOf(std::initializer_list<SteelType> types) const;
  // The default names of a timber-or-steel role of the material settings
  // for the family in force.
  static void RoleDefaultNames(const VeskDefaultTSMaterialClass* role, bool timber, DefaultMaterialDataRecord& record);
  // Re-links grade and code within the linked timber material.
  void RelinkTimberMaterial();
  void RelinkSteelGrade();

 private:
  TimberMaterialClass* p_TimberMaterial = nullptr;
  TimberGradeClass* p_TimberGrade = nullptr;
  ManufacturedCodeClass* p_ManufacturedCode = nullptr;
  SteelMaterialClass* p_SteelMaterial = nullptr;
  SteelMaterialSizeClass* p_SteelMaterialSize = nullptr;
  SteelMaterialGradeClass* p_SteelMaterialGrade = nullptr;
  std::unique_ptr<MaterialDataSetClass> p_MissingTimberData;
  std::unique_ptr<MaterialDataSetClass> p_MissingSteelData;
  int p_RestoredSets = 0;
};
