#pragma once
// How the member and its spans take a child the reader or a snapshot made:
// in place of the object of its class they own, or appended to a list.
#include <memory>

#include "VeskObject.h"

namespace member_core {

// True when the child is a T: it replaces (and frees) the object in slot.
template <class T, class Base>
bool ReplaceOwnedBy(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<Base>& slot, VeskObjectClass* parent) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(parent);
  slot.reset(static_cast<T*>(child.release()));
  return true;
}

// True when the child is a T: it is appended to the list.
template <class T, class List>
bool AppendTo(std::unique_ptr<VeskObjectClass>& child, List& list, VeskObjectClass* parent) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(parent);
  list.Add(std::unique_ptr<T>(static_cast<T*>(child.release())));
  return true;
}

// A part every snapshot of the owner carries: an owner a snapshot fills
// (fromSnapshot) gets it from there, so none is made here.
template <class T>
std::unique_ptr<T> MadeUnlessRead(bool fromSnapshot, VeskObjectClass* parent) {
  return fromSnapshot ? nullptr : std::make_unique<T>(parent);
}

}  // namespace member_core
