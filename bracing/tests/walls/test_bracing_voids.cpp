// Bracing panels and openings on a wall: ratings, placement limits, the
// library checks, overlaps, labels and the library names they lack and their mapping onto library items.
#include <gtest/gtest.h>

#include <cmath>

#include "BracingWallFixture.h"
#include "VeskBracingFastener.h"
#include "VeskExceptions.h"

using namespace bracing_test;

namespace {

// Puts a new panel on the wall and links its type first, then sets the sizes, so the values passed
// here are the last ones written. The type may be null. The full-height flag is left to the
// caller; tests that need a panel to span the wall set it afterwards.
VeskBracingWallBracingClass* Panel(VeskBracingWallDataClass* wall, VeskBracingCommonVoidClass* type,
                                   std::int32_t length, std::int32_t height, std::int32_t x = 0) {
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->setCommonVoid(type);
  panel->setLength(length);
  panel->setHeight(height);
  panel->setPositionX(x);
  return panel;
}

}  // namespace

// Checks ratings in three stages: two panels summed on one wall, a table of full-height, axial and
// empty cases on a second wall, and the reduction for walls above 2700 mm. The axial type is
// shared by the last two stages, so its axial switch carries over from one row to the next.
TEST(BracingVoids, APanelRatesItsTypesCapacityOverItsLength) {
  WallFixture f;
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VeskBracingCommonWallBracingClass* brace = f.PanelType(QStringLiteral("Brace"), bvt_DiagonalLeft);
  VeskBracingCommonWallBracingClass* axial = f.PanelType(QStringLiteral("Strap"), bvt_DiagonalDouble);
  sheet->setBracingCapacity(1.5);
  brace->setBracingCapacity(0.8);
  axial->setBracingCapacity(10);
  axial->setAxialCapacity(true);
  VeskBracingWallDataClass* wall = f.AddWall(3600);
  // kN: 1.5 x 2400 / 1000 = 3.60 and 0.8 x 1200 / 1000 = 0.96; 4.56 on the wall.
  VeskBracingWallBracingClass* a = Panel(wall, sheet, 2400, 2400);
  VeskBracingWallBracingClass* b = Panel(wall, brace, 1200, 2400, 2400);
  // Ratings depend on this flag, not just on the sizes: in the table below a 900 sheet without it
  // is expected to carry 0 kN.
  for (VeskBracingWallBracingClass* p : {a, b}) p->setFullHeight(true);
  EXPECT_DOUBLE_EQ(sheet->bracingCapacity(), 1.5);
  EXPECT_DOUBLE_EQ(brace->bracingCapacity(), 0.8);
  EXPECT_NEAR(a->rating(), 3.60, 1e-9);
  EXPECT_NEAR(b->rating(), 0.96, 1e-9);
  EXPECT_NEAR(wall->totalRating(), 4.56, 1e-9);

  // One row of the table. The two expected figures belong together: kN is perMetre times the
  // length in metres, as in 2.9463 x 2.4 = 7.0711, and with the axial switch off 10 x 2.4 = 24.
  struct Case {
    const char* what;
    VeskBracingCommonWallBracingClass* type;
    bool axialOn, fullHeight;
    std::int32_t length, height;
    double perMetre, kN;
  };
  // Axial: cos 45 x 10 / 2.4 = 2.946 kN/m, x 2.4 = 7.071 kN. A full-height
  // panel spans the 2400 wall whatever its stored 900: still 45 degrees.
  // The library's types are rated fixed to both plates: a panel that is not
  // full height (a 900 sheet) carries nothing, axial or per metre.
  const Case cases[] = {
      {"axial 2400 x 2400", axial, true, true, 2400, 2400, 2.9463, 7.0711},
      {"axial off", axial, false, true, 2400, 2400, 10.0, 24.0},
      {"full height, stored 900", axial, true, true, 2400, 900, 2.9463, 7.0711},
      {"900 high, axial", axial, true, false, 2400, 900, 0.0, 0.0},
      {"900 high, per metre", axial, false, false, 2400, 900, 0.0, 0.0},
      {"no length", axial, true, true, 0, 2400, 0.0, 0.0},
      {"no type", nullptr, false, true, 2400, 2400, 0.0, 0.0},
  };
  // The rows use a wall of their own, 2400 long, so their panels stay apart from the two already
  // summed above.
  VeskBracingWallDataClass* tall = f.AddWall(0, 0, 2400, 0);
  for (const Case& c : cases) {
    // The switch sits on the library type, not on the panel, so it has to be set anew for each row
    // before the capacity is read.
    axial->setAxialCapacity(c.axialOn);
    VeskBracingWallBracingClass* p = Panel(tall, c.type, c.length, c.height);
    p->setFullHeight(c.fullHeight);
    EXPECT_NEAR(p->bracingCapacity(), c.perMetre, 5e-5) << c.what;
    EXPECT_NEAR(p->rating(), c.kN, 5e-5) << c.what;
    // The axial figure divides by the panel length, so the row of length 0 is where an infinity or
    // a NaN could arise; a plain 0 is expected there.
    EXPECT_TRUE(std::isfinite(p->bracingCapacity())) << c.what;
    // Takes the panel off again so that the next row starts on an empty wall; p must not be used
    // after this.
    tall->RemoveWallBracing(p);
  }

  // AS 1684.2 rates the per-metre types for walls 2700 mm high; a taller
  // wall takes 2700 / h of it: 3000 -> 0.9 (1.5 x 0.9 = 1.35 kN/m, x 2.4 =
  // 3.24 kN); 3600 -> 0.75. Lower walls keep the full 1.5; an axial type
  // is measured along its own diagonal: 10 x cos(atan(3000 / 2400)) / 2.4 =
  // 10 x 0.6247 / 2.4 = 2.6029 kN/m.
  struct Tall {
    // Height of the wall, not of the panel: the panels below are all stored 900 high and reach
    // this height through their full-height flag.
    std::int32_t height;
    VeskBracingCommonWallBracingClass* type;
    double perMetre;
  };
  // The last row of the table left the shared type with its axial switch off. Without this line
  // the 3000 axial row would be rated per metre, 10 x 0.9 = 9, instead of 2.6029 along the
  // diagonal.
  axial->setAxialCapacity(true);
  for (const Tall& c : {Tall{2400, sheet, 1.5}, Tall{2700, sheet, 1.5}, Tall{3000, sheet, 1.35},
                        Tall{3600, sheet, 1.125}, Tall{3000, axial, 2.6029}}) {
    VeskBracingWallDataClass* w = f.AddWall(0, 5000 + c.height, 2400, 5000 + c.height);
    // Both ends get the same height, so the top is level and the result does not depend on which
    // end is read.
    w->topWallEdge()->setStartHeight(c.height);
    w->topWallEdge()->setEndHeight(c.height);
    VeskBracingWallBracingClass* p = Panel(w, c.type, 2400, 900);
    p->setFullHeight(true);
    EXPECT_NEAR(p->bracingCapacity(), c.perMetre, 5e-5) << c.height;
    EXPECT_NEAR(p->rating(), c.perMetre * 2.4, 5e-5) << c.height;
  }
  // 2700 / 3000 = 0.9. For 1800 the quotient would be 1.5, but the factor stops at 1, so a low
  // wall gains nothing.
  EXPECT_DOUBLE_EQ(BracingHeightMultiplier(3000), 0.9);
  EXPECT_DOUBLE_EQ(BracingHeightMultiplier(1800), 1.0);

  // A panel created without a parent has no wall and no type to ask and must answer 0 rather than
  // fail. Panel a reports 1200 although the test sets no spacing.
  EXPECT_EQ(VeskBracingWallBracingClass(nullptr).fastenerSpacing(), 0);
  EXPECT_EQ(a->fastenerSpacing(), 1200);
}

TEST(BracingVoids, AVoidIsHeldBelowTheWallsTopAndNeverMovesBelowZero) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(2400);
  // No type is linked: the position limits come from the wall and have to hold without one.
  VeskBracingWallBracingClass* p = Panel(wall, nullptr, 1200, 900);
  // 2400 - 20 at both ends.
  p->setPositionY(3000);
  EXPECT_EQ(p->positionY(), 2380);
  // A negative Y is ignored, not raised to 0, so the 2380 from the call before stays.
  p->setPositionY(-10);
  EXPECT_EQ(p->positionY(), 2380);
  // Top 2400 at the left end and 2700 at the right: the lower, 2380.
  VeskBracingWallDataClass* raked = f.AddWall(0, 5000, 1200, 5000);
  // The end height belongs to the left end and the start height to the right one. The limit is the
  // lower of the two less 20: min(2400, 2700) - 20 = 2380.
  raked->topWallEdge()->setEndHeight(2400);
  raked->topWallEdge()->setStartHeight(2700);
  VeskBracingWallBracingClass* q = Panel(raked, nullptr, 1200, 900);
  q->setPositionY(3000);
  EXPECT_EQ(q->positionY(), 2380);
  // A negative X is refused and marks nothing.
  q->setPositionX(300);
  // The accepted move to 300 may have marked the panel, so the flag is cleared here; otherwise the
  // last check could not tell what the refused move did.
  q->ReSetModified();
  q->setPositionX(-5);
  EXPECT_EQ(q->positionX(), 300);
  EXPECT_FALSE(q->modified());
}

// The messages carry running numbers, so the order in which walls and panels are added decides the
// expected text.
TEST(BracingVoids, OutOfLimitsVoidsAreReportedByWallAndVoidNumber) {
  WallFixture f;
  VeskBracingCommonWallBracingClass* type = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  // Two walls come first so that the tested one is number 3; an index counted from 0 or a fixed 1
  // would show up in the message.
  f.AddWall(3000);
  f.AddWall(0, 1000, 3000, 1000);
  VeskBracingWallDataClass* wall = f.AddWall(0, 2000, 3000, 2000);
  // A panel within the limits, there so that the short one after it becomes bracing number 2.
  Panel(wall, type, 1200, 900);
  // 350 is under the type's least length of 450, while its height of 900 breaks no limit, so
  // exactly one message is expected.
  VeskBracingWallBracingClass* p = Panel(wall, type, 350, 900);
  QStringList errors;
  EXPECT_FALSE(p->Validate(&errors));
  EXPECT_EQ(errors, QStringList{QStringLiteral(
                        "Wall number 3 - Bracing number 2 is shorter than its type Sheet allows: Length should be >= 450 mm")});
  // Full height on a top of 2400 at the left and 3000 at the right: hmin
  // 2400 passes 400, hmax 3000 fails 2700.
  type->setHeightMaximum(2700);
  VeskBracingWallDataClass* shortWall = f.AddWall(0, 3000, 1200, 3000);
  shortWall->topWallEdge()->setEndHeight(2400);
  shortWall->topWallEdge()->setStartHeight(3000);
  // The stored height of 900 would pass. With the flag set on the next line the wall's end heights
  // are judged instead, and the 3000 end exceeds 2700.
  VeskBracingWallBracingClass* full = Panel(shortWall, type, 1200, 900);
  full->setFullHeight(true);
  // Emptied so that the comparison below sees the message of this panel alone.
  errors.clear();
  EXPECT_FALSE(full->Validate(&errors));
  EXPECT_EQ(errors, QStringList{QStringLiteral(
                        "Wall number 4 - Bracing number 1 is higher than its type Sheet allows: Height should be <= 2700 mm")});
  // Within every limit, and a void without type, pass.
  full->setFullHeight(false);
  // With the flag off the stored 900 counts again and passes. The null list shows that validating
  // works without anywhere to put messages.
  EXPECT_TRUE(full->Validate(nullptr));
  // The limits belong to the type, so even a 10 x 10 panel passes when it has none.
  EXPECT_TRUE(Panel(shortWall, nullptr, 10, 10)->Validate(nullptr));
}

TEST(BracingVoids, OverlapsCountCrossingsNotCornersThatTouch) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  // The height of 0 does not matter, because full height makes the brace span the wall. Its
  // diagonal falls from (0, 2400) to (1200, 0).
  VeskBracingWallBracingClass* brace = Panel(wall, f.PanelType(QStringLiteral("Brace"), bvt_DiagonalLeft), 1200, 0);
  brace->setFullHeight(true);
  VeskBracingWallOpeningClass* window = wall->CreateAndAddWallOpening();
  window->setCommonVoid(f.OpeningType(QStringLiteral("Window"), bvt_Window));
  window->setLength(900);
  window->setHeight(1200);
  // The brace's strip ends at (1200, 0); the window starts there.
  window->setPositionX(1200);
  // Asked from both sides, since the brace is a strip and the window a rectangle, and the answer
  // must not depend on which of them is asked.
  EXPECT_FALSE(brace->VoidOverlapping(*window));
  EXPECT_FALSE(window->VoidOverlapping(*brace));
  // Moved 300 left, the window's side crosses the brace's strip.
  window->setPositionX(900);
  // At x = 900 the diagonal is at 2400 x (1 - 900 / 1200) = 600, which lies within the window's
  // height of 1200, so its left side is crossed.
  EXPECT_TRUE(brace->VoidOverlapping(*window));
  // The window still stands at x = 900 but has no width, and a void without area overlaps nothing.
  window->setLength(0);
  EXPECT_FALSE(brace->VoidOverlapping(*window));
}

TEST(BracingVoids, LabelsNumberVoidWallAndKind) {
  WallFixture f;
  VeskBracingWallDataClass* wall = nullptr;
  // Walls are numbered in the order they are added, so the pointer left after the loop is wall 12.
  for (int i = 0; i < 12; ++i) wall = f.AddWall(0, float(i) * 1000, 3000, float(i) * 1000);
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  // Both voids get the same number, so their labels can differ only by the part for the kind, 1
  // for a panel and 2 for an opening.
  panel->setNumber(5);
  opening->setNumber(5);
  // 5 + 12 x 1000 + kind x 100000.
  EXPECT_EQ(panel->labelNumber(), 112005);
  EXPECT_EQ(opening->labelNumber(), 212005);
  // Without a wall there is no wall number to build a label from, and the result is 0.
  EXPECT_EQ(VeskBracingWallBracingClass(nullptr).labelNumber(), 0);
}

TEST(BracingVoids, NamesTheLibraryLacksAreKeptAsMissingData) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  // Stands in for reading a file: the name is only stored here, and FixUp later looks it up in the
  // library. A name that is not found there moves to the missing data, so the missing data can be
  // read only after FixUp.
  panel->RestoreAttribute(QStringLiteral("CommonVoidName"), QStringLiteral("Old sheet"));
  VeskBracingWallOpeningClass* opening = wall->CreateAndAddWallOpening();
  opening->RestoreAttribute(QStringLiteral("CommonVoidName"), QStringLiteral("Old door"));
  panel->FixUp();
  opening->FixUp();
  EXPECT_TRUE(panel->hasMissingVoidData());
  EXPECT_EQ(panel->missingData()->commonVoidName(), QStringLiteral("Old sheet"));
  EXPECT_EQ(opening->missingData()->commonVoidName(), QStringLiteral("Old door"));
  // Without its type an opening reads as a left diagonal, a bracing kind.
  EXPECT_EQ(opening->bracingVoidType(), bvt_DiagonalLeft);
  EXPECT_TRUE(opening->isBracing());
  // No fastener group: a panel records "not defined", an opening nothing.
  EXPECT_EQ(panel->missingData()->fastenerGroupName(), QStringLiteral("not defined"));
  EXPECT_TRUE(panel->hasMissingFastenerData());
  EXPECT_TRUE(opening->missingData()->fastenerGroupName().isEmpty());
  EXPECT_FALSE(opening->hasMissingFastenerData());
  // A type linked clears its missing name.
  panel->setCommonVoid(f.PanelType(QStringLiteral("New sheet"), bvt_Playwood));
  EXPECT_FALSE(panel->hasMissingVoidData());
  // Once a type is linked the name is that of the type, and the one from the file is no longer
  // used.
  EXPECT_EQ(panel->commonVoidName(), QStringLiteral("New sheet"));
}

// Follows the names through three saves: missing from the library, linked to library items, and
// cleared. StoreSaveData must run before each look at voidData, because that record is what it
// fills.
TEST(BracingVoids, ASaveKeepsTheNamesTheLibraryLacksAndDropsTheOnesTheUserCleared) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->RestoreAttribute(QStringLiteral("CommonVoidName"), QStringLiteral("Old sheet"));
  panel->RestoreAttribute(QStringLiteral("FastenerGroupName"), QStringLiteral("Old rods"));
  panel->RestoreAttribute(QStringLiteral("FastenerName"), QStringLiteral("M12"));
  panel->FixUp();
  // The file written now still names them, for a library that has them.
  panel->StoreSaveData();
  EXPECT_EQ(panel->voidData.CommonVoidName.ToString(), QStringLiteral("Old sheet"));
  EXPECT_EQ(panel->voidData.FastenerGroupName.ToString(), QStringLiteral("Old rods"));
  EXPECT_EQ(panel->voidData.FastenerName.ToString(), QStringLiteral("M12"));
  VeskBracingFastenerGroupClass* group = f.model.library.CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Rods"));
  // The group's one fastener. Linking a group also picks its first fastener, which is why M16 is
  // saved without the test ever setting a fastener on the panel.
  group->CreateAndAddFastener()->setName(QStringLiteral("M16"));
  panel->setCommonVoid(f.PanelType(QStringLiteral("Sheet"), bvt_Playwood));
  panel->setFastenerGroup(group);
  panel->StoreSaveData();
  EXPECT_EQ(panel->voidData.FastenerName.ToString(), QStringLiteral("M16"));
  // Clearing the links must leave the names empty. The old missing names went when the new items
  // were linked, so "Old sheet" or "M12" must not come back into the save.
  panel->setFastenerGroup(nullptr);
  panel->setCommonVoid(nullptr);
  panel->StoreSaveData();
  EXPECT_TRUE(panel->voidData.CommonVoidName.ToString().isEmpty());
  EXPECT_TRUE(panel->voidData.FastenerGroupName.ToString().isEmpty());
  EXPECT_TRUE(panel->voidData.FastenerName.ToString().isEmpty());
}

TEST(BracingVoids, AReplacementMatchesTheGroupExactlyAndTheFastenerInAnyCase) {
  WallFixture f;
  VeskBracingFastenerGroupClass* group = f.model.library.CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("G"));
  VeskBracingFastenerClass* f1 = group->CreateAndAddFastener();
  f1->setName(QStringLiteral("f1"));
  VeskBracingFastenerGroupClass* other = f.model.library.CreateAndAddFastenerGroup();
  other->setName(QStringLiteral("H"));
  other->CreateAndAddFastener()->setName(QStringLiteral("h1"));
  VeskBracingWallBracingClass* panel = f.AddWall(3000)->CreateAndAddWallBracing();
  panel->setFastenerGroup(group);
  // Setting the group has already chosen its first fastener; the comparisons below rely on that.
  ASSERT_EQ(panel->fastener(), f1);
  // The third flag selects the fastener and the second, used in the replacement below, the group.
  const ReplaceVoidDataRecord fastenerOnly{false, false, true};
  VoidDataSetClass set(nullptr);
  set.setFastenerGroupName(QStringLiteral("G"));
  set.setFastenerName(QStringLiteral("F1"));
  // "F1" finds the fastener "f1", while the group name "G" is the same to the letter. The next
  // check changes just the group to "g", and the match is lost.
  EXPECT_TRUE(panel->HasSameDataForReplacement(set, vds_Fastener, fastenerOnly));
  set.setFastenerGroupName(QStringLiteral("g"));
  EXPECT_FALSE(panel->HasSameDataForReplacement(set, vds_Fastener, fastenerOnly));
  EXPECT_FALSE(panel->HasSameDataForReplacement(set, vds_CommonVoid, fastenerOnly));
  // Replacing the group picks its first fastener.
  set.setFastenerGroupName(QStringLiteral("G"));
  VoidDataSetClass to(nullptr);
  to.setFastenerGroupName(QStringLiteral("H"));
  // The target set names no fastener and the flags ask for the group alone. The old f1 does not
  // belong to H, so the panel has to end up on one of H's own fasteners.
  panel->ReplaceVoidData(set, to, vds_Fastener, ReplaceVoidDataRecord{false, true, false});
  EXPECT_EQ(panel->fastenerGroup(), other);
  EXPECT_EQ(panel->fastener()->name(), QStringLiteral("h1"));
}

TEST(BracingVoids, MissingNamesMapOntoLibraryItemsOnlyWhereTheyMatch) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  // Builds a panel whose three names are unknown. The library has no types or fastener groups yet
  // when this is called, so FixUp files all three as missing.
  auto lacking = [&](const QString& type, const QString& group, const QString& fastener) {
    VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
    panel->RestoreAttribute(QStringLiteral("CommonVoidName"), type);
    panel->RestoreAttribute(QStringLiteral("FastenerGroupName"), group);
    panel->RestoreAttribute(QStringLiteral("FastenerName"), fastener);
    panel->FixUp();
    return panel;
  };
  VeskBracingWallBracingClass* a = lacking(QStringLiteral("Old sheet"), QStringLiteral("OG"), QStringLiteral("of"));
  VeskBracingWallBracingClass* b = lacking(QStringLiteral("OLD SHEET"), QStringLiteral("og"), QStringLiteral("OF"));
  VeskBracingWallBracingClass* c = lacking(QStringLiteral("Other"), QStringLiteral("OG"), QStringLiteral("x"));
  // "Apply to all" reaches the voids whose missing names match, case ignored.
  EXPECT_TRUE(a->HasSameMissingData(*b, vds_CommonVoid));
  // The type names differ here. In the fastener check below the group is "OG" for both, and the
  // fastener "x" against "of" is enough to tell them apart.
  EXPECT_FALSE(a->HasSameMissingData(*c, vds_CommonVoid));
  EXPECT_TRUE(a->HasSameMissingData(*b, vds_Fastener));
  EXPECT_FALSE(a->HasSameMissingData(*c, vds_Fastener));
  // No label name was restored on either panel; two empty missing names do not count as the same
  // missing data.
  EXPECT_FALSE(a->HasSameMissingData(*b, vds_VoidLabel));

  // Added after the panels went through FixUp, so they are still unlinked and just the update
  // below can connect them.
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  VoidDataSetClass missing(nullptr), current(nullptr), picked(nullptr);
  missing.setCommonVoidName(QStringLiteral("old sheet"));
  picked.setCommonVoidName(QStringLiteral("Sheet"));
  // Every panel is offered the same mapping and decides for itself: a and b match "old sheet" in
  // any case and take the picked type, while c, missing "Other", is passed over.
  for (VeskBracingWallBracingClass* v : {a, b, c}) v->UpdateMissingVoidData(current, missing, vds_CommonVoid, picked);
  EXPECT_EQ(a->commonVoid(), sheet);
  EXPECT_EQ(b->commonVoid(), sheet);
  EXPECT_FALSE(a->hasMissingVoidData());
  EXPECT_EQ(c->commonVoid(), nullptr);
  EXPECT_TRUE(c->hasMissingVoidData());
  // Both now linked to one type with no missing name: no longer "same missing".
  EXPECT_FALSE(a->HasSameMissingData(*b, vds_CommonVoid));

  // A group the library lacks: the link goes, the missing name stays.
  VoidDataSetClass missingFastener(nullptr), absentGroup(nullptr);
  missingFastener.setFastenerGroupName(QStringLiteral("OG"));
  missingFastener.setFastenerName(QStringLiteral("of"));
  absentGroup.setFastenerGroupName(QStringLiteral("Nowhere"));
  absentGroup.setFastenerName(QStringLiteral("n1"));
  // The missing set matches a, so the mapping is tried, but "Nowhere" is not in the library.
  // Keeping "OG" as missing lets a later mapping still find this panel.
  a->UpdateMissingVoidData(current, missingFastener, vds_Fastener, absentGroup);
  EXPECT_EQ(a->fastenerGroup(), nullptr);
  EXPECT_EQ(a->missingData()->fastenerGroupName(), QStringLiteral("OG"));

  // Group and fastener found: both links set (the second fastener, not the
  // group's first) and both missing names cleared.
  VeskBracingFastenerGroupClass* group = f.model.library.CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("G"));
  group->CreateAndAddFastener()->setName(QStringLiteral("f1"));
  VeskBracingFastenerClass* f2 = group->CreateAndAddFastener();
  f2->setName(QStringLiteral("f2"));
  VoidDataSetClass toG(nullptr);
  // Both names are in the other case from the library's. Here the group is found as "G" all the
  // same, unlike HasSameDataForReplacement, which wants the group name exact.
  toG.setFastenerGroupName(QStringLiteral("g"));
  toG.setFastenerName(QStringLiteral("F2"));
  b->UpdateMissingVoidData(current, missingFastener, vds_Fastener, toG);
  EXPECT_EQ(b->fastenerGroup(), group);
  EXPECT_EQ(b->fastener(), f2);
  EXPECT_FALSE(b->hasMissingFastenerData());
  // c's fastener name differs from the missing set: untouched.
  c->UpdateMissingVoidData(current, missingFastener, vds_Fastener, toG);
  EXPECT_EQ(c->fastenerGroup(), nullptr);
  EXPECT_TRUE(c->hasMissingFastenerData());
}

// First a round trip through XML, then a binary stream whose record size has been altered, which
// reading must refuse.
TEST(BracingVoids, PanelsAndOpeningsRoundTripAndRefuseRecordsOfAnotherSize) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(3000);
  VeskBracingWallBracingClass* panel = Panel(wall, f.PanelType(QStringLiteral("Sheet"), bvt_Playwood), 1200, 900, 300);
  panel->setFullHeight(true);
  panel->setLocked(true);
  // Set so that its absence from the XML below means it is not written, rather than merely being
  // empty.
  panel->setTieDownForce(4.5);
  QString text;
  auto back = ThroughXML<VeskBracingWallBracingClass>(*panel, &text);
  ASSERT_TRUE(back);
  // Entries ending in "=" check just that the attribute is there; the others fix its value too.
  // Flags are written in two forms, \"-1\" or \"0\" and \"True\", and files depend on which
  // attribute uses which.
  for (const char* attribute : {"SaveNumber=", "Length=\"1200\"", "Height=\"900\"", "PositionX=\"300\"", "PositionY=",
                                "FastenerGroupName=", "FastenerName=", "VoidLabelName=", "CommonVoidName=\"Sheet\"",
                                "Locked=\"-1\"", "FrontPosition=\"True\"", "FullHeight=\"-1\"", "InsideWall=\"0\""})
    EXPECT_TRUE(text.contains(QLatin1String(attribute))) << attribute;
  EXPECT_FALSE(text.contains(QLatin1String("TieDownForce")));
  EXPECT_EQ(back->length(), 1200);
  EXPECT_EQ(back->positionX(), 300);
  EXPECT_TRUE(back->fullHeight());
  EXPECT_TRUE(back->locked());
  EXPECT_EQ(back->commonVoidName(), QStringLiteral("Sheet"));

  VeskMemoryStream s;
  panel->SaveIt(s);
  QByteArray bytes = s.data();
  // The panel's save record is the last thing in the stream and begins with its own size, so
  // stepping back by the record's length lands on that size. This holds only while nothing is
  // written after the record.
  auto* size = reinterpret_cast<std::int32_t*>(bytes.data() + bytes.size() - sizeof(VeskBracingWallBracingSaveDataType));
  *size -= 4;
  VeskMemoryStream damaged(bytes);
  try {
    // Has to throw; a normal return reaches FAIL. The exception's message names the class whose
    // record did not fit.
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    FAIL();
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), "VeskBracingWallBracingClass");
  }
}

TEST(BracingVoids, ANewVoidTakesItsTypesSizesAndSideAndHugeValuesStayInRange) {
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(6000);
  VeskBracingCommonWallBracingClass* sheet = f.PanelType(QStringLiteral("Sheet"), bvt_Playwood);
  // Turned off on the type because a panel otherwise comes up in front, as the round trip above
  // shows; a false on the panel can then only have come from its type.
  sheet->setFrontPosition(false);
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->setCommonVoid(sheet);
  // Must follow setCommonVoid, since the name, sizes and side are taken from the linked type.
  panel->SetInitialData();
  // SetDefaults: 450 long, a panel at the wall height 2400, a door 900 high.
  EXPECT_EQ(panel->name(), QStringLiteral("Sheet"));
  EXPECT_EQ(panel->length(), 450);
  EXPECT_EQ(panel->height(), 2400);
  EXPECT_FALSE(panel->frontPosition());
  EXPECT_TRUE(panel->fullHeight());
  VeskBracingWallOpeningClass* door = wall->CreateAndAddWallOpening();
  door->setCommonVoid(f.OpeningType(QStringLiteral("Door"), bvt_Door));
  door->SetInitialData();
  EXPECT_EQ(door->height(), 900);
  EXPECT_EQ(door->numberOfStudRules(), 4);
  EXPECT_FALSE(door->isBracing());
  // Sizes from a file at the ends of the integers neither wrap nor fail.
  panel->RestoreAttribute(QStringLiteral("PositionX"), QStringLiteral("2147483000"));
  panel->RestoreAttribute(QStringLiteral("Length"), QStringLiteral("2147483000"));
  // The sum 2147483000 + 2147483000 = 4294966000 is beyond 32 bits and would wrap to -1296,
  // putting the right edge left of the wall. It is held at the largest integer instead.
  EXPECT_EQ(panel->right(), INT32_MAX);
  // The panel starts far to the right of the door, so a wrapped right edge must not make the two
  // seem to meet.
  EXPECT_FALSE(panel->VoidOverlapping(*door));
  EXPECT_TRUE(std::isfinite(panel->rating()));
}
