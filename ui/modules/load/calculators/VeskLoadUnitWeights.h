#pragma once
// The unit weights of common building materials the unit weight selector
// offers (kN/m³), in alphabetical order of their names.
#include <QString>
#include <vector>

struct VeskLoadUnitWeight {
  QString material;
  double weight = 0;  // kN/m³
};

const std::vector<VeskLoadUnitWeight>& VeskLoadUnitWeights();
