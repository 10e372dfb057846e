/*
 * Steps from a job model to its wind model, and from that to a mark, by checked casts, so that an
 * object of another class comes out as null, just like a missing one.
 */
#include "WindEditCommandTarget.h"

#include "VeskModel.h"

namespace wind_edit_command {

ViviDaviModelClass* WindModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<ViviDaviModelClass*>(job->windModel()) : nullptr;
}

ViviDaviMemberClass* WindMemberByMark(const ViviDaviModelClass& model, const QString& mark) {
  return dynamic_cast<ViviDaviMemberClass*>(model.GetMemberByMarkName(mark));
}

QString CurrentWindMark(IVeskJobModel* jobModel) {
  ViviDaviModelClass* model = WindModelOf(jobModel);
  VeskMemberClass* current = model ? model->currentMember() : nullptr;
  return current ? current->markName() : QString();
}

}  // namespace wind_edit_command
