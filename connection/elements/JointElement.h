#pragma once
// The 3D pieces of a joint. An element holds a flat outline in its own XY
// plane (millimetres), extrudes it along its X axis by its Length, may cut
// either end with an inclined plane and hands the faces, in metres, to the
// drawing base. Elements never place themselves: their owner pushes the
// matrix, moves it to the element's place and calls BuildOpenGL. They read
// the joint and the member through their parents and are never saved with
// the model: the owners create them anew.
#include <cstdint>

#include "ConnectionPartTypes.h"
#include "VeskGeometryTypes.h"
#include "VeskSelectableObject.h"

class SteelDataClass;
struct JointWeldShape;
class VeskPlaneClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururSystemDataClass;

#pragma pack(push, 4)
struct JointElementSaveDataType {
  std::int32_t recordSize = 0;
  double Length = 0;  // along X (the extrusion); a plate's thickness
  double Depth = 0;   // of a rectangular outline below its top edge
  double Width = 0;   // of a rectangular outline across
  double ICuttingAngle = 0;
  double JCuttingAngle = 0;
  double RotationAngle = 0;  // about Z, applied by the owner
  double INodeOffset = 0;
  double JNodeOffset = 0;
  TPoint3D TransPoint;  // placement in the owner's frame, mm
  std::int32_t TopExtension = 0;
  bool INodeCutting = false;
  bool JNodeCutting = false;
  bool TranslateX = true;  // centre the outline across its width
};
#pragma pack(pop)

// The sizes of a section in millimetres, read once per rebuild.
struct JointSection {
  bool isSet = false;
  SteelType kind = NotDef;
  double D = 0, B = 0, tf = 0, tw = 0, r = 0;
  bool channel() const { return kind == CH; }
  bool rectang() const { return kind == RHS || kind == SHS; }
  bool circle() const { return kind == CHS || kind == RB; }
  bool iBeam() const { return kind == UB || kind == UC || kind == TFB; }
  bool invertT() const { return kind == IT; }
};
JointSection JointSectionOf(const SteelDataClass* steel);

// The colour of a piece without the data it shows: blue (0x00BBGGRR).
constexpr TColor JointElementFallbackColor = 0xFF0000;

class JointElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(JointElementClass)
 public:
  explicit JointElementClass(VeskObjectClass* parent);

  double length() const { return elementData.Length; }
  void setLength(double v) { elementData.Length = v; }
  double depth() const { return elementData.Depth; }
  void setDepth(double v) { elementData.Depth = v; }
  double width() const { return elementData.Width; }
  void setWidth(double v) { elementData.Width = v; }
  std::int32_t topExtension() const { return elementData.TopExtension; }
  void setTopExtension(std::int32_t v) { elementData.TopExtension = v; }
  double rotationAngle() const { return elementData.RotationAngle; }
  void setRotationAngle(double v) { elementData.RotationAngle = v; }
  double INodeOffset() const { return elementData.INodeOffset; }
  void setINodeOffset(double v) { elementData.INodeOffset = v; }
  double JNodeOffset() const { return elementData.JNodeOffset; }
  void setJNodeOffset(double v) { elementData.JNodeOffset = v; }
  TPoint3D transPoint() const { return elementData.TransPoint; }
  void setTransPoint(const TPoint3D& v) { elementData.TransPoint = v; }
  bool translateX() const { return elementData.TranslateX; }
  void setTranslateX(bool v) { elementData.TranslateX = v; }

  // The planes of the two end cuts; none here.
  virtual void ApplyStartCuttingPlane(VeskPlaneClass& plane) const;
  virtual void ApplyEndCuttingPlane(VeskPlaneClass& plane) const;
  // Reads the sizes, cuts and placement from the joint and the member;
  // leaves the record as it is without them.
  virtual void UpdateElementData() {}
  // The extrusion of the outline faces with the end cuts.
  bool UpdateFacePoints() override;
  // One colour for the whole piece, from the connection settings.
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  // The owner's call: the connection settings give the colours.
  void BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings);
  using VeskSelectableObjectClass::BuildOpenGL;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  JointElementSaveDataType elementData;

 protected:
  // The piece's colour with the settings in force (none outside a build).
  virtual TColor PieceColor(const ZoziRuvururSystemDataClass* settings, const TVeskDrawSettings& draw,
                            const VeskFaceClass* face) const;
  ZoziRuvururJointClass* joint() const;
  ZoziRuvururMemberClass* member() const;
  // Normal (-cos a, -sin a, 0) through origin: x = x0 - (y - y0) tan a.
  static void SetCuttingPlane(VeskPlaneClass& plane, double angle, const TPoint3D& origin);
  // (0, 0), (Width, 0), (Width, -Depth), (0, -Depth), (0, 0).
  VeskFaceClass* AddRectangleOutline();
  static void AddPoint(VeskFaceClass& face, double x, double y);
  // The weld pieces' outline: their element data, then their section.
  bool WeldOutline(const JointWeldShape& shape);
  // Colour of a section's size; the fallback without one.
  static TColor SectionColor(const SteelDataClass* steel, const TVeskDrawSettings& draw);
  // Weld pieces are drawn in the settings' weld colour, whatever their base.
  void MarkAsWeld() { p_Weld = true; }

 private:
  const ZoziRuvururSystemDataClass* p_Settings = nullptr;
  bool p_Weld = false;
};

// Extrudes the outline faces of a piece by L along X into its 3D faces
// (metres), centred across its width when asked, each end cut by its plane
// when one is given. Joint and bolt pieces share it.
void ExtrudeJointOutlines(VeskSelectableObjectClass& piece, const TVeskRectF& bounds, double L, bool centre,
                          const VeskPlaneClass* startPlane, const VeskPlaneClass* endPlane);

// A cosine kept away from zero, so that a division by it stays finite.
double JointSafeCos(double degrees);
