#pragma once
// The unit weights of common building materials the unit weight selector
// offers (kN/m³), in alphabetical order of their names. The timber rows are
// the density data's (timber/density_library.csv, the figures the default
// timber library's grades take), each with its source; where a timber's
// species spread wide it offers the heavier figure for self weight and the
// lighter for a member whose uplift governs, as two rows.
#include <QString>
#include <vector>

struct VeskLoadUnitWeight {
  QString material;
  double weight = 0;  // kN/m³
  QString source;     // the timber rows'
};

const std::vector<VeskLoadUnitWeight>& VeskLoadUnitWeights();
