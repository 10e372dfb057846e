// The beam/column mark details viewer: chosen for "VESKcomp" from the
// viewers' table, its tabs only with a mark, and its span choice the only
// change it makes: that span becomes the mark's current one.
#include <gtest/gtest.h>

#include "CompExampleBeams.h"
#include "CompSettingsTestSupport.h"
#include "CompWindowTestSupport.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskCompMember.h"
#include "VeskCompMemberDetailsViewer.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "WidgetTestApp.h"

namespace {

// The table is asked for "veskcomp" here and for "VESKcomp" in the next test, so the two together
// hold the lookup to ignoring case. The registration calls come first because the viewer is made
// through that table and not by its constructor.
TEST(CompMemberDetailsViewer, TheSpanChosenBecomesTheMarksCurrentSpan) {
  WidgetTestApp();
  RegisterBeamColumnClasses();
  RegisterCompMemberDetailsViewer();
  VeskCompModelClass model(nullptr);
  VeskCompMemberClass* mark = model.CreateAndAddCompMember(false);
  mark->setMarkName(QStringLiteral("B1"));
  // The span text makes the mark's two spans.
  mark->setBM_lengthXAxis(QStringLiteral("3000 2000"));
  ASSERT_EQ(mark->numberOfMemberSpans(), 2);
  VeskCompMemberSpanClass* first = mark->GetMemberSpan(1);
  VeskCompMemberSpanClass* second = mark->GetMemberSpan(2);
  // Starting on span 1 makes the later choice a real change: GetMemberSpan counts from 1 and the
  // combo box from 0, so index 0 is `first` and index 1 is `second`.
  mark->setCurrentMemberSpan(first);

  // `made` owns the viewer and `viewer` only borrows it. The cast gives null for another viewer
  // class, and the assertion then stops the test before the pointer is used.
  std::unique_ptr<TFormVeskMemberDetailsViewer> made(CreateMemberDetailsViewer(QStringLiteral("veskcomp"), nullptr));
  auto* viewer = dynamic_cast<TFormVeskCompMemberDetailsViewer*>(made.get());
  ASSERT_TRUE(viewer) << "the beam/column row of the table";
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Vesk comp Mark details"));
  viewer->RefreshData();
  EXPECT_FALSE(viewer->isTabShown(viewer->tsGeometry)) << "no mark: every module tab hidden";
  EXPECT_FALSE(viewer->isTabShown(viewer->tsMaterial));

  viewer->setVeskMember(mark);
  viewer->RefreshData();
  EXPECT_TRUE(viewer->isTabShown(viewer->tsGeometry));
  EXPECT_EQ(viewer->ebXAxis->text(), QStringLiteral("3000 2000"));
  EXPECT_EQ(viewer->ebBeamOrColumn->text(), QStringLiteral("Beam"));
  ASSERT_EQ(viewer->cbMemberSpan->count(), 2);
  EXPECT_EQ(viewer->cbMemberSpan->currentIndex(), 0);
  // Qt signals an index change inside this call, and only when the index differs from the present
  // one. That is why index 0 is checked first and why the mark can be read on the next line with
  // no refresh between.
  viewer->cbMemberSpan->setCurrentIndex(1);
  EXPECT_EQ(mark->currentMemberSpan(), second);
  // The refresh fills the combo box again from the mark. A refill that fell back to the first
  // entry would show index 0 here.
  viewer->RefreshData();
  EXPECT_EQ(viewer->cbMemberSpan->currentIndex(), 1) << "the current span is the one shown";
}

}  // namespace

namespace {

class CompMemberDetailsMaterialTest : public comp_window_test::CompWindowFixture {};

// The example job's timber, steel and concrete beams, each on the page of
// its material with the section's values (the names the marks store: the
// fixture links no libraries).
TEST_F(CompMemberDetailsMaterialTest, EachMaterialHasItsPageWithTheSectionsValues) {
  comp_example::AddExampleBeams(*model);
  // Only B2 is turned, so its rotation must read "15.0" and the other two "0.0". With one viewer
  // for all the marks, a value left over from B2 would show up on B3.
  Mark(QStringLiteral("B2"))->compData.MemberRotation = 15;
  RegisterCompMemberDetailsViewer();
  std::unique_ptr<TFormVeskMemberDetailsViewer> made(CreateMemberDetailsViewer(QStringLiteral("VESKcomp"), nullptr));
  auto* viewer = dynamic_cast<TFormVeskCompMemberDetailsViewer*>(made.get());
  ASSERT_TRUE(viewer);
  // Pages and edits are held as pointers to members, so a row names a widget without naming a
  // viewer; `.*` below applies them to the one viewer. A further material needs only a further
  // row.
  const struct {
    const char* mark;
    QWidget* TFormVeskCompMemberDetailsViewer::*page;
    std::vector<std::pair<QLineEdit* TFormVeskCompMemberDetailsViewer::*, const char*>> shown;
  } cases[] = {
      {"B1",
       &TFormVeskCompMemberDetailsViewer::tsTimber,
       {{&TFormVeskCompMemberDetailsViewer::ebTimberDepth, "290"},
        {&TFormVeskCompMemberDetailsViewer::ebTimberWidth, "45"},
        {&TFormVeskCompMemberDetailsViewer::ebTimberGrade, "F27"},
        {&TFormVeskCompMemberDetailsViewer::ebTimberNumberOf, "1"}}},
      {"B2",
       &TFormVeskCompMemberDetailsViewer::tsSteel,
       {{&TFormVeskCompMemberDetailsViewer::ebSteelSize, "410UB59.7"},
        {&TFormVeskCompMemberDetailsViewer::ebSteelNumberOf, "1"}}},
      {"B3",
       &TFormVeskCompMemberDetailsViewer::tsConcrete,
       {{&TFormVeskCompMemberDetailsViewer::ebConcreteSize, "600x300"},
        {&TFormVeskCompMemberDetailsViewer::ebConcreteGrade, "N32"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mark);
    VeskCompMemberClass* mark = Mark(QLatin1String(c.mark));
    ASSERT_NE(mark, nullptr);
    viewer->setVeskMember(mark);
    viewer->RefreshData();
    // Each mark has a different material, so the page must change on every pass and cannot pass by
    // staying where the last mark left it.
    EXPECT_EQ(viewer->pcMaterial->currentWidget(), (*viewer).*c.page);
    EXPECT_EQ(viewer->ebRotate->text(), QLatin1String(c.mark) == "B2" ? "15.0" : "0.0");
    for (const auto& [edit, text] : c.shown) EXPECT_EQ(((*viewer).*edit)->text(), QString::fromUtf8(text));
  }
}

}  // namespace

namespace {

class CompMemberDetailsTimberTest : public comp_settings_test::CompSettingsFixture {};

// A pole shows its two end diameters and whether it is shaved; sawn timber
// its depth, width and grade, green with its moisture content.
TEST_F(CompMemberDetailsTimberTest, APoleShowsItsEndDiametersAndSawnTimberItsSizes) {
  // The library names must be the same texts that are assigned to the timber data below, since
  // FixUp links by them.
  AddTimber(QStringLiteral("Poles"), RT);
  AddTimber(QStringLiteral("Sawn"), SST);
  RegisterCompMemberDetailsViewer();
  TFormVeskCompMemberDetailsViewer viewer;
  // The pole goes first and the sawn timber second through the same viewer, so the label has to
  // return from "Left end diameter" to "Depth" and both check boxes have to flip.
  for (bool pole : {true, false}) {
    SCOPED_TRACE(pole ? "pole" : "sawn");
    VeskCompMemberClass* mark = Add(pole ? QStringLiteral("P1") : QStringLiteral("S1"));
    MemberSpanTimberDataClass* t = mark->currentMemberSpan()->materialData()->timberData();
    ASSERT_NE(t, nullptr);
    t->timberData.TimberMaterialName.Assign(pole ? QStringLiteral("Poles") : QStringLiteral("Sawn"));
    t->timberData.TimberGradeName.Assign(QStringLiteral("F17"));
    t->timberData.DepthDimensionName.Assign(QStringLiteral("140"));
    t->timberData.WidthDimensionName.Assign(QStringLiteral("45"));
    t->setPoleShaved(pole);
    t->setTimberRemainGreen(!pole);
    // The names are set before this call because it turns them into the link that material()
    // returns; the assertion after it stops the pass if no such link was made.
    t->FixUp();
    ASSERT_NE(t->material(), nullptr) << "linked to the job's library";
    viewer.setVeskMember(mark);
    viewer.RefreshData();
    ASSERT_EQ(viewer.pcMaterial->currentWidget(), viewer.tsTimber);
    // The static_cast is unchecked, so the timber page must keep a QFormLayout. labelForField
    // gives null for a field outside that layout, and qobject_cast passes the null on to the
    // assertion.
    auto* depth = qobject_cast<QLabel*>(static_cast<QFormLayout*>(viewer.tsTimber->layout())->labelForField(viewer.ebTimberDepth));
    ASSERT_NE(depth, nullptr);
    EXPECT_EQ(depth->text(), pole ? "Left end diameter" : "Depth");
    EXPECT_EQ(viewer.ebTimberDepth->text(), "140");
    EXPECT_EQ(viewer.ebTimberWidth->text(), "45");
    EXPECT_EQ(viewer.ebTimberGrade->text(), "F17");
    EXPECT_EQ(viewer.chbPoleShaved->isChecked(), pole);
    EXPECT_EQ(viewer.chbTimberRemainGreen->isChecked(), !pole);
    // The moisture content is blank for the pole, which is not green, and filled for the sawn
    // timber, which is.
    EXPECT_EQ(viewer.ebEMC->text().isEmpty(), pole);
  }
}

}  // namespace
