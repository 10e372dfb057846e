/*
 * Gives the enumerator names of both enums; each array must follow the enumerator values, counted
 * from 0.
 */
#include "VeskLoadTypes.h"

std::span<const char* const> VeskEnumNames(LocationTypeSet) {
  static const char* const names[] = {"lt_Roof", "lt_Wall", "lt_Lintel", "lt_Floor", "lt_Special"};
  return names;
}

std::span<const char* const> VeskEnumNames(WindPressureChoiceSet) {
  static const char* const names[] = {"wpc_ByMark", "wpc_Cladding", "wpc_Structure"};
  return names;
}
