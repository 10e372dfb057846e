/*
 * Checks the collection of depths and widths and the links from a depth to its preferred widths.
 * In memory a link is a pointer to a width in the collection; for storage the links become a text
 * of sizes, each followed by a space. FixUp() sorts the collection and turns that text back into
 * pointers, so reads and copies need it before their links are used. The tests cover lookups,
 * linking, removal, storage, import and validation.
 */
#include "MaterialsTestSupport.h"

#include "VeskDimensionsCollection.h"
#include "VeskInputCheck.h"

using namespace materials_test;

namespace {

class Dimensions : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  // Adds a depth to the collection under test and returns a pointer to it, so that a test can go
  // on using it after sorting has changed its position.
  DepthDimensionClass* Depth(double size) {
    auto* d = collection.CreateAndAddDepth();
    d->setSize(size);
    return d;
  }
  WidthDimensionClass* Width(double size) {
    auto* w = collection.CreateAndAddWidth();
    w->setSize(size);
    return w;
  }
  // Collects the linked sizes in list order. Positions count from 1, and each size is read through
  // the link itself, so a stale link would be followed here.
  QList<double> Preferred(const DepthDimensionClass* d) {
    QList<double> sizes;
    for (int i = 1; i <= d->numberOfPreferredWidths(); ++i) sizes << d->GetPreferredWidth(i)->size();
    return sizes;
  }
  VeskDimensionsCollectionClass collection{nullptr};
};

TEST_F(Dimensions, ClosestAndExactLookups) {
  Depth(90);
  Depth(140);
  Width(45);
  // Both depths are 25 away from 115.
  EXPECT_EQ(collection.GetClosestDepth(115.0)->size(), 90);  // first of two equal distances
  EXPECT_EQ(collection.GetClosestDepth(QStringLiteral(" 130 "))->size(), 140);
  EXPECT_EQ(collection.GetClosestDepth(20000.0), nullptr);  // 10000 or more away
  EXPECT_EQ(collection.GetClosestDepth(QStringLiteral("abc")), nullptr);
  EXPECT_EQ(collection.GetClosestWidth(QString()), nullptr);
  // The tolerance for an exact match lies between 0.0000005, which is accepted, and 0.000002,
  // which is not.
  EXPECT_NE(collection.GetExactWidth(45.0000005), nullptr);
  EXPECT_EQ(collection.GetExactWidth(45.000002), nullptr);
  EXPECT_EQ(collection.GetNextDepth(collection.GetDepth(1)), collection.GetDepth(2));
  EXPECT_EQ(collection.GetNextDepth(collection.GetDepth(2)), nullptr);
  // The depth passed in is left out of the comparison: the first depth clashes with the second
  // one's 140, but the second does not clash with itself.
  EXPECT_TRUE(collection.DepthSizeAlreadyExists(collection.GetDepth(1), 140.0000001));
  EXPECT_FALSE(collection.DepthSizeAlreadyExists(collection.GetDepth(2), 140));
  EXPECT_EQ(collection.maximumDepthSize(), 140);
  EXPECT_EQ(VeskDimensionsCollectionClass(nullptr).maximumWidthSize(), 0);
}

TEST_F(Dimensions, PreferredWidthsStaySortedAndUnique) {
  auto* d = Depth(140);
  auto* w90 = Width(90);
  auto* w45 = Width(45);
  auto* w70 = Width(70);
  d->AddPreferredWidth(w90);
  d->AddPreferredWidth(w45);
  d->AddPreferredWidth(w70);
  // Adding 45 a second time must change nothing.
  d->AddPreferredWidth(w45);
  EXPECT_EQ(Preferred(d), (QList<double>{45, 70, 90}));
  d->RemovePreferredWidth(w70);
  EXPECT_EQ(Preferred(d), (QList<double>{45, 90}));
}

TEST_F(Dimensions, StoredPreferredWidthsRelinkToExistingWidthsOnly) {
  Width(35);
  Width(45);
  Width(90);
  auto* d = Depth(140);
  auto* plain = Depth(90);
  // There is no width of 70 in the collection, so that size must be dropped and not created.
  d->depthData.PreferredWidths.Assign(QStringLiteral("45 70 "));
  // Clears the flag set by the preparation, so the check below shows whether FixUp() itself marks
  // the depth as modified.
  d->ReSetModified();
  collection.FixUp();
  EXPECT_EQ(Preferred(d), (QList<double>{45}));
  EXPECT_FALSE(d->modified());
  EXPECT_EQ(AttributeValue(*d, QStringLiteral("PreferredWidths")), QStringLiteral("45 "));
  // Always written, also when empty.
  EXPECT_TRUE(AttributeNames(*plain).contains(QStringLiteral("PreferredWidths")));
  EXPECT_EQ(AttributeValue(*plain, QStringLiteral("PreferredWidths")), QString());
}

TEST_F(Dimensions, RemovingAWidthLeavesNoLinkToIt) {
  auto* d = Depth(140);
  auto* w45 = Width(45);
  auto* w70 = Width(70);
  auto* w90 = Width(90);
  d->AddPreferredWidth(w45);
  d->AddPreferredWidth(w70);
  d->AddPreferredWidth(w90);
  // The collection has to take the width out of the depth's list as well as out of its own.
  collection.RemoveWidth(w70);
  EXPECT_EQ(collection.numberOfWidths(), 2);
  // Reading the sizes would touch freed memory if the link had stayed.
  EXPECT_EQ(Preferred(d), (QList<double>{45, 90}));
  EXPECT_EQ(AttributeValue(*d, QStringLiteral("PreferredWidths")), QStringLiteral("45 90 "));
}

TEST_F(Dimensions, TooManyPreferredWidthsStoreWholeSizesOnly) {
  // This width is the trap: a text cut at 128 characters would end in 10 and link to it.
  Width(10);
  auto* d = Depth(300);
  // 22 sizes of five digits and a space need 132 characters, four more than fit.
  for (int s = 10001; s <= 10022; ++s) d->AddPreferredWidth(Width(s));
  d->StorePreferredWidthsText();
  const QString text = d->preferredWidthsText();
  // 21 sizes of six characters fit into 128; the 22nd is left out whole,
  // not cut to "10", which would re-link to the width of 10.
  EXPECT_EQ(text.size(), 126);
  EXPECT_TRUE(text.endsWith(QStringLiteral("10021 ")));
  // Drops the links but must leave the text, so that the 21 links below can come from the text
  // alone. A wrong link to 10 would sort first and show up at position 1.
  d->RemoveAllPreferredWidths();
  d->RelinkPreferredWidths();
  EXPECT_EQ(d->numberOfPreferredWidths(), 21);
  EXPECT_EQ(d->GetPreferredWidth(1)->size(), 10001);
}

TEST_F(Dimensions, XmlAndSnapshotKeepDepthsWidthsAndPreferredWidths) {
  auto* w45 = Width(45);
  Width(35)->setPreference(false);
  auto* d = Depth(140);
  d->setUnderSize(2.5);
  d->AddPreferredWidth(w45);
  Depth(90);
  // Preference is written when it is off and left out when it is on, as the two widths show.
  EXPECT_EQ(AttributeNames(*collection.GetWidth(1)), (QStringList{"Size", "UnderSize"}));
  EXPECT_EQ(AttributeValue(*collection.GetWidth(2), QStringLiteral("Preference")), QStringLiteral("0"));

  // The XML read and the snapshot copy must pass the same checks, so both go through one loop.
  std::vector<std::unique_ptr<VeskDimensionsCollectionClass>> reads;
  reads.push_back(ReadBack<VeskDimensionsCollectionClass>(collection));
  reads.push_back(Copy<VeskDimensionsCollectionClass>(collection));
  for (const auto& read : reads) {
    ASSERT_TRUE(read);
    read->FixUp();  // sorts by size
    ASSERT_EQ(read->numberOfDepths(), 2);
    ASSERT_EQ(read->numberOfWidths(), 2);
    EXPECT_EQ(read->GetDepth(1)->size(), 90);
    EXPECT_EQ(read->GetDepth(2)->underSize(), 2.5);
    EXPECT_EQ(read->GetWidth(1)->size(), 35);
    EXPECT_FALSE(read->GetWidth(1)->preference());
    EXPECT_EQ(Preferred(read->GetDepth(2)), (QList<double>{45}));
    // Compares pointers, not sizes: the link must lead to the width inside the new collection, not
    // to the one in the source.
    EXPECT_EQ(read->GetDepth(2)->GetPreferredWidth(1), read->GetWidth(2));
  }
}

TEST_F(Dimensions, CopyDropsPreferredWidthsAndImportUpdatesBySize) {
  auto* d = Depth(90);
  d->AddPreferredWidth(Width(45));
  VeskDimensionsCollectionClass copy(nullptr);
  // A plain copy brings the depth across without its preferred widths, unlike the snapshot above.
  collection.PastePropertiesTo(&copy, true);
  ASSERT_EQ(copy.numberOfDepths(), 1);
  EXPECT_EQ(copy.GetDepth(1)->size(), 90);
  EXPECT_EQ(copy.GetDepth(1)->numberOfPreferredWidths(), 0);

  VeskDimensionsCollectionClass target(nullptr);
  auto* existing = target.CreateAndAddDepth();
  existing->setSize(90);
  d->setUnderSize(3);
  // Marks the depths for import. The depth of 90 is matched by size, so the existing object gets
  // the new undersize and no second depth appears.
  collection.ResetImportFlag(rift_Depth, true);
  collection.PastePropertiesToImport(&target, false);
  EXPECT_EQ(target.numberOfDepths(), 1);
  EXPECT_EQ(existing->underSize(), 3);
  EXPECT_EQ(target.numberOfWidths(), 0);  // widths were not marked
}

TEST_F(Dimensions, ValidationNeedsAPositiveSize) {
  VeskHeadlessMessages().clear();
  // The code set is shared, so it is cleared first to tie the code found below to this failed
  // validation.
  InputValidationCodes.Exclude(icc_TimberMaterial);
  auto* d = Depth(0);
  EXPECT_FALSE(d->Validate(true));
  EXPECT_EQ(LastMessage(), QStringLiteral("Dimension size must be set to the value greater than 0."));
  EXPECT_TRUE(InputValidationCodes.Contains(icc_TimberMaterial));
  // Emptied again so that the final count covers just the accepted size of 0.5.
  VeskHeadlessMessages().clear();
  d->setSize(0.5);
  EXPECT_TRUE(d->Validate(true));
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
}

}  // namespace
