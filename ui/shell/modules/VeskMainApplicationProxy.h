#pragma once
// The base of every design-module window: the module's own model out of
// the job model, a snapshot of it so that closing without saving discards
// every change made since, the module file's saving into the working and
// rescue folders, the save reminder, the input editor in the scroll box and
// the actions that start the other modules. The module launcher creates it
// and runs it modally (VeskModuleLauncher.h).
#include <QAction>
#include <QDialog>

#include <functional>
#include <memory>

#include "VeskMainProxy.h"
#include "VeskModuleSnapshot.h"
#include "VeskObjectLink.h"
#include "VeskReportTypes.h"
#include "VeskUndoRedo.h"

enum class VeskDefaultModelFormSet;

class QEventLoop;
class QKeyEvent;
class TFormVeskFloatingMarkViewer;
class VeskSystemCommonDataClass;
enum class VeskLibraryEditorSet;
class TFrameVeskInputEditor;
class TVeskCanvas;
class VeskCommonBaseModelClass;
class VeskModelClass;

class TFormVeskMainApplicationProxy : public TFormVeskMainProxy {
  Q_OBJECT
 public:
  explicit TFormVeskMainApplicationProxy(QWidget* parent = nullptr);
  ~TFormVeskMainApplicationProxy() override;

  // The job model of the window; none before one is handed over.
  VeskModelClass* jobModel() const;
  VeskCommonBaseModelClass* moduleModel() const { return p_ModuleModel; }

  // ---- slots module windows override ----
  // The module's input editor, embedded into the scroll box; none until the
  // module has one.
  virtual TFrameVeskInputEditor* GetInputEditor() const { return nullptr; }
  // The job model's model of this module: by default the one the module
  // table gives the window's application name.
  virtual VeskCommonBaseModelClass* SelectModuleModel(VeskModelClass& jobModel) const;
  virtual bool DoBeforeSave() { return true; }
  virtual bool DoBeforeWorkingSave() { return true; }
  virtual void DoAfterWorkingSave() {}
  virtual bool GetHasMissingData() const { return false; }
  // The module's report type (the beam/column report by default).
  virtual ReportTypeSet GetReportType() const { return rt_Comp; }
  // The floating mark list of the module; modules bring their own.
  virtual TFormVeskFloatingMarkViewer* CreateFloatingMarkViewer();
  // The mark picture window; none until the module has one (its menu item
  // stays disabled).
  virtual bool hasMemberBitmapViewer() const;
  virtual QWidget* CreateMemberBitmapViewer();
  // Draws the module's report on the current printer: the current mark, or
  // every mark (calculated first) when PrintAll is set.
  virtual void CallPrintingProcedure(bool /*printAll*/, TVeskCanvas& /*measure*/) {}

  int QuerySaveChanges() override;
  bool IsModelModified() const override;
  void DoAfterSave() override;
  void DoOnModelChanged() override;
  void ResetTimers() override;
  void DoAfterModuleReturned() override;

  // ---- operations ----
  // The snapshot the close question's No goes back to: the job model's
  // current module model as it is now (its saved file while it holds what
  // the file holds, VeskModuleSnapshot.h).
  void TakeJobSnapshot();
  bool hasSnapshot() const { return p_Snapshot.isTaken(); }
  const VeskModuleSnapshot& snapshot() const { return p_Snapshot; }
  // The module model read back as the snapshot holds it; false, with the
  // reason told and the model kept, when it cannot be read.
  bool PutBackJobSnapshot();
  // Asks to save a modified module model; Yes saves. The answer (mrYes
  // without asking).
  int RemindToSave();
  // A change the job's files would hold since they were written or read.
  bool HasChangesToSave() const;
  // The module model into the working folder, its copy into the rescue
  // folder over a smaller one, and the job file beside them.
  bool SaveToWorkingDirectory();
  // The module file name (without folder) the saves write.
  QString GetCurrentModelFileName() const;
  // Prints the module's report to the hard-copy printer or the PDF printer.
  // False when nothing was printed (the user was told why).
  bool PrintReport(bool toPrinter, bool printAll);
  // Starts another module and works on this module's model again after.
  void RunModuleFromWindow(const QString& moduleName);
  // Enables each run action while its module has a window and none is open.
  void UpdateRunActions();
  // Whether showing the window offers the repair of missing library data
  // first: the window has the road's job model, not offered yet for it, the
  // settings' MissingDataType is set, the sequence is installed and
  // GetHasMissingData is true. The sequence then runs over the job before
  // the input editor shows the marks (once for each job model the window is
  // shown with).
  bool MissingDataRepairDue() const;
  // Shows the window modally until it closes: QDialog::Accepted when the
  // close question was answered Yes or had nothing to ask, Rejected for No.
  int ShowModal();
  int modalResult() const { return p_ModalResult; }
  // The calculation showing the marks runs waits for the window's first
  // paint (VeskInputEditorCore.h: RunDueCalculation).
  bool calculationOnShowingDue() const;

  // ---- rescue file and backups ----
  // The module file in the rescue folder.
  QString GetRescueModelFileName() const;
  // Saves the module model into the rescue folder; false when there is none.
  bool SaveRescueFile();
  // Deletes the rescue copy of the module file after the user agreed.
  bool ResetRescueFile();
  // Reloads the module model from the rescue folder or the job's newest
  // backup after the user agreed; false when nothing was reloaded.
  bool RestoreFromBackup(bool fromRescue);
  // Whether the source of RestoreFromBackup holds the module file (in the
  // backup's archive too).
  bool CanRestoreFromBackup(bool fromRescue) const;

  // ---- floating windows ----
  void SetFloatingMarkListShown(bool shown);
  void SetMemberBitmapViewerShown(bool shown);
  TFormVeskFloatingMarkViewer* floatingMarkViewer() const;
  QWidget* memberBitmapViewer() const { return p_BitmapViewer; }
  // The module's part of the settings whose floating list the window keeps.
  VeskSystemCommonDataClass* moduleSettings() const;

  // ---- forms of the menus (each modal, dimmed behind; their result) ----
  int EditMembersDescriptions();
  int EditJobRevisions();
  // The revisions of the module's marks; after any close but OK the marks
  // link their revisions again by name.
  int EditMembersRevisions();
  int EditDefaultModelsBitmaps();
  // The running module's group editor or default models editor.
  int EditDefaultModelForm(VeskDefaultModelFormSet form);
  int EditPrintOptions();
  int EditModelOptions();
  int ImportMembers();
  int ImportClients();
  int ImportExtraForms();
  // Enables the menu items by the state of the job, the model and the forms.
  void UpdateMenuItems();
  // A menu item by its object name ("ActionSaveRescueFile").
  QAction* MenuAction(const QString& name) const;

  // ---- the module's commands and tool bar ----
  // Enables the tool bar's commands by the editor and the marks.
  void UpdateModuleActions();
  // "Hold calculation" down: the settings hold every calculation; let up,
  // the current mark is calculated.
  void SetHoldCalculation(bool hold);
  // The editor let the hold go (a mark added, copied, deleted or chosen):
  // the setting clears and the button rises without a calculation.
  void ResetHoldCalculation();

  // ---- timers ----
  void AutomaticSaveRecoveryTick();
  void AutomaticSaveReminderTick();
  // Each edit saves the module into the working folder once the user has
  // paused for kSaveAfterEditMs (with the recovery saving on), so the
  // backup a crash leaves holds the work up to the last edit.
  void ArmSaveAfterEdit();
  void SaveAfterEditTick();
  QTimer TimerSaveAfterEdit;
  static constexpr int kSaveAfterEditMs = 1500;

  // ---- actions ----
  QAction* ActionUnDo = nullptr;
  QAction* ActionReDo = nullptr;
  // One per module with a running counter, by its application name.
  QList<QAction*> alRunApplications;
  QMenu* menuRun = nullptr;
  QMenu* menuImport = nullptr;
  QMenu* menuMarks = nullptr;
  QMenu* menuModels = nullptr;
  QMenu* menuView = nullptr;
  QMenu* menuPrint = nullptr;
  QAction* ActionSpellCheck = nullptr;
  QAction* ActionCalculate = nullptr;
  QAction* ActionHoldCalculation = nullptr;
  QAction* ActionSaveCurrentMemberAsDefaultModel = nullptr;
  // The spreadsheet editor of the suite's later parts: present, disabled.
  QAction* ActionExcelEditor = nullptr;
  // The mark commands: btnAddMark ... btnHoldCalculation.
  QToolBar* tbModule = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 protected:
  // Puts the input editor in use into the scroll box (freeing the one there
  // before), hands it the data and shows it.
  void EmbedInputEditor();
  // After the repair sequence was offered and the marks are shown, whatever
  // the answers: what the module refreshes besides its input editor.
  virtual void DoAfterMissingDataRepair() {}
  // The input editor shown with its marks calculated: on showing, after the
  // run the first paint starts.
  virtual void DoAfterInputEditorShown() {}

 private:
  // The input editor, the timers, the floating windows and the menus, on
  // showing.
  void ShowModuleData();
  void BuildModuleMenus();
  void BuildModuleActions();
  // The tool bar's buttons on the editor's mark commands and the window's.
  void FillModuleToolBar(TFrameVeskInputEditor& editor);
  QAction* AddMenuAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void ReleaseFloatingWindows();
  void RunLibraryEditorOfWindow(VeskLibraryEditorSet which);
  int AskToSave();
  void UndoRedo(bool undo);

  VeskCommonBaseModelClass* p_ModuleModel = nullptr;
  // The module model as it was when shown or a job was opened.
  VeskModuleSnapshot p_Snapshot;
  int p_ModalResult = QDialog::Rejected;
  QEventLoop* p_ModalLoop = nullptr;
  bool p_UndoRedo = false;
  // The reminder's last tick found a dialog open: the next one waits too,
  // for the next dialog of a chain may be opening.
  bool p_ReminderMetDialog = false;
  QPointer<QWidget> p_BitmapViewer;
  // The job model the repair was offered for.
  VeskObjectLink<VeskObjectClass> p_RepairOffered;
  // Until the window's first paint: then the marks' calculation runs.
  class FirstPaintWatch;
  std::unique_ptr<FirstPaintWatch> p_FirstPaint;
  bool p_Painted = false;
  void DoAfterFirstPaint();
};

// "Add extra form...": the page editor on the module's own pages, which
// lives above this library; the program sets it. Without it the item stays
// disabled.
using VeskExtraFormsEditorRunner = std::function<void(TFormVeskMainApplicationProxy& window)>;
void SetVeskExtraFormsEditor(VeskExtraFormsEditorRunner runner);
