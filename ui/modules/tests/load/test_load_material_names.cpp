// The material lists' naming rules without a window: the editor's new
// descriptions and their check, the import's check, row states and copy
// loop over two small libraries.
#include <gtest/gtest.h>

#include <optional>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "VeskLoadMaterialNames.h"
#include "VeskLoadRegistration.h"

namespace {

class LoadMaterialNames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterLoadClasses(); }
  static DeadLoadClass* Add(DeadLoadCollectionClass& list, const QString& text, double magnitude = 0.5,
                            LocationTypeSet where = lt_Roof) {
    DeadLoadClass* d = list.CreateAndAddDeadLoad();
    d->setDescription(text);
    d->setMagnitude(magnitude);
    d->setLocationType(where);
    return d;
  }
  static QStringList Descriptions(const DeadLoadCollectionClass& list) {
    QStringList out;
    for (int i = 1; i <= list.numberOfDeadLoads(); ++i) out << list.GetDeadLoad(i)->description();
    return out;
  }
  DeadLoadCollectionClass source{nullptr}, destination{nullptr};
  QStringList told;
  LoadTellRefusal tell = [this](const QString& m) { told << m; };
};

// New entries take the lowest free "Material n"; a copy keeps its source's
// description, and then neither of the two may confirm it.
TEST_F(LoadMaterialNames, NewEntriesTakeTheLowestFreeNameAndDuplicatesAreRefused) {
  DeadLoadClass* first = Add(destination, destination.GetNextUniqueDescription(), 0.5, lt_Wall);
  DeadLoadClass* second = Add(destination, destination.GetNextUniqueDescription(), 0.5, lt_Wall);
  EXPECT_EQ(Descriptions(destination), (QStringList{"Material 1", "Material 2"}));
  first->setDescription(QStringLiteral("Plasterboard"));
  EXPECT_EQ(destination.GetNextUniqueDescription(), QStringLiteral("Material 1"));

  DeadLoadClass* copy = Add(destination, second->description());
  const QString dup = QStringLiteral("Material description \"Material 2\" already exists.");
  EXPECT_EQ(MaterialDescriptionRefusal(destination, second, QStringLiteral("Material 2")), dup);
  EXPECT_EQ(MaterialDescriptionRefusal(destination, copy, QStringLiteral(" Material 2 ")), dup);
  EXPECT_EQ(MaterialDescriptionRefusal(destination, copy, QStringLiteral("  ")),
            QStringLiteral("Material description can not be empty."));
  EXPECT_EQ(MaterialDescriptionRefusal(destination, copy, QStringLiteral("Material 3")), QString());
  // Its own description confirmed again is no clash.
  EXPECT_EQ(MaterialDescriptionRefusal(destination, first, QStringLiteral("Plasterboard")), QString());
}

// The import's check clashes ignoring case, as the copy finds a clash:
// "tiles" is not taken beside "Tiles".
TEST_F(LoadMaterialNames, ImportCheckRefusesEmptyAndCaseBlindClashes) {
  Add(destination, QStringLiteral("Tiles"));
  EXPECT_EQ(ImportDescriptionRefusal(destination, QStringLiteral("tiles")),
            QStringLiteral("The description 'tiles' already exists in the list."));
  EXPECT_EQ(ImportDescriptionRefusal(destination, QStringLiteral(" ")), QStringLiteral("No description has been entered"));
  EXPECT_EQ(ImportDescriptionRefusal(destination, QStringLiteral("Tiles, concrete")), QString());
}

// Every source row ticked: new ones and present ones (ignoring case); an
// unticked one is neither.
TEST_F(LoadMaterialNames, RowStatesFollowTheTickAndTheDestination) {
  Add(destination, QStringLiteral("Tiles"));
  DeadLoadClass* present = Add(source, QStringLiteral("TILES"));
  DeadLoadClass* fresh = Add(source, QStringLiteral("Battens"));
  source.ResetImportFlag();
  EXPECT_EQ(ImportRowState(destination, *present), LoadImportRowState::Present);
  EXPECT_EQ(ImportRowState(destination, *fresh), LoadImportRowState::New);
  fresh->setImportMark(false);
  EXPECT_EQ(ImportRowState(destination, *fresh), LoadImportRowState::Unticked);
}

// "Copy all" of two ticked rows, one present: the new one is copied with its
// properties, the present one asks; "tiles" is refused and asked again,
// then the chosen name is taken. Cancel instead skips only that entry.
TEST_F(LoadMaterialNames, CopyAllCopiesNewRowsAndAsksANameForPresentOnes) {
  Add(destination, QStringLiteral("Tiles"));
  Add(source, QStringLiteral("Tiles"), 0.55);
  Add(source, QStringLiteral("Battens"), 0.05, lt_Floor);
  Add(source, QStringLiteral("Sarking"));
  source.ResetImportFlag();
  source.GetDeadLoad(3)->setImportMark(false);

  QStringList answers{"tiles", "Tiles, terracotta"};
  QStringList offered;
  const LoadAskDescription ask = [&](const QString& proposed) -> std::optional<QString> {
    offered << proposed;
    if (answers.isEmpty()) return std::nullopt;
    return answers.takeFirst();
  };
  EXPECT_EQ(CopyAllMarkedMaterials(source, destination, ask, tell), 2);
  EXPECT_EQ(Descriptions(destination), (QStringList{"Tiles", "Tiles, terracotta", "Battens"}));
  EXPECT_EQ(offered, (QStringList{"Tiles", "tiles"}));
  EXPECT_EQ(told, QStringList{"The description 'tiles' already exists in the list."});
  EXPECT_DOUBLE_EQ(destination.GetDeadLoad(2)->magnitude(), 0.55);
  EXPECT_EQ(destination.GetDeadLoad(3)->locationType(), lt_Floor);

  // Again: both clash now; Cancel at the first skips it, the second copies.
  answers = QStringList{};
  DeadLoadCollectionClass again(nullptr);
  Add(again, QStringLiteral("Tiles"));
  int asked = 0;
  const LoadAskDescription cancelFirst = [&](const QString&) -> std::optional<QString> {
    return ++asked == 1 ? std::nullopt : std::optional<QString>(QStringLiteral("Battens 2"));
  };
  Add(again, QStringLiteral("battens"));
  EXPECT_EQ(CopyAllMarkedMaterials(source, again, cancelFirst, tell), 1);
  EXPECT_EQ(Descriptions(again), (QStringList{"Tiles", "battens", "Battens 2"}));
}

// "Copy to new" with the unchanged clashing proposal is refused and asked
// again; Cancel copies nothing.
TEST_F(LoadMaterialNames, CopyToNewRefusesTheUnchangedClashingProposal) {
  Add(destination, QStringLiteral("Tiles"));
  int asked = 0;
  const LoadAskDescription keepProposal = [&](const QString& proposed) -> std::optional<QString> {
    if (++asked > 2) return std::nullopt;
    return proposed;
  };
  EXPECT_EQ(AskImportDescription(destination, QStringLiteral("Tiles"), keepProposal, tell), std::nullopt);
  EXPECT_EQ(told.size(), 2);
  EXPECT_EQ(told.front(), QStringLiteral("The description 'Tiles' already exists in the list."));
  EXPECT_EQ(destination.numberOfDeadLoads(), 1);
}

}  // namespace
