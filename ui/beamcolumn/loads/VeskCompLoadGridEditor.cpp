/*
 * Shows the member loads of one axis as an editable grid with a row of buttons, and turns what the
 * user does there into changes made through the shared rules object. The rules work with rows
 * counted from 1 and the grid widget with rows counted from 0, so the code converts at that
 * border. An edit is stored first, then the row or the whole grid is filled again from the rules,
 * and after that the owner's callbacks run the calculation. The magnitude cell has extra paths: a
 * delayed calculator pad, and reaction pickers that keep an undo command open while their dialog
 * runs. Filling the grid moves the current cell too, so a flag keeps those moves from being taken
 * for the user's.
 */
#include "VeskCompLoadGridEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "CompLoadCalculatorRules.h"
#include "CompReactionRules.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditObjectCommand.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompReactionEditor.h"
#include "VeskCompReactionFromDraftEditor.h"
#include "VeskCompMultipleLoadEditor.h"
#include <QApplication>
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskSystemData.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompMemberUDLoadSelect.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"

namespace {

// The order matters: the rules hand over the cell's value as an index into this list (0 is G, 1 is
// L), and CellChanged passes the chosen index back the same way.
QStringList GLItems() { return {QStringLiteral("G "), QStringLiteral("L ")}; }

// The shared grid with the typed-reference check on the magnitude editor.
class LoadCellGrid : public TVeskCellGrid {
 public:
  // The frame is both the Qt parent, which deletes the grid, and the object the magnitude handling
  // calls back into.
  explicit LoadCellGrid(TFrameVeskCompLoadGridEditor* frame) : TVeskCellGrid(frame), p_Frame(frame) {}

 protected:
  // Sorts out double clicks on the magnitude before the shared grid sees them.
  // TakeDoubleClickSwallow stands before the column test on purpose of order: it clears its flag
  // whichever cell was hit, so a stale flag cannot swallow a later double click.
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    // The pad opens on a magnitude this double click moved to: it edits
    // nothing there. Any other cell opens for typing as it always does.
    if (trigger == DoubleClicked && p_Frame->TakeDoubleClickSwallow() && index.column() == lgc_Magnitude) {
      // The call opens no editor; it stops the delayed edit that the first click may have armed,
      // as in the references case below.
      QTableWidget::edit(index, CurrentChanged, nullptr);
      return false;
    }
    // A double click on references re-edits them in the reaction editor,
    // after the click has been handled.
    if (trigger == DoubleClicked && index.column() == lgc_Magnitude &&
        CompLoadCalculatorRules::KindOfText(p_Frame->rules.CellText(index.row() + 1, lgc_Magnitude)) != rat_None) {
      // The first click of the pair armed a delayed edit of the selected
      // cell; a current-change trigger, which this grid does not edit on,
      // stops it.
      QTableWidget::edit(index, CurrentChanged, nullptr);
      // Queued, because ReEditReferences runs a modal dialog. Run directly, its event loop would
      // start inside the grid's own mouse handling.
      QMetaObject::invokeMethod(p_Frame, [frame = p_Frame, row = index.row() + 1] { frame->ReEditReferences(row); },
                                Qt::QueuedConnection);
      // False tells the view that no cell editor was opened.
      return false;
    }
    const bool editing = TVeskCellGrid::edit(index, trigger, event);
    if (editing && index.column() == lgc_Magnitude)
      for (QLineEdit* e : viewport()->findChildren<QLineEdit*>()) {
        // The search finds any line edit under the viewport, possibly one met before. The property
        // marks those already connected, so one keystroke is not checked twice.
        if (e->property("referenceCheck").toBool()) continue;
        e->setProperty("referenceCheck", true);
        // textEdited comes from typing only, not from setText, so MagnitudeTextEdited can correct
        // the text without being called again by its own change.
        connect(e, &QLineEdit::textEdited, e, [frame = p_Frame, e](const QString& text) {
          frame->MagnitudeTextEdited(e, text);
        });
      }
    return editing;
  }

 private:
  TFrameVeskCompLoadGridEditor* p_Frame;
};

QPushButton* Button(QWidget* parent, QLayout* layout, const QString& caption, const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  b->setToolTip(hint);
  // Otherwise Enter in a dialog that holds this frame could press one of these buttons while the
  // user is only finishing a cell.
  b->setAutoDefault(false);
  layout->addWidget(b);
  return b;
}

}  // namespace

// Builds the grid, the buttons and the menus and connects them. No loads are shown yet: the rows
// and columns come with the first FillGrid.
TFrameVeskCompLoadGridEditor::TFrameVeskCompLoadGridEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompLoadGridEditor"));
  p_MagnitudeHeading = CompLoadGridRules::InitialMagnitudeHeading();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid = new LoadCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  // The grid asks CellChanged about an edit; the verdict decides whether the typed text is taken
  // or refused with a message.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  // Both objects are watched: keys arrive at the grid, while cell editors appear as children of
  // its viewport. The timer is created further down, so eventFilter tests it for null.
  StringGrid->installEventFilter(this);
  StringGrid->viewport()->installEventFilter(this);
  layout->addWidget(StringGrid, 1);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 2, 0, 0);
  btnSW = Button(this, buttons, QStringLiteral("&SW"));
  btnUDL = Button(this, buttons, QStringLiteral("&UDL "));
  btnAxial = Button(this, buttons, QStringLiteral("&Axial "));
  btnMoment = Button(this, buttons, QStringLiteral("&Mom "));
  btnPoint = Button(this, buttons, QStringLiteral("&PL "));
  btnCopy = Button(this, buttons, QStringLiteral("&Copy"), QStringLiteral("Copy or move current load line"));
  btnDelete = Button(this, buttons, QStringLiteral("&Delete"), QStringLiteral("Delete the currently selected load line"));
  btnCombinations = Button(this, buttons, QStringLiteral("Com&binations"),
                           QStringLiteral("Se load combination factors and deflection limits"));
  btnUp = Button(this, buttons, QStringLiteral("Up     "), QStringLiteral("Move the currently selected load line UP"));
  btnDown = Button(this, buttons, QStringLiteral("Down"), QStringLiteral("Move the currently selected load line DOWN"));
  buttons->addStretch();
  layout->addLayout(buttons);
  // Has to run before the connections below, which copy the menu pointers into their lambdas.
  BuildMenus();

  connect(btnSW, &QPushButton::clicked, this, [this] { AddSelfWeight(); });
  connect(btnUDL, &QPushButton::clicked, this, [this] {
    // Filled again at each click, so the entries follow the lists the rules offer at that moment.
    // An item without a list is the USER entry.
    pmUDL->clear();
    for (const CompUDLoadItem& item : rules.UDLMenuItems()) {
      QAction* a = pmUDL->addAction(item.list ? item.list->name() : QStringLiteral("USER"));
      a->setToolTip(item.list ? item.list->description() : QStringLiteral("USER"));
      // Copied out because the lambda outlives the loop's item; the tag is all AddUDLoad needs to
      // find the choice again.
      const int tag = item.tag;
      connect(a, &QAction::triggered, this, [this, tag] { AddUDLoad(tag); });
    }
    pmUDL->popup(QCursor::pos());
  });
  for (const auto& pair : {std::pair{btnPoint, pmPoint}, {btnAxial, pmAxial}, {btnMoment, pmMoment}, {btnCopy, pmCopy}})
    connect(pair.first, &QPushButton::clicked, this, [menu = pair.second] { menu->popup(QCursor::pos()); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteLoad(); });
  connect(btnCombinations, &QPushButton::clicked, this, [this] {
    VeskCompMemberClass* mark = rules.member();
    if (!mark) return;
    if (RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor, combinationFactorsOver, mark)) {
      // Only after OK: the alternatives follow the mark's new factors before the owner hears of
      // the change and the current row is shown again.
      mark->UpdateAlternativeLoadCombinationData(false);
      if (onCombinationChange) onCombinationChange();
      if (const int row = currentRow()) FillRow(row);
    }
    // Runs after Cancel as well, as it stands outside the OK branch.
    if (onCalculate) onCalculate();
  });
  // A right click on a load list cell opens the Load Selector; elsewhere the
  // popup offers it.
  StringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
  pmGrid = new QMenu(this);
  ActionUDLoadSelector = pmGrid->addAction(QStringLiteral("UD Load Selector"));
  connect(ActionUDLoadSelector, &QAction::triggered, this, [this] { OpenUDLoadSelector(); });
  connect(StringGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    const QModelIndex index = StringGrid->indexAt(at);
    // The clicked cell becomes current first, since the selector and the pad both work on the
    // current row and not on the click position.
    if (index.isValid()) StringGrid->SelectCell(index.row(), index.column());
    if (index.isValid() && index.column() == lgc_List && currentRow()) {
      OpenUDLoadSelector();
      return;
    }
    // The pad opens once the click is over and only if the magnitude is
    // still the current cell.
    if (index.isValid() && index.column() == lgc_Magnitude && currentRow()) {
      // Unlike a move to the cell, a right click starts the timer without asking MagnitudePadOn,
      // so the pad can be reached with that setting off.
      StartMagnitudeTimer();
      return;
    }
    // Below the last load there is no current load, so the popup still opens but its entry is
    // disabled.
    ActionUDLoadSelector->setEnabled(currentRow() != 0);
    pmGrid->popup(StringGrid->viewport()->mapToGlobal(at));
  });
  connect(btnUp, &QPushButton::clicked, this, [this] { MoveLoad(true); });
  connect(btnDown, &QPushButton::clicked, this, [this] { MoveLoad(false); });
  p_MagnitudeTimer = new QTimer(this);
  // One shot per start: starting it again while it runs begins the 200 ms anew, so quick moves
  // through the column open one pad at most.
  p_MagnitudeTimer->setSingleShot(true);
  p_MagnitudeTimer->setInterval(200);
  connect(p_MagnitudeTimer, &QTimer::timeout, this, [this] {
    // Not over a cell being typed into, nor over another window.
    const QWidget* focus = QApplication::focusWidget();
    // The state is tested when the time is up, not when the timer was started, because an editor
    // or a dialog may have opened in between.
    if ((focus && StringGrid->viewport()->isAncestorOf(focus)) || QApplication::activeModalWidget()) return;
    if (StringGrid->currentColumn() == lgc_Magnitude && rules.LoadOfRow(currentRow())) OpenMagnitudeEditor(currentRow());
  });
  // The shared grid keeps a selection model of its own, whose current-cell
  // changes the table's own signal does not pass on.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    // FillGrid moves the current cell itself and updates the heading and buttons once at its end.
    // Without this test each fill could start the pad's timer.
    if (p_Filling) return;
    SetMagnitudeHeading();
    UpdateActions();
    if (CompLoadCalculatorRules::MagnitudePadOn(veskSystemData())) {
      // Set for a move to any column; LoadCellGrid::edit looks at the column later. If the move
      // was the first click of a double click, the second one finds the flag set.
      p_SwallowDoubleClick = true;
      StartMagnitudeTimer();
    }
  });
}

void TFrameVeskCompLoadGridEditor::StartMagnitudeTimer() { p_MagnitudeTimer->start(); }

bool TFrameVeskCompLoadGridEditor::magnitudeTimerActive() const { return p_MagnitudeTimer->isActive(); }

// Reads and clears the flag in one go, so one move of the current cell swallows at most one double
// click; the next one opens the cell for typing. With the pad switched off in the meantime nothing
// is swallowed.
bool TFrameVeskCompLoadGridEditor::TakeDoubleClickSwallow() {
  const bool swallow = p_SwallowDoubleClick && CompLoadCalculatorRules::MagnitudePadOn(veskSystemData());
  p_SwallowDoubleClick = false;
  return swallow;
}

TFrameVeskCompLoadGridEditor::~TFrameVeskCompLoadGridEditor() = default;

void TFrameVeskCompLoadGridEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  // The rules keep a model of their own; setting only the base's would leave the grid showing and
  // editing loads of the former one.
  rules.setJobModel(model);
}

void TFrameVeskCompLoadGridEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  rules.setSettings(settings);
}

// The position in entries decides what an entry does: 0 adds a unit load, 1 picks a reaction, 2
// takes a draft reaction, each with a submenu of load cases, and 3 is a plain action for multiple
// loads. Captions can change freely, their order cannot.
void TFrameVeskCompLoadGridEditor::FillLoadMenu(QMenu* menu, const QString& loadType, const QStringList& entries) {
  for (int e = 0; e < entries.size(); ++e) {
    if (e > 0) menu->addSeparator();
    if (e == 3) {
      QAction* a = menu->addAction(entries[e]);
      multipleActions << a;
      connect(a, &QAction::triggered, this, [this, loadType] { AddMultipleLoads(loadType); });
      continue;
    }
    QMenu* sub = menu->addMenu(entries[e]);
    const bool unit = e == 0;
    const bool pick = e == 1;
    // Only the submenu's own action is kept for UpdateActions to enable; the case entries inside
    // are remade at each opening. The unit submenu is in neither list.
    if (pick) pickActions << sub->menuAction();
    else if (!unit) referenceActions << sub->menuAction();
    // The cases are read when the submenu opens, so later changes to the load cases show without
    // rebuilding the menus. clear() also deletes the actions of the last opening and their
    // connections with them.
    connect(sub, &QMenu::aboutToShow, this, [this, sub, unit, pick, loadType] {
      sub->clear();
      for (int tag : unit ? rules.UnitCaseTags() : rules.ReferenceCaseTags()) {
        QAction* a = sub->addAction(rules.CaseTagCaption(tag));
        if (unit) connect(a, &QAction::triggered, this, [this, loadType, tag] { AddUnitLoad(loadType, tag); });
        if (pick) connect(a, &QAction::triggered, this, [this, loadType, tag] { AddLoadFromReaction(loadType, tag); });
        if (!unit && !pick) connect(a, &QAction::triggered, this, [this, loadType, tag] { AddDraftLoads(loadType, tag); });
      }
    });
  }
}

// The calls to FillLoadMenu must stay in the order point, axial, moment: UpdateActions takes index
// 2 of the collected actions for the moment entry.
void TFrameVeskCompLoadGridEditor::BuildMenus() {
  pmUDL = new QMenu(this);
  pmPoint = new QMenu(this);
  pmAxial = new QMenu(this);
  pmMoment = new QMenu(this);
  pmCopy = new QMenu(this);
  FillLoadMenu(pmPoint, QStringLiteral("P"),
               {QStringLiteral("Add Unit Point Load"), QStringLiteral("Add Point Load From Reaction"),
                QStringLiteral("Add Point Load From Draft Reaction"),
                QStringLiteral("Add Multiple Point Load From Reaction")});
  FillLoadMenu(pmAxial, QStringLiteral("A"),
               {QStringLiteral("Add Unit Axial Load"), QStringLiteral("Add Axial Load From Reaction"),
                QStringLiteral("Add Axial Load From Draft Reaction"),
                QStringLiteral("Add Multiple Axial Load From Reaction")});
  FillLoadMenu(pmMoment, QStringLiteral("M"),
               {QStringLiteral("Add Unit Moment Load"), QStringLiteral("Add Moment Load From Moment"),
                QStringLiteral("Add Moment Load From Draft Reaction"),
                QStringLiteral("Add Multiple Moment Load From Moment")});
  // The captions are empty here because UpdateActions sets them from the rules.
  ActionCopyToCurrent = pmCopy->addAction(QString());
  ActionCopyToOther = pmCopy->addAction(QString());
  ActionMoveToOther = pmCopy->addAction(QString());
  connect(ActionCopyToCurrent, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::ToCurrent); });
  connect(ActionCopyToOther, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::ToOther); });
  connect(ActionMoveToOther, &QAction::triggered, this, [this] { CopyLoad(CompLoadCopy::MoveToOther); });
}

// ---- filling ----

int TFrameVeskCompLoadGridEditor::currentRow() const {
  // The selected row counted from 1, or 0 when no load stands on it. With no current cell the grid
  // gives -1, which becomes row 0.
  const int row = StringGrid->currentRow() + 1;
  return rules.LoadOfRow(row) ? row : 0;
}

// Takes the row counted from 1. The heading and buttons are updated here as well, because
// selecting the cell that is already current sends no change signal.
void TFrameVeskCompLoadGridEditor::SelectCell(int row, int column) {
  StringGrid->setFocus();
  StringGrid->SelectCell(row - 1, column);
  SetMagnitudeHeading();
  UpdateActions();
}

void TFrameVeskCompLoadGridEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FillGrid();
  // Cleared after the fill: from here on AfterChange passes edits to the callbacks, which it holds
  // back while the flag is set.
  MuteChangeEvents = false;
}

void TFrameVeskCompLoadGridEditor::ShowFrame() {
  // Must come before SizeColumns, which returns at once while the frame is initialising.
  Initialising = false;
  SizeColumns();
}

// Rebuilds the whole grid from the rules. It leaves the first row selected unless the data is only
// being refreshed, so callers that want another row select it afterwards.
void TFrameVeskCompLoadGridEditor::FillGrid() {
  const int keep = StringGrid->currentRow();
  // Covers everything up to the selection below: the signals of cells and of the current cell are
  // ignored meanwhile.
  p_Filling = true;
  const int columns = rules.columnCount();
  StringGrid->SetColumns(columns);
  StringGrid->SetDataRowCount(rules.numberOfLoads());
  // A coarse first setting by whether there is a mark at all; UpdateActions at the end refines it
  // for the selected row.
  const bool mark = rules.member() != nullptr;
  for (QPushButton* b : {btnSW, btnUDL, btnAxial, btnMoment, btnPoint, btnCopy, btnDelete, btnCombinations, btnUp,
                         btnDown})
    b->setEnabled(mark);
  for (int row = 1; row <= rules.numberOfLoads(); ++row) FillRow(row);
  for (int c = 1; c < columns; ++c)
    StringGrid->SetHeading(c, c == lgc_Magnitude ? p_MagnitudeHeading : CompLoadGridRules::ColumnHeading(c));
  // Only the 15-column layout has the offset columns; their shared heading has to be taken away
  // again when the layout changes back.
  if (columns == 15)
    StringGrid->SetHeadingGroups({{lgc_HOffset, lgc_GlobalOffset, CompLoadGridRules::ColumnHeading(lgc_HOffset)}});
  else
    StringGrid->SetHeadingGroups({});
  for (int c = 1; c < columns; ++c)
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setToolTip(CompLoadGridRules::ColumnHint(c));
  // The old row is kept within the new count. With row index 4 kept and 3 rows left, index 2 is
  // selected.
  const int row = RefreshingData ? std::clamp(keep, 0, StringGrid->rowCount() - 1) : 0;
  StringGrid->SelectCell(row, lgc_Magnitude);
  p_Filling = false;
  SetMagnitudeHeading();
  SizeColumns();
  UpdateActions();
}

// Sets kind, value, editing state, hint and alignment of the row's cells from column 1 on; column
// 0 is left alone. A row without a load is ignored. The kind is set anew each time because a
// changed load type can turn a drop-down into an empty cell.
void TFrameVeskCompLoadGridEditor::FillRow(int row) {
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  if (!load) return;
  const int r = row - 1;
  for (int c = 1; c < rules.columnCount(); ++c) {
    const QString text = rules.CellText(row, c);
    switch (c) {
      case lgc_Apply:
      case lgc_Along: StringGrid->SetCheckCell(r, c, text == u"1"); break;
      case lgc_Case: StringGrid->SetDropDownCell(r, c, rules.LoadCaseCodes(), rules.LoadCaseCodes().indexOf(text)); break;
      case lgc_Type:
        StringGrid->SetDropDownCell(r, c, CompLoadGridRules::LoadTypeCodes(),
                                    CompLoadGridRules::LoadTypeCodes().indexOf(text));
        break;
      case lgc_Height:
        StringGrid->SetDropDownCell(r, c, CompLoadGridRules::HeightCodes(), CompLoadGridRules::HeightCodes().indexOf(text));
        break;
      case lgc_List: {
        QStringList names;
        for (const CompUDLoadItem& item : rules.LoadListItems(load)) names << item.list->name();
        // The load's list may not be among those offered for it. Its name is then put first, so
        // the cell shows what the load really uses instead of an empty choice.
        if (!names.contains(text)) names.prepend(text);
        StringGrid->SetDropDownCell(r, c, names, names.indexOf(text));
        // An invalid colour means the rules ask for none, and the cell keeps its normal text
        // colour.
        if (const QColor font = rules.ListTextColor(load->UDLoad()); font.isValid())
          StringGrid->SetCellColors(r, c, QColor(), font);
        break;
      }
      case lgc_GL:
        // Loads without the G/L choice get an empty cell, which also removes a radio left from the
        // row's former load.
        if (CompLoadGridRules::HasRadio(load))
          StringGrid->SetRadioCell(r, c, GLItems(), text.toInt());
        else
          StringGrid->ClearCell(r, c);
        break;
      case lgc_HOffset:
      case lgc_VOffset: {
        if (!CompLoadGridRules::ShowsOffsets(load)) {
          StringGrid->ClearCell(r, c);
          break;
        }
        const QStringList items = c == lgc_HOffset ? CompLoadGridRules::HOffsetItems() : CompLoadGridRules::VOffsetItems();
        StringGrid->SetDropDownCell(r, c, items, items.indexOf(text));
        break;
      }
      case lgc_GlobalOffset:
      case lgc_EndOffset:
        if (CompLoadGridRules::ShowsOffsets(load))
          StringGrid->SetTextCell(r, c, text);
        else
          StringGrid->ClearCell(r, c);
        break;
      default: StringGrid->SetTextCell(r, c, text); break;
    }
    // Comes after the switch, which settles the kind of the cell. Cells that ended as read-only
    // are not opened again by the rules' answer.
    if (StringGrid->CellKind(r, c) != VeskCellKind::ck_ReadOnly) StringGrid->SetCellEditable(r, c, rules.IsEditable(row, c));
    StringGrid->SetCellHint(r, c, CompLoadGridRules::ColumnHint(c));
    if (c != lgc_Magnitude && c != lgc_Location) StringGrid->SetCellAlignment(r, c, Qt::AlignCenter);
  }
}

void TFrameVeskCompLoadGridEditor::SetMagnitudeHeading() {
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(StringGrid->currentRow() + 1);
  // Kept in a member because FillGrid writes the headings anew and needs the last one; the rules
  // also get it as the starting point.
  p_MagnitudeHeading = CompLoadGridRules::MagnitudeHeading(load, p_MagnitudeHeading);
  // Before the first fill the grid may not have this column yet.
  if (StringGrid->columnCount() > lgc_Magnitude) StringGrid->SetHeading(lgc_Magnitude, p_MagnitudeHeading);
}

// Shares the viewport's width among the columns. The first ones have fixed widths, the offsets
// grow up to a limit, and location and magnitude take what is left.
void TFrameVeskCompLoadGridEditor::SizeColumns() {
  if (Initialising || StringGrid->columnCount() == 0) return;
  // Indexed by column up to lgc_Along, so a column added or moved there needs its entry here too.
  // A 0 leaves the width to the code below.
  static const int fixed[] = {20, 20, 35, 35, 80, 0, 45, 35, 55, 0, 35};
  for (int c = 0; c <= lgc_Along; ++c)
    if (fixed[c] > 0) StringGrid->setColumnWidth(c, fixed[c]);
  const int client = StringGrid->viewport()->width();
  int first = 0;
  for (int c = 0; c <= lgc_List; ++c) first += StringGrid->columnWidth(c);
  // A thirtieth of the free width, rounded down, and never negative in a narrow window.
  const int v = std::max(0, client - first) / 30;
  if (StringGrid->columnCount() == 15) {
    // Both limits are reached at v = 20. With 450 pixels free v is 15 and the columns get 60 and
    // 75; with 750 free v is 25 and they stay at 80 and 100.
    const int narrow = v < 20 || 4 * v == 80 ? 4 * v : 80;
    const int wide = v <= 20 ? 5 * v : 100;
    StringGrid->setColumnWidth(lgc_HOffset, narrow);
    StringGrid->setColumnWidth(lgc_GlobalOffset, narrow);
    StringGrid->setColumnWidth(lgc_VOffset, wide);
    StringGrid->setColumnWidth(lgc_EndOffset, wide);
  }
  int total = 0;
  for (int c = 0; c < StringGrid->columnCount(); ++c)
    if (c != lgc_Magnitude && c != lgc_Location) total += StringGrid->columnWidth(c);
  // Half of the rest, and the magnitude gets the remainder: 245 pixels give 122 and 123. The
  // minimums win over fitting: 90 pixels give 45 and 60, so the grid becomes wider than its
  // viewport.
  const int location = std::max(40, (client - total) / 2);
  StringGrid->setColumnWidth(lgc_Location, location);
  StringGrid->setColumnWidth(lgc_Magnitude, std::max(60, client - total - location));
}

void TFrameVeskCompLoadGridEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SizeColumns();
}

// ---- edits ----

void TFrameVeskCompLoadGridEditor::MagnitudeTextEdited(QLineEdit* edit, const QString& text) {
  // Runs at each keystroke in the magnitude editor, before the value is stored. It corrects or
  // refuses a typed reference and opens the reaction editor once a reference prefix is recognised.
  const int row = StringGrid->currentRow() + 1;
  const VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  if (!load || text == load->magnitude()) return;
  const CompLoadGridRules::ReferenceCheck check = CompLoadGridRules::CheckTypedMagnitude(load, text);
  if (check.text != text) {
    // setText moves the cursor to the end, so its place is saved and put back, limited to the new
    // length in case the text became shorter.
    const int at = edit->cursorPosition();
    edit->setText(check.text);
    edit->setCursorPosition(std::min(at, int(check.text.size())));
  }
  if (check.refused()) {
    ShowMessageDialog(this, nullptr, check.message, helpKeyword);
    return;
  }
  if (check.kind != rat_None)
    QMetaObject::invokeMethod(
        this,
        [this, row, typed = check.text, kind = check.kind] {
          StringGrid->CancelEditing();
          PickTypedReferences(row, typed, kind);
        },
        Qt::QueuedConnection);
}

// Shared by typed and re-edited references. The caller's function builds the new magnitude from
// the kind, marks and eccentricity the editor returns, since the user may have switched the kind
// there. The undo command goes to exactly one of Finish and Cancel.
bool TFrameVeskCompLoadGridEditor::RunReferencePick(
    int row, ReactionActionType kind, const QString& selected,
    const std::function<QString(ReactionActionType, const QString&, const QString&)>& magnitude) {
  VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  if (!load) return false;
  // The undo side before the editor changes the load's axis or multipliers.
  std::unique_ptr<VeskCompEditObjectCommand> command = rules.BeginReferencePick();
  TFormVeskCompReactionEditor editor(this);
  editor.actionType = kind;
  editor.currentLoad = load;
  editor.selectedMarks = selected;
  editor.eccentricity = CompLoadCalculatorRules::EccentricityPart(selected);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // OK with nothing selected counts as Cancel, so an empty pick cannot overwrite the magnitude.
  const bool ok = editor.exec() == QDialog::Accepted && !editor.selectedMarks.trimmed().isEmpty();
  if (ok) {
    rules.FinishReferencePick(std::move(command), load,
                              magnitude(editor.actionType, editor.selectedMarks, editor.eccentricity));
    AfterChange(row, true);
  } else {
    // Nothing picked leaves the load as it was.
    rules.CancelReferencePick(std::move(command));
    // The fill may jump to the first row, so the edited row is selected again afterwards.
    FillGrid();
    SelectCell(row, lgc_Magnitude);
    if (onRefreshMember) onRefreshMember();
  }
  // Putting the row back is no move of the user's: no pad follows.
  p_MagnitudeTimer->stop();
  return ok;
}

void TFrameVeskCompLoadGridEditor::PickTypedReferences(int row, const QString& typed, ReactionActionType kind) {
  RunReferencePick(row, kind, QString(),
                   [typed, kind](ReactionActionType returned, const QString& items, const QString& eccentricity) {
                     // The typed text keeps what stood before its prefix
                     // unless the user switched the kind.
                     const QString before = returned == kind ? typed.chopped(2) : QString();
                     // With 12+ typed before the two-character prefix, the result is 12+ followed
                     // by the picked references; after a switch of kind it is the references
                     // alone.
                     return before + CompReactionRules::References(returned, items, eccentricity);
                   });
}

// Opens the reaction editor with the references the magnitude already holds. True means that the
// editor was shown, even if the user cancelled it; false means the text holds no references or the
// row no load.
bool TFrameVeskCompLoadGridEditor::ReEditReferences(int row) {
  const QString text = rules.CellText(row, lgc_Magnitude).toUpper();
  const ReactionActionType kind = CompLoadCalculatorRules::KindOfText(text);
  if (kind == rat_None || !rules.LoadOfRow(row)) return false;
  RunReferencePick(row, kind, text, [](ReactionActionType returned, const QString& items, const QString& eccentricity) {
    return CompReactionRules::References(returned, items, eccentricity);
  });
  return true;
}

// Runs the pad on a copy of the cell's text, so Cancel changes nothing. When the rules do not take
// the new text, the row is just filled again from the load.
void TFrameVeskCompLoadGridEditor::OpenMagnitudeEditor(int row) {
  VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  if (!load) return;
  TFormVeskCompLoadCalculator pad(this);
  pad.currentLoad = load;
  pad.equation = rules.CellText(row, lgc_Magnitude);
  pad.loadType = load->loadType();
  pad.showWind = true;
  pad.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const bool ok = pad.exec() == QDialog::Accepted;
  if (ok && rules.SetText(row, lgc_Magnitude, pad.equation)) AfterChange(row, true);
  else FillRow(row);
  // The pad just closed: showing the row again does not reopen it.
  p_MagnitudeTimer->stop();
}

// Stores one edit through the rules. Accept is also returned when nothing changed: the row is
// filled again then, so the cell falls back to the stored value.
TVeskCellVerdict TFrameVeskCompLoadGridEditor::CellChanged(const TVeskCellEdit& edit) {
  // Cell changes made by FillGrid are not edits and must not be stored or calculated.
  if (p_Filling) return TVeskCellVerdict::Accept();
  const int row = edit.Row + 1;
  const int column = edit.Column;
  bool changed = false;
  // Asked before anything is stored, so a refused magnitude leaves the load untouched.
  if (edit.Kind == VeskCellKind::ck_Text && column == lgc_Magnitude)
    if (const QString refused = rules.MagnitudeRefusal(row, edit.Text); !refused.isEmpty())
      return TVeskCellVerdict::Refuse(refused);
  switch (edit.Kind) {
    case VeskCellKind::ck_CheckBox: changed = rules.SetChecked(row, column, edit.Checked); break;
    case VeskCellKind::ck_Radio: changed = rules.SetChoice(row, column, edit.Index); break;
    case VeskCellKind::ck_DropDown:
      if (column == lgc_List) {
        // The drop-down gives only a name, so the list is looked up among those offered. A name
        // that FillRow put first without its being offered matches nothing and changes nothing.
        for (const CompUDLoadItem& choice : rules.LoadListItems(rules.LoadOfRow(row)))
          if (choice.list->name() == edit.Text) {
            changed = rules.SetUDLoad(row, choice.list);
            break;
          }
      } else {
        changed = rules.SetText(row, column, edit.Text);
      }
      break;
    default: changed = rules.SetText(row, column, edit.Text); break;
  }
  // Texts are stored as typed; the calculation that follows checks them
  // (a magnitude it would refuse is refused above).
  if (changed) {
    // Switching a load on or off, or its lgc_Along box, is reported like a new magnitude.
    AfterChange(row, column == lgc_Magnitude || column == lgc_Apply || column == lgc_Along);
    if (column == lgc_Type || column == lgc_List) SetMagnitudeHeading();
  } else {
    FillRow(row);
  }
  return TVeskCellVerdict::Accept();
}

// The row is filled even while change events are muted; only the callbacks and the button update
// are skipped.
void TFrameVeskCompLoadGridEditor::AfterChange(int row, bool magnitude) {
  FillRow(row);
  if (MuteChangeEvents) return;
  if (onCalculate) onCalculate();
  // The error codes are tested after onCalculate has run, so the magnitude change is not passed on
  // if there are any by then.
  if (magnitude && InputErrorCodes.IsEmpty() && onMagnitudeChange) onMagnitudeChange();
  UpdateActions();
}

// Shared end of the ways to add a load. It relies on the new load standing last, as it selects the
// row equal to the number of loads.
void TFrameVeskCompLoadGridEditor::AfterAdd() {
  FillGrid();
  SelectCell(rules.numberOfLoads(), lgc_Magnitude);
  SetMagnitudeHeading();
  if (onCalculate) onCalculate();
  if (onMagnitudeChange) onMagnitudeChange();
}

void TFrameVeskCompLoadGridEditor::AddSelfWeight() {
  if (rules.AddSelfWeight()) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::AddUDLoad(int tag) {
  if (rules.AddUDLoad(tag)) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::AddUnitLoad(const QString& loadType, int caseTag) {
  if (rules.AddUnitLoad(loadType, caseTag)) AfterAdd();
}

void TFrameVeskCompLoadGridEditor::AddLoadFromReaction(const QString& loadType, int caseTag) {
  // Begun before the load is created, so that the undo side is the state without it and Cancel can
  // take the new load away again.
  std::unique_ptr<VeskCompEditObjectCommand> command = rules.BeginReferencePick();
  VeskCompMemberLoadClass* load = rules.NewReferenceLoad(loadType, caseTag);
  // Without a load the command is dropped along with its pointer; neither Finish nor Cancel is
  // called.
  if (!load) return;
  TFormVeskCompReactionEditor editor(this);
  editor.actionType = loadType.toUpper() == u"M" ? rat_Moment : rat_Reaction;
  editor.currentLoad = load;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (editor.exec() == QDialog::Accepted) {
    rules.FinishReferencePick(std::move(command), load,
                              CompReactionRules::References(editor.actionType, editor.selectedMarks, editor.eccentricity));
    AfterAdd();
    return;
  }
  rules.CancelReferencePick(std::move(command));
  FillGrid();
  if (onRefreshMember) onRefreshMember();
}

// The editor adds the loads itself and counts them. Accepting it with none added is treated like
// Cancel: the grid is filled again, but nothing is calculated from here.
void TFrameVeskCompLoadGridEditor::AddMultipleLoads(const QString& loadType) {
  TFormVeskCompMultipleLoadEditor editor(this);
  const QString t = loadType.toUpper();
  editor.actionType = t == u"M" ? rat_Moment : t == u"A" ? rat_Axial : rat_Reaction;
  editor.loadType = t;
  editor.loadAxis = rules.loadAxis();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (editor.exec() == QDialog::Accepted && editor.added > 0) {
    // Covers the calculation that AfterAdd starts; each override needs its restore, or the wait
    // cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AfterAdd();
    QApplication::restoreOverrideCursor();
    return;
  }
  FillGrid();
  if (onRefreshMember) onRefreshMember();
}

void TFrameVeskCompLoadGridEditor::AddDraftLoads(const QString& loadType, int caseTag) {
  // Tested here again, so a direct call obeys the same rule as the menu entry, and before the
  // dialog opens rather than after the user has picked.
  if (!rules.ActionEnabled(CompLoadAction::FromDraft, currentRow()) || !rules.MayAddLoad()) return;
  TFormVeskCompReactionFromDraftEditor editor(this);
  const QString t = loadType.toUpper();
  editor.actionType = t == u"M" ? rat_Moment : t == u"A" ? rat_Axial : rat_Reaction;
  editor.loadType = t;
  editor.loadCase = CompLoadGridRules::CaseOfTag(caseTag);
  editor.loadAxis = rules.loadAxis();
  editor.setPlan(draftPlan);
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  if (editor.exec() == QDialog::Accepted && editor.added > 0) {
    AfterAdd();
    return;
  }
  FillGrid();
  if (onRefreshMember) onRefreshMember();
}

// A copy within this axis is a new last row and ends like any added load. A copy or move to the
// other axis keeps the selection near where it was and tells the owner through onCopyLoad.
void TFrameVeskCompLoadGridEditor::CopyLoad(CompLoadCopy copy) {
  if (!rules.CopyLoad(currentRow(), copy)) return;
  if (copy == CompLoadCopy::ToCurrent) {
    AfterAdd();
    return;
  }
  // A move takes a row away: moving row 3 of 3 leaves 2 loads, so row 2 is selected. The lower
  // limit of 1 is for a grid left empty.
  const int row = std::max(1, std::min(StringGrid->currentRow() + 1, rules.numberOfLoads()));
  FillGrid();
  SelectCell(row, lgc_Magnitude);
  if (onCalculate) onCalculate();
  if (onCopyLoad) onCopyLoad();
}

void TFrameVeskCompLoadGridEditor::DeleteLoad() {
  const int row = currentRow();
  if (!rules.DeleteLoad(row)) return;
  FillGrid();
  // The row number stays, so the load after the deleted one is selected; deleting row 3 of 3
  // selects row 2.
  if (rules.numberOfLoads() > 0) SelectCell(std::min(row, rules.numberOfLoads()), lgc_Magnitude);
  if (onCalculate) onCalculate();
}

void TFrameVeskCompLoadGridEditor::MoveLoad(bool up) {
  // The rules return the load's new row, or 0 when it was not moved.
  const int row = rules.MoveLoad(currentRow(), up);
  if (row == 0) return;
  // Read before FillGrid, which puts the selection on the magnitude column; the selection then
  // follows the moved load in the column the user was in.
  const int column = StringGrid->currentColumn();
  FillGrid();
  SelectCell(row, column);
  if (onCalculate) onCalculate();
}

// Sets buttons and menu entries for the selected row. It must run after each change of the
// selection or of the loads, as Alt+Up and Alt+Down also go by the buttons' state.
void TFrameVeskCompLoadGridEditor::UpdateActions() {
  const int row = currentRow();
  btnSW->setEnabled(rules.ActionEnabled(CompLoadAction::SW, row));
  for (QPushButton* b : {btnUDL, btnAxial, btnMoment, btnPoint})
    b->setEnabled(rules.ActionEnabled(CompLoadAction::AddMenus, row));
  btnCopy->setEnabled(rules.ActionEnabled(CompLoadAction::Copy, row));
  btnDelete->setEnabled(rules.ActionEnabled(CompLoadAction::Delete, row));
  btnUp->setEnabled(rules.ActionEnabled(CompLoadAction::Up, row));
  btnDown->setEnabled(rules.ActionEnabled(CompLoadAction::Down, row));
  // The factors editor comes through the launcher table over a screen, or
  // through the form's opener over another window.
  btnCombinations->setEnabled(rules.member() && CanRunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor,
                                                                 combinationFactorsOver));
  for (QAction* a : std::as_const(referenceActions)) a->setEnabled(rules.ActionEnabled(CompLoadAction::FromDraft, row));
  // Index 2 is the moment menu's entry, by the order of the calls in BuildMenus; it has a rule of
  // its own.
  for (int i = 0; i < multipleActions.size(); ++i)
    multipleActions[i]->setEnabled(
        rules.ActionEnabled(i == 2 ? CompLoadAction::MultipleMomentFromMoment : CompLoadAction::FromReaction, row));
  for (int i = 0; i < pickActions.size(); ++i)
    pickActions[i]->setEnabled(
        rules.ActionEnabled(i == 2 ? CompLoadAction::MomentFromMoment : CompLoadAction::FromReaction, row));
  ActionCopyToCurrent->setText(rules.CopyCaption(CompLoadCopy::ToCurrent));
  ActionCopyToOther->setText(rules.CopyCaption(CompLoadCopy::ToOther));
  ActionMoveToOther->setText(rules.CopyCaption(CompLoadCopy::MoveToOther));
}

bool TFrameVeskCompLoadGridEditor::eventFilter(QObject* watched, QEvent* event) {
  // A key typed on the grid, or a cell's editor opened, after the click
  // that made the magnitude current: the user types the value, and no pad
  // opens over it once the editor has closed again.
  if (p_MagnitudeTimer && ((watched == StringGrid && event->type() == QEvent::KeyPress) ||
                           (watched == StringGrid->viewport() && event->type() == QEvent::ChildAdded)))
    p_MagnitudeTimer->stop();
  if (watched == StringGrid && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & Qt::AltModifier) {
      // The button's state stands for the rule, so the keys cannot move a load where the button
      // could not.
      if (key->key() == Qt::Key_Up && btnUp->isEnabled()) MoveLoad(true);
      if (key->key() == Qt::Key_Down && btnDown->isEnabled()) MoveLoad(false);
      // Key presses with Alt held end here, whether or not a load moved, so the grid does not move
      // its current cell as well.
      return true;
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

// Lets the user choose the UD load list for the current load. After OK the row and heading are
// shown anew before the owner is told and calculates; after Cancel only the owner's member refresh
// runs. Returns false without a load or mark.
bool TFrameVeskCompLoadGridEditor::OpenUDLoadSelector() {
  const int row = currentRow();
  VeskCompMemberLoadClass* load = rules.LoadOfRow(row);
  VeskCompMemberClass* mark = rules.member();
  if (!load || !mark) return false;
  const bool ok = RunCompMemberUDLoadSelect(this, veskModel(), veskJob(), veskSystemData(), mark, load);
  if (ok) {
    FillRow(row);
    SetMagnitudeHeading();
    if (onUDLChange) onUDLChange();
    if (onCalculate) onCalculate();
  } else if (onRefreshMember) {
    onRefreshMember();
  }
  return ok;
}
