#pragma once
// The check points of a member axis: where the analysis holds its actions
// (a grid of segments per span, beside supports and point loads, at holes,
// notches and copes, and at every load position), the check points made
// from them in the axis's results, and the reaction and rigid-point
// records. The placement works on plain values; the member-bound steps
// fill it from the member.
#include <QList>

#include <vector>

#include "AxisMember.h"
#include "LoadCheckPositions.h"
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskCompMemberHole.h"  // HoleTypeSet

class VeskSystemDataClass;

struct CheckLayoutHaunch {
  bool applied = false;
  double length = 0;  // mm along the span from its end
  int segments = 1;
};

struct CheckLayoutSpan {
  double start = 0, end = 0;  // mm along the member
  bool cantileverLeft = false, cantileverRight = false;
  double shearOffset = 0;  // mm from each supported end
  bool takesHoles = false;  // holes weaken it (some timber and steel kinds)
  bool steel = false;
  // The shear is checked past the bearings at a supported end: the lengths
  // of the applied bearings of a support there reaching into the span.
  QList<double> startBearings, endBearings;
  // Offsets (mm) by which the next span's start cut reaches back over this
  // span's end and the previous span's end cut over its start.
  double nextStartCut = 0, previousEndCut = 0;
  CheckLayoutHaunch leftHaunch, rightHaunch;  // only on spans that take them
};

struct CheckLayoutHole {
  HoleTypeSet type = ht_AlongY;
  double positionX = 0;  // centre along the member (across the member's axis)
  double location = 0;   // start of a hole along the member
  double length = 0;
  double width = 0;
  int segments = 1;
  bool circle = false;
};

struct CheckPointLayout {
  double length = 0;
  QList<CheckLayoutSpan> spans;
  QList<double> supports;  // positions of the axis's supports
  QList<CheckLayoutHole> holes;  // X axis only
  QList<double> featureLocations;  // notches and copes
  int segments = 8;
};

// The candidates of the geometry (segments, holes, notches and copes,
// supports), before the loads add theirs.
QList<LoadCheckPosition> CollectLayoutCheckPositions(const CheckPointLayout& layout);
// A later candidate at the same distance on the same span is merged into
// the first (load and envelope marks joined) and dropped.
void MergeDuplicateCheckPositions(QList<LoadCheckPosition>& list);

// The layout of a member axis; segments from the settings (the drawing
// number too with the flag).
CheckPointLayout MemberCheckPointLayout(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                        const VeskSystemDataClass* systemData, bool drawing);
// Every candidate of the axis, its loads' positions included; a load case
// whose location names no span is no longer applied.
QList<LoadCheckPosition> CollectCheckPointPositions(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                    const VeskSystemDataClass* systemData, bool drawing);

// The check points of the axis (or its drawing points); with bothAxes the
// same positions also become points of the other axis. The extra positions
// (mm) are points too, on the spans holding them. The member's current axis
// is put back.
void BuildCalculationCheckPoints(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 const VeskSystemDataClass* systemData, bool drawing, bool bothAxes,
                                 const std::vector<double>& extraPositions = {});
// One reaction per support of the axis, one rigid-point record per rigid
// data; both leave the current axis set to the axis.
void CreateReactionRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis);
void CreateRigidPointRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis);
// Every support of the axis linked to the record its bearing material
// shares with the supports of an equal material; the current axis is put
// back.
void AssignSupportMaterials(VeskCompMemberClass& member, LoadAxisTypeSet axis);

// ---- the check points the reports and result viewers show ----
// The point of the combination's critical value of the action type (the
// first point without one); other: the other axis's point at the same
// place. None without points.
VeskCompBasicCheckPointClass* FindCriticalCheckPoint(const VeskCompMemberClass& member, bool yAxis,
                                                     ActionTypeSet type, VeskCompBasicCheckPointClass*& other,
                                                     int lComb);
// The same for the combination's largest check of any action.
VeskCompBasicCheckPointClass* FindCriticalCheckPointPair(const VeskCompMemberClass& member, bool yAxis, int lComb,
                                                         VeskCompBasicCheckPointClass*& other);
// The applied hole whose left edge carries the largest hole shear or
// Vierendeel action of the combination; none when every one is 0.
VeskCompMemberHoleClass* FindMostLoadedHole(const VeskCompMemberClass& member, bool yAxis, int lComb);
