#pragma once
// The name rules every named list of the bracing library shares: look-ups
// ignore case, a new item takes the base text, a blank and the lowest free
// number, and sorting follows the natural order of names.
#include <QString>

#include "VeskNamedLists.h"
#include "VeskObjectList.h"
#include "VeskTextUtils.h"

namespace bracing_names {

template <class T>
T* ItemByName(const VeskOwningList<T>& list, const QString& name) {
  return VeskFindByName(list, name);
}

// True when an item other than except bears the name (case ignored).
template <class T>
bool NameTaken(const VeskOwningList<T>& list, const QString& name, const T* except) {
  return VeskNameTaken(list, name, except);
}

template <class Taken>
QString NextFreeName(const QString& base, Taken taken) {
  return VeskNextFreeName(base, taken);
}

template <class T>
QString NextFreeName(const VeskOwningList<T>& list, const QString& base) {
  return VeskNextFreeName(base, [&](const QString& candidate) { return VeskNameTaken(list, candidate); });
}

// 0 ascending, 1 descending by natural name order; false and nothing moved
// for any other index.
template <class T>
bool SortByName(VeskOwningList<T>& list, int sortIndex) {
  if (sortIndex != 0 && sortIndex != 1) return false;
  VeskSortByNaturalName<T>(list, sortIndex == 0);
  return true;
}

}  // namespace bracing_names
