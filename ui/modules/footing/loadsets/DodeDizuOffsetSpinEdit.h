#pragma once
// A signed spin edit of millimetres whose typed text reads through the
// suite's one number reader: a refused text (not a number, or outside the
// range) is told with the range message and the held value comes back.
// Arrow clicks change the value at once.
#include <QDoubleSpinBox>
#include <QString>

#include <functional>

#include "VeskNumberEntry.h"

class VeskSystemDataClass;

class TDodeDizuOffsetSpinEdit : public QDoubleSpinBox {
  Q_OBJECT
 public:
  TDodeDizuOffsetSpinEdit(const QString& quantity, double low, double high, double step, QWidget* parent = nullptr);

  const TVeskNumberRule& rule() const { return p_Rule; }
  // Where refusals are told; silent() is asked each time (the dialog's
  // button press guard).
  void setTeller(const VeskSystemDataClass* settings, const QString& helpKeyword, std::function<bool()> silent);
  QLineEdit* edit() const { return lineEdit(); }
  // Checks the typed text as leaving the edit does; false after a refusal.
  bool CommitTyped();

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  double valueFromText(const QString& text) const override;
  QString textFromValue(double value) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TVeskNumberRule p_Rule;
  const VeskSystemDataClass* p_Settings = nullptr;
  QString p_HelpKeyword;
  std::function<bool()> p_Silent;
};
