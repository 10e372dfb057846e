#pragma once
// The web of a steel beam or column member in the 3D view, in three parts:
// before, over and after the region of the member's holes, so the holes can
// be cut into the middle part. The member creates it when it is drawn and
// refreshes its values each time; it is not stored.
#include <cstdint>
#include <memory>

#include "SteelWebElement.h"
#include "VeskFace.h"

#pragma pack(push, 4)
struct SteelWebSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t HoleLeftOffset = 0;   // member start to the hole region, mm
  std::int32_t HoleRightOffset = 0;  // hole region to the member end, mm
};
#pragma pack(pop)

// Depth is the web depth, Width the member length, Length the web thickness.
class SteelWebClass : public VeskSelectableElementClass {
 public:
  explicit SteelWebClass(VeskObjectClass* parent);
  ~SteelWebClass() override;

  std::int32_t holeLeftOffset() const { return webData.HoleLeftOffset; }
  void setHoleLeftOffset(std::int32_t value) { webData.HoleLeftOffset = value; }
  std::int32_t holeRightOffset() const { return webData.HoleRightOffset; }
  void setHoleRightOffset(std::int32_t value) { webData.HoleRightOffset = value; }
  SteelMaterialSizeClass* materialCode() const { return p_MaterialCode; }
  void setMaterialCode(SteelMaterialSizeClass* value) { p_MaterialCode = value; }
  // The holes' outline in web coordinates: x along the member, y up the web.
  VeskFaceClass& holeFace() { return *p_HoleFace; }
  SteelWebElementClass* leftElement() const { return p_Left.get(); }
  SteelWebElementClass* centreElement() const { return p_Centre.get(); }
  SteelWebElementClass* rightElement() const { return p_Right.get(); }

  // Sizes the three parts; none without a linked size.
  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  void SetToRedraw() override;

  SteelWebSaveDataType webData;

 private:
  SteelWebElementClass& Element(std::unique_ptr<SteelWebElementClass>& element);

  SteelMaterialSizeClass* p_MaterialCode = nullptr;
  std::unique_ptr<VeskFaceClass> p_HoleFace;
  std::unique_ptr<SteelWebElementClass> p_Left, p_Centre, p_Right;
};
