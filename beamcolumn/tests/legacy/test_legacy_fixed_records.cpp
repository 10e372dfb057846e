/*
 * Checks the conversion of files whose marks are records of fixed size: versions 1 to 6, and an
 * older form with 4504-byte records and companion files. The first tests build one record in
 * memory and decode it straight into a TBeamDetails. The FixedFiles tests write whole files, run
 * the converter and read the new file back, which also shows what becomes of companions, partial
 * records and damaged marks. Expected values come from the defaults of FixedMark or from the
 * offsets written by OldestRecord and OldestLoad, so changing either means changing the checks.
 */
#include <gtest/gtest.h>

#include "LegacyCompConverters.h"
#include "LegacyConvertTestSupport.h"
#include "LegacyFixedRecords.h"
#include "VeskExceptions.h"

namespace {

using namespace legacy_test;

// Builds a record in the layout of version v and decodes it with the same v. The target starts as
// a fresh TBeamDetails, so whatever the version does not hold shows its default afterwards.
TBeamDetails Convert(int v, const FixedMark& fm) {
  TBeamDetails d;
  ConvertFixedRecord(FixedRecord(v, fm), v, d);
  return d;
}

// 1.5 = 1.1b x 2^0: exponent byte 129, fraction 0.5 = bit 38 (byte 5, 0x40).
// -0.75 = -1.1b x 2^-1: exponent byte 128, fraction 0.5, sign bit in byte 5.
TEST(FixedRecords, SixByteRealsDecodeByHand) {
  // The leading 1 of the fraction is not stored: exponent byte 129 with an all-zero fraction is
  // 1.0 x 2^0.
  const unsigned char one[6] = {129, 0, 0, 0, 0, 0};
  const unsigned char oneAndHalf[6] = {129, 0, 0, 0, 0, 0x40};
  const unsigned char minusThreeQuarters[6] = {128, 0, 0, 0, 0, 0xC0};
  // Exponent byte 0 means zero whatever the other bytes hold, so they are filled here to prove
  // that they are ignored.
  const unsigned char zero[6] = {0, 1, 2, 3, 4, 5};
  EXPECT_EQ(DecodeReal6(one), 1.0);
  EXPECT_EQ(DecodeReal6(oneAndHalf), 1.5);
  EXPECT_EQ(DecodeReal6(minusThreeQuarters), -0.75);
  EXPECT_EQ(DecodeReal6(zero), 0.0);
}

TEST(FixedRecords, EveryVersionFillsItsBlocks) {
  for (int v = 1; v <= 6; ++v) {
    SCOPED_TRACE(v);
    const TBeamDetails d = Convert(v, FixedMark{});
    // Load cases held by the record: 5 up to version 3, 8 from version 4. Index cases - 1 is thus
    // the last stored case and index cases the first that must keep its default.
    const int cases = v >= 4 ? 8 : 5;
    EXPECT_EQ(d.BM_Mark, QStringLiteral("B1"));
    EXPECT_EQ(d.Note, QStringLiteral("note Anote B"));
    EXPECT_EQ(d.Pitch, 22.5);
    EXPECT_EQ(d.RestraintsYAxis.G13X, 0.9);
    EXPECT_EQ(d.UserDefinedLoadModFactors[cases - 1][2].LiveLoad, 3.6);
    // The value carries its case number, 64.0 for the fifth case and 67.0 for the eighth, so a
    // wrong step between supports or cases would show up.
    EXPECT_EQ(d.GravityActualReacts[5][cases - 1], 60.0 + cases - 1);
    EXPECT_EQ(d.ActualAxialLoad[cases - 1], 3.5);
    EXPECT_EQ(d.ActualAxialLoad[cases], 0.0);
    EXPECT_EQ(d.UserDefinedK1[0], (TK1Pair{0.57, 0.8}));
    EXPECT_EQ(d.TimberRecord.Timber, QStringLiteral("Pine"));
    EXPECT_EQ(d.Bearing, QStringLiteral("40 80"));
    EXPECT_EQ(d.LoadsX[0].LR_Magnitude, QStringLiteral("5"));
    EXPECT_EQ(d.LoadsX[0].LR_Locs, QStringLiteral("1000"));
    EXPECT_TRUE(d.CalculationQuerry);
    // Deflections from version 2; version 1 takes zero, the rest the defaults.
    EXPECT_EQ(d.UserDefinedDeflectionArray[0].Ratio, v >= 2 ? 300.0 : 0.0);
    EXPECT_EQ(d.UserDefinedDeflectionArray[cases].Ratio, 360.0);
    EXPECT_EQ(d.ReactionsModifyLCombByPitch[0], v >= 3);
    // Version 2 alone yields a notch depth; version 1 and versions 3 to 6 all leave it at 0.
    EXPECT_EQ(d.TimberRecord.NotchDepth, v == 2 ? 30.0 : 0.0);
    // Load variables from version 5, four kept.
    EXPECT_EQ(d.LoadVariableArray[3].Code, v >= 5 ? 54 : kFreeVariableCode);
    EXPECT_EQ(d.LoadVariableArray[4].Code, kFreeVariableCode);
  }
}

TEST(FixedRecords, HeadingsOfTheFirstVersionsUseBC) {
  FixedMark fm;
  // A blank heading is replaced by a numbered one, "BC 4" in version 1 and "LC 4" in version 3,
  // while a heading with text such as "H" is kept.
  fm.heading4 = "   ";
  EXPECT_EQ(Convert(1, fm).UserDefinedLoadCombHeading[3], QStringLiteral("BC 4"));
  EXPECT_EQ(Convert(3, fm).UserDefinedLoadCombHeading[3], QStringLiteral("LC 4"));
  EXPECT_EQ(Convert(3, fm).UserDefinedLoadCombHeading[0], QStringLiteral("H"));
  // The ninth case lies beyond the five that version 1 stores, so this is the untouched default,
  // which has no blank before the number.
  EXPECT_EQ(Convert(1, fm).UserDefinedLoadCombHeading[8], QStringLiteral("BC9"));
}

TEST(FixedRecords, VariableCodesOutsideTheTableAreFreedButKeepTheirText) {
  for (int code : {3, 17}) {
    FixedMark fm;
    fm.variableCode = code;
    const TBeamDetails d = Convert(1, fm);
    EXPECT_EQ(d.VariableArray[0].Code, kFreeVariableCode);
    EXPECT_EQ(d.VariableArray[0].Description, QStringLiteral("span"));
    // Version 1 gives a whole number here, while version 6 keeps the fraction and gives 150.5
    // below.
    EXPECT_EQ(d.VariableArray[0].Value, 150.0);
  }
  FixedMark fm;
  fm.variableCode = 40;
  EXPECT_EQ(Convert(6, fm).VariableArray[0].Code, 40);
  EXPECT_EQ(Convert(6, fm).VariableArray[0].Value, 150.5);
}

TEST(FixedRecords, AllSlotsConvertAndTheStoredCountStays) {
  FixedMark fm;
  // Fifteen slots hold a load but the stored count says 3. All fifteen must convert and the count
  // must stay 3, so neither may be derived from the other.
  fm.slotsFilled = 15;
  fm.countX = 3;
  // Case "H" is turned into "A" with LR_Calculate off. The check uses the fifteenth slot to show
  // that the rule also reaches loads beyond the count.
  fm.loadCase = "H";
  const TBeamDetails d = Convert(4, fm);
  EXPECT_EQ(d.NumberOfLoadsX, 3);
  ASSERT_EQ(d.LoadsX.size(), 15u);
  EXPECT_EQ(d.LoadsX[14].LR_Magnitude, QStringLiteral("5"));
  EXPECT_EQ(d.LoadsX[14].LR_LCase, QStringLiteral("A"));
  EXPECT_FALSE(d.LoadsX[14].LR_Calculate);
}

TEST(FixedRecords, AnUnknownMaterialCodeLeavesOutTheSection) {
  FixedMark fm;
  // The low byte alone is 0x54, the letter "T". The code has to match as a whole, so this value
  // must not be taken for timber.
  fm.mat = 0x0154;  // "T" followed by a non-zero byte
  const TBeamDetails d = Convert(3, fm);
  EXPECT_TRUE(d.TimberRecord.Timber.isEmpty());
  // 83 is the character code of "S", so the same record now yields its steel section.
  fm.mat = 83;
  EXPECT_EQ(Convert(3, fm).SteelRecord.SectSize, QStringLiteral("200UB25"));
}

class FixedFiles : public LegacyConvertTest {};

TEST_F(FixedFiles, EmptyAndRaggedFilesConvertTheirWholeRecords) {
  // No bytes means no records: the result is just the header, version 32 and a count of 0.
  Write(QStringLiteral("J.NBM"), QByteArray());
  ASSERT_TRUE(ConvertCompFileVersion(folder, QStringLiteral("J"), 1));
  Bytes empty;
  empty.Int(32).Int(0);
  EXPECT_EQ(ReadFileBytes(Path(QStringLiteral("J.NBM"))), empty.data());

  FixedMark b2;
  b2.mark = "B2";
  // The 100 bytes at the end are less than a record and are dropped without an error, leaving the
  // two whole marks.
  Write(QStringLiteral("J.NBM"), FixedRecord(2, FixedMark{}) + FixedRecord(2, b2) + QByteArray(100, 'x'));
  ASSERT_TRUE(ConvertCompFileVersion(folder, QStringLiteral("J"), 2));
  const ConvertedFile out = ReadConverted(Path(QStringLiteral("J.NBM")));
  ASSERT_EQ(out.marks.size(), 2u);
  EXPECT_EQ(out.marks[1].BM_Mark, QStringLiteral("B2"));
  EXPECT_EQ(Files(), QStringList{QStringLiteral("J.NBM")});
}

TEST_F(FixedFiles, ADamagedMarkFailsNamingFileAndMarkAndChangesNothing) {
  FixedMark b2;
  b2.mark = "B2";
  b2.countX = 11;  // room 10 in version 1
  // The first record is sound, so the failure has to name the second mark, and nothing of the
  // first may reach the file.
  ExpectMarkTwoDamaged(1, FixedRecord(1, FixedMark{}) + FixedRecord(1, b2));
}

// A control character in a record's text would cut it where it is stored:
// the mark is damaged, named with its file, and nothing changes.
TEST_F(FixedFiles, AControlCharacterInAMarksTextIsDamage) {
  FixedMark b2;
  b2.mark = "B2";
  b2.loadCase = "G\x02";  // the load case of its load about X
  ExpectMarkTwoDamaged(1, FixedRecord(1, FixedMark{}) + FixedRecord(1, b2));
}

TEST_F(FixedFiles, AReadOnlyFolderFailsNamingTheFileAndLeavesIt) {
  const UserRun run = ConvertInReadOnlyFolder(FixedRecord(5, FixedMark{}), 5);
  // A superuser is not held back by folder permissions, so the check needs a normal user; without
  // one the test is skipped and not counted as passed.
  if (run == UserRun::skipped) GTEST_SKIP() << "no normal user";
  EXPECT_EQ(run, UserRun::passed);
}

// ---- the oldest form

// A 4504-byte record of the oldest form (offsets of its table).
QByteArray OldestRecord(const char* mark, const char* ld = "") {
  Record r(4504);
  r.Str(8, mark).Str(19, ld).Str(35, "R");                   // BM_Mark, LD_Mark, member type
  r.Str(38, "123456789012345678901234567890");                // description, first 30
  // Together with the 30 characters above this makes 71, one more than the 70 that the converted
  // description is expected to hold.
  r.Str(545, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNO");    // and 41 more
  r.Str(69, "3000").I16(96, 600).Real6(104, 22.5).U8(110, 2);  // length, spacing, pitch, number of
  r.I16(112, 1).I16(114, 2).I16(120, 3).I16(122, 4);           // restraint numbers as text
  r.Real6(128, 0.25).Real6(134, 1.5).Real6(140, -0.75);        // G13Bend, G13X, G13Y
  r.Str(158, "3").U8(163, 1).U8(164, 0);                       // grid, print flags
  // Each support takes five 6-byte reals, 30 bytes. Support 6 is index 5 and case 5 is index 4, so
  // the offset is 312 + 150 + 24 = 486, read back as GravityActualReacts[5][4].
  r.Real6(312 + 30 * 5 + 6 * 4, 7.5);                          // gravity reaction support 6, case 5
  // Headings lie 16 bytes apart, so case 4 starts at 1213 + 48 = 1261. Being blank, it converts to
  // "BC 4".
  r.Str(1213 + 16 * 3, "  ");                                  // heading of case 4 blank
  r.U16Char(3128, u'T');
  r.I16(3136, 190).I16(3138, 45).Str(3174, "Pine").Str(3195, "F7").Str(3206, "35 70");
  return r.bytes();
}

QByteArray OldestLoad(const char* mark, const char* type, const char* magnitude) {
  // One load record of 454 bytes. The name at offset 0 ties it to a mark and may be either the
  // mark's own name or its LD_Mark.
  Record r(454);
  r.Str(0, mark).Str(11, "D1").Str(32, "").Str(53, "G").Str(55, type).Str(58, magnitude).Str(119, "0 5000");
  return r.bytes();
}

TEST_F(FixedFiles, FiveRecordsOrFewerHoldNoMarks) {
  // The first five records never count as marks, so the tests below put the same zero-filled block
  // in front of their real records.
  Write(QStringLiteral("J.NBM"), QByteArray(5 * 4504, '\0'));
  ASSERT_TRUE(ConvertOldestCompFile(folder, QStringLiteral("J")));
  EXPECT_EQ(ReadConverted(Path(QStringLiteral("J.NBM"))).marks.size(), 0u);
}

TEST_F(FixedFiles, TheOldestFormTakesItsCompanions) {
  Write(QStringLiteral("J.NBM"), QByteArray(5 * 4504, '\0') + OldestRecord("B1", "L1") + OldestRecord("B2"));
  // B1 takes its own load and, through its LD_Mark "L1", the second one as well; B2 takes only the
  // third.
  Write(QStringLiteral("J.NLX"), OldestLoad("B1", "S1", "2") + OldestLoad("L1", "P2", "5") + OldestLoad("B2", "P", "1"));
  Write(QStringLiteral("J.NLY"), OldestLoad("B1", "S", "3"));
  Write(QStringLiteral("J.NTS"), [] {
    Record first(257), second(257);
    // Two notes for the same mark: the later one replaces "old", and its two parts are joined into
    // "new note".
    first.Str(0, "B1").Str(11, "old");
    second.Str(0, "B1").Str(11, "new ").Str(52, "note");
    return first.bytes() + second.bytes();
  }());
  Write(QStringLiteral("J.VAR"), "[B1]\r\n1=7 150.6 a b\r\n2=x 12.9 c\r\n");
  ASSERT_TRUE(ConvertOldestCompFile(folder, QStringLiteral("J")));
  const ConvertedFile out = ReadConverted(Path(QStringLiteral("J.NBM")));
  ASSERT_EQ(out.marks.size(), 2u);
  const TBeamDetails& d = out.marks[0];
  EXPECT_EQ(d.LD_Mark, QStringLiteral("L1"));
  EXPECT_EQ(d.Description.size(), 70);
  EXPECT_EQ(d.Note, QStringLiteral("new note"));
  EXPECT_EQ(d.RestraintsXAxis.XRestAxis, QStringLiteral("3"));
  EXPECT_EQ(d.RestraintsXAxis.G13Y, -0.75);
  EXPECT_EQ(d.Pitch, 22.5);
  EXPECT_EQ(d.GravityActualReacts[5][4], 7.5);
  EXPECT_EQ(d.UserDefinedLoadCombHeading[3], QStringLiteral("BC 4"));
  EXPECT_EQ(d.TimberRecord.NumberOf, 2);
  // Loads about X: "S" becomes self weight; the LD_Mark's load belongs too.
  ASSERT_EQ(d.NumberOfLoadsX, 2);
  EXPECT_EQ(d.LoadsX[0].LR_LType, QStringLiteral("U"));
  EXPECT_EQ(d.LoadsX[0].LR_Magnitude, QStringLiteral("SW"));
  // The loads refer to their description by a numbered name, while the text "D1" from offset 11 of
  // the load record lands in DefaultUdl1.
  EXPECT_EQ(d.LoadsX[0].LR_UDLVarible, QStringLiteral("UDL1"));
  EXPECT_EQ(d.LoadsX[1].LR_UDLVarible, QStringLiteral("UDL2"));
  EXPECT_EQ(d.DefaultUdl1, QStringLiteral("D1"));
  // About Y "S" stays.
  ASSERT_EQ(d.NumberOfLoadsY, 1);
  EXPECT_EQ(d.LoadsY[0].LR_LType, QStringLiteral("S"));
  EXPECT_EQ(d.LoadsY[0].LR_Magnitude, QStringLiteral("3"));
  // ".VAR": code 7, whole value 150, the words joined; a code that is not a number stays free.
  EXPECT_EQ(d.VariableArray[0].Code, 7);
  EXPECT_EQ(d.VariableArray[0].Value, 150.0);
  EXPECT_EQ(d.VariableArray[0].Description, QStringLiteral("a b"));
  EXPECT_EQ(out.marks[1].NumberOfLoadsY, 1);  // no load about Y: one empty load
  EXPECT_EQ(Files(), QStringList{QStringLiteral("J.NBM")});  // companions gone
}

TEST_F(FixedFiles, MoreThanTenLoadsConvertTenAndAreToldOnce) {
  Write(QStringLiteral("J.NBM"), QByteArray(5 * 4504, '\0') + OldestRecord("B1") + OldestRecord("B2"));
  QByteArray loads;
  // Both marks go past the limit of ten, with 12 and 11 loads, so that the single message has to
  // name both.
  for (int i = 0; i < 12; ++i) loads += OldestLoad("B1", "P", "1");
  for (int i = 0; i < 11; ++i) loads += OldestLoad("B2", "P", "1");
  Write(QStringLiteral("J.NLX"), loads);
  ASSERT_TRUE(ConvertOldestCompFile(folder, QStringLiteral("J")));
  EXPECT_EQ(ReadConverted(Path(QStringLiteral("J.NBM"))).marks[0].NumberOfLoadsX, 10);
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].endsWith(QStringLiteral("B1, B2")));
}

}  // namespace
