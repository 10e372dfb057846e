#pragma once
// Setters of record fields for the timber classes. Records are packed to 4,
// so their reals are reached by member access only, never by reference.
#include <QString>
#include <cmath>

#include "VeskExceptions.h"
#include "VeskObject.h"

// A real setter: a value that is not a finite number is refused (a grade
// never holds one, so no check reads it); a change of 1e-6 or less is
// ignored; otherwise the value is stored and Notify (a statement) runs.
#define VESK_REAL_SETTER(Cls, setter, record, field, Notify)            \
  void Cls::setter(double value) {                                     \
    if (!std::isfinite(value) || std::fabs(record.field - value) <= 1e-6) return; \
    record.field = value;                                              \
    Notify;                                                            \
  }

// Reads one attribute of a timber grade's record; a value that is no
// number refuses the file naming the grade, its material and the field.
template <class Restore>
bool RestoreTimberGradeValue(const VeskObjectClass* grade, const QString& name, const QString& value, Restore restore) {
  try {
    return restore();
  } catch (const EConvertError&) {
    const VeskObjectClass* material = grade ? grade->parent() : nullptr;
    throw EConvertError(QStringLiteral("The timber grade %1%2 has %3 = \"%4\", which is not a number.")
                            .arg(grade ? grade->name() : QString(),
                                 material && !material->name().isEmpty() ? QStringLiteral(" of ") + material->name()
                                                                        : QString(),
                                 name, value));
  }
}
// A setter of any other field: any change counts.
#define VESK_VALUE_SETTER(Cls, setter, Type, record, field, Notify) \
  void Cls::setter(Type value) {                                    \
    if (record.field == value) return;                              \
    record.field = value;                                           \
    Notify;                                                         \
  }
