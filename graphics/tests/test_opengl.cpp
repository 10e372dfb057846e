/*
 * Drives TVeskOpenGL and its helpers by hand, first without a GL context and then with an
 * offscreen one. The early tests set the size and camera, feed in mouse positions and timer ticks,
 * and read the camera, cursor and callbacks afterwards. The OpenGLContextTest fixture opens a
 * target and skips its tests when that fails. There OnMakeModel supplies the scene: Paint runs it
 * to render, and GetObjectAt runs it again to pick by the names loaded with LoadName. Pixel checks
 * read the picture back through DumpToBitmap.
 */
#include <cmath>
#include <stdexcept>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QOpenGLFunctions_2_1>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "OffscreenGLTarget.h"
#include "SilentOpenGL.h"
#include "VeskMessages.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLAids.h"

namespace {

// Returns the running application if it is a GUI one and otherwise creates one. The result is null
// when a plain QCoreApplication already exists, because Qt allows one application object per
// process; the fixture then skips its tests.
QGuiApplication* OpenGLGuiApplication() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  if (QCoreApplication::instance()) return nullptr;
  // QGuiApplication holds on to argc by reference and to argv, so both are static and stay valid
  // for as long as the application does.
  static int argc = 1;
  static char name[] = "graphics_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);  // lives for the process
  return app;
}

// The first three numbers are one corner and the last three the opposite one. The first axis runs
// from 0 to 1, the other two are given from 1 down to 0.
TVeskVolumeF UnitCube() { return TVeskVolumeF{}.Create(0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f); }

// Compares each axis on its own with an absolute tolerance, so a failure names the coordinate that
// is off.
void ExpectPoint(const TPoint3D& actual, double x, double y, double z, double tolerance = 1e-5) {
  EXPECT_NEAR(actual.X, x, tolerance);
  EXPECT_NEAR(actual.Y, y, tolerance);
  EXPECT_NEAR(actual.Z, z, tolerance);
}

// ---------------------------------------------------------------------------
// Camera fitting

TEST(OpenGLCamera, FittingTheUnitCube) {
  TVeskOpenGL view;
  view.SetViewingPositionForVolume(UnitCube());
  const double D = std::sqrt(3.0);
  // Half of 0.7 times the diagonal, divided by the tangent of 15 degrees, which is half the 30
  // degree view angle. With D about 1.732 this gives b about 2.262, so the eye is expected near
  // (2.762, 2.100, 2.762).
  const double b = D * 0.7 / 2.0 / std::tan(0.2617994f);
  const GLCameraClass& c = view.Camera();
  ExpectPoint(c.ViewPoint.AsPoint3D(), 0.5, 0.5, 0.5);
  ExpectPoint(c.Eye.AsPoint3D(), 0.5 + b, 0.5 + b * 0.707, 0.5 + b);
  EXPECT_DOUBLE_EQ(c.ViewAngle(), 30.0);
  // The clipping distances and the flying speed scale with the diagonal: about 34.6, 0.0173 and
  // 0.0433 for this cube.
  EXPECT_NEAR(c.MaxViewDistance, D * 20.0, 1e-6);
  EXPECT_NEAR(c.MinViewDistance, D / 100.0, 1e-9);
  EXPECT_NEAR(c.FlyingSpeed, D / 40.0, 1e-9);
  EXPECT_FALSE(c.UpsideDown);
  // Fitting the camera is plain arithmetic and needs no GL context; Initialize is expected to
  // report false here, where none has been opened.
  EXPECT_FALSE(view.Initialize());
}

// A diagonal of 0 makes the fitted distance and both clipping distances 0. There is then no line
// of sight from eye to view point, so code that uses its length has to cope with zero.
TEST(OpenGLCamera, FittingAVolumeOfZeroSizePutsTheEyeOnTheViewPoint) {
  TVeskOpenGL view;
  view.SetViewingPositionForVolume(TVeskVolumeF{}.Create(2.0f, 3.0f, 4.0f, 2.0f, 3.0f, 4.0f));
  const GLCameraClass& c = view.Camera();
  EXPECT_EQ(c.Eye.AsPoint3D(), c.ViewPoint.AsPoint3D());
  EXPECT_EQ(c.MinViewDistance, 0.0);
  EXPECT_EQ(c.MaxViewDistance, 0.0);
  EXPECT_FALSE(std::isnan(view.GetDotSize()));
}

TEST(OpenGLCamera, UpdatingAfterResetFramesFromScratchAndLaterKeepsTheDirection) {
  TVeskOpenGL fitted, updated;
  fitted.SetViewingPositionForVolume(UnitCube());
  // An eye far from the fitted place, to show that Reset makes the next update ignore it. The
  // previous distance of 123 must have no effect either, so the result equals a plain fit.
  updated.Camera().Eye.SetPoint3D(TPoint3D{-7.0f, 3.0f, 2.0f});
  updated.Reset();
  updated.UpdateViewingPositionForVolume(UnitCube(), 123.0);
  EXPECT_EQ(updated.Camera().Eye.AsPoint3D(), fitted.Camera().Eye.AsPoint3D());
  EXPECT_EQ(updated.Camera().ViewPoint.AsPoint3D(), fitted.Camera().ViewPoint.AsPoint3D());

  // The user turns the view; a model twice the size moves and scales the eye.
  updated.Camera().setViewAngle(40.0);
  updated.Camera().Eye.SetPoint3D(TPoint3D{0.5f, 0.5f, 4.5f});  // 4 in front of the centre
  const double D = std::sqrt(3.0);
  // The new diagonal is 2D and the previous distance passed in is D, so the eye's offset doubles
  // from 4 to 8. Added to the new centre at 1 this gives z = 9. The view angle chosen by the user
  // stays at 40.
  updated.UpdateViewingPositionForVolume(TVeskVolumeF{}.Create(0.0f, 2.0f, 2.0f, 2.0f, 0.0f, 0.0f), D);
  ExpectPoint(updated.Camera().ViewPoint.AsPoint3D(), 1.0, 1.0, 1.0);
  ExpectPoint(updated.Camera().Eye.AsPoint3D(), 1.0, 1.0, 9.0);
  EXPECT_DOUBLE_EQ(updated.Camera().ViewAngle(), 40.0);

  // A previous distance of zero moves without scaling.
  updated.UpdateViewingPositionForVolume(TVeskVolumeF{}.Create(1.0f, 3.0f, 3.0f, 3.0f, 1.0f, 1.0f), 0.0);
  // The centre moves from 1 to 2 and the offset of 8 is kept, so z becomes 10. A previous distance
  // of zero gives no ratio to scale by.
  ExpectPoint(updated.Camera().Eye.AsPoint3D(), 2.0, 2.0, 10.0);
}

// The other view supplies the direction, here straight along +z, and the volume supplies the
// centre and distance. The fitted distance is about 3.577, so the eye lands near z = 4.077 and not
// at the other view's 5.
TEST(OpenGLCamera, IdenticalViewTakesTheOtherDirectionAtItsOwnDistance) {
  TVeskOpenGL other, view;
  other.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 5.0f});
  view.UpdateViewingPositionToIdentical(other, UnitCube());
  TVeskOpenGL fitted;
  fitted.SetViewingPositionForVolume(UnitCube());
  const double distance = fitted.Camera().Distance();
  ExpectPoint(view.Camera().Eye.AsPoint3D(), 0.5, 0.5, 0.5 + distance, 1e-4);

  // An other view without a direction leaves the fitted camera.
  other.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 0.0f});
  view.UpdateViewingPositionToIdentical(other, UnitCube());
  EXPECT_EQ(view.Camera().Eye.AsPoint3D(), fitted.Camera().Eye.AsPoint3D());
}

TEST(OpenGLCamera, ScreenSizes) {
  TVeskOpenGL view;
  // Without a height or a resolution there is nothing to divide by, and both size functions fall
  // back to 1.
  EXPECT_EQ(view.GetDotSize(), 1.0);  // no height yet
  EXPECT_EQ(view.GetRealSizeByPoint(10.0), 1.0);
  view.Resize(400, 200);
  view.setDpiY(100.0);
  view.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 10.0f});
  // Height of the scene visible at distance 10 with a 30 degree view angle: 2 * 10 * tan(15
  // degrees), about 5.359 units.
  const double visible = std::tan(15.0 * M_PI / 180.0) * 10.0 * 2.0;
  // 200 pixels at 100 per inch are 50.8 mm, so a millimetre covers about 0.1055 units and the dot
  // size is half of that, about 0.0527.
  EXPECT_NEAR(view.GetDotSize(), visible / (200.0 * 25.4 / 100.0) / 2.0, 1e-9);
  // The same 200 pixels are 144 points, so 12 points cover a twelfth of the visible height, about
  // 0.447 units.
  EXPECT_NEAR(view.GetRealSizeByPoint(12.0), visible * 12.0 / (200.0 * 72.0 / 100.0), 1e-9);
  view.setDpiY(0.0);
  EXPECT_EQ(view.GetDotSize(), 1.0);
}

// ---------------------------------------------------------------------------
// Mouse

struct MouseRecorder {
  int clicks = 0;
  QList<int> selected;
  QList<int> timerStarts;
  int timerStops = 0;

  // The callbacks capture this recorder by pointer, so it must stay alive and in the same place
  // while the view fires them.
  void Attach(TVeskOpenGL& view) {
    view.OnClickXY = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++clicks; };
    view.OnSelect = [this](Qt::KeyboardModifiers, int object) { selected.append(object); };
    view.OnStartTimer = [this](int ms) { timerStarts.append(ms); };
    view.OnStopTimer = [this] { ++timerStops; };
  }
};

void Press(TVeskOpenGL& view, int x, int y, Qt::KeyboardModifiers shift = Qt::NoModifier) {
  // The second argument is the set of buttons held after the event, so a press passes the left
  // button here and Release passes none.
  view.MouseDown(Qt::LeftButton, Qt::LeftButton, shift, x, y);
}
void Drag(TVeskOpenGL& view, int x, int y, Qt::KeyboardModifiers shift = Qt::NoModifier) {
  view.MouseMove(Qt::LeftButton, shift, x, y);
}
void Release(TVeskOpenGL& view, int x, int y) { view.MouseUp(Qt::LeftButton, Qt::NoButton, Qt::NoModifier, x, y); }

// The height of 200 pixels stands for 180 degrees, so each pixel turns the view by 0.9 degrees.
// The drags to 80, 120 and 160 are therefore 72, 108 and 144 degrees from the press at y 0, and
// the pole is crossed between the first two.
TEST(OpenGLMouse, SpinningPastTheTopTogglesUpsideDownAndMovesOverThePole) {
  TVeskOpenGL view;
  view.Resize(200, 200);
  view.Camera().setMoveMode(mSpin);
  const double distance = view.Camera().Distance();
  Press(view, 100, 0);
  Drag(view, 100, 80);  // +72 degrees of elevation: still upright
  EXPECT_FALSE(view.Camera().UpsideDown);
  EXPECT_GT(view.Camera().Eye.x(), 0.0f);
  Drag(view, 100, 120);  // past 90
  EXPECT_TRUE(view.Camera().UpsideDown);
  EXPECT_EQ(view.ViewCursor(), crVeskRotate3D);
  // Over the pole: the eye is now on the far side, at the same distance.
  EXPECT_LT(view.Camera().Eye.x(), 0.0f);
  EXPECT_LT(view.Camera().Eye.z(), 0.0f);
  // Turning must not change the distance to the view point; the tolerance leaves room for rounding
  // in the trigonometry.
  EXPECT_NEAR(view.Camera().Distance(), distance, 1e-3);
  const TPoint3D overThePole = view.Camera().Eye.AsPoint3D();
  Drag(view, 100, 160);  // keeps going down the far side
  EXPECT_TRUE(view.Camera().UpsideDown);
  EXPECT_LT(view.Camera().Eye.y(), overThePole.Y);
  EXPECT_LT(view.Camera().Eye.x(), overThePole.X);
  Release(view, 100, 160);
  EXPECT_FALSE(view.MouseButtonDown());
}

// In this mode the drag sets how the angle changes and the timer ticks apply it. The test calls
// TimerTick itself, so no real timer or waiting is needed.
TEST(OpenGLMouse, ZoomKeepsTheViewAngleWithinItsLimits) {
  struct Case {
    const char* name;
    int releaseY;  // drag from y 100
    double limit;
  };
  for (const Case& c : {Case{"upwards narrows", 0, 1.0}, Case{"downwards widens", 200, 120.0}}) {
    SCOPED_TRACE(c.name);
    TVeskOpenGL view;
    MouseRecorder recorder;
    recorder.Attach(view);
    view.Resize(100, 100);
    view.Camera().setMoveMode(mZoomInOut);
    Press(view, 50, 100);
    // The press alone asks for the timer, once, at 10 milliseconds. Ticks would not arrive in the
    // real view without this request.
    ASSERT_EQ(recorder.timerStarts, QList<int>{10});
    Drag(view, 50, c.releaseY);
    for (int tick = 0; tick < 200; ++tick) {
      view.TimerTick();
      // The limits hold for whole degrees: an angle such as 120.6 counts as 120 and passes.
      // Checking after each tick catches an overshoot that a later tick would hide.
      const double whole = std::trunc(view.Camera().ViewAngle());
      ASSERT_GE(whole, 1.0);
      ASSERT_LE(whole, 120.0);
    }
    // After 200 ticks the angle must have reached its limit, not just stayed within the range,
    // which an angle that never moved would do too.
    EXPECT_NEAR(view.Camera().ViewAngle(), c.limit, 2.0);
    Release(view, 50, c.releaseY);
    EXPECT_GE(recorder.timerStops, 1);
  }
}

// The eye moves on each tick along the line to the view point, here the z axis, so x and y stay 0
// and z goes from 10 to 9.
TEST(OpenGLMouse, InOutMovesTheEyeAlongTheLineOfSight) {
  TVeskOpenGL view;
  view.Resize(100, 100);
  view.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 10.0f});
  view.Camera().setMoveMode(mInOut);
  Press(view, 50, 60);
  Drag(view, 50, 10);  // upwards: one unit closer per tick
  view.TimerTick();
  ExpectPoint(view.Camera().Eye.AsPoint3D(), 0.0, 0.0, 9.0);
  view.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 0.0f});  // on the view point
  // With the eye on the view point the line of sight has length 0, and dividing by it would give
  // NaN. One such tick would spoil the camera for good, as NaN spreads through later sums.
  view.TimerTick();
  EXPECT_FALSE(std::isnan(view.Camera().Eye.z()));
}

// A release counts as a click if the mouse moved at most 4 pixels from the press, so 50 to 54 is a
// click and 50 to 55 is a drag. With mNone there is nothing to drag, and even 100 pixels still end
// in a click.
TEST(OpenGLMouse, ClicksAndDrags) {
  struct Case {
    const char* name;
    MoveModeType mode;
    int releaseX;
    bool click;
  };
  for (const Case& c : {Case{"spin within 4 pixels", mSpin, 54, true}, Case{"spin by 5 pixels", mSpin, 55, false},
                        Case{"in-out by 5 pixels", mInOut, 55, false},
                        Case{"no mode: every release", mNone, 150, true}}) {
    SCOPED_TRACE(c.name);
    TVeskOpenGL view;
    MouseRecorder recorder;
    recorder.Attach(view);
    view.Resize(200, 200);
    view.Camera().setMoveMode(c.mode);
    Press(view, 50, 50);
    Drag(view, c.releaseX, 50);
    Release(view, c.releaseX, 50);
    EXPECT_EQ(recorder.clicks, c.click ? 1 : 0);
    // No context in these tests: the pick finds nothing.
    EXPECT_EQ(recorder.selected, c.click ? QList<int>{-1} : QList<int>{});
  }
}

// A double click makes the view ignore one press. Without that, the press that belongs to it would
// start a drag and the next movement would turn the view. The eye must stay put, and the press
// after that works normally again.
TEST(OpenGLMouse, PressAfterDoubleClickStartsNoDrag) {
  TVeskOpenGL view;
  view.Resize(200, 200);
  view.Camera().setMoveMode(mSpin);
  const TPoint3D eye = view.Camera().Eye.AsPoint3D();
  view.DoubleClick();
  Press(view, 50, 50);
  EXPECT_FALSE(view.MouseButtonDown());
  Drag(view, 120, 90);
  EXPECT_EQ(view.Camera().Eye.AsPoint3D(), eye);
  Press(view, 50, 50);
  EXPECT_TRUE(view.MouseButtonDown());
}

TEST(OpenGLMouse, ShiftDragPansOnlyAfterMovingMoreThanFourPixels) {
  TVeskOpenGL view;
  view.Resize(200, 100);
  view.Camera().setMoveMode(mSpin);
  const TPoint3D eye = view.Camera().Eye.AsPoint3D();
  Press(view, 50, 50, Qt::ShiftModifier);
  Drag(view, 53, 47, Qt::ShiftModifier);
  EXPECT_NE(view.ViewCursor(), crVeskHandMove);
  // Crossing the threshold starts the pan from this point, not from the press, so the picture
  // doesn't jump: PanX is still 0 here and the next drag is measured from (56, 50).
  Drag(view, 56, 50, Qt::ShiftModifier);  // 6 pixels from the press: switches to panning
  EXPECT_EQ(view.ViewCursor(), crVeskHandMove);
  EXPECT_EQ(view.PanX(), 0.0);
  Drag(view, 106, 25, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(view.PanX(), 1.0);  // 50 / (200 / 4)
  EXPECT_DOUBLE_EQ(view.PanY(), 1.0);  // 25 / (100 / 4)
  // Panning shifts the picture through PanX and PanY and leaves the eye alone, although the mode
  // is still mSpin.
  EXPECT_EQ(view.Camera().Eye.AsPoint3D(), eye);
  Release(view, 106, 25);
  // The release ends the pan and brings back the cursor of the mode that was set.
  EXPECT_EQ(view.ViewCursor(), crVeskRotate3D);
}

// ---------------------------------------------------------------------------
// Helpers that need no context

class NormalRecorder : public SilentOpenGL {
 public:
  void Normal(double x, double y, double z) override { normal = TPoint3Dd{x, y, z}; }
  void Vertex(double, double, double) override { ++vertices; }

  // Starts at a value no case expects, so a helper that never calls Normal fails even where the
  // expected normal is zero.
  TPoint3Dd normal{9.0, 9.0, 9.0};
  int vertices = 0;
};

// The normal has to come from corners that differ, since two equal corners give an edge of length
// 0 and a zero cross product. Corners that run counter-clockwise seen from +z give +1, the reverse
// order gives -1.
TEST(OpenGLAids, QuadNormalSkipsCoincidentCorners) {
  const TPoint3D o{0, 0, 0}, x{1, 0, 0}, y{0, 1, 0}, xy{1, 1, 0};
  struct Case {
    const char* name;
    TPoint3D p1, p2, p3, p4;
    TPoint3Dd normal;
  };
  for (const Case& c : {Case{"plain", o, x, xy, y, {0, 0, 1}}, Case{"second on first", o, o, x, y, {0, 0, 1}},
                        Case{"third on second", o, x, x, y, {0, 0, 1}},
                        Case{"clockwise", o, y, xy, x, {0, 0, -1}},
                        Case{"all on one point", o, o, o, o, {0, 0, 0}}}) {
    SCOPED_TRACE(c.name);
    NormalRecorder gl;
    GLQuadWithNormal(gl, c.p1, c.p2, c.p3, c.p4);
    EXPECT_NEAR(gl.normal.X, c.normal.X, 1e-6);
    EXPECT_NEAR(gl.normal.Y, c.normal.Y, 1e-6);
    EXPECT_NEAR(gl.normal.Z, c.normal.Z, 1e-6);
    // All four corners are sent even when some coincide, because the caller has promised a quad.
    EXPECT_EQ(gl.vertices, 4);
  }
}

double TriangleArea(const TPoint3Dd& a, const TPoint3Dd& b, const TPoint3Dd& c) {
  // Half the absolute cross product of two edges, using x and y alone, which suits shapes lying
  // flat. For (0,0), (4,0), (4,4) it is |4*4 - 4*0| / 2 = 8. The absolute value makes the winding
  // irrelevant.
  return std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2.0;
}

using Tessellator = std::function<void(const std::function<void(VeskGLPrimitive)>&,
                                       const std::function<void(const TPoint3Dd&)>&, const std::function<void()>&)>;

// Area covered by the tessellator's output.
double TessellatedArea(const Tessellator& tessellate) {
  double area = 0.0;
  VeskGLPrimitive mode = VeskGLPrimitive::Triangles;
  QList<TPoint3Dd> points;
  tessellate(
      [&](VeskGLPrimitive p) {
        mode = p;
        // Each begin starts a new primitive, so points left from the one before must not leak into
        // its triangles.
        points.clear();
      },
      [&](const TPoint3Dd& p) { points.append(p); },
      [&] {
        // A triangle ends at the earliest at the third point. A fan joins each further point to
        // the first one, a strip joins it to the two before it, and separate triangles count at
        // every third index, 2, 5, 8 and so on. Overlapping triangles would count twice, so the
        // sum also shows that the pieces don't overlap.
        for (qsizetype i = 2; i < points.size(); ++i) {
          if (mode == VeskGLPrimitive::TriangleFan)
            area += TriangleArea(points[0], points[i - 1], points[i]);
          else if (mode == VeskGLPrimitive::TriangleStrip || i % 3 == 2)
            area += TriangleArea(points[i - 2], points[i - 1], points[i]);
        }
      });
  return area;
}

TEST(OpenGLAids, TessellationFollowsTheWindingRule) {
  const QList<TPoint3Dd> outer{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
  const QList<TPoint3Dd> inner{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};  // same way round
  // Both contours run the same way, so points inside the inner square have winding number 2. That
  // is even, a hole under the odd rule with 16 - 4 = 12 left, but not zero, so the other rule
  // fills all 16.
  const auto both = [&](bool odd) {
    return TessellatedArea([&](const auto& begin, const auto& vertex, const auto& end) {
      VeskTessellate({outer, inner}, odd, TPoint3Dd{0, 0, 1}, begin, vertex, end);
    });
  };
  EXPECT_NEAR(both(true), 12.0, 1e-9);   // odd: a hole
  EXPECT_NEAR(both(false), 16.0, 1e-9);  // non-zero: filled
  // One contour with its hole joined by a slit, through the interface.
  const QList<TPoint3Dd> slit{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0},
                              {1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}, {1, 1, 0}};
  TVeskOpenGL view;
  // The inner ring runs the other way round here, so its inside has winding number 0 and is a hole
  // under either rule. The slit is walked once each way and adds no area, which leaves 12.
  EXPECT_NEAR(TessellatedArea([&](const auto& begin, const auto& vertex, const auto& end) {
                view.TessellateContour(slit, begin, vertex, end);
              }),
              12.0, 1e-9);
}

// Owners draw from inside these callbacks, so a failure there has to reach the caller of
// TessellateContour as the same exception type.
TEST(OpenGLAids, TessellationPassesOnACallbackException) {
  TVeskOpenGL view;
  const QList<TPoint3Dd> square{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  int vertices = 0;
  EXPECT_THROW(view.TessellateContour(
                   square, [](VeskGLPrimitive) {},
                   [&](const TPoint3Dd&) {
                     ++vertices;
                     throw std::runtime_error("stop");
                   },
                   [] {}),
               std::runtime_error);
  EXPECT_EQ(vertices, 1);  // nothing more is handed back after the failure
}

TEST(OpenGLAids, UnreadablePictureLeavesTheTextureAlone) {
  // The message list is shared by the process, so it is emptied first; the check at the end
  // compares the whole list.
  VeskHeadlessMessages().clear();
  TVeskOpenGL view;
  // A recognisable number, to show that a failed load doesn't write to the caller's variable.
  std::uint32_t texture = 77;
  EXPECT_FALSE(view.LoadTexture(QStringLiteral("/nonexistent/floor.jpg"), texture));
  EXPECT_EQ(texture, 77u);
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("Couldn't load JPG - \"/nonexistent/floor.jpg\"")});
}

// ---------------------------------------------------------------------------
// With a context: Mesa through the offscreen platform (needs an X display).

class OpenGLContextTest : public ::testing::Test {
 protected:
  // The side of both the target and the view, so that mouse positions and picture pixels in these
  // tests match one to one.
  static constexpr int kSize = 200;

  void SetUp() override {
    if (!OpenGLGuiApplication()) GTEST_SKIP() << "no GUI application";
    // Open returns the reason for a failure and an empty string on success, so a machine without a
    // usable display skips these tests instead of failing them.
    if (const QString why = target.Open(kSize); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
    view.Resize(kSize, kSize);
    // At distance 10 about 5.36 units fit the 200 pixels, so a square of side 2 at z = 0 covers
    // some 75 pixels around the centre. The centre hits it and (5, 5) is background.
    view.Camera().Eye.SetPoint3D(TPoint3D{0.0f, 0.0f, 10.0f});
  }

  // GoogleTest runs TearDown after a skip in SetUp as well, so Close is also called when Open has
  // failed.
  void TearDown() override { target.Close(); }

  // A square of side 2 at depth z, facing +z.
  static void Square(IVeskOpenGL& gl, std::uint32_t name, double z) {
    // OpenGL doesn't accept a name change between glBegin and glEnd, so the name is loaded first.
    gl.LoadName(name);
    gl.Begin(VeskGLPrimitive::TriangleFan);
    gl.Vertex(-1, -1, z);
    gl.Vertex(1, -1, z);
    gl.Vertex(1, 1, z);
    gl.Vertex(-1, 1, z);
    gl.End();
  }

  offscreen_gl::OffscreenGLTarget target;
  TVeskOpenGL view;
};

TEST_F(OpenGLContextTest, PickingReturnsTheNearerObjectAndMinusOneOnTheBackground) {
  struct Case {
    const char* name;
    double firstZ, secondZ;
    bool solid;
    int expected;
  };
  for (const Case& c : {Case{"nearer drawn first", 1.0, 0.0, true, 1}, Case{"nearer drawn last", 0.0, 1.0, true, 2},
                        Case{"equal depth: the later", 0.5, 0.5, true, 2},
                        Case{"outlines still hit faces", 1.0, 0.0, false, 1}}) {
    SCOPED_TRACE(c.name);
    QList<int> modes;
    // The callback refers to this round's case and mode list, so it is set again for each case.
    view.OnMakeModel = [&](int mode, int&, int&) {
      modes.append(mode);
      view.setDrawSolid(c.solid);
      Square(view, 1, c.firstZ);
      Square(view, 2, c.secondZ);
    };
    view.Paint();
    EXPECT_EQ(view.GetObjectAt(kSize / 2, kSize / 2), c.expected);
    EXPECT_EQ(view.GetObjectAt(5, 5), -1);
    // Paint calls the model once to render, and each of the two picks calls it once more in select
    // mode. A model must therefore load the same names in both modes.
    EXPECT_EQ(modes, (QList<int>{VeskGLRender, VeskGLSelect, VeskGLSelect}));
  }
}

TEST_F(OpenGLContextTest, PickingFindsObjectsInTheOwnersDisplayLists) {
  view.setPictureStart(50);
  // The owner records its drawing in the list numbered listStart and reports through count that
  // there is one. Name 7 is loaded inside the list, so the pick has to see names that come from a
  // list.
  view.OnMakeModel = [&](int, int& listStart, int& count) {
    view.NewList(static_cast<std::uint32_t>(listStart));
    Square(view, 7, 0.0);
    view.EndList();
    count = 1;
  };
  view.Paint();
  EXPECT_EQ(view.GetObjectAt(kSize / 2, kSize / 2), 7);
}

// Labels face the camera through glyph display lists; picking a scene with
// them never crashes and finds the object under them.
TEST_F(OpenGLContextTest, PickingASceneWithLabels) {
  view.OnMakeModel = [&](int, int&, int&) {
    Square(view, 3, 0.0);
    // The label has a name of its own and lies nearer to the eye than the square, yet the picks
    // below expect 3.
    view.LoadName(4);
    view.PushMatrix();
    view.Translate(0.0, 0.0, 0.5);
    view.DrawFacingText(QStringLiteral("  12"), QFont(QStringLiteral("DejaVu Sans")), 0.5);
    view.PopMatrix();
  };
  view.Paint();  // builds the glyph lists
  EXPECT_EQ(view.GetObjectAt(kSize / 2, kSize / 2), 3);
  EXPECT_EQ(view.GetObjectAt(kSize / 2 + 2, kSize / 2 + 2), 3);
  EXPECT_EQ(view.GetObjectAt(5, 5), -1);
}

// Drops the alpha byte, which is set in an RGB32 image, so pixels can be compared with plain
// 24-bit colours.
QRgb Pixel(const QImage& image, int x, int y) { return image.pixel(x, y) & 0x00FFFFFF; }

TEST_F(OpenGLContextTest, DumpToBitmapIsUprightAndClippedToTheView) {
  view.setBackgroundColour(0x0000FF);  // red
  view.Paint();
  // Paint the top-left corner green (GL rows count from the bottom).
  QOpenGLFunctions_2_1* gl = TVeskOpenGL::CurrentFunctions();
  gl->glEnable(GL_SCISSOR_TEST);
  // GL rows 180 to 199 are the top 20 rows of the picture. The scissor keeps the clear inside that
  // corner; left on, it would also restrict later clears.
  gl->glScissor(0, kSize - 20, 20, 20);
  gl->glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
  gl->glClear(GL_COLOR_BUFFER_BIT);
  gl->glDisable(GL_SCISSOR_TEST);
  // QRgb has red in the high byte, while the view's own colours have it in the low one: 0x0000FF
  // above and 0xFF0000 here are the same red.
  constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00;

  QImage whole;
  ASSERT_TRUE(view.DumpToBitmap(whole));
  EXPECT_EQ(whole.size(), QSize(kSize, kSize));
  EXPECT_EQ(Pixel(whole, 0, 0), kGreen);
  EXPECT_EQ(Pixel(whole, kSize - 1, kSize - 1), kRed);

  struct Case {
    const char* name;
    QRect bevel;
    QSize size;
    QRgb colour;
  };
  // The bevel is cut to the view. From -10 with a width of 30 the columns 0 to 19 remain, so the
  // picture is 20 by 20; from (190, 195) there remain 10 columns and 5 rows.
  for (const Case& c : {Case{"beyond the top left", QRect(-10, -10, 30, 30), QSize(20, 20), kGreen},
                        Case{"beyond the bottom right", QRect(190, 195, 50, 50), QSize(10, 5), kRed}}) {
    SCOPED_TRACE(c.name);
    view.SelectionBevel = [&] { return c.bevel; };
    QImage part;
    ASSERT_TRUE(view.DumpToBitmap(part));
    EXPECT_EQ(part.size(), c.size);
    EXPECT_EQ(Pixel(part, 0, 0), c.colour);
    EXPECT_EQ(Pixel(part, part.width() - 1, part.height() - 1), c.colour);
  }
  view.SelectionBevel = [] { return QRect(300, 300, 10, 10); };  // wholly outside
  QImage untouched(1, 1, QImage::Format_RGB32);
  // With nothing left after the cut the call returns false and doesn't touch the caller's picture.
  EXPECT_FALSE(view.DumpToBitmap(untouched));
  EXPECT_EQ(untouched.size(), QSize(1, 1));
}

TEST_F(OpenGLContextTest, FacingTextBuildsGlyphsAndDrawsThem) {
  view.setBackgroundColour(0xFFFFFF);
  view.OnMakeModel = [&](int, int&, int&) { view.DrawFacingText(QStringLiteral("W W"), nullptr, 2.0); };
  view.Paint();
  // The sizes are known after Paint because drawing the text builds its glyphs. A space has a
  // width but no height, so a string's height comes from its tallest letter while the widths add
  // up.
  EXPECT_GT(view.FontWidth('W'), 0.5);
  EXPECT_GT(view.FontHeight('W'), 0.5);
  EXPECT_GT(view.FontWidth(' '), 0.0);
  EXPECT_EQ(view.FontHeight(' '), 0.0);
  EXPECT_DOUBLE_EQ(view.StringWidth(QStringLiteral("W W")), 2 * view.FontWidth('W') + view.FontWidth(' '));
  EXPECT_DOUBLE_EQ(view.StringHeight(QStringLiteral("W W")), view.FontHeight('W'));
  QImage picture;
  ASSERT_TRUE(view.DumpToBitmap(picture));
  int ink = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ink += Pixel(picture, x, y) != 0xFFFFFF;
  EXPECT_GT(ink, 200);
  // Clearing the lists forgets the sizes too, and a letter without a glyph has width 0.
  view.ClearFontLists();
  EXPECT_EQ(view.FontWidth('W'), 0.0);
}

TEST_F(OpenGLContextTest, LoadTextureBindsANewTexture) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  const QString file = dir.filePath(QStringLiteral("floor.png"));
  ASSERT_TRUE(picture.save(file));
  // Zero is not the name of a texture object, so glIsTexture fails if the number was never set.
  std::uint32_t texture = 0;
  ASSERT_TRUE(view.LoadTexture(file, texture));
  QOpenGLFunctions_2_1* gl = TVeskOpenGL::CurrentFunctions();
  EXPECT_TRUE(gl->glIsTexture(texture));
  GLint bound = 0;
  gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<std::uint32_t>(bound), texture);
}

}  // namespace
