/*
 * Hands a 3D view the nodes and spans of one frame model and turns a picked selection name back
 * into a span. BuildOpenGL loads the same displayListName that SpanOfPick later searches for, so
 * the two must stay in step. Each method first tests the link, which goes empty once the model is
 * freed.
 */
#include "FrameModelScene.h"

#include "VeskCompFrameModel.h"
#include "VeskOpenGLInterface.h"

FrameModelScene::FrameModelScene(VeskCompFrameModelClass* frameModel)
    : VeskSelectableObjectClass(frameModel) {
  p_FrameModel = frameModel;
}

// A linear search; the first matching span wins.
VeskCompFrameMemberSpanClass* FrameModelScene::SpanOfPick(int selectionName) const {
  if (!p_FrameModel || selectionName <= 0) return nullptr;
  for (int i = 1; i <= p_FrameModel->numberOfMemberSpans(); ++i)
    if (VeskCompFrameMemberSpanClass* s = p_FrameModel->GetMemberSpan(i);
        s && s->displayListName() == std::uint32_t(selectionName))
      return s;
  return nullptr;
}

void FrameModelScene::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  if (!p_FrameModel) return;
  for (int i = 1; i <= p_FrameModel->numberOfNodes(); ++i) p_FrameModel->GetNode(i)->BuildOpenGL(gl, settings);
  for (int i = 1; i <= p_FrameModel->numberOfMemberSpans(); ++i) {
    VeskCompFrameMemberSpanClass* s = p_FrameModel->GetMemberSpan(i);
    // The span draws no name of its own: without this a pick would report
    // the node drawn last.
    gl.LoadName(s->displayListName());
    s->BuildOpenGL(gl, settings);
  }
  // Zero is the name SpanOfPick refuses, so whatever is drawn afterwards cannot pass for the last
  // span.
  gl.LoadName(0);
}

TVeskVolumeF FrameModelScene::boundingVolume() const {
  return p_FrameModel ? p_FrameModel->boundingVolume() : VeskSelectableObjectClass::boundingVolume();
}
