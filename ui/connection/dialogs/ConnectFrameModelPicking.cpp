#include "ConnectFrameModelPicking.h"

#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

namespace {

VeskCompFrameModelClass* FrameModelOf(VeskModelClass* job, int i) {
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  return comp && i >= 1 && i <= comp->numberOfFrameModels() ? comp->GetFrameModel(i) : nullptr;
}

}  // namespace

void SelectFrameNodesWithCompMembers(VeskModelClass* job, int frameModel) {
  if (VeskCompFrameModelClass* frame = FrameModelOf(job, frameModel)) frame->SelectNodesWithCompMembersForConnect();
}
