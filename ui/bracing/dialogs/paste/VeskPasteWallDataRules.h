#pragma once
// The paste wall data dialog's boxes without a window: which parts of the
// copied wall can be pasted (none that it lacks), how "Paste openings"
// governs "Paste opening stud rules", the select and unselect buttons
// (enabled boxes only) and the set that OK gives.
#include <array>
#include <vector>

#include "VeskBracingConstants.h"

class VeskBracingWallDataClass;

enum PasteWallBox {
  pwb_Geometry,
  pwb_Openings,
  pwb_Bracings,
  pwb_OpeningStudRules,
  pwb_StudRules,
  pwb_StudProperties,
};
constexpr int kPasteWallBoxes = 6;

struct PasteWallDataBoxes {
  std::array<bool, kPasteWallBoxes> ticked{}, enabled{};
  // The copied wall has openings with opening stud rules.
  bool openingRules = false;
  // The 1-based numbers of its openings with stud rules, for the list.
  std::vector<int> openings;
};

PasteWallDataBoxes PasteWallDataBoxesOf(const VeskBracingWallDataClass* copied);
// "Paste openings" ticked or unticked: the opening stud rules follow.
void TickPasteWallBox(PasteWallDataBoxes& boxes, PasteWallBox box, bool on);
// Select all or unselect all: every enabled box; the others stay.
void TickAllPasteWallBoxes(PasteWallDataBoxes& boxes, bool on);
// What OK pastes; opening is the list's chosen number (0 for none).
PasteWallDataSet PasteWallDataOf(const PasteWallDataBoxes& boxes);
