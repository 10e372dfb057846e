#pragma once
// What the slab edit commands share: the slab model of a job model and the
// slab found again by its mark, never held between runs.
#include <QString>

#include "VeskModelInterfaces.h"

class ZudoVevezoMemberClass;
class ZudoVevezoModelClass;

namespace slab_edit_command {

// The job model's slab model; none without one.
ZudoVevezoModelClass* SlabModelOf(IVeskJobModel* jobModel);
// Finds the slab by mark (ignoring case), lets Set change it through its
// setters and makes it current. Without the model or the slab nothing
// changes and the current mark stays.
template <class Set>
void ApplyToSlabMark(IVeskJobModel* jobModel, const QString& mark, Set set);

}  // namespace slab_edit_command

#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

template <class Set>
void slab_edit_command::ApplyToSlabMark(IVeskJobModel* jobModel, const QString& mark, Set set) {
  ZudoVevezoModelClass* model = slab_edit_command::SlabModelOf(jobModel);
  if (!model) return;
  auto* member = dynamic_cast<ZudoVevezoMemberClass*>(model->GetMemberByMarkName(mark));
  if (!member) return;
  set(*member);
  model->setCurrentMember(member);
}
