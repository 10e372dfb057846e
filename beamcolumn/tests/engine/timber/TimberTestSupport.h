#pragma once
// The F17 seasoned hardwood 45 x 240 single piece the timber tests design:
// A = 10,800 mm2, Z = bd^2/6 = 432,000 mm3, Ixx = 45 x 240^3/12 = 5.184e7,
// Iyy = 240 x 45^3/12 = 1.8225e6, J = b^3 d/3 (1 - 0.63 b/d) = 6.429e6 mm4;
// E 14000, G 930 MPa; moisture 12 per cent.
#include "SpanMaterialData.h"

namespace timber_test {

inline void FillF17Section(SpanMaterialDataClass& s) {
  s.basicData.Depth = 240;
  s.basicData.Width = 45;
  s.spanData.EffectiveWidth = 45;
  s.spanData.EffectiveDepth = 240;
  s.basicData.CSA = 45 * 240;
  s.basicData.Zxx = 432000;
  s.basicData.YMod = 14000;
  s.basicData.Ixx = 5.184e7;
  s.basicData.EIxx = 14000 * 5.184e7;
  s.spanData.EIyy = 14000 * 1.8225e6;
  s.spanData.GJxx = 930 * (45.0 * 45 * 45 * 240 / 3 * (1 - 0.63 * 45 / 240));
  s.spanData.Moisture = 12;
  s.setGrade(QStringLiteral("F17"));
}

// MGP10 190 x 45, one piece: A = 8550 mm2, Z = 270,750 mm3, Ixx = 45 x
// 190^3/12 = 2.572125e7, Iyy = 190 x 45^3/12 = 1.4428125e6, J = b^3 d/3 (1
// - 0.63 b/d) = 4.910126e6 mm4; E 10000, G 670 MPa; moisture 12 per cent.
inline void FillMGP10Section(SpanMaterialDataClass& s) {
  s.basicData.Depth = 190;
  s.basicData.Width = 45;
  s.spanData.EffectiveWidth = 45;
  s.spanData.EffectiveDepth = 190;
  s.basicData.CSA = 45 * 190;
  s.basicData.Zxx = 270750;
  s.basicData.YMod = 10000;
  s.basicData.Ixx = 2.572125e7;
  s.basicData.EIxx = 10000 * 2.572125e7;
  s.spanData.EIyy = 10000 * 1.4428125e6;
  s.spanData.GJxx = 670 * (45.0 * 45 * 45 * 190 / 3 * (1 - 0.63 * 45 / 190));
  s.spanData.Moisture = 12;
  s.setGrade(QStringLiteral("MGP10"));
}

}  // namespace timber_test
