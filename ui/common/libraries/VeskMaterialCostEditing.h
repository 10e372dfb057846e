#pragma once
// The checks and values of the three material cost editors without a
// window: the two rates of a material, and per row (a steel or concrete
// size, a timber size or manufactured code) the user's own cost and energy.
// Every entry is a finite number read by the shared reader; rates and the
// timber and concrete user values may be 0, steel user values must be above
// 0. A refused entry keeps the stored value.
#include <QString>

enum class VeskCostFamily { Steel, Timber, Concrete };

class VeskMaterialCostEditing {
 public:
  // The refusal of a typed rate (material cost or embodied energy), empty
  // when value holds it.
  static QString RateRefusal(const QString& text, double& value);
  // The refusal of a typed user cost or energy.
  static QString UserValueRefusal(VeskCostFamily family, const QString& text, double& value);
  // Timber rows take user values whether "User" is ticked or not; steel and
  // concrete rows only when it is.
  static bool UserValuesEditable(VeskCostFamily family, bool applyUserCost) {
    return family == VeskCostFamily::Timber || applyUserCost;
  }
  // Costs and energies as the grid writes them.
  static QString Text(double value);

  // A row's user value set from a typed text (column 3 cost, 4 energy);
  // the refusal, or empty when stored.
  template <class Row>
  static QString SetUserValue(VeskCostFamily family, Row& row, int column, const QString& text) {
    if (!UserValuesEditable(family, row.applyUserCost())) return QStringLiteral("Tick \"User\" to enter a value.");
    double value = 0;
    QString refusal = UserValueRefusal(family, text, value);
    if (!refusal.isEmpty()) return refusal;
    if (column == 3)
      row.setUserCost(value);
    else
      row.setUserEnergy(value);
    return {};
  }
};
