#pragma once
// The notch strength check of sawn and laminated timber: a plain notch
// (AS 1720.1, permissible stress Cl C9 and C10) or a birdsmouth notch
// (AS 1720.1 and AS 1684), with the fracture and joint-shear working when
// the bending stress at the notch governs. The values are the engine's.
#include "CalcDetailText.h"

class CalcNotchDataClass;

// "dÈnotch È = ... mm" with the length, square-edge or birdsmouth words and dn.
QString NotchGeometryText(const CalcTextContext& ctx, const CalcNotchDataClass& notch, double dn);
// Returns whether the point has a notch.
bool WriteTimberNotchText(TReportCursor& rc, const CalcTextContext& ctx);
