#include <gtest/gtest.h>

#include "GeometryTestSupport.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskSectionElement.h"
#include "VeskSpan.h"

namespace {

using namespace geometry_test;


// A rectangular board width x depth with its corner at the section origin.
class Board : public VeskSelectableElementClass {
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;
  bool UpdateDrawingPoints() override {
    VeskSelectableElementClass::UpdateDrawingPoints();
    VeskFaceClass* face = CreateAndAddFace();
    const double w = width(), d = depth();
    for (const TPoint3D& p : {P(0, 0, 0), P(w, 0, 0), P(w, d, 0), P(0, d, 0), P(0, 0, 0)})
      face->CreateAndAddFacePoint(p);
    return true;
  }
};

QList<float> Xs(const VeskFaceClass& face) {
  QList<float> xs;
  for (const auto& p : face.points()) xs << p->X();
  return xs;
}

TEST(SectionElement, EndsOfTheExtrusion) {
  struct Case {
    const char* what;
    std::function<void(VeskCuttingPlaneClass&, VeskCuttingPlaneClass&)> cuts;
    bool useCuts;
    double startX, endX;
  } cases[] = {
      {"square ends", [](auto&, auto&) {}, false, 0, 2.4},
      {"unchanged cuts", [](auto&, auto&) {}, true, 0, 2.4},
      {"start 50 before its start", [](auto& i, auto&) { i.setLength(50); }, true, -0.05, 2.4},
      {"end 100 short", [](auto&, auto& j) { j.setLength(-100); }, true, 0, 2.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskCuttingIPlaneClass i(nullptr);
    VeskCuttingJPlaneClass j(nullptr);
    c.cuts(i, j);
    Board board(nullptr);
    board.setWidth(90);
    board.setDepth(45);
    board.setLength(2400);
    if (c.useCuts) {
      board.setICuttingPlane(&i);
      board.setJCuttingPlane(&j);
    }
    board.RecalculateDrawingData();
    const VeskFaceListClass& faces = board.allFacesList();
    ASSERT_EQ(faces.count(), 2 + 4);
    for (float x : Xs(*faces.GetItem(1))) EXPECT_NEAR(x, c.startX, 1e-6);
    for (float x : Xs(*faces.GetItem(2))) EXPECT_NEAR(x, c.endX, 1e-6);
    // The section is moved back by half its size: its width runs along -Z.
    ExpectNear(faces.GetItem(1)->GetFacePoint(1)->point(), P(c.startX, -0.0225, 0.045), 1e-6);
    ExpectNear(faces.GetItem(1)->GetFacePoint(3)->point(), P(c.startX, 0.0225, -0.045), 1e-6);
  }
}

TEST(SectionElement, PlanesOfTheCuts) {
  VeskCuttingIPlaneClass i(nullptr);
  VeskCuttingJPlaneClass j(nullptr);
  Board board(nullptr);
  board.setWidth(90);
  board.setDepth(45);
  board.setLength(1000);
  VeskPlaneClass start(nullptr), end(nullptr);
  board.ApplyStartCuttingPlane(start);
  board.ApplyEndCuttingPlane(end);
  EXPECT_EQ(start.normal(), P(-1, 0, 0));
  EXPECT_EQ(start.origin(), P(0, 0, 0));
  EXPECT_EQ(end.normal(), P(1, 0, 0));
  EXPECT_EQ(end.origin(), P(1000, 0, 0));

  i.setLength(50);
  i.setVAlignement(va_Top);
  i.setHAlignement(ha_Left);
  i.planeNormal()->setNormalPoint(P(1, 0, 1));
  j.setLength(20);
  j.setVAlignement(va_Bottom);
  j.setHAlignement(ha_Right);
  board.setICuttingPlane(&i);
  board.setJCuttingPlane(&j);
  board.ApplyStartCuttingPlane(start);
  board.ApplyEndCuttingPlane(end);
  // The board's own rectangle: (0, 0) to (90, 45).
  EXPECT_EQ(start.normal(), P(1, 0, 1));
  EXPECT_EQ(start.origin(), P(-50, 45, 0));
  EXPECT_EQ(end.normal(), P(1, 0, 0));
  EXPECT_EQ(end.origin(), P(1020, 0, -90));
}

TEST(SectionElement, RatioCutsCountOnTheSpanAbove) {
  VeskNodeClass a(nullptr), b(nullptr);
  b.setX(3000);
  VeskSpanClass span(nullptr);
  span.setINode(&a);
  span.setJNode(&b);
  span.JCuttingPlane()->setOffsetDefinitionType(ldt_Ratio);
  span.JCuttingPlane()->setRatio(10);
  Board board(&span);
  board.setWidth(45);
  board.setDepth(90);
  board.setLength(3000);
  board.setJCuttingPlane(span.JCuttingPlane());
  board.RecalculateDrawingData();
  for (float x : Xs(*board.allFacesList().GetItem(2))) EXPECT_NEAR(x, 3.3, 1e-6);
}

TEST(SectionElement, SideFacesSkipHiddenAndEmptyEdges) {
  struct Case {
    const char* what;
    QList<TPoint3D> outline;
    int hidden;  // 1-based source point made invisible, 0 none
    int sides;
  } cases[] = {
      {"all edges", {P(0, 0, 0), P(90, 0, 0), P(90, 45, 0), P(0, 45, 0), P(0, 0, 0)}, 0, 4},
      {"a hidden point takes both its edges", {P(0, 0, 0), P(90, 0, 0), P(90, 45, 0), P(0, 45, 0), P(0, 0, 0)}, 2, 2},
      {"a repeated point gives no face", {P(0, 0, 0), P(90, 0, 0), P(90, 0, 0), P(90, 45, 0), P(0, 0, 0)}, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    class Outline : public VeskSelectableElementClass {
     public:
      using VeskSelectableElementClass::VeskSelectableElementClass;
      QList<TPoint3D> points;
      int hidden = 0;
      bool UpdateDrawingPoints() override {
        VeskSelectableElementClass::UpdateDrawingPoints();
        VeskFaceClass* face = CreateAndAddFace();
        for (const TPoint3D& p : points) face->CreateAndAddFacePoint(p);
        if (hidden) face->GetFacePoint(hidden)->setVisible(false);
        return true;
      }
    } element(nullptr);
    element.points = c.outline;
    element.hidden = c.hidden;
    element.setLength(500);
    element.RecalculateDrawingData();
    EXPECT_EQ(element.allFacesList().count(), 2 + c.sides);
    if (c.hidden) EXPECT_FALSE(element.allFacesList().GetItem(1)->GetFacePoint(c.hidden)->visible());
  }
}

TEST(SectionElement, CutAlongTheElementLeavesNoUnpairedFaces) {
  VeskCuttingJPlaneClass j(nullptr);
  j.planeNormal()->setNormalType(_vtZ);  // parallel to the element
  Board board(nullptr);
  board.setWidth(90);
  board.setDepth(45);
  board.setLength(1000);
  board.setJCuttingPlane(&j);
  board.RecalculateDrawingData();
  const VeskFaceListClass& faces = board.allFacesList();
  ASSERT_EQ(faces.count(), 2);
  EXPECT_EQ(faces.GetItem(1)->numberOfFacePoints(), faces.GetItem(2)->numberOfFacePoints());
}

TEST(SectionElement, Snapshot) {
  RegisterAll();
  VeskCuttingIPlaneClass i(nullptr);
  VeskSelectableElementClass element(nullptr);
  element.setDepth(240);
  element.setWidth(45);
  element.setLength(3600);
  element.setICuttingPlane(&i);
  auto copy = Copy<VeskSelectableElementClass>(element);
  EXPECT_EQ(copy->depth(), 240);
  EXPECT_EQ(copy->width(), 45);
  EXPECT_EQ(copy->length(), 3600);
  EXPECT_EQ(copy->ICuttingPlane(), nullptr);  // the owner hands its cuts over again
  EXPECT_TRUE(AttributeNames(element).isEmpty());
}

}  // namespace
