// Automatic size selection of a timber choice: stepping through the
// material's depths, widths, grades, codes and member counts within the
// bounds of a selection setup.
#include "TimberData.h"
#include "VeskCompAutoSelect.h"

namespace timber_auto_select {

// The first valid dimension from start on (start included) that the test accepts.
template <class D, class Next, class Accept>
D* FirstValid(D* start, Next next, Accept accept) {
  // Validate runs before accept, so the test sees only valid dimensions. With valid depths 90, 140
  // and 190 and a test for at least 100, the result is 140; a null start gives null.
  for (D* d = start; d; d = next(d))
    if (d->Validate(false) && accept(*d)) return d;
  return nullptr;
}

// The first valid dimension after d; the bound is tested on it alone, so a
// candidate beyond the bound ends the stepping.
template <class D, class Next>
D* NextValid(D* d, Next next) {
  // A null d gives null, so stepping an item that has no current dimension simply fails.
  for (D* n = d ? next(d) : nullptr; n; n = next(n))
    if (n->Validate(false)) return n;
  return nullptr;
}

bool GradeValid(TimberGradeClass& g) { return g.Validate(nullptr, nullptr, false); }
bool CodeValid(const ManufacturedCodeClass& c) { return c.CheckPositiveValues().isEmpty(); }
double CodeWidth(const ManufacturedCodeClass& c) { return c.GetactualWidth(); }

}  // namespace timber_auto_select

// Puts one item of the automatic choice on the first candidate that meets the lower bound of the
// range. Only the p_Auto fields are written; the linked choice stays as it is until
// SetAutoMaterialProperty. On false the item's field keeps its former value.
bool TimberDataClass::ResetMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item) {
  using namespace timber_auto_select;
  TimberMaterialClass* m = p_Material;
  if (!m) return false;
  VeskDimensionsCollectionClass* sizes = m->dimensionsCollection();
  switch (item) {
    case asit_TimberDepth:
    case asit_TimberRoundMin: {
      if (!sizes || sizes->numberOfDepths() == 0) return false;
      // Positions count from 1, and the lambda walks on through the material's own next-depth
      // order. With allDepth the minimum is ignored and the first valid depth is taken.
      DepthDimensionClass* d = FirstValid(
          sizes->GetDepth(1), [m](const DepthDimensionClass* x) { return m->GetNextDepth(x); },
          [&](const DepthDimensionClass& x) { return range.allDepth() || x.size() >= range.minDepth(); });
      if (!d) return false;
      p_AutoDepth = d;
      return true;
    }
    case asit_TimberWidth:
    case asit_TimberRoundMax: {
      if (!sizes || sizes->numberOfWidths() == 0) return false;
      WidthDimensionClass* w = FirstValid(
          sizes->GetWidth(1), [m](const WidthDimensionClass* x) { return m->GetNextWidth(x); },
          [&](const WidthDimensionClass& x) { return range.allWidth() || x.size() >= range.minWidth(); });
      if (!w) return false;
      p_AutoWidth = w;
      return true;
    }
    case asit_TimberGrade:
      // The range sets no bound on grades: the first valid one whose useInGrade equals the
      // material's is taken.
      for (int i = 1; i <= m->numberOfGrades(); ++i) {
        TimberGradeClass* g = m->GetGrade(i);
        if (g->useInGrade() == m->useInGrade() && GradeValid(*g)) {
          p_AutoGrade = g;
          return true;
        }
      }
      return false;
    case asit_TimberNumberOf: {
      // A minimum of 3 where maxNumberOf() is 2 returns false rather than being cut back to 2.
      const int first = range.allNumberOf() ? 1 : range.minNumberOf();
      if (first < 1 || first > maxNumberOf()) return false;
      p_AutoNumberOf = first;
      return true;
    }
    case asit_TimberICode:
      // The scan below takes the first code that fits, so the order left by this sort decides
      // which one is chosen.
      m->SortCodes(2);
      for (int i = 1; i <= m->numberOfCodes(); ++i) {
        ManufacturedCodeClass* c = m->GetCode(i);
        if (!CodeValid(*c)) continue;
        if (!range.allDepth() && c->depth() < range.minDepth()) continue;
        if (!range.allWidth() && CodeWidth(*c) < range.minWidth()) continue;
        p_AutoCode = c;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Moves one item to its next candidate, so a caller can step until the answer is false; the field
// then still holds the last accepted value. The item must first be set by ResetMaterialProperty or
// AutoResetMaterialProperty: a null pointer or a count below 1 returns false.
bool TimberDataClass::SetNextMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item) {
  using namespace timber_auto_select;
  TimberMaterialClass* m = p_Material;
  if (!m) return false;
  switch (item) {
    case asit_TimberDepth:
    case asit_TimberRoundMin: {
      DepthDimensionClass* d = NextValid(p_AutoDepth, [m](const DepthDimensionClass* x) { return m->GetNextDepth(x); });
      // With a maximum of 200, a step from 190 to 240 returns false and p_AutoDepth stays at 190.
      if (!d || (!range.allDepth() && d->size() > range.maxDepth())) return false;
      p_AutoDepth = d;
      return true;
    }
    case asit_TimberWidth:
    case asit_TimberRoundMax: {
      WidthDimensionClass* w = NextValid(p_AutoWidth, [m](const WidthDimensionClass* x) { return m->GetNextWidth(x); });
      if (!w || (!range.allWidth() && w->size() > range.maxWidth())) return false;
      p_AutoWidth = w;
      return true;
    }
    case asit_TimberGrade:
      for (TimberGradeClass* g = p_AutoGrade ? m->GetNextGrade(p_AutoGrade) : nullptr; g; g = m->GetNextGrade(g))
        if (GradeValid(*g)) {
          p_AutoGrade = g;
          return true;
        }
      return false;
    case asit_TimberNumberOf: {
      // The tighter limit wins: with 4 in the range and 3 from maxNumberOf(), a count of 2 steps
      // to 3 and the next call returns false.
      const int last = range.allNumberOf() ? maxNumberOf() : std::min(range.maxNumberOf(), maxNumberOf());
      if (p_AutoNumberOf < 1 || p_AutoNumberOf + 1 > last) return false;
      ++p_AutoNumberOf;
      return true;
    }
    case asit_TimberICode:
      for (ManufacturedCodeClass* c = p_AutoCode ? m->GetNextCode(p_AutoCode) : nullptr; c; c = m->GetNextCode(c)) {
        if (!CodeValid(*c)) continue;
        // Invalid codes are passed over, but the first valid one beyond an upper bound ends the
        // stepping, so what is still reachable depends on the order of the codes.
        if ((!range.allDepth() && c->depth() > range.maxDepth()) ||
            (!range.allWidth() && CodeWidth(*c) > range.maxWidth()))
          return false;
        p_AutoCode = c;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Starts an item from the linked choice instead of the lower bound; no range is consulted. A
// missing link is copied as null, after which SetNextMaterialProperty returns false for that item.
void TimberDataClass::AutoResetMaterialProperty(AutoSelectItemTypeSet item) {
  switch (item) {
    case asit_TimberDepth:
    case asit_TimberRoundMin: p_AutoDepth = p_Depth; break;
    case asit_TimberWidth:
    case asit_TimberRoundMax: p_AutoWidth = p_Width; break;
    case asit_TimberGrade: p_AutoGrade = p_Grade; break;
    case asit_TimberICode: p_AutoCode = p_Code; break;
    case asit_TimberNumberOf: p_AutoNumberOf = numberOf(); break;
    default: break;
  }
}

// Makes the automatic choice the linked one. The pointers are handed on without a null test, so
// the items in use must have been set beforehand; a count below 1 leaves the number of members
// alone.
void TimberDataClass::SetAutoMaterialProperty() {
  if (p_AutoNumberOf > 0) setNumberOf(p_AutoNumberOf);
  // An I-beam is chosen by its code alone, so depth, width and grade are not written.
  if (p_Material && p_Material->timberIBeam()) {
    setMaterialCode(p_AutoCode);
    return;
  }
  setMaterialDepth(p_AutoDepth);
  setMaterialWidth(p_AutoWidth);
  setMaterialGrade(p_AutoGrade);
}
