/*
 * Adds up the capacity of a rectangular grid of bolts or coach screws one fastener at a time and
 * compares it with the resultant force. The characteristic capacity for the angle of the force
 * comes first, then the factors shared by the whole group, then a loop over columns and rows that
 * reduces each fastener for spacing and distances. The force ratio, the overall reduction and the
 * slip are formed from that sum. Nothing is kept between calls.
 */
#include "VeskTimberBoltGroup.h"

#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskTextUtils.h"
#include "VeskTimberFastenerTables.h"

// A grid that is not usable returns early with ratio still 0, so a caller has to test usable
// before it reads the ratio as a pass.
TimberBoltGroupResult CheckTimberBoltGroup(const TimberBoltGroupInput& in) {
  TimberBoltGroupResult out;
  // Rows, columns and diameter are positive from here on: b/d, s/d and e/d
  // below never divide by 0.
  if (!TimberFastenerGroupUsable(in.rows, in.columns, in.diameter)) return out;
  out.usable = true;
  const double d = in.diameter;
  const double b = in.thickness;
  // 0 degrees along the grain (axial force), 90 across it.
  out.theta = AngleOfVector(std::fabs(in.lateral), std::fabs(in.axial));
  const auto one = TimberBoltCharacteristic(in.group, b, d, out.theta, in.platesBothSides);
  double q = one.q;
  // In tension the coach screw's withdrawal value replaces the bolt value. A shank no longer than
  // effectiveWidth gives q of 0 or less, which ends as the ratio 999.
  if (in.coachScrew && in.loadInTension)
    q = TimberCoachScrewWithdrawal(in.withdrawalGroup, d) * (in.shankLength - in.effectiveWidth);
  const bool metalSupport = in.supportPresent && in.supportMaterial != smt_Timber;
  if (in.supportPresent && in.supportMaterial == smt_Timber) {
    out.k16 = 1.0;
  } else {
    // With d = 12, 90 mm of timber gives 7.5 and k16 = 1.0, while 120 mm gives 10 and k16 = 1.2.
    // No support at all is treated like a support of another material.
    out.thicknessRatio = b / d;
    out.k16 = out.thicknessRatio < 10 ? 1.0 : 1.2;
  }
  out.k17 = in.moisture > 15 && metalSupport ? 0.5 : 1.0;
  const int n = in.rows * in.columns;
  int checkedColumns = in.columns;
  // At a support after the first where the beam ends, only the columns on one side count: 4
  // columns leave 2, and the force is halved to match further down.
  if (!in.continuesBeam && in.supportPresent && in.supportNumber > 1 && in.columns > 1) {
    checkedColumns = in.columns / 2;
    out.halfGroup = true;
  }
  out.phi = TimberBoltPhi(d, in.structuralApplication);
  const double perFastener = out.phi * in.factorProduct * out.k16 * out.k17 * q / 1000;
  const bool across = out.theta > 30;
  const double endFactor = in.axial > 0 ? 7 : 5;
  QString lines;
  for (int c = 1; c <= checkedColumns; ++c) {
    for (int r = 1; r <= in.rows; ++r) {
      // Reset for each fastener, so the result holds the factors of the last one looked at.
      out.redFactPlSpace = out.redFactPpSpace = out.redFactEndDist = out.redFactEdgeDist = 1;
      bool counts = true, droppedAtEnd = false;
      // Spacing in the direction of the force (Table 4.9).
      if ((across && r > 1) || (!across && c > 1)) {
        // The first fastener in the direction of the force has no neighbour before it and skips
        // this. With d = 12, a spacing of 36 gives (36 - 24) / 24 = 0.5, and under 24 the fastener
        // is dropped.
        const double s = across ? in.rowSpacing : in.columnSpacing;
        if (s < 2 * d) {
          out.redFactPlSpace = 0;
          counts = false;
        } else if (s < 4 * d) {
          out.redFactPlSpace = (s - 2 * d) / (2 * d);
        }
      }
      if (counts && ((across && c > 1) || (!across && r > 1))) {
        // The factor climbs from 0.5 at x = 2 to 1 at x = 6, so x = 4 gives 0.75.
        const double x = in.effectiveWidth / d;
        if (x < 2) {
          out.redFactPpSpace = 0;
          counts = false;
        } else if (x <= 6) {
          out.redFactPpSpace = 0.5 + (x - 2) / 8;
        }
      }
      const double e = (c - 1) * in.columnSpacing + in.endOffset + in.endDistance;
      // The edge distance runs from the near edge; a positive lateral force turns it round to the
      // opposite edge, in whole mm.
      double t = (r - 1) * in.rowSpacing + in.edgeOffset;
      if (in.lateral > 0) t = std::trunc(in.effectiveDepth - t);
      // In tension with d = 12, the end distance counts in full from 84 mm and not at all up to 48
      // mm; 66 mm gives 18 / 36 = 0.5.
      const double tooShort = (endFactor - 3) * d;
      if (counts) {
        if (in.continuesBeam) {
          out.redFactEndDist = 1;
        } else if (e <= tooShort) {
          out.redFactEndDist = 0;
          counts = false;
          droppedAtEnd = true;
        } else if (e < endFactor * d) {
          out.redFactEndDist = (e - tooShort) / (3 * d);
        }
      }
      if (counts && across) {
        if (t < 2 * d || in.effectiveDepth - t < 2 * d)
          out.redFactEdgeDist = 0;
        else if (t < 4 * d)
          out.redFactEdgeDist = (t - 2 * d) / (2 * d);
      }
      // A fastener dropped for spacing or thickness is passed over without a line. One dropped at
      // the end goes on with f = 0, so that its error line is written.
      if (!counts && !droppedAtEnd) continue;
      const double f =
          counts ? out.redFactPpSpace * out.redFactPlSpace * out.redFactEndDist * out.redFactEdgeDist : 0.0;
      out.capacity += perFastener * f;
      if (in.coachScrew || f >= 1) continue;
      const QString label = QStringLiteral("(R%1C%2)").arg(r).arg(c);
      if (e < endFactor * d) {
        lines += e <= tooShort
                     ? QStringLiteral("Error  : Bolt %1 too close to end of timber (AS1720 <= 2x Dia) IGNORED\r\n").arg(label)
                     : QStringLiteral("Warning: Bolt %1 too close to end of timber (AS1720 min = %2x Dia - capacity "
                                      "downgraded)\r\n")
                           .arg(label)
                           .arg(static_cast<int>(endFactor));
      }
      if (t < 4 * d) {
        lines += t < 2 * d || in.effectiveDepth - t < 2 * d
                     ? QStringLiteral("Error  : Bolt %1 too close to edge of timber (AS1720 <= 2x Dia) IGNORED\r\n").arg(label)
                     : QStringLiteral("Warning: Bolt %1 too close to edge of timber (AS1720 min = 4x Dia - capacity "
                                      "downgraded)\r\n")
                           .arg(label);
      }
    }
  }
  const double full = n * perFastener;
  out.totalReduction = std::fabs(full) > 1e-12 ? out.capacity / full : 0.0;
  double force = std::hypot(in.lateral, in.axial);
  if (out.halfGroup) force /= 2;
  // No capacity at all gives 999, a plain failure instead of a division by 0.
  out.ratio = out.capacity > 0 ? force / out.capacity : 999.0;
  out.factorProduct = in.factorProduct * out.k16 * out.k17;
  out.charCap = q;
  if (std::fabs(out.totalReduction - 1) > 0.000001)
    out.errorMessage = lines + QStringLiteral("Therefore, Overall fastener group capacity reduced by factor of ") +
                       FormatFloatDecimals(2, 2, out.totalReduction, 0);
  if (in.supportPresent) {
    out.j14 = TimberJointFactorJ14(in.jointK1, in.moisture);
    out.h33 = TimberJointFactorH33(in.moisture, metalSupport);
    out.jointSlip = TimberJointSlip(n, in.lateral, q, out.j14, out.h33, in.noAxialLoad);
  }
  return out;
}
