/*
 * Builds the framing-plan window around one plan editor and two helpers, for the plan menus and
 * the print menu. The constructor makes the editor first, then p_Menus, which works on window and
 * editor, and then BuildPlanMenus, which needs p_Menus and creates p_Print. Questions about the
 * plan and key presses go through p_Menus. The menu entries are updated after plan edits, before a
 * menu opens and when the window is shown.
 */
#include "VeskDraftMain.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShowEvent>

#include "VeskBracingModel.h"
#include "VeskBracingPrintRules.h"
#include "VeskDraftInputEditor.h"
#include "VeskDraftSystemData.h"
#include "VeskSystemData.h"
#include "VeskJobModules.h"

TFormVeskDraftMain::TFormVeskDraftMain(QWidget* parent) : TFormVeskMainApplicationProxy(parent) {
  ApplicationName = QStringLiteral("VESKdraft");
  setWindowTitle(ModuleWindowTitle(ApplicationName));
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

// The helpers are destroyed first; the editor is a child widget and is deleted later by the
// QWidget base.
TFormVeskDraftMain::~TFormVeskDraftMain() = default;

TFrameVeskInputEditor* TFormVeskDraftMain::GetInputEditor() const { return p_VeskDraftInputEditor; }

VeskBracingModelClass* TFormVeskDraftMain::bracingModel() const { return p_Menus->plan(); }

VeskApplicationSettingsClass* TFormVeskDraftMain::GetApplicationSettings() const {
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // Null when there is no system data or it has no draft part.
  return s && s->draftSystemData() ? s->draftSystemData()->applicationSettings() : nullptr;
}

bool TFormVeskDraftMain::GetHasMissingData() const { return p_Menus->planHasMissingData(); }

void TFormVeskDraftMain::BuildPlanMenus() {
  p_Menus->AddPlanEntries(menuSet, false);
  // Print: the plane layouts, before the base's print options.
  p_Print = std::make_unique<VeskPlanPrintMenu>(
      *menuPrint, *p_VeskDraftInputEditor, [this] { return bracingModel(); }, false,
      [this](const BracingCadEntry& e) {
        p_VeskDraftInputEditor->SaveDrawingsToCAD(e, BracingModuleNamePart(ApplicationName));
      },
      [] { return true; });
  QMenu* materials = p_Menus->AddMaterialsAndHelp();
  // Entries are brought up to date just before their menu opens.
  for (QMenu* menu : {menuSet, menuPrint, menuHelp, materials})
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdatePlanMenuItems(); });
  UpdatePlanMenuItems();
}

void TFormVeskDraftMain::UpdatePlanMenuItems() {
  p_Menus->Update();
  // The editor's signal is connected before p_Print exists, so an early update may find it null.
  if (p_Print) p_Print->Update();
}

void TFormVeskDraftMain::showEvent(QShowEvent* event) {
  TFormVeskMainApplicationProxy::showEvent(event);
  // Spontaneous events come from the window system, such as restoring a minimised window, and need
  // no refill.
  if (event->spontaneous()) return;
  p_Print->FillCadMenus();
  UpdatePlanMenuItems();
}

void TFormVeskDraftMain::keyPressEvent(QKeyEvent* event) {
  // The plan gets the key first; the base window sees just what was not taken.
  if (p_Menus->ForwardKey(event)) return;
  TFormVeskMainApplicationProxy::keyPressEvent(event);
}
