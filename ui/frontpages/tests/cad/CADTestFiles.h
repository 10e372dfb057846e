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

// Entities with handles (group 5) as newer files have them: a line "2F",
// a polyline "30" whose vertices have their own handles, a circle without
// a handle, and a block holding a line "40".
inline void WriteHandlesDxf(const QString& fileName, int extraVertices = 0) {
  QStringList g = {"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "DOOR", "70", "0", "10", "0", "20", "0",
                   "0", "LINE", "5", "40", "8", "0", "10", "0", "20", "0", "11", "5", "21", "5", "0", "ENDBLK",
                   "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES",
                   "0", "LINE", "5", "2F", "8", "Walls", "10", "0", "20", "0", "11", "200", "21", "0",
                   "0", "POLYLINE", "5", "30", "8", "Walls", "66", "1", "70", "0"};
  for (int v = 0; v < 2 + extraVertices; ++v)
    g << "0" << "VERTEX" << "5" << QString::number(0x31 + v, 16).toUpper() << "8" << "Walls" << "10"
      << QString::number(v * 10) << "20" << "50";
  g << "0" << "SEQEND" << "8" << "Walls"
    << "0" << "CIRCLE" << "8" << "Walls" << "10" << "50" << "20" << "50" << "40" << "10"
    << "0" << "ENDSEC" << "0" << "EOF";
  QFile file(fileName);
  if (file.open(QIODevice::WriteOnly)) file.write((g.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}
