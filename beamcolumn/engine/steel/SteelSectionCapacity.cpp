#include "SteelSectionCapacity.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "SpanMaterialData.h"
#include "SteelDesignConstants.h"

namespace {

struct SteelPlateElement {
  double ratio = 0;  // b/t, or do/t of a tube
  int support = 1;   // AS 4100 Table 5.2 edge support code
  double fy = 0;
};

double SteelElementSlenderness(const SteelPlateElement& e) {
  // Cl 5.2.2: (b/t) sqrt(fy/250) for flat plates, (do/t)(fy/250) for tubes.
  return e.support == 5 ? e.ratio * e.fy / 250 : e.ratio * std::sqrt(std::max(e.fy, 0.0) / 250);
}

int SteelResidualGroup(ResidualStressTypeSet r) {
  switch (r) {
    case rst_SR: return 1;
    case rst_CF: return 3;
    case rst_LW: return 4;
    case rst_HW: return 5;
    default: return 2;
  }
}

// The kinds whose effective moduli the library's own design-constant
// calculation works out; the engine asks it rather than a second copy.
bool SteelKindWithDesignConstants(SteelType k) {
  return k == UB || k == UC || k == CH || k == RHS || k == SHS || k == CHS || k == RB;
}

// The section as the design constants read it, about the axis (Zx and Ix
// that of the axis, Zy and Iy the other's).
SteelDesignSection DesignSectionOf(const SpanMaterialDataClass& m, LoadAxisTypeSet axis) {
  const bool aboutX = axis != lat_YAxis;
  const double Z = aboutX ? m.basicData.Zxx : m.spanData.Zyy;
  SteelDesignSection section;
  section.kind = m.spanData.TypeOfSteel;
  section.residual = m.spanData.ResidualStressType;
  section.D = m.basicData.Depth;
  section.B = m.basicData.Width;
  section.tf = m.Flange_thk();
  section.tw = m.Web_thk();
  section.area = m.spanData.CSA;
  section.Ix = aboutX ? m.Ixx() : m.spanData.Iyy;
  section.Iy = m.spanData.Iyy;
  section.Zx = Z;
  section.Zy = aboutX ? (m.spanData.Zyy > 0 ? m.spanData.Zyy : Z) : Z;
  section.Sx = aboutX ? m.spanData.Sxx : 0;
  section.Sy = m.spanData.Syy;
  return section;
}

}  // namespace

double SteelFormFactor(const SpanMaterialDataClass& m) {
  const double kf = m.spanData.kf;
  if (kf > 1e-6 && std::isfinite(kf)) return std::min(kf, 1.0);
  if (!SteelKindWithDesignConstants(m.spanData.TypeOfSteel)) return 0;
  const SteelDesignConstants c = CalculateSteelDesignConstants(
      DesignSectionOf(m, lat_XAxis), SteelDesignYield(m.spanData.fyld, m.spanData.fyldweb));
  return c.valid ? c.kf : 0;
}


int SteelWebCount(SteelType kind) { return kind == CHS || kind == RHS || kind == SHS || kind == TH ? 2 : 1; }

double SteelFlangeYield(const SpanMaterialDataClass& m) { return m.spanData.fyld; }

double SteelWebYield(const SpanMaterialDataClass& m) { return m.spanData.fyldweb > 0 ? m.spanData.fyldweb : m.spanData.fyld; }

double SteelRatioOrZero(double numerator, double divisor) {
  if (std::abs(divisor) < 1e-12) return 0;
  const double q = numerator / divisor;
  return std::isfinite(q) ? q : 0;
}

namespace {

SteelSectionSlenderness WorkOutSectionSlenderness(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                  bool hasMoment, bool nearStart) {
  SteelSectionSlenderness s;
  const SteelType k = m.spanData.TypeOfSteel;
  const bool aboutX = axis != lat_YAxis;
  const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk(), tw = m.Web_thk();
  const double fy = SteelFlangeYield(m), fyw = SteelWebYield(m);
  s.RSG = SteelResidualGroup(m.spanData.ResidualStressType);
  if (fy <= 0 || D <= 0) {
    s.fault = QStringLiteral("A divide by zero was encountered when calculating Ze in AS4100:1998.");
    return s;
  }
  // The cold-formed kinds take the moduli of their own standard.
  if (ColdFormedSteelKind(k)) {
    // The library's Zmax is in 10^3 mm^3; without one the elastic Zxx (mm^3) stands.
    const double zmax = m.spanData.Zmax > 1e-6 ? 1000 * m.spanData.Zmax : m.basicData.Zxx;
    s.Ze = aboutX ? std::max(zmax, m.spanData.Ze) : std::min(m.spanData.ZeyR, m.spanData.ZeyL);
    return s;
  }

  // The flange element is the one compressed by bending about the axis, the
  // web the one in the bending's gradient (none: ratio 0).
  SteelPlateElement flange, web;
  const auto outOf = [](double b, double t) { return t > 0 ? b / t : 0.0; };
  switch (k) {
    case UB:
    case UC:
      flange = {outOf(B - tw, 2 * tf), aboutX ? 1 : 2, fy};
      if (aboutX) web = {outOf(D - 2 * tf, tw), 4, fyw};
      break;
    case CH:
      flange = {outOf(B - tw, tf), aboutX ? 1 : 2, fy};
      web = {outOf(D - 2 * tf, tw), aboutX ? 4 : 3, fyw};
      break;
    case RHS:
    case SHS: {
      // About y the long faces are the compressed walls.
      const double across = aboutX ? B : D, down = aboutX ? D : B;
      flange = {outOf(across - 2 * tf, tf), 3, fy};
      web = {outOf(down - 2 * tf, tf), 4, fyw};
      break;
    }
    case CHS:
    case RB: {
      const double t = k == RB ? D / 2 : tw;
      flange = web = {outOf(D, t), 5, fy};
      break;
    }
    case EA:
    case UA:
    case IT: {
      flange = {k == IT ? outOf(B - tw, 2 * tf) : outOf(B - tw, tf), 1, fy};
      web = {outOf(D - tf, tw), hasMoment && !nearStart ? 2 : 4, fyw};
      break;
    }
    case MSF: {
      const bool strong = aboutX ? D > B : B > D;
      // A flat bent about its strong direction is a plate compressed at one
      // edge; about its weak direction a plate in uniform compression.
      flange = {D > B ? outOf(D, B) : outOf(B, D), strong ? 2 : 1, fy};
      web = {0, 1, fy};
      break;
    }
    default: break;
  }
  s.LES_F = flange.support;
  s.LES_W = web.support;
  s.d_tF = flange.ratio;
  s.d_tW = web.ratio;
  s.lamef = SteelElementSlenderness(flange);
  s.lamew = SteelElementSlenderness(web);
  const SteelPlateLimits lf = SteelPlateElementLimits(flange.support, m.spanData.ResidualStressType);
  const SteelPlateLimits lw = SteelPlateElementLimits(web.support, m.spanData.ResidualStressType);
  if (lf.yield <= 0 || lw.yield <= 0) {
    s.fault = QStringLiteral("A divide by zero was encountered when calculating PL and YL in AS4100:1998.");
    return s;
  }
  const bool flangeGoverns = s.lamef / lf.yield >= s.lamew / lw.yield;
  s.PL = flangeGoverns ? lf.plasticity : lw.plasticity;
  s.YL = flangeGoverns ? lf.yield : lw.yield;
  s.lams = flangeGoverns ? s.lamef : s.lamew;
  s.compactness = s.lams <= s.PL ? 'C' : s.lams <= s.YL ? 'N' : 'S';

  // Z is the elastic modulus of the axis (the record's Zxx is that of its own
  // load axis), S the plastic one.
  const double Z = aboutX ? m.basicData.Zxx : m.spanData.Zyy;
  const double S = aboutX ? m.spanData.Sxx : m.spanData.Syy;
  if (Z <= 0) {
    s.fault = QStringLiteral("A divide by zero was encountered when calculating Ze in AS4100:1998.");
    return s;
  }
  if (SteelKindWithDesignConstants(k)) {
    const SteelDesignSection section = DesignSectionOf(m, axis);
    // Judged at the yield of the governing element (each element's
    // slenderness counts its own yield, Cl 5.2.2).
    const SteelDesignConstants c = CalculateSteelDesignConstants(section, flangeGoverns ? fy : fyw);
    if (c.valid) {
      s.Ze = aboutX ? c.Zex : c.Zey;
      s.compactness = aboutX ? c.compactX : c.compactY;
      return s;
    }
  }
  // Cl 5.2.3 to 5.2.5. Without a plastic modulus a compact section is held
  // to its elastic one.
  const double compactZ = S > 1e-6 ? std::min(S, 1.5 * Z) : Z;
  if (s.compactness == 'C') {
    s.Ze = compactZ;
  } else if (s.compactness == 'N') {
    s.Ze = Z + SteelRatioOrZero(s.YL - s.lams, s.YL - s.PL) * (compactZ - Z);
  } else {
    const double r = SteelRatioOrZero(s.YL, s.lams);
    if (k == CHS || k == RB)
      s.Ze = std::min(Z * std::sqrt(r), Z * (2 * r) * (2 * r));
    else if (s.LES_W == 2 && hasMoment && !flangeGoverns)
      s.Ze = Z * r * r;  // an outstand compressed most at its free edge
    else
      s.Ze = Z * r;
  }
  return s;
}

// Everything the slenderness reads of the record, bit for bit, with the
// axis and the two flags: equal keys give equal results.
struct SlendernessKey {
  std::array<double, 22> values{};
  bool operator==(const SlendernessKey& o) const {
    return std::memcmp(values.data(), o.values.data(), sizeof(double) * values.size()) == 0;
  }
};

SlendernessKey SlendernessKeyOf(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, bool hasMoment,
                                bool nearStart) {
  const auto& b = m.basicData;
  const auto& d = m.spanData;
  return SlendernessKey{{double(d.TypeOfSteel), double(d.ResidualStressType), b.Depth, b.Width, m.Flange_thk(),
                         m.Web_thk(), d.fyld, d.fyldweb, d.Zmax, b.Zxx, d.Ze, d.ZeyR, d.ZeyL, d.Zyy, d.Sxx, d.Syy,
                         d.CSA, m.Ixx(), d.Iyy, double(axis), double(hasMoment), double(nearStart)}};
}

// The last few sections worked out on this thread: a calculation asks for
// the same section's slenderness several times at every check point and
// combination, and working it out (the design constants above all) cost
// more than the rest of the point's moment check.
struct SlendernessMemo {
  static constexpr std::size_t kEntries = 8;
  std::array<SlendernessKey, kEntries> keys{};
  std::array<SteelSectionSlenderness, kEntries> results{};
  std::size_t used = 0, next = 0;
};

}  // namespace

SteelSectionSlenderness CalculateSectionSlenderness(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                                    bool hasMoment, bool nearStart) {
  thread_local SlendernessMemo memo;
  const SlendernessKey key = SlendernessKeyOf(m, axis, hasMoment, nearStart);
  for (std::size_t i = 0; i < memo.used; ++i)
    if (memo.keys[i] == key) return memo.results[i];
  SteelSectionSlenderness s = WorkOutSectionSlenderness(m, axis, hasMoment, nearStart);
  memo.keys[memo.next] = key;
  memo.results[memo.next] = s;
  memo.used = std::max(memo.used, memo.next + 1);
  memo.next = (memo.next + 1) % SlendernessMemo::kEntries;
  return s;
}

// Ms = fy Ze (Cl 5.2.1) at the section's design yield, the lower of flange
// and web, as the library designs sections.
double SteelSectionMomentCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis) {
  return SteelDesignYield(m.spanData.fyld, m.spanData.fyldweb) * CalculateSectionSlenderness(m, axis).Ze / 1e6;
}

SteelLateralRestraint SteelFullLateralRestraint(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Lcomp,
                                                double betam) {
  SteelLateralRestraint r;
  const double fy = SteelFlangeYield(m);
  const double D = m.basicData.Depth, B = m.basicData.Width, tf = m.Flange_thk(), tw = m.Web_thk(), ry = m.spanData.ryy;
  if (fy > 0) {
    const double root = std::sqrt(250 / fy);
    const double bmin = std::min(D, B), bmax = std::max(D, B);
    // Cl 5.3.2.4(c): l/t <= (210 + 175 betam)(b2/b1)(250/fy), no root.
    const double angle = tw * (210 + 175 * betam) * SteelRatioOrZero(bmin, bmax) * (250 / fy);
    double lmax = 0;
    switch (m.spanData.TypeOfSteel) {
      case EA:
      case UA:
        lmax = angle;
        r.FLRcondition = QStringLiteral("Angle section");
        break;
      case UB:
      case UC:
        lmax = ry * (80 + 50 * betam) * root;
        r.FLRcondition = QStringLiteral("Equal flange I-Section");
        break;
      case CH:
        lmax = ry * (60 + 40 * betam) * root;
        r.FLRcondition = QStringLiteral("Equal flange channel Section");
        break;
      case RHS:
      case SHS:
        lmax = ry * (1800 + 1500 * betam) * SteelRatioOrZero(B, D) * (250 / fy);
        r.FLRcondition = QStringLiteral("Rectangular or square hollow section");
        break;
      case IT: {
        // rho = Icy/Iy of the compression flange, Ze the section's own.
        const double rho = SteelRatioOrZero(tf * B * B * B / 12, m.spanData.Iyy);
        const double Ze = CalculateSectionSlenderness(m, axis).Ze;
        const double lI = ry * (80 + 50 * betam) * root *
                          std::sqrt(std::max(0.0, SteelRatioOrZero((D - tf) * 2 * rho * m.spanData.CSA, 2.5 * Ze)));
        lmax = std::min(lI, angle);
        r.FLRcondition = lI <= angle ? QStringLiteral("Unequal I-section") : QStringLiteral("Angle section");
        break;
      }
      case MSF: {
        const bool strong = axis != lat_YAxis ? D > B : B > D;
        lmax = strong ? ry * (80 + 50 * betam) * root : Lcomp;
        r.FLRcondition = QStringLiteral("Equal flange I-Section");
        break;
      }
      default: break;
    }
    if (r.FLRcondition != QStringLiteral("Not determinable")) {
      r.FLRChkCalcValue = std::max(lmax, 0.0);
      r.FLR = Lcomp <= r.FLRChkCalcValue;
    }
  }
  // A kind without a rule of its own counts a segment of 100 mm or less as
  // restrained; a kind with one keeps the clause's limit.
  if (Lcomp <= 100 && r.FLRcondition == QStringLiteral("Not determinable")) r.FLR = true;
  return r;
}
