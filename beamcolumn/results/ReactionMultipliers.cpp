/*
 * Holds one multiplier per load combination, each starting at 1, and carries them through
 * snapshots.
 */
#include "ReactionMultipliers.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(ReactionMultipliersClass, VeskObjectClass)

ReactionMultipliersClass::ReactionMultipliersClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(multiplierData);
}

double ReactionMultipliersClass::GetMultiplier(int combination) const {
  // Combination 15 reads the last element; 0 or 16 reads 0, not 1.
  return result_io::ValueAt(multiplierData.Multiplier, combination);
}

void ReactionMultipliersClass::SetMultiplier(int combination, double value) {
  result_io::StoreAt(multiplierData.Multiplier, combination, value);
}

VESK_RESULT_RECORD_IO(ReactionMultipliersClass, VeskObjectClass, multiplierData)
