/*
 * Gives the enumerators their names for files and their short texts. Both are picked by enumerator
 * value, so the arrays must keep the order of the enums.
 */
#include "ZudoVevezoTypes.h"

std::span<const char* const> VeskEnumNames(ExposureTypeSet) {
  static const char* const names[] = {"ect_A1", "ect_A2", "ect_B1", "ect_B2"};
  return names;
}

std::span<const char* const> VeskEnumNames(CrackingTypeSet) {
  static const char* const names[] = {"dct_Minor", "dct_Moderate", "dct_Strong"};
  return names;
}

QString ExposureText(ExposureTypeSet exposure) {
  static const char* const texts[] = {"A1", "A2", "B1", "B2"};
  // A value beyond the last enumerator reads as A1; the type is unsigned, so one upper test is
  // enough.
  return QString::fromLatin1(texts[exposure <= ect_B2 ? exposure : ect_A1]);
}

QString CrackingText(CrackingTypeSet cracking) {
  static const char* const texts[] = {"Minor", "Moderate", "Strong"};
  return QString::fromLatin1(texts[cracking <= dct_Strong ? cracking : dct_Minor]);
}
