/*
 * Holds two numbers in one public record, so the accessors and any direct write to lcData touch
 * the same state. SaveIt and RestoreIt override the base's stream methods for that record.
 */
#pragma once
// The shear reaction and moment one load case gives at a support.
#include "VeskObject.h"

struct LCCalcReactionDataSaveDataType {
  std::int32_t recordSize = 0;
  double LateralReaction = 0;
  double LateralMoment = 0;
};

class LCCalcReactionDataClass : public VeskObjectClass {
  VESK_CLASS(LCCalcReactionDataClass)
 public:
  explicit LCCalcReactionDataClass(VeskObjectClass* parent);

  double lateralReaction() const { return lcData.LateralReaction; }
  void setLateralReaction(double value) { lcData.LateralReaction = value; }
  double lateralMoment() const { return lcData.LateralMoment; }
  void setLateralMoment(double value) { lcData.LateralMoment = value; }
  // Clears the two values only; recordSize keeps what it had, so this is not the same as zeroing
  // the whole record.
  void ResetData() { lcData.LateralReaction = lcData.LateralMoment = 0; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  LCCalcReactionDataSaveDataType lcData;
};

class LCCalcReactionDataListClass : public VeskOwningList<LCCalcReactionDataClass> {};
