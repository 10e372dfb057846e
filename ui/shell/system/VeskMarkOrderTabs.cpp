/*
 * Builds three tabs of radio buttons and moves their choices to and from the application settings.
 * Build comes first and fills the three button groups; Show and Store then work through those
 * groups, both using the order code as the button id. Show reads the settings into the radios, and
 * Store writes back a group's choice where it differs from the setting.
 */
#include "VeskMarkOrderTabs.h"

#include <QVBoxLayout>

#include "VeskEditControls.h"
#include "VeskWindowState.h"

namespace {
struct OrderChoice {
  const char* caption;
  int code;
};
constexpr OrderChoice kOrderChoices[] = {
    {"As entered", 0},
    {"Alphabetically", 1},
    {"Data time order", 2},
    {"Schedule Index and Alphabetically", 51},
    {"Schedule Index and As entered", 50},
    {"Schedule Index and Data time order", 53},
};

// An exclusive group refuses to leave its checked button unchecked, so exclusivity is lifted while
// the radios are set. Without that, a code with no radio would leave the previous choice standing.
void ShowOrder(QButtonGroup* group, int code) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons())
    SetRadioButtonSilently(static_cast<QRadioButton*>(b), group->id(b) == code);
  group->setExclusive(true);
}

void StoreOrder(const QButtonGroup* group, std::int32_t stored, void (VeskApplicationSettingsClass::*set)(std::int32_t),
                VeskApplicationSettingsClass& app) {
  const int chosen = group->checkedId();
  // checkedId gives -1 when no radio is checked, so a stored 7, which matches no radio, stays 7.
  // An unchanged choice doesn't reach the setter.
  if (chosen >= 0 && chosen != stored) (app.*set)(chosen);
}
}  // namespace

TVeskMarkOrderTabs TVeskMarkOrderTabs::Build(QWidget* parent) {
  TVeskMarkOrderTabs t;
  t.tabs = new QTabWidget(parent);
  t.tabs->setObjectName(QStringLiteral("pcSetOrder"));
  t.tabs->setMinimumHeight(150);
  const char* captions[] = {"Display order ", "Schedule order", "Print order "};
  QButtonGroup** groups[] = {&t.display, &t.schedule, &t.print};
  for (int i = 0; i < 3; ++i) {
    auto* page = new QWidget(t.tabs);
    t.tabs->addTab(page, QLatin1String(captions[i]));
    auto* column = new QVBoxLayout(page);
    column->setSpacing(2);
    auto* group = new QButtonGroup(page);
    for (const OrderChoice& c : kOrderChoices) {
      auto* b = new QRadioButton(QLatin1String(c.caption), page);
      column->addWidget(b);
      // The code doubles as the button id, so codes must stay non-negative and unique within the
      // table.
      group->addButton(b, c.code);
      if (c.code == 51) t.alphabetically[i] = b;
      if (c.code == 50) t.asEntered[i] = b;
      if (c.code == 53) t.dataTime[i] = b;
    }
    column->addStretch(1);
    *groups[i] = group;
  }
  return t;
}

void TVeskMarkOrderTabs::Show(const VeskApplicationSettingsClass& app) const {
  ShowOrder(display, app.displayInOrder());
  ShowOrder(schedule, app.scheduleInOrder());
  ShowOrder(print, app.printInOrder());
}

void TVeskMarkOrderTabs::Store(VeskApplicationSettingsClass& app) const {
  StoreOrder(display, app.displayInOrder(), &VeskApplicationSettingsClass::setDisplayInOrder, app);
  StoreOrder(schedule, app.scheduleInOrder(), &VeskApplicationSettingsClass::setScheduleInOrder, app);
  StoreOrder(print, app.printInOrder(), &VeskApplicationSettingsClass::setPrintInOrder, app);
}
