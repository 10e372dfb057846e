#pragma once
// A drawing as the shapes a vector file holds. Whatever a painter draws on
// the page recorder (a CAD drawing rendered, an SVG picture) becomes lines,
// fills, circles and arcs, and texts in page coordinates, already clipped to
// the painter's clip, so the writers of HP-GL/2, CGM, EMF, WMF and SWF need
// know nothing of blocks, viewports or layers. A circle stays a circle and a
// text stays a text, however the painter's transform turns them, as long as
// it keeps their shape.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

struct TVeskVectorShape {
  enum Kind : std::uint8_t { Line, Fill, Arc, Text };
  Kind kind = Line;
  QColor colour;
  // Lines and arcs: the pen's width in page units (0: the thinnest line the
  // file holds) and its dashes.
  double width = 0;
  Qt::PenStyle style = Qt::SolidLine;
  // A line's points; closed: back to the first.
  QPolygonF points;
  bool closed = false;
  // A fill's boundaries, holes within them, filled by the rule.
  QList<QPolygonF> loops;
  Qt::FillRule rule = Qt::OddEvenFill;
  // An arc: its centre and radius, from start through sweep (degrees,
  // anticlockwise as seen); a sweep of 360 is the whole circle.
  QPointF centre;
  double radius = 0, start = 0, sweep = 360;
  // A text: its baseline's left end, the height of its capitals, its turn
  // (degrees, anticlockwise as seen) and its font's family.
  QString text, family;
  double height = 0, angle = 0;
  bool bold = false, italic = false;
};

// Page coordinates run from the top left corner, y downward, as the
// painter's do.
struct TVeskVectorPage {
  QSizeF size;
  std::vector<TVeskVectorShape> shapes;
  // Pictures drawn on the page, which the vector files leave out.
  bool picturesLeftOut = false;
};

// The shapes draw() paints on a page of the size.
TVeskVectorPage RecordVectorPage(const QSizeF& size, const std::function<void(QPainter&)>& draw);
