#pragma once
// The timber cost editor: for a manufactured material its codes under the
// material's rates; for any other material the sizes of a chosen preferred
// grade under that grade's rates, in the depth or width order of the
// settings. Cost and energy cells take a user value in every row.
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "VeskMaterialCostEditor.h"

class ManufacturedCodeClass;
class TimberGradeClass;
class TimberMaterialClass;
class TimberSizeClass;

class TFormVeskTimberMaterialCostEditor : public TFormVeskMaterialCostEditor {
  Q_OBJECT
 public:
  explicit TFormVeskTimberMaterialCostEditor(QWidget* parent = nullptr);

  QComboBox* cbTimberGrade = nullptr;
  QGroupBox* gbSortSize = nullptr;
  QRadioButton* rbDepth = nullptr;
  QRadioButton* rbWidth = nullptr;

  TimberMaterialClass* timberMaterial() const;
  TimberGradeClass* timberGrade() const { return p_TimberGrade; }
  void ShowGrade(TimberGradeClass* grade);
  // 0 by depth, 1 by width: a setting; every material's sizes follow it.
  void SortSizes(int order);
  // "90 x 45": a size is named by its depth and width.
  static QString SizeName(const TimberSizeClass& size);

 protected:
  int numberOfRows() const override;
  QString rowName(int row) const override;
  bool rowUser(int row) const override;
  void setRowUser(int row, bool on) override;
  double rowCost(int row) const override;
  double rowEnergy(int row) const override;
  QString setRowValue(int row, int column, const QString& text) override;
  double rate(int which) const override;
  void setRate(int which, double value) override;
  void MaterialShown() override;

 private:
  TimberSizeClass* sizeRow(int row) const;
  ManufacturedCodeClass* codeRow(int row) const;
  TimberGradeClass* p_TimberGrade = nullptr;
  bool p_Filling = false;
};
