#pragma once
// The material of the element a member support bears on: timber (a material
// and its grade), a steel support grade or a concrete grade, with the
// direction of the load to the grain and the structural application category
// for timber. Names are stored per family and linked into the job's
// libraries at FixUp; only the current family's links count.
#include <cstdint>
#include <memory>
#include <span>

#include "MaterialDataSet.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCutText.h"
#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"

class ConcreteMaterialGradeClass;
class IVeskMaterialLibraries;
class SpanMaterialDataClass;
class SteelSupportGradeClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskSystemDataClass;
struct TBeamDetails;

// The load parallel or perpendicular to the grain of the supporting timber.
enum SupportOrientationTypeSet : std::uint8_t { sot_Parallel = 0, sot_Perpendicular = 1 };
std::span<const char* const> VeskEnumNames(SupportOrientationTypeSet);

// The axis of a member that a validation or a load is about:
// LoadAxisTypeSet of the steel choice.

// The XML of the record is written by hand: the table serves the snapshot.
// StructuralApplication is 0 until set; every read takes at least 1 (houses).
#define VESK_FIELDS_VeskCompSupportMaterial(X)                                              \
  X(str80, TimberMaterialName, str80(), "", Never)                                          \
  X(str80, TimberGradeName, str80(), "", Never)                                             \
  X(str80, SteelGradeName, str80(), "", Never)                                              \
  X(str80, ConcreteGradeName, str80(), "", Never)                                           \
  X(SpanMaterialTypeSet, MaterialType, smt_Timber, "", Never)                               \
  X(std::int32_t, StructuralApplication, 0, "", Never)                                      \
  X(SupportOrientationTypeSet, OrientationType, sot_Perpendicular, "", Never)
VESK_RECORD(VeskCompSupportMaterialSaveDataType, VESK_FIELDS_VeskCompSupportMaterial)
VESK_MEMORY_RECORD(VeskCompSupportMaterialData, VeskCompSupportMaterialSaveDataType,
                   VESK_FIELDS_VeskCompSupportMaterial)

class VeskCompSupportMaterialClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskCompSupportMaterialClass)
 public:
  explicit VeskCompSupportMaterialClass(VeskObjectClass* parent);
  ~VeskCompSupportMaterialClass() override;

  // ---- choice ----
  SpanMaterialTypeSet materialType() const { return supportData.MaterialType; }
  void setMaterialType(SpanMaterialTypeSet value);
  SupportOrientationTypeSet orientationType() const { return supportData.OrientationType; }
  void setOrientationType(SupportOrientationTypeSet value);
  // 1 houses, 2 other structures, 3 post-disaster buildings.
  std::int32_t structuralApplication() const;
  void setStructuralApplication(std::int32_t value);
  // The category the bearing record carries: structuralApplication limited
  // to 1 .. 3; supports of one category share a record.
  std::int32_t bearingCategory() const;
  QString timberMaterialName() const { return supportData.TimberMaterialName.ToString(); }
  void setTimberMaterialName(const QString& value);
  QString timberGradeName() const { return supportData.TimberGradeName.ToString(); }
  void setTimberGradeName(const QString& value);
  QString steelGradeName() const { return supportData.SteelGradeName.ToString(); }
  QString concreteGradeName() const { return supportData.ConcreteGradeName.ToString(); }

  // ---- links (none for a name the library lacks or outside a job) ----
  TimberMaterialClass* timberMaterial() const { return p_TimberMaterial.get(); }
  void setTimberMaterial(TimberMaterialClass* value);
  TimberGradeClass* timberGrade() const { return p_TimberGrade.get(); }
  void setTimberGrade(TimberGradeClass* value);
  SteelSupportGradeClass* steelGrade() const { return p_SteelGrade.get(); }
  void setSteelGrade(SteelSupportGradeClass* value);
  ConcreteMaterialGradeClass* concreteGrade() const { return p_ConcreteGrade.get(); }
  void setConcreteGrade(ConcreteMaterialGradeClass* value);

  // A family's missing names are made when first asked for here or first
  // recorded; until then the family's empty set answers and is written.
  MaterialDataSetClass* missingTimberData() const { return &EditMissing(smt_Timber); }
  MaterialDataSetClass* missingSteelData() const { return &EditMissing(smt_Steel); }
  MaterialDataSetClass* missingConcreteData() const { return &EditMissing(smt_Concrete); }
  // The missing names of the current family.
  bool hasMissingData() const;

  // ---- holder protocol ----
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameMaterial(const VeskCompSupportMaterialClass& other) const;
  bool HasSameMaterialDataForReplacement(const MaterialDataSetClass& set,
                                         const ReplaceMaterialDataRecord& replace) const;
  // The common name of the protocol.
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& replace) const {
    return HasSameMaterialDataForReplacement(set, replace);
  }
  // Only when HasSameMaterialDataForReplacement (set, replace) holds.
  void ReplaceMaterialData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                           const ReplaceMaterialDataRecord& replace);
  // The replacement itself, for a caller that has matched the support: the
  // new set's family becomes the current one.
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& replace);
  bool HasSameMissingTimberData(const VeskCompSupportMaterialClass& other) const;
  bool HasSameMissingSteelData(const VeskCompSupportMaterialClass& other) const;
  bool HasSameMissingConcreteData(const VeskCompSupportMaterialClass& other) const;
  bool HasSameMissingData(const VeskCompSupportMaterialClass& other) const;
  void UpdateMissingData(const MaterialDataSetClass& set);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  // Names only, from the settings or the job's libraries; the links follow
  // at the next FixUp.
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  // The same for one family: the support becomes of that family and takes
  // its default names (after a span's family changed under it).
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings, SpanMaterialTypeSet family);
  // The first failing check about the axis; the message is shown only with
  // showError, the input-check code is recorded always.
  bool Validate(bool showError, LoadAxisTypeSet axis);
  // The first failing check's message and code (16 nothing chosen, 17 data
  // not valid); empty text and 0 when the choice is complete.
  QString GetValidationText(LoadAxisTypeSet axis, int* code = nullptr) const;
  // The bearing values of a timber support into the engine's record; steel
  // and concrete leave it as it is. Raises EVeskException for a timber
  // support without a linked material (calculations can run unvalidated).
  void UpdateSpanDataProperties2(bool limitState, SpanMaterialDataClass& record) const;
  void SetPropertiesFromRecord(const TBeamDetails& record);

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
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskCompSupportMaterialData supportData = VeskCompSupportMaterialDataDefaults();

 private:
  IVeskMaterialLibraries* Libraries() const;
  // Timber, steel, or concrete for every other family.
  std::unique_ptr<MaterialDataSetClass>& MissingSlot(SpanMaterialTypeSet family) const;
  // The family's set, or its empty set while none is made.
  const MaterialDataSetClass& MissingOf(SpanMaterialTypeSet family) const;
  MaterialDataSetClass& EditMissing(SpanMaterialTypeSet family) const;
  // Clearing a name of a set not made changes nothing.
  void ClearMissing(SpanMaterialTypeSet family, void (MaterialDataSetClass::*set)(const QString&));
  void RecordMissing(SpanMaterialTypeSet family, QString (MaterialDataSetClass::*get)() const,
                     void (MaterialDataSetClass::*set)(const QString&), const QString& stored);
  SteelSupportGradeClass* FindSteelGrade(const QString& name) const;
  ConcreteMaterialGradeClass* FindConcreteGrade(const QString& name) const;
  // The linked objects' names into the record; unlinked parts keep theirs.
  void StoreNames(VeskCompSupportMaterialData& record) const;

  VeskObjectLink<TimberMaterialClass> p_TimberMaterial;
  VeskObjectLink<TimberGradeClass> p_TimberGrade;
  VeskObjectLink<SteelSupportGradeClass> p_SteelGrade;
  VeskObjectLink<ConcreteMaterialGradeClass> p_ConcreteGrade;
  mutable std::unique_ptr<MaterialDataSetClass> p_MissingTimber;
  mutable std::unique_ptr<MaterialDataSetClass> p_MissingSteel;
  mutable std::unique_ptr<MaterialDataSetClass> p_MissingConcrete;
  int p_RestoredSets = 0;
};
