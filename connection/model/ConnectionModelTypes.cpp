/*
 * Supplies the stored names of the support materials in enumerator order, so index 7 is
 * spmt_Steel; a new enumerator needs its name at the same position.
 */
#include "ConnectionModelTypes.h"

std::span<const char* const> VeskEnumNames(SupportMaterialTypeSet) {
  static const char* const names[] = {"spmt_None",       "spmt_TimberSD1",  "spmt_TimberSD2",  "spmt_timberSD3",
                                      "spmt_TimberSD4",  "spmt_TimberSD5",  "spmt_TimberSD6",  "spmt_Steel",
                                      "spmt_Concrete20", "spmt_Concrete25", "spmt_Concrete30", "spmt_Concrete40",
                                      "spmt_Concrete50"};
  return names;
}
