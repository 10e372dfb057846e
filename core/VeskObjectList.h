#pragma once
// The lists of the object framework. Positions of every list here are 1-based:
// GetItem(0) and below give none, so callers test for none instead of a range.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include "VeskExceptions.h"

// Root of every polymorphic object that the small click lists can hold.
class TObject {
 public:
  virtual ~TObject() = default;
};

class VeskObjectClass;

namespace VeskListDetail {
[[noreturn]] void RaiseIndexOutOfBounds(long long zeroBasedIndex);
}

// Owning list of persistent objects: it frees an object when the object is
// deleted from it, when it is cleared and when it is destroyed.
template <class T>
class VeskOwningList {
 public:
  VeskOwningList() = default;
  VeskOwningList(const VeskOwningList&) = delete;
  VeskOwningList& operator=(const VeskOwningList&) = delete;

  int count() const { return int(p_Items.size()); }
  bool isEmpty() const { return p_Items.empty(); }
  T* GetItem(int i) const {
    if (i <= 0) return nullptr;
    if (i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
    return p_Items[size_t(i - 1)].get();
  }
  T* Add(std::unique_ptr<T> item) {
    p_Items.push_back(std::move(item));
    return p_Items.back().get();
  }
  T* Insert(int position, std::unique_ptr<T> item) {  // 1-based; past the end appends
    position = std::clamp(position, 1, count() + 1);
    auto it = p_Items.insert(p_Items.begin() + (position - 1), std::move(item));
    return it->get();
  }
  // Position of the identical object, 1-based, or 0.
  int IndexOf(const T* item) const {
    for (size_t i = 0; i < p_Items.size(); ++i)
      if (p_Items[i].get() == item) return int(i + 1);
    return 0;
  }
  void Delete(int i) {  // frees the object
    if (i <= 0 || i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
    p_Items.erase(p_Items.begin() + (i - 1));
  }
  // Frees the object when it is in the list; true when it was.
  bool Remove(const T* item) {
    int i = IndexOf(item);
    if (i == 0) return false;
    Delete(i);
    return true;
  }
  // Hands the object back to the caller without freeing it.
  std::unique_ptr<T> Extract(int i) {
    if (i <= 0 || i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
    auto p = std::move(p_Items[size_t(i - 1)]);
    p_Items.erase(p_Items.begin() + (i - 1));
    return p;
  }
  void Move(int from, int to) {
    if (from <= 0 || from > count()) VeskListDetail::RaiseIndexOutOfBounds(from - 1);
    if (to <= 0 || to > count()) VeskListDetail::RaiseIndexOutOfBounds(to - 1);
    auto p = std::move(p_Items[size_t(from - 1)]);
    p_Items.erase(p_Items.begin() + (from - 1));
    p_Items.insert(p_Items.begin() + (to - 1), std::move(p));
  }
  void Clear() { p_Items.clear(); }
  template <class Less>
  void Sort(Less less) {
    std::stable_sort(p_Items.begin(), p_Items.end(),
                     [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) {
                       return less(a.get(), b.get());
                     });
  }
  // Stable sort on a key taken once per item, for keys that are dear to
  // make (natural-order marks) and would otherwise be made per comparison.
  template <class KeyOf, class Less>
  void SortByKey(KeyOf keyOf, Less less) {
    using Key = decltype(keyOf(static_cast<const T*>(nullptr)));
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(p_Items.size());
    for (std::size_t i = 0; i < p_Items.size(); ++i) keyed.emplace_back(keyOf(p_Items[i].get()), i);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    std::vector<std::unique_ptr<T>> sorted;
    sorted.reserve(p_Items.size());
    for (const auto& k : keyed) sorted.push_back(std::move(p_Items[k.second]));
    p_Items = std::move(sorted);
  }
  auto begin() const { return p_Items.begin(); }
  auto end() const { return p_Items.end(); }

 private:
  std::vector<std::unique_ptr<T>> p_Items;
};

// The list every persistent object keeps its children in; typed lists derive
// from VeskOwningList<T> with their item class.
using VeskObjectListClass = VeskOwningList<VeskObjectClass>;

// Non-owning list of objects: the reference list of a persistent object.
template <class T>
class VeskReferenceList {
 public:
  int count() const { return int(p_Items.size()); }
  T* GetItem(int i) const {
    if (i <= 0) return nullptr;
    if (i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
    return p_Items[size_t(i - 1)];
  }
  void Add(T* item) { p_Items.push_back(item); }
  int IndexOf(const T* item) const {
    for (size_t i = 0; i < p_Items.size(); ++i)
      if (p_Items[i] == item) return int(i + 1);
    return 0;
  }
  bool Remove(const T* item) {  // never frees
    int i = IndexOf(item);
    if (i == 0) return false;
    p_Items.erase(p_Items.begin() + (i - 1));
    return true;
  }
  void Clear() { p_Items.clear(); }
  auto begin() const { return p_Items.begin(); }
  auto end() const { return p_Items.end(); }

 private:
  std::vector<T*> p_Items;
};

// Small self-contained list of the drawing surface's click lists; 1-based
// throughout. It owns its objects only when created owning.
class ObjectListClass {
 public:
  static constexpr int MaxListSize = 268435455;

  ObjectListClass() = default;
  explicit ObjectListClass(bool ownsObjects) : p_OwnsObjects(ownsObjects) {}
  ObjectListClass(const ObjectListClass&) = delete;
  ObjectListClass& operator=(const ObjectListClass&) = delete;
  virtual ~ObjectListClass() { Clear(); }

  // Restricts the items to a class; any object is accepted by default.
  void SetItemClass(std::function<bool(const TObject*)> isOfItemClass) {
    p_IsOfItemClass = std::move(isOfItemClass);
  }

  int Add(TObject* item);
  TObject* Get(int index) const;
  void Put(int index, TObject* item);
  void Delete(int index);
  int IndexOf(const TObject* item) const;
  int Remove(const TObject* item);
  void Clear();

  int count() const { return p_Count; }
  void setCount(int value);
  int capacity() const { return p_Capacity; }
  void setCapacity(int value);
  bool ownsObjects() const { return p_OwnsObjects; }

 protected:
  [[noreturn]] virtual void Error(const QString& message) const;
  virtual void Grow();

 private:
  void CheckItemClass(const TObject* item) const;
  void CheckIndex(int index) const;
  std::vector<TObject*> p_List;  // size == capacity
  int p_Capacity = 0;
  bool p_OwnsObjects = false;
  int p_Count = 0;
  std::function<bool(const TObject*)> p_IsOfItemClass;
};
