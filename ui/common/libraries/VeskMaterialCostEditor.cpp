/*
 * Shows one material at a time. ShowMaterial is the single place that changes p_Material, and it
 * refills both rate boxes and the grid through virtual rate and row accessors, so this class knows
 * row numbers while the derived classes map them to sizes. Grid edits arrive in the cell check and
 * rate edits in LeaveRate; both store an accepted value at once and then fill the display again
 * from what is stored. A read-only library can still be browsed, because the guards stop the
 * writing and not the showing.
 */
#include "VeskMaterialCostEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ConcreteMaterial.h"
#include "SteelMaterial.h"
#include "VeskCellGrid.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskMessageDialogs.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"

namespace {
// Grid columns, where 0 is the narrow one without a heading. cc_Cost has to stay 3: the column
// number is handed through setRowValue to SetUserValue, which compares it with a literal 3 and
// takes any other column as energy.
enum { cc_Name = 1, cc_User = 2, cc_Cost = 3, cc_Energy = 4 };
}

TFormVeskMaterialCostEditor::TFormVeskMaterialCostEditor(QWidget* parent, VeskCostFamily family)
    : TFormVeskLibraryDialog(parent), p_Family(family) {
  asksOnCancel = false;
  resize(444, 401);
  auto* layout = new QVBoxLayout(PanelMain);
  auto* form = new QFormLayout;
  p_Form = form;
  cbMaterialName = new QComboBox(PanelMain);
  cbMaterialName->setObjectName(QStringLiteral("cbMaterialName"));
  form->addRow(QStringLiteral("Material name"), cbMaterialName);
  ebCostPerTonne = new QLineEdit(PanelMain);
  ebCostPerTonne->setObjectName(QStringLiteral("ebCostPerTonne"));
  ebCostPerTonne->setToolTip(QStringLiteral("Material cost or price"));
  clbCostPerTonne = new QLabel(QStringLiteral("Material cost ($/tonne)"), PanelMain);
  form->addRow(clbCostPerTonne, ebCostPerTonne);
  ebEmbodiedEnergy = new QLineEdit(PanelMain);
  ebEmbodiedEnergy->setObjectName(QStringLiteral("ebEmbodiedEnergy"));
  ebEmbodiedEnergy->setToolTip(QStringLiteral("Material cost or price"));
  form->addRow(QStringLiteral("Embodied energy (MJ/kg)"), ebEmbodiedEnergy);
  layout->addLayout(form);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(5);
  const char* const headings[] = {"", "Material size", "User", "Cost ($/m)", "Energy (MJ/m)"};
  for (int c = 1; c < 5; ++c) StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
  StringGrid->SetColumnWidthPx(0, 20);
  for (int c = 2; c < 5; ++c) StringGrid->SetColumnWidthPx(c, 80);
  StringGrid->SetStretchColumn(cc_Name);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAll = new QPushButton(QStringLiteral("Tick all"), PanelMain);
  btnUnselectAll = new QPushButton(QStringLiteral("Untick all"), PanelMain);
  for (QPushButton* b : {btnSelectAll, btnUnselectAll}) b->setAutoDefault(false), buttons->addWidget(b);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAllUser(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAllUser(false); });
  connect(ebCostPerTonne, &QLineEdit::editingFinished, this, [this] { LeaveRate(0); });
  connect(ebEmbodiedEnergy, &QLineEdit::editingFinished, this, [this] { LeaveRate(1); });
  // The activated signal comes only from a choice made by the user, so the setCurrentIndex call
  // inside ShowMaterial does not lead back here.
  connect(cbMaterialName, &QComboBox::activated, this,
          [this](int i) { ShowMaterial(static_cast<VeskMaterialClass*>(cbMaterialName->itemData(i).value<void*>())); });
  // Runs for an edited cell. The row is filled again after a tick because, for steel and concrete,
  // the tick decides whether cost and energy can be typed; after a value, to show it in its stored
  // form. For example, "0" as a steel cost is refused with its message and nothing is stored,
  // while a concrete row with its tick set takes it.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (!p_Material || e.Row < 0 || e.Row >= numberOfRows()) return TVeskCellVerdict::Refuse();
    if (e.Column == cc_User) {
      setRowUser(e.Row, e.Checked);
      FillRow(e.Row);
      return TVeskCellVerdict::Accept();
    }
    const QString refusal = setRowValue(e.Row, e.Column, e.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    FillRow(e.Row);
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskMaterialCostEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // The snapshot must come before any edit is possible, since it is the state that a cancelled
  // dialog returns to.
  TakeSnapshot(libraryOfFamily().materialsUndoKind());
  cbMaterialName->clear();
  const VeskLibraryOfFamily library = libraryOfFamily();
  // Library positions are 1-based, unlike the grid's rows. Each entry carries its material's
  // address, so that a choice is resolved by object and not by name.
  for (int i = 1; i <= library.numberOfMaterials(); ++i)
    cbMaterialName->addItem(library.GetMaterial(i)->name(), QVariant::fromValue(static_cast<void*>(library.GetMaterial(i))));
  ShowMaterial(library.numberOfMaterials() > 0 ? library.GetMaterial(1) : nullptr);
  ShowLibraryState();
}

void TFormVeskMaterialCostEditor::ShowMaterial(VeskMaterialClass* material) {
  p_Material = material;
  // A null material, as for an empty library, matches no entry; findData then gives -1, which
  // leaves the box without a selection.
  const int index = cbMaterialName->findData(QVariant::fromValue(static_cast<void*>(material)));
  cbMaterialName->setCurrentIndex(index);
  // The hook runs before rate() is read, so a family that keeps its rates elsewhere can first
  // settle where they come from.
  MaterialShown();
  ebCostPerTonne->setText(material ? VeskMaterialCostEditing::Text(rate(0)) : QString());
  ebEmbodiedEnergy->setText(material ? VeskMaterialCostEditing::Text(rate(1)) : QString());
  FillGrid();
}

double TFormVeskMaterialCostEditor::rate(int which) const {
  if (!p_Material) return 0;
  return which == 0 ? p_Material->costPerTonne() : p_Material->embodiedEnergy();
}

void TFormVeskMaterialCostEditor::setRate(int which, double value) {
  if (!p_Material) return;
  if (which == 0)
    p_Material->setCostPerTonne(value);
  else
    p_Material->setEmbodiedEnergy(value);
}

// The row must be below numberOfRows(): the size accessors behind it use the size without a null
// check. Timber values stay open without the tick; for steel and concrete an unticked row gets
// read-only cost and energy cells.
void TFormVeskMaterialCostEditor::FillRow(int row) {
  const bool editable = !libraryReadOnly();
  const bool user = rowUser(row);
  StringGrid->SetReadOnlyCell(row, cc_Name, rowName(row));
  StringGrid->SetCheckCell(row, cc_User, user);
  StringGrid->SetCellEditable(row, cc_User, editable);
  const bool values = editable && VeskMaterialCostEditing::UserValuesEditable(p_Family, user);
  for (int c : {cc_Cost, cc_Energy}) {
    const QString text = VeskMaterialCostEditing::Text(c == cc_Cost ? rowCost(row) : rowEnergy(row));
    if (values)
      StringGrid->SetTextCell(row, c, text);
    else
      StringGrid->SetReadOnlyCell(row, c, text);
    StringGrid->SetCellAlignment(row, c, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TFormVeskMaterialCostEditor::FillGrid() {
  const int n = p_Material ? numberOfRows() : 0;
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillRow(r);
  const bool editable = p_Material && !libraryReadOnly();
  for (QWidget* w : {static_cast<QWidget*>(btnSelectAll), static_cast<QWidget*>(btnUnselectAll),
                     static_cast<QWidget*>(ebCostPerTonne), static_cast<QWidget*>(ebEmbodiedEnergy)})
    w->setEnabled(editable);
}

bool TFormVeskMaterialCostEditor::LeaveRate(int which) {
  if (!p_Material || libraryReadOnly()) return false;
  QLineEdit* edit = which == 0 ? ebCostPerTonne : ebEmbodiedEnergy;
  const double stored = rate(which);
  // editingFinished also fires when the box is left untouched. Comparing with the formatted rate
  // ends that case here, so digits that the display leaves out are not lost from the stored rate.
  if (edit->text() == VeskMaterialCostEditing::Text(stored)) return false;
  double value = 0;
  const QString refusal = VeskMaterialCostEditing::RateRefusal(edit->text(), value);
  if (!refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    // Puts the stored rate back over the refused text.
    edit->setText(VeskMaterialCostEditing::Text(stored));
    return false;
  }
  setRate(which, value);
  // Redraws from the material, which also replaces the typed text by its formatted form.
  ShowMaterial(p_Material);
  return true;
}

void TFormVeskMaterialCostEditor::SetAllUser(bool on) {
  if (!p_Material || libraryReadOnly()) return;
  for (int r = 0; r < numberOfRows(); ++r) setRowUser(r, on);
  // For steel and concrete the new ticks open or close the value cells, so the whole grid has to
  // be filled again.
  ShowMaterial(p_Material);
}

void TFormVeskMaterialCostEditor::DisableEdits() {
  TFormVeskLibraryDialog::DisableEdits();
  // The material choice and the grid stay usable for looking through a read-only library; FillRow
  // already makes the cells themselves uneditable.
  cbMaterialName->setEnabled(true);
  StringGrid->setEnabled(true);
}

void TFormVeskMaterialCostEditor::RetakeItems() {
  const VeskLibraryOfFamily library = libraryOfFamily();
  ShowMaterial(library.numberOfMaterials() > 0 ? library.GetMaterial(1) : nullptr);
}

TFormVeskSteelMaterialCostEditor::TFormVeskSteelMaterialCostEditor(QWidget* parent) : TFormVeskSizeCostEditor(parent) {
  // Has to name the same family as the Steel argument of the base template, which selects the
  // rules for the values.
  spanMaterialType = smt_Steel;
  helpKeyword = QStringLiteral("VC_Steel_Costs");
  setWindowTitle(QStringLiteral("Steel material cost editor"));
}

TFormVeskConcreteMaterialCostEditor::TFormVeskConcreteMaterialCostEditor(QWidget* parent)
    : TFormVeskSizeCostEditor(parent) {
  spanMaterialType = smt_Concrete;
  setWindowTitle(QStringLiteral("Concrete material cost editor"));
}
