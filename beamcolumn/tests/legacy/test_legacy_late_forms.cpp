/*
 * Converts generated files of versions 18 to 31 to version 32 and checks field by field what each
 * version carries over. LateFile writes a ListedMark in the layout of the version asked for, and
 * ConvertOne takes it through the converter and back into a TBeamDetails. A condition such as v >=
 * 24 in an expected value marks the version from which the field is carried; below it the default
 * must appear. The last tests cover damaged files, a read-only folder and a file without marks.
 */
#include <gtest/gtest.h>

#include "LegacyCompConverters.h"
#include "LegacyConvertTestSupport.h"
#include "VeskExceptions.h"

namespace {

using namespace legacy_test;

class LateForms : public LegacyConvertTest {
 protected:
  // Rewrites J.NBM on each call, so one test can go through several versions. If the output does
  // not hold exactly one mark it returns a default TBeamDetails, and the caller's checks fail
  // without an index out of range. The checks are EXPECTs because a gtest ASSERT cannot be used in
  // a function that returns a value.
  TBeamDetails ConvertOne(int v, const ListedMark& m) {
    Write(QStringLiteral("J.NBM"), LateFile(v, {m}));
    EXPECT_TRUE(ConvertCompFileVersion(folder, QStringLiteral("J"), v));
    const ConvertedFile out = ReadConverted(Path(QStringLiteral("J.NBM")));
    EXPECT_EQ(out.version, 32);
    return out.marks.size() == 1 ? out.marks[0] : TBeamDetails{};
  }
};

// Each version holds what the versions up to it added and keeps the defaults
// of everything else.
TEST_F(LateForms, EveryVersionFrom18To31CarriesWhatItHolds) {
  for (int v = 18; v <= 31; ++v) {
    SCOPED_TRACE(v);
    ListedMark m;
    m.variables = 2;
    const TBeamDetails d = ConvertOne(v, m);
    // Load cases held: 8 up to version 28, 10 in version 29 and 15 from version 30.
    const int cases = v >= 30 ? 15 : v == 29 ? 10 : 8;
    EXPECT_EQ(d.BM_Mark, QStringLiteral("B1"));
    EXPECT_EQ(d.BM_lengthYAxis, v >= 24 ? QStringLiteral("3000") : QString());
    EXPECT_EQ(d.MemberRotation, v >= 24 ? 45.0 : 0.0);
    EXPECT_EQ(d.CriticalStud, v >= 22 ? 3 : 0);
    EXPECT_EQ(d.StudStressCriticalFactors.size(), v >= 22 ? 2u : 0u);
    // An unset source character reads back as a blank.
    EXPECT_EQ(d.topRestraintSource, v >= 26 ? QStringLiteral("F") : v == 25 ? QStringLiteral("M") : QStringLiteral(" "));
    EXPECT_EQ(d.IsColumn, v >= 26);
    EXPECT_EQ(d.RestraintsYAxis.TopUsingPurlinBridging, v >= 28);
    EXPECT_EQ(d.RestraintsYAxis.BottomPurlinBridgingRecord.BridgingDetailsTo, v >= 28 ? QStringLiteral("bottom") : QString());
    // Stays false in every version while the same flag about Y turns true from 28, so a mix-up of
    // the two axes would be caught.
    EXPECT_EQ(d.RestraintsXAxis.TopUsingPurlinBridging, false);
    EXPECT_EQ(d.Maxf_F, v >= 28 ? 1.5 : 0.0);
    EXPECT_EQ(d.TimberRecord.Treated, v >= 31);
    EXPECT_EQ(d.CPT3Cyc, 0.7);
    // Supports 7 to 10 came with version 23.
    EXPECT_EQ(d.GravityActualReacts[5][0], 2.5);
    EXPECT_EQ(d.GravityActualReacts[6][0], v >= 23 ? 2.5 : 0.0);
    // Load cases beyond the version's keep the defaults.
    for (size_t c = 0; c < 15; ++c) {
      const bool held = int(c) < cases;
      // The fourth heading is blank in the file and must stay blank; these versions do not fill it
      // with a numbered heading as the fixed records do.
      const QString heading = c == 3 ? QString() : QStringLiteral("H%1").arg(c + 1);
      EXPECT_EQ(d.UserDefinedLoadCombHeading[c], held ? heading : QStringLiteral("BC%1").arg(c + 1)) << c;
      EXPECT_EQ(d.AppliedLoadModFactors[c][1].DeadLoad, held ? 2.5 : 1.2) << c;
      EXPECT_EQ(d.ActualAxialLoad[c], held ? 2.5 : 0.0) << c;
      EXPECT_EQ(d.ReactionMultiplier[0][c][1], held ? 0.5 : 1.0) << c;
      EXPECT_EQ(d.ReactionsLoadCombHeading[c], held ? QStringLiteral("R") : QString()) << c;
    }
    // Both variables, then cleared entries (code 0) up to the version's room.
    const int room = v >= 27 ? 8 : 6;
    EXPECT_EQ(d.VariableArray[1].Description, QStringLiteral("span"));
    EXPECT_EQ(d.VariableArray[2].Code, 0);
    EXPECT_EQ(d.VariableArray[size_t(room - 1)].Code, 0);
    // With room for six, index 5 is the last cleared entry, and index 7 is never reached and keeps
    // its default code.
    if (room < 8) EXPECT_EQ(d.VariableArray[7].Code, int(SL3));
    // The load: old place texts and flags are not carried.
    ASSERT_EQ(d.NumberOfLoadsX, 1);
    EXPECT_TRUE(d.LoadsX[0].LR_LocsY.isEmpty());
    EXPECT_TRUE(d.LoadsX[0].LR_EndOffsets.isEmpty());
    EXPECT_TRUE(d.LoadsX[0].LR_Calculate);
  }
}

TEST_F(LateForms, FrameMarksKeepTheShowFlagsTheirVersionHolds) {
  struct Row {
    int v;
    bool vert, horz, node;
  };
  // One row for each step: version 18 holds the vertical flag, 20 adds the horizontal one and 21
  // the node actions.
  for (const Row& row : {Row{18, true, false, false}, Row{20, true, true, false}, Row{21, true, true, true}}) {
    SCOPED_TRACE(row.v);
    ListedMark m;
    m.frame = true;
    const TBeamDetails d = ConvertOne(row.v, m);
    EXPECT_TRUE(d.ImportFrame);
    EXPECT_EQ(d.ShowVertDeflection, row.vert);
    EXPECT_EQ(d.ShowHorzDeflection, row.horz);
    EXPECT_EQ(d.ShowNodeActions, row.node);
    EXPECT_EQ(d.FrameLoads[7], QStringLiteral("FL8"));
    EXPECT_TRUE(d.FrameLoads[8].isEmpty());
  }
}

TEST_F(LateForms, SteelMarksTakeStiffenersAndOverridesByVersion) {
  ListedMark m;
  m.mat = "S";
  TBeamDetails d = ConvertOne(19, m);
  EXPECT_EQ(d.SteelRecord.SectSize, QStringLiteral("200UB25"));
  EXPECT_EQ(d.SteelRecord.OverRideBM, 0.0);
  // Version 19 fills six stiffener values, so index 5 is the last one set and index 6 stays 0.
  // Version 23 reaches index 9.
  EXPECT_EQ(d.SteelRecord.WebStiffners[1][5], 9);
  EXPECT_EQ(d.SteelRecord.WebStiffners[1][6], 0);
  d = ConvertOne(20, m);
  EXPECT_EQ(d.SteelRecord.OverRideBM, 0.75);  // the fourth value, SpareOverRide1 of old
  d = ConvertOne(23, m);
  EXPECT_EQ(d.SteelRecord.WebStiffners[1][9], 9);
}

TEST_F(LateForms, LoadsFollowTheCaseAndMagnitudeRules) {
  ListedMark m;
  // Upper-case "H" becomes "A" with LR_Calculate off. The lower-case "h" further down is another
  // case: it is kept as it is and still calculated.
  m.loadCase = "H";
  m.loadType = "P";
  m.loadMagnitude = "12 3000";
  TBeamDetails d = ConvertOne(24, m);  // six values per load
  ASSERT_EQ(d.NumberOfLoadsX, 1);
  EXPECT_EQ(d.LoadsX[0].LR_LCase, QStringLiteral("A"));
  EXPECT_FALSE(d.LoadsX[0].LR_Calculate);
  // The converter puts "AU " in front of this point load's magnitude and leaves the rest of the
  // text alone.
  EXPECT_EQ(d.LoadsX[0].LR_Magnitude, QStringLiteral("AU 12 3000"));
  m.loadCase = "h";
  d = ConvertOne(31, m);
  EXPECT_EQ(d.LoadsX[0].LR_LCase, QStringLiteral("h"));
  EXPECT_TRUE(d.LoadsX[0].LR_Calculate);
}

TEST_F(LateForms, DynamicLoadMarksCarryNoLoadsAndNoReactionSet) {
  ListedMark m;
  m.dynamicLoads = true;
  const TBeamDetails d = ConvertOne(27, m);
  EXPECT_EQ(d.NumberOfLoadsX, 0);
  // The reaction set is not read for such a mark: the factor is 0, and the multiplier below keeps
  // its default 1.0, where an ordinary mark of this version gives 0.5.
  EXPECT_EQ(d.ReactionsLoadModFactors[0][0].DeadLoad, 0.0);
  EXPECT_EQ(d.ReactionMultiplier[0][0][1], 1.0);
}

// A count beyond the version's room or below 0, or a file cut short, fails
// naming file and mark; the file stays byte for byte and no work file is left.
TEST_F(LateForms, DamagedMarksFailNamingFileAndMarkAndChangeNothing) {
  ListedMark b2;
  b2.mark = "B2";
  QByteArray cut = LateFile(20, {ListedMark{}, b2});
  // Takes the last 30 bytes, which belong to B2, so B1 is still read whole.
  cut.chop(30);
  ListedMark tooMany = b2;
  tooMany.countX = 101;  // room 100 in 31
  ListedMark negative = b2;
  negative.countX = -2;
  negative.loadsX = 0;
  ExpectMarkTwoDamaged(20, cut);
  ExpectMarkTwoDamaged(31, LateFile(31, {ListedMark{}, tooMany}));
  ExpectMarkTwoDamaged(31, LateFile(31, {ListedMark{}, negative}));
}

TEST_F(LateForms, AReadOnlyFolderFailsNamingTheFileAndLeavesIt) {
  // The version is given twice, once for the layout written and once for the converter to run; the
  // two must agree.
  const UserRun run = ConvertInReadOnlyFolder(LateFile(25, {ListedMark{}}), 25);
  if (run == UserRun::skipped) GTEST_SKIP() << "no normal user";
  EXPECT_EQ(run, UserRun::passed);
}

TEST_F(LateForms, AFileWithoutMarksBecomesAnEmptyCurrentFile) {
  Write(QStringLiteral("J.NBM"), LateFile(18, {}));
  EXPECT_TRUE(ConvertCompFileVersion(folder, QStringLiteral("J"), 18));
  Bytes expected;
  expected.Int(32).Int(0);
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("J.NBM"))), expected.data());
}

}  // namespace
