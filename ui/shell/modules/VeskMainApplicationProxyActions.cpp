// The module window's own mark commands and their tool bar: spell check,
// re-analysing every mark, holding the calculation, saving the current mark
// as a default model, and the editor's add, copy, delete and alternative
// commands beside Undo and Redo.
#include <QHash>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "VeskCommonBaseModel.h"
#include "VeskFileEditorLaunchers.h"
#include "VeskInputEditor.h"
#include "VeskMainApplicationProxy.h"
#include "VeskSystemData.h"

namespace {
// The buttons of the tool bar in their order: the object name of the
// button, the editor's action it shows, or else the window's.
struct ModuleToolButton {
  // The object name FillModuleToolBar gives the finished button. For an entry with a null
  // editorAction it is also the key into that method's table of the window's own actions.
  const char* button;
  const char* editorAction;
  // A fallback picture: an action that already carries an icon keeps it.
  QStyle::StandardPixmap picture;
};
constexpr ModuleToolButton kModuleToolButtons[] = {
    {"btnAddMark", "ActionAddNewMember", QStyle::SP_FileDialogNewFolder},
    {"btnCopyMark", "ActionCopyCurrentMember", QStyle::SP_FileLinkIcon},
    {"btnDeleteMark", "ActionDeleteCurrentMember", QStyle::SP_TrashIcon},
    {"btnSpellCheck", nullptr, QStyle::SP_DialogApplyButton},
    {"btnUndo", nullptr, QStyle::SP_ArrowBack},
    {"btnRedo", nullptr, QStyle::SP_ArrowForward},
    {"btnCalculate", nullptr, QStyle::SP_BrowserReload},
    {"btnAddAlternativeGeometry", "ActionAddNewAlternativeGeometry", QStyle::SP_ToolBarHorizontalExtensionButton},
    {"btnAddAlternativeSize", "ActionAddNewAlternativeSize", QStyle::SP_ToolBarVerticalExtensionButton},
    {"btnExcelEditor", nullptr, QStyle::SP_FileDialogDetailedView},
    {"btnHoldCalculation", nullptr, QStyle::SP_MediaPause},
};
}  // namespace

// Has to run after BuildModuleMenus, because menuModels is used here without a check. The actions
// become children of the window, so MenuAction finds them by name like the menu items.
void TFormVeskMainApplicationProxy::BuildModuleActions() {
  auto make = [this](const char* name, const QString& caption, std::function<void()> execute) {
    // With a null menu AddMenuAction still wires the focus handling and the menu refresh around
    // the command, but places the action nowhere; FillModuleToolBar puts it on the tool bar later.
    return AddMenuAction(nullptr, QLatin1String(name), caption, std::move(execute));
  };
  ActionSpellCheck = make("ActionSpellCheck", QStringLiteral("Spell check"), [this] {
    if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->SpellCheck();
    DoActivateMeasureDesignTime();
  });
  ActionCalculate = make("ActionCalculate", QStringLiteral("Re-analyze all of the marks"), [this] {
    if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->CalculateVeskModel(true, true);
  });
  // The empty function leaves triggered unconnected. This button works through toggled, which
  // fires for a click and for setChecked alike, so code that merely mirrors the setting has to
  // block the action's signals.
  ActionHoldCalculation = make("ActionHoldCalculation", QStringLiteral("Hold calculation"), {});
  ActionHoldCalculation->setCheckable(true);
  connect(ActionHoldCalculation, &QAction::toggled, this, [this](bool down) { SetHoldCalculation(down); });
  ActionSaveCurrentMemberAsDefaultModel =
      make("ActionSaveCurrentMemberAsDefaultModel", QStringLiteral("Save current mark as default model"), [this] {
        if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->SaveAsDefaultModel();
      });
  ActionExcelEditor = make("ActionExcelEditor", QStringLiteral("Spreadsheet editor..."),
                           [this] { RunVeskFileEditor(VeskFileEditorKind::Spreadsheet, this, GetCurrentSystemData()); });
  menuModels->addSeparator();
  menuModels->addAction(ActionSaveCurrentMemberAsDefaultModel);

  tbModule = addToolBar(QStringLiteral("Marks"));
  tbModule->setObjectName(QStringLiteral("tbModule"));
  UpdateModuleActions();
}

void TFormVeskMainApplicationProxy::FillModuleToolBar(TFrameVeskInputEditor& editor) {
  // Emptying the bar first lets it be filled again for another editor without doubled buttons.
  tbModule->clear();
  const QHash<QString, QAction*> own = {
      {QStringLiteral("btnSpellCheck"), ActionSpellCheck}, {QStringLiteral("btnUndo"), ActionUnDo},
      {QStringLiteral("btnRedo"), ActionReDo},             {QStringLiteral("btnCalculate"), ActionCalculate},
      {QStringLiteral("btnExcelEditor"), ActionExcelEditor}, {QStringLiteral("btnHoldCalculation"), ActionHoldCalculation},
  };
  for (const ModuleToolButton& b : kModuleToolButtons) {
    const QString name = QLatin1String(b.button);
    // "btnAddMark" asks the editor for "ActionAddNewMember", while "btnUndo" has a null
    // editorAction and is looked up in the table above, giving ActionUnDo. A command found in
    // neither place yields null and its button is left out.
    QAction* action = b.editorAction ? editor.Action(QLatin1String(b.editorAction)) : own.value(name);
    if (!action) continue;
    if (action->icon().isNull()) action->setIcon(StockIcon(style(), b.picture));
    tbModule->addAction(action);
    // The tool bar creates the button while adding the action, so it can be named from here on.
    if (QWidget* button = tbModule->widgetForAction(action)) button->setObjectName(name);
  }
  UpdateModuleActions();
}

void TFormVeskMainApplicationProxy::UpdateModuleActions() {
  // BuildModuleMenus ends in UpdateMenuItems, which calls this method before BuildModuleActions
  // has made any action. Without this return the lines below would go through null pointers.
  if (!ActionSpellCheck) return;
  TFrameVeskInputEditor* editor = GetInputEditor();
  const bool marks = p_ModuleModel && p_ModuleModel->numberOfMembers() > 0;
  ActionSpellCheck->setEnabled(editor && editor->CanEditMember());
  ActionCalculate->setEnabled(editor != nullptr);
  ActionHoldCalculation->setEnabled(marks);
  ActionSaveCurrentMemberAsDefaultModel->setEnabled(editor &&
                                                    editor->ActionEnabled(VeskMarkAction::SaveAsDefaultModel));
  ActionExcelEditor->setEnabled(HasVeskFileEditor(VeskFileEditorKind::Spreadsheet));
  const VeskSystemDataClass* s = GetCurrentSystemData();
  // Without the blocker setChecked could emit toggled and reach SetHoldCalculation, so a plain
  // refresh that finds the setting off would calculate the mark.
  const QSignalBlocker silent(ActionHoldCalculation);
  ActionHoldCalculation->setChecked(s && s->systemData.HoldCalculation);
  if (editor) editor->UpdateActions();
}

void TFormVeskMainApplicationProxy::SetHoldCalculation(bool hold) {
  VeskSystemDataClass* s = GetCurrentSystemData();
  if (s) s->systemData.HoldCalculation = hold;
  // The setting is written above first, so that CalculateMember runs with the hold already let go.
  if (!hold)
    if (TFrameVeskInputEditor* editor = GetInputEditor()) editor->CalculateMember();
  DoActivateMeasureDesignTime();
}

void TFormVeskMainApplicationProxy::ResetHoldCalculation() {
  if (VeskSystemDataClass* s = GetCurrentSystemData()) s->systemData.HoldCalculation = false;
  // Blocked for the same reason as in UpdateModuleActions: raising the button through toggled
  // would calculate the current mark.
  const QSignalBlocker silent(ActionHoldCalculation);
  ActionHoldCalculation->setChecked(false);
}
