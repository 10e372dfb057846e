#include "VeskLoadMain.h"

#include <QMenuBar>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include "VeskLibraryLaunchers.h"
#include "VeskLoadInputEditor.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadSetUserColors.h"
#include "VeskLoadSystemDataEditor.h"
#include "VeskLoadSystemData.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"
#include "VeskJobModules.h"

TFormVeskLoadMain::TFormVeskLoadMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VESKload");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormVeskLoadMain"));
  setMinimumSize(1000, 780);
  resize(1100, 860);
  p_Editor = new TFrameVeskLoadInputEditor(this);
  p_Editor->hide();
  p_Editor->setModuleModel(moduleModel());
  connect(p_Editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateLoadMenuItems();
    UpdateRunActions();
    UpdateActions();
  });
  BuildLoadMenus();
  // Load marks are never calculated and have no alternatives or schedules.
  for (const char* name : {"btnAddAlternativeGeometry", "btnAddAlternativeSize"})
    for (QToolButton* button : findChildren<QToolButton*>(QLatin1String(name))) button->hide();
  for (const char* name : {"ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize", "ActionAddNewAlternative",
                           "ActionEditMembersSchedules", "ActionEditScheduleList"})
    if (QAction* a = MenuAction(QLatin1String(name))) a->setVisible(false);
}

TFormVeskLoadMain::~TFormVeskLoadMain() = default;

TFrameVeskInputEditor* TFormVeskLoadMain::GetInputEditor() const { return p_Editor; }

VeskLoadModelClass* TFormVeskLoadMain::loadModel() const { return dynamic_cast<VeskLoadModelClass*>(moduleModel()); }

VeskLoadSystemDataClass* TFormVeskLoadMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->loadSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormVeskLoadMain::GetApplicationSettings() const {
  VeskLoadSystemDataClass* load = GetModuleSystemData();
  return load ? load->applicationSettings() : nullptr;
}

void TFormVeskLoadMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateLoadMenuItems();
}

void TFormVeskLoadMain::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  p_Editor->CallPrintingProcedure(printAll, measure);
}

void TFormVeskLoadMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  if (event->spontaneous()) return;
  // The toolbar is filled when the editor is embedded: load marks are never
  // calculated, so its calculation buttons go.
  if (tbModule)
    for (QAction* a : {ActionCalculate, ActionHoldCalculation}) tbModule->removeAction(a);
  UpdateLoadMenuItems();
}

QAction* TFormVeskLoadMain::AddLoadAction(QMenu* menu, const QString& name, const QString& caption,
                                          std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateLoadMenuItems();
    });
  if (menu) menu->addAction(action);
  p_LoadActions.insert(name, action);
  return action;
}

void TFormVeskLoadMain::MoveCurrentMarkTo(LocationTypeSet location) {
  SaveFocus();
  p_Editor->MoveCurrentMarkTo(location);
  RestoreFocus();
}

void TFormVeskLoadMain::BuildLoadMenus() {
  menuMoveCurrentMark = menuMarks->addMenu(QStringLiteral("Move current mark to"));
  menuMoveCurrentMark->setObjectName(QStringLiteral("menuMoveCurrentMarkToList"));
  p_LoadActions.insert(QStringLiteral("ActionMoveCurrentMarkToList"), menuMoveCurrentMark->menuAction());
  AddLoadAction(menuMoveCurrentMark, QStringLiteral("ActionMoveCurrentMarkToRoofList"), QStringLiteral("To roof list"),
                [this] { MoveCurrentMarkTo(lt_Roof); });
  AddLoadAction(menuMoveCurrentMark, QStringLiteral("ActionMoveCurrentMarkToWallList"), QStringLiteral("To wall list"),
                [this] { MoveCurrentMarkTo(lt_Wall); });
  AddLoadAction(menuMoveCurrentMark, QStringLiteral("ActionMoveCurrentMarkToFloorList"),
                QStringLiteral("To floor list"), [this] { MoveCurrentMarkTo(lt_Floor); });

  menuSet->addSeparator();
  AddLoadAction(menuSet, QStringLiteral("MenuItemWeightMaterialList"), QStringLiteral("Weight material list..."),
                [this] { p_Editor->EditMaterialList(QStringLiteral("U")); });
  AddLoadAction(menuSet, QStringLiteral("MenuItemPointMaterialList"), QStringLiteral("Point material list..."),
                [this] { p_Editor->EditMaterialList(QStringLiteral("P")); });
  AddLoadAction(menuSet, QStringLiteral("MenuItemMomentMaterialList"), QStringLiteral("Moment material list..."),
                [this] { p_Editor->EditMaterialList(QStringLiteral("M")); });
  if (menuImport)
    AddLoadAction(menuImport, QStringLiteral("SubMenuItemImportMaterialLists"), QStringLiteral("Material lists..."),
                  [this] { p_Editor->ImportMaterialLists(); });
  menuSet->addSeparator();
  AddLoadAction(menuSet, QStringLiteral("ActionEditLoadSystemData"), QStringLiteral("System options..."),
                [this] { EditLoadSettings(false); });
  AddLoadAction(menuSet, QStringLiteral("ActionSetLoadUserColors"), QStringLiteral("Colors..."),
                [this] { EditLoadSettings(true); });

  // Models: a default model onto the current mark.
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    disconnect(load, &QAction::triggered, this, nullptr);
    connect(load, &QAction::triggered, this, [this] {
      SaveFocus();
      p_Editor->LoadDefaultModelToCurrentMark();
      RestoreFocus();
      UpdateMenuItems();
      UpdateLoadMenuItems();
    });
  }

  menuPrint->addSeparator();
  menuPrintAllLoads = menuPrint->addMenu(QStringLiteral("All loads"));
  menuPrintAllLoads->setObjectName(QStringLiteral("menuPrintAllLoads"));
  p_LoadActions.insert(QStringLiteral("ActionPrintAllLoads"), menuPrintAllLoads->menuAction());
  AddLoadAction(menuPrintAllLoads, QStringLiteral("ActionPrintAllLoadsToPrinter"), QStringLiteral("To printer"),
                [this] { PrintReport(true, true); });
  AddLoadAction(menuPrintAllLoads, QStringLiteral("ActionPrintAllLoadsToPDF"), QStringLiteral("To PDF"),
                [this] { PrintReport(false, true); });

  AddLoadAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("VESKload help..."),
                [] { OpenEditorHelp(QStringLiteral("VESKload")); });

  for (QMenu* menu : {menuMarks, menuMoveCurrentMark, menuPrint, menuPrintAllLoads, menuHelp})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateLoadMenuItems(); });
  UpdateLoadMenuItems();
}

void TFormVeskLoadMain::UpdateLoadMenuItems() {
  auto enable = [this](const QString& name, bool on) {
    if (QAction* a = LoadAction(name)) a->setEnabled(on);
  };
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const VeskLoadModelClass* model = loadModel();
  enable(QStringLiteral("ActionPrintAllLoads"), model && model->numberOfMembers() > 0);
  enable(QStringLiteral("ActionPrintAllLoadsToPrinter"), s && s->canPrintToPrinter());
  enable(QStringLiteral("ActionPrintAllLoadsToPDF"), p_Editor && p_Editor->CanPrintToPDF());
  enable(QStringLiteral("ActionHelp"), true);
  enable(QStringLiteral("ActionEditLoadSystemData"), s != nullptr);
  const bool library = model && model->loadCommonData() && s;
  for (const char* name : {"MenuItemWeightMaterialList", "MenuItemPointMaterialList", "MenuItemMomentMaterialList",
                           "SubMenuItemImportMaterialLists"})
    enable(QLatin1String(name), library);
  enable(QStringLiteral("ActionSetLoadUserColors"), s != nullptr);
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    const VeskMemberClass* mark = p_Editor ? p_Editor->currentLoadMark() : nullptr;
    load->setEnabled(mark && !mark->locked() && p_Editor->hasMemberModelEditor() && !(s && s->openInViewMode()));
  }
  const bool edit = p_Editor && p_Editor->CanEditMember();
  enable(QStringLiteral("ActionMoveCurrentMarkToList"), edit);
  enable(QStringLiteral("ActionMoveCurrentMarkToRoofList"), p_Editor && p_Editor->CanMoveCurrentMarkTo(lt_Roof));
  enable(QStringLiteral("ActionMoveCurrentMarkToWallList"), p_Editor && p_Editor->CanMoveCurrentMarkTo(lt_Wall));
  enable(QStringLiteral("ActionMoveCurrentMarkToFloorList"), p_Editor && p_Editor->CanMoveCurrentMarkTo(lt_Floor));
}

int TFormVeskLoadMain::EditLoadSettings(bool colours) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_Editor) return QDialog::Rejected;
  SaveFocus();
  std::unique_ptr<TFormVeskBaseEmptyEditor> dialog;
  if (colours)
    dialog = std::make_unique<TFormVeskLoadSetUserColors>(this);
  else
    dialog = std::make_unique<TFormVeskLoadSystemDataEditor>(this);
  dialog->InitialiseData(veskJob, veskModel(), s);
  ShowDimmer();
  const int result = dialog->exec();
  ReleaseDimmer();
  if (result == QDialog::Accepted) {
    if (colours) {
      p_Editor->RefreshOnUserColorsChanged();
    } else {
      p_Editor->RefreshOnSystemOptionsChanged();
      p_Editor->RefreshMarkList();
    }
  }
  RestoreFocus();
  return result;
}

void RegisterVeskLoadWindow() {
  RegisterModuleWindow(QStringLiteral("VESKload"), [] { return std::make_unique<TFormVeskLoadMain>(); });
}
