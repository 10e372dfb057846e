#pragma once
// The cost and embodied-energy data of a material library: a material's two
// rates, and per size a "User" tick with its own cost and energy per metre.
// Edits go to the library at once under one snapshot that any close but OK
// puts back; OK writes the library when it changed. The steel and concrete
// editors differ only in their library and their rules; the timber editor
// (grades, manufactured codes) is not built yet.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "VeskLibraryDialog.h"
#include "VeskMaterialCostEditing.h"

class TVeskCellGrid;
class VeskMaterialClass;

class TFormVeskMaterialCostEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  TFormVeskMaterialCostEditor(QWidget* parent, VeskCostFamily family);

  QComboBox* cbMaterialName = nullptr;
  QLineEdit* ebCostPerTonne = nullptr;
  QLineEdit* ebEmbodiedEnergy = nullptr;
  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnSelectAll = nullptr;
  QPushButton* btnUnselectAll = nullptr;

  void InitialiseControls() override;
  VeskMaterialClass* shownMaterial() const { return p_Material; }
  void ShowMaterial(VeskMaterialClass* material);
  // Leaving a rate field (0 cost, 1 energy): a refused text keeps the rate.
  bool LeaveRate(int which);
  void SetAllUser(bool on);

 protected:
  // The library's materials and one material's sizes.
  virtual int numberOfMaterials() const = 0;
  virtual VeskMaterialClass* materialAt(int i) const = 0;  // 1-based
  virtual int numberOfRows() const = 0;
  virtual QString rowName(int row) const = 0;  // 0-based rows
  virtual bool rowUser(int row) const = 0;
  virtual void setRowUser(int row, bool on) = 0;
  virtual double rowCost(int row) const = 0;
  virtual double rowEnergy(int row) const = 0;
  virtual QString setRowValue(int row, int column, const QString& text) = 0;
  void DisableEdits() override;
  void RetakeItems() override;

 private:
  void FillGrid();
  void FillRow(int row);
  VeskCostFamily p_Family;
  VeskMaterialClass* p_Material = nullptr;
};

class TFormVeskSteelMaterialCostEditor : public TFormVeskMaterialCostEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSteelMaterialCostEditor(QWidget* parent = nullptr);

 protected:
  int numberOfMaterials() const override;
  VeskMaterialClass* materialAt(int i) const override;
  int numberOfRows() const override;
  QString rowName(int row) const override;
  bool rowUser(int row) const override;
  void setRowUser(int row, bool on) override;
  double rowCost(int row) const override;
  double rowEnergy(int row) const override;
  QString setRowValue(int row, int column, const QString& text) override;
};

class TFormVeskConcreteMaterialCostEditor : public TFormVeskMaterialCostEditor {
  Q_OBJECT
 public:
  explicit TFormVeskConcreteMaterialCostEditor(QWidget* parent = nullptr);

 protected:
  int numberOfMaterials() const override;
  VeskMaterialClass* materialAt(int i) const override;
  int numberOfRows() const override;
  QString rowName(int row) const override;
  bool rowUser(int row) const override;
  void setRowUser(int row, bool on) override;
  double rowCost(int row) const override;
  double rowEnergy(int row) const override;
  QString setRowValue(int row, int column, const QString& text) override;
};
