// Distributed-load lists: which entries are set, the list as one text and
// back, and the entries a file keeps.
#include "LoadsTestSupport.h"
#include "VeskCompMemberUDLoad.h"

using namespace beamcolumn_test;

namespace udl_list_test {

class UDLListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    list = VeskCompMemberUDLoadClass::CreateMemberUDLoad(nullptr);
  }
  std::unique_ptr<VeskCompMemberUDLoadClass> list;
};

TEST_F(UDLListTest, ANewListHasFifteenEntriesOfNothing) {
  ASSERT_EQ(list->numberOfUDLoadCases(), 15);
  // Entries count from 1, and an untouched magnitude is the text 0 and not an empty string, which
  // the list text further down relies on.
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(list->GetUDLoadCase(i)->number(), i);
    EXPECT_EQ(list->GetUDLoadCase(i)->magnitude(), QStringLiteral("0"));
  }
  EXPECT_FALSE(list->isSet());
  EXPECT_EQ(list->lastUDLoadCasesSet(), 0);
}

// One item that is no load unsets the whole entry: "1.5 RLS" is set, but "1.5 0" is not because
// its second item is zero. Wind is asked of the list while only entry 1 changes, so one entry with
// WIND among its items is enough to turn it on.
TEST_F(UDLListTest, AnEntryIsSetWhenEveryItemGivesALoad) {
  const struct {
    const char* magnitude;
    bool set;
    bool wind;
  } cases[] = {{"RLL", true, false}, {"WIND", true, true}, {"1.5 RLS", true, false}, {"0.5 WIND", true, true},
               {"0", false, false},  {"", false, false},   {"ABC", false, false},    {"1.5 0", false, false}};
  UDLoadCaseClass* e = list->GetUDLoadCase(1);
  for (const auto& c : cases) {
    e->setMagnitude(QString::fromLatin1(c.magnitude));
    EXPECT_EQ(e->isSet(), c.set) << c.magnitude;
    EXPECT_EQ(list->useWind(), c.wind) << c.magnitude;
  }
}

TEST_F(UDLListTest, TheListAsOneTextAndBack) {
  // The empty fifth magnitude comes out as 0 in the text, the same as the ten entries never
  // touched, so the text has fifteen items whatever is set.
  const char* magnitudes[] = {"2.5", "RLL", "0", "WIND", ""};
  for (int i = 0; i < 5; ++i) list->GetUDLoadCase(i + 1)->setMagnitude(QString::fromLatin1(magnitudes[i]));
  EXPECT_EQ(list->UDLString(), QStringLiteral("2.5,RLL,0,WIND,0,0,0,0,0,0,0,0,0,0,0"));
  // The 9 in every entry marks what the update leaves alone: without it a kept entry would look
  // the same as one reset to 0.
  for (int i = 1; i <= 15; ++i) list->GetUDLoadCase(i)->setMagnitude(QStringLiteral("9"));
  // The four items show four outcomes: 1.2 is taken, the empty item becomes 0, rll is taken in the
  // case it was typed, and abc is not accepted, so entry 4 keeps its 9. Entries 5 to 15 lie beyond
  // the end of the text and become 0.
  list->UpdateLoadCasesMagnitudeFromString(QStringLiteral("1.2,,rll,abc"));
  EXPECT_EQ(list->GetUDLoadCase(1)->magnitude(), QStringLiteral("1.2"));
  EXPECT_EQ(list->GetUDLoadCase(2)->magnitude(), QStringLiteral("0"));
  EXPECT_EQ(list->GetUDLoadCase(3)->magnitude(), QStringLiteral("rll"));
  EXPECT_EQ(list->GetUDLoadCase(4)->magnitude(), QStringLiteral("9"));
  for (int i = 5; i <= 15; ++i) EXPECT_EQ(list->GetUDLoadCase(i)->magnitude(), QStringLiteral("0"));
  EXPECT_FALSE(list->hasLongMagnitude());
  // Two numbers parted by a blank in one entry are enough for the whole list to report a long
  // magnitude.
  list->GetUDLoadCase(2)->setMagnitude(QStringLiteral("1 2"));
  EXPECT_TRUE(list->hasLongMagnitude());
}

TEST_F(UDLListTest, EntriesReadOutOfOrderComeBackInTheirPlaces) {
  list->setName(QStringLiteral("UDL1"));
  list->setNumber(2);
  list->GetUDLoadCase(3)->setMagnitude(QStringLiteral("1.5"));
  list->GetUDLoadCase(1)->setMagnitude(QStringLiteral("RLS"));
  list->GetUDLoadCase(1)->setApplyLocation(true);
  list->SortUDLoadCases(1);
  auto back = ReadBack<VeskCompMemberUDLoadClass>(*list);
  ASSERT_TRUE(back);
  // Only the two set entries, 1 and 3, are in the file. Until FixUp has filled the list up to
  // fifteen, a position in it need not equal the entry's number, so look-ups by position come
  // after it.
  EXPECT_EQ(back->numberOfUDLoadCases(), 2);
  back->FixUp();
  ASSERT_EQ(back->numberOfUDLoadCases(), 15);
  EXPECT_EQ(back->GetUDLoadCase(1)->magnitude(), QStringLiteral("RLS"));
  EXPECT_TRUE(back->GetUDLoadCase(1)->applyLocation());
  EXPECT_EQ(back->GetUDLoadCase(3)->magnitude(), QStringLiteral("1.5"));
  EXPECT_EQ(back->description(), QStringLiteral("UDL list 1"));
  EXPECT_EQ(back->number(), 2);
  auto copy = SnapshotCopy<VeskCompMemberUDLoadClass>(*list, nullptr);
  // Looked up by number, so the check does not depend on the position entry 3 holds in the copy.
  EXPECT_EQ(copy->GetUDLoadCaseByNumber(3)->magnitude(), QStringLiteral("1.5"));
}

// The default text runs one behind the number: list 2 is "UDL list 1". A description equal to it
// is neither written nor counted as a change, while any other text, such as Roof, is both.
TEST_F(UDLListTest, TheDefaultDescriptionOfItsNumberIsNotWritten) {
  list->setNumber(2);
  list->setDescription(QStringLiteral("UDL list 1"));
  EXPECT_FALSE(Attributes(*list).contains(QStringLiteral("Description")));
  EXPECT_FALSE(list->hasChanged());
  list->setDescription(QStringLiteral("Roof"));
  EXPECT_TRUE(Attributes(*list).contains(QStringLiteral("Description")));
  EXPECT_TRUE(list->hasChanged());
}

}  // namespace udl_list_test
