/*
 * Gives the names of the enumerators by position, so each table must keep the value order of its
 * enumeration; the argument only picks the overload.
 */
#include "VeskMaterialTypes.h"

std::span<const char* const> VeskEnumNames(ResidualStressTypeSet) {
  static const char* const names[] = {"rst_SR", "rst_HR", "rst_CF", "rst_LW", "rst_HW"};
  return names;
}

std::span<const char* const> VeskEnumNames(LaminationTypeSet) {
  static const char* const names[] = {"lt_None", "lt_Nailed", "lt_Bolted", "lt_Connected", "lt_Glued", "lt_Composite"};
  return names;
}

std::span<const char* const> VeskEnumNames(DesignMethodTypeSet) {
  static const char* const names[] = {"dmt_PermissibleStress", "dmt_LimitState"};
  return names;
}
