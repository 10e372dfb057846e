#pragma once
// The rafter cap plate of a flange joint: one plate over the column top that
// runs on along the rafter's top flange, fixed to each member by bolts or
// welds.
#include <memory>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class IVeskOpenGL;
class JointElementClass;
class JointRafterCapPlateElementClass;
class JointRafterCapPlateWeldElementClass;
class QObject;
class ZoziRuvururSystemDataClass;
struct VeskDimmerSettings;

// Written every time, in this order.
#define VESK_FIELDS_RafterCapPlateData(X)                          \
  X(std::int32_t, Width, 200, "Width", Always)                     \
  X(std::int32_t, Thickness, 16, "Thickness", Always)              \
  X(std::int32_t, YieldStress, 250, "YieldStress", Always)         \
  X(bool, ToApply, false, "ToApply", Always)                       \
  X(std::int32_t, TensileStrength, 410, "TensileStrength", Always)
VESK_RECORD(RafterCapPlateDataSaveDataType, VESK_FIELDS_RafterCapPlateData)

class RafterCapPlateDataClass : public VeskObjectClass {
  VESK_CLASS(RafterCapPlateDataClass)
 public:
  explicit RafterCapPlateDataClass(VeskObjectClass* parent);
  ~RafterCapPlateDataClass() override;

  std::int32_t width() const { return capData.Width; }
  void setWidth(std::int32_t v) { ZURI_PART_SET(capData.Width, v); }
  std::int32_t thickness() const { return capData.Thickness; }
  void setThickness(std::int32_t v) { ZURI_PART_SET(capData.Thickness, v); }
  std::int32_t yieldStress() const { return capData.YieldStress; }
  void setYieldStress(std::int32_t v) { ZURI_PART_SET(capData.YieldStress, v); }
  // fu of the plate for the bearing checks (MPa); 410 for grade 250 plate.
  std::int32_t tensileStrength() const { return capData.TensileStrength; }
  void setTensileStrength(std::int32_t v) { ZURI_PART_SET(capData.TensileStrength, v); }
  bool toApply() const { return capData.ToApply; }
  void setToApply(bool v) { ZURI_PART_SET(capData.ToApply, v); }

  CapPlateColumnDataClass* columnData() const { return p_Column.get(); }
  CapPlateRafterDataClass* rafterData() const { return p_Rafter.get(); }

  // Lengths that place the plate's welds (whole mm), from the rafter angle
  // and the sections in force.
  std::int32_t totalLength() const;
  std::int32_t topColumnOff() const;
  std::int32_t botColumnOff() const;
  std::int32_t botRafterOff() const;
  std::int32_t MaxColumnPlateLength() const;
  std::int32_t MaxRafterPlateLength() const;

  // Plate sizes (code 61), then the bolts of bolted sides (63), then the
  // welds and cuts of welded sides (62).
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, const QString& prefix, bool showError);
  void UpdateDefaultMaterialData(const ZoziRuvururSystemDataClass* systemData);

  void ResetOpenGL();
  void DoAfterRestoreItUndoRedo() {}
  // The plate on the rafter's slope, then each side: the welds of a welded
  // side, the bolts of a bolted one.
  void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  JointElementClass* plateElement();
  enum WeldPiece { ColumnSide, ColumnTop, ColumnCut, RafterSide, RafterTop, RafterCut };
  JointElementClass* weldElement(WeldPiece w) const;

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToRedraw() override;

  RafterCapPlateDataSaveDataType capData;

 private:
  void RedrawPieces();
  bool ValidateWeldedSide(const CapPlateDataClass* side, const QString& description, QString& text) const;
  std::unique_ptr<CapPlateColumnDataClass> p_Column;
  std::unique_ptr<CapPlateRafterDataClass> p_Rafter;
  std::unique_ptr<JointRafterCapPlateElementClass> p_Plate;
  std::unique_ptr<JointRafterCapPlateWeldElementClass> p_Welds[6];
};
