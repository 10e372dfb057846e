/*
 * Maps each kind of default material to the settings object behind it and to the steel or timber
 * types that may be picked for it. Six kinds exist in both families, so the two lookups try the
 * shared pair first and then a switch of the kinds their own family has alone. The lookups answer
 * null for a kind without a default, but the type checks answer true for a kind they do not list,
 * so a true there does not show that the family has such a default.
 */
#include "VeskDefaultMaterialKinds.h"

#include <algorithm>
#include <initializer_list>

#include "VeskMaterialSystemData.h"

namespace {
const VeskDefaultTSMaterialClass* TwoFamilyDefault(const VeskMaterialSystemDataClass& s, DefaultMaterialTypeSet kind) {
  switch (kind) {
    case dmt_Cope: return s.copeMaterial();
    case dmt_Haunch: return s.haunchMaterial();
    case dmt_Crossing: return s.crossingMaterial();
    case dmt_Facia: return s.faciaMaterial();
    case dmt_HoleReinforce: return s.holeReinforceMaterial();
    case dmt_BasePlate: return s.basePlateMaterial();
    default: return nullptr;
  }
}

// T is deduced from the value and from the list together, so the listed values must be of the
// value's own enum or the call does not compile.
template <class T>
bool DefaultKindIn(T value, std::initializer_list<T> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

VeskDefaultSteelMaterialClass* SteelDefaultOf(const VeskMaterialSystemDataClass* settings,
                                              DefaultMaterialTypeSet kind) {
  if (!settings) return nullptr;
  // When the settings hold no pair for a shared kind, the switch below has no case for that kind
  // either, so the answer is still null.
  if (const VeskDefaultTSMaterialClass* ts = TwoFamilyDefault(*settings, kind)) return ts->steel();
  switch (kind) {
    case dmt_Reinforce: return settings->reinforceMaterial();
    case dmt_Column: return settings->columnMaterial();
    case dmt_Rafter: return settings->rafterMaterial();
    case dmt_Cleat: return settings->cleatMaterial();
    default: return nullptr;
  }
}

VeskDefaultTimberMaterialClass* TimberDefaultOf(const VeskMaterialSystemDataClass* settings,
                                                DefaultMaterialTypeSet kind) {
  if (!settings) return nullptr;
  if (const VeskDefaultTSMaterialClass* ts = TwoFamilyDefault(*settings, kind)) return ts->timber();
  switch (kind) {
    case dmt_CrossLamLayer: return settings->crossLamLayerMaterial();
    case dmt_WebbedFlange: return settings->webbedFlangeMaterial();
    case dmt_WebbedWeb: return settings->webbedWebMaterial();
    case dmt_WebbedBlocking: return settings->webbedBlockingMaterial();
    default: return nullptr;
  }
}

bool SteelTypeSuits(DefaultMaterialTypeSet kind, SteelType type) {
  switch (kind) {
    case dmt_Cope:
    case dmt_Cleat: return DefaultKindIn(type, {EA, UA, MSF});
    case dmt_Haunch: return DefaultKindIn(type, {UB, UC, MSF, TFB});
    case dmt_Reinforce: return type == RB;
    case dmt_Column:
    // A CHS, for example, suits a column or a rafter but is refused for a haunch.
    case dmt_Rafter: return DefaultKindIn(type, {UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB});
    case dmt_HoleReinforce:
    case dmt_BasePlate: return type == MSF;
    // Crossing and facia have a steel default but no case above, so every steel type suits them.
    default: return true;
  }
}

bool TimberTypeSuits(DefaultMaterialTypeSet kind, TimberType type) {
  switch (kind) {
    case dmt_Cope: return DefaultKindIn(type, {CST, GLB, LVL, MIB, MIBCST, SST});
    case dmt_Haunch:
    case dmt_HoleReinforce: return DefaultKindIn(type, {GLB, LVL, PWB, SST});
    case dmt_Crossing: return DefaultKindIn(type, {LVL, RT, SST});
    case dmt_Facia:
    case dmt_WebbedFlange:
    case dmt_WebbedBlocking: return DefaultKindIn(type, {LVL, SST});
    case dmt_CrossLamLayer:
    case dmt_BasePlate: return type == SST;
    case dmt_WebbedWeb: return DefaultKindIn(type, {LVL, MCL, SST});
    // Reached by reinforce, column, rafter and cleat, the kinds for which TimberDefaultOf answers
    // null.
    default: return true;
  }
}

bool TimberKindHasDimensions(DefaultMaterialTypeSet kind) {
  // Cope, haunch, crossing and facia have a timber default too, but no dimensions of their own.
  return DefaultKindIn(kind, {dmt_CrossLamLayer, dmt_WebbedFlange, dmt_WebbedWeb, dmt_WebbedBlocking, dmt_HoleReinforce,
                      dmt_BasePlate});
}
