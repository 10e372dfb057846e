// Where the elevation cuts a span's ends.
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskMaths.h"
#include "VeskPlane.h"

namespace {

// One timber I-beam material on all spans runs through the inner supports.
bool RunsThroughInnerSupports(const VeskCompMemberClass* m) {
  // A missing member, or one whose spans each have their own material, counts as not running
  // through, so every span end then keeps its own cut.
  if (!m || !m->applyMaterialToAllSpans()) return false;
  const VeskCompMaterialDataClass* data = m->materialData();
  const MemberSpanTimberDataClass* timber =
      data && data->spanMaterialType() == smt_Timber ? data->timberData() : nullptr;
  const TimberMaterialClass* material = timber ? timber->material() : nullptr;
  return material && (material->typeOfTimber() == MIB || material->typeOfTimber() == MTB);
}

// The height of the cut's alignment on the drawn section.
double CutHeight(const VeskCompMemberClass* m, const TVeskPaintBox& pb, const TVeskRectF& r, VAlignementTypeSet va) {
  // An empty rectangle has Left beyond Right or Bottom above Top. Top is the larger value here, so
  // heights grow upwards.
  if (r.Left > r.Right || r.Bottom > r.Top || va == va_Center) return 0;  // no section drawn: on the axis
  // Any alignment other than top or centre lands on the bottom edge.
  const double h = va == va_Top ? r.Top : r.Bottom;
  return m ? m->GetScaledDepth(pb, h) : h;
}

}  // namespace

void VeskCompMemberSpanClass::ApplyStartCuttingPlaneOnDrawing(const TVeskPaintBox& pb, VeskPlaneClass& plane) const {
  const VeskCompMemberClass* m = member();
  const VeskCuttingPlaneClass& cut = *ICuttingPlane();
  double offset = 0;
  // With three spans running through, the starts of spans 2 and 3 and the ends of spans 1 and 2
  // are square and lie exactly at the support. The two outer ends keep their own cutting planes.
  if (RunsThroughInnerSupports(m) && number() >= 2) {
    plane.setNormal(TPoint3D{-1, 0, 0});
  } else {
    plane.setNormal(cut.planeNormal()->normalPoint());
    offset = -cut.offset();
  }
  const TPoint3D i = INode() ? INode()->point() : TPoint3D{};
  plane.setOrigin(AddPoint3D(i, TPoint3D{float(offset), float(CutHeight(m, pb, boundingRect(), cut.VAlignement())), 0}));
}

void VeskCompMemberSpanClass::ApplyEndCuttingPlaneOnDrawing(const TVeskPaintBox& pb, VeskPlaneClass& plane) const {
  const VeskCompMemberClass* m = member();
  const VeskCuttingPlaneClass& cut = *JCuttingPlane();
  // Spans are numbered from 1, so the count is also the last span's number. Without a member the
  // span is taken as the last and uses its own cut.
  const bool last = !m || m->GetMemberSpan(m->numberOfMemberSpans()) == this;
  double offset = 0;
  if (RunsThroughInnerSupports(m) && !last) {
    plane.setNormal(TPoint3D{1, 0, 0});
  } else {
    plane.setNormal(cut.planeNormal()->normalPoint());
    offset = cut.offset();
  }
  const TPoint3D i = INode() ? INode()->point() : TPoint3D{};
  plane.setOrigin(AddPoint3D(
      i, TPoint3D{float(spanLength() + offset), float(CutHeight(m, pb, boundingRect(), cut.VAlignement())), 0}));
}
