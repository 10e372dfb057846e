/*
 * Builds the bearing dialog as tabs within tabs, the axis outside and Down or Up inside, which
 * makes four grids working on one mark. Data goes from the dialog to the axis frames and from
 * these to the grids, and the axis and side flags have to be set before a grid refreshes.
 * InitialiseControls opens the undo records before the user can edit, and UndoUnconfirmedChanges
 * closes the pending one according to the dialog result. OK checks the X set and then, if the axes
 * have separate spans, the Y set. RunCompMemberRigidDataEditor wraps the dialog for the input
 * editor and decides what happens to the mark afterwards.
 */
#include "VeskCompMemberRigidDataEditor.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompWebStiffnerDimensionsEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskInputCheck.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {
// The input-check code the mark's bearing validation records.
constexpr int kBearingCheckCode = 15;
}  // namespace

// ---------------------------------------------------------------- axis frame

TFrameVeskCompMemberRigidDataEditor::TFrameVeskCompMemberRigidDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  FrameDown = new TFrameVeskCompMemberRigidSingleDataEditor(pcMain);
  FrameUp = new TFrameVeskCompMemberRigidSingleDataEditor(pcMain);
  // The side is fixed before any data arrives, because a grid builds its rules from upData and
  // xSet when it refreshes.
  FrameDown->upData = false;
  FrameUp->upData = true;
  pcMain->addTab(FrameDown, QStringLiteral("Down"));
  pcMain->addTab(FrameUp, QStringLiteral("Up"));
  pcMain->setCurrentIndex(0);
  layout->addWidget(pcMain);
  // The grid shown is rebuilt: a copy made on the other tab shows.
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    // With no tab current the index is -1 and widget gives null, which the cast passes on, so
    // nothing is refreshed.
    if (auto* grid = qobject_cast<TFrameVeskCompMemberRigidSingleDataEditor*>(pcMain->widget(index)))
      grid->RefreshData();
  });
}

// Each grid keeps its own copy of the flag and reads it in RefreshControls, so a change shows only
// after the next refresh.
void TFrameVeskCompMemberRigidDataEditor::setXSet(bool value) {
  p_XSet = value;
  FrameDown->xSet = value;
  FrameUp->xSet = value;
}

void TFrameVeskCompMemberRigidDataEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                         VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
  FrameUp->upData = true;
  FrameDown->upData = false;
  // Passed on before the grids are initialised, as their refresh hands the keyword to the cell
  // grid for its messages.
  FrameUp->helpKeyword = FrameDown->helpKeyword = helpKeyword;
  FrameUp->InitialiseData(job, model, settings);
  FrameDown->InitialiseData(job, model, settings);
}

void TFrameVeskCompMemberRigidDataEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                             VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::InitialiseDataOnly(job, model, settings);
  FrameUp->InitialiseDataOnly(job, model, settings);
  FrameDown->InitialiseDataOnly(job, model, settings);
}

// Both grids are brought up to date, including the one on the hidden tab, so a switch finds its
// buttons and headings right.
void TFrameVeskCompMemberRigidDataEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  FrameUp->ShowFrame();
  FrameDown->ShowFrame();
}

// ---------------------------------------------------------------- dialog

TFormVeskCompMemberRigidDataEditor::TFormVeskCompMemberRigidDataEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("VeskCompMemberRigidDataEditor"));
  setWindowTitle(QStringLiteral("Member bearing editor"));
  helpKeyword = QStringLiteral("Support_Bearing_Editor");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  FrameX = new TFrameVeskCompMemberRigidDataEditor(pcMain);
  FrameY = new TFrameVeskCompMemberRigidDataEditor(pcMain);
  FrameX->setXSet(true);
  FrameY->setXSet(false);
  // The axis frames hand this keyword on to their grids in InitialiseData.
  FrameX->helpKeyword = FrameY->helpKeyword = helpKeyword;
  pcMain->addTab(FrameX, QStringLiteral("X Axes"));
  pcMain->addTab(FrameY, QStringLiteral("Y Axes"));
  layout->addWidget(pcMain);
  auto* row = new QHBoxLayout;
  btnWebStiffnerDimensions = new QPushButton(QStringLiteral(" Web stiffener dimensions"), PanelMain);
  btnWebStiffnerDimensions->setObjectName(QStringLiteral("btnWebStiffnerDimensions"));
  row->addWidget(btnWebStiffnerDimensions);
  row->addStretch(1);
  layout->addLayout(row);
  connect(btnWebStiffnerDimensions, &QPushButton::clicked, this, [this] { btnWebStiffnerDimensionsClick(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int index) {
    if (auto* frame = qobject_cast<TFrameVeskCompMemberRigidDataEditor*>(pcMain->widget(index))) frame->ShowFrame();
  });
  btnCancel->setFocusPolicy(Qt::TabFocus);
  resize(900, 420);
}

// The mark is looked up again whenever the model is set, so the two stay in step. It can be null,
// and the methods that use it test for that.
void TFormVeskCompMemberRigidDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Member = comp_edit_command::CurrentCompMemberOf(model);
}

void TFormVeskCompMemberRigidDataEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                        VeskSystemDataClass* settings) {
  FrameX->InitialiseData(job, model, settings);
  FrameY->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormVeskCompMemberRigidDataEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (job && p_Member) {
    // Both undo records are made before the user can reach a cell. The grids write straight into
    // the mark, so a record made later would already hold changed values.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    p_MemberEdit.Begin(job);
  }
  setWindowTitle(QStringLiteral("Member bearing editor - (") + (p_Member ? p_Member->markName() : QString()) +
                 QLatin1Char(')'));
  // Without a mark, or with one that uses the same spans on both axes, only the X tab is offered.
  // A true value also keeps the line that picks the tab from reading currentAxis through a null
  // mark.
  const bool same = !p_Member || p_Member->applySameSpan();
  pcMain->setTabVisible(1, !same);
  // Opens on the axis the user is working with: a mark with separate spans and current axis Y
  // starts on tab 1, any other case on tab 0.
  pcMain->setCurrentIndex(!same && p_Member->currentAxis() == lat_YAxis ? 1 : 0);
}

void TFormVeskCompMemberRigidDataEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Any dialog result other than Accepted counts as unconfirmed, which includes closing the
  // window.
  p_MemberEdit.Finish(result() == QDialog::Accepted, undoLimit());
}

void TFormVeskCompMemberRigidDataEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameX->ShowFrame();
  if (pcMain->isTabVisible(1)) FrameY->ShowFrame();
}

// QDialog's accept and reject both come through here. All four grids are covered, the hidden ones
// as well, before the base class closes the window.
void TFormVeskCompMemberRigidDataEditor::done(int result) {
  // A cell still being typed in is dropped, not checked, on Cancel.
  if (result != QDialog::Accepted)
    for (TFrameVeskCompMemberRigidDataEditor* axis : {FrameX, FrameY})
      for (TFrameVeskCompMemberRigidSingleDataEditor* grid : {axis->FrameDown, axis->FrameUp})
        grid->StringGrid->CancelEditing();
  TFormVeskBaseEditor::done(result);
}

void TFormVeskCompMemberRigidDataEditor::btnWebStiffnerDimensionsClick() {
  TFormVeskCompWebStiffnerDimensionsEditor dialog(this);
  ShowDimmer();
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // A Cancel there puts the library back: the grids take it again.
  if (dialog.exec() != QDialog::Accepted)
    for (TFrameVeskCompMemberRigidDataEditor* axis : {FrameX, FrameY}) {
      // Each grid's rules hold a pointer to the library, taken when the grid refreshed, so all
      // four grids have to fetch it again.
      axis->FrameDown->InitialiseData(veskJob(), veskModel(), veskSystemData());
      axis->FrameUp->InitialiseData(veskJob(), veskModel(), veskSystemData());
    }
  ReleaseDimmer();
}

void TFormVeskCompMemberRigidDataEditor::ActionOKExecute() {
  // Moving the focus to OK ends an open cell edit, so text still being typed reaches the mark
  // before the checks below. It matters when OK is triggered from the keyboard while the focus is
  // in a grid.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  if (!p_Member) {
    accept();
    return;
  }
  // The fourth argument picks the axis, true for X. The set that fails has its tab brought to the
  // front so the user sees where to look.
  bool valid = p_Member->ValidateMemberRigidData(this, veskSystemData(), true, true);
  if (!valid) {
    pcMain->setCurrentWidget(FrameX);
  } else if (!p_Member->applySameSpan()) {
    // The Y set is checked only when the axes have separate spans and X has passed, so at most one
    // axis is checked to failure per OK.
    valid = p_Member->ValidateMemberRigidData(this, veskSystemData(), false, true);
    if (!valid) pcMain->setCurrentWidget(FrameY);
  }
  if (valid) {
    p_Member->UpdateFastenersHoles();
    accept();
    return;
  }
  // Refusing keeps the dialog open with the edits in place. Closing anyway updates the node
  // positions; the fastener holes are rebuilt only after a passed check.
  if (!CloseAnyway()) return;
  p_Member->UpdateNodesPositions();
  accept();
}

bool RunCompMemberRigidDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  if (!mark) return false;
  TFormVeskCompMemberRigidDataEditor dialog(&editor);
  VeskSystemDataClass* settings = editor.settings();
  editor.ShowDimmer();
  dialog.InitialiseData(editor.veskJob(), editor.jobModel(), settings);
  // Switched off just before the dialog runs and set to true once it has closed, on OK and on
  // Cancel alike.
  if (settings) settings->systemData.AutoPopUpEditor = false;
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (settings) settings->systemData.AutoPopUpEditor = true;
  editor.ReleaseDimmer();
  if (ok) mark->compData.ValidateMaterials = true;
  // After Cancel the mark is calculated again unless its bearing check
  // (code 15) failed, which would only pop the dialog up again.
  else if (!InputValidationCodes.Contains(kBearingCheckCode))
    editor.DoOnCalculate();
  return ok;
}
