#pragma once
// One load combination of a member axis: its working-stress, limit-state
// strength and serviceability cases, two deflection limits, its label and
// whether it applies to the axis; it may name a dimension variable of the
// member. Written with its number ("SaveNumber"), because only changed
// combinations are written.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "McKCombinationCase.h"
#include "Variable.h"
#include "VeskCompLoadTypes.h"
#include "VeskMaterialTypes.h"  // DesignMethodTypeSet

#define VESK_FIELDS_VeskCompLoadCombinationData(X)                          \
  X(std::int32_t, DeflectionNumber, 0, "", Never)                          \
  X(std::int32_t, LSStrengthDeflectionNumber, 0, "", Never)                \
  X(std::int32_t, LSServiceDeflectionNumber, 0, "", Never)                 \
  X(std::int32_t, DimensionVariableIndex, 0, "", Never)                    \
  X(LoadLabels, LoadLabel, LoadLabels::NONE, "LoadLabel", IfChanged)       \
  X(std::int32_t, LabelNumber, 0, "", Never)                               \
  X(bool, AppliedAxis, false, "AppliedAxis", IfChanged)
VESK_RECORD(VeskCompLoadCombinationDataSaveDataType, VESK_FIELDS_VeskCompLoadCombinationData)


class VeskCompLoadCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompLoadCombinationDataClass)
 public:
  explicit VeskCompLoadCombinationDataClass(VeskObjectClass* parent);
  ~VeskCompLoadCombinationDataClass() override;

  // The two limits are made when first asked for; until then the
  // combination answers, saves and copies as if it held default ones.
  Deflection1MagnitudeClass* deflectionLim1() const { return MadeLimit(0, p_DeflectionLim1); }
  Deflection2MagnitudeClass* deflectionLim2() const { return MadeLimit(1, p_DeflectionLim2); }
  // The three cases are made when first asked for, like the limits.
  WorkingMcKCombinationCaseClass* combFactors() const { return MadeCase(0, p_CombFactors); }
  StrengthMcKCombinationCaseClass* LSStrengthCombFactors() const { return MadeCase(1, p_LSStrengthCombFactors); }
  ServiceMcKCombinationCaseClass* LSServiceCombFactors() const { return MadeCase(2, p_LSServiceCombFactors); }
  // The three cases in working, strength, serviceability order.
  std::array<McKCombinationCaseClass*, 3> combinationCases() const {
    return {combFactors(), LSStrengthCombFactors(), LSServiceCombFactors()};
  }
  // Case d (0 working, 1 strength, 2 serviceability) when it is made, else
  // null (also while it is parked); makes none.
  McKCombinationCaseClass* madeCase(size_t d) const;
  // The cases and limits a compact copy of their values makes again exactly
  // are freed, to be made again from it when next asked for; until then the
  // combination answers, saves and copies as if it held them. A part another
  // object refers to, or that names a system factor, stays.
  void ParkParts();
  bool hasParkedParts() const { return p_Parked != nullptr; }
  // Holds nothing but its number and what its cases not made hold (a
  // factors count and default factors, given back): as a default
  // combination is made with those.
  bool IsBareDefault(std::int32_t& factsCount, int& defaultFacts) const;
  // The cases not made hold that count and so many default factors.
  void SetUnmadeFacts(std::int32_t factsCount, int defaultFacts);
  // The case the look-ups read for a design text: "PS1" working stress,
  // "LS1" limit-state strength, any other serviceability (compared ignoring
  // case).
  McKCombinationCaseClass* CombinationCaseFor(const QString& designType) const;

  DimensionVariableClass* dimensionVariable() const { return p_DimensionVariable.get(); }
  void setDimensionVariable(DimensionVariableClass* value);
  LoadLabels loadLabel() const { return combinationData.LoadLabel; }
  void setLoadLabel(LoadLabels value) { combinationData.LoadLabel = value; }
  std::int32_t labelNumber() const { return combinationData.LabelNumber; }
  void setLabelNumber(std::int32_t value) { combinationData.LabelNumber = value; }
  bool appliedAxis() const { return combinationData.AppliedAxis; }
  void setAppliedAxis(bool value) { combinationData.AppliedAxis = value; }
  std::int32_t deflectionNumber() const { return combinationData.DeflectionNumber; }
  void setDeflectionNumber(std::int32_t value) { combinationData.DeflectionNumber = value; }

  void CreateFactorsItem();
  // Deletes factors from the end of each case while more than n remain.
  void RemoveFactorsItem(int n);
  // Deletes factor position (1-based) of each case: the factors of later
  // load cases move with their cases.
  void RemoveFactorsAt(int position);
  void ClearFactorsItems();
  // Each case holds factors up to n.
  void TopUpFacts(int n);
  // A load case added at position: each case holds a factor of 0 there.
  void AddFactorForLoadCase(int position);
  // The largest stored factor count of the cases; set on all of them.
  std::int32_t combinationFactsCount() const;
  void setCombinationFactsCount(std::int32_t n);
  // A system factor was removed from the collection at position.
  void StrengthFactorRemoved(const StrengthFactorsClass* factor, int position);
  void DeflectionFactorRemoved(const DeflectionFactorsClass* factor, int position);
  // Each case names the system factors of the collection at the positions
  // source's cases name in theirs.
  void LinkSystemFactorsAs(const VeskCompLoadCombinationDataClass& source,
                           const VeskCompLoadCaseCollectionClass* sourceCollection,
                           const VeskCompLoadCaseCollectionClass* collection);

  // Factor i of the case of the collection's design method; 0 outside one.
  double GetFact(int i) const;
  bool isSet() const;
  bool GetApplySysFactor(StressTypeSet stress) const;
  // DeflectionNumber for "PS1", else LSServiceDeflectionNumber; the
  // combination's own position when that is 0.
  int GetDefNumInt(const QString& designType) const;
  bool hasDefaultHeading() const;
  bool hasChanged() const override;

  void StoreSaveData() override;
  void FixUp() override;
  void RenumberComponents() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompLoadCombinationDataSaveDataType combinationData;

 private:
  // Limit-state strength for limit states, else working stress.
  const McKCombinationCaseClass* CaseOfDesignMethod(DesignMethodTypeSet method) const;
  // A parked case or limit: what it is made again from (the flags of
  // VeskObjectSaveDataType as bits; a part parks only when its name,
  // numbers and colour are those it is made with).
  struct ParkedCase {
    McKCombinationCaseSaveDataType record;
    std::uint8_t flags = 0;
    int waitingFacts = 0;  // factors of 0 not made, or else their values
    std::vector<double> facts;
    std::vector<std::uint8_t> factFlags;
  };
  struct ParkedLimit {
    DeflectionMagnitudeSaveDataType record;
    std::uint8_t flags = 0;
  };
  struct ParkedParts {
    std::optional<ParkedCase> cases[3];
    std::optional<ParkedLimit> limits[2];
  };
  template <class T>
  std::unique_ptr<T> CaseFrom(const ParkedCase& parked) const;
  std::unique_ptr<McKCombinationCaseClass> CaseFrom(size_t d, const ParkedCase& parked) const;
  template <class T>
  std::unique_ptr<T> LimitFrom(const ParkedLimit& parked) const;
  template <class T>
  bool ParkCase(size_t d, std::unique_ptr<T>& c);
  template <class T>
  bool ParkLimit(int k, std::unique_ptr<T>& limit);
  // The parked case or limit of the slot made again; none when not parked.
  std::unique_ptr<McKCombinationCaseClass> UnparkCase(size_t d) const;
  std::unique_ptr<DeflectionMagnitudeClass> UnparkLimit(int k) const;
  const ParkedCase* parkedCase(size_t d) const;
  // Every parked part made again.
  void UnparkParts() const;
  template <class T>
  T* MadeLimit(int k, std::unique_ptr<T>& limit) const {
    if (!limit) {
      if (std::unique_ptr<DeflectionMagnitudeClass> parked = UnparkLimit(k))
        limit.reset(static_cast<T*>(parked.release()));
      else
        limit = std::make_unique<T>(const_cast<VeskCompLoadCombinationDataClass*>(this));
    }
    return limit.get();
  }
  // Saves limit k, or one as it would be made.
  template <class T, class Save>
  void SaveLimit(int k, const std::unique_ptr<T>& limit, Save save) const;
  template <class T>
  static void TakeLimit(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& limit);
  template <class T>
  static void PasteLimit(const std::unique_ptr<T>& from, VeskCompLoadCombinationDataClass& target, int k,
                         std::unique_ptr<T>& to);
  // Not yet made: null.
  mutable std::unique_ptr<Deflection1MagnitudeClass> p_DeflectionLim1;
  mutable std::unique_ptr<Deflection2MagnitudeClass> p_DeflectionLim2;
  // A case as the cases not yet made stand.
  template <class T>
  std::unique_ptr<T> NewCase() const {
    auto c = std::make_unique<T>(const_cast<VeskCompLoadCombinationDataClass*>(this));
    c->TopUpFacts(p_UnmadeDefaultFacts);
    c->setCombinationFactsCount(p_UnmadeFactsCount);
    return c;
  }
  template <class T>
  T* MadeCase(size_t d, std::unique_ptr<T>& c) const {
    if (!c) {
      if (std::unique_ptr<McKCombinationCaseClass> parked = UnparkCase(d))
        c.reset(static_cast<T*>(parked.release()));
      else
        c = NewCase<T>();
    }
    return c.get();
  }
  // Case d, made if it is not yet.
  McKCombinationCaseClass* caseAt(size_t d) const;
  // Saves case d, or one as it would be made.
  template <class Save>
  void SaveCase(size_t d, Save save);
  // Calls made(case) for each case made; the state of those not yet made
  // follows unmade(facts count, default factors).
  template <class Made, class Unmade>
  void ForEachCase(Made made, Unmade unmade);
  mutable std::unique_ptr<WorkingMcKCombinationCaseClass> p_CombFactors;
  mutable std::unique_ptr<StrengthMcKCombinationCaseClass> p_LSStrengthCombFactors;
  mutable std::unique_ptr<ServiceMcKCombinationCaseClass> p_LSServiceCombFactors;
  // Until made, the three cases go through the same changes: their stored
  // factor count and how many default factors they hold, all 0 otherwise.
  std::int32_t p_UnmadeFactsCount = 0;
  int p_UnmadeDefaultFacts = 0;
  // A variable of the member's collection; never owned.
  VeskObjectLink<DimensionVariableClass> p_DimensionVariable;
  // Parts parked by ParkParts; none while every part is made or unmade.
  mutable std::unique_ptr<ParkedParts> p_Parked;
};

// "DL", or "BC"/"LC" followed by 1 to 15, ignoring case.
bool IsDefaultHeadingName(const QString& name);
