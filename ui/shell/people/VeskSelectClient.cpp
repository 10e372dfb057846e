#include "VeskSelectClient.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "VeskClientCollection.h"
#include "VeskClientData.h"
#include "VeskClientDetails.h"

namespace {
const char* const kSearchByTexts[] = {"Name",   "Company name", "Address line 1", "Address line 2",
                                      "Town/suburb", "State", "Post Code", "Map",
                                      "Phone",  "Fax",          "Mobile",         "email address"};
const char* const kSelectFieldLabels[] = {"Company name", "Address line 1", "Address line 2", "Town/suburb", "State",
                                          "PC", "Map", "Phone", "Fax", "Mobile", "Email address"};
}  // namespace

QString ClientSearchField(const VeskClientDataClass& r, int searchBy) {
  switch (searchBy) {
    case scbt_Name: return r.name();
    case scbt_Company: return r.companyName();
    case scbt_Address: return r.address();
    case scbt_Address2: return r.address2();
    case scbt_Town: return r.suburb();
    case scbt_State: return r.state();
    case scbt_PostCode: return r.postCode();
    case scbt_Map: return r.addressMap();
    case scbt_Phone: return r.phone();
    case scbt_Fax: return r.fax();
    case scbt_Mobile: return r.mobile();
    case scbt_EmailAddress: return r.emailAddress();
    default: return {};
  }
}

TFormVeskSelectClient::TFormVeskSelectClient(QWidget* parent) : TFormVeskBaseEditor(parent) {
  helpKeyword = QStringLiteral("CS_Job-Details");
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QFormLayout;
  cbSearchBy = new QComboBox(PanelMain);
  cbSearchBy->setObjectName(QStringLiteral("cbSearchBy"));
  for (const char* t : kSearchByTexts) cbSearchBy->addItem(QLatin1String(t));
  ebSearch = new QLineEdit(PanelMain);
  ebSearch->setObjectName(QStringLiteral("ebSearch"));
  btnReset = new QPushButton(QStringLiteral("Reset"), PanelMain);
  left->addRow(QStringLiteral("Search by"), cbSearchBy);
  left->addRow(QString(), ebSearch);
  left->addRow(QString(), btnReset);
  lbNames = new QListWidget(PanelMain);
  lbNames->setObjectName(QStringLiteral("lbNames"));
  lbNameCaption = new QLabel(QStringLiteral("Client name"), PanelMain);
  left->addRow(lbNameCaption);
  left->addRow(lbNames);
  auto* right = new QFormLayout;
  for (const char* label : kSelectFieldLabels) {
    auto* list = new QComboBox(PanelMain);
    list->setMinimumWidth(180);
    right->addRow(QLatin1String(label), list);
    fieldLists << list;
    connect(list, &QComboBox::activated, this, [this, list](int i) {
      if (!p_Building && i >= 0) MakeCurrent(static_cast<VeskClientDataClass*>(list->itemData(i).value<void*>()));
    });
  }
  layout->addLayout(left, 1);
  layout->addLayout(right, 1);
  connect(lbNames, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!p_Building && row >= 0)
      MakeCurrent(static_cast<VeskClientDataClass*>(lbNames->item(row)->data(Qt::UserRole).value<void*>()));
  });
  connect(ebSearch, &QLineEdit::textEdited, this, [this] { BuildLists(); });
  connect(cbSearchBy, &QComboBox::activated, this, [this](int i) { SetSearchBy(i); });
  connect(btnReset, &QPushButton::clicked, this, [this] { Reset(); });
}

QList<VeskClientDataClass*> TFormVeskSelectClient::Entries() const {
  QList<VeskClientDataClass*> all;
  if (clientCollection)
    for (int i = 1; i <= clientCollection->GetNumberOfClientData(clientDataType); ++i)
      all << clientCollection->GetClientData(clientDataType, i);
  return all;
}

void TFormVeskSelectClient::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  const VeskClientKindTexts& t = ClientKindTexts(clientDataType);
  setWindowTitle(t.SelectCaption);
  lbNameCaption->setText(t.NameLabel);
  currentClientData = nullptr;
  searchBy = scbt_Name;
  cbSearchBy->setCurrentIndex(scbt_Name);
  if (clientCollection) {
    clientCollection->SetClientsSelected(clientDataType, true);
    clientCollection->SetClientsVisible(clientDataType, true);
  }
  ebSearch->clear();
  BuildLists();
}

void TFormVeskSelectClient::BuildLists() {
  p_Building = true;
  lbNames->clear();
  for (QComboBox* list : fieldLists) list->clear();
  const QString search = ebSearch->text().trimmed().toUpper();
  for (VeskClientDataClass* r : Entries()) {
    const bool match = r->visible() && (search.isEmpty() || ClientSearchField(*r, searchBy).toUpper().startsWith(search));
    if (!match) {
      r->setSelected(false);
      continue;
    }
    auto* item = new QListWidgetItem(r->name(), lbNames);
    item->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(r)));
    for (int f = scbt_Company; f <= scbt_EmailAddress; ++f) {
      const QString value = ClientSearchField(*r, f);
      QComboBox* list = fieldLists[f - 1];
      if (!value.trimmed().isEmpty() && list->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
        list->addItem(value, QVariant::fromValue(static_cast<void*>(r)));
    }
  }
  for (QComboBox* list : fieldLists) list->setCurrentIndex(-1);
  p_Building = false;
  if (searchBy == scbt_Name) {
    if (lbNames->count() > 0) MakeCurrent(static_cast<VeskClientDataClass*>(lbNames->item(0)->data(Qt::UserRole).value<void*>()));
  } else if (QComboBox* list = fieldLists.value(searchBy - 1); list && list->count() > 0) {
    MakeCurrent(static_cast<VeskClientDataClass*>(list->itemData(0).value<void*>()));
  }
}

void TFormVeskSelectClient::MakeCurrent(VeskClientDataClass* record) {
  if (!record) return;
  currentClientData = record;
  p_Building = true;
  for (int row = 0; row < lbNames->count(); ++row)
    if (lbNames->item(row)->data(Qt::UserRole).value<void*>() == record) lbNames->setCurrentRow(row);
  for (int f = scbt_Company; f <= scbt_EmailAddress; ++f) {
    QComboBox* list = fieldLists[f - 1];
    list->setCurrentIndex(list->findText(ClientSearchField(*record, f), Qt::MatchFixedString | Qt::MatchCaseSensitive));
  }
  p_Building = false;
}

void TFormVeskSelectClient::SetSearchBy(int field) {
  for (VeskClientDataClass* r : Entries())
    if (!r->selected()) r->setVisible(false);
  searchBy = field;
  cbSearchBy->setCurrentIndex(field);
  ebSearch->clear();
  BuildLists();
}

void TFormVeskSelectClient::Reset() {
  if (clientCollection) {
    clientCollection->SetClientsSelected(clientDataType, true);
    clientCollection->SetClientsVisible(clientDataType, true);
  }
  ebSearch->clear();
  BuildLists();
}
