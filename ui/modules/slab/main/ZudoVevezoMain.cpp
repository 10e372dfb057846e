/*
 * Builds the slab module's window around one input editor and adds the slab commands to the menus
 * of the window base. Each command is a named action kept in one table, through which its enabled
 * state is set later. UpdateSlabMenuItems works out those states afresh from the settings, the
 * model and the editor; it runs when the model or current mark changes, when a menu opens and
 * after each slab command. Printing, CAD export and loading a default model are passed on to the
 * editor or the window base.
 */
#include "ZudoVevezoMain.h"

#include <QMenuBar>
#include <QShowEvent>
#include <QToolButton>

#include "VeskLibraryLaunchers.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"
#include "ZudoVevezoCadExport.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoSystemData.h"
#include "ZudoVevezoSystemDataEditor.h"
#include "VeskJobModules.h"

TFormZudoVevezoMain::TFormZudoVevezoMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("ZUDOvevezo");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormZudoVevezoMain"));
  setMinimumSize(1000, 780);
  resize(1100, 860);
  // Created before BuildSlabMenus, whose closing update asks the editor about PDF printing and the
  // current slab. The pointer is not reassigned afterwards, so the command handlers use it freely.
  p_Editor = new TFrameZudoVevezoInputEditor(this);
  p_Editor->hide();
  p_Editor->setModuleModel(moduleModel());
  connect(p_Editor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    UpdateSlabMenuItems();
    UpdateRunActions();
    UpdateActions();
  });
  // Why the shown slab cannot be designed stands in the status bar until it
  // can (the results say it too).
  connect(p_Editor, &TFrameZudoVevezoInputEditor::refusalChanged, this, [this](const QString& reason) {
    // An empty reason means the slab can be designed again. The message is shown without a
    // timeout, so it stays until it is cleared or replaced.
    if (reason.isEmpty())
      StatusBar1->clearMessage();
    else
      StatusBar1->showMessage(reason);
  });
  BuildSlabMenus();
  // Slabs have no alternatives, member schedules or schedule list.
  for (const char* name : {"btnAddAlternativeGeometry", "btnAddAlternativeSize"})
    for (QToolButton* button : findChildren<QToolButton*>(QLatin1String(name))) button->hide();
  // Looked up by object name; a name the base menus lack is simply passed over.
  for (const char* name : {"ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize",
                           "ActionEditMembersSchedules", "ActionEditScheduleList"})
    if (QAction* a = MenuAction(QLatin1String(name))) a->setVisible(false);
}

TFormZudoVevezoMain::~TFormZudoVevezoMain() = default;

TFrameVeskInputEditor* TFormZudoVevezoMain::GetInputEditor() const { return p_Editor; }

// Cast anew at each call, so it follows a change of the module model; null when there is none or
// it is no slab model.
ZudoVevezoModelClass* TFormZudoVevezoMain::slabModel() const {
  return dynamic_cast<ZudoVevezoModelClass*>(moduleModel());
}

ZudoVevezoSystemDataClass* TFormZudoVevezoMain::GetModuleSystemData() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s ? s->didudiSystemData() : nullptr;
}

VeskApplicationSettingsClass* TFormZudoVevezoMain::GetApplicationSettings() const {
  ZudoVevezoSystemDataClass* slab = GetModuleSystemData();
  return slab ? slab->applicationSettings() : nullptr;
}

void TFormZudoVevezoMain::DoOnModelChanged() {
  TFormVeskMainApplicationProxy::DoOnModelChanged();
  UpdateSlabMenuItems();
}

void TFormZudoVevezoMain::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  p_Editor->CallPrintingProcedure(printAll, measure);
}

// Spontaneous show events come from the window system, such as a restore after minimising, and
// need no update; only a show made by the program refreshes the items.
void TFormZudoVevezoMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  if (!event->spontaneous()) UpdateSlabMenuItems();
}

// The window owns the action, whether or not a menu is given. The name is the key in the table, so
// it has to be unique: a second insert under the same name would replace the first. The handler is
// followed by an update because a command may change what is available.
QAction* TFormZudoVevezoMain::AddSlabAction(QMenu* menu, const QString& name, const QString& caption,
                                            std::function<void()> execute) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  if (execute) connect(action, &QAction::triggered, this, [this, execute = std::move(execute)] {
      execute();
      UpdateSlabMenuItems();
    });
  if (menu) menu->addAction(action);
  p_SlabActions.insert(name, action);
  return action;
}

void TFormZudoVevezoMain::BuildExportFormatMenu(QMenu* menu, bool saveAll) {
  // The tag carries both format and scope. The third format (i = 2) gets tag 3 and the name
  // "ActionSaveAllCADAs3" for all slabs, and tag 13 and "ActionSaveCurrentCADAs13" for the current
  // one.
  const int base = saveAll ? 1 : 11;
  // The formats in menu order, DXF to WMF, by their filter captions.
  for (int i = 0; i < int(CADExportFormats().size()); ++i) {
    const QString name = QStringLiteral("ActionSave%1CADAs%2").arg(saveAll ? u"All" : u"Current").arg(base + i);
    const int tag = base + i;
    QAction* item = AddSlabAction(menu, name, CADFileFilterCaption(DidudiCadFormatOfTag(tag)),
                                  [this, tag] { SaveCurrentCADAsClick(tag); });
    // UpdateSlabMenuItems takes any action in the table with valid data for a CAD item, so other
    // slab actions must not be given data.
    item->setData(tag);
  }
}

void TFormZudoVevezoMain::BuildSlabMenus() {
  menuSet->addSeparator();
  AddSlabAction(menuSet, QStringLiteral("ActionEditSlabSystemData"), QStringLiteral("System options..."),
                [this] { EditSlabSettings(); });

  menuPrint->addSeparator();
  menuPrintAllSlabs = menuPrint->addMenu(QStringLiteral("All slabs"));
  menuPrintAllSlabs->setObjectName(QStringLiteral("menuPrintAllSlabs"));
  // A submenu's own action goes into the table as well, so disabling it closes the whole submenu
  // at once.
  p_SlabActions.insert(QStringLiteral("ActionPrintAllSlabs"), menuPrintAllSlabs->menuAction());
  // In PrintReport the first argument chooses the printer over PDF, the second all slabs over the
  // current one.
  AddSlabAction(menuPrintAllSlabs, QStringLiteral("ActionPrintAllSlabsToPrinter"), QStringLiteral("To printer"),
                [this] { PrintReport(true, true); });
  AddSlabAction(menuPrintAllSlabs, QStringLiteral("ActionPrintAllSlabsToPDF"), QStringLiteral("To PDF"),
                [this] { PrintReport(false, true); });
  QMenu* allCad = menuPrintAllSlabs->addMenu(QStringLiteral("To CAD"));
  allCad->setObjectName(QStringLiteral("menuSaveAllCAD"));
  BuildExportFormatMenu(allCad, true);

  menuPrintCurrentSlab = menuPrint->addMenu(QStringLiteral("Current slab"));
  menuPrintCurrentSlab->setObjectName(QStringLiteral("menuPrintCurrentSlab"));
  p_SlabActions.insert(QStringLiteral("ActionPrintCurrentSlab"), menuPrintCurrentSlab->menuAction());
  AddSlabAction(menuPrintCurrentSlab, QStringLiteral("ActionPrintCurrentSlabToPrinter"), QStringLiteral("To printer"),
                [this] { PrintReport(true, false); });
  AddSlabAction(menuPrintCurrentSlab, QStringLiteral("ActionPrintCurrentSlabToPDF"), QStringLiteral("To PDF"),
                [this] { PrintReport(false, false); });
  menuPrintCurrentSlab->addSeparator();
  QMenu* currentCad = menuPrintCurrentSlab->addMenu(QStringLiteral("To CAD"));
  currentCad->setObjectName(QStringLiteral("menuSaveCurrentCAD"));
  BuildExportFormatMenu(currentCad, false);

  // Models: a default model onto the current slab.
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    // Drops the connections from this action to the window, the base's own included; otherwise one
    // click would run both handlers.
    disconnect(load, &QAction::triggered, this, nullptr);
    connect(load, &QAction::triggered, this, [this] {
      SaveFocus();
      p_Editor->LoadDefaultModelToCurrentMark();
      RestoreFocus();
      UpdateMenuItems();
      UpdateSlabMenuItems();
    });
  }

  AddSlabAction(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("ZUDOvevezo help..."),
                [] { OpenEditorHelp(QStringLiteral("ZUDOvevezo")); });

  // Updating as a menu opens catches changes that reach the window through no signal, such as a
  // different answer from canPrintToPrinter.
  for (QMenu* menu : {menuPrint, menuPrintAllSlabs, menuPrintCurrentSlab, allCad, currentCad, menuHelp})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateSlabMenuItems(); });
  UpdateSlabMenuItems();
}

// Names not in the table are skipped.
void TFormZudoVevezoMain::UpdateSlabMenuItems() {
  auto enable = [this](const QString& name, bool on) {
    if (QAction* a = SlabAction(name)) a->setEnabled(on);
  };
  const VeskSystemDataClass* s = GetCurrentSystemData();
  const ZudoVevezoModelClass* model = slabModel();
  // Without a slab both print submenus are disabled, whatever their items allow.
  const bool marks = model && model->numberOfMembers() > 0;
  enable(QStringLiteral("ActionPrintAllSlabs"), marks);
  enable(QStringLiteral("ActionPrintCurrentSlab"), marks);
  const bool printer = s && s->canPrintToPrinter();
  const bool pdf = p_Editor && p_Editor->CanPrintToPDF();
  enable(QStringLiteral("ActionPrintAllSlabsToPrinter"), printer);
  enable(QStringLiteral("ActionPrintCurrentSlabToPrinter"), printer);
  enable(QStringLiteral("ActionPrintAllSlabsToPDF"), pdf);
  enable(QStringLiteral("ActionPrintCurrentSlabToPDF"), pdf);
  // The formats this build cannot write stay in the menu, disabled with
  // their reason.
  for (auto it = p_SlabActions.cbegin(); it != p_SlabActions.cend(); ++it)
    if (it.value()->data().isValid()) {
      const CADExportTypeSet format = DidudiCadFormatOfTag(it.value()->data().toInt());
      it.value()->setEnabled(CADExportAvailable(format));
      it.value()->setToolTip(CADExportUnavailableReason(format));
    }
  enable(QStringLiteral("ActionHelp"), true);
  enable(QStringLiteral("ActionEditSlabSystemData"), s != nullptr);
  if (QAction* load = MenuAction(QStringLiteral("ActionLoadDefaultModel"))) {
    const ZudoVevezoMemberClass* mark = p_Editor ? p_Editor->currentSlab() : nullptr;
    // The editor needs no second test here, as a mark can only have come from it. A locked slab, a
    // missing model editor or view mode each disable loading.
    load->setEnabled(mark && !mark->locked() && p_Editor->hasMemberModelEditor() && !(s && s->openInViewMode()));
  }
}

// Returns the dialog's result code, or Rejected at once when there are no settings or no editor.
// That return comes before SaveFocus, so saving and restoring the focus stay paired.
int TFormZudoVevezoMain::EditSlabSettings() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s || !p_Editor) return QDialog::Rejected;
  SaveFocus();
  TFormZudoVevezoSystemDataEditor dialog(this);
  dialog.InitialiseData(veskJob, veskModel(), s);
  ShowDimmer();
  const int result = dialog.exec();
  ReleaseDimmer();
  // Only OK refreshes the editor and the mark list, which has to be rebuilt because the display
  // order may have changed. Cancel skips both.
  if (result == QDialog::Accepted) {
    p_Editor->RefreshOnSystemOptionsChanged();
    p_Editor->RefreshMarkList();
  }
  RestoreFocus();
  return result;
}

void TFormZudoVevezoMain::SaveCurrentCADAsClick(int tag) {
  SaveFocus();
  // Tags 1 to 9 mean all slabs and the rest the current one: 3 exports all, 13 only the slab
  // shown.
  p_Editor->SaveReportToCAD(tag >= 1 && tag < 10, DidudiCadFormatOfTag(tag));
  RestoreFocus();
}

// The factory passes ownership of a window without a parent to its caller.
void RegisterZudoVevezoWindow() {
  RegisterModuleWindow(QStringLiteral("ZUDOvevezo"), [] { return std::make_unique<TFormZudoVevezoMain>(); });
}
