#include "ConnectPartEdits.h"

#include <cmath>

#include "ZoziRuvururMember.h"

void TConnectPartEdits::InitialiseData(IVeskJobModel* jobModel, TController* undo, int undoLimit) {
  p_JobModel = jobModel;
  p_Undo = undo;
  p_UndoLimit = undoLimit;
}

ZoziRuvururJointClass* TConnectPartEdits::currentJoint() const {
  return p_Member ? p_Member->currentConnectJoint() : nullptr;
}

bool TConnectPartEdits::editable() const { return p_Member && !p_Member->locked(); }

TVeskNumberRule::Exit TConnectPartEdits::Leave(const TVeskNumberRule& rule, const QString& text, std::int32_t stored,
                                               std::int32_t& value) const {
  double read = stored;
  const TVeskNumberRule::Exit exit = rule.Leave(text, stored, read);
  if (exit == TVeskNumberRule::Exit::Refused) teller.Tell(rule.message);
  if (exit == TVeskNumberRule::Exit::Accepted) value = std::int32_t(std::lround(read));
  return exit;
}
