#pragma once
// The layout of one column axis of the current span: the flange layout
// frame without the restraining mark, with the effective length factor
// (G13, or ke on steel and concrete spans) as a number or an equation.
#include <QGroupBox>
#include <QStackedWidget>

#include "VeskCompSpanRestraintEditor.h"

class TFrameVeskCompSpanColumnRestraintEditor : public TFrameVeskCompSpanRestraintEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskCompSpanColumnRestraintEditor(QWidget* parent = nullptr);
  void RefreshRestraintData() override;

  QGroupBox* gbFactor = nullptr;
  QLabel* lbG13 = nullptr;
  QComboBox* cbG13 = nullptr;
  QCheckBox* chbG13Equation = nullptr;
  QLineEdit* ebG13Equation = nullptr;
  QStackedWidget* pnG13 = nullptr;

  void G13Exit();
  void G13EquationExit();
};
