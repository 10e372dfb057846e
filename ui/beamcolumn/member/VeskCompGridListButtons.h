#pragma once
// The "&Add", "Co&py", "&Delete", "&Insert" and "C&lear" buttons below the
// list grids of the supports and bearing editors: each runs its action and
// follows its enabling.
#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

inline QPushButton* CompActionButton(QWidget* owner, QHBoxLayout* row, QAction* action, const char* name) {
  auto* b = new QPushButton(action->text(), owner);
  b->setObjectName(QLatin1String(name));
  QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
  QObject::connect(action, &QAction::changed, b, [action, b] { b->setEnabled(action->isEnabled()); });
  row->addWidget(b);
  return b;
}
