#pragma once
// Coordinate systems and the solids they draw their axes with.
//
// A coordinate system is a plane with local unit axes: every routine that
// turns plan points into plane coordinates and back goes through its
// GlobalToLocal and LocalToGlobal. In the 3D view it draws itself as three
// labelled axis arrows, each a solid line (a cylinder along its local x with
// an optional cone at either end). Lengths and diameters are whole
// millimetres; the 3D view gets metres.
#include <cstdint>
#include <memory>

#include "VeskExceptions.h"
#include "VeskPlane.h"

// The Y axis alignment of a coordinate system projects onto its origin.
class InvalidPlaneException : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

// ---------------------------------------------------------------------------
// Arrow: a cone from a circular base at x = 0 to its tip at x = Length.

#pragma pack(push, 4)
struct VeskArrowSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Diameter = 0;
  std::int32_t Length = 0;
  str30 Symbol{};  // the axis letter drawn beside it
};
#pragma pack(pop)

class VeskArrowClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskArrowClass)
 public:
  explicit VeskArrowClass(VeskObjectClass* parent);

  std::int32_t diameter() const { return arrowData.Diameter; }
  void setDiameter(std::int32_t value);
  std::int32_t length() const { return arrowData.Length; }
  void setLength(std::int32_t value);
  QString symbol() const { return arrowData.Symbol.ToString(); }
  void setSymbol(const QString& value);

  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskArrowSaveDataType arrowData;
};

// ---------------------------------------------------------------------------
// Solid line.

enum SolidLineTypeSet : std::uint8_t { slt_Single, slt_LeftArrow, slt_RightArrow, slt_TwoArrows };

#pragma pack(push, 4)
struct VeskSolidLineSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Length = 0;
  std::int32_t Diameter = 0;
  SolidLineTypeSet LineType = slt_Single;
  TPoint3D Origin;
  TPoint3D Angles;  // degrees about x, y and z
};
#pragma pack(pop)

class VeskSolidLineClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskSolidLineClass)
 public:
  explicit VeskSolidLineClass(VeskObjectClass* parent);
  ~VeskSolidLineClass() override;

  std::int32_t length() const { return lineData.Length; }
  void setLength(std::int32_t value);
  std::int32_t diameter() const { return lineData.Diameter; }
  // The arrow becomes twice as wide and twice as long.
  virtual void setDiameter(std::int32_t value);
  SolidLineTypeSet lineType() const { return lineData.LineType; }
  void setLineType(SolidLineTypeSet value);
  TPoint3D origin() const { return lineData.Origin; }
  void setOrigin(const TPoint3D& value) { lineData.Origin = value; }
  TPoint3D angles() const { return lineData.Angles; }
  void setAngles(const TPoint3D& value) { lineData.Angles = value; }
  VeskArrowClass* arrow() const { return p_Arrow.get(); }
  // Lengths of the cones at the two ends; 0 where the line has none.
  std::int32_t leftArrowLength() const;
  std::int32_t rightArrowLength() const;

  void setColor(TColor value) override;
  void SetToRedraw() override;
  void ResetOpenGL() override;
  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskSolidLineSaveDataType lineData;

 private:
  std::unique_ptr<VeskArrowClass> p_Arrow;
};

using VeskSolidLineListClass = VeskOwningList<VeskSolidLineClass>;

// ---------------------------------------------------------------------------
// Coordinate system.

#pragma pack(push, 4)
struct VeskCoordinateSystemSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Diameter = 0;
  bool CentreLines = false;          // axes centred on the origin rather than starting there
  TPoint3D XAxisAlignment;           // kept, not used by the axes
  TPoint3D YAxisAlignment{0, 1, 0};  // the local y axis points towards it
  bool DrawAsCoordinateSystem = true;
};
#pragma pack(pop)

class VeskCoordinateSystemClass : public VeskPlaneClass {
  VESK_CLASS(VeskCoordinateSystemClass)
 public:
  explicit VeskCoordinateSystemClass(VeskObjectClass* parent = nullptr);
  ~VeskCoordinateSystemClass() override;

  // Local 2D coordinates of a global point (its distance from the plane is
  // dropped) and back. Raise InvalidPlaneException when the axes are not
  // defined.
  TPointF GlobalToLocal(const TPoint3D& pt);
  TPoint3D LocalToGlobal(const TPointF& pt);
  TPoint3D LocalToGlobal(const TPoint3D& pt);

  TPoint3D unitXVector();
  TPoint3D unitYVector();
  TPoint3D unitZVector();
  TPoint3D actualOrigin();

  std::int32_t lengthX() const;
  void setLengthX(std::int32_t value);
  std::int32_t lengthY() const;
  void setLengthY(std::int32_t value);
  std::int32_t lengthZ() const;
  void setLengthZ(std::int32_t value);
  std::int32_t diameter() const { return csData.Diameter; }
  void setDiameter(std::int32_t value);
  bool centreLines() const { return csData.CentreLines; }
  void setCentreLines(bool value);
  TPoint3D xAxisAlignment() const { return csData.XAxisAlignment; }
  void setXAxisAlignment(const TPoint3D& value);
  TPoint3D yAxisAlignment() const { return csData.YAxisAlignment; }
  void setYAxisAlignment(const TPoint3D& value);
  bool drawAsCoordinateSystem() const { return csData.DrawAsCoordinateSystem; }
  void setDrawAsCoordinateSystem(bool value) { csData.DrawAsCoordinateSystem = value; }
  VeskSolidLineClass* xArrowLine() const { return p_XArrowLine.get(); }
  VeskSolidLineClass* yArrowLine() const { return p_YArrowLine.get(); }
  VeskSolidLineClass* zArrowLine() const { return p_ZArrowLine.get(); }

  // Uy towards the projection of origin + YAxisAlignment, Uz along the
  // normal, Ux = Uy x Uz.
  void CalculateAxes() override;
  void SetToRedraw() override;
  void ResetOpenGL() override;
  // The three axis arrows with their letters, or the plane's own faces.
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  // After the plane's children: "XAxisAlignment" and "YAxisAlignment".
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskCoordinateSystemSaveDataType csData;

 private:
  void BuildAxisLabels(IVeskOpenGL& gl, const TVeskDrawSettings& settings, const SphericalType angles[3]);

  std::unique_ptr<VeskSolidLineClass> p_XArrowLine;
  std::unique_ptr<VeskSolidLineClass> p_YArrowLine;
  std::unique_ptr<VeskSolidLineClass> p_ZArrowLine;
  TPoint3D p_actualOrigin;
  TPoint3D p_Ux, p_Uy, p_Uz;
  double p_dotProducts[3] = {0, 0, 0};
  int p_RestoreIndex = 0;
};
