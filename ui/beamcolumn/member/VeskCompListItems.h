#pragma once
// The library objects a drop-down list of the support dialogs carries, one
// an item, and the list boxes they stand in.
#include <QComboBox>
#include <QVariant>

namespace comp_list_items {

inline QVariant Item(const void* p) { return QVariant::fromValue(const_cast<void*>(p)); }

template <class T>
T* Chosen(const QComboBox* box) {
  return box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}

// Without running the list's change handler; none selected for none.
inline void Select(QComboBox* box, const void* p) {
  const bool blocked = box->blockSignals(true);
  box->setCurrentIndex(p ? box->findData(Item(p)) : -1);
  box->blockSignals(blocked);
}

inline QComboBox* MakeList(QWidget* parent, const char* name, const QString& hint, int minimumWidth) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QLatin1String(name));
  if (!hint.isEmpty()) box->setToolTip(hint);
  box->setMinimumWidth(minimumWidth);
  return box;
}

}  // namespace comp_list_items
