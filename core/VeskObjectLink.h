#pragma once
// A non-owning link to a persistent object that clears itself when the
// object is freed, so a link made by name never dangles after its target
// was removed or its library replaced; the holder re-links by the stored
// name at its next FixUp.
#include "VeskObject.h"

class VeskObjectLinkBase {
 public:
  VeskObjectLinkBase() = default;
  ~VeskObjectLinkBase() { Attach(nullptr); }
  VeskObjectLinkBase(const VeskObjectLinkBase&) = delete;
  VeskObjectLinkBase& operator=(const VeskObjectLinkBase&) = delete;

 protected:
  void Attach(VeskObjectClass* target);
  // Called when target is freed.
  static void ClearLinksTo(const VeskObjectClass* target);
  VeskObjectClass* p_Target = nullptr;

 private:
  friend class VeskObjectClass;  // its destructor clears the links
  VeskObjectLinkBase* p_Prev = nullptr;
  VeskObjectLinkBase* p_Next = nullptr;
};

template <class T>
class VeskObjectLink : public VeskObjectLinkBase {
 public:
  VeskObjectLink() = default;
  T* get() const { return p_Target ? p_Typed : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  // Needs T complete: the conversion to the object base happens here.
  VeskObjectLink& operator=(T* target) {
    p_Typed = target;
    Attach(target);
    return *this;
  }

 private:
  T* p_Typed = nullptr;  // the target as T, valid while p_Target is set
};
