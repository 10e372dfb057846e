#pragma once
// What the load edit commands share: the load model of a job model and the
// mark found again by its name, never held between runs.
#include <QString>

#include "VeskModelInterfaces.h"

class VeskLoadMemberClass;
class VeskLoadModelClass;

namespace load_edit_command {

// The job model's load model; none without one.
VeskLoadModelClass* LoadModelOf(IVeskJobModel* jobModel);
// The mark of that name (ignoring case); none when it is gone.
VeskLoadMemberClass* LoadMemberByMark(const VeskLoadModelClass& model, const QString& mark);
// The mark current when a command is made: the load model's, empty without one.
QString CurrentLoadMark(IVeskJobModel* jobModel);

}  // namespace load_edit_command
