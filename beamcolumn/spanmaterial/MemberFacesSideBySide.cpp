/*
 * Copies a size's section faces onto a target once per member, mirroring the odd members and then
 * moving each to its place.
 */
#include "MemberFacesSideBySide.h"

#include <algorithm>

#include "VeskSelectableObject.h"

void AddFacesPerMember(VeskSelectableObjectClass& target, const VeskFaceListClass& faces, const TPoint3D& extent,
                       int members, bool sideBySide, double spacing) {
  // A count of zero or less still draws one member.
  const int copies = std::max(1, members);
  for (int i = 1; i <= copies; ++i) {
    for (const auto& source : faces) {
      VeskFaceClass* f = target.CreateAndAddFace();
      source->PastePropertiesTo(f, true);
      if (copies > 1 && i % 2 == 1) {
        if (sideBySide) {
          f->FlipHorizontally();
          f->Translate(TPoint3D{extent.X, 0, 0});
        } else {
          f->FlipVertically();
          f->Translate(TPoint3D{0, extent.Y, 0});
        }
      }
      // With extent.X 45 and spacing 10, member 3 moves by 55 × 2 = 110.
      if (sideBySide)
        f->Translate(TPoint3D{float((spacing + extent.X) * (i - 1)), 0, 0});
      else
        f->Translate(TPoint3D{0, float((spacing + extent.Y) * (i - 1)), 0});
    }
  }
}
