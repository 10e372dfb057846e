// The spreadsheet engine over a real office: a two-sheet workbook made
// through it, saved as ".xlsx" and read back; the sheet commands; saves
// that fail and leave the file as it was; an office that dies or stalls;
// a file that is not a workbook; pages that match the front page's; cell
// formats, format indexes and fitted rows and columns.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>

#include "FrontPagesTestSupport.h"
#include "VeskPDFDocument.h"
#include "VeskProgress.h"
#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSpreadsheetEngine.h"
#include "ZuviVeduvSpreadsheetRenderer.h"
#include "ZuviVeduvWorkbookPalette.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SpreadsheetEngine : public ::testing::Test {
 protected:
  // One office for the whole suite: each start takes seconds.
  static void SetUpTestSuite() {
    RegisterFrontPagesTestClasses();
    if (!ZuviVeduvSpreadsheetEngine::Available()) return;
    s_Files = new QTemporaryDir;
    s_Engine = new ZuviVeduvSpreadsheetEngine;
    s_Book = s_Files->filePath(QStringLiteral("two sheets.xlsx"));
    // A1 3 and B2 "=A1*2" on the first sheet; the second sheet long enough
    // for two printed pages.
    ZuviVeduvSpreadsheetEngine& e = *s_Engine;
    if (!e.New(2) || !e.SetCell(1, 0, 0, QStringLiteral("3")) || !e.SetCell(1, 1, 1, QStringLiteral("=A1*2"))) return;
    for (int row = 0; row < 90; ++row)
      if (!e.SetCell(2, row, 0, QStringLiteral("row %1").arg(row + 1))) return;
    s_Made = e.Save(s_Book);
  }
  static void TearDownTestSuite() {
    delete s_Engine;
    delete s_Files;
    s_Engine = nullptr;
  }
  void SetUp() override {
    if (!ZuviVeduvSpreadsheetEngine::Available())
      GTEST_SKIP() << "LibreOffice is not installed (" << SpreadsheetRendererMissingMessage().toStdString() << ")";
    ASSERT_TRUE(s_Made) << s_Engine->errorMessage().toStdString();
    ASSERT_TRUE(engine().Open(s_Book, false)) << engine().errorMessage().toStdString();
  }
  static ZuviVeduvSpreadsheetEngine& engine() { return *s_Engine; }
  static inline QTemporaryDir* s_Files = nullptr;
  static inline ZuviVeduvSpreadsheetEngine* s_Engine = nullptr;
  static inline QString s_Book;
  static inline bool s_Made = false;
};

TEST_F(SpreadsheetEngine, AFormulaAndItsValueSurviveSaveAndReopen) {
  EXPECT_EQ(engine().SheetNames().size(), 2);
  const ZuviVeduvSheetCell b2 = engine().Cell(1, 1, 1);
  EXPECT_EQ(b2.formula, QStringLiteral("=A1*2"));
  EXPECT_EQ(b2.text, QStringLiteral("6"));  // 3 x 2
  EXPECT_EQ(engine().Cell(1, 0, 0).formula, QString());
  EXPECT_EQ(engine().Cell(2, 89, 0).text, QStringLiteral("row 90"));
  // A new value reaches the formula.
  ASSERT_TRUE(engine().SetCell(1, 0, 0, QStringLiteral("4.5")));
  ASSERT_TRUE(engine().Recalculate());
  EXPECT_EQ(engine().Cell(1, 1, 1).text, QStringLiteral("9"));
  // Text that only looks like a number stays text.
  ASSERT_TRUE(engine().SetCell(1, 2, 0, QStringLiteral("nan")));
  EXPECT_EQ(engine().Cell(1, 2, 0).text, QStringLiteral("nan"));
}

TEST_F(SpreadsheetEngine, SheetsAreAddedInsertedAndDeletedButOneStays) {
  ASSERT_TRUE(engine().AddSheet());
  QStringList names = engine().SheetNames();
  ASSERT_EQ(names.size(), 3);
  EXPECT_EQ(names.first(), QStringLiteral("Sheet1"));
  ASSERT_TRUE(engine().InsertSheet(1));
  names = engine().SheetNames();
  ASSERT_EQ(names.size(), 4);
  EXPECT_NE(names.first(), QStringLiteral("Sheet1"));  // the new sheet stands first
  EXPECT_EQ(names.at(1), QStringLiteral("Sheet1"));
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4);  // no clashing names
  while (engine().sheetCount() > 1) ASSERT_TRUE(engine().DeleteSheet(1));
  EXPECT_FALSE(engine().DeleteSheet(1));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("a workbook keeps at least one sheet"));
  EXPECT_FALSE(engine().InsertSheet(5));
  EXPECT_EQ(engine().sheetCount(), 1);
}

TEST_F(SpreadsheetEngine, AFailedSaveLeavesTheFileByteForByte) {
  const QByteArray before = Bytes(s_Book);
  ASSERT_FALSE(before.isEmpty());
  ASSERT_TRUE(engine().SetCell(1, 0, 0, QStringLiteral("7")));
  struct Case {
    QString name, reason;
  } refused[] = {
      {s_Files->filePath(QStringLiteral("two sheets.txt")), QStringLiteral("a workbook is saved as .xlsx, .xls or .ods")},
      {s_Files->filePath(QStringLiteral("gone/book.xlsx")), QStringLiteral("its folder does not exist")},
  };
  for (const Case& c : refused) {
    EXPECT_FALSE(engine().Save(c.name));
    EXPECT_EQ(engine().errorReason(), c.reason);
    EXPECT_TRUE(engine().errorMessage().contains(c.name)) << engine().errorMessage().toStdString();
  }
  // The office dies before the save: reported, and the file is untouched.
  ASSERT_GT(engine().officeProcessId(), 0);
  ::kill(static_cast<pid_t>(engine().officeProcessId()), SIGKILL);
  EXPECT_FALSE(engine().Save(s_Book));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("the office stopped"));
  EXPECT_TRUE(engine().errorMessage().contains(s_Book));
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(Bytes(s_Book), before);
  // No half-written copy is left beside it.
  EXPECT_TRUE(QDir(s_Files->path()).entryList({QStringLiteral("*.saving.*")}, QDir::Files | QDir::Hidden).isEmpty());
  // The next call starts a new office.
  ASSERT_TRUE(engine().Open(s_Book, false)) << engine().errorMessage().toStdString();
  EXPECT_EQ(engine().Cell(1, 0, 0).text, QStringLiteral("3"));
}

TEST_F(SpreadsheetEngine, AStalledOfficeIsStoppedAndReported) {
  engine().setTimeLimit(3000);
  const auto office = static_cast<pid_t>(engine().officeProcessId());
  ASSERT_GT(office, 0);
  ::kill(office, SIGSTOP);
  EXPECT_FALSE(engine().SetCell(1, 0, 0, QStringLiteral("1")));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("the office did not answer within 3 s"));
  EXPECT_EQ(::kill(office, 0), -1);  // stopped for good
  engine().setTimeLimit(60000);
  EXPECT_TRUE(engine().Open(s_Book, true)) << engine().errorMessage().toStdString();
}

// One office serves every engine and every picture of the process. When it
// goes, the workbook another engine held goes with it: that engine says so
// once, and opens anew on the office started since.
TEST_F(SpreadsheetEngine, EnginesAndPicturesShareOneOfficeAndAWorkbookLostWithItIsSaid) {
  const qint64 office = engine().officeProcessId();
  ASSERT_GT(office, 0);
  ZuviVeduvSpreadsheetEngine other;
  ASSERT_TRUE(other.Open(s_Book, true)) << other.errorMessage().toStdString();
  EXPECT_EQ(other.officeProcessId(), office);
  ZuviVeduvExcelPreviewClass preview(nullptr);
  EXPECT_FALSE(RenderSpreadsheetPage(s_Book, preview).isEmpty());
  EXPECT_EQ(engine().officeProcessId(), office);
  // The picture drops the sheets it does not show from its own copy only.
  EXPECT_EQ(engine().SheetNames().size(), 2);
  EXPECT_EQ(other.SheetNames().size(), 2);

  ::kill(static_cast<pid_t>(office), SIGKILL);
  ASSERT_TRUE(engine().Open(s_Book, false)) << engine().errorMessage().toStdString();
  EXPECT_NE(engine().officeProcessId(), office);
  EXPECT_FALSE(other.SetCell(1, 0, 0, QStringLiteral("5")));
  EXPECT_EQ(other.errorReason(), QStringLiteral("the office stopped"));
  EXPECT_FALSE(other.IsOpen());
  ASSERT_TRUE(other.Open(s_Book, true)) << other.errorMessage().toStdString();
  EXPECT_EQ(other.Cell(1, 1, 1).text, QStringLiteral("6"));
  EXPECT_EQ(other.officeProcessId(), engine().officeProcessId());
}

// An office that never answers is waited for as long as the start limit
// and no longer, with the wait on the progress, and then stopped; the next
// call starts a new one.
TEST_F(SpreadsheetEngine, AnOfficeThatNeverAnswersIsWaitedForUpToTheStartLimit) {
  struct Seen : VeskProgressClass {
    QList<int> positions;
    void Update() override { positions << position(); }
  } seen;
  const auto office = static_cast<pid_t>(engine().officeProcessId());
  ASSERT_GT(office, 0);
  ZuviVeduvSpreadsheetEngine late;
  late.setStartLimit(3000);
  late.setStartProgress(&seen);
  ::kill(office, SIGSTOP);
  EXPECT_FALSE(late.New(1));
  EXPECT_EQ(late.errorReason(), QStringLiteral("the office did not start within 3 s"));
  EXPECT_EQ(late.errorMessage(), QStringLiteral("Could not make a new workbook: the office did not start within 3 s"));
  EXPECT_EQ(::kill(office, 0), -1);  // stopped for good
  EXPECT_EQ(seen.caption(), QStringLiteral("Starting the office"));
  EXPECT_EQ(seen.max(), 3);
  ASSERT_GE(seen.positions.size(), 3) << "the wait shows while it lasts";
  EXPECT_EQ(seen.positions.first(), 0);
  EXPECT_EQ(seen.positions.last(), 3) << "and ends at the limit";
  EXPECT_TRUE(std::is_sorted(seen.positions.begin(), seen.positions.end()));
  EXPECT_LT(seen.positions[seen.positions.size() - 2], 3) << "the limit is reached only when it is up";

  seen.positions.clear();
  late.setStartLimit(kOfficeStartLimitMs);
  ASSERT_TRUE(late.New(1)) << late.errorMessage().toStdString();
  EXPECT_EQ(seen.positions.last(), kOfficeStartLimitMs / 1000) << "a start that worked ends its progress";
  EXPECT_TRUE(engine().Open(s_Book, true)) << engine().errorMessage().toStdString();
}

TEST_F(SpreadsheetEngine, AFileThatIsNotAWorkbookIsRefusedWithItsReason) {
  const QString text = s_Files->filePath(QStringLiteral("x.xlsx"));
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("This is a note, not a workbook.\n");
  }
  EXPECT_FALSE(engine().Open(text, true));
  EXPECT_FALSE(engine().errorReason().isEmpty());
  EXPECT_TRUE(engine().errorMessage().contains(text));
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_FALSE(engine().Open(s_Files->filePath(QStringLiteral("none.xlsx")), true));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("the file does not exist"));
  QFile::remove(text);
}

TEST_F(SpreadsheetEngine, ExportedPagesAreTheFrontPagesPages) {
  ZuviVeduvExcelPreviewClass preview(nullptr);
  preview.setSheetName(engine().SheetNames().at(1));
  preview.setPageNumber(2);
  const QString pdf = s_Files->filePath(QStringLiteral("pages.pdf"));
  ASSERT_TRUE(engine().ExportPdf(s_Book, pdf, preview)) << engine().errorMessage().toStdString();
  TVeskPDFDocument document;
  ASSERT_TRUE(document.LoadFromFile(pdf));
  ASSERT_EQ(document.pageCount(), 2);  // 90 rows of the second sheet
  const QImage page = document.RenderPage(1, 300).convertToFormat(QImage::Format_RGB32);
  document.Close();
  QFile::remove(pdf);
  const QImage rendered = QImage::fromData(RenderSpreadsheetPage(s_Book, preview)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(rendered.isNull());
  EXPECT_EQ(page, rendered);
}

// A record the office keeps field for field: palette colours 3 red, 4
// green, 5 blue, 6 yellow.
ZuviVeduvCellFormatRecord Formatted() {
  ZuviVeduvCellFormatRecord f;
  f.fontName = QStringLiteral("Courier New");
  f.fontSize20 = 240;  // 12 pt
  f.fontColorIndex = 3;
  f.fontStyle = fsb_Bold | fsb_Italic;
  f.underline = 1;
  f.bottom = {5, 4};  // thick green
  f.left = {1, 5};    // thin blue
  f.hAlign = 2;
  f.vAlign = 1;
  f.wrapText = true;
  f.rotation = 135;  // 45 degrees downwards
  f.fillPattern = 2;
  f.fillForegroundIndex = 6;
  f.numberFormat = QStringLiteral("0.00");
  return f;
}

TEST_F(SpreadsheetEngine, AFormatRecordIsKeptThroughSaveAndReopen) {
  const ZuviVeduvCellFormatRecord f = Formatted();
  ASSERT_TRUE(engine().ApplyFormat(1, 0, 0, ZuviVeduvFormatTarget::Cell, f)) << engine().errorMessage().toStdString();
  const QString copy = s_Files->filePath(QStringLiteral("formatted.xlsx"));
  ASSERT_TRUE(engine().Save(copy)) << engine().errorMessage().toStdString();
  ASSERT_TRUE(engine().Open(copy, true)) << engine().errorMessage().toStdString();
  ZuviVeduvCellFormatRecord back;
  ASSERT_TRUE(engine().CellFormat(1, 0, 0, back)) << engine().errorMessage().toStdString();
  EXPECT_EQ(back, f);
  EXPECT_EQ(engine().Cell(1, 0, 0).text, QStringLiteral("3.00")) << back.numberFormat.toStdString();  // 3 in "0.00"
  // The cell beside keeps the default look.
  ZuviVeduvCellFormatRecord plain;
  ASSERT_TRUE(engine().CellFormat(1, 0, 1, plain));
  EXPECT_EQ(plain.fontStyle, 0);
  EXPECT_EQ(plain.fillPattern, 1);
  EXPECT_EQ(plain.bottom.style, 0);
  QFile::remove(copy);
}

TEST_F(SpreadsheetEngine, RecordsTheOfficeCannotDrawComeBackAsTheirNearestLook) {
  struct Case {
    const char* what;
    ZuviVeduvCellFormatRecord in;
    ZuviVeduvCellFormatRecord out;
  };
  auto with = [](auto change) {
    ZuviVeduvCellFormatRecord f;
    change(f);
    return f;
  };
  const Case cases[] = {
      {"rotation 255: letters one above another",
       with([](auto& f) { f.rotation = 255; }), with([](auto& f) { f.rotation = 255; })},
      {"rotation 90 upwards", with([](auto& f) { f.rotation = 90; }), with([](auto& f) { f.rotation = 90; })},
      {"rotation 180: 90 downwards", with([](auto& f) { f.rotation = 180; }), with([](auto& f) { f.rotation = 180; })},
      {"superscript", with([](auto& f) { f.fontStyle = fsb_Superscript; }),
       with([](auto& f) { f.fontStyle = fsb_Superscript; })},
      {"subscript and strike-out", with([](auto& f) { f.fontStyle = fsb_Subscript | fsb_StrikeOut; }),
       with([](auto& f) { f.fontStyle = fsb_Subscript | fsb_StrikeOut; })},
      {"both diagonals", with([](auto& f) { f.diagonal = {2, 3}, f.diagonalKind = 3; }),
       with([](auto& f) { f.diagonal = {2, 3}, f.diagonalKind = 3; })},
      {"indent 2, locked off, hidden", with([](auto& f) { f.indent = 2, f.hAlign = 1, f.locked = false, f.hidden = true; }),
       with([](auto& f) { f.indent = 2, f.hAlign = 1, f.locked = false, f.hidden = true; })},
      // No hatching in the office: a pattern fills with its background
      // colour, read back as a solid fill of it.
      {"50% grey over yellow", with([](auto& f) { f.fillPattern = 3, f.fillForegroundIndex = 3, f.fillBackgroundIndex = 6; }),
       with([](auto& f) { f.fillPattern = 2, f.fillForegroundIndex = 6; })},
      {"solid without a pattern colour", with([](auto& f) { f.fillPattern = 2, f.fillBackgroundIndex = 5; }),
       with([](auto& f) { f.fillPattern = 2, f.fillForegroundIndex = 5; })},
      {"automatic fill: none", with([](auto& f) { f.fillPattern = 0, f.fillForegroundIndex = 3; }),
       with([](auto& f) { f.fillPattern = 1; })},
      {"accounting underlines as single and double", with([](auto& f) { f.underline = 4; }),
       with([](auto& f) { f.underline = 2; })},
  };
  // Raised and lowered letters are kept on the cell's text.
  ASSERT_TRUE(engine().SetCell(1, 5, 5, QStringLiteral("m2")));
  for (const Case& c : cases) {
    ASSERT_TRUE(engine().ApplyFormat(1, 5, 5, ZuviVeduvFormatTarget::Cell, c.in)) << c.what << engine().errorMessage().toStdString();
    ZuviVeduvCellFormatRecord back;
    ASSERT_TRUE(engine().CellFormat(1, 5, 5, back)) << c.what;
    EXPECT_EQ(back, c.out) << c.what;
  }
}

TEST_F(SpreadsheetEngine, RowAndColumnFormatsReachEveryCellOfThem) {
  ZuviVeduvCellFormatRecord bold;
  bold.fontStyle = fsb_Bold;
  ZuviVeduvCellFormatRecord italic;
  italic.fontStyle = fsb_Italic;
  ASSERT_TRUE(engine().ApplyFormat(1, 3, 0, ZuviVeduvFormatTarget::Row, bold));
  ASSERT_TRUE(engine().ApplyFormat(1, 0, 7, ZuviVeduvFormatTarget::Column, italic));
  ZuviVeduvCellFormatRecord f;
  ASSERT_TRUE(engine().CellFormat(1, 3, 200, f));
  EXPECT_EQ(f.fontStyle, fsb_Bold);
  ASSERT_TRUE(engine().CellFormat(1, 60000, 7, f));
  EXPECT_EQ(f.fontStyle, fsb_Italic);
  ASSERT_TRUE(engine().CellFormat(1, 4, 0, f));
  EXPECT_EQ(f.fontStyle, 0);
}

TEST_F(SpreadsheetEngine, FormatIndexesStartAtTheDefaultAndSetFormatsBack) {
  // A1 has no format of its own: index 0.
  EXPECT_EQ(engine().FormatIndex(1, 0, 0), 0) << engine().errorMessage().toStdString();
  const ZuviVeduvCellFormatRecord f = Formatted();
  ASSERT_TRUE(engine().ApplyFormat(1, 2, 2, ZuviVeduvFormatTarget::Cell, f));
  const int index = engine().FormatIndex(1, 2, 2);
  EXPECT_GT(index, 0);
  EXPECT_EQ(engine().FormatIndex(1, 2, 2), index);  // the same record, the same index
  EXPECT_EQ(engine().AddFormat(f), index);
  // Index 0 takes the cell's own format away.
  ASSERT_TRUE(engine().SetFormatIndex(1, 2, 2, ZuviVeduvFormatTarget::Cell, 0));
  EXPECT_EQ(engine().FormatIndex(1, 2, 2), 0);
  ZuviVeduvCellFormatRecord plain;
  ASSERT_TRUE(engine().CellFormat(1, 2, 2, plain));
  EXPECT_EQ(plain.fontStyle, 0);
  ASSERT_TRUE(engine().SetFormatIndex(1, 0, 0, ZuviVeduvFormatTarget::Cell, index));
  ZuviVeduvCellFormatRecord copied;
  ASSERT_TRUE(engine().CellFormat(1, 0, 0, copied));
  EXPECT_EQ(copied, f);
  // An index the workbook does not have changes nothing.
  EXPECT_FALSE(engine().SetFormatIndex(1, 0, 0, ZuviVeduvFormatTarget::Cell, engine().formatCount()));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("there is no format %1").arg(engine().formatCount()));
  EXPECT_FALSE(engine().SetFormatIndex(1, 0, 0, ZuviVeduvFormatTarget::Cell, -1));
  // A workbook opened again starts its indexes anew.
  ASSERT_TRUE(engine().Open(s_Book, false)) << engine().errorMessage().toStdString();
  EXPECT_EQ(engine().formatCount(), 1);
}

TEST_F(SpreadsheetEngine, FittedRowsAndColumnsTakeTheirContentsTimesTheAdjustment) {
  ASSERT_TRUE(engine().SetCells(1, 4, 2, {{QStringLiteral("a text much wider than the column it stands in")},
                                          {QStringLiteral("line one\nline two\nline three")}}));
  ZuviVeduvCellFormatRecord wrap;
  wrap.wrapText = true;
  ASSERT_TRUE(engine().ApplyFormat(1, 5, 2, ZuviVeduvFormatTarget::Cell, wrap));
  // Row 5's one line fitted, and column D's plain width, to compare with.
  int plainHeight = 0, plainWidth = 0, height = 0, width = 0;
  ASSERT_TRUE(engine().AutofitRow(1, 4, 1.0));
  ASSERT_TRUE(engine().RowHeightAndColumnWidth(1, 4, 3, plainHeight, plainWidth));
  ASSERT_TRUE(engine().AutofitRow(1, 5, 1.0));
  ASSERT_TRUE(engine().AutofitColumn(1, 2, 1.0));
  int fitHeight = 0, fitWidth = 0;
  ASSERT_TRUE(engine().RowHeightAndColumnWidth(1, 5, 2, fitHeight, fitWidth));
  EXPECT_GT(fitHeight, 2 * plainHeight);  // three lines
  EXPECT_GT(fitWidth, plainWidth);
  // The adjustment multiplies the fitted size: round(fitted x 1.1).
  ASSERT_TRUE(engine().AutofitRow(1, 5, 1.1));
  ASSERT_TRUE(engine().AutofitColumn(1, 2, 1.1));
  ASSERT_TRUE(engine().RowHeightAndColumnWidth(1, 5, 2, height, width));
  EXPECT_NEAR(height, fitHeight * 1.1, 2);
  EXPECT_NEAR(width, fitWidth * 1.1, 2);
  // Every used row of every sheet: the second sheet's rows too.
  ASSERT_TRUE(engine().SetCells(2, 0, 0, {{QStringLiteral("one\ntwo")}}));
  ASSERT_TRUE(engine().ApplyFormat(2, 0, 0, ZuviVeduvFormatTarget::Cell, wrap));
  int before = 0, after = 0, unused = 0;
  ASSERT_TRUE(engine().RowHeightAndColumnWidth(2, 0, 0, before, unused));
  ASSERT_TRUE(engine().AutofitAllRows(1.1));
  ASSERT_TRUE(engine().RowHeightAndColumnWidth(2, 0, 0, after, unused));
  EXPECT_GT(after, before);
  EXPECT_TRUE(engine().AutofitRow(1, 5, 1.1));
  EXPECT_FALSE(engine().AutofitRow(9, 0, 1.1));
  EXPECT_EQ(engine().errorReason(), QStringLiteral("there is no sheet 9"));
}

TEST_F(SpreadsheetEngine, BlocksOfTextAndTheUsedRangeAndAKeptWorkbook) {
  ASSERT_TRUE(engine().SetCells(1, 10, 3, {{QStringLiteral("1"), QStringLiteral("=D11*2")}, {QStringLiteral("x")}}));
  EXPECT_EQ(engine().Cell(1, 10, 4).text, QStringLiteral("2"));
  EXPECT_EQ(engine().Cell(1, 11, 3).text, QStringLiteral("x"));
  int rows = 0, columns = 0;
  ASSERT_TRUE(engine().UsedSize(1, rows, columns));
  EXPECT_EQ(rows, 12);    // row 12 of "x"
  EXPECT_EQ(columns, 5);  // column E of the formula
  // A new workbook with the old one kept: going back brings its unsaved
  // cells back.
  ASSERT_TRUE(engine().New(3, true));
  EXPECT_EQ(engine().sheetCount(), 3);
  EXPECT_TRUE(engine().fileName().isEmpty());
  ASSERT_TRUE(engine().RestoreKept()) << engine().errorMessage().toStdString();
  EXPECT_EQ(engine().fileName(), s_Book);
  EXPECT_EQ(engine().sheetCount(), 2);
  EXPECT_EQ(engine().Cell(1, 11, 3).text, QStringLiteral("x"));
  EXPECT_FALSE(engine().RestoreKept());
  engine().Close();
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_FALSE(engine().SetCell(1, 0, 0, QStringLiteral("1")));
}

}  // namespace
