#include "ZuviVeduvLibraryEditorBase.h"

#include "VeskDescriptionEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvLibraryCommand.h"
#include "ZuviVeduvModel.h"

TFormZuviVeduvLibraryEditorBase::TFormZuviVeduvLibraryEditorBase(QWidget* parent) : TFormVeskBaseEditor(parent) {}

void TFormZuviVeduvLibraryEditorBase::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = ZuviVeduvLibraryCommand::LibraryOf(model);
}

ZuviVeduvModelClass* TFormZuviVeduvLibraryEditorBase::frontModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<ZuviVeduvModelClass*>(job->frontModel()) : nullptr;
}

void TFormZuviVeduvLibraryEditorBase::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  p_Opening = nullptr;
  p_MarkedAtSave = false;
  if (!p_Library) return;
  p_Opening = undoController().DoCommand(std::make_unique<ZuviVeduvLibraryCommand>(), undoLimit());
  p_Opening->SetUndoValue(veskModel());
}

bool TFormZuviVeduvLibraryEditorBase::SaveLibrary() {
  ZuviVeduvModelClass* front = frontModel();
  if (!front || !p_Library) return true;
  // The save clears the mark the step below looks for.
  p_MarkedAtSave = p_MarkedAtSave || p_Library->modified();
  const QString folder = veskSystemData() ? veskSystemData()->dataBaseSystemPath() : QString();
  return SaveCommonDataOrTell(this, front, veskSystemData(), QStringLiteral("front-page library"),
                              folder + FrontLibraryFileName());
}

void TFormZuviVeduvLibraryEditorBase::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (result != QDialog::Accepted || !p_Opening) return;
  // Deleted items left the front model pointing at nothing.
  if (ZuviVeduvModelClass* front = frontModel()) front->FixUp();
  auto step = std::make_unique<ZuviVeduvLibraryCommand>(*p_Opening);
  step->SetRedoValue(veskModel());
  // A sort alone marks nothing and is no step.
  if (step->changed() && (p_MarkedAtSave || p_Library->modified())) VeskModuleUndoController().DoCommand(std::move(step), undoLimit());
  p_Opening = nullptr;
}

bool TFormZuviVeduvLibraryEditorBase::ConfirmDelete(const QString& question) {
  if (!veskSystemData() || !veskSystemData()->systemData.ConfirmToDelete) return true;
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  return MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) ==
         mrYes;
}

void TFormZuviVeduvLibraryEditorBase::TellRefusal(const QString& message) {
  const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
  ShowMessageDialog(this, &dimmer, message, helpKeyword);
}
