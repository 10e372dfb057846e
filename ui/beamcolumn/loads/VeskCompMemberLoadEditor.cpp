/*
 * Puts the load frame into a dialog of its own and runs it for one beam/column mark. Both public
 * entry points go through RunMemberLoadEditor, which fills the form's and the frame's fields, then
 * calls InitialiseData and exec. They differ in what the frame can reach: over the screen it gets
 * the input editor, and over another window it gets two callbacks that open the wind data and the
 * combination factors instead.
 */
#include "VeskCompMemberLoadEditor.h"

#include <QVBoxLayout>

#include "CompCombinationDialogs.h"
#include "CompEditCommandTarget.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompModel.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompNaturalFrequencyFactorsEditor.h"
#include "VeskCompWindDataEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"

TFormVeskCompMemberLoadEditor::TFormVeskCompMemberLoadEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberLoadEditor"));
  setWindowTitle(QStringLiteral("Member Load Editor"));
  helpKeyword = QStringLiteral("Member_loads");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  FrameLoadEditor = new TFrameVeskCompLoadEditor(PanelMain);
  FrameLoadEditor->chbUseDLD->setText(QStringLiteral("Enter loads using DLE"));
  FrameLoadEditor->chbUseDLD->setToolTip(
      QStringLiteral("Open Dynamic load Editor - use to to customise load combination rules and apply system effects."));
  layout->addWidget(FrameLoadEditor);
  resize(900, 520);
}

TFormVeskCompMemberLoadEditor::~TFormVeskCompMemberLoadEditor() = default;

void TFormVeskCompMemberLoadEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                   VeskSystemDataClass* settings) {
  // The frame must be initialised before the base class, because InitialiseControls asks it for
  // its current member to decide whether to take a snapshot.
  FrameLoadEditor->showVovevAveva = showVovevAveva;
  FrameLoadEditor->InitialiseData(job, model, settings);
  FrameLoadEditor->setLoadAxis(loadAxis);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormVeskCompMemberLoadEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // Without a job model or a current member no snapshot command is pushed, yet the frame commands
  // below still begin.
  if (job && FrameLoadEditor->currentMember()) {
    // The controller takes ownership of the command, so the returned pointer serves just to record
    // the mark's present state in it.
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
  }
  p_FrameCommands.Begin(VeskModuleUndoController());
}

void TFormVeskCompMemberLoadEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  // Finish gets true for an accepted dialog alone; closing the window counts as a cancel.
  p_FrameCommands.Finish(result() == QDialog::Accepted);
}

void TFormVeskCompMemberLoadEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameLoadEditor->ShowFrame();
}

namespace {
bool RunMemberLoadEditor(QWidget* owner, TFrameVeskCompInputEditor* editor, VeskObjectClass* job,
                         IVeskJobModel* model, VeskSystemDataClass* settings, VeskCompMemberClass* mark,
                         VeskCompDialogOver combinationFactorsOver = {}) {
  // The mark is used here for this test and for its axis; the frame gets no pointer to it.
  if (!mark) return false;
  TFormVeskCompMemberLoadEditor dialog(owner);
  dialog.loadAxis = mark->currentAxis();
  dialog.showVovevAveva = editor && editor->showVovevAveva;
  dialog.FrameLoadEditor->inputEditor = editor;
  dialog.FrameLoadEditor->combinationFactorsOver = std::move(combinationFactorsOver);
  // Over another window the wind data opens over this form, inside its
  // snapshot; the mark is calculated at the form's OK.
  if (!editor)
    dialog.FrameLoadEditor->windDataOver = [&dialog, job, model, settings](VeskCompMemberClass& m) {
      VeskCompDialogHost host;
      host.owner = &dialog;
      host.job = job;
      host.model = model;
      host.settings = settings;
      return RunCompWindDataEditor(host, &m);
    };
  // The fields above must be set by now, as InitialiseData copies the axis and the flag into the
  // frame.
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}
}  // namespace

bool RunCompMemberLoadEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  return RunMemberLoadEditor(&editor, &editor, editor.veskJob(), editor.veskModel(), editor.settings(), mark);
}

bool RunCompMemberLoadEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                 VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
  // The factors editor needs only the job: it opens over the owner, as
  // over the editor, on the mark made current.
  return RunMemberLoadEditor(owner, nullptr, job, model, settings, mark, [=](VeskCompMemberClass& m) {
    // The factors editor is passed no mark, so the one wanted has to be made current before it
    // opens.
    if (VeskCompModelClass* comp = comp_edit_command::CompModelOf(model)) comp->setCurrentMember(&m);
    return RunCompLoadCombinationFactorsEditor(owner, job, model, settings, nullptr);
  });
}

void RegisterCompLoadDialogs() {
  RegisterCompDialog(VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor);
  RegisterCompHostDialog(VeskCompDialogSet::NaturalFrequency, RunCompNaturalFrequencyFactorsEditor);
}
