#pragma once
// Stand-in for the footing dialogs' snapshot command until the footing
// commands land: the soil list or the current soil, put back in place when
// the dialog is cancelled. Replaced by the shared one on merging.
#include "VeskUndoRedo.h"

class VeskObjectClass;

enum : int { urest_FootSoilStrataData = 52, urest_FootSoilData = 53 };

class DodeDizuEditorsCommand : public VeskCommand {
 public:
  DodeDizuEditorsCommand(VeskObjectClass* jobModel, int editorsType);
  void SetUndoValue(VeskObjectClass* jobModel);
  void Reverse(IVeskJobModel* model) override;

 private:
  int p_EditorsType;
};
