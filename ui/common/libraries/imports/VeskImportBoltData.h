#pragma once
// Copies bolt groups from the bolt library of another database folder into
// the job's bolt library. Grades are not copied: a copied group takes the
// destination's grade of the same name, or none.
#include <memory>

#include "VeskImportConnectionData.h"

class VeskBoltCollectionClass;

class TFormVeskImportBoltData : public TFormVeskImportConnectionData {
  Q_OBJECT
 public:
  explicit TFormVeskImportBoltData(QWidget* parent = nullptr);
  ~TFormVeskImportBoltData() override;

  // The destination: the job's bolt library.
  VeskBoltCollectionClass* boltCollection = nullptr;
  // The source, read from the chosen folder and owned here; never saved.
  VeskBoltCollectionClass* sourceCollection() const { return p_Source.get(); }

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
  void PasteInto(VeskObjectClass* source, VeskObjectClass* target) override;

 private:
  std::unique_ptr<VeskBoltCollectionClass> p_Source;
};
