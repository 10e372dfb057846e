/*
 * Undoes list edits by saving a whole list to a stream before and after the change and reading it
 * back on the marked member. SetUndoValue and SetRedoValue fill the two streams through Take, and
 * Execute and Reverse hand them to Restore. Frame-load application takes another way: it stores
 * text pairs in p_List and no stream, and works on the current frame member.
 */
#include "VeskCompEditObjectCommand.h"

#include "CompEditCommandTarget.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "Variable.h"

using namespace comp_edit_command;

// Reads the current member while Restore searches by mark, so the marked member must be current
// when the snapshot is taken.
void VeskCompEditObjectCommand::Take(IVeskJobModel* jobModel, VeskMemoryStream& stream) {
  VeskCompModelClass* model = CompModelOf(jobModel);
  if (!model) return;
  // Cleared before the member check, so an earlier snapshot can't linger. Restore skips a stream
  // of size 0.
  stream = VeskMemoryStream();
  auto* member = dynamic_cast<VeskCompMemberClass*>(model->currentMember());
  if (!member) return;
  switch (p_EditType) {
    case uret_MemberLoadsX:
      member->memberLoadsX()->SaveIt(stream);
      break;
    case uret_MemberLoadsY:
      member->memberLoadsY()->SaveIt(stream);
      break;
    case uret_Variables:
      if (member->variables()) member->variables()->SaveIt(stream);
      break;
    case uret_MemberUDLoads:
      member->SaveItUndoRedoUDLoads(stream);
      break;
    default:
      break;
  }
}

void VeskCompEditObjectCommand::SetUndoValue(IVeskJobModel* jobModel) {
  if (p_EditType != uret_FrameModelApply) {
    Take(jobModel, p_UndoStream);
    return;
  }
  // The loads applied before: "combination load", both 1-based.
  p_List.clear();
  VeskCompModelClass* model = CompModelOf(jobModel);
  VeskCompFrameModelClass* frame = model ? MultiFrameModelOf(CurrentFrameMember(*model)) : nullptr;
  if (!frame) return;
  // Load 3 of combination 2 is stored as "2 3". Loads that are not applied leave no entry.
  for (int i = 1; i <= frame->numberOfLoadCombinations(); ++i) {
    VeskCompFrameLoadCombinationClass* combination = frame->GetLoadCombination(i);
    for (int j = 1; j <= combination->numberOfFrameLoads(); ++j)
      if (combination->GetFrameLoad(j)->apply()) p_List << QString::number(i) + u' ' + QString::number(j);
  }
}

// Redo of a frame apply clears the apply flag of every load, so it needs no snapshot.
void VeskCompEditObjectCommand::SetRedoValue(IVeskJobModel* jobModel) {
  if (p_EditType != uret_FrameModelApply) Take(jobModel, p_RedoStream);
}

void VeskCompEditObjectCommand::Restore(IVeskJobModel* jobModel, VeskMemoryStream& stream, bool redo) {
  VeskCompModelClass* model = CompModelOf(jobModel);
  if (!model) return;
  VeskCompMemberClass* member = MemberByMark(*model, p_MarkName);
  if (p_EditType == uret_FrameModelApply) {
    // The mark is not used for this edit type; the frame member comes from the current selection.
    member = CurrentFrameMember(*model);
    if (VeskCompFrameModelClass* frame = MultiFrameModelOf(member)) {
      if (redo) {
        for (int i = 1; i <= frame->numberOfLoadCombinations(); ++i) {
          VeskCompFrameLoadCombinationClass* combination = frame->GetLoadCombination(i);
          for (int j = 1; j <= combination->numberOfFrameLoads(); ++j) combination->GetFrameLoad(j)->setApply(false);
        }
      } else {
        // Sets the flag on the listed loads and leaves the others as they are.
        for (const QString& line : std::as_const(p_List)) {
          const QStringList parts = line.split(u' ');
          if (parts.size() != 2) continue;
          const int i = parts[0].toInt();
          const int j = parts[1].toInt();
          // Text that is no number converts to 0 and is dropped by this range check, as is a
          // combination that no longer exists.
          if (i < 1 || i > frame->numberOfLoadCombinations()) continue;
          VeskCompFrameLoadCombinationClass* combination = frame->GetLoadCombination(i);
          if (j >= 1 && j <= combination->numberOfFrameLoads()) combination->GetFrameLoad(j)->setApply(true);
        }
      }
      model->SetUpdateFrameLoads(frame);
    }
  } else if (member && stream.size() > 0) {
    switch (p_EditType) {
      case uret_MemberLoadsX:
        member->memberLoadsX()->RestoreItUndoRedo(stream);
        // Runs after the restore, so it works from the restored loads.
        member->UpdateAlternativeLoadData();
        member->memberSingleLoadsX()->FixUp();
        break;
      case uret_MemberLoadsY:
        member->memberLoadsY()->RestoreItUndoRedo(stream);
        member->UpdateAlternativeLoadData();
        break;
      case uret_Variables:
        if (member->variables()) member->variables()->RestoreItUndoRedo(stream);
        // Spans built from a variable follow it back, as they followed the edit.
        RecalculateVariableSpans(*member);
        break;
      case uret_MemberUDLoads:
        // Rewinds first, so repeated Undo and Redo read the snapshot from its start.
        stream.Seek(0);
        member->RestoreItUndoRedoUDLoads(stream);
        break;
      default:
        break;
    }
  }
  model->setCurrentMember(member);
}

bool VeskCompEditObjectCommand::RecalculateVariableSpans(VeskCompMemberClass& member) {
  bool any = false;
  for (const bool xSet : {true, false}) {
    // With the same span both ways, the Y text is not looked at.
    if (!xSet && member.applySameSpan()) continue;
    if (!member.SpanStringHasDimensionVariable(xSet)) continue;
    member.RecalculateSpans(xSet ? lat_XAxis : lat_YAxis);
    any = true;
  }
  // Restraints are laid out once, after both axes have their new spans. If only the X text names a
  // variable, X is rebuilt, the restraints follow and the result is true.
  if (any) member.RecalculateRestraints();
  return any;
}

void VeskCompEditObjectCommand::Execute(IVeskJobModel* model) { Restore(model, p_RedoStream, true); }

void VeskCompEditObjectCommand::Reverse(IVeskJobModel* model) { Restore(model, p_UndoStream, false); }
