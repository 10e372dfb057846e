#pragma once
// What the wall data editor shows, enables and writes, apart from its
// widgets: the faces a wall's make-up offers, the fastener controls, and
// the multiple mode, in which a change made on the current wall is marked
// for the caller to spread over every other selected wall.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "VeskBracingConstants.h"
#include "VeskNumberEntry.h"

class VeskBracingWallDataClass;
class VeskBracingWallEdgeClass;
class VeskSystemDataClass;
enum WallTypeSet : std::uint8_t;

// The indexes of the wall's change marks (DataChanged, DataSame) the
// editor sets; 7 and 8 are the edge heights of the edge frames.
enum WallEditProperty : int {
  wep_Plaster = 1,
  wep_FastenerGroup = 2,
  wep_Fastener = 3,
  wep_Definition = 4,
  wep_JointType = 5,
  wep_Spacing = 6,
  wep_RightHeight = 7,
  wep_LeftHeight = 8,
  wep_WallWeight = 9,
  wep_RoofFloorLoad = 10,
  wep_LoadBearing = 11,
  wep_ApplyFastener = 12,
};

const QStringList& WallPlasterNames();   // PlasterTypeSet order
const QStringList& FastenerJointNames(); // FastenerTypeSet order
QString WallFaceName(WallPlaneTypeSet face);
// The four faces in their order.
const std::array<WallPlaneTypeSet, 4>& AllWallFaces();
// "Are you sure you wish to delete " + what, then the settings' prompt line.
QString WallEditDeleteQuestion(const QString& what);

// "Front out" and "Front in" where the wall has an outer skin, "Back in"
// and "Back out" where it has an inner one.
QList<WallPlaneTypeSet> OfferedWallFaces(WallTypeSet type);
bool OuterEdgesShown(WallTypeSet type);  // "Top out", "Bot out"
bool InnerEdgesShown(WallTypeSet type);  // "Top in", "Bot in"
// A stored face the make-up does not offer becomes the first offered one;
// true when the face changed.
bool FitWallFace(VeskBracingWallDataClass& wall);

// The three typed fields: finite numbers only, the spacing a whole number
// above 0.
TVeskNumberRule WallEditNumberRule(int property);
// The field's value on the wall, and its text as the field shows it.
double WallEditNumber(const VeskBracingWallDataClass& wall, int property);
QString WallEditNumberText(const VeskBracingWallDataClass& wall, int property);

// OK's check: the wall's validation text, one message a line after its
// header; empty when the wall is valid.
QString WallValidationText(VeskBracingWallDataClass& wall, const VeskSystemDataClass* settings);

class VeskWallEditRules {
 public:
  // Opening on the current wall, with every wall of the plan that is
  // selected (the current one among them or not); more than one selected
  // is the multiple mode. Every mark starts unmarked and every property
  // the same, then each that differs on another selected wall is not.
  void Start(VeskBracingWallDataClass* wall, const QList<VeskBracingWallDataClass*>& selected);
  VeskBracingWallDataClass* wall() const { return p_Wall; }
  bool multiple() const { return p_Multiple; }
  const QList<VeskBracingWallDataClass*>& others() const { return p_Others; }

  bool Changed(int property) const;
  // The control shows nothing: the walls differ and it was not set here.
  bool Blank(int property) const;
  // A choice made in a combo: a fastener the wall already has is no change.
  void Chosen(int property, bool sameFastener = false);

  // Leaving a typed field: untyped text changes nothing and marks nothing;
  // a number of the field is written to the wall and marked; anything else
  // is refused with the field's message, the wall unchanged.
  TVeskNumberRule::Exit Leave(int property, const QString& text, bool typed);

  // "Group" and "Joint type": the fastener applies; "Type" and "Spacing"
  // also need the wall's fastener.
  bool FastenerGroupEnabled() const;
  bool FastenerEnabled() const;
  bool FastenerSpacingEnabled() const;

  // The edge heights of the four edge frames (0 top out, 1 top in, 2
  // bottom out, 3 bottom in), the start height ("Right height") or the
  // end one. In multiple mode a height set here goes to every wall; one
  // the walls differ on shows blank until it is set.
  static VeskBracingWallEdgeClass* EdgeOf(VeskBracingWallDataClass& wall, int edge);
  void EdgeHeightSet(int edge, bool start);
  bool EdgeHeightChanged(int edge, bool start) const;
  bool EdgeHeightBlank(int edge, bool start) const;

  // OK: the marked properties and edge heights onto every other selected
  // wall, whose studs follow a changed height.
  void Spread() const;

 private:
  VeskBracingWallDataClass* p_Wall = nullptr;
  QList<VeskBracingWallDataClass*> p_Others;
  bool p_Multiple = false;
  // [edge][0 start, 1 end]
  std::array<std::array<bool, 2>, 4> p_EdgeChanged{};
  std::array<std::array<bool, 2>, 4> p_EdgeSame{};
};
