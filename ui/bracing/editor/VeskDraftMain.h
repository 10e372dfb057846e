#pragma once
// The framing-plan module window ("VESKdraft"): the plan editor without
// the bracing calculation, results and printing.
#include <memory>

#include "VeskMainApplicationProxy.h"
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

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildPlanMenus();

  TFrameVeskDraftInputEditor* p_VeskDraftInputEditor = nullptr;
  std::unique_ptr<VeskPlanWindowMenus> p_Menus;
};
