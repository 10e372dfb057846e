#pragma once
// The support a simple joint bears on, stored by name.
#include <cstdint>
#include <type_traits>
#include <span>

enum SupportMaterialTypeSet : std::uint8_t {
  spmt_None = 0,
  spmt_TimberSD1,
  spmt_TimberSD2,
  spmt_timberSD3,
  spmt_TimberSD4,
  spmt_TimberSD5,
  spmt_TimberSD6,
  spmt_Steel,
  spmt_Concrete20,
  spmt_Concrete25,
  spmt_Concrete30,
  spmt_Concrete40,
  spmt_Concrete50
};
std::span<const char* const> VeskEnumNames(SupportMaterialTypeSet);

// A value differs from the one a packed record stores (reals beyond 1e-6).
// The stored value comes as a copy: a reference into a packed record may be
// misaligned.
template <class T>
bool ConnectValueDiffers(T stored, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return stored - value > 1e-6 || value - stored > 1e-6;
  } else {
    return stored != value;
  }
}
