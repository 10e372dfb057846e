// The spreadsheet engine over a real office: a two-sheet workbook made
// through it, saved as ".xlsx" and read back; the sheet commands; saves
// that fail and leave the file as it was; an office that dies or stalls;
// a file that is not a workbook; and pages that match the front page's.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>

#include "FrontPagesTestSupport.h"
#include "VeskPDFDocument.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSpreadsheetEngine.h"
#include "ZuviVeduvSpreadsheetRenderer.h"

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

}  // namespace
