#pragma once
// One candidate of the automatic size selection: a span timber choice with
// a description and a cost for the candidate lists. Lives only while the
// selection runs; never saved.
#include "MemberSpanTimberData.h"
#include "VeskFixedText.h"

#pragma pack(push, 4)
struct MemberSpanAutoTimberDataSaveDataType {
  std::int32_t recordSize = 0;
  str80 SizeDescription{};
  double MaterialCost = 0;
};
#pragma pack(pop)

class MemberSpanAutoTimberDataClass : public MemberSpanTimberDataClass {
  VESK_CLASS(MemberSpanAutoTimberDataClass)
 public:
  explicit MemberSpanAutoTimberDataClass(VeskObjectClass* parent);

  QString sizeDescription() const { return autoData.SizeDescription.ToString(); }
  void setSizeDescription(const QString& value);
  double materialCost() const { return autoData.MaterialCost; }
  void setMaterialCost(double value) { autoData.MaterialCost = value; }
  // The description, " $" and the cost with two decimals.
  QString fullSizeString() const;

  MemberSpanAutoTimberDataSaveDataType autoData;
};

using MemberSpanAutoTimberDataListClass = VeskOwningList<MemberSpanAutoTimberDataClass>;
