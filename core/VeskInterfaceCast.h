#pragma once
// Casts from an object to an interface it may implement, and the nearest
// ancestor that implements one. A failed cross-cast searches the whole class
// hierarchy, and the lookups up the parents fail at nearly every step (a
// member copy spent a sixth of its time in them), so each thread remembers
// the classes found not to implement the interface and skips their cast.
// A successful cross-cast costs as much again (a third of a steel member's
// calculation went to elements finding their member), and no class of the
// suite inherits virtually, so where the interface lies in an object is the
// same for every object of one class: each thread remembers that offset by
// class too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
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

// A few classes with the offset of the interface in their objects.
class OffsetSet {
 public:
  // True, with the offset, when the class is known.
  bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    for (std::size_t i = Slot(type), n = 0; n < kProbes; ++n, i = (i + 1) % kSlots) {
      if (p_Types[i] == type) {
        offset = p_Offsets[i];
        return true;
      }
      if (!p_Types[i]) return false;
    }
    return false;
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset) {
    for (std::size_t i = Slot(type), n = 0; n < kProbes; ++n, i = (i + 1) % kSlots)
      if (!p_Types[i] || p_Types[i] == type) {
        p_Types[i] = type;
        p_Offsets[i] = offset;
        return;
      }
  }

 private:
  static constexpr std::size_t kSlots = 64;
  static constexpr std::size_t kProbes = 8;
  static std::size_t Slot(const std::type_info* type) {
    return std::size_t(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
  }
  const std::type_info* p_Types[kSlots] = {};
  std::ptrdiff_t p_Offsets[kSlots] = {};
};

// What one thread keeps for one interface: on the heap, made by the thread's
// first cast to it, so a thread that casts to none (every thread Qt starts)
// does not carry them all in its own storage.
struct Kept {
  ClassSet notInterface;
  OffsetSet offsets;
};

}  // namespace vesk_interface_cast

// dynamic_cast<Interface*>(object). The class is the one the object has
// while the cast runs (under construction, its constructor's), and whether a
// class converts to the interface never changes, so a failure is kept by
// class, and so is a success's offset (without virtual bases the layout of
// a class's part of an object is the same in every object that has it).
template <class Interface>
Interface* VeskInterfaceCast(VeskObjectClass* object) {
  if (!object) return nullptr;
  thread_local std::unique_ptr<vesk_interface_cast::Kept> kept;
  if (!kept) kept = std::make_unique<vesk_interface_cast::Kept>();
  vesk_interface_cast::ClassSet& notInterface = kept->notInterface;
  vesk_interface_cast::OffsetSet& offsets = kept->offsets;
  const std::type_info* type = &typeid(*object);
  if (notInterface.Has(type)) return nullptr;
  char* const at = reinterpret_cast<char*>(object);
  std::ptrdiff_t offset = 0;
  if (offsets.Find(type, offset)) {
    auto* known = std::launder(reinterpret_cast<Interface*>(at + offset));
#ifndef NDEBUG
    // Debug builds (the sanitizer tests among them) check the kept offset
    // against the cast every time.
    if (known != dynamic_cast<Interface*>(object)) std::abort();
#endif
    return known;
  }
  auto* found = dynamic_cast<Interface*>(object);
  if (!found) notInterface.Add(type);
  else offsets.Add(type, reinterpret_cast<const char*>(found) - at);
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
