/*
 * Holds what the library dialogs share: finding the libraries, taking the undo snapshot, running
 * one dialog from another and saving at OK. An opener and its child work on the same library
 * objects in memory, so a child's accepted edits are at once in the opener's library. The file is
 * written when the outermost dialog saves.
 */
#include "VeskConnectionLibraryDialog.h"

#include <QPushButton>

#include "VeskBoltCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskExceptions.h"
#include "VeskLibraryDialog.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSavingInProgress.h"
#include "VeskSystemData.h"
#include "VeskWeldCollection.h"

TFormVeskConnectionLibraryDialog::TFormVeskConnectionLibraryDialog(QWidget* parent) : TFormVeskBaseEditor(parent) {
  p_UndoWithoutModel = true;
}

// A library set beforehand wins over the model's. With a model of another type the pointers stay
// as they were, possibly null, so later code checks them.
void TFormVeskConnectionLibraryDialog::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* model = dynamic_cast<VeskModelClass*>(veskModel())) {
    if (!boltCollection) boltCollection = dynamic_cast<VeskBoltCollectionClass*>(model->boltCollection());
    if (!weldCollection) weldCollection = dynamic_cast<VeskWeldCollectionClass*>(model->weldCollection());
  }
}

// Call it before the first change to the library, as the state stored here is what undo brings
// back. A kind without a library pushes nothing.
void TFormVeskConnectionLibraryDialog::TakeSnapshot(int undoKind) {
  VeskObjectClass* library = nullptr;
  if (undoKind == urest_BoltCollection) library = boltCollection;
  if (undoKind == urest_WeldCollection) library = weldCollection;
  if (!library) return;
  undoController()
      .DoCommand(std::make_unique<VeskEditorsCommand>(library, undoKind), undoLimit())
      ->SetUndoValue(library);
}

// The libraries are handed over before InitialiseData, because the child looks in the model for
// those still null.
int TFormVeskConnectionLibraryDialog::RunChildDialog(TFormVeskConnectionLibraryDialog& child) {
  child.openedByLibraryEditor = true;
  if (!child.boltCollection) child.boltCollection = boltCollection;
  if (!child.weldCollection) child.weldCollection = weldCollection;
  ShowDimmer();
  child.InitialiseData(veskJob(), veskModel(), veskSystemData());
  const int result = child.exec();
  ReleaseDimmer();
  // The child's Cancel rebuilt every item of the library.
  if (result != QDialog::Accepted) RetakeItems();
  return result;
}

// True means the dialog may close, not that a file was written: a child dialog, missing settings
// and a missing library all give true as well.
bool TFormVeskConnectionLibraryDialog::SaveLibraryAtOK(int saveKind) {
  if (openedByLibraryEditor || !veskSystemData()) return true;
  VeskObjectClass* library = saveKind == svk_Bolts ? static_cast<VeskObjectClass*>(boltCollection)
                                                   : static_cast<VeskObjectClass*>(weldCollection);
  if (!library) return true;
  try {
    SaveWithProgress(this, library, veskSystemData(), true, saveKind);
  } catch (const EVeskException& e) {
    ShowError(e.message());
    return false;
  }
  return true;
}

bool TFormVeskConnectionLibraryDialog::ConfirmDeletion(const QString& what) {
  return ConfirmLibraryDeletion(this, veskSystemData(), what);
}

void TFormVeskConnectionLibraryDialog::ShowError(const QString& message) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, message, helpKeyword);
}
