#pragma once
// The checks of longitudinal bars against the concrete and each other:
// inside the outline and out of its holes, the minimum cover, overlapping and
// too close bars, and the group's extent and size. Each answers the message
// of the first failure (without the caller's text in front), empty when sound.
#include "VeskGeometryTypes.h"

#include <QList>
#include <QString>
#include <cstdint>

class VeskFaceClass;

// A bar as the checks see it.
struct BarCheckBar {
  QString name;
  TPoint point;  // reference point (bar centre), mm
  double diameter = 0;
};

// A face of the concrete section: an outline the bars must lie in, or a hole
// they must stay out of.
struct BarCheckOutline {
  const VeskFaceClass* face = nullptr;
  bool hole = false;
};

enum class BarClash : std::uint8_t { None, Overlapping, TooClose };

// Overlapping when the centres are no further apart than the two radii,
// too close when the clear gap is below the minimum spacing.
BarClash BarPairClash(const BarCheckBar& a, const BarCheckBar& b, double minimumSpacing);

// The bars of one face: inside the concrete, clear of the edges by the cover,
// clear of each other by the spacing.
QString BarPositionError(const QList<BarCheckBar>& bars, const QList<BarCheckOutline>& outlines,
                         double minimumCover, double minimumSpacing);
// User bars of a group against its generated bars.
QString UserBarClashError(const QString& groupName, const QList<BarCheckBar>& generated,
                          const QList<BarCheckBar>& user, double minimumSpacing);
// The bars of two groups that share a part of the member.
QString GroupBarClashError(const QString& nameA, const QList<BarCheckBar>& barsA, const QString& nameB,
                           const QList<BarCheckBar>& barsB, double minimumSpacing);
// Start and length of a group along the member.
QString BarGroupExtentError(const QString& groupName, double start, double length, double startMin,
                            double startMax, double lengthMax);
// Size of a group placed by reference or centre point (cover points need none).
QString BarGroupSizeError(bool circle, bool byCoverPoints, double depth, double width);

// The input-check code a failed check of a span's longitudinal reinforcement
// records; the editors open the reinforcement dialog on it.
inline constexpr int icc_LongitudinalReinforcement = 29;
