#pragma once
// The mark-order tabs of a module's program options: display, schedule and
// print order, each with the three plain orders and the three by schedule
// index (51 alphabetically, 50 as entered, 53 date and time).
#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>

#include <cstdint>

class VeskApplicationSettingsClass;

struct TVeskMarkOrderTabs {
  QTabWidget* tabs = nullptr;
  QButtonGroup *display = nullptr, *schedule = nullptr, *print = nullptr;
  // The schedule-index radios of the display, schedule and print groups.
  QRadioButton* alphabetically[3] = {};
  QRadioButton* asEntered[3] = {};
  QRadioButton* dataTime[3] = {};

  // Built on parent, each tab a group of six radios.
  static TVeskMarkOrderTabs Build(QWidget* parent);
  // Each group checks the radio of its setting, every other clear (a code
  // no radio offers leaves them all clear).
  void Show(const VeskApplicationSettingsClass& app) const;
  // Each group's checked code; with none checked the stored one stays.
  void Store(VeskApplicationSettingsClass& app) const;
};
