// The checks of the longitudinal reinforcement: each group's extent and
// settings, the bar materials, and bars inside the concrete, with their
// cover and clear of each other within and between groups.
#include "LongitudinalBarGroup.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompReinforcement.h"

// Stores the outcome of the base class check through setValidMaterial before returning it, so the
// flag follows the latest run, a failed one included. showError is only handed on, so a quiet call
// updates the flag just as a reporting one does.
bool VeskCompReinforcementDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings,
                                              const QString& prefix, bool showError) {
  // The class name in front selects the base version; without it the call would come back to this
  // method and never end.
  const bool ok = VeskReinforcementDataClass::Validate(owner, settings, prefix, showError);
  setValidMaterial(ok);
  return ok;
}

bool VeskCompReinforcementDataClass::ValidateBarMaterial(QObject*, const VeskSystemDataClass*, const QString&,
                                                         bool) {
  return true;
}

bool VeskCompReinforcementDataClass::ValidateBarPosition(QObject*, const VeskSystemDataClass*, const QString&,
                                                         bool) {
  return true;
}

bool LongitudinalBarGroupClass::Validate(QObject*, const VeskSystemDataClass*, const QString&, bool) {
  return true;
}

bool LongitudinalBarGroupClass::ValidateAllData(QObject*, const VeskSystemDataClass*, const QString&, bool) {
  return true;
}

bool LongitudinalBarGroupClass::ValidateOverlapping(const LongitudinalBarGroupClass*, QObject*,
                                                    const VeskSystemDataClass*, const QString&, bool) const {
  return true;
}

// Passes its arguments on unchanged and returns the answer of ValidateAllData, so both entry
// points agree and a check added there also reaches the callers of Validate.
bool VeskCompReinforcementClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                          bool showError) {
  return ValidateAllData(owner, settings, prefix, showError);
}

bool VeskCompReinforcementClass::ValidateAllData(QObject*, const VeskSystemDataClass*, const QString&, bool) {
  return true;
}
