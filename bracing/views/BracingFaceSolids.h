#pragma once
// The 3D solid of a drawing face: the face itself in front, a copy moved
// depth mm behind it, and a side face along each edge that is not a slit.
// The faces go to the owner's all-faces list, scaled to metres.
#include "VeskSelectableObject.h"

void AddExtrudedFace(VeskSelectableObjectClass& owner, VeskFaceClass& face, double depth);
// Every drawing face of the owner meant for 3D that is not a dummy.
void AddExtrudedFaces(VeskSelectableObjectClass& owner, double depth);
