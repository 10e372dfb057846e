#pragma once
// One candidate of the automatic multi-selection: a copy of the span steel
// with a description and a cost. Lives only while the selection runs; never
// saved.
#include "MemberSpanSteelData.h"
#include "VeskFixedText.h"

#pragma pack(push, 4)
struct MemberSpanAutoSteelDataSaveDataType {
  str80 SizeDescription{};
  double MaterialCost = 0;
};
#pragma pack(pop)

class MemberSpanAutoSteelDataClass : public MemberSpanSteelDataClass {
  VESK_CLASS(MemberSpanAutoSteelDataClass)
 public:
  explicit MemberSpanAutoSteelDataClass(VeskObjectClass* parent);

  QString sizeDescription() const { return autoData.SizeDescription.ToString(); }
  void setSizeDescription(const QString& value);
  double materialCost() const { return autoData.MaterialCost; }
  void setMaterialCost(double value) { autoData.MaterialCost = value; }
  // The description, " $" and the cost with two decimals.
  QString fullSizeString() const;

  MemberSpanAutoSteelDataSaveDataType autoData;
};

using MemberSpanAutoSteelDataListClass = VeskOwningList<MemberSpanAutoSteelDataClass>;
