#pragma once
// The steel connection module window (ZOZIruvurur): the connection input
// editor in the module window base, the Materials menu, the bolt and weld
// libraries of the Set menu and the connection print menus. The module
// launcher creates it through the registration below.
#include <QHash>

#include "ConnectInputEditorRules.h"
#include "VeskMainApplicationProxy.h"

class QMenu;
class TFrameZoziRuvururInputEditor;
class ZoziRuvururModelClass;
class ZoziRuvururSystemDataClass;

class TFormZoziRuvururMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormZoziRuvururMain(QWidget* parent = nullptr);
  ~TFormZoziRuvururMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameZoziRuvururInputEditor* connectEditor() const { return p_Editor; }
  ZoziRuvururModelClass* connectModel() const;
  ZoziRuvururSystemDataClass* GetModuleSystemData() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  bool GetHasMissingData() const override;
  ReportTypeSet GetReportType() const override { return rt_Connect; }

  // A connection command by its object name ("ActionPrintAllJoints").
  QAction* ConnectAction(const QString& name) const { return p_ConnectActions.value(name); }
  void UpdateConnectMenuItems();
  // A print command: PrintAllJoints as the command says, then the report
  // to the printer or the PDF printer. False when nothing was printed.
  bool PrintConnect(TConnectPrintScope scope, bool toPrinter);
  // The connection model's settings; every mark calculated again after OK
  // when they changed. The dialog's result.
  int EditConnectModelOptions();
  // The program options with the connection's pages (every mark
  // calculated again after OK when a design setting changed), or the
  // colours with the joints' page.
  int EditConnectSettings(bool colours);
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  QMenu* menuMaterials = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  // The marks are designed again and the current joint shown, as after the
  // window's own repair command.
  void DoAfterMissingDataRepair() override;

 private:
  QAction* AddConnectAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildConnectMenus();

  TFrameZoziRuvururInputEditor* p_Editor = nullptr;
  QHash<QString, QAction*> p_ConnectActions;
};

// Plugs the window into the module launcher under "ZOZIruvurur".
void RegisterZoziRuvururWindow();
