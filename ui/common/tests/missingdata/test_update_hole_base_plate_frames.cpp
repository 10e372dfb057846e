// The hole reinforcement and base plate repair frames: a timber or a steel
// choice of their own, switched by a type that replace mode may change.
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "PartFramesTestSupport.h"

namespace {

using namespace update_material_test;

// Checks the repair presenter for hole reinforcement and column base plates, which each carry a
// timber or steel choice separate from the member's material. SetUp adds a flat steel to the
// library. Hole and Plate build the carriers, and NameTimberOf or NameSteelOf then give them names
// that the library may or may not hold. Each test builds a presenter with false for update mode,
// which lists items with missing data, or true for replace mode, which lists complete ones. It
// then makes choices, calls Update and reads the result back from the presenter or the job.
class HoleBasePlateFramesTest : public PartFramesTest {
 protected:
  void SetUp() override {
    PartFramesTest::SetUp();
    // "Flats" (MSF): 200x16 of grade 300; 250x20 of grades 250 and 350.
    SteelMaterialClass* flats = libs()->steelCollection()->CreateAndAddMaterial();
    flats->setName(QStringLiteral("Flats"));
    // The type matters to the base plate tests, where the steel list holds Flats but not Universal
    // Beams.
    flats->setTypeOfSteel(MSF);
    SteelMaterialSizeClass* a = flats->CreateAndAddSize();
    a->setName(QStringLiteral("200x16"));
    // A new size already comes with one grade, so the first is renamed in place. CreateAndAddGrade
    // is needed just for the second grade of 250x20.
    a->GetGrade(1)->setName(QStringLiteral("300"));
    a->GetGrade(1)->setGradeValues(300);
    SteelMaterialSizeClass* b = flats->CreateAndAddSize();
    b->setName(QStringLiteral("250x20"));
    b->GetGrade(1)->setName(QStringLiteral("250"));
    b->GetGrade(1)->setGradeValues(250);
    SteelMaterialGradeClass* g = b->CreateAndAddGrade();
    g->setName(QStringLiteral("350"));
    g->setGradeValues(350);
  }
  // Works for hole reinforcement and base plates alike, since both offer setMaterialType and
  // timber(). The kind is set first, then the names, and FixUp comes last because it links the
  // names to the library. A name the library lacks, such as "Gone Timber", stays as text without a
  // link and makes the item missing.
  template <class Holder>
  static void NameTimberOf(Holder* h, const char* material, const char* grade, const char* depth, const char* width) {
    h->setMaterialType(smt_Timber);
    auto* t = h->timber();
    t->timberData.MaterialName.Assign(QString::fromLatin1(material));
    t->timberData.GradeName.Assign(QString::fromLatin1(grade));
    t->timberData.DepthName.Assign(QString::fromLatin1(depth));
    t->timberData.WidthName.Assign(QString::fromLatin1(width));
    t->FixUp();
  }
  // The steel counterpart of NameTimberOf, with the same order of steps. The grade is looked up
  // under the size, so "350" exists for 250x20 but not for 200x16.
  template <class Holder>
  static void NameSteelOf(Holder* h, const char* material, const char* size, const char* grade) {
    h->setMaterialType(smt_Steel);
    auto* s = h->steel();
    s->steelData.MaterialName.Assign(QString::fromLatin1(material));
    s->steelData.MaterialSizeName.Assign(QString::fromLatin1(size));
    s->steelData.MaterialGradeName.Assign(QString::fromLatin1(grade));
    s->FixUp();
  }
  VeskCompHoleReinforcementClass* Hole(VeskCompMemberClass* m, double x, bool applied) {
    // The cast is required: braces refuse a narrowing conversion from a double variable to float.
    VeskCompMemberHoleClass* hole = m->CreateAndAddMemberHole(TPoint3D{float(x), 0, 0});
    // The count already includes the new hole, so the first hole of a member is H1 and the second
    // H2.
    hole->setName(QStringLiteral("H") + QString::number(m->numberOfMemberHoles()));
    hole->reinforcement()->setToApply(applied);
    return hole->reinforcement();
  }
  // A steel column: it can carry a base plate.
  VeskCompAxialSupportMaterialDataClass* Plate(const char* mark) {
    // The last argument gives the spans materials of their own, which is why the steel is
    // completed on span 1 and not on the member.
    VeskCompMemberClass* c = AddMember(QString::fromLatin1(mark), 1, true);
    c->compData.IsColumn = true;
    CompleteSteel(c->GetMemberSpan(1)->materialData());
    return c->axialMemberSupport()->basePlate();
  }
};

TEST_F(HoleBasePlateFramesTest, HoleReinforcementNotAppliedIsNeverListed) {
  VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 1, false);
  CompleteTimber(b1->materialData());
  // Built before any hole exists, to pin the captions of an empty list.
  auto none = Presenter(HoleReinforcementUpdateDescriptor(), false);
  EXPECT_EQ(none->countText(), QStringLiteral("0 faulty marks hole reinforcement in current job"));
  EXPECT_EQ(none->currentCaption(), QStringLiteral("No mark"));
  // Both holes get the same missing names and differ only in whether the reinforcement applies, so
  // H1's absence from the list can have no other cause.
  NameTimberOf(Hole(b1, 1000, false), "Gone Timber", "F7", "90", "35");
  NameTimberOf(Hole(b1, 2000, true), "Gone Timber", "F7", "90", "35");
  // A new presenter, because the first one collected its items before the holes were added.
  auto p = Presenter(HoleReinforcementUpdateDescriptor(), false);
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("B1 - (hole H2)")});
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty mark hole reinforcement in current job"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 mark hole reinforcement to be updated"));
  EXPECT_EQ(p->applyToAllCaption(), QStringLiteral("Apply to all member holes with same missing data"));
  // A missing material shows every timber name.
  for (P::Level lv : {P::lvMaterial, P::lvCode, P::lvGrade, P::lvDepth, P::lvWidth})
    EXPECT_TRUE(p->edit(lv).visible) << lv;
  EXPECT_EQ(p->edit(P::lvDepth).caption, QStringLiteral("Missing depth"));
  // Every timber material is offered; round timber labels the diameters.
  EXPECT_EQ(p->list(P::lvMaterial).names, (QStringList{"I-Joists", "MGP Pine", "Poles", "Seasoned Softwood"}));
  // Each material chosen below must rebuild the lists and labels of the one before it: round
  // timber, then manufactured, then sawn.
  Choose(*p, P::lvMaterial, "Poles");
  EXPECT_EQ(p->list(P::lvDepth).label, QStringLiteral("Minimum diameter"));
  EXPECT_EQ(p->list(P::lvWidth).label, QStringLiteral("Maximum diameter"));
  Choose(*p, P::lvMaterial, "I-Joists");
  EXPECT_EQ(p->page(), P::pgTimberManufactured);
  EXPECT_EQ(p->list(P::lvDepth).label, QStringLiteral("Depth"));
  EXPECT_TRUE(p->list(P::lvGrade).names.isEmpty()) << "only the code list";
  // Grade, depth and width play no part for a manufactured material, so this one choice is enough
  // to allow the update.
  Choose(*p, P::lvCode, "IJ300");
  EXPECT_TRUE(p->canUpdate()) << "a manufactured material needs its code only";
  Choose(*p, P::lvMaterial, "MGP Pine");
  // Depth and width are preselected from the missing item's own names, 90 and 35. The test picks
  // the grade itself.
  EXPECT_EQ(p->list(P::lvDepth).text(), QStringLiteral("90"));
  EXPECT_EQ(p->list(P::lvWidth).text(), QStringLiteral("35"));
  Choose(*p, P::lvGrade, "MGP10");
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  // H1 still names the absent timber, yet the count is 0 because its reinforcement is not applied.
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty marks hole reinforcement in current job"));
}

TEST_F(HoleBasePlateFramesTest, SteelHoleReinforcementNeedsNoGradeAndReplaceSwitchesTimberToSteel) {
  VeskCompMemberClass* b1 = AddMember(QStringLiteral("B1"), 1, false);
  CompleteTimber(b1->materialData());
  VeskCompHoleReinforcementClass* steel = Hole(b1, 1000, true);
  NameSteelOf(steel, "Gone Steel", "200x16", "300");
  VeskCompHoleReinforcementClass* timber = Hole(b1, 2000, true);
  // Complete, so update mode passes it over and it becomes the candidate for replace mode further
  // down.
  NameTimberOf(timber, "MGP Pine", "MGP10", "90", "45");
  auto p = Presenter(HoleReinforcementUpdateDescriptor(), false);
  ASSERT_EQ(p->itemCaptions(), QStringList{QStringLiteral("B1 - (hole H1)")});
  Choose(*p, P::lvMaterial, "Universal Beams");
  Choose(*p, P::lvCode, "200UB18.2");
  // No grade is offered for this steel, so the update must be possible without one.
  EXPECT_TRUE(p->list(P::lvGrade).names.isEmpty());
  EXPECT_TRUE(p->canUpdate()) << "material and size suffice";
  // Replace mode: the complete timber one becomes steel, remembering nothing.
  const int remembered = MatchEntries();
  // Update was not called on the first presenter, so H1 is still missing and H2 is the one
  // complete reinforcement to list.
  auto r = Presenter(HoleReinforcementUpdateDescriptor(), true);
  ASSERT_EQ(r->itemCaptions(), QStringList{QStringLiteral("B1 - (hole H2)")});
  EXPECT_TRUE(r->kindsEnabled());
  EXPECT_EQ(r->countText(), QStringLiteral("1 mark hole reinforcement in current job"));
  // Changing the kind sets the replace flags by itself, because no timber name can be kept for a
  // steel item.
  r->ChooseKind(smt_Steel);
  const ReplaceMaterialDataRecord& all = r->activeRecord();
  EXPECT_TRUE(all.ReplaceMaterial && all.ReplaceCode && all.ReplaceGrade);
  Choose(*r, P::lvMaterial, "Flats");
  Choose(*r, P::lvCode, "250x20");
  // Unlike for Universal Beams above, the grades of the chosen flat are listed.
  EXPECT_EQ(r->list(P::lvGrade).names, (QStringList{"250", "350"}));
  Choose(*r, P::lvGrade, "350");
  ASSERT_TRUE(r->canUpdate());
  r->Update();
  // The variable keeps its name, but the reinforcement it points to is now steel.
  EXPECT_EQ(timber->materialType(), smt_Steel);
  ASSERT_TRUE(timber->steel()->materialSize());
  EXPECT_EQ(timber->steel()->material()->name(), QStringLiteral("Flats"));
  EXPECT_EQ(timber->steel()->materialSize()->name(), QStringLiteral("250x20"));
  ASSERT_TRUE(timber->steel()->materialGrade());
  EXPECT_EQ(timber->steel()->materialGrade()->name(), QStringLiteral("350"));
  // Unchanged from before the replacement, so neither the choices nor Update recorded a remembered
  // match.
  EXPECT_EQ(MatchEntries(), remembered);
}

TEST_F(HoleBasePlateFramesTest, BasePlatesOfferSawnSoftwoodOrFlatsAndASizeBringsItsGrades) {
  VeskCompAxialSupportMaterialDataClass* timber = Plate("C1");
  NameTimberOf(timber, "Gone Timber", "F7", "190", "45");
  VeskCompAxialSupportMaterialDataClass* steel = Plate("C2");
  NameSteelOf(steel, "Gone Flats", "250x20", "350");
  auto p = Presenter(BasePlateUpdateDescriptor(), false);
  EXPECT_EQ(p->itemCaptions(), (QStringList{"C1", "C2"}));
  EXPECT_EQ(p->countText(), QStringLiteral("2 faulty marks base plate in current job"));
  // The current item is the timber plate C1. Poles and I-Joists, which hole reinforcement offers,
  // are left out here.
  EXPECT_EQ(p->list(P::lvMaterial).names, (QStringList{"MGP Pine", "Seasoned Softwood"}));
  // Items count from 0, so this is C2. Moving to a steel plate swaps the timber list for the steel
  // one.
  p->SelectItem(1);
  EXPECT_EQ(p->currentCaption(), QStringLiteral("C2"));
  EXPECT_EQ(p->list(P::lvMaterial).names, QStringList{QStringLiteral("Flats")});
  Choose(*p, P::lvMaterial, "Flats");
  // Chosen first to show that the grade list follows the size: 200x16 gives 300 alone, then 250x20
  // gives 250 and 350.
  Choose(*p, P::lvCode, "200x16");
  EXPECT_EQ(p->list(P::lvGrade).names, QStringList{QStringLiteral("300")});
  Choose(*p, P::lvCode, "250x20");
  EXPECT_EQ(p->list(P::lvGrade).names, (QStringList{"250", "350"}));
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("350")) << "the missing grade's own name";
  EXPECT_TRUE(p->canUpdate());
  // Limits the update to the current plate, C2. C1 keeps its missing timber and accounts for the
  // remaining count of 1.
  p->SetApplyToAll(false);
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty mark base plate in current job"));
  EXPECT_EQ(steel->steel()->materialSize()->name(), QStringLiteral("250x20"));
  // Replace mode on the steel plate: the size tick takes the hidden grade tick along.
  auto r = Presenter(BasePlateUpdateDescriptor(), true);
  // C2 was completed by the update above, so replace mode can list it, while C1 is still missing
  // and stays out.
  ASSERT_EQ(r->itemCaptions(), QStringList{QStringLiteral("C2")});
  EXPECT_FALSE(r->tick(P::lvGrade).visible);
  r->SetReplaceTick(P::lvCode, true);
  EXPECT_TRUE(r->activeRecord().ReplaceCode);
  // The grade has no visible tick here, so the user could not set this flag separately. It has to
  // follow the size, because grades belong to a size.
  EXPECT_TRUE(r->activeRecord().ReplaceGrade);
}

// A column whose plate was never given a material (a column copied from a
// beam) names nothing the library lacks: the plate is still to be chosen,
// which the column's Design asks for, and the repair offers no mark; a
// plate named with a section the library lacks is offered.
TEST_F(HoleBasePlateFramesTest, APlateNeverChosenIsNoMissingDataAndOneNamedMissingIs) {
  VeskCompAxialSupportMaterialDataClass* first = Plate("C1");
  VeskCompAxialSupportMaterialDataClass* second = Plate("C2");
  // Links with no names assigned at all, so the checks below show that an empty name is not
  // treated as a missing one.
  for (VeskCompAxialSupportMaterialDataClass* plate : {first, second}) plate->FixUp();
  // The plate's kind is timber before anything has been chosen, so the kind alone does not tell
  // whether a choice was made.
  ASSERT_EQ(first->materialType(), smt_Timber);
  for (VeskCompAxialSupportMaterialDataClass* plate : {first, second}) EXPECT_FALSE(plate->hasMissingData());
  EXPECT_EQ(Presenter(BasePlateUpdateDescriptor(), false)->itemCaptions(), QStringList());
  // "Flats" is in the library but has no size 300x25, so a single unknown name is enough to make
  // the plate missing.
  NameSteelOf(second, "Flats", "300x25", "250");
  EXPECT_TRUE(second->hasMissingData());
  EXPECT_EQ(Presenter(BasePlateUpdateDescriptor(), false)->itemCaptions(), QStringList{QStringLiteral("C2")});
}

TEST_F(HoleBasePlateFramesTest, ARoundTimberBasePlateLabelsTheDiameters) {
  VeskCompAxialSupportMaterialDataClass* plate = Plate("C1");
  // The library has Poles with these diameters but no grade S9, so the grade is the one thing to
  // repair.
  NameTimberOf(plate, "Poles", "S9", "150", "200");
  auto p = Presenter(BasePlateUpdateDescriptor(), false);
  ASSERT_EQ(p->itemCaptions(), QStringList{QStringLiteral("C1")});
  EXPECT_EQ(p->edit(P::lvGrade).caption, QStringLiteral("Missing grade"));
  EXPECT_FALSE(p->edit(P::lvMaterial).missing);
  // Sawn softwood, and the plate's own round timber.
  EXPECT_EQ(p->list(P::lvMaterial).names, (QStringList{"MGP Pine", "Poles", "Seasoned Softwood"}));
  EXPECT_EQ(p->list(P::lvMaterial).text(), QStringLiteral("Poles"));
  EXPECT_FALSE(p->list(P::lvMaterial).enabled) << "its material is in the library";
  EXPECT_EQ(p->list(P::lvDepth).label, QStringLiteral("Minimum diameter"));
  EXPECT_EQ(p->list(P::lvWidth).label, QStringLiteral("Maximum diameter"));
  // The depth the plate already names is kept as the selection, so choosing a grade is all that is
  // needed before the update.
  EXPECT_EQ(p->list(P::lvDepth).text(), QStringLiteral("150"));
  Choose(*p, P::lvGrade, "S5");
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty marks base plate in current job"));
  // Asserted before the name is read, since an unlinked grade is a null pointer.
  ASSERT_TRUE(plate->timber()->materialGrade());
  EXPECT_EQ(plate->timber()->materialGrade()->name(), QStringLiteral("S5"));
}

}  // namespace
