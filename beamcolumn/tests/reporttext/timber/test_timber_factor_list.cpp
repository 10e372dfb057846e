// The modification-factor list of the F17 beam at midspan (limit state,
// k1 0.8, k4 = k6 = k9 = 1, k12 = 1.5 - 0.05 x 0.98 x 13.95 = 0.8165,
// phi 0.85 of category 2).
#include "TimberTextTestSupport.h"

#include "CheckPointCombinationData.h"
#include "TimberFactorList.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskMessages.h"

namespace timber_factor_list_test {

using timber_text_test::TimberTextTest;

class TimberFactorListTest : public TimberTextTest {};

TEST_F(TimberFactorListTest, LimitStateBendingListsItsFactorsInOrder) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  const double k = DrawKlist(rc, *beam->member, settings, lat_XAxis, *p, at_Moment, 1, cft_None, 0, 0, false);
  const auto t = Texts();
  ASSERT_GE(t.size(), 7u) << All();
  EXPECT_EQ(t[0], QStringLiteral("k 1  = 0.80"));
  EXPECT_EQ(t[1], QStringLiteral("k 4  = 1.00"));
  EXPECT_EQ(t[2], QStringLiteral("k 6  = 1.00"));
  EXPECT_EQ(t[3], QStringLiteral("k 9  = 1.00"));
  EXPECT_EQ(t[4], QStringLiteral("k 12b  = 0.82"));
  EXPECT_TRUE(Has(QStringLiteral("Cap Fact \u00D8 = 0.85"))) << All();
  // k12 is not 1: "kbx" in place of "Design k", the engine's product 0.8 x 0.8165.
  EXPECT_TRUE(Has(QStringLiteral("kbx = 0.65"))) << All();
  EXPECT_FALSE(Has(QStringLiteral("Design k = 0.56"))) << All();
  // phi k1 k12 = 0.85 x 0.8 x 0.8165 = 0.555.
  EXPECT_NEAR(k, 0.85 * 0.8 * 0.8165, 5e-4);
  EXPECT_EQ(rc.rect.p_Tab, 0);
  EXPECT_EQ(rc.rect.Left, 50);  // running text: the caller goes on below
  // The list is drawn at 80 % of the font, indented five widths of "H".
  const QFont small = [&] { QFont f = canvas.font(); f.setPixelSize(16); return f; }();
  EXPECT_NEAR(Lines()[0].x, 50 + 5 * QFontMetricsF(small, &device).horizontalAdvance(QStringLiteral("H")), 3);
}

TEST_F(TimberFactorListTest, NewZealandBendingListsItsFactorsUnderItsOwnNumbers) {
  const VeskCompCheckPointClass* p = Design(true);
  ASSERT_TRUE(p);
  DrawKlist(rc, *beam->member, settings, lat_XAxis, *p, at_Moment, 1, cft_None, 0, 0, false);
  // Slots 2 and 3 (k4, k6) have no NZ label and are left out; k9 and k12
  // print as k5 and k8: the list does not stop at k1.
  const auto t = Texts();
  ASSERT_GE(t.size(), 3u) << All();
  EXPECT_EQ(t[0], QStringLiteral("k 1  = 0.80"));
  EXPECT_EQ(t[1], QStringLiteral("k 5  = 1.00"));
  EXPECT_EQ(t[2], QStringLiteral("k 8b  = 0.82"));
}

TEST_F(TimberFactorListTest, KindsWithoutFactorsDrawNothingAndAskNothing) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  VeskHeadlessMessages().clear();
  for (ActionTypeSet a : {at_ShearAndBending, at_PointLoadBearing, at_WebBuckle, at_StaticDeflection}) {
    const TVeskRect before = rc.rect;
    EXPECT_EQ(DrawKlist(rc, *beam->member, settings, lat_XAxis, *p, a, 1, cft_None, 0, 0, false), 0.0);
    EXPECT_EQ(rc.rect.Top, before.Top);
  }
  EXPECT_TRUE(Texts().empty()) << All();
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST_F(TimberFactorListTest, AZeroFactorPrintsZeroAndTheEngineHaltText) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  p->spanMaterialData->SetK(1, 6, 0.0);
  DrawKlist(rc, *beam->member, settings, lat_XAxis, *p, at_Moment, 1, cft_None, 0, 0, false);
  EXPECT_TRUE(Has(QStringLiteral("k 6  = 0.00"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("k6 was calculated or entered as 0 for LCC = 1"))) << All();
  const auto* line = LineWith(QStringLiteral("k6 was calculated"));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->colour, report_test::AsQColor(kReportBlue));
}

TEST_F(TimberFactorListTest, SideColumnLeavesTheCursorBesideTheList) {
  const VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  const int top = rc.rect.Top;
  DrawKlist(rc, *beam->member, settings, lat_XAxis, *p, at_SupportBearing, 1, cft_None, 1.1, 0.7, true);
  // Support bearing lists k1, k4, k6 and k7 only; k7 is the caller's.
  EXPECT_TRUE(Has(QStringLiteral("k 7  = 1.10"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("Design k = 0.56"))) << All();  // 0.7 x phi_p 0.8 = 0.56
  EXPECT_EQ(rc.rect.Top, top);
  EXPECT_GT(rc.rect.Left, 50);
  EXPECT_EQ(rc.rect.Right, 0);
  EXPECT_EQ(rc.rect.p_Tab, 0);
}

}  // namespace timber_factor_list_test
