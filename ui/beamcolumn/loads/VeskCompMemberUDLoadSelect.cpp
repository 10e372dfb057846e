/*
 * Lets the user choose which UD load list a load takes its values from and edit those lists in
 * place. ListGrid shows the lists and ValuesGrid the load cases of the selected one; moving in the
 * first refills the second. Accepted cell edits go straight into the list objects, so Cancel
 * depends on the snapshot that InitialiseControls takes before the grids are filled. The choice of
 * list itself reaches the load in ActionOKExecute. List rows are counted from 1 in the methods and
 * from 0 in the grids, and p_Filling keeps the grids' own filling from being taken for user edits.
 */
#include "VeskCompMemberUDLoadSelect.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "CompLoadGridRules.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskEditorsCommand.h"

// These are grid column indexes, so their order is the order on screen.
enum { lsc_Number, lsc_Name, lsc_Type, lsc_Description };
enum { vsc_Heading, vsc_Magnitude, vsc_Location, vsc_ApplyLocation };

TFormVeskCompMemberUDLoadSelect::TFormVeskCompMemberUDLoadSelect(QWidget* parent)
    : TFormVeskCompSectionDataEditor(parent) {
  setWindowTitle(QStringLiteral("Load Selector"));
  helpKeyword = QStringLiteral("UDL_Load_Selector");
  resize(520, 480);
  auto* layout = new QVBoxLayout(PanelMain);
  ListGrid = new TVeskCellGrid(PanelMain);
  ListGrid->setObjectName(QStringLiteral("ListGrid"));
  ListGrid->SetColumns(4);
  ListGrid->SetNumbered(true);
  ListGrid->SetHeading(lsc_Name, QStringLiteral("Variable"));
  ListGrid->SetHeading(lsc_Type, QStringLiteral("Type"));
  ListGrid->SetHeading(lsc_Description, QStringLiteral("Description"));
  ListGrid->SetColumnWidthPx(lsc_Number, 20);
  ListGrid->SetColumnWidthPx(lsc_Name, 80);
  ListGrid->SetColumnWidthPx(lsc_Type, 35);
  ListGrid->SetStretchColumn(lsc_Description);
  ListGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return ListCellChanged(edit); });
  layout->addWidget(ListGrid, 1);
  ValuesGrid = new TVeskCellGrid(PanelMain);
  ValuesGrid->setObjectName(QStringLiteral("ValuesGrid"));
  ValuesGrid->SetColumns(4);
  ValuesGrid->SetHeading(vsc_Location, QStringLiteral("Locations (mm)"));
  ValuesGrid->SetHeading(vsc_ApplyLocation, QStringLiteral("Apply loc."));
  ValuesGrid->SetColumnWidthPx(vsc_Heading, 60);
  ValuesGrid->SetColumnWidthPx(vsc_ApplyLocation, 60);
  ValuesGrid->SetColumnWidthPx(vsc_Magnitude, 170);
  ValuesGrid->SetStretchColumn(vsc_Location);
  ValuesGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return ValueCellChanged(edit); });
  ValuesGrid->SetMessageSettings(nullptr, helpKeyword);
  layout->addWidget(ValuesGrid, 2);
  // Column 0 holds the row number or the combination heading and keeps its default alignment. A
  // column without a header item is skipped.
  for (int c = 1; c < 4; ++c)
    for (TVeskCellGrid* g : {ListGrid, ValuesGrid})
      if (QTableWidgetItem* h = g->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  // FillLists can move the current cell while it rebuilds the rows, so values are not refilled
  // until it has finished.
  connect(ListGrid, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) FillValues();
  });
  connect(ListGrid, &QTableWidget::cellDoubleClicked, this, [this] { ActionOKExecute(); });
  auto* popup = new QMenu(this);
  ActionPlaceRLL = popup->addAction(QStringLiteral("Place roof live load variable"));
  ActionPlaceWind = popup->addAction(QStringLiteral("Place wind variable"));
  connect(ActionPlaceRLL, &QAction::triggered, this, [this] { PlaceVariable(QStringLiteral("RLL")); });
  connect(ActionPlaceWind, &QAction::triggered, this, [this] { PlaceVariable(QStringLiteral("WIND")); });
  ValuesGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ValuesGrid, &QWidget::customContextMenuRequested, this, [this, popup](const QPoint& at) {
    const QModelIndex index = ValuesGrid->indexAt(at);
    // The cell under the pointer is made current first, because both PlaceEntriesShown and
    // PlaceVariable work from the current cell and not from the click position.
    if (index.isValid()) ValuesGrid->SelectCell(index.row(), index.column());
    for (QAction* a : {ActionPlaceRLL, ActionPlaceWind}) a->setVisible(PlaceEntriesShown());
    popup->popup(ValuesGrid->viewport()->mapToGlobal(at));
  });
}

// A null list fails IsUserList, so a true result also tells PlaceVariable that its list pointer
// can be used.
bool TFormVeskCompMemberUDLoadSelect::PlaceEntriesShown() const {
  return IsUserList(selectedList()) && ValuesGrid->currentColumn() == vsc_Magnitude;
}

void TFormVeskCompMemberUDLoadSelect::PlaceVariable(const QString& variable) {
  VeskCompMemberUDLoadClass* list = selectedList();
  const int row = ValuesGrid->currentRow() + 1;
  // The order of the tests matters: the list is dereferenced after PlaceEntriesShown has ruled out
  // null. The row can still lie past the list's cases, since the grid has a row for each
  // combination heading.
  if (!PlaceEntriesShown() || row < 1 || row > list->numberOfUDLoadCases()) return;
  // The variable name is stored as the magnitude directly, without passing through
  // ValueCellChanged.
  list->GetUDLoadCase(row)->setMagnitude(variable);
  FillValues();
}

bool TFormVeskCompMemberUDLoadSelect::IsUserList(const VeskCompMemberUDLoadClass* list) {
  return list && list->name().compare(QStringLiteral("USER"), Qt::CaseInsensitive) == 0;
}

// The type can be changed on the "USER" list alone, whether or not it is imported, while the
// description depends on the imported flag alone. The other columns are fixed.
bool TFormVeskCompMemberUDLoadSelect::ListCellEditable(const VeskCompMemberUDLoadClass* list, int column) {
  if (!list) return false;
  if (column == lsc_Type) return IsUserList(list);
  return column == lsc_Description && !list->isImported();
}

bool TFormVeskCompMemberUDLoadSelect::ValueCellEditable(const VeskCompMemberUDLoadClass* list, int column) {
  return list && column == vsc_Magnitude && !list->isImported();
}

// "P" reads as kN and "M" as kNm. Everything else, including "U" and a null list, falls through to
// kPa.
QString TFormVeskCompMemberUDLoadSelect::MagnitudeHeading(const VeskCompMemberUDLoadClass* list) {
  const QString type = list ? list->loadType() : QString();
  if (type == u"P") return QStringLiteral("Load magnitude (kN)");
  if (type == u"M") return QStringLiteral("Load magnitude (kNm)");
  return QStringLiteral("Load magnitude (kPa)");
}

// A mark with 3 lists gives 4 rows when the load has a list of its own, and 3 when it has none or
// no load is set.
int TFormVeskCompMemberUDLoadSelect::numberOfLists() const {
  if (!veskCompMember) return 0;
  return veskCompMember->numberOfMemberUDLoads() + (currentLoad && currentLoad->userUDLoad() ? 1 : 0);
}

// Rows run from 1. With 3 mark lists, rows 1 to 3 come from the mark, row 4 is the load's own
// list, and 0 or 5 gives null.
VeskCompMemberUDLoadClass* TFormVeskCompMemberUDLoadSelect::ListOfRow(int row) const {
  if (!veskCompMember || row < 1 || row > numberOfLists()) return nullptr;
  if (row <= veskCompMember->numberOfMemberUDLoads()) return veskCompMember->GetMemberUDLoad(row);
  // currentLoad can't be null here: numberOfLists counts a row past the mark's lists just when the
  // load and its list exist.
  return currentLoad->userUDLoad();
}

VeskCompMemberUDLoadClass* TFormVeskCompMemberUDLoadSelect::selectedList() const {
  // With no current row the grid reports -1, which becomes row 0 and so a null list.
  return ListOfRow(ListGrid->currentRow() + 1);
}

void TFormVeskCompMemberUDLoadSelect::SelectList(int row) {
  ListGrid->SelectCell(row - 1, lsc_Name);
  // Selecting a cell that is already current raises no change signal, so the values are filled
  // explicitly as well.
  FillValues();
}

void TFormVeskCompMemberUDLoadSelect::InitialiseControls() {
  TFormVeskCompSectionDataEditor::InitialiseControls();
  // The mark's lists and the load's own: one snapshot of the mark.
  if (veskCompMember) TakeSnapshot(urest_VeskMember);
  FillLists();
  // Row 1 stays selected when the load's list is not found among the rows. The match is by
  // pointer, not by name.
  int row = 1;
  for (int r = 1; r <= numberOfLists(); ++r)
    if (currentLoad && ListOfRow(r) == currentLoad->UDLoad()) row = r;
  SelectList(row);
}

void TFormVeskCompMemberUDLoadSelect::FillLists() {
  p_Filling = true;
  ListGrid->SetDataRowCount(numberOfLists());
  const QColor fixed = palette().color(QPalette::Button);
  for (int row = 1; row <= numberOfLists(); ++row) {
    const VeskCompMemberUDLoadClass* list = ListOfRow(row);
    const int r = row - 1;
    ListGrid->SetReadOnlyCell(r, lsc_Name, list->name());
    ListGrid->SetCellColors(r, lsc_Name, fixed);
    if (ListCellEditable(list, lsc_Type)) {
      // A stored type outside U, P and M gives index -1, so the drop-down is passed no matching
      // entry.
      ListGrid->SetDropDownCell(r, lsc_Type, LoadTypes(), LoadTypes().indexOf(list->loadType()));
    } else {
      ListGrid->SetReadOnlyCell(r, lsc_Type, list->loadType());
      ListGrid->SetCellColors(r, lsc_Type, fixed);
    }
    if (ListCellEditable(list, lsc_Description)) {
      ListGrid->SetTextCell(r, lsc_Description, list->description());
    } else {
      ListGrid->SetReadOnlyCell(r, lsc_Description, list->description());
      ListGrid->SetCellColors(r, lsc_Description, fixed);
    }
  }
  p_Filling = false;
}

void TFormVeskCompMemberUDLoadSelect::FillValues() {
  const int row = ListGrid->currentRow() + 1;
  const VeskCompMemberUDLoadClass* list = ListOfRow(row);
  // The first row is "NONE": nothing to show.
  ValuesGrid->setVisible(list && row > 1);
  // The hidden grid keeps its old rows; they are rebuilt when a later row is selected.
  if (!list || row <= 1 || !veskCompMember) return;
  p_Filling = true;
  ValuesGrid->SetHeading(vsc_Magnitude, MagnitudeHeading(list));
  const VeskCompLCFactorsCollectionClass* headings = veskCompMember->LCFactorsCollection();
  // At least one row is shown even when the mark has no combination factors; its heading is then
  // empty.
  const int n = std::max(1, headings ? headings->numberOfLoadCombinationFactors() : 0);
  ValuesGrid->SetDataRowCount(n);
  const QColor fixed = palette().color(QPalette::Button);
  for (int i = 1; i <= n; ++i) {
    const int r = i - 1;
    const bool named = headings && i <= headings->numberOfLoadCombinationFactors();
    ValuesGrid->SetReadOnlyCell(r, vsc_Heading, named ? headings->GetLoadCombinationFactors(i)->name() : QString());
    // The rows follow the combination headings, not the list. With 6 headings and 4 load cases,
    // rows 5 and 6 keep their headings but show empty, fixed cells.
    const UDLoadCaseClass* c = i <= list->numberOfUDLoadCases() ? list->GetUDLoadCase(i) : nullptr;
    if (ValueCellEditable(list, vsc_Magnitude) && c)
      ValuesGrid->SetTextCell(r, vsc_Magnitude, c->magnitude());
    else {
      ValuesGrid->SetReadOnlyCell(r, vsc_Magnitude, c ? c->magnitude() : QString());
      ValuesGrid->SetCellColors(r, vsc_Magnitude, fixed);
    }
    ValuesGrid->SetReadOnlyCell(r, vsc_Location, c ? c->location() : QString());
    ValuesGrid->SetCellColors(r, vsc_Location, fixed);
    // Shown from the third row on, never stored.
    if (i >= 3 && c) {
      ValuesGrid->SetCheckCell(r, vsc_ApplyLocation, c->applyLocation());
      ValuesGrid->SetCellEditable(r, vsc_ApplyLocation, false);
    } else {
      ValuesGrid->ClearCell(r, vsc_ApplyLocation);
    }
    ValuesGrid->SetCellColors(r, vsc_ApplyLocation, fixed);
  }
  p_Filling = false;
}

// Checks an edit in the list grid and stores it at once. Changes made while filling are accepted
// without being stored, because they came from the list in the first place.
TVeskCellVerdict TFormVeskCompMemberUDLoadSelect::ListCellChanged(const TVeskCellEdit& edit) {
  VeskCompMemberUDLoadClass* list = ListOfRow(edit.Row + 1);
  if (p_Filling || !list) return TVeskCellVerdict::Accept();
  if (!ListCellEditable(list, edit.Column)) return TVeskCellVerdict::Refuse();
  if (edit.Column == lsc_Type) {
    // The index comes from the drop-down; -1 or one past the last type is refused before it is
    // used to read the type list.
    if (edit.Index < 0 || edit.Index >= LoadTypes().size()) return TVeskCellVerdict::Refuse();
    list->setLoadType(LoadTypes()[edit.Index]);
    // The unit in the values heading depends on the type, so a change from "P" to "M" turns kN
    // into kNm. The magnitudes themselves stay as they are.
    ValuesGrid->SetHeading(vsc_Magnitude, MagnitudeHeading(list));
  } else {
    list->setDescription(edit.Text);
  }
  return TVeskCellVerdict::Accept();
}

TVeskCellVerdict TFormVeskCompMemberUDLoadSelect::ValueCellChanged(const TVeskCellEdit& edit) {
  VeskCompMemberUDLoadClass* list = selectedList();
  if (p_Filling || !list) return TVeskCellVerdict::Accept();
  // A row can exist for a heading that has no load case in this list. Refusing it here keeps
  // GetUDLoadCase within the list's count.
  if (!ValueCellEditable(list, edit.Column) || edit.Row + 1 > list->numberOfUDLoadCases())
    return TVeskCellVerdict::Refuse();
  QString stored;
  // AcceptUDLoadCellText both judges the text and delivers the form to store, which may differ
  // from what was typed.
  if (!AcceptUDLoadCellText(edit.Text, stored)) return TVeskCellVerdict::Refuse(MagnitudeMessage());
  list->GetUDLoadCase(edit.Row + 1)->setMagnitude(stored);
  if (stored != edit.Text)
    QMetaObject::invokeMethod(this, [this] { FillValues(); }, Qt::QueuedConnection);
  return TVeskCellVerdict::Accept();
}

// Also reached by a double click in the list grid. The load is pointed at the selected list before
// the dialog accepts, so the change falls inside the snapshot. With no row selected the load keeps
// the list it had.
void TFormVeskCompMemberUDLoadSelect::ActionOKExecute() {
  if (currentLoad)
    if (VeskCompMemberUDLoadClass* list = selectedList()) currentLoad->setUDLoad(list);
  AcceptAfterCheck(nullptr);
}

bool RunCompMemberUDLoadSelect(QWidget* parent, IVeskJobModel* model, VeskObjectClass* job,
                               VeskSystemDataClass* settings, VeskCompMemberClass* mark, VeskCompMemberLoadClass* load) {
  if (!mark || !load) return false;
  TFormVeskCompMemberUDLoadSelect dialog(parent);
  // InitialiseControls reads both pointers for the snapshot and the starting row, so they are set
  // before InitialiseData.
  dialog.veskCompMember = mark;
  dialog.currentLoad = load;
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}
