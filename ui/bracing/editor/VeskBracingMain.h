#pragma once
// The wall-bracing module window ("VESKbracing"): the bracing plan editor
// in the module window base, the plan's dialogs in its menus, the floor and
// plane layouts of its Print menu, the backup for the 3D viewer and the
// floating model viewer.
#include <QPointer>

#include <functional>
#include <map>
#include <memory>

#include "BracingCadTags.h"
#include "VeskBracingModelViewer.h"
#include "VeskMainApplicationProxy.h"
#include "VeskPlanPrintMenu.h"
#include "VeskPlanWindowMenus.h"

class QMenu;
class TFrameVeskBracingInputEditor;
class VeskBracingModelClass;

class TFormVeskBracingMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormVeskBracingMain(QWidget* parent = nullptr);
  ~TFormVeskBracingMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameVeskBracingInputEditor* planEditor() const { return p_VeskBracingInputEditor; }
  VeskBracingModelClass* bracingModel() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  bool GetHasMissingData() const override;
  ReportTypeSet GetReportType() const override { return rt_Bracing; }

  QAction* PlanAction(const QString& name) const { return p_Menus->action(name); }
  void UpdatePlanMenuItems();
  // "Backup for 3D Viewer": the job's plan files packed into the folder of
  // the job's name and "(3DViewer)". False when nothing was backed up.
  bool BackupFor3DViewer();
  // "Show model 3D...": opens or closes the floating model viewer.
  void SetModelViewerShown(bool shown);
  TFormVeskBracingModelViewer* modelViewer() const { return p_ModelViewer; }
  // The writer of a "To CAD" entry; its entries stay disabled without one.
  std::function<void(const BracingCadEntry&)> cadWriter;
  // A "To CAD" entry chosen by its tag.
  void SaveCADFileAs(int tag);
  // The Print entry of a CAD tag base (10 .. 80) and its "To CAD" menu.
  QMenu* printMenu(int base) const;
  QMenu* toCadMenu(int base) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPlanMenus();

  TFrameVeskBracingInputEditor* p_VeskBracingInputEditor = nullptr;
  std::unique_ptr<VeskPlanWindowMenus> p_Menus;
  std::unique_ptr<VeskPlanPrintMenu> p_Print;
  QPointer<TFormVeskBracingModelViewer> p_ModelViewer;
};

// Plugs the bracing and the framing-plan windows into the module launcher.
void RegisterVeskBracingWindows();
