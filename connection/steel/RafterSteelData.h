#pragma once
// The rafter section of a joint with its slope, place, drawn length and set
// back.
#include "ConnectCommonSteelData.h"
#include "VeskFieldTable.h"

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

  virtual void DoAfterRestoreItUndoRedo() {}

  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
  SteelMaterialClass* GetDefaultMaterial() const override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  RafterSteelDataSaveDataType rafterData;
};
