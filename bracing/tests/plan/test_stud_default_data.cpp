// Stud default data: the model's set and the library's templates.
#include <gtest/gtest.h>

#include "BracingTestSupport.h"
#include "VeskBaseModel.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingStudDefaultData.h"

using namespace bracing_test;

namespace stud_default_test {

// Positions in the collection run from 1 to the count. The types come back in collection order, so
// comparing the list checks the order as well as the content.
QList<WallStudTypeSet> Types(const VeskBracingCommonStudDefaultDataCollectionClass& set) {
  QList<WallStudTypeSet> types;
  for (int i = 1; i <= set.numberOfStudDefaultData(); ++i) types << set.GetStudDefaultData(i)->wallStudType();
  return types;
}

}  // namespace stud_default_test

using namespace stud_default_test;

// Fix-up keeps the entries that were read in their places and appends one for each stud type still
// missing, in enumeration order.
TEST(StudDefaultData, ASetReadWithTwoEntriesHasOnePerStudTypeAfterFixUp) {
  RegisterBracingTestClasses();
  VeskBracingStudDefaultDataCollectionClass set(nullptr);
  for (WallStudTypeSet type : {wst_Common, wst_Lintel}) {
    auto entry = std::make_unique<VeskBracingStudDefaultDataClass>(nullptr);
    // The name table is indexed by the enumerator itself, which gives the text the attribute is
    // read from.
    entry->RestoreAttribute(QStringLiteral("WallStudType"), QLatin1String(VeskEnumNames(type)[type]));
    entry->RestoreAttribute(QStringLiteral("Description"), QStringLiteral("Read"));
    // A Name in the file has no effect: the second entry still answers "Lintel", the name that
    // belongs to its stud type.
    entry->RestoreAttribute(QStringLiteral("Name"), QStringLiteral("ignored"));
    set.RestoreObject(std::move(entry));
  }
  set.FixUp();
  // The two entries read count towards the 16, so fix-up adds 14.
  ASSERT_EQ(set.numberOfStudDefaultData(), 16);
  QList<WallStudTypeSet> expected{wst_Common, wst_Lintel};
  for (int t = wst_User; t <= wst_OpeningNogging; ++t)
    if (t != wst_Common && t != wst_Lintel) expected << WallStudTypeSet(t);
  EXPECT_EQ(Types(set), expected);
  EXPECT_EQ(set.GetStudDefaultData(2)->name(), QStringLiteral("Lintel"));
  EXPECT_EQ(set.GetStudDefaultData(2)->description(), QStringLiteral("Read"));
  // The third entry is the first one fix-up made, so it has neither a description nor a material.
  EXPECT_TRUE(set.GetStudDefaultData(3)->description().isEmpty());
  EXPECT_EQ(set.GetStudDefaultData(3)->materialData(), nullptr);
}

// Both directions of the update have to find the partner entry by its stud type, since the
// template can be sorted while the model's set keeps another order.
TEST(StudDefaultData, TheModelSetPairsWithATemplateByStudTypeNotByPlace) {
  RegisterBracingTestClasses();
  VeskBracingStudDefaultDataCollectionTemplateClass source(nullptr);
  source.FixUp();
  for (int i = 1; i <= source.numberOfStudDefaultData(); ++i) {
    VeskBracingStudDefaultDataClass* entry = source.GetStudDefaultData(i);
    // Each text carries the name of its own entry, so a description copied to the wrong stud type
    // shows at once.
    entry->setDescription(QStringLiteral("T ") + entry->name());
  }
  source.SortStudDefaultData(0);
  // Sorted by name the lintel no longer stands where the model's does.
  ASSERT_NE(source.GetStudDefaultData(wst_Lintel + 1)->wallStudType(), wst_Lintel);
  VeskBracingStudDefaultDataCollectionClass model(nullptr);
  // Fix-up on an empty set creates the entries that the update then fills.
  model.FixUp();
  model.UpdateFromTemplateData(source);
  EXPECT_EQ(model.FindStudDefaultData(wst_Lintel)->description(), QStringLiteral("T Lintel"));
  EXPECT_EQ(model.FindStudDefaultData(wst_JambLeft)->description(), QStringLiteral("T Jamb left"));
  // The update carries the description over but must leave the entry's stud type alone.
  EXPECT_EQ(model.FindStudDefaultData(wst_Lintel)->wallStudType(), wst_Lintel);

  // And back: the model's sill text reaches the template's sill entry.
  model.FindStudDefaultData(wst_Sill)->setDescription(QStringLiteral("M Sill"));
  model.UpdateTemplateData(source);
  EXPECT_EQ(source.FindStudDefaultData(wst_Sill)->description(), QStringLiteral("M Sill"));
  // The head still reads "T Head" because the model took that text in the first update and has not
  // changed it since.
  EXPECT_EQ(source.FindStudDefaultData(wst_Head)->description(), QStringLiteral("T Head"));
}

// The source has only a sill and the target only a head. A count of two after pasting shows that
// the sill was added and did not take the head's place.
TEST(StudDefaultData, PastingMakesTheEntriesTheTargetLacks) {
  RegisterBracingTestClasses();
  VeskBracingStudDefaultDataCollectionClass from(nullptr), to(nullptr);
  from.CreateAndAddStudDefaultData(wst_Sill)->setDescription(QStringLiteral("Sill 90x45"));
  to.CreateAndAddStudDefaultData(wst_Head);
  from.PastePropertiesTo(&to, true);
  ASSERT_EQ(to.numberOfStudDefaultData(), 2);
  EXPECT_EQ(to.FindStudDefaultData(wst_Sill)->description(), QStringLiteral("Sill 90x45"));
}

TEST(StudDefaultData, EntriesLinkTheLibraryMaterialOnlyInsideABracingModel) {
  RegisterBracingTestClasses();
  StubBracingModel model;
  VeskDraftSpanMaterialDataClass* joist = model.library.CreateAndAddSpanMaterialData();
  joist->setName(QStringLiteral("Stud 90x45"));
  // The first fix-up creates the entries, so that the lookups below find something to name a
  // material on. The links are made by the second one, after the names are set.
  model.studs.FixUp();
  VeskBracingStudDefaultDataClass* common = model.studs.FindStudDefaultData(wst_Common);
  // The name differs from the library's in case only and must still link. The link then decides
  // the spelling written: "Stud 90x45", not the capitals read here.
  common->RestoreAttribute(QStringLiteral("MaterialDataName"), QStringLiteral("STUD 90X45"));
  VeskBracingStudDefaultDataClass* plate = model.studs.FindStudDefaultData(wst_TopPlate);
  // No library material has this name, so the entry stays without a link, yet the name is kept and
  // written back unchanged. Saving a model therefore does not lose a reference that could not be
  // resolved.
  plate->RestoreAttribute(QStringLiteral("MaterialDataName"), QStringLiteral("Missing plate"));
  model.studs.FixUp();
  EXPECT_EQ(common->materialData(), joist);
  EXPECT_EQ(plate->materialData(), nullptr);
  VeskXMLAttributes written = AttributesOf(*plate);
  EXPECT_EQ(written.Value(QStringLiteral("MaterialDataName")), QStringLiteral("Missing plate"));
  EXPECT_EQ(written.Value(QStringLiteral("Name")), QStringLiteral("Top plate"));
  EXPECT_EQ(written.Value(QStringLiteral("WallStudType")), QStringLiteral("wst_TopPlate"));
  EXPECT_EQ(AttributesOf(*common).Value(QStringLiteral("MaterialDataName")), QStringLiteral("Stud 90x45"));
  // Removing the material clears the link; the name stays for the next fix-up.
  model.library.RemoveSpanMaterialData(joist);
  EXPECT_EQ(common->materialData(), nullptr);
  EXPECT_EQ(common->materialDataName(), QStringLiteral("Stud 90x45"));

  // A set of no model links nothing.
  VeskBracingStudDefaultDataCollectionClass loose(nullptr);
  // The same order applies here: fix-up to make the entries, then the name, then fix-up again to
  // try the link.
  loose.FixUp();
  loose.FindStudDefaultData(wst_Common)->RestoreAttribute(QStringLiteral("MaterialDataName"), QStringLiteral("Stud"));
  loose.FixUp();
  EXPECT_EQ(loose.FindStudDefaultData(wst_Common)->materialData(), nullptr);
}

// The top jack is looked up after each sort, and the bottom jack must be directly before or after
// it. Which of the two comes first is left open.
TEST(StudDefaultData, BothJacksShowJackAndStaySideBySideWhenSorted) {
  RegisterBracingTestClasses();
  VeskBracingStudDefaultDataCollectionTemplateClass set(nullptr);
  set.FixUp();
  // The same set is sorted twice, so the second sort starts from the order the first one left.
  for (int index : {0, 1}) {
    set.SortStudDefaultData(index);
    // Positions start at 1, so 0 means not found.
    int at = 0;
    for (int i = 1; i <= set.numberOfStudDefaultData(); ++i)
      if (set.GetStudDefaultData(i)->wallStudType() == wst_TopJack) at = i;
    ASSERT_GT(at, 0);
    // The top jack may stand first or last, where the neighbouring position lies outside the set.
    // The test counts on a null entry there and puts wst_User in its place, which can never pass
    // for the bottom jack.
    const WallStudTypeSet before = set.GetStudDefaultData(at - 1) ? set.GetStudDefaultData(at - 1)->wallStudType()
                                                                  : wst_User;
    const WallStudTypeSet after = set.GetStudDefaultData(at + 1) ? set.GetStudDefaultData(at + 1)->wallStudType()
                                                                 : wst_User;
    EXPECT_TRUE(before == wst_BottomJack || after == wst_BottomJack) << index;
  }
}
