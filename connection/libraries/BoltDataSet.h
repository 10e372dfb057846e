#pragma once
// The bolt group, bolt and length names one joint part refers to and the bolt
// library lacks. Travels in snapshots; never written to a file. Created with
// its change propagation off, so setting a name marks nothing.
#include "VeskObject.h"

#pragma pack(push, 4)
struct BoltDataSetSaveDataType {
  std::int32_t recordSize = 0;
  str80 BoltGroupName{};
  str80 BoltName{};
  str80 BoltLengthName{};
};
#pragma pack(pop)

class BoltDataSetClass : public VeskObjectClass {
  VESK_CLASS(BoltDataSetClass)
 public:
  explicit BoltDataSetClass(VeskObjectClass* parent);

  QString boltGroupName() const { return dataSetData.BoltGroupName.ToString(); }
  void setBoltGroupName(const QString& value) { SetText(dataSetData.BoltGroupName, value); }
  QString boltName() const { return dataSetData.BoltName.ToString(); }
  void setBoltName(const QString& value) { SetText(dataSetData.BoltName, value); }
  QString boltLengthName() const { return dataSetData.BoltLengthName.ToString(); }
  void setBoltLengthName(const QString& value) { SetText(dataSetData.BoltLengthName, value); }
  // True when any name is not blank.
  bool isSet() const;
  // True when all three names equal the other's, ignoring case.
  bool IsSameAs(const BoltDataSetClass* other) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  BoltDataSetSaveDataType dataSetData;
};
