/*
 * Ties reinforcement bars to a beam or column: a bar finds its bar group up the parent links for
 * its length, and the job's model for its material libraries. The longitudinal classes for top,
 * left, bottom, right and user bars build on the same base. Default names and missing materials
 * are left to free helper functions.
 */
#include "VeskCompReinforcementBar.h"

#include <cmath>

#include "LongitudinalBarGroup.h"
#include "VeskCompMaterialLookup.h"
#include "VeskCompReinforcementNames.h"

VESK_CLASS_IMPL(VeskCompReinforcementBarClass, VeskReinforcementBarClass)
VESK_CLASS_IMPL(LongitudinalBarClass, VeskCompReinforcementBarClass)
VESK_CLASS_IMPL(TopLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(LeftLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(BottomLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(RightLongitudinalBarClass, LongitudinalBarClass)
VESK_CLASS_IMPL(UserLongitudinalBarClass, LongitudinalBarClass)

VeskCompReinforcementBarClass::VeskCompReinforcementBarClass(VeskObjectClass* parent)
    : VeskReinforcementBarClass(parent) {}

LongitudinalBarGroupClass* VeskCompReinforcementBarClass::group() const {
  return GetParent<LongitudinalBarGroupClass>();
}

double VeskCompReinforcementBarClass::groupActualLength() const {
  const LongitudinalBarGroupClass* g = group();
  // A bar outside a group has length 0. By default nearbyint rounds halves to the even number:
  // 2500.5 gives 2500, 2501.5 gives 2502.
  return g ? std::nearbyint(g->actualLength()) : 0;
}

IVeskMaterialLibraries* VeskCompReinforcementBarClass::materialCollection() const {
  // The job's own libraries win; the base class answers when the lookup finds none.
  if (IVeskMaterialLibraries* libraries = FindModelMaterialCollection(this)) return libraries;
  return VeskReinforcementBarClass::materialCollection();
}

void VeskCompReinforcementBarClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                            DefaultMaterialDataRecord& record) const {
  // The base class fills the record first, so the reinforcement names set next take precedence.
  VeskReinforcementBarClass::GetDefaultMaterialNames(settings, record);
  DefaultReinforcementNames(settings, record);
}

void VeskCompReinforcementBarClass::UpdateMissingMaterialData(const MaterialDataSetClass& currentSet,
                                                              const MaterialDataSetClass& missingSet,
                                                              const MaterialDataSetClass& newSet) {
  UpdateMissingReinforcementData(*this, currentSet, missingSet, newSet);
}

LongitudinalBarClass::LongitudinalBarClass(VeskObjectClass* parent) : VeskCompReinforcementBarClass(parent) {}
