/*
 * Holds one combination's result lists and handles their saving and restoring. The constructor
 * fills in a critical value for each action type; CreateLists empties the lists so that restored
 * children, handed singly to RestoreObject, don't join those defaults. After ClearUnusedResults or
 * CreateLists, lookups can return null.
 */
#include "CalculationCombinationData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CalculationCombinationDataClass, VeskObjectClass)

CalculationCombinationDataClass::CalculationCombinationDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_MaxCriticalValues(std::make_unique<SingleCriticalValuesClass>(this)) {
  ZeroRecord(combinationData);
  for (int type = 0; type < kActionTypeCount; ++type)
    p_CriticalValues.Add(std::make_unique<CriticalValuesClass>(this))->setActionType(ActionTypeSet(type));
}

CalculationCombinationDataClass::~CalculationCombinationDataClass() = default;

CombinationReactionDataClass* CalculationCombinationDataClass::CreateAndAddReactionData() {
  return p_ReactionData.Add(std::make_unique<CombinationReactionDataClass>(this));
}

ContraFlexurePointClass* CalculationCombinationDataClass::CreateAndAddContraFlexurePoint() {
  return p_ContraFlexurePoints.Add(std::make_unique<ContraFlexurePointClass>(this));
}

void CalculationCombinationDataClass::ClearUnusedResults() {
  // After this maxCriticalValues() returns null, as does GetCriticalValues for types other than
  // at_Deflect.
  p_MaxCriticalValues.reset();
  p_ContraFlexurePoints.Clear();
  // A schedule tells from the deflection's value whether a deflection was
  // checked, with or without the mark's check points.
  p_CriticalValues.RemoveIf([](const CriticalValuesClass* v) { return v->actionType() != at_Deflect; });
}

CriticalValuesClass* CalculationCombinationDataClass::GetCriticalValues(ActionTypeSet type) const {
  for (const auto& item : p_CriticalValues)
    if (item->actionType() == type) return item.get();
  return nullptr;
}

// A point narrows a bound only if it lies strictly between that bound and the distance, so the
// points may come in any order and one exactly at the distance changes nothing. With left 0, right
// 6000, distance 2500 and points at 1000, 2000 and 4000, left ends at 2000 and right at 4000.
void CalculationCombinationDataClass::UpdateContraFlexureLength(double& left, double& right, double distance) const {
  for (const auto& point : p_ContraFlexurePoints) {
    const double c = point->distance();
    if (c < distance && c > left) left = c;
    if (c > distance && c < right) right = c;
  }
}

// A restored combination brings its own critical values.
void CalculationCombinationDataClass::CreateLists() {
  VeskObjectClass::CreateLists();
  p_ReactionData.Clear();
  p_ContraFlexurePoints.Clear();
  p_CriticalValues.Clear();
  p_MaxCriticalValues.reset();
}

void CalculationCombinationDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveItems(stream, p_ReactionData);
  result_io::SaveIfPresent(stream, p_MaxCriticalValues);
  result_io::SaveItems(stream, p_CriticalValues);
  result_io::SaveItems(stream, p_ContraFlexurePoints);
  VeskObjectClass::SaveItObjects(stream);
}

void CalculationCombinationDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The || chain stops at the first taker. SingleCriticalValuesClass derives from
  // CriticalValuesClass, so its own slot is tried before the list.
  result_io::ReplaceOwned(child, p_MaxCriticalValues) || result_io::FileInto(child, p_CriticalValues) ||
      result_io::FileInto(child, p_ReactionData) || result_io::FileInto(child, p_ContraFlexurePoints);
}

VESK_RESULT_RECORD_IO(CalculationCombinationDataClass, VeskObjectClass, combinationData)
