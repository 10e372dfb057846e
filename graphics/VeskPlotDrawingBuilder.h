#pragma once
// What the HP-GL/2 and CGM readers share as they build a CAD drawing: its
// model's entities, each counted with its points against the drawing's
// limits and every number checked as the DXF reader checks them; the first
// problem ends the read and names why. Arcs are cut into the parts the
// reader is given, as a DXF file's arcs are; circles stay circles.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <set>

#include "VeskCADData.h"

class TVeskPlotDrawingBuilder {
 public:
  TVeskPlotDrawingBuilder(TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts);

  const QString& error() const { return p_Error; }
  bool failed() const { return !p_Error.isEmpty(); }
  // The first problem is kept.
  bool Fail(const QString& why);
  // Finite and within the drawing's range.
  bool Number(double v, double limit = CADMaxCoordinate);
  bool Point(const QPointF& p) { return Number(p.x()) && Number(p.y()); }
  // n more entities or points; false past the limit.
  bool Count(qint64 n = 1);

  // A new entity of the model on the layer, in the colour: black is the
  // drawing's foreground (colour 7), any other its own colour.
  TVeskCADEntity* Add(TVeskCADEntityKind kind, const QString& layer, const QColor& colour);
  // Appends a point to an entity, counted.
  bool Append(TVeskCADEntity* e, const QPointF& p);
  // The points of an arc after its start (radians, anticlockwise when the
  // sweep is positive), in the parts of a whole turn.
  bool AppendArc(TVeskCADEntity* e, const QPointF& centre, double radius, double start, double sweep);
  // A circle as a closed boundary of points (for a fill).
  QList<QPointF> CirclePoints(const QPointF& centre, double radius) const;
  // Names a kind of content that is not drawn, once.
  void NotDrawn(const QString& kind);
  // The kinds named, into the drawing.
  void Finish();
  int circleParts() const { return p_CircleParts; }
  int splineParts() const { return p_SplineParts; }

 private:
  TVeskCADDrawing& p_Drawing;
  int p_CircleParts, p_SplineParts;
  qint64 p_Count = 0;
  QString p_Error;
  std::set<QString> p_NotDrawn;
};

// Reads a file's bytes as an HP-GL/2 plot or a binary CGM picture into the
// drawing's model, in millimetres (a CGM picture of abstract units in its
// own). Empty when read, else why the file is refused. progress hears how
// far the read is; when it answers false the read ends and stopped is set.
using VeskPlotReadProgress = std::function<bool(int percent)>;
QString ReadHPGLDrawing(const QByteArray& bytes, TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts,
                        const VeskPlotReadProgress& progress, bool& stopped);
QString ReadCGMDrawing(const QByteArray& bytes, TVeskCADDrawing& drawing, const TVeskCADCurveParts& parts,
                       const VeskPlotReadProgress& progress, bool& stopped);
