#pragma once
// What a 3D view draws for a frame model: its nodes and spans, each span
// under its own selection name so that a pick finds it again. The frame
// models are made anew by the frame model editor's Cancel and by Undo: a
// scene whose model was freed draws and picks nothing.
#include <cstdint>

#include "VeskObjectLink.h"
#include "VeskSelectableObject.h"

class VeskCompFrameModelClass;
class VeskCompFrameMemberSpanClass;

class FrameModelScene : public VeskSelectableObjectClass {
 public:
  explicit FrameModelScene(VeskCompFrameModelClass* frameModel);

  // None once the model is freed.
  VeskCompFrameModelClass* frameModel() const { return p_FrameModel.get(); }
  // Whether this scene draws fm, a live model; never for none.
  bool Shows(const VeskCompFrameModelClass* fm) const { return fm && p_FrameModel.get() == fm; }
  // The span a pick reported; none for any other name.
  VeskCompFrameMemberSpanClass* SpanOfPick(int selectionName) const;

  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;
  TVeskVolumeF boundingVolume() const override;

 private:
  VeskObjectLink<VeskCompFrameModelClass> p_FrameModel;  // not owned
};
