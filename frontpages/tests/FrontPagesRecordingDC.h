#pragma once
// A device context that records where texts are drawn and, when asked,
// measures every text at a fixed height: tests check the layout's formulas,
// not the fonts' metrics.
#include <QString>
#include <vector>

#include "ZuviVeduvDeviceContext.h"

class RecordingDeviceContext : public ZuviVeduvDeviceContextClass {
 public:
  struct Text {
    QString text;
    double x, y;
  };
  explicit RecordingDeviceContext(QPaintDevice* device = nullptr, double fixedHeight = -1)
      : ZuviVeduvDeviceContextClass(device), p_FixedHeight(fixedHeight) {}
  using ZuviVeduvDeviceContextClass::MeasureString;
  void MeasureString(ZEZRect& box, const QString& text, double x, double y, double width, double height,
                     const ZuviVeduvFontClass& font, const ZuviVeduvStringFormatClass* format) override {
    if (p_FixedHeight < 0) return ZuviVeduvDeviceContextClass::MeasureString(box, text, x, y, width, height, font, format);
    box = text.isEmpty() ? ZEZRect{0, 0, 0, 0} : ZEZRect{x, y, width, p_FixedHeight};
  }
  void DrawString(const QString& text, double x, double y, double width, double height,
                  const ZuviVeduvFontClass& font, const ZuviVeduvBrushClass& brush,
                  const ZuviVeduvStringFormatClass* format) override {
    texts.push_back({text, x, y});
    ZuviVeduvDeviceContextClass::DrawString(text, x, y, width, height, font, brush, format);
  }
  std::vector<Text> texts;

 private:
  double p_FixedHeight;
};
