#pragma once
// The F17 seasoned hardwood 45 x 240 single piece the timber tests design:
// A = 10,800 mm2, Z = bd^2/6 = 432,000 mm3, Ixx = 45 x 240^3/12 = 5.184e7,
// Iyy = 240 x 45^3/12 = 1.8225e6, J = b^3 d/3 (1 - 0.63 b/d) = 6.429e6 mm4;
// E 14000, G 930 MPa; moisture 12 per cent.
#include "SpanMaterialData.h"

namespace timber_test {

// A single sawn piece d deep and b wide: A = bd, Z = bd^2/6, Ixx = bd^3/12,
// Iyy = db^3/12, J = b^3 d/3 (1 - 0.63 b/d); moisture 12 per cent.
inline void FillSawnSection(SpanMaterialDataClass& s, double d, double b, double e, double g, const char* grade) {
  s.basicData.Depth = d;
  s.basicData.Width = b;
  s.spanData.EffectiveWidth = b;
  s.spanData.EffectiveDepth = d;
  s.basicData.CSA = b * d;
  s.basicData.Zxx = b * d * d / 6;
  s.basicData.YMod = e;
  s.basicData.Ixx = b * d * d * d / 12;
  s.basicData.EIxx = e * s.basicData.Ixx;
  s.spanData.EIyy = e * (d * b * b * b / 12);
  s.spanData.GJxx = g * (b * b * b * d / 3 * (1 - 0.63 * b / d));
  s.spanData.Moisture = 12;
  s.setGrade(QString::fromLatin1(grade));
}

inline void FillF17Section(SpanMaterialDataClass& s) { FillSawnSection(s, 240, 45, 14000, 930, "F17"); }

// MGP10 190 x 45: A = 8550 mm2, Z = 270,750 mm3, Ixx = 2.572125e7, Iyy =
// 1.4428125e6, J = 4.910126e6 mm4; E 10000, G 670 MPa.
inline void FillMGP10Section(SpanMaterialDataClass& s) { FillSawnSection(s, 190, 45, 10000, 670, "MGP10"); }

}  // namespace timber_test
