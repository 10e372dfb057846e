// The PDF file editor and page viewer driven as a user would: pages deleted
// and moved by what is typed, refusals that change nothing, pages copied
// from the right frame's file, saves that refuse the other frame's file or
// fail without touching anything, nothing left behind on closing, and the
// page viewer's choice reaching the item only through OK.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "PDFTestFiles.h"
#include "VeskMessages.h"
#include "VeskPDFFileEditor.h"
#include "VeskPDFPageView.h"
#include "VeskPDFSearchEditor.h"
#include "WidgetTestApp.h"
#include "ZuviVeduvPDFImageEditor.h"
#include "ZuviVeduvPDFImageViewer.h"
#include "ZuviVeduvPreviews.h"

namespace {

// Answers the open and save dialogs with the next queued name.
class FileAnswers {
 public:
  // Installs its own dialog function and keeps the one it replaces. The function holds a pointer
  // to this object, so the object must stay where it is until the destructor puts the earlier
  // function back.
  FileAnswers()
      : p_Before(SetVeskPDFFileDialog([this](QWidget*, bool, const QString&, const QString&) {
          // Open and save requests draw on the same queue, so names must be queued in the order
          // they will be asked for. An empty queue answers with an empty name.
          return p_Names.isEmpty() ? QString() : p_Names.takeFirst();
        })) {}
  ~FileAnswers() { SetVeskPDFFileDialog(std::move(p_Before)); }
  void Queue(const QString& name) { p_Names << name; }

 private:
  QStringList p_Names;
  VeskPDFFileDialog p_Before;
};

// Both files are called doc.pdf and differ only by folder, so code that tells them apart by name
// alone fails here. Ten pages against four also makes it plain which file a page count belongs to.
// The bytes kept at the start let a test prove that a file on disk was not touched.
class PDFFileEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    // The messages outlast a single test, and the tests count errors exactly, so they are cleared
    // both before and after each one.
    VeskHeadlessMessages().clear();
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    left = dir.filePath(QStringLiteral("a/doc.pdf"));
    right = dir.filePath(QStringLiteral("b/doc.pdf"));
    WriteTestPdf(left, 10, QStringLiteral("Left"));
    WriteTestPdf(right, 4, QStringLiteral("Right"));
    leftBytes = FileBytes(left);
    rightBytes = FileBytes(right);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // Opens the left file through fileName, which is set before InitialiseData, and the right one
  // through the source frame's Open. Tests that need only one frame pass false.
  std::unique_ptr<TFormZuviVeduvPDFImageEditor> OpenWindow(bool withRight = true) {
    auto w = std::make_unique<TFormZuviVeduvPDFImageEditor>();
    w->fileName = left;
    w->InitialiseData(nullptr, nullptr, nullptr);
    w->resize(1400, 800);
    w->show();
    if (withRight) {
      // Queued just before Open, which takes the name straight away and leaves the queue empty for
      // the test's own answers.
      answers.Queue(right);
      w->source->Open();
    }
    return w;
  }
  // Reads the working copy rather than the saved file, so unsaved edits show.
  static QStringList Texts(const TFrameVeskPDFFileEditor& f) { return PdfPageTexts(f.workingCopy().workingFileName()); }
  // Setting the text from code does not send Qt's signal for finished editing, so the entry is
  // applied by a direct call.
  static void TypeIncrement(TFrameVeskPDFFileEditor& f, const QString& text) {
    f.edIncrement->setText(text);
    f.ApplyIncrement();
  }
  // Leaves the range option chosen, so a test that then wants to delete the current page must
  // choose that option itself.
  static void DeleteRange(TFrameVeskPDFFileEditor& f, const QString& range) {
    f.rbPageRange->setChecked(true);
    f.edPageRange->setText(range);
    f.btnDelete->click();
  }
  QTemporaryDir dir;
  QString left, right;
  QByteArray leftBytes, rightBytes;
  FileAnswers answers;
};

TEST_F(PDFFileEditor, DeletesATypedRangeAndRefusesOneItCannotRead) {
  auto w = OpenWindow(false);
  TFrameVeskPDFFileEditor& f = *w->destination;
  ASSERT_EQ(f.pageCount(), 10);
  // Spaces in the range are ignored: it names pages 2, 3, 4 and 8, which leaves 6 of 10.
  DeleteRange(f, QStringLiteral("2 -4, 8"));
  EXPECT_EQ(f.pageCount(), 6);
  EXPECT_EQ(Texts(f), PdfPageLabels(QStringLiteral("Left"), {1, 5, 6, 7, 9, 10}));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  // Page 12 is past the six that are left, and 3-x is not a range of numbers. Each gives one error
  // that quotes the entry, and no page goes.
  for (const char* bad : {"12", "3-x"}) {
    VeskHeadlessMessages().clear();
    DeleteRange(f, QString::fromLatin1(bad));
    EXPECT_EQ(f.pageCount(), 6) << bad;
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << bad;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QString::fromLatin1(bad)));
  }
  // The current page alone.
  f.rbCurrentPage->setChecked(true);
  // The pages now read 1, 5, 6, 7, 9, 10, so the second one is "page 5". Once it is deleted the
  // frame steps back to page 1.
  f.GoToPage(2);
  f.btnDelete->click();
  EXPECT_EQ(Texts(f), PdfPageLabels(QStringLiteral("Left"), {1, 6, 7, 9, 10}));
  EXPECT_EQ(f.pageNumber, 1);
  // Unsaved: closing leaves the file byte for byte.
  const QString working = f.workingCopy().workingFileName();
  // The working copy's name was read first because the frame goes with the window. Its whole
  // folder must be gone afterwards.
  w.reset();
  EXPECT_EQ(FileBytes(left), leftBytes);
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(working).path()));
}

TEST_F(PDFFileEditor, MovesByTheIncrementAndKeepsItOnABadEntry) {
  auto w = OpenWindow(false);
  TFrameVeskPDFFileEditor& f = *w->destination;
  TypeIncrement(f, QStringLiteral("3"));
  ASSERT_EQ(f.moveIncrement(), 3);
  // With an increment of 3, page 8 would land on 11 of 10, so moving down is off. Page 7 lands on
  // exactly 10 and may move.
  f.GoToPage(8);
  EXPECT_FALSE(f.btnMoveDown->isEnabled());
  f.GoToPage(7);
  ASSERT_TRUE(f.btnMoveDown->isEnabled());
  // Page 7 goes to place 10 and pages 8 to 10 each slide up one. The current page number follows
  // the moved page, so Move Up takes the same page back to 7.
  f.btnMoveDown->click();
  EXPECT_EQ(f.pageNumber, 10);
  EXPECT_EQ(Texts(f), PdfPageLabels(QStringLiteral("Left"), {1, 2, 3, 4, 5, 6, 8, 9, 10, 7}));
  f.btnMoveUp->click();
  EXPECT_EQ(f.pageNumber, 7);
  EXPECT_EQ(Texts(f)[6], QStringLiteral("Left page 7"));
  // Goes straight to the first place, whatever the increment.
  f.btnMoveTop->click();
  EXPECT_EQ(Texts(f)[0], QStringLiteral("Left page 7"));
  EXPECT_EQ(f.pageNumber, 1);
  // The increment must be a number from 1 to the page count, so 11 is just too large for ten
  // pages. A bad entry leaves the value at 3 and puts "3" back in the box.
  for (const char* bad : {"0", "-1", "11", "nan", ""}) {
    VeskHeadlessMessages().clear();
    TypeIncrement(f, QString::fromLatin1(bad));
    EXPECT_EQ(f.moveIncrement(), 3) << bad;
    EXPECT_EQ(f.edIncrement->text(), QStringLiteral("3")) << bad;
    ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1) << bad;
    EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(QStringLiteral("between 1 and 10")));
  }
}

TEST_F(PDFFileEditor, CopiesPagesFromTheRightFileNotItsUnsavedCopy) {
  auto w = OpenWindow();
  TFrameVeskPDFFileEditor& l = *w->destination;
  TFrameVeskPDFFileEditor& r = *w->source;
  ASSERT_TRUE(w->pagesCanBeCopied());
  // The right frame's edits are not saved: its file still has four pages.
  DeleteRange(r, QStringLiteral("1-3"));
  // One page is left in the frame, so the range 1-2 can be met only from the saved file.
  ASSERT_EQ(r.pageCount(), 1);
  w->rbPageRange->setChecked(true);
  w->edPageRange->setText(QStringLiteral("1-2"));
  w->btnAppend->click();
  // 10 pages and 2 appended make 12, and the frame moves to the last one added.
  EXPECT_EQ(l.pageCount(), 12);
  EXPECT_EQ(Texts(l).mid(10), PdfPageLabels(QStringLiteral("Right"), {1, 2}));
  EXPECT_EQ(l.pageNumber, 12);
  // All of the file, before the current page.
  w->rbAll->setChecked(true);
  // All four pages go in ahead of page 2: 12 + 4 = 16, with the first left page still in front.
  l.GoToPage(2);
  w->btnInsert->click();
  EXPECT_EQ(l.pageCount(), 16);
  EXPECT_EQ(Texts(l).mid(0, 6), PdfPageLabels(QStringLiteral("Left"), {1}) + PdfPageLabels(QStringLiteral("Right"), {1, 2, 3, 4}) +
                                    PdfPageLabels(QStringLiteral("Left"), {2}));
  // A range the right file does not have changes nothing.
  w->rbPageRange->setChecked(true);
  // The right file ends at page 4. The single error also shows that the two copies above raised
  // none.
  w->edPageRange->setText(QStringLiteral("5"));
  w->btnAppend->click();
  EXPECT_EQ(l.pageCount(), 16);
  EXPECT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_EQ(FileBytes(right), rightBytes);
}

TEST_F(PDFFileEditor, SaveAsRefusesTheOtherFramesFileAndLeavesTheFirstFile) {
  auto w = OpenWindow();
  TFrameVeskPDFFileEditor& l = *w->destination;
  DeleteRange(l, QStringLiteral("1"));
  // This is the right frame's file under another spelling, with a detour in the path and capitals
  // in the name. The check must see through both.
  answers.Queue(dir.filePath(QStringLiteral("b/../b/DOC.pdf")));
  l.SaveAs();
  ASSERT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Selected file is already opened.\nPlease select another file.")});
  EXPECT_EQ(FileBytes(right), rightBytes);
  EXPECT_EQ(l.fileName, left);
  // Opening it is refused the same way.
  VeskHeadlessMessages().clear();
  // Cleared above, so the one error counted next comes from Open.
  answers.Queue(right);
  l.Open();
  EXPECT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_EQ(l.fileName, left);
  // Elsewhere: the new file has the edit, the first file none.
  const QString other = dir.filePath(QStringLiteral("a/trimmed.pdf"));
  answers.Queue(other);
  l.SaveAs();
  EXPECT_EQ(l.fileName, other);
  // Nine pages, as page 1 was deleted before saving. The frame now works on the new name.
  EXPECT_EQ(PdfPageTexts(other).size(), 9);
  EXPECT_EQ(FileBytes(left), leftBytes);
  // The right frame now refuses the new name.
  EXPECT_TRUE(SamePDFFile(w->source->openedFileName, other));
}

TEST_F(PDFFileEditor, SavingTheLeftOfTwoSameNamedFilesChangesOnlyItAndLeavesNoCopies) {
  auto w = OpenWindow();
  DeleteRange(*w->destination, QStringLiteral("2-10"));
  // Gives the right frame 4 + 1 pages that must not reach its file when the left one is saved.
  w->source->btnAppend->click();  // an unsaved blank page on the right
  ASSERT_EQ(w->source->pageCount(), 5);
  w->destination->Save();
  EXPECT_EQ(PdfPageTexts(left), PdfPageLabels(QStringLiteral("Left"), {1}));
  EXPECT_EQ(FileBytes(right), rightBytes);
  // Taken while the window is alive. With two files of the same name, separate folders keep one
  // working copy from overwriting the other.
  const QString copies[] = {QFileInfo(w->destination->workingCopy().workingFileName()).path(),
                            QFileInfo(w->source->workingCopy().workingFileName()).path()};
  EXPECT_NE(copies[0], copies[1]);
  w.reset();
  for (const QString& c : copies) EXPECT_FALSE(QFileInfo::exists(c)) << c.toStdString();
}

TEST_F(PDFFileEditor, ASaveThatFailsNamesTheFileAndLeavesIt) {
  auto w = OpenWindow(false);
  TFrameVeskPDFFileEditor& l = *w->destination;
  DeleteRange(l, QStringLiteral("1-5"));
  // A folder where the file should go cannot be replaced.
  const QString blocked = dir.filePath(QStringLiteral("a/blocked.pdf"));
  // The folder has the very name the save asks for, which makes the write fail on purpose.
  QDir(dir.path()).mkpath(QStringLiteral("a/blocked.pdf"));
  answers.Queue(blocked);
  l.SaveAs();
  ASSERT_EQ(VeskHeadlessMessages().errors().size(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().errors()[0].contains(blocked));
  // A failed save does not move the frame to the new name.
  EXPECT_EQ(l.fileName, left);
  EXPECT_EQ(FileBytes(left), leftBytes);
  EXPECT_EQ(l.pageCount(), 5);  // the edits are kept for another try
}

TEST_F(PDFFileEditor, PageCommandsWaitForADocument) {
  // Built without OpenWindow, so no file name is set and both frames start empty.
  auto w = std::make_unique<TFormZuviVeduvPDFImageEditor>();
  w->InitialiseData(nullptr, nullptr, nullptr);
  w->show();
  TFrameVeskPDFFileEditor& f = *w->destination;
  for (QPushButton* b : {f.btnAppend, f.btnInsert, f.btnDelete, f.btnMoveTop, f.btnMoveUp, f.btnMoveDown, f.btnMoveBottom})
    EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
  EXPECT_FALSE(f.actSave->isEnabled());
  EXPECT_TRUE(f.actNew->isEnabled() && f.actOpen->isEnabled());
  EXPECT_FALSE(w->btnAppend->isEnabled());
  // Called anyway, they do nothing.
  f.AppendBlankPage();
  f.DeletePages();
  EXPECT_FALSE(f.AppendPages(right, {1}));
  EXPECT_EQ(f.pageCount(), 0);
  // New gives one A4 page and writes nothing until Save.
  const QString fresh = dir.filePath(QStringLiteral("a/new.pdf"));
  // New asks for its file name at once, so the answer is queued first.
  answers.Queue(fresh);
  f.New();
  EXPECT_EQ(f.pageCount(), 1);
  EXPECT_FALSE(QFileInfo::exists(fresh));
  f.btnAppend->click();
  f.Save();
  // The page from New and the appended one are both A4, 595 by 842 points.
  EXPECT_EQ(PdfPageSizes(fresh), (QList<QSizeF>{QSizeF(595, 842), QSizeF(595, 842)}));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST_F(PDFFileEditor, SearchListsHitsAndMarksTheChosenOne) {
  auto w = OpenWindow();
  TFrameVeskPDFFileEditor& f = *w->destination;
  f.actSearch->trigger();
  EXPECT_TRUE(f.searchPanel->isVisible());
  // Spaces round the text are trimmed before the search. Only one of the ten pages reads "page 7",
  // so the total is 1.
  f.searchPanel->edSearch->setText(QStringLiteral("  page 7 "));
  f.searchPanel->btnSearch->click();
  EXPECT_EQ(f.searchPanel->edFinished->text(), QStringLiteral("page 7"));
  EXPECT_EQ(f.searchPanel->edTotal->text(), QStringLiteral("1"));
  ASSERT_EQ(f.searchPanel->lstResults->count(), 1);
  // Choosing a hit turns the viewer to its page, and the frame's page number and page box must
  // follow.
  f.searchPanel->lstResults->setCurrentRow(0);
  EXPECT_EQ(f.viewer->currentPage(), 7);
  // The frame follows the page the hit showed.
  EXPECT_EQ(f.pageNumber, 7);
  EXPECT_EQ(f.sePage->value(), 7);
  SaveReviewShot(w.get(), "pdf_file_editor");
  ASSERT_EQ(f.viewer->highlights().size(), 1);
  EXPECT_EQ(f.viewer->highlights()[0].page, 7);
  EXPECT_GT(f.viewer->highlights()[0].rect.width(), 0);
  // Case kept: "PAGE" is not found.
  f.searchPanel->btnNewSearch->click();
  f.searchPanel->chbCaseSensitive->setChecked(true);
  f.searchPanel->edSearch->setText(QStringLiteral("PAGE"));
  f.searchPanel->btnSearch->click();
  EXPECT_EQ(f.searchPanel->edTotal->text(), QStringLiteral("0"));
  f.searchPanel->chbCaseSensitive->setChecked(false);
  // The text is not typed again, so New Search must leave "PAGE" in the box. With case ignored it
  // matches once on each of the ten pages.
  f.searchPanel->btnNewSearch->click();
  f.searchPanel->btnSearch->click();
  EXPECT_EQ(f.searchPanel->edTotal->text(), QStringLiteral("10"));
}

// The item starts on page 3 and belongs to the fixture, so it can still be read after a viewer has
// closed.
class PDFImageViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    file = dir.filePath(QStringLiteral("ten.pdf"));
    WriteTestPdf(file, 10);
    preview.setPageNumber(3);
  }
  // The file and the item are set before InitialiseData. The item may be null, which opens the
  // viewer for browsing only.
  std::unique_ptr<TFormZuviVeduvPDFImageViewer> Open(ZuviVeduvPDFPreviewClass* p) {
    auto v = std::make_unique<TFormZuviVeduvPDFImageViewer>();
    v->fileName = file;
    v->PDFPreview = p;
    v->InitialiseData(nullptr, nullptr, nullptr);
    v->resize(1000, 800);
    v->show();
    return v;
  }
  QTemporaryDir dir;
  QString file;
  ZuviVeduvPDFPreviewClass preview{nullptr};
};

TEST_F(PDFImageViewer, OpensOnTheItemsPageAndWritesTheChoiceOnlyOnOK) {
  auto v = Open(&preview);
  EXPECT_EQ(v->viewer->currentPage(), 3);
  EXPECT_EQ(v->sePage->value(), 3);
  // Thumbnails count from 0 and pages from 1, so page 3 is marked at 2.
  EXPECT_EQ(v->markedThumbnail(), 2);
  ASSERT_EQ(v->lstThumbnails->count(), 10);
  // A drag from thumbnail 1 to thumbnail 4 chooses nothing.
  QWidget* port = v->lstThumbnails->viewport();
  const QPoint from = v->lstThumbnails->visualItemRect(v->lstThumbnails->item(0)).center();
  const QPoint to = v->lstThumbnails->visualItemRect(v->lstThumbnails->item(3)).center();
  // The press lands on one thumbnail and the release on another, so neither becomes the choice.
  QTest::mousePress(port, Qt::LeftButton, {}, from);
  QTest::mouseMove(port, to);
  QTest::mouseRelease(port, Qt::LeftButton, {}, to);
  EXPECT_EQ(v->localPageNumber(), 3);
  EXPECT_EQ(v->markedThumbnail(), 2);
  // A click on thumbnail 5 chooses it.
  const QPoint five = v->lstThumbnails->visualItemRect(v->lstThumbnails->item(4)).center();
  QTest::mouseClick(port, Qt::LeftButton, {}, five);
  // The choice is held in the viewer and shown by the page, the page box and the mark together.
  // The item still has page 3, and Cancel below leaves it so.
  EXPECT_EQ(v->localPageNumber(), 5);
  EXPECT_EQ(v->viewer->currentPage(), 5);
  EXPECT_EQ(v->sePage->value(), 5);
  EXPECT_EQ(v->markedThumbnail(), 4);
  SaveReviewShot(v.get(), "pdf_page_viewer");
  v->btnCancel->click();
  EXPECT_EQ(preview.pageNumber(), 3);

  // A new viewer starts from the item again, not from the choice that was cancelled.
  v = Open(&preview);
  v->actLast->trigger();
  EXPECT_EQ(v->localPageNumber(), 10);
  v->actPrevious->trigger();
  // Last gives 10 and Previous 9, then the page box sets 5. OK must write this final choice, not a
  // step on the way.
  v->sePage->setValue(5);
  EXPECT_EQ(v->viewer->currentPage(), 5);
  v->btnOK->click();
  EXPECT_EQ(preview.pageNumber(), 5);
}

TEST_F(PDFImageViewer, WithoutAnItemItBrowsesAndOKChangesNothing) {
  auto v = Open(nullptr);
  // With no item to give a page, the viewer starts on page 1, where First has nowhere to go.
  EXPECT_EQ(v->viewer->currentPage(), 1);
  EXPECT_FALSE(v->actFirst->isEnabled());
  v->actNext->trigger();
  EXPECT_EQ(v->viewer->currentPage(), 2);
  v->btnOK->click();
  EXPECT_EQ(v->result(), QDialog::Accepted);
  // The fixture's item was never handed to this viewer, so OK still accepts but its page stays 3.
  EXPECT_EQ(preview.pageNumber(), 3);
}

}  // namespace

namespace {

// Both files open side by side on a 1280-pixel screen: the window's least
// width fits, and at that width each frame's page and move buttons wrap
// onto two rows that show every button whole.
TEST_F(PDFFileEditor, TheWindowFitsA1280PixelScreen) {
  auto w = OpenWindow();
  // Lets pending layout work finish, here and after each resize, as sizes read earlier could be
  // out of date.
  QCoreApplication::processEvents();
  // Takes the larger of what the layout needs and any minimum set on the window. A hint of 1100
  // and a set minimum of 1200 would give 1200.
  const int least = w->minimumSizeHint().expandedTo(w->minimumSize()).width();
  EXPECT_LE(least, 1280) << "least width " << least;
  for (int width : {1280, least}) {
    w->resize(width, 800);
    QCoreApplication::processEvents();
    // A window does not shrink below its minimum, so it can end up wider than it was asked to be.
    EXPECT_LE(w->width(), 1280);
    for (TFrameVeskPDFFileEditor* f : {w->destination, w->source})
      for (QWidget* b : std::initializer_list<QWidget*>{f->btnAppend, f->btnDelete, f->edPageRange, f->btnMoveTop,
                                                        f->btnMoveBottom, f->edIncrement}) {
        // Puts the control's place in the frame's own coordinates, so it can be compared with the
        // frame's rect even when it sits inside a nested widget.
        const QRect inFrame(b->mapTo(f, QPoint(0, 0)), b->size());
        EXPECT_TRUE(f->rect().contains(inFrame)) << width << " " << b->toolTip().toStdString();
        // Lying inside the frame is not enough, as a control squeezed too narrow would pass that
        // check.
        EXPECT_GE(b->width(), b->minimumSizeHint().width()) << width;
      }
    if (width == 1280) SaveReviewShot(w.get(), "pdf_file_editor_1280");
  }
}

}  // namespace
