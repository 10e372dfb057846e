/*
 * Lists the bars of one side in a grid and writes accepted edits straight into the bar objects.
 * Grid rows count from 0 and GetBar from 1, so row r always stands for bar r + 1. The side in
 * p_Data may be null, and the rows follow it only once RefreshControls has run. MuteChangeEvents
 * is raised while FillRows and SetGridSelection move the current cell; otherwise a move flags the
 * bar as selected and asks the owner to redraw through Refresh.
 */
#include "VeskCompReinforcementBarEditor.h"

#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "FormVeskCompReinforcementBarMaterialEditor.h"
#include "LongitudinalBarGroup.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"
#include "VeskNumberEntry.h"

TFrameVeskCompReinforcementBarEditor::TFrameVeskCompReinforcementBarEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(5);
  StringGrid->SetHeading(gc_Name, QStringLiteral("Name"));
  StringGrid->SetHeading(gc_Properties, QStringLiteral("Properties"));
  StringGrid->SetHeading(gc_X, QStringLiteral("X(mm)"));
  StringGrid->SetHeading(gc_Y, QStringLiteral("Y(mm)"));
  StringGrid->SetColumnWidthPx(gc_Number, 20);
  for (int c : {int(gc_Properties), int(gc_X), int(gc_Y)}) StringGrid->SetColumnWidthPx(c, 70);
  StringGrid->SetStretchColumn(gc_Name);
  main->addWidget(StringGrid, 1);
  // CheckCell stores as well as checks: when it answers Accept, the value is already in the bar.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  StringGrid->SetButtonHandler([this](int row, int) { EditBarMaterial(row); });
  ppmProperties = new QMenu(this);
  ActionApplySameMaterialToAll = ppmProperties->addAction(QStringLiteral("Apply same material to all bars"));
  ActionApplySameMaterialToAll->setObjectName(QStringLiteral("ActionApplySameMaterialToAll"));
  connect(ActionApplySameMaterialToAll, &QAction::triggered, this, [this] { ApplySameMaterialToAll(); });
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    // Qt reports this point in viewport coordinates, which columnAt and the mapToGlobal below both
    // expect. The menu opens over the Properties column alone.
    if (StringGrid->columnAt(p.x()) != gc_Properties) return;
    ActionApplySameMaterialToAll->setEnabled(selectedBar() != nullptr);
    ppmProperties->popup(StringGrid->viewport()->mapToGlobal(p));
  });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (MuteChangeEvents || !p_Data) return;
    // The flag is cleared through the whole reinforcement, not just this side, so that a bar
    // picked earlier on another side does not stay selected beside the new one.
    if (LongitudinalBarGroupClass* g = p_Data->group(); g && g->reinforcement()) g->reinforcement()->SetBarsSelected(false);
    if (LongitudinalBarClass* bar = selectedBar()) bar->setSelected(true);
    Refresh();
  });
}

void TFrameVeskCompReinforcementBarEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FillRows();
}

void TFrameVeskCompReinforcementBarEditor::FillRows() {
  // Changing the row count and selecting a cell can both move the current cell. Unmuted, a mere
  // refill would change the selected flags and trigger redraws.
  MuteChangeEvents = true;
  const int n = p_Data ? p_Data->numberOfBars() : 0;
  StringGrid->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const LongitudinalBarClass* bar = p_Data->GetBar(i);
    StringGrid->SetTextCell(i - 1, gc_Name, bar->name());
    StringGrid->SetButtonCell(i - 1, gc_Properties);
    const QString x = QString::number(bar->referencePoint().X), y = QString::number(bar->referencePoint().Y);
    if (positionsEditable()) {
      StringGrid->SetTextCell(i - 1, gc_X, x);
      StringGrid->SetTextCell(i - 1, gc_Y, y);
    } else {
      StringGrid->SetReadOnlyCell(i - 1, gc_X, x);
      StringGrid->SetReadOnlyCell(i - 1, gc_Y, y);
    }
  }
  // A refill makes the first row current whatever was current before, so a caller that wants
  // another row must select it afterwards.
  if (n > 0) StringGrid->SelectCell(0, gc_Name);
  MuteChangeEvents = false;
}

// Null without a side, without a current row (-1) or past the last bar. With 3 bars, row 2 gives
// GetBar(3) and row 3 gives null.
LongitudinalBarClass* TFrameVeskCompReinforcementBarEditor::selectedBar() const {
  const int row = StringGrid->currentRow();
  return p_Data && row >= 0 && row < p_Data->numberOfBars() ? p_Data->GetBar(row + 1) : nullptr;
}

// Bars are matched by pointer; one that is not on this side leaves the selection as it is.
void TFrameVeskCompReinforcementBarEditor::SetGridSelection(const LongitudinalBarClass* bar) {
  for (int i = 1; p_Data && i <= p_Data->numberOfBars(); ++i)
    if (p_Data->GetBar(i) == bar) {
      MuteChangeEvents = true;
      StringGrid->SelectCell(i - 1, gc_Name);
      MuteChangeEvents = false;
    }
}

TVeskCellVerdict TFrameVeskCompReinforcementBarEditor::CheckCell(const TVeskCellEdit& e) {
  LongitudinalBarClass* bar = p_Data && e.Row < p_Data->numberOfBars() ? p_Data->GetBar(e.Row + 1) : nullptr;
  if (!bar) return TVeskCellVerdict::Refuse();
  if (e.Column == gc_Name) {
    const QString name = e.Text.trimmed();
    if (name.isEmpty()) return TVeskCellVerdict::Refuse(QStringLiteral("No name has been entered"));
    // The bar itself is passed along as the exception, so entering its present name again is not
    // refused as a duplicate.
    if (p_Data->LongitudinalBarNameAlreadyExists(name, bar))
      return TVeskCellVerdict::Refuse(QStringLiteral("The name '") + name + QStringLiteral("' already exists in the list."));
    bar->setName(name);
    // The cell gets the trimmed name, so that " A1 " shows as "A1", just as the bar holds it.
    StringGrid->SetCellText(e.Row, gc_Name, name);
    return TVeskCellVerdict::Accept();
  }
  // Where positions are not editable, X and Y edits fall through to the plain refusal at the end.
  if ((e.Column == gc_X || e.Column == gc_Y) && positionsEditable()) {
    std::int32_t value = 0;
    if (!ReadVeskWholeNumber(e.Text, value))
      return TVeskCellVerdict::Refuse(QStringLiteral("The value for ") + (e.Column == gc_X ? "X" : "Y") +
                                      QStringLiteral(" must be a whole number."));
    // The point is read, changed in one coordinate and set whole, which keeps the other: typing 75
    // in X for a bar at (40, 60) gives (75, 60).
    TPoint p = bar->referencePoint();
    (e.Column == gc_X ? p.X : p.Y) = value;
    bar->setReferencePoint(p);
    Refresh();
    return TVeskCellVerdict::Accept();
  }
  return TVeskCellVerdict::Refuse();
}

void TFrameVeskCompReinforcementBarEditor::EditBarMaterial(int row) {
  LongitudinalBarClass* bar = p_Data && row < p_Data->numberOfBars() ? p_Data->GetBar(row + 1) : nullptr;
  if (!bar) return;
  // Must be paired with ReleaseDimmer on every path from here, accepted or cancelled, which is why
  // the null test comes first.
  ShowDimmer();
  TFormVeskCompReinforcementBarMaterialEditor dialog(window());
  dialog.setReinforcementBar(bar);
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (dialog.exec() == QDialog::Accepted) {
    // The group lays its bars out from their steel, so an accepted change has to recalculate
    // before the redraw.
    if (LongitudinalBarGroupClass* g = bar->group()) g->RecalculateBars();
    Refresh();
  }
  ReleaseDimmer();
}

void TFrameVeskCompReinforcementBarEditor::ApplySameMaterialToAll() {
  LongitudinalBarClass* chosen = selectedBar();
  // A selected bar also proves that p_Data is set, so the loop below needs no test of its own.
  if (!chosen) return;
  for (int i = 1; i <= p_Data->numberOfBars(); ++i) {
    LongitudinalBarClass* bar = p_Data->GetBar(i);
    if (bar == chosen) continue;
    chosen->PasteMaterialPropertiesTo(bar);
    bar->FixUpMaterialData();
  }
  // The side's own steel too: the group lays its bars out with it.
  chosen->PasteMaterialPropertiesTo(p_Data);
  p_Data->FixUpMaterialData();
  // Recalculated once, after all the bars and the side have their new steel; FillRows then reads
  // the resulting positions.
  if (LongitudinalBarGroupClass* g = p_Data->group()) g->RecalculateBars();
  FillRows();
  Refresh();
}
