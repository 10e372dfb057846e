#pragma once
// The 64 size orders of a concrete material as data: the 32 shared keys,
// each ascending (2k) or descending (2k + 1), and which keys a section kind
// offers under which captions. The editor's menu and the tests read it.
#include <QString>

#include "ConcreteMaterialSize.h"
#include "VeskSectionFields.h"

class VeskConcreteSizeSortMenu {
 public:
  static QString KeyWord(int key) { return SectionSortKeyWord(key); }
  static bool Visible(int key, ConcreteType kind);
  static QString Caption(int key, ConcreteType kind);
  static int OrderNumber(int key, bool descending) { return 2 * key + (descending ? 1 : 0); }
  static bool ItemTicked(int key, int order) { return order >= 0 && order / 2 == key; }
  static bool SubItemTicked(int key, bool descending, int order) { return order == OrderNumber(key, descending); }
  // Every order needs two sizes to sort.
  static bool Enabled(int numberOfSizes) { return numberOfSizes > 1; }
};
