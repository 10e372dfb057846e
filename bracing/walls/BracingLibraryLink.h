#pragma once
// The one rule of a wall's or a void's link to a library item: the same
// item again changes nothing, but when the item itself was edited the
// holder is recalculated and redrawn. And what holders of library names
// and of label fonts share.
#include <memory>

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

// Maps a holder's missing group and fastener names onto the items of the
// library that newSet names. The links are set directly: the group setter
// would pick its first fastener. Each name found is cleared from the
// missing set and reported through changed.
template <class Library, class MissingSet, class NewSet, class Group, class Fastener, class Changed>
void MapMissingFastener(const Library& library, MissingSet& missing, const NewSet& newSet, VeskObjectLink<Group>& group,
                        VeskObjectLink<Fastener>& fastener, Changed changed) {
  if (!missing.fastenerGroupName().isEmpty() && !newSet.fastenerGroupName().isEmpty()) {
    group = library.GetFastenerGroupByName(newSet.fastenerGroupName());
    if (group) {
      missing.setFastenerGroupName(QString());
      changed();
    }
  }
  if (group && !missing.fastenerName().isEmpty() && !newSet.fastenerName().isEmpty()) {
    fastener = group->GetFastenerByName(newSet.fastenerName());
    if (fastener) {
      missing.setFastenerName(QString());
      changed();
    }
  }
}

// The label fonts among an object's children: the first font read is the
// label's, the second the CAD label's, later ones are dropped. False when
// the child is no font.
template <class Font>
bool TakeLabelFont(std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner, int& restored,
                   std::unique_ptr<Font>& labelFont, std::unique_ptr<Font>& cadFont) {
  if (!child || !child->IsA(Font::StaticClassInfo())) return false;
  std::unique_ptr<Font> font(static_cast<Font*>(child.release()));
  font->setParent(owner);
  if (restored == 0)
    labelFont = std::move(font);
  else if (restored == 1)
    cadFont = std::move(font);
  ++restored;
  return true;
}

}  // namespace bracing_links
