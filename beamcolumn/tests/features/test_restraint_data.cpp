// The restraint rules of spans and the member-wide restraint settings:
// change marks, report texts, files and the conversion of older jobs.
#include "FeatureTestSupport.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "TBeamDetails.h"

using namespace beamcolumn_test;

namespace restraint_data_test {

class RestraintDataTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  feature_test::FeatureMemberStandIn member;
};

TEST_F(RestraintDataTest, ANewRuleWritesNothingAndSpanRulesWriteNoChildren) {
  SpanXRestraintDataClass span(nullptr);
  EXPECT_FALSE(span.hasChanged());
  EXPECT_TRUE(Attributes(*span.topData()).isEmpty());
  // An unchanged rule is left out altogether, not written as an empty element, so its class name
  // must not turn up in the span's text.
  EXPECT_FALSE(ToXML(span).contains(QStringLiteral("TopRestraintDataClass")));
  EXPECT_EQ(span.topData()->spacing(), QStringLiteral("SPN"));
  EXPECT_EQ(span.topData()->internalSpacing(), 100);
  EXPECT_EQ(span.topData()->locationType(), mrlt_UniqueLocations);
  // Since nothing was written, the defaults have to come from the new object itself. A rule read
  // back must still count as unchanged, or the next save would start writing it.
  auto back = ReadBack<SpanXRestraintDataClass>(span);
  EXPECT_FALSE(back->topData()->hasChanged());
  EXPECT_FALSE(back->bottomData()->hasChanged());
  MemberRestraintDataClass settings(nullptr);
  EXPECT_TRUE(Attributes(settings).isEmpty());
  EXPECT_EQ(settings.battenDepth(), 10);
  EXPECT_EQ(settings.battenWidth(), 50);
}

TEST_F(RestraintDataTest, ReportTextsFollowTheKindOfLayout) {
  TopRestraintDataClass rule(nullptr);
  EXPECT_EQ(rule.reportString(), QStringLiteral("spacing = SPN"));
  rule.setDiscreteLocations(true);
  // Turning discrete locations on moves the text from the spacing to the location type, which
  // still has its default of unique locations and adds no text here.
  EXPECT_EQ(rule.reportString(), QString()) << "unique locations";
  rule.setLocationType(mrlt_DefinedSpacing);
  rule.setLeftEndSpacing(300);
  rule.setInternalSpacing(1200);
  rule.setRightEndSpacing(300);
  // LO and RO were never set and still print as 0. The space after the last semicolon belongs to
  // the expected text; the bridging text below ends without one.
  EXPECT_EQ(rule.reportString(), QStringLiteral("LO = 0; LE = 300; IS = 1200; RE = 300; RO = 0; "));
  rule.setLocationType(mrlt_PurlinBridging);
  rule.purlinBridging()->setNumberOfBridging(2);
  rule.purlinBridging()->setSpansAreLapped(true);
  // STRAMIT was not set here: it is the default of the bridging details.
  EXPECT_EQ(rule.reportString(), QStringLiteral("Location = STRAMIT; Num of br = 2; Lapped = Yes;"));
}

TEST_F(RestraintDataTest, WritersMarkWhatTheChangeNeeds) {
  TopRestraintDataClass rule(nullptr);
  // Set first, so that a writer which asks for a new calculation shows up as this flag falling
  // back to false.
  rule.setCalculated(true);
  rule.setSpacing(QStringLiteral("SPN"));
  // The default is 100, and a difference of 1e-7 counts as the same value. Together with writing
  // SPN over SPN this must leave the rule unmodified.
  rule.setInternalSpacing(100 + 1e-7);
  EXPECT_FALSE(rule.modified());
  rule.setPrintToComps(true);
  rule.setLeftTorsionRestraint(true);
  EXPECT_TRUE(rule.modified());
  EXPECT_TRUE(rule.calculated()) << "printing and torsion flags change no layout";
  // The spacing text is cut to 8 characters, the blank included: "SPN/2 and more" keeps "SPN/2
  // an". Unlike the flags above, a new spacing changes the layout, so the calculated mark is
  // cleared.
  rule.setSpacing(QStringLiteral("SPN/2 and more"));
  EXPECT_EQ(rule.spacing(), QStringLiteral("SPN/2 an"));
  EXPECT_FALSE(rule.calculated());

  // "spn" differs from "SPN" for the writer but not for the file.
  TopRestraintDataClass lower(nullptr);
  lower.setSpacing(QStringLiteral("spn"));
  EXPECT_TRUE(lower.modified());
  EXPECT_FALSE(lower.hasChanged());
  EXPECT_FALSE(Attributes(lower).contains(QStringLiteral("Spacing")));
}

TEST_F(RestraintDataTest, ARuleChangedOnlyByATorsionFlagKeepsItInTheFile) {
  SpanXRestraintDataClass span(nullptr);
  // This flag is the only difference from a new rule. If the change test overlooked it, the rule
  // would be skipped on writing and the flag lost; the span must report the change too, as it
  // holds the rule.
  span.bottomData()->setRightTorsionRestraint(true);
  EXPECT_TRUE(span.bottomData()->hasChanged());
  EXPECT_TRUE(span.hasChanged());
  auto back = ReadBack<SpanXRestraintDataClass>(span);
  EXPECT_TRUE(back->bottomData()->rightTorsionRestraint());
  EXPECT_FALSE(back->bottomData()->leftTorsionRestraint());
  EXPECT_FALSE(back->topData()->hasChanged());
  // The snapshot copy has to carry the flag as well as the file does.
  auto copy = SnapshotCopy<SpanXRestraintDataClass>(span, nullptr);
  EXPECT_TRUE(copy->bottomData()->rightTorsionRestraint());
}

TEST_F(RestraintDataTest, ChangedRulesAndBridgingRoundTrip) {
  SpanColumnRestraintDataClass column(nullptr);
  ColumnYRestraintDataClass* y = column.yAxisData();
  y->setG13(0.85);
  y->setG13Equations(QStringLiteral("0.7*H/1000"));
  y->setUseG13Equations(true);
  y->setDiscreteLocations(true);
  y->setLocationType(mrlt_PurlinBridging);
  y->purlinBridging()->setBridgingDetailsTo(QStringLiteral("LYSAGHT"));
  // The spacing text is kept and written even while the bridging layout is chosen.
  y->setSpacing(QStringLiteral("FULL"));
  const QString xml = ToXML(column);
  // Only the Y axis was changed, so the X axis rule must leave no element behind.
  EXPECT_FALSE(xml.contains(QStringLiteral("ColumnXRestraintDataClass")));
  auto back = ReadBack<SpanColumnRestraintDataClass>(column);
  EXPECT_EQ(back->yAxisData()->G13(), 0.85);
  EXPECT_EQ(back->yAxisData()->G13Equations(), QStringLiteral("0.7*H/1000"));
  EXPECT_TRUE(back->yAxisData()->useG13Equations());
  EXPECT_EQ(back->yAxisData()->locationType(), mrlt_PurlinBridging);
  EXPECT_EQ(back->yAxisData()->purlinBridging()->bridgingDetailsTo(), QStringLiteral("LYSAGHT"));
  EXPECT_EQ(back->yAxisData()->spacing(), QStringLiteral("FULL"));
  // "stramit" is the default whatever its case.
  PurlinBridgingClass bridging(nullptr);
  bridging.setBridgingDetailsTo(QStringLiteral("stramit"));
  EXPECT_FALSE(bridging.hasChanged());
}

TEST_F(RestraintDataTest, BattenSizesOfNoneAreRefusedAndReadAsTheDefaults) {
  auto settings = std::make_unique<MemberRestraintDataClass>(&member);
  // Zero and negative sizes leave the old value in place, and a refused size must neither mark the
  // settings as modified nor resize the member.
  settings->setBattenDepth(0);
  settings->setBattenWidth(-5);
  EXPECT_EQ(settings->battenDepth(), 10);
  EXPECT_EQ(settings->battenWidth(), 50);
  EXPECT_EQ(member.resizes, 0);
  EXPECT_FALSE(settings->modified());
  settings->setBattenDepth(35);
  EXPECT_EQ(member.resizes, 1) << "every placed restraint takes the new size";
  EXPECT_FALSE(settings->calculated());

  // Reading meets the same bad sizes and falls back to 10 and 50. The flag's "-1" reads as true.
  auto read = FromXML<MemberRestraintDataClass>(
      QStringLiteral("<MemberRestraintDataClass BattenDepth=\"0\" BattenWidth=\"-3\" IsDefined=\"-1\"/>"));
  EXPECT_EQ(read->battenDepth(), 10);
  EXPECT_EQ(read->battenWidth(), 50);
  EXPECT_TRUE(read->isDefined());
}

TEST_F(RestraintDataTest, ApplicationFlagsOfPointLoadsAskNoCalculation) {
  MemberXRestraintDataClass flags(nullptr);
  flags.setCalculated(true);
  // This comes before the whole-bottom flag, because that one clears the calculated mark and would
  // hide whether this one did.
  flags.setApplyAtPointLoadTop(true);
  EXPECT_TRUE(flags.calculated());
  flags.setApplyToWholeBottom(true);
  EXPECT_FALSE(flags.calculated());
  auto back = ReadBack<MemberXRestraintDataClass>(flags);
  EXPECT_TRUE(back->applyAtPointLoadTop());
  EXPECT_TRUE(back->applyToWholeBottom());
  EXPECT_FALSE(back->applyToWholeTop());
}

// An older job's mark with a minimum restraint spacing of 100.
class LegacyRestraintTest : public RestraintDataTest {
 protected:
  void SetUp() override {
    RestraintDataTest::SetUp();
    // The rules are built on this span, and the minimum of 100 set below decides the raised
    // spacings in the tests that follow.
    span = member.AddSpan(0, 4000);
    settings.compData.MinimumRestraintSpacing = 100;
  }
  feature_test::FeatureSpanStandIn* span = nullptr;
  VeskCompSystemDataClass settings{nullptr};
  TBeamDetails record;
};

// A spacing of 50 becomes 100, in the number and in the text alike. Zero stays 0 and is not
// raised, 120 is already above the minimum, and texts that are no number, such as SPN or abc, pass
// through unchanged.
TEST_F(LegacyRestraintTest, SpacingsBelowTheMinimumAreRaisedToIt) {
  const struct {
    int internal;
    const char* top;
    double internalAfter;
    const char* topAfter;
  } cases[] = {{50, "50", 100, "100"}, {0, "0", 0, "0"}, {600, "SPN", 600, "SPN"}, {120, "abc", 120, "abc"}};
  for (const auto& c : cases) {
    record.RestraintsXAxis.TopInternalSpacing = c.internal;
    record.RestraintsXAxis.Top = QString::fromLatin1(c.top);
    auto rules = std::make_unique<SpanXRestraintDataClass>(span);
    rules->SetPropertiesFromRecord(record, &settings);
    EXPECT_EQ(rules->topData()->internalSpacing(), c.internalAfter) << c.internal;
    EXPECT_EQ(rules->bottomData()->internalSpacing(), c.internalAfter) << "the bottom takes the top values";
    EXPECT_EQ(rules->topData()->spacing(), QString::fromLatin1(c.topAfter)) << c.top;
  }
}

TEST_F(LegacyRestraintTest, SourcesMarksAndLocationKindsComeFromEachEdge) {
  TRestraintData& r = record.RestraintsXAxis;
  // Blanks at both ends are trimmed, while the one between the two distances stays.
  r.TopAdditional = QStringLiteral("  1200 2400 ");
  r.BottomUsingPurlinBridging = true;
  r.BottomPurlinBridgingRecord.NumberOfBridging = 2;
  r.BottomPurlinBridgingRecord.BridgingDetailsTo = QStringLiteral("LYSAGHT");
  // F sets the restraint source flag and J on the other edge leaves it off, so each edge must read
  // its own letter.
  record.topRestraintSource = QStringLiteral("F");
  record.topRestraintMark = QStringLiteral("P1");
  record.bottomRestraintSource = QStringLiteral("J");
  auto rules = std::make_unique<SpanXRestraintDataClass>(span);
  rules->SetPropertiesFromRecord(record, &settings);
  EXPECT_TRUE(rules->topData()->restraintSource());
  EXPECT_EQ(rules->topData()->memberName(), QStringLiteral("P1"));
  EXPECT_EQ(rules->topData()->additional(), QStringLiteral("1200 2400"));
  EXPECT_EQ(rules->topAdditional(), QStringLiteral("1200 2400"));
  EXPECT_EQ(rules->topData()->locationType(), mrlt_UniqueLocations);
  EXPECT_FALSE(rules->bottomData()->restraintSource());
  EXPECT_EQ(rules->bottomData()->locationType(), mrlt_PurlinBridging);
  EXPECT_EQ(rules->bottomData()->purlinBridging()->numberOfBridging(), 2);
  EXPECT_EQ(rules->bottomData()->purlinBridging()->bridgingDetailsTo(), QStringLiteral("LYSAGHT"));

  // Without unique locations the bottom is still unique unless it follows the top.
  TBeamDetails plain;
  auto second = std::make_unique<SpanXRestraintDataClass>(span);
  second->SetPropertiesFromRecord(plain, &settings);
  EXPECT_EQ(second->topData()->locationType(), mrlt_DefinedSpacing);
  EXPECT_EQ(second->bottomData()->locationType(), mrlt_UniqueLocations);
  plain.RestraintsXAxis.BottomResLocatetAtTopResOnly = true;
  // The same object is converted a second time, so the conversion must replace the location type
  // left by the first pass.
  second->SetPropertiesFromRecord(plain, &settings);
  EXPECT_EQ(second->bottomData()->locationType(), mrlt_DefinedSpacing);
}

// Text before the tilde goes to X and text after it to Y. Without a tilde the whole text belongs
// to Y, so "0.85*L" leaves X empty.
TEST_F(LegacyRestraintTest, ColumnFormulasSplitAtTheTilde) {
  const struct {
    const char* text;
    const char* x;
    const char* y;
  } cases[] = {{"0.7*L~0.85*L", "0.7*L", "0.85*L"}, {"0.85*L", "", "0.85*L"}, {"", "", ""}, {"~1.2", "", "1.2"}};
  for (const auto& c : cases) {
    record.G13Equations = QString::fromLatin1(c.text);
    // An axis value of "-1" turns into the spacing SPN, while the "60" for Y is raised to the
    // minimum of 100.
    record.RestraintsXAxis.XRestAxis = QStringLiteral("-1");
    record.RestraintsXAxis.YRestAxis = QStringLiteral("60");
    record.RestraintsXAxis.G13Y = 0.9;
    auto rules = std::make_unique<SpanColumnRestraintDataClass>(span);
    rules->SetPropertiesFromRecord(record, &settings);
    EXPECT_EQ(rules->xAxisData()->G13Equations(), QString::fromLatin1(c.x)) << c.text;
    EXPECT_EQ(rules->yAxisData()->G13Equations(), QString::fromLatin1(c.y)) << c.text;
    // The first character is zero only for an empty text, so the equations are expected to be in
    // use exactly where a formula was found.
    EXPECT_EQ(rules->xAxisData()->useG13Equations(), *c.x != 0);
    EXPECT_EQ(rules->yAxisData()->useG13Equations(), *c.y != 0);
    EXPECT_EQ(rules->xAxisData()->spacing(), QStringLiteral("SPN"));
    EXPECT_EQ(rules->yAxisData()->spacing(), QStringLiteral("100"));
    EXPECT_EQ(rules->yAxisData()->G13(), 0.9);
  }
  // The flag sits in the X axis record but ends up in the member-wide settings, not in a span's
  // rule.
  record.RestraintsXAxis.RetraintsAtPointsofCFSelect = true;
  MemberRestraintDataClass memberSettings(nullptr);
  memberSettings.SetPropertiesFromRecord(record, &settings);
  EXPECT_TRUE(memberSettings.retraintsAtPointsOfCF());
}

}  // namespace restraint_data_test
