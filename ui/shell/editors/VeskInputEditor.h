#pragma once
// The common base frame of every module's input editor: the mark actions
// and the mark-list pop-up menu over the editor's mark operations, the name
// dialog, the floating mark list and the events its module window wires.
#include <QAction>
#include <QHash>
#include <QMenu>

#include "VeskBaseEmptyEditor.h"
#include "VeskInputEditorCore.h"

class QKeyEvent;
class QTreeWidget;
class TFormVeskFloatingMarkViewer;

// The floating mark list every module window shares; none while closed.
TFormVeskFloatingMarkViewer* VeskFloatingMarkViewer();
void SetVeskFloatingMarkViewer(TFormVeskFloatingMarkViewer* viewer);

class TFrameVeskInputEditor : public TFrameVeskBaseEmptyEditor, public VeskInputEditorCoreClass {
  Q_OBJECT
 public:
  explicit TFrameVeskInputEditor(QWidget* parent = nullptr);
  // The treatment schedule of the material type (0 timber, 1 steel, 2
  // concrete) of the current job, modally.
  void ViewTreatmentSchedule(int materialType);
  ~TFrameVeskInputEditor() override;

  void setVeskModel(IVeskJobModel* model) override;
  void setVeskSystemData(VeskSystemDataClass* settings) override;
  void ShowFrame() override;

  // The action of the mark menu with that object name ("ActionRenameCurrentMember").
  QAction* Action(const QString& name) const { return p_Actions.value(name); }
  QMenu* ppmMarkList = nullptr;
  QMenu* mnuMarkOrder = nullptr;
  // The pop-up menus of a mark's description and schedule boxes.
  QMenu* ppmDescription = nullptr;
  QMenu* ppmSchedule = nullptr;
  // "Description editor" on the module's standard descriptions; on OK the
  // editor's description lists follow. Its result.
  int EditMembersDescriptions();
  // The mark tree as the user left it: on the first show every node open
  // or closed by the settings and the current mark (or its source) on top;
  // afterwards each node as its mark was left and the model's top mark on top.
  // The current mark's node is selected.
  virtual void RestoreMarkTree(QTreeWidget* tree);
  // Enables each action by the state of the marks.
  void UpdateActions();
  // Forwards a released key of the window.
  void FormKeyUp(QKeyEvent* event);
  using VeskInputEditorCoreClass::FormKeyUp;

  bool isInitialising() const override { return Initialising; }
  void RefreshMarkList() override;
  void EnableControls() override { UpdateActions(); }
  void RefreshEditorData() override { RefreshData(); }
  void RefreshFloatingMarkViewerData() override;
  void RefreshLockCaption() override;
  // The mark picture window follows the current mark.
  void RefreshMemberBitmapViewer() override;
  bool hasStatusLegend() const override;
  void ShowMarkStatusLegend();
  void DoOnActivateMDTime() override { emit onActivateMDTime(this); }
  void DoResetHoldCalculation() override { emit onResetHoldCalculation(this); }
  void DoCreateProgress() override;
  void DoFreeProgress() override;
  bool AskMarkName(const QString& caption, const QString& label, const QString& hint, QString& name) override;

 signals:
  void onActivateMDTime(QObject* sender);
  void onResetHoldCalculation(QObject* sender);
  void onCreateProgress(QObject* sender);
  void onFreeProgress(QObject* sender);

 private:
  QAction* AddAction(const QString& name, const QString& caption, VeskMarkAction enabledBy,
                     std::function<void()> execute);
  void BuildMenus();
  void SelectMarkBitmap();

  QHash<QString, QAction*> p_Actions;
  QHash<QAction*, VeskMarkAction> p_EnabledBy;
  QHash<int, QAction*> p_OrderActions;
  QMenu* p_ScheduleOrder = nullptr;
};
