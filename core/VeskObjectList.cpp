#include "VeskObjectList.h"

namespace VeskListDetail {
void RaiseIndexOutOfBounds(long long zeroBasedIndex) {
  throw EListError(QStringLiteral("List index out of bounds (%1)").arg(zeroBasedIndex));
}
}  // namespace VeskListDetail

void* VeskPointerListBase::At(int i) const {
  if (i <= 0) return nullptr;
  if (i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
  return p_Items[size_t(i - 1)];
}

void VeskPointerListBase::Append(void* item) { p_Items.push_back(item); }

void VeskPointerListBase::InsertAt(int position, void* item) {
  position = std::clamp(position, 1, count() + 1);
  p_Items.insert(p_Items.begin() + (position - 1), item);
}

int VeskPointerListBase::IndexOfItem(const void* item) const {
  for (size_t i = 0; i < p_Items.size(); ++i)
    if (p_Items[i] == item) return int(i + 1);
  return 0;
}

void* VeskPointerListBase::TakeAt(int i) {
  if (i <= 0 || i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
  void* p = p_Items[size_t(i - 1)];
  p_Items.erase(p_Items.begin() + (i - 1));
  return p;
}

void VeskPointerListBase::MoveItem(int from, int to) {
  if (from <= 0 || from > count()) VeskListDetail::RaiseIndexOutOfBounds(from - 1);
  if (to <= 0 || to > count()) VeskListDetail::RaiseIndexOutOfBounds(to - 1);
  void* p = p_Items[size_t(from - 1)];
  p_Items.erase(p_Items.begin() + (from - 1));
  p_Items.insert(p_Items.begin() + (to - 1), p);
}

void ObjectListClass::Error(const QString& message) const { throw EListError(message); }

void ObjectListClass::CheckItemClass(const TObject* item) const {
  if (item && p_IsOfItemClass && !p_IsOfItemClass(item))
    Error(QStringLiteral("Adding object of incorrect class to list"));
}

void ObjectListClass::CheckIndex(int index) const {
  if (index < 1 || index > p_Count) Error(QStringLiteral("List index out of range error"));
}

void ObjectListClass::Grow() {
  int delta = p_Capacity > 64 ? p_Capacity / 4 : (p_Capacity > 8 ? 16 : 4);
  setCapacity(p_Capacity + delta);
}

int ObjectListClass::Add(TObject* item) {
  CheckItemClass(item);
  if (p_Count == p_Capacity) Grow();
  p_List[size_t(p_Count)] = item;
  return ++p_Count;
}

TObject* ObjectListClass::Get(int index) const {
  CheckIndex(index);
  return p_List[size_t(index - 1)];
}

void ObjectListClass::Put(int index, TObject* item) {
  CheckItemClass(item);
  CheckIndex(index);
  TObject*& slot = p_List[size_t(index - 1)];
  if (p_OwnsObjects && slot != item) delete slot;
  slot = item;
}

void ObjectListClass::Delete(int index) {
  CheckIndex(index);
  TObject* old = p_List[size_t(index - 1)];
  p_List.erase(p_List.begin() + (index - 1));
  p_List.push_back(nullptr);
  --p_Count;
  if (p_OwnsObjects) delete old;
}

int ObjectListClass::IndexOf(const TObject* item) const {
  for (int i = 0; i < p_Count; ++i)
    if (p_List[size_t(i)] == item) return i + 1;
  return -1;
}

int ObjectListClass::Remove(const TObject* item) {
  int i = IndexOf(item);
  if (i < 0) return -1;
  p_List.erase(p_List.begin() + (i - 1));
  p_List.push_back(nullptr);
  --p_Count;
  return i;
}

void ObjectListClass::Clear() {
  setCount(0);
  setCapacity(0);
}

void ObjectListClass::setCapacity(int value) {
  if (value < p_Count || value > MaxListSize)
    Error(QStringLiteral("List capacity out of bounds (%1)").arg(value));
  p_List.resize(size_t(value), nullptr);
  p_Capacity = value;
}

void ObjectListClass::setCount(int value) {
  if (value < 0 || value > MaxListSize)
    Error(QStringLiteral("List count out of bounds (%1)").arg(value));
  if (value > p_Capacity) setCapacity(value);
  if (value < p_Count && p_OwnsObjects) {
    for (int i = value; i < p_Count; ++i) {
      delete p_List[size_t(i)];
      p_List[size_t(i)] = nullptr;
    }
  } else {
    for (int i = p_Count; i < value; ++i) p_List[size_t(i)] = nullptr;
  }
  for (int i = value; i < p_Count; ++i) p_List[size_t(i)] = nullptr;
  p_Count = value;
}
