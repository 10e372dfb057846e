#pragma once
// Copies name-and-address records from the client library of another
// database folder into the library of the current one, on the shared import
// frame: to a new record, onto the record of the same name, or all ticked
// records at once, for the kind of record chosen. Cancel puts the current
// library back as it was when the dialog opened.
#include <QRadioButton>

#include <memory>

#include "VeskImportLibraryBase.h"

class VeskClientCollectionClass;
class VeskClientDataClass;

class TFormVeskImportClientData : public TFormVeskImportLibraryBase {
  Q_OBJECT
 public:
  explicit TFormVeskImportClientData(QWidget* parent = nullptr);
  ~TFormVeskImportClientData() override;

  // The destination: the job's client library.
  VeskClientCollectionClass* p_ClientCollection = nullptr;
  // The source, loaded from the chosen folder and owned here.
  VeskClientCollectionClass* sourceCollection() const { return p_SourceDataCollection.get(); }

  void InitialiseControls() override;
  int GetKind() const;
  QString GetKindWord() const;
  void SetKind(int kind);
  VeskClientDataClass* GetSelectedDestinationClient() const;
  VeskClientDataClass* GetSelectedSourceClient() const;
  VeskClientDataClass* GetSourceClientAt(int row) const;
  void CopySourceClient();
  void CopyToExisting();
  void ActionCopyAllExecute();
  void EditClient(bool source);
  void UpdateActions() override;

  QRadioButton* rbKinds[5] = {};
  QPushButton *btnEditDestination = nullptr, *btnEditSource = nullptr, *btnCopyToNew = nullptr,
              *btnCopyToExisting = nullptr, *btnCopyAll = nullptr;

 protected:
  VeskObjectClass* DestinationLibrary() const override;
  int UndoKind() const override;
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  bool HasSource() const override { return p_SourceDataCollection != nullptr; }
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  bool IsTicked(const VeskObjectClass* item) const override;
  void SetTicked(VeskObjectClass* item, bool state) override;
  bool DestinationHasName(const QString& name) const override;
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override;
  void ActionOKExecute() override;

 private:
  void SetKindCaptions();
  void RefreshGrids();
  std::unique_ptr<VeskClientCollectionClass> p_SourceDataCollection;
};
