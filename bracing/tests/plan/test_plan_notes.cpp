// Plan notes: what a new note writes, its handles through XML and
// snapshots, dragging its box and a leader's end, leader click numbers.
#include <gtest/gtest.h>

#include "BracingPlanFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskDraftNotes.h"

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
  EXPECT_TRUE(plan.model.modified());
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
