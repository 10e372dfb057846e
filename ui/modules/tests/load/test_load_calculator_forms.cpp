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

// The unit weight selector lists 38 rows (24 materials and the timber
// density data's 14), "Aluminium" first and "Zinc" last; a double click on
// a row closes it with OK and the mass becomes the row's, steel 76.9 × 1000
// / 9.8 = 7846.94 kg/m³ (w = 120 × 45 × 1e-6 × 7846.94 × 0.0098 / 0.6 =
// 0.6921 kPa), then seasoned hardwood for uplift 620 kg/m³.
TEST_F(LoadCalculatorForms, UnitWeightPickedByDoubleClickSetsTheMass) {
  auto weight = Open<TFormVeskLoadWeightCalculator>();
  // Steel, 76.9 kN/m3: 76.9 / 0.0098 = 7846.94 kg/m3; seasoned hardwood for
  // uplift, the density data's 620 kg/m3 (6.076 kN/m3), its source beside.
  const struct {
    const char* row;
    const char* shown;
    const char* source;
    const char* mass;
  } picks[] = {{"Steel", "76.9", "", "7846.94"},
               {"Timber, Seasoned Hardwood, for uplift", "6.1", "typical values, confirm for the species", "620.00"}};
  for (const auto& pick : picks) {
    SCOPED_TRACE(pick.row);
    bool seen = false;
    WhenDialogAppears<TFormVeskLoadUnitWeightSelector>([&](TFormVeskLoadUnitWeightSelector* selector) {
      seen = true;
      QTableWidget* grid = selector->StringGrid;
      EXPECT_EQ(selector->windowTitle(), QStringLiteral("Unit weight selector"));
      EXPECT_EQ(grid->rowCount(), 38);
      EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("1"));
      EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Aluminium"));
      EXPECT_EQ(grid->item(grid->rowCount() - 1, 0)->text(), QString::number(grid->rowCount()));
      EXPECT_EQ(grid->item(grid->rowCount() - 1, 1)->text(), QStringLiteral("Zinc"));
      int row = -1;
      for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 1)->text() == QLatin1String(pick.row)) row = r;
      EXPECT_GE(row, 0);
      if (row >= 0) {
        EXPECT_EQ(grid->item(row, 2)->text(), QLatin1String(pick.shown));
        EXPECT_EQ(grid->item(row, 3)->text(), QLatin1String(pick.source));
        grid->scrollToItem(grid->item(row, 1));
        if (*pick.source) SaveReviewShot(selector, "load_unit_weight_selector");
        const QRect cell = grid->visualItemRect(grid->item(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      }
      if (selector->isVisible()) selector->reject();
    });
    QTest::mouseClick(weight->btnWeightSelector, Qt::LeftButton);
    EXPECT_TRUE(seen);
    EXPECT_EQ(weight->ebMass->text(), QLatin1String(pick.mass));
  }
  // 620 kg/m3 of the 120 x 45 at 600 centres: 0.0054 x 620 x 0.0098 / 0.6
  // = 0.0547 kPa.
  EXPECT_DOUBLE_EQ(calculation.mass(), 620);
  EXPECT_EQ(weight->ebResult->text(), QStringLiteral("0.0547"));
}

}  // namespace
