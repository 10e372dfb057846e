#pragma once
// The records a new check point takes from the member features at its
// place (hole, notch, cope, haunch, the steel or concrete result record,
// overlap with a neighbouring span), and the material state every point of
// a list is linked to.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompBasicCheckPointClass;
class VeskCompMemberClass;
class VeskSystemDataClass;

// A calculation point only; HasHole is already set.
void AddCheckPointFeatureRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 VeskCompBasicCheckPointClass& point);
// Each point of the list linked to the record of its material state: points
// of an equal state share one record, which lists their distances.
void AssignCheckPointMaterials(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const VeskSystemDataClass* systemData, bool drawing);
