#pragma once
// The cost and embodied-energy data of a material library: a material's two
// rates, and per size a "User" tick with its own cost and energy per metre.
// Edits go to the library at once under one snapshot that any close but OK
// puts back; OK writes the library when it changed. The steel and concrete
// editors differ only in their library and their rules; the timber editor
// (VeskTimberMaterialCostEditor.h) adds its grade choice and size order.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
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
  QLabel* clbCostPerTonne = nullptr;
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
  // One material's sizes, 0-based rows.
  virtual int numberOfRows() const = 0;
  virtual QString rowName(int row) const = 0;
  virtual bool rowUser(int row) const = 0;
  virtual void setRowUser(int row, bool on) = 0;
  virtual double rowCost(int row) const = 0;
  virtual double rowEnergy(int row) const = 0;
  virtual QString setRowValue(int row, int column, const QString& text) = 0;
  // The two rates edited (0 material cost, 1 embodied energy): the shown
  // material's unless a family keeps them elsewhere.
  virtual double rate(int which) const;
  virtual void setRate(int which, double value);
  // Run as a material is shown, before its rates and rows.
  virtual void MaterialShown() {}
  class QFormLayout* p_Form = nullptr;
  void DisableEdits() override;
  void RetakeItems() override;

  void FillGrid();

 private:
  void FillRow(int row);
  VeskCostFamily p_Family;
  VeskMaterialClass* p_Material = nullptr;
};

// The rows of a library whose materials hold their sizes as Size.
template <class Material, class Size, VeskCostFamily Family>
class TFormVeskSizeCostEditor : public TFormVeskMaterialCostEditor {
 public:
  explicit TFormVeskSizeCostEditor(QWidget* parent) : TFormVeskMaterialCostEditor(parent, Family) {}

 protected:
  Size* row(int i) const {
    const auto* m = dynamic_cast<const Material*>(shownMaterial());
    return m ? m->GetSize(i + 1) : nullptr;
  }
  int numberOfRows() const override {
    const auto* m = dynamic_cast<const Material*>(shownMaterial());
    return m ? m->numberOfSizes() : 0;
  }
  QString rowName(int i) const override { return row(i)->name(); }
  bool rowUser(int i) const override { return row(i)->applyUserCost(); }
  void setRowUser(int i, bool on) override { row(i)->setApplyUserCost(on); }
  double rowCost(int i) const override { return row(i)->cost(); }
  double rowEnergy(int i) const override { return row(i)->energy(); }
  QString setRowValue(int i, int column, const QString& text) override {
    return VeskMaterialCostEditing::SetUserValue(Family, *row(i), column, text);
  }
};

class TFormVeskSteelMaterialCostEditor
    : public TFormVeskSizeCostEditor<SteelMaterialClass, SteelMaterialSizeClass, VeskCostFamily::Steel> {
 public:
  explicit TFormVeskSteelMaterialCostEditor(QWidget* parent = nullptr);
};

class TFormVeskConcreteMaterialCostEditor
    : public TFormVeskSizeCostEditor<ConcreteMaterialClass, ConcreteMaterialSizeClass, VeskCostFamily::Concrete> {
 public:
  explicit TFormVeskConcreteMaterialCostEditor(QWidget* parent = nullptr);
};
