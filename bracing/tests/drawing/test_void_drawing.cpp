// Panels and openings in their wall's elevation: the brace strips, the
// tie-down marks, the door and window symbols and the 3D faces.
#include <gtest/gtest.h>

#include <algorithm>

#include "BracingWallFixture.h"
#include "DrawingRecorder.h"
#include "VeskBracingSystemData.h"
#include "VeskSystemData.h"

namespace void_drawing_test {

using namespace bracing_test;
using drawing_test::PlanRecording;

// A 3600 wall, 2400 high, its elevation x 0 to 3600 from the J end.
struct Elevation : WallFixture {
  Elevation() { wall = AddWall(3600); }
  VeskBracingWallBracingClass* Panel(BracingVoidTypeSet kind, std::int32_t x, std::int32_t length) {
    VeskBracingWallBracingClass* p = wall->CreateAndAddWallBracing();
    p->setCommonVoid(PanelType(QStringLiteral("P%1").arg(wall->numberOfWallBracings()), kind));
    p->setLength(length);
    p->setHeight(2400);
    p->setPositionX(x);
    return p;
  }
  VeskBracingWallOpeningClass* Opening(VeskBracingCommonWallOpeningClass* type, std::int32_t x, std::int32_t length,
                                       std::int32_t height) {
    VeskBracingWallOpeningClass* o = wall->CreateAndAddWallOpening();
    o->setCommonVoid(type);
    o->setLength(length);
    o->setHeight(height);
    o->setPositionX(x);
    return o;
  }
  void Draw(PlanRecording& d, VeskBracingVoidClass& v) {
    drawing_test::Draw(d, [&](TVeskPaintBox& b) { v.DrawTo(b, &settings, nullptr, nullptr); }, 4000);
  }
  VeskSystemDataClass settings{nullptr};
  VeskBracingWallDataClass* wall = nullptr;
};

std::vector<QPointF> Points(const VeskFaceClass& f) {
  std::vector<QPointF> out;
  for (int i = 1; i <= f.numberOfFacePoints(); ++i) out.emplace_back(f.GetFacePoint(i)->point().X, f.GetFacePoint(i)->point().Y);
  return out;
}

// The x of the vertical tie-down marks (red 255, 2 wide).
std::vector<double> MarkXs(const PlanRecording& d) {
  std::vector<double> xs;
  for (const bracing_test::Polygon& p : d.Shapes()) {
    if (p.points.size() != 2 || p.pen != QColor(255, 0, 0) || p.penWidth != 2) continue;
    const QPointF a = d.World(p.points[0]), b = d.World(p.points[1]);
    if (std::fabs(a.x() - b.x()) < 1) xs.push_back(a.x());
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// Lines of the dashed symbol pen.
std::vector<std::pair<QPointF, QPointF>> Dashed(const PlanRecording& d) {
  std::vector<std::pair<QPointF, QPointF>> out;
  for (const bracing_test::Polygon& p : d.Shapes())
    if (p.points.size() == 2 && p.penStyle == Qt::DashLine) out.emplace_back(d.World(p.points[0]), d.World(p.points[1]));
  return out;
}

}  // namespace void_drawing_test

using namespace void_drawing_test;

TEST(VoidDrawing, ADiagonalStripIsThirtyWideOrThePanelsWholeLength) {
  // w = min(Length, 30): the strip of a left diagonal runs from
  // (right - w, bottom) to (left, top), (left + w, top), (right, bottom).
  Elevation f;
  for (const auto& [length, width] : {std::pair{20, 20}, std::pair{30, 30}, std::pair{1200, 30}}) {
    VeskBracingWallBracingClass* p = f.Panel(bvt_DiagonalLeft, 1000, length);
    p->UpdateDrawingPoints();
    ASSERT_EQ(p->faceList().count(), 1) << length;
    const std::vector<QPointF> s = Points(*p->faceList().GetItem(1));
    ASSERT_EQ(s.size(), 5u);  // closed
    EXPECT_DOUBLE_EQ(s[0].x(), 1000 + length - width) << length;
    EXPECT_DOUBLE_EQ(s[1].x(), 1000) << length;
    EXPECT_DOUBLE_EQ(s[1].y(), 2400) << length;
    EXPECT_DOUBLE_EQ(s[2].x(), 1000 + width) << length;
    EXPECT_DOUBLE_EQ(s[3].x(), 1000 + length) << length;
    EXPECT_DOUBLE_EQ(s[3].y(), 0) << length;
    EXPECT_EQ(s[4], s[0]);
  }
  // A double panel has both strips, the left one first.
  VeskBracingWallBracingClass* both = f.Panel(bvt_DiagonalDouble, 2400, 1200);
  both->UpdateDrawingPoints();
  ASSERT_EQ(both->faceList().count(), 2);
  EXPECT_DOUBLE_EQ(Points(*both->faceList().GetItem(1))[1].x(), 2400);
  EXPECT_DOUBLE_EQ(Points(*both->faceList().GetItem(2))[0].x(), 2400);
  EXPECT_DOUBLE_EQ(Points(*both->faceList().GetItem(2))[0].y(), 0);
}

TEST(VoidDrawing, TieDownMarksStandAtTheTiedEndsOfPanelsOnly) {
  // Left diagonal: its right end; right diagonal: its left end; double and
  // sheet: both; an opening: none. The panel runs 1000 to 2200.
  struct Case {
    BracingVoidTypeSet kind;
    std::vector<double> xs;
  };
  for (const Case& c : {Case{bvt_DiagonalLeft, {2200}}, Case{bvt_DiagonalRight, {1000}},
                        Case{bvt_DiagonalDouble, {1000, 2200}}, Case{bvt_Playwood, {1000, 2200}}}) {
    Elevation f;
    VeskBracingWallBracingClass* p = f.Panel(c.kind, 1000, 1200);
    PlanRecording d;
    f.Draw(d, *p);
    const std::vector<double> xs = MarkXs(d);
    ASSERT_EQ(xs.size(), c.xs.size()) << c.kind;
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 9) << c.kind;
  }
  Elevation f;
  VeskBracingWallOpeningClass* window = f.Opening(f.OpeningType(QStringLiteral("W"), bvt_Window), 1000, 1200, 1200);
  PlanRecording d;
  f.Draw(d, *window);
  EXPECT_TRUE(MarkXs(d).empty());
}

TEST(VoidDrawing, ACavityDoorHatchesItsCavityAndFramesTheOtherHalf) {
  // A door 1800 long at 600 with the cavity on the left, one leaf: the
  // cavity 600..1500 hatched, the leaf drawn from 1500 to 2400, the 20 mm
  // frame (the last four faces) in the right half only.
  Elevation f;
  VeskBracingCommonWallOpeningClass* type = f.OpeningType(QStringLiteral("Cavity"), bvt_Door);
  type->setHasCavity(true);
  type->setLeftCavity(true);
  type->setFoldCount(1);
  VeskBracingWallOpeningClass* door = f.Opening(type, 600, 1800, 2100);
  door->UpdateDrawingPoints();
  ASSERT_EQ(door->faceList().count(), 7);
  for (int i = 4; i <= 7; ++i)
    for (const QPointF& p : Points(*door->faceList().GetItem(i))) {
      EXPECT_GE(p.x(), 1500) << i;
      EXPECT_LE(p.x(), 2400) << i;
    }
  for (int i = 1; i <= 3; ++i)
    for (const QPointF& p : Points(*door->faceList().GetItem(i))) EXPECT_LE(p.x(), 1500) << i;

  PlanRecording d;
  f.Draw(d, *door);
  bool hatched = false;
  for (const bracing_test::Polygon& p : d.Shapes()) {
    if (p.brushStyle != Qt::BDiagPattern || p.points.size() < 4) continue;
    double lo = 1e9, hi = -1e9;
    for (const QPointF& q : p.points) {
      lo = std::min(lo, d.World(q).x());
      hi = std::max(hi, d.World(q).x());
    }
    hatched = hatched || (std::fabs(lo - 600) < 9 && std::fabs(hi - 1500) < 9);
  }
  EXPECT_TRUE(hatched);
  // One leaf, two dashed lines: (1500, 0) to (2400, 1050) and back to (1500, 2100).
  const auto leaf = Dashed(d);
  ASSERT_EQ(leaf.size(), 2u);
  for (const auto& [a, b] : leaf) {
    EXPECT_GE(std::min(a.x(), b.x()), 1500 - 9);
    EXPECT_LE(std::max(a.x(), b.x()), 2400 + 9);
  }
  EXPECT_NEAR(leaf[0].second.y(), 1050, 9);
}

TEST(VoidDrawing, ATwoSashWindowIsDividedAtMidHeight) {
  // Height 1200 at 900 up: s = 1200 div 2 = 600, the division at 900 + 1200 - 600 = 1500.
  Elevation f;
  VeskBracingCommonWallOpeningClass* type = f.OpeningType(QStringLiteral("Sash"), bvt_Window);
  type->setFoldCount(2);
  VeskBracingWallOpeningClass* window = f.Opening(type, 1000, 1200, 1200);
  window->setPositionY(900);
  PlanRecording d;
  f.Draw(d, *window);
  int divisions = 0;
  for (const auto& [a, b] : Dashed(d))
    if (std::fabs(a.y() - b.y()) < 1) {
      ++divisions;
      EXPECT_NEAR(a.y(), 1500, 9);
      EXPECT_NEAR(std::min(a.x(), b.x()), 1000, 9);
      EXPECT_NEAR(std::max(a.x(), b.x()), 2200, 9);
    }
  EXPECT_EQ(divisions, 1);
  // Two V symbols: four more lines.
  EXPECT_EQ(Dashed(d).size(), 5u);
}

TEST(VoidDrawing, ACavityDoorsFacesLieBetweenItsFrontAndBackInMetres) {
  // Thickness 30 (10/10/10 without a definition): front Z 0.002, back
  // -(30 + 2) / 1000 = -0.032.
  Elevation f;
  VeskBracingCommonWallOpeningClass* type = f.OpeningType(QStringLiteral("Cavity"), bvt_Door);
  type->setHasCavity(true);
  VeskBracingWallOpeningClass* door = f.Opening(type, 600, 1800, 2100);
  EXPECT_EQ(door->GetVoidThickness(), 30);
  door->UpdateDrawingPoints();
  const std::vector<QPointF> before = Points(*door->faceList().GetItem(1));
  door->UpdateFacePoints();
  double lo = 1e9, hi = -1e9;
  for (const auto& face : door->allFacesList())
    for (int i = 1; i <= face->numberOfFacePoints(); ++i) {
      lo = std::min(lo, double(face->GetFacePoint(i)->point().Z));
      hi = std::max(hi, double(face->GetFacePoint(i)->point().Z));
    }
  EXPECT_NEAR(hi, 0.002, 1e-7);
  EXPECT_NEAR(lo, -0.032, 1e-7);
  // Seven members: a front, a back and four sides (five points) each.
  EXPECT_EQ(door->allFacesList().count(), 7 * 6);
  // The elevation faces keep their order.
  EXPECT_EQ(Points(*door->faceList().GetItem(1)), before);
  // A bracing panel is 20 thick and not set off.
  VeskBracingWallBracingClass* p = f.Panel(bvt_Playwood, 0, 600);
  p->UpdateDrawingPoints();
  p->UpdateFacePoints();
  lo = 1e9, hi = -1e9;
  for (const auto& face : p->allFacesList())
    for (int i = 1; i <= face->numberOfFacePoints(); ++i) {
      lo = std::min(lo, double(face->GetFacePoint(i)->point().Z));
      hi = std::max(hi, double(face->GetFacePoint(i)->point().Z));
    }
  EXPECT_NEAR(hi, 0, 1e-7);
  EXPECT_NEAR(lo, -0.020, 1e-7);
}
