#pragma once
// A member notch turned into the calculation's notch records: where along
// the member its checks are made, the section left at the cut and the
// factors of AS 1720.1 the timber checks read.
#include <QList>
#include <QString>

#include "SteelData.h"              // LoadAxisTypeSet
#include "VeskCompMemberNotch.h"    // NotchTypeSet

class CalcNotchDataClass;
class SpanMaterialDataClass;
class VeskCompMemberClass;

// What the records take of a notch and its member, as plain values.
struct NotchRecordSource {
  NotchTypeSet type = nt_Rectangle;
  QString label;
  bool applyOnTop = false;
  double depth = 0;      // notchDepth, mm
  double length = 0;     // notchLength, mm
  double base = 0;       // notchBase, mm
  double inside = 0;     // the bottom length of a taper, mm
  double location = 0;   // actualLocation, mm along the member
  int segments = 1;
  double Ex = 1, Fbx = 1, Fcx = 1, Ftx = 1;
  bool applyFbx = false, applyFcx = false, applyFtx = false, isWallStud = false;
  double pitch = 0;      // the member's, degrees
  double spacing = 0;    // the member's, mm
  double g45 = 1;        // the axis's design variable G45
};
NotchRecordSource NotchRecordSourceOf(const VeskCompMemberNotchClass& notch, const VeskCompMemberClass& member,
                                      LoadAxisTypeSet axis);

struct NotchRecordPlace {
  double location = 0;
  double length = -1;  // a taper's sloping length; below 0: the record keeps its own
};

// The places of a notch's records: none for a notch of no depth (or a
// rectangle or taper of no length, or a birdsmouth on a level member).
QList<NotchRecordPlace> NotchRecordPlaces(const NotchRecordSource& notch);

// Fills a record from its notch, its span's working record and the span
// length L; the factors on the X axis only.
void FillNotchCalcData(CalcNotchDataClass& record, const SpanMaterialDataClass& span, const NotchRecordSource& notch,
                       LoadAxisTypeSet axis, double spanLength);
void FillNotchCalcData(CalcNotchDataClass& record, const SpanMaterialDataClass& span,
                       const VeskCompMemberNotchClass& notch, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                       double spanLength);

// The notch's records added to the axis's results; a taper or birdsmouth
// also sets the span record's BMDepth.
void AddNotchCalcData(VeskCompMemberClass& member, LoadAxisTypeSet axis, SpanMaterialDataClass& span,
                      const VeskCompMemberNotchClass& notch, double spanLength);
