/*
 * Copies client records from a library in another folder into the program's own, one kind of party
 * at a time. The checked radio button decides the kind, and counting, fetching, name lookups and
 * copying all go by it, so a change of button refills both grids. The source library is loaded and
 * held by this window, while the destination is only pointed to. Records can be copied singly
 * under a new name, over the record of the same name, or all ticked ones together. OK saves the
 * destination only.
 */
#include "VeskImportClientData.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "VeskClientCollection.h"
#include "VeskClientDetailsEditor.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSystemData.h"

namespace VeskImportClientDataParts {

// Ties a radio button to its kind of party and to the word used in captions and questions. The
// position in the table is also the index into rbKinds, while the kind is always read from the
// table: button 2 means cdt_Builder, whatever number that has. A further kind needs the array size
// and the loops over 5 changed too.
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
    if (buttons[i] && buttons[i]->isChecked()) return kImportKinds[i];
  return kImportKinds[0];
}

// Gives null for a null item or one of another type, so callers need just one test.
VeskClientDataClass* RecordOf(VeskObjectClass* item) { return dynamic_cast<VeskClientDataClass*>(item); }

}  // namespace VeskImportClientDataParts

using namespace VeskImportClientDataParts;

TFormVeskImportClientData::TFormVeskImportClientData(QWidget* parent)
    : TFormVeskImportLibraryBase(QStringLiteral("Name"), parent) {
  setWindowTitle(QStringLiteral("Import client"));
  helpKeyword = QStringLiteral("CS_Job_Details");
  setFixedSize(794, 469);
  btnEditDestination = new QPushButton(PanelMain);
  LeftLayout->addWidget(btnEditDestination, 0, Qt::AlignLeft);
  auto* kinds = new QGroupBox(PanelMain);
  auto* kindsLayout = new QVBoxLayout(kinds);
  for (int i = 0; i < 5; ++i) {
    rbKinds[i] = new QRadioButton(QLatin1String(kImportKinds[i].caption), kinds);
    kindsLayout->addWidget(rbKinds[i]);
  }
  // Checked before the toggled handlers are connected, so the grids are not filled while the
  // window is still being built.
  rbKinds[0]->setChecked(true);
  btnCopyToNew = new QPushButton(QStringLiteral("Copy to new"), PanelMain);
  btnCopyToExisting = new QPushButton(QStringLiteral("Copy to existing"), PanelMain);
  btnCopyAll = new QPushButton(QStringLiteral("Copy all selected"), PanelMain);
  btnCopyAll->setToolTip(QStringLiteral("Copy all selected materials"));
  MiddleLayout->addWidget(kinds);
  MiddleLayout->addWidget(btnCopyToNew);
  MiddleLayout->addWidget(btnCopyToExisting);
  MiddleLayout->addWidget(btnCopyAll);
  MiddleLayout->addStretch();
  btnEditSource = new QPushButton(PanelMain);
  SourceButtons->insertWidget(1, btnEditSource);

  // Changing the kind toggles two buttons, one off and one on. Reacting only to the one switched
  // on refreshes the grids once, when GetKind already gives the new kind.
  for (QRadioButton* rb : rbKinds)
    connect(rb, &QRadioButton::toggled, this, [this](bool on) {
      if (on && !p_Filling) RefreshGrids();
    });
  connect(btnEditDestination, &QPushButton::clicked, this, [this] { EditClient(false); });
  connect(btnEditSource, &QPushButton::clicked, this, [this] { EditClient(true); });
  connect(btnCopyToNew, &QPushButton::clicked, this, [this] { CopySourceClient(); });
  connect(btnCopyToExisting, &QPushButton::clicked, this, [this] { CopyToExisting(); });
  connect(btnCopyAll, &QPushButton::clicked, this, [this] { ActionCopyAllExecute(); });
  // No toggled handler has run yet, so the first captions are set here.
  SetKindCaptions();
}

TFormVeskImportClientData::~TFormVeskImportClientData() = default;

void TFormVeskImportClientData::InitialiseControls() {
  TFormVeskImportLibraryBase::InitialiseControls();
  SetKindCaptions();
}

VeskObjectClass* TFormVeskImportClientData::DestinationLibrary() const { return p_ClientCollection; }
// The same undo kind that the details editor registers for its own changes to a library.
int TFormVeskImportClientData::UndoKind() const { return urest_ClientCollection; }

int TFormVeskImportClientData::DestinationCount() const {
  return p_ClientCollection ? p_ClientCollection->GetNumberOfClientData(GetKind()) : 0;
}
// The index is passed on unchanged, and the library counts its records from 1, as the loop in
// ActionCopyAllExecute does.
VeskObjectClass* TFormVeskImportClientData::DestinationItemAt(int i) const {
  return p_ClientCollection ? p_ClientCollection->GetClientData(GetKind(), i) : nullptr;
}
int TFormVeskImportClientData::SourceCount() const {
  return p_SourceDataCollection ? p_SourceDataCollection->GetNumberOfClientData(GetKind()) : 0;
}
VeskObjectClass* TFormVeskImportClientData::SourceItemAt(int i) const {
  return p_SourceDataCollection ? p_SourceDataCollection->GetClientData(GetKind(), i) : nullptr;
}
// A null item, or one that is not a client record, counts as not ticked.
bool TFormVeskImportClientData::IsTicked(const VeskObjectClass* item) const {
  const auto* r = dynamic_cast<const VeskClientDataClass*>(item);
  return r && r->import();
}
void TFormVeskImportClientData::SetTicked(VeskObjectClass* item, bool state) {
  if (VeskClientDataClass* r = RecordOf(item)) r->setImport(state);
}
// Looks only among records of the checked kind: a builder called "Smith" does not count while
// architects are shown.
bool TFormVeskImportClientData::DestinationHasName(const QString& name) const {
  return p_ClientCollection && p_ClientCollection->GetClientDataByName(name, GetKind());
}

// Drops the previous source first, so a failed load cannot leave the old folder's records on show.
// False covers both a loader that threw and one that returned nothing.
bool TFormVeskImportClientData::LoadSource(const QString& folder) {
  p_SourceDataCollection.reset();
  try {
    // The other folder's library is read only: nothing is written there.
    p_SourceDataCollection = LoadClientCollection(folder, nullptr, false);
  } catch (const std::exception&) {
    // The loader has told the user; the source list stays empty.
    p_SourceDataCollection.reset();
    return false;
  }
  if (p_SourceDataCollection) p_SourceDataCollection->SortClients(0);
  return p_SourceDataCollection != nullptr;
}

void TFormVeskImportClientData::TickAllSource() {
  if (p_SourceDataCollection) p_SourceDataCollection->ResetImportFlag();
}

int TFormVeskImportClientData::GetKind() const { return CheckedImportKind(rbKinds).kind; }

QString TFormVeskImportClientData::GetKindWord() const { return QLatin1String(CheckedImportKind(rbKinds).word); }

// Checking another button runs its toggled handler, which refreshes the grids. A kind that is not
// in the table leaves the choice as it was.
void TFormVeskImportClientData::SetKind(int kind) {
  for (int i = 0; i < 5; ++i)
    if (kImportKinds[i].kind == kind) rbKinds[i]->setChecked(true);
}

// For architects the labels read "Destination architect name list" and "Source architect name
// list", and both edit buttons show just "architect".
void TFormVeskImportClientData::SetKindCaptions() {
  const QString word = GetKindWord();
  lbDestination->setText(QStringLiteral("Destination ") + word + QStringLiteral(" name list"));
  lbSource->setText(QStringLiteral("Source ") + word + QStringLiteral(" name list"));
  btnEditDestination->setText(word);
  btnEditSource->setText(word);
  btnEditDestination->setToolTip(QStringLiteral("Edit destination ") + word + QStringLiteral(" properties"));
  btnEditSource->setToolTip(QStringLiteral("Edit source ") + word + QStringLiteral(" properties"));
}

// The grids are filled before UpdateActions, which judges the buttons by the records now selected
// in them.
void TFormVeskImportClientData::RefreshGrids() {
  FillDestinationGrid();
  FillSourceGrid();
  SetKindCaptions();
  UpdateActions();
}

VeskClientDataClass* TFormVeskImportClientData::GetSelectedDestinationClient() const {
  return RecordOf(GetSelectedDestinationItem());
}

VeskClientDataClass* TFormVeskImportClientData::GetSelectedSourceClient() const {
  return RecordOf(GetSelectedSourceItem());
}

VeskClientDataClass* TFormVeskImportClientData::GetSourceClientAt(int row) const { return RecordOf(GetSourceItemAt(row)); }

// Copying to new needs a ticked source record. Copying to existing needs no tick, only a
// destination record of the same name and kind. Copying all depends on the ticks and not on the
// selection.
void TFormVeskImportClientData::UpdateActions() {
  TFormVeskImportLibraryBase::UpdateActions();
  if (!btnCopyToNew) return;  // still being built
  const VeskClientDataClass* source = GetSelectedSourceClient();
  btnCopyToNew->setEnabled(source && source->import());
  btnCopyToExisting->setEnabled(source && DestinationHasName(source->name()));
  btnCopyAll->setEnabled(AnySourceTicked());
  btnEditDestination->setEnabled(GetSelectedDestinationClient() != nullptr);
  btnEditSource->setEnabled(HasSource() && source);
}

void TFormVeskImportClientData::CopySourceClient() {
  VeskClientDataClass* source = GetSelectedSourceClient();
  // The tests of UpdateActions are made again here, as the button's state may be older than the
  // selection.
  if (!source || !source->import() || !p_ClientCollection) return;
  const int kind = GetKind();
  const QString word = GetKindWord();
  // Offers the source's own name. If the destination already has it, the check refuses it with a
  // message and another name must be entered.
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
  // Set after the paste, so the entered name replaces any name the paste brought from the source.
  added->setName(name);
  RefreshAfterCopy();
}

// Overwrites the destination record of the same name without asking. Nothing is created: if no
// such record exists, the call does nothing.
void TFormVeskImportClientData::CopyToExisting() {
  VeskClientDataClass* source = GetSelectedSourceClient();
  if (!source || !p_ClientCollection) return;
  VeskClientDataClass* target = p_ClientCollection->GetClientDataByName(source->name(), GetKind());
  if (!target) return;
  source->PastePropertiesTo(target, false);
  RefreshAfterCopy();
}

// Copies each ticked record of the checked kind without asking for names. If "Smith" is in the
// destination and "Jones" is not, Smith is overwritten and Jones gets a new record.
void TFormVeskImportClientData::ActionCopyAllExecute() {
  if (!p_SourceDataCollection || !p_ClientCollection) return;
  const int kind = GetKind();
  for (int i = 1; i <= p_SourceDataCollection->GetNumberOfClientData(kind); ++i) {
    VeskClientDataClass* source = p_SourceDataCollection->GetClientData(kind, i);
    if (!source->import()) continue;
    VeskClientDataClass* target = p_ClientCollection->GetClientDataByName(source->name(), kind);
    if (!target) target = p_ClientCollection->CreateAndAddClientData(kind);
    // Passes true where the single copies pass false, and no setName follows for a record just
    // created.
    source->PastePropertiesTo(target, true);
  }
  RefreshAfterCopy();
}

// Opens the details editor on either library, starting at the selected record. The library, kind
// and name are set before the editor is initialised, because its InitialiseControls reads them.
void TFormVeskImportClientData::EditClient(bool source) {
  VeskClientCollectionClass* library = source ? p_SourceDataCollection.get() : p_ClientCollection;
  VeskClientDataClass* record = source ? GetSelectedSourceClient() : GetSelectedDestinationClient();
  if (!library || !record) return;
  TFormVeskClientDetailsEditor editor(this);
  editor.initialName = record->name();
  editor.clientCollection = library;
  editor.clientDataType = GetKind();
  // Edits to the source stay in memory and can then be copied across. Edits to the destination are
  // saved by the editor's own OK, without waiting for the OK of this window.
  editor.saveOnOK = !source;
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = editor.exec() == QDialog::Accepted;
  // Released before the result is looked at, so a cancelled editor does not leave the window
  // dimmed.
  ReleaseDimmer();
  if (!ok) return;
  // A name may have changed in the editor, so the source list is built again; RefreshAfterCopy
  // follows for either library.
  if (source) FillSourceGrid();
  RefreshAfterCopy();
}

void TFormVeskImportClientData::ActionOKExecute() {
  // Only the destination is written. The save comes before the base class finishes the OK.
  if (p_ClientCollection && veskSystemData()) SaveClientLibraryWithProgress(this, p_ClientCollection, veskSystemData());
  TFormVeskImportLibraryBase::ActionOKExecute();
}
