/*
 * Holds typed offsets to one number rule and, with keyboard tracking off, takes them into the
 * value when the edit is left or Enter is pressed. While typing goes on the text is only coloured;
 * CommitTyped then accepts or refuses it, before the base class gets the event.
 */
#include "DodeDizuOffsetSpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <cmath>

TDodeDizuOffsetSpinEdit::TDodeDizuOffsetSpinEdit(const QString& quantity, double low, double high, double step,
                                                 QWidget* parent)
    : QDoubleSpinBox(parent), p_Rule(TVeskNumberRule::Between(quantity, low, high)) {
  // Offsets keep what the model holds; the text shows the shortest form.
  setDecimals(6);
  setRange(low, high);
  setSingleStep(step);
  setKeyboardTracking(false);
  setAccelerated(true);
  connect(lineEdit(), &QLineEdit::textEdited, this,
          [this] { ColourNumberEntry(lineEdit(), p_Rule, p_Settings); });
}

void TDodeDizuOffsetSpinEdit::setTeller(const VeskSystemDataClass* settings, const QString& helpKeyword,
                                        std::function<bool()> silent) {
  p_Settings = settings;
  p_HelpKeyword = helpKeyword;
  p_Silent = std::move(silent);
}

QValidator::State TDodeDizuOffsetSpinEdit::validate(QString& text, int&) const {
  // Anything may be typed; only a number of the field is taken.
  return p_Rule.Accepts(text.trimmed()) ? QValidator::Acceptable : QValidator::Intermediate;
}

double TDodeDizuOffsetSpinEdit::valueFromText(const QString& text) const {
  double v = value();
  return p_Rule.Read(text.trimmed(), v) ? v : value();
}

// The limit 5e-7 is half the last of the six decimals: -0.0000003 shows as 0, while -0.000001 is
// passed on as it is.
QString TDodeDizuOffsetSpinEdit::textFromValue(double v) const {
  // No "-0" after a move back to zero.
  return VeskLimitText(std::fabs(v) < 5e-7 ? 0.0 : v);
}

void TDodeDizuOffsetSpinEdit::fixup(QString&) const {}

bool TDodeDizuOffsetSpinEdit::CommitTyped() {
  TVeskEntryTeller teller;
  teller.owner = window();
  teller.settings = p_Settings;
  teller.helpKeyword = p_HelpKeyword;
  teller.silent = p_Silent && p_Silent();
  double v = value();
  if (LeaveNumberEntry(lineEdit(), p_Rule, value(), textFromValue(value()), teller, v) ==
      TVeskNumberRule::Exit::Refused)
    return false;
  // Typing hasn't changed value() yet; this reads the accepted text into it through valueFromText
  // and signals the change.
  interpretText();
  return true;
}

// The base class interprets pending text itself and would put the held value back over a refused
// one, so the check has to come first.
void TDodeDizuOffsetSpinEdit::focusOutEvent(QFocusEvent* event) {
  CommitTyped();
  QDoubleSpinBox::focusOutEvent(event);
}

void TDodeDizuOffsetSpinEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    CommitTyped();
    QDoubleSpinBox::keyPressEvent(event);
    return;
  }
  QDoubleSpinBox::keyPressEvent(event);
}
