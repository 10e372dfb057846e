/*
 * Edits the treatments of one material family in a grid, with the naming, cost and description
 * rules kept in VeskTreatmentListEditing, apart from the dialog. A cell edit passes through the
 * check set in the constructor, which calls those rules, then redraws the row and its spelling
 * marks. Adding, deleting, sorting and spell checking change the library first and then call
 * FillGrid, so the grid is a view of the library and holds no data of its own. Grid rows count
 * from 0 and treatments from 1. OK runs the optional spell check before the materials' treatment
 * list is updated.
 */
#include "VeskTreatmentEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskCellGrid.h"
#include "VeskCommonDataModule.h"
#include "VeskMemoCellDelegate.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"
#include "VeskTreatment.h"

// ---- rules ----

VeskTreatmentClass* VeskTreatmentListEditing::Add() {
  // The free name is looked up before the new treatment joins the list, so the search sees just
  // the names already there.
  const QString name = p_Library.GetNextTreatmentName(QStringLiteral("T "));
  VeskTreatmentClass* t = p_Library.CreateAndAddTreatment();
  if (t) t->setName(name);
  return t;
}

VeskTreatmentClass* VeskTreatmentListEditing::Copy(VeskTreatmentClass* source) {
  if (!source) return nullptr;
  const QString name = p_Library.GetNextTreatmentName(source->name());
  VeskTreatmentClass* t = p_Library.CreateAndAddTreatment();
  if (!t) return nullptr;
  // The name is set after the paste, so the copy ends with its own free name whatever the paste
  // wrote.
  source->PastePropertiesTo(t, true);
  t->setName(name);
  return t;
}

void VeskTreatmentListEditing::Delete(VeskTreatmentClass* treatment) { p_Library.RemoveTreatment(treatment); }

// An empty result means the name was accepted. The treatment is handed to the duplicate test along
// with the name, so that keeping its own name need not count as a clash. With a null treatment the
// text is checked but nothing is stored.
QString VeskTreatmentListEditing::Rename(VeskTreatmentClass* treatment, const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("The treatment name can no be empty string.");
  if (p_Library.TreatmentNameAlreadyExists(name, treatment))
    return QStringLiteral("The treatment name '") + name + QStringLiteral("' already exists.");
  if (treatment) treatment->setName(name);
  return QString();
}

namespace {
const char* const kTreatmentCostHeadings[] = {"$/m", "$/m2", "$/m3", "$/tonne"};
}

QString VeskTreatmentListEditing::EncodedDescription(const QString& text) {
  // Descriptions are stored with their line breaks marked, as they are read.
  QString stored = text;
  // CR LF is replaced before a lone LF. In the other order "a\r\nb" would keep a stray CR before
  // the mark; this way both "a\r\nb" and "a\nb" become "a#13#10b".
  stored.replace(QStringLiteral("\r\n"), QStringLiteral("#13#10")).replace(QLatin1Char('\n'), QStringLiteral("#13#10"));
  // The limit applies to the marked text, where a line break takes six characters.
  return stored.left(255);
}

// The treatment must not be null, unlike in SetCost.
double VeskTreatmentListEditing::CostOf(const VeskTreatmentClass* t, int cost) {
  switch (cost) {
    case 0: return t->costPerMeter();
    case 1: return t->costPerMeter2();
    case 2: return t->costPerMeter3();
    default: return t->costPerTonne();
  }
}

QString VeskTreatmentListEditing::SetCost(VeskTreatmentClass* t, int cost, const QString& text) {
  double value = 0;
  // The text is read before the treatment is looked at, so a bad number is refused even without a
  // treatment, and the stored cost is untouched.
  if (!ReadVeskNumber(text.trimmed(), value))
    return QStringLiteral("The value for ") + QString::fromLatin1(kTreatmentCostHeadings[std::clamp(cost, 0, 3)]) +
           QStringLiteral(" must be a number.");
  if (!t) return QString();
  switch (cost) {
    case 0: t->setCostPerMeter(value); break;
    case 1: t->setCostPerMeter2(value); break;
    case 2: t->setCostPerMeter3(value); break;
    default: t->setCostPerTonne(value); break;
  }
  return QString();
}

// ---- spelling ----

VeskGridSpelling VeskGridSpelling::Live() {
  // The two functions are independent members, so either can be replaced or left empty; the dialog
  // tests each one before calling it.
  VeskGridSpelling s;
  s.CheckTexts = [](QWidget* owner, const QStringList& texts, bool explicitCheck) {
    return SpellCheckTexts(owner, texts, explicitCheck);
  };
  s.Misspelt = [](const QString& text) {
    const TVeskSpellChecker* checker = VeskLiveSpellChecker();
    // Without a live checker no text counts as misspelt, so no cell is marked.
    return checker && !checker->CheckText(text).isEmpty();
  };
  return s;
}

namespace {
// The cost columns follow these two: column 3 + c shows cost c, so $/m is column 3 and $/tonne
// column 6.
enum { tc_Name = 1, tc_Description = 2 };
// Decoded descriptions break their lines with CR LF; the grid and the memo
// show plain line breaks.
QString ShownDescription(const VeskTreatmentClass* t) {
  // The counterpart of EncodedDescription for display. The spell check compares against this form
  // too, so both sides use the same line breaks.
  return t->GetDecodedDescription().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

// ---- dialog ----

TFormVeskTreatmentEditor::TFormVeskTreatmentEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  asksOnCancel = false;
  helpKeyword = QStringLiteral("Treatment_Definitions");
  resize(640, 380);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(7);
  const char* const headings[] = {"", "Name", "Description", "$/m", "$/m2", "$/m3", "$/tonne"};
  // A width of 0 means none is set: the description column stretches over the space that is left.
  const int widths[] = {20, 80, 0, 45, 45, 45, 55};
  for (int c = 1; c < 7; ++c) {
    StringGrid->SetHeading(c, QString::fromLatin1(headings[c]));
    if (widths[c]) StringGrid->SetColumnWidthPx(c, widths[c]);
  }
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetStretchColumn(2);
  StringGrid->setItemDelegateForColumn(tc_Description, new VeskMemoCellDelegate(StringGrid, QSize(300, 180)));
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnSortAsc = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAsc->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDes = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDes->setToolTip(QStringLiteral("Sort descending"));
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Check spelling"));
  // Without this, Enter in the dialog could press one of these push buttons, since buttons in a
  // QDialog are auto-default.
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete}) buttons->addWidget(b), b->setAutoDefault(false);
  buttons->addStretch(1);
  for (QPushButton* b : {btnSortAsc, btnSortDes, btnSpellCheck}) buttons->addWidget(b), b->setAutoDefault(false);
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddTreatment(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddTreatment(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteTreatment(); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { SortTreatments(0); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { SortTreatments(1); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckGrid(true); });
  // Copy, Delete and Spelling depend on the current row, so the buttons are refreshed when it
  // moves.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  // The edit is written to the library here, before the verdict is returned. The row is checked
  // against the library's count first, so an edit outside the list is refused without a message.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    VeskTreatmentClass* t = e.Row >= 0 && e.Row < libraryOfFamily().numberOfTreatments()
                                ? libraryOfFamily().GetTreatment(e.Row + 1)
                                : nullptr;
    if (!t) return TVeskCellVerdict::Refuse();
    QString refusal;
    if (e.Column == 1)
      refusal = editing().Rename(t, e.Text);
    else if (e.Column == 2)
      t->setDescription(VeskTreatmentListEditing::EncodedDescription(e.Text));
    else
      refusal = editing().SetCost(t, e.Column - 3, e.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    // The row is drawn again from the stored values, so a name appears trimmed and a cost of 2.5
    // appears as 2.50.
    FillTreatmentRow(e.Row, t);
    MarkMisspeltCells();
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskTreatmentEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  const char* const captions[] = {"Timber treatment editor", "Steel treatment editor", "Concrete treatment editor"};
  // The material type is the index into the captions, so it must be 0, 1 or 2, in the order
  // timber, steel, concrete.
  setWindowTitle(QString::fromLatin1(captions[spanMaterialType]));
  // The snapshot is taken before the grid is filled, so it holds the treatments as they were
  // before any edit made here.
  TakeSnapshot(libraryOfFamily().treatmentsUndoKind());
  FillGrid();
  ShowLibraryState();
}

// The row must already exist in the grid. In a read-only library the same texts go into cells that
// can't be edited.
void TFormVeskTreatmentEditor::FillTreatmentRow(int row, VeskTreatmentClass* t) {
  const bool editable = !libraryReadOnly();
  auto cell = [&](int column, const QString& text) {
    if (editable)
      StringGrid->SetTextCell(row, column, text);
    else
      StringGrid->SetReadOnlyCell(row, column, text);
  };
  cell(1, t->name());
  cell(2, ShownDescription(t));
  for (int c = 0; c < 4; ++c) {
    cell(3 + c, VeskTreatmentListEditing::CostText(VeskTreatmentListEditing::CostOf(t, c)));
    StringGrid->SetCellAlignment(row, 3 + c, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void TFormVeskTreatmentEditor::FillGrid() {
  const VeskLibraryOfFamily library = libraryOfFamily();
  // The row count is set first because FillTreatmentRow writes into existing rows.
  StringGrid->SetDataRowCount(library.numberOfTreatments());
  for (int i = 1; i <= library.numberOfTreatments(); ++i) FillTreatmentRow(i - 1, library.GetTreatment(i));
  MarkMisspeltCells();
  UpdateActions();
}

// Goes over the whole grid and sets colour and underline both ways, so a corrected word loses its
// marks. It reads the cell texts, so it must run after the rows are filled.
void TFormVeskTreatmentEditor::MarkMisspeltCells() {
  const int n = libraryOfFamily().numberOfTreatments();
  for (int r = 0; r < n; ++r)
    for (int c : {tc_Name, tc_Description}) {
      QTableWidgetItem* item = StringGrid->item(r, c);
      if (!item) continue;
      const bool wrong = spelling.Misspelt && spelling.Misspelt(item->text());
      StringGrid->SetCellColors(r, c, QColor(), wrong ? QColor(Qt::red) : QColor());
      QFont f = item->font();
      f.setUnderline(wrong);
      item->setFont(f);
    }
}

bool TFormVeskTreatmentEditor::CellMarkedMisspelt(int row, int column) const {
  const QTableWidgetItem* item = StringGrid->item(row, column);
  // Both marks are needed: red or underlined text alone does not count as misspelt.
  return item && item->font().underline() && item->foreground().color() == QColor(Qt::red);
}

void TFormVeskTreatmentEditor::SpellCheckGrid(bool explicitCheck) {
  VeskLibraryOfFamily library = libraryOfFamily();
  const int n = library.numberOfTreatments();
  if (n == 0 || libraryReadOnly() || !spelling.CheckTexts) return;
  // An open cell editor is closed first, so it can't write an old text over a correction or
  // outlive the refill.
  StringGrid->CancelEditing();
  QStringList texts;
  // Names and descriptions alternate: treatment i has its name at 2i - 2 and its description at 2i
  // - 1. Treatment 2 is at positions 2 and 3.
  for (int i = 1; i <= n; ++i) texts << library.GetTreatment(i)->name() << ShownDescription(library.GetTreatment(i));
  const QStringList checked = spelling.CheckTexts(this, texts, explicitCheck);
  // The second condition stops at the first treatment whose pair is incomplete, so a shorter or
  // empty answer leaves the remaining treatments as they were.
  for (int i = 1; i <= n && 2 * i - 1 < checked.size(); ++i) {
    VeskTreatmentClass* t = library.GetTreatment(i);
    // A correction that empties a name or takes another's is not stored.
    if (checked.at(2 * i - 2) != t->name()) (void)editing().Rename(t, checked.at(2 * i - 2));
    // Compared with the text that was sent, not the stored one, so an unchanged description is not
    // encoded and written again.
    if (checked.at(2 * i - 1) != texts.at(2 * i - 1))
      t->setDescription(VeskTreatmentListEditing::EncodedDescription(checked.at(2 * i - 1)));
  }
  // The position is read before FillGrid and restored after it. The column is at least 1, since
  // column 0 holds no data.
  const int row = StringGrid->currentRow();
  const int column = StringGrid->currentColumn();
  FillGrid();
  if (row >= 0 && row < n) StringGrid->SelectCell(row, std::max(1, column));
}

VeskTreatmentClass* TFormVeskTreatmentEditor::GetSelectedTreatment() const {
  const int row = StringGrid->currentRow();
  const VeskLibraryOfFamily library = libraryOfFamily();
  // Without a current cell Qt gives row -1, which ends as null here.
  return row >= 0 && row < library.numberOfTreatments() ? library.GetTreatment(row + 1) : nullptr;
}

void TFormVeskTreatmentEditor::UpdateActions() {
  // The library is asked for its read-only state only when there is a material collection.
  const bool editable = materialCollection && !libraryReadOnly();
  const bool selected = GetSelectedTreatment() != nullptr;
  btnAdd->setEnabled(editable);
  btnCopy->setEnabled(editable && selected);
  btnDelete->setEnabled(editable && selected);
  btnSortAsc->setEnabled(editable && editing().canSort());
  btnSortDes->setEnabled(editable && editing().canSort());
  btnSpellCheck->setEnabled(editable && selected);
}

void TFormVeskTreatmentEditor::AddTreatment(bool copy) {
  if (libraryReadOnly()) return;
  // Copy returns null when nothing is selected, and the method then ends without touching the
  // grid.
  VeskTreatmentClass* t = copy ? editing().Copy(GetSelectedTreatment()) : editing().Add();
  if (!t) return;
  FillGrid();
  // Relies on the new treatment being the last in the list: with five treatments it is row 4.
  StringGrid->SelectCell(libraryOfFamily().numberOfTreatments() - 1, 1);
  StringGrid->setFocus();
  UpdateActions();
}

void TFormVeskTreatmentEditor::DeleteTreatment() {
  VeskTreatmentClass* t = GetSelectedTreatment();
  if (!t || libraryReadOnly()) return;
  if (!ConfirmDeletion(QStringLiteral("the selected treatment?"))) return;
  // The row is read before the refill, because the treatment it belonged to is gone afterwards.
  const int row = StringGrid->currentRow();
  editing().Delete(t);
  FillGrid();
  const int n = libraryOfFamily().numberOfTreatments();
  // The selection stays at the same row, or moves up when the last one was deleted: deleting row 4
  // of five leaves n = 4 and selects row 3. An emptied list selects nothing.
  if (n > 0) StringGrid->SelectCell(std::min(row, n - 1), 1);
  UpdateActions();
}

void TFormVeskTreatmentEditor::SortTreatments(int order) {
  // Sorting needs at least two treatments. The test is repeated here because the method can be
  // called without its button.
  if (!editing().canSort() || libraryReadOnly()) return;
  libraryOfFamily().SortTreatments(order);
  FillGrid();
}

void TFormVeskTreatmentEditor::DisableEdits() {
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSortAsc, btnSortDes, btnSpellCheck}) b->setEnabled(false);
}

void TFormVeskTreatmentEditor::ActionOKExecute() {
  const VeskSystemDataClass* s = veskSystemData();
  // The spell check can rename treatments, so it comes before the materials' treatment list is
  // updated. False marks it as not asked for by the user.
  if (s && s->systemData.DoSpellCheck) SpellCheckGrid(false);
  VeskLibraryOfFamily library = libraryOfFamily();
  // Done only for a changed, writable library, and before the base class carries out its part of
  // OK.
  if (library.modified() && !library.readOnly()) library.UpdateMaterialsTreatmentList();
  TFormVeskLibraryDialog::ActionOKExecute();
}
