/*
 * Checks the footing settings and their schedule view through four routes: a fresh object's
 * attribute text, a snapshot copy, an XML round trip and a paste. DrawEccentricities is the field
 * that tells the routes apart, since snapshots and pastes carry it while the XML neither writes
 * nor reads it. The schedule view is a child of the settings and writes just the values that
 * differ from its defaults, so the tests look at both its text and its change marks.
 */
#include "DodeDizuSystemData.h"
#include "ModuleSettingsTestSupport.h"

using namespace settings_test;

namespace {

class DodeDizuSystemDataTest : public ModuleSettingsTest {};

TEST_F(DodeDizuSystemDataTest, NewFootingSettingsWriteBrushStylesByNameAndNoEccentricities) {
  DodeDizuSystemDataClass settings(nullptr);
  // Matching the tail pins names, order and defaults from MemberModelTitle onwards but leaves
  // whatever precedes it open. True booleans appear as -1, and brush styles by name.
  EXPECT_TRUE(Attributes(settings).endsWith(QStringLiteral(
      "MemberModelTitle=1; DiameterIncrement=50; SquareIncrement=50; RectangleIncrement=50; "
      "DefaultConcreteMass=24; SafetyFactorGravity=1; SafetyFactorUpLift=1.4; ShowLateralDerivation=-1; "
      "ShowSlidingDerivation=-1; BackFillColor=8421504; FootingColor=16711680; GroundSurfaceColor=8421376; "
      "UpStandColor=16711680; MemberLoadColor=255; AdditionalLoadColor=16711680; BackFillBrushStyle=bsHorizontal; "
      "FootingBrushStyle=bsVertical; UpStandBrushStyle=bsFDiagonal; PierBrushStyle=bsCross; ShowGlobalCSystem=-1; "
      "ShowDimensions=-1")));
  // The flag starts true in memory although the tail above has no attribute for it.
  EXPECT_TRUE(settings.footData.DrawEccentricities);
  ASSERT_TRUE(settings.footScheduleViewData());
  // Both accessors must return one and the same object, so code that knows just the general
  // schedule view still reaches the footing one.
  EXPECT_EQ(settings.footScheduleViewData(), settings.scheduleViewData());
  EXPECT_EQ(settings.footScheduleViewData()->parent(), &settings);
  EXPECT_TRUE(ChildElements(settings).contains(QStringLiteral("DodeDizuScheduleViewDataClass")));
}

TEST_F(DodeDizuSystemDataTest, FieldsRoundTripAndTheFileNeverSetsEccentricities) {
  DodeDizuSystemDataClass settings(nullptr);
  settings.footData.SquareIncrement = 25;
  settings.footData.SafetyFactorUpLift = 1.5;
  settings.footData.PierBrushStyle = bsDiagCross;
  settings.footData.BackFillBrushStyle = bsSolid;
  settings.footData.ShowDimensions = false;
  // Moved off its default of true; otherwise the snapshot and the file copy could not be told
  // apart below.
  settings.footData.DrawEccentricities = false;
  settings.footScheduleViewData()->setShowBearingCapacity(false);
  settings.footScheduleViewData()->setShowWeights(false);
  auto snapshot = SnapshotCopy<DodeDizuSystemDataClass>(settings);
  auto file = XmlCopy<DodeDizuSystemDataClass>(settings);
  // The raw pointers are borrowed; the two copies stay owned by the variables above. A failed
  // ASSERT_TRUE leaves the whole test, so the dereferences after the loop are reached with both
  // copies present.
  for (auto* copy : {snapshot.get(), file.get()}) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->footData.SquareIncrement, 25);
    EXPECT_DOUBLE_EQ(double(copy->footData.SafetyFactorUpLift), 1.5);
    EXPECT_EQ(copy->footData.PierBrushStyle, bsDiagCross);
    EXPECT_EQ(copy->footData.BackFillBrushStyle, bsSolid);
    EXPECT_FALSE(copy->footData.ShowDimensions);
    ASSERT_TRUE(copy->footScheduleViewData());
    EXPECT_FALSE(copy->footScheduleViewData()->showBearingCapacity());
    EXPECT_FALSE(copy->footScheduleViewData()->showWeights());
    // The file copy holds DrawEccentricities true and the source false, yet their texts must
    // match, which shows that the flag leaves no trace in the XML.
    EXPECT_EQ(XmlText(*copy), XmlText(settings));
  }
  EXPECT_FALSE(snapshot->footData.DrawEccentricities);
  EXPECT_TRUE(file->footData.DrawEccentricities);
  // Even an explicit DrawEccentricities="0" is ignored. The second attribute shows that attribute
  // names and brush style names are matched without regard to case.
  auto read = ReadXml<DodeDizuSystemDataClass>(
      QStringLiteral("<DodeDizuSystemDataClass DrawEccentricities=\"0\" footingbrushstyle=\"BSCLEAR\"/>"));
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->footData.DrawEccentricities);
  EXPECT_EQ(read->footData.FootingBrushStyle, bsClear);
}

TEST_F(DodeDizuSystemDataTest, PastingCopiesEccentricitiesWithTheOtherFields) {
  DodeDizuSystemDataClass from(nullptr);
  from.footData.DrawEccentricities = false;
  from.footData.DiameterIncrement = 10;
  from.footData.UpStandBrushStyle = bsBDiagonal;
  from.footScheduleViewData()->setShowFootingDepth(false);
  DodeDizuSystemDataClass to(nullptr);
  from.PastePropertiesTo(&to, true);
  // Needs its own check, because the text comparison at the end cannot see this flag.
  EXPECT_FALSE(to.footData.DrawEccentricities);
  EXPECT_EQ(to.footData.DiameterIncrement, 10);
  EXPECT_EQ(to.footData.UpStandBrushStyle, bsBDiagonal);
  EXPECT_FALSE(to.footScheduleViewData()->showFootingDepth());
  EXPECT_EQ(XmlText(to), XmlText(from));
}

TEST_F(DodeDizuSystemDataTest, ScheduleViewWritesOnlyTheColumnsSwitchedOff) {
  DodeDizuScheduleViewDataClass view(nullptr);
  EXPECT_EQ(Attributes(view), QString());
  EXPECT_FALSE(view.hasChanged());

  VeskObjectClass owner(nullptr);
  DodeDizuScheduleViewDataClass changed(&owner);
  // Setting the value already held must leave the mark clear; the real change that follows marks
  // the view and its owner too.
  changed.setShowFoundingDepth(true);
  EXPECT_FALSE(changed.modified());
  changed.setShowFoundingDepth(false);
  EXPECT_TRUE(changed.modified());
  EXPECT_TRUE(owner.modified());
  EXPECT_TRUE(changed.hasChanged());
  EXPECT_EQ(Attributes(changed), QStringLiteral("ShowFoundingDepth=0"));
  changed.setShowVolumeOfConcrete(false);
  auto copy = XmlCopy<DodeDizuScheduleViewDataClass>(changed);
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->showVolumeOfConcrete());
  EXPECT_FALSE(copy->showFoundingDepth());
  // Never switched off, so it has no attribute, and reading leaves the constructor's true in
  // place.
  EXPECT_TRUE(copy->showFootingDepth());

  // The base view's own changes count as well.
  DodeDizuScheduleViewDataClass base(nullptr);
  base.setShowRevisions(true);
  EXPECT_TRUE(base.hasChanged());
}

// A plain schedule view element in a footing settings element gives its
// settings to the footing schedule view, which stays of its class.
TEST_F(DodeDizuSystemDataTest, PlainScheduleViewLendsItsSettings) {
  auto read = ReadXml<DodeDizuSystemDataClass>(QStringLiteral(
      "<DodeDizuSystemDataClass>"
      "<VeskScheduleViewDataClass ShowRevisions=\"-1\" FirstColWidth=\"0.3\"/>"
      "</DodeDizuSystemDataClass>"));
  ASSERT_TRUE(read);
  DodeDizuScheduleViewDataClass* view = read->footScheduleViewData();
  ASSERT_TRUE(view);
  // Comparing addresses tests for the exact class: the plain element must not replace the footing
  // view with a plain one.
  EXPECT_EQ(&view->ClassInfo(), &DodeDizuScheduleViewDataClass::StaticClassInfo());
  EXPECT_TRUE(view->showRevisions());
  EXPECT_DOUBLE_EQ(view->firstColWidth(), 0.3);
  EXPECT_TRUE(view->showVolumeOfConcrete());

  auto own = ReadXml<DodeDizuSystemDataClass>(QStringLiteral(
      "<DodeDizuSystemDataClass><DodeDizuScheduleViewDataClass ShowFootingSoilType=\"0\"/>"
      "</DodeDizuSystemDataClass>"));
  ASSERT_TRUE(own);
  EXPECT_FALSE(own->footScheduleViewData()->showFootingSoilType());
}

}  // namespace
