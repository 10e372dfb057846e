/*
 * Sets up the main window of the wind module: its input editor, its menus and the enabled state of
 * their entries. The constructor makes the editor first and the menus after it, since the menu
 * update asks the editor for the current mark and bay. Wind actions are filed by name in
 * p_WindActions, and UpdateWindMenuItems finds them there and sets them from the model, the system
 * data and the editor. It runs after a wind action, on a model change, when the window is shown
 * and before a menu opens, so a command need not track single entries.
 */
#include "ViviDaviMain.h"

#include <QMenu>
#include <QShowEvent>
#include <QToolButton>

#include "VeskBaseEmptyEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"
#include "ViviDaviInputEditor.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviSetUserColors.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviSystemDataEditor.h"
#include "VeskJobModules.h"

TFormViviDaviMain::TFormViviDaviMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VIVIdavi");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormViviDaviMain"));
  setMinimumSize(1074, 865);
  resize(1180, 900);
  p_ViviDaviInputEditor = new TFrameViviDaviInputEditor(this);
  p_ViviDaviInputEditor->hide();
  p_ViviDaviInputEditor->setModuleModel(moduleModel());
  // Run and menu states depend on what is current in the editor, so they are set again when the
  // editor raises this signal.
  connect(p_ViviDaviInputEditor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateWindMenuItems();
    UpdateRunActions();
    UpdateActions();
  });
  BuildWindMenus();
  // Wind marks have no alternatives and no schedules.
  for (const char* name : {"btnAddAlternativeGeometry", "btnAddAlternativeSize"})
    for (QToolButton* button : findChildren<QToolButton*>(QLatin1String(name))) button->hide();
  // An action that MenuAction does not find is passed over.
  for (const char* name : {"ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize", "ActionMembersSchedule",
                           "ActionScheduleList"})
    if (QAction* a = MenuAction(QLatin1String(name))) a->setVisible(false);
}

TFormViviDaviMain::~TFormViviDaviMain() = default;

TFrameVeskInputEditor* TFormViviDaviMain::GetInputEditor() const { return p_ViviDaviInputEditor; }

// Null when there is no model or it is not a wind model; UpdateWindMenuItems tests for that.
ViviDaviModelClass* TFormViviDaviMain::windModel() const { return dynamic_cast<ViviDaviModelClass*>(moduleModel()); }

ViviDaviSystemDataClass* TFormViviDaviMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // Null is passed on: without system data there is no wind data, and GetApplicationSettings then
  // gives null too.
  return s ? s->windSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormViviDaviMain::GetApplicationSettings() const {
  ViviDaviSystemDataClass* wind = GetModuleSystemData();
  return wind ? wind->applicationSettings() : nullptr;
}

void TFormViviDaviMain::DoOnModelChanged() {
  // What the editor shows belongs to the model replaced.
  if (p_ViviDaviInputEditor) p_ViviDaviInputEditor->ForgetMarks();
  // The editor has let go of the old marks before the base class reacts, so a refresh started
  // there does not find them in the editor. The menu update comes last because it counts the marks
  // of the new model.
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateWindMenuItems();
}

void TFormViviDaviMain::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  p_ViviDaviInputEditor->CallPrintingProcedure(printAll, measure);
}

void TFormViviDaviMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored, and needs no new menu state.
  if (!event->spontaneous()) UpdateWindMenuItems();
}

// The name is the key under which UpdateWindMenuItems looks for the action, so the spelling must
// agree in both places. An empty execute leaves the action unconnected, and a null menu leaves it
// out of the menus but still filed.
QAction* TFormViviDaviMain::AddWindAction(QMenu* menu, const QString& name, const QString& caption,
                                          std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  // The menus are updated after execute, since the command may have changed what they depend on.
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateWindMenuItems();
    });
  if (menu) menu->addAction(action);
  p_WindActions.insert(name, action);
  return action;
}

// One name yields three actions: PrintAllBuildings gives ActionPrintAllBuildings for the submenu
// itself, and the same with ToPrinter and ToPDF added for its two entries. UpdateWindMenuItems
// puts the names together in the same way.
QMenu* TFormViviDaviMain::AddPrintMenu(const QString& caption, const QString& name,
                                       const std::function<void(bool toPrinter)>& print) {
  QMenu* menu = menuPrint->addMenu(caption);
  menu->setObjectName(QStringLiteral("menu") + name);
  p_WindActions.insert(QStringLiteral("Action") + name, menu->menuAction());
  // print is captured by copy, because the function passed by reference may be gone by the time
  // the entry is clicked.
  AddWindAction(menu, QStringLiteral("Action") + name + QStringLiteral("ToPrinter"), QStringLiteral("To printer"),
                [print] { print(true); });
  AddWindAction(menu, QStringLiteral("Action") + name + QStringLiteral("ToPDF"), QStringLiteral("To PDF"),
                [print] { print(false); });
  return menu;
}

void TFormViviDaviMain::BuildWindMenus() {
  menuSet->addSeparator();
  AddWindAction(menuSet, QStringLiteral("ActionEditWindSystemData"), QStringLiteral("System options..."),
                [this] { EditWindSettings(false); });
  AddWindAction(menuSet, QStringLiteral("ActionSetWindUserColors"), QStringLiteral("Colors..."),
                [this] { EditWindSettings(true); });

  // Models: a default model onto the current building.
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    // With a null slot this removes every connection from the action's triggered signal to this
    // window. Without it a handler connected earlier would run as well as the one below.
    disconnect(load, &QAction::triggered, this, nullptr);
    connect(load, &QAction::triggered, this, [this] {
      SaveFocus();
      p_ViviDaviInputEditor->LoadDefaultModelToCurrentMark();
      RestoreFocus();
      UpdateMenuItems();
      UpdateWindMenuItems();
    });
  }

  menuPrint->addSeparator();
  menuPrintAllBuildings = AddPrintMenu(QStringLiteral("All buildings"), QStringLiteral("PrintAllBuildings"),
                                       [this](bool toPrinter) { PrintReport(toPrinter, true); });
  menuPrintCurrentBuilding = AddPrintMenu(QStringLiteral("Current building"), QStringLiteral("PrintCurrentBuilding"),
                                          [this](bool toPrinter) { PrintReport(toPrinter, false); });
  menuPrintCurrentWindBay =
      AddPrintMenu(QStringLiteral("Current wind bay"), QStringLiteral("PrintCurrentWindBay"),
                   [this](bool toPrinter) { p_ViviDaviInputEditor->PrintBayReport(toPrinter, false); });

  AddWindAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("VIVIdavi help..."),
                [] { OpenEditorHelp(QStringLiteral("VIVIdavi")); });
  // The current mark or bay can change between two openings of a menu, so the state is worked out
  // again just before one is shown.
  for (QMenu* menu : {menuSet, menuModels, menuPrint, menuPrintAllBuildings, menuPrintCurrentBuilding, menuPrintCurrentWindBay,
                      menuHelp})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateWindMenuItems(); });
  UpdateWindMenuItems();
}

void TFormViviDaviMain::UpdateWindMenuItems() {
  // An unknown name is passed over in silence, so a misspelt one shows up as an entry whose state
  // does not change.
  auto enable = [this](const QString& name, bool on) {
    if (QAction* a = WindAction(name)) a->setEnabled(on);
  };
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const ViviDaviModelClass* model = windModel();
  const bool marks = model && model->numberOfMembers() > 0;
  // The chain stops at the first null, so an editor without a mark or a bay gives false.
  const bool bay = p_ViviDaviInputEditor && p_ViviDaviInputEditor->currentWindMember() &&
                   p_ViviDaviInputEditor->currentWindBay();
  enable(QStringLiteral("ActionPrintAllBuildings"), marks);
  enable(QStringLiteral("ActionPrintCurrentBuilding"), marks);
  enable(QStringLiteral("ActionPrintCurrentWindBay"), bay);
  const bool printer = s && s->canPrintToPrinter();
  // The suite writes its own PDF file: no PDF queue is needed.
  const bool pdf = p_ViviDaviInputEditor && p_ViviDaviInputEditor->CanPrintToPDF();
  // The two entries depend on the output alone; whether there is something to print is settled on
  // the submenu's own action above. With marks but no printer the submenu still opens, and To PDF
  // can be chosen if the editor allows it.
  for (const char* name : {"PrintAllBuildings", "PrintCurrentBuilding", "PrintCurrentWindBay"}) {
    enable(QStringLiteral("Action") + QLatin1String(name) + QStringLiteral("ToPrinter"), printer);
    enable(QStringLiteral("Action") + QLatin1String(name) + QStringLiteral("ToPDF"), pdf);
  }
  enable(QStringLiteral("ActionHelp"), true);
  enable(QStringLiteral("ActionEditWindSystemData"), s != nullptr);
  enable(QStringLiteral("ActionSetWindUserColors"), s != nullptr);
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    const ViviDaviMemberClass* mark = p_ViviDaviInputEditor ? p_ViviDaviInputEditor->currentWindMember() : nullptr;
    // A mark can only have come from an existing editor, so the editor needs no test of its own
    // here. Missing system data counts as not being in view mode.
    load->setEnabled(mark && !mark->locked() && p_ViviDaviInputEditor->hasMemberModelEditor() &&
                     !(s && s->openInViewMode()));
  }
}

int TFormViviDaviMain::EditWindSettings(bool colours) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  // Without system data or an editor no dialog opens, and the result reads like a cancel.
  if (!s || !p_ViviDaviInputEditor) return QDialog::Rejected;
  SaveFocus();
  // The unique_ptr deletes the dialog when the function ends. A QObject deleted this way takes
  // itself off its parent's list of children, so the window does not delete it a second time.
  std::unique_ptr<TFormVeskBaseEmptyEditor> dialog;
  if (colours)
    dialog = std::make_unique<TFormViviDaviSetUserColors>(this);
  else
    dialog = std::make_unique<TFormViviDaviSystemDataEditor>(this);
  dialog->InitialiseData(veskJob, veskModel(), s);
  ShowDimmer();
  const int result = dialog->exec();
  // Stands before the result is looked at, so the dimming ends after a cancel too.
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    if (colours) {
      p_ViviDaviInputEditor->RefreshOnUserColorsChanged();
    } else {
      p_ViviDaviInputEditor->RefreshOnSystemOptionsChanged();
      // This step follows new options but not new colours, and the editor has been refreshed with
      // the options before it.
      RecalculateMarksWhenAsked(*p_ViviDaviInputEditor);
    }
  }
  RestoreFocus();
  return result;
}

void RegisterViviDaviWindow() {
  // The lambda builds a new window per call and hands its ownership to the caller.
  RegisterModuleWindow(QStringLiteral("VIVIdavi"), [] { return std::make_unique<TFormViviDaviMain>(); });
}
