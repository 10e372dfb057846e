#pragma once
// The beam/column module window (VESKcomp): the detailed input screen in
// the module window base, and the beam/column menus (materials, set, view,
// print). The module launcher creates it through the registration below.
#include "VeskMainApplicationProxy.h"

class QMenu;
class TFrameVeskCompComplexInputEditor;
class TFrameVeskCompInputEditor;
class VeskCompSystemDataClass;

class TFormVeskCompMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormVeskCompMain(QWidget* parent = nullptr);
  ~TFormVeskCompMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameVeskCompInputEditor* compEditor() const;
  bool CanSaveModel() override;
  bool GetHasMissingData() const override;
  ReportTypeSet GetReportType() const override { return rt_Comp; }
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  void DoAfterSave() override;
  void DoAfterWorkingSave() override;
  VeskCompSystemDataClass* GetModuleSystemData() const;
  // The beam/column list, with its dependency column.
  TFormVeskFloatingMarkViewer* CreateFloatingMarkViewer() override;

  // The extra features (Ctrl+Shift+Alt+F): the "Tilling Timber" menu and
  // the natural frequency item; "Use modified lay" follows UseHalfLayEqn.
  void ShowFeatures();
  bool featuresShown() const { return p_FeaturesShown; }
  bool UseModifiedLay() const;
  void SetUseModifiedLay(bool on);

  // Enables the beam/column commands by the current mark and the dialogs
  // that are plugged in.
  void UpdateCompMenuItems();
  // The beam/column model options (the job's and this model's settings).
  int EditCompModelOptions();
  // A beam/column command by its object name ("ActionPrintCalcSummaryToPDF").
  QAction* CompAction(const QString& name) const;
  // The names of the commands that wait for later parts of the module: they
  // are present and stay disabled.
  static QStringList CommandsToCome();

  // Switches between the simplified and the detailed screen; the setting
  // ShowSimplifiedInput follows.
  void SwitchScreen(bool simplified);
  bool simplifiedScreen() const;
  // The caption and hint of the screen switch.
  void RefreshInputEditor();
  // On the simplified screen: every sixth showing reminds of the detailed
  // screen.
  void DoAfterInputEditorShown() override;
  // "Show Excel mark list...": the results grid of the process, which this
  // window then owns, or released again.
  void ShowExcelResultsViewer(bool show);

  QMenu* menuMaterials = nullptr;
  QMenu* menuCompSet = nullptr;
  QMenu* menuPrintCurrent = nullptr;
  QMenu* menuTillingTimber = nullptr;
  QToolBar* tbView = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Makes the wanted screen the input editor in use (the other one is freed
  // when the new one is embedded).
  void CreateScreen(bool simplified);
  QAction* AddCompAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildCompMenus();
  TFrameVeskCompInputEditor* p_Editor = nullptr;
  QHash<QString, QAction*> p_CompActions;
  bool p_FeaturesShown = false;
  bool p_ExcelViewerShown = false;
};

// Plugs the window into the module launcher under "VESKcomp".
void RegisterVeskCompWindow();
