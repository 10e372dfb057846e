#pragma once
// Placing the outline faces of a member's parts on the member drawing.
#include "VeskCompMemberInterfaces.h"
#include "VeskFace.h"
#include "VeskMaths.h"

namespace member_part_drawing {

// Moves a face by the point (x, y) turned by the drawing's pitch.
inline void MoveByPitched(VeskFaceClass& face, double x, double y, double pitch) {
  const double c = CosDeg(pitch), s = SinDeg(pitch);
  face.Translate(TPoint3D{float(x * c - y * s), float(x * s + y * c), 0});
}

// Scales a part's heights from its depth to the depth drawn; a part of no
// depth stays as it is.
inline void ScaleToDrawnDepth(const IVeskCompMemberGeometry* geometry, TVeskPaintBox& pb, double depth,
                              VeskFaceClass& face) {
  if (!geometry || depth <= 1e-6) return;
  face.ScalePointsY(geometry->GetScaledDepth(pb, depth) / depth);
}

}  // namespace member_part_drawing
