/*
 * Runs the modal dialog that edits a member's restraints on four pages above a drawing of the
 * member. The pages share one session, which holds the undo steps and confirms or cancels the
 * edits as a whole. Edits on a page call back to refresh the drawing and the buttons, and clicks
 * on the drawing select a page and a restraint point in return. InitialiseControls opens the
 * session, ActionOKExecute confirms it, and UndoUnconfirmedChanges cancels whatever was not
 * accepted before closing it. The free functions at the end launch the dialog for a given mark and
 * register that launcher.
 */
#include "VeskCompMemberRestraintEditorForm.h"

#include <QApplication>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "MemberRestraintData.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraintEditorFrame.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberXYColumnRestraintEditor.h"
#include "VeskCompMemberXYRestraintEditor.h"
#include "VeskCompModel.h"
#include "VeskCompPaintBoxView.h"
#include "VeskDrawingToolbars.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOrientationOpenGL.h"
#include "VeskSystemData.h"

// Builds the controls only; no member is known yet. The frames get their list number and the
// shared session here, and their data later in InitialiseControls.
TFormVeskCompMemberRestraintEditor::TFormVeskCompMemberRestraintEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Member restraint editor"));
  helpKeyword = QStringLiteral("Restraints");
  resize(1240, 771);
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  const char* captions[] = {"Bending X", "Bending Y", "Column X", "Column Y"};
  for (int tab = 0; tab < 4; ++tab) {
    // The cast gives both arms of the conditional the common base type, without which the two
    // frame classes would not mix.
    TFrameVeskCompMemberRestraintEditor* f = tab < 2 ? static_cast<TFrameVeskCompMemberRestraintEditor*>(
                                                           new TFrameVeskCompMemberXYRestraintEditor(pcMain))
                                                     : new TFrameVeskCompMemberXYColumnRestraintEditor(pcMain);
    f->setListIndex(CompMemberRestraintSession::ListOfTab(tab));
    f->session = &session;
    f->onRefreshDrawing = [this] { RefreshDrawing(); };
    p_Frames[size_t(tab)] = f;
    // The pages are laid out wider than a 1280-pixel screen: they scroll.
    pcMain->addTab(ScrollingPage(f, pcMain), QLatin1String(captions[tab]));
  }
  layout->addWidget(pcMain, 4);
  pbMain = new TVeskCompPaintBoxView(PanelMain);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->box().setDoubleBuffer(true);
  layout->addWidget(pbMain, 3);
  // A child of the elevation view, so it lies over that drawing and is placed by hand in
  // PlaceCrossSection, not by the layout.
  pbCrossSection = new TVeskCompPaintBoxView(pbMain);
  pbCrossSection->box().setDoubleBuffer(true);
  pbCrossSection->box().setApplyMargine(true);
  FramePaintBoxToolBar = new TFrameVeskPaintBoxToolBar(pbMain);
  FramePaintBoxToolBar->setPaintBox(&pbMain->box());
  FramePaintBoxToolBar->onResetMode = [this](TFrameVeskPaintBoxToolBar*) {
    // Forgetting the fitted size makes the next paint fit the member to the view again.
    p_FittedSize = QSize();
    pbMain->update();
  };
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintElevation(); };
  pbCrossSection->box().OnPaint = [this](TVeskPaintBox*) { PaintCrossSection(); };
  pbMain->box().OnClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState, int list, int thing, int, int) {
    ElevationClicked(list, thing);
  };
  // A click on empty space is passed on as list 0, which ends up clearing the selection.
  pbMain->box().OnNothingClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState) { ElevationClicked(0, 0); };
  pbMain->box().OnWindowZoomed = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) {
    FramePaintBoxToolBar->CancelZoomSelect();
  };
  chbApplyToAllSpans = new QCheckBox(QStringLiteral("Apply restraint properties to all spans"), PanelMain);
  layout->addWidget(chbApplyToAllSpans);
  ActionUndo = new QAction(QStringLiteral("&Undo"), this);
  ActionUndo->setShortcut(QKeySequence::Undo);
  // The action sits on no menu or button here; adding it to the dialog is what makes its shortcut
  // work.
  addAction(ActionUndo);
  connect(ActionUndo, &QAction::triggered, this, [this] { UndoEdit(); });
  connect(pcMain, &QTabWidget::currentChanged, this, [this](int tab) {
    // Keeps the page change made by InitialiseControls itself from being handled as one made by
    // the user.
    if (!Initialising) TabChanged(tab);
  });
  // Listens to clicked and not toggled, because clicked is not emitted by setChecked. The many
  // refreshes of this box would otherwise come back as edits.
  connect(chbApplyToAllSpans, &QCheckBox::clicked, this, [this] { ApplyToAllSpansClicked(); });
}

TFormVeskCompMemberRestraintEditor::~TFormVeskCompMemberRestraintEditor() = default;

void TFormVeskCompMemberRestraintEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  Initialising = true;
  // Opened before the frames are filled, since they work on this session.
  session.Open(dynamic_cast<VeskModelClass*>(veskModel()), veskSystemData());
  VeskCompMemberClass* m = member();
  if (m) setWindowTitle(QStringLiteral("Member restraint editor - (Mark: ") + m->markName() + QStringLiteral(")"));
  for (TFrameVeskCompMemberRestraintEditor* f : p_Frames) {
    f->setVeskCompMember(m);
    f->InitialiseData(veskJob(), veskModel(), veskSystemData());
  }
  if (m) {
    const int tab = CompMemberRestraintSession::StartTab(*m);
    pcMain->setCurrentIndex(tab);
    // Starts with exactly one point selected, the first of the starting list, or with none if that
    // list is empty.
    m->SetRestraintsSelected(false);
    const int list = CompMemberRestraintSession::ListOfTab(tab);
    if (m->GetNumberOfRestraints(list) > 0) m->GetRestraint(1, list)->setSelected(true);
    frame(tab)->RefreshSelection();
    chbApplyToAllSpans->setChecked(m->applyRestraintToAllSpans());
    p_FittedSize = QSize();
  }
  ActionUndo->setEnabled(false);
  UpdateOK();
}

// The views get their real size when shown, so the cross section is placed here as well as on each
// resize.
void TFormVeskCompMemberRestraintEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  for (TFrameVeskCompMemberRestraintEditor* f : p_Frames) f->ShowFrame();
  PlaceCrossSection();
}

void TFormVeskCompMemberRestraintEditor::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  PlaceCrossSection();
}

// A square of a fifth of the drawing's smaller side at its top left, the
// toolbar 20 pixels right of it, both under the drawing's heading line.
void TFormVeskCompMemberRestraintEditor::PlaceCrossSection() {
  // A view of 1200 by 500 gives a square of 100 and puts the toolbar at 120. At 1200 by 300 the
  // square is 60, and the toolbar stays at 100, its position for any square under 80.
  const int side = std::min(pbMain->width(), pbMain->height()) / 5;
  const int top = pbMain->fontMetrics().height() + 4;
  pbCrossSection->setGeometry(0, top, side, side);
  FramePaintBoxToolBar->move(side < 80 ? 100 : side + 20, top);
  FramePaintBoxToolBar->raise();
}

// Meant for changes that can touch more than the visible page, such as undo or applying to all
// spans; edits on one page need only RefreshDrawing.
void TFormVeskCompMemberRestraintEditor::RefreshAll() {
  for (TFrameVeskCompMemberRestraintEditor* f : p_Frames) f->RefreshControls();
  if (member()) chbApplyToAllSpans->setChecked(member()->applyRestraintToAllSpans());
  RefreshDrawing();
}

void TFormVeskCompMemberRestraintEditor::TabChanged(int tab) {
  if (!member()) return;
  // The session learns of the new page before the frame and the check box are read again.
  session.ChangeTab(tab);
  frame(tab)->RefreshControls();
  chbApplyToAllSpans->setChecked(member()->applyRestraintToAllSpans());
  frame(tab)->RefreshSelection();
  RefreshDrawing();
}

void TFormVeskCompMemberRestraintEditor::ApplyToAllSpansClicked() {
  // The session answers with one message per failure and an empty list on success. On failure the
  // box is cleared, and RefreshAll then sets it from the member, so it ends up showing what is
  // really stored.
  const QStringList failures = session.SetApplyToAllSpans(chbApplyToAllSpans->isChecked());
  for (const QString& message : failures) ShowMessageNoDimmer(message, helpKeyword);
  if (!failures.isEmpty()) chbApplyToAllSpans->setChecked(false);
  RefreshAll();
}

void TFormVeskCompMemberRestraintEditor::UndoEdit() {
  if (!session.canUndo()) return;
  session.Undo();
  RefreshAll();
}

// The common last step of an edit: besides the drawings it updates the OK button and the undo
// action. update() only schedules a repaint, so several calls in a row cost one paint.
void TFormVeskCompMemberRestraintEditor::RefreshDrawing() {
  UpdateOK();
  ActionUndo->setEnabled(session.canUndo());
  pbMain->update();
  pbCrossSection->update();
}

// One page with an invalid entry disables OK, even if another page is showing. After the first
// invalid page the rest are not asked.
void TFormVeskCompMemberRestraintEditor::UpdateOK() {
  bool valid = true;
  for (TFrameVeskCompMemberRestraintEditor* f : p_Frames) valid = valid && f->validEntry();
  btnOK->setEnabled(valid);
}

void TFormVeskCompMemberRestraintEditor::PaintElevation() {
  TVeskPaintBox& box = pbMain->box();
  VeskCompMemberClass* m = member();
  // The member is fitted to the view once it has its size, and again when
  // the view is resized.
  if (m && pbMain->size() != p_FittedSize) {
    // The size is noted so that ordinary repaints skip the fitting, which would undo the user's
    // zoom. A default QSize never equals a real widget size, so storing one forces a new fit.
    p_FittedSize = pbMain->size();
    m->SetPaintBox(box, veskSystemData());
  }
  box.Clear(true);
  if (m) m->DrawElevation(box, veskSystemData(), nullptr, nullptr);
  box.UpdateScreen();
}

// The box is cleared and shown even when span, material or section is missing, so no earlier
// section stays on screen. The world rectangle is set on each paint because the section can change
// with the current span.
void TFormVeskCompMemberRestraintEditor::PaintCrossSection() {
  TVeskPaintBox& box = pbCrossSection->box();
  box.Clear(true);
  VeskCompMemberClass* m = member();
  VeskCompMemberSpanClass* span = m ? m->currentMemberSpan() : nullptr;
  VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  if (material && veskSystemData())
    if (VeskMaterialDataClass* data = material->currentData()) {
      box.setWorldRect(material->boundingRect());
      data->DrawTo(box, VeskDrawSettingsFrom(veskSystemData()), nullptr, nullptr);
    }
  box.UpdateScreen();
}

// Drawing list 3 holds the spans and lists 4 to 7 the restraint lists 1 to 4. A click on list 5
// thus means restraint list 2, found on tab 1. Other lists, and numbers out of range, only clear
// the selection.
void TFormVeskCompMemberRestraintEditor::ElevationClicked(int list, int number) {
  VeskCompMemberClass* m = member();
  if (!m) return;
  if (list == 3) {
    if (number >= 1 && number <= m->numberOfMemberSpans()) {
      m->setCurrentMemberSpan(m->GetMemberSpan(number));
      chbApplyToAllSpans->setChecked(m->applyRestraintToAllSpans());
    }
  } else {
    m->SetRestraintsSelected(false);
    const int restraintList = list - 3;
    if (list >= 4 && list <= 7 && number >= 1 && number <= m->GetNumberOfRestraints(restraintList)) {
      pcMain->setCurrentIndex(restraintList - 1);
      // Changing the page can run TabChanged and its RefreshSelection, so the selection is cleared
      // again before the clicked point is marked.
      m->SetRestraintsSelected(false);
      m->GetRestraint(number, restraintList)->setSelected(true);
      frame(restraintList - 1)->RefreshSelection();
    }
  }
  RefreshDrawing();
}

void TFormVeskCompMemberRestraintEditor::ActionOKExecute() {
  VeskSystemDataClass* s = veskSystemData();
  // Set before the focus moves, so that a refusal left over from earlier does not block OK; the
  // flag tested below then reflects the check of the field being left.
  if (s) s->systemData.ValidDataEntered = true;
  // The field being left is checked first; a refusal keeps the dialog open.
  PanelMain->setFocus(Qt::OtherFocusReason);
  if (s && !s->systemData.ValidDataEntered) return;
  // Leaving the field can also disable the button, so it is tested again before confirming.
  if (!btnOK->isEnabled()) return;
  // An empty text means success. With a problem the dialog stays open and the session is neither
  // cancelled nor closed.
  const QString problem = session.Confirm();
  if (!problem.isEmpty()) {
    ShowMessageNoDimmer(problem, helpKeyword);
    return;
  }
  accept();
}

// Any way out other than acceptance takes the edits back. Cancel must come before Close, which
// ends the session in both cases.
void TFormVeskCompMemberRestraintEditor::UndoUnconfirmedChanges() {
  if (result() != QDialog::Accepted) session.Cancel();
  session.Close();
}

bool RunCompMemberRestraintEditorOver(QWidget* owner, VeskObjectClass* job, IVeskJobModel* jobModel,
                                      VeskSystemDataClass* settings, VeskCompMemberClass* mark) {
  auto* vesk = dynamic_cast<VeskModelClass*>(jobModel);
  auto* model = vesk ? dynamic_cast<VeskCompModelClass*>(vesk->compModel()) : nullptr;
  if (!model || !mark) return false;
  // The dialog is handed only the model, not the mark, so the mark has to be the model's current
  // member first. It stays current after the dialog ends, even when cancelled.
  if (model->currentMember() != mark) model->setCurrentMember(mark);
  TFormVeskCompMemberRestraintEditor dialog(owner);
  dialog.InitialiseData(job, jobModel, settings);
  return dialog.exec() == QDialog::Accepted;
}

// Fits the signature that RegisterCompDialog takes, unpacking job, model and settings from the
// input editor.
bool RunCompMemberRestraintEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  return RunCompMemberRestraintEditorOver(&editor, editor.veskJob(), editor.jobModel(), editor.settings(), mark);
}

// Marks the restraints as defined without opening the dialog. The model may be null, in which case
// its member list is not updated. The wait cursor is stacked by Qt, so each set needs its matching
// restore.
void ConfirmCompMemberRestraints(VeskCompMemberClass& mark, VeskCompModelClass* model, VeskSystemDataClass* settings) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  mark.UpdateAlternativeRestraintDefinitionPropertiesData(false);
  mark.restraintData()->setIsDefined(true);
  if (model) model->UpdateMemberModelList(settings);
  QApplication::restoreOverrideCursor();
}

// Has to run before the MemberRestraints entry can lead to this dialog.
void RegisterCompMemberRestraintEditor() {
  RegisterCompDialog(VeskCompDialogSet::MemberRestraints, RunCompMemberRestraintEditor);
}
