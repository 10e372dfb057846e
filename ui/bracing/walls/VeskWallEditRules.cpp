/*
 * Supplies names, face lists and number rules for editing walls, and carries an edit of one wall
 * over to a whole selection. Start compares the current wall with the others and records which
 * properties and edge heights are the same. Chosen, Leave and EdgeHeightSet then mark what the
 * user changes, and Blank and EdgeHeightBlank combine both records to tell whether a field should
 * appear empty. Spread passes the result to the other walls at the end. Property marks live on the
 * current wall, edge marks in the rules object, so Start has to run before the rest.
 */
#include "VeskWallEditRules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "VeskBracingFastener.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallHeight.h"

const QStringList& WallPlasterNames() {
  static const QStringList names{QStringLiteral("No plaster"), QStringLiteral("Plaster inside"),
                                 QStringLiteral("Plaster outside"), QStringLiteral("Plaster on both sides")};
  return names;
}

const QStringList& FastenerJointNames() {
  static const QStringList names{QStringLiteral("J2"),  QStringLiteral("J3"),  QStringLiteral("J4"),
                                 QStringLiteral("JD4"), QStringLiteral("JD5"), QStringLiteral("JD6")};
  return names;
}

// Uses the enum value as an index, so the names must follow the order of the enum. A value outside
// 0 to 3 gives an empty name.
QString WallFaceName(WallPlaneTypeSet face) {
  static const QStringList names{QStringLiteral("Front out"), QStringLiteral("Front in"), QStringLiteral("Back in"),
                                 QStringLiteral("Back out")};
  const int i = int(face);
  return i >= 0 && i < names.size() ? names[i] : QString();
}

QString WallEditDeleteQuestion(const QString& what) {
  return QStringLiteral("Are you sure you wish to delete ") + what +
         QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)");
}

// Menus and grids find a face by its position here, so a changed order must be followed by their
// headings.
const std::array<WallPlaneTypeSet, 4>& AllWallFaces() {
  static const std::array<WallPlaneTypeSet, 4> faces{wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut};
  return faces;
}

bool OuterEdgesShown(WallTypeSet type) { return type == wt_Full || type == wt_Outside; }
bool InnerEdgesShown(WallTypeSet type) { return type == wt_Full || type == wt_Inside; }

// An outside wall offers the two front faces, an inside wall the two back faces, a full wall all
// four, and another type none.
QList<WallPlaneTypeSet> OfferedWallFaces(WallTypeSet type) {
  QList<WallPlaneTypeSet> faces;
  if (OuterEdgesShown(type)) faces << wpt_FrontOut << wpt_FrontIn;
  if (InnerEdgesShown(type)) faces << wpt_BackIn << wpt_BackOut;
  return faces;
}

// Moves the wall to a face its type has, after the type changed. A wall on Back in that becomes
// wt_Outside goes to Front out, the first on offer, and the result is true. With no faces on offer
// the wall is left alone.
bool FitWallFace(VeskBracingWallDataClass& wall) {
  const QList<WallPlaneTypeSet> faces = OfferedWallFaces(wall.wallType());
  if (faces.isEmpty() || faces.contains(wall.wallPlaneType())) return false;
  wall.setWallPlaneType(faces.first());
  return true;
}

TVeskNumberRule WallEditNumberRule(int property) {
  constexpr double kMost = std::numeric_limits<double>::max();
  TVeskNumberRule rule;
  switch (property) {
    case wep_Spacing:
      rule.low = 0;
      // Leaves 0 itself out, so 1 is the smallest spacing.
      rule.lowOpen = true;
      // Matches the cast to a 32-bit integer in Leave, which would otherwise overflow.
      rule.high = std::numeric_limits<std::int32_t>::max();
      rule.whole = true;
      rule.message = QStringLiteral("The value for Spacing must be a whole number above 0.");
      break;
    case wep_WallWeight:
    case wep_RoofFloorLoad:
      rule.low = -kMost;
      rule.high = kMost;
      rule.message = QStringLiteral("The value for ") +
                     (property == wep_WallWeight ? QStringLiteral("Wall weight") : QStringLiteral("Roof/floor load")) +
                     QStringLiteral(" must be a number.");
      break;
    default:
      break;
  }
  return rule;
}

double WallEditNumber(const VeskBracingWallDataClass& wall, int property) {
  switch (property) {
    case wep_Spacing: return wall.fastenerSpacing();
    case wep_WallWeight: return wall.wallWeight();
    case wep_RoofFloorLoad: return wall.roofAndFloorLoad();
    default: return 0;
  }
}

QString WallEditNumberText(const VeskBracingWallDataClass& wall, int property) {
  if (property == wep_Spacing) return QString::number(wall.fastenerSpacing());
  // Weights and loads show one decimal: 12.5 gives "12.5" and 12 gives "12.0". Spacing is whole
  // and is handled above.
  return QString::number(WallEditNumber(wall, property), 'f', 1);
}

QString WallValidationText(VeskBracingWallDataClass& wall, const VeskSystemDataClass* settings) {
  QStringList messages;
  if (wall.Validate(&messages, true, settings)) return QString();
  return messages.join(QLatin1Char('\n'));
}

namespace {

// Weights and loads are floating point, so a tiny rounding difference must not count as a
// different value.
bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-6; }

// The property of the other wall is that of the current one.
bool SameOn(const VeskBracingWallDataClass& a, const VeskBracingWallDataClass& b, int property) {
  switch (property) {
    case wep_Plaster: return a.plasterType() == b.plasterType();
    case wep_FastenerGroup: return a.fastenerGroup() == b.fastenerGroup();
    case wep_Fastener: return a.fastener() == b.fastener();
    case wep_Definition: return a.wallDefinition() == b.wallDefinition();
    case wep_JointType: return a.fastenerType() == b.fastenerType();
    case wep_Spacing: return a.fastenerSpacing() == b.fastenerSpacing();
    case wep_WallWeight: return SameNumber(a.wallWeight(), b.wallWeight());
    case wep_RoofFloorLoad: return SameNumber(a.roofAndFloorLoad(), b.roofAndFloorLoad());
    case wep_LoadBearing: return a.loadBearing() == b.loadBearing();
    case wep_ApplyFastener: return a.applyFastener() == b.applyFastener();
    // Properties not compared here count as the same. Edge heights are among them; they are
    // compared in Start and kept in p_EdgeSame.
    default: return true;
  }
}

}  // namespace

void VeskWallEditRules::Start(VeskBracingWallDataClass* wall, const QList<VeskBracingWallDataClass*>& selected) {
  p_Wall = wall;
  p_Others.clear();
  // Null entries, the current wall and repeats are dropped, so Spread reaches each other wall
  // once.
  for (VeskBracingWallDataClass* w : selected)
    if (w && w != wall && !p_Others.contains(w)) p_Others << w;
  // A selection of one wall is single mode: no marks are set, no field is blank and Spread does
  // nothing.
  p_Multiple = wall && selected.size() > 1;
  if (!wall) return;
  // Whatever an earlier opening left on the wall starts afresh.
  for (int i = 1; i <= 12; ++i) {
    wall->SetDataChanged(i, false);
    wall->SetDataSame(i, true);
  }
  for (int e = 0; e < 4; ++e) p_EdgeChanged[size_t(e)] = {false, false};
  for (int e = 0; e < 4; ++e) p_EdgeSame[size_t(e)] = {true, true};
  if (!p_Multiple) return;
  // One differing wall is enough to clear the mark, and nothing sets it again in this loop.
  for (int i = 1; i <= 12; ++i)
    for (const VeskBracingWallDataClass* other : p_Others)
      if (!SameOn(*wall, *other, i)) wall->SetDataSame(i, false);
  for (int e = 0; e < 4; ++e) {
    const VeskBracingWallEdgeClass* mine = EdgeOf(*wall, e);
    for (VeskBracingWallDataClass* other : p_Others) {
      const VeskBracingWallEdgeClass* theirs = EdgeOf(*other, e);
      // An edge missing on either wall is no difference; Spread skips such a pair too.
      if (!mine || !theirs) continue;
      if (mine->startHeight() != theirs->startHeight()) p_EdgeSame[size_t(e)][0] = false;
      if (mine->endHeight() != theirs->endHeight()) p_EdgeSame[size_t(e)][1] = false;
    }
  }
}

// Edges 0 and 1 are the outer and inner top, 2 and 3 the outer and inner bottom. The edge arrays
// use the same numbers.
VeskBracingWallEdgeClass* VeskWallEditRules::EdgeOf(VeskBracingWallDataClass& wall, int edge) {
  switch (edge) {
    case 0: return wall.outWallHeight() ? wall.outWallHeight()->topEdge() : nullptr;
    case 1: return wall.inWallHeight() ? wall.inWallHeight()->topEdge() : nullptr;
    case 2: return wall.outWallHeight() ? wall.outWallHeight()->bottomEdge() : nullptr;
    case 3: return wall.inWallHeight() ? wall.inWallHeight()->bottomEdge() : nullptr;
    default: return nullptr;
  }
}

void VeskWallEditRules::EdgeHeightSet(int edge, bool start) {
  // Slot 0 is the start height and slot 1 the end height, here and in p_EdgeSame.
  if (p_Multiple && edge >= 0 && edge < 4) p_EdgeChanged[size_t(edge)][start ? 0 : 1] = true;
}

bool VeskWallEditRules::EdgeHeightChanged(int edge, bool start) const {
  return edge >= 0 && edge < 4 && p_EdgeChanged[size_t(edge)][start ? 0 : 1];
}

// With start heights of 2400 and 2700 in the selection the field is blank; once EdgeHeightSet has
// marked it, the height set for all is shown.
bool VeskWallEditRules::EdgeHeightBlank(int edge, bool start) const {
  return p_Multiple && edge >= 0 && edge < 4 && !p_EdgeChanged[size_t(edge)][start ? 0 : 1] &&
         !p_EdgeSame[size_t(edge)][start ? 0 : 1];
}

bool VeskWallEditRules::Changed(int property) const { return p_Wall && p_Wall->GetDataChanged(property); }

// The same test for a property: blank while the walls differ and the user has not chosen a value.
bool VeskWallEditRules::Blank(int property) const {
  return p_Multiple && p_Wall && !p_Wall->GetDataChanged(property) && !p_Wall->GetDataSame(property);
}

void VeskWallEditRules::Chosen(int property, bool sameFastener) {
  // Picking the fastener already in place is no change, so it is not forced onto the other walls.
  if (!p_Multiple || !p_Wall || (property == wep_Fastener && sameFastener)) return;
  p_Wall->SetDataChanged(property, true);
}

TVeskNumberRule::Exit VeskWallEditRules::Leave(int property, const QString& text, bool typed) {
  // Merely passing through a field must not mark it, or a blank one would overwrite the differing
  // values of the other walls.
  if (!p_Wall || !typed) return TVeskNumberRule::Exit::Unchanged;
  const TVeskNumberRule rule = WallEditNumberRule(property);
  double value = 0;
  const TVeskNumberRule::Exit exit = rule.Leave(text, WallEditNumber(*p_Wall, property), value);
  // Returns before the mark is set, so a refused entry is not spread.
  if (exit == TVeskNumberRule::Exit::Refused) return exit;
  // A value typed in multiple mode goes to every wall, also one equal to
  // the current wall's when the others differ.
  if (p_Multiple) p_Wall->SetDataChanged(property, true);
  // The current wall already has this value; only the mark above was needed.
  if (exit == TVeskNumberRule::Exit::Unchanged) return exit;
  switch (property) {
    case wep_Spacing: p_Wall->setFastenerSpacing(std::int32_t(value)); break;
    case wep_WallWeight: p_Wall->setWallWeight(value); break;
    case wep_RoofFloorLoad: p_Wall->setRoofAndFloorLoad(value); break;
    default: break;
  }
  return exit;
}

bool VeskWallEditRules::FastenerGroupEnabled() const { return p_Wall && p_Wall->applyFastener(); }

// The group test comes first because it also covers a missing wall, before p_Wall is used.
bool VeskWallEditRules::FastenerEnabled() const { return FastenerGroupEnabled() && p_Wall->fastener(); }

bool VeskWallEditRules::FastenerSpacingEnabled() const { return FastenerEnabled(); }

// Run after the edits, since it copies from the current wall as it stands then.
void VeskWallEditRules::Spread() const {
  if (!p_Wall || !p_Multiple) return;
  for (VeskBracingWallDataClass* other : p_Others) {
    p_Wall->PasteSelectedWallPropertiesTo(other);
    // Only the heights set here: the others keep their own.
    bool heights = false;
    for (int e = 0; e < 4; ++e) {
      const VeskBracingWallEdgeClass* from = EdgeOf(*p_Wall, e);
      VeskBracingWallEdgeClass* to = EdgeOf(*other, e);
      if (!from || !to) continue;
      // Heights that are already equal are skipped, so a wall that gains nothing is not
      // recalculated.
      if (EdgeHeightChanged(e, true) && to->startHeight() != from->startHeight()) {
        to->setStartHeight(from->startHeight());
        heights = true;
      }
      if (EdgeHeightChanged(e, false) && to->endHeight() != from->endHeight()) {
        to->setEndHeight(from->endHeight());
        heights = true;
      }
    }
    // Once for the wall, after all four edges are set, rather than after each height.
    if (heights) other->RecalculateAllStuds();
  }
}
