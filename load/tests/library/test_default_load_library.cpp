// The dead-load library a new database folder starts with: its materials by
// location with their sources, the file it writes and reads back byte for
// byte, the folders it leaves alone, and a roof load taken from it.
#include <QFile>
#include <cmath>

#include "DeadLoadCollection.h"
#include "DefaultLoadLibrary.h"
#include "FolderInUse.h"
#include "LoadTestSupport.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadMember.h"

namespace {

using load_test::LoadTest;

class DefaultLoadLibraryTest : public LoadTest {};

QByteArray FileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(DefaultLoadLibraryTest, RoofWallAndFloorMaterialsEachNameTheirSource) {
  auto library = BuildDefaultLoadLibrary(nullptr);
  const DeadLoadCollectionClass* weights = library->weightData();
  EXPECT_EQ(library->pointData()->numberOfDeadLoads(), 0);
  EXPECT_EQ(library->momentData()->numberOfDeadLoads(), 0);
  EXPECT_GE(weights->GetNumberOfTypeDeadLoads(lt_Roof), 4);
  EXPECT_GE(weights->GetNumberOfTypeDeadLoads(lt_Wall), 3);
  EXPECT_GE(weights->GetNumberOfTypeDeadLoads(lt_Floor), 4);
  for (int i = 1; i <= weights->numberOfDeadLoads(); ++i) {
    const DeadLoadClass* d = weights->GetDeadLoad(i);
    SCOPED_TRACE(d->description().toStdString());
    EXPECT_TRUE(d->description().contains(QStringLiteral("(AS/NZS 1170.1 ")) ||
                d->description().contains(QStringLiteral("confirm for the species)")))
        << "no source";
    EXPECT_GT(d->magnitude(), 0);
    EXPECT_TRUE(std::isfinite(d->magnitude()));
    EXPECT_EQ(weights->GetDeadLoadByDescription(d->description()), d) << "described twice";
    // Only roof coverings are weighed per square metre of slope.
    if (d->modifyByPitch()) EXPECT_EQ(d->locationType(), lt_Roof);
  }
  // A concrete slab weighs its thickness at 25 kN/m3: 150 mm -> 3.75 kPa.
  const DeadLoadClass* slab =
      weights->GetDeadLoadByDescription(QStringLiteral("Concrete slab, 150 mm at 25 kN/m3 (AS/NZS 1170.1 Table A1)"));
  ASSERT_TRUE(slab);
  EXPECT_DOUBLE_EQ(slab->magnitude(), 25 * 0.150);
  EXPECT_EQ(slab->locationType(), lt_Floor);
  // Hardwood flooring weighs its 19 mm at the timber density data's seasoned
  // hardwood for self weight: 1150 x 9.8 / 1000 x 0.019 = 0.2141 kPa (it
  // was 0.20, of no timber's figure).
  const DeadLoadClass* flooring = weights->GetDeadLoadByDescription(
      QStringLiteral("Hardwood flooring, 19 mm at 1150 kg/m3 (seasoned hardwood: typical values, confirm for the species)"));
  ASSERT_TRUE(flooring);
  EXPECT_NEAR(flooring->magnitude(), 0.21413, 1e-5);
  EXPECT_EQ(flooring->locationType(), lt_Floor);
}

TEST_F(DefaultLoadLibraryTest, ANewFolderGetsTheFileAndAMarkTakesARoofLoadFromIt) {
  EXPECT_EQ(CreateDefaultLoadLibraryFile(db), QStringList{QStringLiteral("VeskLoadCommonData.3dta")});
  const QByteArray first = FileBytes(db + QStringLiteral("VeskLoadCommonData.3dta"));
  // Read as a job's load model reads it; saved again it is the same file.
  model->LoadCommonCollections(model.get(), db, true, nullptr, nullptr);
  VeskLoadCommonDataCollectionClass* library = model->loadCommonData();
  ASSERT_TRUE(library);
  ASSERT_GT(library->weightData()->numberOfDeadLoads(), 0);
  EXPECT_TRUE(library->SaveToBytes(nullptr) == first);
  EXPECT_TRUE(FileBytes(db + QStringLiteral("VeskLoadCommonData.3dta")) == first);
  EXPECT_TRUE(Shown().isEmpty());

  // Terracotta tiles, 0.60 kPa of slope, on a 22.5 degree roof: 0.60 / cos 22.5 = 0.649 kPa on plan.
  DeadLoadClass* tiles =
      library->weightData()->GetDeadLoadByDescription(QStringLiteral("Terracotta roof tiles (AS/NZS 1170.1 App. A)"));
  ASSERT_TRUE(tiles);
  VeskLoadMemberClass* roof = AddMark(QStringLiteral("R1"), lt_Roof);
  ASSERT_TRUE(roof->setPitch(22.5));
  DeadLoadClass* taken = roof->CreateAndAddDeadLoad();
  tiles->PastePropertiesTo(taken, true);
  EXPECT_EQ(taken->description(), tiles->description());
  EXPECT_NEAR(roof->deadLoadMagnitudeSum(), 0.60 / std::cos(22.5 * M_PI / 180), 1e-9);

  // A second start writes nothing.
  EXPECT_EQ(CreateDefaultLoadLibraryFile(db), QStringList());
}

TEST_F(DefaultLoadLibraryTest, AFolderWithItsOwnOrOlderListsIsLeftAlone) {
  ExpectFoldersInUseLeftAlone({"VeskLoadCommonData.3dta", "veskloadlist.dta", "DefaultLoadList.DTA"},
                              CreateDefaultLoadLibraryFile);
}

}  // namespace
