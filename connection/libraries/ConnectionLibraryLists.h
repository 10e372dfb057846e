#pragma once
// List operations the bolt and weld libraries share: lookups by name (ASCII
// case folded) and the three sort orders of the library editors.
#include <QtGlobal>
#include <cstdint>
#include <cstdlib>

#include "ConnectionLibraryTypes.h"
#include "VeskNamedLists.h"
#include "VeskObjectList.h"
#include "VeskTextUtils.h"

namespace connection_lists {

template <class T>
T* ItemAt(const VeskOwningList<T>& list, int i) {
  return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
}

template <class T>
T* ItemByName(const VeskOwningList<T>& list, const QString& name) {
  return VeskFindByName(list, name);
}

template <class T>
bool NameTaken(const VeskOwningList<T>& list, const QString& name, const T* except) {
  return VeskNameTaken(list, name, except);
}

// The first item whose key (a whole number of mm) is nearest to the target;
// an item 10000 mm or more away is never taken.
template <class T, class KeyOf>
T* ClosestItem(const VeskOwningList<T>& list, std::int32_t target, KeyOf keyOf) {
  T* result = nullptr;
  qint64 best = 10000;
  for (const auto& item : list) {
    const qint64 distance = std::llabs(qint64(keyOf(*item)) - qint64(target));
    if (distance < best) {
      best = distance;
      result = item.get();
    }
  }
  return result;
}

// Items with equal keys keep their order.
template <class T>
void SortList(VeskOwningList<T>& list, int sortIndex) {
  switch (sortIndex) {
    case lsi_NameAscending:
    case lsi_NameDescending:
      VeskSortByNaturalName<T>(list, sortIndex == lsi_NameAscending);
      break;
    case lsi_UserOrder:
      list.Sort([](const T* a, const T* b) { return a->sortNumber() < b->sortNumber(); });
      break;
    default:
      break;
  }
}

template <class T>
bool TakeChild(VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  if (owner) child->setParent(owner);
  list.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  return true;
}

}  // namespace connection_lists
