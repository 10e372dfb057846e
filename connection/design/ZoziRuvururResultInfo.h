#pragma once
// One result line a joint check writes: its type and its text. Lives in
// memory until the joint is designed again.
#include <QString>

#include "ConnectResultTypes.h"
#include "VeskFixedText.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

struct ZoziRuvururResultInfoSaveDataType {
  std::int32_t recordSize = 0;
  ConnectResultTypeSet ResultType = crt_None;
  str255 Description{};
};

class ZoziRuvururResultInfoClass : public VeskObjectClass {
  VESK_CLASS(ZoziRuvururResultInfoClass)
 public:
  explicit ZoziRuvururResultInfoClass(VeskObjectClass* parent);
  ConnectResultTypeSet resultType() const { return infoData.ResultType; }
  void setResultType(ConnectResultTypeSet v) { infoData.ResultType = v; }
  QString description() const { return infoData.Description.ToString(); }
  // Keeps at most 255 characters.
  void setDescription(const QString& text);
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  ZoziRuvururResultInfoSaveDataType infoData;
};

using ZoziRuvururResultInfoListClass = VeskOwningList<ZoziRuvururResultInfoClass>;
