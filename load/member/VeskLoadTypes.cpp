#include "VeskLoadTypes.h"

std::span<const char* const> VeskEnumNames(LocationTypeSet) {
  static const char* const names[] = {"lt_Roof", "lt_Wall", "lt_Lintel", "lt_Floor", "lt_Special"};
  return names;
}
