// Magnitude texts of load cases: factors and angles wrapped around terms,
// references to other members' results, the rotation projection and the
// readers of single terms.
#include <gtest/gtest.h>

#include "LoadMagnitudeTexts.h"
#include "VeskEvaluator.h"

namespace load_magnitude_texts_test {

double Evaluate(const QString& text) {
  ParseresultRec result;
  VariablesArray values{};
  values.fill(1);
  const int n = ParseExpression(text, values, result, false);
  return n > 0 ? ExpressionTokenValue(n, result) : std::nan("");
}

TEST(LoadMagnitudeTextsTest, FactorsAndAnglesWrapEachTerm) {
  struct Case {
    const char* text;
    const char* factor;
    const char* angle;
    int wind;
    const char* composed;
  } const cases[] = {
      {"1200", "0.5", "", 0, "(1200*0.5)"},
      {"1200", "0.5", "*cos(15.00)", 0, "(1200*0.5*cos(15.00))"},
      {"2+3", "WIND", "", 1, "((2+3)*WPU)"},
      {"2+3", "wind", "", 2, "((2+3)*WPS)"},
      {"2+3", "WIND", "", 0, "((2+3)*WIND)"},
      {"(5)", "2", "", 0, "(5*2)"},           // already bracketed: not wrapped again
      {"1 2", "1.5 ", "", 0, "(1*1.5) (2*1.5)"},  // every term, blanks out of the factor
      {"4", "", "*cos(30.00)", 0, "(4*cos(30.00))"},
      {"4", "", "", 0, "4"},
  };
  for (const Case& c : cases) {
    QString text = QString::fromLatin1(c.text);
    AppendLoadFactor(text, QString::fromLatin1(c.factor), QString::fromLatin1(c.angle), c.wind);
    EXPECT_EQ(text, QString::fromLatin1(c.composed)) << c.text << " " << c.factor;
  }
  // (1200*0.5*cos(15.00)) = 600 x 0.9659258 = 579.5555
  EXPECT_NEAR(Evaluate(QStringLiteral("(1200*0.5*cos(15.00))")), 579.5555, 1e-3);
}

TEST(LoadMagnitudeTextsTest, PointFactorsKeepTheValueReadable) {
  QString axial = QStringLiteral("5");
  AppendPointLoadFactor(axial, {}, QStringLiteral("*cos(30.00)"), 0, -1);
  EXPECT_EQ(axial, QStringLiteral("((-1)*5*cos(30.00))"));
  // -5 x 0.8660254 = -4.330127
  EXPECT_NEAR(Evaluate(axial), -4.330127, 1e-6);
  // No factor at all: bracketed, never "(5*)".
  QString plain = QStringLiteral("5");
  AppendPointLoadFactor(plain, {}, {}, 0, 1);
  EXPECT_EQ(plain, QStringLiteral("(5)"));
  EXPECT_DOUBLE_EQ(Evaluate(plain), 5);
  QString term = QStringLiteral("5@1200");
  EXPECT_EQ(SplitPointLoadLocation(term), QStringLiteral("@1200"));
  EXPECT_EQ(term, QStringLiteral("5"));
  EXPECT_EQ(SplitPointLoadLocation(term), QString());
  EXPECT_EQ(ReplaceWindWord(QStringLiteral("1.2*Wind+wind"), QStringLiteral("WPU")), QStringLiteral("1.2*WPU+WPU"));
  EXPECT_TRUE(HasArithmeticOperator(QStringLiteral("2/3")));
  EXPECT_FALSE(HasArithmeticOperator(QStringLiteral("(23)")));
}

TEST(LoadMagnitudeTextsTest, ReferencesSplitAtTheirDelimiters) {
  struct Case {
    const char* text;
    LoadReferenceKind kind;
    int support;
    const char* mark;
    const char* before;
    const char* rest;
  } const cases[] = {
      {"R>12B1", LoadReferenceKind::Reaction, 1, "2B1", "", ""},
      {"R>2B1*1.5", LoadReferenceKind::Reaction, 2, "B1", "", "*1.5"},
      {"r>2b1", LoadReferenceKind::Reaction, 2, "b1", "", ""},
      {"0.5*M>3B7 ", LoadReferenceKind::Moment, 3, "B7", "0.5*", " "},
      {"2+A>C4)", LoadReferenceKind::Axial, 0, "C4", "2+", ")"},
      {"A>C1+R>1B2", LoadReferenceKind::Axial, 0, "C1", "", "+R>1B2"},  // the axial load comes first
  };
  for (const Case& c : cases) {
    LoadReference r;
    ASSERT_TRUE(SplitNextLoadReference(QString::fromLatin1(c.text), r)) << c.text;
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.support, c.support) << c.text;
    EXPECT_EQ(r.mark, QString::fromLatin1(c.mark)) << c.text;
    EXPECT_EQ(r.before, QString::fromLatin1(c.before)) << c.text;
    EXPECT_EQ(r.rest, QString::fromLatin1(c.rest)) << c.text;
  }
  LoadReference none;
  EXPECT_FALSE(SplitNextLoadReference(QStringLiteral("5*1.2"), none));
  EXPECT_FALSE(HasLoadReference(QStringLiteral("5 'R>1B1")));
  EXPECT_TRUE(HasLoadReference(QStringLiteral("m>1b1")));
  // A member not yet calculated contributes 0.00.
  EXPECT_EQ(ReferenceTermText({}, 0, 1), QStringLiteral("0.0000*1.00"));
  EXPECT_EQ(ReferenceTermText(QStringLiteral("2*"), -12.345, 0.5), QStringLiteral("2*-12.3450*0.50"));
  // A value passes on as it was worked out, not to the hundredth: R1's
  // 1.208 x 6 / 2 = 3.624 kN arrives as 3.624, the multiplier to two places.
  EXPECT_EQ(ReferenceTermText({}, -3.62406, 1), QStringLiteral("-3.6241*1.00"));
  EXPECT_EQ(LaterReferenceTermText({}, 18.4, 12.0, 1), QStringLiteral("(18.4000-(12.0000))*1.00"));
  EXPECT_EQ(LaterReferenceTermText({}, 18.4, 0, 1), QStringLiteral("18.4000*1.00"));
}

TEST(LoadMagnitudeTextsTest, RotationProjectsBothPartsAtOneAngle) {
  // 2 kN/m on a member rotated 30 degrees: 2 cos 30 = 1.7320508 about X,
  // 2 sin 30 = 1.0 about Y; 12.25 degrees keeps its second decimal in both.
  EXPECT_EQ(RotationFactorSuffix(12.25, false), QStringLiteral(")*Sin(12.25)"));
  const QString x = ProjectMagnitudeTerms(QStringLiteral("2"), QStringLiteral("("), RotationFactorSuffix(30, true), false);
  const QString y = ProjectMagnitudeTerms(QStringLiteral("2"), QStringLiteral("("), RotationFactorSuffix(30, false), false);
  EXPECT_EQ(x, QStringLiteral("(2)*Cos(30.00)"));
  EXPECT_EQ(y, QStringLiteral("(2)*Sin(30.00)"));
  EXPECT_NEAR(Evaluate(x), 1.7320508, 1e-7);
  EXPECT_NEAR(Evaluate(y), 1.0, 1e-12);
  // A point load's position stays outside; the comment goes.
  EXPECT_EQ(ProjectMagnitudeTerms(QStringLiteral("5@1200 3@2400 'roof"), QStringLiteral("("),
                                  RotationFactorSuffix(-30, true), true),
            QStringLiteral("(5)*Cos(-30.00)@1200 (3)*Cos(-30.00)@2400"));
}

TEST(LoadMagnitudeTextsTest, TermsReadTheirValueAndLocation) {
  struct Case {
    const char* term;
    double metres;
  } const cases[] = {
      {"B(1,12500)", 12.5},  // the whole number after the separator: 12500 mm
      {"B(1,1.25)", 1.25},
      {"L(2;800)", 800},
      {"R(3@4500.5)", 4.5005},
      {"V(1)", 0},  // no separator
      {"B(1,x)", 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(ReadBracketTokenLocation(QString::fromLatin1(c.term)), c.metres) << c.term;

  VariablesArray values{};
  values.fill(1);
  values[SPN] = 6000;
  double location = -1, value = -1;
  EXPECT_TRUE(ReadMagnitudeToken(2, QStringLiteral("1 5@SPN/2"), QStringLiteral("P"), values, location, value));
  EXPECT_DOUBLE_EQ(value, 5);
  EXPECT_DOUBLE_EQ(location, 3.0);
  // A distributed load reads no location; a bracket term no value.
  EXPECT_TRUE(ReadMagnitudeToken(1, QStringLiteral("4@1200"), QStringLiteral("U"), values, location, value));
  EXPECT_DOUBLE_EQ(location, 0);
  value = 7;
  EXPECT_FALSE(ReadMagnitudeToken(1, QStringLiteral("B(1,2500)"), QStringLiteral("P"), values, location, value));
  EXPECT_DOUBLE_EQ(value, 7);
  EXPECT_DOUBLE_EQ(location, 2.5);
  EXPECT_FALSE(ReadMagnitudeToken(1, QStringLiteral("A(1,2500)"), QStringLiteral("P"), values, location, value));
  EXPECT_DOUBLE_EQ(location, 0);
  EXPECT_FALSE(ReadMagnitudeToken(3, QStringLiteral("1 2"), QStringLiteral("P"), values, location, value));
}

}  // namespace load_magnitude_texts_test
