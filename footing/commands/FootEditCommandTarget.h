#pragma once
// What the footing edit commands share: the footing model of a job model
// and the footing found again by its mark, never held between runs.
#include <QString>

#include "VeskModelInterfaces.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;

namespace foot_edit_command {

// The job model's footing model; none without one.
DodeDizuModelClass* FootModelOf(IVeskJobModel* jobModel);
// The footing of that mark (ignoring case); none when it is gone.
DodeDizuMemberClass* FootMemberByMark(const DodeDizuModelClass& model, const QString& mark);
// A footing's results and its beam/column reactions (factored or not)
// depend on the model's design method: a change sets every footing to be
// calculated and reads the reactions again from the job's beam/column
// model. The same for an entry and its undo.
void ChangeFootDesignMethod(IVeskJobModel* jobModel, DodeDizuModelClass& model, int method);
// Finds the footing by mark, lets Set change the model or the footing and
// makes the footing current. Without the model or the footing nothing
// changes, also for the kinds that set a property of the model.
template <class Set>
void ApplyToFootMark(IVeskJobModel* jobModel, const QString& mark, Set set);

}  // namespace foot_edit_command

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"

template <class Set>
void foot_edit_command::ApplyToFootMark(IVeskJobModel* jobModel, const QString& mark, Set set) {
  DodeDizuModelClass* model = foot_edit_command::FootModelOf(jobModel);
  if (!model) return;
  DodeDizuMemberClass* member = foot_edit_command::FootMemberByMark(*model, mark);
  if (!member) return;
  set(*model, *member);
  model->setCurrentMember(member);
}
