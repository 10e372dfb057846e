#pragma once
// The concrete choice of an element: material, size (section shape) and
// grade held as library names, linked to the job's concrete library after
// loading; names the library lacks are kept and recorded for the repair
// forms, never raised.
#include <memory>

#include "ConcreteMaterial.h"
#include "MaterialDataSet.h"
#include "SpanScheduleDataRecord.h"
#include "VeskCompAutoSelectItem.h"
#include "VeskCutText.h"
#include "VeskFixedText.h"
#include "VeskMaterialData.h"

class VeskCompAutoSelectClass;
class VeskSystemDataClass;

// The XML is written by hand.
#define VESK_FIELDS_ConcreteData(X)                         \
  X(str80, ConcreteMaterialName, str80(), "", Never)        \
  X(str80, ConcreteMaterialSizeName, str80(), "", Never)    \
  X(str80, ConcreteMaterialGradeName, str80(), "", Never)
VESK_RECORD(ConcreteDataSaveDataType, VESK_FIELDS_ConcreteData)
VESK_MEMORY_RECORD(ConcreteDataNames, ConcreteDataSaveDataType, VESK_FIELDS_ConcreteData)

class ConcreteDataClass : public VeskMaterialDataClass {
  VESK_CLASS(ConcreteDataClass)
 public:
  explicit ConcreteDataClass(VeskObjectClass* parent);
  ~ConcreteDataClass() override;

  ConcreteMaterialClass* material() const { return p_Material; }
  void setMaterial(ConcreteMaterialClass* value);
  ConcreteMaterialSizeClass* materialSize() const { return p_MaterialSize; }
  void setMaterialSize(ConcreteMaterialSizeClass* value);
  ConcreteMaterialGradeClass* materialGrade() const { return p_MaterialGrade; }
  void setMaterialGrade(ConcreteMaterialGradeClass* value);
  QString materialGradeName() const { return p_MaterialGrade ? p_MaterialGrade->name() : QString(); }
  void setMaterialGradeName(const QString& name);
  QString materialMSGName() const;
  void setMaterialMSGName(const QString& text);
  QString materialSGName() const;
  void setMaterialSGName(const QString& text);

  MaterialDataSetClass* missingData() const { return p_MissingData.get(); }
  bool hasMissingData() const { return p_MissingData->isSet(); }
  bool isSet() const { return p_Material && p_MaterialSize && p_MaterialGrade; }
  double actualDepth() const { return p_MaterialSize ? p_MaterialSize->depth() : 0; }
  double actualWidth() const { return p_MaterialSize ? p_MaterialSize->width() : 0; }
  double fyldweb() const { return p_MaterialGrade ? p_MaterialGrade->strength() : 0; }
  std::int32_t maxNumberOf() const override;
  bool HasSameMaterialType(const ConcreteDataClass& other) const { return p_Material == other.p_Material; }
  virtual bool HasSameMaterial(const ConcreteDataClass& other) const;

  // ---- holder protocol ----
  IVeskConcreteMaterialLibrary* concreteLibrary() const;
  virtual void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) const;
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  void UpdateMissingData(const MaterialDataSetClass& newSet);
  // The repair of one missing name: only holders whose current and missing
  // names are those the form shows.
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  virtual void FixUpMissingData();
  virtual void UpdateOnMaterialDataChanged();
  virtual void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  virtual bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  bool ValidateMaterial(QObject* owner, const VeskSystemDataClass* settings, bool showError);

  // ---- automatic size selection ----
  // The size and grade the selection is trying; the choice takes them only
  // through SetAutoMaterialProperty.
  ConcreteMaterialSizeClass* autoMaterialSize() const { return p_AutoMaterialSize; }
  ConcreteMaterialGradeClass* autoMaterialGrade() const { return p_AutoMaterialGrade; }
  void AutoResetMaterialProperty(AutoSelectItemTypeSet item);
  // The first candidate within the selection's lower limits; false when none.
  bool ResetMaterialProperty(const VeskCompAutoSelectClass& select, AutoSelectItemTypeSet item);
  // The next candidate; false when there is none or it passes the upper limits.
  bool SetNextMaterialProperty(const VeskCompAutoSelectClass& select, AutoSelectItemTypeSet item);
  void SetAutoMaterialProperty();
  // Follows the treatments the linked material applies.
  void UpdateTreatmentList() override;
  // The size's faces once per member (AddFacesPerMember); none while the
  // choice does not validate.
  bool UpdateDrawingPoints() override;

  // ---- schedule texts ----
  void UpdateScheduleDataRecord(SpanScheduleDataRecord& record) const;
  QString GetSizeString(const SpanScheduleDataRecord& record) const;
  QString GetSizeOnlyString(const SpanScheduleDataRecord& record) const;

  // ---- persistence ----
  void StoreMaterialNames(ConcreteDataNames& names) const;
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

  ConcreteDataNames concreteData;

 protected:
  void LinkStoredNames();
  void RelinkToMaterial(ConcreteMaterialSizeClass* before);
  void RelinkGradeToSize();

  ConcreteMaterialClass* p_Material = nullptr;
  ConcreteMaterialSizeClass* p_MaterialSize = nullptr;
  ConcreteMaterialGradeClass* p_MaterialGrade = nullptr;
  std::unique_ptr<MaterialDataSetClass> p_MissingData;

 private:
  ConcreteMaterialSizeClass* p_AutoMaterialSize = nullptr;
  ConcreteMaterialGradeClass* p_AutoMaterialGrade = nullptr;
};
