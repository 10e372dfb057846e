#pragma once
// What the import from CAD decides without a window: a drawing file read
// as untrusted input (a regular DXF file within a size limit, whole, its
// reading error named with the file and the reason), its units scaled to
// millimetres, the entities of the shown layers, picking by a click or an
// area, the same-colour picks, the picked segments' text for the plan's
// import buffer, the view's scale and centre, and the printed rectangles.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

#include "VeskCADData.h"

// Millimetres per drawing unit of a DXF $INSUNITS code, as the drawing
// measures them; 1 for none and for codes of no known length (the drawing
// taken as millimetres, whatever its $MEASUREMENT).
double CADUnitsToMillimetres(int insunits);

// The drawing file read into image; false with the message naming the
// file and the reason, image then empty. mmPerUnit: of its $INSUNITS.
bool ReadCADImportFile(const QString& fileName, TVeskCADImage& image, double& mmPerUnit, QString& message);

// A layer for each name the entities use that the layer table lacks, so
// that every line can be shown or hidden.
void AddUsedCADLayers(TVeskCADDrawing& drawing);
// The current layout's entities on layers that are shown.
std::vector<const TVeskCADEntity*> ShownCADEntities(const TVeskCADDrawing& drawing);
// Their extent (drawing units); empty with none.
QRectF ShownCADExtents(const TVeskCADDrawing& drawing);
// The shown line or polyline nearest to the point within tolerance; none.
const TVeskCADEntity* PickCADEntity(const TVeskCADDrawing& drawing, const QPointF& at, double tolerance);
// The shown lines and polylines wholly inside the area.
std::vector<const TVeskCADEntity*> CADEntitiesInArea(const TVeskCADDrawing& drawing, const QRectF& area);
// Lines of the seed's colour (of its layer too with sameLayer), hidden
// layers included, besides the seed; none for other seeds.
std::vector<const TVeskCADEntity*> SameColourCADEntities(const TVeskCADDrawing& drawing,
                                                         const TVeskCADEntity* seed, bool sameLayer);

// The segments of a line or polyline (drawing units): N - 1 of an open
// polyline of N vertices, N of a closed one, the last back to the first.
std::vector<QLineF> CADEntitySegments(const TVeskCADEntity& e);

// One line "x1 y1 x2 y2" per segment of the picked lines and polylines in
// pick order (CADEntitySegments), in millimetres rounded to whole ones,
// halves to even; a segment without length in plan, to the millimetre,
// gives none.
QStringList CADSegmentLines(const std::vector<const TVeskCADEntity*>& picked, double mmPerUnit);

// Why the picked lines cannot go into a plan's import, naming the file and
// the first line or polyline with an end the import cannot hold or a segment
// longer than a plan's span, or saying that none has a length in plan (to
// the millimetre); empty when every segment fits. Ends far from the
// drawing's origin are kept: the buffer holds them until moved.
QString CADSegmentsRefusal(const std::vector<const TVeskCADEntity*>& picked, double mmPerUnit,
                           const QString& fileName);

// The view: drawing units to pixels about a centre, y upward.
struct TCADImportView {
  double scale = 1;  // pixels per drawing unit
  QPointF centre;    // drawing units at the middle of the window
  QSizeF window;
  QPointF ToScreen(const QPointF& world) const;
  QPointF ToWorld(const QPointF& screen) const;
  // The extent filling the window, a margin kept; unchanged for none.
  void Fit(const QRectF& extents);
};

// Printing: at 1:1 a drawing unit takes its millimetres times the
// printer's dots per millimetre; fitted, the drawing fills the page with
// its proportions kept, centred.
double CADOneToOnePixelsPerUnit(double mmPerUnit, double dotsPerInch);
QRectF FittedCADPrintRect(const QSizeF& drawing, const QRectF& page);
