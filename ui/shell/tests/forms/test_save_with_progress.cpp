// Saving with the "Saving in progress" window: only what is modified.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "StartUpTestSupport.h"
#include "VeskExceptions.h"
#include "VeskSavingInProgress.h"
#include "WidgetTestApp.h"

namespace {
struct SaveFixture : ::testing::Test {
  QTemporaryDir dir;
  void SetUp() override {
    WidgetTestApp();
    RegisterShellTestClasses();
    SetVeskSystemPath(dir.path() + u'/');
  }
  void TearDown() override { SetVeskSystemPath(QString()); }
  QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
};
}  // namespace

TEST_F(SaveFixture, NothingModifiedWritesNothingAndShowsNothing) {
  int saves = 0;
  bool windowSeen = false;
  bool modified = false;
  RegisterVeskSaveHandler(svk_Clients, {[&](VeskObjectClass*) { return modified; },
                                        [&](VeskObjectClass*, VeskSystemDataClass*, VeskProgressClass* progress) {
                                          windowSeen = VeskSavingInProgressWindow() != nullptr && progress != nullptr;
                                          ++saves;
                                        }});
  VeskObjectClass library(nullptr);
  SaveWithProgress(nullptr, &library, nullptr, false, svk_Clients);
  EXPECT_EQ(saves, 0);
  EXPECT_TRUE(files().isEmpty());
  // Unknown kinds and no object save nothing either.
  SaveWithProgress(nullptr, &library, nullptr, false, 99);
  SaveWithProgress(nullptr, nullptr, nullptr, false, svk_SystemData);
  EXPECT_TRUE(files().isEmpty());

  modified = true;
  SaveWithProgress(nullptr, &library, nullptr, false, svk_Clients);
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(windowSeen);
  EXPECT_EQ(VeskSavingInProgressWindow(), nullptr);
}

TEST_F(SaveFixture, SettingsAreAlwaysWrittenWithTheirChangeMarker) {
  auto collection = CollectionWithUsers({QStringLiteral("Jane")});
  collection->ReSetModified();
  SaveWithProgress(nullptr, collection.get(), collection->currentSystemData(), false, svk_SystemData);
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("VeskSystemData.3sys"))));
  EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("VeskSystemDataChange.3sys"))));
  const auto marker = LoadSystemDataChange(dir.path() + u'/', nullptr);
  EXPECT_GT(marker->savedDateTime(), 0.0);
}

TEST_F(SaveFixture, AFailingSaverStillRemovesTheWindows) {
  QWidget owner;
  owner.resize(600, 300);
  RegisterVeskSaveHandler(svk_Bolts, {[](VeskObjectClass*) { return true; },
                                      [](VeskObjectClass*, VeskSystemDataClass*, VeskProgressClass*) {
                                        throw EFileWriteError(QStringLiteral("disk full"));
                                      }});
  VeskObjectClass library(nullptr);
  auto collection = CollectionWithUsers({QStringLiteral("Jane")});
  collection->currentSystemData()->systemData.ShowDimmerForm = true;
  EXPECT_THROW(SaveWithProgress(&owner, &library, collection->currentSystemData(), true, svk_Bolts), EVeskException);
  EXPECT_EQ(VeskSavingInProgressWindow(), nullptr);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w != &owner) << w->metaObject()->className();
}

TEST_F(SaveFixture, AKindWithoutItsSaverRaisesInsteadOfSavingNothing) {
  VeskObjectClass library(nullptr);
  for (int kind : {int(svk_Job), int(svk_Timber), int(svk_MemberModels)}) {
    SCOPED_TRACE(kind);
    EXPECT_THROW(SaveWithProgress(nullptr, &library, nullptr, false, kind), EVeskException);
    EXPECT_EQ(VeskSavingInProgressWindow(), nullptr);
  }
  // A kind no save knows of stays a quiet no-op.
  EXPECT_NO_THROW(SaveWithProgress(nullptr, &library, nullptr, false, 7));
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(SaveFixture, ASavedLibraryStampsTheDatabaseFoldersChangeMarker) {
  const QString db = dir.path() + QStringLiteral("/database/");
  ASSERT_TRUE(QDir().mkpath(db));
  auto collection = CollectionWithUsers({QStringLiteral("Jane")});
  collection->currentSystemData()->setDataBaseSystemPath(db);
  int saves = 0;
  RegisterVeskSaveHandler(svk_Clients, {[](VeskObjectClass*) { return true; },
                                        [&](VeskObjectClass*, VeskSystemDataClass*, VeskProgressClass*) { ++saves; }});
  VeskObjectClass library(nullptr);
  SaveWithProgress(nullptr, &library, collection->currentSystemData(), false, svk_Clients);
  EXPECT_EQ(saves, 1);
  const auto marker = LoadCommonDataChange(db, nullptr);
  ASSERT_TRUE(QFileInfo::exists(db + QStringLiteral("VeskCommonDataChange.3sys")));
  EXPECT_GT(marker->savedDateTime(), 0.0);
}
