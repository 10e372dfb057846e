#pragma once
// The name rules every named list of the bracing library shares: look-ups
// ignore case, a new item takes the base text, a blank and the lowest free
// number, and sorting follows the natural order of names.
#include <QString>

#include "VeskObjectList.h"
#include "VeskTextUtils.h"

namespace bracing_names {

template <class T>
T* ItemByName(const VeskOwningList<T>& list, const QString& name) {
  for (const auto& item : list)
    if (VeskSameText(item->name(), name)) return item.get();
  return nullptr;
}

// True when an item other than except bears the name (case ignored).
template <class T>
bool NameTaken(const VeskOwningList<T>& list, const QString& name, const T* except) {
  for (const auto& item : list)
    if (item.get() != except && VeskSameText(item->name(), name)) return true;
  return false;
}

template <class Taken>
QString NextFreeName(const QString& base, Taken taken) {
  for (int n = 1;; ++n) {
    const QString candidate = base + QLatin1Char(' ') + QString::number(n);
    if (!taken(candidate)) return candidate;
  }
}

template <class T>
QString NextFreeName(const VeskOwningList<T>& list, const QString& base) {
  return NextFreeName(base, [&](const QString& candidate) { return NameTaken<T>(list, candidate, nullptr); });
}

// 0 ascending, 1 descending by natural name order; false and nothing moved
// for any other index.
template <class T>
bool SortByName(VeskOwningList<T>& list, int sortIndex) {
  if (sortIndex != 0 && sortIndex != 1) return false;
  list.SortByKey([](const T* item) { return NaturalTextKey(item->name()); },
                 [sortIndex](const NaturalTextKey& a, const NaturalTextKey& b) {
                   return sortIndex == 0 ? b.SortsAfter(a) : a.SortsAfter(b);
                 });
  return true;
}

}  // namespace bracing_names
