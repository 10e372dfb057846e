// The member's section as drawn and the spans its parts lie under: scaled
// depths, the sizes that take in the span offsets, the picked point, the
// bounding shapes, the notch host, end planes, the section's faces and the
// material of the rigid data.
#include <cmath>

#include "MemberSpanCommonTimberData.h"
#include "MemberSpanConcreteData.h"
#include "MemberSpanSteelData.h"
#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSystemData.h"
#include "VeskEvaluator.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskPlane.h"
#include "VeskSystemData.h"

namespace {

// The depth a part is measured against: a product's code depth, the chosen
// depth of sawn timber, the size of steel and concrete; 0 without a library
// material.
double SpanSectionDepth(const VeskCompMemberSpanClass& span, bool& hasMaterial) {
  // materialData() can make the span's own material on first use, so even this read-only query may
  // add an object to a span.
  const VeskCompMaterialDataClass* m = span.materialData();
  hasMaterial = false;
  if (!m) return 0;
  switch (m->spanMaterialType()) {
    case smt_Timber:
      hasMaterial = m->timberData() && m->timberData()->material();
      return hasMaterial ? m->timberData()->currentDepth() : 0;
    case smt_Steel:
      hasMaterial = m->steelData() && m->steelData()->material();
      return hasMaterial ? span.steelSizeDepth() : 0;
    case smt_Concrete:
      hasMaterial = m->concreteData() && m->concreteData()->material();
      return hasMaterial ? span.concreteSectionDepth() : 0;
  }
  // A material type outside the three cases ends here with hasMaterial still false, which tells a
  // caller to ignore the 0.
  return 0;
}

// The type is tested before the timber data because a material can hold data of several families
// at once; reading an old file's NumberOf, for instance, makes both timber and steel data.
bool ManufacturedSpan(const VeskCompMemberSpanClass& span) {
  const VeskCompMaterialDataClass* m = span.materialData();
  return m && m->spanMaterialType() == smt_Timber && m->timberData() && m->timberData()->manufactured();
}

bool SteelOfKind(const VeskCompMemberSpanClass& span, std::initializer_list<SteelType> kinds) {
  const VeskCompMaterialDataClass* m = span.materialData();
  if (!m || m->spanMaterialType() != smt_Steel) return false;
  const SteelType t = span.steelSizeType();
  for (SteelType k : kinds)
    if (k == t) return true;
  return false;
}

// The axis's span under the distance with the deepest section; without a
// depth the last span there.
VeskCompMemberSpanClass* DeepestSpanAt(const VeskCompMemberClass& m, bool x, double d) {
  // If two spans report the distance with depths 200 and 300, the first sets best and the second
  // replaces it. With 300 and 300 the first stays, since the comparison is strict.
  VeskCompMemberSpanClass* best = nullptr;
  VeskCompMemberSpanClass* last = nullptr;
  double bestDepth = 0;
  for (int i = 1; i <= m.GetNumberOfMemberXYSpans(x); ++i) {
    VeskCompMemberSpanClass* s = m.GetMemberXYSpan(x, i);
    if (!s->IsDistanceOnSpan(d)) continue;
    // Set before the depth is known, so a span whose library material is not chosen yet can still
    // be found. The result is null only when no span covers the distance.
    last = s;
    bool hasMaterial = false;
    const double depth = SpanSectionDepth(*s, hasMaterial);
    if (hasMaterial && depth > bestDepth) {
      best = s;
      bestDepth = depth;
    }
  }
  return best ? best : last;
}

// Holes can be cut through the web of these sections.
bool MaterialTakesHoles(const VeskCompMaterialDataClass* m) {
  // Used with IsWebFace() by the two face builders at the end: this one decides whether a
  // material's web may be taken out, the other which faces make up that web.
  if (!m) return false;
  if (m->spanMaterialType() == smt_Timber) {
    const TimberMaterialClass* t = m->timberData() ? m->timberData()->material() : nullptr;
    if (!t) return false;
    switch (t->typeOfTimber()) {
      case CST: case GLB: case LVL: case MIB: case MIBCST: case PWB: case RT: case SST:
        return true;
      default:
        return false;
    }
  }
  if (m->spanMaterialType() == smt_Steel) {
    const SteelMaterialClass* s = m->steelData() ? m->steelData()->material() : nullptr;
    if (!s) return false;
    switch (s->typeOfSteel()) {
      case UB: case UC: case CH: case ZPR: case CPR: case MSF:
        return true;
      default:
        return false;
    }
  }
  return false;
}

bool IsWebFace(FaceMaterialTypeSet t) {
  switch (t) {
    case fmt_UBWeb: case fmt_UCWeb: case fmt_CHWeb: case fmt_MSFWeb: case fmt_CSTF1: case fmt_GLBF1:
    case fmt_LVLF1: case fmt_MIBFl: case fmt_SSTF1:
      return true;
    default:
      return false;
  }
}

}  // namespace

// ---- drawn sizes ----

double VeskCompMemberClass::GetScaledDepth(TVeskPaintBox& pb, const VeskSystemDataClass* settings,
                                           double depth) const {
  // Without settings, or with ShowActualCrossSection on, the depth is returned in its real size. A
  // missing system data record does not count as that option being on.
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  if (!settings || (comp && comp->compData.ShowActualCrossSection)) return depth;
  // The overall depth is a divisor below, so a member without spans or depth draws as 0. A zero
  // canvas scale is turned away for the same reason, before the text height is converted.
  const double overall = crossSectionDepthWithOffset();
  if (overall <= 0 || pb.yscale() == 0) return 0;
  const double line = std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(QStringLiteral("H"))));
  // The whole section is drawn as high as the coefficient times one text line. With a coefficient
  // of 3, a line of 100 in world units and an overall depth of 400, a depth of 400 draws as 300
  // and one of 200 as 150.
  return settings->spanDepthCoefficient() * line * depth / overall;
}

double VeskCompMemberClass::GetScaledDepth(const TVeskPaintBox& pb, double depth) const {
  // Measuring text changes nothing in the box.
  return p_ElevationSettings ? GetScaledDepth(const_cast<TVeskPaintBox&>(pb), p_ElevationSettings, depth) : depth;
}

namespace {
// Over the end nodes of every current-axis span, from 0 so the member's
// axis always counts.
template <class High, class Low>
double SpreadAtSpanEnds(const VeskCompMemberClass& m, High high, Low low) {
  // Top edges of 150 and 200 with bottom edges of -150 and -100 give 200 + 150 = 350, more than
  // either section alone. A section lying wholly from 50 to 250 gives 250, not 200, because bottom
  // stays at 0.
  double top = 0, bottom = 0;
  for (int i = 1; i <= m.numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* s = m.GetMemberSpan(i);
    s->crossSectionDepth();  // brings the drawn section up to date
    for (const VeskNodeClass* n : {s->INode(), s->JNode()}) {
      if (!n) continue;
      top = std::max(top, high(n->point()));
      bottom = std::min(bottom, low(n->point()));
    }
  }
  return top - bottom;
}
}  // namespace

double VeskCompMemberClass::crossSectionDepthWithOffset() const {
  return SpreadAtSpanEnds(*this, [this](const TPoint3D& p) { return TopEdgeOnDistance(p); },
                          [this](const TPoint3D& p) { return BottomEdgeOnDistance(p); });
}

// Back edges are the high side here and front edges the low side, the counterparts of top and
// bottom in the depth.
double VeskCompMemberClass::crossSectionWidthWithOffset() const {
  return SpreadAtSpanEnds(*this, [this](const TPoint3D& p) { return BackEdgeOnDistance(p); },
                          [this](const TPoint3D& p) { return FrontEdgeOnDistance(p); });
}

// The picked point projected on the member's direction (Z ignored).
double VeskCompMemberClass::checkPointDistance() const {
  // For a member from (0, 0) to (3000, 4000) and a picked point (3000, 0) this gives 3000 * 3000 /
  // 5000 = 1800. The result is not clamped: a point behind the start gives a negative distance and
  // one past the end more than the length.
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return 0;
  const double dx = double(j->X()) - i->X(), dy = double(j->Y()) - i->Y();
  const double length = std::hypot(dx, dy);
  // End nodes that coincide in plan have no direction to project on, and the length is the divisor
  // below.
  if (length <= 0) return 0;
  const double px = double(compData.CheckPointX) - i->X(), py = double(compData.CheckPointY) - i->Y();
  return (px * dx + py * dy) / length;
}

// The same distance reduced by the pitch: 1800 at a pitch of 60 degrees gives 900.
double VeskCompMemberClass::checkPointDistanceB() const { return checkPointDistance() * CosDeg(compData.Pitch); }

double VeskCompMemberClass::weightLength() const {
  double length = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) length += GetMemberSpan(i)->spanLengthExt();
  return length;
}

// Covers only the line between the end nodes, without the section's depth. Y grows upwards, so Top
// is the larger value; code that expects Top below Bottom must not use this rectangle as it
// stands.
TVeskRectF VeskCompMemberClass::boundingRect() const {
  TVeskRectF r;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return r;
  r.Left = std::min(i->X(), j->X());
  r.Right = std::max(i->X(), j->X());
  r.Top = std::max(i->Y(), j->Y());
  r.Bottom = std::min(i->Y(), j->Y());
  return r;
}

TVeskVolumeF VeskCompMemberClass::boundingVolume() const {
  TVeskVolumeF v = VeskMemberClass::boundingVolume();
  for (int i = 1; i <= numberOfMemberSpans(); ++i) v.Union(GetMemberSpan(i)->boundingVolume());
  return v;
}

// ---- notches ----

bool VeskCompMemberClass::canApplyNotch() const {
  // A notch needs one timber for the whole member, as notchSectionDepth() reads the member's
  // material and not a span's. When this is false the two notch finders below return null, even if
  // p_NotchList holds notches.
  if (memberType() == mt_CompAnc || !compData.ApplyMaterialToAllSpans) return false;
  const VeskCompMaterialDataClass* m = materialData();
  if (!m || m->spanMaterialType() != smt_Timber || !m->timberData()) return false;
  const TimberMaterialClass* t = m->timberData()->material();
  return t && (t->typeOfTimber() == LVL || t->typeOfTimber() == MCL || t->typeOfTimber() == SST);
}

// Goes by each notch's own flag and does not ask canApplyNotch(), so the count can be above zero
// while FindNotchOnDistance() finds nothing.
int VeskCompMemberClass::numberOfMemberNotchesToApply() const {
  int n = 0;
  for (const auto& notch : p_NotchList)
    if (notch->toApply()) ++n;
  return n;
}

bool VeskCompMemberClass::hasNotchWallStud() const {
  for (const auto& notch : p_NotchList)
    if (notch->toApply() && notch->isWallStud()) return true;
  return false;
}

// Only a sole notch supplies a modifier; an empty list or several notches give 1, which leaves a
// multiplied stiffness as it was.
double VeskCompMemberClass::notchEModifier() const {
  return p_NotchList.count() == 1 ? p_NotchList.GetItem(1)->Ex() : 1;
}

VeskCompMemberNotchClass* VeskCompMemberClass::FindNotchOnDistance(double d) const {
  if (!canApplyNotch()) return nullptr;
  for (const auto& notch : p_NotchList)
    if (notch->IsNotchOnDistance(d)) return notch.get();
  return nullptr;
}

// The longer of the spans either side of the notch's centre.
VeskCompMemberSpanClass* VeskCompMemberClass::FindMemberSpanForNotch(const VeskCompMemberNotchClass* notch) const {
  if (!notch || !canApplyNotch()) return nullptr;
  // The centre is probed a thousandth to each side. A notch centred on a support at 4000 looks at
  // 3999.999 and 4000.001 and so meets both neighbours, while one inside a span meets the same
  // span twice. Equal lengths keep the span before, and a probe that finds nothing leaves the
  // choice to the other.
  const double c = notch->actualLocation();
  VeskCompMemberSpanClass* before = FindMemberSpanForDistance(c - 0.001);
  VeskCompMemberSpanClass* after = FindMemberSpanForDistance(c + 0.001);
  if (before && after) return after->spanLength() > before->spanLength() ? after : before;
  return before ? before : after;
}

double VeskCompMemberClass::notchSectionDepth() const {
  const VeskCompMaterialDataClass* m = materialData();
  return m && m->timberData() ? m->timberData()->currentDepth() : 0;
}

QList<VeskCompNotchSupport> VeskCompMemberClass::notchSupports(bool xList) const {
  // The Y supports are read only when the caller asks for them and the member does not use its X
  // lists for both.
  const bool x = xList || usesXLists();
  QList<VeskCompNotchSupport> supports;
  for (int i = 1; i <= GetNumberOfMemberXYSupports(x); ++i) {
    const VeskCompMemberSupportClass* s = GetMemberXYSupport(x, i);
    supports.append(VeskCompNotchSupport{s->distance(), s->isFree()});
  }
  return supports;
}

bool VeskCompMemberClass::NotchBearingsAt(double distance, VeskCompNotchBearing& up,
                                          VeskCompNotchBearing& down) const {
  // Bearings are looked up on the X axis only. When there is no rigid data at the distance, both
  // outputs keep what the caller had in them.
  const VeskCompMemberRigidDataClass* r = FindMemberRigidDataOnDistance(true, distance);
  if (!r) return false;
  auto fill = [](const VeskCompMemberBearingClass* b, VeskCompNotchBearing& out) {
    // A missing bearing overwrites the output with a default record, so values from an earlier
    // call cannot linger.
    out = b ? VeskCompNotchBearing{b->toApply(), b->leftLength(), b->rightLength()} : VeskCompNotchBearing{};
  };
  fill(r->bearingUp(), up);
  fill(r->bearingDown(), down);
  return true;
}

double VeskCompMemberClass::EvaluateNotchLocation(const QString& text) const {
  ParseresultRec result;
  // Text that cannot be parsed and a value that is not finite, such as a division by zero, both
  // give 0. A caller cannot tell them from a location at the member's start.
  if (ParseExpression(text, compData.DesignXVariables, result, false) < 1) return 0;
  const double v = ExpressionTokenValue(1, result);
  return std::isfinite(v) ? v : 0;
}

// ---- the span a part lies under ----

VeskCompMemberSpanClass* VeskCompMemberClass::FindMemberSpanForRigidData(
    bool x, const VeskCompMemberRigidDataClass* item) const {
  return item ? DeepestSpanAt(*this, x, item->distance()) : nullptr;
}

bool VeskCompMemberClass::FindSpanMaterialTypeAt(double distance, bool xAxis, SpanMaterialTypeSet& type) const {
  // With ApplySameSpan the X spans answer for both axes. On failure the type is left untouched, so
  // the returned flag has to be checked first.
  const VeskCompMemberSpanClass* s = DeepestSpanAt(*this, xAxis || compData.ApplySameSpan, distance);
  if (!s || !s->materialData()) return false;
  type = s->materialData()->spanMaterialType();
  return true;
}

// Only webs a stiffener can be fitted to: I and channel sections and
// manufactured timber.
VeskCompMemberSpanClass* VeskCompMemberClass::FindMemberSpanForWebStiffner(
    const VeskCompMemberWebStiffnerClass* stiffener) const {
  if (!stiffener) return nullptr;
  const double d = stiffener->distance();
  VeskCompMemberSpanClass* best = nullptr;
  double bestDepth = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* s = GetMemberSpan(i);
    if (!s->IsDistanceOnSpan(d)) continue;
    if (!ManufacturedSpan(*s) && !SteelOfKind(*s, {UB, UC, CH, TFB, LSB})) continue;
    bool hasMaterial = false;
    const double depth = SpanSectionDepth(*s, hasMaterial);
    // The first suitable span is taken even with depth 0, so a span with no usable depth is still
    // found; after that only a deeper one replaces it. This is why hasMaterial is filled but not
    // read.
    if (!best || depth > bestDepth) {
      best = s;
      bestDepth = depth;
    }
  }
  return best;
}

bool VeskCompMemberClass::IsWebStiffnerActive(const VeskCompMemberWebStiffnerClass* stiffener) const {
  if (!stiffener) return false;
  const double d = stiffener->distance();
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    const VeskCompMemberSpanClass* s = GetMemberSpan(i);
    const VeskCompMaterialDataClass* m = s->materialData();
    // A span built from more than one piece never makes a stiffener active, though
    // FindMemberSpanForWebStiffner() may still return it. RHS and SHS count here and not there, so
    // the two answers can differ for one stiffener.
    if (!m || m->numberOf() > 1 || !s->IsDistanceOnSpan(d)) continue;
    if (ManufacturedSpan(*s) || SteelOfKind(*s, {UB, UC, CH, RHS, SHS, TFB, LSB})) return true;
  }
  return false;
}

void VeskCompMemberClass::UpdateRigidDataMaterialType(const VeskSystemDataClass* settings) {
  for (bool x : {true, false})
    for (int i = 1; i <= GetNumberOfMemberXYRigidData(x); ++i) {
      VeskCompMemberRigidDataClass* r = GetMemberXYRigidData(x, i);
      const VeskCompMemberSpanClass* s = FindMemberSpanForRigidData(x, r);
      // Rigid data with no span beneath it keeps its present type and defaults.
      if (!s || !s->materialData()) continue;
      // The type is set first so that UpdateDefaultData() runs with the new material type in
      // place.
      r->setSpanMaterialType(s->materialData()->spanMaterialType());
      r->UpdateDefaultData(x, settings);
    }
}

// ---- end planes and the section's faces ----

// The end spans' cuts, aligned to their sections' edges; square through
// the end nodes without spans.
void VeskCompMemberClass::UpdateStartPlane(VeskPlaneClass& plane) {
  if (numberOfMemberSpans() > 0) {
    GetMemberSpan(1)->ApplyStartCuttingPlane(plane);
    return;
  }
  // The fallback normals point out of the member, -X here and +X at the other end.
  plane.setNormal(MakePoint3D(-1, 0, 0));
  plane.setOrigin(MakePoint3D(0, 0, 0));
}

void VeskCompMemberClass::UpdateEndPlane(VeskPlaneClass& plane) {
  const int n = numberOfMemberSpans();
  const double length = memberLength();
  if (n == 0) {
    plane.setNormal(MakePoint3D(1, 0, 0));
    plane.setOrigin(MakePoint3D(length, 0, 0));
    return;
  }
  // The span places its cut from its own start: moved to the member's end.
  VeskCompMemberSpanClass* last = GetMemberSpan(n);
  last->ApplyEndCuttingPlane(plane);
  const TPoint3D o = plane.origin();
  // Only the origin moves; the normal stays as the span set it. In a member of 9000 with a last
  // span of 4000, a cut at 4000 from that span's start lands at 4000 + 9000 - 4000 = 9000.
  plane.setOrigin(MakePoint3D(o.X + length - last->spanLength(), o.Y, o.Z));
}

void VeskCompMemberSpanClass::UpdateFaceList(VeskFaceListClass& faces) {
  VeskSpanClass::UpdateFaceList(faces);
  VeskCompMaterialDataClass* m = materialData();
  if (!m) return;
  m->UpdateFaceList(faces);
  const VeskCompMemberClass* owner = member();
  // A material shared by all spans is left with its web here, as BuildSectionFaces() takes the web
  // out for the whole member.
  if (!owner || owner->applyMaterialToAllSpans() || !MaterialTakesHoles(m)) return;
  // Solid timber shows only holes through its side in its own element.
  bool alongZOnly = false;
  if (m->spanMaterialType() == smt_Timber && m->timberData() && m->timberData()->material())
    switch (m->timberData()->material()->typeOfTimber()) {
      case CST: case GLB: case LVL: case SST: alongZOnly = true; break;
      default: break;
    }
  bool holed = false;
  // One fitting hole is enough, so the loop stops there; the hole must be applied and its position
  // must lie on this span.
  for (int i = 1; i <= owner->numberOfMemberHoles() && !holed; ++i) {
    const VeskCompMemberHoleClass* h = owner->GetMemberHole(i);
    holed = h->toApply() && (!alongZOnly || h->holeType() == ht_AlongZ) && IsDistanceOnSpan(h->actualPositionX());
  }
  if (!holed) return;
  // Runs backwards because removing a face moves the later ones down. Going forwards, removing
  // face 3 would put face 4 in its place and skip it.
  for (int i = faces.count(); i >= 1; --i)
    if (IsWebFace(faces.GetItem(i)->faceMaterialType())) faces.Remove(faces.GetItem(i));
}

void VeskCompMemberClass::BuildSectionFaces(VeskOwningList<VeskFaceClass>& faces) const {
  VeskCompMaterialDataClass* m = materialData();
  if (!m) return;
  m->UpdateFaceList(faces);
  bool any = false;
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& f : faces)
    for (const auto& p : f->points()) {
      const TPoint3D q = p->point();
      // The first point seeds the extents. Starting from the zeros above would stretch a section
      // that lies away from the origin and shift its centre.
      if (!any) {
        minX = maxX = q.X;
        minY = maxY = q.Y;
        any = true;
      }
      minX = std::min(minX, double(q.X));
      maxX = std::max(maxX, double(q.X));
      minY = std::min(minY, double(q.Y));
      maxY = std::max(maxY, double(q.Y));
    }
  // A hole along Z is drawn through a web element of its own.
  bool holeAlongZ = false;
  for (const auto& h : p_HoleList)
    if (h->toApply() && h->holeType() == ht_AlongZ && IsDistanceOnMember(h->actualPositionX())) holeAlongZ = true;
  // The web goes only after the extents are taken, so the section is centred alike with and
  // without a hole.
  if (compData.ApplyMaterialToAllSpans && holeAlongZ && MaterialTakesHoles(m))
    for (int i = faces.count(); i >= 1; --i)
      if (IsWebFace(faces.GetItem(i)->faceMaterialType())) faces.Remove(faces.GetItem(i));
  // A section from 0 to 90 in X and 0 to 240 in Y is moved by (-45, -120), which puts the middle
  // of its outline on the origin.
  const TPoint3D centre = MakePoint3D(-(minX + maxX) / 2, -(minY + maxY) / 2, 0);
  for (const auto& f : faces) f->Translate(centre);
}
