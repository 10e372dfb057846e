#pragma once
// One paint or print pass on one surface: a QPainter with a world transform
// and a stack of 21 saved transforms. Scene units are points; whoever draws
// a page sets the transform that maps them to the device first.
#include <QPainter>
#include <QStringList>
#include <QTransform>
#include <array>
#include <memory>

#include "VeskGeometryTypes.h"
#include "ZuviVeduvImage.h"

class ZuviVeduvMatrix32Class;
class ZuviVeduvPenClass;
class ZuviVeduvFontClass;
class ZuviVeduvBrushClass;

class ZuviVeduvDeviceContextClass {
 public:
  static constexpr int kStackSize = 21;
  // Draws on the device; without one it only measures.
  explicit ZuviVeduvDeviceContextClass(QPaintDevice* device);
  // Draws through a painter already open on its device (a printer's page,
  // where a second painter may not begin); its state is restored at the end
  // and its transform is the starting one.
  explicit ZuviVeduvDeviceContextClass(QPainter& painter);
  virtual ~ZuviVeduvDeviceContextClass();
  ZuviVeduvDeviceContextClass(const ZuviVeduvDeviceContextClass&) = delete;
  ZuviVeduvDeviceContextClass& operator=(const ZuviVeduvDeviceContextClass&) = delete;

  virtual void SetPixelUnit(bool pixel) { p_PixelUnit = pixel; }
  // Pushes beyond the stack's 21 entries and pops of an empty stack are
  // ignored rather than corrupting memory.
  virtual void PushTransform();
  virtual void PopTransform();
  virtual void ResetTransform();
  virtual void Translate(double x, double y);
  virtual void Rotate(double angleRadians);
  virtual void Scale(double x, double y);
  virtual void MultiplyTransform(const ZuviVeduvMatrix32Class& matrix);
  virtual void MeasureString(ZEZRect& box, const QStringList& text, double x, double y, double width,
                             double height, const ZuviVeduvFontClass& font,
                             const ZuviVeduvStringFormatClass* format);
  virtual void MeasureString(ZEZRect& box, const QString& text, double x, double y, double width, double height,
                             const ZuviVeduvFontClass& font, const ZuviVeduvStringFormatClass* format);
  virtual void DrawArc(double x, double y, double width, double height, double startAngle, double sweepAngle,
                       const ZuviVeduvPenClass& pen);
  virtual void DrawLine(double x1, double y1, double x2, double y2, const ZuviVeduvPenClass& pen);
  virtual void DrawRoundRectangle(double x, double y, double width, double height, double radius,
                                  const ZuviVeduvPenClass& pen);
  virtual void DrawRectangle(double x, double y, double width, double height, const ZuviVeduvPenClass& pen);
  virtual void FillRectangle(double x, double y, double width, double height, const ZuviVeduvBrushClass& brush);
  virtual void DrawString(const QString& text, double x, double y, double width, double height,
                          const ZuviVeduvFontClass& font, const ZuviVeduvBrushClass& brush,
                          const ZuviVeduvStringFormatClass* format);
  virtual void DrawStringList(const QStringList& text, double x, double y, double width, double height,
                              const ZuviVeduvFontClass& font, const ZuviVeduvBrushClass& brush,
                              const ZuviVeduvStringFormatClass* format);
  virtual void DrawImage(double x, double y, const ZuviVeduvImageClass& image);
  virtual void DrawImage(double x, double y, double width, double height, const ZuviVeduvImageClass& image);

  // Cuts what is drawn to the rectangle, in the scene units of the moment,
  // until ClearClip; a context that only measures has nothing to cut.
  void ClipTo(double x, double y, double width, double height);
  void ClearClip();

  const QTransform& worldTransform() const { return p_World; }
  int stackDepth() const { return p_StackPtr + 1; }
  QPainter* painter() const { return p_Painter; }

 private:
  void Apply();
  QRectF LayoutRect(double x, double y, double width, double height) const;
  std::unique_ptr<QPainter> p_OwnPainter;
  QPainter* p_Painter = nullptr;
  bool p_Borrowed = false;
  QTransform p_World;
  int p_StackPtr = -1;
  std::array<QTransform, kStackSize> p_TransformStack;
  ZuviVeduvStringFormatClass p_DefaultStringFormat;
  bool p_PixelUnit = true;
  bool p_Clipped = false;
};
