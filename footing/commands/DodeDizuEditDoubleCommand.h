#pragma once
// One real of a footing, found again by its mark when the command runs;
// the footing becomes the current one.
#include "VeskUndoRedo.h"

class DodeDizuEditDoubleCommand : public VeskEditDoubleCommand {
 public:
  using VeskEditDoubleCommand::VeskEditDoubleCommand;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  // A founding or footing depth moves the other one with it through the
  // setters: the command keeps both, before and after, so that Undo and
  // Redo give back the pair and not a footing left thinner.
  struct Depths {
    double founding = 0;
    double footing = 0;
  };
  void SetUndoDepths(double founding, double footing);
  void SetRedoDepths(double founding, double footing);

 private:
  void Apply(IVeskJobModel* model, double value, const Depths* depths);
  bool p_HasDepths = false;
  Depths p_UndoDepths;
  Depths p_RedoDepths;
};
