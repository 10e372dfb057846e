#pragma once
// One part of the web of a steel member: a rectangle Depth by Width extruded
// over its Length; the centre part has the web's holes cut into its top edge.
#include <cstdint>

#include "VeskSectionElement.h"

class SteelMaterialSizeClass;
class SteelWebClass;

#pragma pack(push, 4)
struct SteelWebElementSaveDataType {
  std::int32_t recordSize = 0;
  double Offset = 0;          // from the web's start, mm
  bool IgnoreOffset = false;  // end planes from the element's cutting planes
};
#pragma pack(pop)

class SteelWebElementClass : public VeskSelectableElementClass {
 public:
  SteelWebElementClass(VeskObjectClass* parent, SteelWebClass* web);

  double offset() const { return webElementData.Offset; }
  void setOffset(double value) { webElementData.Offset = value; }
  bool ignoreOffset() const { return webElementData.IgnoreOffset; }
  void setIgnoreOffset(bool value) { webElementData.IgnoreOffset = value; }
  SteelMaterialSizeClass* materialCode() const { return p_MaterialCode; }
  void setMaterialCode(SteelMaterialSizeClass* value) { p_MaterialCode = value; }

  bool UpdateDrawingPoints() override;
  // With IgnoreOffset and a cutting plane: that plane's normal through the
  // element's own start (end), aligned on its edges as the cut asks.
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;

  SteelWebElementSaveDataType webElementData;

 private:
  SteelWebClass* p_Web;
  SteelMaterialSizeClass* p_MaterialCode = nullptr;
};
