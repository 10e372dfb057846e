#pragma once
// The snapshot of one axis's load input of a mark (base cases, combinations
// and system factors) that the combination editor puts back when it is
// cancelled. The mark is found again by name; the whole mark is not taken,
// because reading a whole mark back does not give it byte for byte.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskUndoRedo.h"

class VeskCompLoadCaseCollectionClass;
class VeskCompMemberClass;

class CompLoadCaseCollectionCommand : public VeskCommand {
 public:
  CompLoadCaseCollectionCommand(IVeskJobModel* model, LoadAxisTypeSet axis);
  void SetUndoValue(IVeskJobModel* model);
  void Reverse(IVeskJobModel* model) override;
  static VeskCompLoadCaseCollectionClass* CollectionOf(VeskCompMemberClass* member, LoadAxisTypeSet axis);

 private:
  LoadAxisTypeSet p_Axis;
  bool p_Taken = false;
};
