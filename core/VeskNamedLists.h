#pragma once
// The name rules of the named lists in the libraries and models: look-ups
// ignore case, a new item takes the base text, a blank and the lowest free
// number, and names sort in their natural order ("B9" before "B10").
#include <QString>

#include "VeskTextUtils.h"

// The first item of the list other than skip named so, ignoring case.
template <class List, class T = void>
auto VeskFindByName(const List& list, const QString& name, const T* skip = nullptr) -> decltype(list.GetItem(1)) {
  for (const auto& item : list)
    if (static_cast<const void*>(item.get()) != static_cast<const void*>(skip) && VeskSameText(item->name(), name))
      return item.get();
  return nullptr;
}

// Whether an item of the list other than skip bears the name, ignoring case.
template <class List, class T = void>
bool VeskNameTaken(const List& list, const QString& name, const T* skip = nullptr) {
  return VeskFindByName(list, name, skip) != nullptr;
}

// The base, a blank and the first count from 1 that taken() refuses.
template <class Taken>
QString VeskNextFreeName(const QString& base, Taken taken) {
  for (int n = 1;; ++n) {
    const QString candidate = base + QLatin1Char(' ') + QString::number(n);
    if (!taken(candidate)) return candidate;
  }
}

// Sorts by the natural order of names; items of equal names keep their order.
template <class T, class List>
void VeskSortByNaturalName(List& list, bool ascending) {
  list.SortByKey([](const T* item) { return NaturalTextKey(item->name()); },
                 [ascending](const NaturalTextKey& a, const NaturalTextKey& b) {
                   return ascending ? b.SortsAfter(a) : a.SortsAfter(b);
                 });
}
