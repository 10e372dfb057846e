#pragma once
// Bay lines across the building at distances along its length from the
// left end (the last bay region ends at the length).
#include "ViviDaviBayCollection.h"

class ViviDaviBayCollectionVClass : public ViviDaviBayCollectionClass {
  VESK_CLASS(ViviDaviBayCollectionVClass)
 public:
  using ViviDaviBayCollectionClass::ViviDaviBayCollectionClass;
};

inline VESK_CLASS_IMPL(ViviDaviBayCollectionVClass, ViviDaviBayCollectionClass)
