#pragma once
// The values of the mark details viewers: read-only edits and ticks that
// follow the mark, never the pointer or the keys.
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

QLineEdit* ShownValue(QWidget* parent);
QCheckBox* ShownTick(QWidget* parent, const QString& caption);
// The same as a row of a form laid out on its widget.
QLineEdit* AddShownValue(QFormLayout* form, const QString& caption);
QCheckBox* AddShownTick(QFormLayout* form, const QString& caption);
