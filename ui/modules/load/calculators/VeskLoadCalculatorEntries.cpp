/*
 * Turns the entries of the three load calculators into reads and writes on one UDLCalculationClass
 * object, which does the load arithmetic. The calculator's kind decides which entries exist and
 * which result is read; the stored shape decides what the depth entry means. A typed text passes
 * shown() and rule() before Enter() stores it, and result() then reads the new load. The shape is
 * read from the object at every call, so after setShape() the labels, units, values and ranges
 * must be fetched again.
 */
#include "VeskLoadCalculatorEntries.h"

#include <cmath>

#include "UDLCalculation.h"

namespace {
// The largest a piece, its spacing or its offset is taken as (mm): 100 m.
constexpr double kMaxLength = 100000;
// The densest material of the unit weight table is lead at 11300 kg/m³.
constexpr double kMaxMass = 100000;
}  // namespace

QString VeskLoadCalculatorEntries::caption() const {
  switch (p_Kind) {
    case LoadCalculatorKind::Point:
      return QStringLiteral("Point load calculator");
    case LoadCalculatorKind::Moment:
      return QStringLiteral("Moment load calculator");
    default:
      return QStringLiteral("Weight load calculator");
  }
}

// Mass, spacing and depth fall to the default and belong to every kind. Enter() relies on this
// answer too, so a hidden entry can't be written.
bool VeskLoadCalculatorEntries::shown(Field field) const {
  switch (field) {
    case Width:
      return shape() == 1;
    case AppliedArea:
      return p_Kind != LoadCalculatorKind::Weight;
    case Offset:
      return p_Kind == LoadCalculatorKind::Moment;
    default:
      return true;
  }
}

QString VeskLoadCalculatorEntries::label(Field field) const {
  switch (field) {
    case Mass:
      return QStringLiteral("Mass");
    case Spacing:
      return QStringLiteral("Spacing");
    case Depth:
      return shape() == 0 ? QStringLiteral("Diameter") : shape() == 2 ? QStringLiteral("Area") : QStringLiteral("Depth");
    case Width:
      return QStringLiteral("Width");
    case AppliedArea:
      return QStringLiteral("Applied area");
    case Offset:
      return QStringLiteral("Offset");
  }
  return QString();
}

QString VeskLoadCalculatorEntries::unit(Field field) const {
  switch (field) {
    case Mass:
      return QStringLiteral("kg/m\u00B3");
    // Spacing, width and offset share the default mm; the applied area is the one entry in m²,
    // beside pieces measured in mm.
    case Depth:
      return shape() == 2 ? QStringLiteral("mm\u00B2") : QStringLiteral("mm");
    case AppliedArea:
      return QStringLiteral("m\u00B2");
    default:
      return QStringLiteral("mm");
  }
}

double VeskLoadCalculatorEntries::value(Field field) const {
  const UDLCalculationClass& c = p_Calculation;
  switch (field) {
    case Mass:
      return c.mass();
    case Spacing:
      return c.spacing();
    case Depth:
      // The depth entry reads the same property that Enter() writes for the shape: the area for
      // shape 2, the depth for 0 and 1.
      return shape() == 2 ? c.area() : c.depth();
    case Width:
      return c.width();
    case AppliedArea:
      return c.appliedArea();
    case Offset:
      return c.offset();
  }
  return 0;
}

TVeskNumberRule VeskLoadCalculatorEntries::rule(Field field) const {
  switch (field) {
    case Mass:
      return TVeskNumberRule::Between(label(field), 0, kMaxMass);
    case Depth:
      // An area's limit is that of a square piece of the largest length.
      return TVeskNumberRule::Between(label(field), 0, shape() == 2 ? kMaxLength * kMaxLength : kMaxLength);
    case AppliedArea:
      // 10000 m² is the same square of 100 m by 100 m that limits a piece's area: 100000 mm ×
      // 100000 mm = 1e10 mm².
      return TVeskNumberRule::Between(label(field), 0, 10000);
    case Offset:
      return TVeskNumberRule::Between(label(field), -kMaxLength, kMaxLength);
    default:
      return TVeskNumberRule::Between(label(field), 0, kMaxLength);
  }
}

bool VeskLoadCalculatorEntries::Enter(Field field, const QString& text) {
  double v = 0;
  // The text is read into a local first, so a refused one leaves the calculation untouched.
  if (!shown(field) || !rule(field).Read(text.trimmed(), v)) return false;
  UDLCalculationClass& c = p_Calculation;
  switch (field) {
    case Mass:
      c.setMass(v);
      break;
    case Spacing:
      c.setSpacing(v);
      break;
    case Depth:
      if (shape() == 2)
        c.setArea(v);
      else
        c.setDepth(v);
      break;
    case Width:
      c.setWidth(v);
      break;
    case AppliedArea:
      c.setAppliedArea(v);
      break;
    case Offset:
      c.setOffset(v);
      break;
  }
  return true;
}

void VeskLoadCalculatorEntries::setShape(int shape) {
  if (shape >= 0 && shape <= 2) p_Calculation.setShapeType(shape);
}

int VeskLoadCalculatorEntries::shape() const { return p_Calculation.shapeType(); }

void VeskLoadCalculatorEntries::setUnitWeight(double kNPerCubicMetre) {
  if (!std::isfinite(kNPerCubicMetre)) return;
  // Rounding is done on hundredths: steel at 76.9 kN/m³ gives 7846.938… kg/m³, which is stored as
  // 7846.94. The stored mass then equals the text the form shows with 2 decimals.
  p_Calculation.setMass(std::round(kNPerCubicMetre * 1000 / 9.8 * 100) / 100);
}

QString VeskLoadCalculatorEntries::resultLabel() const {
  switch (p_Kind) {
    case LoadCalculatorKind::Point:
      return QStringLiteral("Point load");
    case LoadCalculatorKind::Moment:
      return QStringLiteral("Moment load");
    default:
      return QStringLiteral("Weight");
  }
}

QString VeskLoadCalculatorEntries::resultUnit() const {
  switch (p_Kind) {
    case LoadCalculatorKind::Point:
      return QStringLiteral("kN");
    case LoadCalculatorKind::Moment:
      return QStringLiteral("kNm");
    default:
      return QStringLiteral("kPa");
  }
}

double VeskLoadCalculatorEntries::result() const {
  switch (p_Kind) {
    case LoadCalculatorKind::Point:
      return p_Calculation.pointLoad();
    case LoadCalculatorKind::Moment:
      return p_Calculation.moment();
    default:
      return p_Calculation.weight();
  }
}

// Fixed notation with 4 decimals, so a small load is never shown with an exponent: 0.00004 reads
// 0.0000.
QString VeskLoadCalculatorEntries::resultText() const { return QString::number(result(), 'f', 4); }
