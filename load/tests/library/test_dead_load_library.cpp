// The dead-load library: its three material lists, the old list files it
// is filled from once, and the old default marks it turns into member
// models.
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

#include "DeadLoadCollection.h"
#include "LoadTestSupport.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskModuleLibraryFiles.h"

namespace {

using load_test::LoadTest;

// Runs the library loading of the fixture's model on the test's own database folder. Each test
// writes its old or new files there first and then calls Library().
class DeadLoadLibraryTest : public LoadTest {
 protected:
  // Loads through the model, as a job does, and returns a copy without a parent. The caller owns
  // the copy, so it does not depend on the model's library when the model loads again.
  std::unique_ptr<VeskLoadCommonDataCollectionClass> Library(bool maySave = true) {
    model->LoadCommonCollections(model.get(), db, maySave, nullptr, nullptr);
    auto* library = model->loadCommonData();
    EXPECT_NE(library, nullptr);
    auto copy = std::unique_ptr<VeskLoadCommonDataCollectionClass>(
        static_cast<VeskLoadCommonDataCollectionClass*>(library->Duplicate(nullptr).release()));
    return copy;
  }
  // Dead loads are counted from 1, so the names come out in list order.
  static QStringList Descriptions(const DeadLoadCollectionClass& list) {
    QStringList out;
    for (int i = 1; i <= list.numberOfDeadLoads(); ++i) out << list.GetDeadLoad(i)->description();
    return out;
  }
};

TEST_F(DeadLoadLibraryTest, AnEmptyDatabaseFolderGivesEmptyListsAndTheThreeGroups) {
  // The round without saving has to come first: the other one writes the library file, which would
  // then already exist when its absence is checked.
  for (bool maySave : {false, true}) {
    auto library = Library(maySave);
    for (const DeadLoadCollectionClass* list : {library->weightData(), library->pointData(), library->momentData()})
      EXPECT_EQ(list->numberOfDeadLoads(), 0);
    ASSERT_EQ(library->numberOfModelGroups(), 3);
    EXPECT_EQ(library->GetModelGroup(1)->name(), QStringLiteral("Roof"));
    EXPECT_EQ(library->GetModelGroup(2)->name(), QStringLiteral("Wall"));
    EXPECT_EQ(library->GetModelGroup(3)->name(), QStringLiteral("Floor"));
    EXPECT_EQ(QFileInfo::exists(db + QStringLiteral("VeskLoadCommonData.3dta")), maySave) << maySave;
  }
}

// The three sections are read in the order roof, wall, floor, which makes the brick load 3 and the
// floor tiles load 4. Each of the three lists receives all four loads, and the section gives each
// load its location.
TEST_F(DeadLoadLibraryTest, TheOldMaterialListFillsAllThreeListsAndMarksTakeItsLoads) {
  // Written in lower case as an old program may have left it.
  WriteIni(db + QStringLiteral("veskloadlist.dta"),
           QStringLiteral("[Roof List]\nConcrete tiles=0.53\nPlasterboard ceiling=0.12\n"
                          "[Wall List]\nBrick veneer=bad\n[Floor List]\nTiles=0.5\n"));
  auto library = Library();
  for (const DeadLoadCollectionClass* list : {library->weightData(), library->pointData(), library->momentData()}) {
    ASSERT_EQ(Descriptions(*list), (QStringList{"Concrete tiles", "Plasterboard ceiling", "Brick veneer", "Tiles"}));
    EXPECT_DOUBLE_EQ(list->GetDeadLoad(1)->magnitude(), 0.53);
    EXPECT_DOUBLE_EQ(list->GetDeadLoad(3)->magnitude(), 0) << "a value that is no number reads as 0";
    EXPECT_EQ(list->GetDeadLoad(3)->locationType(), lt_Wall);
    EXPECT_EQ(list->GetDeadLoad(4)->locationType(), lt_Floor);
    EXPECT_EQ(list->GetNumberOfTypeDeadLoads(lt_Roof), 2);
  }
  // The lower-case "p" finds the point list as well, and "U" gives the weight list.
  EXPECT_EQ(library->DataForLoadType(QStringLiteral("p")), library->pointData());
  EXPECT_EQ(library->DataForLoadType(QStringLiteral("M")), library->momentData());
  EXPECT_EQ(library->DataForLoadType(QStringLiteral("U")), library->weightData());

  // Hand: 0.53 / cos 25 = 0.5848 kPa on plan, + 0.12 = 0.7048 kPa.
  VeskLoadMemberClass* r1 = AddMark(QStringLiteral("R1"), lt_Roof);
  ASSERT_TRUE(r1->setPitch(25));
  for (int i = 1; i <= 2; ++i) library->weightData()->GetDeadLoad(i)->PastePropertiesTo(r1->CreateAndAddDeadLoad(), true);
  r1->GetDeadLoad(1)->setModifyByPitch(true);
  EXPECT_NEAR(r1->deadLoadMagnitudeSum(), 0.7048, 5e-5);
  // The same 0.7048 is shown with three decimals here and with two in the size string, hence 0.705
  // and 0.70.
  EXPECT_EQ(r1->GetSumDLString(nullptr, false), QStringLiteral("0.705"));
  EXPECT_EQ(r1->GetSizeString(QString()), QStringLiteral("0.70,0"));
  r1->setLocationType(lt_Wall);
  // On a wall the pitch no longer counts, although the pitch of 25 and the flag are still set:
  // 0.53 + 0.12 = 0.65.
  EXPECT_DOUBLE_EQ(r1->deadLoadMagnitudeSum(), 0.65);
}

TEST_F(DeadLoadLibraryTest, AFileWithTwoListsLeavesTheMomentsEmptyAndAFourthIsIgnored) {
  auto source = std::make_unique<VeskLoadCommonDataCollectionClass>(nullptr);
  source->weightData()->CreateAndAddDeadLoad()->setDescription(QStringLiteral("W"));
  source->pointData()->CreateAndAddDeadLoad()->setDescription(QStringLiteral("P"));
  source->momentData()->CreateAndAddDeadLoad()->setDescription(QStringLiteral("M"));
  // The saved bytes are UTF-16, so half their number is the length in characters. The byte array
  // is a temporary that lives to the end of the statement, long enough for fromUtf16 to copy it.
  const QString full = QString::fromUtf16(reinterpret_cast<const char16_t*>(source->SaveToBytes(nullptr).constData()),
                                          source->SaveToBytes(nullptr).size() / 2);
  // Picks out the moment list by its only load, "M". The [^>]* parts cannot run past the end of a
  // tag, so the match cannot begin at the weight or point list.
  const QRegularExpression third(QStringLiteral("<DeadLoadCollectionClass[^>]*>\\s*<DeadLoadClass[^>]*Description=\"M\"[^>]*/>\\s*</DeadLoadCollectionClass>\\s*"));
  ASSERT_TRUE(third.match(full).hasMatch());

  QString two = full;
  two.remove(third);
  WriteXml(db + QStringLiteral("VeskLoadCommonData.3dta"), two);
  auto library = Library();
  EXPECT_EQ(Descriptions(*library->weightData()), QStringList{"W"});
  EXPECT_EQ(Descriptions(*library->pointData()), QStringList{"P"});
  EXPECT_EQ(library->momentData()->numberOfDeadLoads(), 0);

  QString four = full;
  const QString m = third.match(full).captured(0);
  // Puts a copy of the third list, its load renamed "X", straight after the original. QString(m)
  // is a copy because replace changes the string it is called on, and m.size() is still needed as
  // it was.
  four.insert(four.indexOf(m) + m.size(), QString(m).replace(QStringLiteral("\"M\""), QStringLiteral("\"X\"")));
  WriteXml(db + QStringLiteral("VeskLoadCommonData.3dta"), four);
  library = Library();
  // Only "M" is there, so the fourth list neither replaced the third nor was added to it.
  EXPECT_EQ(Descriptions(*library->momentData()), QStringList{"M"});
}

TEST_F(DeadLoadLibraryTest, DescriptionsAreFoundNumberedAndSortedNaturally) {
  DeadLoadCollectionClass list(nullptr);
  for (const char* text : {"Material 1", "Material 3", "TILES"}) list.CreateAndAddDeadLoad()->setDescription(QString::fromLatin1(text));
  // The gap between 1 and 3 is filled; the number is not the highest plus one.
  EXPECT_EQ(list.GetNextUniqueDescription(), QStringLiteral("Material 2"));
  EXPECT_EQ(list.GetDeadLoadByDescription(QStringLiteral("tiles")), list.GetDeadLoad(3));
  // Finding a load ignores letter case, but the check for a description in use does not: "tiles"
  // finds "TILES" above and still counts as free here.
  EXPECT_FALSE(list.LoadDescriptionAlreadyExists(QStringLiteral("tiles"), nullptr));
  EXPECT_TRUE(list.LoadDescriptionAlreadyExists(QStringLiteral("TILES"), nullptr));
  // The second argument is a load to leave out of the check, so a load does not clash with its own
  // description.
  EXPECT_FALSE(list.LoadDescriptionAlreadyExists(QStringLiteral("TILES"), list.GetDeadLoad(3)));

  DeadLoadCollectionClass items(nullptr);
  for (const char* text : {"Item 10", "Item 2"}) items.CreateAndAddDeadLoad()->setDescription(QString::fromLatin1(text));
  // 0 sorts upwards with numbers compared as numbers, so 2 comes before 10, and 1 sorts downwards.
  // Another value, such as 5 below, leaves the order alone.
  items.SortDeadLoads(0);
  EXPECT_EQ(Descriptions(items), (QStringList{"Item 2", "Item 10"}));
  items.SortDeadLoads(1);
  EXPECT_EQ(Descriptions(items), (QStringList{"Item 10", "Item 2"}));
  items.SortDeadLoads(5);
  EXPECT_EQ(Descriptions(items), (QStringList{"Item 10", "Item 2"}));

  EXPECT_EQ(items.numberOfDeadLoadsToImport(), 0);
  // Despite its name this turns the import flag on for the loads: the count goes from 0 to 2.
  items.ResetImportFlag();
  EXPECT_EQ(items.numberOfDeadLoadsToImport(), 2);
}

// Covers both old forms of a default mark. "Tile roof" packs each dead load into one value, as in
// "Tiles__0.53__1" for description, magnitude and pitch flag; "Brick" has a version number and a
// section of its own for each load. The location sections [roof] and [wall] list the names of the
// mark sections.
TEST_F(DeadLoadLibraryTest, OldDefaultMarksBecomeMemberModelsThatStayInTheirFolder) {
  // Mark names that could leave the folder as file names.
  WriteIni(db + QStringLiteral("DefaultLoadList.dta"),
           QStringLiteral("[roof]\nTile roof=1\n../../escape=1\n..=1\n[Tile roof]\nMark=r1\nDescription=Tiled\n"
                          "DeadLoad0=Tiles__0.53__1\nDeadLoad1=Battens__0.1__0\nWindLoadOut=-0.7\n"
                          "[../../escape]\nMark=x\nDeadLoad0=Sheet__0.1__0\n[..]\nMark=y\n"
                          "[wall]\nBrick=1\n[Brick]\nVersionNumber=1\nNumberOfDeadLoads=1\n"
                          "[LDBrick1DeadLoadClass]\nDescription=Brick\nMagnitude=2.1\n"));
  auto library = Library();
  EXPECT_EQ(library->numberOfMembers(), 0) << "the old marks are dropped once converted";
  const QString models = db + QStringLiteral("VeskLoadDefaultModels/");
  QStringList files = QDir(models).entryList(QDir::Files);
  EXPECT_TRUE(files.contains(QStringLiteral("Tile roof.3NLD"))) << files.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(files.contains(QStringLiteral("Brick.3NLD"))) << files.join(QLatin1Char(',')).toStdString();
  for (const QString& f : files) EXPECT_FALSE(f.contains(QLatin1String("/"))) << f.toStdString();
  // Joined unchanged to the models folder, "../../escape" would climb out of VeskLoadDefaultModels
  // and then out of the database folder, which is the place looked at here.
  EXPECT_FALSE(QFileInfo::exists(db + QStringLiteral("../escape.3NLD")));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(db).dir().absolutePath() + QStringLiteral("/../escape.3NLD")));
  VeskMemberModelGroupClass* roof = library->GetModelGroupByName(QStringLiteral("Roof"));
  ASSERT_NE(roof, nullptr);
  // Three names are listed under [roof]. "Tile roof" and "../../escape" each give a model, so the
  // second is kept, though not at the path its name spells.
  EXPECT_EQ(roof->numberOfMemberModels(), 2) << "\"..\" gives no model";

  auto tile = load_test::LoadModelFileForTest(models + QStringLiteral("Tile roof.3NLD"));
  ASSERT_NE(tile, nullptr);
  VeskLoadMemberClass* t = tile->GetLoadMemberAt(1);
  ASSERT_NE(t, nullptr);
  // The file has "r1"; the mark name comes out in capitals.
  EXPECT_EQ(t->markName(), QStringLiteral("R1"));
  EXPECT_EQ(t->numberOfDeadLoads(), 2);
  EXPECT_TRUE(t->GetDeadLoad(1)->modifyByPitch());
  EXPECT_FALSE(t->GetDeadLoad(2)->modifyByPitch());
  ASSERT_EQ(t->numberOfLiveLoads(), 1) << "only the outward wind load is set";
  // The wind load arrives as a live load with its sign kept.
  EXPECT_EQ(t->GetLiveLoad(1)->magnitude(), QStringLiteral("-0.7"));
}

}  // namespace

namespace {

// A magnitude that is no number is treated more strictly here than in the material list, where it
// reads as 0: "heavy" stops the import with a single message. "Good", converted before it, keeps
// its file.
TEST_F(DeadLoadLibraryTest, ADamagedOldDefaultMarkIsReportedAndEndsItsImport) {
  WriteIni(db + QStringLiteral("DEFAULTLOADLIST.DTA"),
           QStringLiteral("[roof]\nGood=1\nBad=1\nLater=1\n[Good]\nDeadLoad0=Tiles__0.5__0\n"
                          "[Bad]\nDeadLoad0=Tiles__heavy__0\n[Later]\nDeadLoad0=Sheet__0.1__0\n"));
  auto library = Library();
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Error reading the Common Load Data.")});
  const QStringList files = QDir(db + QStringLiteral("VeskLoadDefaultModels/")).entryList(QDir::Files);
  EXPECT_TRUE(files.contains(QStringLiteral("Good.3NLD")));
  EXPECT_FALSE(files.contains(QStringLiteral("Later.3NLD"))) << "the import ends at the damaged mark";
}

}  // namespace
