#pragma once
// The setter rule of every joint record: an unchanged value does nothing, a
// new one is stored and marks the record modified and to be calculated.
#include "VeskObject.h"

// The records are packed: the field is read by value and assigned in place,
// never bound to a reference (which could be misaligned).
template <class Field, class Value>
bool PartValueDiffers(Field current, Value value) {
  return !(current == static_cast<Field>(value));
}

// In a setter of the record's owner.
#define ZURI_PART_SET(field, value)                 \
  do {                                              \
    if (!PartValueDiffers((field), (value))) break; \
    (field) = (value);                              \
    SetModified();                                  \
    SetToCalculate();                               \
  } while (false)
