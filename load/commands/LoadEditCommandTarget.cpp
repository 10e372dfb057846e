/*
 * Looks up the load model and its marks afresh on each call, giving null or an empty string on
 * failure.
 */
#include "LoadEditCommandTarget.h"

#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskModel.h"

namespace load_edit_command {

VeskLoadModelClass* LoadModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  // A null job model, or one of another type, fails the first cast, so loadModel() is never called
  // on null.
  return job ? dynamic_cast<VeskLoadModelClass*>(job->loadModel()) : nullptr;
}

VeskLoadMemberClass* LoadMemberByMark(const VeskLoadModelClass& model, const QString& mark) {
  return dynamic_cast<VeskLoadMemberClass*>(model.GetMemberByMarkName(mark));
}

QString CurrentLoadMark(IVeskJobModel* jobModel) {
  const VeskLoadModelClass* model = LoadModelOf(jobModel);
  if (!model || !model->currentMember()) return QString();
  return model->currentMember()->markName();
}

}  // namespace load_edit_command
