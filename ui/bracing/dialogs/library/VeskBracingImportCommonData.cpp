/*
 * Copies wall bracings, wall definitions, wall openings or span material data from a library in a
 * chosen folder into the library of the job. importType selects a set of library calls through
 * KindOf, so the rest of the code is the same for every kind; it must be set before
 * InitialiseControls, as must the model. OpenSource loads the source library, which the dialog
 * owns, and the import flags on its items decide what may be copied. CopyToNew and CopyAll both go
 * through CopyItem, which changes the destination in memory at once; ActionOKExecute saves it. The
 * grids hold no data of their own and are refilled from the two libraries after each change to a
 * list.
 */
#include "VeskBracingImportCommonData.h"

#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCellGrid.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

namespace {

using L = VeskBracingCommonDataCollectionClass;

// One kind's list in a library, reached through the library's own calls.
struct ImportKind {
  // Valid positions for get run from 1 to this count, so grid row 0 shows item 1.
  int (*count)(const L&);
  VeskObjectClass* (*get)(const L&, int);  // 1-based
  bool (*exists)(const L&, const QString&);
  // The new item is already in the library's list when this returns, so a caller only has to fill
  // it in.
  VeskObjectClass* (*create)(L&);
  // The number is the sort order: the two sort buttons of each list pass 0 and 1.
  void (*sort)(L&, int);
  // Counts the items flagged for import; "Copy all" is enabled only when it is above zero.
  int (*toImport)(const L&);
  bool (*ticked)(const VeskObjectClass*);
  void (*tick)(VeskObjectClass*, bool);
};

// The cast is unchecked, so T must be the class of the items that get returns in the same table
// entry. Wall bracings and wall openings share one class and therefore use the same pair of
// functions.
template <class T>
bool Ticked(const VeskObjectClass* o) {
  return static_cast<const T*>(o)->import();
}
template <class T>
void Tick(VeskObjectClass* o, bool on) {
  static_cast<T*>(o)->setImport(on);
}

// The entries are indexed by the enum value, so their order must match BracingImportTypeSet and a
// new kind needs an entry at its own position. A value above bits_SpanMaterialData gets the wall
// bracing entry. The table is static, so callers can keep the returned reference.
const ImportKind& KindOf(BracingImportTypeSet kind) {
  static const ImportKind kinds[] = {
      {[](const L& l) { return l.numberOfWallBracings(); },
       [](const L& l, int i) -> VeskObjectClass* { return l.GetWallBracing(i); },
       [](const L& l, const QString& n) { return l.WallBracingNameAlreadyExists(n, nullptr); },
       [](L& l) -> VeskObjectClass* { return l.CreateAndAddWallBracing(); }, [](L& l, int o) { l.SortWallBracings(o); },
       [](const L& l) { return l.numberOfWallBracingsToImport(); }, &Ticked<VeskBracingCommonVoidClass>,
       &Tick<VeskBracingCommonVoidClass>},
      {[](const L& l) { return l.numberOfWallDefinitions(); },
       [](const L& l, int i) -> VeskObjectClass* { return l.GetWallDefinition(i); },
       [](const L& l, const QString& n) { return l.WallDefinitionNameAlreadyExists(n, nullptr); },
       [](L& l) -> VeskObjectClass* { return l.CreateAndAddWallDefinition(); },
       [](L& l, int o) { l.SortWallDefinitions(o); }, [](const L& l) { return l.numberOfWallDefinitionsToImport(); },
       &Ticked<VeskBracingWallDefinitionClass>, &Tick<VeskBracingWallDefinitionClass>},
      {[](const L& l) { return l.numberOfWallOpenings(); },
       [](const L& l, int i) -> VeskObjectClass* { return l.GetWallOpening(i); },
       [](const L& l, const QString& n) { return l.WallOpeningNameAlreadyExists(n, nullptr); },
       [](L& l) -> VeskObjectClass* { return l.CreateAndAddWallOpening(); }, [](L& l, int o) { l.SortWallOpenings(o); },
       [](const L& l) { return l.numberOfWallOpeningsToImport(); }, &Ticked<VeskBracingCommonVoidClass>,
       &Tick<VeskBracingCommonVoidClass>},
      {[](const L& l) { return l.numberOfSpanMaterialData(); },
       [](const L& l, int i) -> VeskObjectClass* { return l.GetSpanMaterialData(i); },
       [](const L& l, const QString& n) { return l.SpanMaterialDataNameAlreadyExists(n, nullptr); },
       [](L& l) -> VeskObjectClass* { return l.CreateAndAddSpanMaterialData(); },
       [](L& l, int o) { l.SortSpanMaterialData(o); }, [](const L& l) { return l.numberOfSpanMaterialDataToImport(); },
       &Ticked<VeskCompMaterialDataClass>, &Tick<VeskCompMaterialDataClass>},
  };
  return kinds[kind <= bits_SpanMaterialData ? kind : bits_WallBracing];
}

QPushButton* Button(QWidget* parent, const QString& caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QLatin1String(name));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
  // one of these, for instance starting a copy.
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// Uses the same order and the same fallback as the table in KindOf, so the wording in titles and
// messages agrees with the list being worked on.
QString BracingImportKindText(BracingImportTypeSet kind) {
  static const char* const texts[] = {"wall bracing", "wall definition", "wall opening", "span material data"};
  return QString::fromLatin1(texts[kind <= bits_SpanMaterialData ? kind : bits_WallBracing]);
}

// An empty result means the name can be used. The test is made on the trimmed name, so "  W1 "
// clashes with an existing "W1"; CopyItem trims in the same way, so the name tested is the name
// stored.
QString BracingImportNameRefusal(const VeskBracingCommonDataCollectionClass& destination, BracingImportTypeSet kind,
                                 const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return QStringLiteral("No name has been entered");
  if (KindOf(kind).exists(destination, trimmed))
    return QStringLiteral("The ") + BracingImportKindText(kind) + QStringLiteral(" '") + trimmed +
           QStringLiteral("' already exists in the list.");
  return QString();
}

TFormVeskBracingImportCommonData::TFormVeskBracingImportCommonData(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingImportCommonData"));
  setWindowTitle(QStringLiteral("Import common data"));
  helpKeyword = QStringLiteral("Import_Common_Data");
  btnCancel->setFocusPolicy(Qt::NoFocus);
  auto* grid = new QGridLayout(PanelMain);
  lbSource = new QLabel(PanelMain);
  lbDestination = new QLabel(PanelMain);
  StringGridSource = new TVeskCellGrid(PanelMain);
  StringGridSource->setObjectName(QStringLiteral("StringGridSource"));
  StringGridSource->SetColumns(3);
  StringGridDestination = new TVeskCellGrid(PanelMain);
  StringGridDestination->setObjectName(QStringLiteral("StringGridDestination"));
  StringGridDestination->SetColumns(2);
  // Settings common to both grids; only the source has a third column, the import tick.
  for (TVeskCellGrid* g : {StringGridSource, StringGridDestination}) {
    g->SetNumbered(true);
    g->SetColumnWidthPx(0, 25);
    g->SetHeading(1, QStringLiteral("Name"));
    g->SetStretchColumn(1);
  }
  StringGridSource->SetHeading(2, QStringLiteral("Import"));
  StringGridSource->SetColumnWidthPx(2, 50);
  btnOpenSource = Button(PanelMain, QStringLiteral("..."), "btnOpenSource");
  btnOpenSource->setToolTip(QStringLiteral("Select database directory"));
  btnCopyToNew = Button(PanelMain, QStringLiteral("Copy to new"), "btnCopyToNew");
  btnCopyAll = Button(PanelMain, QStringLiteral("Copy all"), "btnCopyAll");
  btnSelectAllReports = Button(PanelMain, QStringLiteral("Select all"), "btnSelectAllReports");
  btnUnselectAllReports = Button(PanelMain, QStringLiteral("Unselect all"), "btnUnselectAllReports");
  btnSortAscS = Button(PanelMain, QStringLiteral("Sort"), "btnSortAscS");
  btnSortDesS = Button(PanelMain, QStringLiteral("Sort"), "btnSortDesS");
  btnSortAscD = Button(PanelMain, QStringLiteral("Sort"), "btnSortAscD");
  btnSortDesD = Button(PanelMain, QStringLiteral("Sort"), "btnSortDesD");
  sbSource = new QLabel(PanelMain);
  sbDestination = new QLabel(PanelMain);
  auto* sourceButtons = new QHBoxLayout;
  for (QPushButton* b : {btnOpenSource, btnSelectAllReports, btnUnselectAllReports, btnSortAscS, btnSortDesS})
    sourceButtons->addWidget(b);
  sourceButtons->addStretch(1);
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(btnCopyToNew);
  middle->addWidget(btnCopyAll);
  middle->addStretch(1);
  auto* destinationButtons = new QHBoxLayout;
  destinationButtons->addWidget(btnSortAscD);
  destinationButtons->addWidget(btnSortDesD);
  destinationButtons->addStretch(1);
  grid->addWidget(lbSource, 0, 0);
  grid->addWidget(lbDestination, 0, 2);
  grid->addWidget(StringGridSource, 1, 0);
  grid->addLayout(middle, 1, 1);
  grid->addWidget(StringGridDestination, 1, 2);
  grid->addLayout(sourceButtons, 2, 0);
  grid->addLayout(destinationButtons, 2, 2);
  grid->addWidget(sbSource, 3, 0);
  grid->addWidget(sbDestination, 3, 2);
  grid->setRowStretch(1, 1);

  connect(btnOpenSource, &QPushButton::clicked, this, [this] {
    const QString folder =
        chooseFolder ? chooseFolder()
                     : QFileDialog::getExistingDirectory(this, QStringLiteral("Select directory to import data from"),
                                                         QCoreApplication::applicationDirPath());
    // An empty folder means the choice was dismissed, and the source already open stays listed.
    if (!folder.isEmpty()) OpenSource(folder);
  });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopyToNew(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { CopyAll(); });
  connect(btnSelectAllReports, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(btnUnselectAllReports, &QPushButton::clicked, this, [this] { SelectAll(false); });
  connect(btnSortAscS, &QPushButton::clicked, this, [this] { SortSource(0); });
  connect(btnSortDesS, &QPushButton::clicked, this, [this] { SortSource(1); });
  connect(btnSortAscD, &QPushButton::clicked, this, [this] { SortDestination(0); });
  connect(btnSortDesD, &QPushButton::clicked, this, [this] { SortDestination(1); });
  StringGridSource->SetCellCheck([this](const TVeskCellEdit& e) { return SourceCellChanged(e); });
  // "Copy to new" depends on the tick of the current row, so moving through the source grid has to
  // refresh the buttons.
  connect(StringGridSource, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGridDestination, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  resize(820, 520);
}

// Defined here, where the library class is complete, because destroying the library held by
// p_Source needs its full definition.
TFormVeskBracingImportCommonData::~TFormVeskBracingImportCommonData() = default;

void TFormVeskBracingImportCommonData::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  // The destination can be null. The methods that use it check for that, and UpdateActions then
  // disables opening a source and copying.
  p_Destination = bracing_library_editing::LibraryOf(model);
}

void TFormVeskBracingImportCommonData::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Recorded before anything is copied or sorted, because both act directly on the destination
  // library and closing without OK needs the state from before them.
  if (p_Destination) bracing_library_editing::RecordSnapshot(*this, urest_BracingCommonDataCollection);
  const QString kind = BracingImportKindText(importType);
  setWindowTitle(QStringLiteral("Import ") + kind + QStringLiteral(" data"));
  lbSource->setText(QStringLiteral("Source ") + kind + QStringLiteral(" data list"));
  lbDestination->setText(QStringLiteral("Destination ") + kind + QStringLiteral(" data list"));
  for (TVeskCellGrid* g : {StringGridSource, StringGridDestination}) g->SetMessageSettings(nullptr, helpKeyword);
  const VeskSystemDataClass* s = veskSystemData();
  sbDestination->setText(QStringLiteral("Destination database  ") +
                         QDir::toNativeSeparators(s ? const_cast<VeskSystemDataClass*>(s)->dataBaseSystemPath() : QString()));
  FillSource();
  FillDestination();
}

// Returns true when the folder's library is loaded and listed. A failed attempt also drops the
// source opened earlier, so the grid never shows items of one folder while another was asked for.
bool TFormVeskBracingImportCommonData::OpenSource(const QString& folder) {
  // Read only: a library the folder lacks is made of the defaults in memory
  // and never written there.
  std::unique_ptr<VeskBracingCommonDataCollectionClass> read = LoadBracingCommonData(nullptr, folder, nullptr, false);
  p_SourceFolder = QDir::toNativeSeparators(QDir(folder).absolutePath()) + QDir::separator();
  if (!read || !read->loaded()) {
    // The loader told the file and the reason: nothing is listed.
    p_Source.reset();
    FillSource();
    return false;
  }
  p_Source = std::move(read);
  // Both calls come before FillSource, which reads the import flags and names from the items; run
  // later, they could leave the grid showing values the items no longer have.
  p_Source->ResetImportFlag();
  p_Source->FixUp();
  FillSource();
  return true;
}

// Rebuilds every row from the source library, including ticks and colours. Without a source it
// sets zero data rows and shows no folder, even if p_SourceFolder still holds the path of a failed
// attempt.
void TFormVeskBracingImportCommonData::FillSource() {
  const ImportKind& k = KindOf(importType);
  const int n = p_Source ? k.count(*p_Source) : 0;
  StringGridSource->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) {
    VeskObjectClass* item = k.get(*p_Source, r + 1);
    StringGridSource->SetReadOnlyCell(r, 1, item->name());
    StringGridSource->SetCheckCell(r, 2, k.ticked(item));
    ColourSourceRow(r);
  }
  sbSource->setText(QStringLiteral("Source database  ") + (p_Source ? p_SourceFolder : QString()));
  UpdateActions();
}

void TFormVeskBracingImportCommonData::ColourSourceRow(int row) {
  const ImportKind& k = KindOf(importType);
  VeskObjectClass* item = p_Source && row < k.count(*p_Source) ? k.get(*p_Source, row + 1) : nullptr;
  if (!item) return;
  // Grey: not to be copied; yellow: to be added under its own name.
  QColor colour = palette().color(QPalette::Button);
  // A ticked item whose name the destination already has gets the normal background: it can be
  // copied, but only under a new name. With "W1" in the destination, a ticked "W1" is plain and a
  // ticked "W2" is yellow.
  if (k.ticked(item))
    colour = p_Destination && k.exists(*p_Destination, item->name()) ? palette().color(QPalette::Base)
                                                                      : QColor(Qt::yellow);
  for (int c = 1; c <= 2; ++c) StringGridSource->SetCellColors(row, c, colour);
}

void TFormVeskBracingImportCommonData::FillDestination() {
  const ImportKind& k = KindOf(importType);
  const int n = p_Destination ? k.count(*p_Destination) : 0;
  StringGridDestination->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) StringGridDestination->SetReadOnlyCell(r, 1, k.get(*p_Destination, r + 1)->name());
  // A new destination item changes what the source rows stand for.
  if (p_Source)
    for (int r = 0; r < StringGridSource->DataRowCount(); ++r) ColourSourceRow(r);
  UpdateActions();
}

void TFormVeskBracingImportCommonData::UpdateActions() {
  const ImportKind& k = KindOf(importType);
  // With no current cell the first row counts as current. CopyToNew applies the same rule, so the
  // item that enables the button is the one that gets copied.
  const int sourceRow = StringGridSource->currentRow() < 0 ? 0 : StringGridSource->currentRow();
  VeskObjectClass* current = p_Source && sourceRow < k.count(*p_Source) ? k.get(*p_Source, sourceRow + 1) : nullptr;
  btnOpenSource->setEnabled(p_Destination != nullptr);
  btnCopyAll->setEnabled(p_Destination && p_Source && k.toImport(*p_Source) > 0);
  btnCopyToNew->setEnabled(p_Destination && current && k.ticked(current));
  btnSelectAllReports->setEnabled(current != nullptr);
  btnUnselectAllReports->setEnabled(current != nullptr);
  // Sorting needs at least two items, in the source and in the destination alike.
  const bool sources = p_Source && k.count(*p_Source) > 1;
  btnSortAscS->setEnabled(sources);
  btnSortDesS->setEnabled(sources);
  const bool destinations = p_Destination && k.count(*p_Destination) > 1;
  btnSortAscD->setEnabled(destinations);
  btnSortDesD->setEnabled(destinations);
}

TVeskCellVerdict TFormVeskBracingImportCommonData::SourceCellChanged(const TVeskCellEdit& edit) {
  const ImportKind& k = KindOf(importType);
  if (!p_Source || edit.Column != 2 || edit.Row >= k.count(*p_Source)) return TVeskCellVerdict::Refuse();
  // The tick is stored on the source item itself, not just in the grid, so it survives a refill or
  // a sort and is what the copy methods read. The row colour and the buttons depend on it and
  // follow at once.
  k.tick(k.get(*p_Source, edit.Row + 1), edit.Checked);
  ColourSourceRow(edit.Row);
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

// The caller must make sure that there is a destination and that the name is free in it, as
// nothing here tests for a clash. If no item could be created, nothing is copied and the library
// is not marked as modified.
void TFormVeskBracingImportCommonData::CopyItem(VeskObjectClass* from, const QString& name) {
  VeskObjectClass* made = KindOf(importType).create(*p_Destination);
  if (!made) return;
  from->PastePropertiesTo(made, true);
  // The name is set after the paste so that nothing pasted from the source can replace the chosen
  // name. FixUp follows when the item has both its properties and its final name.
  made->setName(name.trimmed());
  made->FixUp();
  p_Destination->SetModified();
}

// Returns a name that is free in the destination, or an empty string when the question was given
// up. The destination must not be null.
QString TFormVeskBracingImportCommonData::AskNewName(const QString& proposed) {
  // Gives the reason in a message before turning a name down, so the user knows what to change
  // when asked again.
  const auto passes = [this](const QString& name) {
    const QString refusal = BracingImportNameRefusal(*p_Destination, importType, name);
    if (refusal.isEmpty()) return true;
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    ShowMessageDialog(this, &dimmer, refusal, helpKeyword);
    return false;
  };
  if (!askName) {
    const QString kind = BracingImportKindText(importType);
    return AskForName(this, QStringLiteral("Copy current ") + kind, QStringLiteral("New ") + kind, proposed,
                      veskSystemData(), passes);
  }
  // The same loop over the tests' answers.
  for (QString name = askName(proposed);; name = askName(proposed)) {
    // If the answers are "W1", already taken, and then "W2", the first brings the message and
    // another question and the second is returned. An empty answer ends the loop before the name
    // check, so giving up brings no message.
    if (name.isEmpty()) return QString();
    if (passes(name)) return name.trimmed();
  }
}

void TFormVeskBracingImportCommonData::CopyToNew() {
  const ImportKind& k = KindOf(importType);
  const int row = StringGridSource->currentRow() < 0 ? 0 : StringGridSource->currentRow();
  if (!p_Source || !p_Destination || row >= k.count(*p_Source)) return;
  VeskObjectClass* from = k.get(*p_Source, row + 1);
  if (!k.ticked(from)) return;
  // The source's own name is proposed even when the destination has it; in that case it is refused
  // until it is changed.
  const QString name = AskNewName(from->name());
  if (name.isEmpty()) return;
  CopyItem(from, name);
  FillDestination();
}

// Copies the ticked items in list order. The source list is not changed by copying, so the
// positions stay valid throughout, and the destination grid is refilled once at the end.
void TFormVeskBracingImportCommonData::CopyAll() {
  const ImportKind& k = KindOf(importType);
  if (!p_Source || !p_Destination) return;
  for (int i = 1; i <= k.count(*p_Source); ++i) {
    VeskObjectClass* from = k.get(*p_Source, i);
    if (!k.ticked(from)) continue;
    // An item of the destination is never overwritten: a clash is renamed
    // or skipped.
    if (!k.exists(*p_Destination, from->name())) {
      CopyItem(from, from->name());
      continue;
    }
    const QString name = AskNewName(from->name());
    // An empty answer skips this one item; the loop goes on with the next.
    if (!name.isEmpty()) CopyItem(from, name);
  }
  FillDestination();
}

void TFormVeskBracingImportCommonData::SelectAll(bool ticked) {
  const ImportKind& k = KindOf(importType);
  if (!p_Source) return;
  // The flags are set on the items first and the grid is then refilled from them, which brings
  // ticks, colours and buttons up to date together.
  for (int i = 1; i <= k.count(*p_Source); ++i) k.tick(k.get(*p_Source, i), ticked);
  FillSource();
}

void TFormVeskBracingImportCommonData::SortSource(int order) {
  if (!p_Source) return;
  // The library's own list is sorted, not the grid. Row r stands for item r + 1, so the grid must
  // be refilled straight away or ticks and copies would reach the wrong items.
  KindOf(importType).sort(*p_Source, order);
  FillSource();
}

void TFormVeskBracingImportCommonData::SortDestination(int order) {
  if (!p_Destination) return;
  // Reorders the list inside the destination library, so this is a change to the library and not
  // just to its display.
  KindOf(importType).sort(*p_Destination, order);
  FillDestination();
}

void TFormVeskBracingImportCommonData::ActionOKExecute() {
  // The dialog closes only when the save reports success; otherwise it stays open and the copied
  // items remain in the destination.
  if (bracing_library_editing::SaveLibrary(this, veskModel(), veskSystemData())) accept();
}
