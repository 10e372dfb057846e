#pragma once
// The framing-plan module window ("VESKdraft"): the plan editor without
// the bracing calculation and results; its Print menu holds the plane
// layouts.
#include <memory>

#include "VeskMainApplicationProxy.h"
#include "VeskPlanPrintMenu.h"
#include "VeskPlanWindowMenus.h"

class TFrameVeskDraftInputEditor;
class VeskBracingModelClass;

class TFormVeskDraftMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormVeskDraftMain(QWidget* parent = nullptr);
  ~TFormVeskDraftMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameVeskDraftInputEditor* planEditor() const { return p_VeskDraftInputEditor; }
  VeskBracingModelClass* bracingModel() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  bool GetHasMissingData() const override;
  ReportTypeSet GetReportType() const override { return rt_Bracing; }
  QAction* PlanAction(const QString& name) const { return p_Menus->action(name); }
  void UpdatePlanMenuItems();
  // The Print entry of a CAD tag base (40, 80) and its "To CAD" menu.
  QMenu* printMenu(int base) const { return p_Print->printMenu(base); }
  QMenu* toCadMenu(int base) const { return p_Print->toCadMenu(base); }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPlanMenus();

  TFrameVeskDraftInputEditor* p_VeskDraftInputEditor = nullptr;
  std::unique_ptr<VeskPlanWindowMenus> p_Menus;
  std::unique_ptr<VeskPlanPrintMenu> p_Print;
};
