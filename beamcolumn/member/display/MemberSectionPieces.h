#pragma once
// What the member's 3D model and each span's share: the hole outlines cut
// into a drawn web or timber piece, the pieces of a section laid side by
// side, and a webbed beam's blocking along its length.
#include <QString>

#include <cstdint>
#include <vector>

#include "VeskCommonTypes.h"

class IVeskOpenGL;
class TimberWebbedBeamBlockingElementClass;
class TimberWebbedBeamCodeClass;
class VeskCompMemberHoleClass;
class VeskFaceClass;
class VeskSelectableObjectClass;
struct TVeskDrawSettings;

namespace member_pieces {

// Steel sections whose web a drawn element shows, with the holes cut in it.
inline bool IsWebHoleSteel(SteelType t) {
  return t == UB || t == UC || t == CH || t == ZPR || t == CPR || t == MSF;
}

// The holes' zone on a piece running from `start` along the member over
// `length` mm: solid piece left and right of it (whole mm), and the holes'
// outlines joined into the piece's hole face, raised by `lowered` less.
void PlaceHoleOutlines(const std::vector<const VeskCompMemberHoleClass*>& holes, double start, double length,
                       double lowered, std::int32_t& leftOffset, std::int32_t& rightOffset, VeskFaceClass& holeFace);

// How the copies of one section stand across the member (mm).
struct PieceLayout {
  int count = 1;
  double pitch = 0;          // from one piece's centre to the next
  double thickness = 0;      // of the drawn element across the member
  double sectionWidth = 0;   // of one section, for channels
  bool channel = false;      // back to back: the first turned to the other side
  bool horizontal = true;    // beside each other, else above each other
};

// The offset of piece k across the member, to the element's near face.
double PieceOffset(const PieceLayout& layout, int k);

// Draws the element once per piece in a frame already turned so that its
// x runs across the member.
void BuildPiecesOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings, VeskSelectableObjectClass& element,
                       const PieceLayout& layout);

// The blocking at each position of the text (blank-separated distances
// along the member from the frame's origin), `across` mm off the centre;
// a centre web has one each side.
void BuildBlockingOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                         TimberWebbedBeamBlockingElementClass& blocking, const TimberWebbedBeamCodeClass& code,
                         const QString& positions, double across);

}  // namespace member_pieces
