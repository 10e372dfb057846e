// The point support dialog (three supports, a spring support opening with
// none chosen, Cancel putting the point back) and the span selection by
// description (one entry a description whatever its case, only the
// plane's spans, natural order, OK selecting, Cancel leaving the plan).
#include <gtest/gtest.h>

#include <QTest>

#include "BracingPlanEditFixture.h"
#include "ItemDialogTestSupport.h"
#include "PlanJobFixture.h"
#include "VeskBracingModel.h"
#include "VeskCellGrid.h"
#include "VeskDraftNode.h"
#include "VeskDraftNodeEditor.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSpanSelector.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace point_and_span_selection_test {
namespace {

using bracing_test::DrawnLine;
using items_test::Bytes;
using items_test::Choose;

struct ItemsJob : bracing_test::PlanJob {
  ItemsJob() { WidgetTestApp(); }
  VeskSystemDataClass settings{nullptr};
};

TEST(DraftNodeEditorTest, ThreeSupportsAndCancelPutsThePointBack) {
  ItemsJob p;
  VeskDraftNodeClass* point = p.plan->CreateAndAddNode({1000, 0, -1000});
  point->setSupportType(mst_Spring);
  const QByteArray before = Bytes(*point);
  {
    TFormVeskDraftNodeEditor d;
    d.setDraftNode(point);
    d.setDrawingPlane(p.plane);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Draft point editor"));
    ASSERT_EQ(d.cbNodeSupport->count(), 3);
    EXPECT_EQ(d.cbNodeSupport->itemText(0), QStringLiteral("Free"));
    EXPECT_EQ(d.cbNodeSupport->itemText(2), QStringLiteral("Fixed"));
    EXPECT_EQ(d.cbNodeSupport->currentIndex(), -1) << "a spring support is none of the three";
    Choose(d.cbNodeSupport, QStringLiteral("Fixed"));
    EXPECT_EQ(point->supportType(), mst_Fixed) << "at once";
    SaveReviewShot(&d, "bracing_point_editor");
    d.btnCancel->click();
  }
  EXPECT_EQ(point->supportType(), mst_Spring);
  EXPECT_TRUE(Bytes(*point) == before);
  {
    TFormVeskDraftNodeEditor d;
    d.setDraftNode(point);
    d.setDrawingPlane(p.plane);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    Choose(d.cbNodeSupport, QStringLiteral("Free"));
    d.btnOK->click();
  }
  EXPECT_EQ(point->supportType(), mst_Free) << "OK keeps it";
}

// On the floor plane (y = 0): "Joist J9", "JOIST j9", "Joist J10" and a
// span without a description; "Joist J9" again at y = 2700, off the plane.
struct SelectionPlan : ItemsJob {
  SelectionPlan() {
    j9 = Span(0, 0, "Joist J9");
    upperJ9 = Span(-1000, 0, "JOIST j9");
    j10 = Span(-2000, 0, "Joist J10");
    blank = Span(-3000, 0, "");
    off = Span(-1000, 2700, "Joist J9");
    plan->FixUp();
  }
  VeskDraftSpanClass* Span(float z, float y, const char* description) {
    VeskDraftSpanClass* s = plan->CreateAndAddDraftSpan(DrawnLine({0, y, z}, {3000, y, z}, true));
    s->setDescription(QLatin1String(description));
    return s;
  }
  void Open(TFormVeskDraftSpanSelector& d) {
    d.setDrawingPlane(plane);
    d.InitialiseData(&job, &job, &settings);
    d.show();
    QCoreApplication::processEvents();
  }
  QStringList Rows(const TFormVeskDraftSpanSelector& d) const {
    QStringList rows;
    for (int r = 0; r < d.StringGrid->DataRowCount(); ++r)
      rows << d.StringGrid->CellText(r, TFormVeskDraftSpanSelector::columnDescription);
    return rows;
  }
  static void Tick(TFormVeskDraftSpanSelector& d, int row) {
    d.StringGrid->setCurrentCell(row, TFormVeskDraftSpanSelector::columnSelect);
    QTest::keyClick(d.StringGrid, Qt::Key_Space);
  }
  VeskDraftSpanClass *j9 = nullptr, *upperJ9 = nullptr, *j10 = nullptr, *blank = nullptr, *off = nullptr;
};

TEST(DraftSpanSelectorTest, OneEntryADescriptionOnThePlaneInNaturalOrder) {
  SelectionPlan p;
  TFormVeskDraftSpanSelector d;
  p.Open(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Draft span select by description"));
  // "JOIST j9" is "Joist J9" whatever the case; the span off the plane adds nothing.
  EXPECT_EQ(p.Rows(d), (QStringList{QStringLiteral("Joist J9"), QStringLiteral("Joist J10"), QString()}));
  EXPECT_TRUE(d.ActionSortDes->isEnabled());
  d.ActionSortDes->trigger();
  const QStringList down = p.Rows(d);
  EXPECT_LT(down.indexOf(QStringLiteral("Joist J10")), down.indexOf(QStringLiteral("Joist J9")))
      << "10 before 9: numbers by value";
  SaveReviewShot(&d, "bracing_span_selector");
  d.btnCancel->click();
}

TEST(DraftSpanSelectorTest, OKSelectsTheCheckedDescriptionsSpansOnThePlaneOnly) {
  SelectionPlan p;
  {
    TFormVeskDraftSpanSelector d;
    p.Open(d);
    SelectionPlan::Tick(d, 0);  // "Joist J9"
    ASSERT_TRUE(d.StringGrid->CellChecked(0, TFormVeskDraftSpanSelector::columnSelect));
    d.btnOK->click();
  }
  EXPECT_TRUE(p.j9->selected());
  EXPECT_TRUE(p.upperJ9->selected()) << "the same description in another case";
  EXPECT_FALSE(p.off->selected()) << "another plane";
  EXPECT_FALSE(p.j10->selected());
  EXPECT_FALSE(p.blank->selected());
  // Check all: the blank description too, never the span off the plane.
  {
    TFormVeskDraftSpanSelector d;
    p.Open(d);
    d.btnSelectAllReports->click();
    d.btnOK->click();
  }
  EXPECT_TRUE(p.blank->selected());
  EXPECT_TRUE(p.j10->selected());
  EXPECT_FALSE(p.off->selected());
  // Cancel leaves the selection as it was.
  {
    TFormVeskDraftSpanSelector d;
    p.Open(d);
    d.btnUnselectAllReports->click();
    d.btnCancel->click();
  }
  EXPECT_TRUE(p.j10->selected());
}

TEST(DraftSpanSelectorTest, WithNoSpanOnThePlaneOKClearsTheSelection) {
  ItemsJob p;
  VeskDraftSpanClass* upper = p.plan->CreateAndAddDraftSpan(DrawnLine({0, 2700, 0}, {3000, 2700, 0}, true));
  upper->setSelected(true);
  TFormVeskDraftSpanSelector d;
  d.setDrawingPlane(p.plane);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  EXPECT_EQ(d.StringGrid->DataRowCount(), 0);
  EXPECT_EQ(d.StringGrid->rowCount(), 1) << "one empty row";
  EXPECT_FALSE(d.ActionSortAsc->isEnabled());
  d.btnOK->click();
  EXPECT_FALSE(upper->selected());
}

}  // namespace
}  // namespace point_and_span_selection_test
