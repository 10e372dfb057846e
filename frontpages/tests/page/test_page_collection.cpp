// Front pages and page collections: border pages by paper size, creation
// order, sorting, the pages to print, preparing a page for printing, old
// page-layout files, and saving.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "FrontPagesRecordingDC.h"
#include "FrontPagesTestSupport.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageVariable.h"

namespace {
// Builds pages in a collection and follows them from creation, sorting and selection to printing
// and saving. A page is prepared by UpdateData, which decides the even-page margins, finds its
// border page and refreshes the variables; PrintTo then draws what was prepared, so the order
// matters. The current page is kept as a pointer while running and as an index in the file, with
// StoreSaveData and FixUp converting between the two.
class PageCollection : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// Sets two separate flags: UseAsBorder makes the page a border page, ApplyAsBorder lets a size
// search find it. The collection owns the page, so the returned pointer is good while the
// collection lives.
ZuviVeduvPageClass* AddBorder(ZuviVeduvPageCollectionClass& pages, const QString& name, bool portrait = true,
                              bool apply = true) {
  ZuviVeduvPageClass* page = pages.CreateAndAddPage();
  page->setName(name);
  page->pageData()->setPagePortrait(portrait);
  page->pageData()->setUseAsBorder(true);
  page->pageData()->setApplyAsBorder(apply);
  return page;
}

TEST_F(PageCollection, ABorderPageMatchesPaperStrictlyWithinFiveMillimetresOfItsOrientation) {
  ZuviVeduvPageCollectionClass pages(nullptr);
  ZuviVeduvPageClass* a4 = AddBorder(pages, QStringLiteral("A4 border"));
  // Both sides must differ by less than 5. 300 x 213 is off by 3 and 293 x 206 by 4, so they
  // match; 302 or 215 is off by exactly 5 and does not. The last case has the right size but the
  // wrong orientation.
  struct Case {
    int height, width;
    bool portrait, found;
  } cases[] = {
      {297, 210, true, true},   {300, 213, true, true},   {293, 206, true, true},
      {302, 210, true, false},  {297, 215, true, false},  {297, 210, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pages.GetPageBySize(c.height, c.width, c.portrait, nullptr, 5), c.found ? a4 : nullptr)
        << c.height << " x " << c.width << (c.portrait ? " portrait" : " landscape");
  // The fourth argument is a page to leave out of the search. As a4 is the one page here, nothing
  // remains to be found.
  EXPECT_EQ(pages.GetPageBySize(297, 210, true, a4, 5), nullptr) << "a page never finds itself";
  AddBorder(pages, QStringLiteral("second A4"));
  EXPECT_EQ(pages.GetPageBySize(297, 210, true, nullptr, 5), a4) << "the earlier page wins";

  ZuviVeduvPageCollectionClass notApplied(nullptr);
  // A landscape page that would fit 210 x 297 but is not applied. hasLandscapeBorder still counts
  // it, while the size search passes over it.
  AddBorder(notApplied, QStringLiteral("form"), false, false);
  EXPECT_TRUE(notApplied.hasLandscapeBorder());
  EXPECT_FALSE(notApplied.hasPortraitBorder());
  EXPECT_EQ(notApplied.GetPageBySize(210, 297, false, nullptr, 5), nullptr);
}

TEST_F(PageCollection, NewPagesCountOnFromTheHighestInputIndexAndSortByTheChosenKey) {
  ZuviVeduvPageCollectionClass pages(nullptr);
  ZuviVeduvPageClass* first = pages.CreateAndAddPage();
  EXPECT_EQ(first->inputIndex(), 1);
  // The next index is the highest plus one, not the number of pages plus one: after 7 comes 8,
  // where counting pages would give 2.
  first->setInputIndex(7);
  EXPECT_EQ(pages.CreateAndAddPage()->inputIndex(), 8);
  // Three pages: names out of order, edited at different times.
  ZuviVeduvPageClass* third = pages.CreateAndAddPage();
  first->setName(QStringLiteral("Page 2"));
  pages.GetPage(2)->setName(QStringLiteral("Page 10"));
  third->setName(QStringLiteral("Page 1"));
  first->setDateEdited(100);
  pages.GetPage(2)->setDateEdited(300);
  third->setDateEdited(200);
  // Reads the names anew at each call, so it shows the order left by the latest sort.
  auto order = [&] {
    QStringList names;
    for (int i = 1; i <= pages.numberOfPages(); ++i) names << pages.GetPage(i)->name();
    return names.join(u',');
  };
  pages.SortPages(2);
  EXPECT_EQ(order(), QStringLiteral("Page 10,Page 1,Page 2")) << "newest edit first";
  pages.SortPages(9);
  EXPECT_EQ(order(), QStringLiteral("Page 2,Page 10,Page 1")) << "input order 7, 8, 9";
  // Digits in a name compare as numbers. Plain text order would put "Page 10" ahead of "Page 2".
  // Key 4 below gives the same order reversed.
  pages.SortPages(1);
  EXPECT_EQ(order(), QStringLiteral("Page 1,Page 2,Page 10")) << "names by their numbers";
  pages.SortPages(4);
  EXPECT_EQ(order(), QStringLiteral("Page 10,Page 2,Page 1"));
}

TEST_F(PageCollection, ARemovedPageIsNeverPrinted) {
  ZuviVeduvPageCollectionClass pages(nullptr);
  ZuviVeduvPageClass* a = pages.CreateAndAddPage();
  ZuviVeduvPageClass* b = pages.CreateAndAddPage();
  pages.SelectAllPagesToPrint(true);
  ASSERT_EQ(pages.numberOfPagesToPrint(), 2);
  // Removing a page must also take it off the pages to print, or printing would still reach a page
  // the collection has given up. The pointer a is not used after this.
  pages.RemovePage(a);
  ASSERT_EQ(pages.numberOfPagesToPrint(), 1);
  EXPECT_EQ(pages.GetPageToPrint(1), b);
  b->setCurrPrintToComps(false);
  EXPECT_EQ(pages.numberOfPagesToPrint(), 0);
}

TEST_F(PageCollection, TheCurrentPageComesBackFromItsIndexOrIsTheFirst) {
  // The index counts from one. 0 and 5 lie outside the two pages and fall back to the first; 2
  // gives the second. An empty collection has no page to fall back to and gives null.
  for (int index : {0, 2, 5}) {
    ZuviVeduvPageCollectionClass pages(nullptr);
    pages.CreateAndAddPage();
    pages.CreateAndAddPage();
    // Written straight into the data, as if read from a file; the page pointer is set by FixUp.
    pages.collectionData.currentPageIndex = index;
    pages.FixUp();
    EXPECT_EQ(pages.currentPage(), pages.GetPage(index == 2 ? 2 : 1)) << index;
  }
  ZuviVeduvPageCollectionClass empty(nullptr);
  empty.collectionData.currentPageIndex = 1;
  empty.FixUp();
  EXPECT_EQ(empty.currentPage(), nullptr);
}

// A front model with a library and the variables its pages read.
class TestFrontModel : public IZuviVeduvFrontPageSource {
 public:
  TestFrontModel() : root(QStringLiteral("FrontPageData")), library(nullptr) {}
  ZuviVeduvPageCollectionClass* commonDataCollection() const override {
    // The interface's const getters return pointers that allow changes, so const is taken off the
    // member. The tests' model is not itself const, which makes writing through the pointer valid.
    return const_cast<ZuviVeduvPageCollectionClass*>(&library);
  }
  ZuviVeduvPageVariableClass* rootVariable() const override { return const_cast<ZuviVeduvPageVariableClass*>(&root); }
  // Copies the page number to where $(PageNumber) finds it and counts the calls, so a test can
  // tell that preparing a page and its border refreshes the variables once. The job is ignored, so
  // null will do.
  void UpdateRootVarPrintData(VeskSystemDataClass* settings, VeskJobClass*) override {
    root.SetValue(QStringLiteral("PageNumber"), settings->systemData.CurrentPageNumber, true);
    ++printDataUpdates;
  }
  QList<ZuviVeduvPageTableDataSourceClass*> dataSources() const override { return {}; }
  ZuviVeduvPageVariableClass root;
  ZuviVeduvPageCollectionClass library;
  int printDataUpdates = 0;
};

TEST_F(PageCollection, DoubleSidedPrintingMakesEvenPageNumbersEvenPages) {
  VeskSystemDataClass settings{nullptr};
  settings.systemData.PrintDuplex = true;
  ZuviVeduvPageCollectionClass pages(nullptr);
  ZuviVeduvPageClass* page = pages.CreateAndAddPage();
  // Creating a page may leave it marked as changed. Clearing both marks first makes the checks at
  // the end speak for UpdateData alone.
  page->ReSetModified();
  pages.ReSetModified();
  // An even layout needs double-sided printing, an even number and no forced new page: 4
  // qualifies, 5 is odd, and 4 printed as a new page keeps the odd layout.
  struct Case {
    int number;
    bool newPage, even;
  } cases[] = {{4, false, true}, {5, false, false}, {4, true, false}};
  for (const Case& c : cases) {
    settings.systemData.CurrentPageNumber = c.number;
    settings.systemData.PrintNewPage = c.newPage;
    page->UpdateData(&settings, nullptr, nullptr);
    EXPECT_EQ(page->pageData()->pageData.EvenPage, c.even) << c.number << " new page " << c.newPage;
    // 20 mm left on an odd page; the margins swap on an even one.
    EXPECT_EQ(page->pageData()->pageMarginLeftDPI(), c.even ? 14 : 57);
  }
  EXPECT_FALSE(page->modified()) << "preparing a page changes nothing saved";
  EXPECT_FALSE(pages.modified());
}

// Each page would take the other as its border without end. The chain stops after one step, since
// a page being used as a frame gets none itself.
TEST_F(PageCollection, TwoPagesAppliedAsEachOthersBorderPrintOnceEach) {
  VeskSystemDataClass settings{nullptr};
  settings.systemData.PrintSTDFormAsBorder = true;
  TestFrontModel model;
  ZuviVeduvPageClass* pages[2];
  for (int i = 0; i < 2; ++i) {
    pages[i] = model.library.CreateAndAddPage();
    pages[i]->pageData()->setApplyAsBorder(true);
    pages[i]->pageData()->setDrawPrintingBorder(true);
    // Done before the text is added, so that the active layer is ready to take it.
    pages[i]->pageData()->FixUp();
    auto text = ZuviVeduvPageTextClass::CreateFormItem(pages[i]->pageData()->activeLayer());
    text->SetText({i == 0 ? QStringLiteral("front") : QStringLiteral("frame $(PageNumber)")});
    pages[i]->pageData()->activeLayer()->AddChild(std::move(text));
  }
  settings.systemData.CurrentPageNumber = 3;
  // Just the first page is given the variables here. The frame still prints "frame 3", so its
  // variables must reach it while the first page is prepared.
  pages[0]->setRootVariable(&model.root);
  pages[0]->UpdateData(&settings, nullptr, &model);
  EXPECT_EQ(pages[0]->borderPage(), pages[1]);
  EXPECT_EQ(pages[1]->borderPage(), nullptr) << "a page framing another has no frame of its own";
  EXPECT_EQ(model.printDataUpdates, 1);

  QImage image = WhiteImage(600, 850);
  RecordingDeviceContext dc(&image);
  pages[0]->PrintTo(dc);
  // Frames are counted by their first word, so one with an unresolved page number would be counted
  // too; its exact text is checked separately below.
  int fronts = 0, frames = 0;
  for (const auto& t : dc.texts) {
    fronts += t.text == QStringLiteral("front");
    frames += t.text.startsWith(QStringLiteral("frame"));
  }
  EXPECT_EQ(fronts, 1);
  EXPECT_EQ(frames, 1);
  ASSERT_TRUE(dc.Find(QStringLiteral("frame")));
  EXPECT_EQ(dc.Find(QStringLiteral("frame"))->text, QStringLiteral("frame 3"));

  // A border page itself looks for none.
  pages[1]->pageData()->setUseAsBorder(true);
  // The first page is still applied as a border, so there is a candidate to refuse.
  pages[1]->UpdateBorderPageData(&settings, nullptr, &model);
  EXPECT_EQ(pages[1]->borderPage(), nullptr);
}

TEST_F(PageCollection, OldLayoutFilesThatAreMissingOrBrokenGiveFalse) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The recording service must be the one in use, as the checks below count its messages. Any
  // other service gives null here and ends the test.
  auto* messages = dynamic_cast<VeskHeadlessMessageService*>(&VeskMessages());
  ASSERT_TRUE(messages);
  ZuviVeduvPageClass page(nullptr);
  messages->clear();
  EXPECT_FALSE(page.LoadPageLayout(dir.filePath(QStringLiteral("none.PLF"))));
  // A failed load still leaves the page with a usable, empty layer.
  ASSERT_TRUE(page.pageData()->activeLayer());
  EXPECT_EQ(page.pageData()->activeLayer()->numberOfChildren(), 0);
  EXPECT_EQ(messages->count(), 0) << "a missing file is no error";

  // A header integer, then the stream ends; or a printer name whose length
  // runs past the end of the file.
  QBuffer overlong;
  overlong.open(QIODevice::WriteOnly);
  ZEZWriter w(overlong);
  // This integer comes ahead of the layout. From the 3 onward the order is the layout's own:
  // version, two grid sizes, snap flag, then the printer name whose length is too great.
  w.WriteInteger(1);
  w.WriteInteger(3);
  w.WriteFloat(10);
  w.WriteFloat(10);
  w.WriteBoolean(false);
  QByteArray bytes = overlong.data();
  bytes += QByteArray::fromHex("0cffffff7f41");  // a long string of 2^31 - 1 bytes holding one
  // The same page object is used for both contents, so one failed load must not spoil the next.
  // Opening for writing empties the file, so nothing of the first content remains.
  for (const QByteArray& content : {QByteArray::fromHex("0201"), bytes}) {
    QFile broken(dir.filePath(QStringLiteral("broken.PLF")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(content);
    broken.close();
    messages->clear();
    EXPECT_FALSE(page.LoadPageLayout(broken.fileName()));
    // One message for one bad file. The text is compared up to the opening bracket; the reason
    // after it is left free.
    ASSERT_EQ(messages->count(), 1);
    EXPECT_TRUE(messages->records().back().Text.startsWith(
        QStringLiteral("The page layout \"%1\" cannot be read (").arg(broken.fileName())))
        << messages->records().back().Text.toStdString();
  }
}

TEST_F(PageCollection, PagesAndTheirSettingsComeBackFromTheFile) {
  ZuviVeduvPageCollectionClass pages(nullptr);
  ZuviVeduvPageClass* a = pages.CreateAndAddPage();
  a->setName(QStringLiteral("Cover"));
  a->setPrintAsNewPage(true);
  a->setPrintToComps(false);
  a->setReportType(rt_Comp);
  a->setDateCreated(45000.5);  // 15/03/2023 12:00
  a->pageData()->setDrawBorder(true);
  ZuviVeduvPageClass* b = pages.CreateAndAddPage();
  b->setName(QStringLiteral("Back"));
  pages.setCurrentPage(b);
  // Turns the current page into its index and has to run before writing. The second page is
  // current, hence the 2 in the XML.
  pages.StoreSaveData();
  const QString xml = ToXML(pages);
  EXPECT_TRUE(xml.contains(QStringLiteral("currentPageIndex=\"2\""))) << xml.toStdString();
  // The report type is written by its name, so the file does not depend on the number behind it.
  EXPECT_TRUE(xml.contains(QStringLiteral("ReportType=\"rt_Comp\"")));
  auto back = ReadBack<ZuviVeduvPageCollectionClass>(pages);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfPages(), 2);
  ZuviVeduvPageClass* cover = back->GetPageByName(QStringLiteral("cover"));
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->printAsNewPage());
  EXPECT_FALSE(cover->printToComps());
  EXPECT_EQ(cover->reportType(), rt_Comp);
  EXPECT_NEAR(cover->dateCreated(), 45000.5, 1e-6);
  EXPECT_EQ(cover->inputIndex(), 1);
  EXPECT_TRUE(cover->pageData()->pageData.DrawBorder);
  EXPECT_EQ(back->currentPage(), back->GetPage(2));
  // The second argument is the page the name is meant for. "BACK" is taken when asked for the
  // cover, but free for the page that already bears it; case is ignored.
  EXPECT_TRUE(back->PageNameAlreadyExists(QStringLiteral("BACK"), cover));
  EXPECT_FALSE(back->PageNameAlreadyExists(QStringLiteral("BACK"), back->GetPage(2)));
}

TEST_F(PageCollection, EveryModuleModelGetsItsPagesThroughTheRegisteredName) {
  const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByName(QStringLiteral("ZuviVeduvPageCollectionClass"));
  ASSERT_TRUE(info);
  std::unique_ptr<VeskObjectClass> made = VeskObjectClass::CreateInstance(*info, nullptr);
  // The caller knows just the registered name and the interface. The cast gives a view of the
  // object; made goes on owning it.
  auto* pages = dynamic_cast<IVeskPageCollection*>(made.get());
  ASSERT_TRUE(pages);
  IVeskPage* page = pages->CreateAndAddPage();
  page->setPageName(QStringLiteral("Extra"));
  EXPECT_TRUE(pages->PageNameAlreadyExists(QStringLiteral("extra"), nullptr));
  pages->RemovePage(page);
  EXPECT_EQ(pages->numberOfPages(), 0);
}
}  // namespace

// The pictures of a page, in a group too, are files the job prints; one
// moved into the job's folder (a backup restored elsewhere) is found there
// by its name as the job opens, and its box stays as it was placed (a
// picture chosen anew would take the picture's proportions); one not there
// keeps its name.
TEST(PagePictures, AreFilesTheJobPrintsAndAreFoundInItsFolderOnceMoved) {
  RegisterFrontPagesTestClasses();
  QTemporaryDir job;
  ASSERT_TRUE(job.isValid());
  // Twice as wide as high, while the box below is square. If the moved file were set like a newly
  // chosen one, the box would lose its 100 x 100.
  QImage wide(200, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(job.filePath(QStringLiteral("site.png"))));
  ZuviVeduvPageClass page(nullptr);
  page.FixUp();
  ZuviVeduvPageLayerClass* layer = page.pageData()->activeLayer();
  auto photo = std::make_unique<ZuviVeduvPageImageClass>(layer);
  photo->setFileName(QStringLiteral("/old/pictures/site.png"));
  photo->SetBounds(10, 20, 100, 100);
  // Kept before the move, which leaves photo null; the layer owns the picture from then on.
  ZuviVeduvPageImageClass* moved = photo.get();
  layer->AddChild(std::move(photo));
  auto group = std::make_unique<ZuviVeduvPageGroupClass>(layer);
  auto gone = std::make_unique<ZuviVeduvPageImageClass>(group.get());
  gone->setFileName(QStringLiteral("C:\\Pictures\\gone.png"));
  group->AddChild(std::move(gone));
  layer->AddChild(std::move(group));
  EXPECT_EQ(page.PictureFiles(),
            (QStringList{QStringLiteral("/old/pictures/site.png"), QStringLiteral("C:\\Pictures\\gone.png")}));
  // The search goes by the last part of the path: /old/pictures/site.png becomes site.png in the
  // job's folder. No gone.png is there, so that path stays as it was, backslashes included.
  page.FindMovedPictureFiles(job.path());
  EXPECT_EQ(page.PictureFiles(), (QStringList{job.filePath(QStringLiteral("site.png")),
                                              QStringLiteral("C:\\Pictures\\gone.png")}));
  EXPECT_DOUBLE_EQ(moved->image()->width(), 100);
  EXPECT_DOUBLE_EQ(moved->image()->height(), 100);
}

