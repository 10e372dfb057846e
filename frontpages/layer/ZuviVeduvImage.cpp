#include "ZuviVeduvImage.h"

#include "VeskClassRegistry.h"
#include "VeskCADData.h"

bool ZuviVeduvImageClass::LoadFromFile(const QString& fileName) {
  // A page's picture or a border's logo is named by a library: only a
  // readable regular file is opened, and an SVG picture reads only what it
  // links from its folder.
  p_Image = ReadPictureImage(fileName);
  return !p_Image.isNull();
}

bool ZuviVeduvImageClass::LoadFromStream(const QByteArray& bytes) {
  p_Image = QImage();
  return p_Image.loadFromData(bytes) && !p_Image.isNull();
}

namespace {
constexpr const char* kAlignNames[] = {"ha_Left", "ha_Center", "ha_Right"};
}

QString HAlignementName(HAlignementTypeSet value) { return QString::fromLatin1(kAlignNames[value <= ha_Right ? value : 0]); }

HAlignementTypeSet HAlignementFromName(const QString& name, HAlignementTypeSet fallback) {
  for (int i = 0; i <= ha_Right; ++i)
    if (VeskSameText(name.trimmed(), QString::fromLatin1(kAlignNames[i]))) return HAlignementTypeSet(i);
  return fallback;
}

int ZuviVeduvStringFormatClass::qtFlags() const {
  int flags = Qt::AlignTop;
  flags |= p_Alignment == ha_Center ? Qt::AlignHCenter : p_Alignment == ha_Right ? Qt::AlignRight : Qt::AlignLeft;
  if (p_WordWrap) flags |= Qt::TextWordWrap;
  return flags;
}
