/*
 * Checks the drawing helpers by what they leave behind: pixels on the paint box's bitmap, entities
 * in a CAD collector, and click shapes that answer to a position. The Drawing fixture maps world
 * units one to one to pixels with y upward, so most expected values are plain world coordinates
 * converted by WorldToCanvas. Pixels may be read only after the canvas is released, which the
 * fixture's readers do themselves. Passing a collector sends some shapes to it instead of the
 * bitmap and others to both, and click list 0 means no click shape. The last tests cover hover
 * frames on a separate image, where the list of rectangles remembers which one is framed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <climits>
#include <cmath>

#include "VeskCADData.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskPaintBox.h"

namespace {

// Fonts and text drawing need a QGuiApplication, and a process can hold only one application
// object. An existing one is reused; if it is a plain QCoreApplication the result is null, which
// fails the fixtures' SetUp.
QGuiApplication* DrawRoutinesGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  // The offscreen platform lets the tests run without a display; a platform chosen in the
  // environment is left alone.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so they must
  // be static like the application itself.
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// Red is in the low byte of a TColor, the reverse of the usual RGB notation.
constexpr TColor clRed = 0x0000FF;
constexpr TColor clBlue = 0xFF0000;

// TPointF holds floats, and a braced initialiser rejects a narrowing double, hence the casts.
TPointF PF(double x, double y) { return TPointF{float(x), float(y)}; }

// A 200 x 200 pixel box showing the world square 0..200 on its bitmap, one
// pixel a millimetre, y upward.
struct Drawing : testing::Test {
  TVeskPaintBox box;
  VeskCADDataClass cad{nullptr};

  void SetUp() override {
    ASSERT_TRUE(DrawRoutinesGuiApplication());
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels, not points, keeps text sizes independent of the screen resolution; the
    // exported label test counts on these 10 pixels.
    font.setPixelSize(10);
    box.setFont(font);
    box.setColor(clWhite);
    box.setApplyMargine(true);
    box.SetBounds(0, 0, 200, 200);
    box.setDoubleBuffer(true);
    // The top is 200 and the bottom 0, which makes world y run upward while bitmap rows run
    // downward.
    box.setWorldRect(TVeskRectF{0, 200, 200, 0});
    ASSERT_EQ(box.WorldToCanvas(0, 200), (TPoint{0, 0}));
    // The right and bottom world edges map to 200, one past the last pixel, so pixel checks have
    // to stay inside them.
    ASSERT_EQ(box.WorldToCanvas(200, 0), (TPoint{200, 200}));
  }

  TColor PixelAt(double worldX, double worldY) {
    box.canvas().Release();  // the picture is complete
    const TPoint p = box.WorldToCanvas(worldX, worldY);
    return QColorToTColor(QColor(box.bitmap().pixel(p.X, p.Y)));
  }
  // Takes bitmap coordinates with y downward, for helpers that draw directly on the canvas;
  // PixelAt takes world coordinates.
  TColor Pixel(int x, int y) {
    box.canvas().Release();
    return QColorToTColor(QColor(box.bitmap().pixel(x, y)));
  }
  bool AnyInk() {
    box.canvas().Release();
    const QImage& image = box.bitmap();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != QColor(Qt::white).rgb()) return true;
    return false;
  }
  // The bounding pixel rectangle of everything not white.
  QRect Ink() {
    box.canvas().Release();
    const QImage& image = box.bitmap();
    // Uniting with a null rectangle gives the other one, so the first inked pixel starts the
    // bounds and a blank bitmap returns a null rectangle.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != QColor(Qt::white).rgb()) r = r.united(QRect(x, y, 1, 1));
    return r;
  }
  const std::vector<std::unique_ptr<TVeskCADEntity>>& Entities() const {
    return cad.CADImage().layouts.front()->Entities;
  }
  // Shapes count from 1. The result is null if the list does not exist, has fewer shapes, or holds
  // something other than a polygon at that place.
  const ClickPolyClass* Click(int list, int i = 1) const {
    const ClickListClass* l = box.GetClickList(list);
    return l && i <= l->count() ? dynamic_cast<const ClickPolyClass*>(l->GetClick(i)) : nullptr;
  }
  bool Hit(int list, double worldX, double worldY) const {
    const ClickListClass* l = box.GetClickList(list);
    const TPoint p = box.WorldToCanvas(worldX, worldY);
    return l && l->clicked(p.X, p.Y) > 0;
  }
  TPoint Px(double worldX, double worldY) const { return box.WorldToCanvas(worldX, worldY); }
};

// The first value is scaled by resolution / 300 and rounded, but never below 1: 10 * 96 / 300 =
// 3.2 gives 3, and 1 * 96 / 300 = 0.32 gives 1. Zero, negative and NaN input also end at 1.
TEST(DrawRoutines, ScaleByResolution) {
  struct Case {
    double a, b;
    int expected;
  } cases[] = {{10, 96, 3}, {1, 96, 1}, {10, 300, 10}, {10, 600, 20}, {0, 600, 1}, {-5, 600, 1}};
  for (const Case& c : cases) EXPECT_EQ(ScaleByResolution(c.a, c.b), c.expected) << c.a << " " << c.b;
  EXPECT_EQ(ScaleByResolution(std::nan(""), 96), 1);
}

TEST(DrawRoutines, GeometricPenStyles) {
  const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psSolid};
  TVeskCanvas canvas;
  // Types 0 to 4 pick the styles in order, and 5 falls back to solid.
  for (int type = 0; type <= 5; ++type) {
    SelectGeometricPen(&canvas, clRed, 4, type);
    EXPECT_EQ(canvas.pen().Style, styles[type]) << type;
    EXPECT_EQ(canvas.pen().Width, 4);
    EXPECT_EQ(canvas.pen().Color, clRed);
  }
  SelectGeometricPen(nullptr, clRed, 4, 1);  // nothing to draw on
}

TEST_F(Drawing, CanvasOutputGoesToTheCanvasOrTheCollector) {
  TVeskCanvas& canvas = box.canvas();
  DrawOutputLine(canvas, QPointF(10.4, 20.6), QPointF(50, 20.6), &cad);
  DrawOutputRectangle(canvas, QPointF(60, 60), QPointF(100, 100), &cad);
  EXPECT_FALSE(AnyInk());
  ASSERT_EQ(Entities().size(), 2u);
  // The collector receives the unrounded coordinates, while on the bitmap the same line lands on
  // row 21.
  EXPECT_EQ(Entities()[0]->Points, (QList<QPointF>{QPointF(10.4, 20.6), QPointF(50, 20.6)}));
  EXPECT_EQ(Entities()[1]->Points.size(), 4);

  canvas.setBrush(TVeskBrush{clBlue, bsSolid});
  DrawOutputLine(canvas, QPointF(10.4, 20.6), QPointF(50, 20.6), nullptr);
  DrawOutputRectangle(canvas, QPointF(60, 60), QPointF(100, 100), nullptr);
  EXPECT_EQ(Pixel(30, 21), clBlack);
  EXPECT_EQ(Pixel(60, 80), clBlack);  // the outline
  EXPECT_EQ(Pixel(80, 80), clWhite);  // not filled
  // The rectangle is drawn hollow although a solid brush is set, and that brush must be back
  // afterwards.
  EXPECT_EQ(box.canvas().brush().Style, bsSolid);
  EXPECT_EQ(box.canvas().brush().Color, clBlue);
  DrawEllipseOnCanvas(box.canvas(), TPoint{120, 120}, TPoint{160, 160}, &cad);
  EXPECT_EQ(Pixel(140, 140), clBlue);
  // The ellipse is drawn on the canvas even with a collector, and adds no entity to it.
  EXPECT_EQ(Entities().size(), 2u);
}

// With a collector both rectangles become entities only, one as a polyline and the other as a
// hatch, whereas the line goes to the collector and the bitmap alike. Without one,
// DrawWorldRectangle ignores the brush and DrawRectangleOrCAD fills with it.
TEST_F(Drawing, WorldShapesWithAndWithoutCADOutput) {
  DrawWorldRectangle(box, &cad, 10, 10, 50, 50);
  DrawRectangleOrCAD(box, &cad, 60, 10, 90, 40);
  EXPECT_FALSE(AnyInk());
  ASSERT_EQ(Entities().size(), 2u);
  EXPECT_EQ(Entities()[0]->Kind, cek_Polyline);
  EXPECT_EQ(Entities()[0]->Points.first(), QPointF(10, 10));
  EXPECT_EQ(Entities()[1]->Kind, cek_Hatch);

  DrawWorldLine(box, &cad, 10, 100, 190, 100);
  EXPECT_EQ(PixelAt(100, 100), clBlack);
  ASSERT_EQ(Entities().size(), 3u);
  EXPECT_EQ(Entities()[2]->Points, (QList<QPointF>{QPointF(10, 100), QPointF(190, 100)}));

  box.canvas().setBrush(TVeskBrush{clRed, bsSolid});
  DrawWorldRectangle(box, nullptr, 10, 10, 50, 50);
  DrawRectangleOrCAD(box, nullptr, 60, 10, 90, 40);
  DrawEllipseOnPaintBox(box, 110, 10, 150, 50);
  EXPECT_EQ(PixelAt(30, 30), clWhite);  // outline only
  EXPECT_EQ(PixelAt(10, 30), clBlack);
  EXPECT_EQ(PixelAt(75, 25), clRed);
  EXPECT_EQ(PixelAt(130, 30), clRed);
}

TEST_F(Drawing, ClickableLineIsABandFivePixelsEachSide) {
  struct Case {
    const char* what;
    TPointF a, b;
  } cases[] = {
      {"horizontal", PF(20, 100), PF(120, 100)},
      {"vertical", PF(100, 20), PF(100, 120)},
      {"diagonal", PF(20, 20), PF(120, 120)},
      {"right to left", PF(150, 60), PF(30, 140)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case expects its shape to be the first in list 3.
    box.ClickListClear();
    DrawClickableLine(box, c.a, c.b, 17, 3, nullptr);
    ASSERT_TRUE(Click(3));
    EXPECT_EQ(Click(3)->ID, 17);
    const double dx = c.b.X - c.a.X, dy = c.b.Y - c.a.Y, len = std::hypot(dx, dy);
    // The unit normal turns the line's direction by a right angle. For the horizontal case it is
    // (0, 1) and the middle is (70, 100), so y = 103.5 must hit and y = 107 must miss. Probing at
    // 3.5 and 7 leaves room around the limit of 5 for rounding to whole pixels.
    const double nx = -dy / len, ny = dx / len;  // across the line
    const double mx = (c.a.X + c.b.X) / 2, my = (c.a.Y + c.b.Y) / 2;
    EXPECT_TRUE(Hit(3, mx, my));
    EXPECT_TRUE(Hit(3, mx + 3.5 * nx, my + 3.5 * ny));
    EXPECT_TRUE(Hit(3, mx - 3.5 * nx, my - 3.5 * ny));
    EXPECT_FALSE(Hit(3, mx + 7 * nx, my + 7 * ny));
    EXPECT_FALSE(Hit(3, mx - 7 * nx, my - 7 * ny));
    // The band is widened sideways only; it ends square with the line's end.
    EXPECT_FALSE(Hit(3, c.b.X + 5 * dx / len, c.b.Y + 5 * dy / len));  // past the end
  }
  box.ClickListClear();
  DrawClickableLine(box, PF(20, 100), PF(120, 100), 1, 0, &cad);
  EXPECT_EQ(box.numberOfClickLists(), 0);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(PixelAt(70, 100), clBlack);
}

TEST_F(Drawing, CrossMarkTwoStrokesThroughThePoint) {
  DrawCrossMark(box, PF(100, 100), 40, 0, clRed, 1, psSolid, &cad);
  // A size of 40 reaches 20 to each side, so 81 and 119 are just inside the ends. The white pixel
  // at (110, 110) shows that at angle 0 the strokes are level and upright, not diagonal.
  EXPECT_EQ(PixelAt(81, 100), clRed);
  EXPECT_EQ(PixelAt(100, 119), clRed);
  EXPECT_EQ(PixelAt(110, 110), clWhite);
  // The mark leaves its own pen on the canvas, unlike the arrow symbols, which put the old one
  // back.
  EXPECT_EQ(box.canvas().pen().Color, clRed);
  EXPECT_EQ(Entities().size(), 2u);
  EXPECT_EQ(box.numberOfClickLists(), 0);
}

TEST_F(Drawing, FacesAsLinesFilledOrOnlyClickable) {
  VeskFaceClass face(nullptr);
  // The fifth point repeats the first, so the outline is already closed and has four edges.
  for (const TPointF& p : {PF(20, 20), PF(80, 20), PF(80, 80), PF(20, 80), PF(20, 20)})
    face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});

  DrawFaceOnPaintBox(box, true, face, 5, 1, &cad);
  EXPECT_FALSE(AnyInk());
  EXPECT_EQ(Entities().size(), 4u);  // one line an edge, not closed again
  EXPECT_TRUE(Hit(1, 50, 50));
  EXPECT_EQ(Click(1)->ID, 5);

  // With true this helper only registers the click area, and neither bitmap nor collector gets
  // anything; with false it fills the face and adds a hatch.
  DrawFaceOutlineOnPlane(box, true, face, 6, 2, &cad);
  EXPECT_FALSE(AnyInk());
  EXPECT_EQ(Entities().size(), 4u);
  EXPECT_TRUE(Hit(2, 50, 50));

  box.canvas().setBrush(TVeskBrush{clRed, bsSolid});
  DrawFaceOutlineOnPlane(box, false, face, 7, 0, &cad);
  EXPECT_EQ(PixelAt(50, 50), clRed);
  ASSERT_EQ(Entities().size(), 5u);
  EXPECT_EQ(Entities()[4]->Kind, cek_Hatch);
  EXPECT_EQ(box.GetClickList(2)->count(), 1);

  face.Translate(TPoint3D{100, 100, 0});
  DrawFacePolyline(box, face, 8, 4);
  // Only the edges are drawn, yet the whole interior is clickable.
  EXPECT_EQ(PixelAt(150, 120), clBlack);
  EXPECT_EQ(PixelAt(150, 150), clWhite);
  EXPECT_TRUE(Hit(4, 150, 150));
  RegisterFaceClick(box, face, 9, 0);
  // The count runs up to the highest list number used, so lists 1, 2 and 4 give 4; registering in
  // list 0 adds nothing.
  EXPECT_EQ(box.numberOfClickLists(), 4);
}

// Arrow symbols of length 100 and head 20 at (100, 100).
struct Symbols : Drawing {
  // shaftLength is the length of the whole symbol, head included, as the extents of 100 in the
  // tests below show.
  ArrowSymbolData Symbol(double angle, bool tip) const {
    ArrowSymbolData d;
    d.ID = 42;
    d.shaftLength = 100;
    d.headSize = 20;
    d.angle = angle;
    d.tipAtPosition = tip;
    d.colour = clRed;
    d.position = PF(100, 100);
    return d;
  }
};

TEST_F(Symbols, StraightSymbolTipOrTailAtThePosition) {
  struct Case {
    const char* what;
    double angle;
    bool tip;
    TPointF tipAt;
    // The rectangle's top is used as the lowest world y, because world y runs upward.
    QRect extent;  // world: left, bottom, width, height
  } cases[] = {
      {"tip at the position", 0, true, PF(100, 100), QRect(90, 0, 20, 100)},
      {"tail at the position", 0, false, PF(100, 0), QRect(90, 0, 20, 100)},
      {"turned a right angle", 90, true, PF(100, 100), QRect(100, 90, 100, 20)},
      {"turned, tail at the position", 90, false, PF(200, 100), QRect(100, 90, 100, 20)},
  };
  // At angle 0 with the tip at the position the arrow points up; 90 degrees turns it anticlockwise
  // to point left. Clearing tipAtPosition reverses the arrow within the same extent, so the far
  // end becomes the tip.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.ClickListClear();
    DrawStraightArrowSymbol(box, Symbol(c.angle, c.tip));
    const ClickPolyClass* shape = Click(2);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->ID, 42);
    ASSERT_EQ(shape->pointCount(), 9);
    EXPECT_EQ(shape->pts.first(), Px(c.tipAt.X, c.tipAt.Y));
    int l = INT_MAX, r = INT_MIN, t = INT_MAX, b = INT_MIN;
    for (const TPoint& p : shape->pts) {
      l = std::min(l, p.X), r = std::max(r, p.X), t = std::min(t, p.Y), b = std::max(b, p.Y);
    }
    EXPECT_EQ(l, Px(c.extent.left(), 0).X);
    // Left plus width gives the true edge, since QRect::right() is one less.
    EXPECT_EQ(r, Px(c.extent.left() + c.extent.width(), 0).X);
    EXPECT_EQ(b, Px(0, c.extent.top()).Y);
    EXPECT_EQ(t, Px(0, c.extent.top() + c.extent.height()).Y);
  }
}

TEST_F(Symbols, StraightSymbolFillingAndShapes) {
  struct Case {
    const char* what;
    bool filled, line, round;
    int points;
    TColor shaftCentre;
  } cases[] = {
      {"outline", false, false, false, 9, clWhite},
      {"filled", true, false, false, 9, clRed},
      {"line arrow is never filled", true, true, false, 5, clRed},  // its shaft is a line
      {"ring at the tip", true, true, true, 44, clRed},
      {"ball at the tip", true, false, true, 84, clRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.ClickListClear();
    // The bitmap has to be wiped as well as the click list, or the red shaft of one case would
    // still be there for the next.
    box.Clear(true);
    box.canvas().setPen(TVeskPen{clBlue, 1, psSolid, pmCopy});
    box.canvas().setBrush(TVeskBrush{clWhite, bsSolid});
    ArrowSymbolData d = Symbol(0, true);
    d.filled = c.filled;
    d.lineArrow = c.line;
    d.roundTip = c.round;
    // Dashed and red differ from the solid blue pen set above, so the checks at the end can tell
    // whether the canvas's own pen was restored.
    d.penStyle = psDash;
    DrawStraightArrowSymbol(box, d);
    ASSERT_TRUE(Click(2));
    EXPECT_EQ(Click(2)->pointCount(), c.points);
    EXPECT_EQ(PixelAt(100, 40), c.shaftCentre);
    if (c.line) EXPECT_EQ(PixelAt(103, 85), clWhite);  // inside the open head
    EXPECT_EQ(box.canvas().pen().Color, clBlue);
    EXPECT_EQ(box.canvas().pen().Style, psSolid);
    EXPECT_EQ(box.canvas().brush().Color, clWhite);
  }
}

TEST_F(Symbols, CurvedSymbolRadiusAndHead) {
  struct Case {
    const char* what;
    double head;
    bool tip;
    double radius, headSize;
  } cases[] = {
      {"small head", 20, true, 80, 20},
      {"head at least half the length", 50, true, 55, 45},
      {"turning the other way", 20, false, 80, 20},
  };
  // The radius is the length less the head: 100 - 20 = 80. A head of 50 is reduced to 45, which
  // leaves a radius of 55.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.ClickListClear();
    ArrowSymbolData d = Symbol(0, c.tip);
    d.headSize = c.head;
    d.lineArrow = true;
    DrawCurvedArrowSymbol(box, d);
    const ClickPolyClass* shape = Click(2);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->pointCount(), 41);
    // Turning the other way mirrors the arc about the position and reverses the order of its
    // points. With the small head the arc starts at (20, 100) and its tip is at (180, 90);
    // mirrored, it starts at (180, 100) and its tip is at (20, 90).
    const double R = c.radius, h = c.headSize, side = c.tip ? 1 : -1;
    // From the far end of the arc round to the head at the other end.
    const int start = c.tip ? 0 : 40, tip = c.tip ? 37 : 3;
    EXPECT_EQ(shape->pts[start], Px(100 - side * R, 100));
    EXPECT_EQ(shape->pts[c.tip ? 18 : 22],
              Px(100 + side * R * std::cos(95 * M_PI / 180), 100 + R * std::sin(95 * M_PI / 180)));
    EXPECT_EQ(shape->pts[tip], Px(100 + side * R, 100 - h / 2));
  }
  box.ClickListClear();
  ArrowSymbolData d = Symbol(90, true);
  DrawCurvedArrowSymbol(box, d);
  ASSERT_EQ(Click(2)->pointCount(), 78);
  // Turned a right angle: the arc's far end lies below the position.
  EXPECT_EQ(Click(2)->pts[0], Px(100, 100 - 80));
  d.roundTip = true;
  DrawCurvedArrowSymbol(box, d);
  // The click list was not cleared in between, so the round-tipped symbol is the second shape in
  // it.
  EXPECT_EQ(Click(2, 2)->pointCount(), 78 + 2 * 38);
}

TEST_F(Drawing, PlainArrowWithCADLinesOnWholeUnits) {
  DrawArrow(box, PF(100.4, 100.4), 9, 60, 20, 0, clRed, true, false, false, psSolid, &cad);
  const ClickPolyClass* shape = Click(2);
  ASSERT_TRUE(shape);
  EXPECT_EQ(shape->ID, 9);
  ASSERT_EQ(shape->pointCount(), 8);
  // Tail at the position, tip 60 below it.
  EXPECT_EQ(shape->pts[3], Px(100.4, 40.4));
  EXPECT_EQ(PixelAt(100, 80), clRed);
  // Eight outline points are joined by seven lines. Only these exported lines are rounded to whole
  // units; the click shape above keeps the position's fraction.
  ASSERT_EQ(Entities().size(), 7u);
  for (const auto& e : Entities())
    for (const QPointF& p : e->Points) {
      EXPECT_EQ(p.x(), std::round(p.x()));
      EXPECT_EQ(p.y(), std::round(p.y()));
    }
  EXPECT_EQ(box.canvas().brush().Color, clWhite);
}

TEST_F(Drawing, LabelOnABackgroundPatch) {
  const QString text = QStringLiteral("Span 1");
  // One pixel is one world unit here, so the text width serves both as a distance in the world and
  // on the bitmap.
  const double w = box.DTextWidth(text);
  struct Case {
    int type;
    double textLeft;  // world x where the text starts
  } cases[] = {{0, 100 - w - 5}, {1, 100 + 5}, {2, 100 - w / 2}};
  // Type 0 ends the text 5 before the point, type 1 starts it 5 after, and type 2 centres it. Half
  // the gap is 2.5, so 4 beyond either end of the text must miss the patch. The text hangs down
  // from y = 100, and the patch rises 2 above that: 101 hits and 103 misses.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    box.ClickListClear();
    box.Clear(true);
    box.canvas().setBrush(TVeskBrush{clBlue, bsSolid});
    box.DRectangle(0, 200, 200, 0);  // a coloured background the patch covers
    DrawTextAtPoint(box, PF(100, 100), text, 0, c.type, 3, 1, nullptr);
    // The patch reaches half the gap beyond the text along it, 2 pixels across.
    EXPECT_TRUE(Hit(1, c.textLeft + 1, 99));
    EXPECT_TRUE(Hit(1, c.textLeft + w - 1, 99));
    EXPECT_FALSE(Hit(1, c.textLeft - 4, 99));
    EXPECT_FALSE(Hit(1, c.textLeft + w + 4, 99));
    EXPECT_TRUE(Hit(1, c.textLeft + 1, 101));
    EXPECT_FALSE(Hit(1, c.textLeft + 1, 103));
    EXPECT_EQ(PixelAt(c.textLeft - 1, 101), clWhite);
    EXPECT_EQ(PixelAt(c.textLeft - 5, 105), clBlue);
    // The text itself lies on the patch.
    int ink = 0;
    // Grey values under 100 count as glyph ink; smoothed edges may be lighter, so the test asks
    // for a modest number of dark pixels and not an exact one.
    for (double x = c.textLeft; x < c.textLeft + w; ++x)
      for (double y = 99; y > 90; --y) ink += qGray(TColorToQColor(PixelAt(x, y)).rgb()) < 100;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(box.canvas().brush().Color, clBlue);
  }
  DrawTextAtPoint(box, PF(100, 100), text, 30, 1, 0, 0, &cad);
  ASSERT_EQ(Entities().size(), 1u);
  EXPECT_EQ(Entities()[0]->Text, text);
  // The exported label carries its rotation as an angle on the text entity.
  EXPECT_DOUBLE_EQ(Entities()[0]->Angle, 30);
}

// A label exported with a drawing keeps the size it has beside the drawing
// on screen, whatever the drawing's units: against a line 100 pixels long,
// text 0.7 of the font's 10 pixels.
TEST_F(Drawing, ExportedLabelKeepsItsSizeBesideTheGeometry) {
  // The line is 100 pixels long at either scale. At 100 units a pixel it measures 10000 and the
  // text must be 700 high, at one unit a pixel 100 and 7; the ratio stays 0.07.
  for (const double unitsPerPixel : {1.0, 100.0}) {
    SCOPED_TRACE(unitsPerPixel);
    const double side = 200 * unitsPerPixel;
    box.setWorldRect(TVeskRectF{0, float(side), float(side), 0});
    ASSERT_EQ(box.WorldToCanvas(side, 0), (TPoint{200, 200}));
    // A fresh collector for each scale keeps the entity count at two.
    VeskCADDataClass out(nullptr);
    const double y = side / 2, length = 100 * unitsPerPixel;
    DrawWorldLine(box, &out, 0, y, length, y);
    DrawTextAtPoint(box, PF(float(side / 4), float(y / 2)), QStringLiteral("B1"), 0, 1, 0, 0, &out);
    const auto& entities = out.CADImage().layouts.front()->Entities;
    ASSERT_EQ(entities.size(), 2u);
    const TVeskCADEntity& line = *entities[0];
    const TVeskCADEntity& text = *entities[1];
    ASSERT_EQ(text.Kind, cek_Text);
    const double drawnLength = std::hypot(line.Points[1].x() - line.Points[0].x(), line.Points[1].y() - line.Points[0].y());
    EXPECT_NEAR(drawnLength, length, 1e-6);
    EXPECT_NEAR(text.Height / drawnLength, 0.7 * 10 / 100, 1e-6);
  }
}

TEST_F(Drawing, RotatedTextRunsUpTheBox) {
  box.canvas().setBrush(TVeskBrush{clBlue, bsSolid});
  DrawRotatedTextOnPaintBox(box, PF(100, 100), QStringLiteral("Vertical text"), 90);
  const QRect ink = Ink();
  // Text of this length is much wider than high, so ink more than three times as high as wide
  // means it was really turned.
  EXPECT_GT(ink.height(), 3 * ink.width());
  // Turned about its top-left corner: it runs upward from the point and to its right.
  EXPECT_LE(ink.bottom(), Px(100, 100).Y);
  EXPECT_GE(ink.left(), Px(100, 100).X);
  EXPECT_EQ(box.canvas().brush().Style, bsSolid);
  EXPECT_EQ(box.canvas().brush().Color, clBlue);
  // The recorded extent stops at the point's x although the ink lies to the right of it.
  EXPECT_EQ(box.actualRect().Right, 100);
}

TEST_F(Drawing, LabelFaceCoversTheTurnedText) {
  const QString text = QStringLiteral("Label");
  const double w = box.DTextWidth(text);
  // Going down the canvas is a negative distance in the world, so the sign is reversed to get a
  // positive height.
  const double h = -box.CanvasToWorldDistanceY(box.canvas().TextHeight(text));
  struct Case {
    double angle;
    int type;
    TVeskRectF extent;
  } cases[] = {
      {0, 0, {float(50 - w), 50, 50, float(50 - h)}},
      {0, 1, {50, 50, float(50 + w), float(50 - h)}},
      {0, 2, {float(50 - w / 2), 50, float(50 + w / 2), float(50 - h)}},
      {90, 1, {50, float(50 + w), float(50 + h), 50}},
  };
  VeskFaceClass face(nullptr);
  // A leftover point shows that the builder replaces the face's contents: only the five points of
  // the closed rectangle may remain.
  face.CreateAndAddFacePoint(TPoint3D{1, 2, 3});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The label meets the point directly, without the gap that DrawTextAtPoint leaves. At 90
    // degrees the text's width runs upward and its height extends to the right.
    BuildRotatedLabelFace(box, PF(50, 50), text, c.angle, c.type, face);
    ASSERT_EQ(face.numberOfFacePoints(), 5);
    const TVeskRectF r = face.boundingRect();
    EXPECT_NEAR(r.Left, c.extent.Left, 1e-3);
    EXPECT_NEAR(r.Top, c.extent.Top, 1e-3);
    EXPECT_NEAR(r.Right, c.extent.Right, 1e-3);
    EXPECT_NEAR(r.Bottom, c.extent.Bottom, 1e-3);
  }
  EXPECT_FALSE(AnyInk());
}

TEST(DrawRoutines, HelixAlongY) {
  VeskFaceClass face(nullptr);
  // Points are a 24th of the diameter apart along y, here 24 / 24 = 1, so a length of 10 gives ten
  // points from y = 1 to y = 10. The radius is 12.
  AddHelixToFace(face, 10, 24);
  ASSERT_EQ(face.numberOfFacePoints(), 10);
  const TPoint3D first = face.GetFacePoint(1)->point();
  EXPECT_NEAR(first.X, 12 * 0.5, 1e-5);
  EXPECT_NEAR(first.Y, 1, 1e-6);
  EXPECT_NEAR(first.Z, 12 * std::sqrt(3.0) / 2, 1e-5);
  EXPECT_NEAR(face.GetFacePoint(10)->point().Y, 10, 1e-5);

  VeskFaceClass turns(nullptr);
  AddHelixToFace(turns, 100, 10);  // stops at the length, 24 points a diameter
  // The step is 10 / 24, and 100 / (10 / 24) = 240 points.
  EXPECT_EQ(turns.numberOfFacePoints(), 240);
  VeskFaceClass none(nullptr);
  // A diameter of 0 would give a step of 0, and the face stays empty.
  AddHelixToFace(none, 100, 0);
  EXPECT_EQ(none.numberOfFacePoints(), 0);
}

TEST_F(Drawing, TextSizesInWorldUnits) {
  const int h = box.canvas().TextHeight(QStringLiteral("H"));
  // The helpers round to whole pixels before converting, so the expected value has to do the same
  // to match exactly.
  auto world = [&](double pixels) { return -box.CanvasToWorldDistanceY(std::nearbyint(pixels)); };
  EXPECT_DOUBLE_EQ(GetTextHeightWorld(box, 1.5), world(1.5 * h));
  EXPECT_DOUBLE_EQ(GetLineSpacingWorld(box), world(1.25 * h));
  EXPECT_DOUBLE_EQ(TextLinesToWorldDistance(box, 2), world(2 * h));

  box.ZoomByFactor(0.5);
  // The factor is added to the scale: 1 + 0.5 = 1.5.
  ASSERT_DOUBLE_EQ(box.zoomScale(), 1.5);
  EXPECT_DOUBLE_EQ(TextLinesToWorldDistance(box, 2), world(2 * h) * 1.5);
  EXPECT_DOUBLE_EQ(TextLinesToWorldDistanceForResults(box, 2), world(2 * h) * 1.5);
  EXPECT_DOUBLE_EQ(GetZoomedTextHeightWorld(box, 0.5), world(0.5 * h) * 1.5);
  // Half a line doubled is one line, then multiplied by the zoom. GetTextHeightWorld below does
  // not take the zoom into account.
  EXPECT_DOUBLE_EQ(DoubleTextLinesToWorldDistance(box, 0.5), world(h) * 1.5);
  EXPECT_DOUBLE_EQ(GetTextHeightWorld(box, 2), world(2 * h));
}

TEST(DrawRoutines, BoundingVolumes) {
  const TVeskVolumeF v{0, 1, 5, 2, 0, -5};
  EXPECT_EQ(OffsetVolumeF(v, TPoint3D{1, 2, 3}), (TVeskVolumeF{1, 3, 8, 3, 2, -2}));
  // A right angle about z maps (x, y) to (-y, x), so x from 0 to 2 and y from 0 to 1 become x from
  // -1 to 0 and y from 0 to 2.
  const TVeskVolumeF z = RotatedRectBoundingVolume(v, axt_Z, 90);
  EXPECT_NEAR(z.Left, -1, 1e-6);
  EXPECT_NEAR(z.Right, 0, 1e-6);
  EXPECT_NEAR(z.Bottom, 0, 1e-6);
  EXPECT_NEAR(z.Top, 2, 1e-6);
  const TVeskVolumeF x = RotatedRectBoundingVolume(v, axt_X, 90);  // turns only about y and z
  EXPECT_EQ(x, (TVeskVolumeF{0, 1, 5, 2, 0, 5}));
}

// Hot rectangles on a result image.
struct HotRects : testing::Test {
  // Declared before the canvas that paints on it, so that it is destroyed after the canvas.
  QImage image{100, 100, QImage::Format_RGB32};
  TVeskCanvas canvas;
  TSelectRectList list;
  TRect rect;
  void SetUp() override {
    ASSERT_TRUE(DrawRoutinesGuiApplication());
    image.fill(Qt::white);
    canvas.SetDevice(&image);
    canvas.setBrush(TVeskBrush{clBlue, bsSolid});
    AddHotRect(TRect{10, 10, 40, 40}, 1, QStringLiteral("first"), list);
    AddHotRect(TRect{50, 10, 90, 40}, 2, QStringLiteral("second"), list);
  }
  TColor At(int x, int y) {
    canvas.Release();
    return QColorToTColor(QColor(image.pixel(x, y)));
  }
};

TEST_F(HotRects, HoverFramesTheRectangleUnderTheMouse) {
  // The result is the ID given to AddHotRect, and the rectangle found comes back through rect.
  EXPECT_EQ(HitTestHotRects(&canvas, 20, 20, list, rect, true, clRed, clWhite), 1);
  EXPECT_EQ(rect, (TRect{10, 10, 40, 40}));
  EXPECT_EQ(At(10, 25), clRed);
  EXPECT_EQ(At(25, 25), clWhite);  // a frame, not filled
  EXPECT_EQ(canvas.brush().Style, bsSolid);
  EXPECT_EQ(canvas.brush().Color, clBlue);

  // Moving within it draws nothing again.
  canvas.painter()->fillRect(QRect(10, 10, 1, 30), Qt::green);
  // The green strip lies over the frame's left edge and survives only if the frame is not drawn a
  // second time.
  EXPECT_EQ(HitTestHotRects(&canvas, 30, 30, list, rect, true, clRed, clWhite), 1);
  EXPECT_EQ(At(10, 25), QColorToTColor(QColor(Qt::green)));

  // The next rectangle: the old frame erased, the new one framed.
  canvas.painter()->fillRect(QRect(10, 10, 1, 30), Qt::red);
  EXPECT_EQ(HitTestHotRects(&canvas, 60, 20, list, rect, true, clRed, clWhite), 2);
  // Erasing means drawing the old frame in the background colour passed in, so that colour must
  // match the image.
  EXPECT_EQ(At(10, 25), clWhite);
  EXPECT_EQ(At(50, 25), clRed);

  // Nowhere: 0, the frame stays.
  EXPECT_EQ(HitTestHotRects(&canvas, 5, 5, list, rect, true, clRed, clWhite), 0);
  EXPECT_EQ(At(50, 25), clRed);
  EraseHotRectFrame(&canvas, clWhite, list);
  EXPECT_EQ(At(50, 25), clWhite);
  EXPECT_FALSE(list.framed);

  // Without drawing only the rectangle is found.
  EXPECT_EQ(HitTestHotRects(nullptr, 20, 20, list, rect, true, clRed, clWhite), 1);
  // With drawing switched off the hit is still reported, but the image keeps its white edge.
  EXPECT_EQ(HitTestHotRects(&canvas, 20, 20, list, rect, false, clRed, clWhite), 1);
  EXPECT_EQ(At(10, 25), clWhite);
}

TEST_F(HotRects, EachImageKeepsItsOwnFrame) {
  QImage otherImage(100, 100, QImage::Format_RGB32);
  otherImage.fill(Qt::white);
  TVeskCanvas other;
  other.SetDevice(&otherImage);
  TSelectRectList otherList;
  AddHotRect(TRect{50, 50, 90, 90}, 7, QString(), otherList);

  EXPECT_EQ(HitTestHotRects(&canvas, 20, 20, list, rect, true, clRed, clWhite), 1);
  // The same rect variable is passed for both images, so the first frame must not depend on it;
  // what is framed is remembered in each list.
  EXPECT_EQ(HitTestHotRects(&other, 60, 60, otherList, rect, true, clRed, clWhite), 7);
  other.Release();
  // Nothing of the first image's frame is drawn on the second.
  EXPECT_EQ(QColorToTColor(QColor(otherImage.pixel(10, 25))), clWhite);
  EXPECT_EQ(At(10, 25), clRed);
}

TEST_F(HotRects, FreeingALongList) {
  // Linked here directly: appending walks the list.
  std::unique_ptr<TselectRect>* end = &list.first->next->next;
  for (int i = 0; i < 1000000; ++i) {
    *end = std::make_unique<TselectRect>();
    // Keeping a pointer to the last link makes each addition take constant time.
    end = &(*end)->next;
  }
  // Letting the first node's destructor free the chain would recurse once for each node and
  // exhaust the stack at a million, so the nodes have to be released one after another.
  FreeHotRects(list);
  EXPECT_FALSE(list.first);
  // An empty list is valid input and reports no hit.
  EXPECT_EQ(HitTestHotRects(&canvas, 20, 20, list, rect, false, clRed, clWhite), 0);
}

}  // namespace
