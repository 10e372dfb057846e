#pragma once
// The column section of a connection member with the crop of its two ends
// and its drawn length.
#include "ConnectCommonSteelData.h"
#include "VeskFieldTable.h"

class QObject;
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
};
