/*
 * Shows the critical result rows in a three-column grid and passes the user's pick on to the
 * model. RefreshControls reads the rows into p_Rows and fills the grid; PickRow applies a click
 * against those same rows and then refreshes, so grid and p_Rows stay in step. The window copies
 * its callbacks to the frame before it initialises it. The registered functions share one static
 * window pointer, so at most one such window is open through them.
 */
#include "VeskCompMemberCriticalResultsViewer.h"

#include <QHeaderView>
#include <QPointer>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskModel.h"

namespace {
// Null if the job is of another class or holds no beam/column model. PickRow then does nothing.
VeskCompModelClass* CompModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setToolTip(text);
  // Leaving out the editable flag keeps the cells read-only.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}
}  // namespace

TFrameVeskCompMemberCriticalResultsViewer::TFrameVeskCompMemberCriticalResultsViewer(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberCriticalResultsViewer"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  sgResults = new QTableWidget(this);
  sgResults->setObjectName(QStringLiteral("sgResults"));
  sgResults->setColumnCount(3);
  sgResults->verticalHeader()->hide();
  sgResults->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgResults->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(sgResults);
  // Qt counts grid rows from 0 and PickRow from 1: a click on the first row arrives as 0, is
  // passed as 1, and PickRow takes the 1 off again for p_Rows.
  connect(sgResults, &QTableWidget::cellClicked, this, [this](int row, int) { PickRow(row + 1); });
}

void TFrameVeskCompMemberCriticalResultsViewer::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Filling never counts as the user's choice.
  const QSignalBlocker blocker(sgResults);
  p_Rows = CompCriticalResultsRows(CompModelOf(veskModel()), veskSystemData());
  sgResults->setHorizontalHeaderLabels({QString(), p_Rows.heading1, p_Rows.heading2});
  sgResults->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  sgResults->clearContents();
  // Without rows the grid keeps one empty row under its headings.
  sgResults->setRowCount(std::max(1, int(p_Rows.rows.size())));
  for (int r = 0; r < p_Rows.rows.size(); ++r) {
    const CompCriticalRow& row = p_Rows.rows[r];
    sgResults->setItem(r, 0, Cell(row.marker));
    sgResults->setItem(r, 1, Cell(row.text));
    sgResults->setItem(r, 2, Cell(row.value));
  }
  // A negative current row means that no row is critical or chosen, and no selection is set.
  if (p_Rows.currentRow >= 0) sgResults->selectRow(p_Rows.currentRow);
  SetColumnWidths();
}

void TFrameVeskCompMemberCriticalResultsViewer::PickRow(int row) {
  auto* model = CompModelOf(veskModel());
  if (!model) return;
  PickCompCriticalRow(*model, p_Rows, row - 1, onCalculate, onUpdateSelection);
  // The pick may change what the rows say or which one is current, so they are read again from the
  // model.
  RefreshControls();
}

void TFrameVeskCompMemberCriticalResultsViewer::ShowFrame() { SetColumnWidths(); }

void TFrameVeskCompMemberCriticalResultsViewer::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SetColumnWidths();
}

void TFrameVeskCompMemberCriticalResultsViewer::SetColumnWidths() {
  const int marker = 16;
  const int rest = std::max(0, sgResults->viewport()->width() - marker);
  // A viewport 260 wide leaves 244 beside the marker, giving columns of 122 and 122. At 80 wide
  // the rest is 64, so the text column takes its minimum of 40 and the value column 24. The value
  // column does not go below 20, even if the grid then has to scroll.
  const int half = rest < 80 ? 40 : rest / 2;
  sgResults->setColumnWidth(0, marker);
  sgResults->setColumnWidth(1, half);
  sgResults->setColumnWidth(2, std::max(20, rest - half));
}

TFormVeskCompMemberCriticalResultsViewer::TFormVeskCompMemberCriticalResultsViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompMemberCriticalResultsViewer"));
  setWindowTitle(QStringLiteral("Critical results viewer"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setModal(false);
  resize(260, 220);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  frame = new TFrameVeskCompMemberCriticalResultsViewer(this);
  layout->addWidget(frame);
}

void TFormVeskCompMemberCriticalResultsViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // The frame holds its own copies of the callbacks. One that is replaced on the form later
  // reaches the grid when InitialiseControls runs again.
  frame->onCalculate = onCalculate;
  frame->onUpdateSelection = onUpdateSelection;
  frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
}

void TFormVeskCompMemberCriticalResultsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // The grid gets its real width when the window is shown, so the columns are measured again here.
  frame->ShowFrame();
}

void RegisterCompCriticalResultsViewer() {
  VeskCompViewerDialogs& dialogs = CompViewerDialogs();
  // The one window of the viewer that opened it last; it goes with its
  // owner or when released.
  static QPointer<TFormVeskCompMemberCriticalResultsViewer> viewer;
  dialogs.criticalResults = [](QWidget* owner, VeskCompMemberClass&, std::function<void()> calculate) {
    auto* form = dynamic_cast<TFormVeskBaseEmptyEditor*>(owner);
    if (!form) return;
    // The pointer turns null by itself when Qt deletes the window with its owner. A window that
    // belongs to another owner is deleted and made anew, so that it stays on top of the right one.
    if (viewer && viewer->parentWidget() != owner) delete viewer.data();
    if (!viewer) viewer = new TFormVeskCompMemberCriticalResultsViewer(owner);
    const QRect area = owner->geometry();
    // Lines up the right edges: an owner at x 100 and 800 wide with a viewer 260 wide puts the
    // viewer at 100 + 800 - 260 = 640.
    viewer->move(area.left() + owner->width() - viewer->width(), area.top() + 40);
    viewer->onCalculate = std::move(calculate);
    viewer->InitialiseData(form->veskJob(), form->veskModel(), form->veskSystemData());
    viewer->show();
    viewer->raise();
  };
  // Harmless when no window is open, as deleting null does nothing.
  dialogs.releaseCriticalResults = [] { delete viewer.data(); };
}
