// Every library a first start writes into a new database folder, read back
// by the loader a job uses and saved again, is the same file byte for byte.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "BracingRegistration.h"
#include "LoadMaterialCollectionRecord.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskBoltCollection.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskConnectionRegistration.h"
#include "VeskDefaultDatabase.h"
#include "VeskGraphicsRegistration.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadRegistration.h"
#include "VeskMaterialsRegistration.h"
#include "VeskModelRegistration.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSettingsRegistration.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskWeldCollection.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvRegistration.h"

namespace {

// A file that cannot be opened gives an empty array, the same result as an empty file, so the
// caller must rule out empty before it compares.
QByteArray FileOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DefaultDatabaseFiles, EachLibraryReadsBackAndSavesByteForByte) {
  RegisterCoreClasses();
  RegisterSettingsClasses();
  RegisterGraphicsClasses();
  RegisterMaterialsClasses();
  RegisterModelClasses();
  RegisterFrontPagesClasses();
  RegisterBeamColumnClasses();
  RegisterBracingClasses();
  RegisterConnectionClasses();
  RegisterLoadClasses();
  QTemporaryDir dir;
  // The trailing slash matters: file names are appended to this string as they are, so without it
  // "VeskBolt.3dta" would land beside the folder, not in it.
  const QString folder = dir.path() + QLatin1Char('/');
  const VeskDefaultDatabaseFiles made = CreateDefaultDatabaseFiles(folder);
  ASSERT_TRUE(made.errors.isEmpty()) << made.errors.join(QStringLiteral(" | ")).toStdString();
  // Order counts as well as content. A library added to the first start fails here until it is
  // listed, and it also needs its own entry in the table below to be read back.
  EXPECT_EQ(made.written, QStringList({"VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta", "VeskBolt.3dta",
                                       "VeskWeld.3dta", "VeskBracingCommonData.3dta", "VeskLoadCommonData.3dta",
                                       "ZuviVeduvCommonData.3dta"}));
  LoadMaterialCollectionRecord record;
  record.MaterialCodeType = mct_Australia;
  // The lambdas capture folder and record by reference and run only in the loop below, while both
  // locals are still alive.
  const struct {
    const char* file;
    std::function<QByteArray()> readAndSave;
  } libraries[] = {
      {"VeskSteelMaterial.3dta",
       [&] {
         auto l = LoadSteelMaterialCollection(nullptr, folder, record, nullptr);
         // Steel, timber and bracing get FixUp between loading and saving; the other four are
         // saved straight after the load.
         l->FixUp();
         return l->SaveToBytes();
       }},
      {"VeskTimberMaterial.3dta",
       [&] {
         auto l = LoadTimberMaterialCollection(nullptr, folder, record, nullptr);
         l->FixUp();
         return l->SaveToBytes();
       }},
      {"VeskBolt.3dta", [&] { return LoadBoltCollection(folder)->SaveToBytes(); }},
      {"VeskWeld.3dta", [&] { return LoadWeldCollection(folder)->SaveToBytes(); }},
      {"VeskBracingCommonData.3dta",
       [&] {
         auto l = LoadBracingCommonData(nullptr, folder, nullptr, false);
         l->FixUp();
         return l->SaveToBytes();
       }},
      {"VeskLoadCommonData.3dta",
       [&] { return LoadModuleCommonData(LoadModuleLibraryNames(), nullptr, folder, nullptr, nullptr, false)->SaveToBytes(); }},
      {"ZuviVeduvCommonData.3dta",
       [&] { return LoadFrontCommonData(nullptr, folder, nullptr, nullptr, false)->SaveToBytes(); }},
  };
  for (const auto& l : libraries) {
    SCOPED_TRACE(l.file);
    const QByteArray written = FileOf(folder + QLatin1String(l.file));
    // Without this stop, a missing file and a loader that saves nothing would both give empty
    // bytes and compare equal.
    ASSERT_FALSE(written.isEmpty());
    // Comparing inside EXPECT_TRUE keeps whole files out of the failure text; the trace names the
    // library, and the loop goes on to the next one.
    EXPECT_TRUE(l.readAndSave() == written);
  }
}

}  // namespace
