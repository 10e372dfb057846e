#pragma once
// The setters of the wind data: a value that does not change (a real within
// 1e-6, anything else equal) marks nothing; a change is stored and marks the
// object modified and to be calculated, up its parents. A real that is not
// finite is never stored.
#include <cmath>

#include "VeskNamedLists.h"
#include "VeskObject.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"

// Sets a real field of a packed record in a setter: reached by member access
// only, never by reference, since the record's reals need not be aligned.
#define VIVIDAVI_SET_REAL(field, value)                                               \
  do {                                                                                \
    const double viviDaviNew = (value);                                               \
    if (!std::isfinite(viviDaviNew) || std::fabs((field)-viviDaviNew) <= 1e-6) break; \
    (field) = viviDaviNew;                                                            \
    SetModified();                                                                    \
    SetToCalculate();                                                                 \
  } while (false)

template <class T>
void ViviDaviSetValue(VeskObjectClass& object, T& field, T value) {
  if (field == value) return;
  field = value;
  object.SetModified();
  object.SetToCalculate();
}

// Whether a real differs from its default as the files count it.
inline bool ViviDaviDiffers(double value, double def) { return std::fabs(value - def) > 1e-6; }

#define VIVIDAVI_SNAPSHOT(Cls, Base, record) VESK_LEVEL_SNAPSHOT(Cls, Base, record)
#define VIVIDAVI_XML_FIELDS(Cls, Base, record, RecordType) VESK_LEVEL_XML_FIELDS(Cls, Base, record, RecordType)

// Whether an item of the list other than skip has the name, ignoring case.
template <class List, class T>
bool ViviDaviNameTaken(const List& list, const QString& name, const T* skip) {
  return VeskNameTaken(list, name, skip);
}
// The text, a blank and the first number from 1 whose name no item has.
template <class List>
QString ViviDaviNextName(const List& list, const QString& text) {
  for (int n = 1;; ++n) {
    const QString name = text + QLatin1Char(' ') + QString::number(n);
    if (!ViviDaviNameTaken(list, name, static_cast<const VeskObjectClass*>(nullptr))) return name;
  }
}

// Files a child read back into the owning list of its class: true when it
// was one (of exactly that class when exact is set).
template <class T>
bool ViviDaviTakeChild(VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner,
                       bool exact = false) {
  return VeskTakeChild(list, child, owner, exact);
}
// The snapshots of a list's items, in list order.
template <class T>
void ViviDaviSaveItems(const VeskOwningList<T>& list, VeskMemoryStream& stream) {
  VeskSaveItems(list, stream);
}
// The items numbered 1 to n in list order.
template <class T>
void ViviDaviNumberItems(const VeskOwningList<T>& list) {
  int i = 0;
  for (const auto& item : list) item->setNumber(++i);
}
// A whole record copied onto another object's, which keeps its size field.
template <class R>
void ViviDaviCopyRecord(R& target, const R& source) {
  const std::int32_t size = target.recordSize;
  target = source;
  target.recordSize = size;
}
