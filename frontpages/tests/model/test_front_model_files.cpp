// Loading a job's front pages: the ".3FNT" file, the older ".FNT" ini file
// and its keys, and the job module row that loads them.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FrontPagesTestSupport.h"
#include "VeskJobModules.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvModelLoad.h"

namespace {
// Writes small job and library files into temporary folders, loads them as a job would and checks
// the resulting model. Loading takes two steps: LoadFrontModelFile reads the job's file, then
// FixUpAfterLoading, given the library's folder, leaves the choices linked. Names in the old file
// are cut from its keys before they can match a library entry.
class FrontModelFiles : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrontPagesTestClasses(); }
};

// A code's name is the trimmed text before the colon, or the whole trimmed key when there is none.
TEST_F(FrontModelFiles, OldCodeKeysAndDocumentKeysGiveTheirParts) {
  struct Code {
    const char* key;
    const char* name;
  } codes[] = {{"AS 1720.1 : Timber structures", "AS 1720.1"}, {"AS1720:1997", "AS1720"}, {" AS 4100 ", "AS 4100"}};
  for (const Code& c : codes) EXPECT_EQ(OldFrontCodeName(QString::fromLatin1(c.key)), QString::fromLatin1(c.name));
  // The date is the last part however many there are. With two parts, "Report 12~1/2/2005", the
  // reference is empty and the date still answers to item 3; with one part the name is empty as
  // well.
  struct Document {
    const char* key;
    const char *name, *reference, *date;
  } documents[] = {{"Report 12~R-04~1/2/2005", "Report 12", "R-04", "1/2/2005"},
                   {"Report 12~1/2/2005", "Report 12", "", "1/2/2005"},
                   {"1/2/2005", "", "", "1/2/2005"}};
  for (const Document& d : documents) {
    const QString key = QString::fromLatin1(d.key);
    EXPECT_EQ(FrontTildeItem(key, 1), QString::fromLatin1(d.name)) << d.key;
    EXPECT_EQ(FrontTildeItem(key, 2), QString::fromLatin1(d.reference)) << d.key;
    EXPECT_EQ(FrontTildeItem(key, 3), QString::fromLatin1(d.date)) << d.key;
  }
}

TEST_F(FrontModelFiles, AJobWithAnOldFileGetsItsChoicesLinkedToTheLibrary) {
  QTemporaryDir jobDir, dbDir;
  const QString jobFolder = jobDir.path() + u'/', db = dbDir.path() + u'/';
  ZuviVeduvCommonDataCollectionClass library(nullptr);
  library.CreateAndAddCode()->setName(QStringLiteral("AS1720"));
  library.SaveToFile(db + FrontLibraryFileName(), nullptr);
  QFile old(jobFolder + QStringLiteral("house.fnt"));  // the older program's names ignore case
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // The choices are in the keys, with nothing after the equals sign. AS1720:1997 is cut to AS1720,
  // the name the library holds, and "no date" cannot be read as a date.
  old.write("[SelectedCodes]\r\nAS1720:1997=\r\n[DocumentsUsed]\r\nSurvey~R7~3/4/24=\r\n"
            "[LastSelected]\r\nCompType=Roof framing\r\nCertificationDate=no date\r\n");
  old.close();
  std::unique_ptr<ZuviVeduvModelClass> model = LoadFrontModelFile(nullptr, db, jobFolder, nullptr, nullptr,
                                                                  QStringLiteral("house"));
  ASSERT_TRUE(model);
  model->FixUpAfterLoading(db, nullptr, false, nullptr);
  ASSERT_EQ(model->numberOfCodes(), 1) << "the code the library holds";
  EXPECT_EQ(model->GetCode(1)->name(), QStringLiteral("AS1720"));
  ASSERT_EQ(model->numberOfDocumentsUsed(), 1);
  EXPECT_EQ(model->GetDocumentUsed(1)->reference(), QStringLiteral("R7"));
  EXPECT_EQ(model->computationType(), QStringLiteral("Roof framing"));
  EXPECT_NEAR(model->certificationDate(), VeskToday(), 1e-6) << "no date keeps today's";

  // Saved as ".3FNT", the next opening reads that file.
  model->setCertificationDate(45000);
  model->SaveToFile(jobFolder + QStringLiteral("house"), nullptr);  // the model adds its extension
  ASSERT_TRUE(QFile::exists(jobFolder + QStringLiteral("house.3FNT")));
  // With the old file gone, the code found below can come just from the ".3FNT" file. The date
  // 45000 also tells a saved date from today's.
  QFile::remove(old.fileName());
  auto again = LoadFrontModelFile(nullptr, db, jobFolder, nullptr, nullptr, QStringLiteral("house"));
  ASSERT_TRUE(again);
  again->FixUpAfterLoading(db, nullptr, false, nullptr);
  EXPECT_EQ(again->numberOfCodes(), 1);
  EXPECT_NEAR(again->certificationDate(), 45000, 1e-6);
  // Linking to the library while opening must not count as an edit.
  EXPECT_FALSE(again->modified());
}

TEST_F(FrontModelFiles, TheJobsFrontRowLoadsTheFrontModel) {
  QTemporaryDir jobDir;
  const VeskJobModuleInfo& row = JobModuleInfo(jm_Front);
  ASSERT_TRUE(row.loader);
  // The folder is empty and no file is called "none", yet the loader has to return a new model: a
  // null result would fail the cast.
  std::unique_ptr<VeskCommonBaseModelClass> model =
      row.loader(nullptr, QString(), jobDir.path() + u'/', nullptr, nullptr, QStringLiteral("none"));
  EXPECT_TRUE(dynamic_cast<ZuviVeduvModelClass*>(model.get()));
}
}  // namespace
