#pragma once
// Settings of the footing module: rounding steps and safety factors, what
// its report prints, the colours and fill patterns of its drawings, and the
// columns the footing schedule shows.
#include <memory>

#include "VeskFieldTable.h"
#include "VeskSettingsEnums.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"

// Each column flag is written only when it is off.
#define VESK_FIELDS_DodeDizuScheduleViewData(X)                        \
  X(bool, ShowVolumeOfConcrete, true, "ShowVolumeOfConcrete", IfChanged) \
  X(bool, ShowFootingDepth, true, "ShowFootingDepth", IfChanged)         \
  X(bool, ShowFoundingDepth, true, "ShowFoundingDepth", IfChanged)       \
  X(bool, ShowFootingSoilType, true, "ShowFootingSoilType", IfChanged)   \
  X(bool, ShowBearingCapacity, true, "ShowBearingCapacity", IfChanged)
VESK_RECORD(DodeDizuScheduleViewDataSaveDataType, VESK_FIELDS_DodeDizuScheduleViewData)

// Which columns the footing schedule shows.
class DodeDizuScheduleViewDataClass : public VeskScheduleViewDataClass {
  VESK_CLASS(DodeDizuScheduleViewDataClass)
 public:
  using VeskScheduleViewDataClass::VeskScheduleViewDataClass;

  // Each writer marks the object modified on a real change.
  bool showVolumeOfConcrete() const { return footViewData.ShowVolumeOfConcrete; }
  void setShowVolumeOfConcrete(bool value);
  bool showFootingDepth() const { return footViewData.ShowFootingDepth; }
  void setShowFootingDepth(bool value);
  bool showFoundingDepth() const { return footViewData.ShowFoundingDepth; }
  void setShowFoundingDepth(bool value);
  bool showFootingSoilType() const { return footViewData.ShowFootingSoilType; }
  void setShowFootingSoilType(bool value);
  bool showBearingCapacity() const { return footViewData.ShowBearingCapacity; }
  void setShowBearingCapacity(bool value);

  // Also true when any of the five columns is switched off.
  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DodeDizuScheduleViewDataSaveDataType footViewData;

 private:
  void SetFlag(bool DodeDizuScheduleViewDataSaveDataType::*field, bool value);
};

// DiameterIncrement, SquareIncrement, RectangleIncrement (mm, the editor
// offers 1 to 10000), DefaultConcreteMass (kN/m3) and SafetyFactorGravity
// are edited but read by no calculation. DrawEccentricities never reaches
// the file and only the constructor sets it.
#define VESK_FIELDS_DodeDizuSystemData(X)                                      \
  X(std::int32_t, DiameterIncrement, 50, "DiameterIncrement", Always)          \
  X(std::int32_t, SquareIncrement, 50, "SquareIncrement", Always)              \
  X(std::int32_t, RectangleIncrement, 50, "RectangleIncrement", Always)        \
  X(double, DefaultConcreteMass, 24.0, "DefaultConcreteMass", Always)          \
  X(double, SafetyFactorGravity, 1.0, "SafetyFactorGravity", Always)           \
  X(double, SafetyFactorUpLift, 1.4, "SafetyFactorUpLift", Always)             \
  X(bool, ShowLateralDerivation, true, "ShowLateralDerivation", Always)        \
  X(bool, ShowSlidingDerivation, true, "ShowSlidingDerivation", Always)        \
  X(TColor, BackFillColor, 8421504, "BackFillColor", Always)                   \
  X(TColor, FootingColor, 16711680, "FootingColor", Always)                    \
  X(TColor, GroundSurfaceColor, 8421376, "GroundSurfaceColor", Always)         \
  X(TColor, UpStandColor, 16711680, "UpStandColor", Always)                    \
  X(TColor, MemberLoadColor, 255, "MemberLoadColor", Always)                   \
  X(TColor, AdditionalLoadColor, 16711680, "AdditionalLoadColor", Always)      \
  X(TBrushStyle, BackFillBrushStyle, bsHorizontal, "BackFillBrushStyle", Always) \
  X(TBrushStyle, FootingBrushStyle, bsVertical, "FootingBrushStyle", Always)   \
  X(TBrushStyle, UpStandBrushStyle, bsFDiagonal, "UpStandBrushStyle", Always)  \
  X(TBrushStyle, PierBrushStyle, bsCross, "PierBrushStyle", Always)            \
  X(bool, DrawEccentricities, true, "DrawEccentricities", Never)               \
  X(bool, ShowGlobalCSystem, true, "ShowGlobalCSystem", Always)                \
  X(bool, ShowDimensions, true, "ShowDimensions", Always)
VESK_RECORD(DodeDizuSystemDataSaveDataType, VESK_FIELDS_DodeDizuSystemData)

class DodeDizuSystemDataClass : public VeskSystemCommonDataClass {
  VESK_CLASS(DodeDizuSystemDataClass)
 public:
  explicit DodeDizuSystemDataClass(VeskObjectClass* parent);

  HotKeyTypes hotKeySet() const override { return HotKeyTypes::All(); }

  // The footing schedule's view settings, held in the base's schedule slot.
  DodeDizuScheduleViewDataClass* footScheduleViewData() const;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // A schedule view of another class lends its settings to the footing
  // schedule view instead of replacing it.
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Read and written directly.
  DodeDizuSystemDataSaveDataType footData;
};
