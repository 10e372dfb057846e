// PDF files a user may be sent that break what the PDF editor promises: a
// page tree nested past any real file is refused as damaged before qpdf
// walks it (its walk recursed until the stack overflowed), and a page of 200
// inches opens, fits and zooms rendering only what is shown (rendered whole
// it took gigabytes). The working copy's fuzz corpus runs here too, so the
// sanitizers see each input without a fuzzer. Run sanitized too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

#include "../../../../core/tests/FuzzCorpus.h"
#include "PDFFuzzInput.h"
#include "PDFTestFiles.h"
#include "VeskMessages.h"
#include "VeskPDFDocument.h"
#include "VeskPDFFileEditor.h"
#include "VeskPDFPageView.h"
#include "VeskPDFWorkingCopy.h"
#include "WidgetTestApp.h"

namespace {

class PDFHostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    good = dir.filePath(QStringLiteral("good.pdf"));
    WriteTestPdf(good, 3);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // The file's first page in an 800 x 600 view.
  bool Show(const QString& file) {
    if (!document.LoadFromFile(file)) return false;
    view = std::make_unique<TVeskPDFPageView>();
    view->resize(800, 600);
    view->show();
    view->setDocument(&document);
    return true;
  }
  QTemporaryDir dir;
  QString good;
  TVeskPDFDocument document;
  std::unique_ptr<TVeskPDFPageView> view;  // made once the application is, freed before its document
};

// The reproducer nests 30,000 levels; the bound is 256.
TEST_F(PDFHostileFiles, PageTreesNestedPastTheBoundAreRefusedAsDamaged) {
  const struct {
    int depth;
    bool reads;
  } rows[] = {{3, true}, {TVeskPDFWorkingCopy::kMaxPageTreeDepth, true},
              {TVeskPDFWorkingCopy::kMaxPageTreeDepth + 1, false}, {30000, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.depth);
    const QString nested = dir.filePath(QStringLiteral("nested-%1.pdf").arg(row.depth));
    WriteNestedPageTreePdf(nested, row.depth);
    TVeskPDFWorkingCopy copy;
    QString error;
    ASSERT_TRUE(copy.Load(good, error)) << error.toStdString();
    const QStringList before = PdfPageTexts(copy.workingFileName());

    EXPECT_EQ(copy.InsertPagesFrom(nested, {1}, 0, error), row.reads) << error.toStdString();
    EXPECT_EQ(copy.Load(nested, error), row.reads) << error.toStdString();
    if (row.reads) {
      EXPECT_EQ(copy.pageCount(), 1);
      continue;
    }
    // Named with the reason, and the copy held before kept.
    EXPECT_TRUE(error.contains(nested)) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("damaged: its page tree nests more than 256 levels deep")))
        << error.toStdString();
    EXPECT_EQ(copy.pageCount(), 3);
    EXPECT_EQ(PdfPageTexts(copy.workingFileName()), before);
  }
}

// The reproducer as it was sent: 30,000 levels in compressed object streams.
TEST_F(PDFHostileFiles, TheEditorTellsADamagedFileAndKeepsItsDocument) {
  const QString nested = dir.filePath(QStringLiteral("nested.pdf"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_TEST_DATA_DIR "/pdf/page-tree-30000-deep.pdf"), nested));
  TFrameVeskPDFFileEditor frame;
  frame.fileName = good;
  frame.InitialiseData(nullptr, nullptr, nullptr);
  frame.RefreshData();
  ASSERT_EQ(frame.pageCount(), 3);
  const VeskPDFFileDialog before =
      SetVeskPDFFileDialog([&](QWidget*, bool, const QString&, const QString&) { return nested; });
  frame.Open();
  SetVeskPDFFileDialog(before);
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors().front().contains(nested));
  EXPECT_TRUE(VeskHeadlessMessages().errors().front().contains(QStringLiteral("damaged")));
  EXPECT_EQ(frame.pageCount(), 3);
  EXPECT_EQ(frame.viewer->pageCount(), 3);
}

// The reproducer: a page tree whose /Count says 7 over 3 pages. qpdf counts
// the 3 pages; poppler refuses the tree and reads none, so they showed blank
// without a word: the editor says what poppler refuses, the file left.
TEST_F(PDFHostileFiles, AFileWhosePageCountIsWrongSaysWhatPopplerRefuses) {
  const QString wrong = dir.filePath(QStringLiteral("wrong.pdf"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZURI_TEST_DATA_DIR "/pdf/page-count-7-over-3.pdf"), wrong));
  QFile original(wrong);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  const QByteArray bytes = original.readAll();
  original.close();
  TFrameVeskPDFFileEditor frame;
  frame.fileName = wrong;
  frame.InitialiseData(nullptr, nullptr, nullptr);
  frame.RefreshData();
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().errors().front().toStdString(),
            QStringLiteral("The PDF file \"%1\" cannot be shown whole: it holds 3 pages, of which poppler reads 0, "
                           "refusing it (Error: Page count (7) larger than number of objects (5)). Pages it cannot "
                           "read show blank; the file is left as it is.")
                .arg(wrong)
                .toStdString());
  EXPECT_EQ(frame.pageCount(), 3);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), bytes);
  // A sound file says nothing.
  VeskHeadlessMessages().clear();
  TFrameVeskPDFFileEditor sound;
  sound.fileName = good;
  sound.InitialiseData(nullptr, nullptr, nullptr);
  sound.RefreshData();
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

// A page of 14,400 points: 19,200 pixels a side at 100 %, 368 MP whole.
TEST_F(PDFHostileFiles, AHugePageOpensFitsAndZoomsRenderingOnlyWhatIsShown) {
  const QString huge = dir.filePath(QStringLiteral("huge.pdf"));
  WriteSquarePagePdf(huge, 14400);
  ASSERT_TRUE(Show(huge));
  EXPECT_EQ(view->pageSizePoints(1), QSizeF(14400, 14400));

  const QSize port = view->viewport()->size();
  const auto shows = [&](const char* step) {
    SCOPED_TRACE(step);
    const QImage shot = view->viewport()->grab().toImage();
    const QRect area = view->renderedArea();
    EXPECT_FALSE(area.isEmpty());
    // At most 64 MB of picture; a part of the page unless it is that small.
    EXPECT_LE(double(area.width()) * area.height(), TVeskPDFPageView::kWholePagePixels);
    const QSize page = view->widget()->size();
    if (double(page.width()) * page.height() > TVeskPDFPageView::kWholePagePixels)
      EXPECT_LE(double(area.width()) * area.height(), 4.0 * port.width() * port.height());
    // The page's white, not the view's background.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::white));
  };
  shows("opened at 100 %");
  EXPECT_EQ(view->horizontalScrollBar()->maximum(), 19200 - port.width());
  view->verticalScrollBar()->setValue(12000);
  shows("scrolled");
  view->FitPage();
  shows("fitted");
  for (int i = 0; i < 20; ++i) view->ZoomIn();
  EXPECT_DOUBLE_EQ(view->zoom(), 8.0);
  shows("zoomed to 800 %");
}

// An ordinary page renders whole, as it always has, at 100 % and zoomed.
TEST_F(PDFHostileFiles, AnOrdinaryPageStillRendersWhole) {
  ASSERT_TRUE(Show(good));
  // A4 at 96 dpi, then at 120 dpi.
  EXPECT_EQ(view->renderedArea(), QRect(0, 0, 794, 1123));
  view->ZoomIn();
  EXPECT_EQ(view->renderedArea(), view->widget()->rect());
  EXPECT_NEAR(view->renderedArea().width(), 992, 1);
}

TEST_F(PDFHostileFiles, EveryInputOfTheFuzzCorpusLoadsOrIsRefusedByName) {
  // Resolved as text: the tests have no data folder for ".." to pass through.
  const QDir fuzz(QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz")));
  RunFuzzCorpus(fuzz, "corpus_pdf_working_copy", [](const QByteArray& bytes) { pdf_fuzz::LoadInput(bytes); });
}

}  // namespace
