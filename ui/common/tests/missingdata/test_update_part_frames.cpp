// The repair frames of a member's parts on the shared presenter: built-up
// pieces, copes and haunches, facias and crossing members. Each frame is a
// descriptor; the rules in which they differ are checked from one table.
#include "PartFramesTestSupport.h"

namespace {

using namespace update_material_test;

// Rows are filled by position, so the order of the fields must match the order of the values in
// the table. The reference ties a row to the descriptor that the frame itself uses, so the checks
// read its values and not a copy of them.
struct DescriptorRow {
  const char* name;
  const VeskCompUpdateMaterialDescriptor& d;
  // The count and same texts begin with a space because a number is put in front of them: " marks
  // to be updated" is shown as "2 marks to be updated". They are held in the plural; the presenter
  // forms the singular for a count of one, which the frame tests below check.
  const char *count, *same, *noItem, *applyUpdate;
  // Six flags in one run, so two swapped values in a row still compile. In the table the build-ups
  // alone have dimensions and keep the last item, the copes alone do without a steel grade, and
  // the member facia alone hides the grade tick and refreshes the base first.
  bool dimensions, steelGradeNeeded, steelGradeTick, kindsSwitchable, keepLastItem, refreshBaseFirst;
};

TEST(PartFrameDescriptors, TheFramesDifferOnlyInTheirRows) {
  const DescriptorRow rows[] = {
      {"span build-up", SpanBuildUpUpdateDescriptor(), " composite materials in current job",
       " composite materials to be updated", "No mark", "Apply to all members with same missing data", true, true,
       true, false, true, false},
      {"member build-up", MemberBuildUpUpdateDescriptor(), " composite materials in current job",
       " composite materials to be updated", "No mark", "Apply to all members with same missing data", true, true,
       true, false, true, false},
      {"cope L", CopeUpdateDescriptor(true), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, false, true, true, false, false},
      {"cope R", CopeUpdateDescriptor(false), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, false, true, true, false, false},
      {"haunch L", HaunchUpdateDescriptor(true), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, true, true, false, false, false},
      {"haunch R", HaunchUpdateDescriptor(false), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, true, true, false, false, false},
      {"span facia", SpanFaciaUpdateDescriptor(), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, true, true, true, false, false},
      {"span crossing", SpanCrossingUpdateDescriptor(), " mark spans in current job", " mark spans to be updated",
       "No mark spans", "Apply to all spans with same missing data", false, true, true, true, false, false},
      {"member facia", MemberFaciaUpdateDescriptor(), " marks in current job", " marks to be updated", "No mark",
       "Apply to all members with same missing data", false, true, false, true, false, true},
  };
  for (const DescriptorRow& r : rows) {
    // The nine rows share the same expectation lines, so the trace is what tells which frame
    // failed. The checks are EXPECT and not ASSERT, so one wrong value does not hide the other
    // differences in the table.
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.d.countPlural, QLatin1String(r.count));
    EXPECT_EQ(r.d.samePlural, QLatin1String(r.same));
    EXPECT_EQ(r.d.noItem, QLatin1String(r.noItem));
    EXPECT_EQ(r.d.applyToAllUpdate, QLatin1String(r.applyUpdate));
    EXPECT_EQ(r.d.dimensions, r.dimensions);
    EXPECT_EQ(r.d.steelGradeNeeded, r.steelGradeNeeded);
    EXPECT_EQ(r.d.steelGradeTick, r.steelGradeTick);
    EXPECT_EQ(r.d.kindsSwitchable, r.kindsSwitchable);
    EXPECT_EQ(r.d.keepLastItem, r.keepLastItem);
    EXPECT_EQ(r.d.refreshBaseFirst, r.refreshBaseFirst);
  }
}

// ---- built-up pieces ----

class BuildUpFramesTest : public PartFramesTest {
 protected:
  // B1 (a material per span): span 1 of timber with two pieces missing
  // "Radiata Pine" MGP10 90 x 45. B2 (one material): steel with one piece
  // missing its size.
  void TwoMembersWithPieces() {
    // The last argument decides where the material lives. With true it is held by the span and
    // reached through GetMemberSpan(1), counted from 1; with false it is held by the member, as
    // for B2 below. That choice also decides which of the two build-up frames lists the pieces.
    VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 1, true);
    // The span's own material is made complete first, so that whatever the frames report comes
    // from the pieces and not from the material they are attached to.
    CompleteTimber(b1->GetMemberSpan(1)->materialData());
    MemberSpanTimberDataClass* t = b1->GetMemberSpan(1)->materialData()->timberData();
    // Both pieces get the same missing names, which makes them count as alike: one update with
    // apply-to-all on has to reach both. The order of the names here is material, grade, depth,
    // breadth.
    for (int i = 0; i < 2; ++i) NamePiece(t->CreateAndAddCompositeTimberData(), "Radiata Pine", "MGP10", "90", "45");
    VeskCompMemberClass* b2 = AddMember(QStringLiteral("B2"), 2, false);
    CompleteSteel(b2->materialData());
    MemberSpanCompositeSteelDataClass* s = b2->materialData()->steelData()->CreateAndAddCompositeSteelData();
    // The order here is material, size, grade, unlike that of NamePiece. The material is one the
    // library has and the size is one it lacks, so the frame must report the size as missing and
    // not the material.
    s->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("310UB99"), QStringLiteral("300"));
    s->FixUp();
  }
};

TEST_F(BuildUpFramesTest, SpanAndMemberPiecesGoToTheirOwnFrame) {
  TwoMembersWithPieces();
  auto span = Presenter(SpanBuildUpUpdateDescriptor(), false);
  // The caption is built from the mark, the span and the piece's number within that span. Timber
  // pieces are marked "ctm" and steel pieces "csm"; a piece of a member with one material has no
  // span part, as in "B2 - (csm 1)" below.
  EXPECT_EQ(span->itemCaptions(), (QStringList{"B1 - (span 1 ctm 1)", "B1 - (span 1 ctm 2)"}));
  EXPECT_EQ(span->countText(), QStringLiteral("2 faulty composite materials in current job"));
  EXPECT_EQ(span->currentCaption(), QStringLiteral("B1"));
  EXPECT_FALSE(span->kindsEnabled()) << "a piece keeps its kind";
  auto member = Presenter(MemberBuildUpUpdateDescriptor(), false);
  EXPECT_EQ(member->itemCaptions(), QStringList{QStringLiteral("B2 - (csm 1)")});
  EXPECT_EQ(member->countText(), QStringLiteral("1 faulty composite material in current job"));
  EXPECT_EQ(member->shownKind(), smt_Steel);
  EXPECT_EQ(member->edit(P::lvCode).caption, QStringLiteral("Missing material size"));
  // The descriptor allows dimensions, yet the depth stays hidden because this piece is steel. The
  // flag alone does not show the field; the kind of the shown item counts too.
  EXPECT_FALSE(member->edit(P::lvDepth).visible);
  // Replace mode: the complete spans' pieces are none, B2's none either.
  EXPECT_EQ(Presenter(SpanBuildUpUpdateDescriptor(), true)->countText(),
            QStringLiteral("0 composite materials in current job"));
}

// Follows one repair from the count of alike pieces to the linked data. The build-up frames have
// keepLastItem set, so after the update the count falls to 0 while B1 stays on view with its new
// material.
TEST_F(BuildUpFramesTest, OneUpdateRepairsBothPiecesAndTheLastStaysShown) {
  TwoMembersWithPieces();
  auto p = Presenter(SpanBuildUpUpdateDescriptor(), false);
  EXPECT_EQ(p->sameCaptions(), (QStringList{"B1 - (span 1 ctm 1)", "B1 - (span 1 ctm 2)"}));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 composite materials to be updated"));
  // Apply-to-all is on at the start, as the count of 2 above shows. Switched off, the count covers
  // the shown piece alone. It has to be on again before Update, or the second piece would keep its
  // missing names and fail the loop at the end.
  p->SetApplyToAll(false);
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 composite material to be updated"));
  p->SetApplyToAll(true);
  // Built-up timber is sawn softwood only: the round and manufactured
  // materials are not offered.
  EXPECT_EQ(p->list(P::lvMaterial).names, (QStringList{"MGP Pine", "Seasoned Softwood"}));
  // Choosing the material fills the dependent lists, and the names the piece already carries are
  // then looked up in them. MGP10 and depth 90 both exist under "MGP Pine", so they come up
  // selected and the update is possible without further choices.
  Choose(*p, P::lvMaterial, "MGP Pine");
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("MGP10"));
  EXPECT_EQ(p->list(P::lvDepth).text(), QStringLiteral("90"));
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty composite materials in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("B1")) << "the last piece stays shown";
  EXPECT_EQ(p->edit(P::lvMaterial).text, QStringLiteral("MGP Pine"));
  EXPECT_FALSE(p->edit(P::lvMaterial).missing);
  // An item still being shown does not mean there is something to repair: once the kept piece
  // lacks nothing, the update is refused.
  EXPECT_FALSE(p->canUpdate());
  MemberSpanTimberDataClass* t = Member(1)->GetMemberSpan(1)->materialData()->timberData();
  for (int i = 1; i <= 2; ++i) {
    TimberDataClass* piece = t->GetCompositeTimberData(i);
    EXPECT_FALSE(piece->hasMissingData()) << i;
    // The assertion stops the test before the next line would follow a null material. The same
    // pattern guards the other linked grades and sizes that are read by name after an update.
    ASSERT_TRUE(piece->material()) << i;
    EXPECT_EQ(piece->material()->name(), QStringLiteral("MGP Pine"));
  }
}

// Checks which material is preselected for a missing one. A remembered replacement wins; without
// one the name sharing a beginning is taken; with neither, nothing is selected and the index is
// -1.
TEST_F(BuildUpFramesTest, APieceOfAnotherTimberTypeIsPreselectedAmongSawnSoftwood) {
  VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 1, true);
  CompleteTimber(b1->GetMemberSpan(1)->materialData());
  MemberSpanTimberDataClass* t = b1->GetMemberSpan(1)->materialData()->timberData();
  // Linked to the round "Poles" with a grade the library lacks, and a piece
  // whose material is missing by a name close to one of the library's.
  NamePiece(t->CreateAndAddCompositeTimberData(), "Poles", "S9", "150", "200");
  // "Seasoned Hardwood" shares its first word with "Seasoned Softwood" and nothing with "MGP
  // Pine", so the prefix rule has a single answer. "Poles" above shares no beginning with either
  // of the two offered names.
  NamePiece(t->CreateAndAddCompositeTimberData(), "Seasoned Hardwood", "F17", "190", "45");
  auto p = Presenter(SpanBuildUpUpdateDescriptor(), false);
  ASSERT_EQ(p->itemCaptions().size(), 2);
  EXPECT_EQ(p->list(P::lvMaterial).selected, -1) << "its own Poles is not offered";
  // Items are selected by an index counted from 0, while spans and pieces are numbered from 1.
  // Index 1 is therefore the piece captioned "ctm 2".
  p->SelectItem(1);
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("Seasoned Softwood")) << "nearest by prefix";
  // The remembered choice for "Poles" comes before any prefix.
  libs()->timberCollection()->FindMatchMissingMaterial(QStringLiteral("Poles"), true)->setReplName(
      QStringLiteral("MGP Pine"));
  // The presenter is on the other piece when the replacement name is stored. Selecting item 0
  // again makes it look up the preselection for "Poles" anew, this time with a remembered choice
  // to find.
  p->SelectItem(0);
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("MGP Pine"));
}

TEST_F(BuildUpFramesTest, TimberPiecesOfMembersOfOneMaterialAreRepairedAndReplacedForEveryMember) {
  // W1 and W2 (one material each) of timber, each with a piece missing
  // "Radiata Pine" MGP10 90 x 45.
  std::vector<TimberDataClass*> pieces;
  for (const char* mark : {"W1", "W2"}) {
    VeskCompMemberClass* w = AddMember(QString::fromLatin1(mark), 1, false);
    CompleteTimber(w->materialData());
    TimberDataClass* piece = w->materialData()->timberData()->CreateAndAddCompositeTimberData();
    NamePiece(piece, "Radiata Pine", "MGP10", "90", "45");
    // The pointers are kept across both the repair and the replacement, so the test relies on an
    // update changing a piece in place. An update that built new pieces would leave these pointing
    // at the old ones.
    pieces.push_back(piece);
  }
  auto p = Presenter(MemberBuildUpUpdateDescriptor(), false);
  ASSERT_EQ(p->itemCaptions(), (QStringList{"W1 - (ctm 1)", "W2 - (ctm 1)"}));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 composite materials to be updated"));
  Choose(*p, P::lvMaterial, "MGP Pine");
  ASSERT_TRUE(p->canUpdate());
  // The flag is raised just before the update so that finding it cleared afterwards can be put
  // down to Update. Set earlier or not at all, the later check would say little.
  Member(1)->setCalculated(true);
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty composite materials in current job"));
  for (TimberDataClass* piece : pieces) {
    ASSERT_TRUE(piece->material());
    EXPECT_EQ(piece->material()->name(), QStringLiteral("MGP Pine"));
    EXPECT_FALSE(piece->hasMissingData());
  }
  EXPECT_FALSE(Member(1)->calculated()) << "a repaired member is calculated again";

  // Replace mode: MGP10 becomes MGP12 in both members' pieces at once.
  auto r = Presenter(MemberBuildUpUpdateDescriptor(), true);
  // Replace mode lists complete pieces, so both appear here only because the repair above linked
  // them to the library. Run before that repair, this part would find nothing to replace.
  ASSERT_EQ(r->itemCaptions().size(), 2);
  EXPECT_EQ(r->sameCountText(), QStringLiteral("2 composite materials to be updated"));
  // In replace mode a property is changed when its tick is set. With the grade ticked alone, MGP10
  // gives way to MGP12 and the material stays as it was.
  r->SetReplaceTick(P::lvGrade, true);
  Choose(*r, P::lvGrade, "MGP12");
  ASSERT_TRUE(r->canUpdate());
  r->Update();
  for (TimberDataClass* piece : pieces) {
    ASSERT_TRUE(piece->materialGrade());
    EXPECT_EQ(piece->materialGrade()->name(), QStringLiteral("MGP12"));
  }
}

// Three pieces are listed but two are alike. The grade is what tells them apart, so ticking it
// gives a count of 2 out of 3, and the update reaches both spans of B1 from the one that is shown.
TEST_F(BuildUpFramesTest, TimberPiecesOfSpansAreReplacedForEverySpanAlike) {
  // B1 of two spans with a material each, each span with an MGP10 piece;
  // B2's span piece is MGP12 and keeps it.
  VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 2, true);
  VeskCompMemberClass* b2 = AddMember(QStringLiteral("B2"), 1, true);
  std::vector<TimberDataClass*> mgp10;
  for (VeskCompMemberSpanClass* s : {b1->GetMemberSpan(1), b1->GetMemberSpan(2), b2->GetMemberSpan(1)}) {
    // True for the first two spans of the list and false for the third, so the pieces get MGP10,
    // MGP10 and MGP12. The same flag picks which pointers are collected for the check after the
    // update.
    const bool ofB1 = s != b2->GetMemberSpan(1);
    CompleteTimber(s->materialData());
    TimberDataClass* piece = s->materialData()->timberData()->CreateAndAddCompositeTimberData();
    NamePiece(piece, "MGP Pine", ofB1 ? "MGP10" : "MGP12", "90", "45");
    if (ofB1) mgp10.push_back(piece);
  }
  TimberDataClass* other = b2->GetMemberSpan(1)->materialData()->timberData()->GetCompositeTimberData(1);
  auto r = Presenter(SpanBuildUpUpdateDescriptor(), true);
  ASSERT_EQ(r->itemCaptions().size(), 3);
  r->SetReplaceTick(P::lvGrade, true);
  EXPECT_EQ(r->sameCountText(), QStringLiteral("2 composite materials to be updated")) << "B2's MGP12 differs";
  Choose(*r, P::lvGrade, "MGP12");
  ASSERT_TRUE(r->canUpdate());
  b1->setCalculated(true);
  r->Update();
  for (TimberDataClass* piece : mgp10) {
    ASSERT_TRUE(piece->materialGrade());
    EXPECT_EQ(piece->materialGrade()->name(), QStringLiteral("MGP12"));
  }
  EXPECT_EQ(other->materialGrade()->name(), QStringLiteral("MGP12"));
  EXPECT_FALSE(b1->calculated());
}

// ---- copes and haunches ----

class CopeHaunchFramesTest : public PartFramesTest {};

TEST_F(CopeHaunchFramesTest, AJobWithoutAppliedCopesShowsNoMarkSpans) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, true);
  CompleteSteel(m->GetMemberSpan(1)->materialData());
  // The names are missing from the library on purpose: were the unapplied cope looked at, it would
  // be counted as faulty. The cope is taken straight from the span, without the Cope helper that
  // the tests below use.
  NameSet(m->GetMemberSpan(1)->copeLeft(), smt_Steel, "Angles Missing", "75x75x6", "300");  // not applied
  // The list holds pointers because an initializer list cannot hold references. Both frames share
  // the wording "mark spans", so one set of expectations serves the cope and the haunch.
  for (const VeskCompUpdateMaterialDescriptor* d : {&CopeUpdateDescriptor(true), &HaunchUpdateDescriptor(true)}) {
    auto p = Presenter(*d, false);
    EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark spans in current job"));
    // With nothing to list, the caption falls back to the descriptor's noItem text. The material
    // list is disabled and the update refused, so an empty frame cannot be used to change
    // anything.
    EXPECT_EQ(p->currentCaption(), QStringLiteral("No mark spans"));
    EXPECT_EQ(p->sameCountText(), QStringLiteral("0 mark spans to be updated"));
    EXPECT_FALSE(p->list(P::lvMaterial).enabled);
    EXPECT_FALSE(p->canUpdate());
  }
}

TEST_F(CopeHaunchFramesTest, ACopeIsListedAtItsOwnEndOnlyAndOnlyWithAWebStiffener) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 2, true);
  for (int k = 1; k <= 2; ++k) CompleteSteel(m->GetMemberSpan(k)->materialData());
  // The second argument of Cope picks the end, true for left, and the third says whether there is
  // a web stiffener. Both spans get the same missing names at the right end, so the stiffener is
  // all that separates the listed span from the other.
  NameSet(Cope(m->GetMemberSpan(1), false, true), smt_Steel, "Angles Missing", "75x75x6", "300");
  NameSet(Cope(m->GetMemberSpan(2), false, false), smt_Steel, "Angles Missing", "75x75x6", "300");
  EXPECT_FALSE(m->GetMemberSpan(1)->copeLeft()->apply());
  auto right = Presenter(CopeUpdateDescriptor(false), false);
  EXPECT_EQ(right->itemCaptions(), QStringList{QStringLiteral("S1 - (span 1)")}) << "span 2 has no web stiffener";
  EXPECT_EQ(right->countText(), QStringLiteral("1 faulty mark span in current job"));
  // The icon is the cope's: the span's own material lacks nothing.
  EXPECT_FALSE(m->hasMissingMaterialData());
  EXPECT_EQ(right->itemMissing(), std::vector<bool>{true});
  EXPECT_EQ(Presenter(CopeUpdateDescriptor(true), false)->countText(),
            QStringLiteral("0 faulty mark spans in current job"));
  // Replace mode lists complete copes only: none here.
  EXPECT_EQ(Presenter(CopeUpdateDescriptor(false), true)->countText(), QStringLiteral("0 mark spans in current job"));
}

// Sets the two frames side by side on one span, because they differ in steelGradeNeeded. Both
// chosen sizes offer no grades at first: the cope can be updated all the same, the haunch cannot
// until a size with a grade is found.
TEST_F(CopeHaunchFramesTest, ASteelCopeNeedsNoGradeWhereAHaunchDoes) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, true);
  VeskCompMemberSpanClass* s = m->GetMemberSpan(1);
  CompleteSteel(s->materialData());
  NameSet(Cope(s, true, true), smt_Steel, "Angles Missing", "90x90x8", "250");
  NameSet(Haunch(s, true), smt_Steel, "Beams Missing", "200UB18.2", "250");
  auto cope = Presenter(CopeUpdateDescriptor(true), false);
  EXPECT_FALSE(cope->kindsVisible()) << "a steel span's cope keeps its kind";
  EXPECT_EQ(cope->list(P::lvMaterial).names, QStringList{QStringLiteral("Equal Angles")});
  Choose(*cope, P::lvMaterial, "Equal Angles");
  Choose(*cope, P::lvCode, "90x90x8");
  EXPECT_TRUE(cope->list(P::lvGrade).names.isEmpty());
  EXPECT_TRUE(cope->canUpdate());
  auto haunch = Presenter(HaunchUpdateDescriptor(true), false);
  EXPECT_EQ(haunch->list(P::lvMaterial).names, QStringList{QStringLiteral("Universal Beams")});
  Choose(*haunch, P::lvMaterial, "Universal Beams");
  Choose(*haunch, P::lvCode, "200UB18.2");
  EXPECT_TRUE(haunch->list(P::lvGrade).names.isEmpty());
  EXPECT_FALSE(haunch->canUpdate()) << "a haunch needs its grade";
  // This size does offer a grade, 300, but the haunch names 250. The two are not close enough for
  // a preselection, so the grade has to be chosen by hand before the update is allowed.
  Choose(*haunch, P::lvCode, "310UB46.2");
  EXPECT_FALSE(haunch->canUpdate()) << "no grade of that size is near 250";
  Choose(*haunch, P::lvGrade, "300");
  EXPECT_TRUE(haunch->canUpdate());
  haunch->Update();
  EXPECT_EQ(haunch->countText(), QStringLiteral("0 faulty mark spans in current job"));
  ASSERT_TRUE(s->haunchLeft()->steelMaterialSize());
  EXPECT_EQ(s->haunchLeft()->steelMaterialSize()->name(), QStringLiteral("310UB46.2"));
  // The cope's presenter was set up before the haunch was repaired and still works on its own
  // choice. Its update links the size while the name "250" stays unresolved. Copes do not keep a
  // last item, so its staying in the list is due to that missing grade alone.
  cope->Update();
  ASSERT_TRUE(s->copeLeft()->steelMaterialSize());
  EXPECT_EQ(s->copeLeft()->steelMaterialSize()->name(), QStringLiteral("90x90x8"));
  // The grade it names is still missing: the cope stays listed, faulty.
  EXPECT_EQ(cope->countText(), QStringLiteral("1 faulty mark span in current job"));
  EXPECT_EQ(cope->itemMissing(), std::vector<bool>{true});
}

TEST_F(CopeHaunchFramesTest, ATimberSpansSteelCopeShowsTheKindsWithSteelChosen) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("T1"), 1, true);
  VeskCompMemberSpanClass* s = m->GetMemberSpan(1);
  CompleteTimber(s->materialData());
  NameSet(Cope(s, false, true), smt_Steel, "Angles Missing", "75x75x6", "300");
  auto p = Presenter(CopeUpdateDescriptor(false), false);
  ASSERT_EQ(p->itemCaptions(), QStringList{QStringLiteral("T1 - (span 1)")});
  // The kinds are shown according to the span's own material: visible for this timber span, hidden
  // for the steel span in the test above. Whether they can be switched is a separate matter,
  // needing both kindsSwitchable and replace mode.
  EXPECT_TRUE(p->kindsVisible());
  EXPECT_FALSE(p->kindsEnabled()) << "switched in replace mode only";
  EXPECT_EQ(p->shownKind(), smt_Steel);
  EXPECT_EQ(p->itemMissing(), std::vector<bool>{true});
  // A cope's timber offers graded and I-beam kinds, never round timber.
  VeskCompCopeClass* c = s->copeRight();
  // Naming the same cope again with a material and size the library has makes it complete, which
  // is what replace mode lists. It keeps its applied state and web stiffener from the first
  // set-up.
  NameSet(c, smt_Steel, "Equal Angles", "75x75x6", "300");
  auto r = Presenter(CopeUpdateDescriptor(false), true);
  ASSERT_EQ(r->itemCaptions().size(), 1);
  EXPECT_TRUE(r->kindsEnabled());
  // Switching the kind fills the material list anew for timber. I-joists are among the choices
  // here, while a built-up piece is offered sawn softwood alone.
  r->ChooseKind(smt_Timber);
  EXPECT_EQ(r->list(P::lvMaterial).names, (QStringList{"I-Joists", "MGP Pine", "Seasoned Softwood"}));
}

// ---- facias and crossing members ----

class FaciaCrossingFramesTest : public PartFramesTest {};

TEST_F(FaciaCrossingFramesTest, WithNothingLeftTheSpanFaciaFrameShowsTheTimberPageAgain) {
  VeskCompMemberClass* p1 = AddMember(QStringLiteral("P1"), 1, true);
  CompleteTimber(p1->GetMemberSpan(1)->materialData());
  // A facia is offered only where the member has a cantilever, so without this call the frame
  // would be empty from the start and the check after the refresh would prove nothing.
  Cantilever(p1);
  NameSet(Facia(p1->GetMemberSpan(1)->materialData()), smt_Steel, "Gone beams", "310UB32.0", "300");
  auto s = Presenter(SpanFaciaUpdateDescriptor(), false);
  ASSERT_EQ(s->itemCaptions(), QStringList{QStringLiteral("P1 - (span 1)")});
  EXPECT_EQ(s->shownKind(), smt_Steel);
  // The facia repaired elsewhere: the frame has no item left.
  NameSet(Facia(p1->GetMemberSpan(1)->materialData()), smt_Steel, "Universal Beams", "310UB32.0", "300");
  // The data was changed behind the presenter's back, so it has to be told to read the job again.
  // Facia frames do not keep the last item; the list becomes empty and the shown kind returns from
  // steel to timber.
  s->Refresh();
  ASSERT_TRUE(s->itemCaptions().isEmpty());
  EXPECT_EQ(s->shownKind(), smt_Timber);
}

TEST_F(FaciaCrossingFramesTest, FaciasOfCantileversGoToTheFrameOfTheirMaterial) {
  // P1: a material per span; W1: one material. Both timber with a facia
  // missing its material.
  VeskCompMemberClass* p1 = AddMember(QStringLiteral("P1"), 1, true);
  CompleteTimber(p1->GetMemberSpan(1)->materialData());
  NameSet(Facia(p1->GetMemberSpan(1)->materialData()), smt_Timber, "Cedar", "", "F7");
  VeskCompMemberClass* w1 = AddMember(QStringLiteral("W1"), 1, false);
  CompleteTimber(w1->materialData());
  NameSet(Facia(w1->materialData()), smt_Timber, "Cedar", "", "F7");
  const VeskCompUpdateMaterialDescriptor& span = SpanFaciaUpdateDescriptor();
  const VeskCompUpdateMaterialDescriptor& member = MemberFaciaUpdateDescriptor();
  // Without cantilevers neither frame offers anything.
  EXPECT_EQ(Presenter(span, false)->countText(), QStringLiteral("0 faulty mark spans in current job"));
  EXPECT_EQ(Presenter(member, false)->countText(), QStringLiteral("0 faulty marks in current job"));
  // The member facia frame says "No mark" where the span frames say "No mark spans", since its
  // items are whole members. For the same reason its caption further down is plain "W1" with no
  // span part.
  EXPECT_EQ(Presenter(member, false)->currentCaption(), QStringLiteral("No mark"));
  // The cantilevers are added after the first checks, so the same two facias are seen first
  // ignored and then listed. New presenters are made afterwards to read the changed job.
  Cantilever(p1);
  Cantilever(w1);
  ASSERT_TRUE(p1->hasCantilever());
  auto s = Presenter(span, false);
  EXPECT_EQ(s->itemCaptions(), QStringList{QStringLiteral("P1 - (span 1)")});
  EXPECT_EQ(s->itemMissing(), std::vector<bool>{true}) << "the facia's icon, not the span material's";
  EXPECT_FALSE(s->edit(P::lvDepth).visible);
  auto m = Presenter(member, false);
  EXPECT_EQ(m->itemCaptions(), QStringList{QStringLiteral("W1")});
  EXPECT_EQ(m->countText(), QStringLiteral("1 faulty mark in current job"));
  // A facia given by its modulus names nothing: never offered.
  Facia(w1->materialData())->setUseModulas(true);
  EXPECT_EQ(Presenter(member, false)->countText(), QStringLiteral("0 faulty marks in current job"));
  EXPECT_EQ(Presenter(member, true)->countText(), QStringLiteral("0 marks in current job"));
  // The span facia repaired with a graded timber.
  Choose(*s, P::lvMaterial, "Seasoned Softwood");
  // The grades depend on the material, so the material is chosen first. F17 belongs to "Seasoned
  // Softwood"; the facia's own "F7" is replaced along with its missing material.
  Choose(*s, P::lvGrade, "F17");
  ASSERT_TRUE(s->canUpdate());
  s->Update();
  EXPECT_EQ(s->countText(), QStringLiteral("0 faulty mark spans in current job"));
  const FaciaDataClass* f = p1->GetMemberSpan(1)->materialData()->timberData()->faciaData();
  ASSERT_TRUE(f->timberGrade());
  EXPECT_EQ(f->timberGrade()->name(), QStringLiteral("F17"));
}

TEST_F(FaciaCrossingFramesTest, AFaciaOrCrossingMissingItsSteelSizeIsListedWithTheSize) {
  // W1 (one material) and P1 (a material per span), both cantilevered with
  // a steel facia whose size "310UB99" the library lacks; J1's crossing
  // members name it too. Each frame lists its item with the size missing.
  VeskCompMemberClass* w1 = AddMember(QStringLiteral("W1"), 1, false);
  CompleteTimber(w1->materialData());
  NameSet(Facia(w1->materialData()), smt_Steel, "Universal Beams", "310UB99", "300");
  Cantilever(w1);
  VeskCompMemberClass* p1 = AddMember(QStringLiteral("P1"), 1, true);
  CompleteTimber(p1->GetMemberSpan(1)->materialData());
  NameSet(Facia(p1->GetMemberSpan(1)->materialData()), smt_Steel, "Universal Beams", "310UB99", "300");
  Cantilever(p1);
  VeskCompMemberClass* j1 = AddMember(QStringLiteral("J1"), 1, true);
  CompleteTimber(j1->GetMemberSpan(1)->materialData());
  // A crossing member counts by its names only while it is not given by its modulus. The flag is
  // cleared explicitly here, otherwise the missing size would not be offered for repair.
  j1->GetMemberSpan(1)->crossingData()->setUseModulas(false);
  NameSet(j1->GetMemberSpan(1)->crossingData(), smt_Steel, "Universal Beams", "310UB99", "300");
  // The job keeps a separate answer for each of the three frames. All three are true here, and
  // after the member facia alone is repaired the first turns false while the other two must stay
  // as they are.
  EXPECT_TRUE(comp->hasMissingMemberFaciaData());
  EXPECT_TRUE(comp->hasMissingMemberSpanFaciaData());
  EXPECT_TRUE(comp->hasMissingMemberSpanCrossingData());
  struct Row {
    const char* name;
    const VeskCompUpdateMaterialDescriptor& d;
    const char* item;
  };
  const Row rows[] = {{"member facia", MemberFaciaUpdateDescriptor(), "W1"},
                      {"span facia", SpanFaciaUpdateDescriptor(), "P1 - (span 1)"},
                      {"span crossing", SpanCrossingUpdateDescriptor(), "J1 - (span 1)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto p = Presenter(row.d, false);
    ASSERT_EQ(p->itemCaptions(), QStringList{QLatin1String(row.item)});
    EXPECT_EQ(p->itemMissing(), std::vector<bool>{true});
    EXPECT_EQ(p->shownKind(), smt_Steel);
    EXPECT_TRUE(p->edit(P::lvCode).missing);
    EXPECT_EQ(p->edit(P::lvCode).text, QStringLiteral("310UB99"));
    EXPECT_EQ(p->edit(P::lvCode).caption, QStringLiteral("Missing material size"));
    EXPECT_FALSE(p->edit(P::lvMaterial).missing) << "the material is in the library";
    EXPECT_TRUE(p->list(P::lvCode).enabled);
    // Only the beginning of the name is checked, because the library has more than one size
    // starting with "310UB", such as 310UB32.0 and 310UB46.2, and either would do as the nearest
    // to "310UB99".
    EXPECT_TRUE(p->list(P::lvCode).text().startsWith(QLatin1String("310UB"))) << "the nearest size by name";
  }
  // The member facia repaired on its own: through the member, which is
  // calculated again; the span facia and the crossing are left missing.
  w1->setCalculated(true);
  auto m = Presenter(MemberFaciaUpdateDescriptor(), false);
  m->SetApplyToAll(false);
  Choose(*m, P::lvCode, "310UB46.2");
  // The facia already names grade 300 and the chosen size offers it, so it is selected without a
  // separate choice and the update is possible at once.
  EXPECT_EQ(m->list(P::lvGrade).text(), QStringLiteral("300"));
  ASSERT_TRUE(m->canUpdate());
  m->Update();
  const FaciaDataClass* f = w1->materialData()->timberData()->faciaData();
  ASSERT_TRUE(f->steelMaterialSize());
  EXPECT_EQ(f->steelMaterialSize()->name(), QStringLiteral("310UB46.2"));
  EXPECT_FALSE(f->hasMissingData());
  EXPECT_FALSE(w1->calculated());
  EXPECT_FALSE(comp->hasMissingMemberFaciaData());
  EXPECT_TRUE(comp->hasMissingMemberSpanFaciaData());
  EXPECT_TRUE(comp->hasMissingMemberSpanCrossingData());
}

TEST_F(FaciaCrossingFramesTest, CrossingMembersByModulusAreNeverOffered) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("J1"), 2, true);
  for (int k = 1; k <= 2; ++k) CompleteTimber(m->GetMemberSpan(k)->materialData());
  m->GetMemberSpan(1)->crossingData()->setUseModulas(false);
  NameSet(m->GetMemberSpan(1)->crossingData(), smt_Steel, "Universal Beams", "XX1", "300");
  NameSet(m->GetMemberSpan(2)->crossingData(), smt_Steel, "Universal Beams", "XX1", "300");
  // Both spans carry the same missing size, so the modulus flag is the one thing that keeps span 2
  // out of the list and out of the count of alike spans.
  m->GetMemberSpan(2)->crossingData()->setUseModulas(true);
  auto p = Presenter(SpanCrossingUpdateDescriptor(), false);
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("J1 - (span 1)")});
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 mark span to be updated"));
  // A steel choice with no size chosen has no grades and cannot update.
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("Universal Beams"));
  // "XX1" resembles no size of the library, so nothing is preselected, unlike "310UB99" in the
  // test above. Grades hang on the size, which is why their list stays empty until a size is
  // chosen.
  EXPECT_EQ(p->list(P::lvCode).selected, -1);
  EXPECT_TRUE(p->list(P::lvGrade).names.isEmpty());
  EXPECT_FALSE(p->canUpdate());
  Choose(*p, P::lvCode, "310UB32.0");
  EXPECT_EQ(p->list(P::lvGrade).names, QStringList{QStringLiteral("300")});
  Choose(*p, P::lvGrade, "300");
  EXPECT_TRUE(p->canUpdate());
}

TEST_F(FaciaCrossingFramesTest, ACrossingMissingItsGradeIsRepairedForEverySpanAlike) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("J1"), 2, true);
  for (int k = 1; k <= 2; ++k) {
    CompleteTimber(m->GetMemberSpan(k)->materialData());
    m->GetMemberSpan(k)->crossingData()->setUseModulas(false);
    NameSet(m->GetMemberSpan(k)->crossingData(), smt_Steel, "Universal Beams", "310UB32.0", "G450");
  }
  auto p = Presenter(SpanCrossingUpdateDescriptor(), false);
  EXPECT_EQ(p->itemCaptions(), (QStringList{"J1 - (span 1)", "J1 - (span 2)"}));
  EXPECT_EQ(p->edit(P::lvGrade).caption, QStringLiteral("Missing grade"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 mark spans to be updated"));
  // A list is open for choice only where its property is missing. Here the size is found and the
  // grade "G450" is not, so the grade is the single choice to make, and it is applied to both
  // spans.
  EXPECT_FALSE(p->list(P::lvCode).enabled) << "the size is in the library";
  Choose(*p, P::lvGrade, "300");
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark spans in current job"));
  for (int k = 1; k <= 2; ++k) {
    ASSERT_TRUE(m->GetMemberSpan(k)->crossingData()->steelMaterialGrade()) << k;
    EXPECT_EQ(m->GetMemberSpan(k)->crossingData()->steelMaterialGrade()->name(), QStringLiteral("300"));
  }
}

// W1 has one material and W2 a material per span, so each facia frame lists exactly one of them.
// The same steps run in both, and the grade must follow the size whether or not the frame shows a
// grade tick.
TEST_F(FaciaCrossingFramesTest, TheMemberFaciasSizeTickTakesTheHiddenGradeAlong) {
  VeskCompMemberClass* w1 = AddMember(QStringLiteral("W1"), 1, false);
  CompleteTimber(w1->materialData());
  NameSet(Facia(w1->materialData()), smt_Steel, "Universal Beams", "310UB32.0", "300");
  Cantilever(w1);
  VeskCompMemberClass* w2 = AddMember(QStringLiteral("W2"), 1, true);
  CompleteTimber(w2->GetMemberSpan(1)->materialData());
  NameSet(Facia(w2->GetMemberSpan(1)->materialData()), smt_Steel, "Universal Beams", "310UB32.0", "300");
  Cantilever(w2);
  struct Row {
    const VeskCompUpdateMaterialDescriptor& d;
    bool gradeTickShown;
  };
  for (const Row& row : {Row{MemberFaciaUpdateDescriptor(), false}, Row{SpanFaciaUpdateDescriptor(), true}}) {
    auto p = Presenter(row.d, true);
    ASSERT_EQ(p->itemCaptions().size(), 1);
    EXPECT_EQ(p->shownKind(), smt_Steel);
    EXPECT_EQ(p->tick(P::lvGrade).visible, row.gradeTickShown);
    EXPECT_TRUE(p->tick(P::lvCode).visible);
    p->SetReplaceTick(P::lvCode, true);
    EXPECT_TRUE(p->activeRecord().ReplaceCode);
    // Ticking the size sets the grade's replacement too, since a new size may not offer the old
    // grade. In the member frame the grade tick is hidden, so this is the way the grade gets
    // replaced there.
    EXPECT_TRUE(p->activeRecord().ReplaceGrade);
    Choose(*p, P::lvCode, "310UB46.2");
    // These frames need a steel grade, and none is chosen by hand here. The update is allowed
    // because 310UB46.2 also offers the facia's present grade, 300.
    EXPECT_TRUE(p->canUpdate());
    p->Update();
  }
  // Each facia is read back through the place that holds its material: the member itself for W1,
  // the first span for W2.
  EXPECT_EQ(w1->materialData()->timberData()->faciaData()->steelMaterialSize()->name(), QStringLiteral("310UB46.2"));
  EXPECT_EQ(w2->GetMemberSpan(1)->materialData()->timberData()->faciaData()->steelMaterialSize()->name(),
            QStringLiteral("310UB46.2"));
}

}  // namespace
