#pragma once
// Helpers of the framing rule classes: a property whose setter marks the
// object modified only on a change, and whether a record differs from its
// defaults in a field written only when it does.
#include <memory>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskStoreValue.h"
#include "VeskXMLWriter.h"

// Getter and setter of a record field.
#define BRACING_RULE_PROPERTY(Type, getter, setter, record, Field)                          \
  Type getter() const { return Type(record.Field); }                                        \
  void setter(Type value) {                                                                 \
    if (VeskStoreValue(record.Field, static_cast<decltype(record.Field)>(value))) SetModified(); \
  }

namespace bracing_rules {

// True when a field of the record that is written only when it differs from
// its default does differ (the fields written always do not count).
template <class Record>
bool DiffersFromDefaults(const VeskFieldTable& table, const Record& record) {
  VeskXMLAttributes attributes;
  table.SaveAttributes(&record, attributes);
  return attributes.count() > table.CountWithRule(VeskWriteRule::Always);
}

// A child of exactly the slot's class replaces (and frees) what the slot
// holds; true when it did.
template <class T>
bool ReplaceOwned(std::unique_ptr<T>& slot, std::unique_ptr<VeskObjectClass>& child, VeskObjectClass* owner) {
  if (!child || &child->ClassInfo() != &T::StaticClassInfo()) return false;
  child->setParent(owner);
  slot = TakeAs<T>(child);
  return true;
}

}  // namespace bracing_rules
