#pragma once
// The calculated reaction at one support of a member axis: per load case
// its shear and moment, per load combination its bearing checks, and the
// web bearing values of a steel member there.
#include <memory>

#include "CombCalcReactionData.h"
#include "LCCalcReactionData.h"
#include "VeskCompSupportMaterial.h"  // SupportOrientationTypeSet
#include "VeskGeometryTypes.h"        // HAlignementTypeSet
#include "WebStiffner.h"

struct CalcReactionSaveDataType {
  std::int32_t recordSize = 0;
  bool IsApplied = false;  // the support is not free
  double GradeFp = 0, GradeChiFp = 0;
  str80 ShowString{};  // the support's label
  // Web bearing of a steel member, MPa: the basic limit, the allowed
  // pressure with stiffeners, the web and a stiffener as struts.
  double Fpn = 0, Fp = 0, Facs = 0, Facw = 0;
  double Distance = 0;  // mm along the member
  HAlignementTypeSet HAlignement = ha_Left;
  SupportOrientationTypeSet OrientationType = sot_Parallel;
};

class CalcReactionClass : public VeskObjectClass {
  VESK_CLASS(CalcReactionClass)
 public:
  explicit CalcReactionClass(VeskObjectClass* parent);
  ~CalcReactionClass() override;
  // A reaction with one entry per load combination 1 .. 15.
  static std::unique_ptr<CalcReactionClass> CreateReaction(VeskObjectClass* parent);

  bool isApplied() const { return reactionData.IsApplied; }
  void setIsApplied(bool value) { reactionData.IsApplied = value; }
  double distance() const { return reactionData.Distance; }
  void setDistance(double value) { reactionData.Distance = value; }
  QString showString() const { return reactionData.ShowString.ToString(); }
  void setShowString(const QString& value) { VeskStoreText(reactionData.ShowString, value); }
  WebStiffnerClass* webStiffner() const { return p_WebStiffner.get(); }

  LCCalcReactionDataClass* CreateAndAddLCData();
  // Frees the per-combination checks; the per-load-case reactions stay.
  void ClearCombinationChecks() { p_CombData.Clear(); }
  LCCalcReactionDataClass* GetLCData(int i) const { return p_LCData.GetItem(i); }
  CombCalcReactionDataClass* GetCombData(int i) const { return p_CombData.GetItem(i); }
  int numberOfLCData() const { return p_LCData.count(); }
  int numberOfCombData() const { return p_CombData.count(); }
  // Clears the bearing values and every load case's reaction and moment;
  // the support's place, label and combination checks stay.
  void ResetData();

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CalcReactionSaveDataType reactionData;

 private:
  LCCalcReactionDataListClass p_LCData;
  CombCalcReactionDataListClass p_CombData;
  std::unique_ptr<WebStiffnerClass> p_WebStiffner;
};

class CalcReactionListClass : public VeskOwningList<CalcReactionClass> {};
