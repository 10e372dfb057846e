// The weight, point-load and moment-load calculators and the unit weight
// selector driven as a user drives them, on a job of the job road.
#include <gtest/gtest.h>

#include <QTest>

#include "ModalCloser.h"
#include "ModuleTestSupport.h"
#include "UDLCalculation.h"
#include "VeskLoadMomentLoadCalculatorForm.h"
#include "VeskLoadPointLoadCalculatorForm.h"
#include "VeskLoadUnitWeightSelectorForm.h"
#include "VeskLoadWeightCalculatorForm.h"
#include "VeskMessages.h"

namespace {

class LoadCalculatorForms : public module_test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    VeskHeadlessMessages().clear();
  }
  template <class Form>
  std::unique_ptr<Form> Open() {
    auto form = std::make_unique<Form>();
    form->UDLCalculation = &calculation;
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }
  static void Leave(QLineEdit* edit) { emit edit->editingFinished(); }

  UDLCalculationClass calculation;
};

// The defaults give 0.0441 in each of the three (see the entries' test for
// the hand values); the moment calculator shows all six entries.
TEST_F(LoadCalculatorForms, EachCalculatorShowsItsResultOfTheDefaults) {
  auto weight = Open<TFormVeskLoadWeightCalculator>();
  EXPECT_EQ(weight->windowTitle(), QStringLiteral("Weight load calculator"));
  EXPECT_EQ(weight->ebResult->text(), QStringLiteral("0.0441"));
  EXPECT_EQ(weight->unitOf(weight->ebResult)->text(), QStringLiteral("kPa"));
  EXPECT_EQ(weight->ebAppliedArea, nullptr);
  SaveReviewShot(weight.get(), "load_weight_calculator");
  auto point = Open<TFormVeskLoadPointLoadCalculator>();
  EXPECT_EQ(point->windowTitle(), QStringLiteral("Point load calculator"));
  EXPECT_EQ(point->ebResult->text(), QStringLiteral("0.0441"));
  EXPECT_EQ(point->unitOf(point->ebResult)->text(), QStringLiteral("kN"));
  auto moment = Open<TFormVeskLoadMomentLoadCalculator>();
  EXPECT_EQ(moment->windowTitle(), QStringLiteral("Moment load calculator"));
  EXPECT_EQ(moment->labelOf(moment->ebResult)->text(), QStringLiteral("Moment load"));
  EXPECT_EQ(moment->ebResult->text(), QStringLiteral("0.0441"));
  EXPECT_EQ(moment->ebOffset->text(), QStringLiteral("1000.00"));
  SaveReviewShot(moment.get(), "load_moment_calculator");
}

// Circle, 100 mm of 7850 kg/m³ at 1000 centres: 0.6042 kPa, as typed; the
// moment calculator opened next offers the circle and its values.
// "Other" relabels the depth "Area" (mm²) and hides the width.
TEST_F(LoadCalculatorForms, TypedEntriesStayInTheObjectForTheNextOpening) {
  {
    auto weight = Open<TFormVeskLoadWeightCalculator>();
    QTest::mouseClick(weight->rbCircle, Qt::LeftButton);
    EXPECT_EQ(weight->labelOf(weight->ebDepth)->text(), QStringLiteral("Diameter"));
    EXPECT_FALSE(weight->ebWidth->isVisible());
    Type(weight->ebDepth, QStringLiteral("100"));
    Type(weight->ebMass, QStringLiteral("7850"));
    Type(weight->ebSpacing, QStringLiteral("1000"));
    EXPECT_EQ(weight->ebResult->text(), QStringLiteral("0.6042"));
    weight->reject();
  }
  auto moment = Open<TFormVeskLoadMomentLoadCalculator>();
  EXPECT_TRUE(moment->rbCircle->isChecked());
  EXPECT_EQ(moment->ebDepth->text(), QStringLiteral("100.00"));
  EXPECT_EQ(moment->ebResult->text(), QStringLiteral("0.6042"));
  QTest::mouseClick(moment->rbOther, Qt::LeftButton);
  EXPECT_EQ(moment->labelOf(moment->ebDepth)->text(), QStringLiteral("Area"));
  EXPECT_EQ(moment->unitOf(moment->ebDepth)->text(), QStringLiteral("mm\u00B2"));
  EXPECT_FALSE(moment->ebWidth->isVisible());
  EXPECT_EQ(moment->ebDepth->text(), QStringLiteral("150.00"));
  // 150 × 1e-6 × 7850 × 0.0098 / 1.0 × 1 × 1000 / 1000 = 0.0115 kNm
  EXPECT_EQ(moment->ebResult->text(), QStringLiteral("0.0115"));
  SaveReviewShot(moment.get(), "load_moment_calculator_other");
}

// "nan" and "inf" are no numbers here: the object keeps its spacing, the
// result stays, and leaving the entry tells the range and puts the stored
// value back. A spacing of 0 gives 0.
TEST_F(LoadCalculatorForms, NotANumberIsRefusedAndTheStoredValueComesBack) {
  auto point = Open<TFormVeskLoadPointLoadCalculator>();
  for (const char* text : {"nan", "inf"}) {
    VeskHeadlessMessages().clear();
    Type(point->ebSpacing, QString::fromLatin1(text));
    EXPECT_DOUBLE_EQ(calculation.spacing(), 600) << text;
    EXPECT_EQ(point->ebResult->text(), QStringLiteral("0.0441")) << text;
    Leave(point->ebSpacing);
    EXPECT_EQ(point->ebSpacing->text(), QStringLiteral("600.00")) << text;
    const QStringList shown = VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors();
    EXPECT_TRUE(shown.join('|').contains(QStringLiteral("The value for Spacing must be between 0 and 100000.")))
        << shown.join('|').toStdString();
  }
  Type(point->ebSpacing, QStringLiteral("0"));
  EXPECT_EQ(point->ebResult->text(), QStringLiteral("0.0000"));
}

// The unit weight selector lists 26 rows, "Aluminium" first and "Zinc"
// last; a double click on steel closes it with OK and the mass becomes
// 76.9 × 1000 / 9.8 = 7846.94 kg/m³:
//   w = 120 × 45 × 1e-6 × 7846.94 × 0.0098 / 0.6 = 0.6921 kPa
TEST_F(LoadCalculatorForms, UnitWeightPickedByDoubleClickSetsTheMass) {
  auto weight = Open<TFormVeskLoadWeightCalculator>();
  bool seen = false;
  WhenDialogAppears<TFormVeskLoadUnitWeightSelector>([&](TFormVeskLoadUnitWeightSelector* selector) {
    seen = true;
    QTableWidget* grid = selector->StringGrid;
    EXPECT_EQ(selector->windowTitle(), QStringLiteral("Unit weight selector"));
    ASSERT_EQ(grid->rowCount(), 26);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Aluminium"));
    EXPECT_EQ(grid->item(25, 0)->text(), QStringLiteral("26"));
    EXPECT_EQ(grid->item(25, 1)->text(), QStringLiteral("Zinc"));
    SaveReviewShot(selector, "load_unit_weight_selector");
    int steel = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
      if (grid->item(r, 1)->text() == QStringLiteral("Steel")) steel = r;
    ASSERT_GE(steel, 0);
    EXPECT_EQ(grid->item(steel, 2)->text(), QStringLiteral("76.9"));
    grid->scrollToItem(grid->item(steel, 1));
    const QRect cell = grid->visualItemRect(grid->item(steel, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    if (selector->isVisible()) selector->reject();
  });
  QTest::mouseClick(weight->btnWeightSelector, Qt::LeftButton);
  EXPECT_TRUE(seen);
  EXPECT_EQ(weight->ebMass->text(), QStringLiteral("7846.94"));
  EXPECT_DOUBLE_EQ(calculation.mass(), 7846.94);
  EXPECT_EQ(weight->ebResult->text(), QStringLiteral("0.6921"));
}

}  // namespace
