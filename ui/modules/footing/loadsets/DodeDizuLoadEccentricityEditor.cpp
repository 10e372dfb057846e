/*
 * Edits where the loads of the current load group act on the plan, and moves a whole list of them
 * at once. Field edits go straight into the load that selectedLoad() finds from the active tab and
 * the current row of its grid, and the plan is then redrawn. A selection made in a grid, by a tab
 * or on the plan ends in ShowLoad and Redraw, which bring the fields and the drawing in line.
 * p_Filling marks changes the code makes itself, so that the handlers skip them.
 * InitialiseControls takes the Cancel snapshot before the fields are filled.
 */
#include "DodeDizuLoadEccentricityEditor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "DodeDizuFootingSnapshot.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuOffsetSpinEdit.h"
#include "DodeDizuSystemData.h"
#include "VeskCellGrid.h"
#include "VeskEditControls.h"
#include "VeskModel.h"
#include "VeskPaintBoxView.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"

namespace {

// These limits serve both the offset fields and MoveFits, so a move cannot produce an offset that
// the fields would be unable to show.
constexpr double kOffsetLow = -10000;
constexpr double kOffsetHigh = 10000;
constexpr double kOffsetStep = 5;
// PlanClicked compares the paint box's list index with these two, so they must agree with the
// lists under which the plan's drawing registers its loads.
constexpr int kMemberLoadClicks = 30;
constexpr int kAdditionalLoadClicks = 31;

TDodeDizuOffsetSpinEdit* OffsetSpin(const QString& name, const QString& caption, QWidget* parent) {
  auto* spin = new TDodeDizuOffsetSpinEdit(caption, kOffsetLow, kOffsetHigh, kOffsetStep, parent);
  spin->setObjectName(name);
  spin->setMinimumWidth(90);
  return spin;
}

QRadioButton* Radio(const QString& name, const QString& caption, QWidget* parent, QLayout* layout) {
  auto* rb = new QRadioButton(caption, parent);
  rb->setObjectName(name);
  layout->addWidget(rb);
  return rb;
}

// Column 0 is a narrow column without a heading, so the data starts at column 1. Selecting single
// whole rows makes the current row stand for one load, which is what selectedLoad() relies on.
void SetUpLoadGrid(TVeskCellGrid* grid, const QString& first, const QString& second) {
  grid->SetColumns(3);
  grid->SetHeading(1, first);
  grid->SetHeading(2, second);
  grid->SetColumnWidthPx(0, 20);
  grid->SetColumnWidthPx(1, 100);
  grid->SetStretchColumn(2);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

}  // namespace

TFormDodeDizuLoadEccentricityEditor::TFormDodeDizuLoadEccentricityEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuLoadEccentricityEditor"));
  setWindowTitle(QStringLiteral("Load eccentricity editor"));
  helpKeyword = QStringLiteral("Eccentric_Loads");
  btnHelp->setEnabled(helpAvailable());
  resize(820, 560);

  auto* main = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  pcLoads = new QTabWidget(PanelMain);
  pcLoads->setObjectName(QStringLiteral("pcLoads"));
  tsMemberLoads = new QWidget(pcLoads);
  tsAdditionalLoads = new QWidget(pcLoads);
  sgMemberLoads = new TVeskCellGrid(tsMemberLoads);
  sgMemberLoads->setObjectName(QStringLiteral("sgMemberLoads"));
  sgAdditionalLoads = new TVeskCellGrid(tsAdditionalLoads);
  sgAdditionalLoads->setObjectName(QStringLiteral("sgAdditionalLoads"));
  for (auto [page, grid] : {std::pair{tsMemberLoads, sgMemberLoads}, std::pair{tsAdditionalLoads, sgAdditionalLoads}}) {
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(2, 2, 2, 2);
    l->addWidget(grid);
  }
  SetUpLoadGrid(sgMemberLoads, QStringLiteral("Mark name"), QStringLiteral("Reaction"));
  SetUpLoadGrid(sgAdditionalLoads, QStringLiteral("Load name"), QStringLiteral("Load value"));
  pcLoads->addTab(tsMemberLoads, QStringLiteral("Member Loads"));
  pcLoads->addTab(tsAdditionalLoads, QStringLiteral("Additional Loads"));
  left->addWidget(pcLoads, 1);

  gbSetEccentricity = new QGroupBox(QStringLiteral(" Set eccentricity "), PanelMain);
  gbSetEccentricity->setObjectName(QStringLiteral("gbSetEccentricity"));
  auto* set = new QGridLayout(gbSetEccentricity);
  seWidthOffset = OffsetSpin(QStringLiteral("seWidthOffset"), QStringLiteral("Width offset"), gbSetEccentricity);
  seLengthOffset = OffsetSpin(QStringLiteral("seLengthOffset"), QStringLiteral("Length offset"), gbSetEccentricity);
  set->addWidget(new QLabel(QStringLiteral("Width offset"), gbSetEccentricity), 0, 0);
  set->addWidget(seWidthOffset, 1, 0);
  set->addWidget(new QLabel(QStringLiteral("Length offset"), gbSetEccentricity), 0, 1);
  set->addWidget(seLengthOffset, 1, 1);
  gbFromWidth = new QGroupBox(QStringLiteral(" From "), gbSetEccentricity);
  gbFromWidth->setObjectName(QStringLiteral("gbFromWidth"));
  auto* fromWidth = new QVBoxLayout(gbFromWidth);
  rbLeft = Radio(QStringLiteral("rbLeft"), QStringLiteral("Left"), gbFromWidth, fromWidth);
  rbCenterWidth = Radio(QStringLiteral("rbCenterWidth"), QStringLiteral("Center"), gbFromWidth, fromWidth);
  rbRight = Radio(QStringLiteral("rbRight"), QStringLiteral("Right"), gbFromWidth, fromWidth);
  gbFromLength = new QGroupBox(QStringLiteral(" From "), gbSetEccentricity);
  gbFromLength->setObjectName(QStringLiteral("gbFromLength"));
  auto* fromLength = new QVBoxLayout(gbFromLength);
  rbTop = Radio(QStringLiteral("rbTop"), QStringLiteral("Top"), gbFromLength, fromLength);
  rbCenterLength = Radio(QStringLiteral("rbCenterLength"), QStringLiteral("Center"), gbFromLength, fromLength);
  rbBottom = Radio(QStringLiteral("rbBottom"), QStringLiteral("Bottom"), gbFromLength, fromLength);
  set->addWidget(gbFromWidth, 2, 0);
  set->addWidget(gbFromLength, 2, 1);
  left->addWidget(gbSetEccentricity);

  gbMoveAll = new QGroupBox(QStringLiteral(" Move all points by "), PanelMain);
  gbMoveAll->setObjectName(QStringLiteral("gbMoveAll"));
  auto* move = new QGridLayout(gbMoveAll);
  seAlongWidth = OffsetSpin(QStringLiteral("seAlongWidth"), QStringLiteral("Along width"), gbMoveAll);
  seAlongLength = OffsetSpin(QStringLiteral("seAlongLength"), QStringLiteral("Along length"), gbMoveAll);
  move->addWidget(new QLabel(QStringLiteral("Along width"), gbMoveAll), 0, 0);
  move->addWidget(seAlongWidth, 1, 0);
  move->addWidget(new QLabel(QStringLiteral("Along length"), gbMoveAll), 0, 1);
  move->addWidget(seAlongLength, 1, 1);
  btnMoveNow = new QPushButton(QStringLiteral("Move now"), gbMoveAll);
  btnMoveNow->setObjectName(QStringLiteral("btnMoveNow"));
  // Push buttons in a dialog are auto-default, so without this Enter in a field could press the
  // button and move the loads.
  btnMoveNow->setAutoDefault(false);
  btnUndoMove = new QPushButton(QStringLiteral("Undo last move"), gbMoveAll);
  btnUndoMove->setObjectName(QStringLiteral("btnUndoMove"));
  btnUndoMove->setAutoDefault(false);
  move->addWidget(btnMoveNow, 2, 0);
  move->addWidget(btnUndoMove, 2, 1);
  left->addWidget(gbMoveAll);
  main->addLayout(left, 0);

  auto* right = new QVBoxLayout;
  PanelDrawing = new QWidget(PanelMain);
  PanelDrawing->setObjectName(QStringLiteral("PanelDrawing"));
  PanelDrawing->setAutoFillBackground(true);
  auto* drawing = new QVBoxLayout(PanelDrawing);
  drawing->setContentsMargins(0, 0, 0, 0);
  pbMain = new TVeskPaintBoxView(PanelDrawing);
  pbMain->setObjectName(QStringLiteral("pbMain"));
  pbMain->setMinimumSize(380, 380);
  pbMain->box().setDoubleBuffer(true);
  // The plan fills the box; no text lines around it.
  pbMain->box().setApplyMargine(true);
  pbMain->box().OnPaint = [this](TVeskPaintBox*) { PaintPlan(); };
  // The box reports a position within its click list; ClickedID turns that into the load number
  // PlanClicked expects.
  pbMain->box().OnClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState, int list, int thing, int, int) {
    PlanClicked(list, pbMain->box().ClickedID(list, thing));
  };
  drawing->addWidget(pbMain);
  right->addWidget(PanelDrawing, 1);
  lbClickHint = new QLabel(QStringLiteral("Click onto a load to set its eccentricity"), PanelMain);
  lbClickHint->setObjectName(QStringLiteral("lbClickHint"));
  right->addWidget(lbClickHint);
  main->addLayout(right, 1);

  // The lambda reads ignoreValidate when a field asks, not now. No settings are known yet in the
  // constructor, so the fields get a null here and InitialiseControls sets their teller again.
  const auto silent = [this] { return ignoreValidate; };
  for (TDodeDizuOffsetSpinEdit* s : {seWidthOffset, seLengthOffset, seAlongWidth, seAlongLength})
    s->setTeller(nullptr, helpKeyword, silent);

  // The grid's own selection model reports the moves of its current cell.
  for (TVeskCellGrid* g : {sgMemberLoads, sgAdditionalLoads})
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, g](const QModelIndex& current, const QModelIndex& previous) {
              // Skips rows changed while the code fills or selects, changes in the hidden tab's
              // grid, and moves between cells of one row, which leave the selected load the same.
              if (p_Filling || g != ActiveGrid() || current.row() == previous.row()) return;
              ShowLoad();
              Redraw();
            });
  connect(pcLoads, &QTabWidget::currentChanged, this, [this] { TabChanged(); });
  connect(seWidthOffset, &QDoubleSpinBox::valueChanged, this, [this](double v) { WidthOffsetChanged(v); });
  connect(seLengthOffset, &QDoubleSpinBox::valueChanged, this, [this](double v) { LengthOffsetChanged(v); });
  // clicked is emitted for a user's click but not for setChecked, so showing another load's
  // reference does not write it back.
  connect(rbLeft, &QRadioButton::clicked, this, [this] { WidthReferenceClicked(ha_Left); });
  connect(rbCenterWidth, &QRadioButton::clicked, this, [this] { WidthReferenceClicked(ha_Center); });
  connect(rbRight, &QRadioButton::clicked, this, [this] { WidthReferenceClicked(ha_Right); });
  connect(rbTop, &QRadioButton::clicked, this, [this] { LengthReferenceClicked(va_Top); });
  connect(rbCenterLength, &QRadioButton::clicked, this, [this] { LengthReferenceClicked(va_Center); });
  connect(rbBottom, &QRadioButton::clicked, this, [this] { LengthReferenceClicked(va_Bottom); });
  for (TDodeDizuOffsetSpinEdit* s : {seAlongWidth, seAlongLength})
    connect(s, &QDoubleSpinBox::valueChanged, this, [this, s](double v) {
      if (p_Filling) return;
      (s == seAlongWidth ? p_MoveWidth : p_MoveLength) = v;
      // A change back to 0 counts too: the move stays pending until it is carried out.
      p_MovePending = true;
      UpdateMoveButtons();
    });
  connect(btnMoveNow, &QPushButton::clicked, this, [this] { MoveNow(); });
  connect(btnUndoMove, &QPushButton::clicked, this, [this] { UndoLastMove(); });
}

// The children outlive this part of the dialog: their signals must not
// reach it while they go.
TFormDodeDizuLoadEccentricityEditor::~TFormDodeDizuLoadEccentricityEditor() {
  for (QObject* o : std::initializer_list<QObject*>{sgMemberLoads->selectionModel(), sgAdditionalLoads->selectionModel(), pcLoads, seWidthOffset,
                                                    seLengthOffset, seAlongWidth, seAlongLength})
    o->disconnect(this);
}

DodeDizuModelClass* TFormDodeDizuLoadEccentricityEditor::footModel() const { return FootModelOf(veskModel()); }

// Null without a footing model, or when its current member is not a footing. The group is looked
// up through here at each use instead of being stored.
DodeDizuMemberClass* TFormDodeDizuLoadEccentricityEditor::footing() const {
  DodeDizuModelClass* model = footModel();
  return model ? dynamic_cast<DodeDizuMemberClass*>(model->currentMember()) : nullptr;
}

DodeDizuLoadCollectionClass* TFormDodeDizuLoadEccentricityEditor::loadSet() const {
  DodeDizuMemberClass* f = footing();
  return f ? f->currentLoadCollection() : nullptr;
}

bool TFormDodeDizuLoadEccentricityEditor::memberTabActive() const { return pcLoads->currentWidget() == tsMemberLoads; }

TVeskCellGrid* TFormDodeDizuLoadEccentricityEditor::ActiveGrid() const {
  return memberTabActive() ? sgMemberLoads : sgAdditionalLoads;
}

// Grid rows count from 0 and loads from 1: in a list of three, row 2 gives load 3, and row 3 gives
// null. A placeholder row gives null as well, so an empty list has no selected load.
DodeDizuLoadClass* TFormDodeDizuLoadEccentricityEditor::selectedLoad() const {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set) return nullptr;
  TVeskCellGrid* grid = ActiveGrid();
  const int row = grid->currentRow();
  if (row < 0 || grid->IsPlaceholderRow(row)) return nullptr;
  if (memberTabActive())
    return row < set->numberOfMemberLoads() ? set->GetMemberLoad(row + 1) : nullptr;
  return row < set->numberOfAdditionalLoads() ? set->GetAdditionalLoad(row + 1) : nullptr;
}

void TFormDodeDizuLoadEccentricityEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Switching the tab would otherwise run TabChanged, which selects a row and redraws before the
  // grids are filled.
  p_Filling = true;
  pcLoads->setCurrentWidget(editorType == let_Additional ? tsAdditionalLoads : tsMemberLoads);
  p_Filling = false;
  // The snapshot covers the whole footing and has to come before the first edit, since the
  // handlers change the loads directly and Cancel has nothing else to go back to.
  TakeFootingSnapshot(*this, FootingSnapshotKind::CurrentMember);
  // Move state from an earlier opening must not carry over, or Undo last move would shift loads by
  // an amount not applied in this session.
  p_MoveWidth = p_MoveLength = 0;
  p_MovePending = p_MoveUndoable = false;
  UpdateMoveButtons();
  VeskSystemDataClass* s = veskSystemData();
  // The settings are available from here on, so the fields can now use them for their messages.
  for (TDodeDizuOffsetSpinEdit* spin : {seWidthOffset, seLengthOffset, seAlongWidth, seAlongLength})
    spin->setTeller(s, helpKeyword, [this] { return ignoreValidate; });
  if (s) {
    QPalette p = PanelDrawing->palette();
    p.setColor(QPalette::Window, StoredTColorToQColor(s->systemData.BackgroundColour, p));
    PanelDrawing->setPalette(p);
    pbMain->box().setColor(s->systemData.BackgroundColour);
  }
  SetViewWindow();
  // Row changes are ignored while the grids fill, so the first load has to be shown and drawn
  // explicitly afterwards.
  FillGrids();
  ShowLoad();
  Redraw();
}

void TFormDodeDizuLoadEccentricityEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The stretch columns take their width once the grids have theirs.
  for (TVeskCellGrid* g : {sgMemberLoads, sgAdditionalLoads}) g->SetStretchColumn(2);
}

// SetDataRowCount and SelectCell can change the current row; the flag keeps that from calling
// ShowLoad on half-filled grids.
void TFormDodeDizuLoadEccentricityEditor::FillGrids() {
  p_Filling = true;
  FillMemberGrid();
  FillAdditionalGrid();
  p_Filling = false;
}

// Without a group the count is 0, so the loop never touches the null pointer.
void TFormDodeDizuLoadEccentricityEditor::FillMemberGrid() {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int n = set ? set->numberOfMemberLoads() : 0;
  sgMemberLoads->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
    sgMemberLoads->SetReadOnlyCell(i - 1, 1, load->markName());
    sgMemberLoads->SetReadOnlyCell(i - 1, 2, QStringLiteral("Reaction ") + QString::number(load->reactionNumber()));
  }
  // Called for an empty list too; selectedLoad() checks the row against the number of loads, so no
  // load is selected then.
  sgMemberLoads->SelectCell(0, 1);
}

void TFormDodeDizuLoadEccentricityEditor::FillAdditionalGrid() {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int n = set ? set->numberOfAdditionalLoads() : 0;
  sgAdditionalLoads->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const DodeDizuAdditionalLoadClass* load = set->GetAdditionalLoad(i);
    sgAdditionalLoads->SetReadOnlyCell(i - 1, 1, load->name());
    // Fixed to two decimals: a force of 12.5 is shown as 12.50.
    sgAdditionalLoads->SetReadOnlyCell(i - 1, 2, QString::asprintf("%.2f", load->force()));
  }
  sgAdditionalLoads->SelectCell(0, 1);
}

// Brings the caption, offsets, reference buttons and enabled states in line with the selected
// load. With no load the fields fall back to offset 0 and Center and are disabled, so they show
// nothing of the load selected before.
void TFormDodeDizuLoadEccentricityEditor::ShowLoad() {
  DodeDizuLoadClass* load = selectedLoad();
  QString caption = QStringLiteral(" Set eccentricity ");
  if (auto* m = dynamic_cast<DodeDizuMemberLoadClass*>(load))
    caption = QStringLiteral(" Set eccentricity for ") + m->markName();
  else if (auto* a = dynamic_cast<DodeDizuAdditionalLoadClass*>(load))
    caption = QStringLiteral(" Set eccentricity for ") + a->name();
  gbSetEccentricity->setTitle(caption);
  // The values are set silently because the change handlers write into the selected load; a signal
  // here would send the shown value back into the model and redraw.
  SetSpinValueSilently(seWidthOffset, load ? load->HOffset() : 0);
  SetSpinValueSilently(seLengthOffset, load ? load->VOffset() : 0);
  const HAlignementTypeSet h = load ? load->HAlignement() : ha_Center;
  const VAlignementTypeSet v = load ? load->VAlignement() : va_Center;
  SetRadioButtonSilently(rbLeft, h == ha_Left);
  SetRadioButtonSilently(rbCenterWidth, h == ha_Center);
  SetRadioButtonSilently(rbRight, h == ha_Right);
  SetRadioButtonSilently(rbTop, v == va_Top);
  SetRadioButtonSilently(rbCenterLength, v == va_Center);
  SetRadioButtonSilently(rbBottom, v == va_Bottom);
  // The move amounts are disabled along with the offsets, because a move needs a selected load as
  // well; the two move buttons follow below.
  for (QWidget* w : std::initializer_list<QWidget*>{seWidthOffset, seLengthOffset, gbFromWidth, gbFromLength,
                                                    seAlongWidth, seAlongLength})
    w->setEnabled(load != nullptr);
  UpdateMoveButtons();
}

// A flag alone is not enough: MoveNow and UndoLastMove read the selected load's offsets back
// afterwards, so both buttons also need a load.
void TFormDodeDizuLoadEccentricityEditor::UpdateMoveButtons() {
  const bool load = selectedLoad() != nullptr;
  btnMoveNow->setEnabled(load && p_MovePending);
  btnUndoMove->setEnabled(load && p_MoveUndoable);
}

// Fits the box to the footing's rectangle, widened to take in the loads of the edited group, plus
// a tenth of the size on each side. A 2000 by 1000 area gains 200 left and right and 100 above and
// below, and becomes 2400 by 1200.
void TFormDodeDizuLoadEccentricityEditor::SetViewWindow() {
  DodeDizuMemberClass* f = footing();
  if (!f) return;
  TVeskRectF r = f->boundingRectEcc();
  // The group being edited may not be the governing one: its loads stay in
  // view wherever they are moved.
  if (DodeDizuLoadCollectionClass* set = loadSet()) {
    const auto widen = [&r](const DodeDizuLoadClass* load) {
      const double x = load->actualHOffset(), y = load->actualVOffset();
      r.Left = float(std::min<double>(r.Left, x));
      r.Right = float(std::max<double>(r.Right, x));
      // Vertical values grow upwards here: Top is the larger one, so it takes the maximum and
      // Bottom the minimum.
      r.Top = float(std::max<double>(r.Top, y));
      r.Bottom = float(std::min<double>(r.Bottom, y));
    };
    for (int i = 1; i <= set->numberOfMemberLoads(); ++i) widen(set->GetMemberLoad(i));
    for (int i = 1; i <= set->numberOfAdditionalLoads(); ++i) widen(set->GetAdditionalLoad(i));
  }
  const float w = r.Right - r.Left, h = r.Top - r.Bottom;
  // Written as a negated test so that a NaN size is turned away along with zero and negative ones;
  // the box then keeps the window it had.
  if (!(w > 0) || !(h > 0)) return;  // nothing the box could map
  r.Left -= w / 10;
  r.Right += w / 10;
  r.Top += h / 10;
  r.Bottom -= h / 10;
  pbMain->box().setWorldRect(r);
}

// update() just schedules a paint, so PaintPlan runs later and sees the model as it is then, not
// as it was at this call.
void TFormDodeDizuLoadEccentricityEditor::Redraw() {
  SetViewWindow();
  pbMain->update();
}

// Draws the plan from the current model, with the selected load passed along. Without a footing or
// the footing settings the box is still cleared and updated, so no old plan stays on screen.
void TFormDodeDizuLoadEccentricityEditor::PaintPlan() {
  TVeskPaintBox& box = pbMain->box();
  // A resize keeps the old scale; the plan is fitted again.
  SetViewWindow();
  box.Clear(true);
  VeskSystemDataClass* s = veskSystemData();
  if (s)
    if (const VeskFontClass* font = s->systemFont()) {
      QFont f = box.Font();
      font->PasteDataTo(f);
      box.setFont(f);
    }
  DodeDizuMemberClass* f = footing();
  if (f && s && s->footSystemData()) {
    const TVeskDrawSettings draw = VeskDrawSettingsFrom(s);
    f->DrawEccentricityToPaintBox(box, selectedLoad(), draw, s->footSystemData()->footData, loadSet());
  }
  box.UpdateScreen();
}

// Makes the clicked load the selected one, whichever tab is open. The number is checked against
// the list before use: number 3 of four member loads selects row 2, while 0, 5 or another list
// index is ignored.
void TFormDodeDizuLoadEccentricityEditor::PlanClicked(int listIndex, int id) {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set) return;
  QWidget* page = nullptr;
  TVeskCellGrid* grid = nullptr;
  if (listIndex == kMemberLoadClicks && id >= 1 && id <= set->numberOfMemberLoads()) {
    page = tsMemberLoads;
    grid = sgMemberLoads;
  } else if (listIndex == kAdditionalLoadClicks && id >= 1 && id <= set->numberOfAdditionalLoads()) {
    page = tsAdditionalLoads;
    grid = sgAdditionalLoads;
  } else {
    return;
  }
  // Without the flag TabChanged would first select row 0 and redraw, and the row handler would do
  // the same work again. Both are held back, and the result is shown once below.
  p_Filling = true;
  pcLoads->setCurrentWidget(page);
  grid->SelectCell(id - 1, 1);
  p_Filling = false;
  ShowLoad();
  Redraw();
}

// Opening a tab goes back to the first load of its list; the row selected there earlier is not
// kept.
void TFormDodeDizuLoadEccentricityEditor::TabChanged() {
  if (p_Filling) return;
  TVeskCellGrid* grid = ActiveGrid();
  grid->SetStretchColumn(2);
  // Whether the row changes or not, ShowLoad and Redraw run once below: the other list is now
  // active, so the selected load differs even at the same row.
  p_Filling = true;
  grid->SelectCell(0, 1);
  p_Filling = false;
  ShowLoad();
  Redraw();
}

// The value reaches the load at once, not on OK; Cancel relies on the snapshot to take it back.
void TFormDodeDizuLoadEccentricityEditor::WidthOffsetChanged(double value) {
  DodeDizuLoadClass* load = selectedLoad();
  if (!load || p_Filling) return;
  load->setHOffset(value);
  Redraw();
}

void TFormDodeDizuLoadEccentricityEditor::LengthOffsetChanged(double value) {
  DodeDizuLoadClass* load = selectedLoad();
  if (!load || p_Filling) return;
  load->setVOffset(value);
  Redraw();
}

// Runs on a user's click, never when ShowLoad sets the buttons, and so records a choice of
// reference made for the selected load.
void TFormDodeDizuLoadEccentricityEditor::WidthReferenceClicked(HAlignementTypeSet reference) {
  DodeDizuLoadClass* load = selectedLoad();
  if (!load || p_Filling) return;
  load->setHAlignement(reference);
  Redraw();
}

void TFormDodeDizuLoadEccentricityEditor::LengthReferenceClicked(VAlignementTypeSet reference) {
  DodeDizuLoadClass* load = selectedLoad();
  if (!load || p_Filling) return;
  load->setVAlignement(reference);
  Redraw();
}

// Tests every load of the active list before Translate touches one, so a move is applied to the
// whole list or not at all. An empty list fits; a missing group does not.
bool TFormDodeDizuLoadEccentricityEditor::MoveFits(double across, double along) {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set) return false;
  const bool member = memberTabActive();
  const int n = member ? set->numberOfMemberLoads() : set->numberOfAdditionalLoads();
  // The limits themselves are allowed: a load that would end at 10000 fits, one that would end at
  // 10005 is refused.
  const auto inside = [](double v) { return v >= kOffsetLow && v <= kOffsetHigh; };
  for (int i = 1; i <= n; ++i) {
    // The cast gives both branches the base pointer type, so the same test serves either list.
    const DodeDizuLoadClass* load =
        member ? static_cast<DodeDizuLoadClass*>(set->GetMemberLoad(i)) : set->GetAdditionalLoad(i);
    const TVeskNumberRule* refused = nullptr;
    // Width is tested before length, and the first load that does not fit ends the loop, so the
    // user gets one message however many loads are out of range.
    if (!inside(load->HOffsetMovedBy(across)))
      refused = &seWidthOffset->rule();
    else if (!inside(load->VOffsetMovedBy(along)))
      refused = &seLengthOffset->rule();
    if (refused) {
      TVeskEntryTeller teller{this, veskSystemData(), helpKeyword, false};
      teller.Tell(refused->message);
      return false;
    }
  }
  return true;
}

// Moves the list of the active tab, the same one MoveFits has just tested; the two must go on
// choosing it the same way.
void TFormDodeDizuLoadEccentricityEditor::Translate(double across, double along) {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set) return;
  if (memberTabActive())
    set->TranslateMemberLoads(across, along);
  else
    set->TranslateAdditionalLoads(across, along);
}

void TFormDodeDizuLoadEccentricityEditor::MoveNow() {
  if (!selectedLoad() || !p_MovePending) return;
  // A typed amount not yet taken counts as the user sees it.
  seAlongWidth->CommitTyped();
  seAlongLength->CommitTyped();
  // The amounts are kept after the fields go back to 0, because UndoLastMove negates them and then
  // shows them again.
  p_MoveWidth = seAlongWidth->value();
  p_MoveLength = seAlongLength->value();
  // A refused move leaves the loads, the amounts and both flags as they were, so the user can
  // correct the amount and try again.
  if (!MoveFits(p_MoveWidth, p_MoveLength)) return;
  Translate(p_MoveWidth, p_MoveLength);
  // The translation adds and removes no loads and leaves the grid alone, so this is the load
  // checked at the top, now with new offsets to show.
  DodeDizuLoadClass* load = selectedLoad();
  SetSpinValueSilently(seWidthOffset, load->HOffset());
  SetSpinValueSilently(seLengthOffset, load->VOffset());
  // Must be silent: the change handler would overwrite p_MoveWidth with 0 and mark a new move as
  // pending. After a move by 250 the field shows 0 while p_MoveWidth still holds 250 for the undo.
  SetSpinValueSilently(seAlongWidth, 0);
  SetSpinValueSilently(seAlongLength, 0);
  p_MovePending = false;
  p_MoveUndoable = true;
  UpdateMoveButtons();
  Redraw();
}

// Goes back one step by moving the list by the negated amounts: 250 across becomes -250.
void TFormDodeDizuLoadEccentricityEditor::UndoLastMove() {
  if (!selectedLoad() || !p_MoveUndoable) return;
  // Offsets may have been edited since the move, so the way back can leave the range too and is
  // tested in the same way.
  if (!MoveFits(-p_MoveWidth, -p_MoveLength)) return;
  Translate(-p_MoveWidth, -p_MoveLength);
  DodeDizuLoadClass* load = selectedLoad();
  SetSpinValueSilently(seWidthOffset, load->HOffset());
  SetSpinValueSilently(seLengthOffset, load->VOffset());
  // The amounts return to their fields and the move becomes pending again, so Move now can repeat
  // it.
  SetSpinValueSilently(seAlongWidth, p_MoveWidth);
  SetSpinValueSilently(seAlongLength, p_MoveLength);
  p_MovePending = true;
  p_MoveUndoable = false;
  UpdateMoveButtons();
  Redraw();
}
