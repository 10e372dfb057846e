#pragma once
// The chores every class level repeats in snapshots and files: its record
// after its base's, its attributes from its record's field table, a child
// read back filed into the list of its class, and the snapshots of a
// list's items in order.
#include <memory>

#include "VeskObject.h"

// True when the child was of the list's class (exactly, when exact is set):
// it is then owned by the list, parented to owner and numbered by its place.
template <class T>
bool VeskTakeChild(VeskOwningList<T>& list, std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner,
                   bool exact = false) {
  if (!child) return false;
  if (exact ? &child->ClassInfo() != &T::StaticClassInfo() : !child->IsA(T::StaticClassInfo())) return false;
  child->setParent(owner);
  list.Add(TakeAs<T>(child))->setNumber(list.count());
  return true;
}

template <class T>
void VeskSaveItems(const VeskOwningList<T>& list, VeskMemoryStream& stream) {
  for (const auto& item : list) item->SaveIt(stream);
}

// The snapshot of a class level: the base's records, then its own; another
// record size raises EDBBlobSize naming the class.
#define VESK_LEVEL_SNAPSHOT(Cls, Base, record)                             \
  void Cls::SaveIt(VeskMemoryStream& stream) {                             \
    Base::SaveIt(stream);                                                  \
    WriteSaveRecord(stream, record);                                       \
  }                                                                        \
  void Cls::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) { \
    Base::RestoreIt(parent, stream);                                       \
    ReadSaveRecord(stream, record, #Cls);                                  \
  }
// The attributes of a class level whose record has a field table.
#define VESK_LEVEL_XML_FIELDS(Cls, Base, record, RecordType)                                               \
  void Cls::SaveXMLAttributes(VeskXMLAttributes& attributes) {                                             \
    Base::SaveXMLAttributes(attributes);                                                                   \
    RecordType##Fields().SaveAttributes(&record, attributes);                                              \
  }                                                                                                        \
  void Cls::RestoreAttribute(const QString& name, const QString& value) {                                  \
    if (!RecordType##Fields().RestoreAttribute(&record, name, value)) Base::RestoreAttribute(name, value); \
  }
