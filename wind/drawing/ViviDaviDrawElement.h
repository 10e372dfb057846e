#pragma once
// The small solids a free-standing roof is built of in the 3D view: posts
// and roof plates, each a rectangular profile (Width x Depth, mm) extruded
// along its Length, whose ends may be cut by a plane so that a post's top
// follows the roof slope and two plates meet at the ridge or trough. They
// size themselves from the free roof of the wind mark they belong to; the
// free roof places them.
#include "VeskGeometryTypes.h"
#include "VeskSelectableObject.h"

class VeskPlaneClass;
class ViviDaviFreeRoofDataClass;

#pragma pack(push, 4)
struct WindDrawElementSaveDataType {
  std::int32_t recordSize = 0;
  double Length = 0;
  double Depth = 0;
  double Width = 0;
  double ICuttingAngle = 0;
  double JCuttingAngle = 0;
  double RotationAngle = 0;  // kept, not used
  double INodeOffset = 0;
  double JNodeOffset = 0;
  TPoint3D TransPoint;
  std::int32_t TopExtension = 0;  // kept, not used
  bool INodeCutting = false;
  bool JNodeCutting = false;
  bool TranslateX = true;
};
#pragma pack(pop)

class WindDrawElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(WindDrawElementClass)
 public:
  explicit WindDrawElementClass(VeskObjectClass* parent);

  double length() const { return elementData.Length; }
  void setLength(double v) { elementData.Length = v; }
  double depth() const { return elementData.Depth; }
  void setDepth(double v) { elementData.Depth = v; }
  double width() const { return elementData.Width; }
  void setWidth(double v) { elementData.Width = v; }
  double rotationAngle() const { return elementData.RotationAngle; }
  void setRotationAngle(double v) { elementData.RotationAngle = v; }
  double INodeOffset() const { return elementData.INodeOffset; }
  void setINodeOffset(double v) { elementData.INodeOffset = v; }
  double JNodeOffset() const { return elementData.JNodeOffset; }
  void setJNodeOffset(double v) { elementData.JNodeOffset = v; }
  TPoint3D transPoint() const { return elementData.TransPoint; }
  void setTransPoint(const TPoint3D& v) { elementData.TransPoint = v; }
  std::int32_t topExtension() const { return elementData.TopExtension; }
  void setTopExtension(std::int32_t v) { elementData.TopExtension = v; }
  bool translateX() const { return elementData.TranslateX; }
  void setTranslateX(bool v) { elementData.TranslateX = v; }
  bool startCut() const;
  bool endCut() const;

  // The colour of every face (the wind settings' post or roof colour).
  void setFaceColour(TColor colour) { p_FaceColour = colour; }
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;

  // The sizes from the free roof of the wind mark above it; without one
  // they stay.
  void UpdateDimensions() { CalculateDimensions(); }
  virtual void ApplyStartCuttingPlane(VeskPlaneClass& plane) const;
  virtual void ApplyEndCuttingPlane(VeskPlaneClass& plane) const;

  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  WindDrawElementSaveDataType elementData;

 protected:
  virtual void CalculateDimensions() {}
  // The free roof of the first wind mark among the ancestors, or none.
  const ViviDaviFreeRoofDataClass* FreeRoof() const;

 private:
  TColor p_FaceColour = 0;
};

class WindPostElementClass : public WindDrawElementClass {
  VESK_CLASS(WindPostElementClass)
 public:
  using WindDrawElementClass::WindDrawElementClass;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;

 protected:
  void CalculateDimensions() override;
};
class WindPostLeftElementClass : public WindPostElementClass {
  VESK_CLASS(WindPostLeftElementClass)
 public:
  using WindPostElementClass::WindPostElementClass;
};
class WindPostRightElementClass : public WindPostElementClass {
  VESK_CLASS(WindPostRightElementClass)
 public:
  using WindPostElementClass::WindPostElementClass;
};

class WindRoofElementClass : public WindDrawElementClass {
  VESK_CLASS(WindRoofElementClass)
 public:
  using WindDrawElementClass::WindDrawElementClass;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;

 protected:
  void CalculateDimensions() override;
};
class WindRoofLeftElementClass : public WindRoofElementClass {
  VESK_CLASS(WindRoofLeftElementClass)
 public:
  using WindRoofElementClass::WindRoofElementClass;
};
class WindRoofRightElementClass : public WindRoofElementClass {
  VESK_CLASS(WindRoofRightElementClass)
 public:
  using WindRoofElementClass::WindRoofElementClass;
};
