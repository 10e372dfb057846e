#pragma once
// The one rule of a wall's or a void's link to a library item: the same
// item again changes nothing, but when the item itself was edited the
// holder is recalculated and redrawn.
#include "VeskObject.h"
#include "VeskObjectLink.h"

namespace bracing_links {

// True when the link now points elsewhere and the caller records the change.
template <class T>
bool Relink(VeskObjectClass& holder, VeskObjectLink<T>& link, T* value) {
  if (link.get() == value) {
    if (value && value->modified()) {
      holder.SetToCalculate();
      holder.SetToRedraw();
    }
    return false;
  }
  link = value;
  return true;
}

}  // namespace bracing_links
