/*
 * Draws and picks in an OpenGL 2.1 view that reaches its owner's context, cursors, timer and model
 * through callbacks. Paint makes the context current, sets camera and lights, runs OnMakeModel and
 * calls the display lists; GetObjectAt sends the same model through selection mode and reads back
 * the nearest name. MakeCurrent keeps the function table in p_passFunctions until DoneCurrent, and
 * the IVeskOpenGL calls go through Funcs and do nothing without a context. Mouse and timer
 * handlers move the camera, whose changes invalidate the view. VeskTessellate works without a
 * view.
 */
#include "VeskOpenGL.h"

#include <cfenv>
#include <cmath>
#include <deque>
#include <exception>

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>

#include <GL/glu.h>

#include "VeskMaths.h"

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

GLenum CapabilityEnum(VeskGLCapability c) {
  switch (c) {
    case VeskGLCapability::ColorMaterial: return GL_COLOR_MATERIAL;
    case VeskGLCapability::PointSmooth: return GL_POINT_SMOOTH;
    case VeskGLCapability::LineSmooth: return GL_LINE_SMOOTH;
    case VeskGLCapability::DepthTest: return GL_DEPTH_TEST;
    case VeskGLCapability::CullFace: return GL_CULL_FACE;
    case VeskGLCapability::Lighting: return GL_LIGHTING;
    case VeskGLCapability::Blend: return GL_BLEND;
    case VeskGLCapability::PolygonSmooth: return GL_POLYGON_SMOOTH;
  }
  return GL_DEPTH_TEST;
}

GLenum PrimitiveEnum(VeskGLPrimitive p) {
  switch (p) {
    case VeskGLPrimitive::LineStrip: return GL_LINE_STRIP;
    case VeskGLPrimitive::LineLoop: return GL_LINE_LOOP;
    case VeskGLPrimitive::Triangles: return GL_TRIANGLES;
    case VeskGLPrimitive::TriangleStrip: return GL_TRIANGLE_STRIP;
    case VeskGLPrimitive::TriangleFan: return GL_TRIANGLE_FAN;
  }
  return GL_TRIANGLES;
}

}  // namespace

// The table follows the order of MinFilterType, so the two must change together. A value past the
// sixth entry makes at() throw std::out_of_range.
std::uint32_t GLMinFilter(MinFilterType filter) {
  static constexpr std::array<std::uint32_t, 6> kFilters{GL_NEAREST, GL_LINEAR, GL_NEAREST_MIPMAP_NEAREST,
                                                         GL_LINEAR_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR,
                                                         GL_LINEAR_MIPMAP_LINEAR};
  return kFilters.at(static_cast<std::size_t>(filter));
}

// Magnification knows no mipmap levels, so filters other than ffLinear fall back to nearest.
std::uint32_t GLMagFilter(MagFilterType filter) { return filter == ffLinear ? GL_LINEAR : GL_NEAREST; }

QString VeskCursorResourceName(int cursor) {
  switch (cursor) {
    case crVeskHandMove: return QStringLiteral("HAND_MOVE");
    case crVeskRotate3D: return QStringLiteral("ROTATE_3D");
    case crVeskMove: return QStringLiteral("MOVE");
    case crVeskInOut: return QStringLiteral("IN_OUT");
    case crVeskFly: return QStringLiteral("FLY");
    case crVeskZoomInOut: return QStringLiteral("ZOOM_INOUT");
    default: return QString();
  }
}

// ---------------------------------------------------------------------------
// Points, lights and camera

void GLPointClass::SetCoordinate(int index, float value) {
  auto& stored = point[static_cast<std::size_t>(index)];
  // Differences below 1e-6 are dropped without a callback, so setting the same point again causes
  // no repaint.
  if (std::fabs(static_cast<double>(stored) - static_cast<double>(value)) < 1e-6) return;
  stored = value;
  if (OnChange) OnChange();
}

// The coordinates are set one after another, so a listener called in between sees a point that
// mixes new and old values.
void GLPointClass::SetPoint3D(const TPoint3D& p) {
  setX(p.X);
  setY(p.Y);
  setZ(p.Z);
}

// GL reads three values of a spot direction; the fourth just fills the array.
GLSpotLightClass::GLSpotLightClass() { Direction.point = {0.0f, 0.0f, -1.0f, 0.0f}; }

GLOneLightClass::GLOneLightClass(TVeskOpenGL* parent, std::uint32_t lightNumber)
    : parent(parent), lightNumber(lightNumber) {
  // The fourth component 0 makes this a directional light: it shines down along Y, with no place
  // of its own.
  Position.point = {0.0f, 10.0f, 0.0f, 0.0f};
  Ambient.Set(0.1f, 0.1f, 0.1f, 1.0f);
  Diffuse.Set(0.9f, 0.9f, 0.9f, 1.0f);
  Specular.Set(0.9f, 0.9f, 0.9f, 1.0f);
}

// GL transforms a light's position by the model-view matrix in force at the glLightfv call. The
// camera must therefore be loaded first, which is why Paint calls SetupViewing before Lighting.
void GLOneLightClass::Setup(QOpenGLFunctions_2_1& gl) {
  if (!IsOn) {
    gl.glDisable(lightNumber);
    return;
  }
  static constexpr std::array<float, 4> kWhite{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr std::array<float, 4> kBlack{0.0f, 0.0f, 0.0f, 1.0f};
  // Flat lighting or no hidden-surface removal shows every surface in its
  // plain colour.
  const bool own = parent->HiddenSurfaceRemoval() && !parent->FlatLighting();
  // White ambient needs the black diffuse and specular beside it: the three parts add up, and
  // either of the others would bring back shading by angle.
  gl.glLightfv(lightNumber, GL_AMBIENT, own ? Ambient.rgba.data() : kWhite.data());
  gl.glLightfv(lightNumber, GL_DIFFUSE, own ? Diffuse.rgba.data() : kBlack.data());
  gl.glLightfv(lightNumber, GL_SPECULAR, own ? Specular.rgba.data() : kBlack.data());
  // Light 0 travels with the eye. Its position is overwritten at each setup while it is on, so a
  // value stored there by hand does not last.
  if (lightNumber == GL_LIGHT0) {
    gl.glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    const GLPointClass& eye = parent->Camera().Eye;
    Position.point = {eye.x(), eye.y(), eye.z(), 1.0f};
  } else {
    // For the other lights the fourth component decides: 1 makes the first three a place, 0 a
    // direction.
    Position.point[3] = IsPointLight ? 1.0f : 0.0f;
    // The local-viewer setting belongs to the whole light model and not to one light, so the last
    // light set up while on decides it.
    gl.glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, IsPointLight ? 1 : 0);
  }
  gl.glLightfv(lightNumber, GL_POSITION, Position.point.data());
  if (IsSpotLight) {
    gl.glLightfv(lightNumber, GL_SPOT_DIRECTION, SpotLight.Direction.point.data());
    gl.glLightf(lightNumber, GL_SPOT_EXPONENT, SpotLight.Exponent);
    gl.glLightf(lightNumber, GL_SPOT_CUTOFF, SpotLight.Cutoff);
    gl.glLightf(lightNumber, GL_CONSTANT_ATTENUATION, SpotLight.ConstantAttenuation);
    gl.glLightf(lightNumber, GL_LINEAR_ATTENUATION, SpotLight.LinearAttenuation);
    gl.glLightf(lightNumber, GL_QUADRATIC_ATTENUATION, SpotLight.QuadraticAttenuation);
  }
  gl.glEnable(lightNumber);
}

GLLightsClass::GLLightsClass(TVeskOpenGL* parent) {
  for (std::size_t i = 0; i < p_lights.size(); ++i)
    p_lights[i] = std::make_unique<GLOneLightClass>(parent, GL_LIGHT0 + static_cast<std::uint32_t>(i));
  GLOneLightClass& eye = *p_lights[0];
  eye.IsOn = true;
  eye.IsPointLight = true;
  // Reads the camera, so the view must have created it before its lights.
  const GLPointClass& cameraEye = parent->Camera().Eye;
  eye.Position.point = {cameraEye.x(), cameraEye.y(), cameraEye.z(), 1.0f};
}

GLOneLightClass* GLLightsClass::GetIt(std::uint32_t index) {
  // Takes GL light names and not 0 to 7; the names are consecutive, so GL_LIGHT3 gives index 3.
  // Other values give null.
  if (index < GL_LIGHT0 || index > GL_LIGHT7) return nullptr;
  return p_lights[index - GL_LIGHT0].get();
}

GLCameraClass::GLCameraClass(TVeskOpenGL* openGL) : openGL(openGL) {
  // The callbacks capture this, so the camera must stay at its address; a copy would still report
  // to the first object.
  Eye.OnChange = [this] { Changed(); };
  ViewPoint.OnChange = [this] { Changed(); };
}

void GLCameraClass::Reset() {
  Eye.SetPoint3D(TPoint3D{45.0f, 10.0f, 45.0f});
  ViewPoint.SetPoint3D(TPoint3D{0.0f, 0.0f, 0.0f});
  setViewAngle(30.0);
  UpsideDown = false;
}

void GLCameraClass::setViewAngle(double value) {
  if (std::fabs(value - p_viewAngle) < 1e-6) return;
  p_viewAngle = value;
  Changed();
}

void GLCameraClass::setMoveMode(MoveModeType value) {
  p_moveMode = value;
  // A timer started for in-out or zoom movement must not go on ticking in the new mode, so it is
  // stopped before the cursor changes.
  if (openGL->OnStopTimer) openGL->OnStopTimer();
  if (openGL->OnViewCursor) openGL->OnViewCursor(openGL->CursorForMoveMode(value));
}

double GLCameraClass::Distance() const { return Distance3D(Eye.AsPoint3D(), ViewPoint.AsPoint3D()); }

void GLCameraClass::setDistance(double value) {
  const double current = Distance();
  // With the eye on the view point there is no direction to keep, and the ratio below would divide
  // by zero.
  if (current <= 0.0) return;
  // From a distance of 10, a value of 5 gives the factor 0.5 and puts the eye halfway along the
  // same line.
  const TPoint3D offset = ScalePoint3D(SubtractPoint3D(Eye.AsPoint3D(), ViewPoint.AsPoint3D()), value / current);
  Eye.SetPoint3D(AddPoint3D(ViewPoint.AsPoint3D(), offset));
}

void GLCameraClass::Changed() {
  if (OnChange) OnChange();
  openGL->Invalidate();
}

// Packs the result into a point: X is the angle about the Y axis from +X towards +Z, Y the
// elevation above the XZ plane, both in radians, and Z the radius. (0, 5, 0) gives angle 0,
// elevation pi/2 and radius 5.
TPoint3D CartesianToSpherical(const TPoint3D& v) {
  const float horizontal = std::sqrt(v.X * v.X + v.Z * v.Z);
  return TPoint3D{std::atan2(v.Z, v.X), std::atan2(v.Y, horizontal), std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z)};
}

// The inverse. An elevation past pi/2 is accepted: its cosine turns negative, and the point comes
// down on the far side of the pole, which TurnCamera relies on.
TPoint3D SphericalToCartesian(const TPoint3D& s) {
  return TPoint3D{s.Z * std::cos(s.Y) * std::cos(s.X), s.Z * std::sin(s.Y), s.Z * std::cos(s.Y) * std::sin(s.X)};
}

// ---------------------------------------------------------------------------
// The view

TVeskOpenGL::TVeskOpenGL() {
  p_camera = std::make_unique<GLCameraClass>(this);
  // Runs while p_lights is still empty. That works because the camera's changes reach nothing but
  // optional callbacks, which are tested before use.
  p_camera->Reset();
  p_lights = std::make_unique<GLLightsClass>(this);
}

TVeskOpenGL::~TVeskOpenGL() = default;

void TVeskOpenGL::Resize(int width, int height) {
  // GL is not touched here, as no context need be current; SetupViewing applies the size at the
  // next paint.
  p_width = width;
  p_height = height;
  Invalidate();
}

void TVeskOpenGL::Invalidate() {
  if (OnInvalidate) OnInvalidate();
}

QOpenGLFunctions_2_1* TVeskOpenGL::CurrentFunctions() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return nullptr;
  return QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context);
}

QOpenGLFunctions_2_1* TVeskOpenGL::MakeCurrent() {
  // Without the callback, whatever context is already current is used.
  if (OnMakeCurrent && !OnMakeCurrent()) return nullptr;
  p_passFunctions = CurrentFunctions();
  // The context was made current but offers no 2.1 functions, so it is released here; a caller
  // that gets null has nothing to release.
  if (!p_passFunctions) DoneCurrent();
  return p_passFunctions;
}

void TVeskOpenGL::DoneCurrent() {
  p_passFunctions = nullptr;
  if (OnDoneCurrent) OnDoneCurrent();
}

// Within a pass the cached table answers; outside one the current context is asked, so calls made
// from the owner's own GL code also work.
QOpenGLFunctions_2_1* TVeskOpenGL::Funcs() const {
  return p_passFunctions ? p_passFunctions : CurrentFunctions();
}

void TVeskOpenGL::ApplyDrawSolid(QOpenGLFunctions_2_1& gl) {
  // Picking hits faces, so a picking pass keeps them filled.
  if (p_drawSolid || p_picking) {
    // When picking over a wire frame, culling stays as the pass set it and just the fill mode is
    // forced.
    if (p_drawSolid) gl.glEnable(GL_CULL_FACE);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  } else {
    // A wire frame shows the far edges too, so culling has to go off with the fill.
    gl.glDisable(GL_CULL_FACE);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  }
}

// Past the pole the up vector must flip; with a fixed one the picture would turn over as the
// elevation crosses 90 degrees.
void TVeskOpenGL::LookAt() const {
  const GLCameraClass& c = *p_camera;
  gluLookAt(c.Eye.x(), c.Eye.y(), c.Eye.z(), c.ViewPoint.x(), c.ViewPoint.y(), c.ViewPoint.z(), 0.0,
            c.UpsideDown ? -1.0 : 1.0, 0.0);
}

void TVeskOpenGL::Projection(QOpenGLFunctions_2_1& gl, int width, int height) {
  // With no height, or an orthogonal size that is not positive, the matrix stays as the caller
  // left it.
  if (height <= 0) return;
  const double aspect = static_cast<double>(width) / height;
  const GLCameraClass& c = *p_camera;
  if (c.Projection == pPerspective) {
    gluPerspective(c.ViewAngle(), aspect, c.MinViewDistance, c.MaxViewDistance);
  } else if (p_OrthogonalSize > 0.0) {
    // OrthogonalSize high, as wide as the aspect ratio makes it.
    const double h = p_OrthogonalSize / 2.0;
    // A size of 10 in a view 200 by 100 gives h = 5 and w = 10, so 20 by 10 units are visible.
    const double w = h * aspect;
    gl.glOrtho(-w, w, -h, h, c.MinViewDistance, c.MaxViewDistance);
  }
}

void TVeskOpenGL::SetupViewing() {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  gl->glMatrixMode(GL_PROJECTION);
  gl->glLoadIdentity();
  Projection(*gl, p_width, p_height);
  // Leaves a border one pixel wide; GetObjectAt sets the same viewport so that picking matches the
  // picture.
  if (p_height > 0) gl->glViewport(1, 1, p_width - 2, p_height - 2);
  gl->glMatrixMode(GL_MODELVIEW);
  gl->glLoadIdentity();
  ApplyDrawSolid(*gl);
  // The pan comes before LookAt and so acts in eye coordinates: dX shifts the picture sideways
  // whatever the viewing direction.
  gl->glTranslatef(static_cast<float>(dX), static_cast<float>(dY), 0.0f);
  LookAt();
}

void TVeskOpenGL::CallPictureLists(QOpenGLFunctions_2_1& gl) {
  // Owners' lists run with floating-point exceptions masked; whatever they
  // raise is cleared and the previous environment comes back.
  std::fenv_t saved;
  std::feholdexcept(&saved);
  for (int i = 0; i < numberOfLists; ++i) {
    // The push and pop keep one list's transforms from reaching the next. The lists are numbered
    // consecutively from p_pictureStart.
    gl.glPushMatrix();
    gl.glCallList(static_cast<GLuint>(p_pictureStart + i));
    gl.glPopMatrix();
  }
  std::feclearexcept(FE_ALL_EXCEPT);
  std::fesetenv(&saved);
}

void TVeskOpenGL::Paint() {
  if (!p_enabled) return;
  QOpenGLFunctions_2_1* gl = MakeCurrent();
  if (!gl) return;
  // The context is released even when the owner's drawing raises.
  struct Release {
    TVeskOpenGL* view;
    ~Release() { view->DoneCurrent(); }
  } release{this};
  gl->glEnable(GL_DEPTH_TEST);
  gl->glEnable(GL_CULL_FACE);
  // The colour holds red in its low byte, so 0xFF0000 clears to blue.
  gl->glClearColor(static_cast<float>(p_backgroundColour & 0xFF) / 255.0f,
                   static_cast<float>((p_backgroundColour >> 8) & 0xFF) / 255.0f,
                   static_cast<float>((p_backgroundColour >> 16) & 0xFF) / 255.0f, 1.0f);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Runs before SetupViewing, so camera changes made by the owner count in this frame.
  if (OnSetupCamera) OnSetupCamera();
  SetupViewing();
  Lighting();
  // Runs inside the pass, with context, camera and lights ready, and before the lists it may have
  // compiled are called.
  if (OnMakeModel) OnMakeModel(VeskGLRender, p_pictureStart, numberOfLists);
  CallPictureLists(*gl);
  gl->glFlush();
  // The buddy has a context of its own: ask for its paint now.
  if (Buddy) Buddy->Invalidate();
}

void TVeskOpenGL::Reset() {
  dX = 0.0;
  dY = 0.0;
  p_camera->Reset();
  // Makes the next UpdateViewingPositionForVolume fit the volume afresh instead of keeping the
  // viewing direction.
  p_Initialize = true;
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glFlush();
}

int TVeskOpenGL::GetObjectAt(int X, int Y) {
  // The pass below clears the colour buffer, so a repaint is asked for up front, whatever the
  // picking finds.
  Invalidate();
  QOpenGLFunctions_2_1* gl = MakeCurrent();
  if (!gl) return -1;
  gl->glEnable(GL_DEPTH_TEST);
  gl->glEnable(GL_CULL_FACE);
  gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  std::array<GLint, 4> viewport{};
  gl->glGetIntegerv(GL_VIEWPORT, viewport.data());

  constexpr GLsizei kBufferSize = 512;
  std::array<GLuint, kBufferSize> buffer{};
  // GL needs the buffer before it enters selection mode; the other order is an error.
  gl->glSelectBuffer(kBufferSize, buffer.data());
  gl->glRenderMode(GL_SELECT);
  gl->glInitNames();
  // glLoadName replaces the top of the name stack and fails on an empty one, so a first name goes
  // in here. Geometry drawn before a LoadName reports 0.
  gl->glPushName(0);

  gl->glMatrixMode(GL_PROJECTION);
  gl->glLoadIdentity();
  // Narrows the view to 5 by 5 pixels around the mouse and must come before the projection it
  // restricts. GL counts Y from the bottom: Y = 20 in a viewport 300 high becomes 280.
  gluPickMatrix(X, viewport[3] - Y, 5.0, 5.0, viewport.data());
  Projection(*gl, viewport[2], viewport[3]);
  if (p_height > 0) gl->glViewport(1, 1, p_width - 2, p_height - 2);
  gl->glMatrixMode(GL_MODELVIEW);
  gl->glLoadIdentity();
  // Set before OnMakeModel, so a setDrawSolid(false) from the owner's drawing still leaves faces
  // filled and able to be hit.
  p_picking = true;
  gl->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  gl->glTranslatef(static_cast<float>(dX), static_cast<float>(dY), 0.0f);
  LookAt();

  const bool hiddenSurfaceRemoval = p_hiddenSurfaceRemoval;
  // The owner's drawing sees hidden-surface removal switched on while it builds for picking. The
  // view's own setting comes back right after, or in the handler below.
  p_hiddenSurfaceRemoval = true;
  try {
    if (OnMakeModel) OnMakeModel(VeskGLSelect, p_pictureStart, numberOfLists);
  } catch (...) {
    p_hiddenSurfaceRemoval = hiddenSurfaceRemoval;
    p_picking = false;
    // Selection mode writes no pixels, so leaving it on after a failure would make the next paint
    // blank.
    gl->glRenderMode(GL_RENDER);
    DoneCurrent();
    throw;
  }
  p_hiddenSurfaceRemoval = hiddenSurfaceRemoval;
  CallPictureLists(*gl);
  gl->glFlush();
  p_picking = false;
  // Leaving selection mode is what returns the number of hit records. It is negative when the
  // buffer overflowed; the loop then does not run and the answer is -1.
  const GLint hits = gl->glRenderMode(GL_RENDER);

  int result = -1;
  GLuint minDepth = 0xFFFFFFFFu;
  std::size_t at = 0;
  for (GLint h = 0; h < hits; ++h) {
    // A record holds the number of names, the least and greatest depth, then the names. 1, 500,
    // 900, 42 means name 42 at depth 500, and the next record starts four entries on.
    if (at + 3 > buffer.size()) break;
    const GLuint names = buffer[at];
    const GLuint depth = buffer[at + 1];
    // At equal depth the later record wins, and a hit at the far limit still counts against the
    // starting value.
    if (depth <= minDepth) {
      minDepth = depth;
      result = (names > 0 && at + 3 < buffer.size()) ? static_cast<int>(buffer[at + 3]) : -1;
    }
    at += 3 + names;
  }
  DoneCurrent();
  return result;
}

// ---------------------------------------------------------------------------
// Camera fitting and screen sizes

void TVeskOpenGL::SetViewingPositionForVolume(const TVeskVolumeF& vol) {
  dX = 0.0;
  dY = 0.0;
  const double top = vol.Top, bottom = vol.Bottom, left = vol.Left, right = vol.Right;
  const double front = vol.Front, back = vol.Back;
  // D is the diagonal of the volume; the eye distance, clipping planes and flying speed below
  // scale with it.
  const double D = std::sqrt((top - bottom) * (top - bottom) + (left - right) * (left - right) +
                             (front - back) * (front - back));
  const TPoint3D centre = MakePoint3D((left + right) / 2.0, (top + bottom) / 2.0, (front + back) / 2.0);
  // The 30 degrees are the view's height; a view narrower than it is high
  // sees less across, and stands back so the volume fits that way too.
  const double aspect = p_width > 0 && p_height > 0 ? double(p_width) / p_height : 1.0;
  // The constant is 15 degrees in radians, half the view angle set below. D = 10 in a view at
  // least as wide as high gives b = 3.5 / 0.268, about 13.06, and the eye goes 13.06, 9.23 and
  // 13.06 from the centre. An aspect of 0.5 doubles b.
  const double b = D * 0.7 / 2.0 / static_cast<double>(std::tan(0.2617994f)) / std::min(1.0, aspect);
  GLCameraClass& c = *p_camera;
  c.ViewPoint.SetPoint3D(centre);
  c.Eye.SetPoint3D(MakePoint3D(centre.X + b, centre.Y + b * 0.707, centre.Z + b));
  c.setViewAngle(30.0);
  // Both clipping distances follow D, which keeps their ratio at 2000 for small and large models
  // alike, and with it the depth precision.
  c.MaxViewDistance = D * 20.0;
  c.MinViewDistance = D / 100.0;
  c.FlyingSpeed = D / 40.0;
  c.UpsideDown = false;
  // From now on UpdateViewingPositionForVolume keeps the viewing direction, until Reset.
  p_Initialize = false;
}

void TVeskOpenGL::UpdateViewingPositionForVolume(const TVeskVolumeF& vol, double distance) {
  if (p_Initialize) {
    SetViewingPositionForVolume(vol);
    return;
  }
  const double top = vol.Top, bottom = vol.Bottom, left = vol.Left, right = vol.Right;
  const double front = vol.Front, back = vol.Back;
  const double D = std::sqrt((top - bottom) * (top - bottom) + (left - right) * (left - right) +
                             (front - back) * (front - back));
  const TPoint3D centre = MakePoint3D((left + right) / 2.0, (top + bottom) / 2.0, (front + back) / 2.0);
  GLCameraClass& c = *p_camera;
  const TPoint3D offset = SubtractPoint3D(c.Eye.AsPoint3D(), c.ViewPoint.AsPoint3D());
  // The distance plays the part of the former diagonal. When it grows from 10 to D = 20 the eye
  // moves twice as far off, and the volume looks as large as before. Near 0 the offset is kept as
  // it is. View angle and clipping distances are not touched here.
  const double scale = distance < 1e-6 ? 1.0 : D / distance;
  c.ViewPoint.SetPoint3D(centre);
  c.Eye.SetPoint3D(AddPoint3D(centre, ScalePoint3D(offset, scale)));
}

void TVeskOpenGL::UpdateViewingPositionToIdentical(const TVeskOpenGL& OpenGL, const TVeskVolumeF& vol) {
  SetViewingPositionForVolume(vol);
  const GLCameraClass& other = OpenGL.Camera();
  const double otherDistance = other.Distance();
  // The other view has no viewing direction: keep the fitted one.
  if (otherDistance <= 0.0) return;
  GLCameraClass& c = *p_camera;
  const TPoint3D direction = SubtractPoint3D(other.Eye.AsPoint3D(), other.ViewPoint.AsPoint3D());
  // Takes the direction from the other view and the length from this view's own fit, so two models
  // of different size show from the same side. The fitted distance is read before the eye moves.
  c.Eye.SetPoint3D(AddPoint3D(c.ViewPoint.AsPoint3D(), ScalePoint3D(direction, c.Distance() / otherDistance)));
}

double TVeskOpenGL::GetDistanceFromEyePoint(const TPoint3D& point) const {
  return Distance3D(p_camera->Eye.AsPoint3D(), point);
}

TPoint3D TVeskOpenGL::Difference(const TPoint3D& a, const TPoint3D& b) {
  return TPoint3D{a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

double TVeskOpenGL::GetDotSize() const {
  // Without a height or resolution the answer is 1, so callers can multiply by it and no division
  // by zero arises.
  if (p_height <= 0 || std::fabs(p_dpiY) <= 1.175494351e-36) return 1.0;
  const double d = GetDistanceFromEyePoint(p_camera->ViewPoint.AsPoint3D());
  // Visible height at the view point, divided by the view's height in millimetres and halved: the
  // world length of half a millimetre on screen. 960 pixels at 96 dpi are 254 mm; with 5.08 units
  // visible the result is 0.01.
  return std::tan(p_camera->ViewAngle() / 2.0 * kDegToRad) * d * 2.0 / (p_height * 25.4 / p_dpiY) / 2.0;
}

double TVeskOpenGL::GetRealSizeByPoint(double p) const {
  if (p_height <= 0 || std::fabs(p_dpiY) <= 1.175494351e-36) return 1.0;
  const double d = GetDistanceFromEyePoint(p_camera->ViewPoint.AsPoint3D());
  // The same measure in points, 72 to the inch, for a length of p points. 960 pixels at 96 dpi are
  // 720 points; with 7.2 units visible, p = 5 gives 0.05. It holds at the view point's distance;
  // nearer things look larger in perspective.
  return std::tan(p_camera->ViewAngle() / 2.0 * kDegToRad) * d * (2.0 * p) / (p_height * 72.0 / p_dpiY);
}

void TVeskOpenGL::TurnCamera(double angle, bool elevation) {
  GLCameraClass& c = *p_camera;
  const TPoint3D viewPoint = c.ViewPoint.AsPoint3D();
  TPoint3D s = CartesianToSpherical(Difference(c.Eye.AsPoint3D(), viewPoint));
  if (!elevation) {
    // Sideways turns need no limit, as the sine and cosine wrap round by themselves.
    s.X = static_cast<float>(s.X + angle * kDegToRad);
  } else {
    double el = s.Y * kRadToDeg;
    el = c.UpsideDown ? el - angle : el + angle;
    // From 88 degrees a turn of 5 gives 93: the flag flips and the eye comes down on the far side.
    // The next call reads that as 87 and, being upside down, subtracts, so the turn goes on over
    // the pole instead of swinging back.
    if (el > 90.0 || el < -90.0) c.UpsideDown = !c.UpsideDown;
    s.Y = static_cast<float>(el * kDegToRad);
  }
  const TPoint3D v = SphericalToCartesian(s);
  c.Eye.SetPoint3D(TPoint3D{viewPoint.X + v.X, viewPoint.Y + v.Y, viewPoint.Z + v.Z});
}

// ---------------------------------------------------------------------------
// Lights

void TVeskOpenGL::Lighting() {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  gl->glEnable(GL_LIGHTING);
  // These eight names are the ones GetIt accepts, so the result needs no null test.
  for (std::uint32_t i = 0; i < 8; ++i) p_lights->GetIt(GL_LIGHT0 + i)->Setup(*gl);
}

// Writes GL state directly and leaves the light objects alone, so the next Lighting call brings
// their own settings back.
void TVeskOpenGL::FlatLight() {
  QOpenGLFunctions_2_1* gl = Funcs();
  if (!gl) return;
  static constexpr std::array<float, 4> kAmbient{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr std::array<float, 4> kNone{0.0f, 0.0f, 0.0f, 1.0f};
  static constexpr std::array<float, 4> kPosition{0.0f, 1.0f, 30.0f, 0.0f};
  gl->glLightfv(GL_LIGHT0, GL_AMBIENT, kAmbient.data());
  gl->glLightfv(GL_LIGHT0, GL_DIFFUSE, kNone.data());
  gl->glLightfv(GL_LIGHT0, GL_SPECULAR, kNone.data());
  gl->glLightfv(GL_LIGHT0, GL_POSITION, kPosition.data());
  gl->glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
  gl->glEnable(GL_LIGHTING);
  gl->glEnable(GL_LIGHT0);
  for (GLenum light = GL_LIGHT1; light <= GL_LIGHT7; ++light) gl->glDisable(light);
}

// ---------------------------------------------------------------------------
// Mouse and timer

int TVeskOpenGL::CursorForMoveMode(MoveModeType mode) const {
  switch (mode) {
    case mSpin: return crVeskRotate3D;
    case mInOut: return crVeskInOut;
    case mZoomInOut: return crVeskZoomInOut;
    case mNone: break;
  }
  return crVeskDefault;
}

void TVeskOpenGL::SetViewCursor(int cursor) {
  // Kept because MouseMove reads it to tell whether a pan is already under way.
  p_viewCursor = cursor;
  if (OnViewCursor) OnViewCursor(cursor);
}

void TVeskOpenGL::SetScreenCursor(int cursor) {
  p_screenCursor = cursor;
  if (OnScreenCursor) OnScreenCursor(cursor);
}

void TVeskOpenGL::MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X,
                            int Y) {
  // The owner hears of the press first, even when the view ignores it below.
  if (OnMouseDown) OnMouseDown(button, buttons, shift, X, Y);
  if ((buttons | button) & Qt::RightButton) return;
  // The press that follows DoubleClick uses up the flag and starts no drag. With mouseButtonDown
  // still false, its release brings no click and no selection.
  if (doubleClick) {
    doubleClick = false;
    return;
  }
  startX = lastX = X;
  startY = lastY = Y;
  mouseButtonDown = true;
  // Dragging changes the screen cursor; MouseUp puts this one back.
  holdCursor = p_screenCursor;
  const MoveModeType mode = p_camera->MoveMode();
  // In these modes the movement goes on while the mouse rests, so a timer drives it; spinning
  // follows the mouse moves alone.
  if ((mode == mInOut || mode == mZoomInOut) && OnStartTimer) OnStartTimer(p_camera->TimerInterval);
}

void TVeskOpenGL::MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(Qt::NoButton, buttons, shift, X, Y);
  if (!mouseButtonDown) return;
  switch (p_camera->MoveMode()) {
    // lastX and lastY stay at the press point here, so without a move mode MouseUp takes a longer
    // drag for a click too.
    case mNone: return;
    case mInOut:
    // Just the position is recorded below; TimerTick turns its distance from the start into
    // movement.
    case mZoomInOut: break;
    case mSpin: {
      const bool pan = (shift & Qt::ShiftModifier) && (buttons & Qt::LeftButton);
      if (!pan) {
        SetScreenCursor(crVeskRotate3D);
        SetViewCursor(crVeskRotate3D);
        if (X != lastX || Y != lastY) {
          // A drag across the full width turns the camera by 180 degrees: 40 pixels in a view 400
          // wide give 18.
          if (p_width > 0) TurnCamera(static_cast<double>(X - lastX) / p_width * 180.0, false);
          if (p_height > 0) TurnCamera(static_cast<double>(Y - lastY) / p_height * 180.0, true);
          Invalidate();
        }
      } else if (p_viewCursor != crVeskHandMove) {
        // A small shifted motion does not start a pan.
        if (std::abs(X - lastX) <= 4 && std::abs(Y - lastY) <= 4) return;
        // The return above leaves lastX and lastY alone, so small moves add up until they pass 4
        // pixels. This step then just switches the cursor; the picture shifts from the next move
        // on.
        SetScreenCursor(crVeskHandMove);
        SetViewCursor(crVeskHandMove);
      } else {
        // A quarter of the width shifts the picture by one unit, so 50 pixels of 400 give 0.5. The
        // vertical difference is reversed because screen Y grows downward.
        if (p_width > 0) dX += static_cast<double>(X - lastX) / (p_width / 4.0);
        if (p_height > 0) dY += static_cast<double>(lastY - Y) / (p_height / 4.0);
        Invalidate();
      }
      break;
    }
  }
  lastX = X;
  lastY = Y;
}

void TVeskOpenGL::TimerTick() {
  if (p_height <= 0) return;
  GLCameraClass& c = *p_camera;
  // Measured from the press point and not from the last tick, so holding the mouse away from it
  // keeps the movement going, faster with distance. 100 pixels upward in a view 400 high give a
  // step of 0.5.
  const double step = static_cast<double>(startY - lastY) / p_height * 2.0;
  if (c.MoveMode() == mInOut) {
    const TPoint3D toViewPoint = Difference(c.ViewPoint.AsPoint3D(), c.Eye.AsPoint3D());
    const double length = Point3DLength(toViewPoint);
    if (length <= 0.0) return;  // no line to move along
    // Dividing by the length makes the step a world distance towards the view point, or away from
    // it when negative.
    c.Eye.SetPoint3D(AddPoint3D(c.Eye.AsPoint3D(), ScalePoint3D(toViewPoint, step / length)));
  } else if (c.MoveMode() == mZoomInOut) {
    const double angle = c.ViewAngle() - step;
    const double whole = std::trunc(angle);
    // The limits apply to the truncated angle: 120.9 still passes, 0.9 does not, and a refused
    // step leaves the angle unchanged.
    if (whole >= 1.0 && whole <= 120.0) c.setViewAngle(angle);
  }
}

void TVeskOpenGL::MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X,
                          int Y) {
  if (OnMouseUp) OnMouseUp(button, buttons, shift, X, Y);
  // Stopped before the test below, so a release that ends no drag stops the timer as well.
  if (OnStopTimer) OnStopTimer();
  if (!mouseButtonDown) return;
  mouseButtonDown = false;
  SetViewCursor(CursorForMoveMode(p_camera->MoveMode()));
  SetScreenCursor(holdCursor);
  // Compares the last recorded position with the press, so a drag that returns to its start also
  // counts as a click.
  if (std::abs(lastX - startX) < 5 && std::abs(lastY - startY) < 5) {
    if (OnClickXY) OnClickXY(button, shift, X, Y);
    // Picking costs a full drawing pass, so it runs just when selection is on and someone listens.
    // A miss is reported too, as -1.
    if (p_selectObjects && OnSelect) OnSelect(shift, GetObjectAt(lastX, lastY));
  }
}

void TVeskOpenGL::DoubleClick() { doubleClick = true; }

// ---------------------------------------------------------------------------
// IVeskOpenGL

void TVeskOpenGL::setDrawSolid(bool solid) {
  // The flag is stored even without a context; SetupViewing applies it at the next paint.
  p_drawSolid = solid;
  if (QOpenGLFunctions_2_1* gl = Funcs()) ApplyDrawSolid(*gl);
}

bool TVeskOpenGL::IsList(std::uint32_t list) {
  QOpenGLFunctions_2_1* gl = Funcs();
  return gl && gl->glIsList(list);
}

void TVeskOpenGL::DeleteList(std::uint32_t list) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glDeleteLists(list, 1);
}

void TVeskOpenGL::NewList(std::uint32_t list) {
  // GL_COMPILE records without drawing, so nothing shows until the list is called.
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glNewList(list, GL_COMPILE);
}

void TVeskOpenGL::EndList() {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glEndList();
}

void TVeskOpenGL::CallList(std::uint32_t list) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glCallList(list);
}

void TVeskOpenGL::PushMatrix() {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glPushMatrix();
}

void TVeskOpenGL::PopMatrix() {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glPopMatrix();
}

void TVeskOpenGL::Translate(double x, double y, double z) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glTranslated(x, y, z);
}

void TVeskOpenGL::Rotate(double angle, double x, double y, double z) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glRotated(angle, x, y, z);
}

void TVeskOpenGL::Enable(VeskGLCapability capability) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glEnable(CapabilityEnum(capability));
}

void TVeskOpenGL::FrontFaceClockwise(bool clockwise) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glFrontFace(clockwise ? GL_CW : GL_CCW);
}

void TVeskOpenGL::ListBase(std::uint32_t base) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glListBase(base);
}

void TVeskOpenGL::Disable(VeskGLCapability capability) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glDisable(CapabilityEnum(capability));
}

void TVeskOpenGL::ColorMaterialFrontAmbientAndDiffuse() {
  // Has effect while ColorMaterial is enabled: the current colour then sets the front faces'
  // ambient and diffuse material.
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
}

void TVeskOpenGL::PolygonModeFillFrontAndBack() {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void TVeskOpenGL::BlendSourceAlpha() {
  // The picture's own alpha stays opaque: a see-through face left in it
  // would make the window (and a grab of it) blend with what lies behind.
  if (QOpenGLFunctions_2_1* gl = Funcs())
    gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void TVeskOpenGL::Color(double red, double green, double blue) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glColor3d(red, green, blue);
}

void TVeskOpenGL::Color(double red, double green, double blue, double alpha) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glColor4d(red, green, blue, alpha);
}

void TVeskOpenGL::Normal(double x, double y, double z) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glNormal3d(x, y, z);
}

void TVeskOpenGL::Begin(VeskGLPrimitive primitive) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glBegin(PrimitiveEnum(primitive));
}

void TVeskOpenGL::End() {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glEnd();
}

void TVeskOpenGL::Vertex(double x, double y, double z) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glVertex3d(x, y, z);
}

void TVeskOpenGL::TexCoord(double s, double t) {
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glTexCoord2d(s, t);
}

void TVeskOpenGL::LoadName(std::uint32_t name) {
  // GL ignores names outside selection mode, so the same drawing code serves painting and picking.
  if (QOpenGLFunctions_2_1* gl = Funcs()) gl->glLoadName(name);
}

void TVeskOpenGL::TessellateContour(const QList<TPoint3Dd>& contour,
                                    const std::function<void(VeskGLPrimitive)>& begin,
                                    const std::function<void(const TPoint3Dd&)>& vertex,
                                    const std::function<void()>& end) {
  // With odd winding, areas the contour covers twice become holes. The zero normal lets GLU find
  // the plane from the points.
  VeskTessellate(QList<QList<TPoint3Dd>>{contour}, true, TPoint3Dd{}, begin, vertex, end);
}

// ---------------------------------------------------------------------------
// Tessellation

namespace {

// What the callbacks of one run share, handed to them through GLU's user pointer. The three
// function pointers borrow the caller's objects, which outlive the run.
struct TessState {
  const std::function<void(VeskGLPrimitive)>* begin;
  const std::function<void(const TPoint3Dd&)>* vertex;
  const std::function<void()>* end;
  // GLU holds pointers to the vertices until the polygon ends, and TessCombine adds more
  // meanwhile. Appending to a deque moves no element, where a growing vector would.
  std::deque<std::array<GLdouble, 3>> vertices;  // stable addresses
  std::exception_ptr error;

  // An exception must not unwind through GLU's C code. The first one is kept, later callbacks are
  // skipped, and VeskTessellate throws it again after GLU has finished.
  template <typename F>
  void Guard(F&& f) {
    if (error) return;
    try {
      f();
    } catch (...) {
      error = std::current_exception();
    }
  }
};

VeskGLPrimitive PrimitiveOf(GLenum type) {
  switch (type) {
    case GL_TRIANGLE_FAN: return VeskGLPrimitive::TriangleFan;
    case GL_TRIANGLE_STRIP: return VeskGLPrimitive::TriangleStrip;
    case GL_LINE_LOOP: return VeskGLPrimitive::LineLoop;
    default: return VeskGLPrimitive::Triangles;
  }
}

void GLAPIENTRY TessBegin(GLenum type, void* data) {
  auto* s = static_cast<TessState*>(data);
  s->Guard([&] { (*s->begin)(PrimitiveOf(type)); });
}

void GLAPIENTRY TessVertex(void* vertex, void* data) {
  auto* s = static_cast<TessState*>(data);
  // The pointer is the one given to gluTessVertex or returned by TessCombine; both point to three
  // doubles in the deque.
  const auto* v = static_cast<const GLdouble*>(vertex);
  s->Guard([&] { (*s->vertex)(TPoint3Dd{v[0], v[1], v[2]}); });
}

void GLAPIENTRY TessEnd(void* data) {
  auto* s = static_cast<TessState*>(data);
  s->Guard([&] { (*s->end)(); });
}

// GLU asks for a new vertex where edges cross; without this callback such a contour would end in
// an error. Vertices carry nothing but coordinates, so the weights are not needed.
void GLAPIENTRY TessCombine(GLdouble coords[3], void* /*vertexData*/[4], GLfloat /*weight*/[4], void** outData,
                            void* data) {
  auto* s = static_cast<TessState*>(data);
  s->vertices.push_back({coords[0], coords[1], coords[2]});
  *outData = s->vertices.back().data();
}

void GLAPIENTRY TessError(GLenum /*errorCode*/, void* /*data*/) {
  // A contour the tessellator cannot handle draws nothing; the rest stays.
}

struct TessDeleter {
  void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
};

}  // namespace

void VeskTessellate(const QList<QList<TPoint3Dd>>& contours, bool oddWinding, const TPoint3Dd& normal,
                    const std::function<void(VeskGLPrimitive)>& begin,
                    const std::function<void(const TPoint3Dd&)>& vertex, const std::function<void()>& end) {
  std::unique_ptr<GLUtesselator, TessDeleter> tess(gluNewTess());
  if (!tess) return;
  TessState state{&begin, &vertex, &end, {}, nullptr};
  using Callback = void(GLAPIENTRY*)();
  // GLU takes one generic function type, hence the casts. The _DATA variants pass on the pointer
  // given to gluTessBeginPolygon, here the state.
  gluTessCallback(tess.get(), GLU_TESS_BEGIN_DATA, reinterpret_cast<Callback>(&TessBegin));
  gluTessCallback(tess.get(), GLU_TESS_VERTEX_DATA, reinterpret_cast<Callback>(&TessVertex));
  gluTessCallback(tess.get(), GLU_TESS_END_DATA, reinterpret_cast<Callback>(&TessEnd));
  gluTessCallback(tess.get(), GLU_TESS_COMBINE_DATA, reinterpret_cast<Callback>(&TessCombine));
  gluTessCallback(tess.get(), GLU_TESS_ERROR_DATA, reinterpret_cast<Callback>(&TessError));
  // For a square inside another drawn the same way round, odd winding leaves a hole, while nonzero
  // fills both.
  gluTessProperty(tess.get(), GLU_TESS_WINDING_RULE, oddWinding ? GLU_TESS_WINDING_ODD : GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tess.get(), normal.X, normal.Y, normal.Z);
  gluTessBeginPolygon(tess.get(), &state);
  for (const QList<TPoint3Dd>& contour : contours) {
    // An empty contour adds nothing and is left out.
    if (contour.isEmpty()) continue;
    gluTessBeginContour(tess.get());
    for (const TPoint3Dd& p : contour) {
      state.vertices.push_back({p.X, p.Y, p.Z});
      // The same address serves twice: as the coordinates GLU reads and as the data it later hands
      // to TessVertex.
      gluTessVertex(tess.get(), state.vertices.back().data(), state.vertices.back().data());
    }
    gluTessEndContour(tess.get());
  }
  // Output callbacks can run as late as this call, so the state and its vertices must still be
  // alive here.
  gluTessEndPolygon(tess.get());
  tess.reset();
  // GLU's frames have left the stack and the tessellator is freed, so the caller's exception can
  // go on.
  if (state.error) std::rethrow_exception(state.error);
}
