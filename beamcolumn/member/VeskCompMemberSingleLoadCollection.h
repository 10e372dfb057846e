#pragma once
// The single loads of a member's X axis: the series its "D", "M" and "S"
// loads describe, expanded from their brace patterns. A member with single
// loads to apply is a design group of studs, calculated once per single
// load.
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoad.h"

class VeskCompMemberSingleLoadCollectionClass : public VeskCompMemberLoadCollectionClass {
  VESK_CLASS(VeskCompMemberSingleLoadCollectionClass)
 public:
  explicit VeskCompMemberSingleLoadCollectionClass(VeskObjectClass* parent);

  // A single load with its own distributed-load list and multipliers.
  VeskCompMemberLoadClass* CreateAndAddMemberLoad() override;
  // The ind-th single load to apply, counting from 1; none when fewer.
  VeskCompMemberSingleLoadClass* GetSingleMemberLoad(int ind) const;
  // Removes every single load linked to the load.
  void RemoveSingleMemberLoads(const VeskCompMemberLoadClass* memberLoad);
  // The linked single loads take the load's basic properties.
  void UpdateBasicLoadProperties(VeskCompMemberLoadClass* memberLoad);
  // Rebuilds the single loads of the load from its pattern.
  void UpdateLoadList(VeskCompMemberLoadClass* memberLoad);
  // By the linked load's number, then by the single load's own.
  void SortSingleLoads();

  void FixUp() override;

 private:
  VeskCompMemberSingleLoadClass* AddSingleLoadFor(VeskCompMemberLoadClass* memberLoad);
  void ExpandD(VeskCompMemberLoadClass* memberLoad);
  void ExpandM(VeskCompMemberLoadClass* memberLoad);
  void ExpandS(VeskCompMemberLoadClass* memberLoad);
};
