/*
 * Edits the contact details of one person or firm and can copy them from or to a shared library.
 * The controls work on the record in veskClientData: RefreshControls fills them from it, and
 * StoreFields writes all of them back whenever a field is finished. The library in
 * clientCollection is a separate store, read through TakeFromLibrary and changed only by SaveData
 * after the user agrees. Both directions copy properties, so the edited record and the library
 * entry remain two objects.
 */
#include "VeskClientDetails.h"

#include <QGridLayout>
#include <QLabel>

#include "MAPIMail.h"
#include "VeskAddictSpellEdit.h"
#include "VeskClientCollection.h"
#include "VeskClientData.h"
#include "VeskEditControls.h"
#include "VeskMessageDialogs.h"
#include "VeskSelectClient.h"

// The row number is the kind, so the rows must follow the numbering of the client data types. The
// table is built on the first call and lives to the end of the program, which keeps the returned
// reference valid.
const VeskClientKindTexts& ClientKindTexts(int kind) {
  static const VeskClientKindTexts texts[] = {
      {QStringLiteral("Select client"), QStringLiteral("Client name"), QStringLiteral("Clients details editor"),
       QStringLiteral("client"), QStringLiteral("Client")},
      {QStringLiteral("Select architect"), QStringLiteral("Architect name"), QStringLiteral("Architects details editor"),
       QStringLiteral("architect"), QStringLiteral("Architect")},
      {QStringLiteral("Select geologist"), QStringLiteral("Geologist name"), QStringLiteral("Geologists details editor"),
       QStringLiteral("geologist"), QStringLiteral("Geologist")},
      {QStringLiteral("Select builder"), QStringLiteral("Builder name"), QStringLiteral("Builders details editor"),
       QStringLiteral("builder"), QStringLiteral("Builder")},
      {QStringLiteral("Select building surveyor"), QStringLiteral("Surveyor name"),
       QStringLiteral("Building surveyors details editor"), QStringLiteral("building surveyor"),
       QStringLiteral("Building Surveyor")},
  };
  // A kind outside the range takes the nearest row: -1 gives the client texts, a too large one the
  // last row counted. ClientDataTypeCount must not exceed the number of rows.
  return texts[std::clamp(kind, 0, ClientDataTypeCount - 1)];
}

const QStringList& VeskStateNames() {
  static const QStringList states = {QStringLiteral("VIC"), QStringLiteral("NSW"), QStringLiteral("QLD"),
                                     QStringLiteral("SA"),  QStringLiteral("WA"),  QStringLiteral("TAS"),
                                     QStringLiteral("NT"),  QStringLiteral("ACT")};
  return states;
}

TFrameVeskClientDetails::TFrameVeskClientDetails(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* grid = new QGridLayout(this);
  int row = 0;
  // Places a label, its edit and an optional button in the next grid row and connects the edit to
  // StoreFields. The shared row counter makes the order of the calls the order on screen; the
  // state list, not being a line edit, advances it by hand.
  auto add = [&](const QString& label, QLineEdit* edit, const char* name, QWidget* extra = nullptr) {
    edit->setObjectName(QLatin1String(name));
    grid->addWidget(new QLabel(label, this), row, 0);
    grid->addWidget(edit, row, 1);
    if (extra) grid->addWidget(extra, row, 2);
    ++row;
    connect(edit, &QLineEdit::editingFinished, this, [this] { StoreFields(); });
    return edit;
  };
  btnSelectByName = new QPushButton(QStringLiteral("..."), this);
  btnSelectByName->setObjectName(QStringLiteral("btnSelectByName"));
  btnSelectByCompany = new QPushButton(QStringLiteral("..."), this);
  btnSelectByCompany->setObjectName(QStringLiteral("btnSelectByCompany"));
  for (QPushButton* b : {btnSelectByName, btnSelectByCompany}) {
    b->setFixedWidth(28);
    connect(b, &QPushButton::clicked, this, [this] { SelectFromLibrary(); });
  }
  ebName = add(QStringLiteral("Name"), new TVeskAddictSpellEdit(this), "ebName", btnSelectByName);
  ebCompanyName = add(QStringLiteral("Company name"), new TVeskAddictSpellEdit(this), "ebCompanyName", btnSelectByCompany);
  ebAddress = add(QStringLiteral("Address line 1"), new TVeskAddictSpellEdit(this), "ebAddress");
  ebAddress2 = add(QStringLiteral("Address line 2"), new TVeskAddictSpellEdit(this), "ebAddress2");
  ebTown = add(QStringLiteral("Town/suburb"), new TVeskAddictSpellEdit(this), "ebTown");
  cbState = new QComboBox(this);
  cbState->setObjectName(QStringLiteral("cbState"));
  cbState->addItems(VeskStateNames());
  grid->addWidget(new QLabel(QStringLiteral("State"), this), row, 0);
  grid->addWidget(cbState, row++, 1);
  // The activated signal comes only from the user's choice, so selecting a state in
  // RefreshControls does not store anything.
  connect(cbState, &QComboBox::activated, this, [this] { StoreFields(); });
  ebPostCode = add(QStringLiteral("Post code"), new QLineEdit(this), "ebPostCode");
  ebMap = add(QStringLiteral("Map"), new QLineEdit(this), "ebMap");
  ebPhone = add(QStringLiteral("Phone"), new QLineEdit(this), "ebPhone");
  ebFax = add(QStringLiteral("Fax"), new QLineEdit(this), "ebFax");
  ebMobile = add(QStringLiteral("Mobile"), new QLineEdit(this), "ebMobile");
  btnSendEmail = new QPushButton(QStringLiteral("Send email"), this);
  btnSendEmail->setObjectName(QStringLiteral("btnSendEmail"));
  ebEmailAddress = add(QStringLiteral("Email address"), new QLineEdit(this), "ebEmailAddress", btnSendEmail);
  connect(ebEmailAddress, &QLineEdit::textChanged, this, [this](const QString& t) {
    p_ValidEmail = IsValidEmailAddress(t);
    btnSendEmail->setEnabled(p_ValidEmail);
  });
  connect(btnSendEmail, &QPushButton::clicked, this, [this] { SendEmail(); });
  grid->setColumnStretch(1, 1);
}

void TFrameVeskClientDetails::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  MuteChangeEvents = true;
  const VeskClientDataClass* r = veskClientData;
  // Calls the given getter on the record, or yields an empty text without one, so a missing record
  // clears the fields.
  auto text = [r](QString (VeskClientDataClass::*get)() const) { return r ? (r->*get)() : QString(); };
  ebName->setText(r ? r->name() : QString());
  ebCompanyName->setText(text(&VeskClientDataClass::companyName));
  ebAddress->setText(text(&VeskClientDataClass::address));
  ebAddress2->setText(text(&VeskClientDataClass::address2));
  ebTown->setText(text(&VeskClientDataClass::suburb));
  // A state that is not in the list gives index -1 and shows no selection.
  cbState->setCurrentIndex(cbState->findText(text(&VeskClientDataClass::state)));
  ebPostCode->setText(text(&VeskClientDataClass::postCode));
  ebMap->setText(text(&VeskClientDataClass::addressMap));
  ebPhone->setText(text(&VeskClientDataClass::phone));
  ebFax->setText(text(&VeskClientDataClass::fax));
  ebMobile->setText(text(&VeskClientDataClass::mobile));
  ebEmailAddress->setText(text(&VeskClientDataClass::emailAddress));
  // Repeated here because setText emits no textChanged when the text stays the same. On a new
  // frame with an empty address the handler would not run, and the button would stay enabled.
  p_ValidEmail = IsValidEmailAddress(ebEmailAddress->text());
  btnSendEmail->setEnabled(p_ValidEmail);
  MuteChangeEvents = false;
}

void TFrameVeskClientDetails::StoreFields() {
  // While RefreshControls is filling the controls, some still show the previous record, and
  // storing them would overwrite the new one.
  if (MuteChangeEvents || !veskClientData) return;
  VeskClientDataClass* r = veskClientData;
  r->setName(ebName->text());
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

// SpellTexts and StoreSpellTexts both rely on this order, as texts are matched to edits by
// position alone.
QList<QLineEdit*> TFrameVeskClientDetails::SpellEdits() const {
  return {ebName, ebCompanyName, ebAddress, ebAddress2, ebTown};
}

QStringList TFrameVeskClientDetails::SpellTexts() const {
  QStringList texts;
  for (const QLineEdit* e : SpellEdits()) texts << e->text();
  return texts;
}

void TFrameVeskClientDetails::StoreSpellTexts(const QStringList& texts) {
  const QList<QLineEdit*> edits = SpellEdits();
  // A shorter list changes only the leading edits: three texts reach the name, the company name
  // and the first address line. Surplus texts are ignored.
  for (int i = 0; i < edits.size() && i < texts.size(); ++i) edits.at(i)->setText(texts.at(i));
  // Needed because setText does not emit editingFinished, so the corrected texts would otherwise
  // stay in the controls.
  StoreFields();
}

void TFrameVeskClientDetails::SendEmail() {
  const QString address = ebEmailAddress->text().trimmed();
  if (address.isEmpty() || !p_ValidEmail) return;
  SendMailTo(this, veskSystemData(), address, QString(), QString(), QStringLiteral("Enquiry"));
}

void TFrameVeskClientDetails::SelectFromLibrary() {
  if (!clientCollection) return;
  TFormVeskSelectClient dialog(this);
  dialog.clientCollection = clientCollection;
  dialog.clientDataType = clientDataType;
  dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = dialog.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // The chosen record is read while the dialog still exists, and only after OK.
  if (ok && dialog.currentClientData) TakeFromLibrary(dialog.currentClientData);
}

void TFrameVeskClientDetails::TakeFromLibrary(VeskClientDataClass* chosen) {
  if (!chosen || !veskClientData) return;
  // The entry is copied into the edited record, whose pointer stays the same; the controls then
  // have to be refilled to show it.
  chosen->PastePropertiesTo(veskClientData, true);
  RefreshControls();
}

bool TFrameVeskClientDetails::SaveData() {
  // A field that still has the focus may not have reported its last edit yet, so everything is
  // stored before the checks.
  StoreFields();
  if (!veskClientData || !clientCollection) return false;
  const VeskClientKindTexts& t = ClientKindTexts(clientDataType);
  // The name is trimmed for the checks, the lookup and the messages, so one made of blanks counts
  // as missing. The record itself keeps the text as typed.
  const QString name = veskClientData->name().trimmed();
  if (name.isEmpty()) {
    ShowMessageNoDimmer(QStringLiteral("No ") + t.MessageWord + QStringLiteral(" name has been entered."));
    return false;
  }
  if (veskClientData->address().trimmed().isEmpty()) {
    ShowMessageNoDimmer(QStringLiteral("No address for '") + name + QStringLiteral("' has been entered."));
    return false;
  }
  // The lookup uses the trimmed name and this frame's kind. If an entry is found, Yes overwrites
  // it with the edited details and marks it as modified, while any other answer returns false and
  // leaves it alone. No second entry is added either way.
  if (VeskClientDataClass* existing = clientCollection->GetClientDataByName(name, clientDataType)) {
    if (MessageDialog(name + QStringLiteral(" already exists on the list of ") + t.MessageWord +
                          QStringLiteral(" details.\r\nDo you wish to update this listing with the current name?"),
                      VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return false;
    veskClientData->PastePropertiesTo(existing, true);
    existing->SetModified();
    return true;
  }
  if (MessageDialog(QStringLiteral("Do you wish to add '") + name + QStringLiteral("' to the list of ") + t.KindWord +
                        QStringLiteral(" details?"),
                    VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
    return false;
  // The entry is created only after Yes, so declining leaves no empty entry in the list. The true
  // result means that the library was changed.
  VeskClientDataClass* added = clientCollection->CreateAndAddClientData(clientDataType);
  veskClientData->PastePropertiesTo(added, true);
  added->SetModified();
  return true;
}
