// The footing's mark details: its tabs follow the footing type and the
// options of its check, and are hidden without a mark.
#include <gtest/gtest.h>

#include <QTest>

#include "DodeDizuMember.h"
#include "DodeDizuMemberDetailsViewer.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "WidgetTestApp.h"

namespace foot_details_test {

// The viewer is declared after the model, so it is destroyed first and never outlives the footing
// it shows.
class FootMemberDetailsViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    RegisterFootingClasses();
    model.soilStrataData()->CreateDefaultData();
    footing = static_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false));
    footing->setMarkName(QStringLiteral("F1"));
    // The viewer is created by module name, so its class has to be registered before the lookup.
    RegisterFootMemberDetailsViewer();
    viewer.reset(dynamic_cast<TFormDodeDizuMemberDetailsViewer*>(
        CreateMemberDetailsViewer(QStringLiteral("dodedizu"), nullptr)));
    // A viewer of another type would come out of the cast as null and stop the test here.
    ASSERT_TRUE(viewer);
    // A child widget counts as visible only when its window is shown, which the isVisible() check
    // in the last test depends on.
    viewer->show();
  }
  DodeDizuModelClass model{nullptr};
  DodeDizuMemberClass* footing = nullptr;
  std::unique_ptr<TFormDodeDizuMemberDetailsViewer> viewer;
};

TEST_F(FootMemberDetailsViewerTest, WithoutAMarkTheFootingTabsAreHidden) {
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Vesk foot Mark details"));
  viewer->setVeskMember(nullptr);
  viewer->RefreshData();
  EXPECT_FALSE(viewer->isTabShown(viewer->tsGeometry));
  EXPECT_FALSE(viewer->isTabShown(viewer->tsLoads));
  // The same viewer goes from no mark to a mark, so the tabs must come back as well as go away.
  viewer->setVeskMember(footing);
  viewer->RefreshData();
  EXPECT_TRUE(viewer->isTabShown(viewer->tsGeometry));
  EXPECT_TRUE(viewer->isTabShown(viewer->tsLoads));
}

// What each footing type labels, shows and enables.
TEST_F(FootMemberDetailsViewerTest, TheGeometryFollowsTheFootingType) {
  struct Case {
    ElementShapeTypeSet type;
    const char *name, *minimum;
    bool minimumEnabled, widthShown, lateralEnabled;
  };
  // Circle and square have one size, so no width is shown, and they alone allow the lateral check.
  // A rectangle shows both sizes. A strip shows its width but has its minimum bredth disabled.
  const Case cases[] = {
      {est_Circle, "Circle", "Minimum diameter", true, false, true},
      {est_Square, "Square", "Minimum edge", true, false, true},
      {est_Rectangle, "Rectangle", "Minimum bredth", true, true, false},
      {est_Strip, "Strip", "Minimum bredth", false, true, false},
  };
  // The lateral option stays on for every case, so whether its fields are enabled depends on the
  // footing type alone.
  footing->setCheckAsLateral(true);
  footing->setFoundingDepth(900);
  // 450 is less than the founding depth of 900; the up stand check after the loop relies on this.
  footing->setFootingDepth(450);
  footing->setNumberOf(3);
  viewer->setVeskMember(footing);
  // One viewer goes through all the cases, so each refresh must also undo what the case before it
  // set. For example, the width hidden for the square has to return for the rectangle.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    footing->setFootingType(c.type);
    viewer->RefreshData();
    EXPECT_EQ(viewer->ebFootingType->text(), QString::fromLatin1(c.name));
    EXPECT_EQ(viewer->lblMinBredth->text(), QString::fromLatin1(c.minimum));
    EXPECT_EQ(viewer->ebMinBredth->isEnabled(), c.minimumEnabled);
    // isHidden() reads the widget's own state, so the result does not depend on which tab is in
    // front.
    EXPECT_EQ(!viewer->ebMinWidth->isHidden(), c.widthShown);
    EXPECT_EQ(!viewer->chbLockDepth->isHidden(), c.widthShown);
    EXPECT_EQ(viewer->ebDisturbedDepth->isEnabled(), c.lateralEnabled);
    EXPECT_EQ(viewer->chbCheckAsLateral->isEnabled(), c.lateralEnabled);
  }
  EXPECT_EQ(viewer->ebFoundingDepth->text(), QStringLiteral("900"));
  EXPECT_EQ(viewer->ebFootingDepth->text(), QStringLiteral("450"));
  // Founded below its base: no up stand.
  EXPECT_FALSE(viewer->ebUpStand->isEnabled());
  EXPECT_EQ(viewer->ebNumberOf->text(), QStringLiteral("3"));
  EXPECT_EQ(viewer->ebSoilType->text(), footing->footSoilName());
  EXPECT_FALSE(viewer->ebAddUpliftLoad->isEnabled());
  // The uplift load was disabled just above while the check was off; turning the check on must
  // enable it at the next refresh.
  footing->setCheckForUpLift(true);
  viewer->RefreshData();
  EXPECT_TRUE(viewer->ebAddUpliftLoad->isEnabled());
  EXPECT_TRUE(viewer->chbCheckForUplift->isChecked());
  // Shown, never changed by a click.
  viewer->chbCheckForUplift->click();
  EXPECT_TRUE(footing->checkForUpLift());
  viewer->PageControl->setCurrentWidget(viewer->tsGeometry);
  SaveReviewShot(viewer.get(), "foot_member_details");
}

// Beside the minimum width of a rectangle or strip: the side its sizing
// locks, shown and never changed by a click.
TEST_F(FootMemberDetailsViewerTest, TheMinimumWidthShowsItsLockChoice) {
  viewer->setVeskMember(footing);
  footing->setFootingType(est_Rectangle);
  footing->setMinWidth(600);
  // The sequence tests the change in both directions and ends with the depth locked, so the later
  // click on the width button would be noticed if it changed anything.
  for (bool depth : {true, false, true}) {
    SCOPED_TRACE(depth);
    footing->setLockDepth(depth);
    viewer->RefreshData();
    EXPECT_FALSE(viewer->pnlLock->isHidden());
    EXPECT_EQ(viewer->rbDepth->isChecked(), depth);
    EXPECT_EQ(viewer->rbWidth->isChecked(), !depth);
  }
  EXPECT_EQ(viewer->ebMinWidth->text(), QStringLiteral("600"));
  // The geometry tab is brought to the front for the picture and for the mouse click that follows.
  viewer->PageControl->setCurrentWidget(viewer->tsGeometry);
  SaveReviewShot(viewer.get(), "foot_member_details_lock");
  QTest::mouseClick(viewer->rbWidth, Qt::LeftButton);
  // The footing itself is asked, not the button, since the rule is that a click leaves the data
  // alone.
  EXPECT_TRUE(footing->lockDepth());
  // A square has no width to lock.
  footing->setFootingType(est_Square);
  viewer->RefreshData();
  EXPECT_TRUE(viewer->pnlLock->isHidden());
  // The geometry tab is in front and the window is shown, so the field is invisible because it is
  // hidden, not because its page is.
  EXPECT_FALSE(viewer->ebMinWidth->isVisible());
}

}  // namespace foot_details_test
