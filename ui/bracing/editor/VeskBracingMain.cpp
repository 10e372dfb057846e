/*
 * Builds the bracing window around one plan editor and registers the module windows and dialogs
 * that belong to it. The editor comes first, then the menu helper that works on it, then the
 * menus; the plan itself is reached through that helper. UpdatePlanMenuItems is the common
 * refresh: it runs after plan edits, when a main menu opens, when the window is shown and when the
 * model viewer opens or closes. The viewer's pointer, its menu tick and its stored setting have to
 * agree, and SetModelViewerShown and the viewer's close callback keep them so.
 */
#include "VeskBracingMain.h"

#include <QDir>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>

#include <algorithm>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingWallEditors.h"
#include "VeskBracingItemDialogs.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingImportData.h"
#include "VeskBracingInputEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelViewer.h"
#include "VeskBracingPrintRules.h"
#include "VeskBracingUpdateMissingDataForm.h"
#include "VeskBracingSystemData.h"
#include "VeskCommonDraftInputEditor.h"
#include "VeskDraftGroupListEditor.h"
#include "VeskDraftSpanEditor.h"
#include "VeskDraftMain.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModuleLauncher.h"
#include "VeskSystemData.h"
#include "VeskJobModules.h"


TFormVeskBracingMain::TFormVeskBracingMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  // Set first, because the window title here and the module name part given to CAD files later are
  // both derived from it.
  ApplicationName = QStringLiteral("VESKbracing");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
  setObjectName(QStringLiteral("FormVeskBracingMain"));
  // The plan editor fits without scrolling.
  setMinimumSize(1200, 760);
  resize(1280, 900);
  p_VeskBracingInputEditor = new TFrameVeskBracingInputEditor(this);
  // The print menu's functions look cadWriter up at each call, so a writer replaced or emptied
  // later takes effect without building the menus again.
  cadWriter = [this](const BracingCadEntry& e) {
    p_VeskBracingInputEditor->SaveDrawingsToCAD(e, BracingModuleNamePart(ApplicationName));
  };
  p_VeskBracingInputEditor->hide();
  p_VeskBracingInputEditor->setModuleModel(moduleModel());
  // Has to exist before BuildPlanMenus and before bracingModel() is called, since both use p_Menus
  // without testing it.
  p_Menus = std::make_unique<VeskPlanWindowMenus>(*this, *p_VeskBracingInputEditor);
  connect(p_VeskBracingInputEditor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    // Undo and Redo follow every plan edit.
    UpdateRunActions();
    UpdatePlanMenuItems();
  });
  if (ActionCalculate) ActionCalculate->setText(QStringLiteral("Re-analyze all of the floors"));
  BuildPlanMenus();
  p_Menus->HideMarkButtons(true);
}

TFormVeskBracingMain::~TFormVeskBracingMain() {
  // Left to Qt's parent ownership, the viewer would outlive the members of this class, which its
  // close callback uses.
  if (p_ModelViewer) delete p_ModelViewer.data();
}

TFrameVeskInputEditor* TFormVeskBracingMain::GetInputEditor() const { return p_VeskBracingInputEditor; }

VeskBracingModelClass* TFormVeskBracingMain::bracingModel() const { return p_Menus->plan(); }

VeskApplicationSettingsClass* TFormVeskBracingMain::GetApplicationSettings() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s && s->bracingSystemData() ? s->bracingSystemData()->applicationSettings() : nullptr;
}

bool TFormVeskBracingMain::GetHasMissingData() const { return p_Menus->planHasMissingData(); }

void TFormVeskBracingMain::BuildPlanMenus() {
  VeskPlanWindowMenus& m = *p_Menus;

  // File > Import data.
  if (menuImport) {
    menuImport->addSeparator();
    // The part travels as the launcher's option and is cast there to BracingImportTypeSet, so
    // these numbers must stay in step with that enumeration.
    const struct {
      const char* name;
      const char* caption;
      int part;
    } imports[] = {{"SubMenuItemImportWallBracings", "Wall bracings...", 0},
                   {"SubMenuItemImportWallDefinitions", "Wall definitions...", 1},
                   {"SubMenuItemImportWallOpenings", "Wall openings...", 2},
                   {"SubMenuItemImportSpanMaterialData", "Span material data...", 3}};
    for (const auto& i : imports)
      m.AddDialog(menuImport, QLatin1String(i.name), QLatin1String(i.caption), VeskBracingDialogSet::ImportCommonData,
                  i.part);
  }

  QMenu* backup = menuBar()->addMenu(QStringLiteral("Backup"));
  backup->setObjectName(QStringLiteral("menuBackup"));
  m.Add(backup, QStringLiteral("MenuItemBackupFor3DViewer"), QStringLiteral("Backup for 3D Viewer"),
        [this] { BackupFor3DViewer(); }, [this] { return GetCurrentSystemData() && bracingModel(); });

  m.AddPlanEntries(menuSet, true);

  // View: the floating model viewer.
  QAction* view = m.Add(menuView, QStringLiteral("MenuItemViewModel3D"), QStringLiteral("Show model 3D..."), {});
  view->setCheckable(true);
  // toggled also fires when code changes the tick, not only on a user's click, so code that merely
  // shows the state has to block the signal.
  connect(view, &QAction::toggled, this, [this](bool on) { SetModelViewerShown(on); });

  // Print: the layouts and details, before the base's print options.
  p_Print = std::make_unique<VeskPlanPrintMenu>(
      *menuPrint, *p_VeskBracingInputEditor, [this] { return bracingModel(); }, true,
      [this](const BracingCadEntry& e) { cadWriter(e); }, [this] { return bool(cadWriter); });

  QMenu* materials = m.AddMaterialsAndHelp();

  for (QMenu* menu : {menuSet, menuView, menuPrint, menuHelp, backup, materials})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdatePlanMenuItems(); });
  UpdatePlanMenuItems();
}

QMenu* TFormVeskBracingMain::toCadMenu(int base) const { return p_Print->toCadMenu(base); }

QMenu* TFormVeskBracingMain::printMenu(int base) const { return p_Print->printMenu(base); }

void TFormVeskBracingMain::SaveCADFileAs(int tag) { p_Print->SaveCADFileAs(tag); }

void TFormVeskBracingMain::UpdatePlanMenuItems() {
  p_Menus->Update();
  // p_Print is made only partway through BuildPlanMenus; the test covers a refresh that comes
  // before that.
  if (p_Print) p_Print->Update();
  const VeskBracingModelClass* b = bracingModel();
  if (ActionHoldCalculation) ActionHoldCalculation->setEnabled(b && b->numberOfFloorData() > 0);
  if (QAction* view = p_Menus->action(QStringLiteral("MenuItemViewModel3D"))) {
    // Without the blocker a changed tick would run SetModelViewerShown, which opens or closes the
    // viewer, writes the setting and calls this method again.
    const QSignalBlocker silent(view);
    view->setChecked(bool(p_ModelViewer));
  }
}

bool TFormVeskBracingMain::BackupFor3DViewer() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return false;
  // The path and the name are joined with nothing between them, so the path has to end in a
  // separator: "C:/Jobs/" and "Tower" give "C:/Jobs/Tower(3DViewer)".
  const QString folder = FolderWithSeparator(s->lastDataPath() + s->lastFileName() + QStringLiteral("(3DViewer)"));
  ShowDimmer();
  // Lifts the dimmer on each way out below, including the early return when the folder cannot be
  // made.
  struct Release {
    TFormVeskBracingMain* w;
    ~Release() { w->ReleaseDimmer(); }
  } release{this};
  // The folder routine tells why it could not be made.
  if (!CreateFolder(folder)) return false;
  BackupJobFor3DViewer(s->lastDataPath(), s->lastFileName(), folder, true);
  ShowInformationMessage(QStringLiteral("Data for Bracing 3DViewer has now been backed up."));
  return true;
}

void TFormVeskBracingMain::SetModelViewerShown(bool shown) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  // Stored before the early returns, so the setting follows the request even when the viewer is
  // already in the wanted state.
  if (s && s->bracingSystemData()) s->bracingSystemData()->bracingData.ShowModelView = shown;
  if (!shown) {
    if (p_ModelViewer) {
      // The callback goes first so that taking the viewer down here cannot come back through it;
      // the setting is already written and the menu is refreshed below. The form's properties are
      // saved while the viewer still exists.
      p_ModelViewer->onFormClose = nullptr;
      p_ModelViewer->SaveFormProperties();
      delete p_ModelViewer.data();
    }
    UpdatePlanMenuItems();
    return;
  }
  if (p_ModelViewer) return;
  auto* viewer = new TFormVeskBracingModelViewer(this);
  // Qt deletes the viewer once it closes, so the callback below must drop the pointer to it.
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setVeskSystemData(s);
  viewer->setVeskBracingModel(bracingModel());
  viewer->onFormClose = [this](TFormVeskBracingModelViewer*) {
    // The viewer closed itself: the menu item follows and the setting with it.
    VeskSystemDataClass* settings = GetCurrentSystemData();
    if (settings && settings->bracingSystemData()) settings->bracingSystemData()->bracingData.ShowModelView = false;
    // Cleared by hand because the closing viewer may not be deleted yet, and the refresh that
    // follows takes its tick from this pointer.
    p_ModelViewer = nullptr;
    UpdatePlanMenuItems();
  };
  // Assigned before the refresh below, which would otherwise leave the menu item without its tick.
  p_ModelViewer = viewer;
  viewer->show();
  UpdatePlanMenuItems();
}

void TFormVeskBracingMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // A spontaneous show comes from the window system, for instance when a minimised window is
  // restored; the CAD menus are filled only when the program itself shows the window.
  if (event->spontaneous()) return;
  p_Print->FillCadMenus();
  UpdatePlanMenuItems();
}

void TFormVeskBracingMain::keyPressEvent(QKeyEvent* event) {
  // The plan menus get the key first, and one they take does not reach the base window.
  if (p_Menus->ForwardKey(event)) return;
  TFormVeskMainApplicationProxy::keyPressEvent(event);
}

void RegisterVeskBracingWindows() {
  RegisterModuleWindow(QStringLiteral("VESKbracing"), [] { return std::make_unique<TFormVeskBracingMain>(); });
  RegisterModuleWindow(QStringLiteral("VESKdraft"), [] { return std::make_unique<TFormVeskDraftMain>(); });
  // The repair of the plan's library names: the sequence's bracing step and
  // the plan editor's update (option 0) and replace (1) entries, whose edit
  // the editor records; a replace changes what walls are made of.
  RegisterBracingMissingDataForm();
  RegisterVeskBracingWallEditors();
  // Items: the pipe, point, blocking, notes and span selection dialogs.
  RegisterVeskBracingItemDialogs();
  RegisterVeskDraftGroupDialogs();
  // The library and label dialogs of the Set menu.
  RegisterBracingLibraryDialogs();
  // Framing spans: "Span properties..." opens the draft span editor.
  RegisterVeskDraftSpanDialogs();
  RegisterBracingDialog(VeskBracingDialogSet::UpdateMissingData, [](TFrameVeskCommonDraftInputEditor& editor, int option) {
    const bool ok =
        RunBracingUpdateMissingData(&editor, editor.veskJob(), editor.jobModel(), editor.settings(), option == 1);
    // Runs only for a replace closed with OK; an update (option 0) or a cancelled replace leaves
    // the model as calculated before.
    if (ok && option == 1) editor.CalculateVeskModel(false, true);
    return ok;
  });
}
