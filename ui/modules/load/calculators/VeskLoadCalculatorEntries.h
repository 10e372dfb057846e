#pragma once
// What the weight, point-load and moment-load calculators show and take,
// without a window: the labels and units of the entries by shape, the
// result of the calculator's kind, and typed values written into the
// weight calculation object the caller keeps, so that the next opening of
// any of the three offers them again.
#include <QString>

#include "VeskNumberEntry.h"

class UDLCalculationClass;

enum class LoadCalculatorKind { Weight, Point, Moment };

class VeskLoadCalculatorEntries {
 public:
  enum Field { Mass, Spacing, Depth, Width, AppliedArea, Offset };

  VeskLoadCalculatorEntries(LoadCalculatorKind kind, UDLCalculationClass& calculation)
      : p_Kind(kind), p_Calculation(calculation) {}

  LoadCalculatorKind kind() const { return p_Kind; }
  QString caption() const;
  // Whether the calculator has this entry: the width only for a rectangle,
  // the applied area from the point load on, the offset for the moment.
  bool shown(Field field) const;
  QString label(Field field) const;
  // Plain text units: "kg/m³", "mm", "mm²", "m²".
  QString unit(Field field) const;
  // The stored value the entry shows; the depth entry holds the area of an
  // "other" shape.
  double value(Field field) const;
  // The range of an entry and its message: lengths, areas and the mass are
  // not negative (they would turn the weight's sign), the offset may be.
  TVeskNumberRule rule(Field field) const;
  // A typed text: a finite number within the entry's range is stored at
  // once and true returned; anything else leaves the stored value.
  bool Enter(Field field, const QString& text);

  // 0 circle, 1 rectangle, 2 other; any other value is not stored.
  void setShape(int shape);
  int shape() const;

  // The unit weight picked in the selector (kN/m³) as a mass density:
  // w × 1000 / 9.8 kg/m³, to 2 decimals as the mass entry shows it.
  void setUnitWeight(double kNPerCubicMetre);

  QString resultLabel() const;
  QString resultUnit() const;
  // kPa, kN or kNm by kind.
  double result() const;
  // The result to 4 decimals.
  QString resultText() const;

 private:
  LoadCalculatorKind p_Kind;
  UDLCalculationClass& p_Calculation;
};
