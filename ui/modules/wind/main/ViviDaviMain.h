#pragma once
// The wind module window (VIVIdavi): the wind input editor in the module
// window base and its Print menu of all buildings, the current building
// and the current wind bay. The module launcher creates it through the
// registration below.
#include <QHash>

#include "VeskMainApplicationProxy.h"

class QMenu;
class TFrameViviDaviInputEditor;
class ViviDaviModelClass;
class ViviDaviSystemDataClass;

class TFormViviDaviMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormViviDaviMain(QWidget* parent = nullptr);
  ~TFormViviDaviMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameViviDaviInputEditor* windEditor() const { return p_ViviDaviInputEditor; }
  ViviDaviModelClass* windModel() const;
  ViviDaviSystemDataClass* GetModuleSystemData() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  ReportTypeSet GetReportType() const override { return rt_Wind; }
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  // A wind command by its object name ("ActionPrintCurrentWindBayToPDF").
  QAction* WindAction(const QString& name) const { return p_WindActions.value(name); }
  void UpdateWindMenuItems();
  // The wind options or colours, modally; on OK the editor follows them.
  int EditWindSettings(bool colours);

  QMenu* menuPrintAllBuildings = nullptr;
  QMenu* menuPrintCurrentBuilding = nullptr;
  QMenu* menuPrintCurrentWindBay = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddWindAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  QMenu* AddPrintMenu(const QString& caption, const QString& name, const std::function<void(bool toPrinter)>& print);
  void BuildWindMenus();

  TFrameViviDaviInputEditor* p_ViviDaviInputEditor = nullptr;
  QHash<QString, QAction*> p_WindActions;
};

// Plugs the window into the module launcher under "VIVIdavi".
void RegisterViviDaviWindow();
