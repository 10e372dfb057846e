#pragma once
// A device context that records where texts are drawn and, when asked,
// measures every text at a fixed height: tests check the layout's formulas,
// not the fonts' metrics.
#include <QString>
#include <algorithm>
#include <vector>

#include "ZuviVeduvDeviceContext.h"

class RecordingDeviceContext : public ZuviVeduvDeviceContextClass {
 public:
  struct Text {
    QString text;
    double x, y;
    int fontSize;
    // Where the text's corner lands through the context's transform.
    double pageY = 0;
  };
  struct Picture {
    double x, y, width, height;
  };
  explicit RecordingDeviceContext(QPaintDevice* device = nullptr, double fixedHeight = -1)
      : ZuviVeduvDeviceContextClass(device), p_FixedHeight(fixedHeight) {}
  using ZuviVeduvDeviceContextClass::MeasureString;
  void MeasureString(ZEZRect& box, const QString& text, double x, double y, double width, double height,
                     const ZuviVeduvFontClass& font, const ZuviVeduvStringFormatClass* format) override {
    if (p_FixedHeight < 0) return ZuviVeduvDeviceContextClass::MeasureString(box, text, x, y, width, height, font, format);
    // Five points a character, placed by the alignment.
    const double w = width > 0 ? std::min(width, 5.0 * text.size()) : 5.0 * text.size();
    const double room = width > 0 ? width - w : 0;
    const HAlignementTypeSet a = format ? format->hAlignement() : ha_Left;
    const double left = x + (a == ha_Center ? room / 2 : a == ha_Right ? room : 0);
    box = text.isEmpty() ? ZEZRect{0, 0, 0, 0} : ZEZRect{left, y, w, p_FixedHeight};
  }
  void DrawString(const QString& text, double x, double y, double width, double height,
                  const ZuviVeduvFontClass& font, const ZuviVeduvBrushClass& brush,
                  const ZuviVeduvStringFormatClass* format) override {
    texts.push_back({text, x, y, font.GetTgpFont().pixelSize(), worldTransform().map(QPointF(x, y)).y()});
    ZuviVeduvDeviceContextClass::DrawString(text, x, y, width, height, font, brush, format);
  }
  using ZuviVeduvDeviceContextClass::DrawImage;
  void DrawImage(double x, double y, double width, double height, const ZuviVeduvImageClass& image) override {
    pictures.push_back({x, y, width, height});
    ZuviVeduvDeviceContextClass::DrawImage(x, y, width, height, image);
  }
  // The first text drawn that holds the part, or none.
  const Text* Find(const QString& part) const {
    for (const Text& t : texts)
      if (t.text.contains(part)) return &t;
    return nullptr;
  }
  std::vector<Text> texts;
  std::vector<Picture> pictures;

 private:
  double p_FixedHeight;
};
