/*
 * Makes edits and ticks that the user cannot change, alone or as a new row of a form.
 */
#include "VeskDetailsValues.h"

QLineEdit* ShownValue(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  return edit;
}

QCheckBox* ShownTick(QWidget* parent, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  // QCheckBox has no read-only mode; shutting out mouse and focus stops changes without greying
  // the box.
  box->setAttribute(Qt::WA_TransparentForMouseEvents);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

QLineEdit* AddShownValue(QFormLayout* form, const QString& caption) {
  QLineEdit* edit = ShownValue(form->parentWidget());
  form->addRow(caption, edit);
  return edit;
}

QCheckBox* AddShownTick(QFormLayout* form, const QString& caption) {
  QCheckBox* box = ShownTick(form->parentWidget(), caption);
  form->addRow(box);
  return box;
}
