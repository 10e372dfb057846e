#pragma once
// The framing plan as a 3D view's drawing object: the viewers build a
// selectable object with the draw settings alone, while the model builds
// itself with the bracing settings it was loaded with.
#include "VeskSelectableObject.h"

class VeskBracingModelClass;

class BracingFramingView : public VeskSelectableObjectClass {
 public:
  explicit BracingFramingView(VeskBracingModelClass& model);
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  using VeskSelectableObjectClass::BuildOpenGL;
  void ResetOpenGL() override;
  TVeskVolumeF boundingVolume() const override;
  QString name() const override;

 private:
  VeskBracingModelClass& p_Model;
};
