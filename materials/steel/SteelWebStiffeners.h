#pragma once
// The 3D faces of web stiffeners of steel shapes: plates between the flanges
// on the web face, their corners at the flanges cut back when they are wider
// than the cut.
#include "VeskFace.h"

// One plate from the web face at x = webFace, width along direction (+1 to
// the right, -1 to the left), between the flanges of thickness tf of a
// section of depth D; moved by (0, -D/2, shiftZ).
void AddStiffenerPlate(VeskFaceListClass& fl, double webFace, double tf, double D, double cut, double width,
                       FaceMaterialTypeSet kind, double direction = 1, double shiftZ = 0);
// The two plates of an I section, one on each side of the web.
void AddIStiffeners(VeskFaceListClass& fl, double D, double B, double tf, double tw, double r, double width,
                    FaceMaterialTypeSet kind);
