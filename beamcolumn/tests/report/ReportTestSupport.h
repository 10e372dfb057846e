#pragma once
// Report blocks drawn onto a recording device of 96 pixels per inch in
// Liberation Sans of 20 pixels: tests read each line's text, position,
// font and colour, never pixels.
#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "../../graphics/tests/RecordingPaintDevice.h"
#include "ReportTextPrimitives.h"
#include "VeskCompSystemData.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace report_test {

// One drawn line: the runs of one baseline joined.
struct DrawnLine {
  int x = 0;     // of the first run
  int y = 0;     // baseline
  int right = 0; // end of the last run
  QString text;
  QColor colour;  // of the first run
  bool bold = false, underline = false;
};

inline constexpr TColor kRecRed = 0x0000FF;

class ReportTest : public ::testing::Test {
 protected:
  RecordingPaintDevice device{96};
  QPainter painter;
  TVeskCanvas canvas;
  TReportCursor rc{canvas};
  VeskSystemDataClass settings{nullptr};

  void SetUp() override {
    ASSERT_TRUE(geometry_test::GuiApplication());
    ASSERT_TRUE(painter.begin(&device));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(20);
    canvas.setFont(f);
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    canvas.Attach(&painter);
    rc.rect.Create(50, 100, 50, 100);
    // Stress ratios with 2 decimals throughout.
    settings.stressRatioRound()->setSignficantDigits1(2);
    settings.stressRatioRound()->setSignficantDigits2(2);
  }
  void TearDown() override {
    canvas.Detach();
    painter.end();
  }
  VeskCompSystemDataSaveDataType& comp() { return settings.compSystemData()->compData; }
  void Printing(bool colour) {
    settings.systemData.PrintToPrinter = true;
    settings.systemData.PrintColor = colour;
  }
  int Width(const QString& text) const {
    return int(std::nearbyint(QFontMetricsF(canvas.font(), &device).horizontalAdvance(text)));
  }
  // The recorded runs grouped by baseline (raised and lowered runs too),
  // lines in the order first drawn, runs left to right; a run drawn again
  // over itself (an underlined repeat) counts once.
  std::vector<DrawnLine> Lines() const {
    std::vector<std::vector<const RecordingPaintEngine::Text*>> groups;
    std::vector<int> baselines;
    for (const auto& r : device.engine.texts) {
      const int y = int(r.baseline.y());
      size_t g = 0;
      while (g < baselines.size() && std::abs(baselines[g] - y) > 9) ++g;
      if (g == baselines.size()) {
        baselines.push_back(y);
        groups.emplace_back();
      }
      groups[g].push_back(&r);
    }
    std::vector<DrawnLine> lines;
    for (size_t g = 0; g < groups.size(); ++g) {
      auto& runs = groups[g];
      std::stable_sort(runs.begin(), runs.end(),
                       [](const auto* a, const auto* b) { return a->baseline.x() < b->baseline.x(); });
      DrawnLine line;
      line.y = baselines[g];
      line.x = int(runs.front()->baseline.x());
      line.colour = runs.front()->colour;
      line.bold = runs.front()->font.bold();
      line.underline = runs.front()->font.underline();
      for (size_t i = 0; i < runs.size(); ++i) {
        bool repeat = false;
        for (size_t j = 0; j < i; ++j)
          repeat = repeat || (runs[j]->text == runs[i]->text && runs[j]->baseline.x() == runs[i]->baseline.x());
        if (repeat) continue;
        line.text += runs[i]->text;
        line.right = std::max(line.right, int(runs[i]->baseline.x() +
                                              QFontMetricsF(runs[i]->font, &device).horizontalAdvance(runs[i]->text)));
      }
      lines.push_back(line);
    }
    return lines;
  }
  std::vector<QString> Texts() const {
    std::vector<QString> out;
    for (const auto& l : Lines()) out.push_back(l.text);
    return out;
  }
  const DrawnLine* LineWith(const QString& part) const {
    static thread_local std::vector<DrawnLine> kept;
    kept = Lines();
    for (const auto& l : kept)
      if (l.text.contains(part)) return &l;
    return nullptr;
  }
};

inline QColor AsQColor(TColor c) { return TColorToQColor(c); }

// A second recording canvas in the report canvas's font: the measuring pass
// of a block draws there.
struct MeasuringCanvas {
  explicit MeasuringCanvas(const QFont& font) {
    painter.begin(&device);
    canvas.setFont(font);
    canvas.setBrush(TVeskBrush{clWhite, bsClear});
    canvas.Attach(&painter);
  }
  ~MeasuringCanvas() {
    canvas.Detach();
    painter.end();
  }
  MeasuringCanvas(const MeasuringCanvas&) = delete;
  MeasuringCanvas& operator=(const MeasuringCanvas&) = delete;
  RecordingPaintDevice device{96};
  QPainter painter;
  TVeskCanvas canvas;
};

// The measuring pass drew the texts of the drawing pass at the same baselines.
inline void ExpectSameDrawnTexts(const RecordingPaintDevice& measured, const RecordingPaintDevice& drawn) {
  ASSERT_EQ(measured.engine.texts.size(), drawn.engine.texts.size());
  for (size_t i = 0; i < drawn.engine.texts.size(); ++i) {
    EXPECT_EQ(measured.engine.texts[i].text, drawn.engine.texts[i].text);
    EXPECT_EQ(measured.engine.texts[i].baseline, drawn.engine.texts[i].baseline);
  }
}

}  // namespace report_test
