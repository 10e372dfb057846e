#include "DodeDizuFootingSnapshot.h"

#include "DodeDizuModel.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

#if __has_include("DodeDizuEditorsCommand.h")
#include "DodeDizuEditorsCommand.h"
#define FOOT_EDITORS_COMMAND 1
#else
#include "DodeDizuMember.h"
#include "VeskEditorsCommand.h"
#endif

DodeDizuModelClass* FootModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  if (!job) return nullptr;
  if (auto* foot = dynamic_cast<DodeDizuModelClass*>(job->footModel())) return foot;
  return dynamic_cast<DodeDizuModelClass*>(job->currentModel());
}

VeskCompModelClass* CompModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

#ifdef FOOT_EDITORS_COMMAND
void TakeFootingSnapshot(TFormVeskBaseEmptyEditor& dialog, FootingSnapshotKind kind) {
  auto* job = dynamic_cast<VeskModelClass*>(dialog.veskModel());
  if (!job || !FootModelOf(job)) return;
  const int editors = kind == FootingSnapshotKind::CurrentMember ? urest_FootMember : urest_FootLoadCollection;
  auto* command = dialog.undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, editors),
                                                    dialog.undoLimit());
  command->SetUndoValue(job);
}
#else
// Until the footing's own snapshot command is in the tree: the current
// footing, or its current load group, put back in place.
namespace {
DodeDizuMemberClass* CurrentFooting(IVeskJobModel* model) {
  DodeDizuModelClass* foot = FootModelOf(model);
  return foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
}

class FootingSnapshotCommand : public VeskCommand {
 public:
  FootingSnapshotCommand(DodeDizuMemberClass* footing, FootingSnapshotKind kind)
      : p_Mark(footing->markName()), p_Kind(kind) {
    if (kind == FootingSnapshotKind::CurrentMember)
      footing->SaveIt(p_UndoStream);
    else if (DodeDizuLoadCollectionClass* set = footing->currentLoadCollection())
      set->SaveIt(p_UndoStream);
  }
  void Reverse(IVeskJobModel* model) override {
    DodeDizuModelClass* foot = FootModelOf(model);
    if (!foot || p_UndoStream.size() == 0) return;
    p_UndoStream.Seek(0);
    if (p_Kind == FootingSnapshotKind::CurrentLoadSet) {
      DodeDizuMemberClass* footing = CurrentFooting(model);
      if (DodeDizuLoadCollectionClass* set = footing ? footing->currentLoadCollection() : nullptr)
        set->RestoreItUndoRedo(p_UndoStream);
      return;
    }
    auto* footing = dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(p_Mark));
    if (!footing) return;
    footing->RestoreItUndoRedo(p_UndoStream);
    foot->setCurrentMember(footing);
  }

 private:
  QString p_Mark;
  FootingSnapshotKind p_Kind;
};
}  // namespace

void TakeFootingSnapshot(TFormVeskBaseEmptyEditor& dialog, FootingSnapshotKind kind) {
  DodeDizuMemberClass* footing = CurrentFooting(dialog.veskModel());
  if (!footing) return;
  dialog.undoController().DoCommand(std::make_unique<FootingSnapshotCommand>(footing, kind), dialog.undoLimit());
}
#endif
