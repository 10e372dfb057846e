#pragma once
// One party of a job (client, architect, geologist, builder, building
// surveyor) in the job details: its name and address, copied from or into
// the client library, and an enquiry by e-mail.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "VeskBaseEmptyEditor.h"

class VeskClientCollectionClass;
class VeskClientDataClass;

// The texts of one kind of party.
struct VeskClientKindTexts {
  QString SelectCaption;   // "Select client"
  QString NameLabel;       // "Client name"
  QString EditorCaption;   // "Clients details editor"
  QString KindWord;        // "client"
  QString MessageWord;     // "Client"
};
const VeskClientKindTexts& ClientKindTexts(int kind);
// The eight states, in the order the lists show them.
const QStringList& VeskStateNames();

class TFrameVeskClientDetails : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskClientDetails(QWidget* parent = nullptr);

  VeskClientDataClass* veskClientData = nullptr;
  VeskClientCollectionClass* clientCollection = nullptr;
  int clientDataType = 0;
  QString currentName() const { return ebName->text(); }
  bool validEmailAddress() const { return p_ValidEmail; }

  void RefreshControls() override;
  // Offers the record to the library ("Add client"); true when it went in.
  bool SaveData();
  // Copies the chosen library record into the job's record.
  void TakeFromLibrary(VeskClientDataClass* chosen);
  void SendEmail();

  QLineEdit *ebName, *ebCompanyName, *ebAddress, *ebAddress2, *ebTown, *ebPostCode, *ebMap, *ebPhone, *ebFax,
      *ebMobile, *ebEmailAddress;
  QComboBox* cbState = nullptr;
  QPushButton *btnSelectByName, *btnSelectByCompany, *btnSendEmail;

  // Stores every control into the record.
  void StoreFields();
  // The texts the spell check runs over: name, company name, address lines
  // 1 and 2, town; the corrected ones go back into the edits and the record.
  static constexpr int kSpellTextCount = 5;
  QStringList SpellTexts() const;
  void StoreSpellTexts(const QStringList& texts);

 private:
  QList<QLineEdit*> SpellEdits() const;
  void SelectFromLibrary();
  bool p_ValidEmail = false;
};
