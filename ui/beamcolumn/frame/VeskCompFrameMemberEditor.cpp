/*
 * Edits the members that a user makes from the spans of an imported frame: spans are picked in a
 * 3D view, checked by the frame model and turned into alternative members of the frame. The work
 * hangs on the model's current member, from which the source frame and then its frame model are
 * found, so an action that removes members must leave a valid current member behind. Actions
 * change the model inside an undo command, refill the list, notify the owner and redraw. The
 * window at the end hosts the editor and answers its notifications by calculating the current
 * member.
 */
#include "VeskCompFrameMemberEditor.h"
#include "VeskCompScheduleViewer.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include <stdexcept>

#include "CompPlanHeadingCheck.h"
#include "FrameModelScene.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompFrameMemberSpanViewer.h"
#include "VeskCompFrameModel.h"
#include "VeskCompFrameModelPropertiesEditor.h"
#include "VeskCompFrameSectionEditor.h"
#include "VeskCompInputEditor.h"
#include "MemberRestraintData.h"
#include "FrameEditorParts.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskColor.h"
#include "VeskCompSystemData.h"
#include "VeskEditorsCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskOpenGLWidget.h"
#include "VeskPendingEditCommand.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"


TFrameVeskCompFrameMemberEditor::TFrameVeskCompFrameMemberEditor(QWidget* parent)
    : TFrameCompSpanMemberEditorBase(parent) {
  setObjectName(QStringLiteral("FrameVeskCompFrameMemberEditor"));
  QWidget* left = p_Panel.left;
  QVBoxLayout* column = p_Panel.column;
  column->addWidget(new QLabel(QStringLiteral("Members"), left));
  AddMemberList();
  btnSetRestraints = frame_ui::AddButton("Set restraints", "btnSetRestraints", left, column);
  btnSetProperties = frame_ui::AddButton("Set properties", "btnSetProperties", left, column);
  btnViewSummary = frame_ui::AddButton("View summary", "btnViewSummary", left, column);
  btnSelectBySection = frame_ui::AddButton("Select by section", "btnSelectBySection", left, column);
  btnCreateMember = frame_ui::AddButton("Create member", "btnCreateMember", left, column);
  btnCreateMembers = frame_ui::AddButton("Create members", "btnCreateMembers", left, column);
  btnDeleteMember = frame_ui::AddButton("Delete member", "btnDeleteMember", left, column);
  btnDeleteAll = frame_ui::AddButton("Delete all", "btnDeleteAll", left, column);
  btnReverseOrder = frame_ui::AddButton("Reverse order", "btnReverseOrder", left, column);
  // Kept hidden: it has no command of its own yet.
  btnWeldSpans = frame_ui::AddButton("Weld spans", "btnWeldSpans", left, column);
  btnWeldSpans->hide();

  pmView = new QMenu(this);
  ActionCreateMember = pmView->addAction(QStringLiteral("Create member"), this, [this] { CreateMember(); });
  ActionClearSelection = pmView->addAction(QStringLiteral("Clear Selection"), this, [this] { ClearSelection(); });
  pmView->addSeparator();
  // The show options toggle beam/column settings; the caption tells what a
  // click will do.
  const struct {
    const char* caption;
    // A pointer to the data member names the setting without tying the menu entry to one settings
    // object.
    bool VeskCompSystemDataSaveDataType::*setting;
  } shows[] = {
      {"Show Node Numbers", &VeskCompSystemDataSaveDataType::ShowFrameNodeNumbers},
      {"Show Member Numbers", &VeskCompSystemDataSaveDataType::ShowFrameSpanNumbers},
      {"Show Member Marks", &VeskCompSystemDataSaveDataType::ShowFrameSpanMarks},
      {"Show Member Full Marks", &VeskCompSystemDataSaveDataType::ShowFrameSpanFullMarks},
      {"Show Nodes", &VeskCompSystemDataSaveDataType::ShowFrameNodes},
      {"Show Member Solid", &VeskCompSystemDataSaveDataType::ShowFrameSolid},
  };
  // The option gets a function that looks the setting up when called, since the system data may
  // not be there while the menu is built. It returns null in that case. The member pointer is
  // captured by value because the table is local to this constructor.
  for (const auto& show : shows) {
    auto member = show.setting;
    AddShowOption(pmView, QString::fromUtf8(show.caption), [this, member]() -> bool* {
      return veskSystemData() ? &(veskSystemData()->compSystemData()->compData.*member) : nullptr;
    });
  }
  QAction* background = AddShowOption(pmView, QStringLiteral("Show Background"), [this]() -> bool* {
    return veskSystemData() ? &veskSystemData()->systemData.ShowBackground : nullptr;
  });
  // The background is a general setting and not a beam/column one, so the owner is told as well,
  // unless notifications are being held back.
  connect(background, &QAction::triggered, this, [this] {
    if (onRefreshDrawing && !IgnoreNotifyEvent) onRefreshDrawing(0);
  });
  pmView->addSeparator();
  ActionSpanProperties =
      pmView->addAction(QStringLiteral("Member span properties"), this, [this] { ShowSpanViewer(); });
  FrameOpenGLViewer->SetOpenGLPopUpMenu(pmView);

  connect(btnCreateMember, &QPushButton::clicked, this, [this] { CreateMember(); });
  connect(btnCreateMembers, &QPushButton::clicked, this, [this] { CreateMembers(); });
  connect(btnDeleteMember, &QPushButton::clicked, this, [this] { DeleteMember(); });
  connect(btnDeleteAll, &QPushButton::clicked, this, [this] { DeleteAll(); });
  connect(btnReverseOrder, &QPushButton::clicked, this, [this] { ReverseOrder(); });
  connect(btnSetRestraints, &QPushButton::clicked, this, [this] { EditRestraints(); });
  connect(btnSelectBySection, &QPushButton::clicked, this, [this] { SelectBySection(); });
  connect(btnViewSummary, &QPushButton::clicked, this, [this] {
    RunCompScheduleViewer(this, veskJob(), veskModel(), veskSystemData(), false, true);
  });
  connect(btnSetProperties, &QPushButton::clicked, this, [this] { SetProperties(); });
  UpdateActions();
}

// The view lets go of the scene before the scene goes.
TFrameVeskCompFrameMemberEditor::~TFrameVeskCompFrameMemberEditor() { FrameOpenGLViewer->setDrawingObject(nullptr); }

// The frame behind the current member: a frame is its own source, an alternative leads to its
// source member, and other member types give null. Most actions here start from this result, so
// with another type current they do nothing.
VeskCompMemberClass* TFrameVeskCompFrameMemberEditor::FrameSourceMember() const {
  VeskCompMemberClass* c = currentMember();
  if (!c) return nullptr;
  if (c->memberType() == mt_CompFrame) return c;
  if (c->memberType() == mt_CompFrameAltGeo) return dynamic_cast<VeskCompMemberClass*>(c->sourceMember());
  return nullptr;
}

VeskCompFrameModelClass* TFrameVeskCompFrameMemberEditor::frameModel() const {
  VeskCompMemberClass* f = FrameSourceMember();
  return f ? dynamic_cast<VeskCompFrameModelClass*>(f->frameModel()) : nullptr;
}

void TFrameVeskCompFrameMemberEditor::UpdateActions() {
  VeskCompMemberClass* frame = FrameSourceMember();
  VeskCompFrameModelClass* fm = frameModel();
  VeskCompMemberClass* c = currentMember();
  VeskCompModelClass* model = compModel();
  const bool both = frame && fm;
  // Looks for at least one alternative made from this frame; "Delete all" has nothing to do
  // without one.
  bool hasAlternatives = false;
  if (frame && model)
    for (const auto& m : model->memberList())
      if (m->memberType() == mt_CompFrameAltGeo && m->sourceMember() == frame) hasAlternatives = true;
  btnCreateMember->setEnabled(both);
  ActionCreateMember->setEnabled(both);
  btnCreateMembers->setEnabled(both);
  // Only an alternative can be deleted here, and the source frame itself cannot. DeleteMember
  // repeats the test.
  btnDeleteMember->setEnabled(c && c->memberType() == mt_CompFrameAltGeo);
  btnDeleteAll->setEnabled(hasAlternatives);
  btnWeldSpans->setEnabled(frame != nullptr);
  btnSetRestraints->setEnabled(c && c->validToDraw() && HasCompDialog(VeskCompDialogSet::MemberRestraints) &&
                               inputEditor);
  // A member with a single span has no order to reverse.
  btnReverseOrder->setEnabled(both && c && c->GetNumberOfMemberXYSpans(true) > 1);
  btnSelectBySection->setEnabled(fm && fm->numberOfSections() > 0);
  btnSetProperties->setEnabled(fm != nullptr);
  // The span viewer shows one span, so none or several selected spans disable it. ShowSpanViewer
  // tests the same condition.
  ActionSpanProperties->setEnabled(both && fm->numberOfSelectedMemberSpans() == 1);
  ActionClearSelection->setEnabled(fm != nullptr);
}

void TFrameVeskCompFrameMemberEditor::RefreshControls() {
  TFrameCompSpanMemberEditorBase::RefreshControls();
  const bool shown = frameModel() && FrameSourceMember();
  FrameOpenGLViewer->setEnabled(shown);
  FrameOpenGLViewer->setVisible(shown);
  if (FrameSourceMember()) {
    FrameOpenGLViewer->setListedOpenGLModes(OpenGLModeBit(mt_Select) | OpenGLModeBit(mt_Spin) |
                                            OpenGLModeBit(mt_InOut) | OpenGLModeBit(mt_Reset) |
                                            OpenGLModeBit(mt_SelectWindow));
    if (veskSystemData()) {
      QPalette p = lvAvaliableMarks->palette();
      p.setColor(QPalette::Base, StoredTColorToQColor(veskSystemData()->systemData.MarkListBackgroundColour, p));
      lvAvaliableMarks->setPalette(p);
    }
    CaptionShowOptions();
    FillMemberList(currentMember());
    // Normally the current member's spans are selected to show which ones it uses. After a
    // creation the spans have been deselected on purpose, so the flag skips this once and is then
    // lowered.
    if (NewMemberCreated)
      NewMemberCreated = false;
    else if (VeskCompFrameModelClass* fm = frameModel(); fm && currentMember())
      fm->SelectMemberSpans(currentMember()->markName());
  } else {
    p_Filling = true;
    lvAvaliableMarks->clear();
    p_Filling = false;
    lbMarkName->setText(QStringLiteral("No member"));
  }
  UpdateActions();
  // Lowered last, so that handlers testing this flag stay quiet until the controls agree with the
  // model.
  IgnoreNotifyEvent = false;
}

void TFrameVeskCompFrameMemberEditor::RefreshMemberList() {
  FillMemberList(currentMember());
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::RefreshOnScaleChange() {
  // The stored drawing data must be discarded first, or the redraw would use what was built for
  // the old scale.
  if (VeskCompFrameModelClass* fm = frameModel()) fm->ResetOpenGL();
  RefreshDrawings();
}

void TFrameVeskCompFrameMemberEditor::RefreshDrawings() {
  // Locked drawings leave the scene, the view and the buttons as they are. Actions that must
  // refresh their buttons in any case therefore call UpdateActions themselves after
  // RefreshDrawings.
  if (veskSystemData() && veskSystemData()->systemData.LockDrawings) return;
  VeskCompFrameModelClass* fm = frameModel();
  // A scene belongs to one frame model. When another model becomes current, the viewer is detached
  // before the assignment destroys the scene it was pointing to.
  if (!p_Scene || !p_Scene->Shows(fm)) {
    FrameOpenGLViewer->setDrawingObject(nullptr);
    p_Scene = fm ? std::make_unique<FrameModelScene>(fm) : nullptr;
  }
  FrameOpenGLViewer->setVeskSystemData(veskSystemData());
  FrameOpenGLViewer->setDrawingObject(p_Scene.get());
  FrameOpenGLViewer->setVisible(fm != nullptr);
  // A different frame model gets fresh drawing data and a refresh with true. For the same model
  // the eye point of a mirrored view is taken over if there is one; otherwise the view is
  // refreshed with false.
  if (fm != p_LastFrameModel) {
    p_LastFrameModel = fm;
    if (fm) fm->ResetOpenGL();
    FrameOpenGLViewer->Refresh3DView(true);
  } else if (p_MirrorView) {
    FrameOpenGLViewer->SetEyePoint(*p_MirrorView);
  } else {
    FrameOpenGLViewer->Refresh3DView(false);
  }
  UpdateActions();
}

// Rebuilds the list from the frame's alternatives and also sets the model's current member, so
// callers rely on it for more than display.
void TFrameVeskCompFrameMemberEditor::FillMemberList(VeskCompMemberClass* current) {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* frame = FrameSourceMember();
  p_Filling = true;
  lvAvaliableMarks->clear();
  VeskCompMemberClass* first = nullptr;
  if (model && frame)
    for (const auto& m : model->memberList()) {
      // The source frame is not listed, nor are alternatives that belong to other frames.
      if (m->memberType() != mt_CompFrameAltGeo || m->sourceMember() != frame) continue;
      auto* cm = static_cast<VeskCompMemberClass*>(m.get());
      if (!first) first = cm;
      frame_ui::AddMemberItem(lvAvaliableMarks, cm);
    }
  if (model && frame) {
    // With no member asked for, the first alternative in model order becomes current, or the frame
    // itself when it has none. For alternatives A and B, a null argument selects A.
    if (!current) current = first ? first : frame;
    model->setCurrentMember(current);
  }
  VeskCompMemberClass* c = currentMember();
  frame_ui::SelectMemberItem(lvAvaliableMarks, c);
  p_Filling = false;
  UpdateMarkListIcons();
  lbMarkName->setText(c ? c->markName() : QStringLiteral("No member"));
}

bool TFrameVeskCompFrameMemberEditor::CheckHeadings() {
  // The check is given a callback, so that the owner can be notified from within it.
  CompHeadingCheck check{inputEditor, QStringLiteral("Importing_Frame_Data"), true, [this] { Notify(onRefreshMember); }};
  return CheckLoadCombinationHeadings(check, currentMember());
}

void TFrameVeskCompFrameMemberEditor::SelectChosenSpans(VeskCompMemberClass& chosen) {
  if (VeskCompFrameModelClass* fm = frameModel()) {
    // The spans are found by the member's mark name. The list of selected items and the drawing
    // data are brought up to date afterwards, but the redraw is left to the caller.
    fm->SelectMemberSpans(chosen.markName());
    fm->UpdateSelectedItems();
    fm->ResetOpenGL();
  }
}

void TFrameVeskCompFrameMemberEditor::ShowChosenMember(VeskCompMemberClass&) {
  UpdateMarkListIcons();
  Notify(onRefreshMember);
  RefreshDrawings();
}

void TFrameVeskCompFrameMemberEditor::PickObject(Qt::KeyboardModifiers shift, int selectionName) {
  VeskCompFrameModelClass* fm = frameModel();
  if (!FrameSourceMember() || !fm) return;
  // While the camera is being moved, a click belongs to that movement and must not change the
  // selection.
  if (FrameOpenGLViewer->openGLControl().Camera().MoveMode() != mNone) return;
  // Without Shift the old selection is cleared before the toggle below, so the picked span always
  // ends up selected, even if it was selected before. With Shift the others stay and a second pick
  // of the same span deselects it.
  if (!(shift & Qt::ShiftModifier)) fm->SetSpansSelected(false);
  if (VeskCompFrameMemberSpanClass* span = p_Scene ? p_Scene->SpanOfPick(selectionName) : nullptr) {
    span->setSelected(!span->selected());
    fm->ResetOpenGL();
  }
  fm->UpdateSelectedItems();
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::GiveDefaults(VeskCompMemberClass& member) {
  VeskCompFrameModelClass* fm = frameModel();
  VeskSystemDataClass* s = veskSystemData();
  // The loads come from the frame model and are updated even without system data; the support,
  // restraint and rigid defaults are read from that data and are skipped without it.
  if (fm) fm->UpdateMemberLoadData(member, s);
  if (!s) return;
  member.UpdateDefaultSupportMaterialData(true, s);
  member.UpdateDefaultRestraintsData(true, s);
  member.UpdateDefaultRigidData(true, s);
}

// Makes one alternative member from the whole span selection, whereas CreateMembers makes one from
// each selected span.
void TFrameVeskCompFrameMemberEditor::CreateMember() {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* frame = FrameSourceMember();
  VeskCompFrameModelClass* fm = frameModel();
  if (!model || !frame || !fm) return;
  // The list of selected items must match the span flags before the selection is validated against
  // the spans the frame's members already use.
  fm->UpdateSelectedItems();
  if (!fm->ValidateSelecton(model->spansUsed(frame), true)) return;
  // On the stack only when a member was made: Undo of an add that made
  // none would remove the member current then.
  VeskPendingEditCommand command;
  if (updateUndoRedo) command.Begin(veskModel(), uret_AddMember);
  VeskCompMemberClass* added = frame->CreateAndAddNewMember(false);
  if (added) {
    SortMembers();
    // Set before the owner is notified, because a refresh of the controls in answer to that would
    // otherwise select the new member's spans again.
    NewMemberCreated = true;
    // Makes the new member current. This and the defaults must come before the notification, since
    // the owner may calculate the current member in reply, as the window below does.
    FillMemberList(added);
    GiveDefaults(*added);
    Notify(onRefreshMember);
    fm->SetSpansSelected(false);
    fm->UpdateSelectedItems();
    // The spans' properties depend on which members use them, so they are updated once the new
    // member is in place.
    fm->UpdateMemberSpansProperties();
    UpdateMarkListIcons();
    RefreshDrawings();
  }
  // Reached whether or not a member was made; the first argument decides if the command is kept.
  command.Finish(added != nullptr, UndoRedoCopiesOf(veskSystemData()));
  UpdateActions();
}

// Makes one member from each selected span, front span first, and stops at the first span that
// fails. All members made share one undo command.
void TFrameVeskCompFrameMemberEditor::CreateMembers() {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* frame = FrameSourceMember();
  VeskCompFrameModelClass* fm = frameModel();
  if (!model || !frame || !fm) return;
  fm->UpdateSelectedItems();
  if (!fm->ValidateSelectonMC(model->spansUsed(frame), true)) return;
  // With the old statuses cleared, mst_Add marks just the members made in this run by the time the
  // command finishes.
  for (const auto& m : model->memberList()) m->setStatusType(mst_Normal);
  // One step for the members made, none when the first span fails.
  VeskPendingEditCommand command;
  if (updateUndoRedo) command.Begin(veskModel(), uret_AddMembers);
  int created = 0;
  VeskCompMemberClass* last = nullptr;
  // The loop always works on the front span, so CreateAndAddNewMember(true) must take that span
  // out of the selection for the loop to move on and end.
  while (fm->hasSelectedSpans()) {
    const VeskCompFrameMemberSpanClass* span = fm->selectedSpans().front();
    // Copied before the member is made, so that the failure message does not depend on the span
    // afterwards.
    const QString spanName = span->name();
    QString failure;
    // Each reason for failure is thrown to the one catch below, which ends the run. The length
    // test is written as a negated "at least 1", so that a length that is not a number fails as
    // well; 0.4 is refused and 1 is accepted.
    try {
      // Coincident or missing end nodes give no span to design.
      if (!span->INode() || !span->JNode() || !(span->spanLength() >= 1)) throw std::runtime_error("no length");
      VeskCompMemberClass* added = frame->CreateAndAddNewMember(true);
      if (!added) throw std::runtime_error("no member");
      // A span the frame could not measure leaves the member without spans.
      if (added->spanList().isEmpty()) {
        // The member has already been added to the model, so it is taken out again and the
        // remaining alternatives are renumbered before the failure is reported.
        model->RemoveMember(added, false);
        model->UpdateAlternativeIndexes(frame);
        throw std::runtime_error("no geometry");
      }
      // Given only once the member is known to have spans.
      GiveDefaults(*added);
      added->setStatusType(mst_Add);
      last = added;
      ++created;
    } catch (const std::exception&) {
      failure = spanName;
    }
    // If the third of five spans fails, the first two members stay, the message reports 2, and the
    // last two spans are not tried.
    if (!failure.isNull()) {
      // The members made so far stay, under the one undo command.
      ShowMessageNoDimmer(QStringLiteral("No member could be created from span ") + failure +
                              QStringLiteral(".\r\nMembers created before it: ") + QString::number(created) +
                              QStringLiteral("."),
                          helpKeyword);
      break;
    }
  }
  // Must run before the statuses are reset below, while the new members still carry mst_Add.
  command.Finish(created > 0, UndoRedoCopiesOf(veskSystemData()));
  for (const auto& m : model->memberList()) m->setStatusType(mst_Normal);
  if (created > 0) {
    SortMembers();
    NewMemberCreated = true;
    // The last member made becomes the current one. The sort comes first, because the list follows
    // the model's order.
    FillMemberList(last);
    UpdateMarkListIcons();
    Notify(onRefreshMember);
    fm->SetSpansSelected(false);
    fm->UpdateSelectedItems();
    fm->UpdateMemberSpansProperties();
    RefreshDrawings();
  }
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::DeleteMember() {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* c = currentMember();
  VeskCompMemberClass* frame = FrameSourceMember();
  if (!model || !c || !frame || c->memberType() != mt_CompFrameAltGeo) return;
  // The question is asked only when the settings want it; without system data the member is
  // deleted at once.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("the mark '") + c->markName() +
                                          QStringLiteral("'?\n(Deleted mark will be permenantly erased!)")),
                    VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  // Pushed while the member is still in the model, so that the command can hold the state before
  // the deletion. It can be null, hence the test before the redo value is set.
  VeskCommonEditObjectCommand* command =
      frame_ui::PushMemberCommand(updateUndoRedo, veskModel(), veskSystemData(), uret_EraseMember);
  VeskCompFrameModelClass* fm = frameModel();
  // Nothing below uses the removed member. The alternatives left are renumbered to close the gap.
  model->RemoveMember(c, false);
  model->UpdateAlternativeIndexes(frame);
  if (fm) fm->UpdateMemberSpansProperties();
  // FillMemberList finds the frame through the current member, so the frame must be current before
  // the call. The null argument then moves on to the first remaining alternative, or stays with
  // the frame if there is none.
  model->setCurrentMember(frame);
  FillMemberList(nullptr);
  // Taken after the new current member has been chosen, so the redo state includes that choice.
  if (command) command->SetRedoValue(veskModel());
  Notify(onRefreshMember);
  RefreshDrawings();
}

// Removes all alternatives of the frame under one undo command; the frame itself stays.
void TFrameVeskCompFrameMemberEditor::DeleteAll() {
  VeskCompModelClass* model = compModel();
  VeskCompMemberClass* frame = FrameSourceMember();
  if (!model || !frame) return;
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete &&
      MessageDialog(ConfirmDeleteQuestion(QStringLiteral("all members from '") + frame->markName() +
                                          QStringLiteral("'?")),
                    VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  VeskCommonEditObjectCommand* command = nullptr;
  if (updateUndoRedo) {
    // Only the alternatives about to go are marked mst_Erase, and the marks are set before the
    // command takes its undo value. Members left marked from earlier work would blur that, so all
    // are reset first.
    for (const auto& m : model->memberList()) m->setStatusType(mst_Normal);
    model->SetMemberStatusTypeForAlternativeMembers(frame, mt_CompFrameAltGeo, mst_Erase);
    command = VeskModuleUndoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_EraseMembers),
        UndoRedoCopiesOf(veskSystemData()));
    command->SetUndoValue(veskModel());
  }
  // Must be found out before the removal, after which the current member may be one of those
  // removed.
  const bool alternativeCurrent = currentMember() != frame;
  VeskCompFrameModelClass* fm = frameModel();
  model->RemoveAlternativeMembersFor(frame, mt_CompFrameAltGeo);
  // Puts the current member back on the frame, so that the frame and its model can still be found
  // by the calls below.
  if (alternativeCurrent) model->setCurrentMember(frame);
  if (fm) fm->UpdateMemberSpansProperties();
  FillMemberList(currentMember());
  Notify(onRefreshMember);
  if (command) command->SetRedoValue(veskModel());
  // The erase marks served only the command, and members must not carry a status into the next
  // one.
  for (const auto& m : model->memberList()) m->setStatusType(mst_Normal);
  RefreshDrawings();
}

bool TFrameVeskCompFrameMemberEditor::CanReverse(const VeskCompMemberClass&) const { return frameModel() != nullptr; }

// The member is rebuilt from its spans the other way and its loads follow.
void TFrameVeskCompFrameMemberEditor::ReverseSpans(VeskCompMemberClass& member) {
  // Used without a null test: CanReverse has to be asked first, and it is true only when there is
  // a frame model.
  VeskCompFrameModelClass* fm = frameModel();
  // The loads are updated after the reversal, because they have to follow the new span order.
  fm->ReverseSpanOrder(member);
  fm->UpdateMemberLoadData(member, veskSystemData());
}

void TFrameVeskCompFrameMemberEditor::SetProperties() {
  VeskCompFrameModelClass* fm = frameModel();
  if (!fm) return;
  TFormVeskCompFrameModelPropertiesEditor dialog(this);
  dialog.frameModel = fm;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  dialog.exec();
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::SelectBySection() {
  VeskCompFrameModelClass* fm = frameModel();
  if (!fm) return;
  TFormVeskCompFrameSectionEditor dialog(this);
  dialog.frameModel = fm;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // Only an accepted dialog replaces the span selection with the spans of the chosen sections. The
  // redraw below runs after a cancel too.
  if (dialog.exec() == QDialog::Accepted) {
    fm->SetSpansSelected(false);
    fm->SelectSpansForSelectedSections();
    fm->ResetOpenGL();
  }
  fm->SetToRedraw();
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::ShowSpanViewer() {
  VeskCompFrameModelClass* fm = frameModel();
  // selectedMemberSpan() stands for the selection as a whole, which is clear only when exactly one
  // span is selected.
  if (!fm || fm->numberOfSelectedMemberSpans() != 1) return;
  TFormVeskCompFrameMemberSpanViewer viewer(this);
  viewer.frameModel = fm;
  viewer.frameMemberSpan = fm->selectedMemberSpan();
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  viewer.exec();
}

void TFrameVeskCompFrameMemberEditor::ClearSelection() {
  if (VeskCompFrameModelClass* fm = frameModel()) {
    fm->SetSpansSelected(false);
    fm->UpdateSelectedItems();
    fm->ResetOpenGL();
  }
  FrameOpenGLViewer->Refresh3DView(false);
  UpdateActions();
}

void TFrameVeskCompFrameMemberEditor::DiscardDrawing() {
  if (VeskCompFrameModelClass* fm = frameModel()) fm->ResetOpenGL();
}

// ---- the window ----

TFormVeskCompFrameMemberEditor::TFormVeskCompFrameMemberEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompFrameMemberEditor"));
  setWindowTitle(QStringLiteral("Frame member editor"));
  setMinimumSize(1200, 740);
  helpKeyword = QStringLiteral("Importing_Frame_Data");
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(0, 0, 0, 0);
  frame = new TFrameVeskCompFrameMemberEditor(PanelMain);
  layout->addWidget(frame);
}

// Connects the editor to its owner. The callbacks are set before InitialiseData, so they are in
// place for any notification raised while the frame is filled.
void TFormVeskCompFrameMemberEditor::InitialiseFrame(TFrameVeskCompInputEditor* inputEditor) {
  editor = inputEditor;
  frame->inputEditor = inputEditor;
  frame->onCalculate = [this] {
    CalculateCurrentMember();
    frame->RefreshDrawings();
  };
  // This copies the function, so both events calculate and redraw; assigning onCalculate later
  // would not change onRefreshMember.
  frame->onRefreshMember = frame->onCalculate;
  frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
}

void TFormVeskCompFrameMemberEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskObjectClass*>(veskModel())) {
    // The undo value is taken as the window opens, before any edit made in it, so the command
    // holds the members as they were then.
    auto* command =
        undoController().DoCommand(std::make_unique<VeskEditorsCommand>(model, urest_VeskCompMFMembers), undoLimit());
    command->SetUndoValue(model);
  }
}

// Calculates the current member and passes the outcome on to its frame. The calculation must come
// first, since the status tested below is its result.
void TFormVeskCompFrameMemberEditor::CalculateCurrentMember() {
  if (editor) editor->CalculateMember();
  VeskCompMemberClass* frameMember = frame->FrameSourceMember();
  VeskCompMemberClass* c = frame->currentMember();
  // Only a passed calculation may influence which member is critical for the frame and the
  // properties shown on its spans. The icons are updated either way, so a failure shows in the
  // list too.
  if (frameMember && c && c->calculationStatus() == cst_CalculationPass) {
    frameMember->UpdateCriticalMember();
    if (VeskCompFrameModelClass* fm = frame->frameModel()) fm->UpdateMemberSpansProperties();
  }
  frame->UpdateMarkListIcons();
}
