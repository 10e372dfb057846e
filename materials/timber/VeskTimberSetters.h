#pragma once
// Setters of record fields for the timber classes. Records are packed to 4,
// so their reals are reached by member access only, never by reference.
#include <cmath>

// A real setter: a change of 1e-6 or less is ignored; otherwise the value
// is stored and Notify (a statement) runs.
#define VESK_REAL_SETTER(Cls, setter, record, field, Notify) \
  void Cls::setter(double value) {                          \
    if (std::fabs(record.field - value) <= 1e-6) return;    \
    record.field = value;                                   \
    Notify;                                                 \
  }
// A setter of any other field: any change counts.
#define VESK_VALUE_SETTER(Cls, setter, Type, record, field, Notify) \
  void Cls::setter(Type value) {                                    \
    if (record.field == value) return;                              \
    record.field = value;                                           \
    Notify;                                                         \
  }
