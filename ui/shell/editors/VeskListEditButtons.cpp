/*
 * Builds one row of list-editing buttons, adds it to the caller's layout, wires each click to the
 * caller's action and hands the buttons back so the caller can reach them later.
 */
#include "VeskListEditButtons.h"

#include <QHBoxLayout>

VeskListEditButtons MakeListEditButtons(QWidget* parent, QBoxLayout* layout, const VeskListEditActions& actions) {
  VeskListEditButtons b;
  b.add = new QPushButton(QStringLiteral("&Add"), parent);
  b.copy = new QPushButton(QStringLiteral("Co&py"), parent);
  b.remove = new QPushButton(QStringLiteral("&Delete"), parent);
  b.sortAsc = new QPushButton(QStringLiteral("Sort"), parent);
  b.sortAsc->setToolTip(QStringLiteral("Sort ascending"));
  b.sortDes = new QPushButton(QStringLiteral("Sort"), parent);
  b.sortDes->setToolTip(QStringLiteral("Sort descending"));
  b.spellCheck = new QPushButton(QStringLiteral("Spell check"), parent);
  b.spellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  // In a dialog, Enter pressed in another field must not start the spell checker.
  b.spellCheck->setAutoDefault(false);
  auto* row = new QHBoxLayout;
  for (QPushButton* button : {b.add, b.copy, b.remove, b.sortAsc, b.sortDes, b.spellCheck}) row->addWidget(button);
  row->addStretch(1);
  layout->addLayout(row);
  // With parent as context, the connections end when it is destroyed.
  QObject::connect(b.add, &QPushButton::clicked, parent, actions.add);
  QObject::connect(b.copy, &QPushButton::clicked, parent, actions.copy);
  QObject::connect(b.remove, &QPushButton::clicked, parent, actions.remove);
  // The sort callback is captured by value because actions is only a reference and clicks come
  // after this function returns; 0 sorts ascending, 1 descending.
  QObject::connect(b.sortAsc, &QPushButton::clicked, parent, [sort = actions.sort] { sort(0); });
  QObject::connect(b.sortDes, &QPushButton::clicked, parent, [sort = actions.sort] { sort(1); });
  // The spell check action is optional: without one the button still exists in the result, but
  // hidden.
  if (actions.spellCheck)
    QObject::connect(b.spellCheck, &QPushButton::clicked, parent, actions.spellCheck);
  else
    b.spellCheck->hide();
  return b;
}
