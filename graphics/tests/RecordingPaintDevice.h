#pragma once
// A paint device of a chosen resolution that records what a QPainter draws
// on it: each text run with its position, font, transform and colour, and
// the lines and rectangles. Tests of text layout read exact positions from it.
#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include <climits>
#include <vector>

class RecordingPaintEngine : public QPaintEngine {
 public:
  struct Text {
    QPointF baseline;
    QString text;
    QFont font;
    QTransform transform;
    QColor colour;  // of the pen the run was drawn with
  };
  struct Line {
    QLineF line;
    QColor colour;
    qreal width = 0;
  };
  std::vector<Text> texts;
  std::vector<Line> lines;
  std::vector<QRectF> rects;

  RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    texts.push_back(Text{p, item.text(), item.font(), painter()->worldTransform(), painter()->pen().color()});
  }
  void drawLines(const QLineF* l, int n) override {
    for (int i = 0; i < n; ++i) lines.push_back(Line{l[i], painter()->pen().color(), painter()->pen().widthF()});
  }
  void drawLines(const QLine* l, int n) override {
    for (int i = 0; i < n; ++i)
      lines.push_back(Line{QLineF(l[i]), painter()->pen().color(), painter()->pen().widthF()});
  }
  void drawRects(const QRectF* r, int n) override {
    for (int i = 0; i < n; ++i) rects.push_back(r[i]);
  }
  void drawRects(const QRect* r, int n) override {
    for (int i = 0; i < n; ++i) rects.push_back(QRectF(r[i]));
  }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

  void Clear() {
    texts.clear();
    lines.clear();
    rects.clear();
  }
};

class RecordingPaintDevice : public QPaintDevice {
 public:
  explicit RecordingPaintDevice(int dpi, int width = 4000, int height = 4000)
      : p_Dpi(dpi), p_Width(width), p_Height(height) {}
  ~RecordingPaintDevice() override = default;
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingPaintEngine engine;

  // The top of a recorded run: TextOut puts the baseline one ascent below it.
  int TopOf(const RecordingPaintEngine::Text& t) const {
    return int(t.baseline.y()) - QFontMetrics(t.font, this).ascent();
  }

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return p_Width;
      case PdmHeight: return p_Height;
      case PdmWidthMM: return int(p_Width * 25.4 / p_Dpi);
      case PdmHeightMM: return int(p_Height * 25.4 / p_Dpi);
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return p_Dpi;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  int p_Dpi;
  int p_Width;
  int p_Height;
};
