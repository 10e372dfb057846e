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

namespace {

// A wall of the floor (all floors without one) has studs.
bool HasWallWithStud(const VeskBracingModelClass* m, const VeskBracingFloorDataClass* floor) {
  if (!m) return false;
  for (int i = 1; i <= m->numberOfWallData(); ++i) {
    const VeskBracingWallDataClass* w = m->GetWallData(i);
    if (!w->hasStud()) continue;
    if (!floor) return true;
    if (w->INode() && m->FindFloorDataOnHeight(w->INode()->point().Y) == floor) return true;
  }
  return false;
}

struct PrintEntry {
  const char* name;
  const char* caption;
  int cadBase;
  bool preview;
};
constexpr PrintEntry kPrintEntries[] = {
    {"ActionPrintAllFloorLayout", "All floor bracing layout", 10, false},
    {"ActionPrintAllFloorPanelDetails", "All floor wall panel details", 20, false},
    {"ActionPrintAllFloorStudDetails", "All floor wall stud details", 30, false},
    {"ActionPrintAllPlaneLayout", "All plane layout", 40, false},
    {"ActionPrintCurrentFloorLayout", "Current floor bracing layout", 50, true},
    {"ActionPrintCurrentFloorPanelDetails", "Current floor wall panel details", 60, false},
    {"ActionPrintCurrentFloorStudDetails", "Current floor wall stud details", 70, false},
    {"ActionPrintCurrentPlaneLayout", "Current plane layout", 80, true},
};

}  // namespace

TFormVeskBracingMain::TFormVeskBracingMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VESKbracing");
  setWindowTitle(QStringLiteral("VESKbracing"));
  setObjectName(QStringLiteral("FormVeskBracingMain"));
  // The plan editor fits without scrolling.
  setMinimumSize(1200, 760);
  resize(1280, 900);
  p_VeskBracingInputEditor = new TFrameVeskBracingInputEditor(this);
  cadWriter = [this](const BracingCadEntry& e) {
    p_VeskBracingInputEditor->SaveDrawingsToCAD(e, BracingModuleNamePart(ApplicationName));
  };
  p_VeskBracingInputEditor->hide();
  p_VeskBracingInputEditor->setModuleModel(moduleModel());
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
  auto editor = [this] { return p_VeskBracingInputEditor; };
  auto plane = [this] { return bracingModel() && bracingModel()->numberOfDrawingPlanes() > 0; };
  auto floors = [this] { return bracingModel() && bracingModel()->numberOfFloorData() > 0; };

  // File > Import data.
  if (menuImport) {
    menuImport->addSeparator();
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
  connect(view, &QAction::toggled, this, [this](bool on) { SetModelViewerShown(on); });

  // Print: the layouts and details, before the base's print options.
  QAction* first = menuPrint->actions().isEmpty() ? nullptr : menuPrint->actions().first();
  for (const PrintEntry& e : kPrintEntries) {
    auto* sub = new QMenu(QLatin1String(e.caption), menuPrint);
    sub->setObjectName(QLatin1String(e.name) + QStringLiteral("Menu"));
    menuPrint->insertMenu(first, sub);
    QAction* parent = sub->menuAction();
    parent->setObjectName(QLatin1String(e.name));
    const int base = e.cadBase;
    std::function<bool()> rule;
    switch (base) {
      case 30: rule = [this] { return HasWallWithStud(bracingModel(), nullptr); }; break;
      case 70:
        rule = [this, editor] {
          const VeskBracingFloorDataClass* f = editor()->GetCurrentFloor();
          return f && HasWallWithStud(bracingModel(), f);
        };
        break;
      case 40:
      case 80: rule = plane; break;
      default: rule = floors; break;
    }
    p_PrintRules[base] = {sub, rule};
    const BracingCadEntry what = DecodeBracingCadTag(base + 1);
    if (e.preview) {
      QAction* preview = sub->addAction(QStringLiteral("Preview"));
      preview->setObjectName(QLatin1String(e.name) + QStringLiteral("Preview"));
      connect(preview, &QAction::triggered, this, [this, what] {
        if (what.layout == BracingCadLayout::PlaneLayout)
          p_VeskBracingInputEditor->PrintPlanePreview();
        else
          p_VeskBracingInputEditor->PrintFloorPreview();
      });
    }
    QAction* toPrinter = sub->addAction(QStringLiteral("To Printer"));
    toPrinter->setObjectName(QLatin1String(e.name) + QStringLiteral("ToPrinter"));
    connect(toPrinter, &QAction::triggered, this,
            [this, what] { p_VeskBracingInputEditor->PrintDrawing(what.layout, true, what.all); });
    QAction* toPdf = sub->addAction(QStringLiteral("To PDF"));
    toPdf->setObjectName(QLatin1String(e.name) + QStringLiteral("ToPDF"));
    connect(toPdf, &QAction::triggered, this,
            [this, what] { p_VeskBracingInputEditor->PrintDrawing(what.layout, false, what.all); });
    QMenu* cad = sub->addMenu(QStringLiteral("To CAD"));
    cad->setObjectName(QStringLiteral("menuToCAD%1").arg(base));
    p_CadMenus.insert(base, cad);
  }
  if (first) menuPrint->insertSeparator(first);

  QMenu* materials = m.AddMaterialsAndHelp();

  for (QMenu* menu : {menuSet, menuView, menuPrint, menuHelp, backup, materials})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdatePlanMenuItems(); });
  UpdatePlanMenuItems();
}

QMenu* TFormVeskBracingMain::toCadMenu(int base) const { return p_CadMenus.value(base); }

QMenu* TFormVeskBracingMain::printMenu(int base) const {
  const auto it = p_PrintRules.find(base);
  return it == p_PrintRules.end() ? nullptr : it->second.first;
}

void TFormVeskBracingMain::FillCadMenus() {
  for (auto it = p_CadMenus.cbegin(); it != p_CadMenus.cend(); ++it) {
    QMenu* cad = it.value();
    cad->clear();
    const auto& captions = BracingCadCaptions();
    for (int i = 0; i < int(captions.size()); ++i) {
      const int tag = it.key() + i + 1;
      QAction* a = cad->addAction(captions[size_t(i)]);
      a->setObjectName(QStringLiteral("SaveCADFileAs%1").arg(tag));
      a->setData(tag);
      connect(a, &QAction::triggered, this, [this, tag] { SaveCADFileAs(tag); });
    }
  }
}

void TFormVeskBracingMain::SaveCADFileAs(int tag) {
  const BracingCadEntry entry = DecodeBracingCadTag(tag);
  if (!cadWriter) return;
  if (!CADExportAvailable(entry.format)) {
    ShowInformationMessage(BracingCadCaptions()[size_t(std::max(0, tag % 10 - 1) % 7)] +
                           QStringLiteral(": format not available"));
    return;
  }
  cadWriter(entry);
}

void TFormVeskBracingMain::UpdatePlanMenuItems() {
  p_Menus->Update();
  // Print entries follow their rule: their actions are the sub-menus'.
  for (const auto& [base, entry] : p_PrintRules) entry.first->menuAction()->setEnabled(entry.second());
  for (auto it = p_CadMenus.cbegin(); it != p_CadMenus.cend(); ++it)
    for (QAction* a : it.value()->actions())
      a->setEnabled(bool(cadWriter) && CADExportAvailable(DecodeBracingCadTag(a->data().toInt()).format));
  const VeskBracingModelClass* b = bracingModel();
  if (ActionHoldCalculation) ActionHoldCalculation->setEnabled(b && b->numberOfFloorData() > 0);
  if (QAction* view = p_Menus->action(QStringLiteral("MenuItemViewModel3D"))) {
    const QSignalBlocker silent(view);
    view->setChecked(bool(p_ModelViewer));
  }
}

bool TFormVeskBracingMain::BackupFor3DViewer() {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (!s) return false;
  const QString folder = FolderWithSeparator(s->lastDataPath() + s->lastFileName() + QStringLiteral("(3DViewer)"));
  ShowDimmer();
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
  if (s && s->bracingSystemData()) s->bracingSystemData()->bracingData.ShowModelView = shown;
  if (!shown) {
    if (p_ModelViewer) {
      p_ModelViewer->onFormClose = nullptr;
      p_ModelViewer->SaveFormProperties();
      delete p_ModelViewer.data();
    }
    UpdatePlanMenuItems();
    return;
  }
  if (p_ModelViewer) return;
  auto* viewer = new TFormVeskBracingModelViewer(this);
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setVeskSystemData(s);
  viewer->setVeskBracingModel(bracingModel());
  viewer->onFormClose = [this](TFormVeskBracingModelViewer*) {
    // The viewer closed itself: the menu item follows and the setting with it.
    VeskSystemDataClass* settings = GetCurrentSystemData();
    if (settings && settings->bracingSystemData()) settings->bracingSystemData()->bracingData.ShowModelView = false;
    p_ModelViewer = nullptr;
    UpdatePlanMenuItems();
  };
  p_ModelViewer = viewer;
  viewer->show();
  UpdatePlanMenuItems();
}

void TFormVeskBracingMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  if (event->spontaneous()) return;
  FillCadMenus();
  UpdatePlanMenuItems();
}

void TFormVeskBracingMain::keyPressEvent(QKeyEvent* event) {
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
    if (ok && option == 1) editor.CalculateVeskModel(false, true);
    return ok;
  });
}
