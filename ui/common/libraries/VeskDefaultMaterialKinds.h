#pragma once
// The kinds of default material a default-material frame edits: which
// default of the settings each binds to, and which library material types
// suit it.
#include "TimberTypes.h"
#include "VeskCommonTypes.h"  // SteelType

class VeskDefaultSteelMaterialClass;
class VeskDefaultTimberMaterialClass;
class VeskMaterialSystemDataClass;

enum DefaultMaterialTypeSet {
  dmt_Cope,
  dmt_Haunch,
  dmt_Crossing,
  dmt_Facia,
  dmt_Reinforce,
  dmt_CrossLamLayer,
  dmt_WebbedFlange,
  dmt_WebbedWeb,
  dmt_WebbedBlocking,
  dmt_Column,
  dmt_Rafter,
  dmt_Cleat,
  dmt_HoleReinforce,
  dmt_BasePlate,
};

// The default of the kind; none for a kind without one of that family.
VeskDefaultSteelMaterialClass* SteelDefaultOf(const VeskMaterialSystemDataClass* settings, DefaultMaterialTypeSet kind);
VeskDefaultTimberMaterialClass* TimberDefaultOf(const VeskMaterialSystemDataClass* settings,
                                                DefaultMaterialTypeSet kind);

bool SteelTypeSuits(DefaultMaterialTypeSet kind, SteelType type);
bool TimberTypeSuits(DefaultMaterialTypeSet kind, TimberType type);
// The kinds whose timber frame offers depth and width.
bool TimberKindHasDimensions(DefaultMaterialTypeSet kind);
