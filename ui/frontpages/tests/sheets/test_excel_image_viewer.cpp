// The spreadsheet page viewer on a two-sheet workbook made through the
// engine: the settings it starts from, the sheet list, the checks and the
// thumbnails, the same page as the front page's picture, print and PDF
// export off the window's thread, OK and Cancel, and a file that does not
// open.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <poppler-qt6.h>

#include "EventWaits.h"
#include "VeskMessages.h"
#include "VeskPDFDocument.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvExcelImageViewer.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSpreadsheetEngine.h"
#include "ZuviVeduvSpreadsheetRenderer.h"

namespace {

using Viewer = TFormZuviVeduvExcelImageViewer;

// The suite shares one workbook, made once and only read by the tests, while every test opens its
// own viewer on it through Open. SetUp decides whether a test can run at all: it skips without the
// engine and fails when the workbook was not made.
class ExcelImageViewer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without the engine s_Files stays null, which the delete in TearDownTestSuite accepts, and
    // SetUp then skips each test.
    if (!ZuviVeduvSpreadsheetEngine::Available()) return;
    s_Files = new QTemporaryDir;
    s_Book = s_Files->filePath(QStringLiteral("loads.xlsx"));
    ZuviVeduvSpreadsheetEngine e;
    // Sheet 1 one page, sheet 2 ninety rows over two pages.
    if (!e.New(2) || !e.SetCell(1, 0, 0, QStringLiteral("Load table")) || !e.SetCell(1, 1, 1, QStringLiteral("=2*3")))
      return;
    // Sheets are counted from 1 but rows and columns from 0, so the last round puts "row 90" in
    // row 89. The number of rows matters: the page counts checked below rest on this sheet filling
    // two pages.
    for (int row = 0; row < 90; ++row)
      if (!e.SetCell(2, row, 0, QStringLiteral("row %1").arg(row + 1))) return;
    // Any failed step above returns before this line, so s_Made is true only for a workbook that
    // is complete and saved.
    s_Made = e.Save(s_Book);
  }
  static void TearDownTestSuite() { delete s_Files; }
  void SetUp() override {
    WidgetTestApp();
    if (!ZuviVeduvSpreadsheetEngine::Available())
      GTEST_SKIP() << "LibreOffice is not installed (" << SpreadsheetRendererMissingMessage().toStdString() << ")";
    ASSERT_TRUE(s_Made);
    // The message list outlives a single test. Emptying it here makes the first record, printed
    // when a file fails to load, belong to the running test.
    VeskHeadlessMessages().clear();
  }
  // The item is handed over as a raw pointer and may be null. Tests declare it before the form, so
  // the form is destroyed first and never outlives it.
  std::unique_ptr<Viewer> Open(const QString& file, ZuviVeduvExcelPreviewClass* item) {
    auto form = std::make_unique<Viewer>();
    form->fileName = file;
    form->excelPreview = item;
    form->InitialiseData(nullptr, nullptr, nullptr);
    form->show();
    QCoreApplication::processEvents();
    return form;
  }
  // The office may take its whole start limit before the picture comes.
  static void Settle(Viewer& form) {
    // Each running job holds the count up by one, so zero means that all of them have ended. Files
    // a job writes are read only after this.
    EXPECT_TRUE(WaitUntil([&form] { return form.disabledCount() == 0; }, kTestEventLimitMs + kOfficeStartLimitMs));
  }
  // A pointer, so that the folder is made only when the engine is there and is removed, with all
  // the tests' files in it, at the suite's end.
  static inline QTemporaryDir* s_Files = nullptr;
  static inline QString s_Book;
  static inline bool s_Made = false;
};

TEST_F(ExcelImageViewer, EmptySettingsShowTheFirstSheetsFirstPageAndCancelKeepsThem) {
  ZuviVeduvExcelPreviewClass item(nullptr);
  // Page 0 and an empty sheet name stand for nothing chosen yet. The viewer turns them into page 1
  // of Sheet1 in its local copy and leaves the item as it was.
  item.setPageNumber(0);
  auto form = Open(s_Book, &item);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  EXPECT_EQ(form->localPreview()->sheetName(), QStringLiteral("Sheet1"));
  EXPECT_EQ(form->localPreview()->pageNumber(), 1);
  EXPECT_EQ(form->lbSheets->currentItem()->text(), QStringLiteral("Sheet1"));
  EXPECT_EQ(form->pageCount(), 1);
  // List rows count from 0, so row 1 is Sheet2. Thumbnail rows do the same while page numbers
  // count from 1: row 1 is page 2.
  form->SheetClicked(1);
  EXPECT_EQ(form->lbSheets->currentItem()->text(), QStringLiteral("Sheet2"));
  EXPECT_EQ(form->pageCount(), 2);
  EXPECT_EQ(form->lvThumbs->currentRow(), 0);
  form->ThumbnailClicked(1);
  EXPECT_EQ(form->localPreview()->pageNumber(), 2);
  EXPECT_EQ(form->lvThumbs->currentRow(), 1);  // the chosen page's thumbnail is marked
  // Taken before the toggles, as the picture to compare with once grid and headings are on.
  const QImage plain = form->pageImage(2);
  form->ToggleGrid();
  form->ToggleHeadings();
  EXPECT_TRUE(form->localPreview()->showGrid());
  EXPECT_TRUE(form->localPreview()->showHeadings());
  EXPECT_TRUE(form->ActionShowGrid->isChecked());
  EXPECT_TRUE(form->ActionShowHeadings->isChecked());
  EXPECT_NE(form->pageImage(2), plain);  // the grid and headings are printed
  EXPECT_EQ(form->localPreview()->pageNumber(), 2);
  SaveReviewShot(form.get(), "spreadsheet_viewer_thumbs");
  // Everything above changed only the local copy. Cancel drops it, so the item still has the
  // values it came with.
  form->btnCancel->click();
  EXPECT_EQ(item.sheetName(), QString());
  EXPECT_EQ(item.pageNumber(), 0);
  EXPECT_FALSE(item.showGrid());
  EXPECT_FALSE(item.showHeadings());
}

TEST_F(ExcelImageViewer, OnlyAThumbnailSetsThePageAndAllSheetsStartAtPageOne) {
  ZuviVeduvExcelPreviewClass item(nullptr);
  item.setSheetName(QStringLiteral("Sheet2"));
  item.setPageNumber(2);
  auto form = Open(s_Book, &item);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  EXPECT_EQ(form->shownPage(), 2);
  EXPECT_EQ(form->lvThumbs->currentRow(), 1);
  // The page in view and the chosen page are kept apart: this moves the first to 1, while the
  // choice and its marked thumbnail stay at page 2.
  form->ShowPage(1);  // scrolling the main view
  EXPECT_EQ(form->localPreview()->pageNumber(), 2);
  EXPECT_EQ(form->lvThumbs->currentRow(), 1);
  // Pages are now numbered through the whole workbook, so the old choice of page 2 would mean
  // another page, and the choice goes back to 1.
  form->chkShowAllSheets->click();
  EXPECT_TRUE(form->localPreview()->showAllSheets());
  EXPECT_EQ(form->localPreview()->pageNumber(), 1);
  EXPECT_TRUE(form->pnlSheets->isHidden());
  EXPECT_EQ(form->pageCount(), 3);  // one page of sheet 1, two of sheet 2
  // Row 2 is page 3 of the whole run, which is the second page of Sheet2.
  form->ThumbnailClicked(2);
  EXPECT_EQ(form->localPreview()->pageNumber(), 3);
  form->btnOK->click();
  EXPECT_EQ(item.pageNumber(), 3);
  EXPECT_TRUE(item.showAllSheets());
}

TEST_F(ExcelImageViewer, TheChosenPageIsTheFrontPagesPicture) {
  ZuviVeduvExcelPreviewClass item(nullptr);
  item.setSheetName(QStringLiteral("Sheet2"));
  item.setPageNumber(2);
  auto form = Open(s_Book, &item);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  TVeskPDFDocument shown;
  ASSERT_TRUE(shown.LoadFromFile(form->pagesFile()));
  // Index 1 is page 2, the item's page. Both pictures are brought to one format because QImage
  // counts images of different formats as unequal.
  const QImage page = shown.RenderPage(1, 300).convertToFormat(QImage::Format_RGB32);
  const QImage picture = QImage::fromData(RenderSpreadsheetPage(s_Book, item)).convertToFormat(QImage::Format_RGB32);
  // Two null images compare equal, so a failed rendering has to be caught before the comparison.
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(page, picture);
}

TEST_F(ExcelImageViewer, PrintAndExportRunApartAndTheActionsReturnAfterBoth) {
  auto form = Open(s_Book, nullptr);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  form->SheetClicked(1);
  ASSERT_TRUE(form->ActionShowGrid->isEnabled());
  // On the heap because the job still prints after StartPrint has returned. The PDF format sends
  // the output to a file, so no real printer is needed and the pages can be counted.
  auto* printer = new QPrinter(QPrinter::ScreenResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  const QString printed = s_Files->filePath(QStringLiteral("printed.pdf"));
  const QString exported = s_Files->filePath(QStringLiteral("exported.pdf"));
  printer->setOutputFileName(printed);
  ASSERT_TRUE(form->StartPrint(printer, 1, -1));
  ASSERT_TRUE(form->StartPdfExport(exported));
  // Print and export each add one to the count, and the actions come back only when it is at zero
  // again.
  EXPECT_EQ(form->disabledCount(), 2);
  EXPECT_FALSE(form->ActionShowGrid->isEnabled());
  EXPECT_FALSE(form->ActionShowHeadings->isEnabled());
  EXPECT_FALSE(form->ActionPrint->isEnabled());
  EXPECT_FALSE(form->ActionPdf->isEnabled());
  // One job's end leaves the other's disabling.
  form->EnableSheetActions(false);
  // The pair takes the count from 2 to 3 and back to 2, which is not zero, so the actions stay
  // off.
  form->EnableSheetActions(true);
  EXPECT_FALSE(form->ActionShowGrid->isEnabled());
  Settle(*form);
  EXPECT_EQ(form->disabledCount(), 0);
  EXPECT_TRUE(form->ActionShowGrid->isEnabled());
  EXPECT_TRUE(form->ActionPrint->isEnabled());
  EXPECT_TRUE(form->ActionPdf->isEnabled());
  const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(exported);
  ASSERT_TRUE(pdf);
  ASSERT_EQ(pdf->numPages(), 2);
  // Poppler takes an empty rectangle as the whole page.
  EXPECT_TRUE(pdf->page(0)->text(QRectF()).contains(QStringLiteral("row 1")));
  const std::unique_ptr<Poppler::Document> print = Poppler::Document::load(printed);
  ASSERT_TRUE(print);
  EXPECT_EQ(print->numPages(), 2);
  // A close waits for jobs still running.
  ASSERT_TRUE(form->StartPdfExport(exported));
  form->btnCancel->click();
  EXPECT_TRUE(QFileInfo(exported).isFile());
}

// "To PDF" over a file there replaces it whole, nothing left beside it; a
// file that cannot be written (its folder gone) is told with the system's
// reason, and nothing is made.
TEST_F(ExcelImageViewer, ToPdfReplacesTheFileWholeOrSaysWhyItCouldNot) {
  auto form = Open(s_Book, nullptr);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  QTemporaryDir out;
  const QString there = out.filePath(QStringLiteral("sheets.pdf"));
  {
    // The inner block closes the file before the export starts, so the old text is on disk and the
    // name is free to be replaced.
    QFile old(there);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old export");
  }
  ASSERT_TRUE(form->StartPdfExport(there));
  Settle(*form);
  const std::unique_ptr<Poppler::Document> pdf = Poppler::Document::load(there);
  ASSERT_TRUE(pdf) << "the new export is whole";
  // A fresh viewer is on Sheet1, which has one page.
  EXPECT_EQ(pdf->numPages(), 1);
  // Hidden files are listed too, so a leftover with a leading dot would also show.
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("sheets.pdf")));
  EXPECT_TRUE(VeskHeadlessMessages().records().isEmpty());

  // The folder "gone" is never made, so the file cannot be created in it.
  const QString gone = out.filePath(QStringLiteral("gone/sheets.pdf"));
  ASSERT_TRUE(form->StartPdfExport(gone));
  Settle(*form);
  // The count reaching zero does not say that the message has arrived, so it gets its own wait.
  ASSERT_TRUE(WaitUntil([] { return !VeskHeadlessMessages().records().isEmpty(); }));
  const QString told = VeskHeadlessMessages().records().last().Text;
  EXPECT_TRUE(told.startsWith(QStringLiteral("The PDF file \"%1\" could not be written: ").arg(gone))) << told.toStdString();
  // The text is longer than the same sentence with nothing before its full stop, so some reason
  // stands there whatever the system's wording.
  EXPECT_GT(told.size(), QStringLiteral("The PDF file \"%1\" could not be written: .").arg(gone).size()) << "the reason";
  EXPECT_FALSE(QFileInfo::exists(out.filePath(QStringLiteral("gone"))));
  EXPECT_TRUE(form->ActionPdf->isEnabled());
}

TEST_F(ExcelImageViewer, AFileThatDoesNotOpenLeavesOnlyCancel) {
  const QString text = s_Files->filePath(QStringLiteral("x.xlsx"));
  {
    // The name says workbook but the content is plain text, so the engine has to refuse it on
    // opening.
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook\n");
  }
  ZuviVeduvExcelPreviewClass item(nullptr);
  item.setSheetName(QStringLiteral("Kept"));
  item.setPageNumber(4);
  auto form = Open(text, &item);
  EXPECT_FALSE(form->fileLoaded());
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().records().first().Text.startsWith(QStringLiteral("Error opening file: ")));
  EXPECT_GT(VeskHeadlessMessages().records().first().Text.size(), QStringLiteral("Error opening file: ").size());
  // The casts give the list one element type, which the loop needs to deduce it from different
  // widget classes.
  for (QWidget* w : {static_cast<QWidget*>(form->chkShowAllSheets), static_cast<QWidget*>(form->chkHideHeaders),
                     static_cast<QWidget*>(form->chkHideFooters), static_cast<QWidget*>(form->lbSheets),
                     static_cast<QWidget*>(form->lvThumbs), static_cast<QWidget*>(form->btnOK)})
    EXPECT_FALSE(w->isEnabled());
  for (QAction* a : {form->ActionShowGrid, form->ActionShowHeadings, form->ActionPrint, form->ActionPdf})
    EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(form->btnCancel->isEnabled());
  form->chkShowAllSheets->click();  // disabled: nothing happens
  // Qt ignores click() on a disabled button, so the form stays open and the item keeps its values.
  form->btnOK->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(item.sheetName(), QStringLiteral("Kept"));
  EXPECT_EQ(item.pageNumber(), 4);
  form->btnCancel->click();
}

TEST_F(ExcelImageViewer, ASheetNameNotInTheWorkbookShowsTheFirstSheet) {
  ZuviVeduvExcelPreviewClass item(nullptr);
  item.setSheetName(QStringLiteral("Gone"));
  item.setPageNumber(1);
  auto form = Open(s_Book, &item);
  ASSERT_TRUE(form->fileLoaded()) << VeskHeadlessMessages().records().value(0).Text.toStdString();
  EXPECT_EQ(form->lbSheets->currentItem()->text(), QStringLiteral("Sheet1"));
  // One page confirms the fallback to Sheet1, since Sheet2 would give two.
  EXPECT_EQ(form->pageCount(), 1);
  EXPECT_FALSE(form->pageImage(1).isNull());
  // OK with no page item keeps nothing and does not fail.
  auto alone = Open(s_Book, nullptr);
  alone->btnOK->click();
  EXPECT_EQ(alone->result(), QDialog::Accepted);
}

}  // namespace
