#pragma once
// Mark-level number edits of the module model in use: the schedule a mark
// is printed in.
#include "VeskUndoRedo.h"

class VeskCommonEditIntegerCommand : public VeskEditIntegerCommand {
 public:
  // Kind uret_MemberSchedule.
  VeskCommonEditIntegerCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);

  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Apply(IVeskJobModel* model, qint32 value);
};
