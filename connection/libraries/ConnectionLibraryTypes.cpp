/*
 * Supplies the stored names of the bolting, weld style and weld category values; each table lists
 * them in enumerator order, so both must change together.
 */
#include "ConnectionLibraryTypes.h"

namespace {
constexpr const char* kBoltingTypeNames[] = {"bt_S", "bt_TF", "bt_TB"};
constexpr const char* kWeldStyleNames[] = {"wst_Fillet", "wst_FSButt"};
constexpr const char* kWeldCategoryNames[] = {"wct_SP", "wct_GP"};
}  // namespace

std::span<const char* const> VeskEnumNames(BoltingTypeSet) { return kBoltingTypeNames; }
std::span<const char* const> VeskEnumNames(WeldStyleTypeSet) { return kWeldStyleNames; }
std::span<const char* const> VeskEnumNames(WeldCategoryTypeSet) { return kWeldCategoryNames; }
