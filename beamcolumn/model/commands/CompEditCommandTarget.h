#pragma once
// What the beam/column edit commands share: the beam/column model of a job
// model, the member found again by mark, and the frame member whose
// Multiframe model the frame-load commands act on.
#include <QString>

#include "VeskModelInterfaces.h"

class VeskCompFrameModelClass;
class VeskCompMemberClass;
class VeskCompModelClass;

namespace comp_edit_command {

VeskCompModelClass* CompModelOf(IVeskJobModel* model);
// The current member of that beam/column model, none without one.
VeskCompMemberClass* CurrentCompMemberOf(IVeskJobModel* model);
// The member of that mark (ignoring case), none when it is gone.
VeskCompMemberClass* MemberByMark(VeskCompModelClass& model, const QString& mark);
// The frame member of the current member: itself for a frame mark, its
// source for a frame alternative, else none.
VeskCompMemberClass* CurrentFrameMember(const VeskCompModelClass& model);
// The member's frame model when it is of the Multiframe kind, else none:
// the frame loads of the other kinds are not undone.
VeskCompFrameModelClass* MultiFrameModelOf(const VeskCompMemberClass* frameMember);
// Finds the member by mark, lets Set change it and makes it current. A
// member that is gone changes nothing.
template <class Set>
void ApplyToMark(IVeskJobModel* jobModel, const QString& mark, Set set);

}  // namespace comp_edit_command

#include "VeskCompModel.h"

template <class Set>
void comp_edit_command::ApplyToMark(IVeskJobModel* jobModel, const QString& mark, Set set) {
  VeskCompModelClass* model = CompModelOf(jobModel);
  if (!model) return;
  VeskCompMemberClass* member = MemberByMark(*model, mark);
  if (!member) return;
  set(*member);
  model->setCurrentMember(member);
}
