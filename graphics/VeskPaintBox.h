#pragma once
#include "VeskColor.h"
#include "VeskSettingsEnums.h"  // TPenStyle, TBrushStyle
// The 2D drawing surface of every module. Owners draw in world millimetres
// with y upward; the box maps a chosen world rectangle plus margins onto its
// pixels with equal scales on both axes unless told otherwise. It draws over
// a QPainter on any paint device: a widget's paint event on screen, a QImage,
// or a page rectangle of a printer or PDF writer. It keeps numbered lists of
// clickable pixel shapes so that a click becomes the identifier of the shape
// hit and the number of its list.
//
// The widget that hosts the box on screen forwards its paint, size, mouse and
// timer events to the plain methods here and implements TVeskPaintBoxHost.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "VeskGeometryTypes.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

class QColor;
class QPainter;
class QPaintDevice;

// ---------------------------------------------------------------------------
// Pens, brushes and the canvas.

// The Qt pattern of a brush style; hatched brushes draw their lines in the
// brush colour over what is there.
Qt::BrushStyle ToQtBrushStyle(TBrushStyle style);

enum TPenMode : std::uint8_t { pmCopy, pmNot };
enum TBorderStyle : std::uint8_t { bsNone, bsSingle };

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0xF0F0F0;


// Name of a pen style as the CAD line types are named: "psSolid", "psDash", ...
QString PenStyleName(TPenStyle style);

struct TVeskPen {
  TColor Color = clBlack;
  std::int32_t Width = 1;  // pixels; 0 draws one device pixel whatever the scale
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

struct TVeskBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

// A pen position, a pen, a brush and a font over a QPainter: either one the
// caller keeps active (Attach) or one of its own on a paint device, begun on
// the first drawing and ended by Release.
class TVeskCanvas {
 public:
  TVeskCanvas();
  ~TVeskCanvas();
  TVeskCanvas(const TVeskCanvas&) = delete;
  TVeskCanvas& operator=(const TVeskCanvas&) = delete;

  void Attach(QPainter* painter);
  void Detach();
  void SetDevice(QPaintDevice* device);
  void Release();
  // The painter drawn through; none when the canvas has nothing to draw on.
  QPainter* painter();
  QPaintDevice* device() const;
  // Whether its own painter has begun on the device (something may be drawn).
  bool painting() const { return p_OwnPainter != nullptr; }

  const TVeskPen& pen() const { return p_Pen; }
  void setPen(const TVeskPen& pen);
  const TVeskBrush& brush() const { return p_Brush; }
  void setBrush(const TVeskBrush& brush);
  const QFont& font() const { return p_Font; }
  void setFont(const QFont& font);
  TColor fontColor() const { return p_FontColor; }
  void setFontColor(TColor color) { p_FontColor = color; }

  // Logical resolution of the device; 96 without one. A canvas drawn through a
  // scaling transform states the resolution of its own units instead.
  int pixelsPerInch() const;
  void setPixelsPerInch(int value) { p_PixelsPerInch = value; }
  // The font's character height in pixels at that resolution, negative as
  // font heights are given.
  int fontHeight() const;

  TPoint penPos() const { return p_PenPos; }
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // Filled with the brush and outlined with the pen; the right and bottom
  // edges lie just inside (x2, y2).
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Polygon(const TPointArray& points);
  void Polyline(const TPointArray& points);
  // Top-left at (x, y), on a patch of the brush colour unless the brush is clear.
  void TextOut(int x, int y, const QString& text);
  int TextWidth(const QString& text) const;
  int TextHeight(const QString& text) const;

  // Clip rectangles in pixels of the canvas (before any transform).
  void SetClipRect(const TRect& rect);
  void ClearClip();

 private:
  void Apply();
  void ApplyPen();
  void ApplyBrush();
  QPainter* p_Painter = nullptr;  // attached, never owned
  std::unique_ptr<QPainter> p_OwnPainter;
  QPaintDevice* p_Device = nullptr;
  TVeskPen p_Pen;
  TVeskBrush p_Brush;
  QFont p_Font;
  TColor p_FontColor = clBlack;
  TPoint p_PenPos;
  int p_PixelsPerInch = 0;  // 0: the device's
};

// ---------------------------------------------------------------------------
// Click shapes and lists.

class ClickClass : public TObject {
 public:
  std::int32_t ID = 0;
  virtual bool Clicked(int xx, int yy) const = 0;
};

// A polygon of pixel points, hit by the even-odd rule.
class ClickPolyClass : public ClickClass {
 public:
  explicit ClickPolyClass(const TPointArray& points);
  ClickPolyClass(const TPointArray& points, std::int32_t IDd);
  bool Clicked(int xx, int yy) const override;
  int pointCount() const { return int(pts.size()); }
  TPointArray pts;
};

// Owns its shapes.
class ClickListClass : public TObject, public ObjectListClass {
 public:
  ClickListClass();
  ClickClass* GetClick(int i) const;
  // Position of the shape hit, searching from the last shape added; 0 for none.
  int clicked(int x, int y) const;
  std::int32_t clickedID(int index) const;
};

// ---------------------------------------------------------------------------
// The drawing surface.

enum InputStateType : std::uint8_t { _searchMode, _zoomWindowMode, _selectAreaMode };
enum DraggingStateType : std::uint8_t { _NotDragging, _StartDragging, _Dragging };

struct TZoomInfo {
  double scale = 1.0;
  std::int32_t shiftX = 0;
  std::int32_t shiftY = 0;
};

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };
using TShiftState = std::uint8_t;
inline constexpr TShiftState ssShift = 0x01;
inline constexpr TShiftState ssAlt = 0x02;
inline constexpr TShiftState ssCtrl = 0x04;
inline constexpr TShiftState ssLeft = 0x08;
inline constexpr TShiftState ssRight = 0x10;
inline constexpr TShiftState ssMiddle = 0x20;
inline constexpr TShiftState ssDouble = 0x40;

inline constexpr int crDefault = 0;
inline constexpr int crZoomWindow = 150;  // registered by the application

class TVeskPaintBox;
using TNotifyEvent = std::function<void(TVeskPaintBox* sender)>;
using TClickedEvent = std::function<void(TVeskPaintBox* sender, TMouseButton button, TShiftState shift,
                                         int listIndex, int clickThing, int x, int y)>;
using TNothingClickedEvent = std::function<void(TVeskPaintBox* sender, TMouseButton button, TShiftState shift)>;
using TMouseEvent =
    std::function<void(TVeskPaintBox* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TVeskPaintBox* sender, TShiftState shift, int x, int y)>;

// What the box asks of the widget that shows it.
class TVeskPaintBoxHost {
 public:
  virtual ~TVeskPaintBoxHost() = default;
  virtual void Invalidate() = 0;
  virtual void SetCursor(int cursor) = 0;
  // Run OnTimedZoom every millisecond while enabled.
  virtual void SetZoomTimerEnabled(bool enabled) = 0;
};

class TVeskPaintBox {
 public:
  TVeskPaintBox();
  ~TVeskPaintBox();
  TVeskPaintBox(const TVeskPaintBox&) = delete;
  TVeskPaintBox& operator=(const TVeskPaintBox&) = delete;

  void setHost(TVeskPaintBoxHost* host) { p_Host = host; }

  // ---- size and place ----
  int width() const { return p_Width; }
  int height() const { return p_Height; }
  // Places the box on a pixel rectangle (left, top, width, height); a new
  // size runs Resize.
  void SetBoundsFromRect(const TRect& rect);
  void SetBounds(int left, int top, int width, int height);
  // The widget calls this after its size changed.
  void Resize(int newWidth, int newHeight);
  // Paints on the painter of a paint event (the control canvas): background
  // and border for bsSingle, then OnPaint.
  void Paint(QPainter& painter);
  // Draws the same picture into a rectangle (logical units of the painter)
  // of a printer, PDF or image page.
  void Print(QPainter& printerPainter, const QRect& rect);

  // ---- canvases ----
  // The printer canvas while printing, else the bitmap's when double
  // buffering, else the control's.
  TVeskCanvas& canvas();
  TVeskCanvas& baseCanvas() { return p_BaseCanvas; }
  const QImage& bitmap() const { return p_Bitmap; }
  bool printing() const { return p_Printing; }

  // ---- drawing in world coordinates ----
  void DMoveTo(double x, double y);
  void DLineTo(double x, double y);
  void DTextOut(double x, double y, const QString& text);
  void DDrawLine(double x1, double y1, double x2, double y2);
  void DRectangle(double x1, double y1, double x2, double y2);
  void DRectangleS(double x1, double y1, double x2, double y2);
  void DEllipse(double x1, double y1, double x2, double y2);
  void DPolygon(const QList<TPointF>& points);
  void DPolyline(const QList<TPointF>& points);
  double DTextWidth(const QString& text);

  // ---- mapping ----
  TPoint WorldToCanvas(double x, double y) const;
  std::int32_t WorldToCanvasX(double x) const;
  QPointF CanvasToWorld(double x, double y) const;
  double CanvasToWorldDistanceX(double x) const;
  double CanvasToWorldDistanceY(double y) const;
  double xscale() const { return p_XScale; }
  double yscale() const { return p_YScale; }
  double hShift() const { return p_HShift; }
  double vShift() const { return p_VShift; }

  void Clear(bool all);
  void DrawBorder();
  // Copies the bitmap onto the control canvas when double buffering.
  void UpdateScreen();

  // ---- properties ----
  const TVeskRectF& worldRect() const { return p_WorldRect; }
  void setWorldRect(const TVeskRectF& rect);
  const TVeskRectF& actualWorld() const { return p_ActualWorld; }
  const TVeskRectF& actualRect() const { return p_ActualRect; }
  const TVeskRectF& selectedRect() const { return p_SelectedRect; }
  const TZoomInfo& zoom() const { return p_Zoom; }
  void setZoom(const TZoomInfo& zoom);
  bool scaleToSize() const { return p_ScaleToSize; }
  void setScaleToSize(bool value);
  const TRect& scaleRect() const { return p_ScaleRect; }
  // Used by the next rescale when scaleToSize is off.
  void setScaleRect(const TRect& rect) { p_ScaleRect = rect; }
  bool independentAxes() const { return p_IndependentAxes; }
  void setIndependentAxes(bool value);
  VAlignementTypeSet VAlignement() const { return p_VAlignement; }
  void setVAlignement(VAlignementTypeSet value);
  HAlignementTypeSet HAlignement() const { return p_HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  bool applyMargine() const { return p_ApplyMargine; }
  void setApplyMargine(bool value) { p_ApplyMargine = value; }
  const TVeskRectF& userMargine() const { return p_UserMargine; }
  void setUserMargine(const TVeskRectF& margins);
  const TVeskRectF& margineRect() const { return p_MargineRect; }
  // Margins counted in text lines.
  const TRect& margineSize() const { return p_MargineSize; }
  void setMargineSize(const TRect& size);
  TBorderStyle borderStyle() const { return p_BorderStyle; }
  void setBorderStyle(TBorderStyle value);
  int borderWidth() const { return p_BorderWidth; }
  void setBorderWidth(int value) { p_BorderWidth = value; }
  bool doubleBuffer() const { return p_DoubleBuffer; }
  void setDoubleBuffer(bool value);
  double zoomLimit() const { return p_ZoomLimit; }
  void setZoomLimit(double value) { p_ZoomLimit = value; }
  double zoomFactor() const { return p_ZoomFactor; }
  void setZoomFactor(double value) { p_ZoomFactor = value; }
  double zoomScale() const { return p_ZoomScale; }
  void ResetZoomScale() { p_ZoomScale = 1.0; }
  double DPenWidth() const { return p_DPenWidth; }
  // Millimetres; the pen gets Round(value x pixels per inch / 25.4), at least 1.
  void setDPenWidth(double value);
  TPenStyle DPenStyle() { return canvas().pen().Style; }
  void setDPenStyle(TPenStyle style);
  const QFont& Font() const { return p_Font; }
  void setFont(const QFont& font);
  TColor color() const { return p_Color; }
  void setColor(TColor value) { p_Color = value; }
  int cursor() const { return p_Cursor; }

  // A world rectangle the box can map: not too small on an axis (both axes
  // with independentAxes), not too large, and not below zoomLimit.
  bool IsValidWorld(const TVeskRectF& rect) const;
  void Rescale();
  void UpdateMargins();

  // ---- zoom and pan ----
  void ZoomByFactor(double factor, void* sender = nullptr);
  void ZoomInByFactor(void* sender = nullptr);
  void ZoomOutByFactor(void* sender = nullptr);
  void MoveByFactor(double lr, double tb, void* sender = nullptr);
  void MoveLeftByFactor(void* sender = nullptr) { MoveByFactor(-1, 0, sender); }
  void MoveRightByFactor(void* sender = nullptr) { MoveByFactor(1, 0, sender); }
  void MoveTopByFactor(void* sender = nullptr) { MoveByFactor(0, 1, sender); }
  void MoveBottomByFactor(void* sender = nullptr) { MoveByFactor(0, -1, sender); }
  void StartDynamicZoomIn();
  void StartDynamicZoomOut();
  void StartDynamicMoveLeft();
  void StartDynamicMoveRight();
  void StartDynamicMoveTop();
  void StartDynamicMoveBottom();
  void StopDynamicZoom();
  void StopDynamicMove();
  bool zoomTimerEnabled() const { return p_ZoomTimerEnabled; }
  // One tick of the zoom timer: the step, then OnDynamicZoom.
  void OnTimedZoom();
  bool zoomingWindow() const { return p_InputState == _zoomWindowMode || p_InputState == _selectAreaMode; }

  // ---- click lists ----
  void ClickListAdd(int listIndex, std::unique_ptr<ClickClass> click);
  void ClickListClear();
  std::int32_t ClickedID(int listIndex, int clickThing) const;
  int numberOfClickLists() const { return p_ClickLists.count(); }
  ClickListClass* GetClickList(int listIndex) const;

  // ---- input ----
  InputStateType state() const { return p_InputState; }
  void setState(InputStateType value);
  DraggingStateType dragging() const { return p_Dragging; }
  // The pixel corners of the rubber band.
  TPoint dragP1() const { return p_DragP1; }
  TPoint dragP2() const { return p_DragP2; }
  // The second press of a double click arrives as MouseDown with ssDouble,
  // followed by DblClick.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove(TShiftState shift, int x, int y);
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  void DblClick();
  // The rubber band: a rectangle between the corners in the inverting pen mode.
  void DrawRubberBand(TVeskCanvas& onCanvas);

  // ---- events ----
  TNotifyEvent OnPaint;
  TNotifyEvent OnDynamicZoom;
  TNotifyEvent OnZoomFull;  // settable, never raised
  TNotifyEvent OnStateChanged;
  TNotifyEvent OnDblClick;
  TMouseEvent OnWindowZoomed;
  TClickedEvent OnClicked;
  TNothingClickedEvent OnNothingClicked;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

 private:
  void Invalidate();
  void WidenActualRect(double x, double y);
  void SetMargineRect(const TVeskRectF& rect);
  void SetZoomTimer(bool enabled);
  void ClickTest(TMouseButton button, TShiftState shift, int x, int y);
  double LineHeightWorld();
  TVeskRectF EffectiveMargins() const;

  TVeskPaintBoxHost* p_Host = nullptr;
  int p_Left = 0;
  int p_Top = 0;
  int p_Width = 105;
  int p_Height = 105;
  int p_OldWidth = 0;
  int p_OldHeight = 0;
  TColor p_Color = clBtnFace;
  QFont p_Font;
  int p_Cursor = crDefault;

  InputStateType p_InputState = _searchMode;
  DraggingStateType p_Dragging = _NotDragging;
  TPoint p_DragP1;
  TPoint p_DragP2;
  bool p_OldBufferState = false;
  double p_ZoomLimit = 0;
  std::function<void()> calledOnTimer;
  TZoomInfo p_Zoom;
  TRect p_ScaleRect;
  TVeskRectF p_WorldRect{0, 0, 1, 1};
  TVeskRectF p_ActualWorld;
  TBorderStyle p_BorderStyle = bsNone;
  int p_BorderWidth = 1;
  bool p_IndependentAxes = false;
  bool p_DoubleBuffer = false;
  bool p_ScaleToSize = true;
  TVeskRectF p_ActualRect;
  TVeskRectF p_SelectedRect;
  double p_HShift = 0;
  double p_VShift = 0;
  double p_XScale = 1;
  double p_YScale = -1;
  bool p_ApplyMargine = false;
  TVeskRectF p_MargineRect;
  TVeskRectF p_UserMargine;
  TRect p_MargineSize{2, 2, 2, 2};
  VAlignementTypeSet p_VAlignement = va_Center;
  HAlignementTypeSet p_HAlignement = ha_Center;
  bool p_Printing = false;
  double p_ZoomFactor = 1.0;
  double p_ZoomScale = 1.0;
  bool p_ZoomTimerEnabled = false;
  float p_MinWidth = 1e-30f;
  float p_MinHeight = 1e-30f;
  float p_MaxWidth = 1e30f;
  float p_MaxHeight = 1e30f;
  bool p_IgnoreMouse = false;
  double p_DPenWidth = 0;
  ObjectListClass p_ClickLists{true};

  QImage p_Bitmap;
  TVeskCanvas p_BaseCanvas;
  TVeskCanvas p_BitmapCanvas;
  TVeskCanvas p_PrinterCanvas;
};
