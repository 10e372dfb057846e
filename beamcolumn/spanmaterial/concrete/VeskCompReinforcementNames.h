#pragma once
// What the bars and bar data of a concrete span's reinforcement share about
// library names: the settings' default bar material and the update of the
// names a library lacked.
class MaterialDataSetClass;
class VeskReinforcementMaterialClass;
class VeskSystemDataClass;
struct DefaultMaterialDataRecord;

// The settings' default reinforcement material, size and grade names, each
// cut to 80 characters; the record is left as it is without settings.
void DefaultReinforcementNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& record);

// For a steel current set: when the object names the current set's material
// (with case) and its missing names are those of missingSet, it takes the
// names of newSet.
void UpdateMissingReinforcementData(VeskReinforcementMaterialClass& object, const MaterialDataSetClass& currentSet,
                                    const MaterialDataSetClass& missingSet, const MaterialDataSetClass& newSet);
