#include "VeskDraftMain.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingImportData.h"
#include "VeskBracingModel.h"
#include "VeskDraftInputEditor.h"
#include "VeskDraftSystemData.h"
#include "VeskSystemData.h"

TFormVeskDraftMain::TFormVeskDraftMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VESKdraft");
  setWindowTitle(QStringLiteral("VESKdraft"));
  setObjectName(QStringLiteral("FormVeskDraftMain"));
  // The plan editor fits without scrolling.
  setMinimumSize(1200, 760);
  resize(1280, 900);
  p_VeskDraftInputEditor = new TFrameVeskDraftInputEditor(this);
  p_VeskDraftInputEditor->hide();
  p_VeskDraftInputEditor->setModuleModel(moduleModel());
  p_Menus = std::make_unique<VeskPlanWindowMenus>(*this, *p_VeskDraftInputEditor);
  connect(p_VeskDraftInputEditor, &TFrameVeskInputEditor::onActivateMDTime, this, [this] {
    // Undo and Redo follow every plan edit.
    UpdateRunActions();
    UpdatePlanMenuItems();
  });
  BuildPlanMenus();
  p_Menus->HideMarkButtons(false);
}

TFormVeskDraftMain::~TFormVeskDraftMain() = default;

TFrameVeskInputEditor* TFormVeskDraftMain::GetInputEditor() const { return p_VeskDraftInputEditor; }

VeskBracingModelClass* TFormVeskDraftMain::bracingModel() const {
  return dynamic_cast<VeskBracingModelClass*>(moduleModel());
}

VeskApplicationSettingsClass* TFormVeskDraftMain::GetApplicationSettings() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  return s && s->draftSystemData() ? s->draftSystemData()->applicationSettings() : nullptr;
}

bool TFormVeskDraftMain::GetHasMissingData() const {
  const VeskBracingModelClass* m = bracingModel();
  return m && m->hasMissingData();
}

void TFormVeskDraftMain::BuildPlanMenus() {
  VeskPlanWindowMenus& m = *p_Menus;
  using D = VeskBracingDialogSet;
  menuSet->addSeparator();
  m.AddDialog(menuSet, QStringLiteral("MenuItemEditFasteners"), QStringLiteral("Edit Fasteners..."), D::Fasteners);
  m.AddDialog(menuSet, QStringLiteral("MenuItemEditFastenersLabels"), QStringLiteral("Edit Fasteners Labels..."),
              D::FastenersLabels);
  m.AddDialog(menuSet, QStringLiteral("MenuItemEditWallOpenings"), QStringLiteral("Edit Openings..."),
              D::WallBracingsOpenings, 1);
  m.AddDialog(menuSet, QStringLiteral("MenuItemEditWallOpeningLabels"), QStringLiteral("Edit Opening Labels..."),
              D::WallOpeningLabels);
  m.AddDialog(menuSet, QStringLiteral("MenuItemEditWallDefinitions"), QStringLiteral("Edit Wall Definitions..."),
              D::WallDefinitions);
  m.AddDialog(menuSet, QStringLiteral("MenuItemImportFromCAD"), QStringLiteral("Import From CAD..."), D::ImportFromCAD);
  m.AddDialog(menuSet, QStringLiteral("ActionEditImportData"), QStringLiteral("Edit Import Data..."), D::ImportData, 0,
              [this] {
                const VeskBracingModelClass* b = bracingModel();
                return b && b->importData() && b->importData()->numberOfSpans() > 0 &&
                       p_VeskDraftInputEditor->canImportData();
              });
  // The framing plan keeps its view options out of the menu.
  m.AddDialog(menuSet, QStringLiteral("MenuItemViewOptions"), QStringLiteral("View options..."), D::ViewOptions)
      ->setVisible(false);
  QMenu* materials = menuBar()->addMenu(QStringLiteral("Materials"));
  materials->setObjectName(QStringLiteral("menuMaterials"));
  m.AddDialog(materials, QStringLiteral("ActionReplaceMaterialProperties"),
              QStringLiteral("Replace material properties..."), D::UpdateMissingData, 1,
              [this] { return bracingModel() && bracingModel()->numberOfWallData() > 0; });
  m.AddDialog(materials, QStringLiteral("ActionUpdateMissingProperties"), QStringLiteral("Update missing properties..."),
              D::UpdateMissingData, 0, [this] { return GetHasMissingData(); });
  m.Add(menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("VESKbracing help..."),
        [] { OpenEditorHelp(QStringLiteral("ZIRUvaror")); });
  for (QMenu* menu : {menuSet, menuHelp, materials})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdatePlanMenuItems(); });
  UpdatePlanMenuItems();
}

void TFormVeskDraftMain::UpdatePlanMenuItems() { p_Menus->Update(); }

void TFormVeskDraftMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  if (event->spontaneous()) return;
  UpdatePlanMenuItems();
}

void TFormVeskDraftMain::keyPressEvent(QKeyEvent* event) {
  if (p_Menus->ForwardKey(event)) return;
  TFormVeskMainApplicationProxy::keyPressEvent(event);
}
