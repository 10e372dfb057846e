#pragma once
#include "BoltData.h"

// The joint's bottom bolts: the lower region of end plates, or the rafter
// side of a cleat.
class BoltBottomDataClass : public BoltDataClass {
  VESK_CLASS(BoltBottomDataClass)
 public:
  explicit BoltBottomDataClass(VeskObjectClass* parent);
  void GetDefaultBoltNames(const ZoziRuvururSystemDataClass* systemData, QString& group, QString& bolt,
                           QString& length) const override;
};
