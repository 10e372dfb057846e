#pragma once
// The 3D view: camera, lights, projection, mouse-driven spin, pan, move and
// zoom, selection-buffer picking, camera fitting, and the drawing aids owners
// use while they put their model into the view (facing texts, textures,
// boxes, picture capture).
//
// The view owns no window and no context. It draws into whatever OpenGL
// context is current (a compatibility context, for display lists, lights and
// GL_SELECT); the hosting widget makes its context current through
// OnMakeCurrent, forwards paint, resize, mouse and timer events to the plain
// methods below, swaps buffers, and turns the cursor numbers into cursors.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskOpenGLInterface.h"

class QOpenGLFunctions_2_1;
class TVeskOpenGL;

enum MoveModeType { mNone = 0, mSpin = 1, mInOut = 2, mZoomInOut = 3 };
enum ProjectionType { pPerspective = 0, pOrthographic = 1 };
enum MinFilterType {
  fNearest,
  fLinear,
  fNearestMipmapNearest,
  fLinearMipmapNearest,
  fNearestMipmapLinear,
  fLinearMipmapLinear
};
enum MagFilterType { ffNearest, ffLinear };

// The GL enumerators of the two filter settings.
std::uint32_t GLMinFilter(MinFilterType filter);
std::uint32_t GLMagFilter(MagFilterType filter);

// Render modes handed to OnMakeModel.
inline constexpr int VeskGLRender = 0x1C00;  // GL_RENDER
inline constexpr int VeskGLSelect = 0x1C02;  // GL_SELECT

// Cursor numbers of the view; the widget maps them to cursor images.
inline constexpr int crVeskDefault = 0;
inline constexpr int crVeskHandMove = 15;
inline constexpr int crVeskRotate3D = 16;
inline constexpr int crVeskMove = 17;
inline constexpr int crVeskInOut = 18;
inline constexpr int crVeskFly = 19;
inline constexpr int crVeskZoomInOut = 20;
// "HAND_MOVE", "ROTATE_3D", "MOVE", "IN_OUT", "FLY", "ZOOM_INOUT" for 15..20,
// empty for any other number.
QString VeskCursorResourceName(int cursor);

// First display list of the glyphs of the facing texts: glyph c is list
// VeskGlyphListBase + c.
inline constexpr std::uint32_t VeskGlyphListBase = 1000;

using TMakeModelEvent = std::function<void(int mode, int& listStart, int& numberOfLists)>;
using TSelectEvent = std::function<void(Qt::KeyboardModifiers shift, int selectedObject)>;
using TClickXYEvent = std::function<void(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;
using TSetupCameraEvent = std::function<void()>;
using TVeskMouseEvent =
    std::function<void(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y)>;

// A homogeneous point of four singles.
class GLPointClass {
 public:
  float x() const { return point[0]; }
  float y() const { return point[1]; }
  float z() const { return point[2]; }
  float w() const { return point[3]; }
  // Each setter ignores a change below 1e-6 and otherwise fires OnChange.
  void setX(float value) { SetCoordinate(0, value); }
  void setY(float value) { SetCoordinate(1, value); }
  void setZ(float value) { SetCoordinate(2, value); }
  void setW(float value) { SetCoordinate(3, value); }
  TPoint3D AsPoint3D() const { return TPoint3D{point[0], point[1], point[2]}; }
  void SetPoint3D(const TPoint3D& p);

  std::array<float, 4> point{0.0f, 0.0f, 0.0f, 0.0f};
  std::function<void()> OnChange;

 private:
  void SetCoordinate(int index, float value);
};

// Red, green, blue and alpha, each 1 at creation.
class GLColourClass {
 public:
  float Red() const { return rgba[0]; }
  float Green() const { return rgba[1]; }
  float Blue() const { return rgba[2]; }
  float Alpha() const { return rgba[3]; }
  void setRed(float v) { rgba[0] = v; }
  void setGreen(float v) { rgba[1] = v; }
  void setBlue(float v) { rgba[2] = v; }
  void setAlpha(float v) { rgba[3] = v; }
  void Set(float r, float g, float b, float a) { rgba = {r, g, b, a}; }

  std::array<float, 4> rgba{1.0f, 1.0f, 1.0f, 1.0f};
};

class GLSpotLightClass {
 public:
  GLSpotLightClass();
  GLPointClass Direction;  // (0, 0, -1), w 0
  float Exponent = 0.0f;
  float Cutoff = 180.0f;  // degrees
  float ConstantAttenuation = 1.0f;
  float LinearAttenuation = 0.0f;
  float QuadraticAttenuation = 0.0f;
};

class GLOneLightClass {
 public:
  GLOneLightClass(TVeskOpenGL* parent, std::uint32_t lightNumber);
  // Puts the light into the current context (disables it when off).
  void Setup(QOpenGLFunctions_2_1& gl);

  TVeskOpenGL* parent;  // not owned
  std::uint32_t lightNumber;  // GL_LIGHT0 + i
  bool IsOn = false;
  bool IsPointLight = false;
  bool IsSpotLight = false;
  GLPointClass Position;  // (0, 10, 0), w 0
  GLColourClass Ambient, Diffuse, Specular;
  GLSpotLightClass SpotLight;
  bool doFlare = false;  // no effect on drawing
  bool visible = true;  // no effect on drawing
};

class GLLightsClass {
 public:
  explicit GLLightsClass(TVeskOpenGL* parent);
  GLOneLightClass& EyeLight() { return *p_lights[0]; }
  // Light i of 0..7; Light(0) is the eye light.
  GLOneLightClass& Light(int i) { return *p_lights.at(static_cast<std::size_t>(i)); }
  // The light for GL_LIGHT0 .. GL_LIGHT7; none for any other enumerator.
  GLOneLightClass* GetIt(std::uint32_t index);

 private:
  std::array<std::unique_ptr<GLOneLightClass>, 8> p_lights;
};

class GLCameraClass {
 public:
  explicit GLCameraClass(TVeskOpenGL* openGL);
  // Eye (45, 10, 45), view point at the origin, view angle 30, upright.
  void Reset();

  double ViewAngle() const { return p_viewAngle; }
  void setViewAngle(double value);
  MoveModeType MoveMode() const { return p_moveMode; }
  // Stops the drag timer and shows the mode's cursor.
  void setMoveMode(MoveModeType value);
  // |Eye - ViewPoint|.
  double Distance() const;
  // Moves the eye along its line to the view point; nothing when the eye is on
  // the view point (no direction to move along).
  void setDistance(double value);
  // Fires OnChange and invalidates the view.
  void Changed();

  TVeskOpenGL* openGL;  // not owned
  bool UpsideDown = false;
  GLPointClass Eye;
  GLPointClass ViewPoint;
  double FlyingSpeed = 0.1;
  int TimerInterval = 10;
  double MinViewDistance = 0.1;
  double MaxViewDistance = 1000.0;
  ProjectionType Projection = pPerspective;
  std::function<void()> OnChange;

 private:
  double p_viewAngle = 30.0;
  MoveModeType p_moveMode = mNone;
};

// Azimuth atan2(z, x), elevation atan2(y, |(x, z)|) and radius, in radians.
TPoint3D CartesianToSpherical(const TPoint3D& v);
// (r cos el cos az, r sin el, r cos el sin az).
TPoint3D SphericalToCartesian(const TPoint3D& s);

class TVeskOpenGL : public IVeskOpenGL {
 public:
  TVeskOpenGL();
  ~TVeskOpenGL() override;
  TVeskOpenGL(const TVeskOpenGL&) = delete;
  TVeskOpenGL& operator=(const TVeskOpenGL&) = delete;

  // ---- host ----
  // Size of the control in pixels and its vertical dots per inch.
  void Resize(int width, int height);
  int Width() const { return p_width; }
  int Height() const { return p_height; }
  void setDpiY(double dpi) { p_dpiY = dpi; }
  bool Enabled() const { return p_enabled; }
  void setEnabled(bool value) { p_enabled = value; }
  // Makes the host's context current; false makes the pass give up. Without
  // it, the context current at the call is used.
  std::function<bool()> OnMakeCurrent;
  std::function<void()> OnDoneCurrent;
  // The view needs a repaint.
  std::function<void()> OnInvalidate;
  // Drag timer of the in-out and zoom modes.
  std::function<void(int intervalMs)> OnStartTimer;
  std::function<void()> OnStopTimer;
  // The cursor shown over the view, and the cursor of the whole screen.
  std::function<void(int cursor)> OnViewCursor;
  std::function<void(int cursor)> OnScreenCursor;
  int ViewCursor() const { return p_viewCursor; }
  int ScreenCursor() const { return p_screenCursor; }
  void Invalidate();

  // ---- passes ----
  // The render pass; the host swaps buffers afterwards.
  void Paint();
  void SetupViewing();
  // Clears the pan, resets the camera and fits from scratch next time.
  void Reset();
  // The selection name of the nearest object at a pixel; -1 for none.
  int GetObjectAt(int X, int Y);

  // ---- camera fitting ----
  void SetViewingPositionForVolume(const TVeskVolumeF& vol);
  void UpdateViewingPositionForVolume(const TVeskVolumeF& vol, double distance);
  void UpdateViewingPositionToIdentical(const TVeskOpenGL& OpenGL, const TVeskVolumeF& vol);
  double GetDistanceFromEyePoint(const TPoint3D& point) const;
  static TPoint3D Difference(const TPoint3D& a, const TPoint3D& b);
  double GetDotSize() const override;
  double GetRealSizeByPoint(double p) const override;
  // Turns the camera about the view point: azimuth, or elevation when
  // `elevation`; degrees.
  void TurnCamera(double angle, bool elevation);

  // ---- lights ----
  void Lighting();
  void FlatLight();

  // ---- mouse and timer ----
  void MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
  void MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int X, int Y);
  void DoubleClick();
  void TimerTick();
  bool MouseButtonDown() const { return mouseButtonDown; }
  int CursorForMoveMode(MoveModeType mode) const;

  // ---- properties ----
  GLCameraClass& Camera() { return *p_camera; }
  const GLCameraClass& Camera() const { return *p_camera; }
  GLLightsClass& Lights() { return *p_lights; }
  bool HiddenSurfaceRemoval() const { return p_hiddenSurfaceRemoval; }
  void setHiddenSurfaceRemoval(bool v) { p_hiddenSurfaceRemoval = v; }
  bool FlatLighting() const { return p_flatLighting; }
  void setFlatLighting(bool v) { p_flatLighting = v; }
  TColor BackgroundColour() const { return p_backgroundColour; }
  void setBackgroundColour(TColor value) { p_backgroundColour = value & 0x00FFFFFF; }
  bool SelectObjects() const { return p_selectObjects; }
  void setSelectObjects(bool v) { p_selectObjects = v; }
  bool drawSolid() const { return p_drawSolid; }
  int PictureStart() const { return p_pictureStart; }
  void setPictureStart(int v) { p_pictureStart = v; }
  int NumberOfLists() const { return numberOfLists; }
  void setNumberOfLists(int v) { numberOfLists = v; }
  double OrthogonalSize() const { return p_OrthogonalSize; }
  void setOrthogonalSize(double v) { p_OrthogonalSize = v; }
  MinFilterType MinFilter() const { return p_MinFilter; }
  void setMinFilter(MinFilterType v) { p_MinFilter = v; }
  MagFilterType MagFilter() const { return p_MagFilter; }
  void setMagFilter(MagFilterType v) { p_MagFilter = v; }
  bool Initialize() const { return p_Initialize; }
  double PanX() const { return dX; }
  double PanY() const { return dY; }

  TMakeModelEvent OnMakeModel;
  TClickXYEvent OnClickXY;
  TSetupCameraEvent OnSetupCamera;
  TSelectEvent OnSelect;
  TVeskMouseEvent OnMouseDown, OnMouseMove, OnMouseUp;
  // Painted right after this view (not owned).
  TVeskOpenGL* Buddy = nullptr;
  // The selection frame over the view in client pixels (left, top, width,
  // height); when set, a picture capture takes only its rectangle.
  std::function<QRect()> SelectionBevel;

  // ---- drawing aids ----
  double StringWidth(const QString& str) const;
  double StringHeight(const QString& str) const;
  // Builds glyph lists start .. start + count - 1 (codes 0..255) from the font,
  // or from "Arial" when there is none. Needs a current context.
  void MakePartialFont(int start, int count, const QFont* fnt);
  void ClearFontLists();
  // The text centred on the current point, facing the camera.
  void DrawFacingText(const QString& str, const QFont* fnt, double size);
  void DrawFacingText(const QString& str, const QFont& fnt, double size) override { DrawFacingText(str, &fnt, size); }
  void FrontFaceClockwise(bool clockwise) override;
  void ListBase(std::uint32_t base) override;
  // The picture as the bound 2D texture, in place of the one bound last.
  bool BindTexture2D(const QImage& image) override;
  void SetTexturing(bool on) override;
  // Reads a picture into a new, bound 2D texture. False (and an error message)
  // when the file cannot be read; false when no context is current.
  bool LoadTexture(const QString& fileName, std::uint32_t& texture, bool LoadFromRes = false);
  // The picture into a new, bound 2D texture; false without a context.
  bool UploadTexture(const QImage& picture, std::uint32_t& texture);
  void MakeCuboid(double width, double height, double depth);
  void MakeSolidCuboid(double width, double height, double depth);
  // The rendered picture, or the part of it under the selection frame. False
  // (and the bitmap untouched) when no context can be made current or the
  // rectangle is empty.
  bool DumpToBitmap(QImage& bitmap);
  // The rectangle DumpToBitmap captures, in client pixels.
  QRect CaptureRect() const;
  double FontWidth(int code) const { return (code >= 0 && code < 256) ? fontWidth[code] : 0.0; }
  double FontHeight(int code) const { return (code >= 0 && code < 256) ? fontHeight[code] : 0.0; }

  // ---- IVeskOpenGL ----
  void setDrawSolid(bool solid) override;
  bool IsList(std::uint32_t list) override;
  void DeleteList(std::uint32_t list) override;
  void NewList(std::uint32_t list) override;
  void EndList() override;
  void CallList(std::uint32_t list) override;
  void PushMatrix() override;
  void PopMatrix() override;
  void Translate(double x, double y, double z) override;
  void Rotate(double angle, double x, double y, double z) override;
  void Enable(VeskGLCapability capability) override;
  void Disable(VeskGLCapability capability) override;
  void ColorMaterialFrontAmbientAndDiffuse() override;
  void PolygonModeFillFrontAndBack() override;
  void BlendSourceAlpha() override;
  void Color(double red, double green, double blue) override;
  void Color(double red, double green, double blue, double alpha) override;
  void Normal(double x, double y, double z) override;
  void Begin(VeskGLPrimitive primitive) override;
  void End() override;
  void Vertex(double x, double y, double z) override;
  void TexCoord(double s, double t) override;
  void LoadName(std::uint32_t name) override;
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>& begin,
                         const std::function<void(const TPoint3Dd&)>& vertex,
                         const std::function<void()>& end) override;

  // The functions of the current context; none without a compatibility
  // context of at least 2.1.
  static QOpenGLFunctions_2_1* CurrentFunctions();

 private:
  QOpenGLFunctions_2_1* MakeCurrent();
  void DoneCurrent();
  QOpenGLFunctions_2_1* Funcs() const;
  void ApplyDrawSolid(QOpenGLFunctions_2_1& gl);
  void LookAt() const;
  void Projection(QOpenGLFunctions_2_1& gl, int width, int height);
  void CallPictureLists(QOpenGLFunctions_2_1& gl);
  void SetViewCursor(int cursor);
  void SetScreenCursor(int cursor);
  void BuildGlyph(QOpenGLFunctions_2_1& gl, int code, const QFont& font);

  int p_width = 0;
  int p_height = 0;
  double p_dpiY = 96.0;
  bool p_enabled = true;
  int p_viewCursor = crVeskDefault;
  int p_screenCursor = crVeskDefault;
  QOpenGLFunctions_2_1* p_passFunctions = nullptr;  // during a pass
  bool p_picking = false;

  int holdCursor = crVeskDefault;
  bool mouseButtonDown = false;
  bool doubleClick = false;
  int startX = 0, startY = 0, lastX = 0, lastY = 0;
  double dX = 0.0, dY = 0.0;
  int numberOfLists = 1;
  double p_OrthogonalSize = 0.0;
  std::unique_ptr<GLLightsClass> p_lights;
  std::unique_ptr<GLCameraClass> p_camera;
  bool p_hiddenSurfaceRemoval = true;
  bool p_flatLighting = false;
  TColor p_backgroundColour = 0x00FFFFFF;
  bool p_selectObjects = true;
  bool p_drawSolid = false;
  std::uint32_t p_BoundTexture = 0;
  int p_pictureStart = 1;
  bool p_Initialize = true;
  MinFilterType p_MinFilter = fNearest;
  MagFilterType p_MagFilter = ffNearest;
  std::array<double, 256> fontWidth{};
  std::array<double, 256> fontHeight{};
};

// Tessellates contours (each a closed outline) with the GLU tessellator and
// hands the primitives back. `oddWinding` chooses the odd rule, otherwise
// non-zero; a zero normal lets the tessellator find it. The tessellator is
// freed and the first exception of a callback raised again afterwards.
void VeskTessellate(const QList<QList<TPoint3Dd>>& contours, bool oddWinding, const TPoint3Dd& normal,
                    const std::function<void(VeskGLPrimitive)>& begin,
                    const std::function<void(const TPoint3Dd&)>& vertex, const std::function<void()>& end);
