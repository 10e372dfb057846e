// The calculators' entries without a window: labels and units by shape,
// typed values stored at once in the weight calculation object the caller
// keeps, and the result of each kind from the load module's formulas
// (w = A × ρ × 0.0098 / s, P = w × A_applied, M = P × e / 1000).
#include <gtest/gtest.h>

#include "UDLCalculation.h"
#include "VeskLoadCalculatorEntries.h"
#include "VeskLoadUnitWeights.h"

namespace {

using E = VeskLoadCalculatorEntries;

// The object's defaults: a 120 × 45 rectangle of 500 kg/m³ at 600 centres,
// 1 m² applied area, 1000 mm offset.
//   w = 120 × 45 × 1e-6 × 500 × 0.0098 / 0.6 = 0.0054 × 4.9 / 0.6 = 0.0441 kPa
//   P = 0.0441 × 1 = 0.0441 kN;  M = 0.0441 × 1000 / 1000 = 0.0441 kNm
// A 100 mm circle of steel at 7850 kg/m³ and 1000 centres:
//   w = π / 4 × 0.1² × 7850 × 0.0098 / 1.0 = 0.0078540 × 76.93 = 0.6042 kPa
// A spacing of 0 gives 0 in all three.
TEST(LoadCalculatorEntries, EachKindShowsItsResultFromTheSharedObject) {
  UDLCalculationClass shared;
  E weight(LoadCalculatorKind::Weight, shared), point(LoadCalculatorKind::Point, shared),
      moment(LoadCalculatorKind::Moment, shared);
  struct Row {
    const E* entries;
    const char* caption;
    const char* label;
    const char* unit;
  } rows[] = {{&weight, "Weight load calculator", "Weight", "kPa"},
              {&point, "Point load calculator", "Point load", "kN"},
              {&moment, "Moment load calculator", "Moment load", "kNm"}};
  for (const Row& r : rows) {
    EXPECT_EQ(r.entries->caption(), QString::fromLatin1(r.caption));
    EXPECT_EQ(r.entries->resultLabel(), QString::fromLatin1(r.label));
    EXPECT_EQ(r.entries->resultUnit(), QString::fromLatin1(r.unit));
    EXPECT_EQ(r.entries->resultText(), QStringLiteral("0.0441")) << r.caption;
  }
  EXPECT_FALSE(weight.shown(E::AppliedArea));
  EXPECT_TRUE(point.shown(E::AppliedArea));
  EXPECT_FALSE(point.shown(E::Offset));
  EXPECT_TRUE(moment.shown(E::Offset));

  // Entered in the weight calculator, offered by the moment calculator.
  weight.setShape(0);
  ASSERT_TRUE(weight.Enter(E::Depth, QStringLiteral("100")));
  ASSERT_TRUE(weight.Enter(E::Mass, QStringLiteral("7850")));
  ASSERT_TRUE(weight.Enter(E::Spacing, QStringLiteral("1000")));
  EXPECT_EQ(weight.resultText(), QStringLiteral("0.6042"));
  EXPECT_EQ(moment.shape(), 0);
  EXPECT_EQ(moment.label(E::Depth), QStringLiteral("Diameter"));
  EXPECT_DOUBLE_EQ(moment.value(E::Mass), 7850);
  EXPECT_EQ(moment.resultText(), QStringLiteral("0.6042"));

  ASSERT_TRUE(point.Enter(E::Spacing, QStringLiteral("0")));
  for (const Row& r : rows) EXPECT_EQ(r.entries->resultText(), QStringLiteral("0.0000")) << r.caption;
}

// "Other" relabels the depth "Area" in mm², hides the width and takes the
// area: 150 × 1e-6 × 500 × 0.0098 / 0.6 = 0.001225 kPa; a typed depth then
// goes into the area and the depth of the rectangle stays 120.
TEST(LoadCalculatorEntries, ShapeChoosesTheDepthEntryAndTheWidth) {
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Weight, c);
  EXPECT_EQ(e.label(E::Depth), QStringLiteral("Depth"));
  EXPECT_TRUE(e.shown(E::Width));
  e.setShape(2);
  EXPECT_EQ(e.label(E::Depth), QStringLiteral("Area"));
  EXPECT_EQ(e.unit(E::Depth), QStringLiteral("mm\u00B2"));
  EXPECT_FALSE(e.shown(E::Width));
  EXPECT_DOUBLE_EQ(e.value(E::Depth), 150);
  EXPECT_NEAR(e.result(), 0.001225, 1e-12);
  ASSERT_TRUE(e.Enter(E::Depth, QStringLiteral("300")));
  EXPECT_DOUBLE_EQ(c.area(), 300);
  EXPECT_DOUBLE_EQ(c.depth(), 120);
  e.setShape(7);
  EXPECT_EQ(e.shape(), 2);
}

// Only finite numbers within an entry's range are stored; the stored value
// stays for the rest, and the refusal names the entry and its limits.
TEST(LoadCalculatorEntries, TypedTextThatIsNoNumberOfTheEntryChangesNothing) {
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Moment, c);
  for (const char* text : {"nan", "inf", "-inf", "", "12a", "-5"})
    EXPECT_FALSE(e.Enter(E::Spacing, QString::fromLatin1(text))) << text;
  EXPECT_DOUBLE_EQ(c.spacing(), 600);
  EXPECT_FALSE(e.Enter(E::Mass, QStringLiteral("nan")));
  EXPECT_DOUBLE_EQ(c.mass(), 500);
  EXPECT_TRUE(e.Enter(E::Offset, QStringLiteral("-250")));
  EXPECT_DOUBLE_EQ(c.offset(), -250);
  EXPECT_EQ(e.rule(E::Spacing).message, QStringLiteral("The value for Spacing must be between 0 and 100000."));
  // The width of a circle is not an entry of it.
  e.setShape(0);
  EXPECT_FALSE(e.Enter(E::Width, QStringLiteral("90")));
  EXPECT_DOUBLE_EQ(c.width(), 45);
}

// The selector's table in alphabetical order, and steel taken as a mass:
// 76.9 × 1000 / 9.8 = 7846.938... → 7846.94 kg/m³.
TEST(LoadUnitWeights, TableIsSortedAndAUnitWeightBecomesAMass) {
  const auto& table = VeskLoadUnitWeights();
  ASSERT_EQ(table.size(), 26u);
  EXPECT_EQ(table.front().material, QStringLiteral("Aluminium"));
  EXPECT_EQ(table.back().material, QStringLiteral("Zinc"));
  for (size_t i = 1; i < table.size(); ++i)
    EXPECT_LT(table[i - 1].material.compare(table[i].material, Qt::CaseInsensitive), 0) << i;
  const auto steel = std::find_if(table.begin(), table.end(), [](const auto& r) { return r.material == "Steel"; });
  ASSERT_NE(steel, table.end());
  EXPECT_DOUBLE_EQ(steel->weight, 76.9);
  UDLCalculationClass c;
  E e(LoadCalculatorKind::Weight, c);
  e.setUnitWeight(steel->weight);
  EXPECT_DOUBLE_EQ(c.mass(), 7846.94);
}

}  // namespace
