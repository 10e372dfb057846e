/*
 * Checks the shared data module and its tools on files in a temporary folder: spelling, zip
 * archives, pictures, PDF documents and dialogs. The fixture builds a new module for each test,
 * and while it lives VeskCommonDataModule() returns that same object. The tests write their input,
 * pass it through one of the module's tools and check what comes back. After a failure the old
 * archive or bitmap must still be there, while a failed PDF load leaves no pages. The test of
 * background reading builds its own checkers, because it frees them in mid-work.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "../../../../graphics/tests/SvgDisguisedPictures.h"
#include "VeskCommonDataModule.h"
#include "VeskMessageForm.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

// The application is made before the module, which hands out widgets such as the colour dialog.
// The folder is declared before the module and so outlives it. If the folder cannot be made, the
// assertion in SetUp keeps the test body from running with a null module.
class CommonDataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    ASSERT_TRUE(dir_.isValid());
    module_ = std::make_unique<TVeskCommonDataModuleUnit>();
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QTemporaryDir dir_;
  std::unique_ptr<TVeskCommonDataModuleUnit> module_;
};

TEST_F(CommonDataModuleTest, CreationSetsFoldersBitmapsAndTheGlobalInstance) {
  EXPECT_EQ(VeskCommonDataModule(), module_.get());
  const QString exe = QCoreApplication::applicationDirPath();
  ASSERT_FALSE(module_->AddictSpell.dictionaryFolders.isEmpty());
  EXPECT_EQ(module_->AddictSpell.dictionaryFolders.first(), exe + "/Dictionaries/");
  EXPECT_EQ(module_->helpFile(), exe + "/RODEzavid.odu");
  EXPECT_EQ(module_->screenBitMap()->format(), QImage::Format_RGB888);
  // Both names lead to one bitmap, so what is put into screenIEBitMap() is what ImageEnIO saves;
  // the picture test below writes its files this way.
  EXPECT_EQ(module_->ImageEnIO.attachedBitmap(), module_->screenIEBitMap());
  EXPECT_EQ(module_->AddictSpell.options(), kDefaultSpellOptions);
  EXPECT_GT(module_->ilNorthPoint.count(), 0);
  EXPECT_EQ(module_->ilNorthPoint.image(0).size(), QSize(64, 64));
  EXPECT_EQ(QColor(module_->ilNorthPoint.image(0).pixel(0, 0)), QColor(212, 208, 200));
  EXPECT_EQ(module_->dlgSaveImageEn()->nameFilters().value(2), "JPEG (*.jpg *.jpeg *.jpe)");
  EXPECT_EQ(module_->dlgSaveImageEn(), module_->dlgSaveImageEn());  // kept for the run
  // Destroying the module must also clear the global pointer, or later callers would reach a freed
  // object.
  module_.reset();
  EXPECT_EQ(VeskCommonDataModule(), nullptr);
}

TEST_F(CommonDataModuleTest, MissingUpdateControlFileIsReported) {
  VeskHeadlessMessageService& messages = VeskHeadlessMessages();
  messages.clear();
  // The handler is called directly, so no connection is needed. Status 1 passes silently, while
  // status 2 reports the message.
  module_->WebUpdate.OnStatus(&module_->WebUpdate, QStringLiteral("..."), 1);
  EXPECT_EQ(messages.count(), 0);
  module_->WebUpdate.OnStatus(&module_->WebUpdate, QStringLiteral("..."), 2);
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.records().first().Text,
            "Update control file cannot be found!\rUpdate process will be discontinued.");
  messages.clear();
}

TEST_F(CommonDataModuleTest, SpellCheckerFindsMisspeltRepeatedAndDoubledCapitalWords) {
  TVeskSpellChecker& spell = module_->AddictSpell;
  ASSERT_TRUE(spell.LoadDictionary(VeskSpellLanguage::enAU));
  EXPECT_EQ(spell.dictionaryName(), "en_AU");
  EXPECT_TRUE(spell.CheckWord("colour"));
  EXPECT_FALSE(spell.CheckWord("collour"));
  EXPECT_TRUE(spell.Suggest("collour").contains("colour"));

  // Holds one case of each kind: a repeated word in another letter case, a misspelling, two
  // capitals at a word's start, a web address and a mark with a digit.
  const QString text = QStringLiteral("The the beam has a collour. THe notes at www.exampel.com and J2 joints.");
  // Takes out the one bit that passes over words with digits and leaves the other defaults, so
  // "J2" becomes the fourth error.
  spell.setOptions(kDefaultSpellOptions & ~so_IgnoreNumberWords);
  const QList<VeskSpellError> errors = spell.CheckText(text);
  ASSERT_EQ(errors.size(), 4);
  EXPECT_EQ(errors[0].Problem, VeskSpellProblem::Repeated);
  // Positions count from 0 and point at the second of the two words: "The " fills 0 to 3, so "the"
  // starts at 4.
  EXPECT_EQ(errors[0].Position, 4);
  EXPECT_EQ(errors[1].Word, "collour");
  EXPECT_EQ(text.mid(errors[1].Position, errors[1].Length), "collour");
  EXPECT_EQ(errors[2].Problem, VeskSpellProblem::DoubledCapitals);
  EXPECT_EQ(errors[3].Word, "J2");  // checked only when the user asks

  spell.setOptions(kDefaultSpellOptions);
  // With the defaults back, "J2" is passed over and 4 errors become 3.
  EXPECT_EQ(spell.CheckText(text).size(), 3);
  EXPECT_TRUE(spell.CheckText(QStringLiteral("see www.exampel.com, or mail to a.b@exampel.com")).isEmpty());
  // Without this bit the parts of a web address are checked like other words, and the address that
  // passed one step earlier is reported.
  spell.setOptions(kDefaultSpellOptions & ~so_IgnoreInternet);
  EXPECT_FALSE(spell.CheckText(QStringLiteral("see www.exampel.com")).isEmpty());

  // A designer's description: the trade's words and the marks are known, a
  // slip of the keys is not.
  spell.setOptions(kDefaultSpellOptions);
  EXPECT_TRUE(spell.CheckText(QStringLiteral("Purlins over R1 and C1, girts and noggins at 1200 centres, a lintel on "
                                             "battens, joists on bearers, MGP10 and LVL, 2.5 kPa"))
                  .isEmpty());
  const QList<VeskSpellError> slip = spell.CheckText(QStringLiteral("Purlinz over R1"));
  // Only "Purlinz" is reported; the mark R1 beside it is passed over.
  ASSERT_EQ(slip.size(), 1);
  EXPECT_EQ(slip[0].Word, "Purlinz");

  ASSERT_TRUE(spell.LoadDictionary(VeskSpellLanguage::enNZ));
  EXPECT_TRUE(spell.CheckWord("purlins")) << "every dictionary takes the trade's words";
  // A request for New Zealand may be met by the British dictionary, so both names are accepted,
  // and the word checked next is spelt alike in both.
  EXPECT_TRUE(spell.dictionaryName() == "en_NZ" || spell.dictionaryName() == "en_GB");
  EXPECT_TRUE(spell.CheckWord("metre"));
}

// Dictionaries read on workers while others are freed, asked for again or
// checked: each worker is joined before its checker goes or reads again.
TEST(SpellCheckerWorkers, ReadingsOnWorkersAreJoinedBeforeTheirCheckerGoes) {
  // At the end of a round the vector frees the checkers that are left. The last one has never been
  // asked anything, so its worker may still be reading then; the second round starts after that.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<TVeskSpellChecker>> checkers;
    for (int i = 0; i < 4; ++i) {
      checkers.push_back(std::make_unique<TVeskSpellChecker>());
      // Even places ask for Australian and odd ones for New Zealand, so checkers 0 and 2 start
      // with the former, 1 and 3 with the latter.
      checkers.back()->RequestDictionary(i % 2 ? VeskSpellLanguage::enNZ : VeskSpellLanguage::enAU);
      checkers.back()->LoadInBackground();
    }
    checkers[0].reset();  // freed while its worker may still read
    // Checker 1 is asked for another language while its first reading may still be under way. The
    // later request must win, which the name en_AU at the end of the round shows.
    checkers[1]->RequestDictionary(VeskSpellLanguage::enAU);
    checkers[1]->LoadInBackground();
    // False is taken to mean that there is no dictionary, so loaded() has to wait for the worker;
    // an answer of "not yet" would skip the test by chance of timing.
    if (!checkers[2]->loaded()) GTEST_SKIP() << "no dictionary installed";
    EXPECT_TRUE(checkers[2]->CheckWord(QStringLiteral("colour")));
    EXPECT_FALSE(checkers[2]->CheckWord(QStringLiteral("collour")));
    EXPECT_EQ(checkers[1]->dictionaryName(), QStringLiteral("en_AU"));
  }
}

TEST_F(CommonDataModuleTest, ZipArchiverPacksAndExtractsJobFiles) {
  QDir(dir_.path()).mkdir("job");
  QDir(dir_.path()).mkdir("out");
  for (const QString name : {QStringLiteral("a.3NBM"), QStringLiteral("b.3dta")}) {
    QFile f(Path("job/" + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each file holds its own name 100 times, 600 bytes, so a mix-up of the two would show in the
    // contents.
    f.write(name.toUtf8().repeated(100));
  }
  QString reason;
  ASSERT_TRUE(module_->VeskZipForge.PackFiles(Path("job.zip"), {Path("job/a.3NBM"), Path("job/b.3dta")}, &reason))
      << reason.toStdString();
  ASSERT_TRUE(module_->VeskZipForge.Extract(Path("job.zip"), Path("out"), "*.*", &reason)) << reason.toStdString();
  // The files come out directly in the target folder; the "job" folder they were packed from is
  // not made again.
  QFile a(Path("out/a.3NBM"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), QByteArray("a.3NBM").repeated(100));

  // A missing file fails before anything is written; the archive stays.
  const qint64 size = QFileInfo(Path("job.zip")).size();
  EXPECT_FALSE(module_->VeskZipForge.PackFiles(Path("job.zip"), {Path("job/none.3NBM")}, &reason));
  EXPECT_FALSE(reason.isEmpty());
  EXPECT_EQ(QFileInfo(Path("job.zip")).size(), size);
}

TEST_F(CommonDataModuleTest, ImageIOWritesByExtensionAndKeepsTheOldFileOnFailure) {
  TVeskImageIO& io = module_->ImageEnIO;
  *module_->screenIEBitMap() = QImage(20, 10, QImage::Format_RGB888);
  module_->screenIEBitMap()->fill(Qt::blue);
  // The extension decides the format whatever its letter case. An ending that cannot be written
  // fails without leaving an empty file behind.
  ASSERT_TRUE(io.SaveToFile(Path("view.JPEG")));
  ASSERT_TRUE(io.SaveToFile(Path("view.png")));
  EXPECT_FALSE(io.SaveToFile(Path("view.wmf")));
  EXPECT_FALSE(QFileInfo::exists(Path("view.wmf")));

  TVeskImageIO& logo = module_->ImageEnIOLogo;
  // Read back from the PNG because that format is lossless: the pixel must be exactly blue, which
  // a JPEG would not guarantee.
  ASSERT_TRUE(logo.LoadFromFile(Path("view.png")));
  EXPECT_EQ(logo.bitmap().size(), QSize(20, 10));
  EXPECT_EQ(QColor(logo.bitmap().pixel(3, 3)), QColor(Qt::blue));
  // A failed read leaves the picture loaded before it, still 20 by 10.
  EXPECT_FALSE(logo.LoadFromFile(Path("missing.png")));
  EXPECT_EQ(logo.bitmap().size(), QSize(20, 10));
}

// A picture read into the module's image is a raster picture by what its
// file holds, or an SVG picture by its own name drawn with only what it
// links from its folder: nothing outside the folder, and no FIFO, is opened.
TEST_F(CommonDataModuleTest, ImageIOReadsRasterPicturesAndSvgOnesOnlyWithinTheirFolder) {
  TSvgDisguisedPictures pictures;
  ASSERT_TRUE(pictures.made);
  TVeskImageIO& io = module_->ImageEnIOLogo;
  // A size of 3 by 2 differs from the 8 by 6 of the pictures used here, so any refused file that
  // still touched the bitmap would show at once.
  io.bitmap() = QImage(3, 2, QImage::Format_RGB32);
  for (const QString& file : pictures.hostile()) {
    EXPECT_FALSE(io.LoadFromFile(file)) << file.toStdString();
    EXPECT_EQ(io.bitmap().size(), QSize(3, 2)) << file.toStdString();
  }
  // Under its own name it is drawn, without what it names outside.
  const QString svg = pictures.picture(QStringLiteral("outside.svg"));
  ASSERT_TRUE(QFile::copy(pictures.picture(QStringLiteral("photo.png")), svg));
  ASSERT_TRUE(io.LoadFromFile(svg));
  EXPECT_EQ(io.bitmap().size(), QSize(8, 6));
  // The middle pixel is fully transparent: the drawing has its size, but the picture it names
  // outside the folder was left out.
  EXPECT_EQ(io.bitmap().pixelColor(4, 3).alpha(), 0);
  EXPECT_FALSE(pictures.opened());
  // One linking the PNG beside it draws it.
  QFile beside(pictures.picture(QStringLiteral("beside.svg")));
  ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
  beside.write("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"8\" height=\"6\"><image width=\"8\" height=\"6\" xlink:href=\"good.png\"/></svg>");
  // Closed before loading, so that no bytes are still waiting in the buffer when the reader opens
  // the file.
  beside.close();
  ASSERT_TRUE(io.LoadFromFile(beside.fileName()));
  EXPECT_EQ(io.bitmap().pixelColor(4, 3), QColor(Qt::red));
  ASSERT_TRUE(io.LoadFromFile(pictures.good()));
  EXPECT_EQ(io.bitmap().size(), QSize(8, 6));
  EXPECT_EQ(io.bitmap().pixelColor(4, 3), QColor(Qt::red));
}

TEST_F(CommonDataModuleTest, PdfDocumentCountsRendersAndSearchesPages) {
  {
    // The painter and then the writer go at the end of this block, which completes the PDF; it
    // must be finished before it is loaded.
    QPdfWriter writer(Path("report.pdf"));
    // At 72 dots per inch one unit is one point, so the text starts an inch right of and below the
    // painter's origin.
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Sans", 14));
    painter.drawText(72, 72, "Beam B1 calculation");
    writer.newPage();
    painter.drawText(72, 72, "Reactions of beam B1");
  }
  TVeskPDFDocument& pdf = module_->VeskPDFDocument;
  ASSERT_TRUE(pdf.LoadFromFile(Path("report.pdf")));
  EXPECT_EQ(pdf.pageCount(), 2);
  // Page numbers count from 0: 1 is the second and last page, while 2 and -1 give a null image.
  const QImage page = pdf.RenderPage(1, 36);
  EXPECT_FALSE(page.isNull());
  EXPECT_TRUE(pdf.RenderPage(2).isNull());
  EXPECT_TRUE(pdf.RenderPage(-1).isNull());
  // The search ignores letter case, so "beam b1" finds "Beam B1" on the first page and "beam B1"
  // on the second.
  const auto hits = pdf.Search("beam b1");
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].Page, 0);
  EXPECT_EQ(hits[1].Page, 1);

  QFile junk(Path("junk.pdf"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a pdf");
  junk.close();
  EXPECT_FALSE(pdf.LoadFromFile(Path("junk.pdf")));
  // Unlike the picture reader, a failed load drops the document held before: the count goes from 2
  // to 0.
  EXPECT_EQ(pdf.pageCount(), 0);
}

TEST_F(CommonDataModuleTest, ColourDialogIsCentredOnTheSuiteWindow) {
  QWidget main;
  main.setGeometry(100, 100, 900, 700);
  SetVeskMainWindow(&main);
  TVeskColorDialog* dialog = module_->VeskColorDialog();
  dialog->show();
  // Both centres are taken with the window frames, and two pixels either way are allowed for
  // rounding and frame sizes.
  const QPoint centre = dialog->frameGeometry().center();
  EXPECT_NEAR(centre.x(), main.frameGeometry().center().x(), 2);
  EXPECT_NEAR(centre.y(), main.frameGeometry().center().y(), 2);
  dialog->hide();
  // The window is a local object, so the global pointer to it must be cleared before the test
  // ends.
  SetVeskMainWindow(nullptr);
}

}  // namespace
