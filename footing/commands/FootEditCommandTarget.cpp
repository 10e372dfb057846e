/*
 * Finds the footing model and a footing afresh for each run of an edit command, and changes the
 * design method of a whole model. A failed cast gives null, which ApplyToFootMark takes as nothing
 * to do.
 */
#include "FootEditCommandTarget.h"

#include "VeskCompModel.h"
#include "VeskModel.h"

namespace foot_edit_command {

DodeDizuModelClass* FootModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

void ChangeFootDesignMethod(IVeskJobModel* jobModel, DodeDizuModelClass& model, int method) {
  const auto value = DesignMethodTypeSet(method);
  // Setting the same method again must not send every footing back to be calculated.
  if (model.markDesignMethod() == value) return;
  model.setMarkDesignMethod(value);
  for (const auto& m : model.memberList()) m->SetToCalculate();
  for (const auto& m : model.deletedMemberList()) m->SetToCalculate();
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  model.UpdateReactionData(job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr);
}

DodeDizuMemberClass* FootMemberByMark(const DodeDizuModelClass& model, const QString& mark) {
  return dynamic_cast<DodeDizuMemberClass*>(model.GetMemberByMarkName(mark));
}

}  // namespace foot_edit_command
