#pragma once
// Mark-level edits of the module model in use that need snapshots: one
// member changed in place, members added, erased or moved to the deleted
// list, the current member chosen, and the module's common library while a
// dialog edits it. Members are found again by mark after every restore.
#include "VeskUndoRedo.h"

class VeskCommonBaseModelClass;

// The module model the job model has in use, or none.
VeskCommonBaseModelClass* CurrentModuleModel(IVeskJobModel* model);

class VeskCommonEditObjectCommand : public VeskEditObjectCommand {
 public:
  VeskCommonEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType);

  // Call after pushing the command and before the change.
  void SetUndoValue(IVeskJobModel* model);
  // Call once the change is complete.
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  // The mark the member had before it went to the deleted list.
  QString p_MarkNameR;
  bool hasUndoSnapshot() const { return p_UndoTaken; }

 private:
  bool p_UndoTaken = false;
};
