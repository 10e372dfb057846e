// The conventions every calculation-detail writer shares: number texts,
// alignment columns that outlive a block, indents in widths of "H", side
// by side columns, the crossing-member block and the short-term shear
// deflection.
#include <gtest/gtest.h>

#include <QLocale>

#include "../report/ReportTestSupport.h"
#include "../engine/axis/AxisTestSupport.h"
#include "CalcDetailText.h"
#include "CrossingData.h"
#include "InternalActions.h"
#include "InternalActionsLoadCaseCombinationData.h"
#include "InternalActionsLoadCaseData.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskTextUtils.h"

namespace calc_detail_text_test {

using report_test::ReportTest;

// The halves are true ties, since 0.125, 0.375, 2.5 and 3.5 are exact in binary: 37.5 hundredths
// go to the even 38, 2.5 to 2 and 3.5 to 4.
TEST(CalcDetailNumbers, DecimalsHalvesToEvenAndGeneralForm) {
  struct Case {
    // Decimals for a value under the threshold and for one at or past it. In the last two rows
    // both are 0, so the threshold makes no difference there.
    int below, above;
    double threshold, value;
    const char* text;
  } const cases[] = {
      {2, 1, 10, 9.996, "10.00"},  // below 10 before rounding: 2 decimals
      {2, 1, 10, 10.04, "10.0"},
      {2, 1, 10, -0.125, "-0.12"},  // -12.5 to even: -12
      {2, 1, 10, 0.375, "0.38"},
      {0, 0, 0, 2.5, "2"},
      {0, 0, 0, 3.5, "4"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFloatDecimals(c.below, c.above, c.value, c.threshold), QString::fromLatin1(c.text)) << c.value;
  // The general form: shortest text that reads back, "." in every locale.
  const QLocale saved;
  // German writes a decimal comma, so a text built through the default locale would read "0,85"
  // and fail below.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(GeneralNumberText(240), QStringLiteral("240"));
  EXPECT_EQ(GeneralNumberText(0.85), QStringLiteral("0.85"));
  // The text stops at 15 significant digits, so the last 6 of 2/3 rounds up to 7.
  EXPECT_EQ(GeneralNumberText(2.0 / 3.0), QStringLiteral("0.666666666666667"));
  EXPECT_EQ(GeneralNumberText(1e20), QStringLiteral("1e+20"));
  // The default locale belongs to the whole process and would leak into later tests. A failed
  // EXPECT does not leave the test, so this line is still reached.
  QLocale::setDefault(saved);
  EXPECT_EQ(TwoDecimalsBelowText(9.994, 10), QStringLiteral("9.99"));
  EXPECT_EQ(TwoDecimalsBelowText(10.04, 10), QStringLiteral("10.0"));
}

class CalcDetailCursorTest : public ReportTest {};

TEST_F(CalcDetailCursorTest, AnEqualsColumnSetInOneBlockHoldsInTheNext) {
  DrawReportLine(rc, QStringLiteral("Plain = 1"), QStringLiteral("="));  // no column yet: drawn plainly
  const int plainX = Lines().back().x;
  EXPECT_EQ(plainX, 50);
  // Stores the column on the cursor without drawing, which is why three lines are counted below
  // and not four.
  SetEqualsColumn(rc, QStringLiteral("A much longer label = "));
  DrawReportLine(rc, QStringLiteral("x = 2"), QStringLiteral("="));
  // The next block starts lower on the same page; its "=" lines line up.
  rc.rect.Top += 200;
  // Only Top has moved, so the left edge is still 50 and the stored column still applies.
  DrawReportLine(rc, QStringLiteral("yy = 3"), QStringLiteral("="));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // The column is the left edge of the "=" itself: the blank before the sign counts, the sign and
  // the blank after it do not.
  const int column = 50 + Width(QStringLiteral("A much longer label "));
  // The start of the line plus the width of the text before its "=" is where the sign lands. The
  // shorter label therefore has to start further right.
  EXPECT_NEAR(lines[1].x + Width(QStringLiteral("x ")), column, 2);
  EXPECT_NEAR(lines[2].x + Width(QStringLiteral("yy ")), column, 2);
  // A "=" line without "=" is drawn plainly.
  DrawReportLine(rc, QStringLiteral("no sign"), QStringLiteral("="));
  EXPECT_EQ(Lines().back().x, 50);
}

TEST_F(CalcDetailCursorTest, NegativeTabIndentsByWidthsOfH) {
  rc.rect.p_Tab = -2;
  DrawReportLine(rc, QStringLiteral("indented"));
  // The tab stays on the cursor after a line is drawn, so it has to be set back to 0 by hand.
  rc.rect.p_Tab = 0;
  DrawReportLine(rc, QStringLiteral("back"));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NEAR(lines[0].x, 50 + 2 * Width(QStringLiteral("H")), 1);
  EXPECT_EQ(lines[1].x, 50);
}

TEST_F(CalcDetailCursorTest, ColumnsMergeAndStartBesideEachOther) {
  TVeskRect a, b, block;
  a.Create(10, 20, 300, 90);
  b.Create(10, 20, 200, 150);
  // The first rectangle grows to cover both: Right 300 is its own, Bottom 150 comes from the
  // second.
  MergeReportExtent(a, b);
  EXPECT_EQ(a.Right, 300);
  EXPECT_EQ(a.Bottom, 150);
  EXPECT_EQ(a.Left, 10);
  EXPECT_EQ(a.Top, 20);
  block.Create(10, 40, 0, 0);
  // The new column takes its top from the block and its left from the old right edge plus a gap.
  // Right and Bottom go back to 0, so the extent of the previous column does not carry over.
  StartNextReportColumn(a, block, canvas, 1.2);
  EXPECT_EQ(a.Top, 40);
  // 300 is the right edge before the call, which has cleared it by now. The gap is truncated after
  // scaling: an "H" 11 wide gives 13.2, so 13.
  EXPECT_EQ(a.Left, 300 + int(std::trunc(canvas.TextWidth(QStringLiteral("H")) * 1.2)));
  EXPECT_EQ(a.Right, 0);
  EXPECT_EQ(a.Bottom, 0);
}

class CrossingMemberTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
    member = VeskCompMemberClass::CreateMember(&job);
    member->CreateAndAddMemberSpan(true, axis_test::OnAxis(0), axis_test::OnAxis(3000));
    crossing = member->GetMemberSpan(1)->crossingData();
  }
  // Declared before the member, so it is destroyed after the member that was given its address.
  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<VeskCompMemberClass> member;
  CrossingDataClass* crossing = nullptr;
};

TEST_F(CrossingMemberTest, ConcreteWithoutModulusDrawsOnlyItsHeading) {
  ASSERT_TRUE(crossing);
  crossing->setSpanMaterialType(smt_Concrete);
  crossing->setUseModulas(false);
  WriteCrossingMemberProperties(rc, *member, crossing);
  // Comparing the whole list also proves that no property line follows the heading.
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("Crossing Member Properties")});
  EXPECT_TRUE(Lines()[0].bold);
}

TEST_F(CrossingMemberTest, TimberAsWideAsItsSpacingIsFlooring) {
  ASSERT_TRUE(crossing);
  crossing->setSpanMaterialType(smt_Timber);
  crossing->setUseModulas(true);
  crossing->setModulas(10000);
  crossing->setWidth(450);
  crossing->setSpacing(450);
  crossing->setDepth(19);
  WriteCrossingMemberProperties(rc, *member, crossing);
  // The second column starts level with the first, so its lines share baselines.
  const auto texts = Texts();
  // Looks inside each line, because texts of both columns on one baseline are joined into one.
  const auto has = [&](const QString& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const QString& l) { return l.contains(t); });
  };
  EXPECT_TRUE(has(QStringLiteral("applied as sheet or T&G flooring")));
  EXPECT_TRUE(has(QStringLiteral("Modulas = 10000 MPa")));
  EXPECT_TRUE(has(QStringLiteral("Depth = 19mm")));
  for (const QString& t : texts) {
    EXPECT_FALSE(t.startsWith(QStringLiteral("Spacing = "))) << t.toStdString();
    EXPECT_FALSE(t.startsWith(QStringLiteral("Width = "))) << t.toStdString();
  }
  // Not flooring: the spacing and width lines follow in the second column.
  rc.rect.Top += 300;
  // 45 wide at a spacing of 450 leaves gaps, so the same timber is no longer a sheet.
  crossing->setWidth(45);
  WriteCrossingMemberProperties(rc, *member, crossing);
  // Nothing was cleared, so this holds both drawings. "Width = 45mm" can still come only from the
  // second, as the first had a width of 450.
  const auto again = Texts();
  const auto hasAgain = [&](const QString& t) {
    return std::any_of(again.begin(), again.end(), [&](const QString& l) { return l.contains(t); });
  };
  EXPECT_TRUE(hasAgain(QStringLiteral("Spacing = 450mm")));
  EXPECT_TRUE(hasAgain(QStringLiteral("Width = 45mm")));
}

// Shear deflections of two cases at midspan: dead (creep 2) 1.5 mm and
// live (creep 1) 0.8 mm, service factors 1: the short-term part is 0.8 mm.
class ShearDeflectionTest : public axis_test::AxisTest {};

TEST_F(ShearDeflectionTest, OnlyCasesThatDoNotCreepCount) {
  axis_test::AxisMemberFixture f(&job, {0, 3600}, {mst_Pin, mst_Pin}, smt_Timber);
  f.member->compData.MarkDesignMethod = dmt_LimitState;
  f.data()->LCCollection()->setMarkDesignMethod(dmt_LimitState);
  f.AddCase({"U", "1", "0"});
  f.AddCase({"U", "2", "0"});
  VeskCompLoadCombinationDataClass* comb = f.data()->LCCollection()->GetLoadCombination(1);
  comb->setAppliedAxis(true);
  // The service factors are set, not the strength ones, because deflection is a serviceability
  // check.
  comb->LSServiceCombFactors()->GetCombinationFact(1)->setFact(1.0);
  comb->LSServiceCombFactors()->GetCombinationFact(2)->setFact(1.0);
  auto* p = static_cast<VeskCompCheckPointClass*>(f.data()->CreateAndAddCheckPoint(false));
  p->pointData.Distance = 1800;
  p->pointData.SpanIndex = 1;
  p->UpdateCombinationDataList(f.data()->LCCollection()->numberOfLoadCombinations(), nullptr);
  p->UpdateLoadCaseDataList(2);
  p->spanMaterialData = f.data()->GetSpanMaterialData(1);
  InternalActionsClass* d = p->SetInternalAction(at_Deflect);
  const double shear[] = {1.5, 0.8};
  for (int lc = 1; lc <= 2; ++lc) {
    // Stops the test if a record is missing, since the next line dereferences it. Cases count from
    // 1, the array from 0.
    ASSERT_TRUE(d->GetLoadCaseData(lc) && d->GetLoadCaseData(lc)->GetCombinationData(1));
    d->GetLoadCaseData(lc)->GetCombinationData(1)->setShearDef(shear[lc - 1]);
  }
  // Sets the creep factors of both cases on span 1 at every call, so no result depends on the
  // calls before it.
  const auto creep = [&](double dead, double live) {
    f.data()->LCCollection()->GetLoadCase(1)->UpdateSpanData(1)->setCreep(dead);
    f.data()->LCCollection()->GetLoadCase(2)->UpdateSpanData(1)->setCreep(live);
    return GetLiveLoadShearDeflection(*f.member, *p, *f.data(), 1);
  };
  EXPECT_NEAR(creep(2.0, 1.0), 0.8, 1e-12);
  // With neither case creeping both parts count: 1.5 + 0.8 = 2.3 mm.
  EXPECT_NEAR(creep(1.0, 1.0), 2.3, 1e-12);
  EXPECT_EQ(creep(2.0, 1.5), 0.0);  // every case creeps
}

}  // namespace calc_detail_text_test
