/*
 * Edits the library records of one kind of party through a sorted name list and a form beside it.
 * Choosing a row loads its record into the form; leaving an edit or picking a state writes the
 * whole form back into that record at once. Adding, copying and renaming change the library and
 * then refill the list with the affected record selected. p_Showing is set while code, not the
 * user, changes the controls, so that the handlers stay quiet. The caller sets clientCollection,
 * clientDataType and initialName before InitialiseControls runs, and OK sorts the library and may
 * save it.
 */
#include "VeskClientDetailsEditor.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskClientCollection.h"
#include "VeskClientData.h"
#include "VeskClientDetails.h"
#include "VeskEditorsCommand.h"
#include "VeskMessageDialogs.h"
#include "VeskRename.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"

// The import window's OK goes through here as well. The handler is registered under svk_Clients
// and the save below asks for that same kind, so the two must stay in step.
void SaveClientLibraryWithProgress(QWidget* owner, VeskClientCollectionClass* library, VeskSystemDataClass* settings) {
  // Registered again before every save: a handler put in its place since
  // (a test's, a module's) never decides where the client library goes.
  RegisterVeskSaveHandler(
      svk_Clients,
      {[](VeskObjectClass* o) { return o && o->modified(); },
       [](VeskObjectClass* o, VeskSystemDataClass* s, VeskProgressClass* progress) {
         // With an object of another type, or without settings to give the folder, nothing is
         // written and no error is raised.
         if (auto* c = dynamic_cast<VeskClientCollectionClass*>(o); c && s)
           c->SaveCollection(s->dataBaseSystemPath(), progress);
       }});
  SaveWithProgress(owner, library, settings, false, svk_Clients);
}

TFormVeskClientDetailsEditor::TFormVeskClientDetailsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Set/Edit Client Data"));
  helpKeyword = QStringLiteral("CS_Job_Details");
  p_UndoWithoutModel = true;
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  lbNames = new QListWidget(PanelMain);
  lbNames->setObjectName(QStringLiteral("lbNames"));
  left->addWidget(lbNames, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), PanelMain);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), PanelMain);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), PanelMain);
  btnRename = new QPushButton(QStringLiteral("&Rename"), PanelMain);
  btnSpellCheck = new QPushButton(QStringLiteral("Spelling"), PanelMain);
  btnSpellCheck->setObjectName(QStringLiteral("btnSpellCheck"));
  // Push buttons in a dialog are auto-default, so Return could otherwise start the spell check.
  btnSpellCheck->setAutoDefault(false);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnRename, btnSpellCheck}) buttons->addWidget(b);
  left->addLayout(buttons);
  layout->addLayout(left, 1);
  auto* form = new QFormLayout;
  // Adds one labelled row, hooks it to StoreEntry and hands the edit back for its member.
  // editingFinished comes on Return or loss of focus, not on each key and not after setText, so
  // ShowEntry can fill the edits without storing them.
  auto add = [&](const QString& label, QLineEdit* edit) {
    form->addRow(label, edit);
    connect(edit, &QLineEdit::editingFinished, this, [this] { StoreEntry(); });
    return edit;
  };
  ebCompanyName = add(QStringLiteral("Company name"), new TVeskAddictSpellEdit(PanelMain));
  ebAddress = add(QStringLiteral("Address line 1"), new TVeskAddictSpellEdit(PanelMain));
  ebAddress2 = add(QStringLiteral("Address line 2"), new TVeskAddictSpellEdit(PanelMain));
  ebTown = add(QStringLiteral("Town/suburb"), new TVeskAddictSpellEdit(PanelMain));
  cbState = new QComboBox(PanelMain);
  cbState->addItems(VeskStateNames());
  form->addRow(QStringLiteral("State"), cbState);
  // activated is raised by a user's choice only, so the setCurrentIndex in ShowEntry does not
  // store anything.
  connect(cbState, &QComboBox::activated, this, [this] { StoreEntry(); });
  ebPostCode = add(QStringLiteral("PC"), new QLineEdit(PanelMain));
  ebMap = add(QStringLiteral("Map"), new QLineEdit(PanelMain));
  ebPhone = add(QStringLiteral("Phone"), new QLineEdit(PanelMain));
  ebFax = add(QStringLiteral("Fax"), new QLineEdit(PanelMain));
  ebMobile = add(QStringLiteral("Mobile"), new QLineEdit(PanelMain));
  ebEmailAddress = add(QStringLiteral("Email address"), new QLineEdit(PanelMain));
  layout->addLayout(form, 2);
  // FillNames clears and refills the list, which moves the current row several times; the flag
  // keeps those moves from loading the form each time.
  connect(lbNames, &QListWidget::currentRowChanged, this, [this] {
    if (!p_Showing) ShowEntry();
  });
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddEntry(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { AddEntry(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteEntry(); });
  connect(btnRename, &QPushButton::clicked, this, [this] { RenameEntry(); });
  connect(btnSpellCheck, &QPushButton::clicked, this, [this] { SpellCheck(true); });
  resize(680, 420);
}

void TFormVeskClientDetailsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (clientCollection) {
    // The command is registered and given the library before the list is filled, so it precedes
    // whatever the user changes here.
    auto* command = undoController().DoCommand(
        std::make_unique<VeskEditorsCommand>(clientCollection, urest_ClientCollection), undoLimit());
    command->SetUndoValue(clientCollection);
  }
  setWindowTitle(ClientKindTexts(clientDataType).EditorCaption);
  // A name that is not in the library gives null, and FillNames then selects the first row.
  VeskClientDataClass* first =
      clientCollection ? clientCollection->GetClientDataByName(initialName, clientDataType) : nullptr;
  FillNames(first);
}

// The item carries a plain pointer and does not own the record: deleting an item leaves the record
// alone, and removing a record leaves its item pointing at it. Null means that no row is current.
VeskClientDataClass* TFormVeskClientDetailsEditor::selectedEntry() const {
  QListWidgetItem* item = lbNames->currentItem();
  return item ? static_cast<VeskClientDataClass*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Rebuilds the list from the library and selects the given record, or the first row when it is
// null or not found. ShowEntry runs once at the end, so the form matches the selection even when
// the list is empty.
void TFormVeskClientDetailsEditor::FillNames(VeskClientDataClass* select) {
  p_Showing = true;
  lbNames->clear();
  QList<VeskClientDataClass*> entries;
  if (clientCollection)
    for (int i = 1; i <= clientCollection->GetNumberOfClientData(clientDataType); ++i)
      entries << clientCollection->GetClientData(clientDataType, i);
  // Sorts the rows only, not the library. Case is ignored, so "adam" comes before "Bob", and
  // entries with equal names keep their library order.
  std::stable_sort(entries.begin(), entries.end(), [](VeskClientDataClass* a, VeskClientDataClass* b) {
    return a->name().compare(b->name(), Qt::CaseInsensitive) < 0;
  });
  for (VeskClientDataClass* r : entries) {
    auto* item = new QListWidgetItem(r->name(), lbNames);
    // The pointer goes in as void* because selectedEntry reads it back as exactly that type;
    // another type here would come back as null.
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
    if (r == select) lbNames->setCurrentItem(item);
  }
  if (!lbNames->currentItem() && lbNames->count() > 0) lbNames->setCurrentRow(0);
  p_Showing = false;
  ShowEntry();
}

// Fills the form from the selected record. Without one it empties and disables the fields and
// leaves only Add usable, provided there is a library.
void TFormVeskClientDetailsEditor::ShowEntry() {
  p_Showing = true;
  const VeskClientDataClass* r = selectedEntry();
  const bool any = r != nullptr;
  auto set = [any](QLineEdit* e, const QString& v) {
    e->setText(any ? v : QString());
    e->setEnabled(any);
  };
  set(ebCompanyName, any ? r->companyName() : QString());
  set(ebAddress, any ? r->address() : QString());
  set(ebAddress2, any ? r->address2() : QString());
  set(ebTown, any ? r->suburb() : QString());
  set(ebPostCode, any ? r->postCode() : QString());
  set(ebMap, any ? r->addressMap() : QString());
  set(ebPhone, any ? r->phone() : QString());
  set(ebFax, any ? r->fax() : QString());
  set(ebMobile, any ? r->mobile() : QString());
  set(ebEmailAddress, any ? r->emailAddress() : QString());
  // Index -1 leaves the box blank, both without an entry and when the record's state is not among
  // the listed names.
  cbState->setCurrentIndex(any ? cbState->findText(r->state()) : -1);
  cbState->setEnabled(any);
  btnDelete->setEnabled(any);
  btnRename->setEnabled(any);
  btnCopy->setEnabled(any);
  btnSpellCheck->setEnabled(any);
  btnAdd->setEnabled(clientCollection != nullptr);
  p_Showing = false;
}

// Writes all the form's fields, whichever one changed. The name is not among them: it changes only
// through AddEntry and RenameEntry, which check it for duplicates first. While ShowEntry is
// filling the form nothing is stored, so a half-filled form never reaches a record.
void TFormVeskClientDetailsEditor::StoreEntry() {
  VeskClientDataClass* r = selectedEntry();
  if (p_Showing || !r) return;
  r->setCompanyName(ebCompanyName->text());
  r->setAddress(ebAddress->text());
  r->setAddress2(ebAddress2->text());
  r->setSuburb(ebTown->text());
  r->setState(cbState->currentText());
  r->setPostCode(ebPostCode->text());
  r->setAddressMap(ebMap->text());
  r->setPhone(ebPhone->text());
  r->setFax(ebFax->text());
  r->setMobile(ebMobile->text());
  r->setEmailAddress(ebEmailAddress->text());
}

namespace {
// For "client" and "Smith" the message begins: The client name 'Smith' already exists.
QString ClientNameTakenText(const QString& kindWord, const QString& name) {
  return QStringLiteral("The ") + kindWord + QStringLiteral(" name '") + name +
         QStringLiteral("' already exists.\r\nEnter a new name before continuing.");
}
}  // namespace

// Creates a record under a new name, either blank or filled from the selected one. The name is
// asked for before anything is created, so an empty answer leaves the library unchanged.
void TFormVeskClientDetailsEditor::AddEntry(bool copy) {
  if (!clientCollection) return;
  const QString kind = ClientKindTexts(clientDataType).KindWord;
  VeskClientDataClass* source = copy ? selectedEntry() : nullptr;
  if (copy && !source) return;
  const QString name = AskForName(
      this, (copy ? QStringLiteral("Copy current ") : QStringLiteral("Add new ")) + kind,
      QStringLiteral("New ") + kind + QStringLiteral(" name"), QString(), veskSystemData(), [&](const QString& n) {
        if (n.isEmpty()) return false;
        if (!clientCollection->ClientDataNameAlreadyExists(n, clientDataType, nullptr)) return true;
        ShowMessageNoDimmer(ClientNameTakenText(kind, n));
        return false;
      }, true);
  if (name.isEmpty()) return;
  VeskClientDataClass* added = clientCollection->CreateAndAddClientData(clientDataType);
  if (source) source->PastePropertiesTo(added, false);
  // Set after the paste, so the name just entered stands whatever the paste brought along.
  added->setName(name);
  FillNames(added);
}

void TFormVeskClientDetailsEditor::RenameEntry() {
  VeskClientDataClass* r = selectedEntry();
  if (!r) return;
  const QString kind = ClientKindTexts(clientDataType).KindWord;
  // Trimmed, because the checks below compare it with the typed name and with the trimmed row
  // texts.
  const QString old = r->name().trimmed();
  const QString name = AskForName(this, QStringLiteral("Rename ") + kind, QStringLiteral("New ") + kind + QStringLiteral(" name"),
                                  r->name(), veskSystemData(), [&](const QString& n) {
                                    if (n.isEmpty()) return false;
                                    if (n == old) return true;
                                    // Looks for the name among the other rows, ignoring case. Rows
                                    // whose trimmed text equals the old name are passed over, so
                                    // "smith" can become "Smith": its own row matches the new name
                                    // but does not block it.
                                    for (int i = 0; i < lbNames->count(); ++i)
                                      if (lbNames->item(i)->text().compare(n, Qt::CaseInsensitive) == 0 &&
                                          lbNames->item(i)->text().trimmed() != old) {
                                        ShowMessageNoDimmer(ClientNameTakenText(kind, n));
                                        return false;
                                      }
                                    return true;
                                  });
  if (name.isEmpty()) return;
  r->setName(name);
  // Refilled rather than relabelled, since the new name may belong at another place in the order.
  FillNames(r);
}

void TFormVeskClientDetailsEditor::DeleteEntry() {
  VeskClientDataClass* r = selectedEntry();
  if (!r || !clientCollection) return;
  // Indexed by clientDataType, so type 2 reads "the geologist". The clamp below keeps the index
  // inside the five phrases: a type of 7 would read "the building surveyor".
  static const char* const phrases[] = {"the client ", "the architect ", "the geologist ", "the builder ",
                                        "the building surveyor "};
  const VeskSystemDataClass* s = veskSystemData();
  // Without settings the question is asked; only settings with ConfirmToDelete off skip it.
  if (!s || s->systemData.ConfirmToDelete) {
    const QString text = QStringLiteral("Are you sure you wish to delete ") +
                         QLatin1String(phrases[std::clamp(clientDataType, 0, 4)]) + QStringLiteral("'") + r->name() +
                         QStringLiteral("'?\r\n\r\n(See Set>System>Preferences>General to remove this prompt)");
    if (MessageDialog(text, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  const int row = lbNames->currentRow();
  // The row goes before the record. Taking the current row makes another one current and so calls
  // ShowEntry, which must not meet a row whose record has been removed.
  delete lbNames->takeItem(row);
  clientCollection->RemoveClientData(clientDataType, r);
  p_Showing = true;
  // Keeps the selection at the same place, or moves it to the new last row. Deleting row 2 of
  // three leaves two rows, and min(2, 1) selects row 1.
  if (lbNames->count() > 0) lbNames->setCurrentRow(std::min(row, lbNames->count() - 1));
  p_Showing = false;
  ShowEntry();
}

void TFormVeskClientDetailsEditor::SpellCheck(bool explicitCheck) {
  if (!selectedEntry()) return;
  SpellCheckEdits(this, {ebCompanyName, ebAddress, ebAddress2, ebTown}, explicitCheck);
  // Corrections set into the edits by code do not raise editingFinished, so they are stored here.
  StoreEntry();
}

void TFormVeskClientDetailsEditor::ActionOKExecute() {
  // Takes in text still being typed, for OK can be triggered while an edit has the focus.
  StoreEntry();
  if (clientCollection) {
    clientCollection->SortClientList(0, clientDataType);
    // With saveOnOK off the changes stay in the library in memory, where the caller still sees
    // them.
    if (veskSystemData() && saveOnOK) SaveClientLibraryWithProgress(this, clientCollection, veskSystemData());
  }
  TFormVeskBaseEditor::ActionOKExecute();
}
