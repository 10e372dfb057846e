// The working of the timber checks on the designed F17 beam and on edited
// copies of its records: shear area, S1 equations, the k12 formula, notch
// geometry, fasteners and load sharing.
#include "TimberTextTestSupport.h"

#include "CalcReaction.h"
#include "CheckPointCombinationData.h"
#include "CombCalcReactionData.h"
#include "ComplexCombinationData.h"
#include "LoadReduction.h"
#include "LoadReductionData.h"
#include "LoadDistributionText.h"
#include "ReactionBearingData.h"
#include "SpanMaterialData.h"
#include "TimberBearingTexts.h"
#include "TimberMemberTexts.h"
#include "TimberNotchText.h"
#include "TimberStabilityText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompFastener.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"

namespace timber_check_texts_test {

using timber_text_test::TimberTextTest;

class TimberCheckTextsTest : public TimberTextTest {};

TEST_F(TimberCheckTextsTest, ShearAreaIsTwoThirdsOfTheSectionForEachPiece) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  VeskCompCheckPointClass* q = beam->At(600);  // 600 > 1.5 x 240 from the support: checked
  ASSERT_TRUE(q);
  q->GetCombinationData(1)->combData.CheckShear = true;
  q->spanMaterialData->basicData.CSA = 4050;
  q->spanMaterialData->basicData.NumberOf = 2;
  EXPECT_TRUE(WriteTimberShearText(rc, Context(*q), 0.6, 7.2, 0));
  // AS 1720.1 Cl 3.2.5: As = 2/3 x 4050 x 2 pieces = 5400 mm2 (not 2700).
  EXPECT_TRUE(Has(QStringLiteral("Now, As = 2/3 x CSA x Noff = 2/3 x 4050 x 2 = 5400 mm2"))) << All();
}

// The allowable shear force line names each factor and the values it
// multiplies, and they work out to its result to the printed digits.
// F17, 45 x 240, one piece: As = 2/3 x 10800 = 7200 mm2; phi Vd = 0.85 x
// 0.8 x 1 x 1 x 3.6 x 7200 / 1000 = 17.63 kN (phi 0.85, k1 0.8, k4 = k6 = 1).
TEST_F(TimberCheckTextsTest, TheShearCapacityLineWorksOutToItsResult) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  VeskCompCheckPointClass* q = beam->At(600);
  ASSERT_TRUE(q);
  ASSERT_TRUE(q->GetCombinationData(1)->combData.CheckShear);
  EXPECT_TRUE(WriteTimberShearText(rc, Context(*q), 0.68, 7.2, 0));
  EXPECT_TRUE(Has(QStringLiteral("Now, As = 2/3 x CSA x Noff = 2/3 x 10800 x 1 = 7200 mm2"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("Allowable shear force = \u00D8 k1 k4 k6 F's As"))) << All();
  QString working;
  for (const QString& t : Texts())
    if (t.startsWith(QStringLiteral("= ")) && t.endsWith(QStringLiteral(" kN"))) working = t;
  ASSERT_FALSE(working.isEmpty()) << All();
  // "= a x b x ... x As/1000 = R kN"
  const QStringList sides = working.mid(2, working.size() - 5).split(QStringLiteral(" = "));
  ASSERT_EQ(sides.size(), 2) << working.toStdString();
  QString product = sides[0];
  ASSERT_TRUE(product.endsWith(QStringLiteral("/1000")));
  product.chop(5);
  double value = 1;
  for (const QString& f : product.split(QStringLiteral(" x "))) value *= f.toDouble();
  value /= 1000;
  const QString printed = sides[1];
  const qsizetype dot = printed.indexOf(QLatin1Char('.'));
  const int digits = dot < 0 ? 0 : int(printed.size() - dot - 1);
  EXPECT_EQ(QString::number(value, 'f', digits), printed) << working.toStdString();
  EXPECT_NEAR(printed.toDouble(), 17.63, 0.05) << working.toStdString();
  EXPECT_TRUE(product.startsWith(QStringLiteral("0.85 x 0.8 x 1 x 1 x 3.6 x 7200"))) << working.toStdString();
}

TEST_F(TimberCheckTextsTest, ShearNotCheckedNearASupport) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  p->GetCombinationData(1)->combData.CheckShear = false;
  EXPECT_TRUE(WriteTimberShearText(rc, Context(*p), 0.6, 0, 0));
  EXPECT_TRUE(Has(QStringLiteral("Shear not checked at this location"))) << All();
  for (const QString& t : Texts()) EXPECT_FALSE(t.contains(QStringLiteral("Stress ratio"))) << t.toStdString();
}

TEST_F(TimberCheckTextsTest, BendingPrintsTheS1EquationOfItsRestraint) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  p->spanMaterialData->basicData.Complex = false;
  p->GetCombinationData(1)->complex()->complexData.LoadAppliedTensionFace = true;
  auto& c = p->GetCombinationData(1)->combData;
  c.Rho = 0.98;
  // 240 x 45 F17: an edge held at 560 or closer counts as held along its
  // length (64 (45/(0.98 x 240))^2 d = 562 mm); the compression edge at 3000.
  c.Lcomp = 3000;
  struct Row {
    double lTens;
    const char* equation;
  } const rows[] = {
      {500, "using Eqn. 3.2(8)"},  // 3000 / 500 = 6: the torsional restraints share its spacing
      {520, "using Eqn. 3.2(7)"},  // 3000 / 520 = 5.77
      {700, "using Eqn. 3.2(5)"},  // the tension edge not held
  };
  for (const Row& r : rows) {
    device.engine.texts.clear();
    c.Ltens = r.lTens;
    WriteTimberBendingText(rc, Context(*p), 0.56, 9.72);
    EXPECT_NE(All().find(r.equation), std::string::npos) << r.lTens << All();
  }
}

TEST_F(TimberCheckTextsTest, BendingBelowAThousandthNeedsNoCheck) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  WriteTimberBendingText(rc, Context(*p), 0.56, 0.001);
  EXPECT_EQ(Texts(), std::vector<QString>{QStringLiteral("As no Moment at this location - calculation check not required")});
  device.engine.texts.clear();
  WriteTimberBendingText(rc, Context(*p), 0.56, 0.0011);
  EXPECT_GT(Texts().size(), 5u);
}

TEST(TimberK12Formula, ConditionByRhoS1) {
  struct Case {
    double rho, s1;
    const char* condition;
    const char* formula;
  } const cases[] = {
      {1.0, 10.0, " \u00DEr\u00DES1  <= 10 ", ""},
      {1.0, 20.0, "10 < \u00DEr\u00DES1 <= 20 ", "(1.5-0.05*1.00*20.00) = "},
      // The beam: 0.98 x 13.95 = 13.67 -> k12 = 1.5 - 0.05 x 13.67 = 0.82.
      {0.98, 13.95, "10 < \u00DEr\u00DES1 <= 20 ", "(1.5-0.05*0.98*13.95) = "},
      {1.0, 20.5, "\u00DEr\u00DES1 >20 ", "(200/(1.00*20.50)^2^ = "},
  };
  for (const Case& c : cases) {
    const K12BendParts p = K12BendFormula(c.rho, c.s1);
    EXPECT_EQ(p.condition, QString::fromUtf8(c.condition)) << c.s1;
    EXPECT_EQ(p.formula, QString::fromUtf8(c.formula)) << c.s1;
  }
}

TEST_F(TimberCheckTextsTest, NotchGeometryNamesASquareEdgedNotch) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  CalcNotchDataClass* notch = p->GetCombinationData(1)->CreateNotchData();
  notch->notchData.NotchType = nt_Rectangle;
  notch->notchData.Depth = 30;
  notch->notchData.Length = 0;
  EXPECT_EQ(NotchGeometryText(Context(*p), *notch, 210),
            QStringLiteral("d\u00C8notch \u00C8 = 30 mm [Square edged notch, L=0] [ d\u00C8n \u00C8 = 210 mm]"));
  notch->notchData.Length = 150;
  EXPECT_EQ(NotchGeometryText(Context(*p), *notch, 210),
            QStringLiteral("d\u00C8notch \u00C8 = 30 mm  l\u00C8notch\u00C8 = 150 mm [ d\u00C8n \u00C8 = 210 mm]"));
  // Without a notch at the point nothing is written and no blank line follows.
  EXPECT_FALSE(WriteTimberNotchText(rc, Context(*p)));
  EXPECT_TRUE(Texts().empty());
}

TEST(TimberFastenerText, BoltsAtTheEndOfASimpleMemberAreHalvedToEachSpan) {
  VeskSystemDataClass settings(nullptr);
  FastenerDescriptionInput in;
  in.type = cft_Bolt;
  in.count = 4;
  in.shankDiameter = 12;
  in.jointWord = QStringLiteral("J2");
  in.continuous = false;
  EXPECT_EQ(FastenerDescriptionText(settings, in), QStringLiteral("Using 2 off M12 Bolts to each span into J2"));
  in.continuous = true;
  EXPECT_EQ(FastenerDescriptionText(settings, in), QStringLiteral("Using 4 off M12 Bolts into J2"));
  in.continuous = false;
  in.count = 1;
  EXPECT_EQ(FastenerDescriptionText(settings, in), QStringLiteral("Using 1 off M12 Bolt into J2"));
  in.type = cft_NailPlate;
  in.count = 8;
  EXPECT_EQ(FastenerDescriptionText(settings, in), QStringLiteral("Pryda Claw Plate with 8 Nails into J2"));
  EXPECT_EQ(FastenerFailureText(997), QStringLiteral("Bolts columns are too close "));
  EXPECT_TRUE(FastenerFailureText(994).isEmpty());
  EXPECT_EQ(ReactionValueText(9.994), QStringLiteral("9.99"));
  EXPECT_EQ(ReactionValueText(10.04), QStringLiteral("10.0"));
}

TEST_F(TimberCheckTextsTest, AFastenerFailureCodePrintsInBlue) {
  EXPECT_FALSE(DrawFastenerFailure(rc, settings, 0.95));  // a ratio: the verdict line follows instead
  EXPECT_TRUE(Texts().empty());
  EXPECT_TRUE(DrawFastenerFailure(rc, settings, 997));
  const auto* line = LineWith(QStringLiteral("Bolts columns are too close"));
  ASSERT_TRUE(line) << All();
  EXPECT_EQ(line->colour, report_test::AsQColor(kReportBlue));
  // Printing without colour: black.
  Printing(false);
  EXPECT_TRUE(DrawFastenerFailure(rc, settings, 999));
  const auto* black = LineWith(QStringLiteral("too close to edge"));
  ASSERT_TRUE(black);
  EXPECT_EQ(black->colour, QColor(Qt::black));
}

TEST_F(TimberCheckTextsTest, LoadSharingWithoutAppliedCasesPrintsNothing) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  LoadReductionClass* reduction = beam->fixture->data()->loadReduction();
  ASSERT_TRUE(reduction);
  LoadReductionDataClass* e = reduction->CreateAndAddLoadReductData();
  e->reductionData.G = 0.85;
  e->reductionData.Spn = 3600;
  VeskCompLoadCombinationDataClass* comb = beam->fixture->data()->LCCollection()->GetLoadCombination(1);
  comb->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(0.0);
  const TVeskRect before = rc.rect;
  WriteLoadDistribution(rc, *beam->member, lat_XAxis, *p, 1);
  EXPECT_TRUE(Texts().empty()) << All();
  EXPECT_EQ(rc.rect.Top, before.Top);
  comb->LSStrengthCombFactors()->GetCombinationFact(1)->setFact(1.5);
  p->spanMaterialData->basicData.Complex = false;  // simple method: the label and G alone
  WriteLoadDistribution(rc, *beam->member, lat_XAxis, *p, 1);
  EXPECT_TRUE(Has(QStringLiteral("Load distribution calculations"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("g42 =  => 0.85"))) << All();
}

}  // namespace timber_check_texts_test

namespace timber_check_texts_test {

// A notch's fracture ratio just over the limit, (fb + fs)/(g40 Fsj) =
// 1.003, reads 1.003 on its working line and in its verdict, never the
// limit 1.00 beside "Failed".
TEST_F(TimberCheckTextsTest, ANotchRatioJustOverTheLimitNeverReadsAsTheLimit) {
  VeskCompCheckPointClass* p = Design();
  ASSERT_TRUE(p);
  p->pointData.HasNotch = true;
  CalcNotchDataClass* notch = p->GetCombinationData(1)->CreateNotchData();
  notch->notchData.NotchType = nt_Rectangle;
  notch->notchData.Depth = 30;
  notch->notchData.Fb_n = 2;
  notch->notchData.Fbf = 1;
  notch->notchData.g40 = 0.5;
  notch->notchData.f_F = 1.003;
  ASSERT_TRUE(WriteTimberNotchText(rc, Context(*p)));
  EXPECT_TRUE(Has(QStringLiteral("(fb + fs)/(g40 * Fsj ) = 1.003"))) << All();
  EXPECT_TRUE(Has(QStringLiteral("\u2234 Stress ratio = 1.003 > 1.00 Failed section capacity"))) << All();
}

}  // namespace timber_check_texts_test
