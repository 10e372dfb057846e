// Plan notes: what a new note writes, its handles through XML and
// snapshots, dragging its box and a leader's end, leader click numbers.
#include <gtest/gtest.h>

#include "BracingPaintRecorder.h"
#include "BracingPlanFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskDraftNotes.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskSystemData.h"

#include <cmath>

using namespace bracing_test;

namespace {

// A note 200 by 200 from (0, 0) with its handles placed; 2 mm per pixel
// makes each 8-pixel handle 16 mm across (8 mm either side).
struct NotePlan : PlanFixture {
  NotePlan() {
    note = model.CreateAndAddDraftNotes({}, TPoint{0, 0}, TPoint{200, -200});
    note->UpdateHandlePositions({0, 0});
  }
  VeskDraftNotesClass* note = nullptr;
  static constexpr double mmPerPixel = 2.0;
};

}  // namespace

TEST(PlanNotes, ANewNoteWritesItsBoxBorderAndAnEmptyOriginAndKeepsEightHandles) {
  NotePlan plan;
  // Creating a note is a change of the model.
  plan.model.ReSetModified();
  plan.model.CreateAndAddDraftNotes({}, TPoint{0, 0}, TPoint{50, -50});
  EXPECT_TRUE(plan.model.modified());
  plan.model.RemoveDraftNotes(plan.model.GetDraftNotes(2));
  EXPECT_EQ(plan.note->width(), 200);
  EXPECT_EQ(plan.note->height(), 200);
  EXPECT_EQ(plan.note->numberOfHandles(), 8);
  QString text;
  auto read = ThroughXML<VeskDraftNotesClass>(*plan.note, &text);
  ASSERT_TRUE(read);
  for (const char* attribute : {"Width=\"200\"", "Height=\"200\"", "Top=\"0\"", "Left=\"0\"", "DrawBorder=\"True\""})
    EXPECT_TRUE(text.contains(QLatin1String(attribute))) << attribute;
  EXPECT_TRUE(text.contains(QLatin1String("<Origin/>")) || text.contains(QLatin1String("<Origin></Origin>")))
      << qPrintable(text);
  EXPECT_FALSE(text.contains(QLatin1String("RotationAngle")));
  EXPECT_FALSE(text.contains(QLatin1String("VeskDraftNotesHandleClass")));
  EXPECT_EQ(read->numberOfHandles(), 8);
  EXPECT_TRUE(read->drawBorder());

  // A snapshot carries the handles themselves: still eight.
  plan.note->CreateAndAddTextLine(QStringLiteral("Beam over"));
  std::unique_ptr<VeskObjectClass> copy = plan.model.Duplicate(nullptr);
  auto* m = dynamic_cast<VeskBracingModelClass*>(copy.get());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->numberOfDraftNotes(), 1);
  EXPECT_EQ(m->GetDraftNotes(1)->numberOfHandles(), 8);
  ASSERT_EQ(m->GetDraftNotes(1)->numberOfTextLines(), 1);
  EXPECT_EQ(m->GetDraftNotes(1)->GetTextLine(1)->description(), QStringLiteral("Beam over"));
}

TEST(PlanNotes, DraggingAHandleResizesTheBoxOnlyPastTwoMillimetres) {
  struct Case {
    TPointF at;  // a point over the handle
    int left, width, top, height;
  };
  // Top left by (+100, -50): Left 0 + 100, Width 200 - 100, Top 0 - 50,
  // Height 200 - 50. Bottom right (200, -200) by the same: Width 200 + 100,
  // Height 200 + 50.
  for (const Case c : {Case{{1, 1}, 100, 100, -50, 150}, Case{{201, -199}, 0, 300, 0, 250}}) {
    NotePlan plan;
    VeskDraftNotesClass* note = plan.note;
    EXPECT_EQ(note->MouseDown(c.at, NotePlan::mmPerPixel), NoteCursorKind::SizeNWSE);
    // 1 and then exactly 2 mm away: nothing yet.
    note->MouseMove({c.at.X + 1, c.at.Y});
    note->MouseMove({c.at.X + 2, c.at.Y});
    EXPECT_EQ(note->left(), 0);
    EXPECT_EQ(note->width(), 200);
    note->MouseMove({c.at.X + 100, c.at.Y - 50});
    EXPECT_EQ(note->MouseUp(), NoteCursorKind::Default);
    note->MouseMove({c.at.X + 300, c.at.Y});  // the button is up
    EXPECT_EQ(note->left(), c.left);
    EXPECT_EQ(note->width(), c.width);
    EXPECT_EQ(note->top(), c.top);
    EXPECT_EQ(note->height(), c.height);
  }
  // Inside the box but on no handle: the whole note moves.
  NotePlan plan;
  EXPECT_EQ(plan.note->MouseDown({100, -100}, NotePlan::mmPerPixel), NoteCursorKind::Move);
  plan.note->MouseMove({130, -90});
  EXPECT_EQ(plan.note->left(), 30);
  EXPECT_EQ(plan.note->top(), 10);
  EXPECT_EQ(plan.note->width(), 200);
}

TEST(PlanNotes, LeadersClickByNoteAndNumberAndTheirEndDragIsAChange) {
  PlanFixture plan;
  VeskDraftNotesClass* note = nullptr;
  for (int k = 1; k <= 12; ++k) note = plan.model.CreateAndAddDraftNotes({}, TPoint{0, 0}, TPoint{100, -100});
  VeskDraftLeaderLineClass* third = nullptr;
  for (int k = 1; k <= 3; ++k) third = note->CreateAndAddLeaderLine({500.0f * k, 500});
  EXPECT_EQ(third->ClickIdentifier(), 12003);
  EXPECT_EQ(third->startHandle(), ht_Move);  // no handle was pressed
  plan.model.RemoveDraftNotes(plan.model.GetDraftNotes(1));
  note->RemoveLeaderLine(note->GetLeaderLine(1));
  EXPECT_EQ(third->ClickIdentifier(), 11002);

  plan.model.ReSetModified();
  EXPECT_EQ(third->MouseDown({1501, 499}, 2.0), NoteCursorKind::Move);
  third->MouseMove({1551, 479});
  third->MouseUp();
  EXPECT_FLOAT_EQ(third->endPoint().X, 1550);
  EXPECT_FLOAT_EQ(third->endPoint().Y, 480);
  EXPECT_TRUE(third->modified());
  EXPECT_TRUE(plan.model.modified());
  // Away from the end handle nothing is dragged.
  EXPECT_EQ(third->MouseDown({0, 0}, 2.0), NoteCursorKind::Default);
  third->MouseMove({400, 400});
  EXPECT_FLOAT_EQ(third->endPoint().X, 1550);
}

TEST(PlanNotes, AnArrowEndHasItsBarbsAQuarterOfItsLengthToEachSide) {
  // ArrowSize 200 pointing east at (1000, 0): barbs 200/4 = 50 to each side
  // and 200/2 = 100 back from the tip, the stem 100 long.
  const QList<TPointF> arrow = LeaderEndShape(llet_Arrow, {0, 0}, {1000, 0}, 200, 0, 0, 0);
  ASSERT_EQ(arrow.size(), 7);
  const double expected[7][2] = {{900, 50}, {1000, 0}, {900, 0}, {1000, 0}, {900, -50}, {1000, 0}, {900, 50}};
  for (int k = 0; k < 7; ++k) {
    EXPECT_NEAR(arrow[k].X, expected[k][0], 1e-3) << k;
    EXPECT_NEAR(arrow[k].Y, expected[k][1], 1e-3) << k;
  }
  // A circle of diameter 1000 is 37 points 500 from the end; a rectangle
  // 1000 by 400 closes on its first corner.
  const QList<TPointF> circle = LeaderEndShape(llet_Circle, {0, 0}, {10, 20}, 200, 1000, 0, 0);
  ASSERT_EQ(circle.size(), 37);
  EXPECT_NEAR(std::hypot(circle[9].X - 10, circle[9].Y - 20), 500, 1e-3);
  const QList<TPointF> box = LeaderEndShape(llet_Rectangle, {0, 0}, {0, 0}, 200, 0, 1000, 400);
  ASSERT_EQ(box.size(), 5);
  EXPECT_FLOAT_EQ(box[0].X, -500);
  EXPECT_FLOAT_EQ(box[2].Y, 200);
  EXPECT_TRUE(box[0].X == box[4].X && box[0].Y == box[4].Y);
}

TEST(PlanNotes, ANoteDrawsItsBorderAndClickAreasUnlessThePlaneHidesNotes) {
  for (bool shown : {true, false}) {
    NotePlan plan;
    plan.note->CreateAndAddTextLine(QStringLiteral("Lintel over"));
    VeskDraftLeaderLineClass* leader = plan.note->CreateAndAddLeaderLine({400, -400});
    leader->setStartHandle(ht_ResizeBR);
    auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
    plane->planeSystemData()->setShowDraftNotes(shown);
    VeskSystemDataClass settings(nullptr);
    Recorded d;
    Record(d, [&](TVeskPaintBox& box) { plan.note->DrawOnPlane(box, &settings, nullptr, *plane); });
    ClickListClass* notes = d.box.GetClickList(60);
    ClickListClass* leaders = d.box.GetClickList(61);
    EXPECT_EQ(!d.device.engine.polygons.empty(), shown);
    const QPointF inside = d.Pixel(100, -100);
    const int note = notes ? notes->clicked(inside.x(), inside.y()) : 0;
    EXPECT_EQ(note > 0 && notes->clickedID(note) == 1, shown);
    // The leader runs from the bottom-right corner (200, -200) to (400, -400).
    const QPointF mid = d.Pixel(300, -300);
    const int hit = leaders ? leaders->clicked(mid.x(), mid.y()) : 0;
    EXPECT_EQ(hit > 0 && leaders->clickedID(hit) == 1001, shown);
  }
}
