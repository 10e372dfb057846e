/*
 * Lists the applied load sets of the current footing in a three-column grid and turns a change of
 * row into a delayed calculation. RefreshData reaches the member through the job and footing
 * models and fills the grid with its signals blocked, so that filling starts nothing. A row change
 * by the user goes to StringGridSelectCell, which stores the choice in the member and starts
 * Timer2; when that runs out, Timer2Timer calls the owner's p_OnCalculate. The model, the settings
 * and that callback belong in place before the window is shown, because showEvent fills the grid
 * at once.
 */
#include "DodeDizuMemberCriticalResultsViewer.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

#include "DodeDizuCriticalFactors.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskModel.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace {
constexpr int kMarkerWidth = 20;

// Data cells right of the marker column hint their text.
QTableWidgetItem* GridCell(const QString& text, const QColor& background, bool hint = true) {
  // The caller hands the new item to setItem, which makes the table its owner and deletes the item
  // it replaces.
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setBackground(background);
  if (hint && !text.isEmpty()) item->setToolTip(text);
  return item;
}
}  // namespace

TFormDodeDizuMemberCriticalResultsViewer::TFormDodeDizuMemberCriticalResultsViewer(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("FormDodeDizuMemberCriticalResultsViewer"));
  setWindowTitle(QStringLiteral("Critical results viewer"));
  // Only the close box, and above the results viewer it serves.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowStaysOnTopHint);
  setModal(false);
  resize(292, 213);
  PanelMain = new QWidget(this);
  PanelMain->setObjectName(QStringLiteral("PanelMain"));
  StringGrid = new QTableWidget(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setColumnCount(3);
  StringGrid->verticalHeader()->hide();
  StringGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  StringGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
  StringGrid->horizontalHeader()->setFixedHeight(kRowHeight);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  StringGrid->horizontalHeader()->setStretchLastSection(false);
  StringGrid->horizontalHeader()->setMinimumSectionSize(kMarkerWidth);
  StringGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid->setMouseTracking(true);
  // Qt counts data rows from 0 and reports -1 when no cell is current. Adding 1 gives the 1-based
  // row that StringGridSelectCell expects and turns -1 into 0, which it rejects.
  connect(StringGrid, &QTableWidget::currentCellChanged, this,
          [this](int row, int, int, int) { StringGridSelectCell(row + 1); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  // A further pick within the 100 ms restarts the count, so stepping quickly through several rows
  // ends in one calculation, for the last of them.
  Timer2->setSingleShot(true);
  Timer2->setInterval(100);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
  PanelMain->setGeometry(0, 0, width(), height());
}

DodeDizuMemberClass* TFormDodeDizuMemberCriticalResultsViewer::currentMember() const {
  // Each cast gives null for a missing object or one of another class, so callers have a single
  // null result to test.
  auto* job = dynamic_cast<VeskModelClass*>(p_VeskModel);
  auto* foot = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  return foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
}

void TFormDodeDizuMemberCriticalResultsViewer::RefreshData() {
  // Filling the grid is never the user's pick.
  const QSignalBlocker blocker(StringGrid);
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("LCC & (f/F)"), QStringLiteral("Magnitude")});
  StringGrid->setColumnWidth(0, kMarkerWidth);
  StringGrid->clearContents();
  // One blank row in the button colour is laid down first; it is what remains when there is no
  // member or no group of sets to list.
  StringGrid->setRowCount(1);
  const QColor buttonFace = palette().color(QPalette::Button);
  const QColor window = palette().color(QPalette::Base);
  for (int c = 0; c < 3; ++c) StringGrid->setItem(0, c, GridCell(QString(), buttonFace));
  DodeDizuMemberClass* m = currentMember();
  int selected = 1;
  if (m && m->designGroupOfStuds()) {
    const VeskRoundingClass* rounding = p_VeskSystemData ? p_VeskSystemData->stressRatioRound() : nullptr;
    int row = 0;
    for (int i = 1; i <= m->numberOfLoadCollections(); ++i) {
      const DodeDizuLoadCollectionClass* set = m->GetLoadCollection(i);
      if (!set->toApply()) continue;
      // Counts applied sets, while i runs over all sets. With sets 1 to 4 and set 2 not applied,
      // set 3 gets row 2; its factors, criticalCase and currentCriticalCase are all matched
      // against that 2, and the set's own number appears just in the text.
      ++row;
      StringGrid->setRowCount(row);
      const DodeDizuCriticalFactorsClass* f =
          row <= m->numberOfCriticalStressFactors() ? m->GetCriticalStressFactor(row) : nullptr;
      const double ratio = f ? f->factorsData.MaximumRatio : 0;
      // A set whose factors were never found has no ratio to show.
      const QString ratioText =
          f ? (rounding ? rounding->GetString(ratio) : QString::number(ratio, 'f', 2)) : QStringLiteral("not checked");
      StringGrid->setItem(row - 1, 0, GridCell(row == m->criticalCase() ? QStringLiteral("*") : QString(), window, false));
      StringGrid->setItem(row - 1, 1,
                          GridCell(QString::number(set->number()) + QStringLiteral(", (") + ratioText + u')', window));
      StringGrid->setItem(row - 1, 2, GridCell(set->magnitude(), window));
      if (row == m->currentCriticalCase()) selected = row;
    }
  }
  // With no match for the current case, selected is still 1 and the first row is chosen. The
  // signal blocker is still in force here, so this selection does not count as a pick.
  StringGrid->setCurrentCell(selected - 1, 1);
  StringGrid->selectRow(selected - 1);
  SizeGrid();
}

void TFormDodeDizuMemberCriticalResultsViewer::SizeGrid() {
  const int rows = StringGrid->rowCount() + 1;  // with the heading row
  // Whole rows that fit the panel. At a height of 213 that is 213 / 18 = 11, capping the grid at
  // 11 * 18 + 5 = 203; three sets and the heading need just 4 * 18 + 5 = 77.
  const int fit = std::max(1, PanelMain->height() / kRowHeight);
  StringGrid->setGeometry(0, 0, PanelMain->width(), std::min(fit * kRowHeight + 5, rows * kRowHeight + 5));
  const int client = StringGrid->viewport()->width();
  const int rest = std::max(0, client - kMarkerWidth);
  // A client width of 290 leaves 270 beside the marker, split 135 and 135. At 200 or less the
  // ratio column keeps 100 and the magnitude takes the rest, 80 at a width of 200.
  const int half = client <= 200 ? 100 : rest / 2;
  StringGrid->setColumnWidth(0, kMarkerWidth);
  StringGrid->setColumnWidth(1, half);
  StringGrid->setColumnWidth(2, std::max(0, rest - half));
}

void TFormDodeDizuMemberCriticalResultsViewer::StringGridSelectCell(int row) {
  DodeDizuMemberClass* m = currentMember();
  // row is a position among the applied sets, so it is checked against their count and not against
  // the count of all sets.
  if (!m || !m->designGroupOfStuds() || row < 1 || row > m->numberOfLoadCollectionsToApply()) return;
  // The picked set is designed with the governing set's sizes.
  m->SetToCalculate();
  m->setCurrentCriticalCase(row);
  m->setCalculateCriticalCase(true);
  m->setUseMaximumDimensions(true);
  Timer2->start();
}

void TFormDodeDizuMemberCriticalResultsViewer::Timer2Timer() {
  // The viewer also calls this directly when it closes with a pick pending; stopping the timer
  // first keeps the same pick from being calculated a second time.
  Timer2->stop();
  if (p_OnCalculate) p_OnCalculate(this);
}

QString TFormDodeDizuMemberCriticalResultsViewer::StringGridGridHint(int row, int column) const {
  // Column 0, the marker, and row 0, the heading, have no hint. Rows go down by one to reach the
  // table's own 0-based index, columns do not.
  if (row < 1 || column < 1 || row > StringGrid->rowCount() || column >= StringGrid->columnCount()) return QString();
  const QTableWidgetItem* item = StringGrid->item(row - 1, column);
  return item ? item->text() : QString();
}

void TFormDodeDizuMemberCriticalResultsViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RefreshData();
}

void TFormDodeDizuMemberCriticalResultsViewer::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The panel keeps the window's size less its border and caption.
  const QRect frame = frameGeometry();
  PanelMain->setGeometry(0, 0, std::min(width(), std::max(0, frame.width() - 15)),
                         std::min(height(), std::max(0, frame.height() - 35)));
  SizeGrid();
}
