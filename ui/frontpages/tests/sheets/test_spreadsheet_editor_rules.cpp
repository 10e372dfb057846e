// The spreadsheet editor's rules without a window: zoom steps, command
// enabling, clipboard text, column names and "Comp results..." over the
// test job's beams.
#include <gtest/gtest.h>

#include "../../../../beamcolumn/tests/support/CompTestJob.h"
#include "ZuviVeduvSpreadsheetEditorRules.h"

namespace {

using namespace sheet_editor;

// A step that would pass a limit is cut to it: 398 in by 5 would be 403 and gives 400, and 42 out
// by 5 would be 37 and gives 40.
TEST(SpreadsheetEditorRules, ZoomStepsStopAt40And400) {
  struct Case {
    int zoom;
    bool in;
    int step, expected;
  } cases[] = {
      {100, true, 5, 105}, {395, true, 5, 400}, {400, true, 5, 400}, {398, true, 5, 400},
      {100, false, 5, 95}, {45, false, 5, 40},  {40, false, 5, 40},  {42, false, 5, 40},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomTick(c.zoom, c.in, c.step), c.expected) << c.zoom << (c.in ? " in" : " out");
  // Held from 100: 60 ticks in reach 400 and stay; 12 ticks out reach 40.
  int zoom = 100;
  for (int i = 0; i < 200; ++i) zoom = ZoomTick(zoom, true);
  EXPECT_EQ(zoom, 400);
  // This run starts at 400, so at 5 a tick the floor comes after 72 ticks, and the other 128 must
  // leave it at 40.
  for (int i = 0; i < 200; ++i) zoom = ZoomTick(zoom, false);
  EXPECT_EQ(zoom, 40);
}

TEST(SpreadsheetEditorRules, FileCommandsWaitForAWorkbookAndDeleteForTwoSheets) {
  struct Case {
    bool office, loaded;
    int sheets;
    bool newAndOpen, file, del;
  } cases[] = {
      {false, false, 0, false, false, false},
      {true, false, 0, true, false, false},
      {true, true, 1, true, true, false},
      {true, true, 2, true, true, true},
  };
  for (const Case& c : cases) {
    // The three answers build on each other: the office alone allows new and open, a loaded
    // workbook adds the file commands, and a second sheet adds delete, so the last sheet cannot be
    // removed.
    const EditorEnabling e = CommandsEnabled(c.office, c.loaded, c.sheets);
    EXPECT_EQ(e.newAndOpen, c.newAndOpen);
    EXPECT_EQ(e.fileCommands, c.file);
    EXPECT_EQ(e.deleteSheet, c.del);
  }
}

TEST(SpreadsheetEditorRules, ClipboardTextKeepsTabsLineBreaksAndQuotesInsideCells) {
  const QList<QStringList> rows = {{QStringLiteral("1"), QStringLiteral("=A1*2"), QString()},
                                   {QStringLiteral("two\nlines"), QStringLiteral("a\ttab"), QStringLiteral("\"q\"")}};
  // Each row ends in a line break and an empty last cell still gets its tab. Cells holding a tab,
  // line break or quote are put in quotes with inner quotes doubled, so "q" comes out with three
  // quotes on each side.
  const QString text = TabText(rows);
  EXPECT_EQ(text, QStringLiteral("1\t=A1*2\t\n\"two\nlines\"\t\"a\ttab\"\t\"\"\"q\"\"\"\n"));
  EXPECT_EQ(ParseTabText(text), rows);
  struct Case {
    QString text;
    QList<QStringList> rows;
  } cases[] = {
      {QStringLiteral("a\tb"), {{QStringLiteral("a"), QStringLiteral("b")}}},  // no closing line break
      {QStringLiteral("a\r\nb\r\n"), {{QStringLiteral("a")}, {QStringLiteral("b")}}},
      {QStringLiteral("\t\n"), {{QString(), QString()}}},
      {QString(), {}},
      {QStringLiteral("5\"\t6"), {{QStringLiteral("5\""), QStringLiteral("6")}}},  // a quote inside stays
  };
  // A quote opens a quoted cell only at the cell's start, so 5" is read as it stands. A closing
  // line break adds no extra row, and empty text gives no rows at all.
  for (const Case& c : cases) EXPECT_EQ(ParseTabText(c.text), c.rows) << c.text.toStdString();
}

TEST(SpreadsheetEditorRules, ColumnNamesRunFromAToIU) {
  const std::pair<int, const char*> cases[] = {{0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {254, "IU"}};
  for (auto [column, name] : cases) EXPECT_EQ(ColumnName(column), QLatin1String(name)) << column;
}

TEST(SpreadsheetEditorRules, CompResultsWaitForAPrimaryBeamColumnMember) {
  EXPECT_FALSE(CompResultsAvailable(nullptr));
  comp_test_job::CompTestJob empty(0, false);
  // A model alone is not enough: the job built with 0 is refused like a null model, and the one
  // built with 1 is accepted.
  EXPECT_FALSE(CompResultsAvailable(empty.model.get()));
  comp_test_job::CompTestJob job(1, false);
  EXPECT_TRUE(CompResultsAvailable(job.model.get()));
}

}  // namespace
