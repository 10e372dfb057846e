#pragma once
// Copies bolt groups from the bolt library of another database folder into
// the job's bolt library. Grades are not copied: a copied group takes the
// destination's grade of the same name, or none.
#include "VeskBoltCollection.h"
#include "VeskImportConnectionItems.h"

struct VeskBoltImportTraits {
  using Library = VeskBoltCollectionClass;
  using Item = VeskBoltGroupClass;
  static VeskImportConnectionWords Words();
  static int Count(const Library& l) { return l.numberOfBoltGroups(); }
  static Item* At(const Library& l, int i) { return l.GetBoltGroup(i); }
  static bool Taken(const Library& l, const QString& name) { return l.BoltGroupNameAlreadyExists(name, nullptr); }
  static Item* Add(Library& l) { return l.CreateAndAddBoltGroup(); }
  static void Sort(Library& l, int index) { l.SortBoltGroups(index); }
  static std::unique_ptr<Library> Load(const QString& folder) { return LoadBoltCollection(folder); }
};

class TFormVeskImportBoltData : public TFormVeskImportConnectionItems<VeskBoltImportTraits> {
  Q_OBJECT
 public:
  explicit TFormVeskImportBoltData(QWidget* parent = nullptr);

 protected:
  void PasteInto(VeskObjectClass* source, VeskObjectClass* target) override;
};
