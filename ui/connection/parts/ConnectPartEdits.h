#pragma once
// What every part frame of a joint shares, without a window: the member
// shown and its current joint, taken afresh at each use; one value change
// recorded as one command on the job's undo controller; and the event that
// tells the input editor to validate and recalculate. Filling the controls
// never records: the guard is up while a frame refreshes.
#include <QString>
#include <functional>
#include <memory>

#include "VeskNumberEntry.h"
#include "VeskSpinEditRecorder.h"
#include "VeskUndoRedo.h"
#include "ZoziRuvururEditIntegerCommand.h"

class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururModelClass;

class TConnectPartEdits {
 public:
  virtual ~TConnectPartEdits() = default;

  // The job model, the controller of the open job and its limit.
  void InitialiseData(IVeskJobModel* jobModel, TController* undo, int undoLimit);
  void setJobModel(IVeskJobModel* jobModel) { p_JobModel = jobModel; }
  void setUndoController(TController* undo, int undoLimit) {
    p_Undo = undo;
    p_UndoLimit = undoLimit;
  }
  void setVeskMember(ZoziRuvururMemberClass* member) { p_Member = member; }
  ZoziRuvururMemberClass* veskMember() const { return p_Member; }
  ZoziRuvururJointClass* currentJoint() const;
  // A member shown and not locked: its entries can change.
  bool editable() const;
  // The job's connection model: it keeps the links to the libraries.
  ZoziRuvururModelClass* connectModel() const;

  std::function<void()> onValidateAndRefresh;
  // Up while the controls are filled: no event, no command.
  bool p_IgnoreNotifyEvent = false;
  // Where refusals are told.
  TVeskEntryTeller teller;

  // A spin edit's value: each arrow click writes it at once, leaving
  // records one command back to the value on entering (the shared
  // recorder); which field a spin edit stands for is the frame's.
  struct SpinField {
    VeskUndoRedoEditTypeSet kind = VeskUndoRedoEditTypeSet(0);
    std::function<std::int32_t()> get;
    std::function<void(std::int32_t)> set;
    explicit operator bool() const { return bool(get); }
  };
  virtual SpinField SpinFieldOf(int field) const;
  TVeskSpinEditRecorder::Hooks SpinHooks(std::function<int(QAbstractSpinBox*)> fieldOf);

 protected:
  void RaiseValidateAndRefresh() const {
    if (!p_IgnoreNotifyEvent && onValidateAndRefresh) onValidateAndRefresh();
  }
  // Creates the command while the joint is current, pushes it, keeps the
  // old value, sets the new one through set and keeps what get reads back.
  template <class C, class V, class Get, class Set>
  void Record(VeskUndoRedoEditTypeSet kind, Get get, Set set, const V& value) {
    RecordFrom<C>(kind, get(), get, set, value);
  }
  // The same with the undo value given: a spin edit's value on entering.
  template <class C, class U, class V, class Get, class Set>
  void RecordFrom(VeskUndoRedoEditTypeSet kind, const U& undoValue, Get get, Set set, const V& value) {
    if (!p_Undo) return;
    auto* c = p_Undo->DoCommand(std::make_unique<C>(p_JobModel, kind), p_UndoLimit);
    c->SetUndoValue(undoValue);
    set(value);
    c->SetRedoValue(get());
  }
  // A change that has no value kind of its own: one snapshot of the whole
  // member around it, so undo and redo put the member back as it was.
  void RecordMemberSnapshot(const std::function<void()>& change);
  // A typed whole number leaving its entry: unchanged, taken (value holds
  // it) or refused with the rule's message, the stored value to be shown
  // again. The event follows a taken or refused entry.
  TVeskNumberRule::Exit Leave(const TVeskNumberRule& rule, const QString& text, std::int32_t stored,
                              std::int32_t& value) const;
  // The same for a whole number of a part, taken as one command of kind.
  template <class Get, class Set>
  TVeskNumberRule::Exit LeaveWhole(const TVeskNumberRule& rule, const QString& text, VeskUndoRedoEditTypeSet kind,
                                   Get get, Set set) {
    if (!editable() || p_IgnoreNotifyEvent) return TVeskNumberRule::Exit::Unchanged;
    std::int32_t value = 0;
    const TVeskNumberRule::Exit exit = Leave(rule, text, get(), value);
    if (exit == TVeskNumberRule::Exit::Unchanged) return exit;
    if (exit == TVeskNumberRule::Exit::Accepted) Record<ZoziRuvururEditIntegerCommand>(kind, get, set, value);
    RaiseValidateAndRefresh();
    return exit;
  }

  IVeskJobModel* p_JobModel = nullptr;
  TController* p_Undo = nullptr;
  int p_UndoLimit = 100;

 private:
  ZoziRuvururMemberClass* p_Member = nullptr;
};
