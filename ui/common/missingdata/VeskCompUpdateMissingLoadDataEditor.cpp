/*
 * Pairs each name supplied by the derived class with a replacement picked in the grid, and enables
 * Update only once the choices suffice. RefreshControls lays out the columns before RefreshGrid
 * fills the rows, as items are made per column. FillNameList and the flag it sets,
 * p_hasMissingLoadData, decide what is shown. The choices live in the widgets alone: Rows()
 * collects them on request, and RefreshGrid throws them away. Tick and drop-down changes lead to
 * UpdateActions.
 */
#include "VeskCompUpdateMissingLoadDataEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "VeskCompModel.h"
#include "VeskModel.h"

namespace {
constexpr int kNumberWidth = 20;
constexpr int kNameWidth = 115;
constexpr int kTickWidth = 20;

QBrush NameShade(const QPalette& palette) {
  // The name column runs from the window colour to the fixed colour.
  QLinearGradient g(0, 0, 1, 0);
  g.setCoordinateMode(QGradient::ObjectMode);
  g.setColorAt(0, palette.color(QPalette::Base));
  g.setColorAt(1, palette.color(QPalette::Button));
  return QBrush(g);
}
}  // namespace

// Builds the widgets only. The lists come from pure virtual methods, which can't run during base
// construction, so the grid has no columns until RefreshControls.
TFrameVeskCompUpdateMissingLoadDataEditor::TFrameVeskCompUpdateMissingLoadDataEditor(bool replaceMode,
                                                                                     const QString& word,
                                                                                     QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent), p_ReplaceMode(replaceMode), p_Word(word) {
  auto* layout = new QVBoxLayout(this);
  StringGrid = new QTableWidget(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->verticalHeader()->hide();
  StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The last column takes what the others leave, at any width.
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  auto make = [&](const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  btnSelectAllUDL = make("btnSelectAllUDL", QStringLiteral("Select all"));
  btnUnselectAllUDL = make("btnUnselectAllUDL", QStringLiteral("Unselect all"));
  buttons->addStretch(1);
  btnUpdateLoadData = make("btnUpdateLoadData", QStringLiteral("&Update"));
  // The button row becomes item 1 of the frame's layout, after the grid. The headings tab finds
  // the row by that index to add its own button.
  layout->addLayout(buttons);
  connect(btnSelectAllUDL, &QPushButton::clicked, this, [this] { CheckAll(true); });
  connect(btnUnselectAllUDL, &QPushButton::clicked, this, [this] { CheckAll(false); });
  connect(btnUpdateLoadData, &QPushButton::clicked, this, [this] {
    if (!btnUpdateLoadData->isEnabled()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ActionUpdateLoadDataExecute();
    QApplication::restoreOverrideCursor();
    UpdateActions();
  });
  connect(StringGrid, &QTableWidget::itemChanged, this, [this] { UpdateActions(); });
}

// Null when there is no job or its model is of another class; dynamic_cast passes a null pointer
// through as null.
VeskCompModelClass* TFrameVeskCompUpdateMissingLoadDataEditor::compModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void TFrameVeskCompUpdateMissingLoadDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  btnSelectAllUDL->setVisible(p_ReplaceMode);
  btnUnselectAllUDL->setVisible(p_ReplaceMode);
  SetupGridHeader();
  RefreshGrid();
}

void TFrameVeskCompUpdateMissingLoadDataEditor::ShowFrame() { SizeGrid(); }


// Replace mode has four columns (number, tick, current, new), update mode three (number, missing,
// new). The name and new-name columns therefore shift by one, and nameColumn in RefreshGrid and
// newNameColumn() must agree with this order.
void TFrameVeskCompUpdateMissingLoadDataEditor::SetupGridHeader() {
  QStringList headers{QString()};
  if (p_ReplaceMode) headers << QString() << QStringLiteral("Current %1").arg(p_Word);
  else headers << QStringLiteral("Missing %1").arg(p_Word);
  headers << QStringLiteral("New %1").arg(p_Word);
  StringGrid->setColumnCount(int(headers.size()));
  StringGrid->setHorizontalHeaderLabels(headers);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->setColumnWidth(0, kNumberWidth);
  if (p_ReplaceMode) {
    StringGrid->setColumnWidth(1, kTickWidth);
    StringGrid->setColumnWidth(2, kNameWidth);
  } else {
    StringGrid->setColumnWidth(1, kNameWidth);
  }
}

void TFrameVeskCompUpdateMissingLoadDataEditor::RefreshGrid() {
  // With signals on, the first setText would reach UpdateActions through itemChanged, and Rows()
  // would then read tick items of rows not built yet, since pList already has its new length.
  const bool mute = StringGrid->blockSignals(true);
  // The FillNameList overrides dereference compModel() unchecked, so they run only when there is
  // one.
  pList = compModel() ? FillNameList() : QStringList();
  if (!compModel()) p_hasMissingLoadData = false;
  StringGrid->clearContents();
  // An empty list still shows one blank row. dataRows() counts pList, not grid rows, so that row
  // never reaches Rows().
  StringGrid->setRowCount(std::max<int>(1, int(pList.size())));
  const QPalette palette = StringGrid->palette();
  // The one empty row of an empty list is in the button-face colour.
  for (int c = 0; c < StringGrid->columnCount(); ++c) {
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled);
    if (c > 0) item->setBackground(palette.color(QPalette::Button));
    StringGrid->setItem(0, c, item);
  }
  // Without these conditions no drop-down is made, newNameBox() gives null and the new name stays
  // empty.
  const bool choices = p_hasMissingLoadData && compModel() && compModel()->numberOfMembers() > 0;
  const QStringList offered = choices ? Choices() : QStringList();
  const int nameColumn = p_ReplaceMode ? 2 : 1;
  for (int r = 0; r < int(pList.size()); ++r) {
    for (int c = 0; c < StringGrid->columnCount(); ++c) {
      auto* item = new QTableWidgetItem;
      item->setFlags(Qt::ItemIsEnabled);
      item->setBackground(c == nameColumn ? NameShade(palette) : palette.color(QPalette::Base));
      StringGrid->setItem(r, c, item);
    }
    if (p_hasMissingLoadData) StringGrid->item(r, 0)->setText(QString::number(r + 1));
    StringGrid->item(r, nameColumn)->setText(pList[r]);
    if (p_ReplaceMode) {
      QTableWidgetItem* tick = StringGrid->item(r, 1);
      tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
      tick->setCheckState(Qt::Checked);
    }
    if (!choices) continue;
    auto* box = new QComboBox(StringGrid);
    box->setMaxVisibleItems(12);
    box->addItems(offered);
    if (p_ReplaceMode) {
      // Starts on the current name, offered too where the list lacks it.
      int i = int(offered.indexOf(pList[r]));
      // With A and B on offer and C as the current name, indexOf gives -1, so this box becomes C,
      // A, B and starts at 0. The shared list itself is unchanged for the next row.
      if (i < 0) {
        box->insertItem(0, pList[r]);
        i = 0;
      }
      box->setCurrentIndex(i);
    } else {
      // Adding items to an empty box selects the first one. Clearing that makes an untouched row
      // count as unfilled, which keeps Update off.
      box->setCurrentIndex(-1);
    }
    // Connected after the starting index is set, as the grid's signal block does not cover the
    // boxes.
    connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateActions(); });
    StringGrid->setCellWidget(r, newNameColumn(), box);
  }
  StringGrid->blockSignals(mute);
  SizeGrid();
  UpdateActions();
}

void TFrameVeskCompUpdateMissingLoadDataEditor::SizeGrid() {
  int others = 0;
  const int last = StringGrid->columnCount() - 1;
  for (int c = 0; c < last; ++c) others += StringGrid->columnWidth(c);
  // In replace mode with columns of 20, 20 and 115, a viewport of 400 leaves 245 for the last
  // column; one of 200 would leave 45, so the minimum of 115 applies.
  StringGrid->setColumnWidth(last, std::max(kNameWidth, StringGrid->viewport()->width() - others));
}

QComboBox* TFrameVeskCompUpdateMissingLoadDataEditor::newNameBox(int row) const {
  return qobject_cast<QComboBox*>(StringGrid->cellWidget(row, newNameColumn()));
}

int TFrameVeskCompUpdateMissingLoadDataEditor::dataRows() const { return int(pList.size()); }

std::vector<VeskCompLoadNameRow> TFrameVeskCompUpdateMissingLoadDataEditor::Rows() const {
  std::vector<VeskCompLoadNameRow> rows;
  for (int r = 0; r < dataRows(); ++r) {
    VeskCompLoadNameRow row;
    row.oldName = pList[r];
    if (QComboBox* box = newNameBox(r); box && box->currentIndex() >= 0) row.newName = box->currentText();
    // Column 1 holds a tick in replace mode only; in update mode it is the name, and every row
    // counts as ticked.
    row.ticked = !p_ReplaceMode || StringGrid->item(r, 1)->checkState() == Qt::Checked;
    rows.push_back(row);
  }
  return rows;
}

void TFrameVeskCompUpdateMissingLoadDataEditor::SetTicked(int row, bool ticked) {
  if (!p_ReplaceMode || row < 0 || row >= dataRows()) return;
  StringGrid->item(row, 1)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TFrameVeskCompUpdateMissingLoadDataEditor::CheckAll(bool ticked) {
  for (int r = 0; r < dataRows(); ++r) SetTicked(r, ticked);
}

// Update mode needs a new name in every row, replace mode just one tick: of three rows, two filled
// is not enough, but one ticked is. The empty list is ruled out first because none_of is true for
// no rows.
bool TFrameVeskCompUpdateMissingLoadDataEditor::CanUpdateLoadData() const {
  const std::vector<VeskCompLoadNameRow> rows = Rows();
  if (rows.empty()) return false;
  if (p_ReplaceMode) return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.ticked; });
  return std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r.newName.trimmed().isEmpty(); });
}

void TFrameVeskCompUpdateMissingLoadDataEditor::UpdateActions() {
  btnUpdateLoadData->setEnabled(p_hasMissingLoadData && CanUpdateLoadData());
  btnSelectAllUDL->setEnabled(!pList.isEmpty());
  btnUnselectAllUDL->setEnabled(!pList.isEmpty());
}

void TFrameVeskCompUpdateMissingLoadDataEditor::RefreshAfterUpdate() {
  if (p_ReplaceMode) return;  // the rows stay as chosen until the form is opened again
  // The names are read from the model again, which also renews p_hasMissingLoadData, before the
  // callback is told to redraw the icon.
  RefreshGrid();
  if (onRefreshTabIcon) onRefreshTabIcon(this);
}
