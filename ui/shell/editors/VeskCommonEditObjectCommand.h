#pragma once
// Mark-level edits of the module model in use that need snapshots: one
// member changed in place, members added, erased or moved to the deleted
// list, the current member chosen, and the module's common library while a
// dialog edits it. Members are found again by mark after every restore.
#include <QList>

#include "VeskUndoRedo.h"

class VeskCommonBaseModelClass;
class VeskMemberClass;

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

  // Several marks (uret_VeskMembers): a mark as it is before its first
  // change; later calls for the same mark keep the first snapshot.
  // SetRedoValue then takes each one as it is, under the name it has by
  // then (a conversion renames a mark and its alternatives), and leaves
  // out the marks that came out as they went in.
  void TakeUndoValueOf(VeskMemberClass* member);
  void TakeUndoValuesOf(const QList<VeskMemberClass*>& members);
  // The marks a several-marks command holds, in the order taken.
  QStringList changedMarks() const;

 private:
  struct MemberSnapshot {
    QString mark;   // before the change: Redo finds the mark by it
    QString after;  // after it: Undo finds the mark by it
    VeskMemoryStream undo;
    VeskMemoryStream redo;
    // The mark while the command is made, compared only, never read: it
    // tells the mark under a new name.
    const VeskMemberClass* taken = nullptr;
  };
  void RestoreMembers(VeskCommonBaseModelClass* module, bool redo);

  bool p_UndoTaken = false;
  QList<MemberSnapshot> p_Members;
};
