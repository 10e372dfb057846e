#pragma once
// What the bracing and framing-plan windows share: the plan editor's
// dialogs in their menus, each entry disabled until its dialog is plugged
// in, the toolbar buttons a plan has no use for, and the keys of the
// window handed to the plan editor once.
#include <QAction>
#include <QHash>
#include <QString>

#include <functional>

#include "VeskBracingDialogLaunchers.h"

class QKeyEvent;
class QMenu;
class TFormVeskMainApplicationProxy;
class TFrameVeskCommonDraftInputEditor;
class VeskBracingModelClass;

class VeskPlanWindowMenus {
 public:
  VeskPlanWindowMenus(TFormVeskMainApplicationProxy& window, TFrameVeskCommonDraftInputEditor& editor)
      : p_Window(window), p_Editor(editor) {}

  // An entry opening the dialog through the editor; enabledWhen adds the
  // entry's own condition to the dialog being plugged in.
  QAction* AddDialog(QMenu* menu, const QString& name, const QString& caption, VeskBracingDialogSet dialog,
                     int option = 0, std::function<bool()> enabledWhen = {});
  // An entry of the window's own; enabledWhen (empty: always) decides it.
  QAction* Add(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute,
               std::function<bool()> enabledWhen = {});
  QAction* action(const QString& name) const { return p_Actions.value(name); }
  // Enables every entry by its rule.
  void Update() const;
  // Hides the toolbar's mark buttons (the plan has no marks), and with
  // calculation off also calculate, hold calculation and spell check.
  void HideMarkButtons(bool calculation) const;
  // The plan of the window; none without one.
  VeskBracingModelClass* plan() const;
  bool planHasMissingData() const;
  // Set: the plan's libraries and data, the framing plan's subset when
  // not bracing (its view options present but hidden).
  void AddPlanEntries(QMenu* set, bool bracing);
  // "Materials" and the help entry of both windows.
  QMenu* AddMaterialsAndHelp();
  // Set > "System options..." and "Colors...": the plan's settings dialogs,
  // modally over the dimmed window; on OK the editor follows. The result.
  enum class Settings { SystemData, Colors };
  int EditSettings(Settings which);
  void AddSettingsEntries(QMenu* set);
  // A key of the window outside the editor: to the editor once.
  bool ForwardKey(QKeyEvent* event) const;

 private:
  TFormVeskMainApplicationProxy& p_Window;
  TFrameVeskCommonDraftInputEditor& p_Editor;
  QHash<QString, QAction*> p_Actions;
  QHash<QAction*, std::function<bool()>> p_Enabled;
};
