/*
 * Carries out the mark operations of an input editor on p_ModuleModel and leaves dialogs, lists
 * and drawing to virtual hooks. Operations that change the set of marks go through the shared undo
 * controller, taking an undo value before the change and a redo value after it, then sort or
 * select and show the current mark. FirstShow and p_CalculationDue hold back single-mark
 * calculation until the run for showing is done. Model and settings may be null, and the methods
 * then do nothing or use a default.
 */
#include "VeskInputEditorCore.h"

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonEditStringCommand.h"
#include "VeskHotKey.h"
#include "VeskInputCheck.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"

// One controller for the whole process, created on first use. Editors that keep this default share
// a single history, so clearing it from one of them clears it for the others.
TController& VeskModuleUndoController() {
  static TController controller;
  return controller;
}

VeskInputEditorCoreClass::VeskInputEditorCoreClass() : p_Undo(&VeskModuleUndoController()) {}

VeskInputEditorCoreClass::~VeskInputEditorCoreClass() = default;

void VeskInputEditorCoreClass::SetEditorData(IVeskJobModel* jobModel, VeskSystemDataClass* settings) {
  p_JobModel = jobModel;
  p_Settings = settings;
}

VeskMemberClass* VeskInputEditorCoreClass::currentMember() const {
  return p_ModuleModel ? p_ModuleModel->currentMember() : nullptr;
}

// The mark selected in the list has to be the model's current mark. With nothing selected, or
// while the two differ, editing actions are off and cannot hit a mark other than the one the user
// sees selected.
bool VeskInputEditorCoreClass::CanEditMember() const {
  VeskMemberClass* current = currentMember();
  return current && selectedMember() == current;
}

// Just answers and changes nothing, so it can be asked as often as a menu opens.
bool VeskInputEditorCoreClass::ActionEnabled(VeskMarkAction action) const {
  const VeskMemberClass* current = currentMember();
  // Without a current mark kind is -1, which matches none of the kinds tested below. A true edit
  // implies a current mark, so the cases that test edit first may use the pointer.
  const int kind = current ? int(current->memberType()) : -1;
  const bool edit = CanEditMember();
  switch (action) {
    case VeskMarkAction::AddNewMember:
      return p_ModuleModel && hasNewMemberForm();
    case VeskMarkAction::AddNewAlternative:
      return edit && kind != mt_CompFrame && kind != mt_CompFrameAltGeo;
    case VeskMarkAction::CopyCurrentMember:
      return edit && kind != mt_CompFrameAltGeo && hasCopyMemberForm();
    case VeskMarkAction::DeleteMembers:
      return p_ModuleModel && p_ModuleModel->numberOfMembers() > 0 && hasDeletedMarksEditor();
    // Counts the deleted marks and not the live ones, so recovering stays possible when the last
    // live mark has been deleted.
    case VeskMarkAction::RecoverDeletedMembers:
      return p_ModuleModel && p_ModuleModel->numberOfDeletedMembers() > 0 && hasDeletedMarksEditor();
    case VeskMarkAction::DeleteCurrentMember:
    case VeskMarkAction::EraseCurrentMember:
    case VeskMarkAction::RenameCurrentMember:
    case VeskMarkAction::MarkBitmap:
    case VeskMarkAction::LockMembers:
      return edit;
    case VeskMarkAction::RefreshAlternatives:
      return edit && (current->isAlternative() || current->hasAlternative());
    case VeskMarkAction::MakePrimaryMember:
      return edit && (kind == 1 || kind == 2 || kind == 6 || kind == 7 || kind == 10 || kind == 12);
    case VeskMarkAction::FullExpandMarks:
      // Needs at least two marks, as a single one has nothing beneath it to open or close.
      return p_ModuleModel && p_ModuleModel->numberOfMembers() > 1;
    case VeskMarkAction::MarkStatusLegend:
      return hasStatusLegend();
    case VeskMarkAction::ShortcutNotes:
      return hasNotesEditor();
    case VeskMarkAction::EditDescriptions:
      return p_ModuleModel && p_ModuleModel->commonDataCollection() && p_Settings;
    case VeskMarkAction::ScheduleList:
      return p_ModuleModel && hasScheduleListEditor();
    case VeskMarkAction::ScheduleEditors:
      return false;
    case VeskMarkAction::MarkViewOptions:
      return edit && currentMember() && hasMemberViewOptionsEditor();
    case VeskMarkAction::MembersViewOptions:
      return edit && hasMembersViewOptionsEditor();
    case VeskMarkAction::MembersSchedules:
      return p_ModuleModel && p_Settings && hasMembersScheduleEditor();
    case VeskMarkAction::SaveAsDefaultModel:
      return edit && hasMemberModelEditor();
  }
  return false;
}

// The caption names what the next click will do, not the present state, because LockMembers
// toggles the current mark.
QString VeskInputEditorCoreClass::LockCaption() const {
  const VeskMemberClass* current = currentMember();
  return current && current->locked() ? QStringLiteral("Unlock current mark") : QStringLiteral("Lock current mark");
}

// Order 0 applies when the module has no settings.
int VeskInputEditorCoreClass::displayInOrder() const {
  return p_ModuleSettings && p_ModuleSettings->applicationSettings()
             ? p_ModuleSettings->applicationSettings()->displayInOrder()
             : 0;
}

int VeskInputEditorCoreClass::undoLimit() const {
  return UndoRedoCopiesOf(p_Settings);
}

void VeskInputEditorCoreClass::SortMembers() {
  if (p_ModuleModel) p_ModuleModel->SortMemberList(displayInOrder());
}

// Gives a new current mark after a removal. The result can be null, for example without a model,
// and callers must accept that.
VeskMemberClass* VeskInputEditorCoreClass::LastEditedOrFirstMember() const {
  if (!p_ModuleModel) return nullptr;
  VeskMemberClass* member = p_ModuleModel->GetLastEditedMember();
  return member ? member : p_ModuleModel->GetFirstUndeletedMember();
}

// An editor without a name dialog refuses every name. RenameMember takes this as Cancel, so its
// loop ends at once.
bool VeskInputEditorCoreClass::AskMarkName(const QString&, const QString&, const QString&, QString&) { return false; }

// ---- showing and calculating ----

void VeskInputEditorCoreClass::DoShowFrame() {
  // Postpones the calculation once: the request is cleared and turned into p_CalculationDue, which
  // RunDueCalculation picks up later. Until then ShowCurrentMember refreshes its views but does
  // not calculate.
  if (p_CalculateAfterShowing) {
    // The current mark is shown once the run has calculated it.
    p_CalculateAfterShowing = false;
    p_CalculationDue = true;
    return;
  }
  CalculateOnShowing();
}

void VeskInputEditorCoreClass::RunDueCalculation() {
  // Once: the run lets events through for its Cancel.
  if (!p_CalculationDue || p_CalculationRunning) return;
  // p_CalculationDue is still set while the marks are being calculated, so it could not stop a
  // second call arriving through an event in that time. This flag does.
  p_CalculationRunning = true;
  CalculateOnShowing();
  p_CalculationRunning = false;
}

void VeskInputEditorCoreClass::CalculateOnShowing() {
  CalculateSourceMembers();
  // Neither asks nor shows: the showing is left to the end of this method, when both flags below
  // have been cleared.
  CalculateVeskModel(false, false);
  // ShowCurrentMember skips CalculateMember while a run is due or FirstShow is set. Both have to
  // be cleared before the mark is shown, or it would appear without its own calculation.
  p_CalculationDue = false;
  FirstShow = false;
  if (!currentMember()) return;
  ShowCurrentMemberAfterRun();
}

void VeskInputEditorCoreClass::ShowCurrentMemberAfterRun() {
  // Without settings the run counts as not failed, and the mark is simply shown.
  if (!p_Settings || !p_Settings->systemData.CalculateAllFailed) {
    ShowCurrentMember(0);
    return;
  }
  // The run's box names each mark it could not design with why: the mark
  // shown does not tell its own reason again in a second box, and what it
  // tells that the run's box does not is still told after it.
  QString own;
  {
    // Collects what showing the mark has to say. The braces end the collecting before the boxes
    // below are shown, so these are not collected themselves.
    const VeskKeptMessages kept;
    ShowCurrentMember(0);
    own = kept.last();
  }
  const QString run = CalculateAllFailedText();
  ShowInformationMessage(run);
  // The mark's own message is dropped when the run's text already contains it word for word.
  // Otherwise it follows in a second box.
  if (!own.isEmpty() && !run.contains(own)) ShowInformationMessage(own);
}

// Starts from one fixed sentence and adds a part for each cause that applies. With B1 and B2 not
// designed and marksLeftByStop at 1, the two names follow on lines of their own, then "1 mark is
// not calculated."
QString VeskInputEditorCoreClass::CalculateAllFailedText() const {
  QString text = QStringLiteral("Full calculation not completed.");
  const QStringList marks = p_ModuleModel ? p_ModuleModel->NotDesignedMarks() : QStringList();
  if (!marks.isEmpty())
    text += QStringLiteral("\r\nThese marks could not be designed:\r\n") + marks.join(QStringLiteral("\r\n"));
  if (marksLeftByStop > 0)
    text += QStringLiteral("\r\nThe calculation was stopped: %1 %2 not calculated.")
                .arg(marksLeftByStop)
                .arg(marksLeftByStop == 1 ? QStringLiteral("mark is") : QStringLiteral("marks are"));
  return text;
}

// With confirm the user is asked first and all marks are set to be calculated again. With refresh
// the current mark is shown and the outcome reported afterwards. If three marks are all calculated
// already, a call without confirm returns early, while one with confirm asks the question.
void VeskInputEditorCoreClass::CalculateVeskModel(bool confirm, bool refresh) {
  // Asked for by the user, every mark is analysed again, calculated or not:
  // otherwise "Re-analyze all of the marks" would do nothing once all were.
  const bool asked = confirm && p_ModuleModel && p_ModuleModel->numberOfMembers() > 0;
  if (!p_ModuleModel || (!asked && !p_ModuleModel->hasMemberToCalculate())) {
    // Nothing is left to run, so the failure flag of an earlier run is cleared. Otherwise
    // ShowCurrentMemberAfterRun would report that run again.
    if (p_Settings) p_Settings->systemData.CalculateAllFailed = false;
    return;
  }
  if (confirm && MessageDialog(QStringLiteral("Do you wish to re-analyse all of the marks?"),
                               VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return;
  // Comes after the answer, so saying No leaves the existing results valid.
  if (confirm) p_ModuleModel->SetToRecalculate();
  {
    // Only a run the user asked for shows the first mark that failed; any
    // other leaves the screen on its mark.
    const VeskCommonBaseModelClass::CurrentMemberHold hold(confirm ? nullptr : p_ModuleModel);
    CalculateAllMarks();
  }
  // Runs without refresh too, since the calculation may have changed the state the icons show.
  UpdateMarkListIcons();
  if (!refresh) return;
  // A run that stopped early is always reported: the delete prompt's
  // preference has nothing to do with it.
  ShowCurrentMemberAfterRun();
  DoAfterCalculateAll();
}

// The views of the current mark are refreshed even when there is no mark, so they can empty
// themselves. The number passed is not used at this level.
void VeskInputEditorCoreClass::ShowCurrentMember(int) {
  RefreshLockCaption();
  RefreshMemberBitmapViewer();
  RefreshFloatingMarkViewerData();
  // During the first show or while a run is due, CalculateOnShowing does the work, and calculating
  // here would do it a second time.
  if (currentMember() && !FirstShow && !p_CalculationDue) CalculateMember();
}

void VeskInputEditorCoreClass::DoOnUndoRedo() {
  DoBeforeUndoRedoRefresh();
  // An undo or redo may have changed names or indexes, so the marks are sorted again. The list is
  // redrawn when SortMemberList reports true.
  if (p_ModuleModel && p_ModuleModel->SortMemberList(displayInOrder())) RefreshMarkList();
  ShowCurrentMember(0);
  FirstShow = false;
}

void VeskInputEditorCoreClass::DoAfterModelLoaded() {
  if (GetHasMissingData()) {
    // The progress display is ended before the user is asked for the missing data, as in the frame
    // it keeps a wait cursor up.
    DoFreeProgress();
    UpdateAllMissingProperties();
  }
  RefreshEditorData();
  RefreshFloatingMarkViewerData();
}

void VeskInputEditorCoreClass::RefreshAfterLibraryEdit() {
  RefreshMarkList();
  // The source members are calculated before the marks, in the same order as in
  // CalculateOnShowing.
  CalculateSourceMembers();
  CalculateVeskModel(false, true);
  DoResetHoldCalculation();
  EnableControls();
}

void VeskInputEditorCoreClass::RefreshOnSystemOptionsChanged() {
  if (p_ModuleModel && p_ModuleModel->SortMemberList(displayInOrder())) RefreshMarkList();
}

void VeskInputEditorCoreClass::RefreshOnUserColorsChanged() {
  if (p_ModuleModel) p_ModuleModel->SetToRedraw();
}

void VeskInputEditorCoreClass::FormKeyUp(int key, bool shift, bool ctrl, bool alt) {
  if (isInitialising() || !p_Settings || !p_ModuleSettings) return;
  const VeskHotKeyClass* hotKey = p_Settings->FindHotKey(key, shift, ctrl, alt);
  // A key has to pass two tests: it must be a known hot key in the settings, and the module must
  // list that kind in its own set.
  if (!hotKey || !p_ModuleSettings->hotKeySet().Contains(hotKey->keyType())) return;
  switch (hotKey->keyType()) {
    case hkt_Add:
      AddNewMember();
      break;
    case hkt_Copy:
      // Repeats the enabling rule of the copy action, because a key press does not pass through
      // the action. The test for a copy form is made inside CopyCurrentMember.
      if (CanEditMember() && currentMember()->memberType() != mt_CompFrameAltGeo) CopyCurrentMember();
      break;
    case hkt_Delete:
      if (CanEditMember()) DeleteEraseCurrentMember(true);
      break;
  }
}

void VeskInputEditorCoreClass::SelectCurrentMember() {
  if (!p_ModuleModel) return;
  p_ModuleModel->setLastMember(currentMember());
  ShowCurrentMember(0);
  // Without settings the marks are shown as a plain list.
  const bool tree = p_Settings && p_Settings->systemData.ShowMarksInTreeView;
  if (tree)
    ShowMarksAsTree();
  else
    ShowMarksAsList();
}

// ---- adding and copying ----

void VeskInputEditorCoreClass::AddNewMember() {
  // Asked first, so a refusal ends the method before a form opens or initialModel changes.
  if (!SetLoadHeadings()) return;
  if (!p_ModuleModel || !hasNewMemberForm()) return;
  initialModel = false;
  // The form returns null when no mark was made. The activation hook below is called in either
  // case.
  if (VeskMemberClass* mark = RunNewMemberForm(currentMember())) DoAfterNewMember(mark);
  DoOnActivateMDTime();
}

void VeskInputEditorCoreClass::DoAfterNewMember(VeskMemberClass* mark) {
  DoResetHoldCalculation();
  // Sorting comes before selecting, since the new mark's place in the list depends on the order.
  // Selecting comes before showing, so list and editor agree on the mark.
  SortMembers();
  SelectMarkInList(mark);
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  DoAfterAddMember();
}

void VeskInputEditorCoreClass::AddNewAlternativeMember(MemberTypeSet memberType) {
  if (!SetLoadHeadings()) return;
  VeskMemberClass* current = currentMember();
  if (!current) return;
  // An alternative of an alternative is attached to the common source, so alternatives stay one
  // level deep. If the current mark is an alternative of B1, the new one becomes another
  // alternative of B1.
  VeskMemberClass* source = current->isAlternative() && current->sourceMember() ? current->sourceMember() : current;
  // The count is taken before adding, so the source can reach MaxAlternativeMarks but not pass it.
  if (p_ModuleModel->NumberOfAlternativeMembers(source, false) < MaxAlternativeMarks)
    CreateAlternativeMember(source, memberType);
  else
    ShowErrorMessage(TooManyAlternativesMessage());
  DoOnActivateMDTime();
}

void VeskInputEditorCoreClass::CreateAlternativeMember(VeskMemberClass* source, MemberTypeSet memberType) {
  VeskCommonBaseModelClass* model = p_ModuleModel;
  if (!model || !source) return;
  model->RenumberComponents();
  // The controller takes ownership of the command and returns a plain pointer, which is used just
  // to fill in its two values.
  auto* command = undoController().DoCommand(std::make_unique<VeskCommonEditObjectCommand>(p_JobModel, uret_AddMember),
                                             undoLimit());
  // Has to come before the first change to be undone. Its counterpart SetRedoValue comes after the
  // last one, once the new mark is also the current one.
  command->SetUndoValue(p_JobModel);
  VeskMemberClass* member = model->CreateAndAddMember(false);
  if (!member) return;
  // Copies the source's properties first. The lines after it then set the new mark's own name,
  // source and type, and in the reverse order the copy could overwrite them.
  source->PastePropertiesTo(member, true);
  member->setMarkName(model->GetNextAlternativeMemberMarkName(source->markName(), memberType));
  member->setSourceMember(source);
  member->setMemberType(memberType);
  member->SetMemberScheduleIndex(source->memberScheduleIndex());
  if (p_Settings) member->setUserNameCreated(p_Settings->currentUserName());
  member->FixUp();
  model->UpdateAlternativeIndexes(source);
  model->setCurrentMember(member);
  command->SetRedoValue(p_JobModel);
  DoResetHoldCalculation();
  SortMembers();
  SelectMarkInList(member);
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
  DoAfterAddMember();
}

void VeskInputEditorCoreClass::CopyCurrentMember() {
  if (!SetLoadHeadings()) return;
  if (!p_ModuleModel || !hasCopyMemberForm() || !currentMember()) return;
  initialModel = false;
  VeskMemberClass* source = currentMember();
  // Filled in by the copy form, which lets the user take the alternatives along. It stays false if
  // the form does not set it.
  bool copyAlternative = false;
  if (VeskMemberClass* copy = RunCopyMemberForm(source, copyAlternative)) {
    if (copyAlternative) CopyAlternatives(source, copy);
    DoAfterCopyMember(currentMember());
  }
  DoOnActivateMDTime();
}

void VeskInputEditorCoreClass::SaveAsDefaultModel() {
  if (!SetLoadHeadings() || !currentMember() || !hasMemberModelEditor()) return;
  RunMemberModelEditor();
}

// The mark passed in is not used here: the model's current mark is selected and shown.
void VeskInputEditorCoreClass::DoAfterCopyMember(VeskMemberClass*) {
  DoResetHoldCalculation();
  SortMembers();
  SelectMarkInList(currentMember());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
}

// ---- deleting ----

void VeskInputEditorCoreClass::DeleteEraseCurrentMember(bool deleteMode) {
  if (!SetLoadHeadings()) return;
  VeskCommonBaseModelClass* model = p_ModuleModel;
  VeskMemberClass* current = currentMember();
  if (!model || !current) return;
  // When deleted marks are not saved, "delete" takes the same way as "erase", which is why the
  // question to the user is given this value too.
  const bool saveDeleted = p_Settings && p_Settings->systemData.SaveDeletedMarks;
  // CanDeleteMember is asked before the user is, so there is no question about a mark that cannot
  // go.
  bool go = CanDeleteMember(deleteMode);
  if (go && p_Settings && p_Settings->systemData.ConfirmToDelete)
    go = MessageDialog(ConfirmDeleteMarkQuestion(*current, deleteMode, saveDeleted), VeskMsgDlgType::mtConfirmation,
                       mbYes | mbNo) == mrYes;
  bool done = false;
  if (go && current->isAlternative() && current->sourceMember()) {
    // An alternative never goes to the deleted list.
    VeskMemberClass* source = current->sourceMember();
    auto* command = undoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(p_JobModel, uret_EraseMember), undoLimit());
    command->SetUndoValue(p_JobModel);
    model->RemoveMember(current, false);
    model->UpdateAlternativeIndexes(source);
    // Read after the removal, so it is the first of the alternatives that remain. If none does,
    // the source becomes the current mark.
    VeskMemberClass* first = model->GetFirstAlternativeMember(source);
    model->setCurrentMember(first ? first : source);
    command->SetRedoValue(p_JobModel);
    done = true;
  } else if (go && deleteMode && saveDeleted) {
    // Stores the name the mark had before RenameMember gives it another one for the deleted list.
    current->setMarkNameR(current->markName());
    // A deleted mark has to give up its name so that it can be used again. If the user cancels the
    // new name, the mark stays where it is.
    if (RenameMember(false)) {
      auto* command = undoController().DoCommand(
          std::make_unique<VeskCommonEditObjectCommand>(p_JobModel, uret_DeleteMember), undoLimit());
      command->SetUndoValue(p_JobModel);
      model->DeleteMember(current, true);
      // The current mark has just left the list, so a replacement is chosen before the redo value
      // is taken and becomes part of it.
      model->setCurrentMember(LastEditedOrFirstMember());
      command->SetRedoValue(p_JobModel);
      done = true;
    }
  } else if (go) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskCommonEditObjectCommand>(p_JobModel, uret_EraseMemberIncAlt), undoLimit());
    command->SetUndoValue(p_JobModel);
    model->RemoveMember(current, true);
    model->setCurrentMember(LastEditedOrFirstMember());
    command->SetRedoValue(p_JobModel);
    done = true;
  }
  if (done) DoAfterDeleteMember();
  DoOnActivateMDTime();
  // A model without marks leads straight to the form for a new one. This is tested after a
  // cancelled deletion as well.
  if (model->numberOfMembers() == 0) AddNewMember();
}

void VeskInputEditorCoreClass::DoAfterDeleteMember() {
  DoResetHoldCalculation();
  // The remembered copy source could be the mark that has just gone, so it is forgotten and no
  // later copy can refer to it.
  if (p_ModuleModel) p_ModuleModel->setCopyFromMember(nullptr);
  SelectMarkInList(currentMember());
  ShowCurrentMember(0);
  RefreshFloatingMarkViewerData();
}

void VeskInputEditorCoreClass::EditTemporaryDeletedMarks(bool deleteMode) {
  if (!p_ModuleModel || !hasDeletedMarksEditor()) return;
  // The name is remembered and not the pointer, because the editor may erase the member. If the
  // name is no longer found, the last edited or first mark takes over.
  const QString remembered = currentMember() ? currentMember()->markName() : QString();
  if (RunDeletedMarksEditor(deleteMode)) {
    VeskMemberClass* member = p_ModuleModel->GetMemberByMarkName(remembered);
    p_ModuleModel->setCurrentMember(member ? member : LastEditedOrFirstMember());
    // The dialog's changes cannot be undone, and nothing before them either.
    undoController().Clear();
    RefreshAfterLibraryEdit();
    // With no mark left the calculation may return before its refresh, so the empty state is shown
    // from here.
    if (!currentMember()) ShowCurrentMember(0);
  }
  DoOnActivateMDTime();
  if (p_ModuleModel->numberOfMembers() == 0) AddNewMember();
}

void VeskInputEditorCoreClass::EditMemberViewOptions() {
  if (!p_ModuleModel || !currentMember() || !hasMemberViewOptionsEditor()) return;
  if (RunMemberViewOptionsEditor()) SelectMarkInList(currentMember());
  DoOnActivateMDTime();
}

void VeskInputEditorCoreClass::EditMembersViewOptions() {
  if (!p_ModuleModel || !hasMembersViewOptionsEditor()) return;
  if (RunMembersViewOptionsEditor()) SelectMarkInList(currentMember());
  DoOnActivateMDTime();
}

void VeskInputEditorCoreClass::EditMembersSchedules() {
  if (!p_ModuleModel || !hasMembersScheduleEditor()) return;
  RunMembersScheduleEditor();
  if (VeskMemberClass* current = currentMember()) {
    // Orders from 50 up sort by schedule, so just these can be upset by an edit of the schedules.
    // With a lower order the marks keep their places.
    if (displayInOrder() >= 50) SortMembers();
    RefreshMarkList();
    // The mark is selected again because the list has just been refreshed.
    SelectMarkInList(current);
    RefreshEditorData();
    UpdateMarkListIcons();
  }
  DoOnActivateMDTime();
}

// ---- names ----

bool VeskInputEditorCoreClass::RenameMember(bool currentNaming) {
  VeskMemberClass* current = currentMember();
  if (!current) return false;
  // Alternatives take their names from the base mark through RenameAlternativeMembers, so a name
  // of their own would not last.
  if (current->isAlternative()) {
    ShowErrorMessage(QStringLiteral("You can not rename an alternative mark. Select the base mark and rename it.") +
                     QStringLiteral("\nAll alternative marks will be automatically renamed."));
    return false;
  }
  const QString caption = currentNaming ? QStringLiteral("Rename current mark") : QStringLiteral("Rename deleted mark to");
  const QString hint = QStringLiteral(
      "If you wish to re-use the mark name, then be sure to change to mark name before continuing eg B1 to B1_old.");
  // Kept outside the loop, so a name that was turned down is offered again for correction and need
  // not be typed anew.
  QString name = current->markName();
  // Ends with a valid name or with Cancel. ValidateMarkName has already told the user what is
  // wrong before the dialog opens again.
  for (;;) {
    if (!AskMarkName(caption, QStringLiteral("Mark new name"), hint, name)) return false;
    if (ValidateMarkName(name, current)) break;
  }
  SetMarkName(currentNaming, name);
  DoOnActivateMDTime();
  return true;
}

// Shows the reason itself, so callers need just the result. Without a model no name is valid.
bool VeskInputEditorCoreClass::ValidateMarkName(const QString& name, VeskMemberClass* mark) {
  if (!p_ModuleModel) return false;
  const QString error = MarkNameError(*p_ModuleModel, name, mark);
  if (error.isEmpty()) return true;
  ShowErrorMessage(error);
  return false;
}

void VeskInputEditorCoreClass::SetMarkName(bool asCommand, const QString& name) {
  VeskMemberClass* current = currentMember();
  if (!current) return;
  // Read before the name changes: the undo value and RenameAlternativeMembers both need the old
  // one.
  const QString old = current->markName();
  VeskCommonEditStringCommand* command = nullptr;
  // A rename that is part of a deletion passes false and so makes no undo step of its own.
  if (asCommand) {
    command = undoController().DoCommand(std::make_unique<VeskCommonEditStringCommand>(p_JobModel, uret_MarkName),
                                         undoLimit());
    command->SetUndoValue(old);
  }
  current->setMarkName(name);
  // Read back from the mark and not taken from the argument, so a redo restores the name as the
  // mark stored it.
  if (command) command->SetRedoValue(current->markName());
  p_ModuleModel->RenameAlternativeMembers(current, old);
  SortMembers();
  SelectMarkInList(current);
  RefreshFloatingMarkViewerData();
}

// ---- alternatives, locks, order, pictures ----

void VeskInputEditorCoreClass::RefreshCurrentMemberAlternatives() {
  if (p_ModuleModel) p_ModuleModel->RefreshAlternativeMembersMarkNames(currentMember());
}

void VeskInputEditorCoreClass::MakePrimaryMember() {
  if (!p_ModuleModel || !currentMember()) return;
  p_ModuleModel->MakePrimaryMember(currentMember());
  SortMembers();
  RefreshMarkList();
}

// For all marks the value is set as given. For the current mark the value is ignored and its lock
// is toggled, after which its alternatives are brought into line.
void VeskInputEditorCoreClass::LockMembers(bool all, bool value) {
  if (!p_ModuleModel) return;
  if (all) {
    for (const auto& m : p_ModuleModel->memberList()) m->setLocked(value);
  } else if (VeskMemberClass* current = currentMember()) {
    current->setLocked(!current->locked());
    current->UpdateAlternativeLock();
  }
  RefreshLockCaption();
  UpdateMarkListIcons();
  EnableControls();
}

void VeskInputEditorCoreClass::SetDisplayInOrder(int value) {
  // Stored before sorting because RefreshMarkList reads the order back through displayInOrder() to
  // set the ticks in the menu.
  if (p_ModuleSettings && p_ModuleSettings->applicationSettings())
    p_ModuleSettings->applicationSettings()->setDisplayInOrder(value);
  if (p_ModuleModel && p_ModuleModel->SortMemberList(value)) RefreshMarkList();
}

void VeskInputEditorCoreClass::SetFullExpandMarks(bool expand) {
  // The setting decides how the tree opens at the next first show, while the members' own flags
  // decide it now. Both are written so that they agree.
  if (p_ModuleSettings && p_ModuleSettings->applicationSettings())
    p_ModuleSettings->applicationSettings()->setFullExpandMarks(expand);
  if (p_ModuleModel)
    for (const auto& m : p_ModuleModel->memberList()) m->setExpanded(expand);
  ShowMarksAsTree();
}

// Stores the file name on the mark without an undo command, so the undo history does not take this
// change back.
void VeskInputEditorCoreClass::SetCurrentMarkBitmap(const QString& fileName) {
  if (VeskMemberClass* current = currentMember()) {
    current->setMemberBitmap(fileName);
    RefreshMemberBitmapViewer();
  }
}

void VeskInputEditorCoreClass::ClearCurrentMarkBitmap() {
  VeskMemberClass* current = currentMember();
  // Without a picture there is nothing to clear, and the viewer is spared a refresh.
  if (!current || current->memberBitmap().isEmpty()) return;
  current->setMemberBitmap(QString());
  RefreshMemberBitmapViewer();
}

void VeskInputEditorCoreClass::EditScheduleList() {
  // The editor runs as the last operand, so it opens just when the earlier tests pass, and a false
  // result from it ends the method.
  if (!p_ModuleModel || !hasScheduleListEditor() || !RunScheduleListEditor()) return;
  // Renumbering comes before sorting, so an order by schedule index works on the new numbers. The
  // list is then refreshed whether or not the sort moved a mark.
  p_ModuleModel->RenumberAndStoreScheduleSaveData();
  p_ModuleModel->SortMemberList(displayInOrder());
  RefreshMarkList();
}

void VeskInputEditorCoreClass::EditShortcutNotes() {
  if (hasNotesEditor()) RunNotesEditor();
}

void VeskInputEditorCoreClass::InsertShortcutNotes() {
  QString name;
  // The chooser opens after the checks, so the user is not asked for a note that could not be
  // inserted. An empty name is turned down, as it would leave a bare pair of tildes.
  if (!CanEditMember() || !hasNotesEditor() || !ChooseShortcutNote(name) || name.isEmpty()) return;
  // The note is inserted as a reference between tildes: the name Weld gives the line ~Weld~.
  InsertNoteLine(u'~' + name + u'~');
}

bool VeskInputEditorCoreClass::treeShown() const {
  return settings() ? settings()->systemData.ShowMarksInTreeView : false;
}

void VeskInputEditorCoreClass::ShowMarksOnInputErrors() {
  // Without input errors the list is not rebuilt. Otherwise it is shown again in the form the
  // settings ask for, tree or plain list.
  if (InputErrorCodes.IsEmpty()) return;
  if (treeShown())
    ShowMarksAsTree();
  else
    ShowMarksAsList();
}
