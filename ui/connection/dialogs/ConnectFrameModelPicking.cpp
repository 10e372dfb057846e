/*
 * Finds frame models of the job's beam/column model by number and selects their nodes, and takes
 * and puts back the selected flags of nodes and spans. Taking and restoring use the same walk, so
 * a flag is matched to its item by position alone.
 */
#include "ConnectFrameModelPicking.h"

#include "VeskCompFrameModel.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

namespace {

// A null job, a model of another type or a number outside the range gives null, which the callers
// pass on or skip.
VeskCompFrameModelClass* FrameModelOf(VeskModelClass* job, int i) {
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  return comp && i >= 1 && i <= comp->numberOfFrameModels() ? comp->GetFrameModel(i) : nullptr;
}

}  // namespace

VeskCompFrameModelClass* ConnectFrameModelOf(VeskModelClass* job, int frameModel) {
  return FrameModelOf(job, frameModel);
}

void SelectFrameNodesWithCompMembers(VeskModelClass* job, int frameModel) {
  if (VeskCompFrameModelClass* frame = FrameModelOf(job, frameModel)) frame->SelectNodesWithCompMembersForConnect();
}

namespace {

// The visitor gets nodes and spans alike, hence the generic lambdas below. A first model with 3
// nodes and 2 spans fills positions 0 to 4, and the next model starts at 5.
template <class Visit>
void ForEachFrameItem(VeskModelClass* job, Visit visit) {
  auto* comp = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  for (int f = 1; comp && f <= comp->numberOfFrameModels(); ++f) {
    VeskCompFrameModelClass* frame = comp->GetFrameModel(f);
    for (int i = 1; i <= frame->numberOfNodes(); ++i) visit(*frame->GetNode(i));
    for (int i = 1; i <= frame->numberOfMemberSpans(); ++i) visit(*frame->GetMemberSpan(i));
  }
}

}  // namespace

std::vector<bool> TakeFrameSelections(VeskModelClass* job) {
  std::vector<bool> selections;
  ForEachFrameItem(job, [&](const auto& item) { selections.push_back(item.selected()); });
  return selections;
}

void RestoreFrameSelections(VeskModelClass* job, const std::vector<bool>& selections) {
  // Nodes or spans added or taken away meanwhile: the old flags fit no more.
  if (TakeFrameSelections(job).size() != selections.size()) return;
  // The counter runs on across all frame models; the size test above keeps it inside the vector.
  size_t i = 0;
  ForEachFrameItem(job, [&](auto& item) { item.setSelected(selections[i++]); });
}
