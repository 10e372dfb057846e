/*
 * Holds two full snapshots, before and after, of the front-page library and of the front model's
 * choices, and puts either back. SetUndoValue comes before the change and SetRedoValue after it,
 * both through Take. Restore reads the library first, then the choices, and links the two again
 * with FixUp.
 */
#include "ZuviVeduvLibraryCommand.h"

#include "VeskModel.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"

namespace {
ZuviVeduvModelClass* FrontOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()) : nullptr;
}
}  // namespace

ZuviVeduvCommonDataCollectionClass* ZuviVeduvLibraryCommand::LibraryOf(IVeskJobModel* model) {
  ZuviVeduvModelClass* front = FrontOf(model);
  return front ? front->library() : nullptr;
}

bool ZuviVeduvLibraryCommand::Choices::operator==(const Choices& other) const {
  // The lists are compared by their saved bytes, so a different order of the same entries also
  // counts as a change.
  for (size_t i = 0; i < lists.size(); ++i)
    if (lists[i].data() != other.lists[i].data()) return false;
  return computationType.ToString() == other.computationType.ToString() &&
         certifiedBy.ToString() == other.certifiedBy.ToString();
}

void ZuviVeduvLibraryCommand::Take(IVeskJobModel* model, VeskMemoryStream& library, Choices& choices) {
  // Both are emptied first, so without a front model or library the stream has size 0, which
  // SetRedoValue and Restore read as no snapshot.
  library = VeskMemoryStream();
  choices = Choices();
  ZuviVeduvModelClass* front = FrontOf(model);
  if (!front || !front->library()) return;
  front->library()->SaveIt(library);
  // The place of each list in the array is fixed: Restore reads the same five indices with the
  // matching methods.
  front->SaveItUndoRedoSaveCode(choices.lists[0]);
  front->SaveItUndoRedoSaveNote(choices.lists[1]);
  front->SaveItUndoRedoSaveSTDForm(choices.lists[2]);
  front->SaveItUndoRedoDocumentCert(choices.lists[3]);
  front->SaveItUndoRedoDocumentUsed(choices.lists[4]);
  choices.computationType = front->frontData.ComputationType;
  choices.certifiedBy = front->frontData.CertifiedBy;
}

void ZuviVeduvLibraryCommand::SetUndoValue(IVeskJobModel* model) {
  Take(model, p_UndoStream, p_UndoChoices);
  // Noted so that a cancelled dialog can give the library back the flag it had before.
  if (ZuviVeduvCommonDataCollectionClass* library = LibraryOf(model)) p_UndoModified = library->modified();
}

void ZuviVeduvLibraryCommand::SetRedoValue(IVeskJobModel* model) {
  Take(model, p_RedoStream, p_RedoChoices);
  p_HasRedo = p_RedoStream.size() > 0;
}

bool ZuviVeduvLibraryCommand::changed() const {
  // Without a redo snapshot there is nothing to compare, and the answer is no.
  return p_HasRedo && (p_UndoStream.data() != p_RedoStream.data() || !(p_UndoChoices == p_RedoChoices));
}

void ZuviVeduvLibraryCommand::Restore(IVeskJobModel* model, VeskMemoryStream& library, Choices& choices,
                                      bool modified) {
  ZuviVeduvModelClass* front = FrontOf(model);
  if (!front || !front->library() || library.size() == 0) return;
  library.Seek(0);
  front->library()->RestoreItUndoRedo(library);
  // Each list has its own stream and must be rewound separately, since saving or an earlier
  // restore moved its position.
  for (VeskMemoryStream& list : choices.lists) list.Seek(0);
  front->RestoreItUndoRedoSaveCode(choices.lists[0]);
  front->RestoreItUndoRedoSaveNote(choices.lists[1]);
  front->RestoreItUndoRedoSaveSTDForm(choices.lists[2]);
  front->RestoreItUndoRedoDocumentCert(choices.lists[3]);
  front->RestoreItUndoRedoDocumentUsed(choices.lists[4]);
  front->frontData.ComputationType = choices.computationType;
  front->frontData.CertifiedBy = choices.certifiedBy;
  // The front model pointed into the items just replaced.
  front->FixUp();
  // The flag is set last, so that whatever the steps above did to it does not remain.
  if (modified)
    front->library()->SetModified();
  else
    front->library()->ReSetModified();
}

void ZuviVeduvLibraryCommand::Reverse(IVeskJobModel* model) {
  // Once a change was kept, the file holds it: what is put back must be
  // written again.
  Restore(model, p_UndoStream, p_UndoChoices, p_HasRedo || p_UndoModified);
}

void ZuviVeduvLibraryCommand::Execute(IVeskJobModel* model) {
  // Before SetRedoValue has taken a snapshot there is no later state to return to.
  if (p_HasRedo) Restore(model, p_RedoStream, p_RedoChoices, true);
}
