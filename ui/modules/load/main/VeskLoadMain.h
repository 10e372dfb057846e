#pragma once
// The load module window (VESKload): the load input editor in the module
// window base, moving the current mark between the roof, wall and floor
// lists, and printing every mark's loading summary. The module launcher
// creates it through the registration below.
#include <QHash>

#include "VeskLoadTypes.h"
#include "VeskMainApplicationProxy.h"

class QMenu;
class TFrameVeskLoadInputEditor;
class VeskLoadModelClass;
class VeskLoadSystemDataClass;

class TFormVeskLoadMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormVeskLoadMain(QWidget* parent = nullptr);
  ~TFormVeskLoadMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameVeskLoadInputEditor* loadEditor() const { return p_Editor; }
  VeskLoadModelClass* loadModel() const;
  VeskLoadSystemDataClass* GetModuleSystemData() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  ReportTypeSet GetReportType() const override { return rt_Load; }
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  // A load command by its object name ("ActionPrintAllLoadsToPDF").
  QAction* LoadAction(const QString& name) const { return p_LoadActions.value(name); }
  void UpdateLoadMenuItems();
  // The load options or colours, modally; on OK the editor follows them.
  int EditLoadSettings(bool colours);

  QMenu* menuPrintAllLoads = nullptr;
  QMenu* menuMoveCurrentMark = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddLoadAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildLoadMenus();
  void MoveCurrentMarkTo(LocationTypeSet location);

  TFrameVeskLoadInputEditor* p_Editor = nullptr;
  QHash<QString, QAction*> p_LoadActions;
};

// Plugs the window into the module launcher under "VESKload".
void RegisterVeskLoadWindow();
