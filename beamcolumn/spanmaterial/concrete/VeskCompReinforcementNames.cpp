/*
 * Fills in default bar names through a chain of settings objects that may be absent, and swaps an
 * object's missing library names for new ones only after three tests have passed.
 */
#include "VeskCompReinforcementNames.h"

#include "MaterialDataSet.h"
#include "VeskMaterialSystemData.h"
#include "VeskReinforcementMaterial.h"
#include "VeskSystemData.h"

void DefaultReinforcementNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  const VeskReinforceDefaultMaterialClass* r = m ? m->reinforceMaterial() : nullptr;
  if (!r) return;
  record.MaterialName.Assign(r->materialName());
  record.GradeName.Assign(r->materialGradeName());
  record.CodeName.Assign(r->materialSizeName());
}

void UpdateMissingReinforcementData(VeskReinforcementMaterialClass& object, const MaterialDataSetClass& currentSet,
                                    const MaterialDataSetClass& missingSet, const MaterialDataSetClass& newSet) {
  if (currentSet.materialType() != smt_Steel) return;
  // The object's present names are read into a temporary set, so neither the object nor the
  // caller's sets change unless both comparisons below succeed.
  MaterialDataSetClass own(nullptr);
  object.UpdateCurrentDataSet(own);
  if (own.materialName() != currentSet.materialName()) return;
  if (!object.missingData()->IsSameAs(missingSet, mds_SteelData)) return;
  object.UpdateMissingData(newSet);
}
