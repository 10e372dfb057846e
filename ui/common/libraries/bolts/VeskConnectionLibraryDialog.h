#pragma once
// The way the bolt and weld library dialogs edit their library: in memory,
// on the job's copy, under one snapshot that any close but OK puts back; a
// child dialog's Cancel makes the opener take its items again by name; only
// the outermost dialog writes the library file, and only at its OK.
#include "VeskBaseEditor.h"

class VeskBoltCollectionClass;
class VeskWeldCollectionClass;

class TFormVeskConnectionLibraryDialog : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskConnectionLibraryDialog(QWidget* parent = nullptr);

  // The libraries edited; taken from the model when not set.
  VeskBoltCollectionClass* boltCollection = nullptr;
  VeskWeldCollectionClass* weldCollection = nullptr;
  // Set by the library dialog that opens this one: its OK saves, not ours.
  bool openedByLibraryEditor = false;

  void InitialiseControls() override;

  // Runs a library dialog from this one: the child is given our job, model,
  // settings and libraries, shown over the dimmer, and after any close but
  // OK our items are taken again (RetakeItems).
  int RunChildDialog(TFormVeskConnectionLibraryDialog& child);

 protected:
  // Pushes the one snapshot of the library the kind names.
  void TakeSnapshot(int undoKind);
  // Writes a modified library when this dialog is the outermost; a failure
  // is told and answers false (the dialog stays open).
  bool SaveLibraryAtOK(int saveKind);
  // With ConfirmToDelete set, asks whether "what" (as "the selected bolt
  // group?") goes; true on Yes or without the setting.
  bool ConfirmDeletion(const QString& what);
  // The dialog's own refusals: an error box over the dimmer.
  void ShowError(const QString& message);
  // Items this dialog holds, taken again from the library after a child
  // was closed without OK.
  virtual void RetakeItems() {}
};
