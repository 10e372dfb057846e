#include "VeskImportClientData.h"

#include <algorithm>

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskFileUtils.h"
#include "VeskClientCollection.h"
#include "VeskClientDetailsEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

namespace VeskImportClientDataParts {

struct ImportKind {
  const char* caption;
  int kind;
  const char* word;
};
// The order of the radio buttons.
constexpr ImportKind kImportKinds[] = {{"Client", cdt_Client, "client"},
                                       {"Architect", cdt_Architect, "architect"},
                                       {"Builder", cdt_Builder, "builder"},
                                       {"Surveyor", cdt_BuildingSurveyor, "surveyor"},
                                       {"Geologist", cdt_Geologist, "geologist"}};

// The kind of the checked button; the client's when none is checked.
const ImportKind& CheckedImportKind(QRadioButton* const (&buttons)[5]) {
  for (int i = 0; i < 5; ++i)
    if (buttons[i]->isChecked()) return kImportKinds[i];
  return kImportKinds[0];
}

VeskClientDataClass* RecordOf(const QTableWidget* grid, int row) {
  const QTableWidgetItem* item = row >= 0 ? grid->item(row, 1) : nullptr;
  return item ? static_cast<VeskClientDataClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

void PrepareGrid(QTableWidget* grid, const QStringList& headings) {
  grid->setColumnCount(headings.size());
  grid->setHorizontalHeaderLabels(headings);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  grid->setColumnWidth(0, 20);
  if (headings.size() > 2) {
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Fixed);
    // The tick column fits its heading.
    grid->setColumnWidth(2, std::max(40, grid->fontMetrics().horizontalAdvance(headings.at(2)) + 16));
  }
}

// One row per record of the kind: its number and its name (carrying the
// record) and, in the source list, its tick; the current row is kept.
void FillClientGrid(QTableWidget* grid, VeskClientCollectionClass* library, int kind, bool withTicks) {
  const int row = grid->currentRow();
  grid->setRowCount(0);
  const int n = library ? library->GetNumberOfClientData(kind) : 0;
  grid->setRowCount(n);
  for (int i = 1; i <= n; ++i) {
    VeskClientDataClass* r = library->GetClientData(kind, i);
    auto* number = new QTableWidgetItem(QString::number(i));
    auto* name = new QTableWidgetItem(r->name());
    name->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
    if (withTicks) {
      number->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    grid->setItem(i - 1, 0, number);
    grid->setItem(i - 1, 1, name);
    if (!withTicks) continue;
    auto* tick = new QTableWidgetItem;
    tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    tick->setCheckState(r->import() ? Qt::Checked : Qt::Unchecked);
    tick->setTextAlignment(Qt::AlignCenter);
    grid->setItem(i - 1, 2, tick);
  }
  if (n > 0) grid->setCurrentCell(std::clamp(row, 0, n - 1), 1);
}

QStatusBar* MakeFolderBar(QWidget* parent, const QString& title, QLabel*& folder) {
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

}  // namespace VeskImportClientDataParts

using namespace VeskImportClientDataParts;

TFormVeskImportClientData::TFormVeskImportClientData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Import client"));
  // The client library is undone on Cancel also without a job model.
  p_UndoWithoutModel = true;
  helpKeyword = QStringLiteral("CS_Job_Details");
  setFixedSize(794, 469);
  auto* grid = new QGridLayout(PanelMain);

  auto* left = new QVBoxLayout;
  lbDestination = new QLabel(PanelMain);
  StringGridDestination = new QTableWidget(PanelMain);
  StringGridDestination->setObjectName(QStringLiteral("StringGridDestination"));
  PrepareGrid(StringGridDestination, {QString(), QStringLiteral("Name")});
  btnEditDestination = new QPushButton(PanelMain);
  left->addWidget(lbDestination);
  left->addWidget(StringGridDestination);
  left->addWidget(btnEditDestination, 0, Qt::AlignLeft);

  auto* middle = new QVBoxLayout;
  auto* kinds = new QGroupBox(PanelMain);
  auto* kindsLayout = new QVBoxLayout(kinds);
  for (int i = 0; i < 5; ++i) {
    rbKinds[i] = new QRadioButton(QLatin1String(kImportKinds[i].caption), kinds);
    kindsLayout->addWidget(rbKinds[i]);
  }
  rbKinds[0]->setChecked(true);
  btnCopyToNew = new QPushButton(QStringLiteral("Copy to new"), PanelMain);
  btnCopyToExisting = new QPushButton(QStringLiteral("Copy to existing"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all selected"), PanelMain);
  btnCopyAll->setToolTip(QStringLiteral("Copy all selected materials"));
  middle->addWidget(kinds);
  middle->addWidget(btnCopyToNew);
  middle->addWidget(btnCopyToExisting);
  middle->addWidget(btnCopyAll);
  middle->addStretch();

  auto* right = new QVBoxLayout;
  lbSource = new QLabel(PanelMain);
  StringGridSource = new QTableWidget(PanelMain);
  StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
  PrepareGrid(StringGridSource, {QString(), QStringLiteral("Name"), QStringLiteral("Import")});
  auto* sourceButtons = new QHBoxLayout;
  btnOpenSource = new QPushButton(QStringLiteral("Open..."), PanelMain);
  btnOpenSource->setToolTip(QStringLiteral("Open existing source file"));
  btnEditSource = new QPushButton(PanelMain);
  btnTickAll = new QPushButton(QStringLiteral("Tick all"), PanelMain);
  btnUntickAll = new QPushButton(QStringLiteral("Untick all"), PanelMain);
  for (QPushButton* b : {btnOpenSource, btnEditSource, btnTickAll, btnUntickAll}) sourceButtons->addWidget(b);
  right->addWidget(lbSource);
  right->addWidget(StringGridSource);
  right->addLayout(sourceButtons);

  grid->addLayout(left, 0, 0);
  grid->addLayout(middle, 0, 1);
  grid->addLayout(right, 0, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);
  sbSource = MakeFolderBar(PanelMain, QStringLiteral("Source database"), lbSourceFolder);
  sbDestination = MakeFolderBar(PanelMain, QStringLiteral("Destination database"), lbDestinationFolder);
  grid->addWidget(sbSource, 1, 0, 1, 3);
  grid->addWidget(sbDestination, 2, 0, 1, 3);

  for (QRadioButton* rb : rbKinds)
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !p_Filling) RefreshGrids();
    });
  connect(btnOpenSource, &QPushButton::clicked, this, [this] { btnOpenSourceClick(); });
  connect(btnEditDestination, &QPushButton::clicked, this, [this] { EditClient(false); });
  connect(btnEditSource, &QPushButton::clicked, this, [this] { EditClient(true); });
  connect(btnTickAll, &QPushButton::clicked, this, [this] { SetAllImport(true); });
  connect(btnUntickAll, &QPushButton::clicked, this, [this] { SetAllImport(false); });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopySourceClient(); });
  connect(btnCopyToExisting, &QPushButton::clicked, this, [this] { CopyToExisting(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { ActionCopyAllExecute(); });
  connect(StringGridDestination, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGridSource, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGridSource, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != 2) return;
    SetImport(item->row(), item->checkState() == Qt::Checked);
  });
  SetKindCaptions();
}

TFormVeskImportClientData::~TFormVeskImportClientData() = default;

void TFormVeskImportClientData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_ClientCollection) {
    auto* command = undoController().DoCommand(
        std::make_unique<VeskEditorsCommand>(p_ClientCollection, urest_ClientCollection), undoLimit());
    command->SetUndoValue(p_ClientCollection);
  }
  if (VeskSystemDataClass* s = veskSystemData()) destinationFolder = s->dataBaseSystemPath();
  RefreshGrids();
  ShowFolders();
}

int TFormVeskImportClientData::GetKind() const { return CheckedImportKind(rbKinds).kind; }

QString TFormVeskImportClientData::GetKindWord() const { return QLatin1String(CheckedImportKind(rbKinds).word); }

void TFormVeskImportClientData::SetKind(int kind) {
  for (int i = 0; i < 5; ++i)
    if (kImportKinds[i].kind == kind) rbKinds[i]->setChecked(true);
}

void TFormVeskImportClientData::SetKindCaptions() {
  const QString word = GetKindWord();
  lbDestination->setText(QStringLiteral("Destination ") + word + QStringLiteral(" name list"));
  lbSource->setText(QStringLiteral("Source ") + word + QStringLiteral(" name list"));
  btnEditDestination->setText(word);
  btnEditSource->setText(word);
  btnEditDestination->setToolTip(QStringLiteral("Edit destination ") + word + QStringLiteral(" properties"));
  btnEditSource->setToolTip(QStringLiteral("Edit source ") + word + QStringLiteral(" properties"));
}

void TFormVeskImportClientData::ShowFolders() {
  lbSourceFolder->setText(sourceFolder);
  lbDestinationFolder->setText(destinationFolder);
}

void TFormVeskImportClientData::RefreshGrids() {
  FillDestinationGrid();
  FillSourceGrid();
  SetKindCaptions();
  UpdateActions();
}

void TFormVeskImportClientData::FillDestinationGrid() {
  FillClientGrid(StringGridDestination, p_ClientCollection, GetKind(), false);
}

void TFormVeskImportClientData::FillSourceGrid() {
  p_Filling = true;
  FillClientGrid(StringGridSource, p_SourceDataCollection.get(), GetKind(), true);
  p_Filling = false;
  ColourSourceRows();
}

void TFormVeskImportClientData::ColourSourceRows() {
  const int kind = GetKind();
  const QColor window = palette().color(QPalette::Base);
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    const VeskClientDataClass* r = GetSourceClientAt(row);
    if (!r) continue;
    QColor colour = QColor(0x80, 0x80, 0x80);
    if (r->import())
      colour = p_ClientCollection && p_ClientCollection->GetClientDataByName(r->name(), kind) ? window
                                                                                              : QColor(Qt::yellow);
    for (int c = 0; c < StringGridSource->columnCount(); ++c)
      if (QTableWidgetItem* item = StringGridSource->item(row, c)) item->setBackground(colour);
  }
}

VeskClientDataClass* TFormVeskImportClientData::GetSelectedDestinationClient() const {
  return RecordOf(StringGridDestination, StringGridDestination->currentRow());
}

VeskClientDataClass* TFormVeskImportClientData::GetSelectedSourceClient() const {
  return RecordOf(StringGridSource, StringGridSource->currentRow());
}

VeskClientDataClass* TFormVeskImportClientData::GetSourceClientAt(int row) const {
  return RecordOf(StringGridSource, row);
}

void TFormVeskImportClientData::UpdateActions() {
  const int kind = GetKind();
  const VeskClientDataClass* source = GetSelectedSourceClient();
  bool anyTicked = false;
  if (p_SourceDataCollection)
    for (int i = 1; i <= p_SourceDataCollection->GetNumberOfClientData(kind); ++i)
      anyTicked = anyTicked || p_SourceDataCollection->GetClientData(kind, i)->import();
  btnCopyToNew->setEnabled(source && source->import());
  btnCopyToExisting->setEnabled(source && p_ClientCollection &&
                                p_ClientCollection->GetClientDataByName(source->name(), kind));
  btnCopyAll->setEnabled(p_SourceDataCollection && anyTicked);
  btnEditDestination->setEnabled(GetSelectedDestinationClient() != nullptr);
  btnEditSource->setEnabled(p_SourceDataCollection && source);
  btnTickAll->setEnabled(p_SourceDataCollection && source);
  btnUntickAll->setEnabled(p_SourceDataCollection && source);
}

void TFormVeskImportClientData::btnOpenSourceClick() {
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

bool TFormVeskImportClientData::OpenSource(const QString& folder) {
  p_SourceDataCollection.reset();
  sourceFolder = FolderWithSeparator(folder);
  try {
    // The other folder's library is read only: nothing is written there.
    p_SourceDataCollection = LoadClientCollection(sourceFolder, nullptr, false);
  } catch (const std::exception&) {
    // The loader has told the user; the source list stays empty.
    p_SourceDataCollection.reset();
  }
  if (p_SourceDataCollection) {
    p_SourceDataCollection->SortClients(0);
    p_SourceDataCollection->ResetImportFlag();
  }
  FillSourceGrid();
  ShowFolders();
  UpdateActions();
  return p_SourceDataCollection != nullptr;
}

void TFormVeskImportClientData::SetImport(int row, bool state) {
  if (VeskClientDataClass* r = GetSourceClientAt(row)) r->setImport(state);
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::SetAllImport(bool state) {
  if (!p_SourceDataCollection) return;
  p_Filling = true;
  for (int row = 0; row < StringGridSource->rowCount(); ++row) {
    if (VeskClientDataClass* r = GetSourceClientAt(row)) r->setImport(state);
    if (QTableWidgetItem* tick = StringGridSource->item(row, 2)) tick->setCheckState(state ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = false;
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::CopySourceClient() {
  VeskClientDataClass* source = GetSelectedSourceClient();
  if (!source || !source->import() || !p_ClientCollection) return;
  const int kind = GetKind();
  const QString word = GetKindWord();
  const QString name =
      AskForName(this, QStringLiteral("Copy current ") + word, QStringLiteral("New ") + word + QStringLiteral(" name"),
                 source->name(), veskSystemData(), [&](const QString& n) {
                   if (n.isEmpty()) return false;
                   if (!p_ClientCollection->ClientDataNameAlreadyExists(n, kind, nullptr)) return true;
                   ShowMessageNoDimmer(QStringLiteral("The ") + word + QStringLiteral(" '") + n +
                                           QStringLiteral("' already exists."),
                                       helpKeyword);
                   return false;
                 });
  if (name.isEmpty()) return;
  VeskClientDataClass* added = p_ClientCollection->CreateAndAddClientData(kind);
  source->PastePropertiesTo(added, false);
  added->setName(name);
  FillDestinationGrid();
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::CopyToExisting() {
  VeskClientDataClass* source = GetSelectedSourceClient();
  if (!source || !p_ClientCollection) return;
  VeskClientDataClass* target = p_ClientCollection->GetClientDataByName(source->name(), GetKind());
  if (!target) return;
  source->PastePropertiesTo(target, false);
  FillDestinationGrid();
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::ActionCopyAllExecute() {
  if (!p_SourceDataCollection || !p_ClientCollection) return;
  const int kind = GetKind();
  for (int i = 1; i <= p_SourceDataCollection->GetNumberOfClientData(kind); ++i) {
    VeskClientDataClass* source = p_SourceDataCollection->GetClientData(kind, i);
    if (!source->import()) continue;
    VeskClientDataClass* target = p_ClientCollection->GetClientDataByName(source->name(), kind);
    if (!target) target = p_ClientCollection->CreateAndAddClientData(kind);
    source->PastePropertiesTo(target, true);
  }
  FillDestinationGrid();
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::EditClient(bool source) {
  VeskClientCollectionClass* library = source ? p_SourceDataCollection.get() : p_ClientCollection;
  VeskClientDataClass* record = source ? GetSelectedSourceClient() : GetSelectedDestinationClient();
  if (!library || !record) return;
  TFormVeskClientDetailsEditor editor(this);
  editor.initialName = record->name();
  editor.clientCollection = library;
  editor.clientDataType = GetKind();
  editor.saveOnOK = !source;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = editor.exec() == QDialog::Accepted;
  ReleaseDimmer();
  if (!ok) return;
  if (source)
    FillSourceGrid();
  else
    FillDestinationGrid();
  ColourSourceRows();
  UpdateActions();
}

void TFormVeskImportClientData::ActionOKExecute() {
  if (p_ClientCollection && veskSystemData()) SaveClientLibraryWithProgress(this, p_ClientCollection, veskSystemData());
  TFormVeskBaseEditor::ActionOKExecute();
}
