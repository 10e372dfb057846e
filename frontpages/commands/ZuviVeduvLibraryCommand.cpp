#include "ZuviVeduvLibraryCommand.h"

#include "VeskModel.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"

ZuviVeduvCommonDataCollectionClass* ZuviVeduvLibraryCommand::LibraryOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  auto* front = job ? dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()) : nullptr;
  return front ? front->library() : nullptr;
}

void ZuviVeduvLibraryCommand::SetUndoValue(IVeskJobModel* model) {
  p_UndoStream = VeskMemoryStream();
  ZuviVeduvCommonDataCollectionClass* library = LibraryOf(model);
  if (!library) return;
  p_UndoModified = library->modified();
  library->SaveIt(p_UndoStream);
}

void ZuviVeduvLibraryCommand::SetRedoValue(IVeskJobModel* model) {
  p_RedoStream = VeskMemoryStream();
  ZuviVeduvCommonDataCollectionClass* library = LibraryOf(model);
  if (!library) return;
  library->SaveIt(p_RedoStream);
  p_HasRedo = true;
}

bool ZuviVeduvLibraryCommand::changed() const {
  return p_HasRedo && p_UndoStream.data() != p_RedoStream.data();
}

void ZuviVeduvLibraryCommand::Restore(IVeskJobModel* model, VeskMemoryStream& stream, bool modified) {
  ZuviVeduvCommonDataCollectionClass* library = LibraryOf(model);
  if (!library || stream.size() == 0) return;
  stream.Seek(0);
  library->RestoreItUndoRedo(stream);
  // The front model pointed into the items just replaced.
  auto* front = dynamic_cast<ZuviVeduvModelClass*>(dynamic_cast<VeskModelClass*>(model)->frontModel());
  front->FixUp();
  if (modified)
    library->SetModified();
  else
    library->ReSetModified();
}

void ZuviVeduvLibraryCommand::Reverse(IVeskJobModel* model) {
  // Once a change was kept, the file holds it: what is put back must be
  // written again.
  Restore(model, p_UndoStream, p_HasRedo || p_UndoModified);
}

void ZuviVeduvLibraryCommand::Execute(IVeskJobModel* model) {
  if (p_HasRedo) Restore(model, p_RedoStream, true);
}
