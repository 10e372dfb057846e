#pragma once
// The timber choice of one element: material, treatment, grade, depth and
// width or manufactured code of the job's timber library, held as names
// (what job files store) and as links (what the program works with). Names
// the library lacks are kept and recorded for the repair forms.
#include <memory>

#include "MaterialDataSet.h"
#include "SpanScheduleDataRecord.h"
#include "TimberMaterial.h"
#include "VeskMaterialData.h"

class VeskSystemDataClass;

#pragma pack(push, 4)
struct TimberDataSaveDataType {
  std::int32_t recordSize = 0;
  str80 TimberMaterialName{};
  str80 TimberTreatmentName{};
  str80 TimberGradeName{};
  str80 DepthDimensionName{};
  str80 WidthDimensionName{};
  str80 MCDepthDimensionName{};  // of the chosen code: fall-backs for a new material
  str80 MCWidthDimensionName{};
  str80 ManufacturedCodeName{};
  std::int32_t StructuralApplication = 0;
};
#pragma pack(pop)

class TimberDataClass : public VeskMaterialDataClass {
  VESK_CLASS(TimberDataClass)
 public:
  explicit TimberDataClass(VeskObjectClass* parent);
  ~TimberDataClass() override;

  TimberMaterialClass* material() const { return p_Material; }
  TimberGradeClass* materialGrade() const { return p_Grade; }
  DepthDimensionClass* materialDepth() const { return p_Depth; }
  WidthDimensionClass* materialWidth() const { return p_Width; }
  ManufacturedCodeClass* materialCode() const { return p_Code; }
  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }
  double currentDepth() const;
  double currentWidth() const;
  // One member's section: the chosen dimensions, or the manufactured code's.
  double GetactualDepth() const override;
  double GetactualWidth() const override;
  int structuralApplication() const { return std::max(1, timberData.StructuralApplication); }
  // J2 of the material for the linked width.
  double J2() const;

  // ---- holder protocol ----
  bool hasMissingData() const { return p_MissingData->isSet(); }
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const;
  virtual void LinkStoredNames();
  virtual bool HasSameMaterial(const TimberDataClass& other) const;
  // ---- schedule texts ----
  void UpdateScheduleDataRecord(SpanScheduleDataRecord& record) const;
  // The record is filled from the choice first when its material is empty.
  QString GetSizeString(const SpanScheduleDataRecord& record) const;
  QString GetSizeOnlyString(const SpanScheduleDataRecord& record) const;

  // The first failing check of the choice as the user reads it; empty when
  // the choice is complete.
  QString GetValidationText() const;
  // With showError the prefix and the message go to the error box.
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  void UpdateMissingData(const MaterialDataSetClass& set);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  void FixUpMissingData();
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
  void StoreSaveData() override;

  TimberDataSaveDataType timberData;

 private:
  TimberMaterialClass* p_Material = nullptr;
  TimberGradeClass* p_Grade = nullptr;
  DepthDimensionClass* p_Depth = nullptr;
  WidthDimensionClass* p_Width = nullptr;
  ManufacturedCodeClass* p_Code = nullptr;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;
  bool p_MissingRestored = false;
};
