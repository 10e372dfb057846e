/*
 * Adds the beam/column steps to the generic copy form. setVeskModel resolves the module's model,
 * InitialiseControls sets the alternatives box from the source mark and forgets an earlier copy,
 * and CreateMark builds the new mark between the undo and redo values of one command. The result
 * is kept in p_Copy, where copiedMember finds it after OK.
 */
#include "VeskCompCopyCurrentMember.h"

#include "VeskCommonEditObjectCommand.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

TFormVeskCompCopyCurrentMember::TFormVeskCompCopyCurrentMember(QWidget* parent) : TFormVeskCopyCurrentMember(parent) {
  helpKeyword = QStringLiteral("CopyCurrent");
  chbCopyAlternatives->show();
}

void TFormVeskCompCopyCurrentMember::setVeskModel(IVeskJobModel* model) {
  TFormVeskCopyCurrentMember::setVeskModel(model);
  auto* job = dynamic_cast<VeskModelClass*>(model);
  // Null for a job of another class or without a beam/column model; CreateMark then returns false
  // before it opens a command.
  p_CompModel = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  setModuleModel(p_CompModel);
}

void TFormVeskCompCopyCurrentMember::InitialiseControls() {
  TFormVeskCopyCurrentMember::InitialiseControls();
  const int kind = p_VeskMember ? int(p_VeskMember->memberType()) : -1;
  chbCopyAlternatives->setChecked(false);
  // The test on kind also guards the pointer: without a mark kind is -1, so numberOfAlternative()
  // is not reached.
  chbCopyAlternatives->setEnabled((kind == mt_Comp || kind == mt_CompDraft) && p_VeskMember->numberOfAlternative() > 0);
  p_Copy = nullptr;
}

bool TFormVeskCompCopyCurrentMember::CreateMark() {
  auto* source = dynamic_cast<VeskCompMemberClass*>(p_VeskMember);
  if (!p_CompModel || !source) return false;
  VeskSystemDataClass* settings = veskSystemData();
  const int limit = UndoRedoCopiesOf(settings);
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_AddMember), limit);
  // The undo value is taken before the mark is added and the redo value after the last change, so
  // anything set on the copy belongs between the two calls.
  command->SetUndoValue(veskModel());
  VeskCompMemberClass* m = p_CompModel->CreateAndAddCompMember(false);
  source->PastePropertiesTo(m, true);
  m->setMarkName(markNameText());
  m->setDescription(descriptionText());
  m->setNote(notesText());
  m->setUserNameCreated(currentUserName());
  // Only these kinds carry over: an alternative's copy is a mark of its own.
  const MemberTypeSet kind = source->memberType();
  m->setMemberType(kind == mt_CompFrame || kind == mt_CompDraft || kind == mt_CompAnc ? kind : mt_Comp);
  if (kind != mt_CompFrame && kind != mt_CompDraft && kind != mt_CompAnc) m->setSourceMember(nullptr);
  if (VeskMemberScheduleClass* schedule = chosenSchedule()) m->setMemberSchedule(schedule);
  m->FixUp();
  if (kind == mt_CompFrame) {
    p_CompModel->SortMemberList(0);
    p_CompModel->CreateAlternativeMembersFor(source, m, mt_CompFrameAltGeo, nullptr);
    p_CompModel->setCurrentMember(m);
  }
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  m->SortMemberUDLoads(comp && comp->compData.ShowUDLListAlphabetically ? 1 : 0);
  p_Copy = m;
  command->SetRedoValue(veskModel());
  return true;
}
