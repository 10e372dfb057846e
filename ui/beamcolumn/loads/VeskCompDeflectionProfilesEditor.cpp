/*
 * Holds two dialogs and the rules behind them: one edits the library of deflection profiles, the
 * other assigns those profiles to the current member's timber profiles. Cell checks write accepted
 * input straight into the model, so the undo value is captured in InitialiseControls() before
 * anything can be typed. Grid rows count from 0 while the row methods and collections count from
 * 1, hence the + 1 and - 1 wherever the two meet. p_Filling is set while a grid is loaded, so that
 * its own signals and checks are not taken for user edits.
 */
#include "VeskCompDeflectionProfilesEditor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompDeflection.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompLoadCombinationFactorsTemplateEditor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskAddictSpellEdit.h"
#include "VeskSystemData.h"

namespace {
// Has to run before the first edit, since it records the state that undo returns to. With a model
// that is not a VeskModelClass no command is made and the dialog carries on without one.
void PushLibrarySnapshot(TFormVeskBaseEmptyEditor& dialog, int kind) {
  auto* job = dynamic_cast<VeskModelClass*>(dialog.veskModel());
  if (!job) return;
  auto* command = dialog.undoController().DoCommand(std::make_unique<VeskCompEditorsCommand>(job, kind), dialog.undoLimit());
  command->SetUndoValue(job);
}

QString Two(double v) { return QString::number(v, 'f', 2); }
}  // namespace

// ---- rules ----

const TVeskNumberRule& CompDeflectionProfileRules::LimitRule() {
  // Built on first use and shared from then on, so the reference stays valid after the call. Zero
  // has to lie within the range because a zero limit means that the default data applies.
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Deflection Limit"), 0, 300);
  return rule;
}

const TVeskNumberRule& CompDeflectionProfileRules::RatioRule() {
  static const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Deflection Ratio"), 0, 2000, true);
  return rule;
}

// Returns the reason for a refusal, or an empty string when the name will do. Blanks at the ends
// are dropped before both tests: a name of blanks counts as none, and " A " is looked up as "A". A
// caller has to store the trimmed text as well, or the stored name would differ from the one
// tested.
QString CompDeflectionProfileRules::NameRefusal(const VeskCompCommonDataCollectionClass& library,
                                                const VeskCompDeflectionClass* named, const QString& text) {
  const QString name = text.trimmed();
  if (name.isEmpty()) return QStringLiteral("No name has been entered");
  if (library.DeflectionNameAlreadyExists(name, named))
    return QStringLiteral("The name '") + name + QStringLiteral("' already exists.");
  return QString();
}

bool CompDeflectionProfileRules::InUse(const VeskCompDeflectionClass& profile) { return profile.hasReference(); }

VeskCompDeflectionClass* CompDeflectionProfileRules::Copy(VeskCompCommonDataCollectionClass& library,
                                                         VeskCompDeflectionClass& source) {
  VeskCompDeflectionClass* d = library.CreateAndAddDeflection();
  // The name given by the library is kept aside and put back after the paste, so the copy does not
  // end up with its source's name.
  const QString name = d->name();
  source.PastePropertiesTo(d, false);
  d->setName(name);
  return d;
}

// ---- the profiles editor ----

TFormVeskCompDeflectionProfilesEditor::TFormVeskCompDeflectionProfilesEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Deflection profiles editor"));
  helpKeyword = QStringLiteral("Deflection_profiles");
  resize(460, 560);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->addWidget(new QLabel(QStringLiteral("Deflection profiles"), PanelMain));
  StringGridProfiles = new TVeskCellGrid(PanelMain);
  StringGridProfiles->setObjectName(QStringLiteral("StringGridProfiles"));
  StringGridProfiles->SetColumns(2);
  StringGridProfiles->SetNumbered(true);
  StringGridProfiles->SetHeading(1, QStringLiteral("Name"));
  StringGridProfiles->SetColumnWidthPx(0, 20);
  StringGridProfiles->SetStretchColumn(1);
  StringGridProfiles->SetMessageSettings(nullptr, helpKeyword);
  // The check doubles as the write: an accepted name goes into the profile at once. During a fill
  // the text comes from the profile itself and is accepted untested.
  StringGridProfiles->SetCellCheck([this](const TVeskCellEdit& edit) {
    VeskCompDeflectionClass* d = ProfileOfRow(edit.Row + 1);
    if (p_Filling || !d) return TVeskCellVerdict::Accept();
    // A profile was found for the row, so library() cannot be null here.
    const QString refusal = CompDeflectionProfileRules::NameRefusal(*library(), d, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    d->setName(edit.Text.trimmed());
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(StringGridProfiles, 1);
  auto* buttons = new QHBoxLayout;
  // Qt makes push buttons in a dialog auto-default, so Enter pressed elsewhere could click one of
  // them; each is switched off. The first pair is spelled out to give the list an element type
  // that the other two can take.
  for (auto [button, caption] : {std::pair{&btnAdd, "&Add"}, {&btnCopy, "Co&py"}, {&btnDelete, "&Delete"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), PanelMain);
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  layout->addWidget(new QLabel(QStringLiteral("Deflection data"), PanelMain));
  StringGridData = new TVeskCellGrid(PanelMain);
  StringGridData->setObjectName(QStringLiteral("StringGridData"));
  StringGridData->SetColumns(3);
  StringGridData->SetHeading(0, QStringLiteral("K1"));
  StringGridData->SetHeading(1, QStringLiteral("Def Limit"));
  StringGridData->SetHeading(2, QStringLiteral("Def Ratio"));
  StringGridData->SetColumnWidthPx(0, 40);
  StringGridData->SetColumnWidthPx(1, 150);
  StringGridData->SetStretchColumn(2);
  StringGridData->SetMessageSettings(nullptr, helpKeyword);
  // Column 0 shows K1 and is read-only, so a column other than 1 is taken as the ratio. A row past
  // the profile's data is accepted without a write, as there is no entry to hold the value.
  StringGridData->SetCellCheck([this](const TVeskCellEdit& edit) {
    VeskCompDeflectionClass* d = selectedProfile();
    if (p_Filling || !d || edit.Row + 1 > d->numberOfDeflectionData()) return TVeskCellVerdict::Accept();
    const TVeskNumberRule& rule =
        edit.Column == 1 ? CompDeflectionProfileRules::LimitRule() : CompDeflectionProfileRules::RatioRule();
    double value = 0;
    if (!rule.Read(edit.Text.trimmed(), value)) return TVeskCellVerdict::Refuse(rule.message);
    VeskCompDeflectionDataClass* row = d->GetDeflectionData(edit.Row + 1);
    if (edit.Column == 1)
      row->setDeflLimit(value);
    else
      row->setDeflRatio(value);
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(StringGridData, 1);
  auto* legend = new QLabel(QStringLiteral("Enter the deflection limits and ratios that will overwrite the default "
                                           "deflection data.  Note that if a value is zero, the default data will be "
                                           "used."),
                            PanelMain);
  legend->setWordWrap(true);
  layout->addWidget(legend);
  layout->addWidget(new QLabel(QStringLiteral("Notes"), PanelMain));
  reNotes = new QTextEdit(PanelMain);
  reNotes->setObjectName(QStringLiteral("reNotes"));
  // Notes are read back with toPlainText(), so formatting could not be kept.
  reNotes->setAcceptRichText(false);
  reNotes->setMaximumHeight(80);
  // Lets eventFilter() see the notes lose focus, which is the moment they are stored.
  reNotes->installEventFilter(this);
  layout->addWidget(reNotes);
  btnSpellCheck = new QPushButton(QStringLiteral("Spell check"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  btnSpellCheck->setToolTip(QStringLiteral("Spell check"));
  btnSpellCheck->setAutoDefault(false);
  layout->addWidget(btnSpellCheck, 0, Qt::AlignLeft);
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheckNotes(); });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddProfile(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyProfile(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteProfile(); });
  // Refilling the names can move the current cell, and the flag keeps that from loading data
  // against a half-filled list. Whoever refills calls SelectRow() afterwards.
  connect(StringGridProfiles, &QTableWidget::currentCellChanged, this, [this] {
    if (p_Filling) return;
    FillData();
    UpdateActions();
  });
}

VeskCompModelClass* TFormVeskCompDeflectionProfilesEditor::compModel() const {
  return comp_edit_command::CompModelOf(veskModel());
}

VeskCompCommonDataCollectionClass* TFormVeskCompDeflectionProfilesEditor::library() const {
  VeskCompModelClass* m = compModel();
  return m ? m->compCommonDataCollection() : nullptr;
}

// Row 0, a row past the end and a missing library all give null. A grid without a current cell
// reports row -1, which selectedProfile() turns into 0 and so into no profile.
VeskCompDeflectionClass* TFormVeskCompDeflectionProfilesEditor::ProfileOfRow(int row) const {
  const VeskCompCommonDataCollectionClass* l = library();
  return l && row >= 1 && row <= l->numberOfDeflections() ? l->GetDeflection(row) : nullptr;
}

VeskCompDeflectionClass* TFormVeskCompDeflectionProfilesEditor::selectedProfile() const {
  return ProfileOfRow(StringGridProfiles->currentRow() + 1);
}

// Loads the data itself instead of leaving it to currentCellChanged, because Qt does not emit that
// signal for a cell that is already current. After row 1 of 3 is deleted, row 1 can still be
// current and yet stand for another profile.
void TFormVeskCompDeflectionProfilesEditor::SelectRow(int row) {
  StringGridProfiles->SelectCell(row - 1, 1);
  FillData();
  UpdateActions();
}

void TFormVeskCompDeflectionProfilesEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (library()) PushLibrarySnapshot(*this, urest_CompCommonDataCollection);
  FillProfiles();
  // Also right for an empty library: no profile is found for row 1, so the data and notes are
  // cleared and Copy and Delete go off.
  SelectRow(1);
}

// Fills the names alone. The data grid, notes and buttons still show the earlier selection until
// the caller runs SelectRow().
void TFormVeskCompDeflectionProfilesEditor::FillProfiles() {
  p_Filling = true;
  const int n = library() ? library()->numberOfDeflections() : 0;
  StringGridProfiles->SetDataRowCount(n);
  for (int row = 1; row <= n; ++row) StringGridProfiles->SetTextCell(row - 1, 1, ProfileOfRow(row)->name());
  p_Filling = false;
}

void TFormVeskCompDeflectionProfilesEditor::FillData() {
  p_Filling = true;
  const VeskCompDeflectionClass* d = selectedProfile();
  const int n = d ? d->numberOfDeflectionData() : 0;
  StringGridData->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const VeskCompDeflectionDataClass* row = d->GetDeflectionData(i);
    StringGridData->SetReadOnlyCell(i - 1, 0, Two(row->K1()));
    StringGridData->SetTextCell(i - 1, 1, Two(row->deflLimit()));
    // Shown as a whole number, so a stored 249.6 reads 250, while K1 and the limit keep two
    // decimals.
    StringGridData->SetTextCell(i - 1, 2, QString::number(std::llround(row->deflRatio())));
  }
  // The checked text is then read back from the widget and not from the profile, because
  // StoreNotes() compares widget text and the editor may normalise line breaks on the way in.
  reNotes->setPlainText(d ? d->note() : QString());
  // A stored note counts as checked until it is edited.
  p_CheckedNotes = reNotes->toPlainText();
  reNotes->setEnabled(d != nullptr);
  p_Filling = false;
}

// Delete stays enabled for a profile in use; DeleteProfile() gives the reason when it is clicked.
void TFormVeskCompDeflectionProfilesEditor::UpdateActions() {
  btnAdd->setEnabled(library() != nullptr);
  btnCopy->setEnabled(selectedProfile() != nullptr);
  btnDelete->setEnabled(selectedProfile() != nullptr);
}

// StoreNotes() writes to whichever profile is selected at that moment, so it has to run before the
// grid moves to another row and FillData() replaces the text. The event is passed on, as the text
// edit still needs it.
bool TFormVeskCompDeflectionProfilesEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == reNotes && event->type() == QEvent::FocusOut) StoreNotes();
  return TFormVeskBaseEditor::eventFilter(watched, event);
}

void TFormVeskCompDeflectionProfilesEditor::AddProfile() {
  if (!library()) return;
  library()->CreateAndAddDeflection();
  FillProfiles();
  // Selects by count, which relies on the library adding new profiles at the end.
  SelectRow(library()->numberOfDeflections());
}

void TFormVeskCompDeflectionProfilesEditor::CopyProfile() {
  VeskCompDeflectionClass* source = selectedProfile();
  if (!source) return;
  CompDeflectionProfileRules::Copy(*library(), *source);
  FillProfiles();
  SelectRow(library()->numberOfDeflections());
}

void TFormVeskCompDeflectionProfilesEditor::DeleteProfile() {
  VeskCompDeflectionClass* d = selectedProfile();
  if (!d) return;
  // Tested before the question, so nobody is asked to confirm a deletion that is then refused.
  if (CompDeflectionProfileRules::InUse(*d)) {
    ShowMessageDialog(this, nullptr, CompDeflectionProfileRules::InUseMessage(), helpKeyword);
    return;
  }
  if (!AskCompListDelete(this, veskSystemData(), QStringLiteral("the selected deflection profile?"))) return;
  // Read before FillProfiles() has a chance to move the current cell.
  const int row = StringGridProfiles->currentRow() + 1;
  library()->RemoveDeflection(d);
  library()->SetModified();
  FillProfiles();
  // Stays on the same row or falls back to the new last one: deleting row 3 of 3 leaves two and
  // selects row 2. Deleting the only profile gives row 1, where no profile is found and the data
  // is cleared.
  SelectRow(std::min(row, std::max(1, library()->numberOfDeflections())));
}

void TFormVeskCompDeflectionProfilesEditor::SpellCheckNotes() {
  VeskCompDeflectionClass* d = selectedProfile();
  if (!d) return;
  // The default passed to value() is the present text, so an empty list from the checker leaves
  // the note as it was.
  const QString checked = SpellCheckTexts(this, {reNotes->toPlainText()}, false).value(0, reNotes->toPlainText());
  // Replaced only on a difference, since setPlainText() resets the cursor and the widget's undo
  // history.
  if (checked != reNotes->toPlainText()) reNotes->setPlainText(checked);
  // Marks this text as checked, so the next StoreNotes() does not open the checker for it again.
  p_CheckedNotes = checked;
  d->setNote(checked);
}

// Runs whenever the notes lose focus and once more on OK, so the checker has to be held back: it
// opens when the setting is on, the text differs from what was last checked and it is not blank.
// Both branches store the note, either as checked or as typed.
void TFormVeskCompDeflectionProfilesEditor::StoreNotes() {
  VeskCompDeflectionClass* d = selectedProfile();
  if (!d) return;
  const bool check = veskSystemData() && veskSystemData()->systemData.DoSpellCheck;
  if (check && reNotes->toPlainText() != p_CheckedNotes && !reNotes->toPlainText().trimmed().isEmpty())
    SpellCheckNotes();
  else
    d->setNote(reNotes->toPlainText());
}

void TFormVeskCompDeflectionProfilesEditor::ActionOKExecute() {
  // OK can be triggered from the keyboard while the notes still have focus, so the text in the
  // editor is stored here first.
  StoreNotes();
  if (library()) library()->SetModified();
  // When the save reports false the dialog stays open with the edits in place.
  if (!SaveCompCommonLibrary(this, compModel(), veskSystemData())) return;
  accept();
}

// ---- the alternative deflection editor ----

TFormVeskCompAlternativeDeflectionEditor::TFormVeskCompAlternativeDeflectionEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Alternative deflection editor"));
  resize(460, 320);
  auto* layout = new QVBoxLayout(PanelMain);
  auto* note = new QLabel(QStringLiteral("Set the deflection profile to be used for each timber profile. To use the "
                                         "model deflection limits, leave the deflection profile blank, or select "
                                         "clear from the drop down list."),
                          PanelMain);
  note->setWordWrap(true);
  layout->addWidget(note);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(2);
  StringGrid->SetHeading(0, QStringLiteral("Timber profile"));
  StringGrid->SetHeading(1, QStringLiteral("Deflection profile"));
  StringGrid->SetColumnWidthPx(0, 140);
  StringGrid->SetStretchColumn(1);
  // Accepts whatever comes, since the cell offers a fixed list; ChooseDeflection() does the range
  // checks and ignores an index that does not fit.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    if (!p_Filling && edit.Column == 1) ChooseDeflection(edit.Row + 1, edit.Index);
    return TVeskCellVerdict::Accept();
  });
  layout->addWidget(StringGrid, 1);
  btnDeflectionProfiles = new QPushButton(QStringLiteral("Deflection profiles"), PanelMain);
  btnDeflectionProfiles->setAutoDefault(false);
  layout->addWidget(btnDeflectionProfiles, 0, Qt::AlignLeft);
  // The nested editor gets the same job, model and settings, so it works on the library from which
  // this dialog draws its list. exec() blocks until it closes, and the dimmer is released after
  // that.
  connect(btnDeflectionProfiles, &QPushButton::clicked, this, [this] {
    TFormVeskCompDeflectionProfilesEditor profiles(this);
    profiles.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    profiles.exec();
    ReleaseDimmer();
  });
}

VeskCompMemberClass* TFormVeskCompAlternativeDeflectionEditor::member() const {
  return comp_edit_command::CurrentCompMemberOf(veskModel());
}

// Item i stands for deflection i + 1, and "nil" comes last and means none. ChooseDeflection()
// depends on this order: with profiles A and B the items are A, B, nil, so item 1 is B and item 2
// clears the choice.
QStringList TFormVeskCompAlternativeDeflectionEditor::DeflectionItems() const {
  QStringList items;
  const VeskCompModelClass* m = comp_edit_command::CompModelOf(veskModel());
  if (const VeskCompCommonDataCollectionClass* l = m ? m->compCommonDataCollection() : nullptr)
    for (int i = 1; i <= l->numberOfDeflections(); ++i) items << l->GetDeflection(i)->name();
  items << QStringLiteral("nil");
  return items;
}

void TFormVeskCompAlternativeDeflectionEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (member()) {
    PushLibrarySnapshot(*this, urest_VeskMember);
    // Opens the member edit that done() finishes, before the grid is filled and a choice can alter
    // the member.
    p_MemberEdit.Begin(veskModel());
  }
  FillGrid();
}

// QDialog brings accept, reject and closing the window through here, so the member edit is
// finished on each of these ways out and told whether the dialog was accepted.
void TFormVeskCompAlternativeDeflectionEditor::done(int result) {
  // The chosen row becomes the mark's current profile inside the dialog's
  // one command.
  if (result == QDialog::Accepted)
    if (VeskCompMemberClass* m = member()) m->setCurrentTimberProfile(selectedProfile());
  TFormVeskBaseEditor::done(result);
  p_MemberEdit.Finish(result == QDialog::Accepted, UndoRedoCopiesOf(veskSystemData()));
}

void TFormVeskCompAlternativeDeflectionEditor::FillGrid() {
  p_Filling = true;
  const VeskCompMemberClass* m = member();
  const int n = m ? m->numberOfTimberProfiles() : 0;
  StringGrid->SetDataRowCount(n);
  const QStringList items = DeflectionItems();
  // The member's current timber profile is preselected because done() makes the selected row the
  // current one; OK without touching the grid then leaves it as it was. Row 1 is the fallback when
  // none matches.
  int current = 1;
  for (int row = 1; row <= n; ++row) {
    const VeskCompTimberProfileClass* p = m->GetTimberProfile(row);
    if (p == m->currentTimberProfile()) current = row;
    StringGrid->SetReadOnlyCell(row - 1, 0, p->name());
    // The drop-down is matched by name, and a timber profile without a deflection shows the
    // closing "nil" item.
    const QString name = p->deflection() ? p->deflection()->name() : QStringLiteral("nil");
    StringGrid->SetDropDownCell(row - 1, 1, items, items.indexOf(name));
  }
  StringGrid->SelectCell(current - 1, 1);
  p_Filling = false;
}

void TFormVeskCompAlternativeDeflectionEditor::ChooseDeflection(int row, int item) {
  VeskCompMemberClass* m = member();
  if (!m || row < 1 || row > m->numberOfTimberProfiles()) return;
  const QStringList items = DeflectionItems();
  if (item < 0 || item >= items.size()) return;
  const VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  // The last item yields null and so clears the deflection. The model is not null where it is
  // used: without one DeflectionItems() holds "nil" alone, and that item takes the null branch.
  VeskCompDeflectionClass* d = item + 1 < items.size() ? model->compCommonDataCollection()->GetDeflection(item + 1) : nullptr;
  m->GetTimberProfile(row)->setDeflection(d);
  // The limits that apply to the member may have changed with the profile, so it is marked for
  // calculation again.
  m->SetToCalculate();
}

VeskCompTimberProfileClass* TFormVeskCompAlternativeDeflectionEditor::selectedProfile() const {
  const VeskCompMemberClass* m = member();
  const int row = StringGrid->currentRow() + 1;
  return m && row >= 1 && row <= m->numberOfTimberProfiles() ? m->GetTimberProfile(row) : nullptr;
}

// Runs the dialog modally and returns true on OK alone. By the time it returns, done() has already
// finished the member edit, whichever way the dialog was closed.
bool RunCompAlternativeDeflectionEditor(QWidget* parent, VeskObjectClass* job, IVeskJobModel* model,
                                        VeskSystemDataClass* settings) {
  TFormVeskCompAlternativeDeflectionEditor dialog(parent);
  dialog.InitialiseData(job, model, settings);
  return dialog.exec() == QDialog::Accepted;
}
