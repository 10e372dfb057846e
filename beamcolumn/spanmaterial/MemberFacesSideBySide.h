#pragma once
// The section faces of an element of several like members: the size's faces
// once per member, each member the size's extent and the spacing further
// along, the odd ones mirrored to face the even ones back to back.
#include "VeskFace.h"

class VeskSelectableObjectClass;

// extent: the size's offset point (its width and depth). Mirrored copies
// are moved back by the extent so that they cover the same place.
void AddFacesPerMember(VeskSelectableObjectClass& target, const VeskFaceListClass& faces, const TPoint3D& extent,
                       int members, bool sideBySide, double spacing);
