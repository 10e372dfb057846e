#pragma once
// One multiplier per load combination, that a framing member's
// reaction row hands the member load it makes.
#include "VeskObject.h"
#include "VeskCompLoadTypes.h"  // kLoadCombinationCount

struct ReactionMultipliersSaveDataType {
  std::int32_t recordSize = 0;
  static_assert(kLoadCombinationCount == 15, "one multiplier of 1 per combination below");
  double Multiplier[kLoadCombinationCount] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

class ReactionMultipliersClass : public VeskObjectClass {
  VESK_CLASS(ReactionMultipliersClass)
 public:
  explicit ReactionMultipliersClass(VeskObjectClass* parent);

  // Combinations 1 .. 15; outside them 0 is read and nothing written.
  double GetMultiplier(int combination) const;
  void SetMultiplier(int combination, double value);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ReactionMultipliersSaveDataType multiplierData;
};
