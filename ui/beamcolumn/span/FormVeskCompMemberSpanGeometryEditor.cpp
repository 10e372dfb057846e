/*
 * Runs the span geometry frame and an optional variables panel as one modal dialog whose edits are
 * kept or dropped together. InitialiseControls records the job's undo value and then starts
 * holding the frames' commands; UndoUnconfirmedChanges ends both according to the dialog's result.
 * Frame models reach beyond that snapshot, so the frame's onChangeFrameModels callback leads to
 * TakeFrameModels, and a close without OK runs PutFrameModelsBack before the base class restores
 * the member. The run functions at the end create the dialog on the stack and report whether
 * models were put back, so the calling editor can show them anew.
 */
#include "FormVeskCompMemberSpanGeometryEditor.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "VeskCompFrameModelEditor.h"
#include "VeskCompFrameModelsCommand.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraintEditorForm.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompModel.h"
#include "VeskCompSpanGeometryRules.h"
#include "VeskCompVariablesEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"

TFormVeskCompMemberSpanGeometryEditor::TFormVeskCompMemberSpanGeometryEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberSpanGeometryEditor"));
  setWindowTitle(QStringLiteral("Member span geometry editor"));
  helpKeyword = QStringLiteral("Design_geometry");
  auto* layout = new QVBoxLayout(PanelMain);
  FrameSpanGeometry = new TFrameVeskCompMemberSpanGeometryEditor(PanelMain);
  layout->addWidget(FrameSpanGeometry);
  chbShowVariables = new QCheckBox(QStringLiteral("Show dimension variables"), PanelMain);
  layout->addWidget(chbShowVariables);
  PanelVariables = new QWidget(PanelMain);
  auto* variables = new QVBoxLayout(PanelVariables);
  variables->setContentsMargins(0, 0, 0, 0);
  FrameVariables = new TFrameVeskCompVariablesEditor(PanelVariables, false);
  variables->addWidget(FrameVariables);
  PanelVariables->hide();
  layout->addWidget(PanelVariables);
  // A variable a span text names lays the spans out again: the boxes follow.
  FrameVariables->onCalculate = [this] { FrameSpanGeometry->RefreshControls(); };
  connect(chbShowVariables, &QCheckBox::toggled, this, [this](bool shown) { ShowVariables(shown); });
  // The height of 240 is the closed height, which ShowVariables uses again when the panel is
  // hidden; the two must stay equal.
  setFixedSize(760, 240);
  btnOK->installEventFilter(this);
  btnCancel->installEventFilter(this);
  FrameSpanGeometry->onChangeFrameModels = [this] { TakeFrameModels(); };
}

TFormVeskCompMemberSpanGeometryEditor::~TFormVeskCompMemberSpanGeometryEditor() = default;

// Watches the two buttons and passes the event on to the base class, so they still react as usual.
// The filter sees the release before the button does, when the click has not been given yet; the
// zero timer therefore lowers ignoreValidate only once control is back in the event loop. With the
// frame as the timer's context, the call is dropped if the frame is destroyed first.
bool TFormVeskCompMemberSpanGeometryEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == btnOK || watched == btnCancel) {
    if (event->type() == QEvent::MouseButtonPress) {
      FrameSpanGeometry->ignoreValidate = true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      // After the click the release gives.
      QTimer::singleShot(0, FrameSpanGeometry, [frame = FrameSpanGeometry] { frame->ignoreValidate = false; });
    }
  }
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskCompMemberSpanGeometryEditor::ActionOKExecute() {
  FrameSpanGeometry->ignoreValidate = true;
  // When OK is triggered from the keyboard the focus can still be in a text box. Moving it to the
  // button makes that box run its focus-out handling before refusedEntry() is asked, and
  // ignoreValidate is up just for this move. A button that is not visible is left without the
  // focus.
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  FrameSpanGeometry->ignoreValidate = false;
  if (const QString refused = FrameSpanGeometry->refusedEntry(); !refused.isEmpty()) {
    TVeskEntryTeller{this, veskSystemData(), helpKeyword, false}.Tell(refused);
    return;
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// The size is fixed, so it has to be set again with the panel: 240 closed, 240 + 220 = 460 open.
// The variables frame is shown after the panel has become visible and the dialog has grown.
void TFormVeskCompMemberSpanGeometryEditor::ShowVariables(bool shown) {
  // Single border: the dialog grows by the panel and shrinks back.
  PanelVariables->setVisible(shown);
  setFixedSize(760, shown ? 240 + kVariablesHeight : 240);
  if (shown) FrameVariables->ShowFrame();
}

void TFormVeskCompMemberSpanGeometryEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                           VeskSystemDataClass* settings) {
  FrameVariables->setIsLoad(false);
  // Both frames get the job before the base class does; InitialiseControls later reads the mark
  // through the geometry frame's rules().
  FrameVariables->InitialiseData(job, model, settings);
  FrameSpanGeometry->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormVeskCompMemberSpanGeometryEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  // The snapshot command goes to the dialog's own undoController() and the frames' edits to the
  // module's. It is recorded before p_FrameCommands.Begin, ahead of any edit made in the dialog,
  // so its undo value is the state on opening.
  if (job) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
  }
  // From here the frame's commands are held for OK or Cancel.
  p_FrameCommands.Begin(VeskModuleUndoController());
  const VeskCompMemberClass* m = FrameSpanGeometry->rules() ? FrameSpanGeometry->rules()->member() : nullptr;
  // For an mt_CompAnc mark the variables cannot be opened from here; without rules or a member the
  // check box stays visible.
  chbShowVariables->setVisible(!m || m->memberType() != mt_CompAnc);
  {
    // With its signals blocked the check box does not call ShowVariables itself. The direct call
    // below does it instead, and also covers a box that was already unchecked, for which toggled
    // would not be emitted.
    const QSignalBlocker quiet(chbShowVariables);
    chbShowVariables->setChecked(false);
  }
  ShowVariables(false);
}

// The result is read first because it decides everything that follows. After OK the model snapshot
// is just dropped; otherwise it is put back before the base class undoes the member. Clearing the
// three taken values lets a later change take a new snapshot.
void TFormVeskCompMemberSpanGeometryEditor::UndoUnconfirmedChanges() {
  const bool accepted = result() == QDialog::Accepted;
  // The models first: the member read back then links to its own again.
  if (p_FrameModels && !accepted) {
    PutFrameModelsBack();
    p_FrameModelsPutBack = true;
  }
  p_FrameModels.reset();
  p_TakenMarks.clear();
  p_TakenCurrentFrameModel = 0;
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  p_FrameCommands.Finish(accepted);
}

void TFormVeskCompMemberSpanGeometryEditor::TakeFrameModels() {
  // A set p_FrameModels means the snapshot exists. Later changes return here, so it keeps the
  // state before the first one instead of being overwritten with a half-edited state.
  if (p_FrameModels || !veskModel()) return;
  p_FrameModels = std::make_unique<VeskCompFrameModelsCommand>(veskModel());
  p_FrameModels->SetUndoValue(veskModel());
  VeskCompModelClass* comp = FrameSpanGeometry->rules() ? FrameSpanGeometry->rules()->compModel() : nullptr;
  if (!comp) return;
  // Kept as a place, not a pointer: putting the models back creates new objects, and a pointer
  // held from here would refer to a replaced one.
  p_TakenCurrentFrameModel = comp->currentFrameModelPlace();
  // A refresh rewrites the geometry alternatives of every mark on the model,
  // a pick the descriptions of other marks: all of them are taken.
  comp->DoBeforeUndoRedo();
  // Each mark gets a stream of its own under its name, so that PutFrameModelsBack can look it up
  // and restore or skip it without touching the others.
  for (const auto& m : comp->memberList()) m->SaveIt(p_TakenMarks.emplace_back(m->markName(), VeskMemoryStream()).second);
}

// Restores in a fixed order: frame models, marks that still exist, marks that were removed, then
// the current frame model. The later steps find models by place and so need the models back first.
void TFormVeskCompMemberSpanGeometryEditor::PutFrameModelsBack() {
  // The models first, as new objects: the frame marks are relinked by place.
  p_FrameModels->SetRedoValue(veskModel());
  // The redo value is the state at closing, set just above so that changed() is asked with both
  // states recorded. When nothing changed, the present model objects stay.
  if (p_FrameModels->changed()) p_FrameModels->Reverse(veskModel());
  VeskCompModelClass* comp = FrameSpanGeometry->rules() ? FrameSpanGeometry->rules()->compModel() : nullptr;
  if (!comp) return;
  // In place, so what holds a mark keeps it and an unchanged mark keeps its
  // results; a mark a refresh removed is read back as a new one.
  comp->DoBeforeUndoRedo();
  bool restored = false;
  VeskMemoryStream removed;
  for (auto& [name, taken] : p_TakenMarks) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp->GetMemberByMarkName(name));
    if (!m) {
      // Snapshots of removed marks are gathered into one stream and read back in a single call
      // after the loop.
      removed.Write(taken.data().constData(), taken.data().size());
      continue;
    }
    // The link is noted before the snapshot is read in, because reading may change both the mark's
    // type and its model. The type is asked again afterwards for the same reason.
    VeskObjectClass* linked = m->memberType() == mt_CompFrame ? m->frameModel() : nullptr;
    if (!PutBackMarkSnapshot(*m, taken)) continue;
    restored = true;
    // A frame mark read back names its model by place; the renumbering
    // after would name the one it was linked to instead.
    if (m->memberType() != mt_CompFrame) continue;
    // Moves the mark's reference to the model its restored data names. If it was linked to the
    // model at place 3 and the snapshot says 1, the reference leaves 3 and is added to 1. When
    // both are the same model nothing is removed, and HasAsReference prevents a second entry.
    VeskCompFrameModelClass* back = comp->GetFrameModel(m->compData.FrameModelIndex);
    if (linked && linked != back) linked->RemoveReference(m);
    if (back && !back->HasAsReference(m)) back->AddReference(m);
    m->setFrameModel(back);
  }
  if (removed.size() > 0) {
    // An int32 zero closes the joined snapshots before they are read.
    removed.WriteInt32(0);
    comp->RestoreItUndoRedoAddEraseMembers(removed);
    restored = true;
  }
  if (restored) comp->DoAfterRestoreItUndoRedo();
  // Done last, when the models at their places are the restored ones.
  comp->setCurrentFrameModel(comp->GetFrameModel(p_TakenCurrentFrameModel));
  comp->SetToRedraw();
}

void TFormVeskCompMemberSpanGeometryEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FrameSpanGeometry->ShowFrame();
  FrameSpanGeometry->RefreshData();
  FrameSpanGeometry->RefreshingData = false;
  FrameVariables->ShowFrame();
}

namespace {
// The editor and the prepare callback are applied before InitialiseData, so the frame has its
// openers when it receives the job. frameModelsPutBack is read before returning because the dialog
// ends with this function.
bool RunSpanGeometryEditor(QWidget* owner, TFrameVeskCompInputEditor* editor, VeskObjectClass* job,
                           IVeskJobModel* model, VeskSystemDataClass* settings,
                           const std::function<void(TFrameVeskCompMemberSpanGeometryEditor&)>& prepare = {},
                           bool* frameModelsPutBack = nullptr) {
  TFormVeskCompMemberSpanGeometryEditor dialog(owner);
  dialog.FrameSpanGeometry->inputEditor = editor;
  if (prepare) prepare(*dialog.FrameSpanGeometry);
  dialog.InitialiseData(job, model, settings);
  const bool ok = dialog.exec() == QDialog::Accepted;
  if (frameModelsPutBack) *frameModelsPutBack = dialog.frameModelsPutBack();
  return ok;
}
}  // namespace

// The mark argument is ignored; the dialog takes its mark from the job model. After a close that
// put frame models back, the editor is told to show them anew, since its screens were showing the
// replaced objects.
VeskCompDialogLauncher CompSpanGeometryLauncher() {
  return [](TFrameVeskCompInputEditor& editor, VeskCompMemberClass*) {
    editor.ShowDimmer();
    bool putBack = false;
    const bool ok =
        RunSpanGeometryEditor(&editor, &editor, editor.veskJob(), editor.jobModel(), editor.settings(), {}, &putBack);
    editor.ReleaseDimmer();
    if (putBack) editor.ShowFrameModelsAnew();
    return ok;
  };
}

bool RunCompSpanGeometryEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                   VeskSystemDataClass* settings) {
  // Both need only the job; they open over the owner, as over the editor.
  auto openers = [=](TFrameVeskCompMemberSpanGeometryEditor& frame) {
    // The inner callbacks are called while the dialog runs, after the opener itself has returned;
    // they therefore hold copies of the pointers and nothing that refers to its local scope.
    frame.restraintsOver = [=](VeskCompMemberClass& mark) {
      return RunCompMemberRestraintEditorOver(owner, job, model, settings, &mark);
    };
    // The frame model editor returns a pointer, and a non-null one counts as confirmed.
    frame.frameModelsOver = [=](VeskCompMemberClass&) {
      return RunCompFrameModelEditorOver(owner, job, model, settings) != nullptr;
    };
  };
  return RunSpanGeometryEditor(owner, nullptr, job, model, settings, openers);
}

void RegisterCompSpanGeometryDialog() { RegisterCompDialog(VeskCompDialogSet::SpanGeometry, CompSpanGeometryLauncher()); }
