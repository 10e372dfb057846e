// The plan symbol of a tie-down fastener, drawn through the paint box onto a
// device that records each polygon with the pen and brush it was drawn with.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <vector>

#include "BracingPaintRecorder.h"
#include "BracingTestSupport.h"
#include "VeskBracingFastener.h"
#include "VeskBracingSystemData.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace fastener_symbol_test {

using bracing_test::Polygon;
using bracing_test::PolygonDevice;
using bracing_test::EnsureGui;

// Draws the fastener on a 1000 x 1000 pixel box showing the world square
// -500..500 mm, and gives the polygons drawn.
void PlaceBox(TVeskPaintBox& box) {
  box.SetBounds(0, 0, 1000, 1000);
  box.setWorldRect(TVeskRectF{-500, 500, 500, -500});
}

std::vector<Polygon> Draw(VeskBracingFastenerClass& fastener, const VeskSystemDataClass* settings) {
  EnsureGui();
  PolygonDevice device;
  QPainter painter(&device);
  TVeskPaintBox box;
  PlaceBox(box);
  box.baseCanvas().Attach(&painter);
  fastener.DrawOutline(box, settings, nullptr);
  box.baseCanvas().Detach();
  painter.end();
  return device.engine.polygons;
}

}  // namespace fastener_symbol_test

using namespace fastener_symbol_test;

TEST(FastenerSymbol, ACircleHasAPointEveryTenDegreesAndCrossesEndOnIt) {
  bracing_test::RegisterBracingTestClasses();
  VeskBracingFastenerClass fastener(nullptr);
  fastener.setWidth(40);
  fastener.setLogoType(flt_CircleCross);
  ASSERT_TRUE(fastener.UpdateDrawingPoints());
  ASSERT_EQ(fastener.faceList().count(), 3);
  const VeskFaceClass* circle = fastener.faceList().GetItem(1);
  EXPECT_GE(circle->numberOfFacePoints(), 37);  // 0, 10, ... 360 degrees
  EXPECT_NEAR(circle->GetFacePoint(10)->X(), 20 * std::cos(M_PI / 2), 1e-4);
  EXPECT_NEAR(circle->GetFacePoint(10)->Y(), 20, 1e-4);
  // k = cos 45 x w / 2 = 14.142 mm.
  const VeskFaceClass* diagonal = fastener.faceList().GetItem(2);
  EXPECT_NEAR(diagonal->GetFacePoint(2)->X(), 14.1421, 1e-3);
  EXPECT_NEAR(diagonal->GetFacePoint(2)->Y(), 14.1421, 1e-3);

  fastener.setLogoType(flt_Square);
  ASSERT_TRUE(fastener.UpdateDrawingPoints());
  ASSERT_EQ(fastener.faceList().count(), 1);
  EXPECT_EQ(fastener.faceList().GetItem(1)->numberOfFacePoints(), 5);  // closed
  EXPECT_FLOAT_EQ(fastener.faceList().GetItem(1)->GetFacePoint(3)->X(), 20);
}

TEST(FastenerSymbol, AFilledSquareIsDrawnInTheTieDownColourTurnedAndPlaced) {
  bracing_test::RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  settings.bracingSystemData()->bracingData.TieDownColor = 0x00FF00;  // green
  VeskBracingFastenerClass fastener(nullptr);
  fastener.setWidth(100);
  fastener.setRotation(90);
  fastener.setPoint(MakePoint3D(200, 0, 0));
  fastener.setLogoType(flt_SquareFillCross);
  fastener.SetToRedraw();
  const std::vector<Polygon> drawn = Draw(fastener, &settings);
  ASSERT_EQ(drawn.size(), 3u);  // the square and its two diagonals
  for (const Polygon& p : drawn) {
    EXPECT_EQ(p.pen, QColor(Qt::black));
    EXPECT_EQ(p.brush, QColor(0, 255, 0));
    EXPECT_EQ(p.brushStyle, Qt::SolidPattern);
  }
  // The corner (-50, -50) turned 90 degrees is (50, -50), at 200 mm east:
  // the world point (250, -50).
  TVeskPaintBox box;
  PlaceBox(box);
  const TPoint corner = box.WorldToCanvas(250, -50);
  EXPECT_NEAR(drawn[0].points[0].x(), corner.X, 1.0);
  EXPECT_NEAR(drawn[0].points[0].y(), corner.Y, 1.0);
  // Not where the unturned corner (150, -50) would be.
  EXPECT_GT(std::abs(drawn[0].points[0].x() - box.WorldToCanvas(150, -50).X), 50);
}

TEST(FastenerSymbol, OnABlackFillTheCrossTurnsToTheWindowColourAndPDFDrawsNothing) {
  bracing_test::RegisterBracingTestClasses();
  VeskSystemDataClass settings(nullptr);
  settings.bracingSystemData()->bracingData.TieDownColor = 0;
  VeskBracingFastenerClass fastener(nullptr);
  fastener.setWidth(100);
  fastener.setLogoType(flt_CircleFillCross);
  fastener.SetToRedraw();
  const std::vector<Polygon> drawn = Draw(fastener, &settings);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].pen, QColor(Qt::black));
  EXPECT_EQ(drawn[1].pen, QColor(Qt::black));
  EXPECT_EQ(drawn[2].pen, QColor(Qt::white));

  settings.systemData.PrintToPDF = true;
  EXPECT_TRUE(Draw(fastener, &settings).empty());
}

TEST(FastenerSymbol, OnAPlainCanvasPointsAreWholeUnitsAndAFillIsOutlinedAfter) {
  bracing_test::RegisterBracingTestClasses();
  EnsureGui();
  VeskBracingFastenerClass fastener(nullptr);
  fastener.setWidth(21);
  fastener.setPoint(MakePoint3D(50.4, 60.6, 0));
  fastener.setLogoType(flt_SquareFill);
  fastener.SetToRedraw();
  PolygonDevice device;
  QPainter painter(&device);
  TVeskCanvas canvas;
  canvas.Attach(&painter);
  fastener.DrawOutlineToCanvas(canvas, nullptr);
  canvas.Detach();
  painter.end();
  const std::vector<Polygon>& drawn = device.engine.polygons;
  ASSERT_EQ(drawn.size(), 2u);  // filled, then its outline
  // The corner (-10.5, -10.5) at (50.4, 60.6) is (39.9, 50.1): (40, 50).
  EXPECT_EQ(drawn[0].points[0], QPointF(40, 50));
  EXPECT_EQ(drawn[0].brush, QColor(255, 0, 0));  // the default tie-down colour, red
  EXPECT_EQ(drawn[1].points, drawn[0].points);
}
