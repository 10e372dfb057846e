#pragma once
// The material of one span of a beam/column member (or of the whole member
// when it applies one material to all spans): one data object per material
// family, of which the family in force answers. Switching the family keeps
// the other families' objects in memory, so switching back restores the
// earlier choice; a job file holds only the family in force.
#include <memory>

#include "MemberSpanAutoConcreteData.h"
#include "MemberSpanAutoTimberData.h"
#include "MemberSpanAutoSteelData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "TBeamDetails.h"
#include "VeskCutText.h"
#include "VeskFace.h"
#include "VeskFixedText.h"
#include "VeskObjectList.h"

class QObject;
class TVeskCanvas;
class TVeskPaintBox;

class VeskSystemDataClass;

// CrossSectionPath: folder of the section drawing, with its separator;
// CrossSectionSize: free size text; Import: chosen for import into a
// library, never in XML. The XML is written by hand.
#define VESK_FIELDS_VeskCompMaterialData(X)                        \
  X(SpanMaterialTypeSet, SpanMaterialType, smt_Timber, "", Never) \
  X(str255, CrossSectionPath, str255(), "", Never)                \
  X(str60, CrossSectionName, str60(), "", Never)                  \
  X(str255, CrossSectionSize, str255(), "", Never)                \
  X(bool, Import, false, "", Never)
VESK_RECORD(VeskCompMaterialDataSaveDataType, VESK_FIELDS_VeskCompMaterialData)
VESK_MEMORY_RECORD(VeskCompMaterialDataHolder, VeskCompMaterialDataSaveDataType, VESK_FIELDS_VeskCompMaterialData)

class VeskCompMaterialDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompMaterialDataClass)
 public:
  // Empty: no data object yet (the file reader builds holders this way).
  explicit VeskCompMaterialDataClass(VeskObjectClass* parent);
  ~VeskCompMaterialDataClass() override;
  // A holder with a new timber data object: what spans and members own.
  static std::unique_ptr<VeskCompMaterialDataClass> CreateMaterialData(VeskObjectClass* parent);

  // ---- family ----
  SpanMaterialTypeSet spanMaterialType() const { return holderData.SpanMaterialType; }
  // Creates the new family's object on its first use; the others stay.
  void setSpanMaterialType(SpanMaterialTypeSet value);
  MemberSpanTimberDataClass* timberData() const { return p_TimberData.get(); }
  MemberSpanSteelDataClass* steelData() const { return p_SteelData.get(); }
  MemberSpanConcreteDataClass* concreteData() const { return p_ConcreteData.get(); }
  // The data object of the family in force; none when a file named a family
  // without its data.
  VeskMaterialDataClass* currentData() const;

  // ---- the section as a whole ----
  std::int32_t numberOf() const;
  std::int32_t spacing() const;
  bool laminateHorizontally() const;
  // Members side by side: widths (or depths) add up with the gaps between.
  double actualDepth() const;
  double actualWidth() const;
  TVeskRectF boundingRect() const override;
  TVeskRectF boundingRectR() const;
  TVeskVolumeF boundingVolume() const override;
  bool hasMissingData() const;
  // The family in force names a material (linked or not).
  bool hasChosenMaterial() const;
  bool hasMissingBuildUpData() const;
  bool hasReinforcement() const;
  bool canApplyLateralLoad() const;

  // ---- cross-section drawing ----
  QString crossSectionPath() const { return holderData.CrossSectionPath.ToString(); }
  void setCrossSectionPath(const QString& value);
  QString crossSectionName() const { return holderData.CrossSectionName.ToString(); }
  void setCrossSectionName(const QString& value);
  QString crossSectionSize() const { return holderData.CrossSectionSize.ToString(); }
  void setCrossSectionSize(const QString& value);
  QString crossSectionFile() const { return crossSectionPath() + crossSectionName(); }
  bool hasCrossSectionFile() const;
  void ClearCrossSection();
  bool import() const { return holderData.Import; }
  void setImport(bool value) { holderData.Import = value; }
  void DrawCrossSection(TVeskPaintBox& box, const VeskSystemDataClass* settings);
  void DrawCrossSectionToCanvas(TVeskCanvas& canvas, const TVeskRect& rect);

  // ---- holder protocol, passed to the family in force ----
  bool HasSameMaterial(const VeskCompMaterialDataClass* other) const;
  bool HasSameMaterialType(const VeskCompMaterialDataClass* other) const;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix, bool showError);
  bool ValidateMaterial(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  bool ValidateReinforcement(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                             bool showError);
  void UpdateCurrentDataSet(MaterialDataSetClass& set) const;
  bool HasSameDataForReplacement(const MaterialDataSetClass& set, const ReplaceMaterialDataRecord& record) const;
  void ReplaceMaterialData(const MaterialDataSetClass& newSet, const ReplaceMaterialDataRecord& record);
  void UpdateDefaultMaterialData(const VeskSystemDataClass* settings);
  void UpdateMissingMaterialData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                 const MaterialDataSetClass& newSet);
  // Replaces the names of the built-up pieces of the choice in force, timber
  // or steel, when the new set is of that kind; false when it is not.
  bool ReplaceMaterialBuildUpData(const MaterialDataSetClass& set, const MaterialDataSetClass& newSet,
                                  const ReplaceMaterialDataRecord& record);
  void UpdateMissingMaterialBuildUpData(const MaterialDataSetClass& currentSet, const MaterialDataSetClass& missingSet,
                                        const MaterialDataSetClass& newSet);
  void UpdateOnMaterialDataChanged();
  // A span converted from a binary job of an older program generation.
  void SetPropertiesFromRecord(const TBeamDetails& record);
  // ---- passed to every data object there is ----
  void FixUpTreatmentData();
  void StoreSaveMaterialData();
  void StoreSaveTreatmentData();
  void UpdateTreatmentList();
  void ResetOpenGL();
  void UpdateFaceList(VeskFaceListClass& faces);

  // ---- candidates of automatic multi-material selection (never saved) ----
  // Frees every candidate list, then starts an empty one for the family.
  void SetAutoDataList(SpanMaterialTypeSet family);
  MemberSpanAutoTimberDataClass* CreateAndAddAutoTimberData();
  MemberSpanAutoTimberDataClass* GetAutoTimberData(int index) const;
  int numberOfAutoTimberData() const { return p_AutoTimber ? p_AutoTimber->count() : 0; }
  void SortAutoTimberData(int order);
  MemberSpanAutoSteelDataClass* CreateAndAddAutoSteelData();
  MemberSpanAutoSteelDataClass* GetAutoSteelData(int index) const;
  int numberOfAutoSteelData() const { return p_AutoSteel ? p_AutoSteel->count() : 0; }
  // The same orders as the concrete candidates.
  void SortAutoSteelData(int order);
  MemberSpanAutoConcreteDataClass* CreateAndAddAutoConcreteData();
  MemberSpanAutoConcreteDataClass* GetAutoConcreteData(int index) const;
  int numberOfAutoConcreteData() const { return p_AutoConcrete ? p_AutoConcrete->count() : 0; }
  // 0 depth, 1 width, 2 grade name, 3 number of members, 4 cost; ascending.
  void SortAutoConcreteData(int order);

  // ---- copying and change ----
  void PasteMaterialPropertiesTo(VeskCompMaterialDataClass* target);
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetModified() override;
  void SetToRedraw() override;

  // ---- persistence ----
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  // Before a save: the linked names of every family's data.
  void StoreSaveData() override;

  VeskCompMaterialDataHolder holderData;

 private:
  // Calls f with the data object of the family in force; none gives `none`.
  template <class R, class F>
  R WithCurrent(R none, F&& f) const;
  // Calls f with the data objects of the family in force here and in other;
  // `none` when the families differ or either lacks its object.
  template <class R, class F>
  R WithCurrentPair(const VeskCompMaterialDataClass& other, R none, F&& f) const;
  // Calls f with each data object there is, timber, steel, concrete.
  template <class F>
  void ForEachData(F&& f) const;
  void CreateFamilyData(SpanMaterialTypeSet family);

  std::unique_ptr<MemberSpanTimberDataClass> p_TimberData;
  std::unique_ptr<MemberSpanSteelDataClass> p_SteelData;
  std::unique_ptr<MemberSpanConcreteDataClass> p_ConcreteData;
  std::unique_ptr<MemberSpanAutoTimberDataListClass> p_AutoTimber;
  std::unique_ptr<MemberSpanAutoSteelDataListClass> p_AutoSteel;
  std::unique_ptr<MemberSpanAutoConcreteDataListClass> p_AutoConcrete;
};
