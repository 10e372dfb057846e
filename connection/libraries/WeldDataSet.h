#pragma once
// The weld name one joint part refers to and the weld library lacks. Travels
// in snapshots; never written to a file. Created with its change propagation
// off, so setting the name marks nothing.
#include "VeskObject.h"

#pragma pack(push, 4)
struct WeldDataSetSaveDataType {
  std::int32_t recordSize = 0;
  str80 WeldName{};
};
#pragma pack(pop)

class WeldDataSetClass : public VeskObjectClass {
  VESK_CLASS(WeldDataSetClass)
 public:
  explicit WeldDataSetClass(VeskObjectClass* parent);

  QString weldName() const { return dataSetData.WeldName.ToString(); }
  void setWeldName(const QString& value) { SetText(dataSetData.WeldName, value); }
  bool isSet() const { return !weldName().trimmed().isEmpty(); }
  // True when the names are equal ignoring case.
  bool IsSameAs(const WeldDataSetClass* other) const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  WeldDataSetSaveDataType dataSetData;
};
