// Conversions between construction lines, draft lines, framing spans and
// walls without a window: an existing item between the same points is
// used, walls below the minimum length stay lines (told), spans of a mark
// are refused for both span conversions, the 3D "wall" needs every
// selected item on a floor plane, and each conversion is one Undo while a
// refused one records nothing.
#include <gtest/gtest.h>

#include "BracingEditRecording.h"
#include "PlanCompMarksFixture.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskPlanConvertActions.h"

namespace {

// Drives VeskPlanConvertActions against a real plan, with lambdas standing in for the editor's
// undo and message hooks. A test selects items, calls Convert, then reads the plan's counts, the
// collected messages and the undo count. Convert works on whatever is selected at that moment, so
// the selection must be set first. Whether a menu entry is enabled is tested apart from
// converting, through a PlanConvertContext built from the plan's current selection.
class PlanConvert : public plan_comp_test::PlanCompFixture {
 protected:
  void SetUp() override {
    PlanCompFixture::SetUp();
    // The shortest wall in mm. The tests draw 80 and 500 to fall on either side of it.
    Settings()->bracingSystemData()->bracingData.MinimumItemLength = 100;
    convert.setModel(plan);
    convert.setSettings(Settings());
    // Convert's edits reach the plan through this hook. A null result from RecordBracingEdit comes
    // back as false, so an edit that was not recorded counts as not done.
    convert.hooks().record = [this](VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e) {
      return RecordBracingEdit(undo, road->model(), kind, 20, e) != nullptr;
    };
    convert.hooks().message = [this](const QString& m) { told << m; };
  }
  // The default z matters: the first test needs Line(0, 3000) to share both ends with Span(0,
  // 3000).
  VeskConstructionSpanClass* Line(float x1, float x2, float z = -2000) {
    // Drawing the next one clears the selection: each test selects after.
    return plan->CreateAndAddConstructionSpan(bracing_test::DrawnLine({x1, 0, z}, {x2, 0, z}));
  }
  VeskPlanConvertActions convert;
  // Messages pile up over several Convert calls, so clear this before checking a later one.
  // Comparing the whole list also catches a message too many.
  QStringList told;
};

TEST_F(PlanConvert, ALineOntoASpanOfTheSameEndsGoesAndAddsNoSpan) {
  Span(0, 3000);
  Line(0, 3000)->setSelected(true);
  ASSERT_EQ(plan->numberOfDraftSpans(), 1);
  ASSERT_TRUE(convert.Convert(PlanConversion::ConstructionLineToDraftSpan));
  EXPECT_EQ(plan->numberOfConstructionSpans(), 0);
  EXPECT_EQ(plan->numberOfDraftSpans(), 1);
  // No span was added, but removing the line is a change in itself and so makes one command.
  EXPECT_EQ(undo.undoCount(), 1);
  undo.Undo(road->model());
  EXPECT_EQ(plan->numberOfConstructionSpans(), 1);
}

TEST_F(PlanConvert, LinesBelowTheMinimumWallLengthAreToldAndStayLines) {
  VeskConstructionSpanClass* shortLine = Line(0, 80);
  VeskConstructionSpanClass* longLine = Line(1000, 1500);
  shortLine->setSelected(true);
  longLine->setSelected(true);
  // True although one line is refused: a short line does not hold back the longer one.
  ASSERT_TRUE(convert.Convert(PlanConversion::ConstructionLineToWall));
  EXPECT_EQ(told, QStringList{"Some of selected construction lines cannot be converted to wall.\r\n"
                              "Minimum wall length allowed is 100 mm."});
  // 500 mm >= 100: a wall; 80 mm < 100: still a line, still selected.
  ASSERT_EQ(plan->numberOfConstructionSpans(), 1);
  // Items are numbered from 1. Comparing pointers shows that the short line was left in place, not
  // removed and drawn again.
  EXPECT_EQ(plan->GetConstructionSpan(1), shortLine);
  EXPECT_TRUE(shortLine->selected());
  EXPECT_FALSE(shortLine->process());
  EXPECT_EQ(plan->numberOfWallData(), 3) << "the fixture's two and the 500 mm one";
  EXPECT_EQ(plan->GetWallData(3)->wallLength(), 500);
  // One selected line: the singular subject.
  told.clear();
  // The short line is still selected from the first run, and it is now the only one.
  convert.Convert(PlanConversion::ConstructionLineToWall);
  EXPECT_EQ(told, QStringList{"Selected construction line cannot be converted to wall.\r\n"
                              "Minimum wall length allowed is 100 mm."});
}

TEST_F(PlanConvert, TheWallEntryIn3DNeedsEverySelectedItemOnAFloorPlane) {
  Line(0, 3000)->setSelected(true);
  // No drawing plane is given; the first flag is 2D (here off), the second says whether there is a
  // current draft line.
  PlanConvertContext c = PlanConvertContextOf(plan, nullptr, false, false);
  EXPECT_TRUE(PlanConversionEnabled(PlanConversion::ConstructionLineToWall, c));
  // 1500 mm above the floor: on no floor plane.
  VeskConstructionSpanClass* raised = plan->CreateAndAddConstructionSpan(bracing_test::DrawnLine({0, 1500, -1000}, {3000, 1500, -1000}));
  raised->setSelected(true);
  // The context reflects the selection when it was built, so it is built again after a change.
  c = PlanConvertContextOf(plan, nullptr, false, false);
  EXPECT_FALSE(PlanConversionEnabled(PlanConversion::ConstructionLineToWall, c));
  EXPECT_TRUE(PlanConversionEnabled(PlanConversion::ConstructionLineToDraftSpan, c));
  // 2D: a floor plane is enough.
  c = PlanConvertContextOf(plan, plan->GetDrawingPlane(1), true, false);
  // The raised line is still selected: in 2D the plane passed in decides, not the height of the
  // items.
  EXPECT_TRUE(PlanConversionEnabled(PlanConversion::ConstructionLineToWall, c));
  Span(0, 3000, -1000)->setSelected(true);
  Span({0, 1500, -500}, {3000, 1500, -500})->setSelected(true);
  c = PlanConvertContextOf(plan, nullptr, false, false);
  EXPECT_FALSE(PlanConversionEnabled(PlanConversion::DraftSpanToWall, c));
  EXPECT_TRUE(PlanConversionEnabled(PlanConversion::DraftSpanToConstructionLine, c));
}

TEST_F(PlanConvert, SpansOfAMarkAreRefusedForBothSpanConversions) {
  VeskDraftSpanClass* a = Span(0, 3000);
  VeskDraftSpanClass* b = Span(0, 3000, -3000);
  VeskCompMemberClass* b1 = Mark(QStringLiteral("B1"), mt_CompDraft);
  // A mark refers to its spans by name, and this is what makes span a count as used.
  b1->setSpanList(a->name());
  // The two conversions word their refusals differently, down to the capital in "Span", so the
  // texts are compared exactly.
  const struct {
    PlanConversion conversion;
    const char *one, *some;
  } rows[] = {
      {PlanConversion::DraftSpanToConstructionLine, "Selected span is used by VESKcomp and can not be converted.",
       "Some of the selected spans are used by VESKcomp and can not be converted."},
      {PlanConversion::DraftSpanToWall, "Selected Span is used by Comp member(s) and can not be converted.",
       "Some of selected spans are used by Comp member(s) and can not be converted."},
  };
  for (const auto& r : rows) {
    // With two selected only a is in use, yet b is not converted either: one used span refuses the
    // whole selection.
    for (bool two : {false, true}) {
      told.clear();
      plan->SetSelectedState(false);
      a->setSelected(true);
      b->setSelected(two);
      EXPECT_FALSE(convert.Convert(r.conversion));
      EXPECT_EQ(told, QStringList{QString::fromLatin1(two ? r.some : r.one)});
      EXPECT_EQ(plan->numberOfDraftSpans(), 2);
      EXPECT_EQ(undo.undoCount(), 0);
    }
  }
  // A span only an alternative geometry names is just as much in use.
  b1->setSpanList(QString());
  // B1's own list was emptied just before, so only the alternative geometry can cause the refusal.
  Mark(QStringLiteral("B1~G1"), mt_CompDraftAltGeo, b1)->setSpanList(b->name());
  plan->SetSelectedState(false);
  b->setSelected(true);
  told.clear();
  EXPECT_FALSE(convert.Convert(PlanConversion::DraftSpanToConstructionLine));
  EXPECT_EQ(told, QStringList{"Selected span is used by VESKcomp and can not be converted."});
  // Free spans convert, one command.
  comp->RemoveMember(comp->GetMemberByMarkName(QStringLiteral("B1~G1")), false);
  // Span b is still selected, and with B1~G1 removed no mark names it.
  ASSERT_TRUE(convert.Convert(PlanConversion::DraftSpanToConstructionLine));
  EXPECT_EQ(plan->numberOfDraftSpans(), 1);
  EXPECT_EQ(plan->numberOfConstructionSpans(), 1);
  // One command in total also shows that the refusals above recorded nothing.
  EXPECT_EQ(undo.undoCount(), 1);
}

TEST_F(PlanConvert, WallsBecomeSpansAndLinesAndEachIsOneUndo) {
  const int walls = plan->numberOfWallData();
  plan->GetWallData(1)->setSelected(true);
  ASSERT_TRUE(convert.Convert(PlanConversion::WallToDraftSpan));
  EXPECT_EQ(plan->numberOfWallData(), walls - 1);
  ASSERT_EQ(plan->numberOfDraftSpans(), 1);
  // The south wall ran (0,0,0)-(6000,0,0).
  EXPECT_EQ(plan->GetDraftSpan(1)->spanLength(), 6000);
  // The first wall has left the list, so number 1 is now a different wall.
  plan->GetWallData(1)->setSelected(true);
  ASSERT_TRUE(convert.Convert(PlanConversion::WallToConstructionLine));
  EXPECT_EQ(plan->numberOfWallData(), walls - 2);
  EXPECT_EQ(plan->numberOfConstructionSpans(), 1);
  EXPECT_EQ(undo.undoCount(), 2);
  undo.Undo(road->model());
  undo.Undo(road->model());
  EXPECT_EQ(plan->numberOfWallData(), walls);
  EXPECT_EQ(plan->numberOfDraftSpans(), 0);
  EXPECT_EQ(plan->numberOfConstructionSpans(), 0);
}

TEST_F(PlanConvert, DraftLinesStayAndTheirConversionIsOneUndo) {
  VeskDraftLineClass* l = plan->CreateAndAddDraftLine();
  l->pc1 = {0, 0, -1000};
  l->pc2 = {2500, 0, -1000};
  l->setSelected(true);
  PlanConvertContext c = PlanConvertContextOf(plan, nullptr, true, true);
  EXPECT_TRUE(PlanConversionEnabled(PlanConversion::DraftLineToDraftSpan, c));
  // The selection is the same as above; only the last flag differs, so a selected draft line alone
  // does not enable the entry.
  EXPECT_FALSE(PlanConversionEnabled(PlanConversion::DraftLineToDraftSpan, PlanConvertContextOf(plan, nullptr, true, false)))
      << "no current draft line";
  ASSERT_TRUE(convert.Convert(PlanConversion::DraftLineToDraftSpan));
  ASSERT_EQ(plan->numberOfDraftSpans(), 1);
  EXPECT_EQ(plan->GetDraftSpan(1)->spanLength(), 2500);
  EXPECT_EQ(undo.undoCount(), 1);
  // Again onto the span now there: nothing changes, nothing recorded. (The
  // plan's other draft lines are the walls' outlines.)
  bool found = false;
  // The walls' outlines share this list, so the line is found by its ends, not by a fixed number.
  for (int i = 1; i <= plan->numberOfDraftLines(); ++i)
    if (VeskDraftLineClass* d = plan->GetDraftLine(i); d->pc1.X == 0 && d->pc1.Z == -1000 && d->pc2.X == 2500) {
      d->setSelected(true);
      found = true;
    }
  ASSERT_TRUE(found) << "the draft line stays";
  // Unlike a construction line, the draft line is not removed, so with the span already there
  // nothing is left to change and Convert returns false.
  EXPECT_FALSE(convert.Convert(PlanConversion::DraftLineToDraftSpan));
  EXPECT_EQ(undo.undoCount(), 1);
  undo.Undo(road->model());
  EXPECT_EQ(plan->numberOfDraftSpans(), 0);
}

}  // namespace
