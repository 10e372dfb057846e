#pragma once
// A picture folder of hostile files beside a good one, for the roads that
// show a user's raster picture: "good.png" (8 x 6, red) and SVG pictures
// under raster names, "photo.png" (as "photo.jpg" and "photo.bmp" too),
// naming "../outside/secret.png", an absolute path to "outside/absolute.png"
// and an absolute style sheet "outside/style.css"; "packed.png", the same
// compressed; "to-pipe.png", naming the FIFO "pipe.png" beside it. The
// outside files and the pipe are FIFOs whose watches see whether anything
// opened them, so a road that follows a name fails instead of hanging.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "FifoReadWatch.h"

// A gzip member of one stored deflate block (RFC 1951, 1952): at most
// 65535 bytes.
inline QByteArray GzipStored(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFF;
  for (const char c : bytes) {
    crc ^= uchar(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  crc = ~crc;
  const auto le = [](quint32 v, int n) {
    QByteArray b;
    for (int k = 0; k < n; ++k) b.append(char((v >> (8 * k)) & 0xFF));
    return b;
  };
  const auto size = quint32(bytes.size());
  return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + '\x01' + le(size, 2) + le(~size & 0xFFFF, 2) + bytes +
         le(crc, 4) + le(size, 4);
}

struct TSvgDisguisedPictures {
  TSvgDisguisedPictures() {
    const QDir root(dir.path());
    made = root.mkdir(QStringLiteral("pictures")) && root.mkdir(QStringLiteral("outside"));
    for (const char* name : {"outside/secret.png", "outside/absolute.png", "outside/style.css", "pictures/pipe.png"}) {
      watches.push_back(std::make_unique<TFifoReadWatch>(dir.filePath(QString::fromLatin1(name))));
      made = made && watches.back()->made();
    }
    QImage red(8, 6, QImage::Format_RGB32);
    red.fill(Qt::red);
    made = made && red.save(picture(QStringLiteral("good.png")), "PNG");
    const QByteArray outside = Svg(dir.filePath(QStringLiteral("outside/style.css")).toUtf8(),
                                   {"../outside/secret.png", dir.filePath(QStringLiteral("outside/absolute.png")).toUtf8()});
    for (const char* name : {"photo.png", "photo.jpg", "photo.bmp"}) made = made && Write(QString::fromLatin1(name), outside);
    made = made && Write(QStringLiteral("packed.png"), GzipStored(outside)) &&
           Write(QStringLiteral("to-pipe.png"), Svg({}, {"pipe.png"}));
  }
  QString picture(const QString& name) const { return dir.filePath(QStringLiteral("pictures/") + name); }
  QString good() const { return picture(QStringLiteral("good.png")); }
  // Each hostile picture by its full path.
  QStringList hostile() const {
    QStringList files;
    for (const char* name : {"photo.png", "photo.jpg", "photo.bmp", "packed.png", "to-pipe.png", "pipe.png"})
      files << picture(QString::fromLatin1(name));
    return files;
  }
  // Whether anything opened an outside file or the pipe.
  bool opened() const {
    for (const auto& w : watches)
      if (w->opened()) return true;
    return false;
  }

  QTemporaryDir dir;
  std::vector<std::unique_ptr<TFifoReadWatch>> watches;
  bool made = false;

 private:
  static QByteArray Svg(const QByteArray& styleSheet, const QList<QByteArray>& images) {
    QByteArray svg = "<?xml version=\"1.0\"?>\n";
    if (!styleSheet.isEmpty()) svg += "<?xml-stylesheet type=\"text/css\" href=\"" + styleSheet + "\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"8\" height=\"6\">";
    for (const QByteArray& href : images)
      svg += "<image width=\"8\" height=\"6\" xlink:href=\"" + href + "\"/>";
    return svg + "</svg>";
  }
  bool Write(const QString& name, const QByteArray& bytes) const {
    QFile f(picture(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
};
