#pragma once
// One design case's governing stress factor and deflection, kept by a
// member that looks for its critical case.
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskObject.h"

struct CriticalFactorsSaveDataType {
  std::int32_t recordSize = 0;
  double CheckRatio = 0, Deflection = 0;
  ActionTypeSet ActionType = at_Axial;
};

class CriticalFactorsClass : public VeskObjectClass {
  VESK_CLASS(CriticalFactorsClass)
 public:
  explicit CriticalFactorsClass(VeskObjectClass* parent);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  CriticalFactorsSaveDataType factorsData;
};

class CriticalFactorsListClass : public VeskOwningList<CriticalFactorsClass> {};
