#pragma once
// The client library editor for one kind of party: add, copy, rename and
// delete entries and edit their details. Cancel puts the library back as it
// was when the editor opened.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "VeskBaseEditor.h"

class VeskClientCollectionClass;
class VeskClientDataClass;

class VeskSystemDataClass;

// Saves the client library, when modified, into the settings' database
// folder, with the progress window (saving kind 6).
void SaveClientLibraryWithProgress(QWidget* owner, VeskClientCollectionClass* library, VeskSystemDataClass* settings);

class TFormVeskClientDetailsEditor : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskClientDetailsEditor(QWidget* parent = nullptr);

  VeskClientCollectionClass* clientCollection = nullptr;
  int clientDataType = 0;
  QString initialName;
  // A library loaded from another folder is edited in memory only: OK must
  // not write it over the library of the database folder.
  bool saveOnOK = true;

  void InitialiseControls() override;
  VeskClientDataClass* selectedEntry() const;
  void AddEntry(bool copy);
  void RenameEntry();
  void DeleteEntry();

  QListWidget* lbNames = nullptr;
  QLineEdit *ebCompanyName, *ebAddress, *ebAddress2, *ebTown, *ebPostCode, *ebMap, *ebPhone, *ebFax, *ebMobile,
      *ebEmailAddress;
  QComboBox* cbState = nullptr;
  QPushButton *btnAdd, *btnCopy, *btnDelete, *btnRename, *btnSpellCheck;
  // One check over company name, address lines and town of the selected
  // entry, stored into it.
  void SpellCheck(bool explicitCheck);

 protected:
  void ActionOKExecute() override;

 private:
  void FillNames(VeskClientDataClass* select);
  void ShowEntry();
  void StoreEntry();
  bool p_Showing = false;
};
