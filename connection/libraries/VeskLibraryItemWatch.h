#pragma once
// The bolt groups, bolts, bolt lengths and welds freed while a watch is
// open. A library editor that deletes an item and makes another may give
// the new one the freed item's address: a link judged by its address alone
// would silently take the new item.
#include <QSet>

class VeskLibraryItemWatch {
 public:
  VeskLibraryItemWatch();
  ~VeskLibraryItemWatch();
  VeskLibraryItemWatch(const VeskLibraryItemWatch&) = delete;
  VeskLibraryItemWatch& operator=(const VeskLibraryItemWatch&) = delete;

  // Freed since the watch opened; only the address is compared.
  bool freed(const void* item) const { return p_Freed.contains(item); }
  // Told by the items as they go.
  static void Freed(const void* item);

 private:
  QSet<const void*> p_Freed;
};
