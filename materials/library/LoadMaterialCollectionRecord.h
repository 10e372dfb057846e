#pragma once
// What the loaders of the job's three material libraries are told: handed
// by value to each of them.
#include "VeskCommonTypes.h"

#pragma pack(push, 1)
struct LoadMaterialCollectionRecord {
  // The old timber ini import reads "TimbProp.dta" when set, "Timber.dta"
  // when not.
  bool UseSystemFile = false;
  // A library built by an import is saved at once under its own file name.
  bool AutoSave = false;
  MaterialCodeTypeSet MaterialCodeType = mct_Australia;
  CrossLamPNMethodTypeSet CrossLamPNMethodType = clpnmt_Gamma;
  CrossLamPAMethodTypeSet CrossLamPAMethodType = clpamt_Simple;
};
#pragma pack(pop)
