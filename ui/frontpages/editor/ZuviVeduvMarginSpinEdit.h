#pragma once
// A page margin's spin edit (whole millimetres 0 to 100) whose typed text
// reads through the suite's one number reader: a refused text is told with
// the range message and the stored margin comes back.
#include <QSpinBox>
#include <QString>

#include "VeskNumberEntry.h"

class VeskSystemDataClass;

class TZuviVeduvMarginSpinEdit : public QSpinBox {
  Q_OBJECT
 public:
  TZuviVeduvMarginSpinEdit(const QString& quantity, QWidget* parent = nullptr);

  const TVeskNumberRule& rule() const { return p_Rule; }
  void setSettings(const VeskSystemDataClass* settings) { p_Settings = settings; }
  QLineEdit* edit() const { return lineEdit(); }
  // Checks the typed text as leaving the edit does; false after a refusal.
  bool CommitTyped();

 protected:
  QValidator::State validate(QString& text, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void fixup(QString& input) const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TVeskNumberRule p_Rule;
  const VeskSystemDataClass* p_Settings = nullptr;
};
