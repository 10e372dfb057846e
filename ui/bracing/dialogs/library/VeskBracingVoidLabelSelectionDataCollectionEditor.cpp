/*
 * Edits the plan's label selection in a grid where row r stands for label r + 1 of the list.
 * Because that link is by position alone, adding, deleting, importing and sorting all end in
 * FillGrid, which rebuilds the rows and then updates the buttons. The types offered in the
 * drop-down are gathered from the plan's walls once, in InitialiseControls, and adding a label
 * depends on there being at least one. Cell edits go into the label at once, while the ranges are
 * checked together only when OK is pressed.
 */
#include "VeskBracingVoidLabelSelectionDataCollectionEditor.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingLabelFileRules.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskCellGrid.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

using namespace bracing_library_editing;

namespace {
const QString kFilter = QStringLiteral("Bracing Labels Data File (*.3BLD)");
}

TFormVeskBracingVoidLabelSelectionDataCollectionEditor::TFormVeskBracingVoidLabelSelectionDataCollectionEditor(
    QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingVoidLabelSelectionDataCollectionEditor"));
  setWindowTitle(QStringLiteral("Wall Bracing labels Selection data editor"));
  helpKeyword = QStringLiteral("Wall_Openings_Label_Editor");
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(4);
  const char* const titles[4] = {" Number", " Bracing type", " min Length", " max Length"};
  for (int c = 0; c < 4; ++c) StringGrid->SetHeading(c, QLatin1String(titles[c]));
  StringGrid->SetColumnWidthPx(0, 60);
  StringGrid->SetColumnWidthPx(2, 90);
  StringGrid->SetColumnWidthPx(3, 90);
  StringGrid->SetStretchColumn(1);
  layout->addWidget(StringGrid, 1);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  const auto button = [this, row](const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, PanelMain);
    b->setObjectName(QLatin1String(name));
    // An auto-default button in a dialog can be clicked by Enter; with this off, Enter pressed
    // while working in the grid does not set off Add or Delete.
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
  };
  btnAdd = button(QStringLiteral("Add"), "btnAdd");
  btnDelete = button(QStringLiteral("Delete"), "btnDelete");
  btnCopy = button(QStringLiteral("Copy"), "btnCopy");
  btnExport = button(QStringLiteral("Export"), "btnExport");
  btnImport = button(QStringLiteral("Import"), "btnImport");
  btnSort = button(QStringLiteral("Sort"), "btnSort");
  layout->addLayout(row);
  connect(btnAdd, &QPushButton::clicked, this, [this] { Add(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { Add(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(btnExport, &QPushButton::clicked, this, [this] { Export(); });
  connect(btnImport, &QPushButton::clicked, this, [this] { Import(); });
  connect(btnSort, &QPushButton::clicked, this, [this] { Sort(); });
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  // Copy and Delete depend on the current row, so their state has to follow each move of the
  // current cell.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  resize(560, 400);
}

VeskBracingVoidLabelSelectionDataCollectionClass* TFormVeskBracingVoidLabelSelectionDataCollectionEditor::selection()
    const {
  VeskBracingModelClass* plan = BracingModelOf(veskModel());
  return plan ? plan->labelSelection() : nullptr;
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Must come before SortLabelList below, which already reorders the plan's own data; the snapshot
  // then keeps the order found on opening.
  if (selection()) RecordSnapshot(*this, urest_BracingLabelSelectionData);
  p_Types.clear();
  if (VeskBracingModelClass* plan = BracingModelOf(veskModel()))
    for (int w = 1; w <= plan->numberOfWallData(); ++w) {
      VeskBracingWallDataClass* wall = plan->GetWallData(w);
      // Each name is listed once, in the order first met: walls with A, B and then B, C give A, B,
      // C. The first entry matters, since Add gives it to new labels.
      for (int i = 1; i <= wall->numberOfWallBracings(); ++i)
        if (!p_Types.contains(wall->GetWallBracing(i)->name())) p_Types << wall->GetWallBracing(i)->name();
    }
  if (selection()) selection()->SortLabelList(2);
  FillGrid();
}

VeskBracingVoidLabelClass* TFormVeskBracingVoidLabelSelectionDataCollectionEditor::currentLabel() const {
  const int row = StringGrid->currentRow();
  // currentRow is -1 when no cell is current, and a placeholder row has no label behind it; both
  // give null, which disables Copy and Delete.
  if (!selection() || row < 0 || StringGrid->IsPlaceholderRow(row)) return nullptr;
  return selection()->GetBracingVoidLabel(row + 1);
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::FillGrid() {
  const int n = selection() ? selection()->numberOfBracingVoidLabels() : 0;
  // Read before the row count is set, since changing the rows can move the current cell. The row
  // number is kept, not the label, so after a sort the same row may show another label.
  const int keep = StringGrid->currentRow();
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) {
    VeskBracingVoidLabelClass* label = selection()->GetBracingVoidLabel(r + 1);
    // A label may name a type that no wall of the plan has. indexOf then gives -1, and the next
    // line writes the name as plain text so that the row still shows it.
    StringGrid->SetDropDownCell(r, 1, p_Types, int(p_Types.indexOf(label->name())));
    if (!p_Types.contains(label->name())) StringGrid->SetCellText(r, 1, label->name());
    StringGrid->SetTextCell(r, 2, QString::asprintf("%.0f", label->minimumLength()));
    StringGrid->SetTextCell(r, 3, QString::asprintf("%.0f", label->maximumLength()));
    if (label->selected())
      for (int c = 1; c < 4; ++c) StringGrid->SetCellColors(r, c, QColor(Qt::yellow));
  }
  // Deleting the last of 5 rows leaves keep at 4 and n at 4, so row 3 is selected; a keep of -1
  // gives row 0. An empty list must skip this, as std::clamp needs its lower bound not above the
  // upper one.
  if (n > 0) StringGrid->SelectCell(std::clamp(keep, 0, n - 1), 1);
  UpdateActions();
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::UpdateActions() {
  const bool has = selection() && selection()->numberOfBracingVoidLabels() > 0;
  // A new label is named after the first type, so without types neither Add nor Copy can work.
  btnAdd->setEnabled(selection() && !p_Types.isEmpty());
  btnCopy->setEnabled(currentLabel() && !p_Types.isEmpty());
  btnDelete->setEnabled(currentLabel() != nullptr);
  btnExport->setEnabled(has);
  btnSort->setEnabled(has);
  // Import needs no existing labels, so an empty list can be filled from a file.
  btnImport->setEnabled(selection() != nullptr);
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Add(bool copy) {
  if (!selection() || p_Types.isEmpty()) return;
  // Fetched before the new label is created, while the current row still points at the label to
  // copy.
  VeskBracingVoidLabelClass* source = currentLabel();
  if (copy && !source) return;
  VeskBracingVoidLabelClass* label = selection()->CreateAndAddBracingVoidLabel();
  if (copy) source->PastePropertiesTo(label, true);
  // Set after the paste, so a copy also starts with the first type, whatever the paste brought
  // over.
  label->setName(p_Types.first());
  FillGrid();
  // The new label is expected at the end of the list: with 3 labels after adding, row 2 is
  // selected.
  StringGrid->SelectCell(selection()->numberOfBracingVoidLabels() - 1, 1);
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Delete() {
  VeskBracingVoidLabelClass* label = currentLabel();
  if (!label) return;
  const VeskSystemDataClass* s = veskSystemData();
  // Without system data the question is asked as well; it is skipped only when the setting is
  // there and switched off.
  if (!s || s->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    // Any answer but Yes, closing the message included, keeps the label.
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected bracing label?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  selection()->RemoveBracingVoidLabel(label);
  FillGrid();
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Tell(const QString& message, bool error) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  MessageDialogDimmed(this, &dimmer, message, error ? VeskMsgDlgType::mtError : VeskMsgDlgType::mtInformation, mbOK,
                      helpKeyword);
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Export() {
  if (!selection() || selection()->numberOfBracingVoidLabels() == 0) return;
  const QString folder = veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
  const QString chosen = chooseExportFile ? chooseExportFile()
                                          : QFileDialog::getSaveFileName(this, QString(), folder, kFilter);
  if (chosen.isEmpty()) return;
  // SaveToFile gets the name without its extension, which the collection adds itself; the error
  // message below therefore appends it again to name the real file.
  const QString name = BracingLabelExportName(chosen);
  try {
    selection()->SaveToFile(name, nullptr);
  } catch (const EVeskException& e) {
    Tell(QStringLiteral("The file \"") + name + QStringLiteral(".3BLD\" could not be written: ") + e.message(), true);
  }
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Import() {
  if (!selection()) return;
  const QString folder = veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
  const QString chosen = chooseImportFile ? chooseImportFile()
                                          : QFileDialog::getOpenFileName(this, QString(), folder, kFilter);
  if (chosen.isEmpty()) return;
  const QString refusal = ImportBracingLabelFile(*selection(), chosen);
  if (!refusal.isEmpty()) Tell(refusal, true);
  // Runs after a refusal too, which is harmless because a failed import adds nothing to the list.
  FillGrid();
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::Sort() {
  if (!selection() || selection()->numberOfBracingVoidLabels() == 0) return;
  selection()->SortLabelList(2);
  FillGrid();
}

TVeskCellVerdict TFormVeskBracingVoidLabelSelectionDataCollectionEditor::CellChanged(const TVeskCellEdit& edit) {
  VeskBracingVoidLabelClass* label = selection() ? selection()->GetBracingVoidLabel(edit.Row + 1) : nullptr;
  if (!label) return TVeskCellVerdict::Refuse();
  if (edit.Column == 1) {
    // The index is -1 when the text matches no entry of the drop-down, so it is checked before it
    // is used on the list.
    if (edit.Index < 0 || edit.Index >= p_Types.size()) return TVeskCellVerdict::Refuse();
    label->setName(p_Types[edit.Index]);
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column != 2 && edit.Column != 3) return TVeskCellVerdict::Refuse();
  double value = 0;
  if (!ReadVeskNumber(edit.Text.trimmed(), value))
    return TVeskCellVerdict::Refuse(QStringLiteral("The value for ") +
                                    (edit.Column == 2 ? QStringLiteral("min Length") : QStringLiteral("max Length")) +
                                    QStringLiteral(" must be a number."));
  // Minimum and maximum are not compared here, so the two ends of a range can be typed in either
  // order; ValidateInput is called on OK.
  if (edit.Column == 2)
    label->setMinimumLength(value);
  else
    label->setMaximumLength(value);
  // The label is given the number as typed and the cell shows it without decimals: 1200.6 is
  // passed on as 1200.6 and displayed as 1201.
  StringGrid->SetCellText(edit.Row, edit.Column, QString::asprintf("%.0f", value));
  return TVeskCellVerdict::Accept();
}

void TFormVeskBracingVoidLabelSelectionDataCollectionEditor::ActionOKExecute() {
  // On failure accept is not reached, so the dialog stays open with the edits kept, and the refill
  // paints the labels whose selected() is true in yellow.
  if (selection() && !selection()->ValidateInput()) {
    Tell(QStringLiteral("Some of the selected ranges are overlaping."), true);
    FillGrid();
    return;
  }
  accept();
}
