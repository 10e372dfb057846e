#pragma once
// Settings of the wind module: what its report prints, the colours of the
// building and pressure drawings, the pressure arrows and the region given
// to new wind models.
#include "VeskFieldTable.h"
#include "VeskSettingsEnums.h"
#include "VeskSystemCommonData.h"

// WallColor is edited with the other colours; no drawing reads it.
// LoadArrowSpacing: the settings editor offers 4 to 20.
#define VESK_FIELDS_ViviDaviSystemData(X)                                    \
  X(bool, ShowLocalAreaPressure, true, "ShowLocalAreaPressure", Always)      \
  X(TColor, RoofColor, 255, "RoofColor", Always)                             \
  X(TColor, WallColor, 16711680, "WallColor", Always)                        \
  X(TColor, SubFloorColor, 8421504, "SubFloorColor", Always)                 \
  X(TColor, CantileverPathColor, 255, "CantileverPathColor", Always)         \
  X(TColor, OverhangPatchColor, 255, "OverhangPatchColor", Always)           \
  X(TColor, PostColor, 8421376, "PostColor", Always)                         \
  X(TColor, PositivePressureColor, 16711680, "PositivePressureColor", Always) \
  X(TColor, NegativePressureColor, 255, "NegativePressureColor", Always)     \
  X(bool, DrawSimpleLoadArrow, false, "DrawSimpleLoadArrow", Always)         \
  X(std::int32_t, LoadArrowSpacing, 5, "LoadArrowSpacing", Always)           \
  X(RegionTypeSet, RegionType, rgt_A1, "RegionType", IfChanged)
VESK_RECORD(ViviDaviSystemDataSaveDataType, VESK_FIELDS_ViviDaviSystemData)

class ViviDaviSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(ViviDaviSystemDataClass)
 public:
  using VeskSystemCommonDataClass::VeskSystemCommonDataClass;

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Read and written directly.
  ViviDaviSystemDataSaveDataType windData;
};
