// Automatic size selection of a timber choice: stepping through the
// material's depths, widths, grades, codes and member counts within the
// bounds of a selection setup.
#include "TimberData.h"
#include "VeskCompAutoSelect.h"

namespace timber_auto_select {

// The candidate becomes the first valid dimension from start on (start
// included) that is at least min, any size with all.
template <class D, class Next>
bool TakeFirstValid(D*& candidate, D* start, Next next, bool all, double min) {
  // Walks in the order that next gives and takes the first match, not the smallest. With sizes 90,
  // 140 and 190 and a minimum of 120, 90 is passed over and 140 is taken. When nothing fits,
  // candidate keeps its former value.
  for (D* d = start; d; d = next(d))
    if (d->Validate(false) && (all || d->size() >= min)) {
      candidate = d;
      return true;
    }
  return false;
}

// The candidate steps to the first valid dimension after it; the bound is
// tested on that one alone, so a dimension beyond it ends the stepping.
template <class D, class Next>
bool TakeNextValid(D*& candidate, Next next, bool all, double max) {
  // Without a candidate there is nothing to step from, so the answer is false. From 140 with a
  // maximum of 200, an invalid 190 is skipped, then 240 fails the bound and the candidate stays at
  // 140. Stopping there relies on sizes that ascend in the order of next.
  for (D* n = candidate ? next(candidate) : nullptr; n; n = next(n)) {
    if (!n->Validate(false)) continue;
    if (!all && n->size() > max) return false;
    candidate = n;
    return true;
  }
  return false;
}

bool GradeValid(TimberGradeClass& g) { return g.Validate(nullptr, nullptr, false); }
// CheckPositiveValues answers with a message, so an empty text means the code passed.
bool CodeValid(const ManufacturedCodeClass& c) { return c.CheckPositiveValues().isEmpty(); }

}  // namespace timber_auto_select

// Only the p_Auto members change here. The linked choice stays as it is until
// SetAutoMaterialProperty, so a search can be abandoned without undoing anything.
bool TimberDataClass::ResetMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item) {
  using namespace timber_auto_select;
  TimberMaterialClass* m = p_Material;
  if (!m) return false;
  VeskDimensionsCollectionClass* sizes = m->dimensionsCollection();
  const auto nextDepth = [m](const DepthDimensionClass* d) { return m->GetNextDepth(d); };
  const auto nextWidth = [m](const WidthDimensionClass* w) { return m->GetNextWidth(w); };
  switch (item) {
    case asit_TimberDepth:
    case asit_TimberRoundMin:
      // The lists count from 1, and the count is tested first so that GetDepth(1) is not asked of
      // an empty list. The round minimum shares the depth candidate, as the round maximum shares
      // the width one.
      return sizes && sizes->numberOfDepths() > 0 &&
             TakeFirstValid(p_AutoDepth, sizes->GetDepth(1), nextDepth, range.allDepth(), range.minDepth());
    case asit_TimberWidth:
    case asit_TimberRoundMax:
      return sizes && sizes->numberOfWidths() > 0 &&
             TakeFirstValid(p_AutoWidth, sizes->GetWidth(1), nextWidth, range.allWidth(), range.minWidth());
    case asit_TimberGrade:
      for (int i = 1; i <= m->numberOfGrades(); ++i) {
        TimberGradeClass* g = m->GetGrade(i);
        // No bound of the range applies to grades. The start must match the material's useInGrade
        // and pass its own validation.
        if (g->useInGrade() == m->useInGrade() && GradeValid(*g)) {
          p_AutoGrade = g;
          return true;
        }
      }
      return false;
    case asit_TimberNumberOf:
      p_AutoNumberOf = AutoNumberOfFirst(range.allNumberOf(), range.minNumberOf());
      return true;
    case asit_TimberICode:
      // Sorting comes before the search because the first code that fits wins.
      // SetNextMaterialProperty does not sort again and steps on with GetNextCode.
      m->SortCodes(2);
      for (int i = 1; i <= m->numberOfCodes(); ++i) {
        ManufacturedCodeClass* c = m->GetCode(i);
        if (!CodeValid(*c)) continue;
        // A code must reach both minimums. With 200 deep and 45 wide asked for, 240 x 38 is passed
        // over and 240 x 45 is taken.
        if (!range.allDepth() && c->depth() < range.minDepth()) continue;
        if (!range.allWidth() && c->GetactualWidth() < range.minWidth()) continue;
        p_AutoCode = c;
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool TimberDataClass::SetNextMaterialProperty(const VeskCompAutoSelectClass& range, AutoSelectItemTypeSet item) {
  using namespace timber_auto_select;
  TimberMaterialClass* m = p_Material;
  if (!m) return false;
  const auto nextDepth = [m](const DepthDimensionClass* d) { return m->GetNextDepth(d); };
  const auto nextWidth = [m](const WidthDimensionClass* w) { return m->GetNextWidth(w); };
  switch (item) {
    case asit_TimberDepth:
    case asit_TimberRoundMin:
      return TakeNextValid(p_AutoDepth, nextDepth, range.allDepth(), range.maxDepth());
    case asit_TimberWidth:
    case asit_TimberRoundMax:
      return TakeNextValid(p_AutoWidth, nextWidth, range.allWidth(), range.maxWidth());
    case asit_TimberGrade:
      for (TimberGradeClass* g = p_AutoGrade ? m->GetNextGrade(p_AutoGrade) : nullptr; g; g = m->GetNextGrade(g))
        if (GradeValid(*g)) {
          p_AutoGrade = g;
          return true;
        }
      return false;
    case asit_TimberNumberOf: {
      // Zero means that no further count lies within the bound. It must not be stored, because
      // zero in p_AutoNumberOf stands for no candidate.
      const std::int32_t next = AutoNumberOfAfter(p_AutoNumberOf, range.allNumberOf(), range.maxNumberOf());
      if (next == 0) return false;
      p_AutoNumberOf = next;
      return true;
    }
    case asit_TimberICode:
      for (ManufacturedCodeClass* c = p_AutoCode ? m->GetNextCode(p_AutoCode) : nullptr; c; c = m->GetNextCode(c)) {
        if (!CodeValid(*c)) continue;
        // Exceeding either maximum ends the stepping, whereas ResetMaterialProperty skips codes
        // below its minimums. The candidate then stays at the last code that fitted.
        if ((!range.allDepth() && c->depth() > range.maxDepth()) ||
            (!range.allWidth() && c->GetactualWidth() > range.maxWidth()))
          return false;
        p_AutoCode = c;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Seeds one candidate from the current choice, so that later steps start there or the item stays
// fixed while others vary. A missing link is copied as null, and SetNextMaterialProperty then
// answers false for that item.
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

void TimberDataClass::SetAutoMaterialProperty() {
  // The count is applied before the branch below, so manufactured products get it too. Zero leaves
  // the present count alone.
  if (p_AutoNumberOf > 0) setNumberOf(p_AutoNumberOf);
  // Manufactured products of every kind are chosen by code.
  if (p_Material && p_Material->manufactured()) {
    setMaterialCode(p_AutoCode);
    return;
  }
  // Candidates are handed over even when null, so each of the three has to be filled by
  // ResetMaterialProperty or AutoResetMaterialProperty beforehand.
  setMaterialDepth(p_AutoDepth);
  setMaterialWidth(p_AutoWidth);
  setMaterialGrade(p_AutoGrade);
}
