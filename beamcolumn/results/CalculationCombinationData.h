#pragma once
// The results of one load combination on one axis: the reactions at every
// support position, the contraflexure points and the governing values of
// each kind of action.
#include <memory>

#include "CombinationReactionData.h"
#include "ContraFlexurePoint.h"
#include "CriticalValues.h"

struct CalculationCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double BearingRatio = 0;
  ActionTypeSet ActionType = at_Axial;  // the governing action
};

class CalculationCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(CalculationCombinationDataClass)
 public:
  // With a critical value per action type, in type order.
  explicit CalculationCombinationDataClass(VeskObjectClass* parent);
  ~CalculationCombinationDataClass() override;

  double bearingRatio() const { return FiniteCheckRatio(combinationData.BearingRatio); }
  void setBearingRatio(double value) { combinationData.BearingRatio = value; }
  ActionTypeSet actionType() const { return combinationData.ActionType; }
  void setActionType(ActionTypeSet value) { combinationData.ActionType = value; }
  SingleCriticalValuesClass* maxCriticalValues() const { return p_MaxCriticalValues.get(); }

  CombinationReactionDataClass* CreateAndAddReactionData();
  ContraFlexurePointClass* CreateAndAddContraFlexurePoint();
  void ClearReactionData() { p_ReactionData.Clear(); }
  void ClearContraFlexurePoints() { p_ContraFlexurePoints.Clear(); }
  // Frees the governing values, the critical values but the deflection's
  // and the contraflexure points; the reactions stay.
  void ClearUnusedResults();
  CombinationReactionDataClass* GetReactionData(int support) const { return p_ReactionData.GetItem(support); }
  int numberOfReactionData() const { return p_ReactionData.count(); }
  ContraFlexurePointClass* GetContraFlexurePoint(int i) const { return p_ContraFlexurePoints.GetItem(i); }
  int numberOfContFlexPoints() const { return p_ContraFlexurePoints.count(); }
  // The first critical value of the type; none when absent or cleared.
  CriticalValuesClass* GetCriticalValues(ActionTypeSet type) const;
  int numberOfCriticalValues() const { return p_CriticalValues.count(); }
  // Narrows left and right to the nearest contraflexure points either side
  // of the distance.
  void UpdateContraFlexureLength(double& left, double& right, double distance) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalculationCombinationDataSaveDataType combinationData;

 private:
  CombinationReactionDataListClass p_ReactionData;
  ContraFlexurePointListClass p_ContraFlexurePoints;
  std::unique_ptr<SingleCriticalValuesClass> p_MaxCriticalValues;
  CriticalValuesListClass p_CriticalValues;
};

class CalculationCombinationDataListClass : public VeskOwningList<CalculationCombinationDataClass> {};
