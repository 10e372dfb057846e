#pragma once
// What the wind edit commands share: the wind model of a job model and the
// wind mark found again by its mark name, never held between runs.
#include <QString>

#include "VeskModelInterfaces.h"

class ViviDaviMemberClass;
class ViviDaviModelClass;

namespace wind_edit_command {

// The job model's wind model; none without one.
ViviDaviModelClass* WindModelOf(IVeskJobModel* jobModel);
// The wind mark of that name; none when it is gone.
ViviDaviMemberClass* WindMemberByMark(const ViviDaviModelClass& model, const QString& mark);
// The mark name of the wind model's current mark; empty when there is none.
QString CurrentWindMark(IVeskJobModel* jobModel);
// Finds the mark by name, lets Set change it and makes it current. Without
// the model or the mark nothing changes.
template <class Set>
void ApplyToWindMark(IVeskJobModel* jobModel, const QString& mark, Set set);

}  // namespace wind_edit_command

#include "ViviDaviMember.h"
#include "ViviDaviModel.h"

template <class Set>
void wind_edit_command::ApplyToWindMark(IVeskJobModel* jobModel, const QString& mark, Set set) {
  ViviDaviModelClass* model = WindModelOf(jobModel);
  if (!model) return;
  ViviDaviMemberClass* member = WindMemberByMark(*model, mark);
  if (!member) return;
  set(*member);
  model->setCurrentMember(member);
}
