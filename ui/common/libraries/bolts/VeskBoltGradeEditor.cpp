/*
 * Edits the bolt grades of the bolt library in a grid: name, bolting category and two strengths.
 * GradeOfRow ties a grid row to a grade, and CheckCell writes an accepted edit to that grade and
 * redraws its row. Adding, deleting, sorting and spell checking change the collection and then
 * rebuild the grid with FillGrid, which selects the grade it is given. p_Preset is a grade pointer
 * kept across these steps, so it is cleared or found again when its grade goes. OK runs
 * CheckBeforeClose, sorts the bolt groups and saves before closing.
 */
#include "VeskBoltGradeEditor.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

#include "ConnectionLibraryTypes.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGradeListOrderEditor.h"
#include "VeskColor.h"
#include "VeskEditorsCommand.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"

namespace {
enum { gc_Name = 1, gc_Bolting = 2, gc_Tensile = 3, gc_Yield = 4 };
constexpr double kHighestStrength = 10000;  // MPa
// The order matters: FillRow uses the grade's bolting type as an index into this list, and
// CheckCell turns the chosen index back into the type. A reordered list would show and store the
// wrong category.
const QStringList& BoltingTexts() {
  static const QStringList texts{QStringLiteral("S"), QStringLiteral("TF"), QStringLiteral("TB")};
  return texts;
}
}  // namespace

TFormVeskBoltGradeEditor::TFormVeskBoltGradeEditor(QWidget* parent) : TFormVeskConnectionLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Bolt grade editor"));
  helpKeyword = QStringLiteral("VN_Bolt_Grade_Editor");
  resize(560, 360);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(5);
  StringGrid->SetHeading(gc_Name, QStringLiteral("Grade name"));
  StringGrid->SetHeading(gc_Bolting, QStringLiteral("Bolting\ncategory"));
  StringGrid->SetHeading(gc_Tensile, QStringLiteral("Tensile\nstrength (MPa)"));
  StringGrid->SetHeading(gc_Yield, QStringLiteral("Yield\nstrength (MPa)"));
  StringGrid->SetColumnWidthPx(0, 20);
  for (int c : {gc_Bolting, gc_Tensile, gc_Yield}) StringGrid->SetColumnWidthPx(c, 100);
  StringGrid->SetStretchColumn(gc_Name);
  StringGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CheckCell(e); });
  layout->addWidget(StringGrid, 1);

  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnAdd->setToolTip(QStringLiteral("Add new grade"));
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnCopy->setToolTip(QStringLiteral("Copy current grade"));
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnDelete->setToolTip(QStringLiteral("Delete current grade"));
  btnSort = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSort->setToolTip(QStringLiteral("Sort grades..."));
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setToolTip(QStringLiteral("Do spell check"));
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnSort, btnSpellCheck}) {
    // Keeps Enter in the dialog from pressing one of these buttons.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);

  ppmSort = new QMenu(this);
  const char* sortTexts[] = {"Sort ascending", "Sort descending", "Sort in user order"};
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value and passed on as the sort order, so the texts must stay in
    // the order of the lsi_ values that DisplayOrder returns.
    sortActions[i] = ppmSort->addAction(QLatin1String(sortTexts[i]), this, [this, i] { SortGrades(i); });
    sortActions[i]->setCheckable(true);
  }
  ppmSort->addSeparator();
  ActionEditBoltGradeListOrder =
      ppmSort->addAction(QStringLiteral("Edit bolt grade list order..."), this, [this] { EditBoltGradeListOrder(); });
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);

  connect(btnAdd, &QPushButton::clicked, this, [this] { AddGrade(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddGrade(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteGrade(); });
  connect(btnSort, &QPushButton::clicked, this, [this] {
    // The menu opens at the mouse pointer, also when the button was pressed from the keyboard.
    if (btnSort->isEnabled()) ppmSort->popup(QCursor::pos());
  });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckGrid(); });
  // Copy and Delete depend on the current row, so the buttons are refreshed when it moves.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  // A double click runs the OK checks without closing: nothing is saved.
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] { (void)CheckBeforeClose(); });
}

int TFormVeskBoltGradeEditor::DisplayOrder() const {
  const VeskSystemDataClass* s = veskSystemData();
  return s ? s->systemData.DisplayBoltGradeInOrder : lsi_NameAscending;
}

void TFormVeskBoltGradeEditor::InitialiseControls() {
  TFormVeskConnectionLibraryDialog::InitialiseControls();
  TakeSnapshot(urest_BoltCollection);
  // The same comparison as in SortGrades, so one item at most is checked.
  for (int i = 0; i < 3; ++i) sortActions[i]->setChecked(i == DisplayOrder());
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  // The grades show in the library's order.
  FillGrid(p_Preset);
}

// The one place where a row becomes a grade. Rows count from 0 and grades from 1, so row 0 is
// grade 1. It gives null without a library and for a row outside the list, such as the -1 Qt
// reports when there is no current cell.
VeskBoltGradeClass* TFormVeskBoltGradeEditor::GradeOfRow(int row) const {
  if (!boltCollection || row < 0 || row >= boltCollection->numberOfBoltGrades()) return nullptr;
  return boltCollection->GetBoltGrade(row + 1);
}

VeskBoltGradeClass* TFormVeskBoltGradeEditor::boltGrade() const {
  // During initialisation the grid's current row can't be relied on yet, so the preset grade
  // answers instead.
  return Initialising ? p_Preset : GradeOfRow(StringGrid->currentRow());
}

void TFormVeskBoltGradeEditor::FillRow(int row) {
  const VeskBoltGradeClass* g = GradeOfRow(row);
  if (!g) return;
  StringGrid->SetTextCell(row, gc_Name, g->name());
  // Misspelt words are marked without a dialog.
  if (QTableWidgetItem* item = StringGrid->item(row, gc_Name)) {
    // Without a spelling function no name is marked, and the underline is taken off again.
    const bool wrong = spelling.Misspelt && spelling.Misspelt(g->name());
    if (wrong) StringGrid->SetCellColors(row, gc_Name, QColor(), QColor(Qt::red));
    QFont f = item->font();
    f.setUnderline(wrong);
    item->setFont(f);
  }
  // The bolting type is passed as the index of the entry to show.
  StringGrid->SetDropDownCell(row, gc_Bolting, BoltingTexts(), int(g->boltingType()));
  const VeskSystemDataClass* s = veskSystemData();
  const int columns[] = {gc_Tensile, gc_Yield};
  const double values[] = {g->tensileStrength(), g->yieldStrength()};
  for (int i = 0; i < 2; ++i) {
    StringGrid->SetTextCell(row, columns[i], QString::number(values[i], 'f', 2));
    // A strength not yet given stands out until it is.
    if (!(values[i] > 0) && s)
      StringGrid->SetCellColors(row, columns[i], TColorToQColor(s->systemData.ErrorColor),
                                TColorToQColor(s->systemData.ErrorFontColor));
  }
}

void TFormVeskBoltGradeEditor::FillGrid(const VeskBoltGradeClass* current) {
  const int n = boltCollection ? boltCollection->numberOfBoltGrades() : 0;
  StringGrid->SetDataRowCount(n);
  // Row 0 is selected when the wanted grade is null or no longer in the list.
  int currentRow = 0;
  for (int r = 0; r < n; ++r) {
    FillRow(r);
    if (GradeOfRow(r) == current) currentRow = r;
  }
  // The grid allows a block of cells to be selected, so an old block is cleared before the single
  // cell is chosen.
  StringGrid->clearSelection();
  if (n > 0) StringGrid->SelectCell(currentRow, gc_Name);
  // Called directly because the buttons also depend on the number of grades, which can change
  // while the current cell stays where it is.
  UpdateActions();
}

void TFormVeskBoltGradeEditor::UpdateActions() {
  const bool onGrade = GradeOfRow(StringGrid->currentRow()) != nullptr;
  // Sorting needs two grades or more, the spell check at least one.
  const int n = boltCollection ? boltCollection->numberOfBoltGrades() : 0;
  btnAdd->setEnabled(boltCollection != nullptr);
  btnCopy->setEnabled(onGrade);
  btnDelete->setEnabled(onGrade);
  btnSort->setEnabled(n > 1);
  btnSpellCheck->setEnabled(n > 0);
}

// Writes the edit to the grade before accepting it. A refusal leaves the stored value as it was;
// an accepted edit redraws the row from the grade, so a strength typed as 800 appears as 800.00.
TVeskCellVerdict TFormVeskBoltGradeEditor::CheckCell(const TVeskCellEdit& edit) {
  VeskBoltGradeClass* g = GradeOfRow(edit.Row);
  if (!g) return TVeskCellVerdict::Refuse();
  switch (edit.Column) {
    case gc_Name: {
      const QString name = edit.Text.trimmed();
      if (name.isEmpty()) return TVeskCellVerdict::Refuse(QStringLiteral("No bolt grade name has been entered"));
      // The grade is passed along with the name so that its own current name need not count as a
      // duplicate.
      if (boltCollection->BoltGradeNameAlreadyExists(name, g))
        return TVeskCellVerdict::Refuse(QStringLiteral("The bolt grade name '") + name +
                                        QStringLiteral("' already exists in the list."));
      // Confirming a name unchanged, or with just spaces added around it, does not mark the
      // library as modified.
      if (name != g->name()) {
        g->setName(name);
        boltCollection->SetModified();
      }
      break;
    }
    case gc_Bolting:
      // The index is checked before the cast, so a text outside the list, with index -1, never
      // becomes a bolting type.
      if (edit.Index < 0 || edit.Index >= BoltingTexts().size()) return TVeskCellVerdict::Refuse();
      g->setBoltingType(BoltingTypeSet(edit.Index));
      break;
    case gc_Tensile:
    case gc_Yield: {
      double value = 0;
      // The upper limit is included: 10000 is accepted, while 0 and 10000.5 are refused. Writing
      // the test as not greater than 0 refuses a value that is not a number too.
      if (!ReadVeskNumber(edit.Text, value) || !(value > 0) || value > kHighestStrength)
        return TVeskCellVerdict::Refuse(
            QStringLiteral("The value entered must be greater than 0 and less or equal 10000."));
      if (edit.Column == gc_Tensile)
        g->setTensileStrength(value);
      else
        g->setYieldStrength(value);
      break;
    }
    default:
      return TVeskCellVerdict::Refuse();
  }
  FillRow(edit.Row);
  return TVeskCellVerdict::Accept();
}

void TFormVeskBoltGradeEditor::AddGrade(bool copy) {
  VeskBoltGradeClass* source = copy ? GradeOfRow(StringGrid->currentRow()) : nullptr;
  // Copying without a current grade does nothing; adding needs just the library.
  if (!boltCollection || (copy && !source)) return;
  StringGrid->CancelEditing();
  // The free name is found before the new grade exists, so its own empty
  // name takes no number.
  const QString name = boltCollection->GetNextBoltGradeName(source ? source->name() : QStringLiteral("Bolt grade"));
  VeskBoltGradeClass* added = boltCollection->CreateAndAddBoltGrade();
  if (source) source->PastePropertiesTo(added, false);
  // Set after the paste, so the new grade ends with the free name and not with anything taken from
  // the source.
  added->setName(name);
  boltCollection->SetModified();
  // The new grade is found by its pointer, so it is selected wherever the collection placed it.
  FillGrid(added);
  StringGrid->setFocus();
}

void TFormVeskBoltGradeEditor::DeleteGrade() {
  VeskBoltGradeClass* g = GradeOfRow(StringGrid->currentRow());
  // Asked before anything changes, so a declined question leaves grid and library alone.
  if (!g || !ConfirmDeletion(QStringLiteral("the selected bolt grade?"))) return;
  StringGrid->CancelEditing();
  const int row = StringGrid->currentRow();
  // The preset grade is freed with it: nothing may read it afterwards.
  if (g == p_Preset) p_Preset = nullptr;
  boltCollection->RemoveBoltGrade(g);
  boltCollection->SetModified();
  // Selects the grade that moved into the row, or the one above when the last was deleted:
  // deleting row 2 of three gives min(2, 1) = 1. For an emptied list the row is -1, GradeOfRow
  // gives null and FillGrid selects nothing.
  FillGrid(GradeOfRow(std::min(row, boltCollection->numberOfBoltGrades() - 1)));
}

void TFormVeskBoltGradeEditor::SortGrades(int order) {
  // The order is kept in the settings even when there is no library to sort.
  if (VeskSystemDataClass* s = veskSystemData()) s->systemData.DisplayBoltGradeInOrder = order;
  for (int i = 0; i < 3; ++i) sortActions[i]->setChecked(i == order);
  StringGrid->CancelEditing();
  if (boltCollection) boltCollection->SortBoltGrades(order);
  // The selection goes to the preset grade, or to the first row when there is none, and not to the
  // row that was current before.
  FillGrid(p_Preset);
}

void TFormVeskBoltGradeEditor::EditBoltGradeListOrder() {
  StringGrid->CancelEditing();
  const VeskBoltGradeClass* g = GradeOfRow(StringGrid->currentRow());
  // The name is kept, not the pointer, because RetakeItems looks the grade up again in a
  // collection whose grades may have been replaced.
  p_HeldName = g ? g->name() : QString();
  // Read before the child dialog runs, while p_Preset still points to a living grade.
  const QString presetName = p_Preset ? p_Preset->name() : QString();
  TFormVeskBoltGradeListOrderEditor dialog(this);
  const bool ok = RunChildDialog(dialog) == QDialog::Accepted;
  if (!ok) {
    // The preset is a grade of the restored library too, found by name.
    p_Preset = boltCollection ? boltCollection->GetBoltGradeByName(presetName) : nullptr;
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Accepting the new list order also makes user order the current one, in the settings, the menu
  // and the grid.
  SortGrades(lsi_UserOrder);
  QApplication::restoreOverrideCursor();
}

void TFormVeskBoltGradeEditor::RetakeItems() {
  // An unknown name gives null and FillGrid then selects the first row.
  FillGrid(boltCollection ? boltCollection->GetBoltGradeByName(p_HeldName) : nullptr);
}

void TFormVeskBoltGradeEditor::SpellCheckGrid() {
  const int n = boltCollection ? boltCollection->numberOfBoltGrades() : 0;
  if (n == 0 || !spelling.CheckTexts) return;
  StringGrid->CancelEditing();
  QStringList names;
  // Grade i is at position i - 1 in both the list sent and the list returned, which is how
  // corrections find their grade.
  for (int i = 1; i <= n; ++i) names << boltCollection->GetBoltGrade(i)->name();
  const QStringList checked = spelling.CheckTexts(this, names, true);
  // A shorter answer ends the loop early and the remaining grades keep their names.
  for (int i = 1; i <= n && i - 1 < checked.size(); ++i) {
    VeskBoltGradeClass* g = boltCollection->GetBoltGrade(i);
    const QString name = checked.at(i - 1).trimmed();
    // A correction that empties a name or takes another's is not stored.
    if (name != g->name() && !name.isEmpty() && !boltCollection->BoltGradeNameAlreadyExists(name, g)) {
      g->setName(name);
      boltCollection->SetModified();
    }
  }
  const int row = StringGrid->currentRow();
  // Corrections change names but not the order, so the same row still holds the same grade.
  FillGrid(GradeOfRow(row));
}

// True means the dialog may close. Also run by a double click in the grid, which ignores the
// answer, so nothing here may save or close by itself.
bool TFormVeskBoltGradeEditor::CheckBeforeClose() {
  StringGrid->CancelEditing();
  const VeskSystemDataClass* s = veskSystemData();
  // The spell check comes before the validation, so the corrected names are the ones validated.
  if (s && s->systemData.DoSpellCheck && boltCollection && boltCollection->numberOfBoltGrades() > 0) SpellCheckGrid();
  if (!boltCollection) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  if (boltCollection->ValidateAllGradeData(this, &dimmer, true)) return true;
  // Invalid grades do not block closing by themselves: the answer of CloseAnyway decides.
  return CloseAnyway();
}

void TFormVeskBoltGradeEditor::ActionOKExecute() {
  if (!CheckBeforeClose()) {
    // The flag is reset and its change handled before returning, so a refused close leaves the
    // dialog open with validation in force.
    ignoreValidate = false;
    DoOnIgnoreValidateChanged();
    return;
  }
  // The bolt groups are put into their display order before saving, so the library is saved with
  // the groups in that order.
  if (boltCollection && veskSystemData())
    boltCollection->SortBoltGroups(veskSystemData()->systemData.DisplayBoltGroupInOrder);
  // When the save does not succeed the base class is not reached and the dialog stays open.
  if (!SaveLibraryAtOK(svk_Bolts)) return;
  TFormVeskBaseEditor::ActionOKExecute();
}
