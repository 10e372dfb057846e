#pragma once
// A candidate of the automatic size selection of a concrete span: a full
// span concrete choice with the size text and the material cost the
// selection found for it. Candidates live in memory only.
#include "MemberSpanConcreteData.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct MemberSpanAutoConcreteDataSaveDataType {
  std::int32_t recordSize = 0;
  str80 SizeDescription{};
  double MaterialCost = 0;
};
#pragma pack(pop)

class MemberSpanAutoConcreteDataClass : public MemberSpanConcreteDataClass {
  VESK_CLASS(MemberSpanAutoConcreteDataClass)
 public:
  explicit MemberSpanAutoConcreteDataClass(VeskObjectClass* parent);

  QString sizeDescription() const { return autoData.SizeDescription.ToString(); }
  void setSizeDescription(const QString& value);
  double materialCost() const { return autoData.MaterialCost; }
  void setMaterialCost(double value) { autoData.MaterialCost = value; }
  // The size text followed by " $" and the cost to two decimals.
  QString fullSizeString() const;

  MemberSpanAutoConcreteDataSaveDataType autoData;
};

class MemberSpanAutoConcreteDataListClass : public VeskOwningList<MemberSpanAutoConcreteDataClass> {};
