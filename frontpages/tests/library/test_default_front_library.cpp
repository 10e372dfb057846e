// The codes a new database's front-page library lists, its file read back
// byte for byte, and the folders it leaves alone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>


#include "DefaultFrontLibrary.h"
#include "FolderInUse.h"
#include "ZuviVeduvFont.h"
#include "FrontPagesRecordingDC.h"
#include "FrontPagesTestSupport.h"
#include "VeskClientData.h"
#include "VeskJob.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"

namespace {

class DefaultFrontLibrary : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// The text drawn exactly so, or none.
const RecordingDeviceContext::Text* Exactly(const RecordingDeviceContext& dc, const QString& text) {
  for (const RecordingDeviceContext::Text& t : dc.texts)
    if (t.text == text) return &t;
  return nullptr;
}

QByteArray LibraryFileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DefaultFrontLibrary, ANewFolderListsTheStandardsTheSuiteDesignsTo) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  EXPECT_EQ(CreateDefaultFrontLibraryFile(folder), QStringList{FrontLibraryFileName()});
  const QByteArray first = LibraryFileBytes(folder + FrontLibraryFileName());
  auto library = LoadFrontCommonData(nullptr, folder, nullptr, nullptr, true);
  ASSERT_TRUE(library);
  const QStringList expected{
      "AS 4100:1998 : Steel structures",
      "AS/NZS 4600:2005 : Cold-formed steel structures",
      "AS 1720.1:2010 : Timber structures - Design methods",
      "AS 1250 : SAA Steel structures code",
      "AS 1684.2 : Residential timber-framed construction - Non-cyclonic areas",
      "AS 3600 : Concrete structures",
      "AS/NZS 1170.0 : Structural design actions - General principles",
      "AS/NZS 1170.1 : Structural design actions - Permanent, imposed and other actions",
      "AS/NZS 1170.2:2011 : Structural design actions - Wind actions"};
  QStringList listed;
  for (int i = 1; i <= library->numberOfCodes(); ++i) {
    listed << library->GetCode(i)->listText();
    EXPECT_FALSE(library->GetCode(i)->include()) << "a job chooses its own";
  }
  EXPECT_EQ(listed, expected);
  ASSERT_EQ(library->numberOfPages(), 1);
  EXPECT_EQ(library->GetPage(1)->name(), QStringLiteral("Certification"));
  EXPECT_FALSE(library->GetPage(1)->include()) << "a job chooses its own";
  EXPECT_FALSE(library->modified());
  EXPECT_TRUE(library->SaveToBytes(nullptr) == first);
  EXPECT_EQ(CreateDefaultFrontLibraryFile(folder), QStringList());
}

TEST_F(DefaultFrontLibrary, AFolderWithItsOwnOrOlderLibraryIsLeftAlone) {
  ExpectFoldersInUseLeftAlone({"ZuviVeduvCommonData.3dta", "ZUVIVEDUVDATABASE.DTA"}, CreateDefaultFrontLibraryFile);
}

// A job's front model on a new folder's library, its certification form
// ticked, prepared for printing.
class CertificationForm : public DefaultFrontLibrary {
 protected:
  void SetUp() override {
    DefaultFrontLibrary::SetUp();
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    CreateDefaultFrontLibraryFile(folder);
    front.LoadCommonCollections(&front, folder, false, nullptr, nullptr);
    ASSERT_TRUE(front.library());
    ZuviVeduvPageClass* form = front.library()->GetPageByName(QStringLiteral("Certification"));
    ASSERT_TRUE(form);
    form->setInclude(true);
    front.UpdateSaveSTDForm(form);
    job.setName(QStringLiteral("House at Lot 7"));
    job.setRefNo(QStringLiteral("J123"));
    job.buildingSurveyor()->setName(QStringLiteral("B Surveyor"));
  }
  void AddDocuments(int certified, int used) {
    for (int i = 1; i <= certified; ++i) {
      ZuviVeduvDocumentCertClass* d = front.CreateAndAddDocumentCert();
      d->setName(QStringLiteral("Drawing %1").arg(i));
      d->setReference(QStringLiteral("S-%1").arg(i, 2, 10, QLatin1Char('0')));
      d->setDateEntered(QStringLiteral("12/3/2026"));
    }
    for (int i = 1; i <= used; ++i) {
      ZuviVeduvDocumentUsedClass* d = front.CreateAndAddDocumentUsed();
      d->setName(QStringLiteral("Report %1").arg(i));
      d->setReference(QStringLiteral("G-%1").arg(i));
    }
  }
  ZuviVeduvPageClass* Page() {
    front.UpdateRootVarData(&settings, &job);
    if (front.numberOfPages() != 1) return nullptr;
    ZuviVeduvPageClass* page = front.GetPage(1);
    page->UpdateData(&settings, &job, &front);
    page->setRootVariable(front.rootVariable());
    page->FixUp();
    return page;
  }
  // The form's foot: the drawing area's height in points.
  static double Foot(ZuviVeduvPageClass& page) {
    ZuviVeduvPageDataClass& data = *page.pageData();
    return data.pageHeightDPI() - data.pageMarginTopDPI() - data.pageMarginBottomDPI();
  }

  QTemporaryDir dir;
  ZuviVeduvModelClass front{nullptr};
  VeskSystemDataClass settings{nullptr};
  VeskJobClass job{nullptr};
};

// A job's choices on the new folder's certification form, the library read
// back from its file under the job's front model: the codes ticked, both
// document lists, the certifier and the surveyor print, and nothing it
// prints leaves the form's working area or runs into another item.
TEST_F(CertificationForm, PrintsWhatTheJobChose) {
  // Every code ticked, the longest list the new library gives.
  for (int i = 1; i <= front.library()->numberOfCodes(); ++i) {
    ZuviVeduvCodeClass* code = front.library()->GetCode(i);
    if (code->name() == QStringLiteral("AS 3600")) continue;
    code->setInclude(true);
    front.UpdateSaveCode(code);
  }
  ZuviVeduvDocumentCertClass* drawings = front.CreateAndAddDocumentCert();
  drawings->setName(QStringLiteral("Structural drawings"));
  drawings->setReference(QStringLiteral("S-01 to S-05"));
  drawings->setDateEntered(QStringLiteral("12/3/2026"));
  ZuviVeduvDocumentUsedClass* soil = front.CreateAndAddDocumentUsed();
  soil->setName(QStringLiteral("Geotechnical report"));
  soil->setReference(QStringLiteral("G-7"));
  front.setComputationType(QStringLiteral("Residential framing"));
  front.setCertifiedBy(QStringLiteral("J Smith"));
  front.setCertificationDate(QDateToDateTime(QDate(2026, 12, 24)));
  ZuviVeduvPageClass* page = Page();
  ASSERT_TRUE(page);

  QImage image = WhiteImage(600, 850);
  RecordingDeviceContext dc(&image);
  page->PrintTo(dc);
  for (const char* text :
       {"STRUCTURAL DESIGN CERTIFICATE", "Job: House at Lot 7", "Type of computations: Residential framing",
        "Building surveyor: B Surveyor", "AS 4100:1998 : Steel structures",
        "AS/NZS 1170.2:2011 : Structural design actions - Wind actions", "Structural drawings", "Ref: S-01 to S-05",
        "Date: 12/03/2026", "Ref: J123", "Geotechnical report", "Ref : G-7", "Certified by: J Smith",
        "Date of certification: 24/12/2026"})
    EXPECT_TRUE(dc.Find(QLatin1String(text))) << text;
  const RecordingDeviceContext::Text* computations = Exactly(dc, QStringLiteral("Residential framing"));
  ASSERT_TRUE(computations);
  EXPECT_GT(computations->pageY, dc.Find(QStringLiteral("Documents for certification"))->pageY)
      << "the first document certified is the computations";
  EXPECT_FALSE(dc.Find(QStringLiteral("AS 3600"))) << "a code not ticked";
  EXPECT_FALSE(dc.Find(QStringLiteral("$("))) << "a variable the front model does not fill";
  EXPECT_FALSE(dc.Find(QStringLiteral("not currently available"))) << "a list the page did not find";

  // Each item's box inside the working area, below the one before and the
  // title block's strip, and what it printed within its box.
  ZuviVeduvPageDataClass* data = page->pageData();
  const double width = data->drawingPageWidth();
  const double height = data->pageHeightDPI() - data->pageMarginTopDPI() - data->pageMarginBottomDPI();
  ZuviVeduvPageLayerClass* layer = data->activeLayer();
  double bottom = 120;
  int items = 0;
  for (int i = 1; i <= layer->numberOfChildren(); ++i) {
    ZuviVeduvPageItemClass* item = layer->GetChild(i);
    if (item->IsA(ZuviVeduvPageBorderRectangleClass::StaticClassInfo())) continue;
    SCOPED_TRACE(i);
    double boxWidth = 0, boxHeight = 0, printed = 0;
    if (auto* text = dynamic_cast<ZuviVeduvPageTextClass*>(item)) {
      boxWidth = text->text()->maxWidth();
      boxHeight = text->text()->maxHeight();
      ZEZRect measured{0, 0, 0, 0};
      text->text()->CalcActualBound(measured, &dc);
      printed = measured.Height;
    } else if (auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(item)) {
      boxWidth = table->table()->maxWidth();
      boxHeight = table->table()->maxHeight();
      printed = table->table()->GetBoundingBox().Height;
      EXPECT_LE(table->table()->GetBoundingBox().Width, boxWidth + 1e-6);
    } else {
      ADD_FAILURE() << "an item of another kind";
      continue;
    }
    const TPointF corner = item->TransformLocalToWorld(TPointF{0, 0});
    EXPECT_GE(corner.Y, bottom - 1e-6);
    EXPECT_GE(corner.X, 0);
    EXPECT_LE(corner.X + boxWidth, width + 1e-6);
    EXPECT_GT(printed, 0);
    EXPECT_LE(printed, boxHeight + 1e-6);
    bottom = corner.Y + boxHeight;
    ++items;
  }
  EXPECT_LE(bottom, height + 1e-6);
  EXPECT_EQ(items, 9);
  EXPECT_EQ(data->PrintSheetCount(), 1);
}

// Twelve documents certified and six used, no computation type set: the
// list of documents certified grows past its 110-point box and pushes the
// heading and list of documents used and the certifier's block down by as
// much, keeping the 8 points the form leaves below the box (heading at 545,
// box from 427: 545 - 427 - 110 = 8); its first row names the computations.
TEST_F(CertificationForm, AListLongerThanItsBoxPushesWhatFollows) {
  AddDocuments(12, 6);
  ZuviVeduvPageClass* page = Page();
  ASSERT_TRUE(page);
  QImage image = WhiteImage(600, 850);
  RecordingDeviceContext dc(&image);
  page->PrintTo(dc);
  EXPECT_EQ(page->pageData()->PrintSheetCount(), 1);
  ASSERT_TRUE(Exactly(dc, QStringLiteral("Structural computations"))) << "the computations' row is named";
  EXPECT_TRUE(Exactly(dc, QStringLiteral("Ref: J123")));

  QStringList order{QStringLiteral("Documents for certification"), QStringLiteral("Structural computations")};
  for (int i = 1; i <= 12; ++i) order << QStringLiteral("Drawing %1").arg(i);
  order << QStringLiteral("Documents used to produce the certification");
  for (int i = 1; i <= 6; ++i) order << QStringLiteral("Report %1").arg(i);
  double above = 0;
  for (const QString& text : order) {
    SCOPED_TRACE(text.toStdString());
    const RecordingDeviceContext::Text* t = Exactly(dc, text);
    ASSERT_TRUE(t);
    // A line of 9 or 10 point text is at least 10 points high.
    EXPECT_GE(t->pageY, above + 10) << "printed over the line above";
    above = t->pageY;
  }
  const RecordingDeviceContext::Text* certifier = dc.Find(QStringLiteral("Certified by:"));
  ASSERT_TRUE(certifier);
  EXPECT_GE(certifier->pageY, above + 10);
  EXPECT_LT(certifier->pageY, Foot(*page));

  ZuviVeduvSceneTableClass* certified = nullptr;
  ZuviVeduvPageLayerClass* layer = page->pageData()->activeLayer();
  for (int i = 1; i <= layer->numberOfChildren(); ++i)
    if (auto* table = dynamic_cast<ZuviVeduvPageTableClass*>(layer->GetChild(i));
        table && table->dataSourceName() == QStringLiteral("DOCCERT"))
      certified = table->table();
  ASSERT_TRUE(certified);
  const double grown = certified->GetBoundingBox().Height;
  EXPECT_GT(grown, 110) << "13 rows do not fit the box";
  EXPECT_NEAR(Exactly(dc, QStringLiteral("Documents used to produce the certification"))->pageY - (427 + grown), 8, 0.01);
}

// Forty documents certified: the list passes the foot of the form and goes
// on to a second sheet between two rows, with what follows it; each row
// prints once, every sheet's lines stay above the foot, and the second
// sheet starts where the form's first item does (125 points down, below
// the title block's strip).
TEST_F(CertificationForm, AListPastTheFootGoesOnToANextSheet) {
  AddDocuments(40, 6);
  ZuviVeduvPageClass* page = Page();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->pageData()->PrintSheetCount(), 2);
  QImage one = WhiteImage(600, 850), two = WhiteImage(600, 850);
  RecordingDeviceContext first(&one), second(&two);
  // The items; each sheet has the border drawn over them as well.
  page->pageData()->PrintTo(first, 0);
  page->pageData()->PrintTo(second, 1);
  const double foot = Foot(*page);
  int last = 0;
  for (int sheet = 0; sheet < 2; ++sheet) {
    const RecordingDeviceContext& dc = sheet == 0 ? first : second;
    for (const RecordingDeviceContext::Text& t : dc.texts) {
      EXPECT_LT(t.pageY, foot) << t.text.toStdString();
      if (sheet == 1) EXPECT_GE(t.pageY, 125 - 1e-6) << t.text.toStdString();
      bool number = false;
      const int n = t.text.startsWith(QStringLiteral("Drawing ")) ? t.text.mid(8).toInt(&number) : 0;
      if (!number) continue;
      EXPECT_EQ(n, last + 1) << "the rows in turn, each once";
      last = n;
    }
    if (sheet == 0) {
      EXPECT_GT(last, 1);
      EXPECT_LT(last, 40) << "the list breaks onto the next sheet";
    }
  }
  EXPECT_EQ(last, 40);
  EXPECT_TRUE(Exactly(first, QStringLiteral("STRUCTURAL DESIGN CERTIFICATE")));
  EXPECT_FALSE(Exactly(second, QStringLiteral("STRUCTURAL DESIGN CERTIFICATE")));
  for (const char* text : {"Documents used to produce the certification", "Report 6"}) {
    EXPECT_TRUE(Exactly(second, QLatin1String(text))) << text;
    EXPECT_FALSE(Exactly(first, QLatin1String(text))) << text;
  }
  EXPECT_TRUE(second.Find(QStringLiteral("Certified by:")));
}

}  // namespace
