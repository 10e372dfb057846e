/*
 * Works out the moment one member can carry over a restraint segment, starting from the section
 * moment and cutting it back for lateral buckling. SteelMemberMomentCapacity drives the path:
 * section slenderness and Ms first, then the moment and length factors, the effective length, the
 * buckling moment and the reduction factor. The small functions share no state; they read the span
 * record and the segment and return plain numbers. A text in the result's fault stops the path
 * early, so callers read it before any capacity.
 */
#include "SteelMemberCapacity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "SpanMaterialData.h"
#include "SteelColdFormedMoment.h"
#include "SteelSectionCapacity.h"

namespace {

// Only the letter U makes an end free; L does not.
bool SteelSegmentHasFreeEnd(const SteelRestraintSegment& seg) { return seg.restraint.toUpper().contains(u'U'); }

double SteelQuarterPointSquares(const SteelRestraintSegment& seg) {
  return seg.M2 * seg.M2 + seg.M3 * seg.M3 + seg.M4 * seg.M4;
}

}  // namespace

bool SteelSegmentHasTransverseLoad(const SteelRestraintSegment& seg) {
  const double largest = std::max({std::abs(seg.Ml), std::abs(seg.M2), std::abs(seg.M3), std::abs(seg.M4),
                                   std::abs(seg.Mr)});
  // The relative part scales with the largest moment, and the small absolute part keeps an
  // all-zero segment from counting as loaded.
  const double tolerance = 1e-3 * largest + 1e-6;
  const double quarter[] = {seg.M2, seg.M3, seg.M4};
  for (int i = 0; i < 3; ++i) {
    // With Ml = 0 and Mr = 40 the straight line gives 10, 20 and 30; a middle value of 25 is off
    // by more than the tolerance of 0.04, so a load acts within.
    const double straight = seg.Ml + (seg.Mr - seg.Ml) * (i + 1) / 4.0;
    if (std::abs(quarter[i] - straight) > tolerance) return true;
  }
  return false;
}

double SteelEndMomentRatio(double Ml, double Mr) {
  // A tie takes Ml as the larger. Ends of 100 and -50 give +0.5, equal ends give -1.
  const double larger = std::abs(Ml) >= std::abs(Mr) ? Ml : Mr, smaller = std::abs(Ml) >= std::abs(Mr) ? Mr : Ml;
  if (std::abs(larger) <= 1e-9) return -1.0;
  // Ends of one sign bend the segment one way: single curvature, negative.
  return -smaller / larger;
}

double SteelBetaM(const SpanMaterialDataClass& m, const SteelRestraintSegment& seg) {
  if (m.spanData.ApplyOverRideBM) return m.spanData.OverRideBM;
  return SteelSegmentHasTransverseLoad(seg) ? -0.8 : SteelEndMomentRatio(seg.Ml, seg.Mr);
}

bool SteelSegmentEndsRestrained(const SteelRestraintSegment& seg) {
  const QString r = seg.restraint.toUpper();
  const auto held = [](QChar c) { return c == u'F' || c == u'P'; };
  // The size test comes first because it guards the two index accesses; an empty or one-letter
  // text returns false.
  return r.size() == 2 && held(r[0]) && held(r[1]);
}

double SteelMomentModificationFactor(const SteelRestraintSegment& seg) {
  const double s2 = SteelQuarterPointSquares(seg);
  double om = 1;
  // Zero quarter-point moments leave the factor at 1 and avoid dividing by zero.
  if (s2 > 0) {
    // A uniform moment of 100 gives 170 / 173.2 = 0.98 with both ends held.
    if (!SteelSegmentHasFreeEnd(seg))
      om = std::min(1.7 * std::abs(seg.Mm) / std::sqrt(s2), 2.5);
    else if (seg.Ml == seg.Mr)
      om = 0.25;
    else if ((seg.Ml == 0) != (seg.Mr == 0))
      om = 1.25;
    else
      om = 0.25;  // a moment at the free end: no table value, the uniform-moment one
  }
  if (seg.Mm < 0) om = std::min(std::abs(om), 3.5);
  return om;
}

bool SteelSegmentHasHeldEnd(const SteelRestraintSegment& seg) {
  const QString r = seg.restraint.toUpper();
  // A text without U passes even if it has no F or P, such as LL.
  return r.contains(u'F') || r.contains(u'P') || !r.contains(u'U');
}

QString SteelSegmentWithoutHeldEndText(const SteelRestraintSegment& seg, LoadAxisTypeSet axis, double left,
                                       double right) {
  const QString a = axis == lat_YAxis ? QStringLiteral("Y-Y") : QStringLiteral("X-X");
  return QStringLiteral("Segment %1 to %2 mm about %3 restrained [%4]: no member moment capacity\r\n"
                        "(AS 4100 needs a full or partial restraint, F or P, at one end at least).\r\n"
                        "Restrain the critical flange at a support or segment end, or hold both flanges there.")
      .arg(QString::number(std::lround(left)), QString::number(std::lround(right)), a, seg.restraint.toUpper());
}

double SteelLoadHeightFactor(const SteelRestraintSegment& seg) {
  if (!seg.loadAtTop) return 1;
  // A free end: 2.0 within the segment and at its end alike.
  if (SteelSegmentHasFreeEnd(seg)) return 2.0;
  return seg.loadAtSegmentEnd ? 1.0 : 1.4;
}

double SteelTwistFactor(const SpanMaterialDataClass& m, const SteelRestraintSegment& seg) {
  const SteelType k = m.spanData.TypeOfSteel;
  if (m.spanData.ApplyOverRideKt) return m.spanData.OverRideKt;
  // Table 5.6.3(1) holds for every flanged section, tubes with their two webs.
  if (ColdFormedSteelKind(k) || k == CHS || k == RB) return 1;
  const double tw = m.Web_thk();
  // For MSF the section width takes the place of the flange thickness in the cubed ratio.
  const double outstand = k == MSF ? m.basicData.Width : m.Flange_thk();
  const double q = SteelRatioOrZero(outstand, 2 * tw);
  // Uses the bare segment length, since the effective length itself depends on this factor. With
  // tf 10, tw 6, d 300, length 3000 and one web, p = 0.0579, so PP gives 1.116 and FP 1.058.
  const double p = SteelRatioOrZero(q * q * q * m.spanData.d, seg.Lcomp);
  const double nw = SteelWebCount(k);
  const QString r = seg.restraint.toUpper();
  if (r == QStringLiteral("PP")) return 1 + 2 * p / nw;
  static const QString partial[] = {QStringLiteral("FP"), QStringLiteral("PF"), QStringLiteral("PL"),
                                    QStringLiteral("LP"), QStringLiteral("PU"), QStringLiteral("UP"),
                                    QStringLiteral("LU"), QStringLiteral("UL")};
  if (std::find(std::begin(partial), std::end(partial), r) != std::end(partial)) return 1 + p / nw;
  return 1;
}

double SteelLateralRotationFactor(const SpanMaterialDataClass& m) { return m.spanData.ApplyOverRideKr ? m.spanData.OverRideKr : 1.0; }

double SteelReferenceBucklingMoment(const SpanMaterialDataClass& m, double Le, double Mm) {
  // Zero here means no usable buckling moment, not zero strength.
  if (Le <= 0) return 0;
  constexpr double pi2 = std::numbers::pi * std::numbers::pi;
  const double E = m.basicData.YMod, Iy = m.spanData.Iyy;
  const double GJ = kSteelShearModulus * m.spanData.Jxy;
  const double Py = pi2 * E * Iy / (Le * Le);
  double Mo = 0;
  // These kinds carry no warping term, leaving sqrt(Py GJ). A zero Mm falls through to the general
  // formula, so the caller passes 1 in its place.
  if ((m.spanData.TypeOfSteel == EA || m.spanData.TypeOfSteel == UA) && Mm != 0) {
    Mo = std::sqrt(std::max(0.0, Py * GJ));
  } else if (m.spanData.TypeOfSteel == IT && Mm != 0) {
    // Cl 5.6.1.2: the monosymmetry of the tee; its flange compressed under
    // a hogging moment.
    const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk();
    const double df = D - tf / 2;
    const double Icy = tf * B * B * B / 12;
    // The sign decides the result: a positive bx raises Mo, a negative one lowers it. With df =
    // 200 and Icy / Iy = 0.98, hogging gives +153.6 and sagging -160.
    const double bx = Mm <= 0 ? 0.8 * df * (SteelRatioOrZero(2 * Icy, Iy) - 1) : -0.8 * df;
    Mo = std::sqrt(std::max(0.0, Py)) * (std::sqrt(std::max(0.0, bx * bx * Py / 4 + GJ)) + bx / 2 * std::sqrt(Py));
  } else {
    Mo = std::sqrt(std::max(0.0, Py * (pi2 * E * m.spanData.Iw / (Le * Le) + GJ)));
  }
  // N and mm give Nmm, hence the division to kNm. A result that is not finite becomes 0, which the
  // capacity routine reports as a fault.
  return std::isfinite(Mo) ? Mo / 1e6 : 0;
}

double SteelSlendernessReduction(double Ms, double Mo) {
  if (Mo <= 0 || Ms <= 0) return 1;
  const double q = Ms / Mo;
  // Ms = Mo gives 0.6. As Ms / Mo nears zero the value rises to about 1.04, which is why callers
  // cap the capacity at Ms.
  return 0.6 * (std::sqrt(q * q + 3) - q);
}

SteelMemberMoment SteelMemberMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                            const SteelRestraintSegment& seg, bool fullyRestrained) {
  SteelMemberMoment r;
  const SteelSectionSlenderness section = CalculateSectionSlenderness(m, axis);
  if (!section.fault.isEmpty()) {
    r.fault = section.fault;
    return r;
  }
  r.Ms = SteelSectionMomentCapacity(m, axis);
  // Preset to the section capacity, so the early return for a restrained segment already holds the
  // right answer.
  r.Mb = r.MbProduct = r.Ms;
  const SteelType kind = m.spanData.TypeOfSteel;
  const bool coldFormed = ColdFormedSteelKind(kind);
  if (fullyRestrained && !coldFormed) return r;

  // From here a factor fixed by the user replaces the calculated one.
  r.Om1 = m.spanData.ApplyOverRideAM ? m.spanData.OverRideAM : SteelMomentModificationFactor(seg);
  r.Kl = m.spanData.ApplyOverRideKl ? m.spanData.OverRideKl : SteelLoadHeightFactor(seg);
  r.Kr = SteelLateralRotationFactor(m);
  r.Kt = SteelTwistFactor(m, seg);
  r.Le = r.Kt * r.Kl * r.Kr * seg.Lcomp;

  // Must follow the effective length, which these routines take; the alpha_m steps below are
  // skipped.
  if (coldFormed) {
    const SteelColdFormedMoment c = kind == LSB ? CalculateLSBMomentCapacity(m, axis, r.Le)
                                                : CalculateColdFormedMomentCapacity(m, axis, r.Le, seg.Lcomp, seg.LTens);
    r.fault = c.fault;
    r.Ms = c.My;
    r.Moa = c.Mod;
    r.Os = c.lamd;
    r.Mb = r.MbProduct = c.Mc;
    return r;
  }

  const bool freeEnd = SteelSegmentHasFreeEnd(seg);
  r.Om = r.Om1;
  if (freeEnd && !m.spanData.ApplyOverRideAM) {
    const double s2 = SteelQuarterPointSquares(seg);
    const bool noQuarter = std::abs(seg.M2) < 1e-6 || std::abs(seg.M3) < 1e-6 || std::abs(seg.M4) < 1e-6;
    if (noQuarter || s2 <= 0) {
      r.Om2 = 1;
    } else {
      // A straight fall from 100 to 0 has quarter points 75, 50 and 25: a = 1.82 and Om2 = 1.26,
      // so the table's 1.25 governs.
      const double a = std::min(std::abs(1.7 * seg.Mm) / std::sqrt(s2), 3.5);
      r.Om2 = 0.1431 * a * a + 0.8323 * a - 0.7255;
    }
    r.Om = std::min(r.Om2, r.Om1);
  }

  // No length means no buckling; this also keeps a zero length away from the fault below.
  if (r.Le <= 0) {
    r.Os = 1;
    r.Moa = r.Ms;
  } else {
    r.Moa = SteelReferenceBucklingMoment(m, r.Le, seg.Mm != 0 ? seg.Mm : 1);
    if (r.Moa <= 0) {
      r.fault = QStringLiteral(
          "A divide by zero was encountered when calculating Moa or Os in AS4100:1998.\r\n"
          "Check the settings for Iw and Jxy for the current steel section.");
      r.Mb = 0;
      return r;
    }
    r.Os = SteelSlendernessReduction(r.Ms, r.Moa);
  }
  // Ms = Mo = 100 with alpha_m 1.25 gives 0.6 x 1.25 x 100 = 75.
  r.MbProduct = std::min(r.Os * r.Om * r.Ms, r.Ms);
  r.Mb = r.MbProduct;
  if (freeEnd) {
    // A segment with a free end: Mo taken with alpha_m folded in.
    r.Mob = r.Moa * r.Om1;
    // The calculated alpha_m is at least 0.25 with a free end, so this needs a fixed value near
    // zero or a tiny Moa.
    if (std::abs(r.Mob) <= 1e-6) {
      r.OsFreeEnd = 1;
      const QString a = axis == lat_YAxis ? QStringLiteral("Y") : QStringLiteral("X");
      r.fault = QStringLiteral("Error in calculating Moment capacity about ") + a +
                QStringLiteral("-axis, most likely\r\ndue to lack of effective restraints.\r\n"
                               "Please check the bending restraints about the ") +
                a + QStringLiteral("-axis");
      return r;
    }
    r.OsFreeEnd = SteelSlendernessReduction(r.Ms, r.Mob);
    r.MbFreeEnd = std::min(r.Ms * r.OsFreeEnd, r.Ms);
    // In the same example Mob = 125 and alpha_s = 0.665, so 66.5 governs over 75.
    r.Mb = std::min(r.MbProduct, r.MbFreeEnd);
  }
  return r;
}
