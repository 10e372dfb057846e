#pragma once
// One list of the front-page library as its editor grid shows it, without
// the grid: codes, computation types or templates, with the names of new
// and copied items and the checks of a typed name.
#include <QString>

class VeskObjectClass;
class ZuviVeduvCommonDataCollectionClass;

class ZuviVeduvLibraryList {
 public:
  enum Kind { Codes, ComputationTypes, Templates };
  ZuviVeduvLibraryList(ZuviVeduvCommonDataCollectionClass* library, Kind kind) : p_Library(library), p_Kind(kind) {}

  int count() const;
  // 1-based; none outside the list.
  VeskObjectClass* item(int i) const;
  QString name(int i) const;
  // A new item at the end, named by the base and the first free number
  // ("Code1"); its row.
  int Add();
  // A copy of item i at the end: a code takes the next "Code" name and the
  // description, the others the copied name and the first free number
  // ("Template1" gives "Template11"); 0 when there is nothing to copy.
  int Copy(int i);
  void Delete(int i);
  void Sort(bool ascending);
  // The message that refuses the typed name of item i, or nothing when it
  // may be taken: empty after trimming, or another item's (A to Z in any
  // case).
  QString CheckName(int i, const QString& typed) const;
  // Takes the trimmed name when CheckName has nothing against it.
  bool Rename(int i, const QString& typed);

 private:
  ZuviVeduvCommonDataCollectionClass* p_Library;
  Kind p_Kind;
};
