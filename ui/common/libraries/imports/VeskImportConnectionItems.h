#pragma once
// The bolt and weld imports differ only in their library's calls, which a
// traits class names; this serves both on the connection import.
#include <memory>

#include "ConnectionLibraryTypes.h"
#include "VeskImportConnectionData.h"

template <class Traits>
class TFormVeskImportConnectionItems : public TFormVeskImportConnectionData {
 public:
  using Library = typename Traits::Library;
  using Item = typename Traits::Item;

  explicit TFormVeskImportConnectionItems(QWidget* parent)
      : TFormVeskImportConnectionData(Traits::Words(), parent) {}

  // The destination: the job's library.
  Library* destinationCollection = nullptr;
  // The source, read from the chosen folder and owned here; never saved.
  Library* sourceCollection() const { return p_Source.get(); }

  void InitialiseControls() override {
    TFormVeskImportConnectionData::InitialiseControls();
    // After the snapshot: Cancel gives the old order back.
    SortDestinationList(true);
  }

 protected:
  VeskObjectClass* DestinationLibrary() const override { return destinationCollection; }
  int DestinationCount() const override { return destinationCollection ? Traits::Count(*destinationCollection) : 0; }
  VeskObjectClass* DestinationItemAt(int i) const override {
    return destinationCollection ? Traits::At(*destinationCollection, i) : nullptr;
  }
  bool HasSource() const override { return p_Source != nullptr; }
  int SourceCount() const override { return p_Source ? Traits::Count(*p_Source) : 0; }
  VeskObjectClass* SourceItemAt(int i) const override { return p_Source ? Traits::At(*p_Source, i) : nullptr; }
  bool IsTicked(const VeskObjectClass* item) const override {
    const Item* it = dynamic_cast<const Item*>(item);
    return it && it->toImport();
  }
  void SetTicked(VeskObjectClass* item, bool state) override {
    if (Item* it = dynamic_cast<Item*>(item)) it->setToImport(state);
  }
  bool DestinationHasName(const QString& name) const override {
    return destinationCollection && Traits::Taken(*destinationCollection, name);
  }
  bool LoadSource(const QString& folder) override {
    p_Source.reset();
    try {
      // Read only: the other folder's library is never written.
      p_Source = Traits::Load(folder);
    } catch (const std::exception&) {
      // The reader has told the user; no source library.
      return false;
    }
    Traits::Sort(*p_Source, lsi_NameAscending);
    return true;
  }
  void TickAllSource() override {
    if (p_Source) p_Source->ResetImportFlag();
  }
  void SortDestination(bool ascending) override {
    if (destinationCollection) Traits::Sort(*destinationCollection, ascending ? lsi_NameAscending : lsi_NameDescending);
  }
  void SortSource(bool ascending) override {
    if (p_Source) Traits::Sort(*p_Source, ascending ? lsi_NameAscending : lsi_NameDescending);
  }
  VeskObjectClass* CreateDestinationItem() override { return Traits::Add(*destinationCollection); }

 private:
  std::unique_ptr<Library> p_Source;
};
