// The material lists' naming rules without a window: the editor's new
// descriptions and their check, the import's check and its copy.
#include <gtest/gtest.h>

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

// A copy takes the source's magnitude and location under its new
// description.
TEST_F(LoadMaterialNames, CopyTakesTheSourcesPropertiesUnderTheNewDescription) {
  DeadLoadClass* tiles = Add(source, QStringLiteral("Tiles"), 0.55, lt_Floor);
  DeadLoadClass* copy = CopyMaterialInto(destination, *tiles, QStringLiteral(" Tiles, terracotta "));
  EXPECT_EQ(copy->description(), QStringLiteral("Tiles, terracotta"));
  EXPECT_DOUBLE_EQ(copy->magnitude(), 0.55);
  EXPECT_EQ(copy->locationType(), lt_Floor);
  EXPECT_EQ(Descriptions(source), QStringList{"Tiles"});
}

}  // namespace
