/*
 * Each override has an empty body, apart from IsList's fixed answer, and no state is kept, so
 * calls may come in any order, an End without its Begin included.
 */
#pragma once
// A 3D view that does nothing: test views derive from it and record only
// the calls their test looks at.
#include "VeskOpenGLInterface.h"

class SilentOpenGL : public IVeskOpenGL {
 public:
  void setDrawSolid(bool) override {}
  // False even after NewList with the same number, so a caller that asks first finds no list to
  // reuse.
  bool IsList(std::uint32_t) override { return false; }
  void DeleteList(std::uint32_t) override {}
  void NewList(std::uint32_t) override {}
  void EndList() override {}
  void CallList(std::uint32_t) override {}
  void PushMatrix() override {}
  void PopMatrix() override {}
  void Translate(double, double, double) override {}
  void Rotate(double, double, double, double) override {}
  void Enable(VeskGLCapability) override {}
  void Disable(VeskGLCapability) override {}
  void ColorMaterialFrontAmbientAndDiffuse() override {}
  void PolygonModeFillFrontAndBack() override {}
  void BlendSourceAlpha() override {}
  // A derived view that overrides one Color hides the other for calls made through its own type;
  // calls through IVeskOpenGL still reach both.
  void Color(double, double, double) override {}
  void Color(double, double, double, double) override {}
  void Normal(double, double, double) override {}
  void Begin(VeskGLPrimitive) override {}
  void End() override {}
  void Vertex(double, double, double) override {}
  void TexCoord(double, double) override {}
  void LoadName(std::uint32_t) override {}
  // The callbacks are never run, so a contour yields no primitive or vertex unless a derived view
  // overrides this.
  void TessellateContour(const QList<TPoint3Dd>&, const std::function<void(VeskGLPrimitive)>&,
                         const std::function<void(const TPoint3Dd&)>&, const std::function<void()>&) override {}
};
