#pragma once
// Helpers the load-input classes share: the tolerance their reals are
// compared with and reals of packed save records.
#include <cmath>
#include <cstddef>
#include <cstring>

// Reals of the load input differ when they are more than 1e-6 apart.
inline bool LoadRealDiffers(double a, double b) { return !(std::abs(a - b) <= 1e-6); }

// Save records are packed to 4 bytes, so a real in one may sit off its
// natural alignment: it is read and written by copy, never by reference.
inline double PackedReal(const void* record, std::size_t offset) {
  double v = 0;
  std::memcpy(&v, static_cast<const char*>(record) + offset, sizeof v);
  return v;
}
// Stores the real at offset when it differs by more than 1e-6; true then.
inline bool StorePackedReal(void* record, std::size_t offset, double value) {
  if (!LoadRealDiffers(PackedReal(record, offset), value)) return false;
  std::memcpy(static_cast<char*>(record) + offset, &value, sizeof value);
  return true;
}
