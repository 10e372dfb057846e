#pragma once
// The diagrams drawn on the load and stress diagrams page, each with its
// rectangle, so that a double click knows which one it hit.
#include <QRect>

#include <vector>

#include "VeskCommonTypes.h"

struct DrawingSaveDataClass {
  ActionTypeSet ActionType = at_Moment;
  int LCIndex = 0;
  QRect PictRect;
  // The load diagram (the member with its loads), else a result diagram.
  bool DrawMember = false;
};

class DrawingSaveDataList {
 public:
  void ClearDrawingSaveData() { p_Items.clear(); }
  const DrawingSaveDataClass& CreateAndAddDrawingSaveData(const DrawingSaveDataClass& item) {
    p_Items.push_back(item);
    return p_Items.back();
  }
  // The first entry whose rectangle holds the point; none between diagrams.
  const DrawingSaveDataClass* GetDrawingSaveDataAtLocation(int x, int y) const {
    for (const DrawingSaveDataClass& item : p_Items)
      if (item.PictRect.contains(x, y)) return &item;
    return nullptr;
  }
  int count() const { return int(p_Items.size()); }
  const DrawingSaveDataClass& at(int i) const { return p_Items[std::size_t(i)]; }

 private:
  std::vector<DrawingSaveDataClass> p_Items;
};
