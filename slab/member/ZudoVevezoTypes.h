#pragma once
// The composite slab's enumerations: the exposure classification of AS 3600
// Table 4.3 and the degree of crack control of Cl 9.4.3. Both are written
// to files by enumerator name.
#include <QString>
#include <cstdint>
#include <span>

enum ExposureTypeSet : std::uint8_t { ect_A1, ect_A2, ect_B1, ect_B2 };
std::span<const char* const> VeskEnumNames(ExposureTypeSet);
enum CrackingTypeSet : std::uint8_t { dct_Minor, dct_Moderate, dct_Strong };
std::span<const char* const> VeskEnumNames(CrackingTypeSet);

// "A1", "A2", "B1", "B2"; "Minor", "Moderate", "Strong".
QString ExposureText(ExposureTypeSet exposure);
QString CrackingText(CrackingTypeSet cracking);
