// The model's plan on a floor plane, recorded: the floor below in its
// colour, the layers' order, the extent, and a framing span's colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "BracingPlanFixture.h"
#include "BracingTestSupport.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "DrawingRecorder.h"
#include "../../../graphics/tests/SilentOpenGL.h"
#include "VeskCADData.h"
#include "VeskSystemData.h"

namespace model_plan_test {

using namespace bracing_test;
using drawing_test::PlanRecording;

// Default colours stored blue-green-red: WallColor 0xFF0000 (blue),
// FloorBelowColor 12632256 = 0xC0C0C0 (silver), SelectedColor 0x0080FF.
const QColor kWallBlue(0, 0, 255), kBelowSilver(192, 192, 192), kSelected(255, 128, 0);

struct TwoFloors : PlanFixture {
  TwoFloors() {
    ground = model.CreateAndAddFloorData();
    ground->setName(QStringLiteral("Ground"));
    first = model.CreateAndAddFloorData();
    first->setName(QStringLiteral("First"));
    first->setFloorLevel(3000);
    below = AddModelWall(model, -400, 0, 400, 0);
    below->setNumber(9);
    upper = AddModelWall(model, -400, -200, 400, -200);
    upper->SetNode(1, ModelNodeAt(model, {-400, 3000, -200}));
    upper->SetNode(2, ModelNodeAt(model, {400, 3000, -200}));
    upper->setNumber(2);
    for (VeskBracingWallDataClass* w : {below, upper}) w->SetBaseRectangle();
    plane = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
    plane->setOrigin(TPoint3D{0, 3000, 0});
    model.CheckValidToDraw();
    model.bracingModelData.ShowLevelBelow = true;
  }
  void Draw(PlanRecording& d, VeskCADDataClass* cad = nullptr) {
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { model.DrawOnPlane(b, &settings, cad, plane); });
  }
  VeskSystemDataClass settings{nullptr};
  VeskBracingFloorDataClass *ground = nullptr, *first = nullptr;
  VeskBracingWallDataClass *below = nullptr, *upper = nullptr;
  VeskDrawingPlaneClass* plane = nullptr;
};

// Within two pixels of a box 6.4 mm a pixel.
bool Near(const QPointF& a, double x, double y, double within = 13) {
  return std::fabs(a.x() - x) < within && std::fabs(a.y() - y) < within;
}

}  // namespace model_plan_test

using namespace model_plan_test;

TEST(ModelPlanDrawing, TheFloorBelowIsDottedInItsColourUnfilledUnlabelledAndNotPicked) {
  TwoFloors f;
  VeskCADDataClass cad(nullptr);
  PlanRecording d;
  f.Draw(d, &cad);
  // The ground wall (plan y 0 to -10, its 10/10/10 make-up is 30 thick)
  // shows only as dotted silver outlines: no fill, no number "9", not in
  // the click lists, and only the upper wall reaches the CAD data.
  int ghost = 0;
  for (const bracing_test::Polygon& p : d.Shapes()) {
    // The wall's leaves and outline run its whole length; its nodes draw
    // their own marks.
    const bool onGround = std::all_of(p.points.begin(), p.points.end(), [&](const QPointF& q) {
      const QPointF w = d.World(q);
      return w.y() > -40 && w.y() < 5 && std::fabs(std::fabs(w.x()) - 400) < 3;
    });
    if (!onGround) continue;
    ++ghost;
    EXPECT_EQ(p.pen, kBelowSilver);
    EXPECT_EQ(p.penStyle, Qt::DotLine);
    EXPECT_EQ(p.penWidth, 1);
    EXPECT_NE(p.brushStyle, Qt::SolidPattern);
  }
  EXPECT_EQ(ghost, 3) << "two leaves and the outline line";
  for (const drawing_test::TextRun& t : d.Texts()) EXPECT_NE(t.text, QStringLiteral("9"));
  EXPECT_EQ(d.ClickedAt(25, 0, -5), -1);
  EXPECT_EQ(d.ClickedAt(25, 0, 195), 2);
  // The settings' flag is down again.
  EXPECT_FALSE(f.settings.bracingSystemData()->bracingData.ShowFloorBelow);
  // CAD: the upper wall's leaves and lines only, none at the ground wall.
  PlanRecording withoutBelow;
  f.model.bracingModelData.ShowLevelBelow = false;
  VeskCADDataClass cad2(nullptr);
  f.Draw(withoutBelow, &cad2);
  EXPECT_EQ(cad.CADImage().layouts.front()->Entities.size(), cad2.CADImage().layouts.front()->Entities.size());
  EXPECT_LT(withoutBelow.Shapes().size(), d.Shapes().size());
}

TEST(ModelPlanDrawing, SelectedWallsAreDrawnLast) {
  TwoFloors f;
  f.model.bracingModelData.ShowLevelBelow = false;
  VeskBracingWallDataClass* second = AddModelWall(f.model, -400, -400, 400, -400);
  second->SetNode(1, ModelNodeAt(f.model, {-400, 3000, -400}));
  second->SetNode(2, ModelNodeAt(f.model, {400, 3000, -400}));
  second->SetBaseRectangle();
  f.upper->setSelected(true);  // first in the list, yet drawn after the second
  PlanRecording d;
  f.Draw(d);
  int lastBlue = -1, firstSelected = -1;
  for (int i = 0; i < int(d.Shapes().size()); ++i) {
    if (d.Shapes()[std::size_t(i)].pen == kWallBlue) lastBlue = i;
    if (d.Shapes()[std::size_t(i)].pen == kSelected && firstSelected < 0) firstSelected = i;
  }
  ASSERT_GE(lastBlue, 0);
  ASSERT_GE(firstSelected, 0);
  EXPECT_GT(firstSelected, lastBlue);
}

TEST(ModelPlanDrawing, TopSpansAreDrawnOverCentreAndBottomOnesAndTheListKeepsItsOrder) {
  TwoFloors f;
  f.model.bracingModelData.ShowLevelBelow = false;
  const struct {
    VAlignementTypeSet location;
    TColor colour;
    int drawingNumber;
  } made[] = {{va_Top, 0x0000FF, 3}, {va_Center, 0x00FF00, 1}, {va_Bottom, 0xFF0000, 2}};
  std::vector<VeskDraftSpanClass*> spans;
  for (const auto& m : made) {
    VeskDraftSpanClass* s = f.Between<VeskDraftSpanClass>({-300, 3000, 100}, {300, 3000, 100});
    s->setLocationType(m.location);
    s->setColor(m.colour);
    s->setDrawingNumber(m.drawingNumber);
    spans.push_back(s);
  }
  PlanRecording d;
  f.Draw(d);
  std::vector<QColor> order;
  for (const bracing_test::Polygon& p : d.Shapes())
    if (p.points.size() == 2 && p.penWidth == 2 && Near(d.World(p.points[0]), -300, -100) &&
        Near(d.World(p.points[1]), 300, -100) && (p.pen == QColor(255, 0, 0) || p.pen == QColor(0, 255, 0) || p.pen == QColor(0, 0, 255)))
      order.push_back(p.pen);
  // Bottom (blue), centre (green), then top (red).
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], QColor(0, 0, 255));
  EXPECT_EQ(order[1], QColor(0, 255, 0));
  EXPECT_EQ(order[2], QColor(255, 0, 0));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.model.GetDraftSpan(i), spans[std::size_t(i - 1)]) << i;
}

TEST(ModelPlanDrawing, AnEmptyModelSpansTheDefaultSquareAndAFittedBoxTakesIt) {
  PlanFixture f;
  VeskDrawingPlaneClass* plane = f.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  const TVeskRectF r = f.model.FindBoundingRectOnPlane(plane, false);
  EXPECT_EQ(r.Left, -10);
  EXPECT_EQ(r.Top, 1000);
  EXPECT_EQ(r.Right, 1000);
  EXPECT_EQ(r.Bottom, -10);
  EnsureGui();
  TVeskPaintBox box;
  box.SetBounds(0, 0, 500, 500);
  f.model.SetPaintBox(box, plane);
  EXPECT_EQ(box.worldRect(), r);
  // A node beyond the square widens it; a zoomed box keeps its rectangle.
  f.Node({2000, 0, 500});
  EXPECT_EQ(f.model.FindBoundingRectOnPlane(plane, false).Right, 2000);
  EXPECT_EQ(f.model.FindBoundingRectOnPlane(plane, false).Bottom, -500);
  EXPECT_EQ(f.model.FindBoundingRectOnPlane(plane, true).Right, 1000) << "not a wall node";
}

TEST(ModelPlanDrawing, ADesignedSpanIsGreenWhileItsMemberPassesAndRedWhenItFails) {
  PlanFixture f;
  VeskDraftSpanClass* span = f.Between<VeskDraftSpanClass>({0, 0, 0}, {3000, 0, 0});
  span->setColor(0x00FFFF);
  const TVeskDrawSettings settings;
  EXPECT_EQ(span->PlanColor(settings), TColor(0x00FFFF)) << "not designed: its own colour";
  span->setIsDesigned(true);
  span->setCalculatedOk(true);
  EXPECT_EQ(span->PlanColor(settings), TColor(0x008000));
  span->setCalculatedOk(false);
  EXPECT_EQ(span->PlanColor(settings), TColor(0x0000FF));
  span->setCalculatedOk(true);
  span->setSelected(true);
  EXPECT_EQ(span->PlanColor(settings), settings.SelectedColor);
  // A span state comes first, over the selection and the result.
  span->setSpanState(sst_Red);
  EXPECT_EQ(span->PlanColor(settings), TColor(0x0000FF));
  span->setSpanState(sst_Blue);
  EXPECT_EQ(span->PlanColor(settings), TColor(0xFF0000));

  // Drawn: the line in that colour, 2 wide (3 when selected), clickable in 27.
  span->setSpanState(sst_None);
  span->setSelected(false);
  span->setNumber(5);
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  bool green = false;
  PlanRecording e;
  drawing_test::Draw(e, [&](TVeskPaintBox& b) { span->DrawOnPlane(b, nullptr, nullptr, *plane); }, 3200);
  for (const bracing_test::Polygon& p : e.Shapes())
    green = green || (p.points.size() == 2 && p.pen == QColor(0, 128, 0) && p.penWidth == 2 &&
                      Near(e.World(p.points[0]), 0, 0) && Near(e.World(p.points[1]), 3000, 0));
  EXPECT_TRUE(green);
  EXPECT_EQ(e.ClickedAt(27, 1500, 0), 5);
}

namespace model_plan_test {
class DotView : public SilentOpenGL {
 public:
  void LoadName(std::uint32_t name) override { names.push_back(name); }
  double GetDotSize() const override { return 0.002; }
  std::vector<std::uint32_t> names;
};
}  // namespace model_plan_test

TEST(ModelPlanDrawing, WithoutSolidSpansADesignedSpanIsAGreenOrRedLineIn3D) {
  PlanFixture f;
  VeskDraftSpanClass* span = f.Between<VeskDraftSpanClass>({0, 0, 0}, {3000, 0, 0});
  span->setNumber(4);
  span->setColor(0x00FFFF);
  VeskSystemDataClass settings(nullptr);
  settings.bracingSystemData()->bracingData.ShowSolidDraftSpan3D = false;
  DotView view;
  span->BuildOpenGL(view, &settings);
  EXPECT_EQ(view.names, std::vector<std::uint32_t>{span->displayListName()});
  EXPECT_EQ(span->solidLine()->color(), TColor(0x00FFFF)) << "not designed";
  span->setIsDesigned(true);
  span->setCalculatedOk(true);
  span->BuildOpenGL(view, &settings);
  EXPECT_EQ(span->solidLine()->color(), TColor(0x008000));
  span->setCalculatedOk(false);
  span->BuildOpenGL(view, &settings);
  EXPECT_EQ(span->solidLine()->color(), TColor(0x0000FF));
  EXPECT_EQ(span->solidLine()->length(), 3000);
  // Without a material there is no body to draw even with solid spans on.
  settings.bracingSystemData()->bracingData.ShowSolidDraftSpan3D = true;
  span->BuildOpenGL(view, &settings);
  EXPECT_EQ(span->solidLine()->color(), TColor(0x0000FF));
}

TEST(FloorPlanDrawing, TheFloorsAxisArrowsStandBesideItsExtentUnpicked) {
  // The four-wall hand-case floor, 6000 x 4000 from (0, 0): the first arrow
  // tips at (0, 1.1 x 4000) = (0, 4400) pointing up, the second at
  // (6000 + w, 0) pointing east; neither in click list 2.
  PlanFixture f;
  VeskBracingFloorDataClass* floor = f.model.CreateAndAddFloorData();
  for (const auto& [ix, iz, jx, jz] : {std::array<float, 4>{0, 0, 0, -4000}, std::array<float, 4>{0, 0, 6000, 0}})
    AddModelWall(f.model, ix, iz, jx, jz)->SetBaseRectangle();
  PlanRecording d;
  drawing_test::Draw(d, [&](TVeskPaintBox& b) { floor->DrawCoordinateSystem1(b, nullptr); }, 7000);
  EXPECT_EQ(d.Clicks(2), 0);
  bool up = false, east = false;
  for (const bracing_test::Polygon& p : d.Shapes())
    for (const QPointF& q : p.points) {
      const QPointF w = d.World(q);
      up = up || (std::fabs(w.x()) < 20 && std::fabs(w.y() - 4400) < 20);
      east = east || (w.x() > 6000 && w.x() < 6400 && std::fabs(w.y()) < 20);
    }
  EXPECT_TRUE(up);
  EXPECT_TRUE(east);
}

TEST(ModelPlanDrawing, TheSpanGroupDialogShowsTheWallsAndTheGroupsOriginMark) {
  // One wall on the floor plane: its draft lines (dashed, red as the model
  // makes them) always; the group's origin (100, 200) as a red cross of
  // two 2 wide strokes only with a current group.
  PlanFixture f;
  AddModelWall(f.model, -400, 0, 400, 0)->SetBaseRectangle();
  VeskDrawingPlaneClass* plane = f.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  f.model.setCurrentDrawingPlane(plane);
  f.model.UpdateWallOutlines();
  f.model.CheckValidToDraw();
  ASSERT_GT(f.model.numberOfDraftLines(), 0);
  VeskSystemDataClass settings(nullptr);
  settings.systemData.ShowCoordinateSystem = false;
  auto crosses = [&](const PlanRecording& d) {
    int n = 0;
    for (const bracing_test::Polygon& p : d.Shapes())
      if (p.points.size() == 2 && p.penWidth == 2 && p.pen == QColor(255, 0, 0) && Near(d.World(p.points[0]), 100, 200, 40))
        ++n;
    return n;
  };
  auto dashed = [&](const PlanRecording& d) {
    return std::count_if(d.Shapes().begin(), d.Shapes().end(),
                         [](const bracing_test::Polygon& p) { return p.penStyle == Qt::DashLine; });
  };
  PlanRecording without;
  drawing_test::Draw(without, [&](TVeskPaintBox& b) { f.model.DrawOnPlaneSpanGroup(b, &settings, plane); });
  EXPECT_EQ(dashed(without), f.model.numberOfDraftLines());
  EXPECT_EQ(crosses(without), 0);

  VeskBracingSpanGroupClass* group = f.model.CreateAndAddSpanGroup();
  group->setOriginPoint(TPoint{100, 200});
  f.model.setCurrentSpanGroup(group);
  PlanRecording with;
  drawing_test::Draw(with, [&](TVeskPaintBox& b) { f.model.DrawOnPlaneSpanGroup(b, &settings, plane); });
  EXPECT_EQ(crosses(with), 2);
}

TEST(ModelPlanDrawing, LabelSelectionReachesEveryLabelledItemAndTheRotationStepChangesOnlyReally) {
  PlanFixture f;
  VeskDraftSpanClass* span = f.Between<VeskDraftSpanClass>({0, 0, 0}, {3000, 0, 0});
  VeskBracingWallDataClass* wall = AddModelWall(f.model, 0, -1000, 3000, -1000);
  f.model.SetLabelSelectedState(true);
  EXPECT_TRUE(span->labelSelected());
  EXPECT_TRUE(wall->labelSelected());
  EXPECT_TRUE(f.model.GetNode(1)->labelSelected());
  f.model.SetLabelSelectedState(false);
  EXPECT_FALSE(span->labelSelected());

  // Degrees: 10 by default; 1e-7 away is no change, NaN is never stored.
  f.model.ReSetModified();
  f.model.setRotationAngleIncrement(10 + 1e-7);
  EXPECT_FALSE(f.model.modified());
  f.model.setRotationAngleIncrement(std::nan(""));
  EXPECT_DOUBLE_EQ(f.model.rotationAngleIncrement(), 10);
  f.model.setRotationAngleIncrement(15);
  EXPECT_DOUBLE_EQ(f.model.rotationAngleIncrement(), 15);
  EXPECT_TRUE(f.model.modified());
}

namespace model_plan_test {

// The red (0x0000FF stored blue-green-red) dotted lines of width 1 drawn.
std::vector<bracing_test::Polygon> MirrorLines(const PlanRecording& d) {
  std::vector<bracing_test::Polygon> lines;
  for (const bracing_test::Polygon& p : d.Shapes())
    if (p.points.size() == 2 && p.pen == QColor(255, 0, 0) && p.penStyle == Qt::DotLine && p.penWidth == 1)
      lines.push_back(p);
  return lines;
}

// A floor plane at 0 shows a global (x, y, z) at plan (x, -z).
struct MirrorPlan : PlanFixture {
  MirrorPlan() {
    plane = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
    model.CheckValidToDraw();
  }
  VeskConstructionSpanClass* Axis(const TPointF& a, const TPointF& b) {
    return Between<VeskConstructionSpanClass>({a.X, 0, -a.Y}, {b.X, 0, -b.Y});
  }
  void Draw(PlanRecording& d, VeskCADDataClass* cad = nullptr) {
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { model.DrawOnPlane(b, &settings, cad, plane); });
  }
  VeskSystemDataClass settings{nullptr};
  VeskDrawingPlaneClass* plane = nullptr;
};

}  // namespace model_plan_test

TEST(ModelPlanDrawing, TheMirrorLineCrossesTheWholeWorldRectangleDottedRedNeverPickedNorInCAD) {
  // The world square is -500..500 both ways. Each axis is given by two
  // plan points; the line through them is cut with the square's outline
  // (top, right, bottom, left edges in turn):
  // - (0, 0)-(100, 0): y = 0 meets the right edge at (500, 0) and the left
  //   at (-500, 0).
  // - (-500, 0)-(100, 300): y = 0.5 x + 250 meets the top edge at the
  //   corner (500, 500), the right edge there again, then the left edge at
  //   (-500, 0): the corner counts once.
  // - (800, 0)-(800, 100): x = 800 misses the square: nothing.
  const struct {
    TPointF a, b;
    bool drawn;
    TPointF from, to;
  } cases[] = {{{0, 0}, {100, 0}, true, {500, 0}, {-500, 0}},
               {{-500, 0}, {100, 300}, true, {500, 500}, {-500, 0}},
               {{800, 0}, {800, 100}, false, {}, {}}};
  for (const auto& c : cases) {
    MirrorPlan f;
    VeskConstructionSpanClass* axis = f.Axis(c.a, c.b);
    axis->setNumber(7);
    PlanRecording none;
    f.Draw(none);
    EXPECT_TRUE(MirrorLines(none).empty()) << "no mirror item, no line";
    f.model.setMirrorItem(axis);
    VeskCADDataClass cad(nullptr), cadWithout(nullptr);
    PlanRecording d;
    f.Draw(d, &cad);
    const std::vector<bracing_test::Polygon> lines = MirrorLines(d);
    if (!c.drawn) {
      EXPECT_TRUE(lines.empty()) << c.a.X;
      continue;
    }
    ASSERT_EQ(lines.size(), 1u) << c.a.X << "," << c.a.Y;
    EXPECT_TRUE(Near(d.World(lines[0].points[0]), c.from.X, c.from.Y, 3)) << d.World(lines[0].points[0]).x();
    EXPECT_TRUE(Near(d.World(lines[0].points[1]), c.to.X, c.to.Y, 3)) << d.World(lines[0].points[1]).x();
    // Far along the line from the axis itself: nothing to pick there.
    EXPECT_EQ(d.ClickedAt(28, c.to.X * 0.95, c.to.Y * 0.95), -1);
    f.model.ClearMirrorItem();
    f.Draw(none, &cadWithout);
    EXPECT_EQ(cad.CADImage().layouts.front()->Entities.size(),
              cadWithout.CADImage().layouts.front()->Entities.size());
  }
}

TEST(ModelPlanDrawing, ThePickDrawingShowsTheCurrentSpanOrLineWithTheNodesOnItBeforeTheCurrentWall) {
  // A member from (0, 0) to (400, 0) on the plan with a node at (200, 0) on
  // it and one at (200, 300) off it; the span pick drawing is a dashed line
  // 2 wide between its ends. The current wall (-400, 200)-(400, 200) draws
  // only when no span or line is current.
  for (bool constructionLine : {false, true}) {
    MirrorPlan f;
    VeskObjectClass* item =
        constructionLine ? static_cast<VeskObjectClass*>(f.Axis({0, 0}, {400, 0}))
                         : static_cast<VeskObjectClass*>(f.Between<VeskDraftSpanClass>({0, 0, 0}, {400, 0, 0}));
    f.Node({200, 0, 0});
    f.Node({200, 0, -300});
    VeskBracingWallDataClass* wall = AddModelWall(f.model, -400, -200, 400, -200);
    wall->SetBaseRectangle();
    f.model.setCurrentWallData(wall);
    auto nodeMarksAt = [](const PlanRecording& d, double x, double y) {
      int marks = 0;
      for (const bracing_test::Polygon& p : d.Shapes())
        marks += std::all_of(p.points.begin(), p.points.end(),
                             [&](const QPointF& q) { return Near(d.World(q), x, y, 15); });
      return marks;
    };
    auto dashed = [](const PlanRecording& d, double x1, double x2, double y) {
      for (const bracing_test::Polygon& p : d.Shapes())
        if (p.points.size() == 2 && p.penStyle == Qt::DashLine && Near(d.World(p.points[0]), x1, y, 3) &&
            Near(d.World(p.points[1]), x2, y, 3))
          return true;
      return false;
    };
    f.model.setCurrentDrawingItem(item);
    PlanRecording d;
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { f.model.DrawOnPlanePT(b, &f.settings, f.plane); });
    EXPECT_TRUE(dashed(d, 0, 400, 0)) << constructionLine;
    EXPECT_GT(nodeMarksAt(d, 200, 0), 0) << "the node on it";
    EXPECT_EQ(nodeMarksAt(d, 200, 300), 0) << "the node off it";
    EXPECT_FALSE(dashed(d, -400, 400, 200)) << "the wall waits";
    // Without a current item the wall's pick drawing shows instead.
    f.model.setCurrentDrawingItem(nullptr);
    PlanRecording w;
    drawing_test::Draw(w, [&](TVeskPaintBox& b) { f.model.DrawOnPlanePT(b, &f.settings, f.plane); });
    EXPECT_FALSE(dashed(w, 0, 400, 0));
    EXPECT_FALSE(w.Shapes().empty());
    // Removing the current item clears the link.
    f.model.setCurrentDrawingItem(item);
    f.model.setCurrentWallData(nullptr);
    if (constructionLine)
      f.model.RemoveConstructionSpan(static_cast<VeskConstructionSpanClass*>(item));
    else
      f.model.RemoveDraftSpan(static_cast<VeskDraftSpanClass*>(item));
    EXPECT_EQ(f.model.currentDrawingItem(), nullptr);
    PlanRecording e;
    drawing_test::Draw(e, [&](TVeskPaintBox& b) { f.model.DrawOnPlanePT(b, &f.settings, f.plane); });
    EXPECT_TRUE(e.Shapes().empty());
  }
}

TEST(ModelPlanDrawing, ARedrawReachesEveryPlanItemAndGoesNoFurther) {
  MirrorPlan f;
  VeskDraftSpanClass* span = f.Between<VeskDraftSpanClass>({0, 0, 0}, {400, 0, 0});
  VeskConstructionSpanClass* line = f.Axis({0, 100}, {400, 100});
  VeskBracingWallDataClass* wall = AddModelWall(f.model, 0, 300, 400, 300);
  VeskBracingFloorDataClass* floor = f.model.CreateAndAddFloorData();
  std::vector<VeskSelectableObjectClass*> items{span, line, wall, f.plane, f.model.GetNode(1)};
  auto clear = [&] {
    for (VeskSelectableObjectClass* i : items) i->setUpdateDrawingPoints(false);
  };
  clear();
  f.model.setModifySelf(false);
  f.model.SetToRedraw();
  for (VeskSelectableObjectClass* i : items) EXPECT_FALSE(i->updateDrawingPoints()) << "held by the model";
  f.model.setModifySelf(true);
  f.model.ReSetModified();
  f.model.SetToRedraw();
  for (VeskSelectableObjectClass* i : items) EXPECT_TRUE(i->updateDrawingPoints());
  EXPECT_TRUE(f.model.modifySelf());
  EXPECT_FALSE(f.model.modified());
  (void)floor;
  // An item's own redraw climbs to the model, which redraws the rest.
  clear();
  wall->SetToRedraw();
  EXPECT_TRUE(span->updateDrawingPoints());
  EXPECT_TRUE(f.plane->updateDrawingPoints());
}

TEST(ModelPlanDrawing, ShowingAnotherLevelResizesTheAxesOnlyWhenItChanges) {
  // The empty model's axes are max(1, 0.1) x 1000 + 20 = 1020 mm each.
  PlanFixture p;
  p.model.coordinateSystem()->setDiameter(20);
  p.model.coordinateSystem()->setLengthX(5);
  p.model.setShowLevelAbove(false);
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 5) << "no change, no refresh";
  p.model.setShowLevelAbove(true);
  EXPECT_TRUE(p.model.showLevelAbove());
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 1020);
  p.model.coordinateSystem()->setLengthX(5);
  p.model.setShowLevelBelow(true);
  EXPECT_TRUE(p.model.showLevelBelow());
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 1020);
  p.model.coordinateSystem()->setLengthX(5);
  p.model.setShowLevelBelow(true);
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 5);
  p.model.setShowLevelBelow(false);
  EXPECT_FALSE(p.model.showLevelBelow());
  EXPECT_EQ(p.model.coordinateSystem()->lengthX(), 1020);
}
