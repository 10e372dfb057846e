/*
 * Names the residual stress types; the static table keeps the returned span valid.
 */
#include "VeskMaterialTypes.h"

std::span<const char* const> VeskEnumNames(ResidualStressTypeSet) {
  static const char* const names[] = {"rst_SR", "rst_HR", "rst_CF", "rst_LW", "rst_HW"};
  return names;
}
