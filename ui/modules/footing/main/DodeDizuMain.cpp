/*
 * Builds the footing module's window around one input editor and keeps its commands in step with
 * the job. The constructor creates the editor first, then the menus, whose footing actions go into
 * a table keyed by object name. A click runs an editor method or a modal settings dialog, and
 * UpdateFootMenuItems afterwards looks the actions up by name and enables them from the current
 * mark, the model and the system settings. The same refresh follows footing edits, model changes,
 * showing the window and opening a menu.
 */
#include "DodeDizuMain.h"

#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include "DodeDizuInputEditor.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSetUserBrushes.h"
#include "DodeDizuSetUserColors.h"
#include "DodeDizuSystemDataEditor.h"
#include "DodeDizuSystemData.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskJobModules.h"
#include "VeskLibraryLaunchers.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"

// The order matters: the editor has to exist before BuildFootMenus, which ends with a first
// UpdateFootMenuItems that reads it. ApplicationName is set before the title because the title is
// made from it.
TFormDodeDizuMain::TFormDodeDizuMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("DODEdizu");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormDodeDizuMain"));
  setMinimumSize(1074, 865);
  // Inside a 1280 x 1024 screen with the title bar and a panel.
  resize(1074, 920);
  p_DodeDizuInputEditor = new TFrameDodeDizuInputEditor(this);
  p_DodeDizuInputEditor->hide();
  p_DodeDizuInputEditor->setModuleModel(moduleModel());
  // After every footing edit: the commands, and Save for the job it changed.
  connect(p_DodeDizuInputEditor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateFootMenuItems();
    UpdateRunActions();
    UpdateActions();
  });
  BuildFootMenus();
  // Footings have alternatives of size only.
  for (QToolButton* button : findChildren<QToolButton*>(QStringLiteral("btnAddAlternativeGeometry"))) button->hide();
  if (QAction* a = MenuAction(QStringLiteral("ActionAddNewAlternativeGeometry"))) a->setVisible(false);
}

TFormDodeDizuMain::~TFormDodeDizuMain() = default;

TFrameVeskInputEditor* TFormDodeDizuMain::GetInputEditor() const { return p_DodeDizuInputEditor; }

// Null when the window has no model or one of another type, so callers test it;
// UpdateFootMenuItems then counts the model as having no marks.
DodeDizuModelClass* TFormDodeDizuMain::footModel() const { return dynamic_cast<DodeDizuModelClass*>(moduleModel()); }

DodeDizuSystemDataClass* TFormDodeDizuMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->footSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormDodeDizuMain::GetApplicationSettings() const {
  DodeDizuSystemDataClass* foot = GetModuleSystemData();
  return foot ? foot->applicationSettings() : nullptr;
}

void TFormDodeDizuMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateFootMenuItems();
}

bool TFormDodeDizuMain::GetHasMissingData() const {
  // The footings use no library data; the members they take their loads
  // from do.
  const VeskModelClass* model = jobModel();
  if (!model) return false;
  // A module the job doesn't hold gives null and is skipped; the first one with missing data ends
  // the search. With no bracing model and a comp model lacking data, the result is true.
  for (VeskJobModuleSet module : {jm_Bracing, jm_Comp})
    if (const VeskCommonBaseModelClass* m = model->moduleModel(module); m && m->hasMissingData()) return true;
  return false;
}

void TFormDodeDizuMain::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  p_DodeDizuInputEditor->CallPrintingProcedure(printAll, measure);
}

void TFormDodeDizuMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // A spontaneous show comes from the window system, for instance on restoring a minimised window,
  // and changes nothing the commands depend on.
  if (!event->spontaneous()) UpdateFootMenuItems();
}

// Makes a command and files it under its name, which UpdateFootMenuItems needs to find it. A null
// menu is allowed for a command placed elsewhere, as the schedule's is on a tool bar, and an empty
// execute leaves the action without a handler. The refresh after execute covers commands that
// change the marks or the settings. The window owns the action.
QAction* TFormDodeDizuMain::AddFootAction(QMenu* menu, const QString& name, const QString& caption,
                                          std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateFootMenuItems();
    });
  if (menu) menu->addAction(action);
  p_FootActions.insert(name, action);
  return action;
}

void TFormDodeDizuMain::BuildFootMenus() {
  auto editor = [this] { return p_DodeDizuInputEditor; };
  // Set: the footing's dialogs, then its options, colours and brushes.
  menuSet->addSeparator();
  AddFootAction(menuSet, QStringLiteral("ActionSetLoadData"), QStringLiteral("Load groups..."),
                [editor] { editor()->SetLoadData(); });
  AddFootAction(menuSet, QStringLiteral("ActionSetSoilStrataData"), QStringLiteral("Soil strata data..."),
                [editor] { editor()->SetSoilStrataData(); });
  menuSet->addSeparator();
  AddFootAction(menuSet, QStringLiteral("ActionEditFootSystemData"), QStringLiteral("System options..."),
                [this] { EditFootSettings(FootSettingsDialog::SystemData); });
  AddFootAction(menuSet, QStringLiteral("ActionSetFootUserColors"), QStringLiteral("Colors..."),
                [this] { EditFootSettings(FootSettingsDialog::Colors); });
  AddFootAction(menuSet, QStringLiteral("ActionSetFootUserBrushes"), QStringLiteral("Brushes..."),
                [this] { EditFootSettings(FootSettingsDialog::Brushes); });

  // Models: a default model onto the current footing.
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    // Handlers already connected to this window are removed first, or one click would run them as
    // well as the footing's own loading.
    disconnect(load, &QAction::triggered, this, nullptr);
    connect(load, &QAction::triggered, this, [this] {
      SaveFocus();
      p_DodeDizuInputEditor->LoadDefaultModelToCurrentMark();
      RestoreFocus();
      UpdateMenuItems();
      UpdateFootMenuItems();
    });
  }

  // View: the schedule.
  tbView = addToolBar(QStringLiteral("View"));
  tbView->setObjectName(QStringLiteral("tbView"));
  QAction* schedule = AddFootAction(nullptr, QStringLiteral("ActionViewSchedule"), QStringLiteral("Schedule"), [this] {
    SaveFocus();
    p_DodeDizuInputEditor->ShowSchedule();
    RestoreFocus();
  });
  schedule->setToolTip(QStringLiteral("View schedule..."));
  tbView->addAction(schedule);
  // The modules a footing takes its loads from.
  auto* run = addToolBar(QStringLiteral("Run"));
  run->setObjectName(QStringLiteral("tbRun"));
  // These actions are taken from an existing list rather than made here, so they stay out of
  // p_FootActions and UpdateFootMenuItems leaves their state alone.
  for (QAction* a : alRunApplications)
    if (a->objectName() == QStringLiteral("ActionRunDraft") || a->objectName() == QStringLiteral("ActionRunComp"))
      run->addAction(a);

  // Print: the current footing.
  menuPrint->addSeparator();
  menuPrintCurrentFooting = menuPrint->addMenu(QStringLiteral("Current footing"));
  menuPrintCurrentFooting->setObjectName(QStringLiteral("menuPrintCurrentFooting"));
  // The submenu's own action is filed by name, so disabling it closes off the whole submenu when
  // the model has no marks.
  p_FootActions.insert(QStringLiteral("ActionPrintCurrentFooting"), menuPrintCurrentFooting->menuAction());
  connect(menuPrintCurrentFooting, &QMenu::aboutToShow, this, [this] { DoActivateMeasureDesignTime(); });
  QMenu* summary = menuPrintCurrentFooting->addMenu(QStringLiteral("Calculation summary"));
  AddFootAction(summary, QStringLiteral("ActionPrintCaculationSummaryToPrinter"), QStringLiteral("To printer"),
                [editor] { editor()->PrintCalculationSummary(true); });
  AddFootAction(summary, QStringLiteral("ActionPrintCaculationSummaryToPDF"), QStringLiteral("To PDF"),
                [editor] { editor()->PrintCalculationSummary(false); });
  QMenu* critical = menuPrintCurrentFooting->addMenu(QStringLiteral("Critical load combinations"));
  // The first argument picks printer or PDF. The other two trade places between the menus: false,
  // true here for the critical combinations, and true, false for all of them.
  AddFootAction(critical, QStringLiteral("ActionPrintCriticalCombinationsToPrinter"), QStringLiteral("To printer"),
                [editor] { editor()->PrintCalculationReport(true, false, true); });
  AddFootAction(critical, QStringLiteral("ActionPrintCriticalCombinationsToPDF"), QStringLiteral("To PDF"),
                [editor] { editor()->PrintCalculationReport(false, false, true); });
  QMenu* all = menuPrintCurrentFooting->addMenu(QStringLiteral("All load combinations"));
  AddFootAction(all, QStringLiteral("ActionPrintAllCombinationsToPrinter"), QStringLiteral("To printer"),
                [editor] { editor()->PrintCalculationReport(true, true, false); });
  AddFootAction(all, QStringLiteral("ActionPrintAllCombinationsToPDF"), QStringLiteral("To PDF"),
                [editor] { editor()->PrintCalculationReport(false, true, false); });

  // Help: the module's topic.
  AddFootAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("DODEdizu help..."),
                [] { OpenEditorHelp(QStringLiteral("DODEdizu")); });

  for (QMenu* menu : {menuSet, menuView, menuPrint, menuPrintCurrentFooting, menuHelp, menuModels})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateFootMenuItems(); });
  UpdateFootMenuItems();
}

void TFormDodeDizuMain::UpdateFootMenuItems() {
  // The names must match the ones given to AddFootAction letter for letter: an unknown name finds
  // no action and is passed over silently.
  auto enable = [this](const QString& name, bool on) {
    if (QAction* a = FootAction(name)) a->setEnabled(on);
  };
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const DodeDizuModelClass* model = footModel();
  // Two tests that can differ: a model with three marks of which none is current allows the soil
  // strata and the print menu, but neither the schedule nor the load groups.
  const bool marks = model && model->numberOfMembers() > 0;
  const bool current = p_DodeDizuInputEditor && p_DodeDizuInputEditor->currentMember();
  enable(QStringLiteral("ActionViewSchedule"), current);
  enable(QStringLiteral("ActionSetLoadData"), current);
  enable(QStringLiteral("ActionSetSoilStrataData"), marks);
  enable(QStringLiteral("ActionPrintCurrentFooting"), marks);
  const bool printer = s && s->canPrintToPrinter();
  const bool pdf = p_DodeDizuInputEditor && p_DodeDizuInputEditor->CanPrintToPDF();
  for (const char* name : {"ActionPrintCaculationSummaryToPrinter", "ActionPrintCriticalCombinationsToPrinter",
                           "ActionPrintAllCombinationsToPrinter"})
    enable(QLatin1String(name), printer);
  for (const char* name : {"ActionPrintCaculationSummaryToPDF", "ActionPrintCriticalCombinationsToPDF",
                           "ActionPrintAllCombinationsToPDF"})
    enable(QLatin1String(name), pdf);
  enable(QStringLiteral("ActionHelp"), true);
  for (const char* name : {"ActionEditFootSystemData", "ActionSetFootUserColors", "ActionSetFootUserBrushes"})
    enable(QLatin1String(name), s != nullptr);
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    const DodeDizuMemberClass* mark = p_DodeDizuInputEditor ? p_DodeDizuInputEditor->currentFootMember() : nullptr;
    // Four conditions together: a current mark, not locked, an editor for its model, and a job not
    // opened for viewing. Without system data the last one passes, so an unlocked mark with a
    // model editor still enables the command.
    load->setEnabled(mark && !mark->locked() && p_DodeDizuInputEditor->hasMemberModelEditor() &&
                     !(s && s->openInViewMode()));
  }
}

std::unique_ptr<QDialog> TFormDodeDizuMain::CreateFootSettingsDialog(FootSettingsDialog which) {
  switch (which) {
    case FootSettingsDialog::SystemData: return std::make_unique<TFormDodeDizuSystemDataEditor>(this);
    case FootSettingsDialog::Colors: return std::make_unique<TFormDodeDizuSetUserColors>(this);
    case FootSettingsDialog::Brushes: return std::make_unique<TFormDodeDizuSetUserBrushes>(this);
  }
  return nullptr;
}

// Returns Rejected before touching focus or dimmer when there is no system data or editor, so
// SaveFocus and ShowDimmer, once called, meet their counterparts further down. The dialog is
// filled before it is shown, and the editor is refreshed only after OK.
int TFormDodeDizuMain::EditFootSettings(FootSettingsDialog which) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_DodeDizuInputEditor) return QDialog::Rejected;
  SaveFocus();
  std::unique_ptr<QDialog> dialog = CreateFootSettingsDialog(which);
  if (auto* editor = dynamic_cast<TFormVeskBaseEmptyEditor*>(dialog.get()))
    editor->InitialiseData(veskJob, veskModel(), s);
  ShowDimmer();
  const int result = dialog->exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    // System options may call for recalculating the marks; colours and brushes share the lighter
    // refresh.
    if (which == FootSettingsDialog::SystemData) {
      p_DodeDizuInputEditor->RefreshOnSystemOptionsChanged();
      RecalculateMarksWhenAsked(*p_DodeDizuInputEditor);
    } else {
      p_DodeDizuInputEditor->RefreshOnUserColorsChanged();
    }
  }
  RestoreFocus();
  return result;
}

// Hands over a factory rather than a window: a fresh one is made at each call, and the caller owns
// it.
void RegisterDodeDizuWindow() {
  RegisterModuleWindow(QStringLiteral("DODEdizu"), [] { return std::make_unique<TFormDodeDizuMain>(); });
}
