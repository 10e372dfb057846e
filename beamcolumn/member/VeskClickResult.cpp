/*
 * Fills click rectangles and answers whether a point falls on them. Each factory creates an object
 * of its own class, stores the rectangle and load combination through the shared base method, then
 * adds the result type that only the derived class holds. Clicked hands those stored values back
 * and leaves the hit test to the base class, so both kinds treat edges alike.
 */
#include "VeskClickResult.h"

VESK_CLASS_IMPL(VeskClickResultClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskCompClickResultClass, VeskClickResultClass)
VESK_CLASS_IMPL(ZoziRuvururClickResultClass, VeskClickResultClass)

VeskClickResultClass::VeskClickResultClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void VeskClickResultClass::SetRectangle(const QRect& rect, std::int32_t loadCombination) {
  // QRect's right and bottom are the last pixels inside; the stored ones
  // are the first outside.
  p_X1 = rect.left();
  p_Y1 = rect.top();
  // With left 10 and width 5 the pixels are 10 to 14 and 15 is stored, so Hits takes 14 and
  // refuses 15. A rectangle of zero width stores equal edges and can't be hit.
  p_X2 = rect.left() + rect.width();
  p_Y2 = rect.top() + rect.height();
  p_LoadCombination = loadCombination;
}

VeskCompClickResultClass::VeskCompClickResultClass(VeskObjectClass* parent) : VeskClickResultClass(parent) {}

std::unique_ptr<VeskCompClickResultClass> VeskCompClickResultClass::CreateClickResult(VeskObjectClass* parent,
                                                                                      const QRect& rect,
                                                                                      std::int32_t loadCombination,
                                                                                      ActionTypeSet resultType) {
  auto r = std::make_unique<VeskCompClickResultClass>(parent);
  r->SetRectangle(rect, loadCombination);
  r->p_ResultType = resultType;
  return r;
}

bool VeskCompClickResultClass::Clicked(int x, int y, std::int32_t& loadCombination, ActionTypeSet& resultType) const {
  // The parameter hides the inherited method of the same name, hence this->. A miss overwrites
  // both outputs too, so a caller trying several rectangles with the same variables must stop at
  // the first true.
  loadCombination = this->loadCombination();
  resultType = p_ResultType;
  return Hits(x, y);
}

ZoziRuvururClickResultClass::ZoziRuvururClickResultClass(VeskObjectClass* parent) : VeskClickResultClass(parent) {}

std::unique_ptr<ZoziRuvururClickResultClass> ZoziRuvururClickResultClass::CreateClickResult(
    VeskObjectClass* parent, const QRect& rect, std::int32_t loadCombination, ConnectResultTypeSet resultType) {
  auto r = std::make_unique<ZoziRuvururClickResultClass>(parent);
  r->SetRectangle(rect, loadCombination);
  r->p_ResultType = resultType;
  return r;
}

bool ZoziRuvururClickResultClass::Clicked(int x, int y, std::int32_t& loadCombination,
                                          ConnectResultTypeSet& resultType) const {
  loadCombination = this->loadCombination();
  resultType = p_ResultType;
  return Hits(x, y);
}
