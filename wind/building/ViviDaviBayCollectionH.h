#pragma once
// Bay lines along the building at distances across its width from wall A
// (the last bay region ends at the width).
#include "ViviDaviBayCollection.h"

class ViviDaviBayCollectionHClass : public ViviDaviBayCollectionClass {
  VESK_CLASS(ViviDaviBayCollectionHClass)
 public:
  using ViviDaviBayCollectionClass::ViviDaviBayCollectionClass;
};

inline VESK_CLASS_IMPL(ViviDaviBayCollectionHClass, ViviDaviBayCollectionClass)
