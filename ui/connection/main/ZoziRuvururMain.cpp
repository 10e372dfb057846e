/*
 * Builds the connection window around one input editor and routes its menu commands to that
 * editor, the library forms and the settings dialogs. The constructor creates the editor first and
 * the menus after it, because the menu state is worked out from the editor, the model and the
 * current settings. AddConnectAction files each command under its object name, and
 * UpdateConnectMenuItems looks the commands up by those names to enable or grey them. That update
 * runs after each such command, on model changes, on showing the window and when one of the four
 * menus opens. The registration at the end makes the window and its model form available under the
 * module name.
 */
#include "ZoziRuvururMain.h"

#include <QDialog>
#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include "ConnectInputEditorRules.h"
#include "VeskLibraryLaunchers.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururMarkForms.h"
#include "ZoziRuvururModelSystemDataEditor.h"
#include "ZoziRuvururSetUserColors.h"
#include "ZoziRuvururSystemDataEditor.h"
#include "ZoziRuvururUpdateMissingDataForm.h"
#include "ZoziRuvururSystemData.h"
#include "VeskJobModules.h"

TFormZoziRuvururMain::TFormZoziRuvururMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("ZOZIruvurur");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormZoziRuvururMain"));
  setMinimumSize(1074, 865);
  resize(1074, 900);
  p_Editor = new TFrameZoziRuvururInputEditor(this);
  p_Editor->hide();
  p_Editor->setModuleModel(moduleModel());
  // The editor's signal brings three sets of actions up to date: the connection commands here, the
  // run actions and the base window's own.
  connect(p_Editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateConnectMenuItems();
    UpdateRunActions();
    UpdateActions();
  });
  // Needs p_Editor: the menu update at its end asks the editor whether it can print to DXF.
  BuildConnectMenus();
  // Connection marks have no alternatives in this window.
  for (const char* name : {"btnAddAlternativeGeometry", "btnAddAlternativeSize"})
    for (QToolButton* button : findChildren<QToolButton*>(QLatin1String(name))) button->hide();
  for (const char* name : {"ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize"})
    if (QAction* a = MenuAction(QLatin1String(name))) a->setVisible(false);
}

TFormZoziRuvururMain::~TFormZoziRuvururMain() = default;

TFrameVeskInputEditor* TFormZoziRuvururMain::GetInputEditor() const { return p_Editor; }

ZoziRuvururModelClass* TFormZoziRuvururMain::connectModel() const {
  // Null when there is no model or it is of another kind, so callers test the result before using
  // it.
  return dynamic_cast<ZoziRuvururModelClass*>(moduleModel());
}

ZoziRuvururSystemDataClass* TFormZoziRuvururMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // Null without current settings; GetApplicationSettings and PrintConnect both rely on testing
  // for that.
  return s ? s->connectSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormZoziRuvururMain::GetApplicationSettings() const {
  ZoziRuvururSystemDataClass* connect = GetModuleSystemData();
  return connect ? connect->applicationSettings() : nullptr;
}

void TFormZoziRuvururMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateConnectMenuItems();
}

bool TFormZoziRuvururMain::GetHasMissingData() const { return ConnectJobHasMissingData(jobModel()); }

void TFormZoziRuvururMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored; only a show asked for by the program refreshes the menus.
  if (!event->spontaneous()) UpdateConnectMenuItems();
}

void TFormZoziRuvururMain::DoAfterMissingDataRepair() {
  TFormVeskMainApplicationProxy::DoAfterMissingDataRepair();
  // The editor takes in the repaired library data before the joint is drawn, so the joint is not
  // shown with the old data.
  p_Editor->RefreshAfterLibraryEdit();
  p_Editor->ShowCurrentJoint();
  UpdateConnectMenuItems();
}

QAction* TFormZoziRuvururMain::AddConnectAction(QMenu* menu, const QString& name, const QString& caption,
                                                std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  // The handler refreshes the menus after the command has run, since a command can change what the
  // others depend on. An empty execute gives an action that does nothing when triggered.
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateConnectMenuItems();
    });
  if (menu) menu->addAction(action);
  // The name is the key for ConnectAction, so it must be unique: a second action of the same name
  // would take the place of the first in the table.
  p_ConnectActions.insert(name, action);
  return action;
}

void TFormZoziRuvururMain::BuildConnectMenus() {
  // The model options are the connection's own form here.
  if (QAction* options = MenuAction(QStringLiteral("ActionEditModelSystemData"))) {
    // Drops each connection from this action to the window, so that the base window's handler does
    // not open its own options form as well as the one connected next.
    disconnect(options, &QAction::triggered, this, nullptr);
    connect(options, &QAction::triggered, this, [this] { EditConnectModelOptions(); });
  }
  // Makes the handler for one library form. The returned function holds its own copy of which, so
  // it stays valid after this method has ended. The editor is refreshed whatever the form returns,
  // a cancelled form included.
  auto library = [this](VeskLibraryEditorSet which) {
    return [this, which] {
      RunLibraryEditor(which, *p_Editor, this);
      p_Editor->RefreshAfterLibraryEdit();
      p_Editor->ShowCurrentJoint();
    };
  };
  menuMaterials = new QMenu(QStringLiteral("Materials"), this);
  menuMaterials->setObjectName(QStringLiteral("menuMaterials"));
  // Placed directly before the Set menu.
  menuBar()->insertMenu(menuSet->menuAction(), menuMaterials);
  AddConnectAction(menuMaterials, QStringLiteral("ActionSteelMaterialProperties"),
                   QStringLiteral("Steel material properties..."),
                   library(VeskLibraryEditorSet::SteelMaterialProperties));
  // The connection's repair form; the joints are calculated again after a
  // replace, confirmed or not.
  auto repair = [this](bool replace) {
    // replace is copied into the handler, so the two commands below share this code and differ in
    // that value only. Both use the same form; only the replacing one calculates the joints
    // afterwards.
    return [this, replace] {
      if (!p_Editor) return;
      if (!RunConnectUpdateMissingData(this, p_Editor->veskJob(), jobModel(), GetCurrentSystemData(), replace))
        p_Editor->DoOnUndoRedo();  // the form has put the members back
      // Runs after the undo refresh and before the joint is shown, so a cancelled replace is
      // calculated on the members as put back and the picture shows the new results.
      if (replace) p_Editor->CalculateVeskModel(false, true);
      p_Editor->RefreshAfterLibraryEdit();
      p_Editor->ShowCurrentJoint();
    };
  };
  AddConnectAction(menuMaterials, QStringLiteral("ActionReplaceMaterialProperties"),
                   QStringLiteral("Replace material properties..."), repair(true));
  AddConnectAction(menuMaterials, QStringLiteral("ActionUpdateMissingProperties"),
                   QStringLiteral("Update missing properties..."), repair(false));

  menuSet->addSeparator();
  AddConnectAction(menuSet, QStringLiteral("ActionEditConnectSystemData"), QStringLiteral("System options..."),
                   [this] { EditConnectSettings(false); });
  AddConnectAction(menuSet, QStringLiteral("ActionSetConnectUserColors"), QStringLiteral("Colors..."),
                   [this] { EditConnectSettings(true); });
  menuSet->addSeparator();
  AddConnectAction(menuSet, QStringLiteral("ActionEditBoltGroups"), QStringLiteral("Bolt groups..."),
                   library(VeskLibraryEditorSet::BoltGroups));
  AddConnectAction(menuSet, QStringLiteral("ActionEditBoltGrades"), QStringLiteral("Bolt grades..."),
                   library(VeskLibraryEditorSet::BoltGrades));
  menuSet->addSeparator();
  AddConnectAction(menuSet, QStringLiteral("ActionEditWeldList"), QStringLiteral("Weld list..."),
                   library(VeskLibraryEditorSet::WeldList));

  // Print: each command sets whether all joints print, then prints.
  menuPrint->addSeparator();
  // The names are stems: the submenu takes the plain name and its commands add ToPrinter, ToPDF or
  // ToDXF. UpdateConnectMenuItems builds the same names, so a change here must be made there too.
  const struct {
    const char* name;
    const char* caption;
    TConnectPrintScope scope;
  } prints[] = {{"ActionPrintAllMembers", "All members", TConnectPrintScope::AllMembers},
                {"ActionPrintAllJoints", "All joints", TConnectPrintScope::AllJoints},
                {"ActionPrintCurrentJoint", "Current joint", TConnectPrintScope::CurrentJoint}};
  for (const auto& p : prints) {
    QMenu* sub = menuPrint->addMenu(QLatin1String(p.caption));
    // mid(6) cuts off the word Action: ActionPrintAllJoints becomes menuPrintAllJoints.
    sub->setObjectName(QStringLiteral("menu") + QLatin1String(p.name).mid(6));
    // The submenu's own action is filed by hand, as it is not made by AddConnectAction. This lets
    // the update grey the whole submenu under the plain name.
    p_ConnectActions.insert(QLatin1String(p.name), sub->menuAction());
    // The scope is copied into each handler, because p refers to a table that is gone once this
    // method returns.
    for (const bool toPrinter : {true, false})
      AddConnectAction(sub, QLatin1String(p.name) + (toPrinter ? QStringLiteral("ToPrinter") : QStringLiteral("ToPDF")),
                       toPrinter ? QStringLiteral("To printer") : QStringLiteral("To PDF"),
                       [this, scope = p.scope, toPrinter] { PrintConnect(scope, toPrinter); });
    // Only the current joint has a DXF command, and it goes to the editor directly instead of
    // through PrintConnect, so it leaves PrintAllJoints alone.
    if (p.scope == TConnectPrintScope::CurrentJoint) {
      sub->addSeparator();
      AddConnectAction(sub, QLatin1String(p.name) + QStringLiteral("ToDXF"), QStringLiteral("To DXF"), [this] {
        if (p_Editor) p_Editor->PrintReportToDXF();
      });
    }
  }

  // The modules a joint takes its sections and actions from.
  auto* run = addToolBar(QStringLiteral("Run"));
  run->setObjectName(QStringLiteral("tbRunApplication"));
  // The toolbar shows the same action objects the base window holds, so their enabled state and
  // handlers are shared, not copied.
  for (QAction* a : alRunApplications)
    if (a->objectName() == QStringLiteral("ActionRunDraft") || a->objectName() == QStringLiteral("ActionRunComp"))
      run->addAction(a);

  AddConnectAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("ZOZIruvurur help..."),
                   [] { OpenEditorHelp(QStringLiteral("ZOZIruvurur")); });

  // The state is worked out again just before a menu opens, which covers changes to settings or
  // model that sent no signal here.
  for (QMenu* menu : {menuSet, menuPrint, menuMaterials, menuHelp})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateConnectMenuItems(); });
  UpdateConnectMenuItems();
}

void TFormZoziRuvururMain::UpdateConnectMenuItems() {
  auto enable = [this](const QString& name, bool on) {
    // A name that is not in the table is skipped without a message, so a misspelt name shows up
    // only as a command that keeps its old state.
    if (QAction* a = ConnectAction(name)) a->setEnabled(on);
  };
  // The model may be null here; the rule function receives it as it is.
  const TConnectMenuEnabling m = ConnectMenuEnabling(connectModel());
  for (const char* name : {"ActionPrintAllMembers", "ActionPrintAllJoints", "ActionPrintCurrentJoint"})
    enable(QLatin1String(name), m.printMenus);
  const VeskSystemDataClass* s = GetCurrentSystemData();
  for (const char* name : {"ActionPrintAllMembers", "ActionPrintAllJoints", "ActionPrintCurrentJoint"}) {
    // A print command needs both the model's side (m.printMenus) and the settings' permission for
    // that printer. With printing to PDF allowed and to the printer not, the submenu stays open
    // for use with only To PDF enabled.
    enable(QLatin1String(name) + QStringLiteral("ToPrinter"), m.printMenus && s && s->canPrintToPrinter());
    enable(QLatin1String(name) + QStringLiteral("ToPDF"), m.printMenus && s && s->canPrintToPDFPrinter());
  }
  enable(QStringLiteral("ActionPrintCurrentJointToDXF"),
         m.printMenus && s && s->canPrintToCADPrinter() && p_Editor && p_Editor->canPrintReportToDXF());
  const ZoziRuvururModelClass* connect = connectModel();
  // Replacing needs at least one member to work on, while the update command below depends on data
  // being missing.
  enable(QStringLiteral("ActionReplaceMaterialProperties"), p_Editor && connect && connect->numberOfMembers() > 0);
  enable(QStringLiteral("ActionUpdateMissingProperties"), p_Editor && connect && connect->hasMissingData());
  const bool library = p_Editor != nullptr && GetCurrentSystemData() != nullptr;
  enable(QStringLiteral("ActionEditConnectSystemData"), GetCurrentSystemData() != nullptr);
  enable(QStringLiteral("ActionSetConnectUserColors"), GetCurrentSystemData() != nullptr);
  for (const char* name : {"ActionSteelMaterialProperties", "ActionEditBoltGroups", "ActionEditBoltGrades",
                           "ActionEditWeldList"})
    enable(QLatin1String(name), library);
  enable(QStringLiteral("ActionHelp"), true);
}

int TFormZoziRuvururMain::EditConnectSettings(bool colours) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  // Leaves before the focus is saved and the dimmer shown, so nothing has to be undone on this
  // path.
  if (!s || !p_Editor) return QDialog::Rejected;
  SaveFocus();
  // Both forms are handled through their common base, so the steps from filling to closing are
  // written once.
  std::unique_ptr<TFormVeskBaseEmptyEditor> dialog;
  if (colours)
    dialog = std::make_unique<TFormZoziRuvururSetUserColors>(this);
  else
    dialog = std::make_unique<TFormZoziRuvururSystemDataEditor>(this);
  dialog->InitialiseData(veskJob, veskModel(), s);
  ShowDimmer();
  const int result = dialog->exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    // Colours affect the drawing only, so they lead to a refresh. The system options can also
    // affect the design, so there the marks are calculated again when that is asked for.
    if (colours) {
      p_Editor->RefreshOnUserColorsChanged();
    } else {
      p_Editor->RefreshOnSystemOptionsChanged();
      RecalculateMarksWhenAsked(*p_Editor);
    }
  }
  RestoreFocus();
  return result;
}

int TFormZoziRuvururMain::EditConnectModelOptions() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!p_Editor || !s) return QDialog::Rejected;
  // The dimmer is released below only when this call has shown it, so one that was already there
  // stays in place.
  const bool dimmed = ShowDimmer();
  // The form is made inside the callback because its owner is supplied by EditModelSystemData. Its
  // pointer is converted to the QDialog type by hand, so that the callback returns the base type.
  const bool ok = EditModelSystemData(*p_Editor, this, [this, s](QWidget* owner) {
    auto dialog = std::make_unique<TFormZoziRuvururModelSystemDataEditor>(owner);
    dialog->InitialiseData(veskJob, veskModel(), s);
    return std::unique_ptr<QDialog>(std::move(dialog));
  });
  if (dimmed) ReleaseDimmer();
  if (ok) p_Editor->RefreshData();
  return ok ? QDialog::Accepted : QDialog::Rejected;
}

bool TFormZoziRuvururMain::PrintConnect(TConnectPrintScope scope, bool toPrinter) {
  const TConnectPrintCommand command = ConnectPrintCommand(scope);
  // Written into the settings before the report starts and not put back afterwards, so the last
  // print command's choice remains there. Without settings this step is skipped and only printAll
  // carries the choice.
  if (ZoziRuvururSystemDataClass* connect = GetModuleSystemData())
    connect->connectData.PrintAllJoints = command.printAllJoints;
  return PrintReport(toPrinter, command.printAll);
}

void TFormZoziRuvururMain::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  if (p_Editor) p_Editor->CallPrintingProcedure(printAll, measure);
}

// Must run before the launcher is asked for this module. Both registrations use the name the
// constructor gives as ApplicationName, so the three have to stay equal.
void RegisterZoziRuvururWindow() {
  RegisterDefaultModelForm(VeskDefaultModelFormSet::EditModels, QStringLiteral("ZOZIruvurur"),
                           [](QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings) {
                             auto dialog = std::make_unique<TFormZoziRuvururMemberModelsEditor>(owner);
                             dialog->setEditModeType(fem_Edit);
                             dialog->InitialiseData(job, model, settings);
                             return std::unique_ptr<QWidget>(std::move(dialog));
                           });
  RegisterModuleWindow(QStringLiteral("ZOZIruvurur"), [] { return std::make_unique<TFormZoziRuvururMain>(); });
}
