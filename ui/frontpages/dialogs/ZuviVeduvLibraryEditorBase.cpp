/*
 * Carries one dialog session on the front-page library from snapshot to undo step.
 * InitialiseControls calls Take, which puts a command holding the opening state on the dialog's
 * own controller; Save writes the library file; done calls Finish, which on acceptance adds the
 * closing state and passes a copy of the command to the module's controller. The two controllers
 * stay separate, so the whole session becomes at most one step there.
 */
#include "ZuviVeduvLibraryEditorBase.h"

#include "VeskDescriptionEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryCommand.h"
#include "ZuviVeduvModel.h"

ZuviVeduvModelClass* ZuviVeduvLibraryDialogUndo::FrontModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()) : nullptr;
}

void ZuviVeduvLibraryDialogUndo::Take(TFormVeskBaseEmptyEditor& dialog) {
  p_Opening = nullptr;
  p_MarkedAtSave = false;
  // Without a library p_Opening stays null, and Finish then does nothing.
  if (!ZuviVeduvLibraryCommand::LibraryOf(dialog.veskModel())) return;
  // The controller owns the command; p_Opening only points at it, which is why Finish makes a copy
  // for the module's stack.
  p_Opening = dialog.undoController().DoCommand(std::make_unique<ZuviVeduvLibraryCommand>(), dialog.undoLimit());
  p_Opening->SetUndoValue(dialog.veskModel());
}

bool ZuviVeduvLibraryDialogUndo::Save(TFormVeskBaseEmptyEditor& dialog) {
  ZuviVeduvModelClass* front = FrontModelOf(dialog.veskModel());
  ZuviVeduvCommonDataCollectionClass* library = ZuviVeduvLibraryCommand::LibraryOf(dialog.veskModel());
  // With no library there is nothing to write, and true lets the dialog close.
  if (!front || !library) return true;
  // The save clears the mark Finish looks for.
  p_MarkedAtSave = p_MarkedAtSave || library->modified();
  VeskSystemDataClass* settings = dialog.veskSystemData();
  // Path and file name are joined as they stand; no separator is added between them.
  const QString folder = settings ? settings->dataBaseSystemPath() : QString();
  return SaveCommonDataOrTell(&dialog, front, settings, QStringLiteral("front-page library"),
                              folder + FrontLibraryFileName());
}

void ZuviVeduvLibraryDialogUndo::Finish(TFormVeskBaseEmptyEditor& dialog, int result) {
  ZuviVeduvCommonDataCollectionClass* library = ZuviVeduvLibraryCommand::LibraryOf(dialog.veskModel());
  if (result != QDialog::Accepted || !p_Opening || !library) return;
  // Deleted items left the front model pointing at nothing.
  FrontModelOf(dialog.veskModel())->FixUp();
  auto step = std::make_unique<ZuviVeduvLibraryCommand>(*p_Opening);
  step->SetRedoValue(dialog.veskModel());
  // A sort alone marks nothing and is no step; a template loaded is one.
  if ((step->changed() && (p_MarkedAtSave || library->modified())) || step->choicesChanged())
    VeskModuleUndoController().DoCommand(std::move(step), dialog.undoLimit());
  p_Opening = nullptr;
}

TFormZuviVeduvLibraryEditorBase::TFormZuviVeduvLibraryEditorBase(QWidget* parent) : TFormVeskBaseEditor(parent) {}

// The library pointer is cached here, while frontModel() is looked up at each call.
void TFormZuviVeduvLibraryEditorBase::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = ZuviVeduvLibraryCommand::LibraryOf(model);
}

void TFormZuviVeduvLibraryEditorBase::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Undo.Take(*this);
}

void TFormZuviVeduvLibraryEditorBase::done(int result) {
  // The base class closes the dialog first, because Finish compares and records the library in its
  // final state.
  TFormVeskBaseEditor::done(result);
  p_Undo.Finish(*this, result);
}

bool TFormZuviVeduvLibraryEditorBase::ConfirmDelete(const QString& question) {
  // Without settings, or with the confirmation turned off, the delete goes ahead unasked.
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) ==
         mrYes;
}

void TFormZuviVeduvLibraryEditorBase::TellRefusal(const QString& message) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, message, helpKeyword);
}
