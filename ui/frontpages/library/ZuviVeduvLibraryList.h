#pragma once
// One list of the front-page library as its editor grid shows it, without
// the grid: codes, computation types or templates, with the names of new
// and copied items and the checks of a typed name.
#include <QString>
#include <QStringList>

class VeskObjectClass;
class ZuviVeduvCommonDataCollectionClass;
class ZuviVeduvNoteClass;

class ZuviVeduvLibraryList {
 public:
  enum Kind { Codes, ComputationTypes, Templates };
  // What the editor of a list shows and asks.
  struct Words {
    const char* caption;
    const char* helpKeyword;
    QStringList headings;  // the columns after the number column
    int firstWidth;        // pixels of the first of them; 0 when it stretches
    const char* deleteQuestion;
  };
  static const Words& WordsOf(Kind kind);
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
  // A code's description as typed (at most 255 characters are kept).
  void SetDescription(int i, const QString& typed);

 private:
  ZuviVeduvCommonDataCollectionClass* p_Library;
  Kind p_Kind;
};

// The notes of the library: a new note's name is refused when empty after
// trimming or another note's (A to Z in any case).
QString NoteNameProblem(const ZuviVeduvCommonDataCollectionClass& library, const QString& name);
// A new note of that name at the end, with copies of the lines of copyOf
// when given.
ZuviVeduvNoteClass* AddNote(ZuviVeduvCommonDataCollectionClass& library, const QString& name,
                            const ZuviVeduvNoteClass* copyOf);
