// The repair frames' presenter on a small hand-made library and job: the
// span and member descriptors, update and replace mode, the remembered
// choices and the concrete grades.
#include "UpdateMaterialDataTestSupport.h"

namespace {

using namespace update_material_test;

// Tests the presenter behind the repair frames without any widgets. Helpers add members whose
// names may be absent from the library, and Presenter builds the object for spans or whole members
// in update mode (false) or replace mode (true). Choose then picks list entries, which may
// preselect others and decide whether canUpdate holds, and Update writes the choice to the job.
// Choices made in update mode are also stored in the library as matches for missing names and are
// offered again for later items, whereas replace mode stores none.
TEST_F(UpdateMaterialDataTest, SpanUpdateWithApplyToAllRepairsEverySpanMissingTheSameTimber) {
  TwoRadiataMembers();
  VeskCompMemberClass* whole = AddMember(QStringLiteral("B3"), 1, false);  // one material: not this frame's
  // Missing the same timber as the two spans, so it shows that apply to all stays within this
  // frame's own kind of item.
  NameTimber(whole->materialData(), "Radiata Pine", "MGP10", "90", "45");
  auto p = Presenter(SpanMaterialUpdateDescriptor(), false);
  EXPECT_EQ(p->countText(), QStringLiteral("2 faulty mark spans in current job"));
  EXPECT_EQ(p->itemCaptions(), (QStringList{"B1 - (span 1)", "B2 - (span 1)"}));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("B1 - (span 1)"));
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all spans with same missing data"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 mark spans to be updated"));
  const P::Edit& name = p->edit(P::lvMaterial);
  EXPECT_EQ(name.text, QStringLiteral("Radiata Pine"));
  EXPECT_TRUE(name.missing);
  EXPECT_EQ(name.caption, QStringLiteral("Missing material name"));
  EXPECT_TRUE(p->list(P::lvMaterial).enabled);
  // Nothing in the library matches the missing material yet, so there is no complete choice to
  // write.
  EXPECT_FALSE(p->canUpdate());
  // The new material has a grade MGP10, a depth 90 and a width 45, so the old names select
  // themselves and the update is possible after this one choice.
  Choose(*p, P::lvMaterial, "MGP Pine");
  EXPECT_EQ(p->page(), P::pgTimber);
  EXPECT_EQ(p->materialTypeText(), QStringLiteral("SST"));
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("MGP10"));
  EXPECT_EQ(p->list(P::lvDepth).text(), QStringLiteral("90"));
  EXPECT_EQ(p->list(P::lvWidth).text(), QStringLiteral("45"));
  EXPECT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark spans in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No mark spans"));
  EXPECT_FALSE(p->canUpdate());
  EXPECT_EQ(p->sameCountText(), QStringLiteral("0 mark spans to be updated"));
  EXPECT_TRUE(whole->hasMissingMaterialData()) << "the member material is the member frame's";
  for (int i = 1; i <= 2; ++i) {
    const MemberSpanTimberDataClass* t =
        Member(i)->GetMemberSpan(1)->materialData()->timberData();
    // Each link is asserted before its name is read, as a name that did not resolve would leave a
    // null pointer.
    ASSERT_TRUE(t->material());
    EXPECT_EQ(t->material()->name(), QStringLiteral("MGP Pine"));
    ASSERT_TRUE(t->materialGrade());
    EXPECT_EQ(t->materialGrade()->name(), QStringLiteral("MGP10"));
  }
}

TEST_F(UpdateMaterialDataTest, WithoutApplyToAllTheNextSpanOffersTheRememberedChoice) {
  TwoRadiataMembers();
  auto p = Presenter(SpanMaterialUpdateDescriptor(), false);
  // Both spans still lack the same timber, but the number to be updated falls from 2 to 1.
  p->SetApplyToAll(false);
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 mark span to be updated"));
  Choose(*p, P::lvMaterial, "MGP Pine");
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty mark span in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("B2 - (span 1)"));
  // No choice was made for B2. The entry stored while repairing B1 preselects the material, and
  // the update is possible at once.
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("MGP Pine"));
  EXPECT_TRUE(p->canUpdate());
  // Looked up in lower case although the job wrote "Radiata Pine", so stored matches are found
  // without regard to letter case.
  MatchMissingTimberMaterialClass* entry =
      libs()->timberCollection()->FindMatchMissingMaterial(QStringLiteral("radiata pine"), false);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->replName(), QStringLiteral("MGP Pine"));
}

TEST_F(UpdateMaterialDataTest, MemberSteelSizePreselectsByPrefixThenTheRememberedChoice) {
  for (const char* mark : {"S1", "S2"}) {
    VeskCompMemberClass* m = AddMember(QString::fromLatin1(mark), 2, false);
    NameSteel(m->materialData(), "Universal Beams", "310UB40.4", "300");
  }
  // The anchor gets the same missing size as S1 and S2, so its member type is the only reason it
  // is left out.
  VeskCompMemberClass* anchor = AddMember(QStringLiteral("A1"), 1, false);
  NameSteel(anchor->materialData(), "Universal Beams", "310UB40.4", "300");
  anchor->setMemberType(mt_CompAnc);
  auto p = Presenter(MemberMaterialUpdateDescriptor(), false);
  EXPECT_EQ(p->countText(), QStringLiteral("2 faulty marks in current job"));
  EXPECT_EQ(p->itemCaptions(), (QStringList{"S1", "S2"})) << "an anchor member is never listed";
  EXPECT_EQ(p->edit(P::lvCode).text, QStringLiteral("310UB40.4"));
  EXPECT_EQ(p->edit(P::lvCode).caption, QStringLiteral("Missing material size"));
  EXPECT_FALSE(p->edit(P::lvMaterial).missing);
  // The material is in the library, so its list is locked and the repair starts at the size.
  EXPECT_FALSE(p->list(P::lvMaterial).enabled);
  EXPECT_TRUE(p->list(P::lvCode).enabled);
  EXPECT_EQ(p->materialTypeText(), QStringLiteral("UB"));
  // The closest name by shared beginning: the missing 310UB40.4 has "310UB4" in common with
  // 310UB46.2 but just "310UB" with 310UB32.0.
  EXPECT_EQ(p->list(P::lvCode).text(), QStringLiteral("310UB46.2"));
  EXPECT_EQ(p->list(P::lvGrade).names, QStringList{QStringLiteral("300")});
  // This choice is remembered at once, before any Update. S2 therefore offers 310UB32.0 below,
  // where the prefix alone would give 310UB46.2.
  Choose(*p, P::lvCode, "310UB32.0");
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("300"));
  EXPECT_TRUE(p->canUpdate());
  p->SelectItem(1);
  EXPECT_EQ(p->currentCaption(), QStringLiteral("S2"));
  EXPECT_EQ(p->list(P::lvCode).text(), QStringLiteral("310UB32.0"));
  p->SetApplyToAll(false);
  // Repairs S2, the current item, and leaves S1 as the remaining one.
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty mark in current job"));
  // S1 becomes current with the remembered size already selected, so it can be updated without
  // another choice. The last check reads that size back from S1.
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty marks in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No mark"));
  EXPECT_EQ(Member(1)->materialData()->steelData()->materialSize()->name(), QStringLiteral("310UB32.0"));
}

TEST_F(UpdateMaterialDataTest, ChosenMaterialDecidesTheListsAndTheirLabels) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("B1"), 1, false);
  NameTimber(m->materialData(), "Radiata Pine", "MGP10", "90", "45");
  auto p = Presenter(MemberMaterialUpdateDescriptor(), false);
  // Round timber is sized by two diameters, so the depth and width lists are reused under other
  // labels.
  Choose(*p, P::lvMaterial, "Poles");
  EXPECT_EQ(p->materialTypeText(), QStringLiteral("RT"));
  EXPECT_EQ(p->list(P::lvDepth).label, QStringLiteral("Minimum diameter"));
  EXPECT_EQ(p->list(P::lvWidth).label, QStringLiteral("Maximum diameter"));
  Choose(*p, P::lvMaterial, "I-Joists");
  EXPECT_EQ(p->page(), P::pgTimberManufactured);
  EXPECT_EQ(p->list(P::lvCode).names, (QStringList{"IJ240", "IJ300"}));
  EXPECT_EQ(p->list(P::lvDepth).label, QStringLiteral("Depth"));
  EXPECT_EQ(p->list(P::lvWidth).label, QStringLiteral(" Width"));
  // A member linked to a manufactured material shows name and code only.
  VeskCompMemberClass* ij = AddMember(QStringLiteral("J1"), 1, false);
  ij->materialData()->setSpanMaterialType(smt_Timber);
  MemberSpanTimberDataClass* t = ij->materialData()->timberData();
  t->timberData.TimberMaterialName.Assign(QStringLiteral("I-Joists"));
  // The library's codes are IJ240 and IJ300, so the material links and the code alone is missing.
  t->timberData.ManufacturedCodeName.Assign(QStringLiteral("IJ999"));
  t->FixUp();
  // J1 was added after the presenter was built, so its list has to be collected again.
  p->Refresh();
  ASSERT_EQ(p->itemCaptions(), (QStringList{"B1", "J1"}));
  p->SelectItem(1);
  // Indexed by level, with material first and code second. The grade, depth and width boxes stay
  // hidden for a manufactured material.
  const bool expected[P::kLevels] = {true, true, false, false, false};
  for (int lv = 0; lv < P::kLevels; ++lv) EXPECT_EQ(p->edit(P::Level(lv)).visible, expected[lv]) << lv;
  EXPECT_EQ(p->edit(P::lvCode).caption, QStringLiteral("Missing manufactured code"));
  EXPECT_FALSE(p->edit(P::lvMaterial).missing) << "a present name never shows as missing";
  EXPECT_EQ(p->edit(P::lvMaterial).caption, QStringLiteral("Material name"));
}

// The concrete grade list is filled with the grades of the chosen size, so
// a concrete span missing its grade can be repaired.
TEST_F(UpdateMaterialDataTest, ConcreteSpanMissingItsGradeIsRepairedWithAGradeOfItsSize) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("C1"), 1, true);
  // The size 600x300 exists in the library with grades N32 and N40, so N50 is the one name that
  // fails.
  NameConcrete(m->GetMemberSpan(1)->materialData(), "Precast", "600x300", "N50");
  auto p = Presenter(SpanMaterialUpdateDescriptor(), false);
  ASSERT_EQ(p->countText(), QStringLiteral("1 faulty mark span in current job"));
  EXPECT_EQ(p->edit(P::lvGrade).caption, QStringLiteral("Missing grade"));
  EXPECT_EQ(p->page(), P::pgConcrete);
  EXPECT_EQ(p->list(P::lvGrade).names, (QStringList{"N32", "N40"}));
  EXPECT_TRUE(p->list(P::lvGrade).enabled);
  // N50 shares just the letter N with both grades, and the tie goes to the first in the list.
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("N32")) << "nearest by prefix";
  // Picks the grade that was not preselected, so the result shows that the user's choice is
  // written and not the suggestion.
  Choose(*p, P::lvGrade, "N40");
  EXPECT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark spans in current job"));
  ASSERT_TRUE(m->GetMemberSpan(1)->materialData()->concreteData()->materialGrade());
  EXPECT_EQ(m->GetMemberSpan(1)->materialData()->concreteData()->materialGrade()->name(), QStringLiteral("N40"));
}

TEST_F(UpdateMaterialDataTest, ReplaceModeTicksAndKindsWriteNoMatchEntries) {
  VeskCompMemberClass* s1 = AddMember(QStringLiteral("S1"), 1, false);
  NameSteel(s1->materialData(), "Universal Beams", "310UB46.2", "300");
  // Its size is not in the library, so it belongs to update mode and must not appear here.
  VeskCompMemberClass* broken = AddMember(QStringLiteral("S9"), 1, false);
  NameSteel(broken->materialData(), "Universal Beams", "310UB40.4", "300");
  auto p = Presenter(MemberMaterialUpdateDescriptor(), true);
  EXPECT_EQ(p->countText(), QStringLiteral("1 mark in current job"));
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("S1")}) << "only complete items";
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all members with same data"));
  EXPECT_TRUE(p->kindsEnabled());
  EXPECT_FALSE(p->list(P::lvCode).enabled);
  // With no tick set there is nothing to replace, so the lists are locked and the update is
  // refused.
  EXPECT_FALSE(p->canUpdate());
  // The size brings its grade.
  p->SetReplaceTick(P::lvCode, true);
  EXPECT_TRUE(p->activeRecord().ReplaceGrade);
  EXPECT_TRUE(p->tick(P::lvGrade).checked);
  EXPECT_FALSE(p->tick(P::lvGrade).enabled);
  EXPECT_TRUE(p->list(P::lvCode).enabled);
  EXPECT_FALSE(p->list(P::lvMaterial).enabled);
  // The whole material: every list, and back to the earlier ticks.
  p->SetReplaceTick(P::lvMaterial, true);
  for (P::Level lv : {P::lvMaterial, P::lvCode, P::lvGrade}) EXPECT_TRUE(p->list(lv).enabled) << lv;
  EXPECT_FALSE(p->tick(P::lvCode).enabled);
  p->SetReplaceTick(P::lvMaterial, false);
  EXPECT_TRUE(p->activeRecord().ReplaceCode);
  EXPECT_FALSE(p->activeRecord().ReplaceMaterial);
  EXPECT_FALSE(p->list(P::lvMaterial).enabled);
  Choose(*p, P::lvCode, "310UB32.0");
  EXPECT_TRUE(p->canUpdate());
  EXPECT_EQ(MatchEntries(), 0) << "replace mode remembers nothing";
  // To timber: every list of the chosen group is needed.
  p->ChooseKind(smt_Timber);
  EXPECT_FALSE(p->sameMaterialType());
  const ReplaceMaterialDataRecord& r = p->activeRecord();
  EXPECT_TRUE(r.ReplaceMaterial && r.ReplaceCode && r.ReplaceGrade && r.ReplaceDepth && r.ReplaceWidth);
  EXPECT_FALSE(p->tick(P::lvMaterial).enabled);
  Choose(*p, P::lvMaterial, "MGP Pine");
  for (P::Level lv : {P::lvMaterial, P::lvGrade, P::lvDepth, P::lvWidth}) EXPECT_TRUE(p->list(lv).enabled) << lv;
  // The left panel describes what the item has now, so it still names the steel while the lists on
  // the right offer timber.
  EXPECT_EQ(p->edit(P::lvMaterial).text, QStringLiteral("Universal Beams")) << "the left panel keeps its kind";
  Choose(*p, P::lvGrade, "MGP12");
  Choose(*p, P::lvDepth, "140");
  // Each list that the chosen material uses needs a selection before the update is allowed: grade
  // and depth are set, the width is not.
  EXPECT_FALSE(p->canUpdate()) << "the width is still to choose";
  Choose(*p, P::lvWidth, "45");
  EXPECT_TRUE(p->canUpdate());
  EXPECT_EQ(MatchEntries(), 0);
  p->Update();
  EXPECT_EQ(s1->materialData()->spanMaterialType(), smt_Timber);
  // Read from the timber data, which shows that the kind was switched and the new names were
  // linked to the library.
  EXPECT_EQ(s1->materialData()->timberData()->material()->name(), QStringLiteral("MGP Pine"));
  EXPECT_EQ(MatchEntries(), 0);
}

TEST_F(UpdateMaterialDataTest, ReplacingAGradeByItselfInOtherLetterCaseIsNoChange) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("B1"), 1, false);
  // The lower case grade still links to the library's MGP10, so the item counts as complete and
  // replace mode lists it.
  NameTimber(m->materialData(), "MGP Pine", "mgp10", "90", "45");
  auto p = Presenter(MemberMaterialUpdateDescriptor(), true);
  ASSERT_EQ(p->itemCaptions(), QStringList{QStringLiteral("B1")});
  // A grade tick stands alone: it opens the grade list and leaves the depth locked.
  p->SetReplaceTick(P::lvGrade, true);
  EXPECT_TRUE(p->list(P::lvGrade).enabled);
  EXPECT_FALSE(p->list(P::lvDepth).enabled);
  // The item already has this grade apart from letter case, so there is nothing to write and the
  // update stays refused. MGP12 below is a real change.
  Choose(*p, P::lvGrade, "MGP10");
  EXPECT_FALSE(p->canUpdate()) << p->edit(P::lvGrade).text.toStdString();
  Choose(*p, P::lvGrade, "MGP12");
  EXPECT_TRUE(p->canUpdate());
  EXPECT_EQ(MatchEntries(), 0);
}

}  // namespace
