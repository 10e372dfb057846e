#pragma once
// "Weight load calculator": a uniform dead load (kPa) from the self weight
// of a repeated piece. The point-load and moment-load calculators descend
// from it. Every entry goes into the caller's weight calculation object as
// it is typed, so the next opening offers it again, also after Cancel.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>
#include <memory>

#include "VeskBaseEditor.h"
#include "VeskLoadCalculatorEntries.h"

class QGridLayout;
class TVeskFocusLabels;
class UDLCalculationClass;

class TFormVeskLoadWeightCalculator : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskLoadWeightCalculator(QWidget* parent = nullptr)
      : TFormVeskLoadWeightCalculator(LoadCalculatorKind::Weight, parent) {}

  ~TFormVeskLoadWeightCalculator() override;

  // The caller's object, not owned; set before InitialiseData.
  UDLCalculationClass* UDLCalculation = nullptr;

  void InitialiseControls() override;

  QRadioButton* rbCircle = nullptr;
  QRadioButton* rbRectangle = nullptr;
  QRadioButton* rbOther = nullptr;
  QLineEdit* ebMass = nullptr;
  QLineEdit* ebSpacing = nullptr;
  QLineEdit* ebDepth = nullptr;
  QLineEdit* ebWidth = nullptr;
  QLineEdit* ebAppliedArea = nullptr;
  QLineEdit* ebOffset = nullptr;
  QLineEdit* ebResult = nullptr;
  QPushButton* btnWeightSelector = nullptr;
  QLabel* labelOf(QLineEdit* edit) const;
  QLabel* unitOf(QLineEdit* edit) const;

 protected:
  TFormVeskLoadWeightCalculator(LoadCalculatorKind kind, QWidget* parent);

 private:
  struct Entry {
    QLineEdit* edit = nullptr;
    QLabel* label = nullptr;
    QLabel* unit = nullptr;
  };
  QLineEdit* AddEntry(VeskLoadCalculatorEntries::Field field, int row, const char* name);
  void rbClick(int shape);
  void ebChange(VeskLoadCalculatorEntries::Field field);
  void ebExit(VeskLoadCalculatorEntries::Field field);
  void btnWeightSelectorClick();
  void ShowResult();

  LoadCalculatorKind p_Kind;
  std::unique_ptr<VeskLoadCalculatorEntries> p_Entries;
  std::map<VeskLoadCalculatorEntries::Field, Entry> p_Fields;
  QLabel* p_ResultLabel = nullptr;
  QLabel* p_ResultUnit = nullptr;
  TVeskFocusLabels* p_Focus = nullptr;
  QGridLayout* p_Grid = nullptr;
};
