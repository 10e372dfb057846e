#pragma once
// One input of the CAD file fuzz targets, run as a damaged or hostile
// drawing picked for a front page would be: read, measured and drawn,
// imported into a schedule's drawing and written out again, and, read as
// it is, written in each vector format and as SVG and PDF. The corpus test runs every seed
// the same way under the sanitizers.
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "VeskCADData.h"
#include "VeskPaintBox.h"

namespace cad_read_fuzz {

inline void LoadInput(const QByteArray& bytes, const char* suffix) {
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.") + QLatin1String(suffix));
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
  try {
    const auto image = ReadNamedDrawing(path, true);
    if (!image) return;
    // The vector formats (a PNG's picture is too large a cost a run).
    for (CADExportTypeSet format : {cet_HPGL, cet_CGM, cet_SWF, cet_SVG, cet_PDF})
      SaveCADImageToFile(*image, format, dir.filePath(QStringLiteral("out")) + GetExportFileExtension(format));
  } catch (const EVeskException&) {
  }
}

}  // namespace cad_read_fuzz
