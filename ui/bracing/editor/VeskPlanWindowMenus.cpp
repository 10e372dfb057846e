#include "VeskPlanWindowMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include "VeskCommonDraftInputEditor.h"
#include "VeskMainApplicationProxy.h"

QAction* VeskPlanWindowMenus::Add(QMenu* menu, const QString& name, const QString& caption,
                                  std::function<void()> execute, std::function<bool()> enabledWhen) {
  auto* a = new QAction(caption, &p_Window);
  a->setObjectName(name);
  if (execute)
    QObject::connect(a, &QAction::triggered, &p_Window, [this, execute = std::move(execute)] {
      p_Window.SaveFocus();
      execute();
      p_Window.RestoreFocus();
      Update();
    });
  if (menu) menu->addAction(a);
  p_Actions.insert(name, a);
  p_Enabled.insert(a, std::move(enabledWhen));
  return a;
}

QAction* VeskPlanWindowMenus::AddDialog(QMenu* menu, const QString& name, const QString& caption,
                                        VeskBracingDialogSet dialog, int option, std::function<bool()> enabledWhen) {
  return Add(
      menu, name, caption, [this, dialog, option] { p_Editor.RunDialog(dialog, option); },
      [dialog, enabledWhen = std::move(enabledWhen)] { return HasBracingDialog(dialog) && (!enabledWhen || enabledWhen()); });
}

void VeskPlanWindowMenus::Update() const {
  for (auto it = p_Enabled.cbegin(); it != p_Enabled.cend(); ++it) it.key()->setEnabled(!it.value() || it.value()());
}

void VeskPlanWindowMenus::HideMarkButtons(bool calculation) const {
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
  return p_Editor.HandleKeyPress(event);
}
