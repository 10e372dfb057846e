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
// Until the footing's own snapshot command is in the tree: the whole
// footing, put back in place.
namespace {
class FootingSnapshotCommand : public VeskCommand {
 public:
  explicit FootingSnapshotCommand(DodeDizuMemberClass* footing) : p_Mark(footing->markName()) {
    footing->SaveIt(p_UndoStream);
  }
  void Reverse(IVeskJobModel* model) override {
    DodeDizuModelClass* foot = FootModelOf(model);
    if (!foot) return;
    auto* footing = dynamic_cast<DodeDizuMemberClass*>(foot->GetMemberByMarkName(p_Mark));
    if (!footing) return;
    p_UndoStream.Seek(0);
    footing->RestoreItUndoRedo(p_UndoStream);
    foot->setCurrentMember(footing);
  }

 private:
  QString p_Mark;
};
}  // namespace

void TakeFootingSnapshot(TFormVeskBaseEmptyEditor& dialog, FootingSnapshotKind) {
  DodeDizuModelClass* foot = FootModelOf(dialog.veskModel());
  auto* footing = foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
  if (!footing) return;
  dialog.undoController().DoCommand(std::make_unique<FootingSnapshotCommand>(footing), dialog.undoLimit());
}
#endif
