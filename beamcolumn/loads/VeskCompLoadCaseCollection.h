#pragma once
// The load cases of a member axis with its fifteen load combinations and
// its strength and deflection system factors; the engine reads factors for
// a design case ("PS1", "LS1", "LS2") through the look-ups here. The
// default combinations are made when first asked for; until then the
// collection answers, saves and copies as if it held them.
#include <optional>

#include "SystemFactors.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskEvaluator.h"

#define VESK_FIELDS_VeskCompLoadCaseCollection(X)                                     \
  X(bool, UseLoopAsSpan, false, "UseLoopAsSpan", IfChanged)                            \
  X(DesignMethodTypeSet, MarkDesignMethod, dmt_PermissibleStress, "", Never)           \
  X(bool, IsAdditional, false, "", Never)
VESK_RECORD(VeskCompLoadCaseCollectionSaveDataType, VESK_FIELDS_VeskCompLoadCaseCollection)

class DynamicLoadDataClass;

// What a span's working record gives a system factor: its depth (DEP),
// width (WID), number of laminations (LAMS) and design self weight (SW).
class IVeskSpanDesignValues {
 public:
  virtual ~IVeskSpanDesignValues() = default;
  virtual void UpdateDesignVals(VariablesArray& values) const = 0;
};

class VeskCompLoadCaseCollectionClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCaseCollectionClass)
 public:
  explicit VeskCompLoadCaseCollectionClass(VeskObjectClass* parent);
  ~VeskCompLoadCaseCollectionClass() override;
  // A collection with its fifteen combinations.
  template <class T = VeskCompLoadCaseCollectionClass>
  static std::unique_ptr<T> CreateLoadCaseCollection(VeskObjectClass* parent) {
    auto c = std::make_unique<T>(parent);
    c->AddDefaultLoadCombinations();
    return c;
  }

  bool useLoopAsSpan() const { return collectionData.UseLoopAsSpan; }
  void setUseLoopAsSpan(bool value) { collectionData.UseLoopAsSpan = value; }
  DesignMethodTypeSet markDesignMethod() const { return collectionData.MarkDesignMethod; }
  void setMarkDesignMethod(DesignMethodTypeSet value) { collectionData.MarkDesignMethod = value; }
  bool isAdditional() const { return collectionData.IsAdditional; }
  void setIsAdditional(bool value) { collectionData.IsAdditional = value; }

  VeskCompLoadCaseClass* GetLoadCase(int i) const { return p_LoadCases.GetItem(i); }
  int numberOfLoadCases() const { return p_LoadCases.count(); }
  VeskCompLoadCombinationDataClass* GetLoadCombination(int i) const {
    return i >= 1 && i <= numberOfLoadCombinations() ? Combinations().GetItem(i) : nullptr;
  }
  int numberOfLoadCombinations() const { return p_DefaultsPending ? kLoadCombinationCount : p_Combinations.count(); }
  int IndexOfLoadCombination(const VeskCompLoadCombinationDataClass* c) const {
    return p_DefaultsPending ? 0 : p_Combinations.IndexOf(c);
  }
  // False while the default combinations wait to be made.
  bool loadCombinationsMade() const { return !p_DefaultsPending; }
  int numberOfActiveLoadCases() const;
  int numberOfActiveAxialLoadCases() const;
  int numberOfAppliedLoadCombinations() const;
  int indexOfLastAppliedLoadCombination() const;
  int numberOfSetLoadCombinations() const;
  int indexOfLastSetLoadCombination() const;
  VeskCompLoadCombinationDataClass* GetLoadCombinationByName(const QString& name) const;

  // Appends a case and a factor for it in every combination case.
  VeskCompLoadCaseClass* CreateAndAddLoadCase11();
  // Removes the case and its factor position in every combination case, so
  // the later cases keep their factors.
  void RemoveLoadCase(VeskCompLoadCaseClass* loadCase);
  void RemoveLoadCombination(VeskCompLoadCombinationDataClass* combination);
  void ClearLoadCases1();
  void SetDefaultData();
  void SetLoadCombinationDataDefaults();
  void ClearLoadCombinationDataDefaults();
  // Combinations 1 to 15 in number order, each case with as many factors.
  void AdjustNumberOfLoadCombinations();
  // Each combination parks the parts it can make again exactly
  // (VeskCompLoadCombinationDataClass::ParkParts); fifteen that hold no
  // more than default ones go back to waiting as defaults.
  void ParkCombinations();
  bool VariableUsed(Variables variable, bool& applied) const;

  // ---- factor look-ups; lComb and lCase 1-based within the counts ----
  double GetCF(int lComb, int lCase, const QString& designType) const;
  double GetK1Beam(int lComb, const QString& designType) const;
  double GetK1Joint(int lComb, const QString& designType) const;
  // The system factor for a span of length mm, never 0, NaN or infinite.
  double GetSFreal(int lComb, const QString& designType, const IVeskSpanDesignValues* span,
                   const VariablesArray& designValues, double length) const;
  double GetDFreal(int lComb, const QString& designType, const IVeskSpanDesignValues* span,
                   const VariablesArray& designValues, double length) const;

  StrengthFactorsClass* CreateAndAddStrengthFactor();
  DeflectionFactorsClass* CreateAndAddDeflectionFactor();
  // Removes the factor; links to it are cleared and stored positions above
  // it move down, so no combination case names a factor that is gone.
  void RemoveStrengthFactor(StrengthFactorsClass* factor);
  void RemoveDeflectionFactor(DeflectionFactorsClass* factor);
  StrengthFactorsClass* GetStrengthFactor(int i) const { return p_StrengthFactors.GetItem(i); }
  DeflectionFactorsClass* GetDeflectionFactor(int i) const { return p_DeflectionFactors.GetItem(i); }
  int numberOfStrengthFactors() const { return p_StrengthFactors.count(); }
  int numberOfDeflectionFactors() const { return p_DeflectionFactors.count(); }
  int IndexOfStrengthFactor(const StrengthFactorsClass* f) const { return f ? p_StrengthFactors.IndexOf(f) : 0; }
  int IndexOfDeflectionFactor(const DeflectionFactorsClass* f) const { return f ? p_DeflectionFactors.IndexOf(f) : 0; }

  // Fills a fresh collection from an older job's load record.
  void SetPropertiesFromDLD(const DynamicLoadDataClass& record);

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

  VeskCompLoadCaseCollectionSaveDataType collectionData;

 private:
  void AddDefaultLoadCombinations();
  // The combinations, the waiting defaults made first.
  VeskOwningList<VeskCompLoadCombinationDataClass>& Combinations() const;
  // The defaults, fixed up and adjusted as the waiting ones were.
  void MakeDefaultLoadCombinations(VeskOwningList<VeskCompLoadCombinationDataClass>& list) const;
  // Calls save on each combination; waiting defaults are made for it and
  // dropped after, so saving makes nothing.
  template <class Save>
  void ForEachCombinationToSave(Save save);
  McKCombinationCaseClass* CaseFor(int lComb, const QString& designType, bool strengthForService) const;
  double SystemFactorValue(const SystemFactorsClass* factor, bool deflection, const IVeskSpanDesignValues* span,
                           const VariablesArray& designValues, double length) const;
  VeskOwningList<VeskCompLoadCaseClass> p_LoadCases;
  mutable VeskOwningList<VeskCompLoadCombinationDataClass> p_Combinations;
  mutable bool p_DefaultsPending = false;
  // What fix-ups and adjustments did while the defaults waited: done on
  // them when they are made.
  bool p_DefaultsFixedUp = false;
  bool p_DefaultsAdjusted = false;
  // Defaults that went back to waiting: what each case not made held.
  struct PendingFacts {
    std::int32_t count = 0;
    int defaults = 0;
  };
  mutable std::optional<PendingFacts> p_PendingFacts;
  VeskOwningList<StrengthFactorsClass> p_StrengthFactors;
  VeskOwningList<DeflectionFactorsClass> p_DeflectionFactors;
};

class VeskCompLoadCaseXCollectionClass : public VeskCompLoadCaseCollectionClass {
  VESK_CLASS(VeskCompLoadCaseXCollectionClass)
 public:
  using VeskCompLoadCaseCollectionClass::VeskCompLoadCaseCollectionClass;
};

class VeskCompLoadCaseYCollectionClass : public VeskCompLoadCaseCollectionClass {
  VESK_CLASS(VeskCompLoadCaseYCollectionClass)
 public:
  using VeskCompLoadCaseCollectionClass::VeskCompLoadCaseCollectionClass;
};
