#pragma once
// What the front-page lists share when they are saved and read back.
#include "VeskObject.h"
#include "VeskObjectList.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

// Every item as a child element, under the progress caption, the position
// following the items written.
template <class T>
void SaveFrontListToXML(const VeskOwningList<T>& list, VeskXMLWriter& writer, VeskProgressClass* progress,
                        const char* caption) {
  if (progress) {
    progress->setCaption(QString::fromLatin1(caption));
    progress->setMin(0);
    progress->setMax(list.count());
  }
  int n = 0;
  for (const auto& item : list) {
    item->SaveToXML(writer);
    if (progress) progress->setPosition(++n);
  }
}

// Files a read object into the list when it is of the list's class (exactly,
// where sibling classes share a base: a document to certify is no document
// used); false leaves it to the caller.
template <class T>
bool TakeIntoFrontList(std::unique_ptr<VeskObjectClass>& child, VeskOwningList<T>& list, VeskObjectClass* parent,
                       bool exactClass = true) {
  if (!child) return false;
  if (exactClass ? &child->ClassInfo() != &T::StaticClassInfo() : !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(parent);
  list.Add(TakeAs<T>(child));
  return true;
}
