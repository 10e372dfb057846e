/*
 * Each cut in a member becomes one or more check records holding a place along the member, the
 * section left there and its strength factors. Notch and member are first flattened into plain
 * values, from which the places are worked out. One record per place is then created in the axis's
 * results and filled against the span's working record. Location and any sloping length go in
 * before the filling, because the slope factor is worked out from the stored length.
 */
#include "NotchCalcData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AxisMember.h"
#include "CalcNotchData.h"
#include "LoadCheckPositions.h"  // RoundHalfEven
#include "NotchFactor.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"

NotchRecordSource NotchRecordSourceOf(const VeskCompMemberNotchClass& notch, const VeskCompMemberClass& member,
                                      LoadAxisTypeSet axis) {
  NotchRecordSource s;
  s.type = notch.notchType();
  s.label = notch.actualNotchLabel();
  s.applyOnTop = notch.applyOnTop();
  s.depth = notch.notchDepth();
  s.length = notch.notchLength();
  s.base = notch.notchBase();
  s.inside = notch.inside();
  s.location = notch.actualLocation();
  s.segments = notch.segments();
  s.Ex = notch.Ex();
  s.Fbx = notch.Fbx();
  s.Fcx = notch.Fcx();
  s.Ftx = notch.Ftx();
  s.applyFbx = notch.applyFbx();
  s.applyFcx = notch.applyFcx();
  s.applyFtx = notch.applyFtx();
  s.isWallStud = notch.isWallStud();
  s.pitch = member.pitch();
  s.spacing = member.spacing();
  // G45 comes from whichever design variable list the axis works with; the values above do not
  // depend on the axis.
  s.g45 = AxisUsesXLists(member, axis) ? member.compData.DesignXVariables[G45] : member.compData.DesignYVariables[G45];
  return s;
}

QList<NotchRecordPlace> NotchRecordPlaces(const NotchRecordSource& n) {
  QList<NotchRecordPlace> places;
  if (n.depth <= 0) return places;
  // Start, s - 1 whole-millimetre points between, end.
  const auto run = [&](double from, double extent, double length) {
    // A segment count below 1 is taken as 1, which leaves just the two ends and keeps the division
    // below from zero. A 300 mm rectangle centred at 1000 with 2 segments gives 850, 1000 and
    // 1150.
    const int s = std::max(1, n.segments);
    places.append({from, length});
    for (int f = 1; f < s; ++f) places.append({double(RoundHalfEven(from + extent / s * f)), length});
    places.append({from + extent, length});
  };
  switch (n.type) {
    case nt_Circle:
      places.append({n.location, -1});
      break;
    case nt_Rectangle:
      if (n.length > 0) run(n.location - n.length / 2, n.length, -1);
      break;
    case nt_Taper:
      // The checks run along the bottom length only, and the two slopes are taken as equal: 500 mm
      // overall with 300 mm inside leaves 100 mm for each.
      if (n.length > 0) run(n.location - n.inside / 2, n.inside, (n.length - n.inside) / 2);
      break;
    case nt_Birdsmouth: {
      if (std::fabs(n.pitch) <= 1e-6) break;
      // The single check sits half a base before the location for a negative pitch cut on top or a
      // positive pitch cut underneath, and half a base after it otherwise.
      const bool before = (n.pitch <= 0 && n.applyOnTop) || (n.pitch > 0 && !n.applyOnTop);
      places.append({before ? n.location - n.base / 2 : n.location + n.base / 2, -1});
      break;
    }
  }
  return places;
}

void FillNotchCalcData(CalcNotchDataClass& record, const SpanMaterialDataClass& span, const NotchRecordSource& n,
                       LoadAxisTypeSet axis, double L) {
  CalcNotchDataSaveDataType& r = record.notchData;
  const BasicSpanMaterialDataSaveDataType& s = span.basicData;
  r.Depth = n.depth;
  r.NotchType = n.type;
  r.ApplyOnTop = n.applyOnTop;
  r.Ex = n.Ex;
  r.Fbx = n.Fbx;
  r.Fcx = n.Fcx;
  r.Ftx = n.Ftx;
  r.ApplyFbx = n.applyFbx;
  r.ApplyFcx = n.applyFcx;
  r.ApplyFtx = n.applyFtx;
  r.IsWallStud = n.isWallStud;
  record.setNotchLabel(n.label);
  r.Closing = false;
  r.OHLength = L;
  const bool birdsmouth = n.type == nt_Birdsmouth;
  // The seat's sloping length: the cut depth over sin(pitch).
  if (birdsmouth && std::fabs(n.pitch) > 1e-6)
    r.Length = std::fabs(r.Depth / std::sin(n.pitch * std::numbers::pi / 180));
  // Area and modulus are those of the rectangle left: a 50 mm cut in a 200 x 45 section leaves 150
  // mm, so 6750 mm² and 168750 mm³.
  const double left = s.Depth - r.Depth;
  r.Area = left * s.Width;
  r.Zxx = left * left / 6 * s.Width;
  r.InMiddleThird = false;
  // Neutral values first: the return below leaves them standing off the X axis, and on it each
  // branch replaces just the factors its kind of cut uses.
  r.k9 = r.g50 = r.g47 = r.g40 = 1;
  if (axis != lat_XAxis) return;
  if (birdsmouth) {
    // The overhang factors of the member's table: k9 = 1.24 - 0.24 s / L,
    // at least 1; g47 = 1 - 5.7 dn / L, at least 0.25; g50 = 18 / D^(1/3).
    // A span of no length takes the bounds.
    r.k9 = L > 1e-6 ? std::max(1.24 - 0.24 * n.spacing / L, 1.0) : 1.0;
    // A 50 mm cut over 1000 mm gives 0.715; over 300 mm the formula falls to 0.05 and the bound
    // takes over.
    r.g47 = L > 1e-6 ? std::max(1 - 5.7 * n.depth / L, 0.25) : 0.25;
    r.g50 = s.Depth > 1e-6 ? 18 / std::cbrt(s.Depth) : 1.0;
    r.g45 = n.g45;
  } else {
    // Reads Depth and Length from the record, so both must be stored by now.
    GetNotchFactorG40(record, s.Depth);
  }
}

void FillNotchCalcData(CalcNotchDataClass& record, const SpanMaterialDataClass& span,
                       const VeskCompMemberNotchClass& notch, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                       double spanLength) {
  FillNotchCalcData(record, span, NotchRecordSourceOf(notch, member, axis), axis, spanLength);
}

void AddNotchCalcData(VeskCompMemberClass& member, LoadAxisTypeSet axis, SpanMaterialDataClass& span,
                      const VeskCompMemberNotchClass& notch, double spanLength) {
  const NotchRecordSource source = NotchRecordSourceOf(notch, member, axis);
  const QList<NotchRecordPlace> places = NotchRecordPlaces(source);
  // Leaves before anything is created, so a notch without places adds no record and does not touch
  // BMDepth.
  if (places.isEmpty()) return;
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (const NotchRecordPlace& place : places) {
    CalcNotchDataClass* record = data->CreateAndAddNotchData();
    record->notchData.Location = place.location;
    if (place.length >= 0) record->notchData.Length = place.length;
    FillNotchCalcData(*record, span, source, axis, spanLength);
  }
  // BMDepth is the depth left for a taper but the depth of the cut for a birdsmouth: a 40 mm cut
  // in a 240 mm span stores 200 or 40. A later notch of either kind on the same span record
  // overwrites it.
  if (source.type == nt_Taper) span.basicData.BMDepth = span.basicData.Depth - source.depth;
  if (source.type == nt_Birdsmouth) span.basicData.BMDepth = source.depth;
}
