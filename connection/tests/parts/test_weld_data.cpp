// The weld of a joint part: the weld type by name, the size check, the drawn
// profile, missing names, files and snapshots.
#include <cmath>

#include "JointPartsTestSupport.h"
#include "WeldData.h"
#include "ZoziRuvururSystemData.h"

using namespace connection_test;

// Drives one weld record through name lookup, size validation, replacement of a missing name,
// defaults, files and snapshots. A weld name is text until it is matched with the job's weld
// library: weld() gives the library entry or null, storedWeldName() the name kept in the record. A
// name that the library lacks is kept as missing data after FixUp, until a replacement is mapped
// onto it. Validation reports through the headless message list, which has to be emptied between
// checks.
class WeldDataTest : public JointPartsTest {};

TEST_F(WeldDataTest, FlatWidthOfTheDrawnProfile) {
  // sqrt(s^2 - (0.4 s)^2) = s sqrt(0.84): 5 -> sqrt(25 - 4) = 4.583,
  // 10 -> sqrt(100 - 16) = 9.165.
  const std::pair<int, double> cases[] = {{5, 4.5826}, {10, 9.1652}, {0, 0.0}};
  WeldDataClass weld(&joint);
  for (const auto& [size, width] : cases) {
    weld.setSize(size);
    // The expected widths are rounded to four decimals, so the tolerance is half a unit of the
    // last one: 9.16515 against 9.1652 differs by just under 5e-5.
    EXPECT_NEAR(weld.flatWidth(), width, 5e-5) << size;
  }
}

TEST_F(WeldDataTest, SizeWithinTheWeldTypesRange) {
  WeldDataClass weld(&joint);
  EXPECT_FALSE(weld.Validate(nullptr, nullptr, QStringLiteral("Stiffener weld - "), true));
  EXPECT_EQ(MessageTexts(), QStringList{QStringLiteral("Stiffener weld - No Weld has been selected.")});
  // The lookup ignores letter case, and weldName() then gives the library's spelling instead of
  // the text that was set.
  weld.setWeldName(QStringLiteral("e48xx sp"));
  ASSERT_TRUE(weld.weld());
  EXPECT_EQ(weld.weldName(), QStringLiteral("E48XX SP"));
  // The default library's fillet welds run from 3 to 12 mm.
  const std::pair<int, bool> cases[] = {{3, true}, {12, true}, {2, false}, {13, false}};
  // Both limits belong to the range: 3 and 12 pass, 2 and 13 are the nearest whole sizes that
  // fail.
  for (const auto& [size, pass] : cases) {
    weld.setSize(size);
    // Messages add up, so without this the "No Weld" text from above would still be there when
    // size 3 expects an empty list.
    VeskHeadlessMessages().clear();
    EXPECT_EQ(weld.Validate(nullptr, nullptr, QString(), true), pass) << size;
    EXPECT_EQ(MessageTexts(), pass ? QStringList()
                                   : QStringList{QStringLiteral(
                                         "The value for Weld size must be greater than or equal 3 and less or equal 12.")});
  }
  // The record itself records no code.
  EXPECT_TRUE(InputValidationCodes.IsEmpty());
}

TEST_F(WeldDataTest, MissingNameIsRecordedWrittenBackAndMapped) {
  WeldDataClass weld(&joint);
  // The attribute name is matched in lower case too. Restoring only brings in the text; after
  // FixUp the weld has no library link and the name is recorded as missing.
  weld.RestoreAttribute(QStringLiteral("weldname"), QStringLiteral("E70XX SP"));
  weld.FixUp();
  EXPECT_EQ(weld.weld(), nullptr);
  ASSERT_TRUE(weld.hasMissingData());
  EXPECT_EQ(weld.missingWeldData()->weldName(), QStringLiteral("E70XX SP"));
  // The unknown name is still written out, so saving a job whose library lacks the weld does not
  // lose it.
  EXPECT_EQ(AttributeValue(weld, QStringLiteral("WeldName")), QStringLiteral("E70XX SP"));

  // The flag cleared: marked and to calculate, no link changes.
  WeldDataSetClass replacement(nullptr);
  replacement.setWeldName(QStringLiteral("E48XX SP"));
  weld.ReSetModified();
  weld.ReplaceWeldData(&replacement, false);
  EXPECT_TRUE(weld.modified());
  EXPECT_EQ(weld.weld(), nullptr);

  WeldDataSetClass current(nullptr), missing(nullptr);
  missing.setWeldName(QStringLiteral("e70xx sp"));
  // The missing name given in lower case matches the recorded E70XX SP, so the weld takes the
  // replacement's E48XX SP, gains its library link and drops the missing data.
  weld.UpdateMissingWeldData(&current, &missing, &replacement);
  ASSERT_TRUE(weld.weld());
  EXPECT_EQ(weld.weldName(), QStringLiteral("E48XX SP"));
  EXPECT_FALSE(weld.hasMissingData());
  // Both calls compare the same weld with the same replacement; the flag alone turns the match
  // into a mismatch.
  EXPECT_TRUE(weld.HasSameDataForReplacement(&replacement, true));
  EXPECT_FALSE(weld.HasSameDataForReplacement(&replacement, false));
}

TEST_F(WeldDataTest, DefaultNameFromTheSettingsOrTheLibrary) {
  ZoziRuvururSystemDataClass settings(nullptr);
  WeldDataClass weld(&joint);
  weld.UpdateDefaultWeldData(&settings);
  // Fresh settings lead to the library's first weld, which has index 1.
  EXPECT_EQ(weld.storedWeldName(), job.welds->GetWeld(1)->name());
  WeldDataClass named(&joint);
  settings.setWeldName(QStringLiteral("W50X GP"));
  named.UpdateDefaultWeldData(&settings);
  EXPECT_EQ(named.storedWeldName(), QStringLiteral("W50X GP"));
  // A weld the library has stays.
  weld.UpdateDefaultWeldData(&settings);
  EXPECT_EQ(weld.storedWeldName(), job.welds->GetWeld(1)->name());
}

TEST_F(WeldDataTest, FilesAndSnapshotsKeepEveryValue) {
  FlangeWeldDataClass weld(&joint);
  EXPECT_EQ(AttributeNames(weld),
            QStringList({QStringLiteral("WeldName"), QStringLiteral("Size"), QStringLiteral("ToApply")}));
  EXPECT_EQ(AttributeValue(weld, QStringLiteral("Size")), QStringLiteral("5"));
  EXPECT_EQ(AttributeValue(weld, QStringLiteral("ToApply")), QStringLiteral("-1"));
  weld.setWeldName(QStringLiteral("W40X GP"));
  weld.setSize(8);
  // The default is -1, so a flag lost on the way would come back as true and be noticed.
  weld.setToApply(false);
  auto read = ReadBack<FlangeWeldDataClass>(weld);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->storedWeldName(), QStringLiteral("W40X GP"));
  EXPECT_EQ(read->size(), 8);
  EXPECT_FALSE(read->toApply());
  // A web weld is told apart from a flange weld when read back.
  WebWeldDataClass web(&joint);
  EXPECT_TRUE(ReadBack<WebWeldDataClass>(web));

  // The missing name is a value of its own: the snapshot has to carry "old" beside the weld's
  // actual name.
  weld.missingWeldData()->setWeldName(QStringLiteral("old"));
  auto copy = SnapshotCopy<FlangeWeldDataClass>(weld, &joint);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->weldName(), QStringLiteral("W40X GP"));
  EXPECT_EQ(copy->size(), 8);
  EXPECT_EQ(copy->missingWeldData()->weldName(), QStringLiteral("old"));

  // The target is a plain weld, not a flange weld, so the paste has to work across the two
  // classes.
  WeldDataClass target(&joint);
  weld.PastePropertiesTo(&target, true);
  target.FixUp();
  EXPECT_EQ(target.weldName(), QStringLiteral("W40X GP"));
  EXPECT_EQ(target.size(), 8);
  EXPECT_FALSE(target.toApply());
}
