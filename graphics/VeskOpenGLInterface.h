#pragma once
// What a drawable object needs of a 3D view to put itself into it. The view
// implements it over OpenGL; each model object compiles its 3D faces into a
// display list of its own and calls that list in every render and picking
// pass. Objects place themselves in metres (model millimetres x 0.001).
#include <cstdint>
#include <functional>

#include <QList>
#include <QString>

#include "VeskGeometryTypes.h"

class QFont;
class QImage;

enum class VeskGLCapability : std::uint8_t {
  ColorMaterial,
  PointSmooth,
  LineSmooth,
  DepthTest,
  CullFace,
  Lighting,
  Blend,
  PolygonSmooth,
};

enum class VeskGLPrimitive : std::uint8_t {
  LineStrip,
  LineLoop,
  Triangles,
  TriangleStrip,
  TriangleFan,
};

class IVeskOpenGL {
 public:
  virtual ~IVeskOpenGL() = default;

  // Solid: faces culled and polygons filled front and back; otherwise no
  // culling and polygons drawn as outlines.
  virtual void setDrawSolid(bool solid) = 0;

  // Display lists, named by the drawing object.
  virtual bool IsList(std::uint32_t list) = 0;
  virtual void DeleteList(std::uint32_t list) = 0;
  virtual void NewList(std::uint32_t list) = 0;  // compile only
  virtual void EndList() = 0;
  virtual void CallList(std::uint32_t list) = 0;

  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void Translate(double x, double y, double z) = 0;
  virtual void Rotate(double angle, double x, double y, double z) = 0;  // degrees

  virtual void Enable(VeskGLCapability capability) = 0;
  virtual void Disable(VeskGLCapability capability) = 0;
  // Front faces' ambient and diffuse follow the current colour.
  virtual void ColorMaterialFrontAmbientAndDiffuse() = 0;
  virtual void PolygonModeFillFrontAndBack() = 0;
  // Source alpha and one minus source alpha.
  virtual void BlendSourceAlpha() = 0;

  virtual void Color(double red, double green, double blue) = 0;
  virtual void Color(double red, double green, double blue, double alpha) = 0;
  virtual void Normal(double x, double y, double z) = 0;
  virtual void Begin(VeskGLPrimitive primitive) = 0;
  virtual void End() = 0;
  virtual void Vertex(double x, double y, double z) = 0;
  virtual void TexCoord(double s, double t) = 0;
  // The selection name picking reports for what is drawn next.
  virtual void LoadName(std::uint32_t name) = 0;

  // Tessellates one polygon of one contour with the odd winding rule (holes
  // joined to the outline by a slit are part of the contour) and hands the
  // triangles back through the callbacks. The tessellator is freed even when a
  // callback raises.
  virtual void TessellateContour(const QList<TPoint3Dd>& contour,
                                 const std::function<void(VeskGLPrimitive)>& begin,
                                 const std::function<void(const TPoint3Dd&)>& vertex,
                                 const std::function<void()>& end) = 0;

  // ---- sizes on screen and labels ----
  // The answers of a view that has no height or no screen resolution.
  // World size of one screen pixel at the camera's distance.
  virtual double GetDotSize() const { return 1.0; }
  // The view length that a size in points (1/72 inch) covers at the camera's
  // distance.
  virtual double GetRealSizeByPoint(double /*points*/) const { return 1.0; }
  // Text facing the viewer at the current position, its height in view units.
  virtual void DrawFacingText(const QString& /*text*/, const QFont& /*font*/, double /*height*/) {}
  // Front faces wound clockwise (labels) or counter-clockwise (everything else).
  virtual void FrontFaceClockwise(bool /*clockwise*/) {}
  // Base added to the glyph list numbers of the text drawn next.
  virtual void ListBase(std::uint32_t /*base*/) {}
  // Loads the picture as the 2D texture of what is drawn next; false when
  // the view draws no textures.
  virtual bool BindTexture2D(const QImage& /*image*/) { return false; }
  virtual void SetTexturing(bool /*on*/) {}
};
