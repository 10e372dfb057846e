/*
 * Holds plain numbers in one flat record, combData, and larger results in child objects owned
 * through unique_ptr. Material checks fill the record directly or through the per-action
 * accessors, and ask for a section record with a Create method when they need one. The getters of
 * the children hand out plain pointers that stay valid only until the same kind is created or
 * restored again, or this object is destroyed.
 */
#pragma once
// The results at one check point for one load combination: the capacities
// of its checks, the per-action ratios and factors, the applied loads and
// the section records of the material's checks.
#include <memory>

#include "CalcCopeData.h"
#include "CalcNotchData.h"
#include "CombinationSteelProperties4100.h"
#include "ComplexCombinationData.h"
#include "ConcreteProperties3600.h"
#include "VeskCompLoadTypes.h"  // LoadHeightTypeSet
#include "VeskCompResultInfo.h"
#include "VeskResultRecordPool.h"

// Declared only by name, because the class holds nothing but pointers to them.
class TimberCrossLamResultsClass;
class TimberZorIredResultsClass;
class TimberWebbedBeamResultsClass;

// The source file asserts a size of 976 bytes. The four per-action arrays take 640 of them, 20
// doubles each, so one more action type adds 32 bytes and stops the build until the assertion is
// changed. Adding a field changes the layout as well, even where padding hides it from the size.
struct CheckPointCombinationDataSaveDataType {
  std::int32_t recordSize = 0;
  double Ft = 0, MV_check = 0, Ftp = 0, Fbx = 0, Fby = 0, Fc = 0, Fco = 0, Fcx = 0, Fcy = 0, fp = 0, Fbs = 0;
  double FbsCope = 0, Fjs = 0;
  double HoleShear = 0, HoleVierendeel = 0;
  double Mbx = 0, Mby = 0, Mm = 0;
  double Lcomp = 0, Ltens = 0;
  // Indexed by ActionTypeSet.
  double LoadRatio[kActionTypeCount] = {}, Kprod[kActionTypeCount] = {}, btnLeft[kActionTypeCount] = {},
         btnRight[kActionTypeCount] = {};
  double Rho = 0, RhoC = 0;
  double DesignLength = 0;
  double AxialStrain = 0;
  // These start at 1 where the other numbers start at 0, so multiplying by one that was never set
  // changes nothing.
  double K12X = 1, K12Y = 1, K12Bend = 1;
  double AppliedPointLoad = 0, AppliedBearingStress = 0, AllowableBearingStress = 0;
  LoadHeightTypeSet LoadHeightType = lht_Center;
  double PointLoadApplied = 0, AxialLoadApplied = 0, MomentLoadApplied = 0;
  double PointLoadOriginal = 0, AxialLoadOriginal = 0, MomentLoadOriginal = 0;
  // The five flags are followed by padding up to the next double; a sixth bool here would fit in
  // it and leave the asserted size unchanged.
  bool CheckAxial = false, CheckMoment = false, CheckShear = false, CheckPointLoadBuckling = false;
  bool CheckPunchingShear = false;
  double PunchingCapacity = 0, ShearPerimLength = 0;
  double MaxResidualMoment = 0;
};

class CheckPointCombinationDataClass : public VeskObjectClass {
  VESK_CLASS(CheckPointCombinationDataClass)
  VESK_POOLED_RECORD
 public:
  explicit CheckPointCombinationDataClass(VeskObjectClass* parent);
  ~CheckPointCombinationDataClass() override;

  // Each frees the record of its kind and makes a new one.
  CalcNotchDataClass* CreateNotchData();
  // Null from copeData() means no cope record was made for this combination; the same holds for
  // the notch, steel and concrete getters, so test them before use.
  CalcCopeDataClass* CreateCopeData();
  CombinationSteelProperties4100Class* CreateSteelData4100();
  ConcreteProperties3600Class* CreateConcreteData3600();
  CalcNotchDataClass* notchData() const { return p_NotchData.get(); }
  CalcCopeDataClass* copeData() const { return p_CopeData.get(); }
  ComplexCombinationDataClass* complex() const { return p_Complex.get(); }
  CombinationSteelProperties4100Class* steelData4100() const { return p_SteelData4100.get(); }
  ConcreteProperties3600Class* concreteData3600() const { return p_ConcreteData3600.get(); }

  VeskCompResultInfoClass* CreateAndAddResultInfo(ActionTypeSet resultType, const QString& description);
  // The index goes to the list as it is; numberOfResultInfo() gives the count to loop over.
  VeskCompResultInfoClass* GetResultInfo(int i) const { return p_ResultInfo.GetItem(i); }
  int numberOfResultInfo() const { return p_ResultInfo.count(); }

  // The per-action arrays; a type outside them reads 0 and stores nothing.
  double GetLoadRatio(ActionTypeSet type) const { return Slot(combData.LoadRatio, type); }
  void SetLoadRatio(ActionTypeSet type, double value) { Store(combData.LoadRatio, type, value); }
  double GetKprod(ActionTypeSet type) const { return Slot(combData.Kprod, type); }
  void SetKprod(ActionTypeSet type, double value) { Store(combData.Kprod, type, value); }
  double GetBtnLeft(ActionTypeSet type) const { return Slot(combData.btnLeft, type); }
  void SetBtnLeft(ActionTypeSet type, double value) { Store(combData.btnLeft, type, value); }
  double GetBtnRight(ActionTypeSet type) const { return Slot(combData.btnRight, type); }
  void SetBtnRight(ActionTypeSet type, double value) { Store(combData.btnRight, type, value); }

  // The timber products' results the calculation data keeps; not owned.
  TimberCrossLamResultsClass* crossLamResults = nullptr;
  // SaveItObjects does not write these pointers and RestoreObject does not set them, so they must
  // be set again on a restored object. The calculation data must outlive their use here.
  TimberZorIredResultsClass* zorIredResults = nullptr;
  TimberWebbedBeamResultsClass* webbedBeamResults = nullptr;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CheckPointCombinationDataSaveDataType combData;

 private:
  static double Slot(const double (&values)[kActionTypeCount], ActionTypeSet type) {
    // With 20 action types the last valid index is 19; type 20 gives 0, which a caller cannot tell
    // from a stored 0.
    return type < kActionTypeCount ? values[type] : 0;
  }
  static void Store(double (&values)[kActionTypeCount], ActionTypeSet type, double value) {
    // A value for a type outside the array is dropped silently, so it cannot overwrite the fields
    // that follow in the record.
    if (type < kActionTypeCount) values[type] = value;
  }
  std::unique_ptr<CalcNotchDataClass> p_NotchData;
  std::unique_ptr<CalcCopeDataClass> p_CopeData;
  std::unique_ptr<ComplexCombinationDataClass> p_Complex;
  std::unique_ptr<CombinationSteelProperties4100Class> p_SteelData4100;
  std::unique_ptr<ConcreteProperties3600Class> p_ConcreteData3600;
  // Owns the infos added by CreateAndAddResultInfo; CreateLists empties it, while the five records
  // above are left as they are.
  VeskCompResultInfoListClass p_ResultInfo;
};

// Owns its combinations, so removing one from the list also frees its child records and result
// infos.
class CheckPointCombinationDataListClass : public VeskOwningList<CheckPointCombinationDataClass> {};
