#pragma once
// The setter rule of every joint record: an unchanged value does nothing, a
// new one is stored and marks the record modified and to be calculated.
#include "VeskObject.h"

template <class T>
void SetPartValue(VeskObjectClass& owner, T& field, T value) {
  if (field == value) return;
  field = value;
  owner.SetModified();
  owner.SetToCalculate();
}
