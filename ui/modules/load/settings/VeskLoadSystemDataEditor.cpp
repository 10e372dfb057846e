/*
 * Adapts the shared options dialog to the load module by adding the mark order tabs to its general
 * page and hiding what concerns schedules. setVeskSystemData picks the settings that
 * InitialiseControls shows and StoreControls writes back, so it must come first.
 */
#include "VeskLoadSystemDataEditor.h"

#include <QVBoxLayout>

#include "VeskLoadSystemData.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

TFormVeskLoadSystemDataEditor::TFormVeskLoadSystemDataEditor(QWidget* parent) : TFormVeskSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskLoadSystemDataEditor"));
  setWindowTitle(QStringLiteral("VESKload system data editor"));
  orders = TVeskMarkOrderTabs::Build(tsGeneral);
  orders.tabs->setTabVisible(1, false);
  auto* general = static_cast<QVBoxLayout*>(tsGeneral->layout());
  // count() - 1 places the tabs before the layout's last item: of three items, that is index 2.
  general->insertWidget(general->count() - 1, orders.tabs);
  if (tsSchedule) pcMain->setTabVisible(pcMain->indexOf(tsSchedule), false);
}

void TFormVeskLoadSystemDataEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskSystemDataEditor::setVeskSystemData(settings);
  // Set after the base call, so the load settings replace whatever the base left here.
  moduleSystemData = settings ? settings->loadSystemData() : nullptr;
}

void TFormVeskLoadSystemDataEditor::InitialiseControls() {
  TFormVeskSystemDataEditor::InitialiseControls();
  if (moduleSystemData)
    if (const VeskApplicationSettingsClass* app = moduleSystemData->applicationSettings()) orders.Show(*app);
}

void TFormVeskLoadSystemDataEditor::StoreControls() {
  TFormVeskSystemDataEditor::StoreControls();
  if (moduleSystemData)
    if (VeskApplicationSettingsClass* app = moduleSystemData->applicationSettings()) orders.Store(*app);
}
