#pragma once
// Empties a dimension collection and fills it with default sizes (mm).
#include <initializer_list>

#include "Dimension.h"
#include "VeskDimensionsCollection.h"

inline void FillWebStiffnerDimensions(VeskDimensionsCollectionClass& c, std::initializer_list<double> depths,
                                      std::initializer_list<double> widths) {
  c.ClearLists();
  for (double d : depths) c.CreateAndAddDepth()->setSize(d);
  for (double w : widths) c.CreateAndAddWidth()->setSize(w);
}
