/*
 * Builds old-version marks in memory from a ListedMark, runs them through ConvertStreamMark and
 * checks what each stream version keeps, drops or changes on its way into a TBeamDetails. The
 * StreamForms tests change one or two fields of the mark and mostly go through Convert, which
 * writes and reads with the same version number. The StreamFiles tests convert whole files of one
 * or more marks instead, where mark order, failures and the files left behind matter too.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "LegacyCompConverters.h"
#include "LegacyConvertTestSupport.h"
#include "VeskExceptions.h"

namespace {

using namespace legacy_test;

// One mark of a version straight into the current record, without a file.
TBeamDetails Convert(int v, const ListedMark& m) {
  Bytes b;
  StreamMark(b, v, m);
  // QBuffer works on this array itself, not on a copy, so the array has to outlive both the buffer
  // and the reader.
  QByteArray bytes = b.data();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  ZEZReader reader(buffer);
  TBeamDetails d;
  ConvertStreamMark(reader, v, d);
  // Bytes left over mean the converter took fewer values than the version's layout holds. EXPECT
  // rather than ASSERT lets the record still be returned, so the caller's own checks run too.
  EXPECT_TRUE(buffer.atEnd()) << "version " << v << " left values unread";
  return d;
}

// Eleven versions by three materials give 33 conversions. "T" and "S" add checks of their own
// material record, while "C" has the common ones only.
TEST(StreamForms, EveryVersionFrom7To17ReadsToItsEnd) {
  for (int v = 7; v <= 17; ++v) {
    SCOPED_TRACE(v);
    for (const char* mat : {"T", "S", "C"}) {
      ListedMark m;
      m.mat = mat;
      m.loadsY = v == 7 ? 1 : 2;  // version 7 holds as many Y loads as X loads
      m.variables = 2;
      m.loadVariables = 2;
      const TBeamDetails d = Convert(v, m);
      EXPECT_EQ(d.BM_Mark, QStringLiteral("B1"));
      EXPECT_EQ(d.mat, QString::fromLatin1(mat));
      EXPECT_EQ(d.Spacing, 600);
      EXPECT_EQ(d.RestraintsYAxis.G13Bend, 0.1);
      // Only the first seven restraint values are taken before version 16.
      EXPECT_EQ(d.RestraintsYAxis.TopLeftOffSet, v >= 16 ? 7 : 0);
      EXPECT_EQ(d.NumberOfLoadsY, v == 7 ? 1 : 2);
      EXPECT_EQ(d.GravityActualReacts[5][7], 2.5);
      EXPECT_EQ(d.GravityActualReacts[0][8], 0.0);
      // Two variables were listed, so index 1 is the last one filled and index 2 the first that
      // must be marked free.
      EXPECT_EQ(d.VariableArray[1].Description, QStringLiteral("span"));
      EXPECT_EQ(d.VariableArray[2].Code, kFreeVariableCode);
      // Versions 16 and 17 keep their calculated state; older ones are calculated again.
      EXPECT_EQ(d.CalculationQuerry, v <= 10);
      // The two flags change over together between versions 10 and 11: at 10 CalculationQuerry is
      // true and CalculatedOkXAxis false, at 11 the reverse.
      EXPECT_EQ(d.CalculatedOkXAxis, v >= 11);
      // Wrapped in a QByteArray so that the text is compared; == on two plain char pointers would
      // compare addresses.
      if (QByteArray(mat) == "T") {
        EXPECT_EQ(d.TimberRecord.ConnectionName, QStringLiteral("nail"));
        // Before version 16 these timber fields keep 0 and the empty string.
        EXPECT_EQ(d.TimberRecord.EMC, v >= 16 ? 12 : 0);
        EXPECT_EQ(d.TimberRecord.SupportingMemberGrade, v >= 16 ? QStringLiteral("SG") : QString());
      }
      if (QByteArray(mat) == "S") {
        EXPECT_EQ(d.SteelRecord.WebStiffners[1][5], 9);
        EXPECT_EQ(d.SteelRecord.InternalWebStiffners, v >= 16 ? QStringLiteral("int") : QString());
      }
    }
  }
}

// Version 7 read its Y loads with the X count and kept the Y count; a file
// whose lists disagree with that order is a read error, never a misread.
TEST(StreamForms, Version7ReadsItsYLoadsWithTheXCount) {
  ListedMark m;
  m.loadsX = 2;
  m.loadsY = 1;  // stored Y count; the listing holds two Y loads
  const TBeamDetails d = Convert(7, m);
  EXPECT_EQ(d.NumberOfLoadsX, 2);
  EXPECT_EQ(d.NumberOfLoadsY, 1);
  // Convert writes and reads with one version number, so the mismatch is built by hand. With an X
  // count of 2 the version 7 reader expects two Y loads, but only one was written, and it runs
  // into the values that follow.
  Bytes b;
  StreamMark(b, 8, m);  // version 8 order: one Y load only
  QByteArray bytes = b.data();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  ZEZReader reader(buffer);
  TBeamDetails out;
  EXPECT_THROW(ConvertStreamMark(reader, 7, out), ELegacyMarkError);
}

// Only the capital "H" is turned into "A" and taken out of the calculation. A small "h" passes
// unchanged and stays calculated, so the comparison must keep case.
TEST(StreamForms, LoadCaseHBecomesAnUncalculatedA) {
  for (int v : {7, 12, 16}) {
    SCOPED_TRACE(v);
    ListedMark m;
    m.loadCase = "H";
    TBeamDetails d = Convert(v, m);
    EXPECT_EQ(d.LoadsX[0].LR_LCase, QStringLiteral("A"));
    EXPECT_FALSE(d.LoadsX[0].LR_Calculate);
    m.loadCase = "h";
    d = Convert(v, m);
    EXPECT_EQ(d.LoadsX[0].LR_LCase, QStringLiteral("h"));
    EXPECT_TRUE(d.LoadsX[0].LR_Calculate);
  }
}

TEST(StreamForms, HeadingsAndTheCombinationsBeyondEight) {
  ListedMark m;
  // A heading of blanks only counts as no heading: the fourth combination, index 3, is named "LC
  // 4" in the user-defined list and, for version 10, in the applied list as well.
  m.heading4 = "   ";
  TBeamDetails d = Convert(10, m);
  EXPECT_EQ(d.UserDefinedLoadCombHeading[3], QStringLiteral("LC 4"));
  EXPECT_EQ(d.AppliedLoadCombHeading[3], QStringLiteral("LC 4"));
  // Index 8 is the ninth combination, one beyond the eight in the test's name, and it still comes
  // out with a heading, a ratio and factors.
  EXPECT_EQ(d.UserDefinedLoadCombHeading[8], QStringLiteral("BC9"));
  EXPECT_EQ(d.UserDefinedDeflectionArray[8].Ratio, 360.0);
  EXPECT_EQ(d.UserDefinedLoadModFactors[8][1].DeadLoad, 1.25);
  // Version 15 keeps its own applied headings; a blank one stays blank.
  d = Convert(15, m);
  EXPECT_EQ(d.UserDefinedLoadCombHeading[3], QStringLiteral("LC 4"));
  EXPECT_EQ(d.AppliedLoadCombHeading[2], QString());
  EXPECT_EQ(d.AppliedLoadModFactors[0][0].DeadLoad, 1.1);
  EXPECT_EQ(d.ReactionsLoadModFactors[0][0].DeadLoad, 2.5);
}

// Each pair of versions stands on either side of a change. 12 and 13, or 13 and 14, fix it
// exactly; 9 and 11, or 12 and 16, leave the versions between them untested.
TEST(StreamForms, VersionRulesOfTheLaterValues) {
  ListedMark m;
  m.cpt3 = 0.9;
  EXPECT_EQ(Convert(9, m).CPT3Cyc, 0.0);  // read, not kept
  EXPECT_EQ(Convert(11, m).CPT3Cyc, 0.9);
  EXPECT_TRUE(Convert(12, m).G13Equations.isEmpty());
  EXPECT_EQ(Convert(16, m).G13Equations, QStringLiteral("G13X~G13Y"));
  EXPECT_TRUE(Convert(12, m).DisplayOnScheduleNumber.isEmpty());
  EXPECT_EQ(Convert(13, m).DisplayOnScheduleNumber, QStringLiteral("7"));
  // Cantilever limits of their own from 14; before, the deflection limit.
  EXPECT_EQ(Convert(13, m).UserDefinedCantDeflectionLimit[0], 12.0);
  EXPECT_EQ(Convert(14, m).UserDefinedCantDeflectionLimit[0], 4.0);
  EXPECT_FALSE(Convert(14, m).AppliedApplyLoadsToOtherMembers[0]);
  EXPECT_TRUE(Convert(13, m).AppliedApplyLoadsToOtherMembers[0]);
}

TEST(StreamForms, TimberK1AndVariablesByVersion) {
  ListedMark m;
  m.variables = 4;
  m.loadVariables = 5;
  TBeamDetails d = Convert(8, m);
  EXPECT_EQ(d.UserDefinedK1[1][0], 0.57);  // limit state first
  EXPECT_EQ(d.ReactionsK1[1][1], 0.8);
  EXPECT_EQ(d.AppliedK1[1][1], 0.8);
  // "self" moves with the version: fourth place (index 3) in version 8, sixth (index 5) in version
  // 10.
  EXPECT_EQ(d.LoadVariableArray[3].Description, QStringLiteral("self"));
  EXPECT_EQ(d.LoadVariableArray[4].Code, kFreeVariableCode);  // the fifth is freed
  m.variables = 6;
  m.loadVariables = 6;
  d = Convert(10, m);
  EXPECT_EQ(d.LoadVariableArray[5].Description, QStringLiteral("self"));
  // A version-16 mark of three variables: 4 to 6 free, 7 and 8 untouched.
  m.variables = 3;
  d = Convert(16, m);
  EXPECT_EQ(d.VariableArray[3].Code, kFreeVariableCode);
  // Convert starts from a new TBeamDetails, so SL3 at index 6 is the code the new record already
  // had there.
  EXPECT_EQ(d.VariableArray[6].Code, int(SL3));
}

// The same text goes through three versions and only 12 puts "AU " in front, so the rule has an
// upper end as well: 13 leaves the magnitude as it was.
TEST(StreamForms, MagnitudeRulesFromVersion11) {
  ListedMark m;
  m.loadType = "P";
  m.loadMagnitude = "12 [3000]";
  EXPECT_EQ(Convert(10, m).LoadsX[0].LR_Magnitude, QStringLiteral("12 [3000]"));
  EXPECT_EQ(Convert(12, m).LoadsX[0].LR_Magnitude, QStringLiteral("AU 12 [3000]"));
  EXPECT_EQ(Convert(13, m).LoadsX[0].LR_Magnitude, QStringLiteral("12 [3000]"));
}

TEST(StreamForms, DynamicLoadMarksAndFrameValues) {
  ListedMark m;
  m.dynamicLoads = true;
  TBeamDetails d = Convert(8, m);
  EXPECT_EQ(d.NumberOfLoadsX, 0);
  EXPECT_FALSE(d.AnalyseLoadsOnly);
  d = Convert(16, m);
  // For comparison, the plain version 15 mark above gives 2.5 for this same factor.
  EXPECT_EQ(d.ReactionsLoadModFactors[0][0].DeadLoad, 0.0);
  // A fresh ListedMark is used because m still has dynamicLoads set.
  d = Convert(17, ListedMark{});
  EXPECT_FALSE(d.ImportFrame);
  EXPECT_EQ(d.FrameLoads[7], QStringLiteral("FL8"));
  EXPECT_EQ(d.FrameCriticalElements, QStringLiteral("3"));
}

// The empty class gives these tests a suite name of their own on top of the shared file fixture.
class StreamFiles : public LegacyConvertTest {};

TEST_F(StreamFiles, DamagedMarksFailNamingFileAndMarkAndChangeNothing) {
  ListedMark b2;
  b2.mark = "B2";
  QByteArray cut = StreamFile(12, {ListedMark{}, b2});
  // Cutting 20 bytes off the end damages the last mark only, so the failure has to name mark two
  // and not the first.
  cut.chop(20);
  ListedMark tooMany = b2;
  tooMany.countX = 16;  // room 15 in 8
  // Each version travels with the bytes written for it: a file that ends early, and one whose
  // count of 16 exceeds its room.
  for (const auto& [version, bytes] : {std::pair{12, cut}, std::pair{8, StreamFile(8, {ListedMark{}, tooMany})}}) {
    SCOPED_TRACE(version);
    ExpectMarkTwoDamaged(version, bytes);
  }
}

TEST_F(StreamFiles, AReadOnlyFolderFailsNamingTheFileAndLeavesIt) {
  const UserRun run = ConvertInReadOnlyFolder(StreamFile(9, {ListedMark{}}), 9);
  // A privileged user may write into a read-only folder, so without a normal user to run as, the
  // result would prove nothing and the test is skipped.
  if (run == UserRun::skipped) GTEST_SKIP() << "no normal user";
  EXPECT_EQ(run, UserRun::passed);
}

TEST_F(StreamFiles, TwoMarksConvertInOrder) {
  ListedMark b2;
  b2.mark = "B2";
  Write(QStringLiteral("J.NBM"), StreamFile(11, {ListedMark{}, b2}));
  ASSERT_TRUE(ConvertCompFileVersion(folder, QStringLiteral("J"), 11));
  const ConvertedFile out = ReadConverted(Path(QStringLiteral("J.NBM")));
  // ASSERT, because marks[1] below would be out of range in a shorter list.
  ASSERT_EQ(out.marks.size(), 2u);
  EXPECT_EQ(out.marks[1].BM_Mark, QStringLiteral("B2"));
  // The converted file takes the old one's name, and no second file stays beside it.
  EXPECT_EQ(Files(), QStringList{QStringLiteral("J.NBM")});
}

}  // namespace
