#pragma once
// What every element's material choice shares, whatever the material: how
// many members stand side by side and at what spacing, the size the user
// typed, bearing and stress-ratio settings, and the treatments applied to
// the chosen material (links to library treatments by name).
#include <cstdint>

#include "VeskCommonMaterialData.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialTreatment.h"

class VeskMaterialClass;

#pragma pack(push, 4)
struct VeskMaterialDataSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t NumberOf = 1;  // members side by side
  std::int32_t Spacing = 0;
  bool LaminateHorizontally = true;
  double UserDepth = 1000;
  double UserWidth = 1000;
  double BearingEnd = 35;  // read from files, never written
  double BearingInternal = 42;
  double StressRatio = 100;
};
#pragma pack(pop)

class VeskMaterialDataClass : public VeskCommonMaterialDataClass, public IVeskMaterialChoice {
  VESK_CLASS(VeskMaterialDataClass)
 public:
  explicit VeskMaterialDataClass(VeskObjectClass* parent);
  ~VeskMaterialDataClass() override;

  std::int32_t numberOf() const { return choiceData.NumberOf; }
  void setNumberOf(std::int32_t value);
  std::int32_t spacing() const { return choiceData.Spacing; }
  void setSpacing(std::int32_t value);
  bool laminateHorizontally() const { return choiceData.LaminateHorizontally; }
  void setLaminateHorizontally(bool value);
  virtual double userDepth() const { return choiceData.UserDepth; }
  void setUserDepth(double value);
  double userWidth() const { return choiceData.UserWidth; }
  void setUserWidth(double value);
  double bearingEnd() const { return choiceData.BearingEnd; }
  void setBearingEnd(double value);
  double bearingInternal() const { return choiceData.BearingInternal; }
  void setBearingInternal(double value);
  double stressRatio() const { return choiceData.StressRatio; }
  void setStressRatio(double value);
  TPointF primarySectionOffset{};  // set and read by the members, not saved

  virtual double minCopeStartDepth() const { return 35; }
  virtual double minCopeEndDepth() const { return 0; }
  virtual std::int32_t maxNumberOf() const { return 1; }
  // The one rule of automatic selection for the number of members of every
  // family, never below 1: the first count tried is 1 when the selection
  // takes every count, else its minimum limited to maxNumberOf; the count
  // after current is one more while neither the selection's maximum (when
  // it has one) nor maxNumberOf is passed, else 0 (no further count).
  std::int32_t AutoNumberOfFirst(bool allNumberOf, std::int32_t selectionMin) const;
  std::int32_t AutoNumberOfAfter(std::int32_t current, bool allNumberOf, std::int32_t selectionMax) const;
  // The job's libraries found up the parents; none without them.
  virtual IVeskMaterialLibraries* materialCollection() const;
  IVeskMaterialLibraries* GetmaterialCollection() const override { return materialCollection(); }
  virtual void UpdateTreatmentList() {}

  // ---- treatments (1-based) ----
  VeskMaterialDataTreatmentClass* GetTreatment(int i) const {
    return i >= 1 && i <= p_Treatments.count() ? p_Treatments.GetItem(i) : nullptr;
  }
  int numberOfTreatments() const { return p_Treatments.count(); }
  VeskMaterialDataTreatmentClass* AddMaterialDataTreatment();
  // The first link to a treatment of that name ignoring case; links without
  // a treatment are passed over.
  VeskMaterialDataTreatmentClass* FindMaterialDataTreatmentByName(const QString& name) const;
  void RemoveMaterialDataTreatment(VeskMaterialDataTreatmentClass* link);
  // The choice's treatment list follows its material: a link added for each
  // treatment the material applies, one the element has to another
  // treatment the material offers kept, every other link removed. The
  // families' UpdateTreatmentList call this with their material.
  void SelectTreatmentsOf(const VeskMaterialClass* material, SpanMaterialTypeSet family);
  // A link, not applied, for each treatment the material's library offers
  // it that the choice lacks: what the treatment dialog lists, so a member
  // can take any treatment of its library.
  void OfferTreatmentsOf(const VeskMaterialClass* material, SpanMaterialTypeSet family);
  void FixUpTreatmentData();
  void StoreSaveTreatmentData();

  // ---- undo of the treatment links ----
  void DoBeforeUndoRedo();
  void DoAfterRestoreItUndoRedo();
  void SaveItUndoRedoTreatments(VeskMemoryStream& stream);
  void RestoreItUndoRedoTreatments(VeskMemoryStream& stream);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskMaterialDataSaveDataType choiceData;

 private:
  VeskMaterialDataTreatmentListClass p_Treatments;
};
