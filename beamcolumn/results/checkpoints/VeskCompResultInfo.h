#pragma once
// One line of explanation the result viewer shows beside a combination's
// results. Kept only while its check point lives: snapshots leave it out.
#include "VeskCompResultTypes.h"
#include "VeskObject.h"
#include "VeskResultRecordPool.h"

struct VeskCompResultInfoSaveDataType {
  std::int32_t recordSize = 0;
  ActionTypeSet ResultType = at_Axial;
  str255 Description{};
};

class VeskCompResultInfoClass : public VeskObjectClass {
  VESK_CLASS(VeskCompResultInfoClass)
  VESK_POOLED_RECORD
 public:
  explicit VeskCompResultInfoClass(VeskObjectClass* parent);

  ActionTypeSet resultType() const { return infoData.ResultType; }
  void setResultType(ActionTypeSet value) { infoData.ResultType = value; }
  QString description() const { return infoData.Description.ToString(); }
  void setDescription(const QString& value) { VeskStoreText(infoData.Description, value); }

  VeskCompResultInfoSaveDataType infoData;
};

class VeskCompResultInfoListClass : public VeskOwningList<VeskCompResultInfoClass> {};
