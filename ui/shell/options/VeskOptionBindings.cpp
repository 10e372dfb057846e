/*
 * Copies option values between widgets and record through member pointers, so a further option
 * needs just another entry.
 */
#include "VeskOptionBindings.h"

#include "VeskSystemData.h"

void VeskOptionBindings::Show(const VeskSystemDataSaveDataType& data) const {
  for (const VeskOptionCheck& c : checks) c.box->setChecked(data.*(c.field));
  for (const VeskOptionSpin& s : spins) s.edit->setValue(data.*(s.field));
}

bool VeskOptionBindings::Store(VeskSystemDataSaveDataType& data) const {
  bool changed = false;
  for (const VeskOptionCheck& c : checks) {
    // Compared before the write below, which would hide the difference; once true, it stays true.
    changed = changed || data.*(c.field) != c.box->isChecked();
    data.*(c.field) = c.box->isChecked();
  }
  for (const VeskOptionSpin& s : spins) {
    changed = changed || data.*(s.field) != s.edit->value();
    data.*(s.field) = s.edit->value();
  }
  return changed;
}
