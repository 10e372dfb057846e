#pragma once
// The detailed screen's load area equation: the edit and its button, which
// opens the load area pad. A changed equation is one command on the module
// window's stack, then the mark is calculated again.
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "VeskBaseEmptyEditor.h"

class VeskCompMemberClass;

class TFrameVeskCompLoadAreaEquationField : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompLoadAreaEquationField(QWidget* parent = nullptr);

  void RefreshControls() override;
  // Leaving the edit: the trimmed text stored when it differs (case aside).
  void EquationLeft();
  // The button: the pad on the edit's text; OK stores what it returns.
  void OpenEditor();

  // After the equation changed.
  std::function<void()> onCalculate;

  QLineEdit* ebLoadAreaEquation = nullptr;
  QPushButton* btnLoadAreaEquation = nullptr;

 private:
  VeskCompMemberClass* member() const;
  void Store(const QString& text);
};
