/*
 * Turns the load on a nailed, screwed or nail-plated group into a capacity in kN and a
 * force-to-capacity ratio. Each check first rejects an empty grid, then looks up a characteristic
 * value per fastener in N by group and size or gauge. That value is multiplied by phi, the factors
 * and the count, and divided by 1000. Ratios of 994 and 995 mark a group without usable capacity
 * and are not quotients.
 */
#include "VeskTimberFastenerGroup.h"

#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskTimberFastenerTables.h"

namespace {

double TimberSideFactorK16(const TimberFastenerGroupInput& in) {
  return in.metalSidePlate ? 1.2 : in.plywoodPlate ? 1.1 : 1.0;
}

// Least width of a thin side plate (2 mm or less) in tension across the
// fasteners: the net width F / (0.9 fy t) clear of the holes of a row.
double TimberMinPlateWidth(const TimberFastenerGroupInput& in, double diameter) {
  const double t = in.plateThickness;
  const int plates = in.platesBothSides ? 2 : 1;
  // Zero means no width is asked for; testing thickness and grade here also keeps the division
  // below from a zero divisor.
  if (t > 2 || t <= 0 || in.plateGrade <= 0) return 0.0;
  const double net = std::fabs(1000 * in.lateral) / (0.9 * in.plateGrade * t * plates);
  const double holes = in.columns * diameter;
  // Goes to the next 5 mm step strictly above the need. With 10 kN, grade 300, one 1 mm plate and
  // two 3.15 mm holes, 37.04 + 6.3 = 43.34 gives 45; a need of exactly 45 gives 50.
  return std::max(25.0, 25 + 5 * std::floor((net + holes - 25) / 5 + 1));
}

double TimberGroupRatio(double force, double capacity, double none) {
  return std::fabs(capacity) > 0.000001 ? force / capacity : none;
}

}  // namespace

TimberFastenerGroupResult CheckTimberNailGroup(const TimberFastenerGroupInput& in) {
  TimberFastenerGroupResult out;
  const double d = in.shank;
  if (!TimberFastenerGroupUsable(in.rows, in.columns, d)) return out;
  out.usable = true;
  // Two plates double the count here, so k14 stays 1 and k17 sees the doubled number: a 2 by 4
  // grid counts 16 and takes 0.8 in seasoned timber, not 0.9.
  out.count = in.rows * in.columns * (in.platesBothSides ? 2 : 1);
  const int size = TimberNailSizeIndex(d);
  out.k16 = TimberSideFactorK16(in);
  out.k13 = in.endGrain ? 0.25 : 1.0;
  out.k17 = TimberNailFactorK17(in.moisture, out.count);
  out.phi = TimberJointPhi(in.structuralApplication);
  out.factorProduct = in.factorProduct * out.k13 * out.k14 * out.k16 * out.k17;
  const bool sidePlate = in.metalSidePlate || in.plywoodPlate;
  if (sidePlate) out.minPlateWidth = TimberMinPlateWidth(in, d);
  out.penetration = in.shankLength - (sidePlate ? in.plateThickness : in.effectiveWidth);
  const double p = out.penetration;
  double q = in.loadInTension ? TimberNailWithdrawal(in.group, size) * p : TimberNailLateral(in.group, size);
  // Penetration below 10 d reduces the capacity, below 5 d leaves none.
  if (p < 10 * d) {
    // For a 3.15 mm nail the limits are 15.75 and 31.5 mm, so 25 mm of penetration leaves (25 -
    // 15.75) / 15.75 = 0.587.
    if (p < 5 * d)
      q = 0;
    else
      out.totalReduction = (p - 5 * d) / (5 * d);
  }
  out.charCap = q;
  out.capacity = out.phi * out.factorProduct * out.totalReduction * q * out.count / 1000;
  out.ratio = TimberGroupRatio(std::hypot(in.lateral, in.axial), out.capacity, 995);
  return out;
}

TimberFastenerGroupResult CheckTimberScrewGroup(const TimberFastenerGroupInput& in) {
  TimberFastenerGroupResult out;
  if (!TimberFastenerGroupUsable(in.rows, in.columns, in.shank)) return out;
  out.usable = true;
  // A gauged screw's shank holds a gauge number, so the size must be found before d: gauge 10 is
  // size 4, 4.88 mm.
  const int size = TimberScrewSizeIndex(in.shank, in.gaugedScrew);
  const double d = in.gaugedScrew ? TimberScrewGaugeDiameter(size) : in.shank;
  out.count = in.rows * in.columns;
  const double force = std::hypot(in.lateral, in.axial);
  if (!in.loadInTension) {
    const double w = in.effectiveWidth;
    out.redFactThickness = w <= 4 * d ? 0.0 : w < 10 * d ? (w - 4 * d) / (6 * d) : 1.0;
    out.k16 = TimberSideFactorK16(in);
    out.k17 = TimberNailFactorK17(in.moisture, out.count);
    // Two plates enter through k14, as count covers one grid only. In withdrawal this block is
    // skipped, and k14, k16, k17 and the thickness reduction stay 1.
    out.k14 = in.platesBothSides ? 2 : 1;
  }
  out.k13 = in.endGrain ? 0.6 : 1.0;
  out.phi = TimberJointPhi(in.structuralApplication);
  out.factorProduct = in.factorProduct * out.k13 * out.k14 * out.k16 * out.k17;
  out.totalReduction = out.redFactThickness;
  out.penetration = in.shankLength - in.plateThickness;
  const double p = out.penetration;
  const double q = in.loadInTension ? TimberScrewWithdrawal(in.group, size) * p : TimberScrewLateral(in.group, size);
  out.charCap = q;
  // This early return leaves capacity, j14, h33 and the slip at 0; only the ratio of 995 tells of
  // the short penetration.
  if (!in.metalSidePlate && p < 4 * d) {
    out.ratio = 995;
    return out;
  }
  if (in.metalSidePlate) out.minPlateWidth = TimberMinPlateWidth(in, d);
  out.capacity = out.phi * out.factorProduct * out.totalReduction * q * out.count / 1000;
  if (in.loadInTension) out.capacity = std::min(out.capacity, out.count * TimberScrewTensionCapacity(size) / 1000);
  out.ratio = TimberGroupRatio(force, out.capacity, 994);
  out.j14 = TimberJointFactorJ14(in.jointK1, in.moisture);
  out.h33 = TimberJointFactorH33(in.moisture, in.metalSidePlate);
  out.jointSlip = TimberJointSlip(out.count, force, q, out.j14, out.h33, in.notColumn);
  return out;
}

TimberFastenerGroupResult CheckTimberNailPlateGroup(const TimberFastenerGroupInput& in) {
  TimberFastenerGroupResult out;
  // A plate has no fastener diameter to divide by: only its grid counts.
  if (!TimberFastenerGroupUsable(in.rows, in.columns, 1.0)) return out;
  out.usable = true;
  out.angle = AngleOfVector(std::fabs(in.lateral), std::fabs(in.axial)) + in.platePitch;
  const bool tension = in.axial > 0;
  double force = std::hypot(in.axial, in.lateral);
  // Zero axial force counts as compression too. With 6 kN compression and 4 kN lateral, the third,
  // 2 kN, is raised to 3 and the force becomes 5 kN; the angle above still uses the full axial
  // force.
  if (!tension) {
    // A plate in compression is checked for at least 3 kN along the member.
    const double along = std::max(-in.axial / 3, 3.0);
    force = std::hypot(along, in.lateral);
    out.applyMinLoad = true;
  }
  out.count = in.rows * in.columns;
  out.k14 = in.platesBothSides ? 2 : 1;
  out.k13 = in.endGrain ? 0.6 : 1.0;
  out.phi = TimberJointPhi(in.structuralApplication);
  out.factorProduct = in.factorProduct * out.k13 * out.k14;
  out.charCap = TimberNailPlateCapacity(in.group, TimberNailPlateGaugeIndex(in.plateGauge), out.angle);
  out.capacity = out.phi * out.factorProduct * out.charCap * out.count / 1000;
  out.ratio = TimberGroupRatio(force, out.capacity, 995);
  out.jointSlip = tension ? 0.8 * out.ratio : 0.0;
  return out;
}
