// The bracing repair frames' presenter on the small bracing plan of the
// tests: walls missing their definitions, panels and openings missing
// their library types, fastener groups with their fasteners, in update and
// in replace mode.
#include "BracingRepairTestSupport.h"
#include "VeskBracingFastener.h"

namespace {

using namespace bracing_repair_test;

using BracingUpdatePresenterTest = BracingRepairFixture;

// Nothing is made faulty first, so the fixture's plan must start with a definition on every wall.
// In this empty state the counts still read "0" with the plural noun, the caption falls back to
// "No walls", the list is disabled and the edit is hidden.
TEST_F(BracingUpdatePresenterTest, NoWallMissingItsDefinitionListsNothingAndCannotUpdate) {
  auto p = Presenter(WallDefinitionUpdateDescriptor(), false);
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty walls in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No walls"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("0 walls to be updated"));
  EXPECT_TRUE(p->itemCaptions().isEmpty());
  EXPECT_FALSE(p->list(BP::lvItem).enabled);
  EXPECT_FALSE(p->edit(BP::lvItem).visible);
  EXPECT_FALSE(p->applyToAllEnabled());
  EXPECT_FALSE(p->canUpdate());
}

// Follows one repair from the missing name through the choice and Update to the next wall. The
// second argument of Presenter picks the mode: false updates missing data, true replaces data that
// is present.
TEST_F(BracingUpdatePresenterTest, OneWallMissingItsDefinitionIsRepairedAndTheChoiceRemembered) {
  MissDefinition(east, QStringLiteral("Timber frame"));
  auto p = Presenter(WallDefinitionUpdateDescriptor(), false);
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty wall in current job"));
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral(" Wall2")});
  EXPECT_EQ(p->currentCaption(), QStringLiteral(" Wall2"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 wall to be updated"));
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all walls with same missing data"));
  const BP::Edit& name = p->edit(BP::lvItem);
  EXPECT_EQ(name.text, QStringLiteral("Timber frame"));
  EXPECT_TRUE(name.missing);
  EXPECT_EQ(name.caption, QStringLiteral("Missing wall definition name"));
  EXPECT_EQ(p->list(BP::lvItem).names, (QStringList{"Brick", "Stud"}));
  // With nothing preselected there is nothing to apply, which is why canUpdate stays false until
  // Choose runs.
  EXPECT_EQ(p->list(BP::lvItem).selected, -1) << "no name starts with a T";
  EXPECT_TRUE(p->list(BP::lvItem).enabled);
  EXPECT_FALSE(p->canUpdate());
  Choose(*p, BP::lvItem, "Stud");
  EXPECT_TRUE(p->canUpdate());
  // Called with false, the lookup can come back empty, so an entry here proves that Choose wrote
  // it. The name is spelt in other letter cases on purpose: "timber FRAME" must find the entry for
  // "Timber frame".
  MatchMissingClass* entry = library()->FindMatchMissingData(QStringLiteral("timber FRAME"), false);
  ASSERT_TRUE(entry) << "the choice is written at once, before Update";
  EXPECT_EQ(entry->replName(), QStringLiteral("Stud"));
  p->Update();
  EXPECT_EQ(east->wallDefinition(), stud);
  // The wall must have both its new definition and its missing mark cleared. If the mark stayed,
  // the count would still name the wall as faulty.
  EXPECT_FALSE(east->hasMissingDefinitionData());
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty walls in current job"));
  EXPECT_FALSE(bracing->hasMissingWallDefinition());
  // The next wall missing that name is offered the remembered choice.
  MissDefinition(west, QStringLiteral("TIMBER FRAME"));
  // Update brought the counts up to date itself, but west was changed behind the presenter's back,
  // hence the explicit Refresh. "Stud" can only come from the remembered entry, as no library name
  // starts like "TIMBER FRAME".
  p->Refresh();
  EXPECT_EQ(p->list(BP::lvItem).text(), QStringLiteral("Stud"));
  EXPECT_TRUE(p->canUpdate());
}

// The first wall listed sets the name to compare with: west misses "Block", east "block" and south
// "Timber", so two of the three faulty walls form one group.
TEST_F(BracingUpdatePresenterTest, ApplyToAllRepairsTheWallsMissingTheSameNameOnly) {
  MissDefinition(west, QStringLiteral("Block"));
  MissDefinition(east, QStringLiteral("block"));
  MissDefinition(south, QStringLiteral("Timber"));
  auto p = Presenter(WallDefinitionUpdateDescriptor(), false);
  EXPECT_EQ(p->countText(), QStringLiteral("3 faulty walls in current job"));
  EXPECT_EQ(p->sameCaptions(), (QStringList{" Wall1", " Wall2"})) << "names compared ignoring case";
  EXPECT_EQ(p->list(BP::lvItem).text(), QStringLiteral("Brick")) << "nearest name by its first letter";
  // Switched off, the count narrows from the two matching walls to the current one. It has to be
  // switched on again before Update, or east would keep its missing name.
  p->SetApplyToAll(false);
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 wall to be updated"));
  p->SetApplyToAll(true);
  p->Update();
  EXPECT_EQ(west->wallDefinition(), brick);
  EXPECT_EQ(east->wallDefinition(), brick);
  EXPECT_TRUE(south->hasMissingDefinitionData());
  // Update rebuilds the item list, so the two repaired walls drop out and the wall with the other
  // name is left.
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral(" Wall3")});
}

// Two numberings meet here. The item list counts a panel's place within its wall, so the second
// panel of Wall 3 reads "bracing2", while the current caption shows the panel's own number.
TEST_F(BracingUpdatePresenterTest, VoidCaptionsCountThePanelInItsWallAndShowItsOwnNumber) {
  VeskBracingWallBracingClass* second = south->CreateAndAddWallBracing();
  second->setCommonVoid(sheet);
  // Runs after the new panel is added, so that the panel has its number by the time the captions
  // read it.
  Renumber();
  MissVoidType(second, QStringLiteral("Ply 7mm"));
  // This opening is faulty at the same time as the panel, yet the bracing presenter below counts
  // one item: the descriptor's flag selects panels with true and openings with false.
  MissVoidType(north->GetWallOpening(1), QStringLiteral("Garage door"));
  auto p = Presenter(VoidUpdateDescriptor(true), false);
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty bracing in current job"));
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("Wall 3 - ( bracing2)")});
  // The number is read from the panel rather than written out, because it need not equal the
  // panel's place in its wall.
  EXPECT_EQ(p->currentCaption(), QStringLiteral("Wall 3 - (bracing ") + QString::number(second->number()) + ")");
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 bracing to be updated"));
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all bracings with same missing data"));
  EXPECT_EQ(p->edit(BP::lvItem).caption, QStringLiteral("Missing bracing name"));
  EXPECT_EQ(p->list(BP::lvItem).label, QStringLiteral("Bracing names"));
  EXPECT_EQ(p->list(BP::lvItem).names, (QStringList{"Diagonal", "Sheet"})) << "the library's panel types only";
  Choose(*p, BP::lvItem, "Sheet");
  p->Update();
  EXPECT_EQ(second->commonVoid(), sheet);
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty bracings in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No bracings"));

  // A second presenter on the same plan. The opening is still listed, which shows that repairing
  // the panel did not touch it, and the names on offer are now the opening types.
  auto openings = Presenter(VoidUpdateDescriptor(false), false);
  EXPECT_EQ(openings->itemCaptions(), QStringList{QStringLiteral("Wall 4 - ( opening1)")});
  EXPECT_EQ(openings->edit(BP::lvItem).text, QStringLiteral("Garage door"));
  EXPECT_EQ(openings->list(BP::lvItem).names, QStringList{QStringLiteral("Door")});
  auto replace = Presenter(VoidUpdateDescriptor(true), true);
  // Replace mode lists panels whether or not something is missing: one each in west, east and
  // south plus the one added above make four. The caption loses the word "Missing" accordingly.
  EXPECT_EQ(replace->countText(), QStringLiteral("4 bracings in current job"));
  EXPECT_EQ(replace->edit(BP::lvItem).caption, QStringLiteral("Bracing name"));
}

// The apply-fastener flag decides whether a wall's missing fastener names count as a fault. North
// keeps its missing names while the flag goes off and on again, and update mode follows the flag.
TEST_F(BracingUpdatePresenterTest, AWallWithoutItsOwnFastenerIsListedOnlyInReplaceMode) {
  for (VeskBracingWallDataClass* w : {west, east, south, north}) w->setApplyFastener(true);
  // These three walls get a full group and fastener, leaving north as the one wall that can be
  // faulty.
  for (VeskBracingWallDataClass* w : {west, east, south}) {
    w->setFastenerGroup(group);
    w->setFastener(rod);
  }
  MissWallFastener(north, QStringLiteral("Bolts"), QStringLiteral("M10"));
  north->setApplyFastener(false);
  // Guards the next check: the missing mark must survive switching the flag off, otherwise a count
  // of zero would merely mean that the mark was gone.
  ASSERT_TRUE(north->missingData()->IsSetFor(wds_Fastener));
  auto update = Presenter(WallFastenerUpdateDescriptor(), false);
  EXPECT_EQ(update->countText(), QStringLiteral("0 faulty walls in current job"));
  auto replace = Presenter(WallFastenerUpdateDescriptor(), true);
  // Replace mode takes in all four walls, north included, although north does not apply its
  // fastener.
  EXPECT_EQ(replace->countText(), QStringLiteral("4 walls in current job"));
  EXPECT_TRUE(replace->itemCaptions().contains(QStringLiteral(" Wall4")));
  // Applying its fastener again, the wall misses its names once more.
  north->setApplyFastener(true);
  // The presenter gathered its items while the flag was off, so it has to read the plan again to
  // find north.
  update->Refresh();
  EXPECT_EQ(update->itemCaptions(), QStringList{QStringLiteral(" Wall4")});
  EXPECT_EQ(update->edit(BP::lvItem).caption, QStringLiteral("Missing wall fastener group name"));
  EXPECT_EQ(update->edit(BP::lvFastener).caption, QStringLiteral("Missing wall fastener name"));
  EXPECT_EQ(update->edit(BP::lvFastener).text, QStringLiteral("M10"));
}

// In replace mode the tick is the gate: until it is set the list is disabled, though it already
// shows the present name, and Update is not possible.
TEST_F(BracingUpdatePresenterTest, ReplaceModeSwapsADefinitionOnlyOnceItsBoxIsChecked) {
  // A name that differs in letter case only is the same name.
  library()->CreateAndAddWallDefinition()->setName(QStringLiteral("BRICK"));
  auto p = Presenter(WallDefinitionUpdateDescriptor(), true);
  EXPECT_EQ(p->countText(), QStringLiteral("4 walls in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral(" Wall1"));
  EXPECT_EQ(p->edit(BP::lvItem).text, QStringLiteral("Brick"));
  EXPECT_FALSE(p->edit(BP::lvItem).missing);
  EXPECT_EQ(p->edit(BP::lvItem).caption, QStringLiteral("Wall definition name"));
  EXPECT_TRUE(p->tick(BP::lvItem).visible);
  EXPECT_FALSE(p->tick(BP::lvItem).checked);
  EXPECT_FALSE(p->list(BP::lvItem).enabled);
  EXPECT_EQ(p->list(BP::lvItem).text(), QStringLiteral("Brick"));
  EXPECT_FALSE(p->canUpdate());
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 wall to be updated")) << "no flag set: only the wall itself";

  p->SetReplaceTick(BP::lvItem, true);
  EXPECT_TRUE(p->list(BP::lvItem).enabled);
  EXPECT_TRUE(p->replaceFlags().item);
  // North is left out because its definition is not Brick, so setting the flag widens the match
  // from one wall to three.
  EXPECT_EQ(p->sameCaptions(), (QStringList{" Wall1", " Wall2", " Wall3"})) << "every Brick wall";
  // "BRICK" is a separate definition in the library, but names are compared ignoring case, so
  // choosing it counts as no change and Update stays off.
  for (const char* same : {"Brick", "BRICK"}) {
    Choose(*p, BP::lvItem, same);
    EXPECT_FALSE(p->canUpdate()) << same << " is the definition the wall has";
  }
  Choose(*p, BP::lvItem, "Stud");
  EXPECT_TRUE(p->canUpdate());
  // In update mode the same Choose would have written an entry for the missing name at once. Here
  // the name is present, so the lookup must stay empty.
  EXPECT_FALSE(library()->FindMatchMissingData(QStringLiteral("Brick"), false))
      << "a replacement of a present name is not remembered as a repair";
  // Clearing the tick withdraws the offer even though "Stud" was chosen a moment ago. That is why
  // the choice is made again after the tick is set once more.
  p->SetReplaceTick(BP::lvItem, false);
  EXPECT_FALSE(p->replaceFlags().item);
  EXPECT_FALSE(p->list(BP::lvItem).enabled);
  EXPECT_FALSE(p->canUpdate());

  p->SetReplaceTick(BP::lvItem, true);
  Choose(*p, BP::lvItem, "Stud");
  p->Update();
  // The three Brick walls were swapped and north already had Stud, so all four now agree.
  for (VeskBracingWallDataClass* w : {west, east, south, north}) EXPECT_EQ(w->wallDefinition(), stud);
  EXPECT_TRUE(p->tick(BP::lvItem).checked) << "the choice of flags stays from item to item";
}

// A null definition together with an empty missing name is a wall that neither has nor misses a
// definition. Replace mode still lists it, since it lists all walls.
TEST_F(BracingUpdatePresenterTest, ReplaceModeListsAWallWithoutDefinitionButLeavesIt) {
  west->setWallDefinition(nullptr);
  west->missingData()->setWallDefinitionName(QString());
  auto p = Presenter(WallDefinitionUpdateDescriptor(), true);
  ASSERT_EQ(p->currentCaption(), QStringLiteral(" Wall1"));
  EXPECT_TRUE(p->edit(BP::lvItem).text.isEmpty());
  p->SetReplaceTick(BP::lvItem, true);
  Choose(*p, BP::lvItem, "Stud");
  // canUpdate compares texts, here "Stud" against "", and does not ask whether there is a
  // definition to replace. Update then finds none and leaves the wall as it was.
  EXPECT_TRUE(p->canUpdate()) << "the list's text differs from the empty box";
  p->SetApplyToAll(false);
  p->Update();
  EXPECT_FALSE(west->wallDefinition()) << "its current set names no definition to replace";
}

// The two levels are the group and the fastener within it. Changing the group forces a new
// fastener, so the group's tick sets and locks the fastener's tick, and clearing it clears both.
TEST_F(BracingUpdatePresenterTest, FastenerReplaceTicksGoTogetherFromTheGroup) {
  auto p = Presenter(VoidFastenerUpdateDescriptor(true), true);
  ASSERT_EQ(p->levels(), 2);
  EXPECT_EQ(p->edit(BP::lvItem).text, QStringLiteral("Rods"));
  EXPECT_EQ(p->edit(BP::lvFastener).text, QStringLiteral("M12 rod"));
  EXPECT_EQ(p->edit(BP::lvItem).caption, QStringLiteral("Bracing fastener group name"));
  EXPECT_EQ(p->list(BP::lvItem).label, QStringLiteral("Fastener group names"));
  EXPECT_TRUE(p->tick(BP::lvItem).enabled);
  EXPECT_TRUE(p->tick(BP::lvFastener).enabled);
  p->SetReplaceTick(BP::lvItem, true);
  EXPECT_TRUE(p->tick(BP::lvFastener).checked);
  EXPECT_FALSE(p->tick(BP::lvFastener).enabled);
  EXPECT_TRUE(p->list(BP::lvItem).enabled);
  EXPECT_TRUE(p->list(BP::lvFastener).enabled);
  p->SetReplaceTick(BP::lvItem, false);
  EXPECT_FALSE(p->tick(BP::lvFastener).checked);

  // The fastener's tick alone keeps the group: the group list stays disabled and the fastener is
  // chosen from the present group, Rods.
  p->SetReplaceTick(BP::lvFastener, true);
  EXPECT_FALSE(p->list(BP::lvItem).enabled);
  EXPECT_TRUE(p->list(BP::lvFastener).enabled);
  // The list still shows the present fastener "M12 rod", so there is nothing to change until
  // another one is chosen.
  EXPECT_FALSE(p->canUpdate());
  Choose(*p, BP::lvFastener, "M16 rod");
  EXPECT_TRUE(p->canUpdate());
  EXPECT_EQ(p->sameCountText(), QStringLiteral("3 bracings to be updated"));
  p->Update();
  for (VeskBracingWallDataClass* w : {west, east, south}) {
    // Both levels are checked, because a swap of the fastener must leave the group link as it was.
    EXPECT_EQ(w->GetWallBracing(1)->fastenerGroup(), group);
    EXPECT_EQ(w->GetWallBracing(1)->fastener(), m16);
  }
}

TEST_F(BracingUpdatePresenterTest, AMissingGroupPreselectsTheRememberedGroupAndFastener) {
  MissVoidFastener(east->GetWallBracing(1), QStringLiteral("Bolts"), QStringLiteral("M10"));
  // Called with true, the lookup is expected to give an entry to fill in, so its result is used
  // without a check. Fastener matches hang below their group's entry.
  MatchMissingfastenerGroupClass* entry = library()->FindMatchMissingFastenerData(QStringLiteral("Bolts"), true);
  entry->setReplName(QStringLiteral("Rods"));
  // Without the remembered fastener, "M10" would take "M12 rod" by prefix.
  entry->FindMatchMissingFastener(QStringLiteral("m10"), true)->setReplName(QStringLiteral("M16 rod"));
  // Built after the entries are filled in, because the preselection is read from them. "Bolts"
  // shares no first letter with "Rods", so the group too can only come from its entry.
  auto p = Presenter(VoidFastenerUpdateDescriptor(true), false);
  ASSERT_EQ(p->itemCaptions(), QStringList{QStringLiteral("Wall 2 - ( bracing1)")});
  EXPECT_TRUE(p->edit(BP::lvItem).missing);
  EXPECT_EQ(p->edit(BP::lvItem).caption, QStringLiteral("Missing bracing fastener group name"));
  EXPECT_EQ(p->list(BP::lvItem).text(), QStringLiteral("Rods"));
  EXPECT_EQ(p->list(BP::lvFastener).text(), QStringLiteral("M16 rod"));
  EXPECT_TRUE(p->canUpdate());
  // Nothing was chosen by hand: the preselected pair alone is enough for Update to link both the
  // group and the fastener.
  p->Update();
  EXPECT_EQ(east->GetWallBracing(1)->fastenerGroup(), group);
  EXPECT_EQ(east->GetWallBracing(1)->fastener(), m16);
  EXPECT_FALSE(bracing->hasMissingWallBracingFastenerData());
}

// A group the shown name points at nowhere: the last item's fasteners
// must not stay on offer under no group.
TEST_F(BracingUpdatePresenterTest, WithNoGroupChosenTheFastenerListIsEmpty) {
  // The two names are picked for their first letters: "Rod set" leads to "Rods" and fills the
  // fastener list, while "Zinc ties" leads to no group.
  MissVoidFastener(west->GetWallBracing(1), QStringLiteral("Rod set"), QStringLiteral("M12"));
  MissVoidFastener(east->GetWallBracing(1), QStringLiteral("Zinc ties"), QStringLiteral("Z1"));
  auto p = Presenter(VoidFastenerUpdateDescriptor(true), false);
  ASSERT_EQ(p->itemCaptions().size(), 2);
  EXPECT_EQ(p->list(BP::lvItem).text(), QStringLiteral("Rods"));
  EXPECT_EQ(p->list(BP::lvFastener).names, (QStringList{"M12 rod", "M16 rod"}));
  // Items count from 0, so this moves from west's panel to east's, from an item with a group
  // preselected to one without.
  p->SelectItem(1);
  EXPECT_EQ(p->list(BP::lvItem).selected, -1);
  EXPECT_TRUE(p->list(BP::lvFastener).names.isEmpty());
  EXPECT_FALSE(p->canUpdate());
  Choose(*p, BP::lvItem, "Rods");
  // Choosing a group fills the fastener list again, so the group has to come first and the
  // fastener second.
  EXPECT_EQ(p->list(BP::lvFastener).names, (QStringList{"M12 rod", "M16 rod"}));
  Choose(*p, BP::lvFastener, "M16 rod");
  EXPECT_TRUE(p->canUpdate());
  // Both choices are remembered before any Update, the fastener's inside the group's entry. The
  // lower-case name again checks that letter case is ignored.
  MatchMissingfastenerGroupClass* entry = library()->FindMatchMissingFastenerData(QStringLiteral("zinc ties"), false);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->replName(), QStringLiteral("Rods"));
  ASSERT_TRUE(entry->FindMatchMissingFastener(QStringLiteral("Z1"), false));
  EXPECT_EQ(entry->FindMatchMissingFastener(QStringLiteral("Z1"), false)->replName(), QStringLiteral("M16 rod"));
}

}  // namespace
