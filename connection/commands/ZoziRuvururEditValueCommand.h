#pragma once
// One value of a connection joint or of its member's column: the member's
// mark and the joint's name are taken when the command is made, and every
// run finds them again by them.
#include "ConnectEditCommandTarget.h"
#include "VeskUndoRedo.h"

template <class Base>
class ZoziRuvururEditValueCommand : public Base {
 public:
  ZoziRuvururEditValueCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType) : Base(model, editType) {
    connect_edit_command::TakeCurrentJoint(model, this->p_MarkName, p_JointName);
  }
  void Execute(IVeskJobModel* model) override {
    connect_edit_command::Apply(model, this->p_MarkName, p_JointName, this->p_EditType, this->p_Redo);
  }
  void Reverse(IVeskJobModel* model) override {
    connect_edit_command::Apply(model, this->p_MarkName, p_JointName, this->p_EditType, this->p_Undo);
  }

  QString p_JointName;
};
