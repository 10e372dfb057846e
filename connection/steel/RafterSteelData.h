#pragma once
// The rafter section of a joint with its slope, place, drawn length and set
// back.
#include "ConnectCommonSteelData.h"
#include "VeskFieldTable.h"

class IVeskOpenGL;
class JointRafterBottomCutElementClass;
class JointRafterBottomElementClass;
class JointRafterSingleElementClass;
class JointRafterTopCutElementClass;
class JointRafterTopElementClass;
class JointRafterWebElementClass;
class JointRafterWeldElementClass;
class ZoziRuvururSystemDataClass;

// Written every time, in this order.
#define VESK_FIELDS_RafterSteelData(X)                            \
  X(double, RafterAngle, 0.0, "RafterAngle", Always)              \
  X(double, RafterDistance, 0.0, "RafterDistance", Always)        \
  X(double, RafterLength, 1000.0, "RafterLength", Always)         \
  X(double, RafterSetBack, 0.0, "RafterSetBack", Always)
VESK_RECORD(RafterSteelDataSaveDataType, VESK_FIELDS_RafterSteelData)

class RafterSteelDataClass : public ConnectCommonSteelDataClass {
  VESK_CLASS(RafterSteelDataClass)
 public:
  explicit RafterSteelDataClass(VeskObjectClass* parent);
  ~RafterSteelDataClass() override;
  QString GetDefaultDescription() const override { return QStringLiteral("Secondary"); }

  double rafterAngle() const { return rafterData.RafterAngle; }
  void setRafterAngle(double v);
  double rafterDistance() const { return rafterData.RafterDistance; }
  void setRafterDistance(double v);
  double rafterLength() const { return rafterData.RafterLength; }
  void setRafterLength(double v);
  double rafterSetBack() const { return rafterData.RafterSetBack; }
  void setRafterSetBack(double v);

  // The rise of the sloped flange faces at the web's two faces (own size).
  double leftTopOffset() const;
  double rightTopOffset() const;
  double leftBottomOffset() const { return rightTopOffset(); }
  double rightBottomOffset() const { return leftTopOffset(); }
  bool drawSingleElement() const;
  // Metres: the sloped rafter of the section in force; the empty box
  // without one.
  TVeskVolumeF boundingVolumeB() const;

  // A fresh set of the always-present pieces (also after an undo restore).
  virtual void DoAfterRestoreItUndoRedo();

  // ---- 3D ----
  // The rafter's pieces and its end welds, in the joint's frame.
  void BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  void SetToRedraw() override;
  void ResetOpenGL() override;
  JointRafterSingleElementClass* rafterSingleElement() const { return p_RafterSingleElement.get(); }
  JointRafterTopElementClass* rafterTopElement() const { return p_RafterTopElement.get(); }
  JointRafterWebElementClass* rafterWebElement() const { return p_RafterWebElement.get(); }
  // The end welds, none until drawn.
  struct EndWelds {
    std::unique_ptr<JointRafterWeldElementClass> webL, webR, flangeTopLong, flangeTopShort, flangeBotLong,
        flangeBotShort;
  };
  const EndWelds& endWelds() const { return p_Welds; }

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  SteelMaterialClass* GetDefaultMaterial() const override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  RafterSteelDataSaveDataType rafterData;

 private:
  void CreatePieces();
  std::unique_ptr<JointRafterTopElementClass> p_RafterTopElement;
  std::unique_ptr<JointRafterTopCutElementClass> p_RafterTopCutElement;
  std::unique_ptr<JointRafterBottomElementClass> p_RafterBottomElement;
  std::unique_ptr<JointRafterBottomCutElementClass> p_RafterBottomCutElement;
  std::unique_ptr<JointRafterWebElementClass> p_RafterWebElement;
  std::unique_ptr<JointRafterSingleElementClass> p_RafterSingleElement;
  EndWelds p_Welds;
};
