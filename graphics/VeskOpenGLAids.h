#pragma once
// Free helpers for drawing into a 3D view: colours from plain RGB values and
// quads with computed normals. The view's own aids (facing texts, textures,
// boxes, picture capture) are members of TVeskOpenGL.
#include <array>

#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskOpenGLInterface.h"

// The current colour from a 0x00BBGGRR value.
void GLColorFromRGB(IVeskOpenGL& gl, TColor colour);
void GLColorFromRGBAlpha(IVeskOpenGL& gl, TColor colour, double alpha);

// (b - a) x (c - a), normalised; the zero vector when it has no length.
TPoint3D TriangleNormal(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c);
std::array<float, 3> TriangleNormal(const std::array<float, 3>& a, const std::array<float, 3>& b,
                                    const std::array<float, 3>& c);

// The normal of the first triangle of distinct corners, then the four corners;
// the caller opens and closes the quads. A quad of fewer than three distinct
// corners gets the zero normal.
void GLQuadWithNormal(IVeskOpenGL& gl, const TPoint3D& p1, const TPoint3D& p2, const TPoint3D& p3,
                      const TPoint3D& p4);
