/*
 * Shows the plan's labels of one kind in a grid, a row for each, and writes edits straight into
 * the label behind the row. A flag given by the two derived constructors picks the bracing or the
 * opening layout, and with it the list that labels() returns. InitialiseControls records the
 * snapshot and then fills the grid. After that the grid calls back into CellChanged for typed text
 * and ButtonPressed for fonts and pens, and both find their label again from the row number.
 */
#include "VeskBracingVoidLabelListEditor.h"

#include <QVBoxLayout>

#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskBracingVoidLabelCollection.h"
#include "VeskCellGrid.h"
#include "VeskEditorsCommand.h"
#include "VeskLabelFontChoice.h"
#include "VeskPenEditorForm.h"

using namespace bracing_library_editing;

TFormVeskBracingVoidLabelListEditor::TFormVeskBracingVoidLabelListEditor(QWidget* parent, bool bracings)
    : TFormVeskBaseEditor(parent), p_Bracings(bracings) {
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  // The order of the titles must match the column functions of the class: for bracings Label,
  // Font, CAD Font and Line are 4 to 7, for openings Label and Font are 2 and 3.
  const QStringList titles =
      bracings ? QStringList{" ", " Bracing type", " min Length", " max Length", " Label", " Font", " CAD Font", " Line"}
               : QStringList{" ", " Opening type", " Label", " Font"};
  StringGrid->SetColumns(int(titles.size()));
  for (int c = 0; c < titles.size(); ++c) StringGrid->SetHeading(c, titles[c]);
  StringGrid->SetColumnWidthPx(0, 25);
  for (int c = 2; c < titles.size(); ++c) StringGrid->SetColumnWidthPx(c, 75);
  StringGrid->SetStretchColumn(1);
  layout->addWidget(StringGrid, 1);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  StringGrid->SetButtonHandler([this](int row, int column) { ButtonPressed(row, column); });
  resize(bracings ? 720 : 480, 360);
}

TFormVeskBracingWallBracingLabelEditor::TFormVeskBracingWallBracingLabelEditor(QWidget* parent)
    : TFormVeskBracingVoidLabelListEditor(parent, true) {
  setObjectName(QStringLiteral("FormVeskBracingWallBracingLabelEditor"));
  setWindowTitle(QStringLiteral("Bracing labels editor"));
  helpKeyword = QStringLiteral("Bracing_Label_Editor");
}

TFormVeskBracingWallOpeningLabelEditor::TFormVeskBracingWallOpeningLabelEditor(QWidget* parent)
    : TFormVeskBracingVoidLabelListEditor(parent, false) {
  setObjectName(QStringLiteral("FormVeskBracingWallOpeningLabelEditor"));
  setWindowTitle(QStringLiteral("Opening labels editor"));
  helpKeyword = QStringLiteral("Openings_Editor");
}

// Null when the form's model gives no bracing plan, so callers test the result before using it.
VeskBracingVoidLabelCollectionClass* TFormVeskBracingVoidLabelListEditor::labels() const {
  VeskBracingModelClass* plan = BracingModelOf(veskModel());
  if (!plan) return nullptr;
  if (p_Bracings) return plan->bracingLabels();
  return plan->openingLabels();
}

void TFormVeskBracingVoidLabelListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Recorded before the grid can be edited, so that the snapshot holds the list as it was on
  // opening.
  if (labels())
    RecordSnapshot(*this, p_Bracings ? urest_BracingBracingLabelCollection : urest_BracingOpeningLabelCollection);
  FillGrid();
}

void TFormVeskBracingVoidLabelListEditor::FillGrid() {
  const int n = labels() ? labels()->numberOfBracingVoidLabels() : 0;
  StringGrid->SetDataRowCount(n);
  const QColor shaded = palette().color(QPalette::Button);
  for (int r = 0; r < n; ++r) {
    // Labels count from 1 and grid rows from 0: row 0 shows label 1.
    VeskBracingVoidLabelClass* label = labels()->GetBracingVoidLabel(r + 1);
    StringGrid->SetReadOnlyCell(r, 1, label->name());
    StringGrid->SetCellColors(r, 0, shaded);
    StringGrid->SetCellColors(r, 1, shaded);
    if (p_Bracings) {
      StringGrid->SetReadOnlyCell(r, 2, QString::asprintf("%.0f", label->minimumLength()));
      StringGrid->SetReadOnlyCell(r, 3, QString::asprintf("%.0f", label->maximumLength()));
      StringGrid->SetCellColors(r, 2, shaded);
      StringGrid->SetCellColors(r, 3, shaded);
    }
    StringGrid->SetTextCell(r, columnLabel(), label->voidLabel());
    // For openings the CAD font and line columns are -1 and are skipped, leaving one button in
    // column 3.
    for (int c : {columnFont(), columnCADFont(), columnLine()})
      if (c > 0) StringGrid->SetButtonCell(r, c);
  }
}

TVeskCellVerdict TFormVeskBracingVoidLabelListEditor::CellChanged(const TVeskCellEdit& edit) {
  VeskBracingVoidLabelClass* label = labels() ? labels()->GetBracingVoidLabel(edit.Row + 1) : nullptr;
  // Text is taken in the label column only; an edit anywhere else is refused without a message.
  if (!label || edit.Column != columnLabel()) return TVeskCellVerdict::Refuse();
  const QString text = edit.Text.trimmed();
  // An empty text skips the duplicate test, so several labels may have none.
  if (!text.isEmpty() && labels()->BracingVoidLabelNameAlreadyExists(text, label))
    return TVeskCellVerdict::Refuse((p_Bracings ? QStringLiteral("Bracing label name \"")
                                                : QStringLiteral("Opening label name \"")) +
                                    text + QStringLiteral("\" already exists."));
  label->setVoidLabel(text);
  // The cell is read back from the label, because the typed text was trimmed: " B1 " is stored as
  // "B1".
  StringGrid->SetCellText(edit.Row, edit.Column, label->voidLabel());
  return TVeskCellVerdict::Accept();
}

void TFormVeskBracingVoidLabelListEditor::ButtonPressed(int row, int column) {
  VeskBracingVoidLabelClass* label = labels() ? labels()->GetBracingVoidLabel(row + 1) : nullptr;
  if (!label) return;
  StringGrid->SelectCell(row, 1);
  // With openings columnLine() is -1, which no pressed column equals, so this branch serves
  // bracings only.
  if (column == columnLine()) {
    if (editPen) {
      editPen(label->linePen());
      return;
    }
    TFormVeskPenEditor pen(this);
    pen.setLinePen(label->linePen());
    pen.exec();
    return;
  }
  // Any column but the font's means the CAD font here. That holds because the line column has
  // returned above and the other columns have no buttons.
  VeskFontClass* font = column == columnFont() ? label->labelFont() : label->labelCADFont();
  if (chooseFont)
    chooseFont(font);
  else
    ChooseLabelFont(this, font);
}
