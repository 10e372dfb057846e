#pragma once
// What the load-set dialogs share: the footing model and the beam/column
// model of the job model they were given, and the one snapshot each takes
// on its own undo controller when it opens, so that Cancel puts back what
// it changed.
class IVeskJobModel;
class TFormVeskBaseEmptyEditor;
class DodeDizuModelClass;
class VeskCompModelClass;

DodeDizuModelClass* FootModelOf(IVeskJobModel* model);
VeskCompModelClass* CompModelOf(IVeskJobModel* model);

enum class FootingSnapshotKind {
  CurrentMember,      // the current footing, found again by its mark
  CurrentLoadSet,     // the current load group of the current footing
};
// Pushes the snapshot command on the dialog's controller and takes its undo
// side; nothing without a footing model.
void TakeFootingSnapshot(TFormVeskBaseEmptyEditor& dialog, FootingSnapshotKind kind);
