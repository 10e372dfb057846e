/*
 * Builds the widgets the stud rules editors share and handles leaving a number field. The "Copy
 * to" menu is made once with an action for each face, and ShowCopyToFaces then only hides or shows
 * them.
 */
#include "VeskStudRulesEditorParts.h"

#include <QHBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingWallData.h"
#include "VeskStudRuleRules.h"
#include "VeskWallEditRules.h"

// Both radio buttons share the box as parent, which is what makes them exclusive.
QGroupBox* NewNumberOfBox(QWidget* parent, QRadioButton*& fillIn, QRadioButton*& user, QSpinBox*& number) {
  auto* box = new QGroupBox(QStringLiteral(" Number of "), parent);
  auto* h = new QHBoxLayout(box);
  fillIn = new QRadioButton(QStringLiteral("Fill in"), box);
  user = new QRadioButton(QStringLiteral("User"), box);
  number = new QSpinBox(box);
  number->setObjectName(QStringLiteral("sebNumberOf"));
  number->setRange(1, 99999);
  h->addWidget(fillIn);
  h->addWidget(user);
  h->addWidget(number);
  return box;
}

QMenu* NewCopyToMenu(QWidget* owner, std::function<void(WallPlaneTypeSet)> copy) {
  auto* menu = new QMenu(owner);
  for (WallPlaneTypeSet face : AllWallFaces()) menu->addAction(WallFaceName(face), owner, [copy, face] { copy(face); });
  return menu;
}

void ShowCopyToFaces(QMenu* menu, const VeskBracingWallDataClass* wall, WallPlaneTypeSet own) {
  const QList<WallPlaneTypeSet> offered = wall ? StudRulesCopyFaces(wall->wallType(), own) : QList<WallPlaneTypeSet>{};
  const QList<QAction*> actions = menu->actions();
  // Actions are matched to faces by position, so the menu must keep the order NewCopyToMenu gave
  // it. Without a wall all of them are hidden.
  for (int i = 0; i < actions.size() && i < int(AllWallFaces().size()); ++i)
    actions[i]->setVisible(offered.contains(AllWallFaces()[size_t(i)]));
}

bool LeaveRuleField(TFormVeskBaseEmptyEditor& dialog, QLineEdit* edit, const TVeskNumberRule& rule,
                    std::int32_t stored, std::int32_t& value) {
  TVeskEntryTeller teller;
  teller.owner = &dialog;
  teller.settings = dialog.veskSystemData();
  teller.helpKeyword = dialog.helpKeyword;
  // No message while the dialog is closing or not yet on screen.
  teller.silent = dialog.ignoreValidate || !dialog.isVisible();
  double read = stored;
  // An unchanged entry also returns false, and value is left untouched.
  if (LeaveNumberEntry(edit, rule, stored, QString::number(stored), teller, read) != TVeskNumberRule::Exit::Accepted)
    return false;
  value = std::int32_t(read);
  return true;
}
