/*
 * Splits an import dialog into an ordinary base class, which owns the source library and the undo
 * state, and a thin template whose overrides forward to the static functions of a traits struct.
 * The base dialog asks for counts, items, ticks and names through virtual calls; the template
 * answers them from destination() or source(), treating a missing library as an empty list. A
 * chosen item is copied by CopyUnder into the job's library. A further kind of item needs a traits
 * struct with the same functions and an alias.
 */
#pragma once
// The imports of notes, computation types, codes and pages ("Forms") from
// the front-page library of another database folder into the job's. The
// other folder's library is only read; OK writes the job's library into
// its own database folder when a copy was made, and any other close puts
// it back as it was, order included. The four differ only in the calls and
// words a traits class names.
#include <memory>

#include "VeskImportCopyBase.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryEditorBase.h"

// Filled by position in the Words() functions. The fields share one type, so the compiler would
// not notice two swapped words. The pointers refer to string literals and are not owned.
struct ZuviVeduvImportWords {
  const char* caption;   // "Import note"
  const char* heading;   // "Note name"
  const char* listWord;  // "note": "Destination note list"
  const char* itemWord;  // "note": "Copy current note", "New note name"
  // Given whole and not built from itemWord, because the two can differ: the notes have "Copy
  // current notes" here but "Copy current note" from itemWord. The same holds for copyNewLabel.
  const char* copyNewCaption;
  const char* copyNewLabel;
};

// Q_OBJECT stands here and not in the template below, as Qt's moc does not support class
// templates. Code that does not depend on the item type belongs here too.
class TFormZuviVeduvImportLibraryBase : public TFormVeskImportCopyBase {
  Q_OBJECT
 public:
  // The destination library is the job's: set with the job model.
  ZuviVeduvCommonDataCollectionClass* destination() const;
  // Null until a load succeeds. The pointer, and those of the items in it, end with the next
  // LoadSource or with the dialog.
  ZuviVeduvCommonDataCollectionClass* source() const { return p_Source.get(); }
  void InitialiseControls() override;
  QString NameProblem(const QString& name) const override;
  // An empty list keeps one blank row in the button-face colour.
  void UpdateActions() override;

 protected:
  // The words and headings come in as arguments because a base constructor can't reach the
  // overrides of a class derived from it.
  TFormZuviVeduvImportLibraryBase(const ZuviVeduvImportWords& words, const QStringList& extraHeadings,
                                  QWidget* parent);
  VeskObjectClass* DestinationLibrary() const override { return destination(); }
  // The base's snapshot is left empty: the library is taken whole below.
  VeskObjectClass* UndoObject() const override { return nullptr; }
  int UndoKind() const override { return 0; }
  bool HasSource() const override { return p_Source != nullptr; }
  bool LoadSource(const QString& folder) override;
  void TickAllSource() override;
  // Does nothing on purpose: the write goes through p_Undo in ActionOKExecute, where a failure can
  // keep the dialog open.
  void SaveDestination() override {}
  void ActionOKExecute() override;
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A folder wider than its bar is shortened in the middle; the whole path
  // is the bar's hint.
  void ElideFolders();
  // The sole owner of the library read from the other folder. Items copied out of it are new
  // objects in the destination, so they outlive it.
  std::unique_ptr<ZuviVeduvCommonDataCollectionClass> p_Source;
  // Used in a fixed order: Take when the controls are set up, Save on OK, Finish when the dialog
  // closes.
  ZuviVeduvLibraryDialogUndo p_Undo;
};

// Traits supplies Item, the words and the library calls, bound at compile time. The class adds no
// state of its own, so what must last between calls lives in the base or in the items.
template <class Traits>
class TFormZuviVeduvImportItems : public TFormZuviVeduvImportLibraryBase {
 public:
  using Item = typename Traits::Item;
  explicit TFormZuviVeduvImportItems(QWidget* parent = nullptr)
      : TFormZuviVeduvImportLibraryBase(Traits::Words(), Traits::ExtraHeadings(), parent) {}

 protected:
  // With no job library the count is 0, so the list shows as empty and there is no index to ask
  // for.
  int DestinationCount() const override { return destination() ? Traits::Count(*destination()) : 0; }
  VeskObjectClass* DestinationItemAt(int i) const override {
    return destination() ? Traits::At(*destination(), i) : nullptr;
  }
  int SourceCount() const override { return source() ? Traits::Count(*source()) : 0; }
  VeskObjectClass* SourceItemAt(int i) const override { return source() ? Traits::At(*source(), i) : nullptr; }
  // The base handles items by their common type. The cast finds the real one, and a null or an
  // item of another type counts as not ticked.
  bool IsTicked(const VeskObjectClass* item) const override {
    const Item* it = dynamic_cast<const Item*>(item);
    return it && Traits::Ticked(*it);
  }
  // The tick is kept on the item itself, not in the grid, so sorting the list moves it along with
  // its item.
  void SetTicked(VeskObjectClass* item, bool state) override {
    if (Item* it = dynamic_cast<Item*>(item)) Traits::SetTicked(*it, state);
  }
  bool DestinationHasName(const QString& name) const override {
    return destination() && Traits::Taken(*destination(), name);
  }
  // The column number is passed on for a traits struct with several extra columns; the four here
  // make no use of it.
  QString ExtraText(const VeskObjectClass* item, int column) const override {
    const Item* it = dynamic_cast<const Item*>(item);
    return it ? Traits::Extra(*it, column) : QString();
  }
  void SortDestination(bool ascending) override {
    if (destination()) Traits::Sort(*destination(), ascending);
  }
  void SortSource(bool ascending) override {
    if (source()) Traits::Sort(*source(), ascending);
  }
  // Expects a destination library and a source item to be present. The name is set after the
  // paste, so the chosen name stands whatever the paste brought with it.
  void CopyUnder(VeskObjectClass* sourceItem, const QString& name) override {
    Item* target = Traits::Add(*destination());
    sourceItem->PastePropertiesTo(target, false);
    target->setName(name);
  }
};

struct ZuviVeduvNoteImportTraits {
  using Library = ZuviVeduvCommonDataCollectionClass;
  using Item = ZuviVeduvNoteClass;
  static ZuviVeduvImportWords Words();
  static QStringList ExtraHeadings() { return {}; }
  static int Count(const Library& l) { return l.numberOfFrontNotes(); }
  static Item* At(const Library& l, int i) { return l.GetFrontNote(i); }
  // The null stands where an existing item could be left out of the search. An import makes a new
  // item, so there is none to leave out and each note counts.
  static bool Taken(const Library& l, const QString& name) { return l.FrontNoteNameAlreadyExists(name, nullptr); }
  static Item* Add(Library& l) { return l.CreateAndAddFrontNote(); }
  // The library takes a sort number: 0 for ascending, 1 for descending.
  static void Sort(Library& l, bool ascending) { l.SortFrontNote(ascending ? 0 : 1); }
  static bool Ticked(const Item& i) { return i.import(); }
  static void SetTicked(Item& i, bool v) { i.setImport(v); }
  static QString Extra(const Item&, int) { return {}; }
};

// Same shape as the notes: one name column, sort numbers 0 and 1, and the tick held in the item's
// import flag.
struct ZuviVeduvComputationTypeImportTraits {
  using Library = ZuviVeduvCommonDataCollectionClass;
  using Item = ZuviVeduvComputationTypeClass;
  static ZuviVeduvImportWords Words();
  static QStringList ExtraHeadings() { return {}; }
  static int Count(const Library& l) { return l.numberOfComputationTypes(); }
  static Item* At(const Library& l, int i) { return l.GetComputationType(i); }
  static bool Taken(const Library& l, const QString& name) {
    return l.ComputationTypeNameAlreadyExists(name, nullptr);
  }
  static Item* Add(Library& l) { return l.CreateAndAddComputationType(); }
  static void Sort(Library& l, bool ascending) { l.SortComputationType(ascending ? 0 : 1); }
  static bool Ticked(const Item& i) { return i.import(); }
  static void SetTicked(Item& i, bool v) { i.setImport(v); }
  static QString Extra(const Item&, int) { return {}; }
};

struct ZuviVeduvCodeImportTraits {
  using Library = ZuviVeduvCommonDataCollectionClass;
  using Item = ZuviVeduvCodeClass;
  static ZuviVeduvImportWords Words();
  // A list that is not empty also switches on the fixed and stretched columns in the base
  // constructor. There the code is column 1 and this description column 2.
  static QStringList ExtraHeadings() { return {QStringLiteral("Description")}; }
  static int Count(const Library& l) { return l.numberOfCodes(); }
  static Item* At(const Library& l, int i) { return l.GetCode(i); }
  static bool Taken(const Library& l, const QString& name) { return l.CodeNameAlreadyExists(name, nullptr); }
  static Item* Add(Library& l) { return l.CreateAndAddCode(); }
  static void Sort(Library& l, bool ascending) { l.SortCodes(ascending ? 0 : 1); }
  static bool Ticked(const Item& i) { return i.import(); }
  static void SetTicked(Item& i, bool v) { i.setImport(v); }
  // There is one extra heading, so the column need not be looked at.
  static QString Extra(const Item& i, int) { return i.description(); }
};

struct ZuviVeduvPageImportTraits {
  using Library = ZuviVeduvCommonDataCollectionClass;
  using Item = ZuviVeduvPageClass;
  static ZuviVeduvImportWords Words();
  static QStringList ExtraHeadings() { return {}; }
  static int Count(const Library& l) { return l.numberOfPages(); }
  static Item* At(const Library& l, int i) { return l.GetPage(i); }
  static bool Taken(const Library& l, const QString& name) { return l.PageNameAlreadyExists(name, nullptr); }
  static Item* Add(Library& l) { return l.CreateAndAddPage(); }
  // Pages have sort numbers of their own, 3 ascending and 4 descending. The 0 and 1 of the other
  // kinds would not ask for these orders.
  static void Sort(Library& l, bool ascending) { l.SortPages(ascending ? 3 : 4); }
  // The page's tick goes by another pair of calls than the other items' import() and setImport(),
  // which is why it can't share their code.
  static bool Ticked(const Item& i) { return i.importFlag(); }
  static void SetTicked(Item& i, bool v) { i.setImportFlag(v); }
  static QString Extra(const Item&, int) { return {}; }
};

using TFormZuviVeduvImportNoteData = TFormZuviVeduvImportItems<ZuviVeduvNoteImportTraits>;
using TFormZuviVeduvImportComputationTypeData = TFormZuviVeduvImportItems<ZuviVeduvComputationTypeImportTraits>;
using TFormZuviVeduvImportCodeData = TFormZuviVeduvImportItems<ZuviVeduvCodeImportTraits>;
using TFormZuviVeduvImportPageData = TFormZuviVeduvImportItems<ZuviVeduvPageImportTraits>;
