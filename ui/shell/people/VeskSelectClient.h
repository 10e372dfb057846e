#pragma once
// Finds one record of a kind in the client library: a search by one field
// narrows the entries, and each field's list offers what the entries hold.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "VeskBaseEditor.h"

class VeskClientCollectionClass;
class VeskClientDataClass;

enum SearchClientByTypeSet : int {
  scbt_Name,
  scbt_Company,
  scbt_Address,
  scbt_Address2,
  scbt_Town,
  scbt_State,
  scbt_PostCode,
  scbt_Map,
  scbt_Phone,
  scbt_Fax,
  scbt_Mobile,
  scbt_EmailAddress,
  scbt_None,
};
// The field of a record a search kind reads.
QString ClientSearchField(const VeskClientDataClass& record, int searchBy);

class TFormVeskSelectClient : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskSelectClient(QWidget* parent = nullptr);

  VeskClientCollectionClass* clientCollection = nullptr;
  int clientDataType = 0;
  VeskClientDataClass* currentClientData = nullptr;
  int searchBy = scbt_Name;

  void InitialiseControls() override;
  // Builds every list for the search text.
  void BuildLists();
  // Another "Search by" field: the entries not matched so far drop out.
  void SetSearchBy(int field);
  void Reset();
  void MakeCurrent(VeskClientDataClass* record);

  QListWidget* lbNames = nullptr;
  QLabel* lbNameCaption = nullptr;
  // The lists of the other fields, in search-kind order from scbt_Company.
  QList<QComboBox*> fieldLists;
  QComboBox* cbSearchBy = nullptr;
  QLineEdit* ebSearch = nullptr;
  QPushButton* btnReset = nullptr;

 private:
  QList<VeskClientDataClass*> Entries() const;
  bool p_Building = false;
};
