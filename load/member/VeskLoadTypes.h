#pragma once
// Where a load mark stands: the sums and the loading summary read it, and
// the dead-load library offers its materials under it. Written to files by
// enumerator name.
#include <cstdint>
#include <span>

enum LocationTypeSet : std::uint8_t { lt_Roof = 0, lt_Wall = 1, lt_Lintel = 2, lt_Floor = 3, lt_Special = 4 };
constexpr int LocationTypeCount = 5;
std::span<const char* const> VeskEnumNames(LocationTypeSet);

// Which wind pressures a mark takes from the wind module: as its name and
// description say, or the user's own choice of the cladding's or the
// structure's.
enum WindPressureChoiceSet : std::uint8_t { wpc_ByMark = 0, wpc_Cladding = 1, wpc_Structure = 2 };
std::span<const char* const> VeskEnumNames(WindPressureChoiceSet);
