/*
 * Exercises a footing member through its setters, schedule texts, XML attributes, snapshot copy,
 * soil link and drawing blocks, with no window and without running a design. Tests share one
 * fixture that owns a fresh model with a single footing, and they mostly enter values and read
 * them back through getters, attributes or formatted text. Where a test needs a result it plants
 * the numbers itself through SizedResult, so the expected texts follow from values seen in the
 * test. Soils, load sets and combinations are addressed by numbers that start at 1.
 */
#include "FootingTestSupport.h"
#include "VeskMemberSchedule.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace {

using footing_test::AttributesOf;

class FootingMemberTest : public footing_test::FootingTest {
 protected:
  // Must stay declared before f: members are initialised in declaration order, and f is bound by
  // dereferencing m.footing.
  footing_test::ModelWithFooting m;
  DodeDizuMemberClass& f = *m.footing;
};

// The depth set last wins and pulls the other with it: founding at 150 thins the 200 footing to
// 150, and a 500 footing pushes the founding depth from 400 to 500.
TEST_F(FootingMemberTest, TheFootingNeverReachesBelowItsFoundingDepth) {
  f.setFoundingDepth(150);  // above the base of a footing 200 deep
  EXPECT_EQ(f.footingDepth(), 150);
  f.setFoundingDepth(400);
  f.setFootingDepth(500);
  EXPECT_EQ(f.foundingDepth(), 500);
  // An infinite entry leaves the old depth of 500 in place, but it does not pass unnoticed: the
  // status turns to held.
  f.setFootingDepth(std::numeric_limits<double>::infinity());
  EXPECT_EQ(f.footingDepth(), 500);
  EXPECT_EQ(f.calculationStatus(), cst_CalculationHeld);
}

TEST_F(FootingMemberTest, AStripIsAMetreBroadAndAnUpStandNeedsTheFootingAtGround) {
  f.setFootingType(est_Strip);
  f.setMinBredth(450);
  EXPECT_EQ(f.minBredth(), 1000);
  EXPECT_EQ(f.actualBredth(), 1000);
  DodeDizuMemberClass* other = static_cast<DodeDizuMemberClass*>(m.model->CreateAndAddMember(false));
  f.PastePropertiesTo(other, false);
  // The target's stored field is read directly here, so the paste has to hand over the strip's
  // 1000 and not the 450 that was entered.
  EXPECT_EQ(other->footData.MinBredth, 1000);
  f.setUpStand(150);  // founded 400 deep, 200 thick: not at ground
  EXPECT_EQ(f.upStand(), 0);
  // The entry is kept and written out although the getter reports 0. That is why 150 comes back
  // below without being entered again, once founding depth and thickness are both 200 and the
  // footing's top is at ground.
  EXPECT_TRUE(AttributesOf(f).contains(QStringLiteral("UpStand=150")));
  EXPECT_FALSE(f.canSetUpStand());
  f.setFoundingDepth(200);
  EXPECT_EQ(f.upStand(), 150);
  EXPECT_TRUE(f.canSetUpStand());
}

TEST_F(FootingMemberTest, TheSizeTextsGiveWholeMillimetres) {
  EXPECT_EQ(f.GetSizeString(QString()), QString());  // no result yet
  DodeDizuCombinationDataClass* r = footing_test::SizedResult(f);
  f.setCalculated(true);  // as a design leaves it
  r->resultData.Diameter = 900;
  f.setFootingDepth(300);
  f.setFoundingDepth(600);
  EXPECT_EQ(f.GetSizeString(QString()), QStringLiteral("900 Dia x 300 D (found 600 below NGL)"));
  f.setFootingType(est_Rectangle);
  // The two values tell the rounding apart: 1199.6 goes up to 1200, and 800.5 must give 801, where
  // rounding half to even would give 800.
  r->resultData.RectangleWidth = 1199.6;
  r->resultData.Bredth = 800.5;  // half away from zero
  EXPECT_EQ(f.GetSizeString(QString()), QStringLiteral("1200 W x 801 B x 300 D (found 600 below NGL)"));
  f.setFootingType(est_Strip);
  // Drops the "x 300 D" part from the schedule text; the founding depth has its own switch and
  // stays.
  f.setShowFootingDepth(false);
  f.setCalculated(true);  // a new type unsets the design; this width stands for its design
  EXPECT_EQ(f.GetScheduleSizeString(nullptr), QStringLiteral("1200 W strip\r\n(found 600 below NGL)"));
  // Cleared for a new calculation: an empty result has no size to print.
  f.ClearCalculationResults();
  EXPECT_EQ(f.GetScheduleSizeString(nullptr), QStringLiteral("not checked"));
  EXPECT_TRUE(f.GetScheduleNote(nullptr, nullptr).startsWith(QStringLiteral("Approx. Volume of Concrete = not checked")));
}

TEST_F(FootingMemberTest, TheScheduleNoteGivesVolumeSoilAndBearingCapacity) {
  // Before a calculation there is no volume and no size to give: the
  // footing is not designed, as its page says.
  EXPECT_EQ(f.GetScheduleNote(nullptr, nullptr),
            QStringLiteral("Approx. Volume of Concrete = not checked (1 off)\r\n"
                           "Found on Sand with Bearing Capacity of 100 kPa"));
  // With no calculation yet the size reads "not designed", unlike the cleared result in the test
  // above, which reads "not checked".
  EXPECT_EQ(f.GetScheduleSizeString(nullptr), QStringLiteral("not designed"));
  VeskSystemDataClass settings(nullptr);
  // Two significant digits are what turn 0.375 into 0.38 further down; 0.25 fits them exactly.
  settings.inertiaRound()->setSignficantDigits1(2);
  settings.inertiaRound()->setSignficantDigits2(2);
  settings.inertiaRound()->setRoundUpTo(0);
  DodeDizuCombinationDataClass* r = footing_test::SizedResult(f);
  r->resultData.VolumeOfConcrete = 0.125;
  f.setNumberOf(2);
  // Sand's one row gives 100 kPa at any depth; 2 x 0.125 m3 = 0.25 m3.
  EXPECT_EQ(f.GetScheduleNote(nullptr, &settings),
            QStringLiteral("Approx. Volume of Concrete = 0.25 m^3^ (for 2 off)\r\n"
                           "Found on Sand with Bearing Capacity of 100 kPa"));
  f.setFootingType(est_Strip);
  f.setNumberOf(3);
  f.setShowFootingSoilType(false);
  f.setShowBearingCapacity(false);
  f.setNote(QStringLiteral("Pour with the slab"));
  // 3 x 0.125 = 0.375, printed as 0.38. A strip is counted in metres, hence "3 m off". The user's
  // note comes first, and with soil type and bearing capacity both hidden the "Found on" line
  // disappears altogether.
  EXPECT_EQ(f.GetScheduleNote(nullptr, &settings),
            QStringLiteral("Pour with the slab\r\nApprox. Volume of Concrete = 0.38 m^3^ (for 3 m off)"));
}

// The second name differs only in its capital. If case mattered, it would be passed over and "Load
// group 2" would be offered again.
TEST_F(FootingMemberTest, LoadSetNamesCountOnPastNamesInAnyCase) {
  f.CreateAndAddLoadCollection()->setName(QStringLiteral("Load group 1"));
  f.CreateAndAddLoadCollection()->setName(QStringLiteral("load group 2"));
  EXPECT_EQ(f.GetNextLoadCollectionName(QStringLiteral("Load group")), QStringLiteral("Load group 3"));
}

TEST_F(FootingMemberTest, TheGoverningSetCountsOnlySetsToApply) {
  DodeDizuLoadCollectionClass* skipped = f.CreateAndAddLoadCollection();
  skipped->setToApply(false);
  DodeDizuLoadCollectionClass* applied = f.CreateAndAddLoadCollection();
  applied->CreateAndAddCombinationData()->setName(QStringLiteral("DL"));
  applied->CreateAndAddCombinationData()->setName(QStringLiteral("LL"));
  // The case number runs over the sets to apply, so 1 means the second set in the list because the
  // first is skipped.
  f.setCurrentCriticalCase(1);
  EXPECT_EQ(f.criticalLoadCollection(), applied);
  EXPECT_EQ(f.numberOfLoadCollectionsToApply(), 1);
  EXPECT_FALSE(f.designGroupOfStuds());
  // Clearing does not leave the results empty: it lays out one entry per combination of the
  // governing set, in the same order and with the same names.
  f.ClearCalculationResults();
  ASSERT_EQ(f.calculationData()->numberOfCombinationData(), 2);
  EXPECT_EQ(f.calculationData()->GetCombinationData(2)->name(), QStringLiteral("LL"));
  EXPECT_FALSE(f.hasGravityForce());
  // The force goes on the second combination, so a check that looked at the first one alone would
  // still answer false.
  applied->GetCombinationData(2)->combinationData.GravityForce = 12;
  EXPECT_TRUE(f.hasGravityForce());
  EXPECT_FALSE(f.hasSlidingLoads());
}

TEST_F(FootingMemberTest, AFootingOfDefaultsWritesNoFootingAttribute) {
  DodeDizuMemberClass loose(nullptr);
  VeskXMLAttributes attributes;
  loose.SaveXMLAttributes(attributes);
  int footingFields = 0;
  for (const VeskFieldInfo& field : DodeDizuMemberSaveDataTypeFields().fields()) {
    // Fields under this rule are not written whatever their value, so their absence would prove
    // nothing about defaults.
    if (field.rule == VeskWriteRule::Never) continue;
    ++footingFields;
    EXPECT_TRUE(attributes.Value(QLatin1String(field.xmlName)).isEmpty()) << field.xmlName;
  }
  // Keeps the loop from passing on an empty or shortened table; a field added to or taken from the
  // written ones changes this number.
  EXPECT_EQ(footingFields, 26);
  loose.setLockDepth(false);
  loose.setNumberOf(3);
  const QStringList written = AttributesOf(loose);
  EXPECT_TRUE(written.contains(QStringLiteral("LockDepth=0")));
  EXPECT_TRUE(written.contains(QStringLiteral("NumberOf=3")));
}

// "MinDepth" lands in MinBredth, not in a depth. The lower-case name and the word "True" show that
// attribute names match in any case and that booleans are not limited to 0 and 1, while the type
// is read by its enumerator's name.
TEST_F(FootingMemberTest, OldAttributeNamesAreReadIntoTheirFields) {
  f.RestoreAttribute(QStringLiteral("MinDepth"), QStringLiteral("350"));
  f.RestoreAttribute(QStringLiteral("checkforlateral"), QStringLiteral("True"));
  f.RestoreAttribute(QStringLiteral("FootingType"), QStringLiteral("est_Square"));
  EXPECT_EQ(f.footData.MinBredth, 350);
  EXPECT_TRUE(f.checkAsLateral());
  EXPECT_EQ(f.footingType(), est_Square);
}

TEST_F(FootingMemberTest, ASnapshotCopyKeepsLoadSetsResultsAndSoil) {
  f.setMarkName(QStringLiteral("F1"));
  f.setFootSoil(m.model->soilStrataData()->GetSoil(2));
  f.CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad()->setForce(10);
  footing_test::SizedResult(f)->resultData.Diameter = 750;
  std::unique_ptr<VeskObjectClass> copy = f.Duplicate(m.model.get());
  auto* back = dynamic_cast<DodeDizuMemberClass*>(copy.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->markName(), QStringLiteral("F1"));
  EXPECT_EQ(back->footSoilName(), QStringLiteral("Stiff clays"));
  ASSERT_EQ(back->numberOfLoadCollections(), 1);
  EXPECT_EQ(back->GetLoadCollection(1)->GetAdditionalLoad(1)->force(), 10);
  ASSERT_NE(back->currentCombinationData(), nullptr);
  EXPECT_EQ(back->currentCombinationData()->resultData.Diameter, 750);
  // Comparing the whole XML catches fields that the single checks above do not look at.
  EXPECT_EQ(footing_test::XmlOf(f), footing_test::XmlOf(*back));
}

TEST_F(FootingMemberTest, ARemovedSoilLeavesNoDanglingLinkAndTheFirstSoilAfterFixUp) {
  DodeDizuSoilStrataDataClass& soils = *m.model->soilStrataData();
  f.setFootSoil(soils.GetSoil(2));
  // Removing the soil must clear the footing's pointer at once; the bearing pressure then reads 0
  // until the fix-up links the first soil.
  soils.RemoveFootSoil(soils.GetSoil(2));
  EXPECT_EQ(f.footSoil(), nullptr);
  EXPECT_EQ(f.bearingPressure(), 0);
  f.FixUpFootSoil();
  EXPECT_EQ(f.footSoil(), soils.GetSoil(1));
  EXPECT_EQ(f.soilIndex(), 1);
}

}  // namespace

namespace {

TEST_F(FootingMemberTest, TheBlocksStandWhereTheDepthsPutThem) {
  f.setFoundingDepth(600);
  f.setFootingDepth(300);
  f.UpdateDrawingPoints();
  // y up, ground at 0: 300 of back-fill over a footing 300 deep.
  EXPECT_EQ(f.groundSurfaceElement()->length(), 50);
  EXPECT_EQ(f.backFillElement()->length(), 300);
  EXPECT_EQ(f.footingElement()->length(), 300);
  // The node marks the top of a block: the footing runs from -300 down to -600, and the up-stand
  // below has its node at +150.
  EXPECT_EQ(f.footingElement()->node()->point().Y, -300);
  EXPECT_FALSE(f.upStandElement()->isSet());
  // Founding depth now equals the footing's 300, so no back-fill is left and the up-stand is
  // allowed.
  f.setFoundingDepth(300);
  f.setUpStand(150);
  f.UpdateDrawingPoints();
  EXPECT_EQ(f.upStandElement()->length(), 150);
  EXPECT_EQ(f.upStandElement()->node()->point().Y, 150);
  EXPECT_FALSE(f.backFillElement()->isSet());
  // The flags are cleared by hand first, so that finding them set afterwards can only be the work
  // of ResetOpenGL. The list's type is spelled out because the pointers differ in type and share
  // only this base.
  for (VeskSelectableObjectClass* o : std::initializer_list<VeskSelectableObjectClass*>{
           f.footingElement(), f.coordinateSystem(), f.dimensionLine(5)})
    o->objectData.UpdateGLDisplayList = false;
  f.ResetOpenGL();
  EXPECT_TRUE(f.footingElement()->updateGLDisplayList());
  EXPECT_TRUE(f.coordinateSystem()->updateGLDisplayList());
  EXPECT_TRUE(f.dimensionLine(5)->updateGLDisplayList());
  EXPECT_EQ(f.dimensionLine(6), nullptr);
}

}  // namespace

#include "DodeDizuSystemData.h"

namespace {

// Two columns are switched off and two left alone, so the test shows both that the settings reach
// a footing that already exists and that the untouched columns stay on.
TEST_F(FootingMemberTest, ANewFootingTakesTheScheduleColumnsOfTheSettings) {
  VeskSystemDataClass settings(nullptr);
  DodeDizuScheduleViewDataClass& view = *settings.footSystemData()->footScheduleViewData();
  view.setShowFootingDepth(false);
  view.setShowBearingCapacity(false);
  f.UpdateDefaultData(&settings);
  EXPECT_FALSE(f.showFootingDepth());
  EXPECT_FALSE(f.showBearingCapacity());
  EXPECT_TRUE(f.showVolumeOfConcrete());
  EXPECT_TRUE(f.showFoundingDepth());
}

}  // namespace
