#include "VeskMainApplicationProxy.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QMenuBar>

#include <algorithm>

#include "VeskCommonBaseModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskInputEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskJob.h"
#include "VeskJobModules.h"
#include "VeskJobRoad.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskObjectLink.h"
#include "VeskModulePrinting.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace {
// The run items of a module window, in menu order, by the counter that
// keeps each module from running twice.
const struct {
  const char* caption;
  std::int32_t VeskSystemDataSaveDataType::*counter;
} kModuleRunItems[] = {
    {"Draft", &VeskSystemDataSaveDataType::DraftRunningCount}, {"Wind", &VeskSystemDataSaveDataType::WindRunningCount},
    {"Load", &VeskSystemDataSaveDataType::LoadRunningCount},   {"Comp", &VeskSystemDataSaveDataType::CompRunningCount},
    {"Foot", &VeskSystemDataSaveDataType::FootRunningCount},
};

QString ApplicationWithCounter(std::int32_t VeskSystemDataSaveDataType::*counter) {
  for (const VeskJobModuleInfo& info : JobModuleTable())
    for (const VeskModuleApplicationInfo& window : info.windows)
      if (window.name && window.runningCount == counter) return QString::fromLatin1(window.name);
  return QString();
}

constexpr int kReminderRetryMs = 1000;
constexpr int kAfterDialogRetryMs = 50;
}  // namespace

// Tells the window once any of its widgets has painted for the first time.
class TFormVeskMainApplicationProxy::FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(TFormVeskMainApplicationProxy* window) : p_Window(window) { qApp->installEventFilter(this); }
  ~FirstPaintWatch() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    // The window or a widget inside it (the window may itself sit inside
    // another).
    if (!p_Seen && e->type() == QEvent::Paint && o->isWidgetType() &&
        (o == p_Window || p_Window->isAncestorOf(static_cast<QWidget*>(o)))) {
      p_Seen = true;
      // After the paint and its flush to the screen.
      QTimer::singleShot(0, p_Window, [w = p_Window] { w->DoAfterFirstPaint(); });
    }
    return false;
  }

 private:
  TFormVeskMainApplicationProxy* p_Window;
  bool p_Seen = false;
};

TFormVeskMainApplicationProxy::TFormVeskMainApplicationProxy(QWidget* parent) : TFormVeskMainProxy(parent) {
  ActionUnDo = new QAction(QStringLiteral("Undo"), this);
  ActionUnDo->setObjectName(QStringLiteral("ActionUnDo"));
  ActionReDo = new QAction(QStringLiteral("Redo"), this);
  ActionReDo->setObjectName(QStringLiteral("ActionReDo"));
  connect(ActionUnDo, &QAction::triggered, this, [this] { UndoRedo(true); });
  connect(ActionReDo, &QAction::triggered, this, [this] { UndoRedo(false); });

  menuRun = new QMenu(QStringLiteral("&Run"), this);
  menuBar()->insertMenu(menuHelp->menuAction(), menuRun);
  for (const auto& item : kModuleRunItems) {
    const QString name = ApplicationWithCounter(item.counter);
    auto* action = menuRun->addAction(QLatin1String(item.caption));
    action->setObjectName(QStringLiteral("ActionRun") + QLatin1String(item.caption));
    action->setData(name);
    connect(action, &QAction::triggered, this, [this, name] { RunModuleFromWindow(name); });
    alRunApplications << action;
  }
  connect(menuRun, &QMenu::aboutToShow, this, [this] { UpdateRunActions(); });

  BuildModuleMenus();
  BuildModuleActions();

  TimerAutomaticSaveRec.setSingleShot(false);
  connect(&TimerAutomaticSaveRec, &QTimer::timeout, this, [this] { AutomaticSaveRecoveryTick(); });
  connect(&TimerAutomaticSaveRem, &QTimer::timeout, this, [this] { AutomaticSaveReminderTick(); });
  TimerSaveAfterEdit.setSingleShot(true);
  TimerSaveAfterEdit.setInterval(kSaveAfterEditMs);
  connect(&TimerSaveAfterEdit, &QTimer::timeout, this, [this] { SaveAfterEditTick(); });
}

TFormVeskMainApplicationProxy::~TFormVeskMainApplicationProxy() = default;

VeskModelClass* TFormVeskMainApplicationProxy::jobModel() const { return dynamic_cast<VeskModelClass*>(veskModel()); }

VeskCommonBaseModelClass* TFormVeskMainApplicationProxy::SelectModuleModel(VeskModelClass& model) const {
  const VeskModuleApplicationRow row = FindModuleApplication(ApplicationName);
  return row.window ? model.moduleModel(row.module) : nullptr;
}

void TFormVeskMainApplicationProxy::DoOnModelChanged() {
  VeskModelClass* model = jobModel();
  p_ModuleModel = model ? SelectModuleModel(*model) : nullptr;
  if (model) model->setCurrentModel(p_ModuleModel);
  TFrameVeskInputEditor* editor = GetInputEditor();
  // The editor works on the window's module model, also after one was read
  // back from a rescue copy or a backup.
  if (editor) editor->setModuleModel(p_ModuleModel);
  if (editor && p_UndoRedo) {
    p_UndoRedo = false;
    editor->DoOnUndoRedo();
  }
}

bool TFormVeskMainApplicationProxy::IsModelModified() const {
  if (TFormVeskMainProxy::IsModelModified()) return true;
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return p_ModuleModel && p_ModuleModel->isModified() && !(s && s->openInViewMode());
}

void TFormVeskMainApplicationProxy::TakeJobSnapshot() {
  p_Snapshot.Clear();
  VeskModelClass* model = jobModel();
  if (!model || !model->currentModel()) return;
  // Nothing of a job open view-only is saved, so nothing is put back.
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (s && s->openInViewMode()) return;
  const auto* road = dynamic_cast<const VeskJobRoadClass*>(jobRoad);
  const VeskModuleApplicationRow row = FindModuleApplication(ApplicationName);
  const bool own = road && row.window && road->model() == model && model->moduleModel(row.module) == model->currentModel();
  p_Snapshot.Take(*model, own ? road->SavedFileOfModule(row.module) : QString());
}

bool TFormVeskMainApplicationProxy::PutBackJobSnapshot() {
  VeskModelClass* model = jobModel();
  if (!model || !p_Snapshot.isTaken()) return true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // No mark of the model read back over is drawn again on the way.
  TFrameVeskInputEditor* editor = GetInputEditor();
  const bool shown = editor && editor->isVisible();
  if (shown) editor->hide();
  model->setCurrentModel(p_ModuleModel);
  bool putBack = true;
  try {
    p_Snapshot.PutBack(*model, GetCurrentSystemData(), nullptr);
  } catch (const EVeskException& e) {
    // The model in use stays, with its changes, and so does the window.
    putBack = false;
    ShowMessageNoDimmer(e.message());
  }
  if (putBack) {
    p_Snapshot.Clear();
    DoOnModelChanged();
  }
  if (shown && !putBack) editor->show();
  QApplication::restoreOverrideCursor();
  return putBack;
}

void TFormVeskMainApplicationProxy::DoAfterSave() {
  TFormVeskMainProxy::DoAfterSave();
  // What the job's files hold now is what "close without saving" goes
  // back to: an earlier snapshot would undo the save in memory, and the
  // next save would write the older model over it.
  if (p_Snapshot.isTaken()) TakeJobSnapshot();
}

int TFormVeskMainApplicationProxy::AskToSave() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
  return MessageDialogDimmed(
      this, s ? &dimmer : nullptr,
      QStringLiteral("REMINDER\r\nChanges to the current job have not been saved recently.\r\nDo you wish to save changes now?"),
      VeskMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, QStringLiteral("Remind_To_Save"));
}

bool TFormVeskMainApplicationProxy::HasChangesToSave() const {
  if (!p_ModuleModel) return false;
  // The road compares with what the job's files hold; without one the
  // module's own flag tells.
  return jobRoad ? jobRoad->HasChangesToSave() : p_ModuleModel->isModified();
}

int TFormVeskMainApplicationProxy::RemindToSave() {
  if (!HasChangesToSave()) return mrYes;
  const int answer = AskToSave();
  if (answer == mrYes && CanSaveModel()) SaveJob();
  return answer;
}

int TFormVeskMainApplicationProxy::QuerySaveChanges() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if ((s && s->openInViewMode()) || !p_ModuleModel || !HasChangesToSave()) return mrYes;
  const int answer = AskToSave();
  if (answer == mrYes) {
    if (CanSaveModel()) SaveJob();
  } else if (answer == mrNo && !PutBackJobSnapshot()) {
    return mrCancel;
  }
  return answer;
}

QString TFormVeskMainApplicationProxy::GetCurrentModelFileName() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s && p_ModuleModel ? s->lastFileName() + p_ModuleModel->dataExtensionXML() : QString();
}

bool TFormVeskMainApplicationProxy::SaveToWorkingDirectory() {
  auto* road = dynamic_cast<VeskJobRoadClass*>(jobRoad);
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return false;
  bool result = true;
  if (road && TFormVeskMainProxy::IsModelModified()) result = road->SaveToWorkingDirectory();
  const QString working = road ? road->workingFolder() : CrashJobDir;
  if (!CreateFolder(working)) return false;
  if (result) result = DoBeforeWorkingSave();
  if (!result || !p_ModuleModel || !p_ModuleModel->isModified()) return result;
  struct FreeProgress {
    TFormVeskMainApplicationProxy* w;
    ~FreeProgress() { w->FreeStatusProgress(); }
  } freeProgress{this};
  try {
    p_ModuleModel->SaveToFile(working + s->lastFileName(), GetStatusProgress());
  } catch (const EVeskException&) {
    p_ModuleModel->SetModified();
    return false;
  }
  const QString rescue = GetRescueDirectory();
  CreateFolder(rescue);
  const bool validate = s->systemData.ValidateJobFiles;
  CopyToRescueFolder(working, GetCurrentModelFileName(), rescue, true, validate, GetStatusProgress());
  if (road && road->job() && road->WriteJobToWorkingFolder())
    CopyToRescueFolder(working, GetJobFileName(), rescue, false, validate, GetStatusProgress());
  DoAfterWorkingSave();
  // Committed to the job folder only by the next save.
  p_ModuleModel->SetModified();
  return result;
}

void TFormVeskMainApplicationProxy::ResetTimers() {
  TFormVeskMainProxy::ResetTimers();
  // Nothing of a job open view-only is saved or reminded of.
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (s && s->openInViewMode()) {
    TimerAutomaticSaveRec.stop();
    TimerAutomaticSaveRem.stop();
  }
}

void TFormVeskMainApplicationProxy::AutomaticSaveRecoveryTick() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || s->openInViewMode() || !s->systemData.AutomaticSaveRecovery) return;
  TimerAutomaticSaveRec.stop();
  if (p_ModuleModel && p_ModuleModel->isModified()) SaveToWorkingDirectory();
}

void TFormVeskMainApplicationProxy::ArmSaveAfterEdit() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || s->openInViewMode() || !s->systemData.AutomaticSaveRecovery || CloseDown) return;
  TimerSaveAfterEdit.start();
}

void TFormVeskMainApplicationProxy::SaveAfterEditTick() {
  // Not while a dialog is open: its edits are not taken yet.
  if (QApplication::activeModalWidget()) {
    TimerSaveAfterEdit.start();
    return;
  }
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || s->openInViewMode() || CloseDown || !p_ModuleModel || !p_ModuleModel->isModified()) return;
  SaveToWorkingDirectory();
}

void TFormVeskMainApplicationProxy::AutomaticSaveReminderTick() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || s->openInViewMode() || !s->systemData.AutomaticSaveRemind) return;
  // Never in the middle of a chain of dialogs: not while one is open (the
  // window may still be in front as the next opens), nor on the tick after
  // the last one closed.
  const bool dialog = QApplication::activeModalWidget() != nullptr;
  const bool chainOpen = dialog || p_ReminderMetDialog;
  p_ReminderMetDialog = dialog;
  if (QApplication::activeWindow() == this && !chainOpen) {
    TimerAutomaticSaveRem.stop();
    RemindToSave();
    TimerAutomaticSaveRem.setInterval(std::max(1, int(s->systemData.RemindSavingInterval) * 60000));
  } else if (TimerAutomaticSaveRem.interval() != kReminderRetryMs) {
    // Asked as soon as this window is in front again, not while a dialog
    // or another window is.
    TimerAutomaticSaveRem.setInterval(kReminderRetryMs);
  }
}

void TFormVeskMainApplicationProxy::UndoRedo(bool undo) {
  VeskModelClass* model = jobModel();
  if (!model) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_UndoRedo = true;
  if (undo)
    VeskModuleUndoController().Undo(model);
  else
    VeskModuleUndoController().Redo(model);
  DoOnModelChanged();
  DoActivateMeasureDesignTime();
  ArmSaveAfterEdit();
  QApplication::restoreOverrideCursor();
  ActionUnDo->setEnabled(VeskModuleUndoController().CanUndo());
  ActionReDo->setEnabled(VeskModuleUndoController().CanRedo());
}

bool TFormVeskMainApplicationProxy::PrintReport(bool toPrinter, bool printAll) {
  VeskModulePrintRun run;
  run.owner = this;
  run.settings = GetCurrentSystemData();
  run.jobName = GetCurrentSystemData() ? GetCurrentSystemData()->lastFileName() : QString();
  const bool printed =
      PrintModuleReport(run, toPrinter, [this, printAll](TVeskCanvas& measure) { CallPrintingProcedure(printAll, measure); });
  DoActivateMeasureDesignTime();
  return printed;
}

void TFormVeskMainApplicationProxy::RunModuleFromWindow(const QString& moduleName) {
  RunModule(*this, moduleName);
  if (VeskModelClass* model = jobModel()) model->setCurrentModel(p_ModuleModel);
}

void TFormVeskMainApplicationProxy::UpdateRunActions() {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  for (QAction* action : alRunApplications) {
    const VeskModuleApplicationRow row = FindModuleApplication(action->data().toString());
    const bool running = s && row.window && row.window->runningCount && s->systemData.*(row.window->runningCount) > 0;
    action->setEnabled(s && HasModuleWindow(action->data().toString()) && !running);
  }
  const bool job = jobModel() != nullptr;
  ActionUnDo->setEnabled(job && VeskModuleUndoController().CanUndo());
  ActionReDo->setEnabled(job && VeskModuleUndoController().CanRedo());
  UpdateModuleActions();
}

void TFormVeskMainApplicationProxy::DoAfterModuleReturned() { UpdateRunActions(); }

void TFormVeskMainApplicationProxy::EmbedInputEditor() {
  TFrameVeskInputEditor* editor = GetInputEditor();
  if (!editor || sbMain->widget() == editor) return;
  editor->hide();
  sbMain->setWidget(editor);
  connect(editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    DoActivateMeasureDesignTime();
    UpdateModuleActions();
    ArmSaveAfterEdit();
  });
  connect(editor, &TFrameVeskInputEditor::onFreeProgress, this, [this] { FreeStatusProgress(); });
  connect(editor, &TFrameVeskInputEditor::onResetHoldCalculation, this, [this] { ResetHoldCalculation(); });
  FillModuleToolBar(*editor);
  editor->InitialiseData(veskJob, veskModel(), GetCurrentSystemData());
  // Before its first paint the window puts the calculation of the marks
  // (and the current mark's showing after it) off until it has painted:
  // the window is there at once, however many marks wait.
  editor->setCalculateAfterShowing(p_FirstPaint != nullptr);
  editor->ShowFrame();
  editor->show();
  // The loading label would otherwise stay painted over the editor.
  LabelProgress->hide();
  menuMarks->clear();
  menuMarks->addActions(editor->ppmMarkList->actions());
  connect(menuMarks, &QMenu::aboutToShow, editor, &TFrameVeskInputEditor::UpdateActions, Qt::UniqueConnection);
}

void TFormVeskMainApplicationProxy::DoAfterFirstPaint() {
  if (!p_FirstPaint) return;
  // Not inside a dialog that showing opened (a reminder, a repair): once
  // it is answered.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this && isVisible()) {
    QTimer::singleShot(kAfterDialogRetryMs, this, [this] { DoAfterFirstPaint(); });
    return;
  }
  p_FirstPaint.reset();
  p_Painted = true;
  TFrameVeskInputEditor* editor = GetInputEditor();
  if (!isVisible() || !editor || !editor->calculationDue()) return;
  // The calculation that showing the marks runs, with its progress box,
  // once the window is on the screen.
  editor->RunDueCalculation();
  // As a showing that calculates at once leaves them: the mark shown and
  // chosen, its commands enabled.
  editor->UpdateActions();
  UpdateModuleActions();
  if (isVisible()) DoAfterInputEditorShown();
}

bool TFormVeskMainApplicationProxy::calculationOnShowingDue() const {
  const TFrameVeskInputEditor* editor = GetInputEditor();
  return editor && editor->calculationDue();
}

void TFormVeskMainApplicationProxy::showEvent(QShowEvent* event) {
  TFormVeskMainProxy::showEvent(event);
  if (event->spontaneous()) return;
  if (!p_Painted && !p_FirstPaint) p_FirstPaint = std::make_unique<FirstPaintWatch>(this);
  // Where the user left the module's window, as the suite's is; on the
  // whole screen the first time.
  RestoreWindowPosition(true);
  // The settings name the window running: what its dialogs read (the
  // repair asks no save of this module's model, the imports take its rows).
  if (VeskSystemDataClass* s = GetCurrentSystemData()) s->setApplicationName(ApplicationName);
  // A job open view-only (or a template) says so here as in the suite.
  RunTemplateTimer(!TemplateBannerText().isEmpty());
  TakeJobSnapshot();
  if (!MissingDataRepairDue()) {
    ShowModuleData();
    return;
  }
  // The job's missing library names are repaired before its marks are
  // shown and checked: the window stands behind the repair's dialogs.
  p_RepairOffered = jobModel();
  QTimer::singleShot(0, this, [this] {
    if (!isVisible()) return;
    FreeStatusProgress();
    if (auto* road = dynamic_cast<VeskJobRoadClass*>(jobRoad)) RunVeskMissingDataRepair(this, *road);
    if (p_ModuleModel) p_ModuleModel->SetToRedraw();
    ShowModuleData();
    DoAfterMissingDataRepair();
  });
}

void TFormVeskMainApplicationProxy::ShowModuleData() {
  EmbedInputEditor();
  ResetTimers();
  UpdateRunActions();
  // The floating windows open again as they were left.
  if (VeskSystemCommonDataClass* module = moduleSettings()) {
    if (module->showBitmapView() && hasMemberBitmapViewer()) SetMemberBitmapViewerShown(true);
    if (module->floatingMarkViewer() && module->floatingMarkViewer()->listVisible()) SetFloatingMarkListShown(true);
  }
  UpdateMenuItems();
}

bool TFormVeskMainApplicationProxy::MissingDataRepairDue() const {
  VeskModelClass* model = jobModel();
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const auto* road = dynamic_cast<const VeskJobRoadClass*>(jobRoad);
  return model && s && road && road->model() == model && p_RepairOffered.get() != model &&
         s->systemData.MissingDataType != 0 && HasVeskMissingDataRepair() && GetHasMissingData();
}

int TFormVeskMainApplicationProxy::ShowModal() {
  p_ModalResult = QDialog::Rejected;
  setWindowModality(Qt::ApplicationModal);
  show();
  QEventLoop loop;
  p_ModalLoop = &loop;
  if (isVisible()) loop.exec(QEventLoop::DialogExec);
  p_ModalLoop = nullptr;
  return p_ModalResult;
}

void TFormVeskMainApplicationProxy::closeEvent(QCloseEvent* event) {
  // Not while the calculation on showing runs: "close without saving" would
  // read the model back in place of the one it calculates.
  if (const TFrameVeskInputEditor* editor = GetInputEditor(); editor && editor->calculationRunning() && !CloseDown) {
    event->ignore();
    return;
  }
  if (!CloseDown) {
    const int answer = QuerySaveChanges();
    if (answer != mrYes && answer != mrNo) {
      event->ignore();
      return;
    }
    p_ModalResult = answer == mrYes ? QDialog::Accepted : QDialog::Rejected;
    if (GetCurrentSystemData()) SaveWindowPosition();
  }
  ReleaseFloatingWindows();
  // Nothing of the job is kept past the window.
  p_Snapshot.Clear();
  p_FirstPaint.reset();
  TimerAutomaticSaveRec.stop();
  TimerAutomaticSaveRem.stop();
  TimerSaveAfterEdit.stop();
  event->accept();
  if (p_ModalLoop) p_ModalLoop->quit();
}
