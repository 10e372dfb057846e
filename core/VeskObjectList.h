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

// The untyped part of the lists below: one compiled copy of the vector code
// serves every item class. A vector of unique_ptr per item class was a fifth
// of the compile time of a library batch.
class VeskPointerListBase {
 public:
  int count() const { return int(p_Items.size()); }
  bool isEmpty() const { return p_Items.empty(); }

 protected:
  void* At(int i) const;  // 1-based; 0 and below give none
  void Append(void* item);
  void InsertAt(int position, void* item);  // 1-based, clamped
  int IndexOfItem(const void* item) const;
  void* TakeAt(int i);  // removes without freeing
  void MoveItem(int from, int to);
  std::vector<void*> p_Items;
};

// Iterator over an untyped list handing out typed pointers.
template <class T, class Ref>
class VeskPointerListIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = Ref;
  using difference_type = std::ptrdiff_t;
  using pointer = void;
  using reference = Ref;
  VeskPointerListIterator() = default;
  explicit VeskPointerListIterator(void* const* at) : p_At(at) {}
  Ref operator*() const { return Ref(static_cast<T*>(*p_At)); }
  Ref operator[](difference_type n) const { return Ref(static_cast<T*>(p_At[n])); }
  VeskPointerListIterator& operator++() { ++p_At; return *this; }
  VeskPointerListIterator operator++(int) { auto r = *this; ++p_At; return r; }
  VeskPointerListIterator& operator--() { --p_At; return *this; }
  VeskPointerListIterator operator--(int) { auto r = *this; --p_At; return r; }
  VeskPointerListIterator& operator+=(difference_type n) { p_At += n; return *this; }
  VeskPointerListIterator& operator-=(difference_type n) { p_At -= n; return *this; }
  VeskPointerListIterator operator+(difference_type n) const { return VeskPointerListIterator(p_At + n); }
  VeskPointerListIterator operator-(difference_type n) const { return VeskPointerListIterator(p_At - n); }
  difference_type operator-(const VeskPointerListIterator& o) const { return p_At - o.p_At; }
  bool operator==(const VeskPointerListIterator& o) const { return p_At == o.p_At; }
  auto operator<=>(const VeskPointerListIterator& o) const { return p_At <=> o.p_At; }

 private:
  void* const* p_At = nullptr;
};

// What iterating an owning list gives: the item, used as the unique_ptr
// the list once held was (get(), ->, *, tests against null).
template <class T>
class VeskOwnedItem {
 public:
  explicit VeskOwnedItem(T* item) : p_Item(item) {}
  T* get() const { return p_Item; }
  T* operator->() const { return p_Item; }
  T& operator*() const { return *p_Item; }
  explicit operator bool() const { return p_Item != nullptr; }

 private:
  T* p_Item;
};

// Owning list of persistent objects: it frees an object when the object is
// deleted from it, when it is cleared and when it is destroyed.
template <class T>
class VeskOwningList : public VeskPointerListBase {
 public:
  VeskOwningList() = default;
  VeskOwningList(const VeskOwningList&) = delete;
  VeskOwningList& operator=(const VeskOwningList&) = delete;
  ~VeskOwningList() { Clear(); }

  T* GetItem(int i) const { return static_cast<T*>(At(i)); }
  T* Add(std::unique_ptr<T> item) {
    T* p = item.get();
    Append(p);
    item.release();
    return p;
  }
  T* Insert(int position, std::unique_ptr<T> item) {  // 1-based; past the end appends
    T* p = item.get();
    InsertAt(position, p);
    item.release();
    return p;
  }
  // Position of the identical object, 1-based, or 0.
  int IndexOf(const T* item) const { return IndexOfItem(item); }
  void Delete(int i) { Free(TakeAt(i)); }  // frees the object
  // Frees the object when it is in the list; true when it was.
  bool Remove(const T* item) {
    int i = IndexOf(item);
    if (i == 0) return false;
    Delete(i);
    return true;
  }
  // Frees every object the test holds for, in one pass; taken out of the
  // list before they are freed, from the last.
  template <class Test>
  void RemoveIf(Test test) {
    std::vector<void*> gone;
    std::size_t kept = 0;
    for (void* p : p_Items)
      if (test(static_cast<const T*>(p)))
        gone.push_back(p);
      else
        p_Items[kept++] = p;
    p_Items.resize(kept);
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) Free(*it);
  }
  // Hands the object back to the caller without freeing it.
  std::unique_ptr<T> Extract(int i) { return std::unique_ptr<T>(static_cast<T*>(TakeAt(i))); }
  void Move(int from, int to) { MoveItem(from, to); }
  void Clear() {
    // Taken out first: a destructor may look at the list it was in.
    std::vector<void*> items;
    items.swap(p_Items);
    for (void* p : items) Free(p);
  }
  template <class Less>
  void Sort(Less less) {
    std::stable_sort(p_Items.begin(), p_Items.end(),
                     [&](void* a, void* b) { return less(static_cast<T*>(a), static_cast<T*>(b)); });
  }
  // Stable sort on a key taken once per item, for keys that are dear to
  // make (natural-order marks) and would otherwise be made per comparison.
  template <class KeyOf, class Less>
  void SortByKey(KeyOf keyOf, Less less) {
    using Key = decltype(keyOf(static_cast<const T*>(nullptr)));
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(p_Items.size());
    for (std::size_t i = 0; i < p_Items.size(); ++i) keyed.emplace_back(keyOf(static_cast<T*>(p_Items[i])), i);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
    std::vector<void*> sorted;
    sorted.reserve(p_Items.size());
    for (const auto& k : keyed) sorted.push_back(p_Items[k.second]);
    p_Items.swap(sorted);
  }
  using const_iterator = VeskPointerListIterator<T, VeskOwnedItem<T>>;
  const_iterator begin() const { return const_iterator(p_Items.data()); }
  const_iterator end() const { return const_iterator(p_Items.data() + p_Items.size()); }

 private:
  static void Free(void* item) {
    static_assert(sizeof(T) > 0, "an owning list frees only complete classes");
    delete static_cast<T*>(item);
  }
};

// The list every persistent object keeps its children in; typed lists derive
// from VeskOwningList<T> with their item class.
using VeskObjectListClass = VeskOwningList<VeskObjectClass>;

// Non-owning list of objects: the reference list of a persistent object.
template <class T>
class VeskReferenceList : public VeskPointerListBase {
 public:
  T* GetItem(int i) const { return static_cast<T*>(At(i)); }
  void Add(T* item) { Append(item); }
  int IndexOf(const T* item) const { return IndexOfItem(item); }
  bool Remove(const T* item) {  // never frees
    int i = IndexOf(item);
    if (i == 0) return false;
    TakeAt(i);
    return true;
  }
  void Clear() { p_Items.clear(); }
  using const_iterator = VeskPointerListIterator<T, T*>;
  const_iterator begin() const { return const_iterator(p_Items.data()); }
  const_iterator end() const { return const_iterator(p_Items.data() + p_Items.size()); }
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
