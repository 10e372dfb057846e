/*
 * Checks a collection of bays that stands alone, without a parent: how bays are named, found by
 * position and by distance, sorted, written as attributes and copied. The fixture appends bays in
 * the order given, so list order and distance order can differ. Positions count from 1, and the
 * neighbour searches go by distance.
 */
#include <gtest/gtest.h>

#include "ViviDaviBayCollectionV.h"
#include "WindTestSupport.h"

namespace {

class BayCollectionTest : public wind_test::WindTest {
 protected:
  void AddBays(std::initializer_list<std::int32_t> distances) {
    for (std::int32_t d : distances) bays.CreateAndAddWindBay()->setDistance(d);
  }
  ViviDaviBayCollectionVClass bays{nullptr};
};

TEST_F(BayCollectionTest, BaysAreNamedByTheFirstFreeNumberAndMarkNothing) {
  AddBays({0, 3000});
  EXPECT_EQ(bays.GetWindBay(1)->name(), QStringLiteral("Bay 1"));
  EXPECT_EQ(bays.GetWindBay(2)->name(), QStringLiteral("Bay 2"));
  // The names left are BAY 3 and Bay 2, so number 1 is free again. The new bay still goes to the
  // end of the list, as position 3, which leaves position 4 empty.
  bays.GetWindBay(1)->setName(QStringLiteral("BAY 3"));
  EXPECT_EQ(bays.CreateAndAddWindBay()->name(), QStringLiteral("Bay 1"));
  EXPECT_EQ(bays.GetWindBay(4), nullptr);
  EXPECT_EQ(bays.GetWindBay(0), nullptr);
  // A second collection, because the setters have run on the first; here only the adding could
  // have set the modified mark.
  ViviDaviBayCollectionVClass fresh(nullptr);
  fresh.CreateAndAddWindBay();
  EXPECT_FALSE(fresh.modified());
}

TEST_F(BayCollectionTest, TheNeighboursAndTheRoomBetweenBays) {
  AddBays({0, 3000, 6000});
  ViviDaviBayClass* first = bays.GetWindBay(1);
  ViviDaviBayClass* middle = bays.GetWindBay(2);
  ViviDaviBayClass* last = bays.GetWindBay(3);
  EXPECT_EQ(bays.GetWindBayBefore(middle), first);
  EXPECT_EQ(bays.GetWindBayAfter(middle), last);
  EXPECT_EQ(bays.GetWindBayBefore(first), nullptr);
  EXPECT_EQ(bays.GetWindBayAfter(last), nullptr);
  // Midway between 0 and 3000.
  EXPECT_EQ(bays.GetWindBayInsertDistanceIn(middle), 1500);
  EXPECT_EQ(bays.GetWindBayInsertDistanceIn(first), -1);  // 0 after 0: no room
  EXPECT_EQ(bays.GetWindBayInsertDistanceIn(nullptr), -1);
  // The bay passed in is left out of the search: first finds middle at 3000, while middle does not
  // find itself.
  EXPECT_TRUE(bays.WindBayAlreadyExistsOnDistance(first, 3000));
  EXPECT_FALSE(bays.WindBayAlreadyExistsOnDistance(middle, 3000));
}

TEST_F(BayCollectionTest, TheInsertDistanceRoundsHalvesToTheEvenNumber) {
  struct Row {
    std::int32_t second;
    std::int32_t expected;
  };
  // 0 and 1 are less than 2 apart; 2.5 and 3.5 go to 2 and 4.
  for (const Row& r : {Row{1, -1}, Row{2, 1}, Row{5, 2}, Row{7, 4}}) {
    ViviDaviBayCollectionVClass two(nullptr);
    // This bay stays at its starting distance of 0, so r.second is the whole gap. Rounding halves
    // up would give 3 for the gap of 5.
    two.CreateAndAddWindBay();
    two.CreateAndAddWindBay()->setDistance(r.second);
    EXPECT_EQ(two.GetWindBayInsertDistanceIn(two.GetWindBay(2)), r.expected) << r.second;
  }
}

TEST_F(BayCollectionTest, OfEquallyNearBaysTheFirstInTheListIsTaken) {
  AddBays({3000, 1000, 1000, 5000});
  // Positions 2 and 3 both lie at 1000, just before 3000; the one earlier in the list is the
  // answer.
  EXPECT_EQ(bays.GetWindBayBefore(bays.GetWindBay(1)), bays.GetWindBay(2));
  bays.SortWindBay();
  EXPECT_EQ(bays.GetWindBay(1)->distance(), 1000);
  EXPECT_EQ(bays.GetWindBay(4)->distance(), 5000);
}

TEST_F(BayCollectionTest, ADescriptionKeepsEightyCharactersAndIsEscapedInTheFile) {
  AddBays({0});
  ViviDaviBayClass& bay = *bays.GetWindBay(1);
  bay.setDescription(QString(100, u'x'));
  EXPECT_EQ(bay.description().size(), 80);
  bay.setDescription(QStringLiteral("A & \"B\""));
  // In the attribute text & becomes ^1^ and a double quote ^2^; reading it back below must undo
  // both.
  EXPECT_EQ(wind_test::AttributesOf(bay), (QStringList{"Name=Bay 1", "Distance=0", "Description=A ^1^ ^2^B^2^"}));
  ViviDaviBayClass back(nullptr);
  back.RestoreAttribute(QStringLiteral("Description"), QStringLiteral("A ^1^ ^2^B^2^"));
  EXPECT_EQ(back.description(), QStringLiteral("A & \"B\""));
}

TEST_F(BayCollectionTest, ACopyOfTheCollectionHasTheSourcesBays) {
  AddBays({0, 2500});
  bays.GetWindBay(2)->setDescription(QStringLiteral("ridge"));
  ViviDaviBayCollectionVClass copy(nullptr);
  // The target's own bay must go: were the source's bays only appended, the count below would be
  // 3.
  copy.CreateAndAddWindBay()->setDistance(999);
  bays.PastePropertiesTo(&copy, true);
  ASSERT_EQ(copy.numberOfWindBays(), 2);
  EXPECT_EQ(copy.GetWindBay(2)->distance(), 2500);
  EXPECT_EQ(copy.GetWindBay(2)->description(), QStringLiteral("ridge"));
  bays.RemoveWindBay(bays.GetWindBay(1));
  EXPECT_EQ(bays.numberOfWindBays(), 1);
}

}  // namespace
