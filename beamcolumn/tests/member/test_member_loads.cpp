// Member loads, their collections, the single loads their patterns expand
// into and the combination multipliers.
#include "MemberPartsTestSupport.h"
#include "TBeamDetails.h"
#include "VeskCompMemberSingleLoadCollection.h"

using namespace beamcolumn_test;
using namespace member_parts_test;

namespace member_loads_test {

class MemberLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.length = 6000;
    member.AddSpan(0, 6000);
  }
  VeskCompMemberLoadClass* AddLoad(const char* loadCase, const char* type, const char* magnitude,
                                   const char* location) {
    VeskCompMemberLoadClass* l = member.loadsX->CreateAndAddMemberLoad();
    l->setLoadCase(QString::fromLatin1(loadCase));
    l->setLoadType(QString::fromLatin1(type));
    l->setMagnitude(QString::fromUtf8(magnitude));
    l->setLocation(QString::fromLatin1(location));
    return l;
  }
  // "magnitude@location" of each single load, in order.
  QStringList Singles() const {
    QStringList out;
    for (int i = 1; i <= singles.numberOfMemberLoads(); ++i) {
      const VeskCompMemberLoadClass* l = singles.GetMemberLoad(i);
      out << l->magnitude() + QLatin1Char('@') + l->location() + (l->loadType() == QStringLiteral("S") ? "/S" : "");
    }
    return out;
  }
  PartsMemberStandIn member;
  VeskCompMemberSingleLoadCollectionClass singles{&member};
};

// A blank magnitude is kept blank through the file, so the row its check
// refuses stays refused instead of coming back as a load of 1; the default
// "1" is not written. A blank location reads as 0 either way.
TEST_F(MemberLoadsTest, ABlankMagnitudeReadsBackBlankAndTheDefaultIsNotWritten) {
  VeskCompMemberLoadClass* l = AddLoad("A", "U", "", "");
  EXPECT_EQ(l->location(), QStringLiteral("0"));
  const auto attributes = Attributes(*l);
  ASSERT_TRUE(attributes.contains(QStringLiteral("Magnitude")));
  EXPECT_EQ(attributes.value(QStringLiteral("Magnitude")), QString());
  EXPECT_FALSE(attributes.contains(QStringLiteral("Location")));
  auto back = ReadBack<VeskCompMemberLoadClass>(*l);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->magnitude(), QString());
  EXPECT_EQ(back->location(), QStringLiteral("0"));

  // A new load differs from a blank one: its magnitude is "1".
  VeskCompMemberLoadClass* fresh = member.loadsX->CreateAndAddMemberLoad();
  EXPECT_TRUE(fresh->GethasChanged());
  EXPECT_TRUE(member.updateRigid);
  EXPECT_EQ(fresh->inputIndex(), 2);

  VeskCompMemberLoadClass* one = AddLoad("A", "U", "1", "");
  EXPECT_FALSE(Attributes(*one).contains(QStringLiteral("Magnitude")));
  auto oneBack = ReadBack<VeskCompMemberLoadClass>(*one);
  ASSERT_TRUE(oneBack);
  EXPECT_EQ(oneBack->magnitude(), QStringLiteral("1"));
  VeskCompMemberLoadClass* other = AddLoad("A", "U", "2.5", "");
  EXPECT_EQ(Attributes(*other).value(QStringLiteral("Magnitude")), QStringLiteral("2.5"));
}

TEST_F(MemberLoadsTest, OlderLoadRowsGiveOffsetsAndOwnList) {
  TBeamLoads row;
  row.LR_LCase = QStringLiteral("3");
  row.LR_LType = QStringLiteral("P");
  row.LR_Magnitude = QStringLiteral("4.5");
  row.LR_Locs = QStringLiteral("1200");
  row.LR_LocsY = QStringLiteral("front FLUSH 10 20 30");
  row.LR_UserUDL = QStringLiteral("1,2,3");
  row.LR_Calculate = false;
  VeskCompMemberLoadClass* l = member.loadsX->CreateAndAddMemberLoad();
  l->SetPropertiesFromRecord(row);
  EXPECT_EQ(l->loadCase(), QStringLiteral("3"));
  EXPECT_FALSE(l->toApply());
  EXPECT_EQ(l->HOffsetType(), ho_Front);
  EXPECT_EQ(l->VOffsetType(), vo_Flush);
  EXPECT_FLOAT_EQ(l->globalOffset().Y, 20);
  EXPECT_FLOAT_EQ(l->globalOffset().Z, 30);
  // No end offset reads as along the beam.
  EXPECT_FLOAT_EQ(l->endOffset().X, -1);
  EXPECT_EQ(l->userUDLoad()->GetUDLoadCase(2)->magnitude(), QStringLiteral("2"));
}

TEST_F(MemberLoadsTest, OffsetsAreWrittenAsTheSinglesTheyHold) {
  VeskCompMemberLoadClass* l = AddLoad("A", "P", "2", "1200");
  l->setGlobalOffset(TPoint3D{0.1f, -12.7f, 3});
  l->setEndOffset(TPoint3D{0, 0.3f, 0.7f});
  const auto attributes = Attributes(*l);
  // Not the doubles the singles widen to ("0.100000001490116").
  EXPECT_EQ(attributes.value(QStringLiteral("GlobalOffset")), QStringLiteral("0.1 -12.7 3"));
  EXPECT_EQ(attributes.value(QStringLiteral("EndOffset")), QStringLiteral("0 0.3 0.7"));
  auto back = ReadBack<VeskCompMemberLoadClass>(*l);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->globalOffset().X, 0.1f);
  EXPECT_EQ(back->globalOffset().Y, -12.7f);
  EXPECT_EQ(back->endOffset().Z, 0.7f);
}

TEST_F(MemberLoadsTest, ImportedListNoteIsAppendedOnceAndRemovedAgain) {
  VeskCompMemberUDLoadClass* own = member.AddUDLoad(QStringLiteral("L1"));
  VeskCompMemberUDLoadClass* imported = member.AddUDLoad(QStringLiteral("L2"), true);
  VeskCompMemberUDLoadClass* imported2 = member.AddUDLoad(QStringLiteral("L3"), true);
  VeskCompMemberLoadClass* l = AddLoad("A", "U", "2", "1000");
  l->setUDLoad(own);
  l->setUDLoad(imported);
  EXPECT_EQ(l->location(), QStringLiteral("1000 'Derived from VeskLoad"));
  l->setUDLoad(own);
  EXPECT_EQ(l->location(), QStringLiteral("1000"));
  l->setUDLoad(imported);
  l->setUDLoad(imported2);
  EXPECT_EQ(l->location(), QStringLiteral("1000 'Derived from VeskLoad"));
  EXPECT_TRUE(l->needVeskLoad());
  // The name is stored and found again after reading.
  auto back = FromXML<VeskCompMemberLoadClass>(ToXML(*l));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->UDLVarible(), QStringLiteral("L3"));
}

TEST_F(MemberLoadsTest, PatternLocationsMustNotNameSpans) {
  struct Case {
    const char* loadCase;
    const char* location;
    bool valid;
  };
  for (const Case& c : {Case{"D", "{3}", false}, Case{"D", "{12}", true}, Case{"S", "{600} 0 9", false},
                        Case{"M", "1500 0.5", true}, Case{"A", "{3}", true}}) {
    VeskCompMemberLoadClass* l = AddLoad(c.loadCase, "P", "1", c.location);
    EXPECT_EQ(l->ValidateDMSLocation(), c.valid) << c.loadCase << " " << c.location;
  }
}

TEST_F(MemberLoadsTest, CombinationCasesTheLoadsReach) {
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 1);
  AddLoad("2", "U", "1", "0");
  AddLoad("7", "P", "1", "0");
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 7);
  // A reaction of another member brings its own cases.
  AddLoad("12", "P", "R>B2", "0");
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 7);
  VeskCompMemberUDLoadClass* list = member.AddUDLoad(QStringLiteral("L1"));
  list->GetUDLoadCase(9)->setMagnitude(QStringLiteral("2.5"));
  VeskCompMemberLoadClass* a = AddLoad("A", "U", "1", "0");
  a->setUDLoad(list);
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 9);
  a->setToApply(false);
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 7);
  // A user factor text of four terms reaches case 3.
  VeskCompMemberLoadClass* f = AddLoad("A", "P", "1.2su 1 2 3", "0");
  f->setUDLoad(nullptr);
  a->setToApply(true);
  a->setUDLoad(nullptr);
  member.loadsX->RemoveMemberLoad(member.loadsX->GetMemberLoad(1));
  member.loadsX->RemoveMemberLoad(member.loadsX->GetMemberLoad(1));
  EXPECT_EQ(member.loadsX->numberOfCombinationCases(), 3);
  // The highest input index is given again once its load is gone.
  member.loadsX->RemoveMemberLoad(f);
  EXPECT_EQ(member.loadsX->NextInputIndex(), 5);
}

TEST_F(MemberLoadsTest, MovingTheFirstLoadUpChangesNothingButMarks) {
  VeskCompMemberLoadClass* first = AddLoad("A", "U", "1", "0");
  AddLoad("2", "U", "1", "0");
  member.loadsX->saveData.Modified = false;
  member.loadsX->MoveMemberLoad(first, true);
  EXPECT_EQ(member.loadsX->GetMemberLoad(1), first);
  EXPECT_TRUE(member.loadsX->saveData.Modified);
  member.loadsX->MoveMemberLoad(first, false);
  EXPECT_EQ(member.loadsX->GetMemberLoad(2), first);
  EXPECT_EQ(first->number(), 2);
}

// ---- single loads ----

TEST_F(MemberLoadsTest, PatternsExpandIntoSingleLoads) {
  struct Case {
    const char* loadCase;
    const char* type;
    const char* magnitude;
    const char* location;
    QStringList singles;
  };
  const Case cases[] = {
      // Groups of three points every 1200 mm; the last group keeps only
      // 6000 (6600 and 7200 lie beyond the member).
      {"D", "P", "10", "{600 600} 0 1200 6000",
       {"10@0 600 1200", "10@1200 1800 2400", "10@2400 3000 3600", "10@3600 4200 4800", "10@4800 5400 6000",
        "10@6000"}},
      {"D", "P", "10", "{600 600} 0 1200 5000",
       {"10@0 600 1200", "10@1200 1800 2400", "10@2400 3000 3600", "10@3600 4200 4800", "10@4800"}},
      // Magnitudes follow the positions kept; the last serves the rest.
      {"D", "P", "3 4 'note", "{600} 0 3000 6000", {"3 4@0 600", "3 4@3000 3600", "3@6000"}},
      {"D", "P", "7 8", "0 0", {"7@0"}},
      {"D", "P", "7", "{300}", {"7@0"}},
      // Patches from 0 to 1200 every 600; the one from 5400 runs past the
      // end and becomes a partial load; the one from 6000 lies off it.
      {"D", "U", "2", "{0 1200} 0 600 6000",
       {"2@0 1200", "2@600 1800", "2@1200 2400", "2@1800 3000", "2@2400 3600", "2@3000 4200", "2@3600 4800",
        "2@4200 5400", "2@4800 6000", "2@5400 6600/S"}},
      {"D", "U", "2", "1000 2000", {}},
      {"D", "P", "2", "{600 0 1200 6000", {}},
      {"M", "P", "{5}{10}{15}", "3000", {"5@3000", "10@3000", "15@3000"}},
      {"M", "P", "12", "3000", {"12@3000"}},
      {"S", "P", "{5}{8}", "{1000}{2000}{3000}", {"5@1000", "8@2000", "8@3000"}},
      // Without a magnitude nothing is placed (the input check names the row).
      {"S", "P", "{ }", "{1000}{2000}", {}},
      {"A", "P", "{5}", "{1000}", {}},
  };
  for (const Case& c : cases) {
    VeskCompMemberLoadClass* l = AddLoad(c.loadCase, c.type, c.magnitude, c.location);
    singles.UpdateLoadList(l);
    EXPECT_EQ(Singles(), c.singles) << c.loadCase << " " << c.magnitude << " " << c.location;
    singles.RemoveSingleMemberLoads(l);
  }
}

TEST_F(MemberLoadsTest, SingleLoadsFollowTheirLoadAndCountThoseToApply) {
  VeskCompMemberLoadClass* first = AddLoad("S", "P", "{5}{8}{9}", "{1000}{2000}{3000}");
  VeskCompMemberLoadClass* second = AddLoad("M", "P", "{1}{2}", "500");
  singles.UpdateLoadList(second);
  singles.UpdateLoadList(first);
  // Sorted by the load they came from.
  EXPECT_EQ(Singles(), (QStringList{"5@1000", "8@2000", "9@3000", "1@500", "2@500"}));
  singles.GetMemberLoad(2)->setToApply(false);
  EXPECT_EQ(singles.GetSingleMemberLoad(2), singles.GetMemberLoad(3));
  EXPECT_EQ(singles.GetSingleMemberLoad(5), nullptr);

  // A snapshot links again to the load of the same number.
  auto copy = SnapshotCopy<VeskCompMemberSingleLoadCollectionClass>(singles, &member);
  auto* s = static_cast<VeskCompMemberSingleLoadClass*>(copy->GetMemberLoad(4));
  EXPECT_EQ(s->memberLoad(), second);
  EXPECT_EQ(s->memberLoadNumber(), 2);

  first->setLoadHeightType(lht_Bottom);
  singles.UpdateBasicLoadProperties(first);
  EXPECT_EQ(singles.GetMemberLoad(1)->loadHeightType(), lht_Bottom);
  EXPECT_EQ(singles.GetMemberLoad(4)->loadHeightType(), lht_Top);

  // Turned into an "A" load, its single loads go.
  first->setLoadCase(QStringLiteral("A"));
  singles.UpdateLoadList(first);
  EXPECT_EQ(Singles(), (QStringList{"1@500", "2@500"}));
}

// A new load's fifteen multipliers are made when first asked for: until then
// it answers 1 for each, and it writes, copies and reads back as it did with
// them made; a multiplier changed and changed back keeps its own state.
TEST_F(MemberLoadsTest, DefaultMultipliersAreMadeWhenFirstAskedForAndWriteAsMade) {
  VeskCompMemberLoadClass* l = AddLoad("3", "P", "R>B2R1", "1200");
  l->setLastAppliedLoadCombination(3);
  // Writing XML clears the modified flags a snapshot holds: first.
  const QString xml = ToXML(*l);
  const QByteArray bytes = SnapshotBytes(*l);
  EXPECT_EQ(l->numberOfCombinationMultipliers(), 15);
  for (int c : {0, 1, 15, 16}) EXPECT_EQ(l->CombinationMultiplier(c, lat_YAxis), 1.0) << c;
  l->SetCombinationMultiplier(2, lat_XAxis, 1.0000001);
  auto copy = SnapshotCopy<VeskCompMemberLoadClass>(*l, l->parent());
  ASSERT_TRUE(copy);
  EXPECT_EQ(SnapshotBytes(*copy), bytes);
  EXPECT_EQ(copy->numberOfCombinationMultipliers(), 15);

  ASSERT_NE(l->GetCombinationMultipliers(15), nullptr);
  EXPECT_EQ(l->GetCombinationMultipliers(16), nullptr);
  EXPECT_EQ(SnapshotBytes(*l), bytes);
  EXPECT_EQ(ToXML(*l), xml);

  // Changed: kept through XML and snapshot; the copy's default ones go
  // onto the load's, value by value.
  copy->SetCombinationMultiplier(2, lat_YAxis, 0.5);
  EXPECT_EQ(copy->CombinationMultiplier(2, lat_YAxis), 0.5);
  EXPECT_EQ(copy->CombinationMultiplier(2, lat_XAxis), 1.0);
  auto back = ReadBack<VeskCompMemberLoadClass>(*copy);
  ASSERT_TRUE(back);
  back->FixUp();
  EXPECT_EQ(back->CombinationMultiplier(2, lat_YAxis), 0.5);
  EXPECT_EQ(back->numberOfCombinationMultipliers(), 15);
  auto again = SnapshotCopy<VeskCompMemberLoadClass>(*copy, l->parent());
  ASSERT_TRUE(again);
  EXPECT_EQ(again->CombinationMultiplier(2, lat_YAxis), 0.5);
  EXPECT_EQ(SnapshotBytes(*again), SnapshotBytes(*copy));
  l->PastePropertiesTo(again.get(), false);
  EXPECT_EQ(again->CombinationMultiplier(2, lat_YAxis), 1.0);
  copy->PastePropertiesTo(l, false);
  EXPECT_EQ(l->CombinationMultiplier(2, lat_YAxis), 0.5);

  // Back to 1, the multiplier is still one the user changed: a snapshot
  // copy writes it as it was, not as a default one.
  copy->SetCombinationMultiplier(2, lat_YAxis, 1.0);
  const QByteArray changedBack = SnapshotBytes(*copy);
  EXPECT_NE(changedBack, bytes);
  auto changedCopy = SnapshotCopy<VeskCompMemberLoadClass>(*copy, l->parent());
  ASSERT_TRUE(changedCopy);
  EXPECT_EQ(SnapshotBytes(*changedCopy), changedBack);
}

TEST(CombinationMultipliers, OnlyRealChangesAreKeptAndWritten) {
  RegisterAll();
  VeskCompCombinationMultipliersClass m(nullptr);
  EXPECT_TRUE(Attributes(m).isEmpty());
  m.saveData.Modified = false;
  m.SetMultiplier(lat_XAxis, 1.0000001);
  EXPECT_DOUBLE_EQ(m.GetMultiplier(lat_XAxis), 1.0);
  EXPECT_FALSE(m.saveData.Modified);
  EXPECT_FALSE(m.hasChanged());
  EXPECT_TRUE(Attributes(m).isEmpty());
  m.SetMultiplier(lat_YAxis, 0.5);
  EXPECT_DOUBLE_EQ(m.GetMultiplier(lat_ZAxis), 0.5);
  EXPECT_TRUE(m.hasChanged());
  auto back = ReadBack<VeskCompCombinationMultipliersClass>(m);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->GetMultiplier(lat_YAxis), 0.5);
  EXPECT_DOUBLE_EQ(back->GetMultiplier(lat_XAxis), 1.0);
}

}  // namespace member_loads_test
