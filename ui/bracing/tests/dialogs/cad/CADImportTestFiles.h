#pragma once
// The drawing files the Import From CAD tests write: DXF texts of the
// entities given and a folder of their own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace cad_import_test {

// A DXF text: an optional header of $INSUNITS and $MEASUREMENT and the
// entities given.
inline QByteArray Dxf(const QString& entities, int insunits = -1, int measurement = -1) {
  QString t;
  if (insunits >= 0 || measurement >= 0) {
    t += QStringLiteral("0\nSECTION\n2\nHEADER\n");
    if (insunits >= 0) t += QStringLiteral("9\n$INSUNITS\n70\n%1\n").arg(insunits);
    if (measurement >= 0) t += QStringLiteral("9\n$MEASUREMENT\n70\n%1\n").arg(measurement);
    t += QStringLiteral("0\nENDSEC\n");
  }
  t += QStringLiteral("0\nSECTION\n2\nENTITIES\n") + entities + QStringLiteral("0\nENDSEC\n0\nEOF\n");
  return t.toLatin1();
}

struct CadFiles {
  QString Write(const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
  }
  QTemporaryDir dir;
};

}  // namespace cad_import_test
