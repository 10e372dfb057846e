#pragma once
// An end plate of a joint, on the rafter or on the column: its outline,
// thickness and strengths, whether it is welded to the column, the edge
// distances the joint's geometry derives, and its weld.
#include <memory>

#include "ConnectionPartTypes.h"
#include "ConnectionPartValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "WeldData.h"

class IVeskOpenGL;
class JointElementClass;
class ZoziRuvururSystemDataClass;

// The first eleven and TensileStrength are written every time, in this
// order; the edge distances are derived by the joint's geometry and travel
// in snapshots only.
#define VESK_FIELDS_EndPlateData(X)                                          \
  X(std::int32_t, Width, 150, "Width", Always)                               \
  X(std::int32_t, Depth, 0, "Depth", Always)                                 \
  X(std::int32_t, Diameter, 300, "Diameter", Always)                         \
  X(std::int32_t, TopExtension, 0, "TopExtension", Always)                   \
  X(std::int32_t, BottomExtension, 0, "BottomExtension", Always)             \
  X(std::int32_t, Thickness, 16, "Thickness", Always)                        \
  X(std::int32_t, YieldStress, 250, "YieldStress", Always)                   \
  X(PlateShapeTypeSet, PlateShape, pst_Rectangle, "PlateShape", Always)      \
  X(bool, WeldToColumn, false, "WeldToColumn", Always)                       \
  X(bool, WeldSideToColumn, true, "WeldSideToColumn", Always)                \
  X(bool, WeldEndToColumn, true, "WeldEndToColumn", Always)                  \
  X(std::int32_t, TensileStrength, 410, "TensileStrength", Always)           \
  X(std::int32_t, TopEndEdgeDistance, 0, "TopEndEdgeDistance", Never)        \
  X(std::int32_t, TopEndEdgeDistance2, 0, "TopEndEdgeDistance2", Never)      \
  X(std::int32_t, TopSideEdgeDistance, 0, "TopSideEdgeDistance", Never)      \
  X(std::int32_t, BottomEndEdgeDistance, 0, "BottomEndEdgeDistance", Never)  \
  X(std::int32_t, BottomEndEdgeDistance2, 0, "BottomEndEdgeDistance2", Never) \
  X(std::int32_t, BottomSideEdgeDistance, 0, "BottomSideEdgeDistance", Never)
VESK_RECORD(EndPlateDataSaveDataType, VESK_FIELDS_EndPlateData)

class EndPlateDataClass : public VeskObjectClass {
  VESK_CLASS(EndPlateDataClass)
 public:
  explicit EndPlateDataClass(VeskObjectClass* parent);
  ~EndPlateDataClass() override;

  std::int32_t width() const { return plateData.Width; }
  void setWidth(std::int32_t v) { ZURI_PART_SET(plateData.Width, v); }
  std::int32_t depth() const { return plateData.Depth; }
  void setDepth(std::int32_t v) { ZURI_PART_SET(plateData.Depth, v); }
  std::int32_t diameter() const { return plateData.Diameter; }
  void setDiameter(std::int32_t v) { ZURI_PART_SET(plateData.Diameter, v); }
  PlateShapeTypeSet plateShape() const { return plateData.PlateShape; }
  void setPlateShape(PlateShapeTypeSet v) { ZURI_PART_SET(plateData.PlateShape, v); }
  std::int32_t topExtension() const { return plateData.TopExtension; }
  void setTopExtension(std::int32_t v) { ZURI_PART_SET(plateData.TopExtension, v); }
  std::int32_t bottomExtension() const { return plateData.BottomExtension; }
  void setBottomExtension(std::int32_t v) { ZURI_PART_SET(plateData.BottomExtension, v); }
  std::int32_t thickness() const { return plateData.Thickness; }
  void setThickness(std::int32_t v) { ZURI_PART_SET(plateData.Thickness, v); }
  std::int32_t yieldStress() const { return plateData.YieldStress; }  // MPa
  void setYieldStress(std::int32_t v) { ZURI_PART_SET(plateData.YieldStress, v); }
  // fu of the plate for the bearing checks (MPa); 410 for grade 250 plate
  // (AS/NZS 3678, AS 4100 Table 2.1).
  std::int32_t tensileStrength() const { return plateData.TensileStrength; }
  void setTensileStrength(std::int32_t v) { ZURI_PART_SET(plateData.TensileStrength, v); }
  bool weldToColumn() const { return plateData.WeldToColumn; }
  void setWeldToColumn(bool v) { ZURI_PART_SET(plateData.WeldToColumn, v); }
  bool weldSideToColumn() const { return plateData.WeldSideToColumn; }
  void setWeldSideToColumn(bool v) { ZURI_PART_SET(plateData.WeldSideToColumn, v); }
  bool weldEndToColumn() const { return plateData.WeldEndToColumn; }
  void setWeldEndToColumn(bool v) { ZURI_PART_SET(plateData.WeldEndToColumn, v); }

  // Welded to the column: the rafter end plate decides for the column end
  // plate of an apex joint.
  virtual bool needWeldToColumn() const { return plateData.WeldToColumn; }

  WeldDataClass* weldData() const { return p_Weld.get(); }

  virtual void ResetOpenGL();
  virtual void DoAfterRestoreItUndoRedo() {}
  // The plate at its element's place, with its bolt holes.
  virtual void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  void SetToRedraw() override;
  JointElementClass* plateElement();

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

  EndPlateDataSaveDataType plateData;

 protected:
  virtual std::unique_ptr<JointElementClass> NewPlateElement();

 private:
  std::unique_ptr<JointElementClass> p_Element;
  // The welds to the column: along the sides, across the ends, or round a
  // circular base plate.
  std::unique_ptr<JointElementClass> p_SideWeld, p_EndWeld, p_CircleWeld;
  void BuildWeldsToColumn(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* systemData);
  std::unique_ptr<WeldDataClass> p_Weld;
};
