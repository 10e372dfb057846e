#pragma once
// A picture held for drawing; each load replaces the one before.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "VeskGeometryTypes.h"

class ZuviVeduvImageClass {
 public:
  bool LoadFromFile(const QString& fileName);
  // The bytes are decoded at once; the picture does not refer to them later.
  bool LoadFromStream(const QByteArray& bytes);
  double width() const { return p_Image.width(); }
  double height() const { return p_Image.height(); }
  bool isNull() const { return p_Image.isNull(); }
  const QImage& image() const { return p_Image; }

 private:
  QImage p_Image;
};

// A text layout: alignment and wrapping.

QString HAlignementName(HAlignementTypeSet value);
HAlignementTypeSet HAlignementFromName(const QString& name, HAlignementTypeSet fallback);

class ZuviVeduvStringFormatClass {
 public:
  HAlignementTypeSet hAlignement() const { return p_Alignment; }
  void setHAlignement(HAlignementTypeSet value) {
    if (value <= ha_Right) p_Alignment = value;
  }
  bool wordWrap() const { return p_WordWrap; }
  void setWordWrap(bool value) { p_WordWrap = value; }
  // Qt's flags for QPainter::drawText and QFontMetricsF::boundingRect.
  int qtFlags() const;

 private:
  HAlignementTypeSet p_Alignment = ha_Left;
  bool p_WordWrap = true;
};
