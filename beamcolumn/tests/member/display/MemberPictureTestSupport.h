#pragma once
// A member's pictures drawn through a paint box of 1200 x 600 pixels onto a
// recording device: tests read the texts and the coloured lines drawn,
// never pixels.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <functional>

#include "../../../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "../../../../graphics/tests/RecordingPaintDevice.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace member_picture_test {

// Whether a line runs through or into the box.
inline bool Crosses(const QLineF& line, const QRectF& box) {
  if (box.contains(line.p1()) || box.contains(line.p2())) return true;
  const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
  for (int i = 0; i < 4; ++i)
    if (line.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection) return true;
  return false;
}

// One paint of the box as a 1200 x 600 picture on white.
inline QImage PaintedImage(TVeskPaintBox& box, const std::function<void(TVeskPaintBox&)>& draw) {
  QImage image(1200, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  box.OnPaint = [&](TVeskPaintBox* b) { draw(*b); };
  QPainter painter(&image);
  box.Print(painter, QRect(0, 0, 1200, 600));
  painter.end();
  return image;
}

class Picture {
 public:
  // The application first: the box and its font need it.
  Picture() : p_App(geometry_test::GuiApplication() != nullptr) {
    box.SetBounds(0, 0, 1200, 600);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(12);
    box.setFont(f);
  }
  // The world shown, then one paint of draw.
  void Paint(const TVeskRectF& world, const std::function<void(TVeskPaintBox&)>& draw) {
    device.engine.Clear();
    box.setWorldRect(world);
    box.OnPaint = [&](TVeskPaintBox* b) { draw(*b); };
    QPainter painter(&device);
    box.Print(painter, QRect(0, 0, 1200, 600));
    painter.end();
    p_Draw = draw;
  }
  // With ZURI_SCREENSHOT_DIR naming a folder, the last paint again as a PNG
  // there for a person to look at.
  void SaveReviewShot(const char* name) {
    const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
    if (dir.isEmpty() || !p_Draw) return;
    const QImage image = PaintedImage(box, p_Draw);
    QDir().mkpath(dir);
    image.save(QDir(dir).filePath(QLatin1String(name) + QStringLiteral(".png")));
  }
  QStringList Texts() const {
    QStringList out;
    for (const auto& t : device.engine.texts) out << t.text;
    return out;
  }
  bool HasText(const QString& text) const { return Texts().contains(text); }
  bool AnyTextContains(const QString& part) const {
    const QStringList all = Texts();
    return std::any_of(all.begin(), all.end(), [&](const QString& t) { return t.contains(part); });
  }
  int LinesOfColour(const QColor& colour) const {
    return int(std::count_if(device.engine.lines.begin(), device.engine.lines.end(),
                             [&](const RecordingPaintEngine::Line& l) { return l.colour == colour; }));
  }
  // The box a recorded text covers on the page.
  QRectF TextRect(const RecordingPaintEngine::Text& t) const {
    const QFontMetricsF metrics(t.font, &device);
    const QRectF local(t.baseline.x(), t.baseline.y() - metrics.ascent(), metrics.horizontalAdvance(t.text),
                       metrics.height());
    return t.transform.mapRect(local);
  }
  bool DrewNothing() const { return device.engine.texts.empty() && device.engine.lines.empty(); }

  bool p_App;
  RecordingPaintDevice device{96, 1200, 600};
  TVeskPaintBox box;
  std::function<void(TVeskPaintBox&)> p_Draw;
};

}  // namespace member_picture_test
