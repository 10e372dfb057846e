// Laying things out along a wall: the tie-down fasteners and the spacing of
// panels and openings. Positions x run from the J end, fastener distances
// from the I end (d = L - x); all mm, divisions truncate.
#include <algorithm>
#include <vector>

#include "VeskBracingWallData.h"

// Works by mark and sweep, with the selected flag as the mark: all marks are cleared, each
// fastener still wanted is found or created and marked, and the unmarked ones are removed at the
// end. Fasteners that stay in place thus remain the same objects, but the selection they had
// before the call is lost.
void VeskBracingWallDataClass::RecalculateFasteners(const VeskSystemDataClass* systemData) {
  const std::int64_t o = BracingEndFastenerOffset(systemData);
  const std::int64_t S = wallData.FastenerSpacing;
  const std::int64_t L = wallLength(), sx = startX(), ex = endX();
  VeskBracingFastenerClass* nominal = fastener();

  for (const auto& f : p_Fasteners) f->setSelected(false);
  // Reuses a fastener that matches in distance, kind and type, so two requests for the same spot
  // give one fastener.
  const auto place = [&](std::int64_t d, WallFastenerTypeSet kind, VeskBracingFastenerClass* f) {
    const auto distance = std::int32_t(d);
    VeskBracingWallFastenerClass* placed = FindWallFastener(distance, kind, f);
    if (!placed) {
      placed = CreateAndAddWallFastener();
      placed->setDistance(distance);
      placed->setFastenerType(kind);
      placed->setFastener(f);
    }
    placed->setSelected(true);
  };
  std::vector<std::int64_t> candidates;  // distances from I
  const auto candidateAt = [&](std::int64_t x) { candidates.push_back(L - x); };
  // True for x from 0 to L with both ends included; an element's fastener that would fall off the
  // wall is dropped.
  const auto inRange = [&](std::int64_t x) { return L - x >= 0 && L - x <= L; };

  bool onFloor = false;
  // One element standing at height 0 is enough to switch the whole wall from even spacing to
  // spacing around its elements.
  for (const auto& p : p_Bracings) onFloor |= p->positionY() == 0;
  for (const auto& p : p_Openings) onFloor |= p->positionY() == 0;

  if (!onFloor) {
    const std::int64_t W = ex - sx;
    // With W = 5000, o = 100 and S = 1200, fasteners go 100 in from each end, n = 4800 / 1200 + 1
    // = 5 and g = 960, giving four between them. With W = 1000 the second test fails and only the
    // one near the start is set.
    if (2 * o < W) {
      candidateAt(sx + o);
      if (2 * o + S < W) {
        candidateAt(ex - o);
        const std::int64_t n = S > 0 ? (W - 2 * o) / S + 1 : 1;
        if (n > 1) {
          const std::int64_t g = (W - 2 * o) / n;
          for (std::int64_t i = 1; i < n; ++i) candidateAt(sx + o + g * i);
        }
      }
    }
  } else {
    for (const auto& panel : p_Bracings) {
      if (panel->positionY() != 0) continue;
      VeskBracingFastenerClass* f = panel->fastener() ? panel->fastener() : nominal;
      if (!f) continue;
      const BracingVoidTypeSet kind = panel->bracingVoidType();
      const std::int64_t x = panel->positionX(), length = panel->length();
      const bool sheet = kind == bvt_DiagonalTimberWallLining || kind == bvt_Playwood;
      // The start is the J side, since x runs from J. A sheet or double diagonal is fixed at both
      // ends, a right diagonal at its start and a left one at its end.
      const bool atStart = sheet || kind == bvt_DiagonalRight || kind == bvt_DiagonalDouble;
      const bool atEnd = sheet || kind == bvt_DiagonalLeft || kind == bvt_DiagonalDouble;
      if (atStart && inRange(x + o)) place(L - (x + o), wft_Bracing, f);
      if (atEnd && inRange(x + length - o)) place(L - (x + length - o), wft_Bracing, f);
      // A sheet is nailed down along its length too, at its type's spacing;
      // a type without one gives no intermediate fasteners.
      const std::int64_t sp = panel->fastenerSpacing();
      if (sheet && sp > 0) {
        // A 1200 long sheet with o = 100 and sp = 300 gives k = 1000 / 300 = 3 and c = 1000 / 4 =
        // 250, so fasteners at 350, 600 and 850 from its start. Dividing by k + 1 keeps the steps
        // within sp.
        const std::int64_t k = (length - 2 * o) / sp;
        if (k >= 1) {
          const std::int64_t c = (length - 2 * o) / (k + 1);
          for (std::int64_t m = 1; m <= k; ++m) place(L - (x + o + c * m), wft_Bracing, f);
        }
      }
    }
    for (const auto& opening : p_Openings) {
      if (opening->positionY() != 0) continue;
      VeskBracingFastenerClass* f = opening->fastener() ? opening->fastener() : nominal;
      if (!f) continue;
      const std::int64_t x = opening->positionX(), length = opening->length();
      // These stand outside the opening: one from 1000 to 1900 with o = 100 gets fasteners at 900
      // and 2000.
      if (inRange(x - o)) place(L - (x - o), wft_Door, f);
      if (inRange(x + length + o)) place(L - (x + length + o), wft_Door, f);
    }
    // The gap filling further down pairs neighbours in list order, so the sort has to come first.
    // A wall with nothing on the floor has no marked fastener by then and needs none.
    SortWallFasteners();
    // The wall's ends beyond the last placed fasteners.
    const VeskBracingWallFastenerClass* nearJ = nullptr;
    const VeskBracingWallFastenerClass* nearI = nullptr;
    for (const auto& f : p_Fasteners) {
      if (!f->selected()) continue;
      // Distances run from I, so the greatest lies nearest J and the least nearest I. One exactly
      // at the far node is passed over.
      if (f->distance() > 0 && (!nearJ || f->distance() > nearJ->distance())) nearJ = f.get();
      if (f->distance() < L && (!nearI || f->distance() < nearI->distance())) nearI = f.get();
    }
    if (nearJ) {
      // With sx = 0, the nearest fastener at x = 3000, o = 100 and S = 1200, the first goes at
      // 100. Then k = 2900 / 1200 = 2 and g = 966 put two more at 1066 and 2032, leaving 968 to
      // the existing one.
      const std::int64_t gap = (L - nearJ->distance()) - sx;
      if (2 * o < gap) {
        candidateAt(sx + o);
        const std::int64_t k = S > 0 ? (gap - o) / S : 0;
        if (k >= 1) {
          const std::int64_t g = (gap - o) / (k + 1);
          for (std::int64_t l = 1; l <= k; ++l) candidateAt(sx + o + g * l);
        }
      }
    }
    if (nearI) {
      const std::int64_t gap = ex - (L - nearI->distance());
      if (2 * o < gap) {
        candidateAt(ex - o);
        const std::int64_t k = S > 0 ? (gap - o) / S : 0;
        if (k >= 1) {
          const std::int64_t g = (gap - o) / (k + 1);
          for (std::int64_t m = 1; m <= k; ++m) candidateAt(ex - o - g * m);
        }
      }
    }
  }

  // Without a nominal fastener, or with an offset not below the spacing, the candidates are
  // dropped and only the elements' fasteners remain.
  if (nominal && o < S) {
    std::vector<const VeskBracingWallFastenerClass*> placed;
    for (const auto& f : p_Fasteners)
      if (f->selected()) placed.push_back(f.get());
    for (std::size_t i = 0; i + 1 < placed.size(); ++i) {
      const VeskBracingWallFastenerClass* a = placed[i];
      const VeskBracingWallFastenerClass* b = placed[i + 1];
      // Nothing goes between the two sides of a door.
      if (a->fastenerType() == wft_Door && b->fastenerType() == wft_Door) continue;
      const std::int64_t e = std::int64_t(b->distance()) - a->distance();
      // A stretch of 2500 at S = 1200 gives k = 2 and g = 833; one shorter than S gets nothing.
      const std::int64_t k = e / S;
      if (k < 1) continue;
      const std::int64_t g = e / (k + 1);
      for (std::int64_t m = 1; m <= k; ++m) candidates.push_back(a->distance() + g * m);
    }
    // Placed only after the walk is over, so the list does not grow while it is being read and new
    // fasteners do not open gaps to fill in turn.
    for (const std::int64_t d : candidates) place(d, wft_Wall, nominal);
  }

  p_Fasteners.RemoveIf([](const VeskBracingWallFastenerClass* f) { return !f->selected(); });
  SortWallFasteners();
  int n = 0;
  // Numbers follow the sorted order from 1, and the marks are cleared so that they do not show as
  // a selection.
  for (const auto& f : p_Fasteners) {
    f->setSelected(false);
    f->setNumber(++n);
  }
}

// Moves only the selected elements of one kind. With inWindow they are spread between the wall's
// usable ends; without it the first stays put and the gaps between them are evened out.
void VeskBracingWallDataClass::SpaceBracingVoidsHorizontally(WallDataElementTypeSet kind, bool inWindow) {
  std::vector<VeskBracingVoidClass*> items;
  if (kind == wdet_Opening) {
    for (const auto& v : p_Openings)
      if (v->selected()) items.push_back(v.get());
  } else {
    for (const auto& v : p_Bracings)
      if (v->selected()) items.push_back(v.get());
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const VeskBracingVoidClass* a, const VeskBracingVoidClass* b) { return a->positionX() < b->positionX(); });
  const auto n = std::int64_t(items.size());
  std::int64_t gap = 0;
  if (inWindow) {
    if (n < 1) return;
    // The usable length of the trimmed wall runs from startX to endX.
    const std::int64_t a = startX(), b = wallLength() - endX();
    std::int64_t lengths = 0;
    for (const VeskBracingVoidClass* v : items) lengths += v->length();
    // A 5000 wall trimmed by 100 at each end with three 800 long elements gives (5000 - 200 -
    // 2400) / 4 = 600, so the first starts at 700. Elements too long for the wall make the gap
    // negative, and they overlap.
    gap = (wallLength() - a - b - lengths) / (n + 1);
    items.front()->setPositionX(std::int32_t(std::clamp<std::int64_t>(a + gap, INT32_MIN, INT32_MAX)));
  } else {
    // Equal gaps need two elements to measure one.
    if (n < 2) return;
    // Elements 500 long at 0, 1000 and 3000 have gaps of 500 and 1500, so each becomes 1000 and
    // the middle one moves to 1500. The last can shift slightly towards the start when the
    // division leaves a remainder.
    std::int64_t total = 0;
    for (std::int64_t j = 0; j + 1 < n; ++j)
      total += std::int64_t(items[j + 1]->positionX()) - items[j]->positionX() - items[j]->length();
    gap = total / (n - 1);
  }
  // Goes from the start on, because each position is worked out from the one just set before it.
  for (std::int64_t j = 0; j + 1 < n; ++j) {
    const std::int64_t next = std::int64_t(items[j]->positionX()) + items[j]->length() + gap;
    items[j + 1]->setPositionX(std::int32_t(std::clamp<std::int64_t>(next, INT32_MIN, INT32_MAX)));
  }
}
