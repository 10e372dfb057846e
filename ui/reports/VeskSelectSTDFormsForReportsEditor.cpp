/*
 * Lets double clicks attach form pages to a row's selection list and detach them again. FillGrids
 * builds p_Rows from the report item or the model's members, and a row keeps a pointer to its
 * object's list. Choosing a row sets p_Row, and the middle grid then shows what ShownSelections
 * lets through from that list. Adding, removing and moving change the list itself and refill that
 * grid from it. Model, report item and form source have to be set before the window is shown,
 * because showing it fills the grids.
 */
#include "VeskSelectSTDFormsForReportsEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskFormPages.h"
#include "VeskMember.h"
#include "VeskReportItemEditor.h"
#include "VeskReportSelection.h"

namespace {

bool FormsMemberType(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompFrame || t == mt_Foot || t == mt_Wind || t == mt_Load || t == mt_Didudi ||
         t == mt_Connect;
}

// Cells cannot be edited in place, which leaves the double click free to add or remove a form.
// Column 0 is narrow because it holds just the running number.
QTableWidget* Grid(QWidget* parent, const QStringList& headers) {
  auto* g = new QTableWidget(0, headers.size(), parent);
  g->setHorizontalHeaderLabels(headers);
  g->verticalHeader()->hide();
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setColumnWidth(0, 20);
  g->horizontalHeader()->setStretchLastSection(true);
  return g;
}

// The row must already exist, so callers set the row count first. The table takes ownership of the
// new items and deletes the ones they replace.
void SetRowTexts(QTableWidget* g, int row, const QStringList& texts) {
  for (int c = 0; c < texts.size(); ++c) g->setItem(row, c, new QTableWidgetItem(texts[c]));
}

}  // namespace

// The enum's number is the index into the table, so the order of the names has to follow the enum.
// The table covers 0 to 43: 3 gives "Load Calculation", 55 gives "None", and any other value gives
// an empty string.
QString ReportTypeDisplayName(ReportTypeSet type) {
  static const char* const names[] = {
      "Wind", "Wind Calculation", "Load", "Load Calculation", "Comp", "Comp Schedule", "Comp Frame Summary",
      "Comp Calculation", "Comp Critical Calculation", "Comp All Calculation", "Comp Reactions", "Comp Reactions",
      "Comp Reactions - unfactored", "Comp Reactions combined", "Comp Reactions - unfactored combined", "Bracing",
      "Bracing Floor Layout", "Wall Panel Details", "Bracing Plane Layout", "Bracing Stud Details", "Brick",
      "Brick Calculation", "Earth", "Earth Calculation", "Dazade", "Dazade Calculation", "Foot", "Foot Schedule",
      "Foot Calculation", "Foot Critical Calculation", "Foot All Calculation", "Connection",
      "Connection Calculation", "STD", "STD Standard", "STD Extra", "Report", "Report Contents", "Appendix",
      "Appendix list", "Revisions Schedule", "Timber Treatment Schedule", "Stel Treatment Schedule",
      "Smart tie down"};
  const int i = int(type);
  if (i >= 0 && i < int(std::size(names))) return QString::fromLatin1(names[i]);
  return i == 55 ? QStringLiteral("None") : QString();
}

TFormVeskSelectSTDFormsForReportsEditor::TFormVeskSelectSTDFormsForReportsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Select forms for reports editor"));
  resize(799, 321);
  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout();
  lblMembers = new QLabel(QStringLiteral("Members"), PanelMain);
  StringGridMembers = Grid(PanelMain, {QString(), QStringLiteral("Name")});
  left->addWidget(lblMembers);
  left->addWidget(StringGridMembers);
  main->addLayout(left, 2);
  auto* middle = new QVBoxLayout();
  middle->addWidget(new QLabel(QStringLiteral("Report selection"), PanelMain));
  StringGridSTDSelection =
      Grid(PanelMain, {QString(), QStringLiteral("Name"), QStringLiteral("Extra"), QStringLiteral("Print")});
  middle->addWidget(StringGridSTDSelection);
  main->addLayout(middle, 3);
  auto* right = new QVBoxLayout();
  right->addWidget(new QLabel(QStringLiteral("Forms"), PanelMain));
  pcSTDForms = new QTabWidget(PanelMain);
  StringGridSTDForm = Grid(pcSTDForms, {QString(), QStringLiteral("Form name")});
  StringGridSTDFormExt = Grid(pcSTDForms, {QString(), QStringLiteral("Form name"), QStringLiteral("App")});
  pcSTDForms->addTab(StringGridSTDForm, QStringLiteral("Common"));
  pcSTDForms->addTab(StringGridSTDFormExt, QStringLiteral("Extra"));
  right->addWidget(pcSTDForms);
  main->addLayout(right, 2);
  connect(StringGridMembers, &QTableWidget::currentCellChanged, this, [this](int row) { SelectRow(row); });
  // Grid rows count from 0 and form pages from 1, hence row + 1: a double click on the top row
  // adds page 1.
  connect(StringGridSTDForm, &QTableWidget::cellDoubleClicked, this, [this](int row) { AddPage(row + 1, false); });
  connect(StringGridSTDFormExt, &QTableWidget::cellDoubleClicked, this, [this](int row) { AddPage(row + 1, true); });
  connect(StringGridSTDSelection, &QTableWidget::cellDoubleClicked, this, [this](int row) { RemoveSelected(row); });
}

// Stores the item and the editor kind derived from its report type; the grids keep their old
// contents until FillGrids runs again. A null item resets the kind to rt_None.
void TFormVeskSelectSTDFormsForReportsEditor::setReportSelectItem(VeskReportSelectItemClass* item) {
  p_Item = item;
  p_Type = item ? ReportItemEditorKind(item->reportType()) : rt_None;
}

void TFormVeskSelectSTDFormsForReportsEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  FillGrids();
}

// Null without a form source, and the callers check for that. The extra pages depend on the report
// kind, the common ones do not.
IVeskFormPageCollection* TFormVeskSelectSTDFormsForReportsEditor::Pages(bool extra) const {
  if (!p_Source) return nullptr;
  return extra ? p_Source->ModuleForms(p_Type) : p_Source->FrontLibrary();
}

// The rows come from one of three places: the report item itself, its sub-items for reactions, or
// the model's members that are marked for the computations and of a type FormsMemberType accepts.
// Item rows carry the item's own report type, which may differ from p_Type, while member rows
// carry p_Type.
void TFormVeskSelectSTDFormsForReportsEditor::FillGrids() {
  p_Rows.clear();
  const bool itemRows = p_Type == rt_LoadCalculation || p_Type == rt_AppendixList;
  lblMembers->setText(itemRows || p_Type == rt_CompReactions ? QStringLiteral("Reports") : QStringLiteral("Members"));
  if (itemRows && p_Item) {
    p_Rows.append({p_Item, p_Item->name(), p_Item->STDSelection(), true, p_Item->reportType()});
  } else if (p_Type == rt_CompReactions && p_Item) {
    for (int i = 1; i <= p_Item->numberOfSelectItems(); ++i) {
      VeskReportSelectItemClass* c = p_Item->GetSelectItem(i);
      p_Rows.append({c, c->name(), c->STDSelection(), true, c->reportType()});
    }
  } else if (p_Model) {
    for (int i = 1; i <= p_Model->numberOfMembers(); ++i) {
      VeskMemberClass* m = p_Model->GetMember(i);
      // printToComps decides whether the member is listed at all; currPrintToComps becomes the
      // print flag of forms added to it later.
      if (m && m->printToComps() && FormsMemberType(m->memberType()))
        p_Rows.append({m, m->markName(), m->STDSelection(), m->currPrintToComps(), p_Type});
    }
  }
  StringGridMembers->setRowCount(int(p_Rows.size()));
  for (int r = 0; r < p_Rows.size(); ++r) SetRowTexts(StringGridMembers, r, {QString::number(r + 1), p_Rows[r].name});
  for (bool extra : {false, true}) {
    QTableWidget* g = extra ? StringGridSTDFormExt : StringGridSTDForm;
    IVeskFormPageCollection* pages = Pages(extra);
    const int n = pages ? pages->numberOfFormPages() : 0;
    g->setRowCount(n);
    for (int i = 1; i <= n; ++i) {
      const IVeskFormPage* page = pages->GetFormPage(i);
      // A missing page still gets its numbered row with a blank name, so that grid row and page
      // number stay in step.
      QStringList texts{QString::number(i), page ? page->pageName() : QString()};
      if (extra) texts << ReportTypeDisplayName(p_Type);
      SetRowTexts(g, i - 1, texts);
    }
  }
  SelectRow(p_Rows.isEmpty() ? -1 : 0);
}

// Null when p_Row is -1 or out of range. The pointer goes into p_Rows and is valid only until
// FillGrids rebuilds that list.
const TFormVeskSelectSTDFormsForReportsEditor::Row* TFormVeskSelectSTDFormsForReportsEditor::CurrentRow() const {
  return p_Row >= 0 && p_Row < p_Rows.size() ? &p_Rows[p_Row] : nullptr;
}

void TFormVeskSelectSTDFormsForReportsEditor::SelectRow(int row) {
  p_Row = row;
  FillSelectionGrid();
}

// Indexes into this result are the middle grid's rows, not positions in the row's list. If the
// list holds types A, B, A and the row's type is A, two entries are shown, and shown row 1 is the
// list's third.
QList<VeskReportSTDSelectionClass*> TFormVeskSelectSTDFormsForReportsEditor::ShownSelections() const {
  QList<VeskReportSTDSelectionClass*> shown;
  const Row* row = CurrentRow();
  for (int i = 1; row && row->list && i <= row->list->numberOfReportSTDSelections(); ++i)
    if (VeskReportSTDSelectionClass* s = row->list->GetReportSTDSelection(i); s->reportType() == row->type)
      shown << s;
  return shown;
}

void TFormVeskSelectSTDFormsForReportsEditor::FillSelectionGrid() {
  const QList<VeskReportSTDSelectionClass*> shown = ShownSelections();
  StringGridSTDSelection->setHorizontalHeaderItem(
      3, new QTableWidgetItem(p_Type == rt_AppendixList ? QStringLiteral("App") : QStringLiteral("Print")));
  // One blank row remains when nothing is shown; a double click on it ends in RemoveSelected,
  // which finds no entry 0 and returns.
  StringGridSTDSelection->setRowCount(std::max<int>(1, shown.size()));
  StringGridSTDSelection->clearContents();
  for (int r = 0; r < shown.size(); ++r) {
    const VeskReportSTDSelectionClass* s = shown[r];
    SetRowTexts(StringGridSTDSelection, r,
                {QString::number(r + 1), s->STDFormName(), s->extraForm() ? QStringLiteral("x") : QString(),
                 p_Type == rt_AppendixList ? ReportTypeDisplayName(s->formReportType())
                                           : (s->printBefore() ? QStringLiteral("Before ") : QStringLiteral("After "))});
  }
}

// The page number counts from 1. It also returns false, changing nothing, when there is no current
// row, no list or no such page.
bool TFormVeskSelectSTDFormsForReportsEditor::AddPage(int page, bool extra) {
  const Row* row = CurrentRow();
  IVeskFormPageCollection* pages = Pages(extra);
  const IVeskFormPage* form = pages ? pages->GetFormPage(page) : nullptr;
  if (!row || !row->list || !form) return false;
  if (row->list->ReportSTDSelectionAlreadyExists(form->pageName(), row->type, extra)) return false;
  VeskReportSTDSelectionClass* s =
      row->list->CreateAndAddReportSTDSelection(form->pageName(), row->type, extra, extra ? p_Type : rt_STD);
  s->setPrintToReport(row->printDefault);
  FillSelectionGrid();
  return true;
}

// Pages already in the list are refused by AddPage and the loop carries on, so a second call adds
// no duplicates.
void TFormVeskSelectSTDFormsForReportsEditor::AddAll(bool extra) {
  IVeskFormPageCollection* pages = Pages(extra);
  for (int i = 1; pages && i <= pages->numberOfFormPages(); ++i) AddPage(i, extra);
}

// A shown entry implies that the row has a list, so the range check also covers a null list.
void TFormVeskSelectSTDFormsForReportsEditor::RemoveSelected(int shownRow) {
  const Row* row = CurrentRow();
  const QList<VeskReportSTDSelectionClass*> shown = ShownSelections();
  if (!row || shownRow < 0 || shownRow >= shown.size()) return;
  row->list->RemoveReportSTDSelection(shown[shownRow]);
  FillSelectionGrid();
}

void TFormVeskSelectSTDFormsForReportsEditor::RemoveAll() {
  // The row's own report: a reaction variant's row clears its own forms.
  if (const Row* row = CurrentRow(); row && row->list) row->list->RemoveAllReportSTDSelection(row->type);
  FillSelectionGrid();
}

// Swaps with the neighbour as shown, which may lie further away in the list when selections of
// other reports stand between them. Moving shown row 0 up gives other = -1 and does nothing.
void TFormVeskSelectSTDFormsForReportsEditor::Move(int shownRow, bool up) {
  const Row* row = CurrentRow();
  const QList<VeskReportSTDSelectionClass*> shown = ShownSelections();
  const int other = up ? shownRow - 1 : shownRow + 1;
  if (!row || shownRow < 0 || shownRow >= shown.size() || other < 0 || other >= shown.size()) return;
  row->list->SwapReportSTDSelections(shown[shownRow], shown[other]);
  FillSelectionGrid();
  // The highlight follows the moved entry, so it can be moved again straight away. This has to
  // come after the refill, which replaces the cells.
  StringGridSTDSelection->setCurrentCell(other, 1);
}
