#pragma once
// How owners put their pieces into the 3D view: one push, the steps in the
// order issued (the last acts first on the piece), the piece, one pop.
// Translations are given in millimetres and issued in metres.
#include <memory>
#include <vector>

class IVeskOpenGL;
class JointElementClass;
class ZoziRuvururSystemDataClass;

struct JointGLStep {
  enum Kind { Move, TurnX, TurnY, TurnZ } kind = Move;
  double x = 0, y = 0, z = 0;  // the move, or the angle in x
};
inline JointGLStep JT(double x, double y, double z) { return {JointGLStep::Move, x, y, z}; }
inline JointGLStep JRx(double a) { return {JointGLStep::TurnX, a, 0, 0}; }
inline JointGLStep JRy(double a) { return {JointGLStep::TurnY, a, 0, 0}; }
inline JointGLStep JRz(double a) { return {JointGLStep::TurnZ, a, 0, 0}; }

// The steps alone, in the current matrix.
void ApplyJointSteps(IVeskOpenGL& gl, const std::vector<JointGLStep>& steps);
void PlaceJointElement(IVeskOpenGL& gl, JointElementClass* element, const ZoziRuvururSystemDataClass* settings,
                       const std::vector<JointGLStep>& steps);

// A weld piece is made when first needed and kept while it is drawn.
template <class T, class... Args>
T* NeedJointElement(std::unique_ptr<T>& slot, Args&&... args) {
  if (!slot) slot = std::make_unique<T>(std::forward<Args>(args)...);
  return slot.get();
}
