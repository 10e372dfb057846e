#pragma once
// One straight run of framing spans written into a beam/column member: the
// pitch rows, the span and length texts from each span's pieces, the
// supports named after the run's nodes and the reversal of a member. The
// builders of the bracing model choose the run; this writes it.
#include <QString>

#include <vector>

#include "VeskCompMemberTypes.h"

class VeskCompMemberClass;
class VeskDraftNodeClass;
class VeskDraftSpanClass;

namespace framing_run {

// A beam/column member has at most this many spans.
inline constexpr int MaxMemberSpans = 9;

struct MemberPitch {
  double pitch = 0;  // degrees, -45 to 45
  bool column = false;
  bool reversed = false;
};
// A run's pitch (0 up to 360) as the member's pitch, column flag and
// whether the member runs from the last node back to the first.
MemberPitch ClassifyPitch(double pitch);
// Same number of blank-separated values, each pair within 1e-6.
bool SameLengthTexts(const QString& a, const QString& b);

struct RunOptions {
  // Support names and end types; otherwise the geometry only.
  bool initialise = true;
  // The material of the span joining the first two nodes onto the member.
  bool copyMaterial = false;
  // The spacing of that span onto the member.
  bool setSpacing = false;
  // The length text is written only when it differs (the supports keep
  // their types meanwhile); otherwise always.
  bool lengthOnlyWhenChanged = false;
};
// Writes the run of nodes (in order) joined by spans of the pool into the
// member. The end types are those of the run's first and last node,
// whatever way each span was drawn; a free end of a two-node run fixes the
// other (a cantilever). False, with nothing changed, when no span joins
// two consecutive nodes.
bool BuildRun(VeskCompMemberClass& member, const std::vector<VeskDraftNodeClass*>& nodes,
              const std::vector<VeskDraftSpanClass*>& pool, const RunOptions& options);
// The member turned end for end: spans, pieces and supports (intermediate
// ones too) read from the far end; start is the node the member begins at
// now (none: guessed from the spans).
void ReverseRun(VeskCompMemberClass& member, const std::vector<VeskDraftSpanClass*>& spans,
                VeskDraftNodeClass* start);
// Each framing span's material onto the member spans it makes (one per
// piece between its supports), found from the member's span list.
void PasteSpanMaterialsByName(VeskCompMemberClass& member, const std::vector<VeskDraftSpanClass*>& spans);
QString FirstSupportGridNode(const VeskCompMemberClass& member);

}  // namespace framing_run
