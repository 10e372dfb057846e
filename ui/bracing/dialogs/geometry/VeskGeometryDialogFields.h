#pragma once
// The read-only position and length fields the translate and extend
// dialogs share: whole millimetres, never "-0".
#include <QLineEdit>
#include <QString>

inline QString GeometryWholeText(double v) {
  QString t = QString::number(v, 'f', 0);
  return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

inline QLineEdit* GeometryReadOnlyField(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setMaximumWidth(90);
  return e;
}
