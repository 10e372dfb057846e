/*
 * Holds the state of the paste wall data boxes as plain ticked and enabled flags.
 * PasteWallDataBoxesOf sets them from the copied wall, the tick functions change them, and
 * PasteWallDataOf reduces them to a set of bits. FollowOpenings runs after each change that can
 * touch the openings tick, because the opening stud rules box depends on it.
 */
#include "VeskPasteWallDataRules.h"

#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"

namespace {

// Changes the enabled flag and never the tick. With ruled openings the rules box starts ticked but
// disabled; unticking "Paste openings" enables it with its tick still there.
void FollowOpenings(PasteWallDataBoxes& b) {
  const bool rules = b.openingRules && !b.ticked[pwb_Openings];
  b.enabled[pwb_OpeningStudRules] = rules;
}

}  // namespace

PasteWallDataBoxes PasteWallDataBoxesOf(const VeskBracingWallDataClass* copied) {
  PasteWallDataBoxes b;
  const bool bracings = copied && copied->numberOfWallBracings() > 0;
  const bool openings = copied && copied->numberOfWallOpenings() > 0;
  b.ticked[pwb_Geometry] = b.enabled[pwb_Geometry] = true;
  b.ticked[pwb_Bracings] = b.enabled[pwb_Bracings] = bracings;
  b.ticked[pwb_Openings] = b.enabled[pwb_Openings] = openings;
  b.enabled[pwb_StudRules] = copied && copied->hasStudRulesApplied();
  b.ticked[pwb_StudRules] = true;
  // The openings flag is true only for a non-null wall, which guards the call after it.
  b.openingRules = openings && copied->hasOpeningStudRulesApplied();
  b.ticked[pwb_OpeningStudRules] = b.openingRules;
  b.ticked[pwb_StudProperties] = b.enabled[pwb_StudProperties] = true;
  // Must follow the lines that set the openings tick and openingRules, since it reads both.
  FollowOpenings(b);
  if (copied)
    for (int i = 1; i <= copied->numberOfWallOpenings(); ++i)
      if (const VeskBracingWallOpeningClass* o = copied->GetWallOpening(i); o && o->hasStudRulesApplied())
        b.openings.push_back(i);
  return b;
}

void TickPasteWallBox(PasteWallDataBoxes& boxes, PasteWallBox box, bool on) {
  boxes.ticked[size_t(box)] = on;
  if (box == pwb_Openings) FollowOpenings(boxes);
}

void TickAllPasteWallBoxes(PasteWallDataBoxes& boxes, bool on) {
  for (int i = 0; i < kPasteWallBoxes; ++i)
    if (boxes.enabled[size_t(i)]) boxes.ticked[size_t(i)] = on;
  // After the loop, as it needs the new openings tick; the loop itself goes by the enabled flags
  // from before the click.
  FollowOpenings(boxes);
}

PasteWallDataSet PasteWallDataOf(const PasteWallDataBoxes& b) {
  PasteWallDataSet set{};
  // Each kind takes one bit of an 8-bit field, so a kind numbered 8 or above would be lost in the
  // cast.
  auto add = [&](PasteWallDataType kind) { set.bits |= std::uint8_t(1u << kind); };
  // A disabled box can still carry a tick, stud rules for one, so both flags are needed here.
  auto on = [&](PasteWallBox box) { return b.enabled[size_t(box)] && b.ticked[size_t(box)]; };
  if (on(pwb_Bracings)) add(pwdt_Bracing);
  if (on(pwb_Openings)) add(pwdt_Opening);
  if (on(pwb_StudRules)) add(pwdt_WallStudRules);
  if (on(pwb_OpeningStudRules)) add(pwdt_OpeningStudRules);
  // These two count when ticked, enabled or not.
  if (b.ticked[pwb_Geometry]) add(pwdt_Geometry);
  if (b.ticked[pwb_StudProperties]) add(pwdt_StudProperties);
  return set;
}
