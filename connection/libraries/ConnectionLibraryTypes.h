#pragma once
// The enumerations of the bolt and weld libraries, stored by name.
#include <cstdint>
#include <span>

// AS 4100 bolting categories: snug tight, fully tensioned friction type,
// fully tensioned bearing type.
enum BoltingTypeSet : std::uint8_t { bt_S = 0, bt_TF = 1, bt_TB = 2 };
std::span<const char* const> VeskEnumNames(BoltingTypeSet);

enum WeldStyleTypeSet : std::uint8_t { wst_Fillet = 0, wst_FSButt = 1 };
std::span<const char* const> VeskEnumNames(WeldStyleTypeSet);

// Structural purpose or general purpose weld.
enum WeldCategoryTypeSet : std::uint8_t { wct_SP = 0, wct_GP = 1 };
std::span<const char* const> VeskEnumNames(WeldCategoryTypeSet);

// Sorting index of the library lists: 0 names ascending, 1 descending,
// 2 the user's own order; any other leaves the order.
enum : int { lsi_NameAscending = 0, lsi_NameDescending = 1, lsi_UserOrder = 2 };
