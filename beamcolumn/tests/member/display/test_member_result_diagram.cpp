// The result diagram of a 4000 mm beam with its X results filled by hand:
// which combinations it draws, its caption, the ratio line and critical
// point of a single combination, and the picked check point.
#include <gtest/gtest.h>

#include "../../engine/driver/DriverTestSupport.h"
#include "../core/MemberCoreTestSupport.h"
#include "CalculationCombinationData.h"
#include "CriticalValues.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberPictureTestSupport.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompSystemData.h"

namespace {

const QColor kCriticalRed(255, 0, 0);
const QColor kPickedGreen(0, 128, 0);

class ResultDiagramTest : public driver_test::DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    ASSERT_TRUE(geometry_test::GuiApplication());
    Build({0, 4000});
    Apply(X(), 1);
    Apply(X(), 2, 1.5);
    // 5 kN/m on 4 m: M(x) = w x (L - x) / 2, 10 kNm at mid-span; V(x) = w (L/2 - x), 10 kN at the ends.
    for (int i = 0; i <= 10; ++i) {
      const double x = 0.4 * i;  // m
      const double m = 5 * x * (4 - x) / 2, v = 5 * (2 - x);
      VeskCompCheckPointClass* p = Point(1000 * x);
      for (int c : {1, 2}) {
        p->SetInternalAction(at_Moment)->GetCombinationData(c)->setResultValue(m * (c == 2 ? 1.5 : 1));
        p->SetInternalAction(at_Shear)->GetCombinationData(c)->setResultValue(v);
        p->SetInternalAction(at_Deflect)->GetCombinationData(c)->setResultValue(-m);
      }
    }
    // Combination 1's governing moment: ratio 0.52 at 2000.
    CriticalValuesClass* cv = X().GetCombinationData(1)->GetCriticalValues(at_Moment);
    ASSERT_NE(cv, nullptr);
    cv->setCheckRatio(0.52);
    cv->criticalData.Location = 2000;
    engine.hasCritical = true;
    engine.criticalDistance = 2000;
    member->compData.CheckPointX = -1;
  }
  void Draw(const QSet<int>& set, ActionTypeSet type) {
    picture.Paint(TVeskRectF{-500, 2000, 4500, -2000}, [&](TVeskPaintBox& pb) {
      member->DrawResultsToPaintBox(pb, &settings, lat_XAxis, set, type, nullptr, 100);
    });
  }

  member_core_test::RecordingEngine engine;
  member_core_test::EngineScope scope{&engine};
  VeskSystemDataClass settings{nullptr};
  member_picture_test::Picture picture;
};

TEST_F(ResultDiagramTest, WhichCombinationsGetARatioLineAndACriticalPoint) {
  struct Case {
    QSet<int> set;
    bool anything, ratioLine;
  };
  for (const Case& c : {Case{{}, false, false},      // nothing asked, nothing drawn
                        Case{{1}, true, true},        // one combination
                        Case{{1, 2}, true, false},    // two: no single ratio
                        Case{{16}, true, false},      // "all" is never a single one
                        Case{{2, 16}, true, false}}) {
    Draw(c.set, at_Moment);
    SCOPED_TRACE(testing::Message() << "set of " << c.set.size());
    EXPECT_EQ(!picture.DrewNothing(), c.anything);
    EXPECT_EQ(picture.HasText(QStringLiteral("Moment (kN.m)")), c.anything);
    EXPECT_EQ(picture.AnyTextContains(QStringLiteral("f/F = ")), c.ratioLine);
    EXPECT_EQ(picture.LinesOfColour(kCriticalRed) > 0, c.ratioLine);
  }
  Draw({1}, at_Moment);
  const QString ratio = settings.stressRatioRound()->GetString(0.52);
  const QString at = settings.distanceRound()->GetString(2000);
  EXPECT_TRUE(picture.HasText(QStringLiteral("f/F = ") + ratio + QStringLiteral(" @ ") + at)) << picture.Texts().join('|').toStdString();
  // The 10 kNm peak is labelled with the opposite sign.
  EXPECT_TRUE(picture.HasText(settings.momentRound()->GetString(-10.0) + QStringLiteral(" kNm")))
      << picture.Texts().join('|').toStdString();
}

// The shear has actions but no check ratio (as a concrete span's shear,
// whose check is not made): its line says so, never "f/F = 0.00 @ 0.0".
TEST_F(ResultDiagramTest, ACheckNotMadeReadsNotChecked) {
  Draw({1}, at_Shear);
  EXPECT_TRUE(picture.HasText(QStringLiteral("f/F not checked"))) << picture.Texts().join('|').toStdString();
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("f/F = ")));
}

TEST_F(ResultDiagramTest, CaptionsCarryAUnitOnlyWhereTheTypeHasOne) {
  for (const auto& [type, caption] : {std::pair{at_Shear, "Shear (kN)"}, std::pair{at_Deflect, "Deflection (mm)"},
                                      std::pair{at_BiAxial, "BiAxial"}, std::pair{at_Dynamic, "Dynamic Response (Hz)"}}) {
    Draw({1}, type);
    EXPECT_TRUE(picture.HasText(QString::fromLatin1(caption))) << caption;
  }
  Draw({1}, at_BiAxial);
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("BiAxial (")));
}

TEST_F(ResultDiagramTest, DeflectionRatioLineShowsTheGreekLettersAndTheMagnification) {
  settings.compSystemData()->compData.DeflectionDiagramToFit = true;
  // Checked: delta over its limit 0.40.
  X().GetCombinationData(1)->GetCriticalValues(at_Deflect)->setCheckRatio(0.40);
  Draw({1}, at_Deflect);
  // Fitted: s = the vertical ratio 100, n = 1200 x 100 / 600 = 200.
  EXPECT_TRUE(picture.AnyTextContains(QStringLiteral("\u03b4/\u0394 = ")));
  EXPECT_TRUE(picture.Texts().join(QString()).contains(QStringLiteral("( x200)"))) << picture.Texts().join('|').toStdString();
}

TEST_F(ResultDiagramTest, AnAnalyseLoadsOnlyMemberDrawsNoDeflectionAndSaysSoElsewhere) {
  member->compData.AnalyseLoadsOnly = true;
  Draw({1}, at_Deflect);
  EXPECT_TRUE(picture.DrewNothing());
  Draw({1}, at_Moment);
  EXPECT_TRUE(picture.HasText(QStringLiteral("Analyse loads only")));
  EXPECT_FALSE(picture.AnyTextContains(QStringLiteral("f/F")));
}

TEST_F(ResultDiagramTest, APickedCheckPointIsMarkedOnlyOnTheMember) {
  Draw({1}, at_Shear);
  EXPECT_EQ(picture.LinesOfColour(kPickedGreen), 0);  // -1: none picked
  member->compData.CheckPointX = 1200;
  Draw({1}, at_Shear);
  EXPECT_EQ(picture.LinesOfColour(kPickedGreen), 1);
  EXPECT_TRUE(picture.HasText(settings.distanceRound()->GetString(1200) + QStringLiteral(" mm")));
  // V(1.2) = 5 x (2 - 1.2) = 4 kN.
  EXPECT_TRUE(picture.HasText(settings.forceRound()->GetString(4.0) + QStringLiteral(" kN")))
      << picture.Texts().join('|').toStdString();
  member->compData.CheckPointX = 4001;  // beyond the member
  Draw({1}, at_Shear);
  EXPECT_EQ(picture.LinesOfColour(kPickedGreen), 0);
}

TEST_F(ResultDiagramTest, PrintedInBlackAndWhiteTheMarksAreBlack) {
  settings.systemData.PrintToPrinter = true;
  settings.systemData.PrintColor = false;
  member->compData.CheckPointX = 1000;
  Draw({1}, at_Moment);
  EXPECT_EQ(picture.LinesOfColour(kCriticalRed), 0);
  EXPECT_EQ(picture.LinesOfColour(kPickedGreen), 0);
  EXPECT_TRUE(picture.AnyTextContains(QStringLiteral("f/F = ")));
}

}  // namespace
