// Feeds arbitrary bytes to the CAD picture reader through a file, as a
// damaged or hostile drawing picked for a front page would reach it: read,
// measured, drawn, imported and written out again.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "VeskCADData.h"
#include "VeskPaintBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int argc = 1;
  static char name[] = "read_cad_fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = (qputenv("QT_QPA_PLATFORM", "offscreen"), new QGuiApplication(argc, argv));
  (void)app;
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("fuzz.dxf"));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(data), qint64(size));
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
  return 0;
}
