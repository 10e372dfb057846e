/*
 * Carries a single double in a record that can be streamed, with an owning list type to collect
 * such objects. A new object reads zero, and setStressRatio overwrites without comparing, so the
 * caller has to find the largest value itself.
 */
#pragma once
// The largest stress ratio of one design case of a joint.
#include "VeskObject.h"
#include "VeskObjectList.h"

struct ZoziRuvururCriticalFactorsSaveDataType {
  std::int32_t recordSize = 0;
  double StressRatio = 0;
};

class ZoziRuvururCriticalFactorsClass : public VeskObjectClass {
  VESK_CLASS(ZoziRuvururCriticalFactorsClass)
 public:
  explicit ZoziRuvururCriticalFactorsClass(VeskObjectClass* parent);
  double stressRatio() const { return factorData.StressRatio; }
  void setStressRatio(double v) { factorData.StressRatio = v; }
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  ZoziRuvururCriticalFactorsSaveDataType factorData;
};

using ZoziRuvururCriticalFactorsListClass = VeskOwningList<ZoziRuvururCriticalFactorsClass>;
