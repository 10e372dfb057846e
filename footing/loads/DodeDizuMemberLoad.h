#pragma once
// A beam/column reaction on a footing: the member's mark and which of its
// support reactions. Its actions per combination, the pole sizes and whether
// the reaction was found are filled from the beam/column results after
// loading and never written.
#include "DodeDizuLoad.h"
#include <vector>

#include "DodeDizuMemberLoadCombinationData.h"

#define VESK_FIELDS_DodeDizuMemberLoad(X)                          \
  X(str25, MarkName, str25(), "MarkName", IfChanged)               \
  X(std::int32_t, ReactionNumber, 1, "ReactionNumber", IfChanged)  \
  X(double, PoleHeight, 0.0, "", Never)                            \
  X(double, PoleWidth, 0.0, "", Never)                             \
  X(double, PoleDepth, 0.0, "", Never)                             \
  X(bool, IsPoleColumn, false, "", Never)                          \
  X(bool, CompCalculated, false, "", Never)
VESK_RECORD(DodeDizuMemberLoadSaveDataType, VESK_FIELDS_DodeDizuMemberLoad)

struct TFootingRecord;

class DodeDizuMemberLoadClass : public DodeDizuLoadClass {
  VESK_CLASS(DodeDizuMemberLoadClass)
 public:
  explicit DodeDizuMemberLoadClass(VeskObjectClass* parent);
  ~DodeDizuMemberLoadClass() override;

  int GetClickListIndex() const override { return 30; }
  TColor GetDrawColor(const DodeDizuSystemDataSaveDataType& foot) const override;

  QString markName() const { return memberLoadData.MarkName.ToString(); }
  void setMarkName(const QString& value);
  std::int32_t reactionNumber() const { return memberLoadData.ReactionNumber; }
  void setReactionNumber(std::int32_t value);

  DodeDizuMemberLoadCombinationDataClass* CreateAndAddCombinationData();
  void ClearCombinationData() { p_CombinationData.Clear(); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }
  DodeDizuMemberLoadCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  void ResetIsMaxGForce();
  void ResetIsMaxLForce();
  void ResetIsMaxGMoment();
  void ResetIsMaxLMoment();

  // Entry index (1 to 20) of an old footing record: the mark, the reaction
  // (0 meaning the axial force of reaction 1) and the eccentricity entry of
  // that mark and reaction.
  void SetPropertiesFromRecord(int index, const TFootingRecord& record);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuMemberLoadSaveDataType memberLoadData;
  // Why the reaction was not taken (its member not found, or not designed
  // as it is now); rebuilt with the reactions, never stored.
  QString compReason;
  // Per combination (from 1) this load's full actions as its set sums them,
  // dead and live parts together; rebuilt with the reactions, never stored.
  std::vector<DodeDizuMemberLoadCombinationDataSaveDataType> combinationTotals;
  // Per combination (from 1) how its gravity force is made of the member's
  // cases: the dead part (combination 1's) and the live part (the change
  // from it), each unfactored with the factor it takes; in the order of
  // combinationTotals, never stored.
  struct GravityShare {
    double dead = 0, live = 0, deadFactor = 0, liveFactor = 0;
  };
  std::vector<GravityShare> gravityShares;

 private:
  DodeDizuMemberLoadCombinationDataListClass p_CombinationData;
};

class DodeDizuMemberLoadListClass : public VeskOwningList<DodeDizuMemberLoadClass> {};
