#pragma once
// A count of the changes to the persistent objects of this process: every
// object made or freed, marked modified or to calculate, or read back from a
// snapshot or a file counts one. Equal counts mean no object changed in
// between through those roads, so a copy taken at the first is still good.
#include <cstdint>

std::uint64_t VeskChangeCount();
void VeskCountChange();
