#pragma once
// A bearing check of one load combination at a support; three kinds with
// one record: lateral bearing, support crushing and axial bearing.
#include "VeskObject.h"

struct ReactionBearingDataSaveDataType {
  std::int32_t recordSize = 0;
  double CombReact = 0;  // the combination's reaction this bearing carries
  double fbear = 0, Fp = 0, f_F = 0;  // fbear and f_F: the stress ratio
  double K1 = 0, K4 = 0, K6 = 0, K7 = 0, Kprod = 0, Ktot = 0;
  double BearingLength = 0;  // mm
  double BearingWidth = 0, BearingArea = 0, BearingStress = 0, AllowableBearingStress = 0;
  bool Failed = false;
  // The support's grain along the load, as the check of a timber support
  // took it (its strength and k7 follow); its page names the same.
  bool AlongGrain = false;
};

class ReactionBearingDataClass : public VeskObjectClass {
  VESK_CLASS(ReactionBearingDataClass)
 public:
  explicit ReactionBearingDataClass(VeskObjectClass* parent);

  double combReact() const { return bearingData.CombReact; }
  double fbear() const { return bearingData.fbear; }
  double bearingLength() const { return bearingData.BearingLength; }
  bool failed() const { return bearingData.Failed; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ReactionBearingDataSaveDataType bearingData;
};

class LateralReactionBearingDataClass : public ReactionBearingDataClass {
  VESK_CLASS(LateralReactionBearingDataClass)
 public:
  using ReactionBearingDataClass::ReactionBearingDataClass;
};

class SupportReactionBearingDataClass : public ReactionBearingDataClass {
  VESK_CLASS(SupportReactionBearingDataClass)
 public:
  using ReactionBearingDataClass::ReactionBearingDataClass;
};

class AxialReactionBearingDataClass : public ReactionBearingDataClass {
  VESK_CLASS(AxialReactionBearingDataClass)
 public:
  using ReactionBearingDataClass::ReactionBearingDataClass;
};
