#pragma once
// The cleat of a cleat joint: an angle or a flat, its place, which sides of
// the rafter web it sits on and whether each leg is welded or bolted. The
// flange weld is the cleat-to-column weld, the web weld the cleat-to-rafter
// weld.
#include <memory>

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

class IVeskOpenGL;
class JointCleatColumnElementClass;
class JointCleatRafterElementClass;
class JointCleatSingleElementClass;
class JointCleatWeldElementClass;
class VeskFaceClass;
class ZoziRuvururSystemDataClass;

class CleatSteelDataClass : public ConnectCommonSteelDataClass {
  VESK_CLASS(CleatSteelDataClass)
 public:
  explicit CleatSteelDataClass(VeskObjectClass* parent);
  ~CleatSteelDataClass() override;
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

  virtual void DoAfterRestoreItUndoRedo();

  // ---- 3D ----
  // The legs, the corner of an angle, the welds and the bolts of each
  // applied side, in the joint's frame.
  void BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  // The bolt holes of the rafter leg or the column leg, cut into its outline
  // from its right edge.
  void UpdateFacePointsForHoles(VeskFaceClass& face, bool rafterCleat) const;
  void SetToRedraw() override;
  void ResetOpenGL() override;
  JointCleatColumnElementClass* columnElement() const { return p_CleatColumnElement.get(); }
  JointCleatRafterElementClass* rafterElement() const { return p_CleatRafterElement.get(); }
  enum WeldPiece { ColVer, ColVerR, ColHor, RafVer, RafVerR, RafHor };
  JointCleatWeldElementClass* weldElement(WeldPiece w) const { return p_Welds[w].get(); }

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
  void CreatePieces();
  std::unique_ptr<JointCleatColumnElementClass> p_CleatColumnElement;
  std::unique_ptr<JointCleatRafterElementClass> p_CleatRafterElement;
  std::unique_ptr<JointCleatSingleElementClass> p_CleatSingleElement;
  std::unique_ptr<JointCleatWeldElementClass> p_Welds[6];
};
