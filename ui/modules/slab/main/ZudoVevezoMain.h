#pragma once
// The composite slab module window (ZUDOvevezo): the slab input editor in
// the module window base, the slab items of the Print menu (all slabs and
// the current slab, to the printer, to PDF and to CAD) and the Help menu.
// The module launcher creates it through the registration below.
#include <QHash>

#include "VeskCADData.h"
#include "VeskMainApplicationProxy.h"

class QMenu;
class TFrameZudoVevezoInputEditor;
class ZudoVevezoModelClass;
class ZudoVevezoSystemDataClass;

class TFormZudoVevezoMain : public TFormVeskMainApplicationProxy {
  Q_OBJECT
 public:
  explicit TFormZudoVevezoMain(QWidget* parent = nullptr);
  ~TFormZudoVevezoMain() override;

  TFrameVeskInputEditor* GetInputEditor() const override;
  TFrameZudoVevezoInputEditor* slabEditor() const { return p_Editor; }
  ZudoVevezoModelClass* slabModel() const;
  ZudoVevezoSystemDataClass* GetModuleSystemData() const;
  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoOnModelChanged() override;
  ReportTypeSet GetReportType() const override { return rt_Didudi; }
  void CallPrintingProcedure(bool printAll, TVeskCanvas& measure) override;

  // A slab command by its object name ("ActionPrintAllSlabsToPDF").
  QAction* SlabAction(const QString& name) const { return p_SlabActions.value(name); }
  // Enables the slab commands by the model and the settings.
  void UpdateSlabMenuItems();
  // "System options...": the slab program options, modally; on OK the mark
  // list follows the orders.
  int EditSlabSettings();
  // A "To CAD" item: its tag's format, every slab for tags 1 to 7.
  void SaveCurrentCADAsClick(int tag);

  QMenu* menuPrintAllSlabs = nullptr;
  QMenu* menuPrintCurrentSlab = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QAction* AddSlabAction(QMenu* menu, const QString& name, const QString& caption, std::function<void()> execute);
  void BuildSlabMenus();
  // The seven formats under "To CAD" (tags 1 to 7 for all slabs, 11 to 17
  // for the current one); those this build cannot write stay disabled.
  void BuildExportFormatMenu(QMenu* menu, bool saveAll);

  TFrameZudoVevezoInputEditor* p_Editor = nullptr;
  QHash<QString, QAction*> p_SlabActions;
};

// Plugs the window into the module launcher under "ZUDOvevezo".
void RegisterZudoVevezoWindow();
