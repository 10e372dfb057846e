#pragma once
// What a 3D view draws for a frame model: its nodes and spans, each span
// under its own selection name so that a pick finds it again.
#include <cstdint>

#include "VeskSelectableObject.h"

class VeskCompFrameModelClass;
class VeskCompFrameMemberSpanClass;

class FrameModelScene : public VeskSelectableObjectClass {
 public:
  explicit FrameModelScene(VeskCompFrameModelClass* frameModel);

  VeskCompFrameModelClass* frameModel() const { return p_FrameModel; }
  // The span a pick reported; none for any other name.
  VeskCompFrameMemberSpanClass* SpanOfPick(int selectionName) const;

  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  TVeskVolumeF boundingVolume() const override;

 private:
  VeskCompFrameModelClass* p_FrameModel;  // not owned
};
