#include "CompCombinationDialogs.h"

#include <QApplication>

#include "VeskCompImportLoadHeadingsData.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCombinationEditor.h"
#include "VeskCompLoadCombinationFactorsEditor.h"
#include "VeskCompLoadHeadingsEditor.h"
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
  if (editor) dialog.gateMessage = editor->headingGateMessage;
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

bool RunCompLoadHeadingsEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  // Over the factors editor that asks for it, when there is one.
  QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : host.owner;
  TFormVeskCompLoadHeadingsEditor dialog(over);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}

bool RunCompImportLoadHeadings(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                               VeskSystemDataClass* settings) {
  TFormVeskCompImportLoadHeadingsData dialog(owner);
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}

void RegisterCompCombinationDialogs() {
  RegisterCompDialog(VeskCompDialogSet::LoadCombinationFactors, CompLoadCombinationFactorsLauncher());
  // With the library registered the heading gate of the calculation road is
  // live: a mark whose applied combination keeps its default heading is
  // neither saved nor printed until the user names it.
  // It needs only the job: over the module window and over another window's
  // factors editor alike.
  RegisterCompHostDialog(VeskCompDialogSet::LoadHeadings, &RunCompLoadHeadingsEditor);
}
