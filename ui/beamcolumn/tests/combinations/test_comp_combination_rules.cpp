// The rules of the combination and factors editors, driven without a
// window on a member of the fixture's job.
#include "CompCombinationFactorsRules.h"
#include "CompLoadCombinationRules.h"
#include "CompWindowTestSupport.h"
#include "McKCombinationCase.h"
#include "SystemFactors.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"

namespace {

using namespace comp_window_test;
using R = CompCombinationFactorsRules;

// Calls the rules objects directly on mark B1, so a failure here lies in the rules and not in a
// grid or form. Heading counts from 1, as the headings' own numbers do.
class CompCombinationRulesTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    b1 = Add(QStringLiteral("B1"));
  }
  VeskCompLoadCombinationFactorsClass* Heading(int i) const {
    return b1->LCFactorsCollection()->GetLoadCombinationFactors(i);
  }
  VeskCompMemberClass* b1 = nullptr;
};

TEST_F(CompCombinationRulesTest, ACombinationFactorTakesANumberNotBelowZeroAndAnEmptyCellStoresZero) {
  CompLoadCombinationRules rules(b1, lat_XAxis, false, false);
  // Two base cases are needed for the cell tested below: combination 2 with base case 2.
  rules.AddBaseCase(nullptr);
  rules.AddBaseCase(nullptr);
  // Reads the stored number from the mark on each call, so a refusal that changed the value would
  // show even if the cell text did not.
  const auto fact = [&] { return rules.CaseOf(2, CompDesignCase::WorkingStress)->GetCombinationFact(2)->fact(); };
  QString message;
  ASSERT_TRUE(rules.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QStringLiteral(" 1.5 "), message));
  EXPECT_DOUBLE_EQ(fact(), 1.5);
  EXPECT_EQ(rules.FactorCellText(2, 2, CompDesignCase::WorkingStress), "1.50");
  // "1,5" once stored 0 and dropped the case from the combination unseen;
  // "1,500" read as 1500 here and as 1.5 or 1 and 500 elsewhere.
  for (const char* bad : {"abc", "nan", "inf", "-inf", "-1", "1,500", "1.5+"}) {
    EXPECT_FALSE(rules.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QLatin1String(bad), message)) << bad;
    EXPECT_EQ(message, "Value entered is not valid.") << bad;
    EXPECT_DOUBLE_EQ(fact(), 1.5) << bad;
  }
  // A decimal comma reads one way only.
  ASSERT_TRUE(rules.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QStringLiteral("1,25"), message));
  EXPECT_DOUBLE_EQ(fact(), 1.25);
  // Blank text counts as an empty cell and stores 0, which is a valid factor here. The heading
  // factors further down refuse it.
  ASSERT_TRUE(rules.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QStringLiteral("  "), message));
  EXPECT_DOUBLE_EQ(fact(), 0);
  EXPECT_EQ(rules.FactorCellText(2, 2, CompDesignCase::WorkingStress), "") << "0 shows as an empty cell";
  // A cell past the cases holds no factor: nothing to edit.
  EXPECT_TRUE(rules.FactorCellEditable(2, 2));
  EXPECT_FALSE(rules.FactorCellEditable(2, 3));
  // A second rules object on the same mark, in view mode. The setter itself refuses too, so the
  // rule does not rest on a grid asking FactorCellEditable first.
  CompLoadCombinationRules viewing(b1, lat_XAxis, true, false);
  EXPECT_FALSE(viewing.FactorCellEditable(2, 2));
  EXPECT_FALSE(viewing.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QStringLiteral("2"), message));
  EXPECT_DOUBLE_EQ(fact(), 0);
}

TEST_F(CompCombinationRulesTest, TheDesignMethodChoosesTheCasesAndTheirFactorNumberColumns) {
  b1->compData.MarkDesignMethod = dmt_PermissibleStress;
  CompLoadCombinationRules rules(b1, lat_XAxis, false, false);
  ASSERT_EQ(rules.visibleCases(), std::vector<CompDesignCase>{CompDesignCase::WorkingStress});
  EXPECT_EQ(CompDesignCaseCaption(rules.visibleCases().front()), "Working stress");
  EXPECT_TRUE(R::IsFactorColumn(R::fc_Dead));
  // Column 0 is the strength factor number and column 1 the deflection factor number. Working
  // stress shows both, and each limit state case shows the one that belongs to it.
  const struct {
    CompDesignCase c;
    bool strength, service;
  } columns[] = {{CompDesignCase::WorkingStress, true, true},
                 {CompDesignCase::LSStrength, true, false},
                 {CompDesignCase::LSService, false, true}};
  for (const auto& row : columns) {
    EXPECT_EQ(CompLoadCombinationRules::ShowsNumberColumn(row.c, 0), row.strength) << int(row.c);
    EXPECT_EQ(CompLoadCombinationRules::ShowsNumberColumn(row.c, 1), row.service) << int(row.c);
  }
  // The same rules object is asked again after the mark has changed, so the design method must be
  // read at each call and not kept from construction.
  b1->compData.MarkDesignMethod = dmt_LimitState;
  EXPECT_EQ(rules.visibleCases(),
            (std::vector<CompDesignCase>{CompDesignCase::LSStrength, CompDesignCase::LSService}));
}

// A combination is linked to a factor, and its number is worked out from the factor's place in the
// list. Numbers after a deleted factor drop by one, and combinations that used the deleted factor
// lose their link.
TEST_F(CompCombinationRulesTest, AfterAFactorIsDeletedTheNumbersAreItsNewPlacesAndZeroUnlinks) {
  CompLoadCombinationRules rules(b1, lat_XAxis, false, false);
  StrengthFactorsClass* first = rules.AddStrengthFactor(nullptr);
  rules.AddStrengthFactor(nullptr);
  rules.AddStrengthFactor(nullptr);
  // The choices are 0 for no factor and then one number for each factor. With no deflection factor
  // yet, the other column offers only 0.
  EXPECT_EQ(rules.FactorNumberChoices(0), (QStringList{"0", "1", "2", "3"}));
  EXPECT_EQ(rules.FactorNumberChoices(1), QStringList{"0"});
  rules.ChooseFactorNumber(4, CompDesignCase::WorkingStress, 0, QStringLiteral("3"));
  rules.ChooseFactorNumber(5, CompDesignCase::WorkingStress, 0, QStringLiteral("1"));
  EXPECT_EQ(rules.FactorNumberText(4, CompDesignCase::WorkingStress, 0), "3");
  // With the first of three factors gone, combination 4 keeps its factor, now in place 2, and
  // combination 5 had the deleted one and shows nothing.
  rules.DeleteStrengthFactor(first);
  EXPECT_EQ(rules.FactorNumberText(4, CompDesignCase::WorkingStress, 0), "2") << "shown at once";
  EXPECT_EQ(rules.FactorNumberText(5, CompDesignCase::WorkingStress, 0), "") << "its factor is gone";
  rules.ChooseFactorNumber(4, CompDesignCase::WorkingStress, 0, QStringLiteral("0"));
  EXPECT_FALSE(rules.CaseOf(4, CompDesignCase::WorkingStress)->strengthFactor());
  // The service column is not the strength tab's to set.
  rules.AddDeflectionFactor(nullptr);
  // Deflection factor 1 exists, so the number itself is valid. The choice is ignored because the
  // strength case has no deflection number column.
  rules.ChooseFactorNumber(4, CompDesignCase::LSStrength, 1, QStringLiteral("1"));
  EXPECT_FALSE(rules.CaseOf(4, CompDesignCase::LSStrength)->deflectionFactor());
}

TEST_F(CompCombinationRulesTest, BaseCasesOnYHaveNoAngleAndTheHeadingFollowsTheType) {
  // Both objects work on the same mark but on separate collections: after one case is added
  // through each, the Y collection holds one.
  CompLoadCombinationRules x(b1, lat_XAxis, false, true), y(b1, lat_YAxis, false, true);
  VeskCompLoadCaseClass* onX = x.AddBaseCase(nullptr);
  VeskCompLoadCaseClass* onY = y.AddBaseCase(nullptr);
  EXPECT_EQ(b1->LCCollectionY()->numberOfLoadCases(), 1);
  EXPECT_TRUE(x.BaseCellEditable(CompLoadCombinationRules::bc_Angle, onX));
  EXPECT_FALSE(y.BaseCellEditable(CompLoadCombinationRules::bc_Angle, onY));
  EXPECT_EQ(y.BaseCellText(onY, CompLoadCombinationRules::bc_Angle), "");
  EXPECT_TRUE(x.useLoopAsSpanShown());
  EXPECT_FALSE(y.useLoopAsSpanShown());
  // A null case stands for the placeholder row, which cannot be edited.
  EXPECT_FALSE(x.BaseCellEditable(CompLoadCombinationRules::bc_Type, nullptr)) << "the empty row";
  // Type letters are stored in capitals, so "p" reads back as "P".
  x.SetBaseCell(onX, CompLoadCombinationRules::bc_Type, QStringLiteral("p"));
  x.SetBaseCell(onX, CompLoadCombinationRules::bc_Magnitude, QStringLiteral("1.5+"));
  x.SetBaseCell(onX, CompLoadCombinationRules::bc_Height, QStringLiteral("B"));
  EXPECT_EQ(onX->loadType(), "P");
  EXPECT_EQ(onX->magnitude(), "1.5+") << "stored as typed, checked on OK";
  EXPECT_EQ(onX->loadHeightType(), lht_Bottom);
  // The heading takes small letters too, and a type with no unit of its own here, such as "T",
  // gets the plain word.
  const struct {
    const char* type;
    const char* heading;
  } headings[] = {{"U", "Magnitude (kN/m)"}, {"p", "Magnitude (kN)"}, {"A", "Magnitude (kN)"},
                  {"M", "Magnitude (kN.m)"}, {"T", "Magnitude"}};
  for (const auto& row : headings)
    EXPECT_EQ(CompLoadCombinationRules::MagnitudeHeading(QLatin1String(row.type)), row.heading) << row.type;
  // A deleted case takes its factor position with it.
  VeskCompLoadCaseClass* second = x.AddBaseCase(onX);
  EXPECT_EQ(second->magnitude(), "1.5+");
  QString message;
  // The 0.7 is stored for case 2. When case 1 is deleted its position goes too, so the same factor
  // is then found at position 1. If the positions stayed, the factor would be applied to the wrong
  // case.
  x.SetFactorCell(2, 2, CompDesignCase::WorkingStress, QStringLiteral("0.7"), message);
  x.DeleteBaseCase(onX);
  EXPECT_EQ(x.FactorCellText(2, 1, CompDesignCase::WorkingStress), "0.70");
  EXPECT_FALSE(x.SetDeflectionExpression(x.AddDeflectionFactor(nullptr), QStringLiteral("0.8*"), message));
  EXPECT_EQ(message, "Can not solve equation - string entered is not valid equation.");
}

TEST_F(CompCombinationRulesTest, FactorCellsTakeFiniteNumbersAboveZeroAndTheDeflectionsTheirRanges) {
  b1->compData.MarkDesignMethod = dmt_LimitState;
  R rules(b1, model->compCommonDataCollection());
  // Under limit state the editor's rules start on the strength case, so the cells set below write
  // that set until setDesignCase changes it.
  EXPECT_EQ(rules.designCase(), CompDesignCase::LSStrength);
  VeskCompLoadCombinationFactorsClass* h2 = Heading(2);
  QString message;
  ASSERT_TRUE(rules.SetCell(h2, R::fc_Live, QStringLiteral("1.50"), message));
  // An empty text is refused here: a heading factor must be above 0, whereas a combination factor
  // may be left empty.
  for (const char* bad : {"abc", "-1.2", "0", "nan", "inf", ""}) {
    EXPECT_FALSE(rules.SetCell(h2, R::fc_Live, QLatin1String(bad), message)) << bad;
    EXPECT_EQ(message, "The value entered must be greater than 0.") << bad;
    EXPECT_DOUBLE_EQ(h2->lSStrength()->liveLoad(), 1.5) << bad;
  }
  EXPECT_EQ(rules.CellText(h2, R::fc_Live), "1.50");
  ASSERT_TRUE(rules.SetCell(h2, R::fc_K1Joint, QStringLiteral("0.94"), message));
  EXPECT_DOUBLE_EQ(h2->lSStrength()->k1Joint(), 0.94);
  EXPECT_FALSE(rules.SetCell(h2, R::fc_K1Beam, QStringLiteral("nan"), message));

  ASSERT_TRUE(rules.SetCell(h2, R::fc_Ratio, QStringLiteral("2000"), message));
  EXPECT_DOUBLE_EQ(h2->headingData.DeflRatio, 2000);
  for (const char* bad : {"2001", "1e308", "-1", "nan", "abc"}) {
    EXPECT_FALSE(rules.SetCell(h2, R::fc_Ratio, QLatin1String(bad), message)) << bad;
    EXPECT_EQ(message, "The value for Deflection Ratio must be between 0 and 2000.") << bad;
  }
  EXPECT_DOUBLE_EQ(h2->headingData.DeflRatio, 2000);
  // The ratio is rounded to the nearest whole number, not cut off: 249.6 gives 250, not 249.
  ASSERT_TRUE(rules.SetCell(h2, R::fc_Ratio, QStringLiteral("249.6"), message));
  EXPECT_DOUBLE_EQ(h2->headingData.DeflRatio, 250) << "a whole number";

  // Two rules apply in turn. Zero and infinity fail the first, a finite number above 0; 300.5
  // passes that and fails the range, while 300 itself is allowed. The last row also shows that a
  // good value clears the message left by the one before it.
  const struct {
    const char* text;
    bool ok;
    const char* message;
  } limits[] = {{"300", true, ""},
                {"0", false, "The value entered must be greater than 0."},
                {"inf", false, "The value entered must be greater than 0."},
                {"300.5", false, "The value for Deflection Limit must be between 0 and 300."},
                {"12.5", true, ""}};
  for (const auto& row : limits) {
    EXPECT_EQ(rules.SetCell(h2, R::fc_Limit, QLatin1String(row.text), message), row.ok) << row.text;
    EXPECT_EQ(message, row.message) << row.text;
  }
  EXPECT_DOUBLE_EQ(h2->headingData.DeflLimit, 12.5);
  EXPECT_FALSE(rules.SetCell(h2, R::fc_LimitCan, QStringLiteral("1e308"), message));
  EXPECT_EQ(message, "The value for Deflection limit for cantilever must be between 0 and 300.");
  // The case chosen decides which factors a cell writes.
  rules.setDesignCase(CompDesignCase::WorkingStress);
  ASSERT_TRUE(rules.SetCell(h2, R::fc_Dead, QStringLiteral("1.1"), message));
  EXPECT_DOUBLE_EQ(h2->workingStress()->deadLoad(), 1.1);
  EXPECT_DOUBLE_EQ(h2->lSStrength()->deadLoad(), 1.2);
}

// Goes through the columns one by one and works out the expected answer for each, so a new column
// is tested as well. Heading 1 opens its K1 and deflection columns; heading 2 opens all but the
// gaps, the case, the prefix and the colour.
TEST_F(CompCombinationRulesTest, HeadingOneEditsOnlyItsK1AndDeflectionValues) {
  const VeskCompLoadCombinationFactorsClass* h1 = Heading(1);
  const VeskCompLoadCombinationFactorsClass* h2 = Heading(2);
  for (int c = 0; c < R::fc_Count; ++c) {
    const bool one = c == R::fc_K1Beam || c == R::fc_K1Joint || R::IsDeflectionColumn(c);
    const bool other = !R::IsGap(c) && c != R::fc_Case && c != R::fc_Prefix && c != R::fc_Color;
    EXPECT_EQ(R::CellEditable(h1, c), one) << c;
    EXPECT_EQ(R::CellEditable(h2, c), other) << c;
    EXPECT_FALSE(R::CellEditable(nullptr, c)) << c;
  }
  // The text of a cell can be read without a library, so null is passed here.
  R rules(b1, nullptr);
  EXPECT_EQ(rules.CellText(h1, R::fc_Prefix), "");
  EXPECT_EQ(rules.CellText(h1, R::fc_Live), "") << "no live factor on combination 1";
  EXPECT_EQ(rules.CellText(h2, R::fc_Prefix), "DL + ");
  EXPECT_EQ(rules.CellText(h2, R::fc_Case), "C.Case 2");
}

TEST_F(CompCombinationRulesTest, DefaultResetsAHeadingByItsNumber) {
  VeskCompLoadCombinationFactorsClass* h7 = Heading(7);
  // Sets each value away from its default first, so that a field missed by the reset would show.
  h7->setName(QStringLiteral("Floor live"));
  h7->setDeflLimit(20);
  h7->setDeflRatio(250);
  h7->setDeflLimitCan(5);
  h7->setApplyToOther(false);
  h7->setModifyByPitch(true);
  // The defaults depend on the heading's number: heading 7 returns to "BC7" with 9, 360 and 9,
  // while heading 1 below returns to "DL" with 12.5, 300 and 12.5.
  R::ResetToDefault(h7);
  EXPECT_EQ(h7->name(), "BC7");
  EXPECT_DOUBLE_EQ(h7->headingData.DeflLimit, 9);
  EXPECT_DOUBLE_EQ(h7->headingData.DeflRatio, 360);
  EXPECT_DOUBLE_EQ(h7->headingData.DeflLimitCan, 9);
  EXPECT_TRUE(h7->applyToOther());
  EXPECT_FALSE(h7->modifyByPitch());
  VeskCompLoadCombinationFactorsClass* h1 = Heading(1);
  h1->setName(QStringLiteral("Dead"));
  R::ResetToDefault(h1);
  EXPECT_EQ(h1->name(), "DL");
  EXPECT_DOUBLE_EQ(h1->lSStrength()->deadLoad(), 1.35);
  EXPECT_DOUBLE_EQ(h1->headingData.DeflLimit, 12.5);
  EXPECT_DOUBLE_EQ(h1->headingData.DeflRatio, 300);
  EXPECT_DOUBLE_EQ(h1->headingData.DeflLimitCan, 12.5);
}

TEST_F(CompCombinationRulesTest, TheHeadingListLeavesOutNamesAnotherHeadingUses) {
  model->setCommonDataCollection(std::make_unique<VeskCompCommonDataCollectionClass>(model));
  VeskCompCommonDataCollectionClass* library = model->compCommonDataCollection();
  ASSERT_TRUE(library);
  VeskCompLCFactorsCollectionClass* names = library->LCFactorsCollection();
  // The names are added out of order, with "Wind 10" ahead of "Wind 2". Plain text sorting would
  // keep those two that way round, while the list must put 2 before 10.
  for (const char* name : {"Wind 10", "Floor live", "Wind 2", "BC3"}) {
    VeskCompLoadCombinationFactorsClass* h = names->CreateAndAddLoadCombinationFactors();
    h->setName(QLatin1String(name));
    h->setDeflRatio(250);
    h->lSStrength()->setLiveLoad(1.2);
  }
  R rules(b1, library);
  EXPECT_EQ(rules.HeadingChoices(Heading(2)), (QStringList{"Floor live", "Wind 2", "Wind 10"}))
      << "BC3 is heading 3's; natural order";
  // A name is left out only when another heading has it, so heading 3 still finds its own "BC3".
  EXPECT_TRUE(rules.HeadingChoices(Heading(3)).contains(QStringLiteral("BC3")));
  // Name, ratio and factors are copied from the library, but the heading keeps its number 2, on
  // which its place among the combinations depends.
  ASSERT_TRUE(rules.ChooseHeading(Heading(2), QStringLiteral("Floor live")));
  EXPECT_EQ(Heading(2)->name(), "Floor live");
  EXPECT_EQ(Heading(2)->number(), 2);
  EXPECT_DOUBLE_EQ(Heading(2)->headingData.DeflRatio, 250);
  EXPECT_DOUBLE_EQ(Heading(2)->lSStrength()->liveLoad(), 1.2);
  EXPECT_FALSE(rules.HeadingChoices(Heading(4)).contains(QStringLiteral("Floor live")));
  // The setter applies the same rule as the list and returns false for a name in use, so a caller
  // that skips HeadingChoices cannot give two headings one name.
  EXPECT_FALSE(rules.ChooseHeading(Heading(4), QStringLiteral("Floor live")));
  EXPECT_FALSE(rules.ChooseHeading(Heading(1), QStringLiteral("Wind 2"))) << "heading 1 keeps its name";
}

}  // namespace
