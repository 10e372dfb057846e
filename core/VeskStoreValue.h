#pragma once
// Stores a value in a record field; true when the field changed (compared
// exactly), so a setter marks its object only on a real change.
template <class T>
bool VeskStoreValue(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}
