#pragma once
// The plastic section modulus of a section made of horizontal bands and
// lumped areas (root fillets), about the horizontal axis that halves its
// area, wherever that axis falls. Depths are measured down from the top.
#include <span>

struct PlasticPart {
  double width = 0;  // a band: its width between top and bottom
  double top = 0;
  double bottom = 0;
  double area = 0;  // a lump: its area at depth top
  static PlasticPart Band(double width, double top, double bottom) { return {width, top, bottom, 0}; }
  static PlasticPart Lump(double area, double depth) { return {0, depth, depth, area}; }
};

// The depth of the axis that halves the area (the area above it equals the
// area below it).
double PlasticAxisDepth(std::span<const PlasticPart> parts);
// The sum of the first moments of all parts about that axis; 0 for a
// section without area.
double PlasticModulusOf(std::span<const PlasticPart> parts);
