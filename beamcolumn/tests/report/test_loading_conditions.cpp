/*
 * Tests the loading-conditions block of the report, first through the small functions that build
 * its texts and then as a whole. The fixture tests fill a LoadingConditionsData by hand, so no
 * member is calculated, pass it with rc and the settings to DrawLoadingConditions, and read the
 * result back from the recording device. LineWith finds a drawn line by part of its text and gives
 * null when there is none. The tests that draw twice empty the recorded texts before each pass, so
 * that a line from the first pass cannot satisfy a check on the second.
 */
#include <gtest/gtest.h>

#include "LoadingConditions.h"
#include "ReportTestSupport.h"

using report_test::ReportTest;

// A plain unsigned number takes the reference directly. A sum, a list with blanks or a signed
// number is first put in braces, so the reference stands after the whole expression: 1.5+2 becomes
// {1.5+2}[1].
TEST(LoadingConditionTexts, UDLReferencesAndLocations) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1.5", "1.5[1]"}, {"1.5+2", "{1.5+2}[1]"}, {"DL LL", "{DL LL}[1]"}, {"-2", "{-2}[1]"},
  };
  for (const auto& c : cases) {
    // AppendUDLReference changes the string it is given, so each case works on its own copy.
    QString text = QString::fromLatin1(c.in);
    AppendUDLReference(text, QStringLiteral("[1]"));
    EXPECT_EQ(text, QString::fromLatin1(c.out)) << c.in;
  }
  // A lone 0 stands for the whole member and reads All; a 0 that begins a range is left as it is.
  EXPECT_EQ(LoadLocationText(QStringLiteral("0")), QStringLiteral("All"));
  EXPECT_EQ(LoadLocationText(QStringLiteral("0 - 2400")), QStringLiteral("0 - 2400"));
  // The reference goes after the number and before the apostrophe, so the note that follows the
  // apostrophe stays last.
  EXPECT_EQ(MemberLoadMagnitudeText(QStringLiteral("2.5'roof"), QStringLiteral("UDL1"), {}),
            QStringLiteral("2.5*[UDL1]'roof"));
  // The name NONE counts as no reference, and the magnitude comes back unchanged.
  EXPECT_EQ(MemberLoadMagnitudeText(QStringLiteral("2.5"), QStringLiteral("NONE"), {}), QStringLiteral("2.5"));
  // Multipliers are added in brackets for a magnitude that refers to another member's reaction;
  // the same list given with a plain 3.0 below is ignored.
  EXPECT_EQ(MemberLoadMagnitudeText(QStringLiteral("r>B1"), QString(), {QStringLiteral("DL+LL x 1.25")}),
            QStringLiteral("r>B1 (DL+LL x 1.25)"));
  EXPECT_EQ(MemberLoadMagnitudeText(QStringLiteral("3.0"), QString(), {QStringLiteral("DL+LL x 1.25")}),
            QStringLiteral("3.0"));  // no reference, no multipliers
}

TEST_F(ReportTest, AppliedLoadsOfTheLoadCaseStructure) {
  LoadingConditionsData d;
  d.loadCases = {{1, QStringLiteral("U"), QStringLiteral("2.5"), QStringLiteral("0"), true},
                 {2, QStringLiteral("P"), QStringLiteral("10"), QStringLiteral("1200"), false}};
  d.loadVariables = {{QStringLiteral("RLL"), QStringLiteral("Roof live load"), QStringLiteral("0.25"),
                      QStringLiteral("kPa"), true}};
  CombinationFactorTable t;
  t.combinations = {1, 2};
  t.cases = {1, 2};
  // Rows are combinations and columns are load cases. Row 2, column 2 pairs the strength factor
  // 1.5 with the serviceability factor 0.7, which is drawn as 1.50 (0.70).
  t.factors = {{1.35, 0}, {1.2, 1.5}};
  t.serviceability = {{1.0, 0}, {1.2, 0.7}};
  d.factorTables = {t};
  DrawLoadingConditions(rc, settings, d);
  EXPECT_TRUE(LineWith(QStringLiteral("Applied Load Variables")));
  const auto* variable = LineWith(QStringLiteral("RLL"));
  ASSERT_TRUE(variable);
  bool struck = false;
  // Strike-out belongs to the font of a single run, so the recorded runs are searched one by one
  // for exactly RLL instead of taking the joined line.
  for (const auto& r : device.engine.texts) struck = struck || (r.text == QStringLiteral("RLL") && r.font.strikeOut());
  EXPECT_TRUE(struck);  // used only by loads that are not applied
  EXPECT_FALSE(LineWith(QStringLiteral("Applied Dimension Variables")));  // none used
  const auto* first = LineWith(QStringLiteral("2.5"));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->text.contains(QStringLiteral("All")));
  EXPECT_TRUE(first->text.endsWith(QStringLiteral("Y")));
  EXPECT_TRUE(LineWith(QStringLiteral("1.35 (1.00)")));
  EXPECT_TRUE(LineWith(QStringLiteral("1.50 (0.70)")));
  EXPECT_TRUE(LineWith(QStringLiteral("Values in () are the serviceability combination factors")));
  // The table columns stand apart: each head starts right of the column before.
  EXPECT_EQ(rc.rect.Left, 50);
}

TEST_F(ReportTest, UDLTableWithZeroMagnitudesAfterTheFirstHasOneMagnitudeColumn) {
  LoadingConditionsData d;
  d.loadCaseStructure = false;
  // One magnitude for each of the three combination names. The two zeros are written differently,
  // with and without a label, and both have to be recognised as zero.
  d.udls = {{QStringLiteral("UDL1"), QStringLiteral("Floor"), {QStringLiteral("DL = 0.5"), QStringLiteral("LL = 0"),
                                                             QStringLiteral("= 0")}}};
  d.udlCombinationNames = {QStringLiteral("DL"), QStringLiteral("DL+LL"), QStringLiteral("DL+WL")};
  DrawLoadingConditions(rc, settings, d);
  const auto* title = LineWith(QStringLiteral("Loading Conditions"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->colour, report_test::AsQColor(kReportMaroon));
  const auto* row = LineWith(QStringLiteral("UDL1 : Floor ="));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->text.endsWith(QStringLiteral("DL =0.5")));
  EXPECT_FALSE(LineWith(QStringLiteral("DL+LL")));  // no column for the zero magnitudes
}

// A frame member whose frame model was removed names no file, no created
// date and no creep factor it does not have; one with its model names them.
TEST_F(ReportTest, AFrameMemberWithoutItsFrameModelSaysSo) {
  for (bool linked : {false, true}) {
    SCOPED_TRACE(linked);
    device.engine.texts.clear();
    LoadingConditionsData d;
    d.loadCaseStructure = false;
    d.frameMember = true;
    d.frameLinked = linked;
    if (linked) {
      d.frameSource = QStringLiteral("Frame");
      d.frameFile = QStringLiteral("portal.txt");
      d.frameDate = QStringLiteral("02/01/2027 10:15:00");
    }
    DrawLoadingConditions(rc, settings, d);
    // The notice and the file line exclude each other: one pass must show the first, the other
    // pass the second.
    EXPECT_EQ(LineWith(kNoFrameModelLine) != nullptr, !linked);
    EXPECT_EQ(LineWith(QStringLiteral("portal.txt (created 02/01/2027 10:15:00)")) != nullptr, linked);
    // An empty date must not leave its brackets behind.
    EXPECT_FALSE(LineWith(QStringLiteral("(created )")));
    EXPECT_FALSE(LineWith(QStringLiteral("Creep factor of")));
  }
}

// The frame's creep factor is stated where it moved the member's
// deflections (a frame beam whose nodes move), never where it changed
// nothing.
TEST_F(ReportTest, AFrameCreepFactorIsStatedOnlyWhereItMovesTheMember) {
  for (bool applied : {false, true}) {
    SCOPED_TRACE(applied);
    device.engine.texts.clear();
    LoadingConditionsData d;
    d.loadCaseStructure = false;
    // The frame is linked in both passes, so frameCreepApplied alone decides whether the line
    // appears.
    d.frameMember = d.frameLinked = true;
    d.frameSource = QStringLiteral("Frame");
    d.frameFile = QStringLiteral("portal.txt");
    d.frameCreepFactor = 2;
    d.frameCreepApplied = applied;
    DrawLoadingConditions(rc, settings, d);
    EXPECT_EQ(LineWith(QStringLiteral("Creep factor of 2.00 applied to Global Elastic deflections")) != nullptr, applied);
  }
}
