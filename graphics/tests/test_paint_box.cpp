/*
 * Tests TVeskPaintBox by direct calls, without a window. SetBounds and setWorldRect fix the
 * mapping between world and pixels; zooming, resizing, mouse events, painting and printing then
 * work on that mapping, and the results are read from getters, callbacks or the pixels of a
 * QImage. The Clicks fixture builds on PaintBox and adds counters for the mouse callbacks. The
 * last tests check text on a brush and the pen style shared by saved and canvas pens.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>

#include "VeskPaintBox.h"
#include "VeskPen.h"

namespace {

// Finds or creates the one application Qt allows. It gives null when a plain QCoreApplication is
// already there, and SetUp then fails the test.
QGuiApplication* PaintBoxGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  // Qt reads the platform when the application is constructed, so this must come first. A platform
  // set by the caller is respected.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// The order is left, top, right, bottom. World y grows upwards, so top is normally the larger
// number, as in R(0, 100, 100, 0).
TVeskRectF R(float l, float t, float r, float b) { return TVeskRectF{l, t, r, b}; }

// A box of a fixed size; without margins unless a test asks for them.
struct PaintBox : testing::Test {
  TVeskPaintBox box;
  void SetUp() override {
    ASSERT_TRUE(PaintBoxGuiApplication());
    QFont font(QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the text height, and the margins computed from it, independent of the
    // screen's resolution.
    font.setPixelSize(10);
    box.setFont(font);
    // With true the box computes no margins from the text height; ComputedMarginsAreTextLines sets
    // false to get them.
    box.setApplyMargine(true);
    box.SetBounds(0, 0, 200, 100);
  }
  void Show(const TVeskRectF& world) { box.setWorldRect(world); }
};

// With one scale for both axes the tighter side decides. A 100 by 100 world in a box of 200 by 100
// gets one pixel per unit and 50 pixels spare on each side when centred; a 400 by 10 world gets
// half a pixel per unit. Independent axes stretch the first one to two pixels per unit across.
TEST_F(PaintBox, WorldToPixelTable) {
  struct Case {
    const char* what;
    TVeskRectF world;
    HAlignementTypeSet h;
    VAlignementTypeSet v;
    TBorderStyle border;
    bool independent;
    // A scale followed by a shift in pixels. The scale works around the box's centre: at zoom 2,
    // world x 60 moves from pixel 110 to 120. A shift of (7, -3) moves (50, 100) to (57, 97).
    TZoomInfo zoom;
    double worldX, worldY;
    // Positions out of range stop at plus or minus 2147483647 and don't wrap, since a wrapped
    // value would put a far point on the wrong side.
    TPoint pixel;
  } cases[] = {
      // A tall drawing in a wide box: the height decides.
      {"tall, centred: left edge", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {}, 0, 0, {50, 100}},
      {"tall, centred: right top", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {}, 100, 100, {150, 0}},
      {"tall, left", R(0, 100, 100, 0), ha_Left, va_Center, bsNone, false, {}, 0, 0, {0, 100}},
      {"tall, right", R(0, 100, 100, 0), ha_Right, va_Center, bsNone, false, {}, 100, 100, {200, 0}},
      // A flat drawing: the width decides; world y 5 lies on pixel 49.5, even 50.
      {"flat, centred", R(0, 10, 400, 0), ha_Center, va_Center, bsNone, false, {}, 400, 5, {200, 50}},
      {"flat, centred: bottom", R(0, 10, 400, 0), ha_Center, va_Center, bsNone, false, {}, 0, 0, {0, 52}},
      {"flat, top", R(0, 10, 400, 0), ha_Center, va_Top, bsNone, false, {}, 0, 10, {0, 0}},
      {"flat, bottom", R(0, 10, 400, 0), ha_Center, va_Bottom, bsNone, false, {}, 0, 0, {0, 100}},
      {"single border: inside it", R(0, 98, 98, 0), ha_Left, va_Center, bsSingle, false, {}, 0, 98, {1, 1}},
      {"single border: far corner", R(0, 98, 98, 0), ha_Left, va_Center, bsSingle, false, {}, 98, 0, {99, 99}},
      {"independent axes", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, true, {}, 100, 0, {200, 100}},
      {"zoom 2 keeps the centre", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {2, 0, 0}, 50, 50, {100, 50}},
      {"zoom 2 doubles distances", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {2, 0, 0}, 60, 50, {120, 50}},
      {"zoom shift", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {1, 7, -3}, 0, 0, {57, 97}},
      {"beyond the 32-bit range", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {}, 1e12, -1e12,
       {2147483647, 2147483647}},
      {"beyond the range, negative", R(0, 100, 100, 0), ha_Center, va_Center, bsNone, false, {}, -1e12, 1e12,
       {-2147483647, -2147483647}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVeskPaintBox b;
    b.setApplyMargine(true);
    b.SetBounds(0, 0, 200, 100);
    b.setBorderStyle(c.border);
    b.setHAlignement(c.h);
    b.setVAlignement(c.v);
    b.setIndependentAxes(c.independent);
    b.setWorldRect(c.world);
    b.setZoom(c.zoom);
    EXPECT_EQ(b.WorldToCanvas(c.worldX, c.worldY), c.pixel);
    // The function for x alone must agree with the one for both axes.
    EXPECT_EQ(b.WorldToCanvasX(c.worldX), c.pixel.X);
  }
}

// At one pixel per unit the drawing starts at pixel 50, so pixel (50, 100) is the world's origin.
// Distances ignore that offset and keep the sign of the axis.
TEST_F(PaintBox, PixelToWorldIsTheInverse) {
  Show(R(0, 100, 100, 0));
  const QPointF w = box.CanvasToWorld(50, 100);
  EXPECT_DOUBLE_EQ(w.x(), 0);
  EXPECT_DOUBLE_EQ(w.y(), 0);
  EXPECT_DOUBLE_EQ(box.CanvasToWorldDistanceX(20), 20);
  EXPECT_DOUBLE_EQ(box.CanvasToWorldDistanceY(20), -20);  // downward on screen, downward in the world
}

// A rectangle with one side of zero still gives a common scale through the other side. Independent
// axes need both sides, and two zero sides give no scale at all. The zoom limit itself is still
// accepted.
TEST_F(PaintBox, ValidWorldRectangles) {
  Show(R(0, 100, 100, 0));
  struct Case {
    const char* what;
    TVeskRectF world;
    bool independent;
    double zoomLimit;
    bool accepted;
  } cases[] = {
      {"zero width and height", R(5, 5, 5, 5), false, 0, false},
      {"zero width only", R(5, 100, 5, 0), false, 0, true},
      {"zero width only, independent axes", R(5, 100, 5, 0), true, 0, false},
      {"too large", R(0, 2e30f, 10, 0), false, 0, false},
      {"below the zoom limit", R(0, 5, 5, 0), false, 10, false},
      {"at the zoom limit", R(0, 10, 10, 0), false, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TVeskPaintBox b;
    b.setApplyMargine(true);
    b.SetBounds(0, 0, 200, 100);
    // A valid rectangle first, so that a refused one has a known mapping to leave in place.
    b.setWorldRect(R(0, 100, 100, 0));
    b.setIndependentAxes(c.independent);
    b.setZoomLimit(c.zoomLimit);
    // Read after setIndependentAxes, which can change the scale by itself; the comparison below is
    // about setWorldRect alone.
    const double xscale = b.xscale();
    b.setWorldRect(c.world);
    EXPECT_EQ(b.worldRect() == c.world, c.accepted);
    if (!c.accepted) EXPECT_EQ(b.xscale(), xscale);  // the mapping stays
    // A division by a zero side would show up here as NaN.
    EXPECT_FALSE(std::isnan(b.xscale()) || std::isnan(b.yscale()));
  }
}

// Margin sizes are counted in lines of text, and a line is 1.25 times the text height, rounded.
// With a line of 15 pixels, two lines are 30 pixels above and below, which leaves 40 pixels for
// 100 units.
TEST_F(PaintBox, ComputedMarginsAreTextLines) {
  box.setApplyMargine(false);
  box.setMargineSize(TRect{2, 2, 2, 2});
  Show(R(0, 100, 100, 0));
  const int line = int(std::lround(1.25 * box.canvas().TextHeight(QStringLiteral("H"))));
  ASSERT_GT(line, 0);
  const double scale = std::fabs(box.yscale());
  // margineRect is in world units, so it is multiplied by the scale to get pixels. In the example
  // of 15 pixels, 75 units at 0.4 pixels each give the 30.
  EXPECT_NEAR(box.margineRect().Left * scale, 2 * line, 0.5);
  EXPECT_NEAR(box.margineRect().Top * scale, 2 * line, 0.5);
  // The drawing's bottom sits two lines above the box's bottom.
  EXPECT_NEAR(box.WorldToCanvas(0, 0).Y, 100 - 2 * line, 1);
  EXPECT_NEAR(box.WorldToCanvas(0, 100).Y, 2 * line, 1);

  box.setMargineSize(TRect{0, 0, 0, 0});
  EXPECT_EQ(box.margineRect(), (TVeskRectF{}));
  EXPECT_EQ(box.WorldToCanvas(0, 0).Y, 100);
}

// The steps must go on for a good while and then stop, so the test counts the calls that still
// change the rectangle among 500.
TEST_F(PaintBox, ZoomStopsAtItsLimits) {
  Show(R(0, 100, 100, 0));
  int changes = 0;
  for (int i = 0; i < 500; ++i) {
    const TVeskRectF before = box.worldRect();
    box.ZoomInByFactor();
    changes += !(box.worldRect() == before);
  }
  EXPECT_GT(changes, 150);
  EXPECT_LT(changes, 500);
  EXPECT_LT(box.zoomScale(), 3);
  EXPECT_GT(box.zoomScale(), 2.9);
  const TVeskRectF stopped = box.worldRect();
  box.ZoomInByFactor();
  EXPECT_EQ(box.worldRect(), stopped);
  // The limit applies to zoomScale, not to the size of the world rectangle. After a reset the same
  // rectangle can be zoomed further.
  box.ResetZoomScale();
  box.ZoomInByFactor();
  EXPECT_LT(box.worldRect().Right - box.worldRect().Left, stopped.Right - stopped.Left);

  box.ResetZoomScale();
  for (int i = 0; i < 500; ++i) box.ZoomOutByFactor();
  EXPECT_GT(box.zoomScale(), 0.3);
  EXPECT_LT(box.zoomScale(), 0.32);
}

// A step out widens 100 units to 101 around the centre, giving -0.5 to 100.5. A move shifts by one
// percent of that, 1.01 units. Left becomes smaller on a move right, because the window goes left
// as the picture goes right.
TEST_F(PaintBox, ZoomKeepsTheCentreAndMovesByOnePercent) {
  Show(R(0, 100, 100, 0));
  box.ZoomOutByFactor();
  const TVeskRectF w = box.worldRect();
  EXPECT_NEAR((w.Left + w.Right) / 2, 50, 1e-4);
  EXPECT_NEAR(w.Right - w.Left, 101, 1e-3);
  box.MoveRightByFactor();
  EXPECT_NEAR(box.worldRect().Left, w.Left - 1.01, 1e-3);
  box.MoveTopByFactor();
  EXPECT_NEAR(box.worldRect().Top, w.Top - 1.01, 1e-3);
}

TEST_F(PaintBox, DynamicZoomRunsOnTimerTicks) {
  // Stands in for the window and records what the box asks of it. The box has no timer of its own;
  // it asks the host to switch one on or off.
  struct Host : TVeskPaintBoxHost {
    bool timer = false;
    int invalidated = 0;
    int cursor = -1;
    void Invalidate() override { ++invalidated; }
    void SetCursor(int c) override { cursor = c; }
    void SetZoomTimerEnabled(bool enabled) override { timer = enabled; }
  } host;
  box.setHost(&host);
  Show(R(0, 100, 100, 0));
  int ticks = 0;
  box.OnDynamicZoom = [&](TVeskPaintBox*) { ++ticks; };
  box.StartDynamicZoomIn();
  EXPECT_TRUE(host.timer);
  // The test plays the timer. Two ticks at one percent each turn 100 units into 100 / 1.01 / 1.01,
  // about 98.03.
  box.OnTimedZoom();
  box.OnTimedZoom();
  EXPECT_EQ(ticks, 2);
  EXPECT_NEAR(box.worldRect().Right - box.worldRect().Left, 100 / 1.01 / 1.01, 1e-3);
  box.StopDynamicZoom();
  EXPECT_FALSE(host.timer);
  // A tick can still arrive after the timer was stopped, and it must change nothing.
  box.OnTimedZoom();
  EXPECT_NEAR(box.worldRect().Right - box.worldRect().Left, 100 / 1.01 / 1.01, 1e-3);
  EXPECT_GE(host.invalidated, 2);
  // The host is local and dies before the box, so the box has to let go of it here.
  box.setHost(nullptr);
}

// Height 100 still gives one pixel per unit, so 400 pixels show 400 units. Around the centre at 50
// that is -150 to 250, and the world rectangle now spans the whole box.
TEST_F(PaintBox, ResizeKeepsTheCentreOfWhatIsShown) {
  Show(R(0, 100, 100, 0));  // shows -50 .. 150 across
  box.SetBounds(0, 0, 400, 100);
  EXPECT_EQ(box.worldRect(), R(-150, 100, 250, 0));
  EXPECT_EQ(box.WorldToCanvas(50, 50), (TPoint{200, 50}));
}

// ---- click lists ----

std::unique_ptr<ClickClass> Square(int x, int y, int size, int id) {
  return std::make_unique<ClickPolyClass>(TPointArray{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, id);
}

struct Clicks : PaintBox {
  int list = 0, thing = 0, nothing = 0, downs = 0, ups = 0;
  void SetUp() override {
    // The base goes first, since it creates the application and sizes the box that the callbacks
    // are attached to.
    PaintBox::SetUp();
    box.OnClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState, int l, int t, int, int) {
      list = l;
      thing = t;
    };
    box.OnNothingClicked = [this](TVeskPaintBox*, TMouseButton, TShiftState) { ++nothing; };
    box.OnMouseDown = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) { ++downs; };
    box.OnMouseUp = [this](TVeskPaintBox*, TMouseButton, TShiftState, int, int) { ++ups; };
  }
  // A press and a release at the same place. The last hit is cleared first because OnClicked isn't
  // fired on a miss, and an old hit would then look like a new one.
  void Click(int x, int y, TShiftState shift = ssLeft) {
    list = thing = 0;
    box.MouseDown(mbLeft, shift, x, y);
    box.MouseUp(mbLeft, shift, x, y);
  }
};

// Lists with higher numbers are searched first, and within a list the shape added last wins. Lists
// and shapes count from 1. Point (45, 5) misses the second square of list 1, which begins at y 10,
// and so falls through to the first.
TEST_F(Clicks, LaterAndHigherShapesWin) {
  box.ClickListAdd(3, Square(0, 0, 20, 31));
  box.ClickListAdd(1, Square(0, 0, 50, 11));
  box.ClickListAdd(1, Square(10, 10, 50, 12));
  struct Case {
    int x, y;
    int list, thing;
    std::int32_t id;
  } cases[] = {
      {5, 5, 3, 1, 31},     // list 3 over list 1, though added first
      {30, 30, 1, 2, 12},   // the shape added last
      {45, 5, 1, 1, 11},    // only the first shape
      {55, 55, 1, 2, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    Click(c.x, c.y);
    EXPECT_EQ(list, c.list);
    EXPECT_EQ(thing, c.thing);
    EXPECT_EQ(box.ClickedID(list, thing), c.id);
  }
  Click(150, 90);
  EXPECT_EQ(list, 0);
  EXPECT_EQ(nothing, 1);
  // The count is the highest list number in use, so list 2 is included although nothing was added
  // to it.
  EXPECT_EQ(box.numberOfClickLists(), 3);
  // Looking up an ID throws for an empty list, a list past the end and a shape past the end, and
  // adding to list 0 is refused too.
  EXPECT_THROW(box.ClickedID(2, 1), EListError);  // a list never filled
  EXPECT_THROW(box.ClickedID(4, 1), EListError);
  EXPECT_THROW(box.ClickedID(1, 3), EListError);
  EXPECT_THROW(box.ClickListAdd(0, Square(0, 0, 5, 1)), EListError);

  box.Clear(false);
  // After Clear the old shapes no longer answer, though this point hit one before.
  Click(30, 30);
  EXPECT_EQ(list, 0);
  box.ClickListClear();
  EXPECT_EQ(box.numberOfClickLists(), 0);
}

// Follows the order of a real double click: press, release, press marked ssDouble, DblClick,
// release.
TEST_F(Clicks, DoubleClickSwallowsItsSecondPressAndRelease) {
  box.ClickListAdd(1, Square(0, 0, 50, 1));
  Click(10, 10);
  EXPECT_EQ(thing, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  thing = 0;
  box.MouseDown(mbLeft, ssLeft | ssDouble, 10, 10);  // the second press
  EXPECT_EQ(thing, 0);
  // The second press still reaches OnMouseDown but finds no shape, so the thing under the mouse is
  // clicked once and not twice.
  EXPECT_EQ(downs, 2);
  box.DblClick();
  box.MouseUp(mbLeft, ssLeft, 10, 10);
  EXPECT_EQ(ups, 1);  // swallowed
  // Only the one release is swallowed; the next click works in full.
  Click(10, 10);
  EXPECT_EQ(thing, 1);
  EXPECT_EQ(ups, 2);
}

TEST_F(Clicks, ZoomWindowAndSelectArea) {
  Show(R(0, 100, 100, 0));
  int stateChanges = 0, zoomed = 0;
  box.OnStateChanged = [&](TVeskPaintBox*) { ++stateChanges; };
  box.OnWindowZoomed = [&](TVeskPaintBox*, TMouseButton, TShiftState, int, int) { ++zoomed; };
  box.setState(_zoomWindowMode);
  EXPECT_EQ(box.cursor(), crZoomWindow);
  EXPECT_EQ(stateChanges, 1);
  EXPECT_TRUE(box.zoomingWindow());

  // Three pixels is no drag.
  box.MouseDown(mbLeft, ssLeft, 60, 20);
  // So small a movement is taken for an unsteady click. The world stays and the mode stays on,
  // ready for a real drag.
  box.MouseMove(ssLeft, 63, 23);
  box.MouseUp(mbLeft, ssLeft, 63, 23);
  EXPECT_EQ(box.worldRect(), R(0, 100, 100, 0));
  EXPECT_EQ(zoomed, 0);
  EXPECT_EQ(box.state(), _zoomWindowMode);

  box.MouseDown(mbLeft, ssLeft, 70, 20);
  box.MouseMove(ssLeft, 80, 30);
  EXPECT_EQ(box.dragging(), _Dragging);
  box.MouseMove(ssLeft, 90, 60);
  box.MouseUp(mbLeft, ssLeft, 90, 60);
  EXPECT_EQ(zoomed, 1);
  // At one pixel per unit with the drawing starting at pixel 50, the drag from (70, 20) to (90,
  // 60) covers x 20 to 40 and y 80 down to 40. The finished zoom returns to _searchMode by itself.
  EXPECT_EQ(box.worldRect(), R(20, 80, 40, 40));
  EXPECT_EQ(box.state(), _searchMode);
  EXPECT_EQ(box.cursor(), crDefault);
  EXPECT_EQ(box.dragging(), _NotDragging);

  // Selecting an area uses the same drag but leaves the world alone and keeps its mode, so several
  // areas can be selected in a row.
  box.setState(_selectAreaMode);
  const TVeskRectF world = box.worldRect();
  box.MouseDown(mbLeft, ssLeft, 10, 10);
  box.MouseMove(ssLeft, 50, 50);
  box.MouseUp(mbLeft, ssLeft, 50, 50);
  EXPECT_EQ(box.worldRect(), world);
  EXPECT_EQ(box.state(), _selectAreaMode);
  // The expected corners are taken through the mapping left by the zoom above and cut to float,
  // the type the rectangle holds.
  const QPointF a = box.CanvasToWorld(10, 10), b = box.CanvasToWorld(50, 50);
  EXPECT_EQ(box.selectedRect(), R(float(a.x()), float(a.y()), float(b.x()), float(b.y())));

  // A right press is the way out of the mode.
  box.MouseDown(mbRight, ssRight, 10, 10);
  EXPECT_EQ(box.state(), _searchMode);
}

// ---- painting ----

QImage Blank(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before anything is compared.
  image.fill(Qt::white);
  return image;
}

// A picture of filled shapes: a red square, a blue triangle and a thick green line.
void DrawPicture(TVeskPaintBox* b) {
  TVeskCanvas& c = b->canvas();
  // The clear pen leaves the shapes without an outline. Colours have red in the low byte, so
  // 0x0000FF is red and 0xFF0000 is blue.
  c.setPen(TVeskPen{0x0000FF, 1, psClear, pmCopy});
  c.setBrush(TVeskBrush{0x0000FF, bsSolid});
  b->DRectangle(10, 40, 40, 10);
  c.setBrush(TVeskBrush{0xFF0000, bsSolid});
  b->DPolygon({TPointF{50, 5}, TPointF{95, 5}, TPointF{72, 45}});
  c.setPen(TVeskPen{0x00FF00, 3, psSolid, pmCopy});
  b->DDrawLine(5, 25, 95, 25);
}

TEST_F(PaintBox, PaintDrawsInWorldCoordinates) {
  box.SetBounds(0, 0, 100, 50);
  // One pixel per unit with y turned over, so pixel y is 50 minus world y.
  Show(R(0, 50, 100, 0));
  box.OnPaint = DrawPicture;
  QImage image = Blank(100, 50);
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&image);
    box.Paint(painter);
  }
  EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::red));    // world (20, 35)
  EXPECT_EQ(image.pixelColor(72, 40), QColor(Qt::blue));   // world (72, 10)
  EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::green));  // the line at world y 25
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
  EXPECT_EQ(box.actualRect(), R(0, 25, 95, 0));  // lines widen it, from the origin

  // Double buffered, the owner's picture reaches the screen through UpdateScreen.
  box.setDoubleBuffer(true);
  box.OnPaint = [](TVeskPaintBox* b) {
    b->Clear(true);
    DrawPicture(b);
    b->UpdateScreen();
  };
  QImage buffered = Blank(100, 50);
  {
    QPainter painter(&buffered);
    box.Paint(painter);
  }
  EXPECT_EQ(buffered.pixelColor(20, 15), QColor(Qt::red));
  // Clear fills with the box's own colour, so the corner is no longer the white of the blank
  // image.
  EXPECT_EQ(buffered.pixelColor(2, 2), TColorToQColor(clBtnFace));
}

// A box of 100 by 50 goes into a rectangle of 200 by 100 device units, so lengths double. The
// scaled page uses logical units of half the size, and its rectangle of 400 by 200 comes to the
// same place.
TEST_F(PaintBox, PrintDrawsTheSamePictureScaled) {
  box.SetBounds(0, 0, 100, 50);
  Show(R(0, 50, 100, 0));
  box.OnPaint = DrawPicture;
  QImage screen = Blank(100, 50);
  {
    QPainter painter(&screen);
    box.Paint(painter);
  }
  struct Case {
    const char* what;
    double logicalScale;  // of the page painter
    QRect rect;           // in its logical units
    int pixelRatio;       // of the page, as a high-density screen's grab
  } cases[] = {
      {"device units", 1, QRect(50, 40, 200, 100), 1},
      {"logical units of a scaled page", 0.5, QRect(100, 80, 400, 200), 1},
      {"a page of two device pixels to a unit", 1, QRect(50, 40, 200, 100), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int d = c.pixelRatio;
    QImage page = Blank(400 * d, 300 * d);
    // The painter then works in units of d device pixels, while pixel() below still counts device
    // pixels. This is why those positions are multiplied by d.
    page.setDevicePixelRatio(d);
    {
      QPainter painter(&page);
      painter.scale(c.logicalScale, c.logicalScale);
      box.Print(painter, c.rect);
      // Print sets up its own scaling, and an owner that goes on drawing on the page relies on
      // getting the old one back.
      EXPECT_EQ(painter.transform().m11(), c.logicalScale);  // the page painter is put back
    }
    EXPECT_FALSE(box.printing());
    // Each screen pixel becomes a 2 x 2 block of the page; along edges the
    // block may round either way, so one of its four pixels must match.
    int differing = 0;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 100; ++x) {
        const QRgb want = screen.pixel(x, y);
        const int px = d * (50 + 2 * x), py = d * (40 + 2 * y);
        // Pixel (x, y) of the screen starts at (50 + 2x, 40 + 2y) on the page. It counts as
        // different when none of its four samples matches; up to 24 such pixels, under half a
        // percent, are let pass.
        differing += want != page.pixel(px, py) && want != page.pixel(px + d, py) &&
                     want != page.pixel(px, py + d) && want != page.pixel(px + d, py + d);
      }
    EXPECT_LT(differing, 25) << "of 5000 pixels";
    // The printed rectangle spans 50 to 250 across and 40 to 140 down, so both points lie outside
    // it.
    EXPECT_EQ(page.pixelColor(40 * d, 30 * d), QColor(Qt::white));  // nothing outside the rectangle
    EXPECT_EQ(page.pixelColor(300 * d, 200 * d), QColor(Qt::white));
  }
}

TEST_F(PaintBox, PenWidthsInMillimetresHoldOnThePage) {
  box.SetBounds(0, 0, 100, 50);
  Show(R(0, 50, 100, 0));
  int pen = 0, ppi = 0;
  box.OnPaint = [&](TVeskPaintBox* b) {
    b->setDPenWidth(2);
    // Read inside the handler, because these values belong to the canvas while it is printing.
    pen = b->canvas().pen().Width;
    ppi = b->canvas().pixelsPerInch();
  };
  QImage page = Blank(400, 300);
  page.setDotsPerMeterX(11811);  // 300 pixels per inch
  page.setDotsPerMeterY(11811);
  QPainter painter(&page);
  box.Print(painter, QRect(0, 0, 200, 100));  // two page pixels to a picture pixel
  // Each picture pixel covers two page pixels, so 300 per inch on the page are 150 per inch for
  // the picture. Two millimetres are then 2 / 25.4 * 150 = 11.8, rounded to 12.
  EXPECT_EQ(ppi, 150);
  EXPECT_EQ(pen, 12);  // 24 page pixels: 2 mm at 300 pixels per inch
}

TEST_F(PaintBox, PenWidthInMillimetresAndClear) {
  QImage image = Blank(100, 50);
  QPainter painter(&image);
  box.OnPaint = [](TVeskPaintBox* b) {
    b->setDPenWidth(0.5);
    // 0.5 / 25.4 * 96 is 1.89, rounded to 2. For 0.1 mm the result is 0.38, and the width stays at
    // 1 so that the line doesn't vanish or lose its scaling.
    EXPECT_EQ(b->canvas().pen().Width, 2);  // 0.5 mm at 96 pixels per inch
    b->setDPenWidth(0.1);
    EXPECT_EQ(b->canvas().pen().Width, 1);
    b->setDPenStyle(psDash);
    EXPECT_EQ(b->DPenStyle(), psDash);
    b->setColor(0x00FFFF);
    b->Clear(true);
  };
  box.Paint(painter);
  // The painter lives to the end of the test, so it is ended by hand before the image is read.
  painter.end();
  EXPECT_EQ(image.pixelColor(50, 25), QColor(Qt::yellow));
}

// Text on a brush: a solid brush fills the text's box, a hatched one draws
// only its lines and leaves what lies between them.
TEST_F(PaintBox, TextOutFillsItsBoxWithTheBrushAsItIs) {
  struct Case {
    TBrushStyle style;
    bool whiteLeft;
  };
  for (const Case c : {Case{bsSolid, false}, Case{bsDiagCross, true}, Case{bsHorizontal, true}}) {
    SCOPED_TRACE(VeskEnumNames(TBrushStyle{})[c.style]);
    QImage image = Blank(100, 40);
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    canvas.setFont(font);
    // Black on a white image, so each sampled pixel tells whether the brush reached it.
    canvas.setBrush(TVeskBrush{clBlack, c.style});
    canvas.TextOut(0, 0, QStringLiteral("        "));  // spaces: no ink of their own
    painter.end();
    int white = 0, black = 0;
    // Samples a block inside the area of the spaces, a little away from its edges. A solid brush
    // must leave no white there, while a hatch must show both its lines and the white between
    // them.
    for (int x = 2; x < 30; ++x)
      for (int y = 2; y < 18; ++y) (image.pixelColor(x, y) == QColor(Qt::white) ? white : black) += 1;
    EXPECT_GT(black, 0);
    EXPECT_EQ(white > 0, c.whiteLeft);
  }
}

}  // namespace

// A saved pen's style goes onto the canvas pen as it is: one type, so both
// headers live in one unit and every style has its name.
TEST(PenStyles, SavedPensAndCanvasPensShareOneStyleType) {
  // Fails the build if the two types drift apart, since the assignment below would then need a
  // conversion.
  static_assert(std::is_same_v<decltype(TVeskPen{}.Style), decltype(VeskPenSaveDataType{}.Style)>);
  // Walks the enum by number, so it relies on psSolid and psAlternate being its first and last
  // values. A style added after psAlternate needs a new bound here.
  for (int s = psSolid; s <= psAlternate; ++s) {
    VeskPenClass saved(nullptr);
    saved.setStyle(TPenStyle(s));
    TVeskPen pen;
    pen.Style = saved.style();
    // Two name functions exist for one type, and a style named differently in either of them fails
    // with its number.
    EXPECT_EQ(PenStyleName(pen.Style), VeskPenClass::PenStyleName(saved.style())) << s;
  }
}
