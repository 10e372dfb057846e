/*
 * Creates a wind mark, either plain or filled from a default model, and gives it the form's
 * entries. setVeskModel must have found the job's wind model first, as both the model chooser and
 * CreateMark refuse to work without it. The new mark is kept as the last mark, which
 * lastWindMember reads back.
 */
#include "ViviDaviCreateNewMember.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ViviDaviDefaultModelForms.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"

TFormViviDaviCreateNewMember::TFormViviDaviCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  setObjectName(QStringLiteral("FormViviDaviCreateNewMember"));
  helpKeyword = QStringLiteral("Add_wind_mark");
}

void TFormViviDaviCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_WindModel = job ? dynamic_cast<ViviDaviModelClass*>(job->windModel()) : nullptr;
  setModuleModel(p_WindModel);
}

ViviDaviMemberClass* TFormViviDaviCreateNewMember::lastWindMember() const {
  return dynamic_cast<ViviDaviMemberClass*>(p_LastVeskMember);
}

bool TFormViviDaviCreateNewMember::hasMemberModelsEditor() const {
  return p_WindModel && p_WindModel->commonModelCollection() && veskSystemData();
}

VeskMemberModelClass* TFormViviDaviCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  return SelectWindDefaultModel(this, veskJob(), veskModel(), veskSystemData());
}

bool TFormViviDaviCreateNewMember::CreateMark() {
  if (!p_WindModel) return false;
  VeskSystemDataClass* settings = veskSystemData();
  std::unique_ptr<ViviDaviModelClass> defaultModel;
  if (p_DefaultMemberModel) {
    try {
      // Loaded ahead of DoCommand, so a failed read leaves no command on the undo stack.
      defaultModel = LoadWindDefaultModel(veskModel(), settings, p_DefaultMemberModel->name());
    } catch (const std::exception&) {
      // The reader has told the user which file and why.
      return false;
    }
  }
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(settings));
  command->SetUndoValue(veskModel());
  auto* mark = static_cast<ViviDaviMemberClass*>(p_WindModel->CreateAndAddMember(false));
  if (p_DefaultMemberModel) {
    // A missing file gives null here and does not raise. The mark is then created without pasted
    // entries, and its picture is still set below.
    if (defaultModel && defaultModel->numberOfMembers() > 0) defaultModel->GetMember(1)->PastePropertiesTo(mark, false);
    defaultModel.reset();
    mark->setMemberBitmap(DefaultModelPictureForMark(WindDefaultModelsFolderOf(veskModel(), settings)));
  }
  // Set after the paste, so what the user typed wins over anything the default model brought in.
  mark->setMarkName(markNameText());
  mark->setDescription(descriptionText());
  mark->setNote(notesText());
  mark->setUserNameCreated(currentUserName());
  // Without a chosen schedule the mark keeps the one it already has.
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) mark->setMemberSchedule(schedule);
  mark->FixUp();
  command->SetRedoValue(veskModel());
  p_LastVeskMember = mark;
  return true;
}
