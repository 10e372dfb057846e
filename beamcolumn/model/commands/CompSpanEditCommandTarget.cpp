/*
 * Records where a span material edit was made and finds that place again when the command runs.
 * CurrentSpanPlace takes the axis and span name from the current member, and ApplyToSpanMaterial
 * looks both up again from the mark. It holds names and no pointers between the two calls.
 */
#include "CompSpanEditCommandTarget.h"

#include "CompEditCommandTarget.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"

namespace comp_edit_command {

SpanEditPlace CurrentSpanPlace(IVeskJobModel* jobModel) {
  SpanEditPlace place;
  VeskCompModelClass* model = CompModelOf(jobModel);
  auto* member = model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
  if (!member) return place;
  place.loadAxis = member->currentAxis();
  if (VeskCompMemberSpanClass* span = member->currentMemberSpan()) place.spanName = span->name();
  return place;
}

void ApplyToSpanMaterial(IVeskJobModel* jobModel, const QString& mark, const SpanEditPlace& place,
                         const std::function<void(VeskCompMaterialDataClass&)>& set) {
  VeskCompModelClass* model = CompModelOf(jobModel);
  if (!model) return;
  VeskCompMemberClass* member = MemberByMark(*model, mark);
  if (!member) return;
  const LoadAxisTypeSet before = member->currentAxis();
  // The axis is turned before the span lookup, so the name is sought on the axis the edit was made
  // on.
  member->setCurrentAxis(place.loadAxis);
  VeskCompMemberSpanClass* span = place.spanName.isEmpty() ? nullptr : member->GetMemberSpanByName(place.spanName);
  VeskCompMaterialDataClass* data = nullptr;
  // Frame members need no span, so an empty span name still finds their data.
  if (member->memberType() == mt_CompFrame) {
    data = member->materialData();
  } else if (member->memberType() == mt_CompFrameAltGeo) {
    auto* source = dynamic_cast<VeskCompMemberClass*>(member->sourceMember());
    data = source ? source->materialData() : nullptr;
  } else {
    data = span ? span->materialData() : nullptr;
  }
  if (!data) {
    // Nothing was edited, so the member gets back the axis it had.
    member->setCurrentAxis(before);
    return;
  }
  set(*data);
  if (span) member->setCurrentMemberSpan(span);
  model->setCurrentMember(member);
}

}  // namespace comp_edit_command
