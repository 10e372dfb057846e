#pragma once
// A doubler plate that stiffens the column flange where the top or bottom
// bolts pull on it.
#include <memory>

#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class IVeskOpenGL;
class JointElementClass;
class ZoziRuvururSystemDataClass;

// Written every time, in this order.
#define VESK_FIELDS_DoublerPlateData(X)                      \
  X(std::int32_t, Thickness, 12, "Thickness", Always)        \
  X(std::int32_t, PlateLength, 100, "PlateLength", Always)   \
  X(std::int32_t, YieldStress, 250, "YieldStress", Always)   \
  X(bool, ToApply, true, "ToApply", Always)
VESK_RECORD(DoublerPlateDataSaveDataType, VESK_FIELDS_DoublerPlateData)

class DoublerPlateDataClass : public VeskObjectClass {
  VESK_CLASS(DoublerPlateDataClass)
 public:
  explicit DoublerPlateDataClass(VeskObjectClass* parent);
  ~DoublerPlateDataClass() override;

  std::int32_t thickness() const { return plateData.Thickness; }
  void setThickness(std::int32_t v) { ZURI_PART_SET(plateData.Thickness, v); }
  std::int32_t plateLength() const { return plateData.PlateLength; }
  void setPlateLength(std::int32_t v) { ZURI_PART_SET(plateData.PlateLength, v); }
  std::int32_t yieldStress() const { return plateData.YieldStress; }
  void setYieldStress(std::int32_t v) { ZURI_PART_SET(plateData.YieldStress, v); }
  bool toApply() const { return plateData.ToApply; }
  void setToApply(bool v) { ZURI_PART_SET(plateData.ToApply, v); }

  void ResetOpenGL();
  void DoAfterRestoreItUndoRedo() {}
  // The plate beside the web, and its mirror on the other side of an I or
  // hollow section, when the bolts beside it pass it.
  void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  void SetToRedraw() override;
  JointElementClass* plateElement();

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  DoublerPlateDataSaveDataType plateData;

 private:
  std::unique_ptr<JointElementClass> p_Element;
};
