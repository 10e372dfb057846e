// Reaction data of older files: what a file holds of them.
#include "LoadsTestSupport.h"
#include "VeskCompLCReactionMultipliesCollection.h"

using namespace beamcolumn_test;

namespace reaction_multiplier_test {

// Three combinations are made but the last applied one is 2, so two elements are written, and
// setting it to 0 writes none. Combination 1 can still be fetched after that, because the setting
// limits the file and not the list in memory.
TEST(ReactionMultipliersTest, OnlyTheAppliedCombinationsAreWritten) {
  RegisterAll();
  VeskCompLCReactionMultipliesCollectionClass c(nullptr);
  for (int i = 0; i < 3; ++i) c.CreateAndAddLoadCombinationMultipliers();
  c.setLastAppliedLoadCombination(2);
  // The leading bracket makes the count take opening tags only, so a closing tag cannot be counted
  // as a second element.
  const QString element = QStringLiteral("<VeskCompLoadCombinationReactionMultipliersClass");
  EXPECT_EQ(ToXML(c).count(element), 2);
  EXPECT_TRUE(ToXML(c).contains(QStringLiteral("VersionNumber=\"3064\"")));
  c.setLastAppliedLoadCombination(0);
  EXPECT_EQ(ToXML(c).count(element), 0);
  EXPECT_EQ(c.GetLoadCombinationMultipliers(1)->GetNumberOfReactionData(lat_ZAxis), 0);
}

TEST(ReactionMultipliersTest, ZeroReactionsWriteNothingAndReadBackAsZero) {
  RegisterAll();
  ReactionDataXClass r(nullptr);
  EXPECT_TRUE(Attributes(*r.localData()).isEmpty());
  // Only the global half gets a value, so the local half has to come back as zero from a file that
  // holds nothing for it.
  r.globalData()->setActualMoment(2.5);
  auto back = ReadBack<ReactionDataXClass>(r);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->localData()->actualReaction(), 0);
  EXPECT_DOUBLE_EQ(back->globalData()->actualMoment(), 2.5);
}

}  // namespace reaction_multiplier_test
