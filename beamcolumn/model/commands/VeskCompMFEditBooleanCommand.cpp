/*
 * Writes the redo or undo value into the apply flag of one frame load, which it addresses by
 * numbers instead of a pointer. The constructor notes where the current load stands. Execute and
 * Reverse both go through Apply, which looks the load up again in the frame member that is current
 * at that moment.
 */
#include "VeskCompMFEditBooleanCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"

using namespace comp_edit_command;

VeskCompMFEditBooleanCommand::VeskCompMFEditBooleanCommand(IVeskJobModel* jobModel, VeskUndoRedoEditTypeSet editType)
    : VeskEditBooleanCommand(jobModel, editType) {
  // Other kinds keep 0 and 0; Apply returns for them before it reads the numbers.
  if (editType != uret_FrameLoadApply) return;
  VeskCompModelClass* model = CompModelOf(jobModel);
  VeskCompFrameModelClass* frame = model ? MultiFrameModelOf(CurrentFrameMember(*model)) : nullptr;
  VeskCompFrameLoadCombinationClass* combination = frame ? frame->currentLoadCombination() : nullptr;
  if (!combination) return;
  for (int i = 1; i <= frame->numberOfLoadCombinations(); ++i)
    if (frame->GetLoadCombination(i) == combination) p_FrameLoadCombination = i;
  for (int j = 1; j <= combination->numberOfFrameLoads(); ++j)
    if (combination->GetFrameLoad(j) == combination->currentFrameLoad()) p_FrameLoad = j;
}

void VeskCompMFEditBooleanCommand::Apply(IVeskJobModel* jobModel, bool value) {
  VeskCompModelClass* model = CompModelOf(jobModel);
  if (!model) return;
  VeskCompMemberClass* member = MemberByMark(*model, p_MarkName);
  if (!member) return;
  if (p_EditType != uret_FrameLoadApply) {
    model->setCurrentMember(member);
    return;
  }
  VeskCompMemberClass* frameMember = CurrentFrameMember(*model);
  if (VeskCompFrameModelClass* frame = MultiFrameModelOf(frameMember)) {
    const int i = p_FrameLoadCombination;
    const int j = p_FrameLoad;
    // A 0 left by the constructor fails here, as does a number past the end of a list that has
    // since become shorter, and then no flag is written.
    if (i >= 1 && i <= frame->numberOfLoadCombinations()) {
      VeskCompFrameLoadCombinationClass* combination = frame->GetLoadCombination(i);
      if (j >= 1 && j <= combination->numberOfFrameLoads()) {
        frame->setCurrentLoadCombination(combination);
        combination->GetFrameLoad(j)->setApply(value);
        model->SetUpdateFrameLoads(frame);
      }
    }
  }
  // The frame member, not the member found by mark, ends up current, even when no load was found.
  model->setCurrentMember(frameMember);
}

void VeskCompMFEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }

void VeskCompMFEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }
