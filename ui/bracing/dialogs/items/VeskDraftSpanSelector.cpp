/*
 * Lists span descriptions with check boxes and, at OK, passes the ticked entries to the bracing
 * model, which selects the matching spans on one plane. InitialiseControls gathers the entries
 * from the model, sorts them and draws the grid. From then on a tick changes only the selected
 * flag of an entry in the dialog's own list. The grid merely mirrors that list, so sorting and
 * checking all rows change the entries first and then redraw every row from them. The plane must
 * be set before InitialiseControls, because the entries are gathered there.
 */
#include "VeskDraftSpanSelector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "VeskBracingEditorsCommand.h"
#include "VeskBracingModel.h"
#include "VeskCellGrid.h"
#include "VeskTextUtils.h"

TFormVeskDraftSpanSelector::TFormVeskDraftSpanSelector(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanSelector"));
  setWindowTitle(QStringLiteral("Draft span select by description"));
  helpKeyword = QStringLiteral("Draft span select by description");
  auto* v = new QVBoxLayout(PanelMain);
  v->addWidget(new QLabel(QStringLiteral("Draft spans"), PanelMain));
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(columnDescription, QStringLiteral("Description"));
  StringGrid->SetHeading(columnSelect, QStringLiteral("Select"));
  StringGrid->SetNumbered(true);
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetColumnWidthPx(columnSelect, 50);
  StringGrid->SetStretchColumn(columnDescription);
  // Grid rows count from 0 and the list from 1, so a tick in row 2 belongs to entry 3. The tick is
  // written to the entry at once, so a later sort redraws it beside the right description. The
  // bounds test also refuses row 0 while the list is empty.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    if (e.Column != columnSelect || e.Row < 0 || e.Row >= p_Entries.count()) return TVeskCellVerdict::Refuse();
    p_Entries.GetItem(e.Row + 1)->setSelected(e.Checked);
    return TVeskCellVerdict::Accept();
  });
  v->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnSelectAllReports = new QPushButton(QStringLiteral("Select all"), PanelMain);
  btnSelectAllReports->setObjectName(QStringLiteral("btnSelectAllReports"));
  btnUnselectAllReports = new QPushButton(QStringLiteral("Unselect all"), PanelMain);
  btnUnselectAllReports->setObjectName(QStringLiteral("btnUnselectAllReports"));
  ActionSortAsc = new QAction(QStringLiteral("Sort ascending"), this);
  ActionSortAsc->setObjectName(QStringLiteral("ActionSortAsc"));
  ActionSortDes = new QAction(QStringLiteral("Sort descending"), this);
  ActionSortDes->setObjectName(QStringLiteral("ActionSortDes"));
  buttons->addWidget(btnSelectAllReports);
  buttons->addWidget(btnUnselectAllReports);
  buttons->addStretch(1);
  for (QAction* a : {ActionSortAsc, ActionSortDes}) {
    auto* b = new QToolButton(PanelMain);
    b->setDefaultAction(a);
    buttons->addWidget(b);
  }
  v->addLayout(buttons);
  connect(btnSelectAllReports, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(btnUnselectAllReports, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(ActionSortAsc, &QAction::triggered, this, [this] { SortEntries(true); });
  connect(ActionSortDes, &QAction::triggered, this, [this] { SortEntries(false); });
  resize(420, 420);
}

TFormVeskDraftSpanSelector::~TFormVeskDraftSpanSelector() = default;

void TFormVeskDraftSpanSelector::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Emptied first, so that opening without a model or plane leaves no entries from an earlier
  // filling.
  p_Entries.Clear();
  const VeskBracingModelClass* m = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
  // Without a plane no span is on it: the list stays empty.
  if (m && p_Plane) m->UpdateUniqueDraftSpanList(p_Entries, p_Plane.get());
  SortEntries(true);
}

void TFormVeskDraftSpanSelector::SortEntries(bool ascending) {
  p_Entries.Sort([ascending](const VeskObjectClass* a, const VeskObjectClass* b) {
    // Descending swaps the two names instead of negating the result: equal names then compare as
    // less in neither direction, which a sort's comparison must guarantee. Ascending puts "Span 2"
    // before "Span 10".
    return ascending ? NaturalTextLess(a->name(), b->name()) : NaturalTextLess(b->name(), a->name());
  });
  FillGrid();
}

void TFormVeskDraftSpanSelector::CheckAll(bool checked) {
  for (const auto& entry : p_Entries) entry->setSelected(checked);
  FillGrid();
}

void TFormVeskDraftSpanSelector::FillGrid() {
  const int rows = p_Entries.count();
  StringGrid->SetDataRowCount(rows);
  for (int i = 0; i < rows; ++i) {
    const VeskObjectClass* entry = p_Entries.GetItem(i + 1);
    StringGrid->SetReadOnlyCell(i, columnDescription, entry->name());
    StringGrid->SetCheckCell(i, columnSelect, entry->selected());
  }
  // With one entry or none there is no order to change.
  for (QAction* a : {ActionSortAsc, ActionSortDes}) a->setEnabled(rows > 1);
}

void TFormVeskDraftSpanSelector::ActionOKExecute() {
  // The checked descriptions' spans on the plane; none checked clears the selection.
  if (VeskBracingModelClass* m = VeskBracingEditorsCommand::BracingModelOf(dynamic_cast<VeskObjectClass*>(veskModel()));
      m && p_Plane)
    m->SelectDraftSpansFromList(p_Entries, p_Plane.get());
  TFormVeskBaseEditor::ActionOKExecute();
}
