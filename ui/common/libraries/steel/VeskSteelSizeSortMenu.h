#pragma once
// The 64 size orders of a steel material as data: 32 keys, each ascending
// (2k) or descending (2k + 1), and which keys a section kind offers under
// which captions. The editor's menu and the tests read it.
#include <QString>

#include "VeskCommonTypes.h"
#include "VeskSectionFields.h"

inline constexpr int kSteelSortKeyCount = kSectionSortKeyCount;

class VeskSteelSizeSortMenu {
 public:
  // The key word of item k ("Name", "Depth", ... "Ae"), as the menu item,
  // its sub-items and actions are named after it.
  static QString KeyWord(int key);
  static bool Visible(int key, SteelType kind);
  static QString Caption(int key, SteelType kind);
  static int OrderNumber(int key, bool descending) { return 2 * key + (descending ? 1 : 0); }
  // The item is ticked when the order is one of its two numbers.
  static bool ItemTicked(int key, int order) { return order / 2 == key && order >= 0; }
  static bool SubItemTicked(int key, bool descending, int order) { return order == OrderNumber(key, descending); }
  // Every order needs two sizes to sort.
  static bool Enabled(int numberOfSizes) { return numberOfSizes > 1; }
};
