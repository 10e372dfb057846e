/*
 * Keeps the live watches in one shared list and gives each of them the address of a freed item, so
 * overlapping watches record it independently.
 */
#include "VeskLibraryItemWatch.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<VeskLibraryItemWatch*>& OpenWatches() {
  static std::vector<VeskLibraryItemWatch*> watches;
  return watches;
}
}  // namespace

VeskLibraryItemWatch::VeskLibraryItemWatch() { OpenWatches().push_back(this); }

VeskLibraryItemWatch::~VeskLibraryItemWatch() { std::erase(OpenWatches(), this); }

void VeskLibraryItemWatch::Freed(const void* item) {
  for (VeskLibraryItemWatch* w : OpenWatches()) w->p_Freed.insert(item);
}
