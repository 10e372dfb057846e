#pragma once
// The column section of a connection member with the crop of its two ends
// and its drawn length.
#include "ConnectCommonSteelData.h"
#include "VeskFieldTable.h"

class IVeskOpenGL;
class JointCircleWeldElementClass;
class JointColumnBottomCutElementClass;
class JointColumnBottomElementClass;
class JointColumnSingleElementClass;
class JointColumnTopCutElementClass;
class JointColumnTopElementClass;
class JointColumnWebElementClass;
class JointColumnWeldElementClass;
class QObject;
class ZoziRuvururSystemDataClass;
struct VeskDimmerSettings;

// Written every time, in this order.
#define VESK_FIELDS_ColumnSteelData(X)                                 \
  X(double, TopCropAngle, 0.0, "TopCropAngle", Always)                 \
  X(bool, TopCropFromLeft, true, "TopCropFromLeft", Always)            \
  X(double, BottomCropAngle, 0.0, "BottomCropAngle", Always)           \
  X(bool, BottomCropFromLeft, true, "BottomCropFromLeft", Always)      \
  X(double, ColumnLength, 1000.0, "ColumnLength", Always)
VESK_RECORD(ColumnSteelDataSaveDataType, VESK_FIELDS_ColumnSteelData)

class ColumnSteelDataClass : public ConnectCommonSteelDataClass {
  VESK_CLASS(ColumnSteelDataClass)
 public:
  explicit ColumnSteelDataClass(VeskObjectClass* parent);
  ~ColumnSteelDataClass() override;
  QString GetDefaultDescription() const override { return QStringLiteral("Primary"); }

  double topCropAngle() const { return columnData.TopCropAngle; }
  void setTopCropAngle(double v);
  bool topCropFromLeft() const { return columnData.TopCropFromLeft; }
  void setTopCropFromLeft(bool v);
  double bottomCropAngle() const { return columnData.BottomCropAngle; }
  // Any difference counts.
  void setBottomCropAngle(double v);
  bool bottomCropFromLeft() const { return columnData.BottomCropFromLeft; }
  void setBottomCropFromLeft(bool v);
  double columnLength() const { return columnData.ColumnLength; }
  void setColumnLength(double v);

  // An apex joint at an end cuts that end to the rafter; the stored crop
  // holds only where no apex joint sits.
  bool applyTopCropAngle() const;
  bool applyBottomCropAngle() const;
  double actualTopCropAngle() const;
  double actualBottomCropAngle() const;
  bool actualTopCropFromLeft() const;
  bool actualBottomCropFromLeft() const;
  // The rise of the cut at the flanges' inner faces and across the depth,
  // with the section in force.
  double leftTopOffset() const { return Rise(true).leftOffset; }
  double rightTopOffset() const { return Rise(true).rightOffset; }
  double leftBottomOffset() const { return Rise(false).leftOffset; }
  double rightBottomOffset() const { return Rise(false).rightOffset; }
  double leftTopSide() const { return Rise(true).leftSide; }
  double rightTopSide() const { return Rise(true).rightSide; }
  double leftBottomSide() const { return Rise(false).leftSide; }
  double rightBottomSide() const { return Rise(false).rightSide; }
  // Drawn as one solid unless a flange or web joint bolts into it.
  bool drawSingleElement() const;

  // The welds of a simple joint's column end.
  bool ValidateWeldData(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix, bool showError);

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  SteelMaterialClass* GetDefaultMaterial() const override;

  // ---- 3D ----
  // The column's pieces and the welds of its base and cap joints, in the
  // member's frame.
  void BuildColumnOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  // A fresh set of the always-present pieces (also after an undo restore).
  void DoAfterRestoreItUndoRedo();
  void SetToRedraw() override;
  void ResetOpenGL() override;
  JointColumnSingleElementClass* columnSingleElement() const { return p_ColumnSingleElement.get(); }
  JointColumnTopElementClass* columnTopElement() const { return p_ColumnTopElement.get(); }
  JointColumnBottomElementClass* columnBottomElement() const { return p_ColumnBottomElement.get(); }
  JointColumnWebElementClass* columnWebElement() const { return p_ColumnWebElement.get(); }
  // The welds of one end (top or bottom), none until drawn.
  struct EndWelds {
    std::unique_ptr<JointColumnWeldElementClass> webL, webR, flangeTopLong, flangeTopShort, flangeBotLong,
        flangeBotShort;
    std::unique_ptr<JointCircleWeldElementClass> circle;
  };
  const EndWelds& endWelds(bool top) const { return top ? p_TopWelds : p_BottomWelds; }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ColumnSteelDataSaveDataType columnData;

 private:
  // The first apex joint at the end (ApexEqual only when asked), or none.
  const class IVeskConnectionJointParts* ApexJointAt(PositionTypeSet end, bool equalOnly) const;
  struct CropRise {
    double leftOffset = 0, rightOffset = 0, leftSide = 0, rightSide = 0;
  };
  CropRise Rise(bool top) const;
  void CreatePieces();
  void BuildEndWelds(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings, bool top);
  std::unique_ptr<JointColumnTopElementClass> p_ColumnTopElement;
  std::unique_ptr<JointColumnTopCutElementClass> p_ColumnTopCutElement;
  std::unique_ptr<JointColumnBottomCutElementClass> p_ColumnBottomCutElement;
  std::unique_ptr<JointColumnWebElementClass> p_ColumnWebElement;
  std::unique_ptr<JointColumnBottomElementClass> p_ColumnBottomElement;
  std::unique_ptr<JointColumnSingleElementClass> p_ColumnSingleElement;
  EndWelds p_TopWelds, p_BottomWelds;
};
