/*
 * Lets the user tick reactions, moments or axial loads of other marks and turns the ticks into new
 * reference loads in one go when OK is pressed. The dialog sets job, settings, axis and kind on
 * each tab, then RefreshData fills that tab's grid from the rules' draft rows. Grid row r and
 * p_Rows[r] describe the same mark, so the two must be filled together and kept in the same order.
 * Ticks live in the grid cells, while edited multipliers live in p_Rows. On OK each tab in use
 * turns both into references, which are joined and added together.
 */
#include "VeskCompReactionFromDraftEditor.h"

#include <QGridLayout>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompReactionEditor.h"
#include "VeskMessageDialogs.h"

namespace {
// Box columns start at 2, right after these two.
constexpr int kDraftMarkColumn = 0, kDraftDescriptionColumn = 1;
// Background of cells that have no box, and of boxes that are not live.
const QColor kDraftGrey(128, 128, 128);
}  // namespace

TFrameVeskCompReactionFromDraftEditor::TFrameVeskCompReactionFromDraftEditor(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  ReactionLabel = new QLabel(this);
  StringGrid = NewCompReactionGrid(this);
  left->addWidget(ReactionLabel);
  left->addWidget(StringGrid, 1);
  auto* search = new QHBoxLayout;
  search->addWidget(new QLabel(QStringLiteral(" Search "), this));
  ebSearch = new QLineEdit(this);
  ebSearch->setObjectName(QStringLiteral("ebSearch"));
  ebSearch->setToolTip(QStringLiteral("Enter a mark label to select the mark required"));
  search->addWidget(ebSearch);
  btnMember = new QPushButton(QStringLiteral("Member"), this);
  btnMember->setObjectName(QStringLiteral("btnMember"));
  btnMember->setToolTip(QStringLiteral("view the selected mark graphically"));
  // Otherwise Enter pressed in the search box could press this button.
  btnMember->setAutoDefault(false);
  btnMember->setEnabled(false);
  search->addWidget(btnMember);
  search->addStretch();
  left->addLayout(search);
  layout->addLayout(left, 1);

  QGridLayout* right =
      CompReactionMultiplierRows(this, lblCurrent, lblMult, ebReactMult, [this](int i) { MultiplierLeft(i); });
  layout->addLayout(right);
  layout->addLayout(CompReactionHoverRows(this, lblSelection, lblValue));
  // Leave events reach the viewport, not the table itself, so the filter has to sit there.
  StringGrid->viewport()->installEventFilter(this);
  connect(StringGrid, &QTableWidget::cellEntered, this, &TFrameVeskCompReactionFromDraftEditor::HoverCell);
  connect(btnMember, &QPushButton::clicked, this, &TFrameVeskCompReactionFromDraftEditor::ShowMember);

  connect(StringGrid, &QTableWidget::itemChanged, this, &TFrameVeskCompReactionFromDraftEditor::BoxChanged);
  // Selection and current cell can change separately. The multipliers follow the current row, so
  // both signals refresh them, except while the grid is being filled.
  connect(StringGrid, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!p_Filling) UpdateMultipliers();
  });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) UpdateMultipliers();
  });
  // Selects the first row whose mark starts with the text, ignoring case and outer spaces: "b1"
  // picks B10 if it stands above B1. With no match, or an empty box, the selection stays as it
  // was.
  connect(ebSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString t = text.trimmed().toUpper();
    if (t.isEmpty()) return;
    for (int r = 0; r < p_Rows.size(); ++r)
      if (p_Rows[r].row.member->markName().toUpper().startsWith(t)) {
        StringGrid->selectRow(r);
        return;
      }
  });
}

// Built afresh for each call, so the rules follow the present model, mark, kind and plan. Axial
// loads use the X axis whatever loadAxis holds.
CompReactionRules TFrameVeskCompReactionFromDraftEditor::Rules() const {
  CompReactionRules rules(p_Model, p_Current, actionType, actionType == rat_Axial ? lat_XAxis : loadAxis);
  rules.setPlan(p_Plan);
  return rules;
}

// The current row as an index that is valid in p_Rows, or -1 when there is none; callers test for
// that before indexing.
int TFrameVeskCompReactionFromDraftEditor::CurrentRow() const {
  const int r = StringGrid->currentRow();
  return r >= 0 && r < p_Rows.size() ? r : -1;
}

// Fills the tab from scratch, dropping earlier ticks and edited multipliers. actionType and
// loadAxis must be set first, because the columns, the rules and the rows depend on them.
void TFrameVeskCompReactionFromDraftEditor::RefreshData(VeskCompModelClass* model, VeskCompMemberClass* current,
                                                       const IVeskJobModelServices* plan) {
  p_Model = model;
  p_Current = current;
  p_Plan = plan;
  const bool axial = actionType == rat_Axial;
  ReactionLabel->setText(axial                       ? QStringLiteral("Select mark")
                         : actionType == rat_Moment ? QStringLiteral("Select moment number")
                                                    : QStringLiteral("Select reaction number"));
  lblSelection->setText(CompReactionHoverTitle(actionType));
  ClearHover();
  // Setting items, flags and check states fires itemChanged, which would run BoxChanged on a
  // half-built grid. The flag mutes it and the selection handlers until the rows are complete.
  p_Filling = true;
  SetCompReactionGridColumns(StringGrid, actionType);
  const int boxes = StringGrid->columnCount() - 2;
  p_Rows = Rules().DraftRows();
  StringGrid->setRowCount(int(p_Rows.size()));
  for (int r = 0; r < p_Rows.size(); ++r) {
    const CompReactionRow& row = p_Rows[r].row;
    StringGrid->setItem(r, kDraftMarkColumn, new QTableWidgetItem(row.member->markName()));
    StringGrid->setItem(r, kDraftDescriptionColumn, new QTableWidgetItem(row.member->description()));
    // Every box column first gets a grey cell that cannot be ticked; the boxes the row really has
    // are opened afterwards.
    for (int c = 2; c < 2 + boxes; ++c) {
      auto* cell = new QTableWidgetItem;
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setBackground(kDraftGrey);
      StringGrid->setItem(r, c, cell);
    }
    // Makes a cell a tick box. The check state has to be set even when unticked, since Qt draws no
    // box without one. A box that is not live stays grey but can still be ticked.
    const auto box = [&](int column, bool live) {
      QTableWidgetItem* cell = StringGrid->item(r, column);
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      cell->setCheckState(Qt::Unchecked);
      cell->setBackground(live ? palette().base() : QBrush(kDraftGrey));
    };
    if (axial) box(2, true);
    // Reaction number n sits in column n + 1, so number 1 is column 2 and number 3 is column 4.
    for (const CompReactionBox& b : row.boxes) box(b.number + 1, b.live);
  }
  StringGrid->horizontalHeader()->setStretchLastSection(false);
  StringGrid->horizontalHeader()->setSectionResizeMode(kDraftDescriptionColumn, QHeaderView::Stretch);
  p_Filling = false;
  // The handlers were muted during the fill, so the multiplier rows are brought up to date here.
  UpdateMultipliers();
  ebSearch->setFocus();
}

// Reads the ticks back from the grid, row by row and left to right. Column 4 gives number 3; an
// axial tick gives number 0, as axial loads have no reaction number.
QList<CompReactionPick> TFrameVeskCompReactionFromDraftEditor::Ticked() const {
  QList<CompReactionPick> picks;
  for (int r = 0; r < p_Rows.size(); ++r)
    for (int c = 2; c < StringGrid->columnCount(); ++c)
      if (const QTableWidgetItem* cell = StringGrid->item(r, c);
          cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked)
        picks.append({p_Rows[r].row.member->markName(), actionType == rat_Axial ? 0 : c - 1});
  return picks;
}

// The inverse of the column mapping in Ticked: number 0 goes to column 2, number 3 to column 4.
// Null for a mark not in the grid or a cell that is not a tick box.
QTableWidgetItem* TFrameVeskCompReactionFromDraftEditor::Box(const QString& mark, int number) const {
  for (int r = 0; r < p_Rows.size(); ++r)
    if (p_Rows[r].row.member->markName() == mark) {
      QTableWidgetItem* cell = StringGrid->item(r, number < 1 ? 2 : number + 1);
      return cell && (cell->flags() & Qt::ItemIsUserCheckable) ? cell : nullptr;
    }
  return nullptr;
}

// The rows go along with the ticks because they carry the multipliers edited here. Without a
// current mark there is nothing to load, so the list is empty.
QList<CompLoadGridRules::NewReference> TFrameVeskCompReactionFromDraftEditor::Loads(const QString& loadCase,
                                                                                   const QString& loadType) const {
  if (!p_Current) return {};
  return Rules().DraftLoads(p_Rows, Ticked(), loadCase, loadType);
}

void TFrameVeskCompReactionFromDraftEditor::BoxChanged(QTableWidgetItem* item) {
  if (p_Filling || !item || item->column() < 2 || item->row() >= p_Rows.size()) return;
  // A mark that takes a load from this one, at any depth, would close a loop.
  if (item->checkState() == Qt::Checked && Rules().ClosesLoop(p_Rows[item->row()].row.member)) {
    // Unticking fires itemChanged again; the flag keeps that from re-entering this handler.
    p_Filling = true;
    item->setCheckState(Qt::Unchecked);
    p_Filling = false;
    ShowMessageDialog(this, nullptr, CompReactionRules::CircularMessage(), helpKeyword);
  }
  // Shows the multipliers of the row just ticked. If that row was already selected no signal
  // follows, yet the set of ticks has changed, so the update is called directly as well.
  StringGrid->selectRow(item->row());
  UpdateMultipliers();
}

// Shows the current row's multipliers, one per combination. A combination appears when a row is
// current, at least one box is ticked in any row, and the mark's factor for it is not zero. Edits
// are indexed from 0 and combinations from 1, so edit 0 belongs to combination 1.
void TFrameVeskCompReactionFromDraftEditor::UpdateMultipliers() {
  const CompReactionRules rules = Rules();
  const QList<CompReactionPick> ticked = Ticked();
  const int row = CurrentRow();
  VeskCompMemberClass* selected = row >= 0 ? p_Rows[row].row.member : nullptr;
  btnMember->setEnabled(selected != nullptr);
  for (int i = 0; i < CompReactionRules::Combinations; ++i) {
    const int c = i + 1;
    const bool shown = selected && !ticked.isEmpty() && CompReactionRules::Factor(*selected, c) != 0;
    ebReactMult[i]->setVisible(shown);
    lblMult[i]->setVisible(shown);
    if (!shown) continue;
    ebReactMult[i]->setText(QString::number(p_Rows[row].multipliers.value(i, 1.0), 'f', 2));
    lblMult[i]->setText(rules.MultiplierLabel(*selected, ticked, c));
  }
}

// Stores an edit in the current row, so each mark keeps its own multipliers when the selection
// moves. An edit that is hidden is ignored.
void TFrameVeskCompReactionFromDraftEditor::MultiplierLeft(int i) {
  const int row = CurrentRow();
  if (row < 0 || !ebReactMult[i]->isVisible()) return;
  double value = 0;
  if (!CompReactionRules::ReadMultiplier(ebReactMult[i]->text(), value)) {
    // The stored value, or 1.00 where the row has none, goes back before the message opens, so the
    // bad text is gone if the edit loses focus to the dialog.
    ebReactMult[i]->setText(QString::number(p_Rows[row].multipliers.value(i, 1.0), 'f', 2));
    ShowMessageDialog(this, nullptr, QStringLiteral("Value entered is not valid."), helpKeyword);
    return;
  }
  p_Rows[row].multipliers[i] = value;
}

void TFrameVeskCompReactionFromDraftEditor::ClearHover() {
  for (QLabel* l : lblValue) l->clear();
}

// A row outside p_Rows passes a null mark, which leaves the labels empty.
void TFrameVeskCompReactionFromDraftEditor::HoverCell(int row, int column) {
  ShowCompReactionHover(Rules(), StringGrid, row >= 0 && row < p_Rows.size() ? p_Rows[row].row.member : nullptr, row,
                        column, settings, lblValue);
}

// The grid reports cells entered but not the mouse leaving, so the last results would otherwise
// stay on show. The event is still passed on.
bool TFrameVeskCompReactionFromDraftEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid->viewport() && event->type() == QEvent::Leave) ClearHover();
  return QWidget::eventFilter(watched, event);
}

// Passes the viewer the ticks of the current mark alone, filtered from those of all rows. What the
// viewer returns is not used, so the ticks here stay as they are.
void TFrameVeskCompReactionFromDraftEditor::ShowMember() {
  const int row = CurrentRow();
  if (row < 0) return;
  VeskCompMemberClass* m = p_Rows[row].row.member;
  QList<int> ticked;
  for (const CompReactionPick& p : Ticked())
    if (p.mark == m->markName()) ticked.append(p.number);
  ShowCompReactionMember(this, job, jobModel, settings, *m, Rules().axis(), actionType, ticked);
}

TFormVeskCompReactionFromDraftEditor::TFormVeskCompReactionFromDraftEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Reaction from draft editor"));
  helpKeyword = QStringLiteral("ApplyingReactions");
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  FrameGravity = new TFrameVeskCompReactionFromDraftEditor(pcMain);
  FrameLateral = new TFrameVeskCompReactionFromDraftEditor(pcMain);
  FrameAxial = new TFrameVeskCompReactionFromDraftEditor(pcMain);
  pcMain->addTab(FrameGravity, QStringLiteral("Gravity"));
  pcMain->addTab(FrameLateral, QStringLiteral("Lateral"));
  pcMain->addTab(FrameAxial, QStringLiteral("Axial"));
  for (auto* f : {FrameGravity, FrameLateral, FrameAxial}) f->helpKeyword = helpKeyword;
  layout->addWidget(pcMain);
  resize(900, 560);
}

// Sets up the tabs before filling them, as RefreshData reads their kind and axis. Gravity works on
// the X axis and lateral on the Y axis, both for moments or both for reactions.
void TFormVeskCompReactionFromDraftEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  auto* current = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  const bool moment = actionType == rat_Moment;
  FrameGravity->loadAxis = lat_XAxis;
  FrameLateral->loadAxis = lat_YAxis;
  FrameAxial->loadAxis = lat_XAxis;
  FrameGravity->actionType = FrameLateral->actionType = moment ? rat_Moment : rat_Reaction;
  FrameAxial->actionType = rat_Axial;
  for (auto* f : {FrameGravity, FrameLateral, FrameAxial}) {
    f->job = veskJob();
    f->jobModel = veskModel();
    f->settings = veskSystemData();
  }
  FrameGravity->RefreshData(model, current, p_Plan);
  FrameLateral->RefreshData(model, current, p_Plan);
  // Index 2 is the axial tab, by the order the tabs were added. For moments it is hidden and left
  // unfilled, and OK skips it on the same test.
  pcMain->setTabVisible(2, !moment);
  if (!moment) FrameAxial->RefreshData(model, current, p_Plan);
  pcMain->setCurrentIndex(0);
}

// Pending multipliers must be stored before the loads are gathered, because Enter can trigger OK
// without the edit losing focus.
void TFormVeskCompReactionFromDraftEditor::ActionOKExecute() {
  // A multiplier still being typed counts.
  for (auto* f : {FrameGravity, FrameLateral, FrameAxial})
    for (QLineEdit* e : f->ebReactMult)
      if (e->hasFocus()) emit e->editingFinished();
  QList<CompLoadGridRules::NewReference> loads =
      FrameGravity->Loads(loadCase, loadType) + FrameLateral->Loads(loadCase, loadType);
  if (actionType != rat_Moment) loads += FrameAxial->Loads(loadCase, loadType);
  // All tabs' loads go to the grid rules in one call, in the order gravity, lateral, axial, and
  // its result is kept in added for the caller.
  CompLoadGridRules grid(loadAxis);
  grid.setJobModel(veskModel());
  grid.setSettings(veskSystemData());
  added = grid.AddReferenceLoads(loads);
  accept();
}
