#pragma once
// What every result container shares in its binary snapshot: its record
// written after the base's, children written and filed back by class. The
// containers are rebuilt by each calculation and never written to a file;
// snapshots only copy them within one run.
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "VeskObject.h"

// A record zeroed, padding too, then given its defaults: a snapshot writes
// the record's bytes as they lie, so the memory an earlier object left must
// not show in it. The same results then give the same snapshot.
template <class R>
void ZeroRecord(R& record) {
  static_assert(std::is_trivially_copyable_v<R>, "result records copy as bytes");
  std::memset(static_cast<void*>(&record), 0, sizeof(R));
  ::new (static_cast<void*>(&record)) R();
}

// SaveIt and RestoreIt of a class level that adds one record; a record of
// another size raises EDBBlobSize naming this level's class.
#define VESK_RESULT_RECORD_IO(Cls, Base, Record)                           \
  void Cls::SaveIt(VeskMemoryStream& stream) {                             \
    Base::SaveIt(stream);                                                  \
    WriteSaveRecord(stream, Record);                                       \
  }                                                                        \
  void Cls::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) { \
    Base::RestoreIt(parent, stream);                                       \
    ReadSaveRecord(stream, Record, #Cls);                                  \
  }

namespace result_io {

template <class T>
void SaveItems(VeskMemoryStream& stream, const VeskOwningList<T>& list) {
  for (const auto& item : list) item->SaveIt(stream);
}

template <class T>
void SaveIfPresent(VeskMemoryStream& stream, const std::unique_ptr<T>& object) {
  if (object) object->SaveIt(stream);
}

// Files a restored child into the list when it is of the list's class (or
// derived from it); the child is taken and true returned.
template <class T>
bool FileInto(std::unique_ptr<VeskObjectClass>& child, VeskOwningList<T>& list) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  list.Add(TakeAs<T>(child));
  return true;
}

// Puts a restored child in place of the single owned object of its class;
// the old one is freed.
template <class T>
bool ReplaceOwned(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& slot) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  slot = TakeAs<T>(child);
  return true;
}

// 1-based element of a fixed array; none (a null pointer) outside it.
template <class T, std::size_t N>
T* ElementAt(T (&array)[N], int i) {
  return i >= 1 && i <= int(N) ? &array[i - 1] : nullptr;
}
template <class T, std::size_t N>
T ValueAt(const T (&array)[N], int i) {
  return i >= 1 && i <= int(N) ? array[i - 1] : T{};
}
template <class T, std::size_t N>
void StoreAt(T (&array)[N], int i, T value) {
  if (i >= 1 && i <= int(N)) array[i - 1] = value;
}

}  // namespace result_io
