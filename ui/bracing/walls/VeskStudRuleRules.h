#pragma once
// The rules of the stud rules editors of a wall face and of an opening,
// and of their nogging frame, apart from the widgets: the typed fields'
// ranges, what each control's state enables, the faces "Copy to" offers,
// the row "Add" makes, and the snapshot of every face's rules that Cancel
// puts back.
#include <QList>
#include <memory>
#include <vector>

#include "VeskBracingConstants.h"
#include "VeskStream.h"
#include "VeskNumberEntry.h"

class VeskBracingNoggingRulesClass;
class VeskBracingNoggingRowClass;
class VeskBracingWallDataClass;
class VeskBracingWallOpeningClass;
class VeskBracingWallStudRulesClass;
class VeskBracingWallOpeningStudRulesClass;
class VeskObjectClass;
enum WallTypeSet : std::uint8_t;

// "Spacing" 20 to 10000 mm, "Distance" (of the lintel) 0 to 1800 mm.
TVeskNumberRule StudSpacingRule();
TVeskNumberRule LintelDistanceRule();

// The faces of the wall "Copy to" offers: those the make-up has, less the
// rules' own face.
QList<WallPlaneTypeSet> StudRulesCopyFaces(WallTypeSet wallType, WallPlaneTypeSet own);

struct WallStudRuleEnables {
  bool general = false;   // distances, " Number of ", start/end studs, equal, plates
  bool numberOf = false;  // the number spin ("User")
  bool applyGeneral = false;
  bool junctions = false;
  bool nogging = false;  // the nogging frame's edit state
};
WallStudRuleEnables WallStudEnables(const VeskBracingWallStudRulesClass* rules);

struct OpeningStudRuleEnables {
  bool general = false;  // "Spacing", " Number of ", "Equal spacing", the five "Apply ..."
  bool numberOf = false;
  bool lintel = false;  // "Head", "Top plate", "Distance", both extend boxes
  bool topNogging = false;
  bool bottomNogging = false;
};
OpeningStudRuleEnables OpeningStudEnables(const VeskBracingWallOpeningStudRulesClass* rules);

struct NoggingRuleEnables {
  bool apply = false;
  bool alignWith = false;
  bool rows = false;  // " Nogging type ", the pages, the rows spin, the grid
  bool add = false;
};
NoggingRuleEnables NoggingEnables(const VeskBracingNoggingRulesClass* rules, bool editState);
// "Align with wall noggings" is an opening's choice only.
bool NoggingAlignShown(const VeskBracingNoggingRulesClass* rules);
// "Add": a row at the proposed height; none without rules.
VeskBracingNoggingRowClass* AddNoggingRow(VeskBracingNoggingRulesClass* rules);

// An opening's rules of one face onto another; false when either is
// missing.
bool CopyOpeningStudRule(VeskBracingWallOpeningClass& opening, WallPlaneTypeSet from, WallPlaneTypeSet to);

// The rules of every face of a wall (or of an opening) as the editor
// opened on them.
class VeskStudRulesSnapshot {
 public:
  explicit VeskStudRulesSnapshot(VeskBracingWallDataClass* wall);
  explicit VeskStudRulesSnapshot(VeskBracingWallOpeningClass* opening);
  void Restore();

 private:
  void Take(VeskObjectClass* rules);
  std::vector<std::pair<VeskObjectClass*, std::unique_ptr<VeskMemoryStream>>> p_Taken;
};
