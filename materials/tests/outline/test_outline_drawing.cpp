/*
 * Paints outlines and an imported shape into small pictures, then checks what can be seen and
 * clicked there. Each test builds its object, draws it to an ImagePaintBox and probes colours at
 * world coordinates; two of them also convert a world point to canvas pixels and ask the click
 * lists what lies under it. The world rectangles have the same size as the pictures, so one unit
 * is one pixel. Painting has to come before probing, since both the colours and the click lists
 * are read from the painted box.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MaterialOutline.h"
#include "MaterialsTestSupport.h"
#include "VeskColor.h"
#include "VeskImportFromCADData.h"
#include "VeskMaths.h"
#include "VeskSelectableObject.h"

namespace {

using namespace materials_test;

const QRgb kDrawnRed = qRgb(255, 0, 0);
const QRgb kDrawnBlue = qRgb(0, 0, 255);
const QRgb kDrawnBlack = qRgb(0, 0, 0);
const QRgb kDrawnWhite = qRgb(255, 255, 255);
// Red and blue are both zero, so the value is the same green in RGB and in BGR byte order. Probes
// still convert it with TColorToQColor before they compare.
constexpr TColor kDrawnSelected = 0x00C000;  // green

// A 200 x 100 outline with a 40 x 40 hole placed at (80, 30).
std::unique_ptr<MaterialOutlineClass> DrawnOutline() {
  RegisterAll();
  auto outline = std::make_unique<MaterialOutlineClass>(nullptr);
  outline->setOutlineType(olt_Rectangle);
  outline->setWidth(200);
  outline->setDepth(100);
  MaterialHoleOutlineClass* hole = outline->CreateAndAddHole();
  hole->setOutlineType(olt_Rectangle);
  hole->setWidth(40);
  hole->setDepth(40);
  // The hole's corners stay in its own coordinates, 0 to 40. The origin point places them, so in
  // the picture the hole covers x 80 to 120 and y 30 to 70.
  hole->setOriginPointX(80);
  hole->setOriginPointY(30);
  // The click checks hand a clicked number straight to GetEdge and GetNode, so numbers have to
  // follow the positions, counted from 1.
  outline->Renumber(1);
  return outline;
}

TVeskDrawSettings DrawnSettings() {
  TVeskDrawSettings s;
  s.SelectedColor = kDrawnSelected;
  s.ShowNodeNumber = false;
  return s;
}

// Edges red, hole edges blue, nodes as black discs, the inside empty.
TEST(OutlineDrawing, OutlineWithItsHole) {
  auto outline = DrawnOutline();
  // Building the outline may have set the flag; cleared here, modified() at the end speaks for the
  // drawing alone.
  outline->ReSetModified();
  ImagePaintBox picture(300, 200, TVeskRectF{-50, 150, 250, -50});
  outline->DrawOutlineToPaintBox(picture.box, nullptr, DrawnSettings());
  picture.Keep(QStringLiteral("OutlineWithHole"));
  struct Probe {
    double x, y;
    QRgb ink;
  } probes[] = {
      {100, 100, kDrawnRed},  {200, 50, kDrawnRed},                                // outline edges
      {100, 30, kDrawnBlue},  {80, 50, kDrawnBlue},  {120, 50, kDrawnBlue},        // hole edges
      {200, 100, kDrawnBlack}, {120, 70, kDrawnBlack},                             // node discs
      {100, 50, kDrawnWhite}, {40, 50, kDrawnWhite}, {160, 80, kDrawnWhite},       // inside
      {0, 120, kDrawnWhite},                                                       // no axes
  };
  for (const Probe& p : probes) EXPECT_EQ(picture.InkNear(p.x, p.y), p.ink) << p.x << ", " << p.y;
  // Edges and nodes are clickable by their numbers; drawing the placed
  // holes changed nothing of the outline.
  const TPoint edgeAt = picture.box.WorldToCanvas(200, 50);
  ClickListClass* edges = picture.box.GetClickList(41);
  ASSERT_TRUE(edges);
  const int hit = edges->clicked(edgeAt.X, edgeAt.Y);
  // Stops on a miss, because clickedID needs the index of a real hit to turn it into an edge
  // number.
  ASSERT_GT(hit, 0);
  const int number = edges->clickedID(hit);
  ASSERT_GE(number, 1);
  const OutlineEdgeClass* edge = outline->GetEdge(number);
  // No corner lies beyond x = 200, so a sum of 400 needs both ends at 200. The check holds
  // whichever way the edge runs.
  EXPECT_EQ(edge->INode()->X() + edge->JNode()->X(), 400);  // the right side
  const TPoint nodeAt = picture.box.WorldToCanvas(0, 100);
  ClickListClass* nodes = picture.box.GetClickList(40);
  ASSERT_TRUE(nodes);
  const int nodeHit = nodes->clicked(nodeAt.X, nodeAt.Y);
  ASSERT_GT(nodeHit, 0);
  EXPECT_EQ(outline->GetNode(nodes->clickedID(nodeHit))->P(), QPoint(0, 100));
  EXPECT_FALSE(outline->modified());
  // Nodes 1 and 3 are opposite corners: 0 + 40 = 40 in the hole's own coordinates. Had the
  // placement stayed in the nodes, the sum would be 80 + 120 = 200.
  EXPECT_EQ(outline->GetHole(1)->GetNode(1)->P().x() + outline->GetHole(1)->GetNode(3)->P().x(), 40);
}

TEST(OutlineDrawing, SelectionNodesAndAxes) {
  auto outline = DrawnOutline();
  outline->GetEdge(1)->setSelected(true);  // (0, 0) - (0, 100)
  outline->GetNode(3)->setSelected(true);  // (200, 100)
  TVeskDrawSettings settings = DrawnSettings();
  // Turns off the discs of ordinary nodes; the selected node is still expected to show, as the
  // probe at (200, 100) demands.
  settings.ShowNode = false;
  settings.ShowCoordinateSystem = true;
  ImagePaintBox picture(300, 200, TVeskRectF{-50, 150, 250, -50});
  outline->DrawOutlineToPaintBox(picture.box, nullptr, settings);
  picture.Keep(QStringLiteral("OutlineSelectedWithAxes"));
  const QRgb selected = TColorToQColor(kDrawnSelected).rgb();
  // The red Y axis lies on the same line x = 0, so this also shows that the selection colour wins
  // there.
  EXPECT_EQ(picture.InkNear(0, 50), selected);
  EXPECT_EQ(picture.InkNear(200, 100), selected);     // the selected node only
  EXPECT_EQ(picture.InkNear(200, 0, 3), kDrawnRed);   // no disc at an unselected node
  EXPECT_EQ(picture.InkNear(0, 107), kDrawnRed);      // the Y axis beyond the outline, to 110
  EXPECT_EQ(picture.InkNear(215, 0), kDrawnRed);      // the X axis, to 220
  EXPECT_EQ(picture.InkNear(0, 125, 2), kDrawnWhite);
}

// The import container: spans as black lines, nodes as discs, both
// clickable in their own lists.
TEST(OutlineDrawing, ImportedNodesAndSpans) {
  RegisterAll();
  VeskImportFromCADDataClass import(nullptr);
  VeskImportNodeClass* a = import.AddNode(MakePoint3D(0, 0, 0));
  VeskImportNodeClass* b = import.AddNode(MakePoint3D(100, 0, 0));
  VeskImportNodeClass* c = import.AddNode(MakePoint3D(100, 60, 0));
  import.AddSpan(a, b);
  import.AddSpan(b, c)->setSelected(true);
  import.RenumberComponents();
  ImagePaintBox picture(200, 140, TVeskRectF{-50, 90, 150, -50});
  TVeskDrawSettings settings = DrawnSettings();
  import.DrawTo(picture.box, settings, nullptr);
  picture.Keep(QStringLiteral("ImportedShape"));
  EXPECT_EQ(picture.InkNear(50, 0), kDrawnBlack);
  EXPECT_EQ(picture.InkNear(100, 30), TColorToQColor(kDrawnSelected).rgb());
  EXPECT_EQ(picture.InkNear(0, 0), kDrawnBlack);
  // Halfway between the first and the last node: a line closing this open shape would pass exactly
  // through here.
  EXPECT_EQ(picture.InkNear(50, 30, 3), kDrawnWhite);
  const TPoint spanAt = picture.box.WorldToCanvas(50, 0);
  ASSERT_TRUE(picture.box.GetClickList(2));
  const int hit = picture.box.GetClickList(2)->clicked(spanAt.X, spanAt.Y);
  ASSERT_GT(hit, 0);
  EXPECT_EQ(picture.box.GetClickList(2)->clickedID(hit), 1);
  const TPoint nodeAt = picture.box.WorldToCanvas(100, 60);
  ASSERT_TRUE(picture.box.GetClickList(29));
  const int nodeHit = picture.box.GetClickList(29)->clicked(nodeAt.X, nodeAt.Y);
  ASSERT_GT(nodeHit, 0);
  // The node at (100, 60) was added third, and renumbering gives it that number.
  EXPECT_EQ(picture.box.GetClickList(29)->clickedID(nodeHit), 3);
}

}  // namespace
