/*
 * Turns a member's service moments into one multiplier on its elastic deflection. For each
 * concrete span the work reduces the section to a rectangle, sorts the span's check points, and
 * finds Ief where the moment counts: at the support of a cantilever, otherwise at the largest
 * sagging moment and at hogging ends. The spans are then folded into one scale and one kcs, which
 * ConcreteCaseDeflectionFactor applies case by case. A span that cannot be worked ends the whole
 * calculation with its reason. Nothing is kept here between calls, so storing the result is up to
 * the caller.
 */
#include "ConcreteDeflectionStiffness.h"

#include <algorithm>
#include <cmath>

#include "ConcreteCheckPoint.h"
#include "ConcreteEffectiveInertia.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"

namespace concrete_deflection_stiffness {

// The section's rectangle, when it is one: x from left to right, y from
// bottom to top.
struct Rectangle {
  // Set only once the shape is proved; the four bounds may be filled while this is still false, so
  // test it before using them.
  bool valid = false;
  double left = 0, right = 0, bottom = 0, top = 0;
};

Rectangle RectangleOf(const std::vector<ConcreteSectionPolygon>& polygons) {
  Rectangle r;
  if (polygons.size() != 1 || polygons[0].hole) return r;
  const auto& p = polygons[0].points;
  if (p.size() < 4) return r;
  // The bounds start from the first corner, not from 0, so a section lying wholly to one side of
  // the origin gets its true extent.
  r.left = r.right = p[0].x;
  r.bottom = r.top = p[0].y;
  for (const ConcreteSectionPoint& q : p) {
    r.left = std::min(r.left, q.x);
    r.right = std::max(r.right, q.x);
    r.bottom = std::min(r.bottom, q.y);
    r.top = std::max(r.top, q.y);
  }
  // Every corner on the bounding rectangle's sides and a rectangle's area.
  const double tol = 1e-6 * std::max(r.right - r.left, r.top - r.bottom);
  // Each point must sit on a vertical and a horizontal side at once, that is at a corner of the
  // bounds. An L in a 300 x 600 box fails through its inner corner at, say, (100, 200). The
  // tolerance follows the larger side: 0.0006 for 600.
  for (const ConcreteSectionPoint& q : p) {
    const bool onSide = std::fabs(q.x - r.left) <= tol || std::fabs(q.x - r.right) <= tol;
    const bool onEnd = std::fabs(q.y - r.bottom) <= tol || std::fabs(q.y - r.top) <= tol;
    if (!(onSide && onEnd)) return r;
  }
  r.valid = r.right - r.left > 0 && r.top - r.bottom > 0;
  return r;
}

// The cracked section of one member with the face compressed: about x, the
// top face for sagging and the bottom for hogging; about y either side face,
// the one that gives the lesser Icr (which side a moment about y compresses
// is not told apart here).
ConcreteCrackedSection Cracked(const Rectangle& r, const std::vector<ConcreteSectionBar>& bars, double Ec,
                               LoadAxisTypeSet axis, bool sagging) {
  // depthOf gives a bar's depth from the compressed face, which is how the cracked section wants
  // its bars; each bar brings its own modulus to set against Ec.
  const auto section = [&](double width, double depth, auto depthOf) {
    std::vector<ConcreteServiceBar> service;
    for (const ConcreteSectionBar& b : bars) service.push_back({b.area, depthOf(b), b.ymod});
    return CrackedRectangularSection(width, depth, Ec, service.data(), int(service.size()));
  };
  const double w = r.right - r.left, h = r.top - r.bottom;
  // With the bottom at 0 and the top at 600, a bar at y = 50 lies 550 deep for sagging and 50 deep
  // for hogging.
  if (axis != lat_YAxis)
    return sagging ? section(w, h, [&](const ConcreteSectionBar& b) { return r.top - b.at.y; })
                   : section(w, h, [&](const ConcreteSectionBar& b) { return b.at.y - r.bottom; });
  // About y the section is turned: its height becomes the width and its width the depth.
  const ConcreteCrackedSection left = section(h, w, [&](const ConcreteSectionBar& b) { return b.at.x - r.left; });
  const ConcreteCrackedSection right = section(h, w, [&](const ConcreteSectionBar& b) { return r.right - b.at.x; });
  // When one side gives no cracked section the other stands alone; when neither does, the invalid
  // one is returned and the caller has to test valid.
  if (!left.valid) return right;
  if (!right.valid) return left;
  return left.Icr <= right.Icr ? left : right;
}

}  // namespace concrete_deflection_stiffness

ConcreteServiceStiffness WorkConcreteServiceStiffness(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                      const VeskCompCalculationDataClass& data, int c) {
  using namespace concrete_deflection_stiffness;
  ConcreteServiceStiffness out;
  const VeskCompLoadCaseCollectionClass* lc = data.LCCollection();
  // Without load cases the result goes back as constructed, with no reason set.
  if (!lc) return out;
  const std::vector<double> service = CombinationCaseFactors(*lc, c, member.desStr2());
  const bool x = member.usesXLists(axis);
  // Ends the work for the whole member: the spans already collected stay in the list, but scale
  // and governing are not taken from them.
  const auto fail = [&](const QString& why) {
    out.made = false;
    out.why = why;
    return out;
  };
  for (int i = 1; i <= member.GetNumberOfMemberXYSpans(x); ++i) {
    const VeskCompMemberSpanClass* span = member.GetMemberXYSpan(x, i);
    const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
    const MemberSpanConcreteDataClass* concrete = material ? material->concreteData() : nullptr;
    // Spans of another material are passed over, not failed; only a member with no concrete span
    // worked at all fails, after the loop.
    if (!concrete || material->spanMaterialType() != smt_Concrete) continue;
    // The span's points in order, and the moment of one member at each.
    std::vector<const VeskCompCheckPointClass*> points;
    for (int k = 1; k <= data.numberOfCheckPoints(); ++k)
      if (const VeskCompCheckPointClass* p = data.GetCheckPoint(k); p && p->spanIndex() == i && p->spanMaterialData)
        points.push_back(p);
    if (points.empty()) continue;
    // The order matters: the first and last points are used below as the span's two ends.
    std::sort(points.begin(), points.end(), [](auto* a, auto* b) { return a->distance() < b->distance(); });
    const SpanMaterialDataClass& record = *points.front()->spanMaterialData;
    const double n = std::max(1, record.basicData.NumberOf);
    const double Ec = record.basicData.YMod;
    const auto moment = [&](const VeskCompCheckPointClass* p) {
      return ConcreteCombinationAction(*p, at_Moment, service) / n;
    };
    const Rectangle rect = RectangleOf(concrete->SectionPolygons());
    if (!rect.valid)
      return fail(QStringLiteral("Deflection of span %1 not worked out: its cracked section is worked for a "
                                 "rectangle only")
                      .arg(i));
    ConcreteSpanStiffness s;
    s.span = i;
    s.cantilever = span->isCantilever();
    s.Ianalysis = record.Ixx() / n;
    const double w = rect.right - rect.left, h = rect.top - rect.bottom;
    // b and D are the width and depth for bending about this axis, swapped about y. A 300 x 600
    // section about x has Ig = 300 x 600^3 / 12 = 5.4e9 and Z = 300 x 600^2 / 6 = 1.8e7.
    const double b = axis == lat_YAxis ? h : w, D = axis == lat_YAxis ? w : h;
    s.Ig = b * D * D * D / 12;
    s.Z = b * D * D / 6;
    s.fcf = ConcreteFlexuralTensileStrength(concrete->fyldweb());
    // MPa times mm³ gives N mm; 1e6 brings it to kN m, the unit the service moments are compared
    // in.
    s.Mcr = s.fcf * s.Z / 1e6;
    // The Ief of the section at the point under its moment, as Cl 8.5.3.1
    // takes it; a section its moment does not crack needs no bars in tension.
    bool cracksWithoutBars = false;
    const auto effective = [&](const VeskCompCheckPointClass* p, bool sagging, double ms, double& icr,
                               ConcreteCrackedSection* kept) {
      const ConcreteCrackedSection cs = Cracked(rect, concrete->SectionBars(p->distance()), Ec, axis, sagging);
      if (kept) *kept = cs;
      icr = cs.valid ? cs.Icr : 0;
      // Ief.max holds uncracked too: a lightly reinforced section takes 0.6 Ig.
      const double cap = EffectiveSecondMomentCap(s.Ig, cs.valid ? cs.p : 0);
      // The flag is tested before the stiffness test further down, so the 0 returned here is
      // reported as cracking without bars and not as a section without stiffness.
      if (!cs.valid && ms > s.Mcr) {
        cracksWithoutBars = true;
        return 0.0;
      }
      return EffectiveSecondMoment(s.Ig, icr, s.Mcr, ms, cap);
    };
    const VeskCompCheckPointClass* first = points.front();
    const VeskCompCheckPointClass* last = points.back();
    const double Ma = moment(first), Mb = moment(last);
    ConcreteCrackedSection creeping;
    if (s.cantilever) {
      // At its support: the end with the larger moment.
      const bool atA = std::fabs(Ma) >= std::fabs(Mb);
      // The sign of the larger end moment decides which face is compressed; its size alone is the
      // service moment.
      const double M = atA ? Ma : Mb;
      s.MsA = std::fabs(M);
      s.Ief = s.IefA = effective(atA ? first : last, M >= 0, s.MsA, s.IcrA, &creeping);
    } else {
      // "Mid" is the point of greatest sagging moment, wherever it lies in the span. If the span
      // hogs throughout, its service moment is taken as 0.
      const VeskCompCheckPointClass* mid = first;
      for (const VeskCompCheckPointClass* p : points)
        if (moment(p) > moment(mid)) mid = p;
      s.MsMid = std::max(0.0, moment(mid));
      s.IefMid = effective(mid, true, s.MsMid, s.IcrMid, &creeping);
      s.IefMaxMid = EffectiveSecondMomentCap(s.Ig, creeping.valid ? creeping.p : 0);
      // An end the span is continuous over hogs.
      constexpr double kHogging = -1e-3;
      // The small threshold keeps a numerical residue such as -0.0005 at a simple support from
      // being taken for continuity.
      if (Ma < kHogging) {
        s.MsA = -Ma;
        s.IefA = effective(first, false, s.MsA, s.IcrA, nullptr);
      }
      if (Mb < kHogging) {
        s.MsB = -Mb;
        s.IefB = effective(last, false, s.MsB, s.IcrB, nullptr);
      }
      s.Ief = SpanEffectiveSecondMoment(s.IefMid, s.IefA, s.IefB);
    }
    if (cracksWithoutBars)
      return fail(QStringLiteral("Deflection of span %1 not worked out: it cracks where no bars are in tension")
                      .arg(i));
    // Written as !(x > 0) so that a NaN is refused along with zero and negative values; scale
    // divides by Ief next.
    if (!(s.Ief > 0) || !(s.Ianalysis > 0) || !std::isfinite(s.Ief))
      return fail(QStringLiteral("Deflection of span %1 not worked out: its section has no stiffness").arg(i));
    // The steel areas for creep come from the mid-span section, or from the support section of a
    // cantilever.
    s.Ast = creeping.Ast;
    s.Asc = creeping.Asc;
    s.kcs = LongTermDeflectionMultiplier(s.Asc, s.Ast);
    s.scale = s.Ianalysis / s.Ief;
    out.spans.push_back(s);
  }
  if (out.spans.empty()) return fail(QString::fromLatin1(kConcreteStiffnessNotWorkedOut));
  out.made = true;
  for (size_t k = 0; k < out.spans.size(); ++k) {
    // Scale and kcs are maximised separately and may come from different spans: scales 2.0 and 2.5
    // with kcs 2.0 and 1.6 give 2.5 and 2.0. governing is a zero-based place in spans, whereas the
    // span number stored there counts from 1.
    if (out.governing < 0 || out.spans[k].scale > out.scale) {
      out.scale = out.spans[k].scale;
      out.governing = int(k);
    }
    out.kcs = std::max(out.kcs, out.spans[k].kcs);
  }
  return out;
}

double ConcreteCaseDeflectionFactor(const ConcreteServiceStiffness& s, double factor, double deadFactor,
                                    bool longTerm) {
  double share = 0;
  // With scale 2 and kcs 1.2, a case with factor 1.25 and dead factor 1 has share 0.8 and is
  // multiplied by 2 x (1 + 0.96) = 3.92; a live case with dead factor 0 gets 2. Factors of
  // opposite sign give no sustained share, and a dead factor above the case's own counts as 1.
  if (longTerm && factor != 0 && deadFactor * factor > 0) share = std::min(deadFactor / factor, 1.0);
  return s.scale * (1 + s.kcs * share);
}
