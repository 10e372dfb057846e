/*
 * Runs the automatic size search for the current mark and keeps the size it finds. The target's
 * model, library and mark are resolved in setVeskModel, which has to come before
 * InitialiseControls binds the settings to Frame. OK runs the search inside its own handler while
 * events are still processed, so p_Search doubles as the busy flag and as the handle by which
 * reject cancels. The outcome then decides whether the mark is put back, and p_KeepsSize carries
 * that decision to done, where the pending edit is finished.
 */
#include "FormVeskCompAutoSelectEditor.h"

#include "FormVeskCompAddMultiAlternativeSizeEditor.h"
#include "FormVeskCompAutoMultiSelectEditor.h"
#include "FormVeskCompReinforcementEditor.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputEditorCore.h"
#include "VeskCompInputEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"


// Falls back to 1 when there is no mark, no material data or no data for its material kind, so the
// settings frame gets a usable limit.
int CompAutoSelectMaxNumberOf(const VeskCompMemberClass* member) {
  const VeskCompMaterialDataClass* d = member ? member->materialData() : nullptr;
  if (!d) return 1;
  switch (d->spanMaterialType()) {
    case smt_Timber: return d->timberData() ? d->timberData()->maxNumberOf() : 1;
    case smt_Steel: return d->steelData() ? d->steelData()->maxNumberOf() : 1;
    case smt_Concrete: return d->concreteData() ? d->concreteData()->maxNumberOf() : 1;
  }
  return 1;
}

TFormVeskCompAutoSelectEditor::TFormVeskCompAutoSelectEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompAutoSelectEditor"));
  setWindowTitle(QStringLiteral("Auto select editor"));
  helpKeyword = QStringLiteral("Auto_Select");
  auto* main = new QHBoxLayout(PanelMain);
  ProgressBar = new QProgressBar(PanelMain);
  ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  ProgressBar->setOrientation(Qt::Vertical);
  ProgressBar->setTextVisible(false);
  ProgressBar->setRange(0, 100);
  ProgressBar->hide();
  main->addWidget(ProgressBar);

  Frame = new TFrameVeskCompAutoSelectEditor(PanelMain);
  Frame->setObjectName(QStringLiteral("FrameAutoSelect"));
  // The frame is inserted at index 0, ahead of the bar added earlier, so it stands on the left and
  // takes the stretch.
  main->insertWidget(0, Frame, 1);
  resize(520, 330);
}

TFormVeskCompAutoSelectEditor::~TFormVeskCompAutoSelectEditor() = default;

void TFormVeskCompAutoSelectEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  const VeskCompAutoSelectTarget target = VeskCompAutoSelectTarget::Of(model);
  p_CompModel = target.model;
  p_Library = target.library;
  p_Member = target.member;
}

void TFormVeskCompAutoSelectEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The snapshot has to be pushed before the frame gets the settings, because they are edited in
  // place in the library.
  PushCompLibrarySnapshot(*this);
  if (p_Member) p_MemberEdit.Begin(veskModel());
  // Without a mark the kind is ast_None; whenever no settings are found for the kind, p_Setup is
  // null and EnableControls keeps OK disabled.
  p_Kind = p_Member ? p_Member->autoSelectType() : ast_None;
  p_Setup = p_Library ? p_Library->GetAutoSelectByType(p_Kind) : nullptr;
  Frame->SetSettings(p_Setup, p_Kind, CompAutoSelectMaxNumberOf(p_Member));
  EnableControls();
}

void TFormVeskCompAutoSelectEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  Frame->StringGrid->resizeRowsToContents();
}

void TFormVeskCompAutoSelectEditor::EnableControls() {
  Frame->setLocked(searching());
  btnOK->setEnabled(p_Setup != nullptr && !searching());
}

void TFormVeskCompAutoSelectEditor::ActionOKExecute() {
  // Events are processed during the search, so a second OK can arrive while the first is still
  // running; it is dropped here.
  if (searching() || !p_Setup || !p_Member) return;
  // Moving the focus makes a field still being edited lose it before the search reads the
  // settings.
  if (!btnOK->hasFocus()) btnOK->setFocus(Qt::OtherFocusReason);
  // The mark as it stands: put back unless a size passes.
  VeskCompMemberKeep keep(veskModel());
  VeskCompAutoSizeSearch search(p_CompModel, p_Member, p_Setup, veskSystemData(), this);
  search.onStep = [this] {
    QCoreApplication::processEvents();
    // The bar shows activity, not a share of the work: it climbs by 1 to 100 and then starts again
    // from 0.
    ProgressBar->setValue(ProgressBar->value() >= ProgressBar->maximum() ? 0 : ProgressBar->value() + 1);
  };
  p_Search = &search;
  ProgressBar->setValue(0);
  ProgressBar->show();
  EnableControls();
  QCoreApplication::processEvents();
  p_Outcome = search.Run();
  p_Visited = search.combinationsVisited();
  // The search lives on this stack frame, so the pointer must be cleared before the method
  // returns.
  p_Search = nullptr;
  ProgressBar->hide();
  EnableControls();
  // A search in which no size passes still closes with Accepted, so the dialog result alone cannot
  // tell done whether the mark has changed.
  p_KeepsSize = p_Outcome == VeskCompAutoSizeSearch::aso_Passed;
  if (p_Outcome == VeskCompAutoSizeSearch::aso_Cancelled || p_Outcome == VeskCompAutoSizeSearch::aso_NonePassed)
    keep.PutBack();
  if (p_Outcome == VeskCompAutoSizeSearch::aso_Cancelled) {
    TFormVeskBaseEditor::reject();
    return;
  }
  if (p_Outcome == VeskCompAutoSizeSearch::aso_NonePassed)
    ShowMessageDialog(this, nullptr, CompNoSizePassedMessage(), helpKeyword);
  // A failed save is told; the settings stay in the library in memory.
  SaveCompCommonLibrary(this, p_CompModel, veskSystemData());
  accept();
}

void TFormVeskCompAutoSelectEditor::reject() {
  // Cancel while searching stops the search after the combination in hand.
  if (p_Search) {
    // The dialog stays open here because Run is still on the call stack; ActionOKExecute closes it
    // once the search has returned as cancelled.
    p_Search->RequestCancel();
    return;
  }
  TFormVeskBaseEditor::reject();
}

void TFormVeskCompAutoSelectEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  p_MemberEdit.Finish(result == QDialog::Accepted && p_KeepsSize, UndoRedoCopiesOf(veskSystemData()));
}

bool RunCompAutoSelectEditor(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  TFormVeskCompAutoSelectEditor dialog(host.owner);
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}

void RegisterCompAutoSelectDialogs() {
  RegisterCompHostDialog(VeskCompDialogSet::AutoSelect, &RunCompAutoSelectEditor);
  RegisterCompHostDialog(VeskCompDialogSet::AutoMultiSelect, &RunCompAutoMultiSelectEditor);
  RegisterCompDialog(VeskCompDialogSet::MultiAlternativeSize, &RunCompAddMultiAlternativeSizeEditor);
  RegisterCompHostDialog(VeskCompDialogSet::ConcreteReinforcement, &RunCompReinforcementEditor);
}
