#pragma once
// Arbitrary bytes as a CAD file, as a damaged or hostile drawing picked for
// a front page reaches the reader: read, measured, drawn, imported and
// written out again. The fuzz target and the corpus test run it alike; a
// refusal is the program's own exception.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "VeskCADData.h"
#include "VeskPaintBox.h"

namespace cad_fuzz {

inline void ReadCADInput(const QByteArray& bytes) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.dxf"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(bytes);
  }
  try {
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    DrawPictureFile(canvas, TRect{0, 0, 64, 64}, path);
    canvas.Detach();
  } catch (const EVeskException&) {
  }
  try {
    VeskCADDataClass cad(nullptr);
    cad.ImportCADFile(TRect{0, 0, 100, 50}, path);
    cad.setFileName(dir.filePath(QStringLiteral("out.dxf")));
    cad.SaveToFile();
  } catch (const EVeskException&) {
  }
}

}  // namespace cad_fuzz
