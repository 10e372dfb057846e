#pragma once
// The footing module window (DODEdizu): the footing input editor in the
// module window base, the footing items of the Set, Print and Help menus
// and the "Schedule" tool button. The module launcher creates it through
// the registration below.
#include <QDialog>
#include <QHash>

#include <memory>

#include "VeskMainApplicationProxy.h"

class QMenu;
class QToolBar;
class DodeDizuModelClass;
class DodeDizuSystemDataClass;
class TFrameDodeDizuInputEditor;

class TFormDodeDizuMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormDodeDizuMain(QWidget* parent = nullptr);
  ~TFormDodeDizuMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameDodeDizuInputEditor* footEditor() const { return p_DodeDizuInputEditor; }
  DodeDizuModelClass* footModel() const;
  DodeDizuSystemDataClass* GetModuleSystemData() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  bool GetHasMissingData() const override;
  ReportTypeSet GetReportType() const override { return rt_Foot; }
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  // A footing command by its object name ("ActionViewSchedule").
  QAction* FootAction(const QString& name) const { return p_FootActions.value(name); }
  // Enables the footing commands by the current mark and the model.
  void UpdateFootMenuItems();
  // The footing's settings forms of the Set menu, modally; on OK the editor
  // follows the options (and recalculates when they ask) or the colours.
  enum class FootSettingsDialog { SystemData, Colors, Brushes };
  std::unique_ptr<QDialog> CreateFootSettingsDialog(FootSettingsDialog which);
  int EditFootSettings(FootSettingsDialog which);

  QMenu* menuPrintCurrentFooting = nullptr;
  QToolBar* tbView = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void DoAfterMissingDataRepair() override { UpdateFootMenuItems(); }

 private:
  QAction* AddFootAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildFootMenus();

  TFrameDodeDizuInputEditor* p_DodeDizuInputEditor = nullptr;
  QHash<QString, QAction*> p_FootActions;
};

// Plugs the window into the module launcher under "DODEdizu".
void RegisterDodeDizuWindow();
