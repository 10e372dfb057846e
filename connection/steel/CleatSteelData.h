#pragma once
// The cleat of a cleat joint: an angle or a flat, its place, which sides of
// the rafter web it sits on and whether each leg is welded or bolted. The
// flange weld is the cleat-to-column weld, the web weld the cleat-to-rafter
// weld.
#include "ConnectCommonSteelData.h"
#include "VeskFieldTable.h"

// Written every time, in this order.
#define VESK_FIELDS_CleatSteelData(X)                                  \
  X(double, CleatLength, 100.0, "CleatLength", Always)                 \
  X(double, CleatSetBack, 0.0, "CleatSetBack", Always)                 \
  X(double, CleatAngle, 0.0, "CleatAngle", Always)                     \
  X(double, TopOffset, 100.0, "TopOffset", Always)                     \
  X(bool, ApplyLeftSide, true, "ApplyLeftSide", Always)                \
  X(bool, ApplyRightSide, true, "ApplyRightSide", Always)              \
  X(bool, LongSideOnRafter, true, "LongSideOnRafter", Always)          \
  X(bool, WeldToColumn, false, "WeldToColumn", Always)                 \
  X(bool, WeldSideToColumn, true, "WeldSideToColumn", Always)          \
  X(bool, WeldEndToColumn, true, "WeldEndToColumn", Always)            \
  X(bool, WeldToRafter, false, "WeldToRafter", Always)                 \
  X(bool, WeldSideToRafter, true, "WeldSideToRafter", Always)          \
  X(bool, WeldEndToRafter, true, "WeldEndToRafter", Always)
VESK_RECORD(CleatSteelDataSaveDataType, VESK_FIELDS_CleatSteelData)

class CleatSteelDataClass : public ConnectCommonSteelDataClass {
  VESK_CLASS(CleatSteelDataClass)
 public:
  explicit CleatSteelDataClass(VeskObjectClass* parent);
  QString GetDefaultDescription() const override { return QStringLiteral("Cleat"); }

  double cleatLength() const { return cleatData.CleatLength; }
  void setCleatLength(double v) {
    if (!RealDiffers(cleatData.CleatLength, v)) return;
    cleatData.CleatLength = v;
    Changed();
  }
  double cleatSetBack() const { return cleatData.CleatSetBack; }
  void setCleatSetBack(double v) {
    if (!RealDiffers(cleatData.CleatSetBack, v)) return;
    cleatData.CleatSetBack = v;
    Changed();
  }
  double cleatAngle() const { return cleatData.CleatAngle; }
  void setCleatAngle(double v) {
    if (!RealDiffers(cleatData.CleatAngle, v)) return;
    cleatData.CleatAngle = v;
    Changed();
  }
  double topOffset() const { return cleatData.TopOffset; }
  void setTopOffset(double v) {
    if (!RealDiffers(cleatData.TopOffset, v)) return;
    cleatData.TopOffset = v;
    Changed();
  }
  bool applyLeftSide() const { return cleatData.ApplyLeftSide; }
  void setApplyLeftSide(bool v) { SetFlag(cleatData.ApplyLeftSide, v); }
  bool applyRightSide() const { return cleatData.ApplyRightSide; }
  void setApplyRightSide(bool v) { SetFlag(cleatData.ApplyRightSide, v); }
  bool longSideOnRafter() const { return cleatData.LongSideOnRafter; }
  void setLongSideOnRafter(bool v) { SetFlag(cleatData.LongSideOnRafter, v); }
  bool weldToColumn() const { return cleatData.WeldToColumn; }
  void setWeldToColumn(bool v) { SetFlag(cleatData.WeldToColumn, v); }
  bool weldSideToColumn() const { return cleatData.WeldSideToColumn; }
  void setWeldSideToColumn(bool v) { SetFlag(cleatData.WeldSideToColumn, v); }
  bool weldEndToColumn() const { return cleatData.WeldEndToColumn; }
  void setWeldEndToColumn(bool v) { SetFlag(cleatData.WeldEndToColumn, v); }
  bool weldToRafter() const { return cleatData.WeldToRafter; }
  void setWeldToRafter(bool v) { SetFlag(cleatData.WeldToRafter, v); }
  bool weldSideToRafter() const { return cleatData.WeldSideToRafter; }
  void setWeldSideToRafter(bool v) { SetFlag(cleatData.WeldSideToRafter, v); }
  bool weldEndToRafter() const { return cleatData.WeldEndToRafter; }
  void setWeldEndToRafter(bool v) { SetFlag(cleatData.WeldEndToRafter, v); }

  bool applyCleat() const { return cleatData.ApplyLeftSide || cleatData.ApplyRightSide; }
  bool applyOneCleat() const { return cleatData.ApplyLeftSide != cleatData.ApplyRightSide; }
  bool cleatAsAngle() const;
  bool cleatAsUnEqual() const;
  // Lengths of the own size (mm); 0 without a size.
  double cleatFlange() const;
  double columnLength() const;
  double rafterLength() const;
  double actualSetBack() const;
  // The range of the set back the windows offer.
  double minCleatSetBack() const;
  double maxCleatSetBack() const;

  // The section, then the welded legs' welds (codes 50 and 51).
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText, bool showError) override;

  virtual void DoAfterRestoreItUndoRedo() {}

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  SteelMaterialClass* GetDefaultMaterial() const override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  CleatSteelDataSaveDataType cleatData;

 private:
  // The record is packed: its reals are passed by value.
  static bool RealDiffers(double current, double value);
  void Changed();
  void SetFlag(bool& field, bool value);
  bool SizeOf(double& d, double& w) const;
};
