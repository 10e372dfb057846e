/*
 * Finds shear, moment, slope, deflection and reactions of a member on several supports, one load
 * unit at a time. The constructor checks the axis, lays out the span starts and factors the
 * support-moment equations; after that the object is only read. Solve cuts a unit into span parts,
 * integrates them, solves for the support moments and stores per span the start values of its
 * deflected shape. ActionsAt, the support moments and the reactions evaluate those start values
 * less the load integrals, so a solution belongs to the axis that made it. AnalyseUnits runs this
 * path for each unit and adds the results.
 */
#include "ContinuousBeamAnalysis.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "BeamAnalysisError.h"

namespace {

constexpr double kBeamTolerance = 1e-6;  // mm: two positions closer are one

// The load of a span's parts from its start up to x: the force, its moment
// about x and that moment's first and second integrals (N, N·mm, N·mm², N·mm³).
struct LoadIntegrals {
  double Force = 0, Moment = 0, Int1 = 0, Int2 = 0;
};

// Three-point Gauss-Legendre rule: exact for the quartic integrands of a
// linear load times (x - s)³, so a segment's integrals carry no rounding of
// the distance into the load.
constexpr double kGaussAbscissa = 0.77459666924148337704;  // sqrt(3/5)
constexpr double kGaussOuter = 5.0 / 9.0;
constexpr double kGaussInner = 8.0 / 9.0;

// x is where the actions are wanted and s a point of the load; each integral weighs the load by a
// power of the distance between them. Load beyond x adds nothing.
void AddSegmentIntegrals(const BeamSpanLoadPart& p, double x, LoadIntegrals& out) {
  if (x <= p.A) return;
  const double b = std::min(x, p.C);
  const double half = (b - p.A) / 2, mid = (b + p.A) / 2;
  // The slope comes from the whole part, not from the piece up to x, so a cut segment keeps its
  // true intensities. From 0 to 6 N/mm over 3000 mm, cut at x = 1000, the slope is 0.002 and the
  // load at the cut is 2 N/mm.
  const double slope = (p.W2 - p.W1) / (p.C - p.A);  // parts are never shorter than 1e-9 mm
  const double nodes[3] = {mid - half * kGaussAbscissa, mid, mid + half * kGaussAbscissa};
  const double weights[3] = {kGaussOuter, kGaussInner, kGaussOuter};
  for (int k = 0; k < 3; ++k) {
    const double s = nodes[k];
    // The weights add up to 2, so times half they give the loaded length b - p.A.
    const double w = (p.W1 + slope * (s - p.A)) * weights[k] * half;
    const double u = x - s;
    out.Force += w;
    out.Moment += w * u;
    out.Int1 += w * u * u / 2;
    out.Int2 += w * u * u * u / 6;
  }
}

// total: every load up to x counts as passed (the end conditions of a span).
// Otherwise a point force at the exact point counts only at the span end, so
// the end points show the loads that go straight into the supports, and a
// concentrated moment counts except at the span end, so the end points show
// the moment inside the span.
LoadIntegrals IntegralsAt(const std::vector<BeamSpanLoadPart>& parts, double x, double length, bool total) {
  LoadIntegrals r;
  for (const BeamSpanLoadPart& p : parts) {
    const double g = std::max(0.0, x - p.A);
    const bool atEnd = p.A >= length - kBeamTolerance;
    switch (p.Kind) {
      case BeamLoadKind::Point: {
        const bool passed = total || x > p.A + kBeamTolerance || (std::fabs(x - p.A) <= kBeamTolerance && atEnd);
        if (passed) r.Force += p.P;
        // These terms need no passed test: g is 0 up to the load, so they grow from 0 there. Only
        // the force jumps.
        r.Moment += p.P * g;
        r.Int1 += p.P * g * g / 2;
        r.Int2 += p.P * g * g * g / 6;
        break;
      }
      case BeamLoadKind::Moment: {
        const bool passed = total || (x >= p.A - kBeamTolerance && !atEnd);
        // The integrals are later subtracted from the start values, so a positive moment goes in
        // with a minus to raise the sagging moment past it.
        if (passed) r.Moment -= p.P;
        r.Int1 -= p.P * g;
        r.Int2 -= p.P * g * g / 2;
        break;
      }
      case BeamLoadKind::Segment:
        AddSegmentIntegrals(p, x, r);
        break;
    }
  }
  return r;
}

bool IsFinite(double v) { return std::isfinite(v); }

QString MillimetreText(double v) { return QString::number(v, 'f', 1); }

}  // namespace

BeamLoadUnit BeamLoadUnit::PointLoad(double position, double force) {
  return {BeamLoadKind::Point, position, position, force, 0, 0, 0};
}

BeamLoadUnit BeamLoadUnit::ConcentratedMoment(double position, double moment) {
  return {BeamLoadKind::Moment, position, position, 0, moment, 0, 0};
}

BeamLoadUnit BeamLoadUnit::Segment(double start, double end, double startIntensity, double endIntensity) {
  return {BeamLoadKind::Segment, start, end, 0, 0, startIntensity, endIntensity};
}

ContinuousBeamAnalysisClass::ContinuousBeamAnalysisClass(BeamAxisData axis) : p_Axis(std::move(axis)) {
  // Has to run first: BuildSystem divides by each EI and reads the supports by span index.
  CheckAxis();
  // Spans of 4000 and 3000 mm give starts 0, 4000 and 7000: one entry more than the spans, the
  // last being the member length.
  p_Starts.assign(1, 0.0);
  for (const BeamSpanData& s : p_Axis.Spans) p_Starts.push_back(p_Starts.back() + s.Length);
  BuildSystem();
}

void ContinuousBeamAnalysisClass::CheckAxis() const {
  const int n = int(p_Axis.Spans.size());
  if (n == 0) throw EBeamAnalysisError(QStringLiteral("The member has no span to analyse."));
  if (int(p_Axis.Supports.size()) != n + 1)
    throw EBeamAnalysisError(QStringLiteral("A member of %1 spans needs %2 supports, not %3.")
                                 .arg(n)
                                 .arg(n + 1)
                                 .arg(p_Axis.Supports.size()));
  for (int s = 0; s < n; ++s) {
    const BeamSpanData& d = p_Axis.Spans[std::size_t(s)];
    // A NaN would slip through the comparison with <=, so finiteness is tested separately.
    if (!IsFinite(d.Length) || d.Length <= kBeamTolerance)
      throw EBeamAnalysisError(QStringLiteral("Span %1 has no length.").arg(s + 1));
    if (!IsFinite(d.EI) || d.EI <= 0)
      throw EBeamAnalysisError(QStringLiteral("Span %1 has no bending stiffness (E x I is 0).").arg(s + 1));
    if (!IsFinite(d.GBird))
      throw EBeamAnalysisError(QStringLiteral("Span %1 has no valid bird's mouth factor.").arg(s + 1));
  }
  for (int i = 1; i < n; ++i)
    if (p_Axis.Supports[std::size_t(i)] == BeamSupportKind::Free)
      throw EBeamAnalysisError(
          QStringLiteral("Support %1 is free: only the supports at the member's ends may be free.").arg(i + 1));
  const bool firstFree = p_Axis.Supports.front() == BeamSupportKind::Free;
  const bool lastFree = p_Axis.Supports.back() == BeamSupportKind::Free;
  if (n == 1 && firstFree && lastFree)
    throw EBeamAnalysisError(QStringLiteral("The member is not supported: both its supports are free."));
  // Every span a cantilever: the beam stands only on a fixed root.
  if ((n == 1 && (firstFree || lastFree)) || (n == 2 && firstFree && lastFree)) {
    const BeamSupportKind root = n == 1 ? (firstFree ? p_Axis.Supports.back() : p_Axis.Supports.front())
                                        : p_Axis.Supports[1];
    if (root != BeamSupportKind::Fixed)
      throw EBeamAnalysisError(
          QStringLiteral("The member is not stable: a cantilever with no span beside it needs a fixed support."));
  }
}

bool ContinuousBeamAnalysisClass::IsCantilever(int span) const {
  const int n = SpanCount();
  return (span == 0 && p_Axis.Supports.front() == BeamSupportKind::Free) ||
         (span == n - 1 && p_Axis.Supports.back() == BeamSupportKind::Free);
}

// At an interior support both spans match and the earlier one wins, so Solve puts a load standing
// there at the end of the span before it.
int ContinuousBeamAnalysisClass::SpanAt(double position) const {
  for (int s = 0; s < SpanCount(); ++s)
    if (position >= SpanStart(s) - kBeamTolerance && position <= SpanEnd(s) + kBeamTolerance) return s;
  return -1;
}

void ContinuousBeamAnalysisClass::BuildSystem() {
  const int n = SpanCount();
  p_StartUnknown.assign(std::size_t(n), -1);
  p_EndUnknown.assign(std::size_t(n), -1);
  p_Unknowns.clear();
  // Without continuity there are no unknowns: the system stays empty and Solve keeps the end
  // moments it already knows.
  if (p_Axis.ContinuesBeam) {
    // Numbering runs along the member, the side before a support first, so the two unknowns of a
    // span are neighbours and the matrix stays tridiagonal.
    for (int i = 0; i <= n; ++i) {
      const int before = i - 1, after = i;
      const bool normalBefore = before >= 0 && !IsCantilever(before);
      const bool normalAfter = after < n && !IsCantilever(after);
      const BeamSupportKind kind = p_Axis.Supports[std::size_t(i)];
      // A fixed support holds the slope at 0 on each side, so its sides get separate unknowns and
      // the moment may jump across it. A cantilever side gets none: its root moment follows from
      // the loads alone.
      if (kind == BeamSupportKind::Fixed) {
        if (normalBefore) {
          p_EndUnknown[std::size_t(before)] = int(p_Unknowns.size());
          p_Unknowns.push_back({i, true});
        }
        if (normalAfter) {
          p_StartUnknown[std::size_t(after)] = int(p_Unknowns.size());
          p_Unknowns.push_back({i, false});
        }
      } else if (kind == BeamSupportKind::Pinned && normalBefore && normalAfter) {
        // One moment shared by both spans. A pinned support beside a cantilever or at the member's
        // end gets no unknown, since its moment is already known.
        p_EndUnknown[std::size_t(before)] = p_StartUnknown[std::size_t(after)] = int(p_Unknowns.size());
        p_Unknowns.push_back({i, false});
      }
    }
  }
  // Rows: the slope of the span before a support equals that of the span
  // after it (a fixed support: each is 0), with f = L / 6EI per span.
  const std::size_t m = p_Unknowns.size();
  p_Diag.assign(m, 0.0);
  p_Lower.assign(m, 0.0);
  p_Upper.assign(m, 0.0);
  // With end moments Ma and Mb, a span's start slope is its simple-beam slope less f(2Ma + Mb),
  // and its end slope is the simple-beam slope plus f(Ma + 2Mb). That puts 2f on the diagonal and
  // f beside it; two equal pinned spans leave one unknown with 4f.
  for (int s = 0; s < n; ++s) {
    const int a = p_StartUnknown[std::size_t(s)], b = p_EndUnknown[std::size_t(s)];
    const BeamSpanData& d = p_Axis.Spans[std::size_t(s)];
    const double f = d.Length / (6 * d.EI);
    if (a >= 0) p_Diag[std::size_t(a)] += 2 * f;
    if (b >= 0) p_Diag[std::size_t(b)] += 2 * f;
    if (a >= 0 && b >= 0) {  // adjacent by construction
      p_Upper[std::size_t(a)] = f;
      p_Lower[std::size_t(b)] = f;
    }
  }
  // Factored once: symmetric, diagonally dominant, so no pivoting.
  p_Factor.assign(m, 0.0);
  for (std::size_t k = 0; k < m; ++k) {
    if (k > 0) {
      p_Factor[k] = p_Lower[k] / p_Diag[k - 1];
      p_Diag[k] -= p_Factor[k] * p_Upper[k - 1];
    }
    // The negated test also catches a NaN pivot; Solve divides by each of these.
    if (!(p_Diag[k] > 0) || !IsFinite(p_Diag[k]))
      throw EBeamAnalysisError(QStringLiteral("The support moments of the member cannot be solved (support %1).")
                                   .arg(p_Unknowns[k].Support + 1));
  }
}

std::vector<BeamSpanLoadPart> ContinuousBeamAnalysisClass::PartsOnSpan(const BeamLoadUnit& unit, int span) const {
  std::vector<BeamSpanLoadPart> parts;
  const double l = SpanStart(span), m = SpanEnd(span), length = m - l;
  BeamSpanLoadPart p;
  p.Kind = unit.Kind;
  if (unit.Kind == BeamLoadKind::Segment) {
    const double x1 = std::max(l, unit.Start), x2 = std::min(m, unit.End);
    // Dropping such short pieces keeps the slope in AddSegmentIntegrals from dividing by 0.
    if (x2 - x1 <= 1e-9) return parts;
    // Intensities are read off the unit's own line at the cut ends. A load rising from 0 to 6 kN/m
    // over 0 to 6000 mm, on a span from 4000 to 8000 mm, gives A = 0, C = 2000, W1 = 4 and W2 = 6.
    const double k = (unit.EndIntensity - unit.StartIntensity) / (unit.End - unit.Start);
    p.A = x1 - l;
    p.C = x2 - l;
    p.W1 = unit.StartIntensity + k * (x1 - unit.Start);  // kN/m is N/mm
    p.W2 = unit.StartIntensity + k * (x2 - unit.Start);
    parts.push_back(p);
    return parts;
  }
  // Solve accepts a point up to the tolerance outside the member; the clamp brings it onto the
  // span.
  p.A = std::clamp(unit.Start - l, 0.0, length);
  p.P = unit.Kind == BeamLoadKind::Point ? unit.Force * 1e3 : unit.Moment * 1e6;
  if (p.P != 0) parts.push_back(p);
  return parts;
}

// The steps build on each other: cantilever root moments feed the right-hand side, its solution
// gives the remaining end moments, these give the span constants, and the finished spans give the
// root rotations.
BeamUnitSolution ContinuousBeamAnalysisClass::Solve(const BeamLoadUnit& unit) const {
  const int n = SpanCount();
  const double length = MemberLength();
  const bool segment = unit.Kind == BeamLoadKind::Segment;
  for (double v : {unit.Start, unit.End, unit.Force, unit.Moment, unit.StartIntensity, unit.EndIntensity})
    if (!IsFinite(v)) throw EBeamAnalysisError(QStringLiteral("A load has a value that is not a number."));
  BeamLoadUnit u = unit;
  // A segment given backwards is turned round together with its intensities, so the load itself
  // stays the same.
  if (segment && u.End < u.Start) {
    std::swap(u.Start, u.End);
    std::swap(u.StartIntensity, u.EndIntensity);
  }
  if (segment && u.End - u.Start < kBeamTolerance)
    throw EBeamAnalysisError(QStringLiteral("The distributed load at %1 mm starts and ends at the same location.")
                                 .arg(MillimetreText(u.Start)));
  // A segment only has to overlap the member, and PartsOnSpan cuts off what overhangs; a point has
  // to lie on it. This test is also why SpanAt below cannot answer -1, which would be used as an
  // index.
  if (segment ? (u.End <= kBeamTolerance || u.Start >= length - kBeamTolerance)
              : (u.Start < -kBeamTolerance || u.Start > length + kBeamTolerance))
    throw EBeamAnalysisError(QStringLiteral("The load at %1 mm is not on the member (length %2 mm).")
                                 .arg(MillimetreText(u.Start), MillimetreText(length)));

  BeamUnitSolution sol;
  sol.Spans.resize(std::size_t(n));
  std::vector<LoadIntegrals> totals(static_cast<std::size_t>(n));
  if (segment) {
    for (int s = 0; s < n; ++s) sol.Spans[std::size_t(s)].Parts = PartsOnSpan(u, s);
  } else {
    const int s = SpanAt(u.Start);
    sol.Spans[std::size_t(s)].Parts = PartsOnSpan(u, s);
  }
  for (int s = 0; s < n; ++s) {
    const double L = p_Axis.Spans[std::size_t(s)].Length;
    totals[std::size_t(s)] = IntegralsAt(sol.Spans[std::size_t(s)].Parts, L, L, true);
  }

  // Known end moments: 0, or a cantilever's moment at its root.
  std::vector<double> startMoment(std::size_t(n), 0.0), endMoment(std::size_t(n), 0.0);
  const bool leftCantilever = IsCantilever(0) && p_Axis.Supports.front() == BeamSupportKind::Free;
  const bool rightCantilever = p_Axis.Supports.back() == BeamSupportKind::Free;
  double leftRoot = 0, rightRoot = 0;
  if (leftCantilever) {
    // The root is at the span end, about which the integral is taken: 5 kN at the tip of a 2000 mm
    // overhang gives -1e7 N·mm, a hogging 10 kNm.
    leftRoot = -totals[0].Moment;
    endMoment[0] = leftRoot;
    // A fixed root takes this moment itself and the neighbour feels nothing; otherwise it enters
    // the neighbour as a known end moment.
    if (p_Axis.CantileverRootMoments && n > 1 && p_Axis.Supports[1] != BeamSupportKind::Fixed)
      startMoment[1] = leftRoot;
  }
  if (rightCantilever) {
    const LoadIntegrals& t = totals[std::size_t(n - 1)];
    // The root is at the span start here, so Force times the length moves the moment over from the
    // span end.
    rightRoot = t.Moment - t.Force * p_Axis.Spans[std::size_t(n - 1)].Length;
    startMoment[std::size_t(n - 1)] = rightRoot;
    if (p_Axis.CantileverRootMoments && n > 1 && p_Axis.Supports[std::size_t(n - 1)] != BeamSupportKind::Fixed)
      endMoment[std::size_t(n - 2)] = rightRoot;
  }

  // Simple-beam end slopes (times EI) of the normal spans and the right-hand
  // side of the three-moment rows.
  const std::size_t m = p_Unknowns.size();
  std::vector<double> rhs(m, 0.0);
  for (int s = 0; s < n; ++s) {
    if (IsCantilever(s)) continue;
    const BeamSpanData& d = p_Axis.Spans[std::size_t(s)];
    const LoadIntegrals& t = totals[std::size_t(s)];
    const double L = d.Length, f = L / (6 * d.EI);
    // Start shear with both end moments 0. The end slopes theta1 and theta2 follow from it, upward
    // positive: -wL³/24EI and +wL³/24EI under a uniform load w.
    const double shear0 = t.Moment / L;
    const double theta1 = (t.Int2 - shear0 * L * L * L / 6) / L / d.EI;
    const double theta2 = theta1 + (shear0 * L * L / 2 - t.Int1) / d.EI;
    const int a = p_StartUnknown[std::size_t(s)], b = p_EndUnknown[std::size_t(s)];
    // A known moment at the far end moves to the right-hand side; an unknown one is already in the
    // matrix. Two pinned 4000 mm spans under 10 N/mm give -wL³/12EI here and 4f = 2L/3EI on the
    // diagonal, so the middle moment is -wL²/8 = -20 kNm.
    if (a >= 0) rhs[std::size_t(a)] += theta1 - (b >= 0 ? 0 : f * endMoment[std::size_t(s)]);
    if (b >= 0) rhs[std::size_t(b)] += -theta2 - (a >= 0 ? 0 : f * startMoment[std::size_t(s)]);
  }
  // Forward elimination with the stored multipliers, then back substitution; rhs ends up holding
  // the support moments in N·mm.
  for (std::size_t k = 1; k < m; ++k) rhs[k] -= p_Factor[k] * rhs[k - 1];
  for (std::size_t k = m; k-- > 0;) {
    const double next = k + 1 < m ? p_Upper[k] * rhs[k + 1] : 0.0;
    rhs[k] = (rhs[k] - next) / p_Diag[k];
  }
  for (int s = 0; s < n; ++s) {
    const int a = p_StartUnknown[std::size_t(s)], b = p_EndUnknown[std::size_t(s)];
    if (a >= 0) startMoment[std::size_t(s)] = rhs[std::size_t(a)];
    if (b >= 0) endMoment[std::size_t(s)] = rhs[std::size_t(b)];
  }

  // The constants of each span's deflected shape.
  for (int s = 0; s < n; ++s) {
    if (IsCantilever(s)) continue;
    BeamUnitSolution::Span& sp = sol.Spans[std::size_t(s)];
    const LoadIntegrals& t = totals[std::size_t(s)];
    const double L = p_Axis.Spans[std::size_t(s)].Length;
    const double ms = startMoment[std::size_t(s)], me = endMoment[std::size_t(s)];
    sp.MomentA = ms;
    // Moment balance about the span end. In the two-span example the second span starts with (0 +
    // 20e6 + 80e6) / 4000 = 25000 N. The start slope is then chosen so that the deflection at the
    // span end is 0.
    sp.ShearA = (me - ms + t.Moment) / L;
    sp.EISlopeA = (t.Int2 - ms * L * L / 2 - sp.ShearA * L * L * L / 6) / L;
  }
  // Cantilevers: their own bending from a fixed root, plus the rotation of
  // the root where the span beside it turns.
  auto slopeAt = [&](int s, bool atEnd) {
    const BeamUnitSolution::Span& sp = sol.Spans[std::size_t(s)];
    const double L = p_Axis.Spans[std::size_t(s)].Length;
    if (!atEnd) return sp.EISlopeA / p_Axis.Spans[std::size_t(s)].EI;
    const LoadIntegrals& t = totals[std::size_t(s)];
    return (sp.EISlopeA + sp.MomentA * L + sp.ShearA * L * L / 2 - t.Int1) / p_Axis.Spans[std::size_t(s)].EI;
  };
  if (leftCantilever) {
    BeamUnitSolution::Span& sp = sol.Spans[0];
    const double L = p_Axis.Spans[0].Length;
    sp.Cantilever = true;
    // Integration begins at the free end with no moment or shear; the slope and displacement there
    // are chosen so that both come out 0 at the root.
    sp.EISlopeA = totals[0].Int1;
    sp.EIDeflA = totals[0].Int2 - totals[0].Int1 * L;
    sp.RootPosition = L;
    if (n > 1 && p_Axis.Supports[1] != BeamSupportKind::Fixed && !IsCantilever(1)) sp.RootSlope = slopeAt(1, false);
  }
  if (rightCantilever) {
    BeamUnitSolution::Span& sp = sol.Spans[std::size_t(n - 1)];
    const LoadIntegrals& t = totals[std::size_t(n - 1)];
    sp.Cantilever = true;
    // This span begins at its root, so its own start slope and displacement stay 0, and the root's
    // moment and shear carry the load.
    sp.MomentA = rightRoot;
    sp.ShearA = t.Force;
    sp.RootPosition = 0;
    if (n > 1 && p_Axis.Supports[std::size_t(n - 1)] != BeamSupportKind::Fixed && !IsCantilever(n - 2))
      sp.RootSlope = slopeAt(n - 2, true);
  }
  return sol;
}

BeamActions ContinuousBeamAnalysisClass::ActionsAt(const BeamUnitSolution& solution, const BeamCheckPoint& point) const {
  if (point.Span < 0 || point.Span >= SpanCount() || !IsFinite(point.Position) ||
      point.Position < SpanStart(point.Span) - kBeamTolerance ||
      point.Position > SpanEnd(point.Span) + kBeamTolerance)
    throw EBeamAnalysisError(QStringLiteral("The check point at %1 mm is not on span %2.")
                                 .arg(MillimetreText(point.Position))
                                 .arg(point.Span + 1));
  const BeamSpanData& d = p_Axis.Spans[std::size_t(point.Span)];
  const BeamUnitSolution::Span& sp = solution.Spans[std::size_t(point.Span)];
  const double x = std::clamp(point.Position - SpanStart(point.Span), 0.0, d.Length);
  const LoadIntegrals f = IntegralsAt(sp.Parts, x, d.Length, false);
  BeamActions r;
  r.Shear = (sp.ShearA - f.Force) / 1e3;
  r.Moment = (sp.MomentA + sp.ShearA * x - f.Moment) / 1e6;
  r.Slope = (sp.EISlopeA + sp.MomentA * x + sp.ShearA * x * x / 2 - f.Int1) / d.EI + sp.RootSlope;
  const double own =
      -(sp.EIDeflA + sp.EISlopeA * x + sp.MomentA * x * x / 2 + sp.ShearA * x * x * x / 6 - f.Int2) / d.EI;
  // The factor applies only to a cantilever with a span beside it, and only when it is above 1e-6.
  // It divides the cantilever's own bending alone: 6 mm at 0.75 becomes 8 mm.
  const double bird = sp.Cantilever && SpanCount() > 1 && d.GBird > 1e-6 ? d.GBird : 1.0;
  // A positive root slope lifts what lies to the right of the root and lowers what lies to the
  // left: 0.002 rad gives a tip 2000 mm to the right -4 mm.
  r.Deflection = own / bird - sp.RootSlope * (x - sp.RootPosition);
  return r;
}

double ContinuousBeamAnalysisClass::MomentBefore(const BeamUnitSolution& solution, int support) const {
  if (support <= 0 || support > SpanCount()) return 0;
  const int s = support - 1;
  const BeamUnitSolution::Span& sp = solution.Spans[std::size_t(s)];
  const double L = p_Axis.Spans[std::size_t(s)].Length;
  // Counts every load, so a concentrated moment right at the span end is included here, while
  // ActionsAt leaves it out at that point.
  const LoadIntegrals t = IntegralsAt(sp.Parts, L, L, true);
  return (sp.MomentA + sp.ShearA * L - t.Moment) / 1e6;
}

double ContinuousBeamAnalysisClass::MomentAfter(const BeamUnitSolution& solution, int support) const {
  if (support < 0 || support >= SpanCount()) return 0;
  return solution.Spans[std::size_t(support)].MomentA / 1e6;
}

std::vector<double> ContinuousBeamAnalysisClass::Reactions(const BeamUnitSolution& solution) const {
  const int n = SpanCount();
  std::vector<double> r(std::size_t(n + 1), 0.0);
  for (int i = 0; i <= n; ++i) {
    if (p_Axis.Supports[std::size_t(i)] == BeamSupportKind::Free) continue;
    double after = 0, before = 0;
    if (i < n) after = solution.Spans[std::size_t(i)].ShearA;
    if (i > 0) {
      const BeamUnitSolution::Span& sp = solution.Spans[std::size_t(i - 1)];
      const double L = p_Axis.Spans[std::size_t(i - 1)].Length;
      before = sp.ShearA - IntegralsAt(sp.Parts, L, L, true).Force;
    }
    // The jump in shear across the support, which includes loads standing right on it. The middle
    // support of the two-span example gets 25 - (15 - 40) = 50 kN.
    r[std::size_t(i)] = (after - before) / 1e3;
  }
  return r;
}

std::vector<double> ContinuousBeamAnalysisClass::ReactionMoments(const BeamUnitSolution& solution) const {
  const int n = SpanCount();
  std::vector<double> r(std::size_t(n + 1), 0.0);
  for (int i = 0; i <= n; ++i)
    if (p_Axis.Supports[std::size_t(i)] == BeamSupportKind::Fixed)
      r[std::size_t(i)] = MomentAfter(solution, i) - MomentBefore(solution, i);
  return r;
}

// An error from one unit or point ends the whole sum. Without units the results are zeros and the
// points are not checked.
BeamCaseResult ContinuousBeamAnalysisClass::AnalyseUnits(const std::vector<BeamLoadUnit>& units,
                                                         const std::vector<BeamCheckPoint>& points) const {
  BeamCaseResult r;
  r.Points.assign(points.size(), BeamActions{});
  r.Reactions.assign(std::size_t(SpanCount() + 1), 0.0);
  r.ReactionMoments.assign(std::size_t(SpanCount() + 1), 0.0);
  for (const BeamLoadUnit& unit : units) {
    const BeamUnitSolution sol = Solve(unit);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const BeamActions a = ActionsAt(sol, points[i]);
      BeamActions& t = r.Points[i];
      t.Shear += a.Shear;
      t.Moment += a.Moment;
      t.Slope += a.Slope;
      t.Deflection += a.Deflection;
    }
    const std::vector<double> re = Reactions(sol), rm = ReactionMoments(sol);
    for (std::size_t i = 0; i < re.size(); ++i) {
      r.Reactions[i] += re[i];
      r.ReactionMoments[i] += rm[i];
    }
  }
  return r;
}
