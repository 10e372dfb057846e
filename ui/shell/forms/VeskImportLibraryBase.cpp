#include "VeskImportLibraryBase.h"

#include <algorithm>

#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>

#include "VeskEditorsCommand.h"
#include "VeskFileUtils.h"
#include "VeskObject.h"
#include "VeskSystemData.h"

namespace {

VeskObjectClass* ItemOf(const QTableWidget* grid, int row) {
  const QTableWidgetItem* cell = row >= 0 ? grid->item(row, 1) : nullptr;
  return cell ? static_cast<VeskObjectClass*>(cell->data(Qt::UserRole).value<void*>()) : nullptr;
}

void PrepareGrid(QTableWidget* grid, const QStringList& headings, int tickColumn) {
  grid->setColumnCount(headings.size());
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid->setColumnWidth(0, 20);
  for (int c = 2; c < headings.size(); ++c) {
    grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    grid->setColumnWidth(c, 120);
  }
  if (tickColumn < headings.size())
    // The tick column fits its heading.
    grid->setColumnWidth(tickColumn, std::max(40, grid->fontMetrics().horizontalAdvance(headings.at(tickColumn)) + 16));
}

}  // namespace

QStatusBar* MakeImportFolderBar(QWidget* parent, const QString& title, QLabel*& folder) {
  auto* bar = new QStatusBar(parent);
  bar->setSizeGripEnabled(false);
  auto* caption = new QLabel(title, bar);
  // 120 pixels, or the title's own width in a larger font.
  caption->setFixedWidth(std::max(120, caption->fontMetrics().horizontalAdvance(title) + 8));
  bar->addWidget(caption);
  folder = new QLabel(bar);
  folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
  bar->addWidget(folder, 1);
  return bar;
}

TFormVeskImportLibraryBase::TFormVeskImportLibraryBase(const QString& nameHeading, QWidget* parent,
                                                       const QStringList& extraHeadings)
    : TFormVeskBaseEditor(parent), p_TickColumn(2 + int(extraHeadings.size())) {
  // The destination is put back on Cancel also without a job model.
  p_UndoWithoutModel = true;
  auto* grid = new QGridLayout(PanelMain);

  LeftLayout = new QVBoxLayout;
  lbDestination = new QLabel(PanelMain);
  StringGridDestination = new QTableWidget(PanelMain);
  StringGridDestination->setObjectName(QStringLiteral("StringGridDestination"));
  PrepareGrid(StringGridDestination, QStringList{QString(), nameHeading} + extraHeadings, p_TickColumn);
  DestinationButtons = new QHBoxLayout;
  btnSortAscDestination = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAscDestination->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDesDestination = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDesDestination->setToolTip(QStringLiteral("Sort descending"));
  DestinationButtons->addWidget(btnSortAscDestination);
  DestinationButtons->addWidget(btnSortDesDestination);
  DestinationButtons->addStretch();
  LeftLayout->addWidget(lbDestination);
  LeftLayout->addWidget(StringGridDestination);
  LeftLayout->addLayout(DestinationButtons);

  MiddleLayout = new QVBoxLayout;

  RightLayout = new QVBoxLayout;
  QVBoxLayout* right = RightLayout;
  lbSource = new QLabel(PanelMain);
  StringGridSource = new QTableWidget(PanelMain);
  StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
  PrepareGrid(StringGridSource, QStringList{QString(), nameHeading} + extraHeadings + QStringList{QStringLiteral("Import")},
              p_TickColumn);
  SourceButtons = new QHBoxLayout;
  btnOpenSource = new QPushButton(QStringLiteral("Open..."), PanelMain);
  btnOpenSource->setToolTip(QStringLiteral("Open existing source file"));
  btnSortAscSource = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortAscSource->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDesSource = new QPushButton(QStringLiteral("Sort"), PanelMain);
  btnSortDesSource->setToolTip(QStringLiteral("Sort descending"));
  btnTickAll = new QPushButton(QStringLiteral("Tick all"), PanelMain);
  btnUntickAll = new QPushButton(QStringLiteral("Untick all"), PanelMain);
  for (QPushButton* b : {btnOpenSource, btnSortAscSource, btnSortDesSource, btnTickAll, btnUntickAll})
    SourceButtons->addWidget(b);
  right->addWidget(lbSource);
  right->addWidget(StringGridSource);
  right->addLayout(SourceButtons);

  grid->addLayout(LeftLayout, 0, 0);
  grid->addLayout(MiddleLayout, 0, 1);
  grid->addLayout(right, 0, 2);
  // The two lists share the width evenly, whatever their columns.
  for (QTableWidget* list : {StringGridDestination, StringGridSource})
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  sbSource = MakeImportFolderBar(PanelMain, QStringLiteral("Source database"), lbSourceFolder);
  sbDestination = MakeImportFolderBar(PanelMain, QStringLiteral("Destination database"), lbDestinationFolder);
  grid->addWidget(sbSource, 1, 0, 1, 3);
  grid->addWidget(sbDestination, 2, 0, 1, 3);

  connect(btnOpenSource, &QPushButton::clicked, this, [this] { btnOpenSourceClick(); });
  connect(btnTickAll, &QPushButton::clicked, this, [this] { SetAllImport(true); });
  connect(btnUntickAll, &QPushButton::clicked, this, [this] { SetAllImport(false); });
  connect(btnSortAscDestination, &QPushButton::clicked, this, [this] { SortDestinationList(true); });
  connect(btnSortDesDestination, &QPushButton::clicked, this, [this] { SortDestinationList(false); });
  connect(btnSortAscSource, &QPushButton::clicked, this, [this] { SortSourceList(true); });
  connect(btnSortDesSource, &QPushButton::clicked, this, [this] { SortSourceList(false); });
  connect(StringGridDestination, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGridSource, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGridSource, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != p_TickColumn) return;
    SetImport(item->row(), item->checkState() == Qt::Checked);
  });
  ShowSortButtons(false);
}

TFormVeskImportLibraryBase::~TFormVeskImportLibraryBase() = default;

void TFormVeskImportLibraryBase::ShowSortButtons(bool shown) {
  for (QPushButton* b : {btnSortAscDestination, btnSortDesDestination, btnSortAscSource, btnSortDesSource})
    b->setVisible(shown);
}

void TFormVeskImportLibraryBase::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (DestinationLibrary()) {
    VeskObjectClass* undone = UndoObject();
    auto* command = undoController().DoCommand(std::make_unique<VeskEditorsCommand>(undone, UndoKind()), undoLimit());
    command->SetUndoValue(undone);
  }
  if (VeskSystemDataClass* s = veskSystemData()) destinationFolder = s->dataBaseSystemPath();
  FillDestinationGrid();
  FillSourceGrid();
  ShowFolders();
  UpdateActions();
}

QString TFormVeskImportLibraryBase::ItemText(const VeskObjectClass* item) const { return item->name(); }

void TFormVeskImportLibraryBase::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  ShowFolders();
}

void TFormVeskImportLibraryBase::ShowFolders() {
  lbSourceFolder->setText(sourceFolder);
  lbDestinationFolder->setText(destinationFolder);
}

// One row per item: its number, its name (carrying the item), its extra
// columns and, in the source list, its tick; the current row is kept.
void TFormVeskImportLibraryBase::FillItemGrid(QTableWidget* grid, int n, bool source) {
  const int row = grid->currentRow();
  grid->setRowCount(0);
  grid->setRowCount(n);
  for (int i = 1; i <= n; ++i) {
    VeskObjectClass* item = source ? SourceItemAt(i) : DestinationItemAt(i);
    auto* number = new QTableWidgetItem(QString::number(i));
    auto* name = new QTableWidgetItem(ItemText(item));
    name->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    grid->setItem(i - 1, 0, number);
    grid->setItem(i - 1, 1, name);
    for (int c = 2; c < p_TickColumn; ++c) grid->setItem(i - 1, c, new QTableWidgetItem(ExtraText(item, c - 2)));
    for (int c = 0; c < p_TickColumn; ++c) grid->item(i - 1, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (!source) continue;
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tick->setCheckState(IsTicked(item) ? Qt::Checked : Qt::Unchecked);
    tick->setTextAlignment(Qt::AlignCenter);
    grid->setItem(i - 1, p_TickColumn, tick);
  }
  if (n > 0) grid->setCurrentCell(std::clamp(row, 0, n - 1), 1);
}

void TFormVeskImportLibraryBase::FillDestinationGrid() {
  FillItemGrid(StringGridDestination, DestinationLibrary() ? DestinationCount() : 0, false);
}

void TFormVeskImportLibraryBase::FillSourceGrid() {
  p_Filling = true;
  FillItemGrid(StringGridSource, HasSource() ? SourceCount() : 0, true);
  p_Filling = false;
  ColourSourceRows();
}

void TFormVeskImportLibraryBase::ColourSourceRows() {
  const QColor window = palette().color(QPalette::Base);
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    const VeskObjectClass* item = GetSourceItemAt(row);
    if (!item) continue;
    QColor colour(0x80, 0x80, 0x80);
    if (IsTicked(item)) colour = DestinationHasName(ItemText(item)) ? window : QColor(Qt::yellow);
    for (int c = 0; c < StringGridSource->columnCount(); ++c)
      if (QTableWidgetItem* cell = StringGridSource->item(row, c)) cell->setBackground(colour);
  }
}

void TFormVeskImportLibraryBase::RefreshAfterCopy() {
  FillDestinationGrid();
  ColourSourceRows();
  UpdateActions();
}

VeskObjectClass* TFormVeskImportLibraryBase::GetSelectedDestinationItem() const {
  return ItemOf(StringGridDestination, StringGridDestination->currentRow());
}

VeskObjectClass* TFormVeskImportLibraryBase::GetSelectedSourceItem() const {
  return ItemOf(StringGridSource, StringGridSource->currentRow());
}

VeskObjectClass* TFormVeskImportLibraryBase::GetSourceItemAt(int row) const { return ItemOf(StringGridSource, row); }

bool TFormVeskImportLibraryBase::AnySourceTicked() const {
  if (!HasSource()) return false;
  for (int i = 1; i <= SourceCount(); ++i)
    if (IsTicked(SourceItemAt(i))) return true;
  return false;
}

void TFormVeskImportLibraryBase::UpdateActions() {
  const bool sourceRow = HasSource() && GetSelectedSourceItem();
  btnTickAll->setEnabled(sourceRow);
  btnUntickAll->setEnabled(sourceRow);
  btnSortAscDestination->setEnabled(DestinationLibrary() != nullptr);
  btnSortDesDestination->setEnabled(DestinationLibrary() != nullptr);
  btnSortAscSource->setEnabled(HasSource());
  btnSortDesSource->setEnabled(HasSource());
}

void TFormVeskImportLibraryBase::btnOpenSourceClick() {
  const QString start = programPath;
  QString folder;
  if (chooseFolder) {
    folder = chooseFolder(start);
  } else {
    ShowDimmer();
    folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select directory to import data from"), start);
    ReleaseDimmer();
  }
  if (!folder.isEmpty()) OpenSource(folder);
}

bool TFormVeskImportLibraryBase::OpenSource(const QString& folder) {
  sourceFolder = FolderWithSeparator(folder);
  const bool read = LoadSource(sourceFolder);
  if (read) TickAllSource();
  FillSourceGrid();
  ShowFolders();
  UpdateActions();
  return read;
}

void TFormVeskImportLibraryBase::SetImport(int row, bool state) {
  if (VeskObjectClass* item = GetSourceItemAt(row)) SetTicked(item, state);
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportLibraryBase::SetAllImport(bool state) {
  if (!HasSource()) return;
  p_Filling = true;
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    if (VeskObjectClass* item = GetSourceItemAt(row)) SetTicked(item, state);
    if (QTableWidgetItem* tick = StringGridSource->item(row, p_TickColumn))
      tick->setCheckState(state ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = false;
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportLibraryBase::SortDestinationList(bool ascending) {
  if (!DestinationLibrary()) return;
  SortDestination(ascending);
  FillDestinationGrid();
  UpdateActions();
}

void TFormVeskImportLibraryBase::SortSourceList(bool ascending) {
  if (!HasSource()) return;
  SortSource(ascending);
  FillSourceGrid();
  UpdateActions();
}
