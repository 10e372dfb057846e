/*
 * Shows a wall's bracings or openings as rows of a cell grid and writes accepted edits straight
 * into the wall's elements. Rows count from 0 and elements from 1, so row r stands for element(r +
 * 1). A cell edit goes through CellChanged, which sets the element, refills its row and calls
 * Changed; the buttons and the fastener menu change the wall in the same way and end in Changed
 * too. Changed hands a recalculate flag to the owner's onChanged. The type, fastener and stud rule
 * dialogs are callbacks set by the owner, and an unset one makes its action do nothing.
 */
#include "VeskBracingWallVoidGrid.h"

#include <QAbstractSpinBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyle>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

#include "VeskBaseEmptyEditor.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModel.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskCellGrid.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskSystemData.h"
#include "VeskWallVoidGridRules.h"

namespace {

// Two decimals for whole numbers too: 12.5 shows as 12.50 and 0 as 0.00.
QString Decimal2(double value) { return QString::asprintf("%.2f", value); }

// Background of the cells that show a result or a value not open to typing.
const QColor kShaded(0xF0, 0xF0, 0xF0);

QPushButton* NewButton(QWidget* parent, const QString& caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // A click then leaves the keyboard focus where it was, so the arrow keys go on working in the
  // grid.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The spin editor of an X, L, Y or H cell. Its text stays as typed until
// the cell is left, so that the grid's check refuses what is out of range
// with its message; only the arrows (and Up, Down) step, within the limits,
// and apply the new value at once.
class TVoidSpinEditor : public QAbstractSpinBox {
 public:
  TVoidSpinEditor(QWidget* parent, const VoidSpin& spin) : QAbstractSpinBox(parent), p_Spin(spin) {
    setFrame(false);
  }
  // Both are set by the delegate: onStep commits a stepped value, stored reads what the cell holds
  // now. Left unset, stepBy passes the minimum as the stored value and commits nothing.
  std::function<void()> onStep;
  std::function<std::int32_t()> stored;
  const VoidSpin& spin() const { return p_Spin; }
  // Selected, as a spin box leaves it: a key typed next replaces it.
  void SetText(const QString& text) {
    lineEdit()->setText(text);
    lineEdit()->selectAll();
  }
  void stepBy(int steps) override {
    // The cell's stored value goes along with the typed text, since that text may be empty or no
    // number when an arrow is pressed.
    SetText(QString::number(SpunVoidValue(p_Spin, text(), stored ? stored() : p_Spin.minimum, steps)));
    if (onStep) onStep();
  }

 protected:
  StepEnabled stepEnabled() const override {
    std::int32_t value = 0;
    // Text that is no whole number keeps both arrows on, so that a step can still be made from it.
    // Otherwise each limit switches off its own arrow: with limits 0 to 100, the value 100 leaves
    // down alone, and so does a typed 150.
    if (!ReadVeskWholeNumber(text().trimmed(), value)) return StepUpEnabled | StepDownEnabled;
    StepEnabled enabled = StepNone;
    if (value < p_Spin.maximum) enabled |= StepUpEnabled;
    if (value > p_Spin.minimum) enabled |= StepDownEnabled;
    return enabled;
  }

 private:
  VoidSpin p_Spin;
};

// One delegate serves one column: p_Cell tells which of the four sizes it edits, and the element
// of the row supplies the limits and step as the editor opens.
class TVoidSpinDelegate : public QStyledItemDelegate {
 public:
  TVoidSpinDelegate(TFrameVeskBracingWallVoidGrid* frame, VoidSpinCell cell)
      : QStyledItemDelegate(frame), p_Frame(frame), p_Cell(cell) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    VeskBracingVoidClass* e = p_Frame->element(index.row() + 1);
    // A row without an element gets a plain line edit, which the two data methods below handle in
    // their second branch.
    if (!e) return new QLineEdit(parent);
    // Shift held as the editor opens gives the fine step of X and Y.
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    auto* editor = new TVoidSpinEditor(parent, VoidSpinOf(*e, p_Cell, shift));
    TVeskCellGrid* grid = p_Frame->grid;
    // A persistent index follows its cell when rows are inserted or removed and turns invalid when
    // the row goes. The callbacks below run long after this call, so they test it before use; a
    // plain QModelIndex must not be kept that long.
    const QPersistentModelIndex cell(index);
    // Reads the cell anew at each step rather than keeping one value, so it follows what earlier
    // steps have committed. A vanished cell or a text that is no whole number gives 0.
    editor->stored = [grid, cell] {
      std::int32_t value = 0;
      return cell.isValid() && ReadVeskWholeNumber(grid->CellText(cell.row(), cell.column()), value) ? value : 0;
    };
    // The editor holds this callback itself, so the captured editor pointer lives as long as the
    // callback can be called.
    editor->onStep = [grid, cell, editor] {
      if (cell.isValid()) grid->CommitFromEditor(cell, editor->text(), -1);
    };
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = index.data(Qt::DisplayRole).toString();
    // TVoidSpinEditor has no Q_OBJECT macro, so qobject_cast cannot single it out and dynamic_cast
    // is used instead.
    if (auto* spin = dynamic_cast<TVoidSpinEditor*>(editor))
      spin->SetText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(text);
  }
  // Hands the text to the grid instead of writing to the model, so that CellChanged can check it
  // and set the element. The base class would change the model's text directly and leave the wall
  // as it was.
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    if (auto* spin = dynamic_cast<TVoidSpinEditor*>(editor))
      p_Frame->grid->CommitFromEditor(index, spin->text(), -1);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      p_Frame->grid->CommitFromEditor(index, line->text(), -1);
  }

 private:
  TFrameVeskBracingWallVoidGrid* p_Frame;
  VoidSpinCell p_Cell;
};

}  // namespace

// The kind is fixed here and decides the columns, the wall's list and the library's list used from
// then on. No wall is bound yet, so count() stays 0 until Initialise.
TFrameVeskBracingWallVoidGrid::TFrameVeskBracingWallVoidGrid(bool bracings, QWidget* parent)
    : QWidget(parent), p_Bracings(bracings) {
  setObjectName(bracings ? QStringLiteral("tsBracings") : QStringLiteral("tsOpenings"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(2, 2, 2, 2);
  grid = new TVeskCellGrid(this);
  grid->setObjectName(bracings ? QStringLiteral("BracingsStringGrid") : QStringLiteral("OpeningsStringGrid"));
  v->addWidget(grid, 1);
  auto* buttons = new QHBoxLayout();
  btnAdd = NewButton(this, QStringLiteral("Add"), "btnAdd");
  btnEdit = NewButton(this, QStringLiteral("Edit"), "btnEdit");
  btnCopy = NewButton(this, QStringLiteral("Copy"), "btnCopy");
  btnDelete = NewButton(this, QStringLiteral("Delete"), "btnDelete");
  btnFastener = NewButton(this, QStringLiteral("Fastener"), "btnFastener");
  btnFastLabels = NewButton(this, QStringLiteral("Fast labels"), "btnFastLabels");
  for (QPushButton* b : {btnAdd, btnEdit, btnCopy, btnDelete, btnFastener, btnFastLabels}) buttons->addWidget(b);
  // On the bracings page btnAddStuds stays null, which is why EnableButtons tests it first.
  if (!bracings) {
    btnAddStuds = NewButton(this, QStringLiteral("Add studs"), "btnAddOpeningStudSpan");
    buttons->addWidget(btnAddStuds);
    connect(btnAddStuds, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::AddOpeningStudSpan);
  }
  buttons->addStretch(1);
  v->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::Add);
  connect(btnEdit, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::EditType);
  connect(btnCopy, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::Copy);
  connect(btnDelete, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::Delete);
  connect(btnFastener, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::EditFastener);
  connect(btnFastLabels, &QPushButton::clicked, this, &TFrameVeskBracingWallVoidGrid::EditFastenerLabels);
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int, int column) {
    // td is the TD column: 13 for bracings, 9 for openings. A double click on 11, 13 or 14 of the
    // bracings, or on 7 or 9 of the openings, opens the fastener choice; the label column between
    // them (12 or 8) opens the label editor.
    const int td = columnLabel() + 1;
    if (column == columnTDf() || column == td || (p_Bracings && column == td + 1)) EditFastener();
    if (column == columnLabel()) EditFastenerLabels();
  });
  grid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  // A Qt view does not take ownership of a column's delegate; the frame, passed as parent, deletes
  // them.
  grid->setItemDelegateForColumn(columnX(), new TVoidSpinDelegate(this, VoidSpinCell::vs_X));
  grid->setItemDelegateForColumn(columnL(), new TVoidSpinDelegate(this, VoidSpinCell::vs_L));
  grid->setItemDelegateForColumn(columnY(), new TVoidSpinDelegate(this, VoidSpinCell::vs_Y));
  grid->setItemDelegateForColumn(columnH(), new TVoidSpinDelegate(this, VoidSpinCell::vs_H));
  // The capacity heading and the buttons follow each move of the current cell, but the wall's
  // selection changes only with the row. Stepping sideways along one row therefore causes no
  // redraw.
  connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
    UpdateCapacityTitle();
    EnableButtons();
    if (row != previous) SelectRow(row);
  });
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid, &QWidget::customContextMenuRequested, this, &TFrameVeskBracingWallVoidGrid::ShowFastenerMenu);
  SetGridHeader();
}

void TFrameVeskBracingWallVoidGrid::Initialise(VeskBracingModelClass* plan, VeskBracingWallDataClass* wall,
                                               VeskBracingCommonDataCollectionClass* library,
                                               const VeskSystemDataClass* settings) {
  // The pointers are kept, not copied, so what they point to has to outlive its use here. A null
  // wall gives an empty grid, a null library no types, and null settings make Delete ask first.
  p_Plan = plan;
  p_Wall = wall;
  p_Library = library;
  p_Settings = settings;
  grid->SetMessageSettings(nullptr, QStringLiteral("Wall_Detail_Editor"));
  // Filling selects a row, which can reach onChanged through currentCellChanged. An owner that
  // sets onChanged earlier must be ready for a call during Initialise.
  FillGrid();
}

int TFrameVeskBracingWallVoidGrid::count() const {
  if (!p_Wall) return 0;
  return p_Bracings ? p_Wall->numberOfWallBracings() : p_Wall->numberOfWallOpenings();
}

// Takes a 1-based number and gives null outside 1 to count(). A caller may thus pass row + 1
// without a check: no current row is -1, which becomes 0 and finds nothing.
VeskBracingVoidClass* TFrameVeskBracingWallVoidGrid::element(int i) const {
  if (!p_Wall || i < 1 || i > count()) return nullptr;
  if (p_Bracings) return p_Wall->GetWallBracing(i);
  return p_Wall->GetWallOpening(i);
}

int TFrameVeskBracingWallVoidGrid::typeCount() const {
  if (!p_Library) return 0;
  return p_Bracings ? p_Library->numberOfWallBracings() : p_Library->numberOfWallOpenings();
}

// Keeps the library's order, so list index k stands for type k + 1. CellChanged relies on this
// when it turns the drop-down's index back into a type.
QStringList TFrameVeskBracingWallVoidGrid::TypeNames() const {
  QStringList names;
  for (int i = 1; i <= typeCount(); ++i)
    names << (p_Bracings ? p_Library->GetWallBracing(i)->name() : p_Library->GetWallOpening(i)->name());
  return names;
}

void TFrameVeskBracingWallVoidGrid::SetGridHeader() {
  // The order of the titles has to agree with columnX() to columnLabel(), columnCapacity and the
  // bare column numbers in FillRow and CellChanged. A column put in or moved here must be moved
  // there too.
  const QStringList titles =
      p_Bracings ? QStringList{QString(), "Name", "Type", "F / B", "In w", "R(kN/m)", "X(mm)", "L(mm)", "Y(mm)",
                               "H(mm)", "FH", "TDf(kN)", "Label", "TD(kN)", "LL(kN)"}
                 : QStringList{QString(), "Name", "Type", "X(mm)", "L(mm)", "Y(mm)", "H(mm)", "TDf(kN)", "Label",
                               "TD(kN)", "LL(kN)"};
  grid->SetColumns(int(titles.size()));
  for (int c = 0; c < titles.size(); ++c) grid->SetHeading(c, titles[c]);
  grid->SetColumnWidthPx(0, 20);
  grid->SetColumnWidthPx(2, 120);
  if (p_Bracings) {
    for (int c = 3; c <= 4; ++c) grid->SetColumnWidthPx(c, 30);
    for (int c = 5; c <= 14; ++c) grid->SetColumnWidthPx(c, 60);
    // Narrows the full-height tick and the label after the loop gave them 60; set before it, these
    // widths would be lost.
    grid->SetColumnWidthPx(10, 30);
    grid->SetColumnWidthPx(12, 45);
  } else {
    for (int c = 3; c <= 10; ++c) grid->SetColumnWidthPx(c, 72);
    grid->SetColumnWidthPx(8, 45);
  }
  grid->SetStretchColumn(1);
}

void TFrameVeskBracingWallVoidGrid::FillGrid() {
  // Read before the row count changes, as removing rows can move the current cell.
  const int keep = grid->currentRow();
  grid->SetDataRowCount(count());
  for (int i = 1; i <= count(); ++i) FillRow(i - 1, element(i));
  // Stays on the same row where it can. With row 4 current and 4 elements left, the clamp gives 3,
  // the new last row; with no current row, -1 becomes 0.
  if (count() > 0) grid->SelectCell(std::clamp(keep, 0, count() - 1), 1);
  UpdateCapacityTitle();
  EnableButtons();
  // The types' texts ("Diagonal double bracing") whole too.
  QStringList types;
  for (int r = 0; r < grid->rowCount(); ++r) types << grid->CellText(r, 2);
  grid->FitColumnWidthPx(2, types);
  // Comes last because it measures what the other columns leave over, and the type column has just
  // changed its width.
  FitNameColumn();
}

void TFrameVeskBracingWallVoidGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitNameColumn();
}

void TFrameVeskBracingWallVoidGrid::FitNameColumn() {
  QStringList names = TypeNames();
  // An element may bear a name that no library type has, so the names shown in the rows are
  // measured as well as the list.
  for (int r = 0; r < grid->rowCount(); ++r) names << grid->CellText(r, 1);
  const QFontMetrics metrics = grid->fontMetrics();
  int longest = grid->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Name"));
  for (const QString& name : names) longest = std::max(longest, metrics.horizontalAdvance(name));
  const int arrow = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  // For a longest name of 80 pixels, an arrow of 16 and a margin of 2, this asks for 80 + 16 + 4 +
  // 12 = 112.
  const int needed = longest + arrow + 2 * grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 12;
  int others = 0;
  for (int c = 0; c < grid->columnCount(); ++c)
    if (c != 1 && !grid->isColumnHidden(c)) others += grid->columnWidth(c);
  QHeaderView* header = grid->horizontalHeader();
  // If the viewport is 800 wide and the others take 740, only 60 is left for the 112 needed: the
  // column gets a fixed width and the grid scrolls. A stretched section would ignore
  // setColumnWidth, so the resize mode is switched first.
  if (needed > grid->viewport()->width() - others) {
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    grid->setColumnWidth(1, needed);
  } else {
    header->setSectionResizeMode(1, QHeaderView::Stretch);
  }
}

// Rewrites the whole row from the element, so callers need not know which cells a change touched.
// The element must not be null.
void TFrameVeskBracingWallVoidGrid::FillRow(int row, VeskBracingVoidClass* e) {
  const QStringList names = TypeNames();
  // A type that is missing or not in the list gives index -1. The next line then shows the
  // element's own name in the cell if the list lacks it.
  grid->SetDropDownCell(row, 1, names, int(names.indexOf(e->commonVoid() ? e->commonVoid()->name() : QString())));
  if (names.indexOf(e->name()) < 0) grid->SetCellText(row, 1, e->name());
  grid->SetReadOnlyCell(row, 2, e->typeString());
  // Null for an opening, which has no position, inside, capacity or full-height columns; the same
  // column numbers hold its placement and size.
  auto* panel = dynamic_cast<VeskBracingWallBracingClass*>(e);
  if (panel) {
    grid->SetCheckCell(row, 3, panel->frontPosition());
    grid->SetCheckCell(row, 4, panel->insideWall());
    grid->SetReadOnlyCell(row, columnCapacity, Decimal2(panel->bracingCapacity()));
    grid->SetCheckCell(row, 10, panel->fullHeight());
  }
  grid->SetTextCell(row, columnX(), QString::number(e->positionX()));
  grid->SetTextCell(row, columnL(), QString::number(e->length()));
  grid->SetTextCell(row, columnY(), QString::number(e->positionY()));
  grid->SetCellHint(row, columnL(), VoidLengthHint(*e));
  // A full-height panel is designed on the wall's height (its capacity and
  // its tie-down): that height shows, not the stored one it does not use.
  if (panel && panel->fullHeight()) {
    grid->SetReadOnlyCell(row, columnH(), QString::number(panel->spannedHeight()));
    grid->SetCellHint(row, columnH(), QStringLiteral("Full height: the wall's height"));
    grid->SetCellColors(row, columnH(), kShaded);
  } else {
    grid->SetTextCell(row, columnH(), QString::number(e->height()));
    // An invalid colour takes off the shading that the cell had while the panel was full height.
    grid->SetCellColors(row, columnH(), QColor());
    grid->SetCellHint(row, columnH(), VoidHeightHint(*e));
  }
  grid->SetCellHint(row, columnX(), VoidPositionHint());
  grid->SetCellHint(row, columnY(), VoidPositionHint());
  const int td = columnLabel() + 1;
  grid->SetReadOnlyCell(row, columnTDf(), Decimal2(e->fastenerForce()));
  grid->SetReadOnlyCell(row, columnLabel(), e->fastener() ? e->fastener()->fastenerLabel() : QString());
  grid->SetReadOnlyCell(row, td, Decimal2(e->tieDownForce()));
  grid->SetReadOnlyCell(row, td + 1, Decimal2(e->loadedForce()));
  for (int c : {2, columnTDf(), columnLabel(), td, td + 1}) grid->SetCellColors(row, c, kShaded);
  if (panel) grid->SetCellColors(row, columnCapacity, kShaded);
  // Red: the fastener holds less than the tie-down force asks.
  grid->SetCellColors(row, columnTDf(), kShaded, e->isValidFastener() ? QColor(Qt::black) : QColor(Qt::red));
}

// Null with no current row and on the placeholder row, so the actions below can start with one
// test of the result.
VeskBracingVoidClass* TFrameVeskBracingWallVoidGrid::GetSelectedElement() const {
  const int row = grid->currentRow();
  if (row < 0 || grid->IsPlaceholderRow(row)) return nullptr;
  return element(row + 1);
}

void TFrameVeskBracingWallVoidGrid::UpdateCapacityTitle() {
  // The capacity heading depends on the selected panel, so it is set again whenever the current
  // row or its data changes.
  if (p_Bracings) grid->SetHeading(columnCapacity, BracingCapacityTitle(GetSelectedElement()));
}

void TFrameVeskBracingWallVoidGrid::EnableButtons() {
  const bool has = GetSelectedElement() != nullptr;
  btnAdd->setEnabled(typeCount() > 0);
  // Edit opens the library type, so an element without one cannot use it; Add needs a type in the
  // library but no selected row.
  btnEdit->setEnabled(has && GetSelectedElement()->commonVoid());
  btnCopy->setEnabled(has);
  btnDelete->setEnabled(has);
  btnFastener->setEnabled(has);
  btnFastLabels->setEnabled(has);
  if (btnAddStuds) btnAddStuds->setEnabled(has && count() > 0);
}

void TFrameVeskBracingWallVoidGrid::AddOpeningStudSpan() {
  VeskBracingVoidClass* opening = GetSelectedElement();
  if (p_Bracings || !opening || !editOpeningStudRules) return;
  editOpeningStudRules(opening);
  // Raised whether the rules were accepted or cancelled. No recalculation is asked for, only the
  // owner's lighter update.
  Changed(false);
}

void TFrameVeskBracingWallVoidGrid::Changed(bool recalculate) {
  if (onChanged) onChanged(recalculate);
}

// Leaves one element of this kind flagged: all flags are cleared, then the row's is set. A row
// without an element, such as -1, just clears them.
void TFrameVeskBracingWallVoidGrid::SelectRow(int row) {
  if (!p_Wall) return;
  if (p_Bracings)
    p_Wall->SelecteAllWallBracings(false);
  else
    p_Wall->SelecteAllWallOpenings(false);
  if (VeskBracingVoidClass* e = element(row + 1)) e->setSelected(true);
  Changed(false);
}

// Decides whether a typed, ticked or chosen value is taken. A refusal returns before any setter
// runs, so the element keeps its old value; an unknown column or missing element is refused
// without a message.
TVeskCellVerdict TFrameVeskBracingWallVoidGrid::CellChanged(const TVeskCellEdit& edit) {
  VeskBracingVoidClass* e = element(edit.Row + 1);
  if (!e) return TVeskCellVerdict::Refuse();
  // A refusal names the wall and the element before the field's range.
  const auto refuse = [&](const QString& message) {
    return TVeskCellVerdict::Refuse(QStringLiteral("Wall number ") + QString::number(p_Wall ? p_Wall->number() : 0) +
                                    QStringLiteral(" - ") + e->ElementText() + QStringLiteral(": ") + message);
  };
  auto* panel = dynamic_cast<VeskBracingWallBracingClass*>(e);
  const int c = edit.Column;
  if (c == 1) {
    // The drop-down's index is 0-based and may be -1 for no choice, so it is checked before the
    // library is asked for type Index + 1.
    if (edit.Index < 0 || edit.Index >= typeCount()) return TVeskCellVerdict::Refuse();
    e->setCommonVoid(p_Bracings ? static_cast<VeskBracingCommonVoidClass*>(p_Library->GetWallBracing(edit.Index + 1))
                                : p_Library->GetWallOpening(edit.Index + 1));
  } else if (panel && (c == 3 || c == 4 || c == 10)) {
    // The panel test on this branch matters: on the openings page columns 3 and 4 are X and L, and
    // have to fall through to the branches below.
    if (c == 3) panel->setFrontPosition(edit.Checked);
    if (c == 4) panel->setInsideWall(edit.Checked);
    if (c == 10) panel->setFullHeight(edit.Checked);
  } else if (c == columnL() || c == columnH()) {
    const VoidSizeEntry entry = c == columnL() ? ReadVoidLength(*e, edit.Text) : ReadVoidHeight(*e, edit.Text);
    if (!entry.accepted) return refuse(entry.message);
    if (c == columnL())
      e->setLength(entry.value);
    else
      e->setHeight(entry.value);
  } else if (c == columnX() || c == columnY()) {
    const bool x = c == columnX();
    const TVeskNumberRule rule = VoidPositionRule(x ? QStringLiteral("X") : QStringLiteral("Y"));
    double value = 0;
    if (!rule.Read(edit.Text.trimmed(), value)) return refuse(rule.message);
    if (x)
      e->setPositionX(std::int32_t(value));
    else
      e->setPositionY(std::int32_t(value));
  } else {
    return TVeskCellVerdict::Refuse();
  }
  // The whole row is refilled because one edit can alter other cells. Ticking full height, for
  // example, turns H into a shaded read-only cell with the wall's height.
  FillRow(edit.Row, e);
  UpdateCapacityTitle();
  Changed(c != 3 && c != 4);
  return TVeskCellVerdict::Accept();
}

VeskBracingVoidClass* TFrameVeskBracingWallVoidGrid::CreateElement() {
  if (p_Bracings) return p_Wall->CreateAndAddWallBracing();
  return p_Wall->CreateAndAddWallOpening();
}

void TFrameVeskBracingWallVoidGrid::Add() {
  if (!p_Wall || typeCount() == 0 || !chooseType) return;
  VeskBracingCommonVoidClass* type = chooseType();
  if (!type) return;
  // Asked before the new element joins the wall, so that its own place does not count in finding
  // the next free one.
  const std::int32_t next =
      p_Bracings ? p_Wall->GetNextWallBracingPositionX() : p_Wall->GetNextWallOpeningPositionX();
  VeskBracingVoidClass* e = CreateElement();
  // The type comes first, then the initial data, and the length is read after both, since placing
  // the element needs its final length.
  e->setCommonVoid(type);
  e->SetInitialData();
  e->setPositionX(PlacedVoidX(next, e->length(), p_Wall->wallLength(), 0));
  FillGrid();
  grid->SelectCell(count() - 1, 1);
  // Called besides SelectCell, which signals nothing if that cell is already current. For the
  // first element of a wall, FillGrid has already moved to row 0.
  SelectRow(count() - 1);
  Changed(true);
}

void TFrameVeskBracingWallVoidGrid::EditType() {
  VeskBracingVoidClass* e = GetSelectedElement();
  if (!e || !e->commonVoid() || !editType) return;
  if (editType(e->commonVoid())) {
    // Other rows may use the edited type as well, so the whole grid is refilled, not just the
    // current row.
    FillGrid();
    Changed(true);
  } else {
    Changed(false);
  }
}

void TFrameVeskBracingWallVoidGrid::Copy() {
  VeskBracingVoidClass* source = GetSelectedElement();
  if (!source) return;
  const std::int32_t next =
      p_Bracings ? p_Wall->GetNextWallBracingPositionX() : p_Wall->GetNextWallOpeningPositionX();
  VeskBracingVoidClass* copy = CreateElement();
  source->PastePropertiesTo(copy, true);
  // Set after the paste, so the copy gets a place of its own instead of one pasted from the
  // source. The source's X is passed along for the placing.
  copy->setPositionX(PlacedVoidX(next, copy->length(), p_Wall->wallLength(), source->positionX()));
  // Studs depend on where the openings are, so this waits until the copy has its position.
  if (!p_Bracings) p_Wall->RecalculateAllStuds();
  FillGrid();
  grid->SelectCell(count() - 1, 1);
  SelectRow(count() - 1);
  // Copy leaves the floors as they were calculated.
  Changed(false);
}

void TFrameVeskBracingWallVoidGrid::Delete() {
  VeskBracingVoidClass* current = GetSelectedElement();
  if (!current) return;
  // Without settings the question is asked, as it is when the option is on; any answer but Yes
  // leaves the wall untouched.
  if (!p_Settings || p_Settings->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(p_Settings);
    const QString subject = p_Bracings ? QStringLiteral("the selected bracing(s)?") : QStringLiteral("the selected opening(s)?");
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(subject), VeskMsgDlgType::mtConfirmation,
                            mbYes | mbNo, QStringLiteral("Wall_Detail_Editor")) != mrYes)
      return;
  }
  // Counts the flagged elements to choose between the two removals. With none or one flagged, the
  // element of the current row goes; from two on, all the flagged ones go together. The casts hold
  // because element() takes from the list that p_Bracings names.
  int selected = 0;
  for (int i = 1; i <= count(); ++i) selected += element(i)->selected() ? 1 : 0;
  if (p_Bracings) {
    if (selected < 2)
      p_Wall->RemoveWallBracing(static_cast<VeskBracingWallBracingClass*>(current));
    else
      p_Wall->RemoveSelectedWallBracings();
  } else {
    if (selected < 2)
      p_Wall->RemoveWallOpening(static_cast<VeskBracingWallOpeningClass*>(current));
    else
      p_Wall->RemoveSelectedWallOpenings();
    p_Wall->RecalculateAllStuds();
  }
  FillGrid();
  // The current row often keeps its number while another element moves up into it, and then no
  // signal comes. This call flags the element now there; with none left it only clears.
  SelectRow(grid->currentRow());
  Changed(true);
}

void TFrameVeskBracingWallVoidGrid::EditFastener() {
  VeskBracingVoidClass* e = GetSelectedElement();
  if (!e || !chooseFastener) return;
  // Local copies go to the dialog by reference, so the element itself changes only after OK.
  VeskBracingFastenerGroupClass* group = e->fastenerGroup();
  VeskBracingFastenerClass* chosen = e->fastener();
  if (!chooseFastener(e, group, chosen)) {
    // The library may have been edited and put back in the editor.
    if (p_Plan) p_Plan->FixUpFastener();
    Changed(true);
    return;
  }
  // Whether the plan uses the fastener is asked before this element takes it, so the new use does
  // not count. Relabelling also has to come before FillRow, which shows the label.
  if (chosen && p_Library) RelabelChosenFastener(*p_Library, *chosen, p_Plan && p_Plan->FastenerIsUsed(chosen));
  e->setFastenerGroup(group);
  e->setFastener(chosen);
  FillRow(grid->currentRow(), e);
  Changed(true);
}

void TFrameVeskBracingWallVoidGrid::EditFastenerLabels() {
  if (!GetSelectedElement() || !editFastenerLabels) return;
  const bool accepted = editFastenerLabels();
  // Cancel put the library back: the elements' fasteners are bound anew.
  if (!accepted && p_Plan) p_Plan->FixUpFastener();
  // One fastener can serve several elements, so a changed label may show in more rows than the
  // current one.
  FillGrid();
  Changed(false);
}

void TFrameVeskBracingWallVoidGrid::DeleteFastener() {
  VeskBracingVoidClass* e = GetSelectedElement();
  if (!e) return;
  // Takes the fastener off this element alone; its group and the library stay as they are.
  e->setFastener(nullptr);
  FillRow(grid->currentRow(), e);
  Changed(true);
}

// Gives each other panel the same group and fastener pointers as the current one. If the current
// panel has no fastener, the others lose theirs too.
void TFrameVeskBracingWallVoidGrid::ApplyFastenerToAll() {
  VeskBracingVoidClass* source = GetSelectedElement();
  if (!p_Bracings || !source) return;
  for (int i = 1; i <= count(); ++i) {
    VeskBracingVoidClass* e = element(i);
    if (e == source) continue;
    e->setFastenerGroup(source->fastenerGroup());
    e->setFastener(source->fastener());
  }
  FillGrid();
  Changed(true);
}

void TFrameVeskBracingWallVoidGrid::ShowFastenerMenu(const QPoint& at) {
  const int column = grid->columnAt(at.x());
  // Opens on the columns from TDf on: 11 to 14 for bracings, 7 to 9 for openings. A point beyond
  // the last column gives -1 and falls out here.
  if (column < columnTDf() || column > columnLabel() + (p_Bracings ? 2 : 1)) return;
  QMenu menu(this);
  QAction* edit = menu.addAction(QStringLiteral("Edit fastener..."));
  edit->setEnabled(GetSelectedElement() != nullptr);
  QAction* labels = menu.addAction(QStringLiteral("Edit fast labels..."));
  labels->setEnabled(GetSelectedElement() != nullptr);
  QAction* remove = menu.addAction(QStringLiteral("Delete fastener..."));
  remove->setEnabled(GetSelectedElement() != nullptr);
  menu.addSeparator();
  QAction* all = menu.addAction(QStringLiteral("Apply same fastener to all"));
  // The point is in viewport coordinates, hence the viewport's mapping. A menu closed without a
  // choice returns null, which matches none of the actions.
  QAction* chosen = menu.exec(grid->viewport()->mapToGlobal(at));
  if (chosen == edit) EditFastener();
  if (chosen == labels) EditFastenerLabels();
  if (chosen == remove) DeleteFastener();
  if (chosen == all) ApplyFastenerToAll();
}
