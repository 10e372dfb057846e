#pragma once
// Copies welds from the weld library of another database folder into the
// job's weld library.
#include <memory>

#include "VeskImportConnectionData.h"

class VeskWeldCollectionClass;

class TFormVeskImportWeldData : public TFormVeskImportConnectionData {
  Q_OBJECT
 public:
  explicit TFormVeskImportWeldData(QWidget* parent = nullptr);
  ~TFormVeskImportWeldData() override;

  // The destination: the job's weld library.
  VeskWeldCollectionClass* weldCollection = nullptr;
  // The source, read from the chosen folder and owned here; never saved.
  VeskWeldCollectionClass* sourceCollection() const { return p_Source.get(); }

  void InitialiseControls() override;

 protected:
  VeskObjectClass* DestinationLibrary() const override;
  int DestinationCount() const override;
  VeskObjectClass* DestinationItemAt(int i) const override;
  bool HasSource() const override { return p_Source != nullptr; }
  int SourceCount() const override;
  VeskObjectClass* SourceItemAt(int i) const override;
  bool IsTicked(const VeskObjectClass* item) const override;
  void SetTicked(VeskObjectClass* item, bool state) override;
  bool DestinationHasName(const QString& name) const override;
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override;
  void SortDestination(bool ascending) override;
  void SortSource(bool ascending) override;
  VeskObjectClass* CreateDestinationItem() override;

 private:
  std::unique_ptr<VeskWeldCollectionClass> p_Source;
};
