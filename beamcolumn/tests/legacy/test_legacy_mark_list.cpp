/*
 * Checks how the list of marks is built: which marks a load's magnitude refers to, the order that
 * follows from those references, and the texts read from a job file. The first tests work on plain
 * string lists, the MarkListFiles tests on files in the test folder. The headless message service
 * outlives a single test, so the ordering tests clear it before they count messages.
 */
#include <gtest/gtest.h>

#include "LegacyCompFile.h"
#include "LegacyConvertTestSupport.h"
#include "LegacyMarkList.h"

namespace {

using namespace legacy_test;

// Sets the magnitude alone, as the references are found in that text.
TBeamLoads Load(const char* magnitude) {
  TBeamLoads l;
  l.LR_Magnitude = QString::fromLatin1(magnitude);
  return l;
}

TEST(LegacyMarkLists, ReferencesNameTheMarksOfReactionsAndAxialLoads) {
  // After "R>" one digit comes before the mark name, so "R>1B2" names B2; after "A>" the name
  // follows at once. The name ends at an operator or blank, so "A>B5-1" names B5, and one
  // magnitude may name two marks.
  const std::vector<TBeamLoads> loads = {Load("R>1B2*0.5"), Load("A>B3"), Load("R>2B4 + A>B5-1"), Load("1.5")};
  EXPECT_EQ(LoadReferenceMarks(loads, 4), QStringLiteral("B2 B3 B4 B5 "));
  EXPECT_EQ(LoadReferenceMarks(loads, 1), QStringLiteral("B2 "));
  EXPECT_EQ(LoadReferenceMarks(loads, 9), QStringLiteral("B2 B3 B4 B5 "));  // the count never passes the loads
}

TEST(LegacyMarkLists, MarksComeAfterTheMarksTheyTakeLoadsFrom) {
  // Messages of a test run before are not this one's.
  VeskHeadlessMessages().clear();
  QStringList marks = {"B1", "B2", "B2-1", "B3", "B2-2"};
  // Entry i belongs to marks[i], and each name ends with a blank. B1 takes load from B2 and B3
  // from B1, so the order must be B2, B1, B3. B2-1 and B2-2 move along directly behind B2, and the
  // descriptions are moved in the same way.
  QStringList references = {"B2 ", "", "", "B1 ", ""};
  QStringList descriptions = {"d1", "d2", "d21", "d3", "d22"};
  OrderMarksByLoadReferences(marks, references, &descriptions, nullptr, nullptr);
  EXPECT_EQ(marks, (QStringList{"B2", "B2-1", "B2-2", "B1", "B3"}));
  EXPECT_EQ(descriptions, (QStringList{"d2", "d21", "d22", "d1", "d3"}));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

TEST(LegacyMarkLists, ACircularChainIsToldWithItsPath) {
  VeskHeadlessMessages().clear();
  QStringList marks = {"B1", "B2"};
  QStringList references = {"B2 ", "B1 "};
  OrderMarksByLoadReferences(marks, references, nullptr, nullptr, nullptr);
  ASSERT_EQ(VeskHeadlessMessages().informations().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().informations()[0].endsWith(QStringLiteral("members: \nB1, B2")))
      << VeskHeadlessMessages().informations()[0].toStdString();
  // A circle is reported but does not stop the ordering: the list still comes back complete, with
  // B2 first.
  EXPECT_EQ(marks, (QStringList{"B2", "B1"}));
}

class MarkListFiles : public LegacyConvertTest {};

TEST_F(MarkListFiles, ScheduleNumbersAndSectionTexts) {
  // B1 schedule 3, B1-1 follows it, B2 schedule 5, B3 not on schedules.
  Bytes b;
  b.Int(32).Int(4);
  for (const char* m : {"B1", "B1-1", "B2", "B3"}) TimberMark(b, m, 0);
  QByteArray bytes = b.data();
  // The hand-made mark carries schedule number "" and prints to schedules:
  // set them through a converted record instead.
  Write(QStringLiteral("J.NBM"), bytes);
  {
    auto file = OpenLegacyCompFile(folder, QStringLiteral("J"));
    ASSERT_TRUE(file);
    std::vector<TBeamDetails> marks(4);
    for (int i = 0; i < 4; ++i) ReadLegacyMark(*file, i + 1, marks[size_t(i)]);
    // Lets go of the file before the same path is opened for writing below.
    file.reset();
    marks[0].DisplayOnScheduleNumber = QStringLiteral("3");
    marks[2].DisplayOnScheduleNumber = QStringLiteral("5");
    marks[3].DisplayOnScheduleNumber = QStringLiteral("6");
    // B3 has number "6" but is not printed to schedules, so its expected entry is "-1". B1-1 has
    // no number of its own and takes the "3" of B1.
    marks[3].PrintToSched = false;
    marks[2].mat = QStringLiteral("S");
    marks[2].SteelRecord.SectionName = QStringLiteral("UB");
    marks[2].SteelRecord.SectSize = QStringLiteral("200UB25");
    marks[2].SteelRecord.SectGrade = QStringLiteral("300");
    // A single member shows no count, giving "200UB25 300 UB", while the two of B1 give "2/LVL
    // E14".
    marks[2].SteelRecord.NumberOf = 1;
    marks[0].TimberRecord.Timber = QStringLiteral("LVL");
    marks[0].TimberRecord.Grade = QStringLiteral("E14");
    marks[0].TimberRecord.NumberOf = 2;
    // The inner block closes this file at its end, so all marks are on disk before the list is
    // read.
    QFile out(Path(QStringLiteral("J.NBM")));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ZEZWriter w(out);
    w.WriteInteger(32);
    w.WriteInteger(4);
    for (const TBeamDetails& d : marks) WriteBeamDetails(w, d);
  }
  Write(QStringLiteral("TimbProp.dta"), "[LVL]\r\nManufactured=1\r\n");
  QStringList marks, descriptions, schedules;
  LegacyMarkListRequest request;
  request.marks = &marks;
  request.descriptions = &descriptions;
  request.scheduleNumbers = &schedules;
  request.withSectionText = true;
  request.timberFolder = folder;
  LegacyMarkRun run;
  ASSERT_TRUE(run.ReadLegacyMarkList(folder, QStringLiteral("J"), request));
  EXPECT_EQ(marks, (QStringList{"B1", "B1-1", "B2", "B3"}));
  EXPECT_EQ(schedules, (QStringList{"3", "3", "5", "-1"}));
  EXPECT_EQ(descriptions[0], QStringLiteral("2/LVL E14, desc"));
  EXPECT_EQ(descriptions[2], QStringLiteral("200UB25 300 UB, desc"));
}

TEST_F(MarkListFiles, AFailedOpenLeavesOutTheLastMarkForThatRunOnly) {
  Bytes b;
  b.Int(32).Int(2);
  TimberMark(b, "B1", 0);
  TimberMark(b, "B2", 0);
  Write(QStringLiteral("J.NBM"), b.data());
  Write(QStringLiteral("BAD.NBM"), QByteArray("\x02\x20\x04", 3));  // version 32, then a cut count
  LegacyMarkRun run;
  TBeamDetails d;
  EXPECT_FALSE(run.FindLegacyMark(folder, QStringLiteral("BAD"), d, QStringLiteral("B1"), true));
  EXPECT_EQ(run.ignoreLastMark(), 1);
  // The failed open is remembered in the run object and applies to the next file too: B2 is the
  // last mark of J and is not found, although it is there. A new run starts without it.
  EXPECT_FALSE(run.FindLegacyMark(folder, QStringLiteral("J"), d, QStringLiteral("B2"), true));
  LegacyMarkRun next;
  EXPECT_TRUE(next.FindLegacyMark(folder, QStringLiteral("J"), d, QStringLiteral("B2"), true));
}

}  // namespace
