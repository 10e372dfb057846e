#pragma once
#include "BoltData.h"

// The joint's top bolts: the upper region of end plates, or the column side
// of a cleat.
class BoltTopDataClass : public BoltDataClass {
  VESK_CLASS(BoltTopDataClass)
 public:
  explicit BoltTopDataClass(VeskObjectClass* parent);
  void GetDefaultBoltNames(const ZoziRuvururSystemDataClass* systemData, QString& group, QString& bolt,
                           QString& length) const override;

 protected:
  bool isTopSide() const override { return true; }
};
