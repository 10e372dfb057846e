#pragma once
// Copies name-and-address records from the client library of another
// database folder into the library of the current one: to a new record, onto
// the record of the same name, or all ticked records at once. Cancel puts
// the current library back as it was when the dialog opened.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>

#include <functional>
#include <memory>

#include "VeskBaseEditor.h"

class VeskClientCollectionClass;
class VeskClientDataClass;

class TFormVeskImportClientData : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormVeskImportClientData(QWidget* parent = nullptr);
  ~TFormVeskImportClientData() override;

  // The destination: the job's client library.
  VeskClientCollectionClass* p_ClientCollection = nullptr;
  // The source, loaded from the chosen folder and owned here.
  VeskClientCollectionClass* sourceCollection() const { return p_SourceDataCollection.get(); }
  QString destinationFolder, sourceFolder;
  // The folder dialog; the tests answer it.
  std::function<QString(const QString& startFolder)> chooseFolder;

  void InitialiseControls() override;
  void btnOpenSourceClick();
  // Loads the client library of the folder as the source list.
  bool OpenSource(const QString& folder);
  int GetKind() const;
  QString GetKindWord() const;
  void SetKind(int kind);
  VeskClientDataClass* GetSelectedDestinationClient() const;
  VeskClientDataClass* GetSelectedSourceClient() const;
  VeskClientDataClass* GetSourceClientAt(int row) const;
  void SetImport(int row, bool state);
  void SetAllImport(bool state);
  void CopySourceClient();
  void CopyToExisting();
  void ActionCopyAllExecute();
  void EditClient(bool source);
  void UpdateActions();

  QTableWidget* StringGridDestination = nullptr;
  QTableWidget* StringGridSource = nullptr;
  QLabel *lbDestination = nullptr, *lbSource = nullptr;
  QRadioButton* rbKinds[5] = {};
  QPushButton *btnOpenSource = nullptr, *btnEditDestination = nullptr, *btnEditSource = nullptr,
              *btnTickAll = nullptr, *btnUntickAll = nullptr, *btnCopyToNew = nullptr, *btnCopyToExisting = nullptr,
              *btnCopyAll = nullptr;
  QStatusBar *sbSource = nullptr, *sbDestination = nullptr;
  QLabel *lbSourceFolder = nullptr, *lbDestinationFolder = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void SetKindCaptions();
  void ShowFolders();
  void FillDestinationGrid();
  void FillSourceGrid();
  void ColourSourceRows();
  void RefreshGrids();
  std::unique_ptr<VeskClientCollectionClass> p_SourceDataCollection;
  bool p_Filling = false;
};
