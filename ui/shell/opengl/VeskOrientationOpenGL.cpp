/*
 * Draws the axis cross in a small 3D view of its own. The constructor sets up that view, its
 * camera and its light, and makes three arrows that are kept for the life of the frame. When the
 * view asks for its model, GL3DOrientationMakeModel draws arrows and letters straight into it,
 * sized from the current dot size. UpdateCameraParameters takes over just the direction and the
 * upside-down state of a main view and calls no update itself. While p_Reset is set, the model
 * callback resets the view and draws nothing.
 */
#include "VeskOrientationOpenGL.h"

#include <QGridLayout>
#include <QGuiApplication>

#include <cmath>

#include "VeskCoordinateSystem.h"
#include "VeskOpenGL.h"
#include "VeskOpenGLWidget.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {

std::unique_ptr<VeskSolidLineClass> MakeArrow(TColor colour) {
  auto arrow = std::make_unique<VeskSolidLineClass>(nullptr);
  arrow->setLineType(slt_RightArrow);
  arrow->setColor(colour);
  return arrow;
}

}  // namespace

TFrameVeskOrientationOpenGL::TFrameVeskOrientationOpenGL(QWidget* owner) : QFrame(owner) {
  resize(115, 90);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  p_Widget = new TVeskOpenGLWidget(this);
  p_Widget->setObjectName(QStringLiteral("GL3DOrientation"));
  layout->addWidget(p_Widget);

  TVeskOpenGL& gl = p_Widget->view();
  gl.setHiddenSurfaceRemoval(true);
  gl.setFlatLighting(false);
  gl.setDrawSolid(false);
  gl.setSelectObjects(true);
  // The arrows draw themselves; no picture lists of the view's own.
  gl.setNumberOfLists(0);
  GLCameraClass& camera = gl.Camera();
  camera.setMoveMode(mNone);
  camera.Projection = pPerspective;
  camera.setViewAngle(30.0);
  camera.MinViewDistance = 0.1;
  camera.MaxViewDistance = 1000.0;
  camera.TimerInterval = 10;
  camera.FlyingSpeed = 0.1;
  // The one point light of the cross.
  UseSmallViewLight(gl, 0.1f, 0.9f);
  gl.OnMakeModel = [this](int mode, int& listStart, int& numberOfLists) {
    GL3DOrientationMakeModel(mode, listStart, numberOfLists);
  };

  p_BackgroundColour = QColorToTColor(QGuiApplication::palette().color(QPalette::Window));
  gl.setBackgroundColour(p_BackgroundColour);

  // TColor holds red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue; 0x808000 has
  // blue and green at 128, which gives teal.
  p_ArrowX = MakeArrow(0x0000FF);
  p_ArrowY = MakeArrow(0xFF0000);
  // An arrow without angles serves as X. Turning it 90 degrees about z brings it onto Y, and -90
  // about y onto Z, so the tips meet the letters on the positive axes.
  p_ArrowY->setAngles(TPoint3D{0.0f, 0.0f, 90.0f});
  p_ArrowZ = MakeArrow(0x808000);
  p_ArrowZ->setAngles(TPoint3D{0.0f, -90.0f, 0.0f});
}

// Defaulted here because the header only forward declares the arrow class, and unique_ptr needs
// the complete type to delete it.
TFrameVeskOrientationOpenGL::~TFrameVeskOrientationOpenGL() = default;

TVeskOpenGL& TFrameVeskOrientationOpenGL::GL3DOrientation() { return p_Widget->view(); }

void TFrameVeskOrientationOpenGL::setBackgroundColour(TColor value) {
  if (value == p_BackgroundColour) return;
  p_BackgroundColour = value;
  GL3DOrientation().setBackgroundColour(value);
  p_Widget->update();
}

void TFrameVeskOrientationOpenGL::setReset(bool value) {
  p_Reset = value;
  // Clearing the flag asks for no repaint; the cross comes back with the next paint.
  if (!value) return;
  GL3DOrientation().setEnabled(true);
  p_Widget->update();
}

void TFrameVeskOrientationOpenGL::UpdateCameraParameters(const TVeskOpenGL& mainView) {
  const GLCameraClass& main = mainView.Camera();
  GLCameraClass& cross = GL3DOrientation().Camera();
  const double dx = main.Eye.x() - main.ViewPoint.x();
  const double dy = main.Eye.y() - main.ViewPoint.y();
  const double dz = main.Eye.z() - main.ViewPoint.z();
  // An eye on the view point gives no direction: the cross eye stays at the
  // origin rather than dividing by zero.
  const double length = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), 1e-6);
  // Brings the eye to distance 6 whatever the zoom of the main view: an offset of (3, 0, 4) has
  // length 5 and scale 1.2, giving (3.6, 0, 4.8).
  const double scale = 6.0 / length;
  cross.ViewPoint.SetPoint3D(TPoint3D{0.0f, 0.0f, 0.0f});
  cross.Eye.SetPoint3D(TPoint3D{float(dx * scale), float(dy * scale), float(dz * scale)});
  // The direction alone does not say which way is up, so this has to be copied too.
  cross.UpsideDown = main.UpsideDown;
}

void TFrameVeskOrientationOpenGL::GL3DOrientationMakeModel(int, int&, int&) {
  TVeskOpenGL& gl = GL3DOrientation();
  if (p_Reset) {
    gl.Reset();
    return;
  }
  gl.Enable(VeskGLCapability::CullFace);
  gl.PolygonModeFillFrontAndBack();
  gl.FlatLight();

  const TVeskDrawSettings settings = VeskDrawSettingsFrom(p_VeskSystemData);
  // The dot size is read at each draw, so the arrows follow the view's scale: 0.1 gives a diameter
  // of 130 and a length of 1130.
  const auto d = std::int32_t(std::lround(gl.GetDotSize() * 1300.0));
  for (VeskSolidLineClass* arrow : {p_ArrowX.get(), p_ArrowY.get(), p_ArrowZ.get()}) {
    arrow->setDiameter(d);
    arrow->setLength(d + 1000);
    arrow->BuildOpenGL(gl, settings);
  }

  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.Color(0.0, 0.0, 0.0);
  struct Letter {
    const char* text;
    double x, y, z;
  };
  for (const Letter& letter : {Letter{"X", 1.3, 0, 0}, Letter{"Y", 0, 1.3, 0}, Letter{"Z", 0, 0, 1.3}}) {
    // Back faces are culled here, so the winding that counts as front is switched for the glyphs
    // and switched back after each letter, as is the list base. The pushed matrix keeps the
    // offsets from adding up; without it Y would land at (1.3, 1.3, 0).
    gl.ListBase(VeskGlyphListBase);
    gl.FrontFaceClockwise(true);
    gl.PushMatrix();
    gl.Translate(letter.x, letter.y, letter.z);
    gl.DrawFacingText(QString::fromLatin1(letter.text), static_cast<const QFont*>(nullptr), 0.6);
    gl.PopMatrix();
    gl.FrontFaceClockwise(false);
    gl.ListBase(0);
  }
  gl.Disable(VeskGLCapability::PolygonSmooth);
  gl.Lighting();
}
