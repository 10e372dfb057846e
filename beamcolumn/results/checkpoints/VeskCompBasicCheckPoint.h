#pragma once
// A position along a member at which the calculation records internal
// actions: the drawing points use this class, the design points the check
// point derived from it. Pure result containers, rebuilt by every
// calculation.
#include "CheckPointCombinationData.h"
#include "CheckPointLoadCaseData.h"
#include "InternalActions.h"
#include "VeskResultRecordPool.h"

class SpanMaterialDataClass;
class VeskCompMaterialDataClass;

struct VeskCompBasicCheckPointSaveDataType {
  std::int32_t recordSize = 0;
  double Distance = 0;
  // The position the point stands for (a discontinuity for the pair of
  // special points 0.001 either side of it), and where it was calculated.
  double DistanceOrg = 0, DistanceCal = 0;
  std::int32_t SpanIndex = 0;  // 1-based span of the axis
  bool ToDelete = false, IsSpecial = false, HasLoad = false, HasHole = false, HasNotch = false;
  bool HasCope = false, HasHaunch = false, HasOverlap = false, OverlapBefore = false;
  double Gbird = 0, G40 = 0, EndMoment = 0, CSA = 0, Zeff = 0;
  bool IsEnvelop = false;  // always on the drawn envelope
  bool IsOnCant = false;
  double ModifyDef = 0;
  bool CheckBearing = false;
};

class VeskCompBasicCheckPointClass : public VeskObjectClass {
  VESK_CLASS(VeskCompBasicCheckPointClass)
  VESK_POOLED_RECORD
 public:
  explicit VeskCompBasicCheckPointClass(VeskObjectClass* parent);
  static std::unique_ptr<VeskCompBasicCheckPointClass> CreateBasicCheckPoint(VeskObjectClass* parent);

  double distance() const { return pointData.Distance; }
  double distanceOrg() const { return pointData.DistanceOrg; }
  double distanceCal() const { return pointData.DistanceCal; }
  int spanIndex() const { return pointData.SpanIndex; }

  // Appends count combination items; the span material is the span's
  // choice, which design points read.
  virtual void UpdateCombinationDataList(int count, const VeskCompMaterialDataClass* spanMaterial);
  void UpdateLoadCaseDataList(int count);
  CheckPointCombinationDataClass* GetCombinationData(int i) const { return p_CombinationData.GetItem(i); }
  int numberOfCombinationData() const { return p_CombinationData.count(); }
  CheckPointLoadCaseDataClass* GetLoadCaseData(int i) const { return p_LoadCaseData.GetItem(i); }
  int numberOfLoadCaseData() const { return p_LoadCaseData.count(); }

  // The internal action of the type; none until the engine set it.
  InternalActionsClass* GetIntAct(ActionTypeSet type) const;
  // The same, made with a slot per combination and load case of the point
  // when missing.
  InternalActionsClass* SetInternalAction(ActionTypeSet type);
  int numberOfInternalActions() const { return p_InternalActions.count(); }
  void ResetData();
  // Copies the support-crushing ratios of every combination the target has.
  void PasteResultsTo(VeskCompBasicCheckPointClass* target) const;
  // The point stands at either end of its member; false outside a member.
  bool isAtEnd() const;

  // The working record of the material in force at the point; not owned.
  SpanMaterialDataClass* spanMaterialData = nullptr;

  void CreateLists() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskCompBasicCheckPointSaveDataType pointData;

 private:
  InternalActionsListClass p_InternalActions;
  CheckPointCombinationDataListClass p_CombinationData;
  CheckPointLoadCaseDataListClass p_LoadCaseData;
};

class VeskCompBasicCheckPointListClass : public VeskOwningList<VeskCompBasicCheckPointClass> {};
