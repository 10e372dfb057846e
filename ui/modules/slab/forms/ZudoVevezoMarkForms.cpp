/*
 * Adds a slab to the job's slab model, either a new one, optionally filled from a default model,
 * or a copy of the current slab. Both forms look up the slab model when the job model is set, and
 * CreateMark later makes the slab. The command is given the job model before the slab is added and
 * again once it is filled, so every change to the model has to fall between those two calls. Each
 * form then keeps a pointer to the new slab.
 */
#include "ZudoVevezoMarkForms.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskInputEditorCore.h"
#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZudoVevezoDefaultModelForms.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {
// Gives null for a null model, a model of another class, or a job whose didudiModel is null or no
// slab model, because dynamic_cast passes null through. Callers test for that before making a
// slab.
ZudoVevezoModelClass* SlabModelOfJob(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<ZudoVevezoModelClass*>(job->didudiModel()) : nullptr;
}
}  // namespace

TFormZudoVevezoCreateNewMember::TFormZudoVevezoCreateNewMember(QWidget* parent) : TFormVeskCreateNewMember(parent) {
  setObjectName(QStringLiteral("FormZudoVevezoCreateNewMember"));
  helpKeyword = QStringLiteral("Add_slab");
}

void TFormZudoVevezoCreateNewMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCreateNewMember::setVeskModel(model);
  p_SlabModel = SlabModelOfJob(model);
  setModuleModel(p_SlabModel);
}

bool TFormZudoVevezoCreateNewMember::hasMemberModelsEditor() const {
  return p_SlabModel && p_SlabModel->commonModelCollection() && veskSystemData();
}

VeskMemberModelClass* TFormZudoVevezoCreateNewMember::ChooseDefaultModel() {
  if (!hasMemberModelsEditor()) return nullptr;
  return SelectDidudiDefaultModel(this, veskJob(), veskModel(), veskSystemData());
}

bool TFormZudoVevezoCreateNewMember::CreateMark() {
  if (!p_SlabModel) return false;
  VeskSystemDataClass* settings = veskSystemData();
  std::unique_ptr<ZudoVevezoModelClass> defaultModel;
  if (p_DefaultMemberModel) {
    try {
      // Reading comes before DoCommand, so a file that throws leaves neither a slab nor an undo
      // step. A reader that returns none does not stop the form: the slab is then made without
      // pasted values.
      defaultModel = ReadDidudiDefaultModel(veskModel(), settings, *p_DefaultMemberModel);
    } catch (const std::exception&) {
      // The reader has told the user which file and why; nothing changed.
      return false;
    }
  }
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(settings));
  command->SetUndoValue(veskModel());
  ZudoVevezoMemberClass* mark = p_SlabModel->CreateAndAddSlabMember();
  if (p_DefaultMemberModel) {
    // Members count from 1. The paste precedes the setters below, so the name, description and
    // notes typed in the form win over the model's.
    if (defaultModel && defaultModel->numberOfMembers() > 0) defaultModel->GetMember(1)->PastePropertiesTo(mark, false);
    defaultModel.reset();
    mark->setMemberBitmap(DidudiDefaultModelPicture(this, *p_DefaultMemberModel, markNameText(), settings));
  }
  mark->setMarkName(markNameText());
  mark->setDescription(descriptionText());
  mark->setNote(notesText());
  mark->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) mark->setMemberSchedule(schedule);
  mark->FixUp();
  // Set after FixUp, so the redo value holds the finished slab.
  command->SetRedoValue(veskModel());
  p_LastVeskMember = mark;
  return true;
}

TFormZudoVevezoCopyCurrentMember::TFormZudoVevezoCopyCurrentMember(QWidget* parent)
    : TFormVeskCopyCurrentMember(parent) {
  setObjectName(QStringLiteral("FormZudoVevezoCopyCurrentMember"));
  helpKeyword = QStringLiteral("Copy_slab");
}

void TFormZudoVevezoCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  p_SlabModel = SlabModelOfJob(model);
  setModuleModel(p_SlabModel);
}

// An invalid name or a failed CreateMark returns before the base OK runs. The spell check precedes
// CreateMark because that reads the texts from the form. The last call names TFormVeskBaseEditor,
// so any OK handling of TFormVeskCopyCurrentMember is bypassed.
void TFormZudoVevezoCopyCurrentMember::ActionOKExecute() {
  if (!ValidateMarkName(markNameText())) return;
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) SpellCheckTexts(false);
  if (!CreateMark()) return;
  TFormVeskBaseEditor::ActionOKExecute();
}

bool TFormZudoVevezoCopyCurrentMember::CreateMark() {
  // Both tests come before DoCommand, so a current mark that is no slab leaves no empty undo step.
  auto* source = dynamic_cast<ZudoVevezoMemberClass*>(p_VeskMember);
  if (!p_SlabModel || !source) return false;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(veskModel());
  ZudoVevezoMemberClass* copy = p_SlabModel->CreateAndAddSlabMember();
  source->PastePropertiesTo(copy, true);
  copy->setMarkName(markNameText());
  copy->setDescription(descriptionText());
  copy->setNote(notesText());
  copy->setUserNameCreated(currentUserName());
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) copy->setMemberSchedule(schedule);
  copy->FixUp();
  command->SetRedoValue(veskModel());
  p_Copy = copy;
  return true;
}
