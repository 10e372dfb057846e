// Draft lines drawn on a plane through the paint box onto a device that
// records each line and polygon with its pen and brush.
#include <gtest/gtest.h>

#include <QPainter>

#include "BracingPaintRecorder.h"
#include "BracingTestSupport.h"
#include "VeskCADData.h"
#include "VeskDraftLine.h"
#include "VeskDrawingPlane.h"
#include "VeskPaintBox.h"

using namespace bracing_test;

namespace draft_line_drawing_test {

// From plan (-200, 0) to (300, 100).
void PlaceLine(VeskDraftLineClass& line) {
  // DrawOnPlane files the line's click area under this number, so a hit on it must read back as 4.
  line.setNumber(4);
  line.pc1 = TPoint3D{-200, 0, 0};
  // Plan y is -Z: the end at Z -100 lies at plan y 100.
  line.pc2 = TPoint3D{300, 0, -100};
}

// The order of the ends counts: a line drawn from its end to its start fails. ASSERT_EQ leaves
// only this helper, so a wrong point count stops before the indexing while the calling test goes
// on.
void ExpectRuns(const Polygon& p, QPointF from, QPointF to) {
  ASSERT_EQ(p.points.size(), 2u);
  EXPECT_NEAR(p.points[0].x(), from.x(), 1);
  EXPECT_NEAR(p.points[0].y(), from.y(), 1);
  EXPECT_NEAR(p.points[1].x(), to.x(), 1);
  EXPECT_NEAR(p.points[1].y(), to.y(), 1);
}

}  // namespace draft_line_drawing_test

using namespace draft_line_drawing_test;

TEST(DraftLineDrawing, ADashedClickableLineInItsColourOrWiderWhenSelected) {
  RegisterBracingTestClasses();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  const TVeskDrawSettings settings;
  VeskDraftLineClass line(nullptr);
  PlaceLine(line);
  // Green has the same value in red-green-blue and blue-green-red order, so this check doesn't
  // depend on the byte order; the selected colour further down does.
  line.setColor(0x00FF00);
  VeskCADDataClass cad(nullptr);
  Recorded plain;
  // With a CAD target passed in, one draw call fills both the recorder and the CAD image.
  Record(plain, [&](TVeskPaintBox& b) { line.DrawOnPlane(b, settings, &cad, *plane); });
  std::vector<Polygon> lines = plain.Lines();
  ASSERT_EQ(lines.size(), 1u);
  ExpectRuns(lines[0], plain.Pixel(-200, 0), plain.Pixel(300, 100));
  EXPECT_EQ(lines[0].pen, QColor(0, 255, 0));
  EXPECT_EQ(lines[0].penWidth, 2);
  EXPECT_NE(lines[0].penStyle, Qt::SolidLine);
  // Clickable along its middle, by its number, in list 26.
  ASSERT_NE(plain.box.GetClickList(26), nullptr);
  // The middle is ((-200 + 300) / 2, (0 + 100) / 2) = (50, 50). clicked() answers with a place in
  // the list counted from 1, and 0 for a miss; ClickedID turns that place into the line's number.
  EXPECT_EQ(plain.box.GetClickList(26)->clicked(plain.Pixel(50, 50).x(), plain.Pixel(50, 50).y()), 1);
  EXPECT_EQ(plain.box.ClickedID(26, 1), 4);
  EXPECT_EQ(plain.box.GetClickList(26)->clicked(plain.Pixel(50, 200).x(), plain.Pixel(50, 200).y()), 0);
  // The same line into the CAD output.
  ASSERT_FALSE(cad.CADImage().layouts.empty());
  EXPECT_EQ(cad.CADImage().layouts.front()->Entities.size(), 1u);

  line.setSelected(true);
  Recorded selected;
  // No CAD target this time: a null pointer must leave the drawing on the box unharmed.
  Record(selected, [&](TVeskPaintBox& b) {
    line.DrawOnPlane(b, settings, nullptr, *plane);
    // The pen is given back.
    EXPECT_EQ(b.canvas().pen().Width, TVeskPen{}.Width);
  });
  lines = selected.Lines();
  ASSERT_EQ(lines.size(), 1u);
  // SelectedColor 33023 = 0x0080FF, stored blue-green-red.
  EXPECT_EQ(lines[0].pen, QColor(255, 128, 0));
  // One pixel wider than the 2 of the unselected line, so a selection shows by more than its
  // colour.
  EXPECT_EQ(lines[0].penWidth, 3);
}

TEST(DraftLineDrawing, ThePickViewMarksTheStartRedAndTheEndBlue) {
  RegisterBracingTestClasses();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskDraftLineClass line(nullptr);
  PlaceLine(line);
  Recorded d;
  Record(d, [&](TVeskPaintBox& b) { line.DrawOnPlanePT(b, TVeskDrawSettings{}, *plane); });
  const std::vector<Polygon> lines = d.Lines();
  ASSERT_EQ(lines.size(), 1u);
  ExpectRuns(lines[0], d.Pixel(-200, 0), d.Pixel(300, 100));
  EXPECT_EQ(lines[0].pen, QColor(Qt::red));
  EXPECT_NE(lines[0].penStyle, Qt::SolidLine);
  // The place that clicked() finds goes straight into ClickedID, so this fails both on a miss and
  // on a wrong number.
  EXPECT_EQ(d.box.ClickedID(26, d.box.GetClickList(26)->clicked(d.Pixel(50, 50).x(), d.Pixel(50, 50).y())), 4);
  const std::vector<Polygon> discs = d.Discs();
  ASSERT_EQ(discs.size(), 2u);
  const struct {
    QPointF centre;
    QColor colour;
  } expected[] = {{d.Pixel(-200, 0), QColor(Qt::red)}, {d.Pixel(300, 100), QColor(Qt::blue)}};
  // The discs are expected in drawing order, start before end; swapped discs would fail on their
  // colours.
  for (int i = 0; i < 2; ++i) {
    const Polygon& disc = discs[size_t(i)];
    EXPECT_EQ(disc.brush, expected[i].colour);
    EXPECT_EQ(disc.pen, expected[i].colour);
    EXPECT_EQ(disc.brushStyle, Qt::SolidPattern);
    EXPECT_EQ(disc.penStyle, Qt::SolidLine);
    // A point every 10 degrees, 5 pixels out.
    EXPECT_GE(disc.points.size(), 36u);
    for (const QPointF& p : disc.points) EXPECT_NEAR(QLineF(p, expected[i].centre).length(), 5, 1);
  }
}

TEST(DraftLineDrawing, TheRectangleOnAPlaneTakesInBothPoints) {
  RegisterBracingTestClasses();
  auto plane = VeskDrawingPlaneClass::CreatePlane(nullptr);
  VeskDraftLineClass line(nullptr);
  PlaceLine(line);
  const TVeskRectF r = line.GetBoundingRectOnPlane(plane.get());
  // The plan's y grows upward, so Top is the larger value. Inequalities are used because the
  // rectangle may reach beyond the two points but may not cut either off.
  EXPECT_LE(r.Left, -200);
  EXPECT_GE(r.Right, 300);
  EXPECT_GE(r.Top, 100);
  EXPECT_LE(r.Bottom, 0);
  // No plane: the object's own rectangle.
  const TVeskRectF none = line.GetBoundingRectOnPlane(nullptr);
  EXPECT_EQ(none.Left, line.InitBoundingRect().Left);
}
