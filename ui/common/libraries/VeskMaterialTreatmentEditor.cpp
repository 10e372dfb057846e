/*
 * Shows one material's treatment links as a grid of names and ticks and writes each tick to its
 * link at once. Single ticks pass through the cell check, while the two buttons set the links
 * directly and then redraw. On opening, the material is made current in its library before the
 * snapshot is taken, and RetakeItems relies on that to find it again.
 */
#include "VeskMaterialTreatmentEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskMaterial.h"
#include "VeskMaterialTreatment.h"

TFormVeskMaterialTreatmentEditor::TFormVeskMaterialTreatmentEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  helpKeyword = QStringLiteral("Treatment_Definitions");
  resize(360, 320);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Treatments"), PanelMain));
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(1, QStringLiteral("Name"));
  StringGrid->SetHeading(2, QStringLiteral("Apply"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(2, 50);
  StringGrid->SetStretchColumn(1);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnTickAll = new QPushButton(QStringLiteral("Tick all"), PanelMain);
  btnUntickAll = new QPushButton(QStringLiteral("Untick all"), PanelMain);
  for (QPushButton* b : {btnTickAll, btnUntickAll}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnTickAll, &QPushButton::clicked, this, [this] { SetAllToApply(true); });
  connect(btnUntickAll, &QPushButton::clicked, this, [this] { SetAllToApply(false); });
  // Only the tick column accepts edits. The row is checked against the material's present number
  // of links before it is turned into a link number, which counts from 1.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (e.Column != 2 || !material || libraryReadOnly() || e.Row < 0 || e.Row >= material->numberOfTreatments())
      return TVeskCellVerdict::Refuse();
    material->GetTreatment(e.Row + 1)->setToApply(e.Checked);
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskMaterialTreatmentEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  // Indexed by the family value, so the captions must stay in the order of SpanMaterialTypeSet.
  const char* const captions[] = {"Timber material treatment editor", "Steel material treatment editor",
                                  "Concrete material treatment editor"};
  // Must come before the title and the library lookup: the material's own family wins over the one
  // the caller set, which remains in use when there is no material.
  if (material) spanMaterialType = FamilyOfMaterial(material);
  setWindowTitle(QString::fromLatin1(captions[spanMaterialType]));
  if (material) libraryOfFamily().setCurrentMaterial(material);
  TakeSnapshot(libraryOfFamily().currentMaterialTreatmentsUndoKind());
  FillGrid();
  ShowLibraryState();
}

void TFormVeskMaterialTreatmentEditor::FillGrid() {
  const int n = material ? material->numberOfTreatments() : 0;
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) {
    VeskMaterialTreatmentClass* link = material->GetTreatment(r + 1);
    StringGrid->SetReadOnlyCell(r, 1, link->treatmentName());
    StringGrid->SetCheckCell(r, 2, link->toApply());
    StringGrid->SetCellEditable(r, 2, !libraryReadOnly());
  }
}

// Gives null without a material, without a current row, or when the row lies beyond the links.
VeskMaterialTreatmentClass* TFormVeskMaterialTreatmentEditor::GetSelectedTreatment() const {
  const int row = StringGrid->currentRow();
  return material && row >= 0 && row < material->numberOfTreatments() ? material->GetTreatment(row + 1) : nullptr;
}

// Bypasses the cell check, so it tests for read-only itself and must refill the grid to show the
// new ticks.
void TFormVeskMaterialTreatmentEditor::SetAllToApply(bool apply) {
  if (!material || libraryReadOnly()) return;
  for (int i = 1; i <= material->numberOfTreatments(); ++i) material->GetTreatment(i)->setToApply(apply);
  FillGrid();
}

void TFormVeskMaterialTreatmentEditor::DisableEdits() {
  btnTickAll->setEnabled(false);
  btnUntickAll->setEnabled(false);
}

void TFormVeskMaterialTreatmentEditor::RetakeItems() {
  // Replaces a pointer that a restore may have left stale; without a material from the start it
  // stays null and the grid is empty.
  if (material) material = libraryOfFamily().currentMaterial();
  FillGrid();
}
