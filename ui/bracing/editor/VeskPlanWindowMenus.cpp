/*
 * Builds the menu entries that two kinds of plan window share and keeps their enabling in step
 * with the plan. Add is the base of it: it creates an action, wraps its command in focus handling
 * and files its enabling rule, and AddDialog builds on it for dialogs run by the plan editor.
 * Update evaluates the filed rules, and a command started from an entry ends with an Update
 * because it may have changed what the rules look at. The settings dialogs are run here rather
 * than by the editor, which is told to refresh after an OK.
 */
#include "VeskPlanWindowMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "VeskCommonDraftInputEditor.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskBracingImportData.h"
#include "VeskBracingModel.h"
#include "VeskBracingSetUserColors.h"
#include "VeskBracingSystemDataEditor.h"
#include "VeskMainApplicationProxy.h"
#include "VeskSystemData.h"

QAction* VeskPlanWindowMenus::Add(QMenu* menu, const QString& name, const QString& caption,
                                  std::function<void()> execute, std::function<bool()> enabledWhen) {
  auto* a = new QAction(caption, &p_Window);
  a->setObjectName(name);
  if (execute)
    QObject::connect(a, &QAction::triggered, &p_Window, [this, execute = std::move(execute)] {
      // Focus is saved before the command and restored after it, since a dialog opened in between
      // takes the focus away. Update comes last so that the rules see the finished change.
      p_Window.SaveFocus();
      execute();
      p_Window.RestoreFocus();
      Update();
    });
  if (menu) menu->addAction(a);
  // Names should be unique: a second action under the same name takes over the lookup by name,
  // while the first one keeps its rule and goes on being updated.
  p_Actions.insert(name, a);
  // An empty rule is stored as well; Update reads it as enabled.
  p_Enabled.insert(a, std::move(enabledWhen));
  return a;
}

QAction* VeskPlanWindowMenus::AddDialog(QMenu* menu, const QString& name, const QString& caption,
                                        VeskBracingDialogSet dialog, int option, std::function<bool()> enabledWhen) {
  // The two conditions are joined into one rule that runs at each Update, so an entry becomes
  // available once its dialog is plugged in, without the menu being rebuilt.
  return Add(
      menu, name, caption, [this, dialog, option] { p_Editor.RunDialog(dialog, option); },
      [dialog, enabledWhen = std::move(enabledWhen)] { return HasBracingDialog(dialog) && (!enabledWhen || enabledWhen()); });
}

void VeskPlanWindowMenus::Update() const {
  for (auto it = p_Enabled.cbegin(); it != p_Enabled.cend(); ++it) it.key()->setEnabled(!it.value() || it.value()());
}

void VeskPlanWindowMenus::HideMarkButtons(bool calculation) const {
  // These actions are looked up by name in the editor, and a name it does not know is skipped.
  for (const char* name : {"ActionAddNewMember", "ActionAddNewAlternativeGeometry", "ActionAddNewAlternativeSize",
                           "ActionCopyCurrentMember", "ActionDeleteCurrentMember"})
    if (QAction* a = p_Editor.Action(QLatin1String(name))) a->setVisible(false);
  if (calculation) return;
  for (QAction* a : {p_Window.ActionCalculate, p_Window.ActionHoldCalculation, p_Window.ActionSpellCheck})
    if (a) a->setVisible(false);
}

bool VeskPlanWindowMenus::ForwardKey(QKeyEvent* event) const {
  // The editor's own keys reached it already, on their way up.
  if (QWidget* focus = QApplication::focusWidget(); focus && p_Editor.isAncestorOf(focus)) return false;
  // Also reached when no widget has the focus. The result tells the caller whether the editor took
  // the key.
  return p_Editor.HandleKeyPress(event);
}

int VeskPlanWindowMenus::EditSettings(Settings which) {
  VeskSystemDataClass* s = p_Window.GetCurrentSystemData();
  // Reported like a cancelled dialog, so the caller need not treat a window without system data as
  // a special case.
  if (!s) return QDialog::Rejected;
  std::unique_ptr<TFormVeskBaseEmptyEditor> dialog;
  if (which == Settings::SystemData)
    dialog = std::make_unique<TFormVeskBracingSystemDataEditor>(&p_Window);
  else
    dialog = std::make_unique<TFormVeskBracingSetUserColors>(&p_Window);
  dialog->InitialiseData(p_Window.veskJob, p_Window.veskModel(), s);
  // The dimmer covers the window just while the dialog runs and is released whatever the result,
  // before the plan is redrawn.
  p_Window.ShowDimmer();
  const int result = dialog->exec();
  p_Window.ReleaseDimmer();
  // A cancelled dialog leaves the editor untouched. After an OK the editor takes over the new
  // settings first, and the redraw then uses them.
  if (result == QDialog::Accepted) {
    if (which == Settings::SystemData)
      p_Editor.RefreshOnSystemOptionsChanged();
    else
      p_Editor.RefreshOnUserColorsChanged();
    p_Editor.RedrawPlan();
  }
  return result;
}

void VeskPlanWindowMenus::AddSettingsEntries(QMenu* set) {
  set->addSeparator();
  Add(set, QStringLiteral("ActionEditPlanSystemData"), QStringLiteral("System options..."),
      [this] { EditSettings(Settings::SystemData); }, [this] { return p_Window.GetCurrentSystemData() != nullptr; });
  Add(set, QStringLiteral("ActionSetPlanUserColors"), QStringLiteral("Colors..."),
      [this] { EditSettings(Settings::Colors); }, [this] { return p_Window.GetCurrentSystemData() != nullptr; });
}

VeskBracingModelClass* VeskPlanWindowMenus::plan() const {
  // Null both when the window has no model and when its model is of another kind, which is why the
  // rules test plan() before using it.
  return dynamic_cast<VeskBracingModelClass*>(p_Window.moduleModel());
}

bool VeskPlanWindowMenus::planHasMissingData() const {
  const VeskBracingModelClass* m = plan();
  return m && m->hasMissingData();
}

void VeskPlanWindowMenus::AddPlanEntries(QMenu* set, bool bracing) {
  using D = VeskBracingDialogSet;
  auto planes = [this] { return plan() && plan()->numberOfDrawingPlanes() > 0; };
  // Import data can be edited when it holds at least one span and the editor allows importing; the
  // null checks come first because the later calls go through those pointers.
  auto importable = [this] {
    const VeskBracingModelClass* b = plan();
    return b && b->importData() && b->importData()->numberOfSpans() > 0 && p_Editor.canImportData();
  };
  const struct {
    const char* name;
    const char* caption;
    D dialog;
    // Tells apart entries that share a dialog: WallBracingsOpenings opens with 0 for the bracings
    // and with 1 for the openings.
    int option;
    bool bracingOnly;
    std::function<bool()> when;
  } entries[] = {
      {"MenuItemViewOptions", "View options...", D::ViewOptions, 0, false, {}},
      {"MenuItemEditWallBracings", "Edit Bracings ...", D::WallBracingsOpenings, 0, true, {}},
      {"MenuItemEditWallBracingLabels", "Edit Bracing Labels...", D::WallBracingLabels, 0, true, {}},
      {"MenuItemEditWallBracingLabelsSelectionData", "Edit Bracing Labels Selection Data...",
       D::WallBracingLabelsSelectionData, 0, true, {}},
      {"MenuItemEditFasteners", "Edit Fasteners...", D::Fasteners, 0, false, {}},
      {"MenuItemEditFastenersLabels", "Edit Fasteners Labels...", D::FastenersLabels, 0, false, {}},
      {"MenuItemEditWallOpenings", "Edit Openings...", D::WallBracingsOpenings, 1, false, {}},
      {"MenuItemEditWallOpeningLabels", "Edit Opening Labels...", D::WallOpeningLabels, 0, false, {}},
      {"MenuItemEditWallDefinitions", "Edit Wall Definitions...", D::WallDefinitions, 0, false, {}},
      {"MenuItemEditDraftSpanMaterialData", "Edit Draft Span Material Data...", D::SpanMaterialData, 0, true, {}},
      {"MenuItemEditFlooringMaterialData", "Edit Flooring Material Data...", D::FlooringMaterialData, 0, true, {}},
      {"ActionEditFlooringData", "Edit Flooring Data...", D::FlooringData, 0, true, planes},
      {"ActionEditSpanGroupData", "Edit Span Group Data...", D::SpanGroupData, 0, true, planes},
      {"MenuItemImportFromCAD", "Import From CAD...", D::ImportFromCAD, 0, false, {}},
      {"ActionEditImportData", "Edit Import Data...", D::ImportData, 0, false, importable},
  };
  set->addSeparator();
  for (const auto& e : entries) {
    // Seven of the fifteen rows are for bracing only. The framing plan therefore gets eight
    // entries, of which seven show because its view options are hidden below.
    if (e.bracingOnly && !bracing) continue;
    // The rule is copied into the action's own, so it outlives this local table.
    QAction* a = AddDialog(set, QLatin1String(e.name), QLatin1String(e.caption), e.dialog, e.option, e.when);
    // The framing plan keeps its view options out of the menu.
    if (!bracing && e.dialog == D::ViewOptions) a->setVisible(false);
  }
  // Model options: the bracing model's settings dialog of the table, its
  // OK one step with the plan.
  if (QAction* options = p_Window.MenuAction(QStringLiteral("ActionEditModelSystemData"))) {
    // Drops the handlers the window had on this action; otherwise one click would run the old one
    // as well as the new one. The action was not made by Add, so Update does not change its
    // enabling.
    QObject::disconnect(options, &QAction::triggered, &p_Window, nullptr);
    QObject::connect(options, &QAction::triggered, &p_Window, [this] {
      p_Window.SaveFocus();
      // Decided at the click, so a dialog plugged in later is used from then on; until then the
      // window's own options dialog opens.
      if (HasBracingDialog(D::ModelSystemData))
        p_Editor.RunDialog(D::ModelSystemData);
      else
        p_Window.EditModelOptions();
      p_Window.RestoreFocus();
      Update();
    });
  }
}

QMenu* VeskPlanWindowMenus::AddMaterialsAndHelp() {
  QMenu* materials = p_Window.menuBar()->addMenu(QStringLiteral("Materials"));
  materials->setObjectName(QStringLiteral("menuMaterials"));
  // Both entries open the same dialog, with option 1 to replace and 0 to fill in what is missing.
  // Replacing needs at least one wall, updating needs a plan that reports missing data.
  AddDialog(materials, QStringLiteral("ActionReplaceMaterialProperties"), QStringLiteral("Replace material properties..."),
            VeskBracingDialogSet::UpdateMissingData, 1, [this] { return plan() && plan()->numberOfWallData() > 0; });
  AddDialog(materials, QStringLiteral("ActionUpdateMissingProperties"), QStringLiteral("Update missing properties..."),
            VeskBracingDialogSet::UpdateMissingData, 0, [this] { return planHasMissingData(); });
  AddSettingsEntries(p_Window.menuSet);
  Add(p_Window.menuHelp, QStringLiteral("ActionHelp"), QStringLiteral("VESKbracing help..."),
      [] { OpenEditorHelp(QStringLiteral("ZIRUvaror")); });
  return materials;
}
