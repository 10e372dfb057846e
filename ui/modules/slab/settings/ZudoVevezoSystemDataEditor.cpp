/*
 * Extends the program options dialog with the mark orders of the slab module. The slab settings
 * are picked up when the system data is set, which has to happen before InitialiseControls shows
 * the orders and StoreControls writes them back.
 */
#include "ZudoVevezoSystemDataEditor.h"

#include <QVBoxLayout>

#include "VeskSystemData.h"
#include "VeskWindowState.h"
#include "ZudoVevezoSystemData.h"

TFormZudoVevezoSystemDataEditor::TFormZudoVevezoSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormZudoVevezoSystemDataEditor"));
  setWindowTitle(QStringLiteral("ZUDOvevezo system data editor"));
  helpKeyword = QStringLiteral("Set_Slab_Default_Options");
  orders = TVeskMarkOrderTabs::Build(tsGeneral);
  // Hidden rather than removed, so the other tabs keep their indexes.
  orders.tabs->setTabVisible(1, false);
  // Below the database path, above the page's closing stretch.
  auto* general = static_cast<QVBoxLayout*>(tsGeneral->layout());
  // With three items in the layout the tabs go in at index 2 and the stretch moves to 3.
  general->insertWidget(general->count() - 1, orders.tabs);
  if (tsSchedule) pcMain->setTabVisible(pcMain->indexOf(tsSchedule), false);
}

void TFormZudoVevezoSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  moduleSystemData = settings ? settings->didudiSystemData() : nullptr;
}

void TFormZudoVevezoSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  if (moduleSystemData)
    if (const VeskApplicationSettingsClass* app = moduleSystemData->applicationSettings()) orders.Show(*app);
}

void TFormZudoVevezoSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  // Without slab settings the orders are not stored, while the base options still are.
  if (moduleSystemData)
    if (VeskApplicationSettingsClass* app = moduleSystemData->applicationSettings()) orders.Store(*app);
}
