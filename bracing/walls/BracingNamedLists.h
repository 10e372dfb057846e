#pragma once
// The bracing library's forms of the shared name rules (VeskNamedLists.h):
// the next free name of a list and the editors' two sort orders.
#include <QString>

#include "VeskNamedLists.h"
#include "VeskObjectList.h"
#include "VeskTextUtils.h"

namespace bracing_names {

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
