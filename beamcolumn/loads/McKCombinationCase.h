#pragma once
// One design case of a load combination (working stress, limit-state
// strength or serviceability): a factor per load case, the K1 values of
// beam and joints, and links to one strength and one deflection system
// factor of the collection, saved as their positions.
#include "CombinationFact.h"
#include "SystemFactors.h"
#include "VeskObjectLink.h"

#define VESK_FIELDS_McKCombinationCase(X)                                          \
  X(double, K1Beam, 0.0, "K1Beam", IfChanged)                                      \
  X(double, K1Joint, 0.0, "K1Joint", IfChanged)                                    \
  X(std::int32_t, DeflectionFactorIndex, 0, "", Never)                             \
  X(std::int32_t, StrengthFactorIndex, 0, "", Never)                               \
  X(std::int32_t, CombinationFactsCount, 0, "", Never)                             \
  X(std::int32_t, DefaultFactsCount, 0, "", Never)
VESK_RECORD(McKCombinationCaseSaveDataType, VESK_FIELDS_McKCombinationCase)

class VeskCompLoadCaseCollectionClass;

class McKCombinationCaseClass : public VeskObjectClass {
  VESK_CLASS(McKCombinationCaseClass)
 public:
  explicit McKCombinationCaseClass(VeskObjectClass* parent);

  double k1Beam() const { return caseData.K1Beam; }
  void setK1Beam(double value) { caseData.K1Beam = value; }
  double k1Joint() const { return caseData.K1Joint; }
  void setK1Joint(double value) { caseData.K1Joint = value; }
  std::int32_t combinationFactsCount() const { return caseData.CombinationFactsCount; }
  void setCombinationFactsCount(std::int32_t value) { caseData.CombinationFactsCount = value; }
  StrengthFactorsClass* strengthFactor() const { return p_StrengthFactor.get(); }
  void setStrengthFactor(StrengthFactorsClass* value);
  DeflectionFactorsClass* deflectionFactor() const { return p_DeflectionFactor.get(); }
  void setDeflectionFactor(DeflectionFactorsClass* value);

  // Appends a factor of 0 and counts it.
  CombinationFactClass* CreateAdnAddCombinationFact();
  // Deletes factor i (1-based); the count stays.
  void RemoveCombinationFact(int i);
  void ClearCombinationFacts();
  // Factors that are all 0, as a new case and one read without factors
  // hold them, are made when first asked for; until then the case answers,
  // saves and copies as if it held them.
  CombinationFactClass* GetCombinationFact(int i) const {
    MakeDefaultFacts();
    return p_Facts.GetItem(i);
  }
  int numberOfCombinationFacts() const { return p_DefaultFacts > 0 ? p_DefaultFacts : p_Facts.count(); }
  // The factors are all 0 and none is made yet.
  bool factsWaiting() const { return p_DefaultFacts > 0; }
  // Read back from a snapshot: FixUp adds no factors.
  bool factsFromSnapshot() const { return p_FactsFromSnapshot; }
  // Factor i, 0 outside the factors; makes none.
  double factAt(int i) const;
  // Factor i set to 0 (1-based, within the factors).
  void ZeroFact(int i);
  // Factors of 0 added up to n, counted.
  void TopUpFacts(int n);
  // Any factor above 0.
  bool isSet() const;
  bool hasChanged() const override;

  // A system factor was removed from the collection at position: a link to
  // it goes, stored positions above it move down one.
  void StrengthFactorRemoved(const StrengthFactorsClass* factor, int position);
  void DeflectionFactorRemoved(const DeflectionFactorsClass* factor, int position);
  // Links the system factors at the stored positions of the collection.
  void RelinkSystemFactors(const VeskCompLoadCaseCollectionClass* collection);

  void StoreSaveData() override;
  void FixUp() override;
  void RenumberComponents() override;
  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  McKCombinationCaseSaveDataType caseData;

 private:
  // Every factor's saved number is its position again.
  void NumberFactorsByPosition();
  void MakeDefaultFacts() const;
  // Factors just read from a snapshot that are all default go again.
  void DropDefaultFacts();
  // Every factor is 0 as a case makes it, made or not.
  bool AllFactsDefault() const;
  VeskOwningList<CombinationFactClass> p_Facts;
  // The count of default factors not yet made (the list is then empty).
  mutable int p_DefaultFacts = 0;
  // Read back from a snapshot, which holds the factors as they were:
  // FixUp adds none.
  bool p_FactsFromSnapshot = false;
  // The default factors the snapshot being written holds as their count.
  std::int32_t p_SavedDefaultFacts = 0;
  VeskObjectLink<StrengthFactorsClass> p_StrengthFactor;
  VeskObjectLink<DeflectionFactorsClass> p_DeflectionFactor;
};

class WorkingMcKCombinationCaseClass : public McKCombinationCaseClass {
  VESK_CLASS(WorkingMcKCombinationCaseClass)
 public:
  using McKCombinationCaseClass::McKCombinationCaseClass;
};

class StrengthMcKCombinationCaseClass : public McKCombinationCaseClass {
  VESK_CLASS(StrengthMcKCombinationCaseClass)
 public:
  using McKCombinationCaseClass::McKCombinationCaseClass;
};

class ServiceMcKCombinationCaseClass : public McKCombinationCaseClass {
  VESK_CLASS(ServiceMcKCombinationCaseClass)
 public:
  using McKCombinationCaseClass::McKCombinationCaseClass;
};
