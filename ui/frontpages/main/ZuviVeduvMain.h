#pragma once
// The front module window (ZUVIveduv): the front input editor in the module
// window base, the front library's imports and editors in the File and Set
// menus, the "Print preview" of the included standard forms and their
// printing. The module
// launcher creates it through the registration below.
#include <QHash>

#include "VeskMainApplicationProxy.h"

class QToolBar;
class TFrameZuviVeduvInputEditor;
class ZuviVeduvModelClass;

class TFormZuviVeduvMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvMain(QWidget* parent = nullptr);
  ~TFormZuviVeduvMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameZuviVeduvInputEditor* frontEditor() const { return p_Editor; }
  ZuviVeduvModelClass* frontModel() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  ReportTypeSet GetReportType() const override { return rt_STD; }
  // The job's front pages, the standard forms its front model includes, as
  // one print job.
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  // A front command by its object name ("ActionPrintPreview").
  QAction* FrontAction(const QString& name) const { return p_FrontActions.value(name); }
  void UpdateFrontMenuItems();
  void PrintPreview();

  QToolBar* tbView = nullptr;
  QMenu* menuPrintFrontPages = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddFrontAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildFrontMenus();
  void HideMarkCommands();

  TFrameZuviVeduvInputEditor* p_Editor = nullptr;
  QHash<QString, QAction*> p_FrontActions;
};

// Plugs the window into the module launcher under "ZUVIveduv".
void RegisterZuviVeduvWindow();
