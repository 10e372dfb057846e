#pragma once
// The imports of the running module's common library entries (descriptions,
// shortcut notes) from the library of another database folder. The
// destination is the library of the job model's current module model: the
// whole library is snapshotted on opening, model groups included, and put
// back on any close but OK; OK writes it when it changed. The source is
// read by the module's row without writing anything there, and belongs to
// the dialog.
#include <memory>

#include "VeskCommonDataCollection.h"
#include "VeskImportCopyBase.h"

class VeskCommonBaseModelClass;

class TFormVeskImportCommonData : public TFormVeskImportCopyBase {
  Q_OBJECT
 public:
  TFormVeskImportCommonData(const VeskImportCopyWords& words, QWidget* parent);
  ~TFormVeskImportCommonData() override;

  void setVeskModel(IVeskJobModel* model) override;

  VeskCommonDataCollectionClass* destinationCollection() const { return p_Destination; }
  VeskCommonDataCollectionClass* sourceCollection() const { return p_Source.get(); }

 protected:
  VeskObjectClass* DestinationLibrary() const override { return p_Destination; }
  VeskObjectClass* UndoObject() const override;
  bool HasSource() const override { return p_Source != nullptr; }
  bool IsTicked(const VeskObjectClass* item) const override;
  void SetTicked(VeskObjectClass* item, bool state) override;
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override;
  // Whether the module offers this import at all (a row is needed anyway).
  virtual bool Offered(bool moduleHasNotes) const = 0;
  // The order a loaded source takes.
  virtual void SortLoadedSource() = 0;
  void SaveDestination() override;

  VeskCommonBaseModelClass* p_Module = nullptr;
  VeskCommonDataCollectionClass* p_Destination = nullptr;
  std::unique_ptr<VeskCommonDataCollectionClass> p_Source;
};
