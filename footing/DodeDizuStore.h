#pragma once
// The setters and list chores the footing data share: a real changes only by
// more than 1e-6 and never to a value that is not finite; a change marks the
// object modified and, for an input of the calculation, to be calculated.
#include <cmath>

#include "VeskNamedLists.h"
#include "VeskClassRegistry.h"
#include "VeskObject.h"
#include "VeskOwnedChildren.h"

// A real field of a packed record, reached by member access only.
#define DODEDIZU_SET_REAL(field, value, calculate)                                  \
  do {                                                                              \
    const double dodeDizuNew = (value);                                             \
    if (!std::isfinite(dodeDizuNew) || std::fabs((field)-dodeDizuNew) <= 1e-6) break; \
    (field) = dodeDizuNew;                                                          \
    SetModified();                                                                  \
    if (calculate) SetToCalculate();                                                \
  } while (false)

template <class T>
bool DodeDizuSetValue(VeskObjectClass& object, T& field, T value, bool calculate) {
  if (field == value) return false;
  field = value;
  object.SetModified();
  if (calculate) object.SetToCalculate();
  return true;
}

inline bool DodeDizuDiffers(double value, double def) { return std::fabs(value - def) > 1e-6; }

// Whether an item of the list other than skip has the name, ignoring case
// unless exact.
template <class List, class T>
bool DodeDizuNameTaken(const List& list, const QString& name, const T* skip, bool exact = false) {
  for (const auto& item : list)
    if (item.get() != skip && (exact ? item->name() == name : VeskSameText(item->name(), name))) return true;
  return false;
}
// The base, a blank and the first count from 1 that taken() refuses.
template <class Taken>
QString DodeDizuNextName(const QString& base, Taken taken) {
  return VeskNextFreeName(base, taken);
}
// The first item named so, ignoring case.
template <class List>
auto DodeDizuFindByName(const List& list, const QString& name) -> decltype(list.GetItem(1)) {
  return VeskFindByName(list, name);
}

template <class T>
void DodeDizuWriteItems(const VeskOwningList<T>& list, VeskXMLWriter& writer) {
  for (const auto& item : list) item->SaveToXML(writer);
}
template <class T>
void DodeDizuNumberItems(const VeskOwningList<T>& list) {
  int i = 0;
  for (const auto& item : list) {
    item->setNumber(++i);
    item->RenumberComponents();
  }
}
// Appends a new item of the class, owned by owner and numbered by its place.
template <class T>
T* DodeDizuAppendNew(VeskOwningList<T>& list, VeskObjectClass* owner) {
  T* item = list.Add(std::make_unique<T>(owner));
  item->setNumber(list.count());
  return item;
}
