#pragma once
// A member's pictures drawn through a paint box of 1200 x 600 pixels onto a
// recording device: tests read the texts and the coloured lines drawn,
// never pixels.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <functional>

#include "../../../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "../../../../graphics/tests/RecordingPaintDevice.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace member_picture_test {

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
  bool DrewNothing() const { return device.engine.texts.empty() && device.engine.lines.empty(); }

  bool p_App;
  RecordingPaintDevice device{96, 1200, 600};
  TVeskPaintBox box;
};

}  // namespace member_picture_test
