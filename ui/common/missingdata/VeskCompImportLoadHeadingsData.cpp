#include "VeskCompImportLoadHeadingsData.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompHeadingsSnapshot.h"
#include "VeskCompModel.h"
#include "VeskDescriptionEditor.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

namespace {
enum { ic_Heading = 1, ic_Import = 2 };
}

TFormVeskCompImportLoadHeadingsData::TFormVeskCompImportLoadHeadingsData(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompImportLoadHeadingsData"));
  setWindowTitle(QStringLiteral("Import load headings"));
  helpKeyword = QStringLiteral("Load_Headings");
  resize(720, 440);
  auto* layout = new QHBoxLayout(PanelMain);
  auto grid = [&](const QString& label, int columns, QLabel*& bar) {
    auto* box = new QVBoxLayout;
    box->addWidget(new QLabel(label, PanelMain));
    auto* g = new TVeskCellGrid(PanelMain);
    g->SetColumns(columns);
    g->SetHeading(ic_Heading, QStringLiteral("Heading"));
    g->SetColumnWidthPx(0, 20);
    g->SetStretchColumn(ic_Heading);
    box->addWidget(g, 1);
    bar = new QLabel(PanelMain);
    bar->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->addWidget(bar);
    layout->addLayout(box, 1);
    return g;
  };
  StringGridDestination = grid(QStringLiteral("Destination load headings list"), 2, sbDestination);
  auto* buttons = new QVBoxLayout;
  auto make = [&](const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), PanelMain);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  btnOpenSource = make("Source...");
  btnOpenSource->setToolTip(QStringLiteral("Select database directory"));
  btnCopyToNew = make("Copy to new");
  btnCopyAndOverwrite = make("Copy && overwrite");
  btnCopyAll = make("Copy all");
  btnCopyAndOverwriteAll = make("Copy && overwrite all");
  btnSelectAll = make("Select all");
  btnUnselectAll = make("Unselect all");
  buttons->addStretch(1);
  layout->insertLayout(1, buttons);
  StringGridSource = grid(QStringLiteral("Source load headings list"), 3, sbSource);
  StringGridSource->SetHeading(ic_Import, QStringLiteral("Import"));
  StringGridSource->SetColumnWidthPx(ic_Import, 40);
  StringGridSource->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    if (e.Column != ic_Import || !source() || e.Row >= source()->numberOfLoadCombinationFactors())
      return TVeskCellVerdict::Refuse();
    source()->GetLoadCombinationFactors(e.Row + 1)->setImport(e.Checked);
    UpdateSourceRowColours();
    UpdateActions();
    return TVeskCellVerdict::Accept();
  });
  connect(StringGridSource->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  connect(btnOpenSource, &QPushButton::clicked, this, [this] {
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select directory to import data from"));
    if (!folder.isEmpty()) LoadSource(folder);
  });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopySelectedHeading(true); });
  connect(btnCopyAndOverwrite, &QPushButton::clicked, this, [this] { CopySelectedHeading(false); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { CopyMarkedHeadings(true); });
  connect(btnCopyAndOverwriteAll, &QPushButton::clicked, this, [this] { CopyMarkedHeadings(false); });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetImportMarks(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetImportMarks(false); });
  askName = [this](const QString& proposed, const std::function<bool(const QString&)>& accept) {
    return AskForName(this, QStringLiteral("Copy current heading"), QStringLiteral("New heading"), proposed,
                      veskSystemData(), accept);
  };
}

TFormVeskCompImportLoadHeadingsData::~TFormVeskCompImportLoadHeadingsData() = default;

VeskCompLCFactorsCollectionClass* TFormVeskCompImportLoadHeadingsData::destination() const {
  return p_CommonDataCollection ? p_CommonDataCollection->LCFactorsCollection() : nullptr;
}

VeskCompLCFactorsCollectionClass* TFormVeskCompImportLoadHeadingsData::source() const {
  return p_SourceDataCollection ? p_SourceDataCollection->LCFactorsCollection() : nullptr;
}

void TFormVeskCompImportLoadHeadingsData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  p_CommonDataCollection = comp ? comp->compCommonDataCollection() : nullptr;
  p_Snapshot = std::make_unique<VeskCompHeadingsSnapshot>(p_CommonDataCollection);
  p_DestinationDirectory = veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
  if (destination()) destination()->SortLCFactors(0);
  FillDestinationGrid();
  FillSourceGrid();
  ShowFolders();
}

void TFormVeskCompImportLoadHeadingsData::LoadSource(const QString& folder) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  p_SourceDirectory = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  p_SourceDataCollection.reset();
  // The source is read only: a folder without a library gives the defaults,
  // never written.
  p_SourceDataCollection = LoadCompCommonData(nullptr, p_SourceDirectory, nullptr, veskSystemData(), false);
  if (source()) {
    source()->SortLCFactors(0);
    source()->ResetImportFlag();
  }
  FillSourceGrid();
  ShowFolders();
  QApplication::restoreOverrideCursor();
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompImportLoadHeadingsData::DestinationNamed(const QString& name) const {
  return destination() ? destination()->GetLoadCombinationFactorsByName(name) : nullptr;  // case ignored
}

QColor TFormVeskCompImportLoadHeadingsData::SourceRowColor(int row) const {
  if (!source() || row < 0 || row >= source()->numberOfLoadCombinationFactors()) return palette().color(QPalette::Button);
  VeskCompLoadCombinationFactorsClass* h = source()->GetLoadCombinationFactors(row + 1);
  if (!h->import()) return QColor(128, 128, 128);
  return DestinationNamed(h->name()) ? palette().color(QPalette::Base) : QColor(Qt::yellow);
}

void TFormVeskCompImportLoadHeadingsData::FillDestinationGrid() {
  const int n = destination() ? destination()->numberOfLoadCombinationFactors() : 0;
  StringGridDestination->SetDataRowCount(n);
  for (int r = 0; r < n; ++r)
    StringGridDestination->SetReadOnlyCell(r, ic_Heading, destination()->GetLoadCombinationFactors(r + 1)->name());
  UpdateSourceRowColours();
  UpdateActions();
}

void TFormVeskCompImportLoadHeadingsData::FillSourceGrid() {
  const int n = source() ? source()->numberOfLoadCombinationFactors() : 0;
  StringGridSource->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) {
    VeskCompLoadCombinationFactorsClass* h = source()->GetLoadCombinationFactors(r + 1);
    StringGridSource->SetReadOnlyCell(r, ic_Heading, h->name());
    StringGridSource->SetCheckCell(r, ic_Import, h->import());
  }
  UpdateSourceRowColours();
  UpdateActions();
}

void TFormVeskCompImportLoadHeadingsData::UpdateSourceRowColours() {
  const int n = source() ? source()->numberOfLoadCombinationFactors() : 0;
  for (int r = 0; r < n; ++r)
    for (int c : {ic_Heading, ic_Import}) StringGridSource->SetCellColors(r, c, SourceRowColor(r));
}

void TFormVeskCompImportLoadHeadingsData::ShowFolders() {
  sbSource->setText(QStringLiteral("Source database ") + p_SourceDirectory);
  sbDestination->setText(QStringLiteral("Destination database ") + p_DestinationDirectory);
}

void TFormVeskCompImportLoadHeadingsData::SetImportMark(int row, bool marked) {
  if (!source() || row < 0 || row >= source()->numberOfLoadCombinationFactors()) return;
  source()->GetLoadCombinationFactors(row + 1)->setImport(marked);
  StringGridSource->SetCheckCell(row, ic_Import, marked);
  UpdateSourceRowColours();
  UpdateActions();
}

void TFormVeskCompImportLoadHeadingsData::SetImportMarks(bool marked) {
  for (int r = 0; source() && r < source()->numberOfLoadCombinationFactors(); ++r) SetImportMark(r, marked);
}

VeskCompLoadCombinationFactorsClass* TFormVeskCompImportLoadHeadingsData::GetSelectedSourceHeading() const {
  const int row = StringGridSource->currentRow();
  if (!source() || row < 0 || StringGridSource->IsPlaceholderRow(row) || row >= source()->numberOfLoadCombinationFactors())
    return nullptr;
  return source()->GetLoadCombinationFactors(row + 1);
}

void TFormVeskCompImportLoadHeadingsData::UpdateActions() {
  VeskCompLoadCombinationFactorsClass* h = GetSelectedSourceHeading();
  const bool marked = h && h->import();
  const bool any = source() && source()->numberOfLoadCombinationFactorsToImport() > 0 && destination();
  btnCopyToNew->setEnabled(marked && destination());
  btnCopyAndOverwrite->setEnabled(marked && DestinationNamed(h->name()));
  btnCopyAll->setEnabled(any);
  btnCopyAndOverwriteAll->setEnabled(any);
  btnSelectAll->setEnabled(h != nullptr);
  btnUnselectAll->setEnabled(h != nullptr);
}

QString TFormVeskCompImportLoadHeadingsData::CheckNewHeadingName(const QString& name) const {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No heading has been entered");
  if (destination() && destination()->LoadCombinationFactorsNameAlreadyExists(trimmed, nullptr))
    return QStringLiteral("The heading '") + trimmed + QStringLiteral("' already exists in the list.");
  return QString();
}

QString TFormVeskCompImportLoadHeadingsData::AskNewName(const QString& proposed) {
  return askName(proposed, [this](const QString& name) {
    const QString refusal = CheckNewHeadingName(name);
    if (refusal.isEmpty()) return true;
    ShowMessageNoDimmer(refusal, helpKeyword);
    return false;
  });
}

void TFormVeskCompImportLoadHeadingsData::AppendCopy(VeskCompLoadCombinationFactorsClass* from, const QString& name) {
  VeskCompLoadCombinationFactorsClass* h = destination()->CreateAndAddLoadCombinationFactors();
  const int number = h->number();
  from->PastePropertiesTo(h, true);
  h->setNumber(number);
  h->setImport(false);
  h->setName(name.trimmed());
}

void TFormVeskCompImportLoadHeadingsData::Overwrite(VeskCompLoadCombinationFactorsClass* from,
                                                    VeskCompLoadCombinationFactorsClass* existing) {
  // The destination keeps its own name (in its own case) and number.
  const QString kept = existing->name();
  const int number = existing->number();
  from->PastePropertiesTo(existing, false);
  existing->setName(kept);
  existing->setNumber(number);
  existing->setImport(false);
}

void TFormVeskCompImportLoadHeadingsData::CopySelectedHeading(bool toNew) {
  VeskCompLoadCombinationFactorsClass* h = GetSelectedSourceHeading();
  if (!h || !h->import() || !destination()) return;
  if (toNew) {
    const QString name = AskNewName(h->name());
    if (!name.isEmpty()) AppendCopy(h, name);
  } else if (VeskCompLoadCombinationFactorsClass* existing = DestinationNamed(h->name())) {
    Overwrite(h, existing);
  }
  FillDestinationGrid();
}

void TFormVeskCompImportLoadHeadingsData::CopyMarkedHeadings(bool askNewNames) {
  if (!source() || !destination()) return;
  for (int i = 1; i <= source()->numberOfLoadCombinationFactors(); ++i) {
    VeskCompLoadCombinationFactorsClass* h = source()->GetLoadCombinationFactors(i);
    if (!h->import()) continue;
    VeskCompLoadCombinationFactorsClass* existing = DestinationNamed(h->name());
    if (!existing) {
      AppendCopy(h, h->name());
    } else if (askNewNames) {
      const QString name = AskNewName(h->name());
      if (!name.isEmpty()) AppendCopy(h, name);
    } else {
      Overwrite(h, existing);
    }
  }
  FillDestinationGrid();
}

void TFormVeskCompImportLoadHeadingsData::ActionOKExecute() {
  if (!btnOK->hasFocus() && btnOK->isVisible()) btnOK->setFocus(Qt::OtherFocusReason);
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  if (comp && p_Snapshot) {
    p_Snapshot->MarkLibraryWhenChanged();
    SaveCommonDataWithProgress(this, comp, veskSystemData(), false);
  }
  accept();
}

void TFormVeskCompImportLoadHeadingsData::UndoUnconfirmedChanges() {
  if (result() != QDialog::Accepted && p_Snapshot) p_Snapshot->Restore();
  TFormVeskBaseEditor::UndoUnconfirmedChanges();
}
