#pragma once
// What a check point keeps per calculation load case. Kept only while its
// check point lives: snapshots leave it out.
#include "VeskCompLoadTypes.h"  // LoadHeightTypeSet
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct CheckPointLoadCaseDataSaveDataType {
  std::int32_t recordSize = 0;
  LoadHeightTypeSet LoadHeightType = lht_Top;
};

class CheckPointLoadCaseDataClass : public VeskObjectClass {
  VESK_CLASS(CheckPointLoadCaseDataClass)
  VESK_POOLED_RECORD
 public:
  explicit CheckPointLoadCaseDataClass(VeskObjectClass* parent);

  CheckPointLoadCaseDataSaveDataType loadCaseData;
};

class CheckPointLoadCaseDataListClass : public VeskOwningList<CheckPointLoadCaseDataClass> {};
