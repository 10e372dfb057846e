// A wall's elevation drawing, read back from what reached the paint device:
// the length under the wall, the end-height dimensions by the shape of the
// top edge and the cut-back of the shown leaf, the junction rows, and the
// fitted view; the drawing changes no saved flag.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BracingWallFixture.h"
#include "ElevationRecorder.h"
#include "BracingPlanFixture.h"
#include "VeskDrawRoutines.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallStudRules.h"
#include "VeskBracingJunction.h"
#include "VeskCADData.h"
#include "VeskDraftNode.h"

using namespace bracing_test;

namespace wall_elevation_test {

void SetTop(VeskBracingWallHeightClass* h, std::int32_t atI, std::int32_t atJ) {
  h->topEdge()->setStartHeight(atI);
  h->topEdge()->setEndHeight(atJ);
}

VeskBracingWallDataClass* Wall(WallFixture& f, float length, std::int32_t atI, std::int32_t atJ) {
  VeskBracingWallDataClass* wall = f.AddWall(length);
  SetTop(wall->outWallHeight(), atI, atJ);
  SetTop(wall->inWallHeight(), atI, atJ);
  wall->SetBaseRectangle();
  return wall;
}

// The world view of the drawing: the wall with room around it.
TVeskRectF View(double length) { return TVeskRectF{-1000, 3500, float(length + 1000), -1500}; }

// World units of the dimension spacing D = 1.25 x the height of "H" on screen.
double DimensionSpacing(TVeskPaintBox& box) {
  return std::fabs(box.CanvasToWorldDistanceY(std::nearbyint(box.canvas().TextHeight(QStringLiteral("H")) * 1.25)));
}

// The world y range of the vertical lines drawn at x.
std::vector<std::pair<double, double>> Spans(const ElevationRecord& r, double x) {
  std::vector<std::pair<double, double>> spans;
  for (const DrawnPath& p : r.VerticalLinesAt(x, 3)) {
    const double a = r.World(p.points[0]).y(), b = r.World(p.points[1]).y();
    spans.emplace_back(std::min(a, b), std::max(a, b));
  }
  return spans;
}

TEST(WallElevation, TheLengthStandsCentredUnderTheWall) {
  // "3600 mm" centred at x = 3600 / 2 = 1800, below the base line.
  WallFixture f;
  VeskBracingWallDataClass* wall = Wall(f, 3600, 2400, 2400);
  for (int drawing = 0; drawing < 2; ++drawing) {
    ElevationRecord r;
    r.Run(View(3600), [&](TVeskPaintBox& box) {
      if (drawing == 0)
        wall->DrawOnEditPlane(box, nullptr, nullptr);
      else
        wall->DrawTo(box, nullptr, nullptr, nullptr);
    });
    const auto texts = r.Texts(QStringLiteral("3600 mm"));
    ASSERT_EQ(texts.size(), 1u) << drawing;
    const double width = r.box.CanvasToWorldDistanceX(r.box.canvas().TextWidth(QStringLiteral("3600 mm")));
    EXPECT_NEAR(r.World(texts[0].at).x() + width / 2, 1800, 6) << drawing;
    EXPECT_LT(r.World(texts[0].at).y(), 0) << drawing;
  }
}

TEST(WallElevation, ALevelTopIsDimensionedOnceAtTheLeft) {
  WallFixture f;
  VeskBracingWallDataClass* wall = Wall(f, 4000, 2400, 2400);
  ElevationRecord detail;
  detail.Run(View(4000), [&](TVeskPaintBox& box) { wall->DrawOnEditPlane(box, nullptr, nullptr); });
  const auto heights = detail.Texts(QStringLiteral("2400"));
  ASSERT_EQ(heights.size(), 1u);
  EXPECT_LT(detail.World(heights[0].at).x(), 0);
  EXPECT_NEAR(heights[0].angle, 90, 1e-6);
  // The plain elevation has no right-hand height either.
  ElevationRecord plain;
  plain.Run(View(4000), [&](TVeskPaintBox& box) { wall->DrawTo(box, nullptr, nullptr, nullptr); });
  const auto labelled = plain.Texts(QStringLiteral("2400 mm"));
  ASSERT_EQ(labelled.size(), 1u);
  EXPECT_LT(plain.World(labelled[0].at).x(), 0);
  // A sloping top has both.
  SetTop(wall->inWallHeight(), 2400, 2700);
  ElevationRecord sloped;
  sloped.Run(View(4000), [&](TVeskPaintBox& box) { wall->DrawTo(box, nullptr, nullptr, nullptr); });
  ASSERT_EQ(sloped.Texts(QStringLiteral("2400 mm")).size(), 1u);
  EXPECT_GT(sloped.World(sloped.Texts(QStringLiteral("2400 mm"))[0].at).x(), 4000);
  EXPECT_LT(sloped.World(sloped.Texts(QStringLiteral("2700 mm"))[0].at).x(), 0);
}

TEST(WallElevation, AFaceShortAtTheHigherLeftEndDimensionsItsEdgeThenTheEnd) {
  // L = 4000, top 2700 at J (x = 0), 2400 at I: S < E, the left end higher.
  // The shown (inner) leaf's J corner 100 mm in: w = 4000 - 3900 = 100.
  // h(100) = 2700 - 300 x 100 / 4000 = 2692.5, cut to 2692, on the line
  // D + 100 left of x = 100, that is at -D; E = 2700 on the line 2D left
  // of x = 0. The right end (v = 0) has S = 2400 on the line D right of L.
  WallFixture f;
  VeskBracingWallDataClass* wall = Wall(f, 4000, 2400, 2700);
  VeskBracingWallDataClass::WallRectangle in = wall->wallRectangleIn();
  in[1].X = 100;
  wall->setWallRectangleIn(in);
  ASSERT_EQ(wall->FaceStartOffset(wall->wallPlaneType()), 100);
  ElevationRecord r;
  double D = 0;
  r.Run(View(4000), [&](TVeskPaintBox& box) {
    wall->DrawOnEditPlane(box, nullptr, nullptr);
    D = DimensionSpacing(box);
  });
  ASSERT_GT(D, 10);
  const double t = std::fabs(r.box.CanvasToWorldDistanceY(r.box.canvas().TextHeight(QStringLiteral("H")))) / 4;
  auto hasSpan = [&](double x, double top) {
    for (const auto& [low, high] : Spans(r, x))
      if (std::fabs(low + t) < 4 && std::fabs(high - top - t) < 4) return true;
    return false;
  };
  EXPECT_TRUE(hasSpan(-D, 2692));
  EXPECT_TRUE(hasSpan(-2 * D, 2700));
  EXPECT_TRUE(hasSpan(4000 + D, 2400));
  for (const char* text : {"2692", "2700", "2400"}) EXPECT_EQ(r.Texts(QLatin1String(text)).size(), 1u) << text;
}

TEST(WallElevation, TheFirstRowOfAJunctionIsGreenWithItsDistance) {
  // Two rows of one junction at 1500 mm: both drawn to the top, the first
  // green and labelled "1500 mm", the second black without text.
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, 0);
  wall->FixUp();
  wall->SetBaseRectangle();
  VeskBracingWallStudRulesClass* rules = wall->FindStudRules(wall->wallPlaneType());
  ASSERT_NE(rules, nullptr);
  VeskBracingJunctionClass* junction = rules->CreateAndAddJunction();
  for (int i = 0; i < 2; ++i) junction->CreateAndAddJunctionRow()->setDistance(1500);
  for (int drawing = 0; drawing < 2; ++drawing) {
    ElevationRecord r;
    r.Run(View(4000), [&](TVeskPaintBox& box) {
      if (drawing == 0)
        wall->DrawOnEditPlane(box, nullptr, nullptr);
      else
        wall->DrawOnEditPlane1(box, nullptr, nullptr);
    });
    std::vector<QColor> colours;
    for (const DrawnPath& line : r.VerticalLinesAt(1500, 3))
      if (r.World(line.points[0]).y() > 2300 || r.World(line.points[1]).y() > 2300) colours.push_back(line.pen);
    ASSERT_EQ(colours.size(), 2u) << drawing;
    EXPECT_EQ(colours[0], QColor(0, 128, 0)) << drawing;
    EXPECT_EQ(colours[1], QColor(Qt::black)) << drawing;
    EXPECT_EQ(r.Texts(QStringLiteral("1500 mm")).size(), 1u) << drawing;
  }
}

TEST(WallElevation, DrawingLeavesEveryNodesVisibleFlagAsItWas) {
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, 0);
  AddModelWall(p.model, 2000, 0, 2000, -3000);  // a wall meeting it at x = 2000
  wall->SetBaseRectangle();
  ASSERT_EQ(p.model.numberOfNodes(), 4);
  for (int i = 1; i <= 4; ++i) p.model.GetNode(i)->setVisible(i % 2 == 1);
  wall->ReSetModified();
  ElevationRecord r;
  r.Run(View(4000), [&](TVeskPaintBox& box) {
    wall->DrawOnEditPlane(box, nullptr, nullptr);
    wall->DrawOnEditPlane1(box, nullptr, nullptr);
  });
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.model.GetNode(i)->visible(), i % 2 == 1) << i;
  EXPECT_FALSE(wall->modified());
  // The plain elevation marks the meeting wall's node at its distance.
  EXPECT_EQ(r.Texts(QStringLiteral("2000 mm")).size(), 1u);
}

TEST(WallElevation, TheFittedViewFollowsTheLeafShown) {
  // Outer leaf 2400 high, inner 3000: the front faces show the outer leaf,
  // the back faces the inner one.
  WallFixture f;
  VeskBracingWallDataClass* wall = Wall(f, 4000, 2400, 2400);
  SetTop(wall->inWallHeight(), 3000, 3000);
  const std::vector<std::pair<WallPlaneTypeSet, float>> cases{
      {wpt_FrontOut, 2400}, {wpt_FrontIn, 2400}, {wpt_BackIn, 3000}, {wpt_BackOut, 3000}};
  for (const auto& c : cases) {
    const WallPlaneTypeSet face = c.first;
    const float top = c.second;
    wall->wallData.WallPlaneType = face;
    const TVeskRectF rect = wall->GetboundingRect();
    EXPECT_EQ(rect.Top, top) << int(face);
    EXPECT_EQ(rect.Bottom, 0) << int(face);
    EXPECT_EQ(rect.Right, 4000) << int(face);
    ElevationRecord r;
    r.Run(View(4000), [&](TVeskPaintBox& box) {
      wall->SetPaintBox(box);
      EXPECT_EQ(box.worldRect().Top, top) << int(face);
      EXPECT_NEAR(box.worldRect().Bottom, -GetLineSpacingWorld(box), 0.1 * GetLineSpacingWorld(box)) << int(face);
    });
  }
}

TEST(WallElevation, TheWallDetailPageGoesIntoCADDataAndTheEditorsDrawingDoesNot) {
  // A 4000 wall 2400 high in a model with one junction row at 1500: the
  // page copies the top outline (L,0) (0,0) (0,2400) (L,2400) (L,0) as lines, the
  // length, the left height and the row's distance; the editor's drawing
  // only takes the CAD measures.
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, 0);
  wall->FixUp();
  wall->SetBaseRectangle();
  wall->FindStudRules(wall->wallPlaneType())->CreateAndAddJunction()->CreateAndAddJunctionRow()->setDistance(1500);
  auto texts = [](const VeskCADDataClass& cad) {
    QStringList found;
    for (const auto& layout : cad.CADImage().layouts)
      for (const auto& e : layout->Entities)
        if (e->Kind == cek_Text) found << e->Text;
    return found;
  };
  VeskCADDataClass page(nullptr);
  ElevationRecord r;
  r.Run(View(4000), [&](TVeskPaintBox& box) { wall->DrawOnEditPlane1(box, nullptr, &page); });
  const QStringList written = texts(page);
  for (const char* text : {"4000 mm", "2400 mm", "1500 mm", "1", "2"})
    EXPECT_TRUE(written.contains(QLatin1String(text))) << text;
  // The outline's edges are lines, not a filled region.
  int edges = 0;
  for (const auto& layout : page.CADImage().layouts)
    for (const auto& e : layout->Entities) {
      EXPECT_NE(e->Kind, cek_Hatch);
      if (e->Kind == cek_Polyline && e->Points.size() == 2 &&
          ((e->Points[0] == QPointF(0, 2400) && e->Points[1] == QPointF(4000, 2400)) ||
           (e->Points[0] == QPointF(0, 0) && e->Points[1] == QPointF(0, 2400))))
        ++edges;
    }
  EXPECT_EQ(edges, 4);  // the top and the left end, thin then thick
  VeskCADDataClass editor(nullptr);
  ElevationRecord e;
  e.Run(View(4000), [&](TVeskPaintBox& box) { wall->DrawOnEditPlane(box, nullptr, &editor); });
  std::size_t entities = 0;
  for (const auto& layout : editor.CADImage().layouts) entities += layout->Entities.size();
  EXPECT_EQ(entities, 0u);
  EXPECT_FALSE(e.device.engine.texts.empty());
}

}  // namespace wall_elevation_test
