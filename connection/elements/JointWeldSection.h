#pragma once
// The cross-sections of the weld pieces, drawn in the outline plane about
// the weld's root corner (0, 0), and the run lengths the member welds share.
#include <cstdint>
#include <optional>

#include "JointElement.h"

class VeskFaceClass;

// Where a member weld runs: beside the web (both sides, or one), or along a
// flange; Long is the outer weld over the flange's width, Short the inner
// welds beside the web.
enum JointWeldPlace : std::uint8_t {
  jwp_WebL,
  jwp_WebR,
  jwp_Web,
  jwp_Flange,
  jwp_FlangeTop,
  jwp_FlangeTopLong,
  jwp_FlangeTopShort,
  jwp_FlangeBottom,
  jwp_FlangeBottomLong,
  jwp_FlangeBottomShort,
};
bool JointWeldIsWeb(JointWeldPlace p);
bool JointWeldIsFlangeTop(JointWeldPlace p);
bool JointWeldIsLong(JointWeldPlace p);
bool JointWeldIsShort(JointWeldPlace p);

// One weld's section: a quarter disc of radius s ending at angle eps, or a
// butt weld's flat segment (with an apex at (0, h) for flange welds).
struct JointWeldShape {
  bool draw = false;
  double s = 0;
  double eps = 0;
  bool flat = false;
  bool apex = false;
  double h = 0;
};
JointWeldShape QuarterDiscWeld(double s, double eps);
JointWeldShape FlatWeld(double s, bool apex, double h);
// The arc from 90 down to eps, then (0, 0) and (0, s); or the flat segment.
void AddWeldShape(VeskFaceClass& face, const JointWeldShape& shape);

// The run of a member weld along a section cut at angle c (degrees): the
// web welds over the depth, the flange welds over the width; none for the
// places that have no run of their own.
std::optional<double> MemberWeldRun(JointWeldPlace place, const JointSection& s, double c);

// The same for a haunch's welds: the web over the haunch's end depth less
// its flange, the flange over its width.
std::optional<double> HaunchWeldRun(JointWeldPlace place, const JointSection& s, double endDepth, double angle);

// The weld colour of the connection settings.
TColor JointWeldColor(const ZoziRuvururSystemDataClass* settings);
