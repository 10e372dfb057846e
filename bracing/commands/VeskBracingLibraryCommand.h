#pragma once
// A library dialog's OK as one step of the plan's undo: the whole plan and
// its bracing library, each before and after the dialog with what its OK
// made the plan do. The library lives in a file of its own, shared by every
// job: whenever Undo or Redo puts another library back it is written to
// that file again, so memory and file agree. A library that came out as it
// went in is neither read back nor written.
#include "VeskBracingEditObjectCommand.h"

#include <QString>

class VeskBracingLibraryCommand : public VeskBracingEditObjectCommand {
 public:
  // databaseFolder: where the library file is written (with its separator);
  // empty writes nothing.
  VeskBracingLibraryCommand(IVeskJobModel* model, QString databaseFolder);

  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

  bool libraryChanged() const { return p_HasRedo && p_LibraryBefore.data() != p_LibraryAfter.data(); }
  // The library as it was before the edit, without the plan (an edit that
  // raised goes back to it).
  void RestoreLibraryBefore(IVeskJobModel* model);

 private:
  static void TakeLibrary(IVeskJobModel* model, VeskMemoryStream& stream);
  void PutLibrary(IVeskJobModel* model, VeskMemoryStream& stream);
  void WriteLibrary(IVeskJobModel* model);
  // The library and then the plan put back, the file written.
  void PutBack(IVeskJobModel* model, VeskMemoryStream& library, bool redo);

  QString p_DatabaseFolder;
  VeskMemoryStream p_LibraryBefore;
  VeskMemoryStream p_LibraryAfter;
  bool p_HasRedo = false;
};
