// The 3D parts of span timber drawn for the whole group of members: the
// section's faces cannot show a ZorIred web, a webbed beam's blocking or a
// panel's glue gaps.
#include <algorithm>

#include "MemberSpanCommonTimberData.h"
#include "VeskCompMaterialData.h"

void MemberSpanCommonTimberDataClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  TimberDataClass::BuildOpenGL(gl, settings);
  if (drawSingle()) return;
  // The holder's lay and spacing: those of the family in force, this one.
  const auto* holder = dynamic_cast<const VeskCompMaterialDataClass*>(parent());
  const bool horizontally = holder ? holder->laminateHorizontally() : laminateHorizontally();
  if (horizontally) {
    const LaminationTypeSet joining = joiningType();
    const bool touching = joining == lt_Nailed || joining == lt_Bolted || joining == lt_Connected;
    const double gap = touching ? 0 : (holder ? holder->spacing() : spacing());
    const double pitch = gap + actualWidth();
    const int n = std::max(1, numberOf());
    // Side by side about the member's axis.
    for (int i = 1; i <= n; ++i) BuildMemberElementsOpenGL(gl, settings, (i - (n + 1) / 2.0) * pitch);
  }
  BuildGlueGapOpenGL(gl, settings);
}
