#pragma once
// Small DXF files for the CAD editors' tests: lines on named layers, in
// drawing units of a millimetre.
#include <QFile>
#include <QLineF>
#include <QList>
#include <QString>
#include <QStringList>

struct TestDxfLayer {
  QString name;
  int colour;  // palette index
};
struct TestDxfLine {
  QString layer;
  QLineF line;
};

inline void WriteTestDxf(const QString& fileName, const QList<TestDxfLayer>& layers, const QList<TestDxfLine>& lines) {
  QStringList g;
  const auto pair = [&g](int code, const QString& value) { g << QString::number(code) << value; };
  pair(0, QStringLiteral("SECTION"));
  pair(2, QStringLiteral("TABLES"));
  pair(0, QStringLiteral("TABLE"));
  pair(2, QStringLiteral("LAYER"));
  pair(70, QString::number(layers.size()));
  for (const TestDxfLayer& l : layers) {
    pair(0, QStringLiteral("LAYER"));
    pair(2, l.name);
    pair(70, QStringLiteral("0"));
    pair(62, QString::number(l.colour));
    pair(6, QStringLiteral("CONTINUOUS"));
  }
  pair(0, QStringLiteral("ENDTAB"));
  pair(0, QStringLiteral("ENDSEC"));
  pair(0, QStringLiteral("SECTION"));
  pair(2, QStringLiteral("ENTITIES"));
  for (const TestDxfLine& l : lines) {
    pair(0, QStringLiteral("LINE"));
    pair(8, l.layer);
    pair(62, QStringLiteral("256"));
    pair(10, QString::number(l.line.x1()));
    pair(20, QString::number(l.line.y1()));
    pair(30, QStringLiteral("0"));
    pair(11, QString::number(l.line.x2()));
    pair(21, QString::number(l.line.y2()));
    pair(31, QStringLiteral("0"));
  }
  pair(0, QStringLiteral("ENDSEC"));
  pair(0, QStringLiteral("EOF"));
  QFile file(fileName);
  if (file.open(QIODevice::WriteOnly)) file.write((g.join(u'\n') + u'\n').toLatin1());
}

// A plan 200 mm wide and 100 mm high: its outline on "Walls" (red), a
// diagonal on "Doors" (green) and one on "Notes" (blue).
inline void WritePlanDxf(const QString& fileName) {
  WriteTestDxf(fileName,
               {{QStringLiteral("Walls"), 1}, {QStringLiteral("Doors"), 3}, {QStringLiteral("Notes"), 5}},
               {{QStringLiteral("Walls"), QLineF(0, 0, 200, 0)},
                {QStringLiteral("Walls"), QLineF(200, 0, 200, 100)},
                {QStringLiteral("Walls"), QLineF(200, 100, 0, 100)},
                {QStringLiteral("Walls"), QLineF(0, 100, 0, 0)},
                {QStringLiteral("Doors"), QLineF(0, 0, 200, 100)},
                {QStringLiteral("Notes"), QLineF(0, 100, 200, 0)}});
}
