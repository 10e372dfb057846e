// The span dialogs' rules without a window: the label ratio's range, an
// offset typed as an expression, the marks a span may link to, the end of
// one span on another and the end cuts of the angle and offset items.
#include <gtest/gtest.h>

#include <cmath>

#include "SpanDialogFixture.h"
#include "VeskCompMemberSpan.h"
#include "VeskDraftSpanRules.h"
#include "VeskPlane.h"

namespace draft_span_rules_test {

using namespace draft_span_rules;
using span_dialog_test::SpanJob;

TEST(DraftSpanRulesTest, TheLabelRatioReadsOnlyFiniteNumbersFromZeroToOne) {
  const TVeskNumberRule rule = LabelPositionRatioRule();
  EXPECT_EQ(rule.message, QStringLiteral("The value for Label position ratio must be between 0 and 1."));
  const struct {
    const char* text;
    bool accepted;
  } cases[] = {{"0", true}, {"1", true}, {"0,25", true}, {"1.5", false}, {"-0.1", false},
               {"nan", false}, {"inf", false}, {"", false}, {"0.5x", false}};
  for (const auto& c : cases) EXPECT_EQ(rule.Accepts(QLatin1String(c.text)), c.accepted) << c.text;
}

TEST(DraftSpanRulesTest, AnOffsetIsANumberOrAnExpressionThatWorksOut) {
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {{"150", 150}, {"100+50", 150}, {"-20", -20}, {"3600/4", 900},
               {"100+", std::nullopt}, {"", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
               {"1/0", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(OffsetOf(QLatin1String(c.text)), c.value) << c.text;
}

TEST(DraftSpanRulesTest, TheAngleItemsTurnTheEndNormalEitherWay) {
  const struct {
    EndAngleItem item;
    SphericalType normal;
  } cases[] = {{EndAngleItem::Alpha, {30, 0, 1}},
               {EndAngleItem::Beta, {0, 30, 1}},
               {EndAngleItem::OppositeAlpha, {-30, 0, 1}},
               {EndAngleItem::OppositeBeta, {0, -30, 1}}};
  for (const auto& c : cases) EXPECT_EQ(EndNormalFor(c.item, 30), c.normal) << int(c.item);
  EXPECT_EQ(EndNormalFor(EndAngleItem::Alpha, std::nan("")), (SphericalType{0, 0, 1}));
}

TEST(DraftSpanRulesTest, TheOffsetItemsCorrectByHalfTheRedWidthAtTheAngle) {
  // W = 90, a = 45: c = 90 x tan 45 / 2 = 45. o = 10.
  const struct {
    EndOffsetItem item;
    bool red;
    double length;
  } cases[] = {{EndOffsetItem::Offset, true, 10},           {EndOffsetItem::Offset, false, 10},
               {EndOffsetItem::OffsetPlusCorr, true, -35},  {EndOffsetItem::OffsetPlusCorr, false, 55},
               {EndOffsetItem::OffsetMinusCorr, true, 55},  {EndOffsetItem::OffsetMinusCorr, false, -35}};
  for (const auto& c : cases)
    EXPECT_NEAR(EndCutLength(c.item, c.red, 10, 45, 90), c.length, 1e-9) << int(c.item) << c.red;
  // A negative angle counts by its size: 90 x tan 30 / 2 = 25.98.
  EXPECT_NEAR(EndCutCorrection(-30, 90), 25.980762, 1e-6);
  // Square on (90 degrees) the tangent has no value: no correction, and never a value that is not a number.
  for (double angle : {90.0, -90.0, 270.0, std::nan(""), HUGE_VAL}) {
    EXPECT_EQ(EndCutCorrection(angle, 90), 0) << angle;
    EXPECT_TRUE(std::isfinite(EndCutLength(EndOffsetItem::OffsetPlusCorr, true, 10, angle, 90))) << angle;
  }
}

TEST(DraftSpanRulesTest, ATeeJoinsTheRedJEndOnlyAndItsCutIsTheJCut) {
  SpanJob p;
  EXPECT_EQ(JoinedEndOf(*p.red, *p.blue), JoinedEnd::J);
  EXPECT_EQ(JoinedEndOf(*p.blue, *p.red), JoinedEnd::None) << "the bearer's ends are free";
  EXPECT_EQ(JoinedCut(*p.red, JoinedEnd::J), p.red->JCuttingPlane());
  EXPECT_EQ(JoinedCut(*p.red, JoinedEnd::None), nullptr);
  // An L: the bearer's I end 0.5 mm off the joist's J end still joins.
  VeskDraftSpanClass* l = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1500.5f, 0, 0}, {4000, 0, 0}, true));
  EXPECT_EQ(JoinedEndOf(*l, *p.red), JoinedEnd::I);
  VeskDraftSpanClass* off = p.plan->CreateAndAddDraftSpan(bracing_test::DrawnLine({1502, 0, 0}, {4000, 0, 0}, true));
  EXPECT_EQ(JoinedEndOf(*off, *p.red), JoinedEnd::None) << "2 mm away";
}

TEST(DraftSpanRulesTest, ASpanLinksToPlanMarksNotListingItAndADesignedOneOnlyToItsOwn) {
  SpanJob p;
  VeskCompMemberClass* b1 = p.AddMark(QStringLiteral("B1"));
  VeskCompMemberClass* frame = p.AddMark(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* b2 = p.AddMark(QStringLiteral("B2"), mt_CompDraftAltGeo);
  VeskCompMemberClass* designs = p.AddMark(QStringLiteral("B3"));
  designs->setSpanList(p.red->name().toUpper());  // names compare without case
  EXPECT_EQ(LinkableMarks(*p.red), (QList<VeskCompMemberClass*>{b1, b2})) << "not the frame mark, not B3";
  EXPECT_TRUE(LinkableMarks(*p.blue).contains(designs));
  EXPECT_FALSE(LinkableMarks(*p.blue).contains(frame));
  ASSERT_EQ(b1->numberOfMemberSpans(), 1);
  EXPECT_EQ(MarkSpans(*p.red, b1), (QList<VeskCompMemberSpanClass*>{b1->GetMemberSpan(1)}));
  EXPECT_TRUE(MarkSpans(*p.red, nullptr).isEmpty());

  p.red->setIsDesigned(true);
  EXPECT_EQ(LinkableMarks(*p.red), (QList<VeskCompMemberClass*>{designs}));
  EXPECT_EQ(MarkSpans(*p.red, designs), (QList<VeskCompMemberSpanClass*>{designs->GetMemberSpan(1)}));
}

}  // namespace draft_span_rules_test
