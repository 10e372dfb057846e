#pragma once
// The reaction checks of one load combination at a support, with its three
// bearing records, which it always has.
#include <memory>

#include "ReactionBearingData.h"

struct CombCalcReactionDataSaveDataType {
  std::int32_t recordSize = 0;
  bool WebStiffner = false;  // a web stiffener is used here for the combination
  bool Failed = false;       // the reaction exceeds the largest allowed
};

class CombCalcReactionDataClass : public VeskObjectClass {
  VESK_CLASS(CombCalcReactionDataClass)
 public:
  explicit CombCalcReactionDataClass(VeskObjectClass* parent);
  ~CombCalcReactionDataClass() override;

  LateralReactionBearingDataClass* lateralBearing() const { return p_LateralBearing.get(); }
  SupportReactionBearingDataClass* supportChrushing() const { return p_SupportChrushing.get(); }
  AxialReactionBearingDataClass* axialBearing() const { return p_AxialBearing.get(); }
  bool webStiffner() const { return combData.WebStiffner; }
  void setWebStiffner(bool value) { combData.WebStiffner = value; }
  bool failed() const { return combData.Failed; }
  void setFailed(bool value) { combData.Failed = value; }

  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CombCalcReactionDataSaveDataType combData;

 private:
  std::unique_ptr<LateralReactionBearingDataClass> p_LateralBearing;
  std::unique_ptr<SupportReactionBearingDataClass> p_SupportChrushing;
  std::unique_ptr<AxialReactionBearingDataClass> p_AxialBearing;
};

class CombCalcReactionDataListClass : public VeskOwningList<CombCalcReactionDataClass> {};
