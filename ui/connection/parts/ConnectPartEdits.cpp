/*
 * Turns what a part frame's controls report into undoable changes on the member shown. Typed text
 * is judged by Leave, and its caller records the result. Spin edits go through three hooks that
 * ask SpinFieldOf again at each call, so they follow the current joint. A change without its own
 * value kind is wrapped in two snapshots.
 */
#include "ConnectPartEdits.h"

#include <cmath>

#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururEditorsCommand.h"
#include "VeskModel.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

void TConnectPartEdits::InitialiseData(IVeskJobModel* jobModel, TController* undo, int undoLimit) {
  p_JobModel = jobModel;
  p_Undo = undo;
  p_UndoLimit = undoLimit;
}

ZoziRuvururJointClass* TConnectPartEdits::currentJoint() const {
  return p_Member ? p_Member->currentConnectJoint() : nullptr;
}

bool TConnectPartEdits::editable() const { return p_Member && !p_Member->locked(); }

ZoziRuvururModelClass* TConnectPartEdits::connectModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(p_JobModel);
  return job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
}

TVeskNumberRule::Exit TConnectPartEdits::Leave(const TVeskNumberRule& rule, const QString& text, std::int32_t stored,
                                               std::int32_t& value) const {
  double read = stored;
  const TVeskNumberRule::Exit exit = rule.Leave(text, stored, read);
  if (exit == TVeskNumberRule::Exit::Refused) teller.Tell(rule.message);
  // value is written on acceptance only, so a caller must look at the exit before using it.
  if (exit == TVeskNumberRule::Exit::Accepted) value = std::int32_t(std::lround(read));
  return exit;
}

void TConnectPartEdits::RecordMemberSnapshot(const std::function<void()>& change) {
  if (!p_Undo) return;
  auto* jobObject = dynamic_cast<VeskObjectClass*>(p_JobModel);
  // The command is pushed and takes its undo snapshot before change runs; a later snapshot would
  // already hold the new state.
  auto* c = p_Undo->DoCommand(std::make_unique<ZoziRuvururEditorsCommand>(jobObject, urest_ConnectMember), p_UndoLimit);
  c->SetUndoValue(jobObject);
  change();
  c->SetRedoValue(jobObject);
}

TConnectPartEdits::SpinField TConnectPartEdits::SpinFieldOf(int) const { return {}; }

TVeskSpinEditRecorder::Hooks TConnectPartEdits::SpinHooks(std::function<int(QAbstractSpinBox*)> fieldOf) {
  TVeskSpinEditRecorder::Hooks hooks;
  hooks.stored = [this, fieldOf](QAbstractSpinBox* spin) {
    const SpinField f = SpinFieldOf(fieldOf(spin));
    return f ? double(f.get()) : 0.0;
  };
  // Writing records no command and raises no event; both wait for record.
  hooks.write = [this, fieldOf](QAbstractSpinBox* spin, double value) {
    const SpinField f = SpinFieldOf(fieldOf(spin));
    if (f && editable() && !p_IgnoreNotifyEvent) f.set(std::int32_t(std::lround(value)));
  };
  // With a step of 1, entering at 10 and clicking to 12 writes 11 and 12, then records one command
  // with undo value 10 and redo value 12 as read back.
  hooks.record = [this, fieldOf](QAbstractSpinBox* spin, double undoValue, double value) {
    const SpinField f = SpinFieldOf(fieldOf(spin));
    if (!f || !editable() || p_IgnoreNotifyEvent) return;
    // Undo goes back to the value on entering, not to one an arrow click
    // wrote since.
    RecordFrom<ZoziRuvururEditIntegerCommand>(
        f.kind, std::int32_t(std::lround(undoValue)), f.get, f.set, std::int32_t(std::lround(value)));
    RaiseValidateAndRefresh();
  };
  return hooks;
}
