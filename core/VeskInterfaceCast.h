#pragma once
// Casts from an object to an interface it may implement, and the nearest
// ancestor that implements one. A failed cross-cast searches the whole class
// hierarchy, and the lookups up the parents fail at nearly every step (a
// member copy spent a sixth of its time in them), so each thread remembers
// the classes found not to implement the interface and skips their cast.
#include <cstdint>
#include <typeinfo>

#include "VeskObject.h"

namespace vesk_interface_cast {

// A few classes by their type information; full, it takes no more.
class ClassSet {
 public:
  bool Has(const std::type_info* type) const {
    for (std::size_t i = Slot(type), n = 0; n < kProbes; ++n, i = (i + 1) % kSlots) {
      if (p_Slots[i] == type) return true;
      if (!p_Slots[i]) return false;
    }
    return false;
  }
  void Add(const std::type_info* type) {
    for (std::size_t i = Slot(type), n = 0; n < kProbes; ++n, i = (i + 1) % kSlots)
      if (!p_Slots[i] || p_Slots[i] == type) {
        p_Slots[i] = type;
        return;
      }
  }

 private:
  static constexpr std::size_t kSlots = 128;
  static constexpr std::size_t kProbes = 8;
  static std::size_t Slot(const std::type_info* type) {
    return std::size_t(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
  }
  const std::type_info* p_Slots[kSlots] = {};
};

}  // namespace vesk_interface_cast

// dynamic_cast<Interface*>(object). The class is the one the object has
// while the cast runs (under construction, its constructor's), and whether a
// class converts to the interface never changes, so a failure is kept by
// class; successes are cast each time.
template <class Interface>
Interface* VeskInterfaceCast(VeskObjectClass* object) {
  if (!object) return nullptr;
  thread_local vesk_interface_cast::ClassSet notInterface;
  const std::type_info* type = &typeid(*object);
  if (notInterface.Has(type)) return nullptr;
  auto* found = dynamic_cast<Interface*>(object);
  if (!found) notInterface.Add(type);
  return found;
}

// The nearest ancestor of object (never the object itself) that implements
// the interface; none when no ancestor does.
template <class Interface>
Interface* VeskFindAncestorImplementing(const VeskObjectClass* object) {
  for (VeskObjectClass* p = object ? object->parent() : nullptr; p; p = p->parent())
    if (auto* found = VeskInterfaceCast<Interface>(p)) return found;
  return nullptr;
}
