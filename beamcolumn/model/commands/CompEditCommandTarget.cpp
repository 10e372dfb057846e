/*
 * Resolves what an edit command acts on by narrowing step by step from the job model to the
 * beam/column model, then to a member and its frame model. Each step yields null when the object
 * is absent or of another class, so callers test the result before using it.
 */
#include "CompEditCommandTarget.h"

#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskModel.h"

namespace comp_edit_command {

VeskCompModelClass* CompModelOf(IVeskJobModel* model) {
  auto* job = dynamic_cast<VeskModelClass*>(model);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

VeskCompMemberClass* CurrentCompMemberOf(IVeskJobModel* model) {
  VeskCompModelClass* comp = CompModelOf(model);
  return comp ? dynamic_cast<VeskCompMemberClass*>(comp->currentMember()) : nullptr;
}

VeskCompMemberClass* MemberByMark(VeskCompModelClass& model, const QString& mark) {
  return dynamic_cast<VeskCompMemberClass*>(model.GetMemberByMarkName(mark));
}

VeskCompMemberClass* CurrentFrameMember(const VeskCompModelClass& model) {
  auto* current = dynamic_cast<VeskCompMemberClass*>(model.currentMember());
  if (!current) return nullptr;
  if (current->memberType() == mt_CompFrame) return current;
  // An alternative leads to its source member, so frame-load edits made from either mark reach the
  // same frame model.
  if (current->memberType() == mt_CompFrameAltGeo) return dynamic_cast<VeskCompMemberClass*>(current->sourceMember());
  return nullptr;
}

// Accepts null, so the result of CurrentFrameMember can be passed straight in.
VeskCompFrameModelClass* MultiFrameModelOf(const VeskCompMemberClass* frameMember) {
  auto* frame = frameMember ? dynamic_cast<VeskCompFrameModelClass*>(frameMember->frameModel()) : nullptr;
  return frame && frame->modelType() == fmt_MultiFrame ? frame : nullptr;
}

}  // namespace comp_edit_command
