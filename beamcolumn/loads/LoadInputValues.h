#pragma once
// Helpers the load-input classes share: the tolerance their reals are
// compared with, reals of packed save records, and lists written with the
// number of each item because only changed items are written.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "VeskObjectList.h"

// Reals of the load input differ when they are more than 1e-6 apart.
inline bool LoadRealDiffers(double a, double b) { return !(std::abs(a - b) <= 1e-6); }

// Save records are packed to 4 bytes, so a real in one may sit off its
// natural alignment: it is read and written by copy, never by reference.
inline double PackedReal(const void* record, std::size_t offset) {
  double v = 0;
  std::memcpy(&v, static_cast<const char*>(record) + offset, sizeof v);
  return v;
}
// Stores the real at offset when it differs by more than 1e-6; true then.
inline bool StorePackedReal(void* record, std::size_t offset, double value) {
  if (!LoadRealDiffers(PackedReal(record, offset), value)) return false;
  std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
  return true;
}

// Puts the items of a list read back in number order: number i (1 to n)
// goes to the first item saved with it or with none, or to a new item from
// make() when there is neither; items still without a number follow in
// their order; then the list is sorted by number.
template <class T, class Make>
void OrderBySaveNumber(VeskOwningList<T>& list, int n, Make make) {
  for (int i = 1; i <= n; ++i) {
    T* found = nullptr;
    for (const auto& item : list)
      if (item->saveNumber() == i || item->saveNumber() == 0) {
        found = item.get();
        break;
      }
    if (!found) found = list.Add(make());
    found->setSaveNumber(i);
  }
  int next = n;
  for (const auto& item : list)
    if (item->saveNumber() == 0) item->setSaveNumber(++next);
  const auto bySaveNumber = [](const T* a, const T* b) { return a->saveNumber() < b->saveNumber(); };
  // Items made here or read in order are in order already.
  for (int i = 2; i <= list.count(); ++i)
    if (bySaveNumber(list.GetItem(i), list.GetItem(i - 1))) {
      list.Sort(bySaveNumber);
      return;
    }
}
