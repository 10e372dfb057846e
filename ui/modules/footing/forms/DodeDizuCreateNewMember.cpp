/*
 * Makes a new footing from the form's entries, with or without a default model as its start.
 * setVeskModel finds the footing model that both the choice of a default model and CreateMark
 * depend on. On OK, CreateMark reads the chosen file, adds the footing, pastes the default model
 * and then writes the form's own entries over it.
 */
#include "DodeDizuCreateNewMember.h"

#include <QFileInfo>

#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuDefaultModelForms.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonModelCollection.h"
#include "VeskDefaultModelFiles.h"
#include "VeskFileUtils.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

TFormDodeDizuCreateNewMember::TFormDodeDizuCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  setObjectName(QStringLiteral("FormDodeDizuCreateNewMember"));
  helpKeyword = QStringLiteral("Add_footing");
  // The new footing goes into the schedule chosen here.
  PanelSchedule->show();
}

void TFormDodeDizuCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  p_FootModel = job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
  setModuleModel(p_FootModel);
}

DodeDizuMemberClass* TFormDodeDizuCreateNewMember::lastFootMember() const {
  // Null as well when the last mark is not a footing.
  return dynamic_cast<DodeDizuMemberClass*>(p_LastVeskMember);
}

bool TFormDodeDizuCreateNewMember::hasMemberModelsEditor() const {
  return p_FootModel && p_FootModel->commonModelCollection() && veskSystemData();
}

VeskMemberModelClass* TFormDodeDizuCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  return SelectFootDefaultModel(this, veskJob(), veskModel(), veskSystemData());
}

bool TFormDodeDizuCreateNewMember::ReadDefaultModelFile(std::unique_ptr<DodeDizuModelClass>& loaded) {
  loaded.reset();
  // No chosen model also counts as success and leaves loaded empty, so CreateMark treats a plain
  // new mark in the same way.
  return !p_DefaultMemberModel || ReadFootDefaultModel(*p_DefaultMemberModel, veskModel(), veskSystemData(), loaded);
}

bool TFormDodeDizuCreateNewMember::CreateMark() {
  if (!p_FootModel) return false;
  VeskSystemDataClass* settings = veskSystemData();
  std::unique_ptr<DodeDizuModelClass> defaultModel;
  if (!ReadDefaultModelFile(defaultModel)) return false;

  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(settings));
  command->SetUndoValue(veskModel());
  auto* mark = static_cast<DodeDizuMemberClass*>(p_FootModel->CreateAndAddMember(false));
  if (p_DefaultMemberModel) {
    // Only the first footing of the model's file is used; an empty or missing file leaves the new
    // mark as it was created.
    if (defaultModel && defaultModel->numberOfMembers() > 0) defaultModel->GetMember(1)->PastePropertiesTo(mark, false);
    defaultModel.reset();
    // The picture is set even when the model brought no footing.
    mark->setMemberBitmap(DefaultModelPictureForMark());
  }
  // Written after the paste, so the form's entries win over those of the default model.
  mark->setMarkName(markNameText());
  mark->setDescription(descriptionText());
  mark->setNote(notesText());
  mark->setUserNameCreated(currentUserName());
  mark->UpdateDefaultData(settings);
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) mark->setMemberSchedule(schedule);
  mark->FixUp();
  command->SetRedoValue(veskModel());
  // The next call of lastFootMember gives this mark.
  p_LastVeskMember = mark;
  return true;
}
