#pragma once
// How a module editor records a spin edit: each arrow click writes the new
// value into the mark at once, without a command; leaving records one
// command whose undo value is the value the entry held when it was entered.
// The command itself is the module's (the record hook), so one recorder
// serves the whole-number and the real spin edits of every module.
#include <functional>

class QAbstractSpinBox;

class TVeskSpinEditRecorder {
 public:
  struct Hooks {
    // The stored value the spin edit stands for.
    std::function<double(QAbstractSpinBox*)> stored;
    // An arrow click's value, written without a command.
    std::function<void(QAbstractSpinBox*, double value)> write;
    // The module's command: push it, keep undoValue, set value, keep what
    // is read back.
    std::function<void(QAbstractSpinBox*, double undoValue, double value)> record;
  };

  explicit TVeskSpinEditRecorder(Hooks hooks);

  // Remembers the stored value and what the spin edit shows.
  void Enter(QAbstractSpinBox* spin);
  // Writes the spin edit's value straight into the model.
  void Click(QAbstractSpinBox* spin);
  // Records one command when the spin edit's value or the stored value
  // moved by more than 1e-6 since entering, and remembers the new value so
  // that leaving again records nothing. Whether it recorded.
  bool Leave(QAbstractSpinBox* spin);

  // The stored value remembered on entering.
  double entered() const { return p_EnteredStored; }
  // The value of a QSpinBox or QDoubleSpinBox; 0 for any other.
  static double ValueOf(const QAbstractSpinBox* spin);

 private:
  Hooks p_Hooks;
  const QAbstractSpinBox* p_Spin = nullptr;
  double p_EnteredStored = 0;
  double p_EnteredShown = 0;
};
