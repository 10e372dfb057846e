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

// A job's choices on the new folder's certification form, the library read
// back from its file under the job's front model: the codes ticked, both
// document lists, the certifier and the surveyor print, and nothing it
// prints leaves the form's working area or runs into another item.
TEST_F(DefaultFrontLibrary, TheCertificationFormPrintsWhatTheJobChose) {
  QTemporaryDir dir;
  const QString folder = dir.path() + u'/';
  CreateDefaultFrontLibraryFile(folder);
  ZuviVeduvModelClass front(nullptr);
  front.LoadCommonCollections(&front, folder, false, nullptr, nullptr);
  ASSERT_TRUE(front.library());
  // Every code ticked, the longest list the new library gives.
  for (int i = 1; i <= front.library()->numberOfCodes(); ++i) {
    ZuviVeduvCodeClass* code = front.library()->GetCode(i);
    if (code->name() == QStringLiteral("AS 3600")) continue;
    code->setInclude(true);
    front.UpdateSaveCode(code);
  }
  ZuviVeduvPageClass* form = front.library()->GetPageByName(QStringLiteral("Certification"));
  ASSERT_TRUE(form);
  form->setInclude(true);
  front.UpdateSaveSTDForm(form);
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
  VeskSystemDataClass settings{nullptr};
  VeskJobClass job(nullptr);
  job.setName(QStringLiteral("House at Lot 7"));
  job.setRefNo(QStringLiteral("J123"));
  job.buildingSurveyor()->setName(QStringLiteral("B Surveyor"));
  front.UpdateRootVarData(&settings, &job);
  ASSERT_EQ(front.numberOfPages(), 1);
  ZuviVeduvPageClass* page = front.GetPage(1);
  page->UpdateData(&settings, &job, &front);
  page->setRootVariable(front.rootVariable());
  page->FixUp();

  QImage image = WhiteImage(600, 850);
  RecordingDeviceContext dc(&image);
  page->PrintTo(dc);
  for (const char* text :
       {"STRUCTURAL DESIGN CERTIFICATE", "Job: House at Lot 7", "Type of computations: Residential framing",
        "Building surveyor: B Surveyor", "AS 4100:1998 : Steel structures",
        "AS/NZS 1170.2:2011 : Structural design actions - Wind actions", "Structural drawings", "Ref: S-01 to S-05",
        "Date: 12/3/2026", "Ref: J123", "Geotechnical report", "Ref : G-7", "Certified by: J Smith",
        "Date of certification: 24/12/2026"})
    EXPECT_TRUE(dc.Find(QLatin1String(text))) << text;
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
}

}  // namespace
