// Pipes, blocking, construction lines and dimensions: what they write, their
// sections and 3D lines, their plan drawing (labels, end-cut marks, a
// neighbouring floor's ghost) and ends that name no node.
#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "BracingPaintRecorder.h"
#include "BracingPlanFixture.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "BracingTestSupport.h"
#include "PlanItemDrawing.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskDraftBlocking.h"
#include "VeskSpan.h"
#include "VeskDraftDimension.h"
#include "VeskDraftSpan.h"
#include "VeskBracingSpanGroup.h"
#include "VeskDrawingPlane.h"
#include "VeskFace.h"
#include "VeskPipe.h"
#include "VeskSystemData.h"

using namespace bracing_test;

namespace plan_items_test {

// Items between plan points (x, -z) at Y 0.
struct ItemPlan : PlanFixture {
  // The four numbers become X and Z of the two ends. Drawings show minus Z upwards, so an item at
  // Z -200 is looked for at 200 in the picture.
  template <class T>
  T* Item(float ix, float iz, float jx, float jz) {
    return Between<T>({ix, 0, iz}, {jx, 0, jz});
  }
};

int Hits(Recorded& d, int list, QPointF at) {
  ClickListClass* clicks = d.box.GetClickList(list);
  // The box may have no click list under a number, which counts as no hit, so callers can also ask
  // after a drawing that registered nothing.
  return clicks ? clicks->clicked(at.x(), at.y()) : 0;
}

}  // namespace plan_items_test

using namespace plan_items_test;

TEST(Pipes, ADefaultPipeIsHollowAndWritesNothingOfItsOwn) {
  ItemPlan plan;
  auto* pipe = plan.Item<VeskPipeClass>(0, 0, 3000, 0);
  QString text;
  auto read = ThroughXML<VeskPipeClass>(*pipe, &text);
  ASSERT_TRUE(read);
  // Values that equal their defaults are left out of the text, and so are cutting planes that were
  // not changed. The depth of 100 and the thickness of 10 checked on the read pipe come from the
  // class's own defaults.
  for (const char* name : {"PipeType", "ShapeType", "Depth", "Width", "Thickness", "HoleShapeType", "HoleDepth",
                           "HoleWidth", "SpanState", "VeskCuttingIPlaneClass", "VeskCuttingJPlaneClass"})
    EXPECT_FALSE(text.contains(QLatin1String(name))) << name;
  EXPECT_EQ(read->depth(), 100);
  EXPECT_EQ(read->thickness(), 10);
  EXPECT_FALSE(read->ICuttingPlane()->hasChanged());

  // Diameter 100 with a 10 mm wall: the bore is 80 across.
  VeskFaceListClass faces;
  pipe->UpdateFaceList(faces);
  ASSERT_EQ(faces.count(), 1);
  double outer = 0, inner = 1e300;
  // The section is centred on the origin of X and Y, so a point's distance from there is its
  // radius. Keeping the largest outer and the smallest hole radius needs starting values of 0 and
  // something huge.
  for (const auto& p : faces.GetItem(1)->points()) {
    const double r = std::hypot(p->X(), p->Y());
    if (p->isHole()) inner = std::min(inner, r);
    else outer = std::max(outer, r);
  }
  EXPECT_NEAR(outer, 50, 1e-3);
  EXPECT_NEAR(2 * inner, 80, 1e-3);

  // A wall of half the depth or more leaves no bore.
  for (double t : {50.0, 60.0}) {
    pipe->setThickness(t);
    VeskFaceListClass solid;
    pipe->UpdateFaceList(solid);
    for (const auto& p : solid.GetItem(1)->points()) EXPECT_FALSE(p->isHole()) << t;
  }
  // The thickness is still 60 from the loop above. The depth of the section comes from the shape's
  // outside and is the 200 just set.
  pipe->setShapeType(est_Rectangle);
  pipe->setDepth(200);
  EXPECT_TRUE(std::isfinite(pipe->crossSectionDepth()));
  EXPECT_NEAR(pipe->crossSectionDepth(), 200, 1e-3);
}

TEST(Pipes, LabelsNeverReadUpsideDown) {
  // At 135 degrees the text turns by 315 and sits on the line; at 45 it
  // turns by 45 and sits one text height (here 10) off it.
  EXPECT_DOUBLE_EQ(plan_drawing::LabelAngle(135), 315);
  EXPECT_DOUBLE_EQ(plan_drawing::LabelAngle(45), 45);
  // A turned label gets a plain 180 degrees added without being brought back below 360: 270
  // becomes 450, which draws like 90.
  EXPECT_DOUBLE_EQ(plan_drawing::LabelAngle(270), 450);
  EXPECT_DOUBLE_EQ(plan_drawing::LabelAngle(300), 300);
  const TPointF i{0, 0};
  // The anchor lies 1000 from the start along the member. The text height plays no part for a
  // turned label; it shifts the anchor sideways for one that keeps its angle.
  const TPointF on = plan_drawing::LabelAnchor(i, 135, 1000, 10);
  EXPECT_NEAR(on.X, -707.107, 1e-2);  // 1000 cos 135
  EXPECT_NEAR(on.Y, 707.107, 1e-2);
  const TPointF off = plan_drawing::LabelAnchor(i, 45, 1000, 10);
  // (1000, 10) turned by 45: (1000 - 10) / sqrt 2, (1000 + 10) / sqrt 2.
  EXPECT_NEAR(off.X, 700.036, 1e-2);
  EXPECT_NEAR(off.Y, 714.178, 1e-2);
}

TEST(PlanItemGhosts, AnotherFloorsItemsDrawDottedInItsColourAndCannotBeClicked) {
  ItemPlan plan;
  VeskSystemDataClass settings(nullptr);
  VeskBracingSystemDataSaveDataType& bracing = settings.bracingSystemData()->bracingData;
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  auto* pipe = plan.Item<VeskPipeClass>(-400, 0, 400, 0);
  auto* line = plan.Item<VeskConstructionSpanClass>(-400, -200, 400, -200);
  // Both items are selected so that the ghost's colour has to win over the selection colour as
  // well as over their own.
  pipe->setSelected(true);
  line->setSelected(true);
  for (bool ghost : {false, true}) {
    // This setting is all that differs between the two drawings; the items, the plane and the rest
    // of the settings stay the same.
    bracing.ShowFloorBelow = ghost;
    Recorded d;
    Record(d, [&](TVeskPaintBox& box) {
      pipe->DrawOnPlane(box, &settings, nullptr, *plane);
      line->DrawOnPlane(box, &settings, nullptr, *plane);
    });
    const std::vector<Polygon> lines = d.Lines();
    ASSERT_GE(lines.size(), 2u);
    for (const Polygon& p : lines) {
      // The ordinary drawing serves as the comparison: it must have lines and be clickable, while
      // its pens are not compared.
      if (!ghost) continue;
      EXPECT_EQ(p.pen, TColorToQColor(bracing.FloorBelowColor));
      EXPECT_EQ(p.penStyle, Qt::DotLine);
      EXPECT_LE(p.penWidth, 1);
    }
    // List 63 is asked at the middle of the pipe and list 28 at the middle of the construction
    // line. The same points hit in the ordinary drawing and miss in the ghost, so the misses are
    // not a matter of aim.
    EXPECT_EQ(Hits(d, 63, d.Pixel(0, 0)) > 0, !ghost) << ghost;
    EXPECT_EQ(Hits(d, 28, d.Pixel(0, 200)) > 0, !ghost) << ghost;
  }
}

TEST(Blocking, EndMarksShowHowEachEndIsCut) {
  ItemPlan plan;
  VeskSystemDataClass settings(nullptr);
  const TColor endColour = settings.bracingSystemData()->bracingData.EndConditionColor;
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  auto* blocking = plan.Item<VeskDraftBlockingClass>(-300, 0, 300, 0);
  blocking->setShowLabel(false);
  const struct {
    double offset;
    int points;
    double nearX, farX;  // extent of the I mark along the member, in u
  } cases[] = {{-20, 4, 2, 3}, {0, 2, 2, 2}, {20, 4, 1, 2}};
  for (const auto& c : cases) {
    blocking->ICuttingPlane()->setLength(c.offset);
    Recorded d;
    Record(d, [&](TVeskPaintBox& box) { blocking->DrawOnPlane(box, &settings, nullptr, *plane); });
    // u: the node size of 6 points at 96 dpi is 6 pixels.
    const double u = d.box.CanvasToWorldDistanceX(6);
    std::vector<Polygon> marks;
    // Everything drawn ends up in one list of polygons, so the marks are picked out by the pen of
    // the end condition colour.
    for (const Polygon& p : d.device.engine.polygons)
      if (p.pen == TColorToQColor(endColour) && p.points.size() >= 2) marks.push_back(p);
    ASSERT_EQ(marks.size(), 2u) << c.offset;
    const Polygon& atI = marks[0];
    ASSERT_EQ(int(atI.points.size()), c.points) << c.offset;
    double minX = 1e300, maxX = -1e300;
    // The blocking lies level, so the mark's extent along the member is simply its range in X.
    for (const QPointF& q : atI.points) minX = std::min(minX, q.x()), maxX = std::max(maxX, q.x());
    EXPECT_NEAR(minX, d.Pixel(-300 + c.nearX * u, 0).x(), 1.5) << c.offset;
    EXPECT_NEAR(maxX, d.Pixel(-300 + c.farX * u, 0).x(), 1.5) << c.offset;
  }
  // Clickable in its own list.
  Recorded d;
  Record(d, [&](TVeskPaintBox& box) { blocking->DrawOnPlane(box, &settings, nullptr, *plane); });
  EXPECT_GT(Hits(d, 64, d.Pixel(0, 0)), 0);
}

TEST(ConstructionLines, AReadLineRebuildsItsThreeDLineFromItsNodes) {
  ItemPlan plan;
  auto* line = plan.Item<VeskConstructionSpanClass>(0, 0, 3000, -4000);
  line->StoreSaveData();
  QString text;
  auto read = ThroughXML<VeskConstructionSpanClass>(*line, &text);
  ASSERT_TRUE(read);
  // The 3D line is not stored, so a line just read has length 0 until it is worked out from the
  // nodes again.
  EXPECT_FALSE(text.contains(QStringLiteral("VeskSolidLineClass")));
  EXPECT_EQ(read->solidLine()->length(), 0);
  // The order matters: fixing up looks for the nodes in the parent model, and the recalculation
  // needs the nodes it found. Without the parent there would be no ends to measure between.
  read->setParent(&plan.model);
  read->FixUp();
  read->RecalculateDrawingData();
  EXPECT_EQ(read->solidLine()->length(), 5000);  // 3-4-5
  EXPECT_FLOAT_EQ(read->solidLine()->origin().X, 0);
  EXPECT_TRUE(read->IsPointOnSpan({1500, 0, -2000}, 1));
  // With false the fraction counts from the J end, where X is 3000: 3000 x (1 - 0.25) = 2250.
  const TPoint3D quarter = read->GetPoint3DOnSpan(false, 0.25);
  EXPECT_FLOAT_EQ(quarter.X, 2250);  // three quarters from I
  // The read line is owned by this test and not by the plan, so it is parted from the model before
  // it is destroyed.
  read->setParent(nullptr);
}

// A node number from a file may point at nothing. The end then stays null while the item lives on,
// so lengths, plane tests, layout and drawing all have to cope with one end missing.
TEST(PlanItemEnds, AnEndThatNamesNoNodeIsLeftEmptyAndNothingReadsIt) {
  ItemPlan plan;
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskSystemDataClass settings(nullptr);
  // Read from a file whose J node numbers name no node of the model.
  auto Read = [&](auto* placed) {
    using T = std::remove_pointer_t<decltype(placed)>;
    std::unique_ptr<T> read = ThroughXML<T>(*placed);
    // The number is changed before the fix-up, because the fix-up is what turns numbers into
    // nodes. The plan has far fewer than 99 nodes, so the J end finds none.
    read->commonSpanData.JNodeIndex = 99;
    read->setParent(&plan.model);
    read->FixUp();
    return read;
  };
  auto pipe = Read(plan.Item<VeskPipeClass>(0, 0, 1000, 0));
  auto blocking = Read(plan.Item<VeskDraftBlockingClass>(0, 100, 1000, 100));
  auto line = Read(plan.Item<VeskConstructionSpanClass>(0, 200, 1000, 200));
  auto* dimension = plan.model.AddPlanItem(std::make_unique<VeskDraftDimensionClass>(&plan.model));
  VeskCommonSpanClass* spans[] = {pipe.get(), blocking.get(), line.get()};
  for (VeskCommonSpanClass* span : spans) {
    ASSERT_TRUE(span);
    EXPECT_TRUE(span->INode());
    EXPECT_FALSE(span->JNode());
    EXPECT_EQ(span->trueSpanLength(), 0);
  }
  dimension->dimensionNodeData.INodeIndex = 1;
  dimension->dimensionNodeData.JNodeIndex = 99;
  dimension->FixUp();
  EXPECT_FALSE(dimension->GetByIndex(2));
  // The dimension also clears the number it could not resolve, so 99 is not kept as if it named a
  // node.
  EXPECT_EQ(dimension->dimensionNodeData.JNodeIndex, 0);
  EXPECT_TRUE(dimension->Layout(*plane, 100, 10).empty());
  EXPECT_FALSE(dimension->IsOnPlane(plane.get(), 1));
  EXPECT_FALSE(pipe->IsPipeOnPlane(plane.get(), 1));
  EXPECT_FALSE(line->IsSpanOnPlane(plane.get(), 1));
  EXPECT_FALSE(blocking->IsSpanOnPlane(plane.get(), 1));
  Recorded d;
  Record(d, [&](TVeskPaintBox& box) {
    pipe->DrawOnPlane(box, &settings, nullptr, *plane);
    blocking->DrawOnPlane(box, &settings, nullptr, *plane);
    line->DrawOnPlane(box, &settings, nullptr, *plane);
    dimension->DrawOnPlane(box, &settings, nullptr, *plane);
  });
  // With an end missing the four items draw nothing at all, not even a mark at the end they do
  // have.
  EXPECT_TRUE(d.device.engine.polygons.empty());
  for (VeskCommonSpanClass* span : spans) span->INode()->RemoveReference(span);
}

TEST(Dimensions, ALevelRunIsDimensionedHorizontallyAndAlignedNotVertically) {
  ItemPlan plan;
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  auto* dimension = plan.model.AddPlanItem(std::make_unique<VeskDraftDimensionClass>(&plan.model));
  dimension->SetByIndex(1, plan.Node({0, 0, 0}));
  dimension->SetByIndex(2, plan.Node({3000, 0, 0}));
  // h = 100, g = 10: the line lies 3 h = 300 above the points, the text
  // g below it at 290.
  for (bool swapped : {false, true}) {
    // With the ends exchanged the expectations stay the same, so the line still runs from left to
    // right and the text still reads at angle 0. The node is put aside first because setting end 1
    // replaces it.
    if (swapped) {
      VeskNodeClass* i = dimension->GetByIndex(1);
      dimension->SetByIndex(1, dimension->GetByIndex(2));
      dimension->SetByIndex(2, i);
    }
    const std::vector<VeskDimensionLayout> layouts = dimension->Layout(*plane, 100, 10);
    // Both ends lie at the same height on the plan, so there is no vertical dimension. The
    // horizontal and the aligned one then measure the same 3000 and share one place.
    ASSERT_EQ(layouts.size(), 2u) << "no vertical dimension without a height difference";
    EXPECT_EQ(layouts[0].kind, VeskDimensionLayout::Horizontal);
    EXPECT_EQ(layouts[1].kind, VeskDimensionLayout::Aligned);
    for (const VeskDimensionLayout& l : layouts) {
      EXPECT_EQ(l.text, QStringLiteral("3000"));
      EXPECT_NEAR(l.dimensionLine.first.Y, 300, 1e-3);
      EXPECT_NEAR(l.dimensionLine.first.X, -20, 1e-3);  // one tick (h / 5) beyond
      EXPECT_NEAR(l.dimensionLine.second.X, 3020, 1e-3);
      EXPECT_NEAR(l.textAt.X, 1500, 1e-3);
      EXPECT_NEAR(l.textAt.Y, 290, 1e-3);
      EXPECT_NEAR(l.textAngle, 0, 1e-9);
    }
  }
  // Less apart in X than a text height: only the aligned one.
  dimension->SetByIndex(1, plan.Node({0, 0, 0}));
  dimension->SetByIndex(2, plan.Node({50, 0, -3000}));
  const std::vector<VeskDimensionLayout> steep = dimension->Layout(*plane, 100, 10);
  ASSERT_EQ(steep.size(), 2u);
  EXPECT_EQ(steep[0].kind, VeskDimensionLayout::Vertical);
  EXPECT_EQ(steep[0].text, QStringLiteral("3000"));
  EXPECT_EQ(steep[1].text, QStringLiteral("3000"));  // sqrt(50^2 + 3000^2) = 3000.4

  dimension->alignedData()->setApplyUserText(true);
  dimension->alignedData()->setUserText(QStringLiteral("to grid B"));
  // The aligned layout is the last in the list. Its own text replaces the measured 3000 because
  // applying it was switched on as well.
  EXPECT_EQ(dimension->Layout(*plane, 100, 10).back().text, QStringLiteral("to grid B"));
}

TEST(Dimensions, DefaultDataWritesOnlyItsTextAndAHiddenKindDrawsNothing) {
  ItemPlan plan;
  VeskDraftDimensionHorizontalDataClass data(nullptr);
  QString text;
  auto read = ThroughXML<VeskDraftDimensionHorizontalDataClass>(data, &text);
  ASSERT_TRUE(read);
  // The user text is written even when empty, in contrast to the other values, which are left out
  // at their defaults.
  EXPECT_TRUE(text.contains(QStringLiteral("UserText=\"\"")));
  for (const char* name : {"ToApply", "ApplyOnTop", "ApplyUserText", "VAlignementType", "OffsetRatio"})
    EXPECT_FALSE(text.contains(QLatin1String(name))) << name;

  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskSystemDataClass settings(nullptr);
  auto* dimension = plan.model.AddPlanItem(std::make_unique<VeskDraftDimensionClass>(&plan.model));
  dimension->SetByIndex(1, plan.Node({-400, 0, 0}));
  dimension->SetByIndex(2, plan.Node({400, 0, 0}));

  // Each kind's data comes back into its own place.
  dimension->verticalData()->setToApply(false);
  dimension->alignedData()->setOffsetRatio(5);
  dimension->linePen()->setWidth(3);
  auto copy = ThroughXML<VeskDraftDimensionClass>(*dimension, &text);
  ASSERT_TRUE(copy);
  // The ends are written as node numbers. In the copy they become nodes again once it has a parent
  // and is fixed up.
  EXPECT_TRUE(text.contains(QStringLiteral("INodeIndex=\"1\"")));
  EXPECT_TRUE(copy->horizontalData()->toApply());
  EXPECT_FALSE(copy->verticalData()->toApply());
  EXPECT_DOUBLE_EQ(copy->alignedData()->offsetRatio(), 5);
  EXPECT_EQ(copy->linePen()->width(), 3);
  copy->setParent(&plan.model);
  copy->FixUp();
  EXPECT_EQ(copy->GetByIndex(2), plan.model.GetNode(2));
  // The copy belongs to this test while the nodes belong to the plan. Its references are taken off
  // both ends while it can still reach them, so that no node is left pointing at it.
  copy->GetByIndex(1)->RemoveReference(copy.get());
  copy->GetByIndex(2)->RemoveReference(copy.get());
  copy->setParent(nullptr);
  Recorded shown;
  Record(shown, [&](TVeskPaintBox& box) { dimension->DrawOnPlane(box, &settings, nullptr, *plane); });
  // The visible drawing is the control: without it, an empty picture after hiding the dimensions
  // would prove nothing.
  EXPECT_FALSE(shown.Lines().empty());
  plane->planeSystemData()->setShowDraftDimension(false);
  Recorded hidden;
  Record(hidden, [&](TVeskPaintBox& box) { dimension->DrawOnPlane(box, &settings, nullptr, *plane); });
  EXPECT_TRUE(hidden.device.engine.polygons.empty());
}

// Links between items are the hard part of a copy. Ends, group and dimension have to lead to the
// objects of the new model, and values changed from their defaults have to come along.
TEST(PlanItemSnapshots, EveryPlanItemComesBackFromAModelSnapshotLinked) {
  ItemPlan plan;
  auto* group = plan.model.AddPlanItem(std::make_unique<VeskBracingSpanGroupClass>(&plan.model));
  group->setUniqueName(QStringLiteral("G1"));
  group->setOriginPoint(TPoint{25, 50});
  for (int k = 0; k < 3; ++k) group->CreateAndAddNode({float(1000 * k), 0, float(-1000 * (k == 2))});
  auto* span = plan.Between<VeskDraftSpanClass>({0, 0, 0}, {4000, 0, 0});
  // The group is called G1 and the span names it g1. The copy has to link the two all the same, so
  // names are matched without regard to case.
  span->setSpanGroupName(QStringLiteral("g1"));
  span->setOffset({0, 0, 15});
  span->setSpanRotation(90);
  span->CreateAndAddSupport({2000, 0, 0});
  auto* stud = plan.Between<VeskDraftWallUserSpanClass, VeskDraftSpanClass>({0, 0, 0}, {0, 2400, 0});
  stud->setIPoint(TPointF{100, 0});
  plan.Item<VeskPipeClass>(0, 500, 3000, 500)->setDepth(150);
  plan.Item<VeskDraftBlockingClass>(0, 600, 450, 600);
  plan.Item<VeskConstructionSpanClass>(0, 700, 3000, 700);
  auto* dimension = plan.model.AddPlanItem(std::make_unique<VeskDraftDimensionClass>(&plan.model));
  dimension->SetByIndex(1, plan.model.GetNode(1));
  dimension->SetByIndex(2, plan.model.GetNode(2));
  dimension->verticalData()->setToApply(false);

  std::unique_ptr<VeskObjectClass> copy = plan.model.Duplicate(nullptr);
  auto* m = dynamic_cast<VeskBracingModelClass*>(copy.get());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->numberOfDraftSpans(), 2);
  VeskDraftSpanClass* s = m->GetDraftSpan(1);
  // The node is compared with that of the copied model, so an end still leading into the source
  // plan would fail.
  EXPECT_EQ(s->INode(), m->GetNode(1));
  EXPECT_DOUBLE_EQ(s->trueSpanLength(), 4000);
  EXPECT_FLOAT_EQ(s->offset().Z, 15);
  EXPECT_DOUBLE_EQ(s->spanRotation(), 90);
  EXPECT_EQ(s->numberOfSupports(), 1);
  ASSERT_EQ(m->numberOfSpanGroups(), 1);
  EXPECT_EQ(s->spanGroup(), m->GetSpanGroup(1));
  EXPECT_EQ(m->GetSpanGroup(1)->numberOfNodes(), 3);
  EXPECT_EQ(m->GetSpanGroup(1)->originPoint().Y, 50);
  // The counter comes along with its three nodes, so numbering in the copied group can go on from
  // where it was.
  EXPECT_EQ(m->GetSpanGroup(1)->draftNodeCounter(), 3);
  auto* studCopy = dynamic_cast<VeskDraftWallUserSpanClass*>(m->GetDraftSpan(2));
  ASSERT_TRUE(studCopy);
  EXPECT_FLOAT_EQ(studCopy->IPoint().X, 100);
  ASSERT_EQ(m->numberOfPipes(), 1);
  EXPECT_EQ(m->GetPipe(1)->depth(), 150);
  EXPECT_TRUE(m->GetPipe(1)->JNode());
  EXPECT_EQ(m->numberOfBlockings(), 1);
  EXPECT_EQ(m->numberOfConstructionSpans(), 1);
  ASSERT_EQ(m->numberOfDimensions(), 1);
  // The dimension was put on nodes 1 and 2 of the plan and has to end on the nodes of those
  // numbers in the copy.
  EXPECT_EQ(m->GetDimension(1)->GetByIndex(2), m->GetNode(2));
  EXPECT_FALSE(m->GetDimension(1)->verticalData()->toApply());
}

namespace plan_items_test {
// Records the picking names and how deep the matrix stack went.
class NamesView : public SilentOpenGL {
 public:
  void LoadName(std::uint32_t name) override { names.push_back(name); }
  void PushMatrix() override { ++depth; }
  void PopMatrix() override { --depth; }
  // A fixed dot size makes the expected line diameters below plain arithmetic.
  double GetDotSize() const override { return 0.002; }
  std::vector<std::uint32_t> names;
  int depth = 0;
};
}  // namespace plan_items_test

TEST(PlanItems3D, BlockingWithoutMaterialAndConstructionLinesAreThinLines) {
  ItemPlan plan;
  const TVeskDrawSettings settings;
  auto* blocking = plan.Item<VeskDraftBlockingClass>(0, 0, 450, 0);
  auto* line = plan.Item<VeskConstructionSpanClass>(0, 600, 3000, 600);
  NamesView view;
  blocking->BuildOpenGL(view, settings);
  line->BuildOpenGL(view, settings);
  // Each item loads its own display list name once, in the order of building, which is how picking
  // can tell them apart.
  EXPECT_EQ(view.names, (std::vector<std::uint32_t>{blocking->displayListName(), line->displayListName()}));
  // Pushes and pops must balance, or a transform left on the stack would shift whatever is drawn
  // next.
  EXPECT_EQ(view.depth, 0);
  // Line diameter 1 x 1000 x the view's dot size 0.002 = 2.
  EXPECT_EQ(blocking->solidLine()->length(), 450);
  EXPECT_EQ(blocking->solidLine()->diameter(), 2);
  EXPECT_EQ(line->solidLine()->length(), 3000);
  EXPECT_EQ(line->solidLine()->diameter(), 2);

  // With settings their line diameter holds: 2.5 x 1000 x 0.002 = 5; one
  // that is no positive number counts as 1.
  VeskSystemDataClass system(nullptr);
  struct Case {
    double diameter;
    std::int32_t expected;
  };
  for (const Case c : {Case{2.5, 5}, Case{0, 2}, Case{std::nan(""), 2}}) {
    system.systemData.LineDiameter = c.diameter;
    // The same two items are built again for each case, so the diameter has to follow the current
    // setting and not stay at the value of the first build.
    blocking->BuildOpenGL(view, &system);
    line->BuildOpenGL(view, &system);
    EXPECT_EQ(blocking->solidLine()->diameter(), c.expected) << c.diameter;
    EXPECT_EQ(line->solidLine()->diameter(), c.expected) << c.diameter;
  }
  EXPECT_EQ(view.depth, 0);
}

// A support is a square of the node marker's radius (6 pixels by default)
// turned with its span: on a level span its corners are (+-6, +-6) pixels
// from the point; on a span at 45 degrees on plan they lie 6 sqrt 2 = 8.49
// pixels straight above, below and beside it.
TEST(SupportDrawing, ASquareTurnedWithItsSpanInTheNodesPen) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  VeskSystemDataClass settings(nullptr);
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  struct Case {
    TPoint3D j;
    std::vector<QPointF> offsets;  // pixels from the support, in drawing order
  };
  const double v = 6 * std::sqrt(2.0);
  // Pixels count downwards, so (-6, 6) is the lower left corner. The second span rises to the
  // right at 45 degrees; turning the square with it brings that corner straight below the point,
  // to (0, 8.49), and the others follow in the same order.
  for (const Case& c : {Case{{400, 0, 0}, {{-6, 6}, {6, 6}, {6, -6}, {-6, -6}}},
                        Case{{400, 0, -400}, {{0, v}, {v, 0}, {0, -v}, {-v, 0}}}}) {
    auto* span = model.AddPlanItem(std::make_unique<VeskDraftSpanClass>(&model));
    span->setINode(model.CreateAndAddDraftSpanNode({0, 0, 0}));
    span->setJNode(model.CreateAndAddDraftSpanNode(c.j));
    // The support sits a quarter of the way along, at (100, 0, 0) on the level span and at (100,
    // 0, -100) on the other, away from both end nodes.
    const TPoint3D at{c.j.X / 4, 0, c.j.Z / 4};
    VeskDraftSupportClass* support = span->CreateAndAddSupport(at);
    for (const bool selected : {false, true}) {
      support->setSelected(selected);
      Recorded d;
      Record(d, [&](TVeskPaintBox& pb) { support->DrawOnPlane(pb, &settings, nullptr, *plane); });
      // Just the support is drawn and not its span, so the picture must hold a single polygon.
      ASSERT_EQ(d.device.engine.polygons.size(), 1u);
      const Polygon& square = d.device.engine.polygons[0];
      ASSERT_EQ(square.points.size(), c.offsets.size());
      const QPointF centre = d.Pixel(at.X, -at.Z);
      for (std::size_t k = 0; k < c.offsets.size(); ++k) {
        EXPECT_NEAR(square.points[k].x() - centre.x(), c.offsets[k].x(), 1.0) << k;
        EXPECT_NEAR(square.points[k].y() - centre.y(), c.offsets[k].y(), 1.0) << k;
      }
      EXPECT_EQ(square.brushStyle, Qt::NoBrush);
      // Selecting the support changes the colour of its outline, while the square stays unfilled
      // and keeps its corners.
      EXPECT_EQ(square.pen, selected ? TColorToQColor(settings.systemData.SelectedColor) : QColor(Qt::black));
      EXPECT_EQ(d.box.GetClickList(29), nullptr) << "not clickable";
    }
  }
}
