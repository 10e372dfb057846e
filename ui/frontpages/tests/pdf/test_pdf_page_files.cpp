// The PDF editor's page rules and its working copy, without a window: page
// ranges and increments as typed, the frame's enabling, and page edits read
// back through poppler after each one, the file itself untouched until it
// is saved, and a failed save leaving it byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

// As the working copy's own file: qpdf's pointer holder in its final form.
#ifndef POINTERHOLDER_TRANSITION
#define POINTERHOLDER_TRANSITION 4
#endif
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "../../../../core/tests/UnderFilePermissions.h"
#include "PDFTestFiles.h"
#include "VeskPDFPageRules.h"
#include "VeskPDFWorkingCopy.h"

namespace {

// Pages come back in the order typed, repeats kept: "2-6,4,8" gives page 4 twice. Spaces may stand
// around a number, a dash or a comma. A refusal covers the whole text, so one bad item such as the
// gap in "2,,3" loses the good ones too.
TEST(PDFPageRange, ReadsPagesAndSpansAndRefusesTheRest) {
  struct Row {
    const char* text;
    bool ok;
    QList<int> pages;
  };
  // Each row is read against a document of 10 pages. "12" is a proper number refused for passing
  // the last page, "6-2" for running backwards, and "1-10" touches both limits and is accepted.
  const Row rows[] = {
      {"2-6,4,8", true, {2, 3, 4, 5, 6, 4, 8}},
      {"2 -4, 8", true, {2, 3, 4, 8}},
      {" 10 ", true, {10}},
      {"1-10", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"12", false, {}},
      {"0", false, {}},
      {"3-x", false, {}},
      {"6-2", false, {}},
      {"4-", false, {}},
      {"-4", false, {}},
      {"2,,3", false, {}},
      {"", false, {}},
      {"1.5", false, {}},
      {"+3", false, {}},
  };
  for (const Row& row : rows) {
    // 99 lies outside 1 to 10, so no accepted row can produce it. A refused read that cleared the
    // list or added the pages before the bad item would show against it.
    QList<int> pages = {99};
    QString message;
    EXPECT_EQ(ReadPDFPageRange(QString::fromLatin1(row.text), 10, pages, message), row.ok) << row.text;
    if (row.ok) {
      EXPECT_EQ(pages, row.pages) << row.text;
    } else {
      // Nothing changes, and the message names the text and the limits.
      EXPECT_EQ(pages, QList<int>{99}) << row.text;
      EXPECT_TRUE(message.contains(QString::fromLatin1(row.text))) << message.toStdString();
      EXPECT_TRUE(message.contains(QStringLiteral("between 1 and 10"))) << message.toStdString();
    }
  }
}

TEST(PDFPageRange, MoveIncrementIsAWholeNumberUpToThePageCount) {
  struct Row {
    const char* text;
    bool ok;
    int increment;
  };
  const Row rows[] = {{"3", true, 3}, {"10", true, 10}, {"1", true, 1}, {"0", false, 0}, {"-1", false, 0},
                      {"11", false, 0}, {"nan", false, 0}, {"inf", false, 0}, {"", false, 0}, {"2.5", false, 0}};
  for (const Row& row : rows) {
    // No accepted row reads as 7, so finding 7 afterwards proves a refused text wrote nothing. The
    // 0 in the refused rows is a filler and is not compared.
    int increment = 7;
    QString message;
    EXPECT_EQ(ReadPDFMoveIncrement(QString::fromLatin1(row.text), 10, increment, message), row.ok) << row.text;
    EXPECT_EQ(increment, row.ok ? row.increment : 7) << row.text;
    if (!row.ok) EXPECT_TRUE(message.contains(QStringLiteral("Page move increment"))) << message.toStdString();
  }
}

TEST(PDFFrameRules, MovesByTheIncrementStayWithinTheDocument) {
  // A named file of 10 pages, standing on page 8, moving by 3.
  PDFFrameState s{true, 10, 8, 3};
  // 8 + 3 passes page 10.
  EXPECT_FALSE(PDFFrameEnablingOf(s).moveDown);
  // Pages count from 1, so 0 serves as "no target". The target functions and the enabling flags
  // must agree: here 8 + 3 = 11 is past the end, so the button is off and the target is 0.
  EXPECT_EQ(PDFMoveDownTarget(s), 0);
  EXPECT_TRUE(PDFFrameEnablingOf(s).moveUp);
  EXPECT_EQ(PDFMoveUpTarget(s), 5);
  // The last page itself is a valid target: 7 + 3 = 10 is allowed.
  s.pageNumber = 7;
  EXPECT_TRUE(PDFFrameEnablingOf(s).moveDown);
  EXPECT_EQ(PDFMoveDownTarget(s), 10);
  // Up needs the increment below the page: 3 from page 3 would reach 0.
  s.pageNumber = 3;
  EXPECT_FALSE(PDFFrameEnablingOf(s).moveUp);
  // The lowest page that can still move up by 3, since 4 - 3 = 1.
  s.pageNumber = 4;
  EXPECT_EQ(PDFMoveUpTarget(s), 1);
}

TEST(PDFFrameRules, PageCommandsNeedALoadedDocument) {
  // A name chosen but nothing loaded: only the file commands.
  for (const PDFFrameState& s : {PDFFrameState{false, 0, 0, 1}, PDFFrameState{true, 0, 1, 1}}) {
    const PDFFrameEnabling e = PDFFrameEnablingOf(s);
    // Save follows the file name alone, even with 0 pages, while the page commands also need a
    // page count above 0.
    EXPECT_EQ(e.save, s.hasFile);
    EXPECT_FALSE(e.append || e.insert || e.remove || e.moveTop || e.moveUp || e.moveDown || e.moveBottom ||
                 e.print || e.first || e.next);
  }
  // On page 1 with an increment of 1, moving up would reach 0 and is off, while moving down
  // reaches 2 and is on.
  const PDFFrameEnabling first = PDFFrameEnablingOf({true, 10, 1, 1});
  EXPECT_TRUE(first.append && first.insert && first.remove && first.next && first.last && first.moveDown);
  EXPECT_FALSE(first.first || first.previous || first.moveTop || first.moveUp);
  const PDFFrameEnabling last = PDFFrameEnablingOf({true, 10, 10, 1});
  EXPECT_TRUE(last.moveTop && last.moveUp && last.previous);
  EXPECT_FALSE(last.next || last.moveDown || last.moveBottom);
}

// The typed range matters for PageRange alone: the other two choices succeed with no text given.
// The arguments after the choice are the page count, 4, and the current page, 2.
TEST(PDFFrameRules, CopyRangesOfTheRightFrame) {
  QList<int> pages;
  QString message;
  ASSERT_TRUE(PDFCopyPages(PDFCopyRange::All, 4, 2, QString(), pages, message));
  EXPECT_EQ(pages, (QList<int>{1, 2, 3, 4}));
  ASSERT_TRUE(PDFCopyPages(PDFCopyRange::CurrentPage, 4, 2, QString(), pages, message));
  EXPECT_EQ(pages, QList<int>{2});
  ASSERT_TRUE(PDFCopyPages(PDFCopyRange::PageRange, 4, 2, QStringLiteral("1 - 2"), pages, message));
  EXPECT_EQ(pages, (QList<int>{1, 2}));
  EXPECT_FALSE(PDFCopyPages(PDFCopyRange::PageRange, 4, 2, QStringLiteral("5"), pages, message));
  // Page 5 of 4 is refused and the list still holds the answer of the call before, so these two
  // steps must stay in this order.
  EXPECT_EQ(pages, (QList<int>{1, 2}));
}

TEST(PDFFrameRules, OneFileByAnyOfItsNames) {
  QTemporaryDir dir;
  const QString a = dir.filePath(QStringLiteral("a/doc.pdf")), b = dir.filePath(QStringLiteral("b/doc.pdf"));
  // Neither folder exists yet, so the match has to come from the paths themselves: "a/../a"
  // collapses to "a", and letter case is ignored.
  EXPECT_TRUE(SamePDFFile(a, dir.filePath(QStringLiteral("a/../a/DOC.pdf"))));
  EXPECT_FALSE(SamePDFFile(a, b));
  EXPECT_FALSE(SamePDFFile(a, QString()));
  QDir(dir.path()).mkpath(QStringLiteral("a"));
  QDir(dir.path()).mkpath(QStringLiteral("b"));
  WriteTestPdf(a, 1);
  EXPECT_FALSE(PDFPagesCanBeCopied(a, b));  // b does not exist yet
  WriteTestPdf(b, 1);
  EXPECT_TRUE(PDFPagesCanBeCopied(a, b));
  // Both names exist here, so it is their being one file that forbids the copy. Copying needs two
  // existing files that differ.
  EXPECT_FALSE(PDFPagesCanBeCopied(a, a));
}

// Each test starts from its own ten-page file, already loaded, whose pages carry the texts of
// label "Doc". Page order can therefore be checked by reading the texts back.
class PDFWorkingCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    file = dir.filePath(QStringLiteral("ten.pdf"));
    WriteTestPdf(file, 10);
    // Taken before the load, so a later comparison also catches a load that touches the file.
    original = FileBytes(file);
    // A fatal failure in SetUp keeps the test body from running, so the tests may rely on a loaded
    // copy.
    ASSERT_TRUE(copy.Load(file, error)) << error.toStdString();
  }
  // Reads the working file on disk, not the object's own state. An edit must have reached that
  // file by the time its call returns, or the texts will not match.
  QStringList Texts() const { return PdfPageTexts(copy.workingFileName()); }
  QTemporaryDir dir;
  QString file, error;
  QByteArray original;
  TVeskPDFWorkingCopy copy;
};

TEST_F(PDFWorkingCopy, DeletesARangeAndLeavesTheFileUntilSaved) {
  QList<int> pages;
  QString message;
  ASSERT_TRUE(ReadPDFPageRange(QStringLiteral("2 -4, 8"), copy.pageCount(), pages, message));
  // The numbers mean the pages as they stood before the call. Were they renumbered after each
  // removal, 3 would hit the old page 4. Taking out 2, 3, 4 and 8 together leaves 6.
  ASSERT_TRUE(copy.DeletePages(pages, error)) << error.toStdString();
  EXPECT_EQ(copy.pageCount(), 6);
  EXPECT_EQ(Texts(), PdfPageLabels(QStringLiteral("Doc"), {1, 5, 6, 7, 9, 10}));
  // The working copy alone changed.
  EXPECT_EQ(FileBytes(file), original);
  ASSERT_TRUE(copy.SaveTo(file, error)) << error.toStdString();
  EXPECT_EQ(PdfPageTexts(file), PdfPageLabels(QStringLiteral("Doc"), {1, 5, 6, 7, 9, 10}));
}

TEST_F(PDFWorkingCopy, KeepsOnePageAndRefusesPagesItHasNot) {
  QList<int> all;
  for (int p = 1; p <= 10; ++p) all << p;
  // Every number is valid here; the refusal is because a document must keep at least one page.
  EXPECT_FALSE(copy.DeletePages(all, error));
  EXPECT_FALSE(copy.DeletePages({11}, error));
  EXPECT_FALSE(copy.MovePage(1, 11, error));
  // A blank page goes in at the position it will hold, so ten pages accept 1 to 11, where 11
  // appends. 12 would leave a gap.
  EXPECT_FALSE(copy.InsertBlankPage(12, error));
  EXPECT_EQ(copy.pageCount(), 10);
  EXPECT_EQ(Texts().size(), 10);
}

TEST_F(PDFWorkingCopy, MovesPagesWhereTheyAreSent) {
  // Page 7 by an increment of 3 to page 10, then page 10 to the top.
  ASSERT_TRUE(copy.MovePage(7, 10, error)) << error.toStdString();
  EXPECT_EQ(Texts(), PdfPageLabels(QStringLiteral("Doc"), {1, 2, 3, 4, 5, 6, 8, 9, 10, 7}));
  ASSERT_TRUE(copy.MovePage(10, 1, error));
  EXPECT_EQ(Texts(), PdfPageLabels(QStringLiteral("Doc"), {7, 1, 2, 3, 4, 5, 6, 8, 9, 10}));
  // The target is the position held after the move. The page labelled 1 leaves second place, the
  // rest close up to 7, 2, 3, 4, and it goes in fourth, after 3.
  ASSERT_TRUE(copy.MovePage(2, 4, error));
  EXPECT_EQ(Texts(), PdfPageLabels(QStringLiteral("Doc"), {7, 2, 3, 1, 4, 5, 6, 8, 9, 10}));
}

TEST_F(PDFWorkingCopy, BlankPagesTakePageOnesSize) {
  // Page 1 A5 landscape, the rest A4: a blank page is A5 landscape
  // (210 x 148 mm = 595.3 x 419.5 pt).
  const QString mixed = dir.filePath(QStringLiteral("mixed.pdf"));
  // The size given applies to the first page alone; the others stay A4, which is what lets the
  // test tell whose size a blank page took.
  WriteTestPdf(mixed, 3, QStringLiteral("Mixed"), QPageSize(QSizeF(210, 148), QPageSize::Millimeter));
  ASSERT_TRUE(copy.Load(mixed, error)) << error.toStdString();
  ASSERT_TRUE(copy.InsertBlankPage(copy.pageCount() + 1, error)) << error.toStdString();
  // Inserted after the appended page, this one pushes it from fourth to fifth place. The blanks
  // therefore end at indexes 1 and 4 of the sizes.
  ASSERT_TRUE(copy.InsertBlankPage(2, error)) << error.toStdString();
  const QList<QSizeF> sizes = PdfPageSizes(copy.workingFileName());
  ASSERT_EQ(sizes.size(), 5);
  EXPECT_NEAR(sizes[0].width(), 595.3, 1.0);
  EXPECT_NEAR(sizes[0].height(), 419.5, 1.0);
  EXPECT_EQ(sizes[1], sizes[0]);
  EXPECT_EQ(sizes[4], sizes[0]);
  EXPECT_NEAR(sizes[2].height(), 841.9, 1.0);  // A4 kept
  EXPECT_EQ(PdfPageTexts(copy.workingFileName()),
            (QStringList{QStringLiteral("Mixed page 1"), QString(), QStringLiteral("Mixed page 2"),
                         QStringLiteral("Mixed page 3"), QString()}));
}

// Page 1 cropped to 400 x 300 pt at (50, 60) of its A4 and turned a
// quarter: a blank page shows as page 1 does, at the cropped size and
// turned, not at the uncut sheet upright.
TEST_F(PDFWorkingCopy, BlankPagesTakePageOnesVisibleBoxAndTurn) {
  const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
  const QString cropped = dir.filePath(QStringLiteral("cropped.pdf"));
  WriteTestPdf(plain, 2, QStringLiteral("Cropped"));
  {
    // The block closes the writer and the source before the copy loads the cropped file.
    QPDF pdf;
    pdf.processFile(QFile::encodeName(plain).constData());
    QPDFPageObjectHelper first = QPDFPageDocumentHelper(pdf).getAllPages().front();
    first.getObjectHandle().replaceKey("/CropBox",
                                       QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(50, 60, 450, 360)));
    // A turn of -270 degrees equals 90, as -270 + 360 = 90. The blank page is expected to carry
    // the plain 90, so the value is normalised and not just passed on.
    first.getObjectHandle().replaceKey("/Rotate", QPDFObjectHandle::newInteger(-270));
    // Written to a second file because qpdf still reads objects from its source while writing; the
    // source must not be overwritten under it.
    QPDFWriter writer(pdf, QFile::encodeName(cropped).constData());
    writer.write();
  }
  ASSERT_TRUE(copy.Load(cropped, error)) << error.toStdString();
  ASSERT_TRUE(copy.InsertBlankPage(3, error)) << error.toStdString();
  // Read with qpdf, since the boxes and the turn themselves are wanted and a shown size would not
  // tell them apart.
  QPDF written;
  written.processFile(QFile::encodeName(copy.workingFileName()).constData());
  QPDFPageObjectHelper blank = QPDFPageDocumentHelper(written).getAllPages().back();
  const QPDFObjectHandle::Rectangle box = blank.getMediaBox().getArrayAsRectangle();
  EXPECT_EQ(box.llx, 50);
  EXPECT_EQ(box.lly, 60);
  EXPECT_EQ(box.urx, 450);
  EXPECT_EQ(box.ury, 360);
  EXPECT_EQ(blank.getAttribute("/Rotate", false).getIntValue(), 90);
  const QList<QSizeF> sizes = PdfPageSizes(copy.workingFileName());
  ASSERT_EQ(sizes.size(), 3);
  EXPECT_EQ(sizes[2], sizes[0]) << "shown as page 1 shows";
  // The 400 x 300 box turned a quarter shows as 300 wide and 400 high.
  EXPECT_EQ(sizes[2], QSizeF(300, 400));
}

TEST_F(PDFWorkingCopy, NewDocumentIsOneA4Page) {
  TVeskPDFWorkingCopy fresh;
  ASSERT_TRUE(fresh.CreateNew(error)) << error.toStdString();
  const QList<QSizeF> sizes = PdfPageSizes(fresh.workingFileName());
  ASSERT_EQ(sizes.size(), 1);
  EXPECT_EQ(sizes[0], QSizeF(595, 842));
}

TEST_F(PDFWorkingCopy, TakesPagesOfAnotherFileInTheirOrder) {
  const QString other = dir.filePath(QStringLiteral("other.pdf"));
  WriteTestPdf(other, 4, QStringLiteral("Other"));
  // The position here is the number of pages to go in after, unlike the blank page's: 0 puts them
  // in front, 1 after page 1, and the page count appends.
  ASSERT_TRUE(copy.InsertPagesFrom(other, {1, 2}, copy.pageCount(), error)) << error.toStdString();
  EXPECT_EQ(copy.pageCount(), 12);
  // The order asked for is kept, not sorted: page 4 of the source comes before page 3.
  ASSERT_TRUE(copy.InsertPagesFrom(other, {4, 3}, 1, error)) << error.toStdString();
  QStringList expected = PdfPageLabels(QStringLiteral("Doc"), {1});
  expected << PdfPageLabels(QStringLiteral("Other"), {4, 3}) << PdfPageLabels(QStringLiteral("Doc"), {2, 3, 4, 5, 6, 7, 8, 9, 10})
           << PdfPageLabels(QStringLiteral("Other"), {1, 2});
  EXPECT_EQ(Texts(), expected);
  // A page the source lacks, or a source that is not a PDF, changes nothing.
  EXPECT_FALSE(copy.InsertPagesFrom(other, {5}, 0, error));
  EXPECT_TRUE(error.contains(other));
  QFile junk(dir.filePath(QStringLiteral("junk.pdf")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a pdf");
  junk.close();
  EXPECT_FALSE(copy.InsertPagesFrom(junk.fileName(), {1}, 0, error));
  EXPECT_TRUE(error.contains(junk.fileName()));
  EXPECT_EQ(Texts(), expected);
}

TEST_F(PDFWorkingCopy, AFileThatIsNotAPdfKeepsTheEarlierCopy) {
  QFile junk(dir.filePath(QStringLiteral("junk.pdf")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  // The header is that of a PDF but nothing usable follows, so a check of the first bytes alone
  // would let it through.
  junk.write("%PDF-1.4 broken");
  junk.close();
  EXPECT_FALSE(copy.Load(junk.fileName(), error));
  EXPECT_TRUE(error.contains(junk.fileName())) << error.toStdString();
  EXPECT_EQ(copy.pageCount(), 10);
  EXPECT_EQ(Texts().size(), 10);
  EXPECT_FALSE(copy.Load(dir.filePath(QStringLiteral("missing.pdf")), error));
  EXPECT_EQ(copy.pageCount(), 10);
}

TEST_F(PDFWorkingCopy, ASaveIntoAReadOnlyFolderNamesTheFileAndLeavesIt) {
  ASSERT_TRUE(copy.DeletePages({1}, error));
  // The file itself stays writable; just its folder refuses changes. A save that wrote over the
  // file in place would succeed here, so the expected failure ties saving to the folder's
  // permission.
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  // Permission bits do not bind root, so the checks that depend on them are the ones passed
  // through this call.
  UnderFilePermissions([&] {
    EXPECT_FALSE(copy.SaveTo(file, error));
    EXPECT_TRUE(error.contains(file)) << error.toStdString();
  });
  // Write permission has to come back, or the temporary folder could not delete its contents at
  // the end.
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(FileBytes(file), original);
}

TEST_F(PDFWorkingCopy, ASaveThatCannotBeWrittenLeavesTheFile) {
  // A folder in the file's place cannot be replaced, whoever runs the test.
  const QString blocked = dir.filePath(QStringLiteral("blocked.pdf"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.pdf")));
  EXPECT_FALSE(copy.SaveTo(blocked, error));
  EXPECT_TRUE(error.contains(blocked)) << error.toStdString();
  EXPECT_TRUE(QFileInfo(blocked).isDir());
  // A folder that does not exist.
  const QString nowhere = dir.filePath(QStringLiteral("none/ten.pdf"));
  // Saving does not create a missing folder; it fails and names the full path asked for.
  EXPECT_FALSE(copy.SaveTo(nowhere, error));
  EXPECT_TRUE(error.contains(nowhere));
  EXPECT_EQ(FileBytes(file), original);
}

TEST(PDFWorkingCopyFolders, CopiesOfSameNamedFilesStayApartAndLeaveNothing) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath(QStringLiteral("a"));
  QDir(dir.path()).mkpath(QStringLiteral("b"));
  const QString a = dir.filePath(QStringLiteral("a/doc.pdf")), b = dir.filePath(QStringLiteral("b/doc.pdf"));
  WriteTestPdf(a, 3, QStringLiteral("A"));
  WriteTestPdf(b, 2, QStringLiteral("B"));
  const QByteArray bBytes = FileBytes(b);
  // The names are kept outside the block because they are looked up after both copies are
  // destroyed.
  QString working[2];
  {
    TVeskPDFWorkingCopy left, right;
    QString error;
    ASSERT_TRUE(left.Load(a, error));
    ASSERT_TRUE(right.Load(b, error));
    EXPECT_NE(left.workingFileName(), right.workingFileName());
    ASSERT_TRUE(left.DeletePages({2}, error));
    // Edited but not saved, so b must still match its earlier bytes, while a takes its saved edit.
    ASSERT_TRUE(right.InsertBlankPage(1, error));
    ASSERT_TRUE(left.SaveTo(a, error));
    working[0] = left.workingFileName();
    working[1] = right.workingFileName();
  }
  EXPECT_EQ(PdfPageTexts(a), PdfPageLabels(QStringLiteral("A"), {1, 3}));
  EXPECT_EQ(FileBytes(b), bBytes);
  // Nothing of either copy is left in the temporary folder.
  for (const QString& w : working) {
    EXPECT_FALSE(QFileInfo::exists(w));
    // The folder holding the working file must go as well, not just the file, or each document
    // opened would leave an empty folder behind.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(w).path()));
  }
}

}  // namespace
