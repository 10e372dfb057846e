#pragma once
// Settings of the load module: the text colours of the load types in the
// load lists and in the beam/column load grid.
#include "VeskFieldTable.h"
#include "VeskSystemCommonData.h"

#define VESK_FIELDS_VeskLoadSystemData(X)                            \
  X(TColor, UDLoadTypeColor, 0, "UDLoadTypeColor", Always)           \
  X(TColor, PointLoadTypeColor, 8388736, "PointLoadTypeColor", Always) \
  X(TColor, MomentLoadTypeColor, 32768, "MomentLoadTypeColor", Always)
VESK_RECORD(VeskLoadSystemDataSaveDataType, VESK_FIELDS_VeskLoadSystemData)

class VeskLoadSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(VeskLoadSystemDataClass)
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Read and written directly.
  VeskLoadSystemDataSaveDataType loadData;
};
