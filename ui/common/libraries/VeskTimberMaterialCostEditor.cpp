/*
 * Lists cost and energy for one timber material in the grid inherited from the base editor, and
 * writes edits straight back to the library objects. A row stands for a manufactured code or for a
 * size of the chosen grade, and the row overrides reach it through codeRow first and sizeRow
 * second. MaterialShown prepares headings, grade list and current grade for a newly shown
 * material. ShowGrade and SortSizes show the same material again with p_Filling raised, so that
 * the chosen grade survives. The rates follow the same split: grade rates for sized timber, base
 * class rates otherwise.
 */
#include "VeskTimberMaterialCostEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>

#include "ManufacturedCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberSize.h"
#include "VeskCellGrid.h"
#include "VeskMaterialCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

TFormVeskTimberMaterialCostEditor::TFormVeskTimberMaterialCostEditor(QWidget* parent)
    : TFormVeskMaterialCostEditor(parent, VeskCostFamily::Timber) {
  spanMaterialType = smt_Timber;
  helpKeyword = QStringLiteral("VC_TimberMaterialCosts");
  setWindowTitle(QStringLiteral("Timber material cost editor"));
  resize(444, 403);
  clbCostPerTonne->setText(QStringLiteral("Material cost ($/m\u00B3)"));
  cbTimberGrade = new QComboBox(PanelMain);
  cbTimberGrade->setObjectName(QStringLiteral("cbTimberGrade"));
  cbTimberGrade->setToolTip(QStringLiteral("Select a grade"));
  // Form rows count from 0, so the grade becomes the second row.
  p_Form->insertRow(1, QStringLiteral("Grade"), cbTimberGrade);
  gbSortSize = new QGroupBox(QStringLiteral(" Sort size by "), PanelMain);
  auto* sortRow = new QHBoxLayout(gbSortSize);
  rbDepth = new QRadioButton(QStringLiteral("Depth"), gbSortSize);
  rbWidth = new QRadioButton(QStringLiteral("Width"), gbSortSize);
  sortRow->addWidget(rbDepth);
  sortRow->addWidget(rbWidth);
  p_Form->addRow(gbSortSize);
  // The activated and clicked signals come from the user's choice and not from setCurrentIndex or
  // setChecked, so MaterialShown can set these controls without starting another refill.
  connect(cbTimberGrade, &QComboBox::activated, this, [this](int i) {
    ShowGrade(static_cast<TimberGradeClass*>(cbTimberGrade->itemData(i).value<void*>()));
  });
  connect(rbDepth, &QRadioButton::clicked, this, [this] { SortSizes(0); });
  connect(rbWidth, &QRadioButton::clicked, this, [this] { SortSizes(1); });
}

// Null when no material is shown or the shown one is not timber; callers test it before use.
TimberMaterialClass* TFormVeskTimberMaterialCostEditor::timberMaterial() const {
  return dynamic_cast<TimberMaterialClass*>(shownMaterial());
}

QString TFormVeskTimberMaterialCostEditor::SizeName(const TimberSizeClass& size) {
  return QString::number(size.depth()) + QStringLiteral(" x ") + QString::number(size.width());
}

void TFormVeskTimberMaterialCostEditor::MaterialShown() {
  TimberMaterialClass* m = timberMaterial();
  // Without a material this is false, so the grade and sort controls stay visible over an empty
  // list.
  const bool manufactured = m && m->manufactured();
  StringGrid->SetHeading(1, manufactured ? QStringLiteral("Code name") : QStringLiteral("Size name (d x w)"));
  cbTimberGrade->setVisible(!manufactured);
  if (QWidget* label = p_Form->labelForField(cbTimberGrade)) label->setVisible(!manufactured);
  gbSortSize->setVisible(!manufactured);
  const VeskSystemDataClass* s = veskSystemData();
  // Depth order is the fallback when there are no settings. A value other than 1 also counts as
  // depth.
  const int order = s ? s->systemData.DisplayTimberSizeInOrder : 0;
  // Set without running the order's handler.
  rbDepth->setChecked(order != 1);
  rbWidth->setChecked(order == 1);
  // A refill for a new grade or order stops here; going on would rebuild the list and put the
  // choice back to the first preferred grade.
  if (p_Filling) return;
  // The preferred grades of the material's own grade use; the first shown.
  cbTimberGrade->clear();
  p_TimberGrade = nullptr;
  // Grades are numbered from 1. The loop does not run for a missing or manufactured material,
  // which leaves the list empty and p_TimberGrade null.
  for (int i = 1; m && !manufactured && i <= m->numberOfGrades(); ++i) {
    TimberGradeClass* g = m->GetGrade(i);
    if (g->useInGrade() != m->useInGrade() || !g->preference()) continue;
    // The item carries the grade's address as an untyped pointer, which the activated handler
    // casts back. The list must therefore be refilled when the material's grades change.
    cbTimberGrade->addItem(g->name(), QVariant::fromValue(static_cast<void*>(g)));
    if (!p_TimberGrade) p_TimberGrade = g;
  }
  cbTimberGrade->setCurrentIndex(p_TimberGrade ? 0 : -1);
}

void TFormVeskTimberMaterialCostEditor::ShowGrade(TimberGradeClass* grade) {
  if (!grade) return;
  p_TimberGrade = grade;
  // The grade is set before the flag and the flag before ShowMaterial, because the rows and rates
  // are read from p_TimberGrade during the refill.
  p_Filling = true;
  ShowMaterial(shownMaterial());
  p_Filling = false;
}

void TFormVeskTimberMaterialCostEditor::SortSizes(int order) {
  VeskSystemDataClass* s = veskSystemData();
  if (!s || !materialCollection || !materialCollection->timberCollection()) return;
  // The setting is stored before the refill because MaterialShown reads it to check the matching
  // radio button.
  s->systemData.DisplayTimberSizeInOrder = order;
  materialCollection->timberCollection()->SortTimberSizes(order);
  p_Filling = true;
  ShowMaterial(shownMaterial());
  p_Filling = false;
}

// Grid rows count from 0 and sizes from 1, so row 0 is size 1.
TimberSizeClass* TFormVeskTimberMaterialCostEditor::sizeRow(int row) const {
  return p_TimberGrade ? p_TimberGrade->GetTimberSize(row + 1) : nullptr;
}

// Null for a material that is not manufactured, which is what sends the row methods on to sizeRow.
ManufacturedCodeClass* TFormVeskTimberMaterialCostEditor::codeRow(int row) const {
  TimberMaterialClass* m = timberMaterial();
  return m && m->manufactured() ? m->GetCode(row + 1) : nullptr;
}

// Must agree with codeRow and sizeRow: the count comes from the same list that the rows are read
// from. Sized timber without a preferred grade has no rows.
int TFormVeskTimberMaterialCostEditor::numberOfRows() const {
  TimberMaterialClass* m = timberMaterial();
  if (!m) return 0;
  if (m->manufactured()) return m->numberOfCodes();
  return p_TimberGrade ? p_TimberGrade->numberOfTimberSizes() : 0;
}

QString TFormVeskTimberMaterialCostEditor::rowName(int row) const {
  if (ManufacturedCodeClass* c = codeRow(row)) return c->name();
  TimberSizeClass* s = sizeRow(row);
  return s ? SizeName(*s) : QString();
}

bool TFormVeskTimberMaterialCostEditor::rowUser(int row) const {
  if (ManufacturedCodeClass* c = codeRow(row)) return c->applyUserCost();
  TimberSizeClass* s = sizeRow(row);
  return s && s->applyUserCost();
}

void TFormVeskTimberMaterialCostEditor::setRowUser(int row, bool on) {
  if (ManufacturedCodeClass* c = codeRow(row))
    c->setApplyUserCost(on);
  else if (TimberSizeClass* s = sizeRow(row))
    s->setApplyUserCost(on);
}

double TFormVeskTimberMaterialCostEditor::rowCost(int row) const {
  if (ManufacturedCodeClass* c = codeRow(row)) return c->cost();
  TimberSizeClass* s = sizeRow(row);
  return s ? s->cost() : 0;
}

double TFormVeskTimberMaterialCostEditor::rowEnergy(int row) const {
  if (ManufacturedCodeClass* c = codeRow(row)) return c->energy();
  TimberSizeClass* s = sizeRow(row);
  return s ? s->energy() : 0;
}

// Returns the refusal text of the shared editing rules. Code and size go through the same rule, so
// both accept the same input.
QString TFormVeskTimberMaterialCostEditor::setRowValue(int row, int column, const QString& text) {
  if (ManufacturedCodeClass* c = codeRow(row))
    return VeskMaterialCostEditing::SetUserValue(VeskCostFamily::Timber, *c, column, text);
  if (TimberSizeClass* s = sizeRow(row))
    return VeskMaterialCostEditing::SetUserValue(VeskCostFamily::Timber, *s, column, text);
  return QStringLiteral("There is no size in this row.");
}

// Rate 0 is the cost and any other index the embodied energy. Sized timber without a grade reads 0
// and does not fall back to the material's rates.
double TFormVeskTimberMaterialCostEditor::rate(int which) const {
  TimberMaterialClass* m = timberMaterial();
  if (m && !m->manufactured()) {
    if (!p_TimberGrade) return 0;
    return which == 0 ? p_TimberGrade->costPer() : p_TimberGrade->embodiedEnergy();
  }
  return TFormVeskMaterialCostEditor::rate(which);
}

void TFormVeskTimberMaterialCostEditor::setRate(int which, double value) {
  TimberMaterialClass* m = timberMaterial();
  if (m && !m->manufactured()) {
    if (!p_TimberGrade) return;
    if (which == 0)
      p_TimberGrade->setCostPer(value);
    else
      p_TimberGrade->setEmbodiedEnergy(value);
    // Returning here keeps a grade's rate from also being written to the material by the base
    // class.
    return;
  }
  TFormVeskMaterialCostEditor::setRate(which, value);
}
