#pragma once
// The i-th item (1-based) of an owning list, none outside it: the model's
// look-ups by index answer none rather than raise.
template <class List>
auto* CompModelListItem(const List& list, int i) {
  return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
}
