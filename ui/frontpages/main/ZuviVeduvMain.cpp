/*
 * Sets up the front module's window: one input editor, the menu and tool bar actions that call it,
 * and the printing of the included forms. Actions made by AddFrontAction are kept by name in
 * p_FrontActions, and UpdateFrontMenuItems sets their enabled state from the current front model.
 * That update runs after a model change, a show, an editor activation, a finished action and just
 * before a menu opens, so the state follows the model without being stored elsewhere. Printing
 * gathers the forms first and opens a printer document only when there is at least one.
 */
#include "ZuviVeduvMain.h"

#include <QMenu>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include "VeskJob.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "ZuviVeduvInputEditor.h"
#include "ZuviVeduvFormPage.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvInputEditorRules.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvSystemData.h"
#include "VeskJobModules.h"

TFormZuviVeduvMain::TFormZuviVeduvMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("ZUVIveduv");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormZuviVeduvMain"));
  // One fixed size round the editor's fixed screen; stored sizes are not used.
  FixedFormSize = true;
  SetFormDimensions = false;
  resize(1060, 760);
  // The editor must exist before BuildFrontMenus, because the actions copy this pointer when they
  // are made.
  p_Editor = new TFrameZuviVeduvInputEditor(this);
  p_Editor->hide();
  connect(p_Editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateFrontMenuItems();
    UpdateActions();
  });
  BuildFrontMenus();
  HideMarkCommands();
}

TFormZuviVeduvMain::~TFormZuviVeduvMain() = default;

TFrameVeskInputEditor* TFormZuviVeduvMain::GetInputEditor() const { return p_Editor; }

// Null when there is no job, when the job has no front module, or when that model is of another
// class. Callers take null as "no front model" and disable their commands.
ZuviVeduvModelClass* TFormZuviVeduvMain::frontModel() const {
  const VeskModelClass* job = jobModel();
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->moduleModel(jm_Front)) : nullptr;
}

VeskApplicationSettingsClass* TFormZuviVeduvMain::GetApplicationSettings() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  ZuviVeduvSystemDataClass* front = s ? s->frontSystemData() : nullptr;
  return front ? front->applicationSettings() : nullptr;
}

// The base handles the change first; then the job's current model is pointed at the front model.
// Without a front model the current model is left as it was.
void TFormZuviVeduvMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  // The front commands find the library through the current model.
  if (VeskModelClass* job = jobModel(); job && frontModel()) job->setCurrentModel(frontModel());
  UpdateFrontMenuItems();
}

void TFormZuviVeduvMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window, and need
  // no new set-up.
  if (event->spontaneous()) return;
  HideMarkCommands();
  UpdateFrontMenuItems();
}

// The window owns the action. The name is also the key in p_FrontActions, so it must be unique: a
// second action with the same name would replace the first there, and the first would no longer be
// enabled or disabled. A null menu makes an action for use elsewhere, such as on a tool bar.
QAction* TFormZuviVeduvMain::AddFrontAction(QMenu* menu, const QString& name, const QString& caption,
                                            std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
    // Focus is saved before the command and put back after it, as the command may open a dialog.
    // The menu state is refreshed last because the command may have changed which forms are
    // included.
    SaveFocus();
    execute();
    RestoreFocus();
    UpdateFrontMenuItems();
  });
  if (menu) menu->addAction(action);
  p_FrontActions.insert(name, action);
  return action;
}

void TFormZuviVeduvMain::BuildFrontMenus() {
  TFrameZuviVeduvInputEditor* e = p_Editor;
  AddFrontAction(menuImport, QStringLiteral("ActionImportCodes"), QStringLiteral("Codes..."), [e] { e->ImportCodes(); });
  AddFrontAction(menuImport, QStringLiteral("ActionImportComputationTypes"), QStringLiteral("Computation types..."),
                 [e] { e->ImportComputationTypes(); });
  AddFrontAction(menuImport, QStringLiteral("ActionImportFrontNotes"), QStringLiteral("Notes..."),
                 [e] { e->ImportFrontNoteses(); });
  AddFrontAction(menuImport, QStringLiteral("ActionImportPages"), QStringLiteral("Forms..."), [e] { e->ImportPages(); });
  menuSet->addSeparator();
  AddFrontAction(menuSet, QStringLiteral("ActionEditCodeList"), QStringLiteral("Edit code list..."),
                 [e] { e->EditCodeList(); });
  AddFrontAction(menuSet, QStringLiteral("ActionEditNoteList"), QStringLiteral("Edit note list..."),
                 [e] { e->EditNoteList(); });
  AddFrontAction(menuSet, QStringLiteral("ActionEditComputationTypeList"),
                 QStringLiteral("Edit computation type list..."), [e] { e->EditComputationTypeList(); });
  AddFrontAction(menuSet, QStringLiteral("ActionEditTemplateList"), QStringLiteral("Edit template list..."),
                 [e] { e->EditTemplateList(); });
  tbView = addToolBar(QStringLiteral("View"));
  tbView->setObjectName(QStringLiteral("tbView"));
  tbView->addAction(AddFrontAction(nullptr, QStringLiteral("ActionPrintPreview"), QStringLiteral("Print preview"),
                                   [e] { e->EditPage(true); }));
  if (menuPrint) {
    menuPrintFrontPages = menuPrint->addMenu(QStringLiteral("Front pages"));
    menuPrintFrontPages->setObjectName(QStringLiteral("menuPrintFrontPages"));
    // The submenu's own action is registered by hand, so the whole "Front pages" entry is disabled
    // together with the two commands in it.
    p_FrontActions.insert(QStringLiteral("ActionPrintFrontPages"), menuPrintFrontPages->menuAction());
    AddFrontAction(menuPrintFrontPages, QStringLiteral("ActionPrintFrontPagesToPrinter"), QStringLiteral("To printer"),
                   [this] { PrintReport(true, true); });
    AddFrontAction(menuPrintFrontPages, QStringLiteral("ActionPrintFrontPagesToPDF"), QStringLiteral("To PDF"),
                   [this] { PrintReport(false, true); });
  }
  AddFrontAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("ZUVIveduv help..."),
                 [] { OpenEditorHelp(QStringLiteral("ZUVIveduv")); });
  // The surveyor shown follows the job details the base window edits.
  if (ActionEditJobDetails)
    connect(ActionEditJobDetails, &QAction::triggered, this, [this] { p_Editor->SetBuildingSurveyorData(); });
  // The state is brought up to date as a menu opens, which catches changes made in the editor
  // since the last refresh.
  for (QMenu* menu : {menuFile, menuImport, menuSet, menuPrint, menuHelp})
    if (menu) connect(menu, &QMenu::aboutToShow, this, [this] { UpdateFrontMenuItems(); });
}

// Called from the constructor and again at each show that is not spontaneous. It only hides
// things, so repeating it does no harm.
void TFormZuviVeduvMain::HideMarkCommands() {
  // The front module has no marks, models or schedules.
  for (QMenu* menu : {menuMarks, menuModels, menuView})
    if (menu) menu->menuAction()->setVisible(false);
  for (const char* name : {"ActionImportDescriptions", "ActionImportMembers", "ActionImportModelsFromJob",
                           "ActionImportNoteses", "ActionEditMembersDescriptions", "ActionEditMembersRevisions",
                           "ActionEditMembersSchedules", "ActionEditScheduleList", "ActionEditShortcutNoteses",
                           "ActionAddExtraSTDForm"})
    if (QAction* a = MenuAction(QLatin1String(name))) a->setVisible(false);
  // The base fills its tool bar when it embeds the editor, at each show.
  if (!tbModule) return;
  const QStringList buttons = {"btnAddMark", "btnAddAlternativeGeometry", "btnAddAlternativeSize", "btnCopyMark",
                               "btnDeleteMark", "btnCalculate", "btnHoldCalculation"};
  // The action is hidden rather than its widget, because a QToolBar controls the visibility of an
  // added widget through its action. Separators go too, or they would be left dividing nothing.
  for (QAction* a : tbModule->actions()) {
    const QWidget* w = tbModule->widgetForAction(a);
    if (a->isSeparator() || (w && buttons.contains(w->objectName()))) a->setVisible(false);
  }
}

// The order matters: first every action follows the front model, then help is switched back on,
// then the four print actions are narrowed further. With a front model but no included form,
// editing and import stay enabled while preview and printing are off.
void TFormZuviVeduvMain::UpdateFrontMenuItems() {
  const bool front = frontModel() != nullptr;
  for (auto it = p_FrontActions.cbegin(); it != p_FrontActions.cend(); ++it) it.value()->setEnabled(front);
  if (QAction* help = FrontAction(QStringLiteral("ActionHelp"))) help->setEnabled(true);
  // Previewing and printing need a standard form to show.
  for (const char* name : {"ActionPrintPreview", "ActionPrintFrontPages", "ActionPrintFrontPagesToPrinter",
                           "ActionPrintFrontPagesToPDF"})
    if (QAction* a = FrontAction(QLatin1String(name))) a->setEnabled(FrontCanPrintPreview(frontModel()));
}

// The printAll flag is ignored: every included form is printed. Without settings or a job it
// returns silently.
void TFormZuviVeduvMain::CallPrintingProcedure(bool /*printAll*/, TVeskCanvas& measure) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  VeskModelClass* job = jobModel();
  if (!s || !job) return;
  TPrinter& printer = Printer();
  TDevMode* devMode = nullptr;
  if (!printer.GetDevMode(devMode)) {
    ShowMessageDialog(this, nullptr, QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)));
    return;
  }
  // A4 portrait with the duplex setting is the starting point; the first form's own paper
  // properties are applied over it before the document begins.
  SetDevModeA4Portrait(devMode, s->systemData.PrintDuplex, printer);
  // Measuring uses the printer's vertical resolution, so text is measured at the scale it will be
  // printed.
  measure.setPixelsPerInch(printer.PixelsPerInchY());
  CopySystemFont(*s, measure);
  ZuviVeduvFormPageSource forms(job, s, &printer);
  const QList<ZuviVeduvFormPage*> pages = forms.IncludedForms();
  // Leaving here, before a document is begun, keeps an empty job from reaching the printer.
  if (pages.isEmpty()) return;
  // The run holds addresses of locals such as forms and of the caller's measuring canvas, so it
  // must not be kept beyond this call.
  TReportRun run;
  run.printer = &printer;
  run.measureCanvas = &measure;
  run.devMode = devMode;
  run.settings = s;
  run.job = dynamic_cast<const VeskJobClass*>(veskJob);
  run.model = job;
  run.forms = &forms;
  s->systemData.CurrentReportType = GetReportType();
  s->ResetPrintingCounters();
  try {
    // The first form's paper starts the job; the others turn their pages.
    pages.first()->SetPrinterPaperProperties(*devMode);
    printer.BeginDocDC(devMode);
    // The printing canvas is taken only once the document has begun; until then the run has just
    // the measuring one.
    run.canvas = &printer.Canvas();
    for (ZuviVeduvFormPage* page : pages) PrintFormPage(run, *page);
    printer.EndDoc();
  } catch (const std::exception& e) {
    // A job that could not be written is told, never taken for printed.
    if (printer.Printing()) printer.Abort();
    ShowMessageDialog(this, nullptr, QString::fromLocal8Bit(e.what()));
  }
}

// Goes through the action instead of calling the editor, so the enabled state, the focus handling
// and the menu refresh apply here too. With no included form nothing happens.
void TFormZuviVeduvMain::PrintPreview() {
  if (QAction* a = FrontAction(QStringLiteral("ActionPrintPreview")); a && a->isEnabled()) a->trigger();
}

// Must be called before the launcher can open this window by its name. The factory makes a new
// window on each call and hands its ownership to the caller.
void RegisterZuviVeduvWindow() {
  RegisterModuleWindow(QStringLiteral("ZUVIveduv"), [] { return std::make_unique<TFormZuviVeduvMain>(); });
}
