// Changing a timber choice: the write accessors and what they clear, a new
// material relinking the stored parts, treatments following the material,
// older records, pasting and the candidates of automatic size selection.
#include "BeamColumnTestSupport.h"
#include "TBeamDetails.h"
#include "TimberData.h"
#include "VeskCompAutoSelect.h"
#include "VeskFace.h"
#include "VeskTreatment.h"

using namespace beamcolumn_test;

namespace timber_choice_test {

// Drives one timber choice through the ways its names and links can change. The choice keeps names
// as text in timberData, and FixUp turns those names into links to the library objects of the job.
// The setters work the other way round: they take a library object and store its name. Tests
// therefore store names first, call FixUp, and only then read the links. The fixture is built anew
// for each test, so changes to the material or to the choice don't carry over.
class TimberChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    sawn = job.AddTimber(QStringLiteral("Sawn"), SST);
    VeskDimensionsCollectionClass* sizes = sawn->dimensionsCollection();
    for (double d : {140.0, 190.0, 240.0}) sizes->CreateAndAddDepth()->setSize(d);
    sizes->CreateAndAddWidth()->setSize(35);
  }
  // Stores the four names unchecked and then links them, so a name that matches nothing in the
  // library can be put in on purpose to get missing data. The returned reference is the fixture's
  // own choice. A second call overwrites these names but does not touch the manufactured code
  // name.
  TimberDataClass& Choice(const QString& material, const QString& grade, const QString& depth, const QString& width) {
    choice.timberData.TimberMaterialName.Assign(material);
    choice.timberData.TimberGradeName.Assign(grade);
    choice.timberData.DepthDimensionName.Assign(depth);
    choice.timberData.WidthDimensionName.Assign(width);
    choice.FixUp();
    return choice;
  }
  // Declared before choice because choice is built with its address: members are constructed in
  // this order and destroyed in reverse, so the job outlives the choice.
  TestCompJobClass job;
  TimberMaterialClass* sawn = nullptr;
  TimberDataClass choice{&job};
};

TEST_F(TimberChoiceTest, ChoosingACodeClearsEveryMissingPartAndKeepsItsSizesAsFallBacks) {
  TimberMaterialClass* joists = job.AddTimber(QStringLiteral("Joists"), MIB);
  // The cast is unchecked. It is needed to reach codeData and commonData, which the tests set only
  // through the CommonManufacturedCodeClass type.
  auto* deep = static_cast<CommonManufacturedCodeClass*>(joists->CreateAndAddIBeamCode());
  deep->setName(QStringLiteral("J400"));
  deep->codeData.Depth = 400;
  auto* code = static_cast<CommonManufacturedCodeClass*>(joists->CreateAndAddIBeamCode());
  code->setName(QStringLiteral("J300"));
  code->codeData.Depth = 300;
  code->commonData.FlangeWidth = 58;
  // Only the material name matches. The grade, the depth and the width all stay unlinked, yet
  // their texts remain stored and serve as fall backs below.
  Choice(QStringLiteral("Sawn"), QStringLiteral("Gone"), QStringLiteral("999"), QStringLiteral("888"));
  EXPECT_TRUE(choice.hasMissingData());
  // With no code name stored, the code is picked by size: the stored depth 999 is 599 away from
  // J400 and 699 away from J300.
  choice.setMaterial(joists);
  ASSERT_EQ(choice.materialCode(), deep) << "the code closest to the stored sizes";
  // Writes the depth and flange width of the code as text into the MC names. These are separate
  // from DepthDimensionName, so the 999 survives for the return to sawn timber.
  choice.setMaterialCode(code);
  EXPECT_FALSE(choice.hasMissingData());
  EXPECT_EQ(choice.timberData.ManufacturedCodeName.ToString(), QStringLiteral("J300"));
  EXPECT_EQ(choice.timberData.MCDepthDimensionName.ToString(), QStringLiteral("300"));
  EXPECT_EQ(choice.timberData.MCWidthDimensionName.ToString(), QStringLiteral("58"));

  // Back to sawn timber: the stored depth 999 is not a size of it, so the
  // closest size stands in.
  choice.setMaterial(sawn);
  // The assertion stops the test if no depth was linked. Of the sawn sizes 240 is the nearest to
  // 999, being the largest.
  ASSERT_TRUE(choice.materialDepth());
  EXPECT_EQ(choice.currentDepth(), 240);
  EXPECT_TRUE(choice.materialGrade()) << "the material's default grade";
}

TEST_F(TimberChoiceTest, ANewMaterialKeepsAGradeOnlyWithTheSameInGradeFlag) {
  TimberMaterialClass* ingrade = job.AddTimber(QStringLiteral("Ingrade"), SST);
  // The flag is set on both the material and its grade, because the relinking compares the two.
  ingrade->setUseInGrade(true);
  TimberGradeClass* mgp = ingrade->CreateAndAddGrade();
  mgp->setName(QStringLiteral("MGP10"));
  mgp->setUseInGrade(true);
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  choice.setMaterial(ingrade);
  ASSERT_TRUE(choice.materialGrade());
  // The flag is tested rather than the name MGP10, so another grade of the material with the same
  // flag would also pass.
  EXPECT_TRUE(choice.materialGrade()->useInGrade()) << "F17 is not an in-grade grade";
  EXPECT_EQ(choice.timberData.TimberMaterialName.ToString(), QStringLiteral("Ingrade"));
  EXPECT_TRUE(choice.modified());
}

TEST_F(TimberChoiceTest, SettersStoreNamesAndMarkOnlyARealChange) {
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  // Gives a clean start, so the next check sees only what the setter does and not what linking the
  // names may have marked.
  choice.ReSetModified();
  // Passing the depth that is already linked must not mark the choice as modified.
  choice.setMaterialDepth(choice.materialDepth());
  EXPECT_FALSE(choice.modified());
  choice.setMaterialDepth(sawn->GetClosestDepth(240.0));
  EXPECT_TRUE(choice.modified());
  EXPECT_EQ(choice.timberData.DepthDimensionName.ToString(), QStringLiteral("240"));
  // The setter compares with the value as read, not as stored. A stored 0 reads as 1, so setting 1
  // changes nothing and the 0 stays in the record.
  choice.setStructuralApplication(1);
  EXPECT_EQ(choice.timberData.StructuralApplication, 0) << "0 reads as 1: no change";
  choice.setStructuralApplication(2);
  EXPECT_EQ(choice.structuralApplication(), 2);

  // The text holds material, grade, depth and width in that order. Spaces around the parts, letter
  // case and a trailing comma don't matter. Sizes that don't exist go to the nearest one: 150 is
  // 10 from 140 and 40 from 190, and 36 becomes 35. Reading the text back gives the library's own
  // spelling and sizes.
  choice.setMaterialMGDWName(QStringLiteral(" sawn , F8, 150 , 36,"));
  EXPECT_EQ(choice.material(), sawn);
  EXPECT_EQ(choice.materialGradeName(), QStringLiteral("F8"));
  EXPECT_EQ(choice.currentDepth(), 140) << "the closest depth";
  EXPECT_EQ(choice.materialMGDWName(), QStringLiteral("Sawn, F8, 140, 35, "));
}

TEST_F(TimberChoiceTest, OlderRecordsGiveTheGradeToTheCodeAsWell) {
  TBeamDetails record;
  record.TimberRecord.Timber = QStringLiteral("Sawn");
  record.TimberRecord.Grade = QStringLiteral("F17");
  record.TimberRecord.Depth = 190;
  record.TimberRecord.Width = 35;
  // Only names are stored at this point. An older record has one grade text, which may stand for a
  // grade or for a code, so it goes into both names until FixUp knows the kind of material.
  choice.SetPropertiesFromRecord(record);
  EXPECT_EQ(choice.timberData.TimberGradeName.ToString(), QStringLiteral("F17"));
  EXPECT_EQ(choice.timberData.ManufacturedCodeName.ToString(), QStringLiteral("F17"));
  choice.FixUp();
  EXPECT_FALSE(choice.hasMissingData()) << "sawn timber drops the code name";
  EXPECT_EQ(choice.currentDepth(), 190);
}

TEST_F(TimberChoiceTest, PastingCopiesTheNamesAndTheTargetLinksThemAtFixUp) {
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("240"), QStringLiteral("35"));
  choice.setStructuralApplication(3);
  // Both choices use the same job, so equal names must link to the very same objects. That is why
  // the checks below can compare pointers.
  TimberDataClass target(&job);
  choice.PastePropertiesTo(&target, false);
  target.FixUp();
  EXPECT_EQ(target.materialDepth(), choice.materialDepth());
  EXPECT_EQ(target.materialGrade(), choice.materialGrade());
  EXPECT_EQ(target.structuralApplication(), 3);
}

// Candidates of automatic selection over the depths 90, 140, 190 and 240.
TEST_F(TimberChoiceTest, DepthCandidatesStepWithinTheBoundsAndStopAtTheLast) {
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  auto range = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Timber);
  // With this off the bounds count: 100 to 200 leaves 140 and 190 out of the four depths.
  range->setAllDepth(false);
  range->setMinDepth(100);
  range->setMaxDepth(200);
  // Puts the candidate on the lowest depth within the bounds, passing over 90. The candidate is
  // kept apart from the linked depth, which is still 190 and happens to be the next candidate.
  ASSERT_TRUE(choice.ResetMaterialProperty(*range, asit_TimberDepth));
  EXPECT_EQ(choice.autoMaterialDepth()->size(), 140);
  ASSERT_TRUE(choice.SetNextMaterialProperty(*range, asit_TimberDepth));
  EXPECT_EQ(choice.autoMaterialDepth()->size(), 190);
  // A refused step must leave the candidate on the last accepted depth, so a caller can go on
  // using it after false is returned.
  EXPECT_FALSE(choice.SetNextMaterialProperty(*range, asit_TimberDepth)) << "240 is beyond the maximum";
  EXPECT_EQ(choice.autoMaterialDepth()->size(), 190);

  // Lifting the bounds does not restart the search: the next step goes on from the candidate 190
  // to 240.
  range->setAllDepth(true);
  ASSERT_TRUE(choice.SetNextMaterialProperty(*range, asit_TimberDepth));
  EXPECT_EQ(choice.autoMaterialDepth()->size(), 240);
  EXPECT_FALSE(choice.SetNextMaterialProperty(*range, asit_TimberDepth)) << "past the last depth";
  EXPECT_EQ(choice.autoMaterialDepth()->size(), 240);

  // Brings the candidate back from 240 to the depth the choice is linked to, 190, which the trials
  // have not changed.
  choice.AutoResetMaterialProperty(asit_TimberDepth);
  EXPECT_EQ(choice.autoMaterialDepth(), choice.materialDepth());
  // One step from 190, with all depths allowed, gives 240.
  choice.SetNextMaterialProperty(*range, asit_TimberDepth);
  // Width and grade have had no candidate in this test, so they take the linked ones before the
  // candidates are written back. Only the depth is then meant to change.
  choice.AutoResetMaterialProperty(asit_TimberWidth);
  choice.AutoResetMaterialProperty(asit_TimberGrade);
  choice.SetAutoMaterialProperty();
  EXPECT_EQ(choice.currentDepth(), 240);

  // Without a material there is nothing to step through, so the reset reports false.
  TimberDataClass empty(&job);
  EXPECT_FALSE(empty.ResetMaterialProperty(*range, asit_TimberDepth));
}

TEST_F(TimberChoiceTest, GradeAndNumberCandidatesKeepTheirKind) {
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  auto range = VeskCompAutoSelectClass::CreateAutoSelect(nullptr, ast_Timber);
  ASSERT_TRUE(choice.ResetMaterialProperty(*range, asit_TimberGrade));
  const TimberGradeClass* first = choice.autoMaterialGrade();
  // Candidates must share the in-grade flag of the material, or the selection could end on a grade
  // of the other kind.
  EXPECT_EQ(first->useInGrade(), sawn->useInGrade());
  ASSERT_TRUE(choice.SetNextMaterialProperty(*range, asit_TimberGrade));
  EXPECT_NE(choice.autoMaterialGrade(), first);

  // The bounds 2 to 3 give two candidates: the reset starts at 2, one step reaches 3, and the next
  // is refused with 3 kept.
  range->setAllNumberOf(false);
  range->setMinNumberOf(2);
  range->setMaxNumberOf(3);
  ASSERT_TRUE(choice.ResetMaterialProperty(*range, asit_TimberNumberOf));
  EXPECT_EQ(choice.autoNumberOf(), 2);
  EXPECT_TRUE(choice.SetNextMaterialProperty(*range, asit_TimberNumberOf));
  EXPECT_FALSE(choice.SetNextMaterialProperty(*range, asit_TimberNumberOf));
  EXPECT_EQ(choice.autoNumberOf(), 3);
  // A minimum of 0 gives the candidate of one member.
  range->setMinNumberOf(0);
  // The bounds still apply here, with a maximum of 3, so the 1 comes from the minimum of 0 being
  // raised.
  ASSERT_TRUE(choice.ResetMaterialProperty(*range, asit_TimberNumberOf));
  EXPECT_EQ(choice.autoNumberOf(), 1);
}

}  // namespace timber_choice_test

namespace timber_choice_test {

TEST_F(TimberChoiceTest, SectionFacesFollowTheKindOfTimberAndAnInvalidChoiceHasNone) {
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  // Builds the faces from the linked sizes. Faces and their points are counted from 1.
  ASSERT_TRUE(choice.UpdateDrawingPoints());
  ASSERT_EQ(choice.numberOfFaces(), 2);
  EXPECT_EQ(choice.GetFace(1)->faceMaterialType(), fmt_SSTF1);
  const VeskFaceClass& diagonals = *choice.GetFace(2);
  EXPECT_EQ(diagonals.faceMaterialType(), fmt_SST);
  ASSERT_EQ(diagonals.numberOfFacePoints(), 5);
  // X runs across the width and Y along the depth, so this point is the corner at 35, 190.
  EXPECT_EQ(diagonals.GetFacePoint(2)->X(), 35);
  EXPECT_EQ(diagonals.GetFacePoint(2)->Y(), 190);

  TimberMaterialClass* poles = job.AddTimber(QStringLiteral("Poles"), RT);
  poles->dimensionsCollection()->CreateAndAddDepth()->setSize(200);
  poles->dimensionsCollection()->CreateAndAddWidth()->setSize(180);
  TimberDataClass pole(&job);
  pole.timberData.TimberMaterialName.Assign(QStringLiteral("Poles"));
  pole.timberData.TimberGradeName.Assign(QStringLiteral("F17"));
  pole.timberData.DepthDimensionName.Assign(QStringLiteral("200"));
  pole.timberData.WidthDimensionName.Assign(QStringLiteral("180"));
  pole.FixUp();
  ASSERT_TRUE(pole.UpdateDrawingPoints());
  ASSERT_EQ(pole.numberOfFaces(), 5) << "the outline and four rings";
  // Diameter (200 + 180) / 2 = 190: the outline's radius 95, the first ring 0.4 × 190 = 76.
  const VeskFaceClass& outline = *pole.GetFace(1);
  // The centre lies at half the width, 180 / 2 = 90. The first point of the outline is therefore
  // at X = 90 + 95 = 185, and that of the first ring at 90 + 76 = 166.
  EXPECT_NEAR(outline.GetFacePoint(1)->X() - 90, 95, 1e-3);
  EXPECT_NEAR(pole.GetFace(2)->GetFacePoint(1)->X() - 90, 76, 1e-3);

  // The choice already has two faces from above. An unknown grade makes it invalid, and the update
  // must then remove the old faces as well as return false, or a stale section would still be
  // drawn.
  choice.timberData.TimberGradeName.Assign(QStringLiteral("Gone"));
  choice.FixUp();
  EXPECT_FALSE(choice.UpdateDrawingPoints());
  EXPECT_EQ(choice.numberOfFaces(), 0);
}

}  // namespace timber_choice_test

namespace timber_choice_test {

// The choice takes the treatments its material applies; an entry of a
// treatment the material does not offer is dropped; the dialog's offer adds
// the material's others, not applied.
TEST_F(TimberChoiceTest, TreatmentsFollowThoseTheMaterialAppliesAndOffers) {
  VeskTreatmentClass preserved(nullptr), painted(nullptr), stained(nullptr);
  preserved.setName(QStringLiteral("H3"));
  painted.setName(QStringLiteral("Painted"));
  stained.setName(QStringLiteral("Stained"));
  VeskMaterialTreatmentClass* h3 = sawn->CreateAndAddTreatment();
  // The entry is linked by address, and the checks below compare addresses. H3 is offered and
  // applied, while Painted is offered only, as its apply flag is not set until later.
  h3->setTreatment(&preserved);
  h3->setToApply(true);
  VeskMaterialTreatmentClass* paint = sawn->CreateAndAddTreatment();
  paint->setTreatment(&painted);
  // An entry the material does not offer is dropped.
  choice.AddMaterialDataTreatment()->setTreatment(&stained);

  // Choosing the material also updates the treatments: Stained goes because it is not offered, H3
  // is added because it is applied, and Painted stays out. One entry is left.
  choice.setMaterial(sawn);
  ASSERT_EQ(choice.numberOfTreatments(), 1);
  EXPECT_EQ(choice.GetTreatment(1)->treatment(), &preserved);
  EXPECT_EQ(choice.GetTreatment(1)->materialType(), smt_Timber);

  choice.OfferTreatmentsOf(sawn, smt_Timber);
  ASSERT_EQ(choice.numberOfTreatments(), 2);
  EXPECT_EQ(choice.GetTreatment(2)->treatment(), &painted);
  EXPECT_FALSE(choice.GetTreatment(2)->toApply());
  // Now both the choice and the material apply Painted. The update must recognise the entries
  // already there and keep their flags, so the count stays at 2.
  choice.GetTreatment(2)->setToApply(true);
  paint->setToApply(true);
  choice.UpdateTreatmentList();
  EXPECT_EQ(choice.numberOfTreatments(), 2);
  // The lookup by name ignores case: "h3" finds "H3".
  EXPECT_EQ(choice.FindMaterialDataTreatmentByName(QStringLiteral("h3")), choice.GetTreatment(1)) << "kept, not added twice";
  EXPECT_TRUE(choice.GetTreatment(2)->toApply());
}

}  // namespace timber_choice_test

namespace timber_choice_test {

TEST_F(TimberChoiceTest, ManufacturedFactorsComeFromTheDesignMethodsRecordsAndCapacitiesCountTheMembers) {
  TimberMaterialClass* joists = job.AddTimber(QStringLiteral("Joists"), MIB);
  // Case n reads entry n - 1, so case 3 gives 0.7. Distinct values in entries 0 and 2 show which
  // one was used.
  joists->limitStateData.ChiShear[0] = 0.9;
  joists->limitStateData.ChiShear[2] = 0.7;
  const double k1[6] = {1.0, 1.25, 1.75, 2.0, 2.5, 3.0};
  std::copy(std::begin(k1), std::end(k1), joists->workingStressData.K1);
  ManufacturedCodeClass* code = joists->CreateAndAddIBeamCode();
  code->setName(QStringLiteral("J240"));
  // This is a local copy, so the new shear value reaches the code only through setLimitStateData.
  ManufacturedPropertiesRecord capacities = code->limitStateData();
  capacities.ShearMax = 12.5;
  code->setLimitStateData(capacities);
  choice.timberData.TimberMaterialName.Assign(QStringLiteral("Joists"));
  choice.timberData.ManufacturedCodeName.Assign(QStringLiteral("J240"));
  choice.FixUp();
  EXPECT_EQ(choice.ManChiShear(3), 0.7);
  EXPECT_EQ(choice.ManChiShear(0), 0.9) << "outside 1 to 3: entry 1";
  EXPECT_EQ(choice.ManChiShear(7), 0.9);
  // 1.5 is 0.25 from both 1.25 and 1.75. With false the K1 table is the one in workingStressData,
  // filled above.
  EXPECT_EQ(choice.ManK1(false, 1.5), 1.25) << "halfway: the lower entry";
  // The capacity belongs to one member: 2 × 12.5 = 25.
  EXPECT_EQ(choice.ManShearMax(2), 25);
}

}  // namespace timber_choice_test

namespace timber_choice_test {

TEST_F(TimberChoiceTest, TheSectionSizeIsTheLinkedSizesOrTheCodes) {
  EXPECT_EQ(choice.GetactualDepth(), 0) << "no material";
  Choice(QStringLiteral("Sawn"), QStringLiteral("F17"), QStringLiteral("190"), QStringLiteral("35"));
  EXPECT_EQ(choice.GetactualDepth(), 190);
  EXPECT_EQ(choice.GetactualWidth(), 35);
  // The offset point holds the width in X and the depth in Y.
  EXPECT_EQ(choice.GetoffsetPoint().X, 35);
  EXPECT_EQ(choice.GetoffsetPoint().Y, 190);
  EXPECT_EQ(choice.maxNumberOf(), 6);

  TimberMaterialClass* joists = job.AddTimber(QStringLiteral("Joists"), MIB);
  auto* code = static_cast<CommonManufacturedCodeClass*>(joists->CreateAndAddIBeamCode());
  code->setName(QStringLiteral("J300"));
  code->codeData.Depth = 300;
  code->commonData.FlangeWidth = 58;
  choice.setMaterial(joists);
  // setMaterial may link a code by itself, so the code is set explicitly after it. The depth then
  // comes from the code and the width from its flange, no longer from the linked sizes 190 and 35.
  choice.setMaterialCode(code);
  EXPECT_EQ(choice.GetactualDepth(), 300);
  EXPECT_EQ(choice.GetactualWidth(), 58);
}

}  // namespace timber_choice_test
