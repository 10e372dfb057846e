#include "CompCombinationDialogs.h"

#include "VeskCompInputEditor.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

bool RunCompLoadCombinationEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                  VeskSystemDataClass* settings, LoadAxisTypeSet axis, bool viewMode,
                                  bool showVovevAveva) {
  TFormVeskCompLoadCombinationEditor dialog(owner);
  dialog.showVovevAveva = showVovevAveva;
  dialog.loadAxis = axis;
  dialog.viewMode = viewMode;
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}

bool RunCompLoadCombinationFactorsEditor(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                         VeskSystemDataClass* settings, TFrameVeskCompInputEditor* editor) {
  TFormVeskCompLoadCombinationFactorsEditor dialog(owner);
  dialog.editor = editor;
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}

VeskCompDialogLauncher CompLoadCombinationFactorsLauncher() {
  return [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
    VeskCompModelClass* model = editor.compModel();
    if (!model || !mark) return false;
    // The dialog works on the current mark.
    if (model->currentMember() != mark) model->setCurrentMember(mark);
    return RunCompLoadCombinationFactorsEditor(&editor, editor.veskJob(), editor.jobModel(), editor.settings(),
                                               &editor);
  };
}

void RegisterCompCombinationDialogs() {
  RegisterCompDialog(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
}
