#pragma once
// The governing value of one kind of action in a load combination: where it
// is, how large and at which check point.
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskCompResultTypes.h"  // FiniteCheckRatio
#include "VeskObject.h"

struct CriticalValuesSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t CombNumber = 0;
  double DesignValue = 0, CheckRatio = 0, Location = 0;
  std::int32_t LocIndex = 0;  // number of the check point
  double MaxDeflection = 0, MaxDeflectionRatio = 0, MaxSpanDeflectionRatio = 0, MaxCheckRatio = 0;
  ActionTypeSet ActionType = at_Axial;
};

class CriticalValuesClass : public VeskObjectClass {
  VESK_CLASS(CriticalValuesClass)
 public:
  explicit CriticalValuesClass(VeskObjectClass* parent);

  ActionTypeSet actionType() const { return criticalData.ActionType; }
  void setActionType(ActionTypeSet value) { criticalData.ActionType = value; }
  double designValue() const { return criticalData.DesignValue; }
  void setDesignValue(double value) { criticalData.DesignValue = value; }
  double checkRatio() const { return FiniteCheckRatio(criticalData.CheckRatio); }
  void setCheckRatio(double value) { criticalData.CheckRatio = value; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CriticalValuesSaveDataType criticalData;
};

// The governing values of a whole combination.
class SingleCriticalValuesClass : public CriticalValuesClass {
  VESK_CLASS(SingleCriticalValuesClass)
 public:
  using CriticalValuesClass::CriticalValuesClass;
};

class CriticalValuesListClass : public VeskOwningList<CriticalValuesClass> {};
