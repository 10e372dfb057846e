#pragma once
// Attribute helpers the member features share: values written only when
// they differ from their defaults, enumerations read by name.
#include <QString>
#include <cmath>
#include <span>

#include <memory>

#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskXMLWriter.h"

namespace feature_xml {

inline bool RealDiffers(double a, double b) { return std::fabs(a - b) > 1e-6; }

inline void AddRealUnless(VeskXMLAttributes& a, const char* name, double value, double def) {
  if (RealDiffers(value, def)) a.AddReal(QString::fromLatin1(name), value);
}

inline void AddFlag(VeskXMLAttributes& a, const char* name, bool value) {
  if (value) a.AddBoolean(QString::fromLatin1(name), true);
}

template <class E>
void AddEnumUnless(VeskXMLAttributes& a, const char* name, E value, E def) {
  if (value != def) a.Add(QString::fromLatin1(name), QString::fromLatin1(VeskEnumNames(value)[value]));
}

// An unknown name keeps the value, as the field tables do.
template <class E>
E ReadEnum(const QString& text, E current) {
  const int i = VeskFieldDetail::ReadEnumValue(text, VeskEnumNames(E{}));
  return i >= 0 ? static_cast<E>(i) : current;
}

// A restored child of the owned kind takes the owned one's place.
template <class T>
bool TakeRestored(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& owned, VeskObjectClass* parent) {
  if (!child || !child->IsA(T::StaticClassInfo())) return false;
  owned.reset(static_cast<T*>(child.release()));
  owned->setParent(parent);
  return true;
}

}  // namespace feature_xml
