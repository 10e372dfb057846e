#include "ZuviVeduvMarginSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

TZuviVeduvMarginSpinEdit::TZuviVeduvMarginSpinEdit(const QString& quantity, QWidget* parent)
    : QSpinBox(parent), p_Rule(TVeskNumberRule::Between(quantity, 0, 100, true)) {
  setRange(0, 100);
  setKeyboardTracking(false);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { ColourNumberEntry(lineEdit(), p_Rule, p_Settings); });
}

QValidator::State TZuviVeduvMarginSpinEdit::validate(QString& text, int&) const {
  // Anything may be typed; only a margin of the range is taken.
  return p_Rule.Accepts(text.trimmed()) ? QValidator::Acceptable : QValidator::Intermediate;
}

int TZuviVeduvMarginSpinEdit::valueFromText(const QString& text) const {
  double v = value();
  return p_Rule.Read(text.trimmed(), v) ? int(std::lround(v)) : value();
}

void TZuviVeduvMarginSpinEdit::fixup(QString&) const {}

bool TZuviVeduvMarginSpinEdit::CommitTyped() {
  TVeskEntryTeller teller;
  teller.owner = window();
  teller.settings = p_Settings;
  double v = value();
  if (LeaveNumberEntry(lineEdit(), p_Rule, value(), QString::number(value()), teller, v) ==
      TVeskNumberRule::Exit::Refused)
    return false;
  interpretText();
  return true;
}

void TZuviVeduvMarginSpinEdit::focusOutEvent(QFocusEvent* event) {
  CommitTyped();
  QSpinBox::focusOutEvent(event);
}

void TZuviVeduvMarginSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) CommitTyped();
  QSpinBox::keyPressEvent(event);
}
