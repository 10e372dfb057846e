#pragma once
// The front-page library as a whole, before and after a library dialog:
// put back on Cancel from the dialog's own controller, and, once OK has
// kept a change, one step of the module window. The library is that of the
// job's front model, whichever model is current; the front model's choices
// are linked to it again by name after every restore.
#include "VeskUndoRedo.h"

class ZuviVeduvCommonDataCollectionClass;

class ZuviVeduvLibraryCommand : public VeskCommand {
 public:
  // The front model's library, none without a front model.
  static ZuviVeduvCommonDataCollectionClass* LibraryOf(IVeskJobModel* model);

  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  // Whether the library came out of the dialog other than it went in.
  bool changed() const;
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  void Restore(IVeskJobModel* model, VeskMemoryStream& stream, bool modified);
  bool p_UndoModified = false;
  bool p_HasRedo = false;
};
