#include "FootEditCommandTarget.h"

#include "VeskModel.h"

namespace foot_edit_command {

DodeDizuModelClass* FootModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

DodeDizuMemberClass* FootMemberByMark(const DodeDizuModelClass& model, const QString& mark) {
  return dynamic_cast<DodeDizuMemberClass*>(model.GetMemberByMarkName(mark));
}

}  // namespace foot_edit_command
