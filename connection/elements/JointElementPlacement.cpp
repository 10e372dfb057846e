/*
 * Turns a list of placement steps into GL calls and draws one piece under them, with a push and
 * pop that keep the steps from reaching the next piece.
 */
#include "JointElementPlacement.h"

#include "JointElement.h"
#include "VeskOpenGLInterface.h"

void ApplyJointSteps(IVeskOpenGL& gl, const std::vector<JointGLStep>& steps) {
  for (const JointGLStep& s : steps) {
    switch (s.kind) {
      case JointGLStep::Move: gl.Translate(s.x * 0.001, s.y * 0.001, s.z * 0.001); break;
      case JointGLStep::TurnX: gl.Rotate(s.x, 1, 0, 0); break;
      case JointGLStep::TurnY: gl.Rotate(s.x, 0, 1, 0); break;
      case JointGLStep::TurnZ: gl.Rotate(s.x, 0, 0, 1); break;
    }
  }
}

void PlaceJointElement(IVeskOpenGL& gl, JointElementClass* element, const ZoziRuvururSystemDataClass* settings,
                       const std::vector<JointGLStep>& steps) {
  // Returning before the push keeps the matrix stack balanced.
  if (!element) return;
  gl.PushMatrix();
  ApplyJointSteps(gl, steps);
  element->BuildOpenGL(gl, settings);
  gl.PopMatrix();
}
