/*
 * Lets the user pick reactions, moments or axial loads of other marks as the source of a load,
 * with a multiplier for each load combination. Rebuild asks CompReactionRules for the candidate
 * marks and lays them out one per row; p_RowMembers runs parallel to those rows and turns a row
 * back into its mark. The check states in the grid are the working selection, read through Ticked,
 * and become text in selectedMarks on OK. Multipliers and the axis, by contrast, are written to
 * the load as they change, so Cancel needs the snapshot taken in InitialiseControls. The free
 * functions at the top build and serve the grid, multiplier and hover parts without needing the
 * form itself.
 */
#include "VeskCompReactionEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompCombinationMultipliers.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompModel.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompFrameMemberViewer.h"
#include "VeskCompSupport.h"
#include "VeskModel.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskMessageDialogs.h"

namespace {
QString InvalidValueMessage() { return QStringLiteral("Value entered is not valid."); }
constexpr int kMarkColumn = 0, kDescriptionColumn = 1;
}  // namespace

// Builds the multiplier column and hands the widgets back through the reference parameters. The
// callback gets the index from 0 while object names count from 1: index 0 is ebReactMultLC1 and
// sits in layout row 1, under the title.
QGridLayout* CompReactionMultiplierRows(QWidget* parent, QLabel*& title,
                                        QLabel* (&labels)[CompReactionRules::Combinations],
                                        QLineEdit* (&edits)[CompReactionRules::Combinations],
                                        const std::function<void(int)>& left) {
  auto* rows = new QGridLayout;
  title = new QLabel(QStringLiteral("Reaction multipliers"), parent);
  rows->addWidget(title, 0, 0, 1, 2);
  for (int i = 0; i < CompReactionRules::Combinations; ++i) {
    labels[i] = new QLabel(parent);
    labels[i]->setMinimumWidth(170);
    edits[i] = new QLineEdit(parent);
    edits[i]->setObjectName(QStringLiteral("ebReactMultLC%1").arg(i + 1));
    edits[i]->setMinimumWidth(56);
    edits[i]->setMaximumWidth(60);
    rows->addWidget(labels[i], i + 1, 0, Qt::AlignRight);
    rows->addWidget(edits[i], i + 1, 1);
    // editingFinished comes on Enter as well as on loss of focus, so the callback can run while
    // the edit still has the focus.
    QObject::connect(edits[i], &QLineEdit::editingFinished, parent, [left, i] { left(i); });
  }
  // The empty row after the last edit takes up the spare height and keeps the others together at
  // the top.
  rows->setRowStretch(CompReactionRules::Combinations + 1, 1);
  return rows;
}

QTableWidget* NewCompReactionGrid(QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QStringLiteral("StringGrid"));
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setMinimumSize(520, 260);
  // Without mouse tracking cellEntered is raised only while a button is held down, and the hover
  // results would not follow the pointer.
  grid->setMouseTracking(true);
  return grid;
}

// Axial loads need one wide box column; reactions and moments get one narrow column per number.
// Boxes start at column 2, so number n stands in column n + 1: reaction 3 is in column 4. Ticked
// and the hover code turn columns back into numbers by the same rule.
void SetCompReactionGridColumns(QTableWidget* grid, ReactionActionType kind) {
  const bool axial = kind == rat_Axial;
  // This removes the headings along with the items, so it has to come before the new headings are
  // set.
  grid->clear();
  const int boxes = axial ? 1 : CompReactionRules::MaxReactionNumber;
  grid->setColumnCount(2 + boxes);
  QStringList headings{QStringLiteral("Reaction mark"), QStringLiteral("Mark description")};
  for (int n = 1; n <= boxes; ++n) headings.append(axial ? QString() : QString::number(n));
  grid->setHorizontalHeaderLabels(headings);
  grid->setColumnWidth(0, 120);
  for (int c = 2; c < 2 + boxes; ++c) grid->setColumnWidth(c, axial ? 200 : 25);
}

QVBoxLayout* CompReactionHoverRows(QWidget* parent, QLabel*& title, QLabel* (&labels)[CompReactionRules::Combinations]) {
  auto* hover = new QVBoxLayout;
  title = new QLabel(CompReactionHoverTitle(rat_Reaction), parent);
  hover->addWidget(title);
  // The loop variable is a reference to the pointer, so that the new labels land in the caller's
  // array.
  for (QLabel*& l : labels) {
    l = new QLabel(parent);
    l->setMinimumWidth(150);
    hover->addWidget(l);
  }
  hover->addStretch();
  return hover;
}

QString CompReactionHoverTitle(ReactionActionType kind) {
  return kind == rat_Axial    ? QStringLiteral("Current Axial Load : ")
         : kind == rat_Moment ? QStringLiteral("Current moment : ")
                              : QStringLiteral("Current reaction : ");
}

// Fills the hover labels for the cell under the pointer, one line per load combination. A null
// mark, a text column or a cell without a box leaves them blank.
void ShowCompReactionHover(const CompReactionRules& rules, const QTableWidget* grid, const VeskCompMemberClass* member,
                           int row, int column, const VeskSystemDataClass* settings,
                           QLabel* (&labels)[CompReactionRules::Combinations]) {
  // Clearing comes first so that the early returns below don't leave the previous cell's results
  // standing.
  for (QLabel* l : labels) l->clear();
  if (!member || column < 2) return;
  const QTableWidgetItem* cell = grid->item(row, column);
  const bool axial = rules.kind() == rat_Axial;
  // A reaction number the mark doesn't offer has a plain grey cell without the checkable flag.
  // Axial rows skip this test.
  if (!axial && !(cell && (cell->flags() & Qt::ItemIsUserCheckable))) return;
  // Axial loads use number 0; otherwise column 4 means number 3.
  const int number = axial ? 0 : column - 1;
  // Moments are rounded by the moment rule and the other kinds by the force rule. Without settings
  // Hover is passed a null rounding.
  const VeskRoundingClass* rounding =
      !settings ? nullptr : rules.kind() == rat_Moment ? settings->momentRound() : settings->forceRound();
  for (int i = 0; i < CompReactionRules::Combinations; ++i) {
    const CompReactionRules::HoverLine line = rules.Hover(*member, number, i + 1, rounding);
    labels[i]->setText(line.text);
    labels[i]->setStyleSheet(line.grey ? QStringLiteral("color: grey") : QString());
  }
}

// Opens the viewer on a mark and reports which support was selected there. The selected flags on
// the mark's supports carry the choice both ways: they are set from the ticks before the viewer
// opens and read after it closes. The mark's axis is switched for the viewer and put back before
// returning.
CompViewerChoice ShowCompReactionMember(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                                        VeskSystemDataClass* settings, VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                        ReactionActionType kind, const QList<int>& ticked) {
  const bool axial = kind == rat_Axial;
  const LoadAxisTypeSet before = m.currentAxis();
  m.setCurrentAxis(axis);
  // Translates a reaction number into a support index. Numbers without a support can give an index
  // outside the list, hence the range tests at both uses.
  const auto supportOf = [&](int number) { return m.GetReactionIndex(kind, number); };
  if (axial) {
    if (m.axialMemberSupport()) m.axialMemberSupport()->setSelected(ticked.contains(0));
  } else {
    for (int n = 1; n <= CompReactionRules::MaxReactionNumber; ++n)
      if (const int i = supportOf(n); i >= 1 && i <= m.numberOfMemberSupports())
        m.GetMemberSupport(i)->setSelected(ticked.contains(n));
  }
  {
    // The mark's bearings are drawn as its calculation left them.
    const VeskCompDetailResultsHold hold(m, settings);
    TFormVeskCompMemberViewer viewer(owner);
    viewer.setVeskCompMember(&m);
    viewer.InitialiseData(job, model, settings);
    viewer.exec();
  }
  // What the viewer left selected, read before the mark is put back.
  CompViewerChoice choice;
  if (axial) {
    choice.axial = m.axialMemberSupport() && m.axialMemberSupport()->selected();
  } else {
    // The loop stops at the first selected support, so the lowest number wins: with 2 and 4 both
    // selected the choice is 2. Zero means that nothing was selected.
    for (int n = 1; n <= CompReactionRules::MaxReactionNumber && !choice.number; ++n)
      if (const int i = supportOf(n); i >= 1 && i <= m.numberOfMemberSupports() && m.GetMemberSupport(i)->selected())
        choice.number = n;
  }
  // The flags served this call alone. They are cleared on all supports, including any that were
  // set before it began.
  for (int i = 1; i <= m.numberOfMemberSupports(); ++i) m.GetMemberSupport(i)->setSelected(false);
  if (m.axialMemberSupport()) m.axialMemberSupport()->setSelected(false);
  m.setCurrentAxis(before);
  return choice;
}

TFormVeskCompReactionEditor::TFormVeskCompReactionEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Reaction editor"));
  helpKeyword = QStringLiteral("ApplyingReactions");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  ReactionLabel = new QLabel(PanelMain);
  StringGrid = NewCompReactionGrid(PanelMain);
  left->addWidget(ReactionLabel);
  left->addWidget(StringGrid, 1);

  auto* options = new QHBoxLayout;
  gbReaction = new QGroupBox(QStringLiteral(" &Reaction for "), PanelMain);
  gbReaction->setToolTip(QStringLiteral("Show marks with axial loads or reactions"));
  auto* rl = new QHBoxLayout(gbReaction);
  rbGravity = new QRadioButton(QStringLiteral("Gravity"), gbReaction);
  rbLateral = new QRadioButton(QStringLiteral("Lateral"), gbReaction);
  rbAxial = new QRadioButton(QStringLiteral("Axial"), gbReaction);
  for (QRadioButton* b : {rbGravity, rbLateral, rbAxial}) rl->addWidget(b);
  gbMoment = new QGroupBox(QStringLiteral(" &Reaction for "), PanelMain);
  auto* ml = new QHBoxLayout(gbMoment);
  rbMomentGravity = new QRadioButton(QStringLiteral("Gravity"), gbMoment);
  rbMomentGravity->setToolTip(QStringLiteral("Show marks with reactions in the vertical or gravity direction"));
  rbMomentLateral = new QRadioButton(QStringLiteral("Lateral"), gbMoment);
  rbMomentLateral->setToolTip(QStringLiteral("Show reactions for marks with lateral or horizontal loads"));
  ml->addWidget(rbMomentGravity);
  ml->addWidget(rbMomentLateral);
  auto* gbSearch = new QGroupBox(QStringLiteral(" Search "), PanelMain);
  auto* sl = new QHBoxLayout(gbSearch);
  ebSearch = new QLineEdit(gbSearch);
  ebSearch->setObjectName(QStringLiteral("ebSearch"));
  ebSearch->setToolTip(QStringLiteral("Enter a mark label to select the mark required"));
  sl->addWidget(ebSearch);
  options->addWidget(gbReaction);
  options->addWidget(gbMoment);
  options->addWidget(gbSearch);
  left->addLayout(options);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Eccentricity"), PanelMain));
  ebEccentricity = new QLineEdit(PanelMain);
  ebEccentricity->setObjectName(QStringLiteral("ebEccentricity"));
  ebEccentricity->setToolTip(
      QStringLiteral("Enter the eccentricity distance here. (This is from the centroid of the of the member)"));
  bottom->addWidget(ebEccentricity);
  chbDraftIntersect = new QCheckBox(QStringLiteral("Draft intersect only"), PanelMain);
  bottom->addWidget(chbDraftIntersect);
  btnMember = new QPushButton(QStringLiteral("Member"), PanelMain);
  btnMember->setToolTip(QStringLiteral("view the selected mark graphically to select reactions"));
  btnMember->setAutoDefault(false);
  bottom->addWidget(btnMember);
  connect(btnMember, &QPushButton::clicked, this, &TFormVeskCompReactionEditor::ShowMember);
  bottom->addStretch();
  left->addLayout(bottom);
  layout->addLayout(left, 1);

  QGridLayout* right =
      CompReactionMultiplierRows(PanelMain, lblCurrent, lblMult, ebReactMult, [this](int i) { MultiplierLeft(i); });
  layout->addLayout(right);
  layout->addLayout(CompReactionHoverRows(PanelMain, lblSelection, lblValue));
  StringGrid->setMouseTracking(true);
  // The pointer leaves the table's viewport, not the table widget itself, so the filter that
  // clears the hover results is installed there.
  StringGrid->viewport()->installEventFilter(this);
  connect(StringGrid, &QTableWidget::cellEntered, this, &TFormVeskCompReactionEditor::HoverCell);

  // itemChanged is raised for changes made by code as well as by the user. Code that sets cells
  // without wanting the pick checked must hold p_Filling.
  connect(StringGrid, &QTableWidget::itemChanged, this, &TFormVeskCompReactionEditor::BoxChanged);
  connect(StringGrid, &QTableWidget::itemSelectionChanged, this, [this] {
    // OK needs a current row that has a mark behind it; it does not require a ticked box.
    btnOK->setEnabled(StringGrid->currentRow() >= 0 && StringGrid->currentRow() < p_RowMembers.size());
    btnMember->setEnabled(btnOK->isEnabled());
    UpdateMultipliers();
  });
  for (QRadioButton* b : {rbGravity, rbLateral, rbAxial, rbMomentGravity, rbMomentLateral})
    connect(b, &QRadioButton::clicked, this, &TFormVeskCompReactionEditor::RadioClicked);
  connect(ebSearch, &QLineEdit::textEdited, this, &TFormVeskCompReactionEditor::Search);
  // The present ticks are passed on, so they survive for the marks that are still listed.
  connect(chbDraftIntersect, &QCheckBox::toggled, this, [this] { Rebuild(Ticked()); });
  resize(1040, 520);
}

// When editing a single load the axis lives in the load, so changing it there changes what this
// returns. The multiple editor has no load and uses p_ChosenAxis; with neither, the X axis
// applies.
LoadAxisTypeSet TFormVeskCompReactionEditor::axis() const {
  if (p_Multiple) return p_ChosenAxis;
  return currentLoad ? currentLoad->loadAxis() : lat_XAxis;
}

// Built anew at each call, so the rules follow the current kind and axis without being kept in
// step. Axial loads are looked up on the X axis whatever axis() says.
CompReactionRules TFormVeskCompReactionEditor::Rules() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  auto* current = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  return CompReactionRules(model, current, actionType, actionType == rat_Axial ? lat_XAxis : axis());
}

void TFormVeskCompReactionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The member as it opened, which Cancel puts back (the load's axis and
  // multipliers with it).
  undoController().Clear();
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel())) {
    auto* command = undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, urest_VeskMember),
                                               UndoRedoCopiesOf(veskSystemData()));
    // The value is recorded after DoCommand, which has taken over the command; the pointer stays
    // usable because the controller keeps it.
    command->SetUndoValue(job);
  }
  const bool moment = actionType == rat_Moment;
  lblSelection->setText(CompReactionHoverTitle(actionType));
  ClearHover();
  gbReaction->setVisible(!moment);
  gbMoment->setVisible(moment);
  gbMoment->setTitle(QStringLiteral(" Moment for "));
  if (actionType == rat_Reaction) gbReaction->setTitle(QStringLiteral(" Reaction for "));
  p_Filling = true;
  const bool y = axis() == lat_YAxis;
  rbAxial->setChecked(actionType == rat_Axial);
  rbGravity->setChecked(actionType == rat_Reaction && !y);
  rbLateral->setChecked(actionType == rat_Reaction && y);
  rbMomentGravity->setChecked(!y);
  rbMomentLateral->setChecked(y);
  p_Filling = false;
  // An eccentricity stored behind "@" in the picks takes precedence: from text ending in "@50" the
  // edit shows 50. Without one, the separate field is shown with its leading "@" removed.
  if (const int at = selectedMarks.indexOf(QLatin1Char('@')); at >= 0) ebEccentricity->setText(selectedMarks.mid(at + 1));
  else ebEccentricity->setText(eccentricity.startsWith(QLatin1Char('@')) ? eccentricity.mid(1) : eccentricity);
  const CompReactionRules rules = Rules();
  // With no current mark the type falls back to mt_Comp, which leaves the draft box disabled.
  const MemberTypeSet t = rules.current() ? rules.current()->memberType() : mt_Comp;
  chbDraftIntersect->setEnabled(t == mt_CompDraft || t == mt_CompDraftAltSize);
  // The picks are read from selectedMarks with the rules just built, so the axis and kind must be
  // settled before this point.
  Rebuild(rules.ReadPicks(selectedMarks));
}

// Refills the grid for the present kind, axis and draft filter, and ticks the boxes named in the
// list passed in. Ticks for marks that are no longer candidates disappear, because the grid is the
// only place they are kept.
void TFormVeskCompReactionEditor::Rebuild(const QList<CompReactionPick>& ticks) {
  const CompReactionRules rules = Rules();
  ReactionLabel->setText(actionType == rat_Axial    ? QStringLiteral("Select mark")
                         : actionType == rat_Moment ? QStringLiteral("Select moment number")
                                                    : QStringLiteral("Select reaction number"));
  // Setting items and check states raises itemChanged. Without this flag BoxChanged would test
  // each restored tick as if the user had just made it.
  p_Filling = true;
  SetCompReactionGridColumns(StringGrid, actionType);
  const int boxes = StringGrid->columnCount() - 2;
  const QList<CompReactionRow> rows = rules.Candidates(chbDraftIntersect->isChecked());
  StringGrid->setRowCount(int(rows.size()));
  p_RowMembers.clear();
  int first = -1;
  for (int r = 0; r < rows.size(); ++r) {
    VeskCompMemberClass* m = rows[r].member;
    p_RowMembers.append(m);
    StringGrid->setItem(r, kMarkColumn, new QTableWidgetItem(m->markName()));
    StringGrid->setItem(r, kDescriptionColumn, new QTableWidgetItem(m->description()));
    for (int c = 2; c < 2 + boxes; ++c) {
      auto* cell = new QTableWidgetItem;
      // Box cells start grey and without a check box. The loop below opens those the rules list
      // for this mark, and the checkable flag is what Ticked, Box and the hover code later go by.
      cell->setFlags(Qt::ItemIsEnabled);
      cell->setBackground(QColor(128, 128, 128));
      StringGrid->setItem(r, c, cell);
    }
    for (const CompReactionBox& b : rows[r].boxes) {
      QTableWidgetItem* cell = StringGrid->item(r, ColumnOf(b.number));
      cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
      // A pick may carry the mark's name in upper case or as written, so both forms are tried.
      const bool ticked = ticks.contains(CompReactionPick{m->markName().toUpper(), b.number}) ||
                          ticks.contains(CompReactionPick{m->markName(), b.number});
      cell->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
      // A box that is not live stays grey but can still be ticked.
      cell->setBackground(b.live ? palette().base() : QBrush(QColor(128, 128, 128)));
      if (ticked && first < 0) first = r;
    }
  }
  StringGrid->horizontalHeader()->setStretchLastSection(false);
  StringGrid->horizontalHeader()->setSectionResizeMode(kDescriptionColumn, QHeaderView::Stretch);
  p_Filling = false;
  // Done after the flag is released. The first row with a tick is selected, so a reopened
  // selection comes into view; with no ticks no row is selected here.
  if (first >= 0) StringGrid->selectRow(first);
  // Selecting a row that is already selected raises no signal, so the buttons are set here too.
  btnOK->setEnabled(StringGrid->currentRow() >= 0 && StringGrid->currentRow() < p_RowMembers.size());
  btnMember->setEnabled(btnOK->isEnabled());
  UpdateMultipliers();
}

// Collects the picks row by row and, within a row, by rising number. Column 5 gives number 4, and
// an axial box gives number 0 whatever its column.
QList<CompReactionPick> TFormVeskCompReactionEditor::Ticked() const {
  QList<CompReactionPick> picks;
  for (int r = 0; r < p_RowMembers.size(); ++r)
    for (int c = 2; c < StringGrid->columnCount(); ++c)
      if (const QTableWidgetItem* cell = StringGrid->item(r, c);
          cell && (cell->flags() & Qt::ItemIsUserCheckable) && cell->checkState() == Qt::Checked)
        picks.append({p_RowMembers[r]->markName(), actionType == rat_Axial ? 0 : c - 1});
  return picks;
}

// Finds the box by exact mark name. The result is null when the mark is not listed or offers no
// box for that number, so callers test it.
QTableWidgetItem* TFormVeskCompReactionEditor::Box(const QString& mark, int number) const {
  for (int r = 0; r < p_RowMembers.size(); ++r)
    if (p_RowMembers[r]->markName() == mark) {
      QTableWidgetItem* cell = StringGrid->item(r, ColumnOf(number));
      return cell && (cell->flags() & Qt::ItemIsUserCheckable) ? cell : nullptr;
    }
  return nullptr;
}

// Runs after the box has already changed. A new tick is tested against the other picks and taken
// back if refused; clearing a box needs no test.
void TFormVeskCompReactionEditor::BoxChanged(QTableWidgetItem* item) {
  if (p_Filling || !item || item->column() < 2 || item->row() >= p_RowMembers.size()) return;
  if (item->checkState() == Qt::Checked) {
    QList<CompReactionPick> others = Ticked();
    VeskCompMemberClass* m = p_RowMembers[item->row()];
    // Ticked already includes the box just ticked, so it is removed to leave the picks it must be
    // compared with.
    others.removeAll(CompReactionPick{m->markName(), actionType == rat_Axial ? 0 : item->column() - 1});
    const CompReactionRules rules = Rules();
    // Loads from the multiple editor are separate from one another, so a pick is refused there
    // just for closing a loop. For a single load RefusePick also weighs it against the other
    // picks.
    const QString refused = p_Multiple ? (rules.ClosesLoop(m) ? CompReactionRules::CircularMessage() : QString())
                                       : rules.RefusePick(m, others);
    if (!refused.isEmpty()) {
      // Taking the tick back raises itemChanged again; the flag keeps that from re-entering this
      // method.
      p_Filling = true;
      item->setCheckState(Qt::Unchecked);
      p_Filling = false;
      ShowMessageDialog(this, nullptr, refused, helpKeyword);
    }
  }
  // The row of the box becomes the current one, as the multiplier labels are worked out for the
  // current row's mark.
  StringGrid->selectRow(item->row());
  UpdateMultipliers();
}

// Shows a multiplier for each combination in which the selected mark has a non-zero factor, and
// none at all while nothing is ticked. The texts are reloaded from the load, so anything typed but
// not yet stored is replaced.
void TFormVeskCompReactionEditor::UpdateMultipliers() {
  const CompReactionRules rules = Rules();
  const QList<CompReactionPick> ticked = Ticked();
  const int row = StringGrid->currentRow();
  VeskCompMemberClass* selected = row >= 0 && row < p_RowMembers.size() ? p_RowMembers[row] : nullptr;
  for (int i = 0; i < CompReactionRules::Combinations; ++i) {
    const int c = i + 1;
    const bool shown = !p_Multiple && selected && !ticked.isEmpty() && CompReactionRules::Factor(*selected, c) != 0;
    ebReactMult[i]->setVisible(shown);
    lblMult[i]->setVisible(shown);
    if (!shown) continue;
    const VeskCompCombinationMultipliersClass* m = currentLoad ? currentLoad->GetCombinationMultipliers(c) : nullptr;
    // With no load or no multiplier record the edit shows 1.00. Two decimals are displayed, so a
    // stored 1.255 is not shown in full.
    ebReactMult[i]->setText(QString::number(m ? m->GetMultiplier(axis()) : 1.0, 'f', 2));
    lblMult[i]->setText(rules.MultiplierLabel(*selected, ticked, c));
  }
}

void TFormVeskCompReactionEditor::MultiplierLeft(int i) {
  // A hidden edit belongs to a combination that doesn't apply, and its text may be out of date, so
  // it is not stored.
  if (!currentLoad || !ebReactMult[i]->isVisible()) return;
  // The edits count from 0 and the load's combinations from 1.
  VeskCompCombinationMultipliersClass* m = currentLoad->GetCombinationMultipliers(i + 1);
  if (!m) return;
  double value = 0;
  if (!CompReactionRules::ReadMultiplier(ebReactMult[i]->text(), value)) {
    // A text that can't be read changes nothing in the load; the edit goes back to the stored
    // value before the message opens.
    ebReactMult[i]->setText(QString::number(m->GetMultiplier(axis()), 'f', 2));
    ShowMessageDialog(this, nullptr, InvalidValueMessage(), helpKeyword);
    return;
  }
  // The multiplier is kept per axis, so the value entered for gravity does not overwrite the one
  // for lateral.
  m->SetMultiplier(axis(), value);
}

void TFormVeskCompReactionEditor::RadioClicked() {
  if (p_Filling) return;
  // sender() identifies the button, so this must stay a slot reached by signal; called directly,
  // it would find no button.
  auto* b = qobject_cast<QRadioButton*>(sender());
  LoadAxisTypeSet newAxis = axis();
  if (b == rbGravity || b == rbLateral) {
    actionType = rat_Reaction;
    newAxis = b == rbGravity ? lat_XAxis : lat_YAxis;
  } else if (b == rbAxial) {
    actionType = rat_Axial;
    newAxis = lat_XAxis;
  } else if (b == rbMomentGravity || b == rbMomentLateral) {
    // The moment buttons change the axis alone; the kind stays as it was.
    newAxis = b == rbMomentGravity ? lat_XAxis : lat_YAxis;
  }
  p_ChosenAxis = newAxis;
  // The axis goes into the load before Rebuild, because for a single load axis() reads it from
  // there.
  if (currentLoad) currentLoad->setLoadAxis(newAxis);
  // Picks made for another kind or axis do not carry over, so the grid starts without ticks.
  Rebuild({});
}

// Selects the first mark whose name begins with the text, ignoring case: "b1" finds B1 or B10,
// whichever is listed first. Empty text or no match leaves the selection alone.
void TFormVeskCompReactionEditor::Search(const QString& text) {
  const QString t = text.trimmed().toUpper();
  if (t.isEmpty()) return;
  for (int r = 0; r < p_RowMembers.size(); ++r)
    if (p_RowMembers[r]->markName().toUpper().startsWith(t)) {
      StringGrid->selectRow(r);
      return;
    }
}

// Passes the row's ticks to the viewer and brings its choice back into the grid. For reactions and
// moments the viewer returns a single number, so several ticks in the row become one at most.
void TFormVeskCompReactionEditor::ShowMember() {
  const int row = StringGrid->currentRow();
  if (row < 0 || row >= p_RowMembers.size()) return;
  VeskCompMemberClass* m = p_RowMembers[row];
  const bool axial = actionType == rat_Axial;
  QList<int> ticked;
  for (const CompReactionPick& p : Ticked())
    if (p.mark == m->markName()) ticked.append(p.number);
  const CompViewerChoice chosen =
      ShowCompReactionMember(this, veskJob(), veskModel(), veskSystemData(), *m, axis(), actionType, ticked);
  p_Filling = true;
  if (axial) {
    if (QTableWidgetItem* box = Box(m->markName(), 0)) box->setCheckState(chosen.axial ? Qt::Checked : Qt::Unchecked);
  } else {
    for (int c = 2; c < StringGrid->columnCount(); ++c)
      if (QTableWidgetItem* cell = StringGrid->item(row, c); cell && (cell->flags() & Qt::ItemIsUserCheckable))
        cell->setCheckState(Qt::Unchecked);
  }
  p_Filling = false;
  // The flag is already released, so this tick goes through BoxChanged and can still be refused
  // there.
  if (!axial && chosen.number)
    if (QTableWidgetItem* box = Box(m->markName(), chosen.number)) box->setCheckState(Qt::Checked);  // checked as a click
  UpdateMultipliers();
}

void TFormVeskCompReactionEditor::ClearHover() {
  for (QLabel* l : lblValue) l->clear();
}

void TFormVeskCompReactionEditor::HoverCell(int row, int column) {
  // A row without a mark passes null, which clears the labels.
  ShowCompReactionHover(Rules(), StringGrid, row >= 0 && row < p_RowMembers.size() ? p_RowMembers[row] : nullptr, row,
                        column, veskSystemData(), lblValue);
}

bool TFormVeskCompReactionEditor::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed; the base class still decides whether it is consumed.
  if (watched == StringGrid->viewport() && event->type() == QEvent::Leave) ClearHover();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

// Checks the inputs, asks about differing headings, then stores the results and lets the base
// class close the form. The two result fields are written last, so an unreadable eccentricity or a
// declined question leaves them as they were and the form open.
void TFormVeskCompReactionEditor::ActionOKExecute() {
  QString returned;
  if (!CompReactionRules::ReadEccentricity(ebEccentricity->text(), returned)) {
    ShowMessageDialog(this, nullptr, InvalidValueMessage(), helpKeyword);
    ebEccentricity->setFocus();
    return;
  }
  // A multiplier still being typed counts.
  for (int i = 0; i < CompReactionRules::Combinations; ++i)
    if (ebReactMult[i]->hasFocus()) MultiplierLeft(i);
  // Picks of marks whose headings differ in a combination are combined
  // only when the user says so; Ignore stops asking about that pair.
  if (!p_Multiple) {
    // The list lives for one press of OK, so a pair ignored now is asked about again at the next
    // attempt.
    QList<std::pair<int, int>> ignored;
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    for (const CompReactionRules::HeadingQuestion& q : Rules().HeadingQuestions(Ticked())) {
      // Questions come per pair and combination. If picks 0 and 1 differ in three combinations,
      // Ignore at the first one skips the other two, while Yes goes on to the next question.
      if (ignored.contains(std::pair{q.first, q.second})) continue;
      const int answer = MessageDialogDimmed(this, &dimmer, q.message, VeskMsgDlgType::mtWarning,
                                             mbYes | mbCancel | mbIgnore, helpKeyword);
      if (answer == mrIgnore) ignored.append({q.first, q.second});
      else if (answer != mrYes) return;
    }
  }
  eccentricity = returned;
  // The ticks are turned into text before the form closes, together with the kind they were picked
  // for.
  selectedMarks = CompReactionRules::ItemsText(Ticked(), actionType);
  TFormVeskBaseEditor::ActionOKExecute();
}

