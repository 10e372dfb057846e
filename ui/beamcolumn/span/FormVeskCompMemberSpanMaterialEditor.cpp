/*
 * Runs the span material frame as a modal dialog on one member, with a list to choose the span.
 * The chosen span passes through the member: the list sets the member's current span and the frame
 * is then refreshed. InitialiseControls records the undo value and starts holding the frame's
 * commands, and UndoUnconfirmedChanges settles both on closing. The run functions differ in
 * whether a beam/column editor is behind the dialog, which decides where the section dialogs open.
 * The material list order dialog is started here too, from data handed over beforehand.
 */
#include "FormVeskCompMemberSpanMaterialEditor.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSpanSectionDialogs.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialListOrderEditor.h"
#include "VeskModel.h"

TFormVeskCompMemberSpanMaterialEditor::TFormVeskCompMemberSpanMaterialEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberSpanMaterialEditor"));
  setWindowTitle(QStringLiteral("Member span material editor"));
  helpKeyword = QStringLiteral("Material_Editor_-_Simplfied");
  auto* main = new QVBoxLayout(PanelMain);
  main->setContentsMargins(4, 4, 4, 4);
  PanelTop = new QWidget(PanelMain);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  auto* top = new QHBoxLayout(PanelTop);
  top->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(QStringLiteral("Member span"), PanelTop);
  cbSpan = new QComboBox(PanelTop);
  cbSpan->setObjectName(QStringLiteral("cbSpan"));
  cbSpan->setMinimumWidth(160);
  label->setBuddy(cbSpan);
  top->addWidget(label);
  top->addWidget(cbSpan);
  top->addStretch(1);
  main->addWidget(PanelTop);
  frame = new TFrameVeskCompMemberSpanMaterialEditor(PanelMain);
  main->addWidget(frame, 1);
  // The activated signal is emitted for a choice by the user and not for changes made in code, so
  // FillSpanList can clear and fill the list without running cbSpanChange.
  connect(cbSpan, &QComboBox::activated, this, [this] { cbSpanChange(); });
  // Fixed border: the size the frame asks for.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TFormVeskCompMemberSpanMaterialEditor::~TFormVeskCompMemberSpanMaterialEditor() = default;

void TFormVeskCompMemberSpanMaterialEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                           VeskSystemDataClass* settings) {
  frame->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormVeskCompMemberSpanMaterialEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The undo value is taken before the frame's commands are held, so it is the member's state
  // ahead of any edit in the dialog.
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel())) {
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(job, urest_VeskMember), undoLimit());
    command->SetUndoValue(job);
    // From here the frame's commands are held for OK or Cancel.
    p_HostedCommands.Begin(VeskModuleUndoController());
  }
  if (veskCompMember) veskCompMember->ResetOpenGL();
  FillSpanList();
}

// The base class deals with the member's snapshot first; the held commands are then kept after OK
// or taken off for any other result.
void TFormVeskCompMemberSpanMaterialEditor::UndoUnconfirmedChanges() {
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
  p_HostedCommands.Finish(result() == QDialog::Accepted);
}

void TFormVeskCompMemberSpanMaterialEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  frame->ShowFrame();
}

// The current span is cleared before the early return, so a member without spans leaves an empty
// list and a null p_CurrentSpan. The items hold plain span pointers that the member owns, so the
// list must be filled again if the spans are rebuilt.
void TFormVeskCompMemberSpanMaterialEditor::FillSpanList() {
  cbSpan->clear();
  p_CurrentSpan = nullptr;
  VeskCompMemberClass* m = veskCompMember;
  if (!m || m->numberOfMemberSpans() == 0) return;
  // Spans are numbered from 1 and list rows from 0: with span 2 current, row 1 is selected.
  for (int i = 1; i <= m->numberOfMemberSpans(); ++i) {
    VeskCompMemberSpanClass* span = m->GetMemberSpan(i);
    cbSpan->addItem(span->name(), QVariant::fromValue(static_cast<void*>(span)));
  }
  const int current = cbSpan->findData(QVariant::fromValue(static_cast<void*>(m->currentMemberSpan())));
  // findData gives -1 when the member's current span is not in the list, and the first row is
  // taken then.
  cbSpan->setCurrentIndex(current >= 0 ? current : 0);
  p_CurrentSpan = static_cast<VeskCompMemberSpanClass*>(cbSpan->currentData().value<void*>());
}

void TFormVeskCompMemberSpanMaterialEditor::cbSpanChange() {
  p_CurrentSpan = static_cast<VeskCompMemberSpanClass*>(cbSpan->currentData().value<void*>());
  // The member has to be switched before the frame is refreshed, because RefreshData is given no
  // span.
  if (veskCompMember) veskCompMember->setCurrentMemberSpan(p_CurrentSpan);
  frame->RefreshData();
}

namespace {
bool RunSpanMaterialEditor(QWidget* owner, TFrameVeskCompInputEditor* editor, VeskObjectClass* job,
                           IVeskJobModel* model, VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
  // Without a mark nothing opens, and the caller gets the same false as for Cancel.
  if (!mark) return false;
  TFormVeskCompMemberSpanMaterialEditor dialog(owner);
  dialog.veskCompMember = mark;
  dialog.frame->sectionDialogs.editor = editor;
  // Over another window the section dialogs open over this form, inside
  // its snapshot: its Cancel takes their edits back with its own.
  if (!editor) {
    // The host's owner is the dialog itself, so it may be used only while this function runs,
    // which covers the whole of exec().
    VeskCompDialogHost over;
    over.owner = &dialog;
    over.job = job;
    dialog.frame->sectionDialogs.over = over;
  }
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}
}  // namespace

// The editor serves both as the parent window and as the editor the section dialogs work with; the
// variant below passes null for the latter.
bool RunCompMemberSpanMaterialEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  return RunSpanMaterialEditor(&editor, &editor, editor.veskJob(), editor.jobModel(), editor.settings(), mark);
}

bool RunCompMemberSpanMaterialEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                         VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
  return RunSpanMaterialEditor(owner, nullptr, job, model, settings, mark);
}

// The span's material kind and the job's libraries come in the hand-over;
// the frame links its marks again after a close without OK.
bool RunCompMaterialListOrder(const VeskCompDialogHost& host, VeskCompMemberClass*) {
  const VeskCompSectionHandOver& handOver = CompSectionHandOver();
  // The caller fills the hand-over before launching this dialog. A missing collection, or one of
  // another class, gives a null cast and ends the call without opening anything.
  auto* holder = dynamic_cast<VeskMaterialCollectionClass*>(handOver.materialCollection);
  if (!holder) return false;
  TFormVeskMaterialListOrderEditor dialog(host.owner);
  dialog.materialCollection = holder;
  // The handed-over number is limited to 0 to 2 before it becomes an enum value: -1 gives 0 and 5
  // gives 2.
  dialog.spanMaterialType = SpanMaterialTypeSet(std::clamp(handOver.materialType, 0, 2));
  dialog.InitialiseData(host.job, host.model, host.settings);
  return dialog.exec() == QDialog::Accepted;
}

// The two dialogs are registered by different calls because their launchers differ: one takes the
// beam/column editor, the other a host that can be any window.
void RegisterCompSpanMaterialDialog() {
  RegisterCompDialog(VeskCompDialogSet::SpanMaterial, &RunCompMemberSpanMaterialEditor);
  RegisterCompHostDialog(VeskCompDialogSet::MaterialListOrder, &RunCompMaterialListOrder);
}
