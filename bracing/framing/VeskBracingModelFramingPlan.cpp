// The bracing model as the beam/column module sees the framing plan.
#include "BracingFramingPlan.h"
#include "BracingFramingView.h"
#include "VeskBracingModel.h"
#include "VeskModel.h"

namespace {
// Indices count from 1. One outside the list gives null, which the callers turn into an empty
// name, false or no action.
template <class List>
auto* At(const List& list, int i) {
  return i >= 1 && i <= list.count() ? list.GetItem(i) : nullptr;
}
}  // namespace

VeskObjectClass* VeskBracingModelClass::drawingObject() {
  // Built on first use and kept by the model, so each call returns the same view and the caller
  // must not delete it.
  if (!p_FramingView) p_FramingView = std::make_unique<BracingFramingView>(*this);
  return p_FramingView.get();
}

QString VeskBracingModelClass::DraftSpanName(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s ? s->name() : QString();
}

int VeskBracingModelClass::DraftSpanNumber(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s ? s->number() : 0;
}

QString VeskBracingModelClass::DraftSpanDescription(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s ? s->description() : QString();
}

bool VeskBracingModelClass::DraftSpanSelected(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s && s->selected();
}

void VeskBracingModelClass::SetDraftSpanSelected(int i, bool state) {
  if (VeskDraftSpanClass* s = GetDraftSpan(i)) s->setSelected(state);
}

bool VeskBracingModelClass::DraftSpanDesigned(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s && s->isDesigned();
}

QString VeskBracingModelClass::DraftSpanNodeName(int i, int end) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  // Any end other than 1 means the J node.
  const VeskNodeClass* n = s ? (end == 1 ? s->INode() : s->JNode()) : nullptr;
  return n ? n->name() : QString();
}

TPoint3D VeskBracingModelClass::DraftSpanNodePoint(int i, int end) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  const VeskNodeClass* n = s ? (end == 1 ? s->INode() : s->JNode()) : nullptr;
  // A missing span or node gives a default point, which a caller cannot tell from a real node at
  // that place; DraftSpanNodeName can help to tell them apart.
  return n ? n->point() : TPoint3D{};
}

double VeskBracingModelClass::DraftSpanLength(int i) const {
  const VeskDraftSpanClass* s = GetDraftSpan(i);
  return s ? s->spanLength() : 0;
}

int VeskBracingModelClass::DraftSpanOfPick(int selectionName) const {
  // A framing span names its 3D drawing by its display name, which no
  // other drawn item shares (nodes and walls use theirs too).
  for (int i = 1; i <= numberOfDraftSpans(); ++i)
    if (selectionName > 0 && GetDraftSpan(i)->displayListName() == std::uint32_t(selectionName)) return i;
  return 0;
}

QString VeskBracingModelClass::SpanGroupName(int i) const {
  const VeskBracingSpanGroupClass* g = At(p_SpanGroups, i);
  return g ? g->uniqueName() : QString();
}

bool VeskBracingModelClass::SpanGroupSelected(int i) const {
  const VeskBracingSpanGroupClass* g = At(p_SpanGroups, i);
  return g && g->selected();
}

void VeskBracingModelClass::SetSpanGroupSelected(int i, bool state) {
  if (VeskBracingSpanGroupClass* g = At(p_SpanGroups, i)) g->setSelected(state);
}

bool VeskBracingModelClass::SpanGroupHasDraftSpan(int group, int span) const {
  const VeskBracingSpanGroupClass* g = At(p_SpanGroups, group);
  const VeskDraftSpanClass* s = GetDraftSpan(span);
  // Groups are compared by identity, not by name. Because the group has to exist, a span without
  // one does not match an index that is out of range.
  return g && s && s->spanGroup() == g;
}

void VeskBracingModelClass::SortSpanGroup(int order) {
  // Only 0 sorts upwards; any other value sorts downwards.
  const bool ascending = order == 0;
  p_SpanGroups.Sort([ascending](const VeskBracingSpanGroupClass* a, const VeskBracingSpanGroupClass* b) {
    const int c = a->uniqueName().compare(b->uniqueName(), Qt::CaseInsensitive);
    // Names equal apart from case give false both ways, as a sort's ordering test requires.
    return ascending ? c < 0 : c > 0;
  });
  // Numbers follow the new positions, so an index or number a caller kept from before the sort may
  // now mean another group.
  for (int i = 1; i <= p_SpanGroups.count(); ++i) p_SpanGroups.GetItem(i)->setNumber(i);
}

void InstallBracingFramingPlanFinder() {
  // Asked for each job when the plan is needed, so no model pointer is stored here. A job of
  // another kind, or one without a bracing model, gives null.
  SetCompFramingPlanFinder([](IVeskJobModel* job) -> IVeskCompFramingPlan* {
    auto* model = dynamic_cast<VeskModelClass*>(job);
    return model ? dynamic_cast<VeskBracingModelClass*>(model->bracingModel()) : nullptr;
  });
}

void UpdateFramingPlanAfterLoading(VeskModelClass* jobModel, VeskSystemDataClass*) {
  // The designed state is found by matching the members' span names with the plan, so both have to
  // be loaded by now. A null job is passed over.
  if (auto* plan = jobModel ? dynamic_cast<VeskBracingModelClass*>(jobModel->bracingModel()) : nullptr)
    plan->UpdateDraftSpansProperties();
}
