#pragma once
// What every module's input editor does alike, without its widgets: the
// calculation of the current mark and of all marks, the refresh after undo,
// loading and library edits, the hot keys, and the mark operations (add an
// alternative, copy, delete, erase, rename, lock, order). The editor frame
// (TFrameVeskInputEditor) derives from it and fills the hooks with its
// widgets; tests drive it through an editor of their own.
#include <QString>

#include "VeskCommonTypes.h"
#include "VeskUndoRedo.h"

class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskSystemCommonDataClass;
class VeskSystemDataClass;

// The undo controller every module window pushes its mark edits onto.
TController& VeskModuleUndoController();

// The actions of the editor's mark menu whose state the editor decides.
enum class VeskMarkAction {
  AddNewMember,
  AddNewAlternative,
  CopyCurrentMember,
  DeleteMembers,
  DeleteCurrentMember,
  EraseCurrentMember,
  RecoverDeletedMembers,
  RefreshAlternatives,
  RenameCurrentMember,
  MakePrimaryMember,
  MarkBitmap,
  LockMembers,
  FullExpandMarks,
  MarkStatusLegend,
  ShortcutNotes,
  EditDescriptions,
  ScheduleEditors,
  ScheduleList,
  SaveAsDefaultModel,
  MarkViewOptions,
  MembersViewOptions,
  MembersSchedules,
};

class VeskInputEditorCoreClass {
 public:
  VeskInputEditorCoreClass();
  virtual ~VeskInputEditorCoreClass();
  VeskInputEditorCoreClass(const VeskInputEditorCoreClass&) = delete;
  VeskInputEditorCoreClass& operator=(const VeskInputEditorCoreClass&) = delete;

  // ---- data ----
  // The job model, its module model of this module (none without one), the
  // settings and the module's part of them.
  void SetEditorData(IVeskJobModel* jobModel, VeskSystemDataClass* settings);
  IVeskJobModel* jobModel() const { return p_JobModel; }
  VeskSystemDataClass* settings() const { return p_Settings; }
  VeskCommonBaseModelClass* moduleModel() const { return p_ModuleModel; }
  void setModuleModel(VeskCommonBaseModelClass* model) { p_ModuleModel = model; }
  VeskSystemCommonDataClass* moduleSettings() const { return p_ModuleSettings; }
  void setModuleSettings(VeskSystemCommonDataClass* settings) { p_ModuleSettings = settings; }
  void setUndoController(TController* controller) { p_Undo = controller; }
  TController& undoController() const { return *p_Undo; }

  VeskMemberClass* currentMember() const;
  virtual VeskMemberClass* selectedMember() const { return nullptr; }
  bool CanEditMember() const;
  bool ActionEnabled(VeskMarkAction action) const;
  // "Unlock current mark" or "Lock current mark" after the current mark.
  QString LockCaption() const;
  int displayInOrder() const;

  bool FirstCreate = true;
  bool FirstShow = true;
  bool initialModel = true;

  // ---- hooks a module editor fills ----
  virtual bool isInitialising() const { return false; }
  virtual void RefreshMarkList() {}
  virtual void SelectMarkInList(VeskMemberClass* /*mark*/) {}
  virtual void DoAfterAddMember() {}
  virtual void SetMarkName(bool asCommand, const QString& name);
  virtual void DoAfterDeleteMember();
  virtual bool CanDeleteMember(bool /*deleteMode*/) { return true; }
  virtual void DoAfterNewMember(VeskMemberClass* mark);
  virtual void CreateAlternativeMember(VeskMemberClass* source, MemberTypeSet memberType);
  virtual void DoAfterCopyMember(VeskMemberClass* mark);
  virtual void CopyAlternatives(VeskMemberClass* /*from*/, VeskMemberClass* /*to*/) {}
  virtual void ShowCurrentMember(int flag);
  virtual void EnableControls() {}
  virtual bool SetLoadHeadings() { return true; }
  virtual int CalculateAllMarks() { return 0; }
  // What a run of every mark that did not finish says: and each mark it
  // could not design, with why, and how many it left not calculated when
  // the user stopped it.
  QString CalculateAllFailedText() const;
  // The marks the last run of every mark left not calculated because the
  // user stopped it (the module's CalculateAllMarks counts them).
  int marksLeftByStop = 0;
  // After a run: the current mark shown, then the run's box when it did not
  // finish, read over the mark it stopped on.
  void ShowCurrentMemberAfterRun();
  virtual bool GetHasMissingData() { return false; }
  virtual void CalculateSourceMembers() {}
  virtual void DoBeforeUndoRedoRefresh() {}
  virtual void DoAfterModelLoaded();
  virtual void ShowMarksAsList() {}
  virtual void ShowMarksAsTree() {}
  // Whether the user keeps the marks as a tree (the settings' choice).
  bool treeShown() const;
  // After input errors were found: the marks shown again as the user keeps them.
  void ShowMarksOnInputErrors();
  virtual void RefreshAfterLibraryEdit();
  virtual void DoAfterCalculateAll() {}
  virtual void RefreshCurrentMemberAlternatives();
  virtual void MakePrimaryMember();
  virtual void RefreshOnSystemOptionsChanged();
  virtual void RefreshOnUserColorsChanged();
  virtual void CalculateVeskModel(bool confirm, bool refresh);
  virtual void CalculateMember() {}
  virtual void DoOnUndoRedo();
  virtual void UpdateMarkListIcons() {}
  virtual void UpdateAllMissingProperties() {}
  virtual void RefreshEditorData() {}
  // The standard descriptions changed: the editor's description lists follow.
  virtual void UpdateDescriptionList() {}
  // Runs the mark's texts through the spell checker as one sequence.
  virtual void SpellCheck() {}
  // Key released with its modifiers; a hot key of a kind the module offers
  // adds, copies or deletes.
  virtual void FormKeyUp(int key, bool shift, bool ctrl, bool alt);

  // The events a module window listens to.
  virtual void DoOnActivateMDTime() {}
  virtual void DoResetHoldCalculation() {}
  virtual void DoCreateProgress() {}
  virtual void DoFreeProgress() {}
  virtual void RefreshFloatingMarkViewerData() {}
  virtual void RefreshMemberBitmapViewer() {}
  virtual void RefreshLockCaption() {}

  // The forms of the mark operations. Until a module supplies them, their
  // actions stay disabled and an empty model shows its empty state.
  virtual bool hasNewMemberForm() const { return false; }
  virtual bool hasCopyMemberForm() const { return false; }
  virtual bool hasDeletedMarksEditor() const { return false; }
  virtual bool hasNotesEditor() const { return false; }
  // The schedule list of the module model and its shortcut notes; true after OK.
  virtual bool hasScheduleListEditor() const { return false; }
  virtual bool RunScheduleListEditor() { return false; }
  virtual bool RunNotesEditor() { return false; }
  // A shortcut note chosen in the notes editor (false on Cancel) and the
  // note line "~name~" put into the current mark's notes.
  virtual bool ChooseShortcutNote(QString& /*name*/) { return false; }
  virtual void InsertNoteLine(const QString& /*line*/) {}
  virtual bool hasStatusLegend() const { return false; }
  // The form that saves the current mark as a default member model.
  virtual bool hasMemberModelEditor() const { return false; }
  virtual bool RunMemberModelEditor() { return false; }
  // The new mark made by the form (it pushed its own command), none on Cancel.
  virtual VeskMemberClass* RunNewMemberForm(VeskMemberClass* /*lastMember*/) { return nullptr; }
  // The copy made current by the form, none on Cancel.
  virtual VeskMemberClass* RunCopyMemberForm(VeskMemberClass* /*source*/, bool& /*copyAlternative*/) { return nullptr; }
  virtual bool RunDeletedMarksEditor(bool /*deleteMode*/) { return false; }
  // The printing and schedule options of the current mark; true on OK.
  virtual bool hasMemberViewOptionsEditor() const { return false; }
  virtual bool RunMemberViewOptionsEditor() { return false; }
  // The printing and schedule options of many marks; true on OK.
  virtual bool hasMembersViewOptionsEditor() const { return false; }
  virtual bool RunMembersViewOptionsEditor() { return false; }
  // The schedules of every mark in one grid; its result.
  virtual bool hasMembersScheduleEditor() const { return false; }
  virtual int RunMembersScheduleEditor() { return 0; }
  // Asks for a mark name; false on Cancel.
  virtual bool AskMarkName(const QString& caption, const QString& label, const QString& hint, QString& name);

  // ---- operations ----
  // What showing the editor does before it becomes visible: the marks still
  // to calculate are calculated and the current mark shown, unless the
  // calculation is put off until the window has painted.
  void DoShowFrame();
  // The next showing calculates nothing and shows no mark yet: both wait
  // for RunDueCalculation (a window's first paint comes before a long run).
  void setCalculateAfterShowing(bool later) { p_CalculateAfterShowing = later; }
  // From the showing until the run it put off has ended.
  bool calculationDue() const { return p_CalculationDue; }
  // While that run goes on (it lets events through for its Cancel).
  bool calculationRunning() const { return p_CalculationRunning; }
  // The calculation a showing put off, now; nothing when none is due.
  void RunDueCalculation();
  void AddNewMember();
  void AddNewAlternativeMember(MemberTypeSet memberType);
  void CopyCurrentMember();
  // The current mark as a new default member model, behind the heading gate.
  void SaveAsDefaultModel();
  void DeleteEraseCurrentMember(bool deleteMode);
  void EditTemporaryDeletedMarks(bool deleteMode);
  // "Marks printing && schedule options": after OK the current mark is
  // chosen in the mark list again.
  void EditMembersViewOptions();
  void EditMemberViewOptions();
  // "Marks schedules...": however it closes, with a current mark the list
  // is sorted again when it shows marks by schedule (order 50 or more),
  // and the schedule boxes and mark icons follow.
  void EditMembersSchedules();
  void RenameCurrentMember() { RenameMember(true); }
  // After OK the schedules are renumbered and stored and the marks listed again.
  void EditScheduleList();
  void EditShortcutNotes();
  void InsertShortcutNotes();
  bool RenameMember(bool currentNaming);
  // Shows the first rule Name breaks as an error; true when it breaks none.
  bool ValidateMarkName(const QString& name, VeskMemberClass* mark);
  void LockMembers(bool all, bool value);
  void SetDisplayInOrder(int value);
  void SetFullExpandMarks(bool expand);
  void SelectCurrentMember();
  void SetCurrentMarkBitmap(const QString& fileName);
  void ClearCurrentMarkBitmap();

 protected:
  int undoLimit() const;
  void SortMembers();
  // The member the model falls back on after a delete.
  VeskMemberClass* LastEditedOrFirstMember() const;

 private:
  IVeskJobModel* p_JobModel = nullptr;
  VeskSystemDataClass* p_Settings = nullptr;
  VeskCommonBaseModelClass* p_ModuleModel = nullptr;
  VeskSystemCommonDataClass* p_ModuleSettings = nullptr;
  TController* p_Undo = nullptr;
  bool p_CalculateAfterShowing = false;
  // Until the put-off run has ended.
  bool p_CalculationDue = false;
  bool p_CalculationRunning = false;
  // The showing's calculation and the current mark shown after it.
  void CalculateOnShowing();
};
