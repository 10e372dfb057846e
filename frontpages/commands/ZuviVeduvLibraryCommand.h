#pragma once
// The front-page library as a whole, with the front model's choices a
// template gives it, before and after a library dialog: put back on Cancel
// from the dialog's own controller, and, once OK has kept a change, one
// step of the module window. The library is that of the job's front model,
// whichever model is current; the front model's choices are linked to it
// again by name after every restore.
#include <array>

#include "VeskFixedText.h"
#include "VeskUndoRedo.h"

class ZuviVeduvCommonDataCollectionClass;

class ZuviVeduvLibraryCommand : public VeskCommand {
 public:
  // The front model's library, none without a front model.
  static ZuviVeduvCommonDataCollectionClass* LibraryOf(IVeskJobModel* model);

  void SetUndoValue(IVeskJobModel* model);
  void SetRedoValue(IVeskJobModel* model);
  // Whether the library or the choices came out of the dialog other than
  // they went in.
  bool changed() const;
  bool choicesChanged() const { return p_HasRedo && !(p_UndoChoices == p_RedoChoices); }
  void Execute(IVeskJobModel* model) override;
  void Reverse(IVeskJobModel* model) override;

 private:
  // What a template gives the front model: its five lists (each read
  // back from a stream of its own), the computation type and the certifier.
  struct Choices {
    std::array<VeskMemoryStream, 5> lists;
    str80 computationType{};
    str80 certifiedBy{};
    bool operator==(const Choices& other) const;
  };
  static void Take(IVeskJobModel* model, VeskMemoryStream& library, Choices& choices);
  void Restore(IVeskJobModel* model, VeskMemoryStream& library, Choices& choices, bool modified);
  Choices p_UndoChoices;
  Choices p_RedoChoices;
  bool p_UndoModified = false;
  bool p_HasRedo = false;
};
