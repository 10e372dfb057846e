#pragma once
// The number boxes of the reinforcement dialogs: each reads and writes one
// field through the shared range rule; leaving a box stores an accepted
// value, and a refusal is told (unless the owner is silent) and puts the
// stored value back.
#include <QLineEdit>
#include <QList>

#include <functional>

#include "VeskNumberEntry.h"

class ReinforcementNumberBoxes {
 public:
  struct Box {
    QLineEdit* edit = nullptr;
    std::function<TVeskNumberRule()> rule;  // asked each time: limits follow the data
    std::function<double()> get;
    std::function<void(double)> set;
    int decimals = 0;
  };
  // How a refusal is told, asked when a box is left.
  std::function<TVeskEntryTeller()> teller;

  QLineEdit* Add(QWidget* parent, const QString& name, std::function<TVeskNumberRule()> rule,
                 std::function<double()> get, std::function<void(double)> set, int decimals = 0);
  // Every box shows its field (empty without data).
  void Show(bool hasData);
  void Leave(QLineEdit* edit);
  // The rule of a whole number from low to high, told as the range message.
  static TVeskNumberRule WholeBetween(const QString& quantity, double low, double high);
  // A whole number of at least low: "The value for " + quantity + " must be
  // greater than or equal to " + low + ".".
  static TVeskNumberRule WholeAtLeast(const QString& quantity, double low);

 private:
  QList<Box> p_Boxes;
};
