/*
 * Binds the connection import template to welds: the traits struct names the library and item
 * types and turns static calls into calls on the weld collection, while the form class adds just a
 * constructor.
 */
#pragma once
// Copies welds from the weld library of another database folder into the
// job's weld library.
#include "VeskImportConnectionItems.h"
#include "VeskWeldCollection.h"

struct VeskWeldImportTraits {
  using Library = VeskWeldCollectionClass;
  using Item = VeskWeldClass;
  static VeskImportConnectionWords Words();
  static int Count(const Library& l) { return l.numberOfWelds(); }
  static Item* At(const Library& l, int i) { return l.GetWeld(i); }
  static bool Taken(const Library& l, const QString& name) { return l.WeldNameAlreadyExists(name, nullptr); }
  static Item* Add(Library& l) { return l.CreateAndAddWeld(); }
  static void Sort(Library& l, int index) { l.SortWelds(index); }
  // Ownership of the loaded library passes to the caller with the returned pointer.
  static std::unique_ptr<Library> Load(const QString& folder) { return LoadWeldCollection(folder); }
};

class TFormVeskImportWeldData : public TFormVeskImportConnectionItems<VeskWeldImportTraits> {
  Q_OBJECT
 public:
  explicit TFormVeskImportWeldData(QWidget* parent = nullptr);
};
