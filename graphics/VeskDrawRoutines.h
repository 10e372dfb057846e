#pragma once
// Drawing routines every module's drawing code shares on top of the paint
// box: lines, rectangles and faces in world millimetres (y upward) that can
// at the same time go into a CAD collector and become clickable shapes,
// arrow symbols for loads and moments, text labels on a background patch,
// outlines built into faces, text sizes in world units, and the hot
// rectangles that highlight what the mouse is over on a result image.
//
// A routine given a CAD collector also adds its output to it. A routine
// given a click list index above 0 registers the pixel outline of what it
// drew in that list with the identifier given. Angles are degrees,
// counter-clockwise in world coordinates.
#include <QPointF>
#include <QString>

#include <cstdint>
#include <memory>

#include "VeskFace.h"
#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"

class VeskCADDataClass;

// One load or moment arrow symbol, as member drawings describe it.
struct ArrowSymbolData {
  std::int32_t ID = 0;         // of the click shape
  double shaftLength = 0;      // overall length L, world units
  double headSize = 0;         // q, world units
  double angle = 0;            // degrees; at 0 the symbol points along +y
  bool filled = false;         // fill the outline with the colour
  bool tipAtPosition = false;  // else the tail lies at position
  bool lineArrow = false;      // single-line shaft and open head; never filled
  bool roundTip = false;       // ring (straight) or ball (curved) at the tip
  TColor colour = clBlack;
  TPenStyle penStyle = psSolid;
  TPointF position;
};

// ---------------------------------------------------------------------------
// Canvas and CAD output, in canvas pixels.

// With CAD output a line entity and nothing on the canvas; otherwise a canvas
// line between the rounded points.
void DrawOutputLine(TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2, VeskCADDataClass* CADData);
// With CAD output a rectangle entity; otherwise an unfilled canvas rectangle.
void DrawOutputRectangle(TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2, VeskCADDataClass* CADData);
// A canvas ellipse in the box p1..p2; it has no CAD form.
void DrawEllipseOnCanvas(TVeskCanvas& canvas, const TPoint& p1, const TPoint& p2, VeskCADDataClass* CADData);
// A pen of that width and colour; type 1 dash, 2 dot, 3 dash-dot, 4
// dash-dot-dot, anything else solid. Nothing without a canvas.
void SelectGeometricPen(TVeskCanvas* canvas, TColor colour, std::int32_t width, std::int32_t type);
// A size a given for 300 pixels per inch at resolution b: the integer part of
// a x b / 300, at least 1.
std::int32_t ScaleByResolution(double a, double b);

// ---------------------------------------------------------------------------
// Paint box output, in world coordinates.

void DrawWorldLine(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2);
// With CAD output only a rectangle entity; otherwise the outline.
void DrawWorldRectangle(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2);
// With CAD output only a filled rectangle entity; otherwise a filled rectangle.
void DrawRectangleOrCAD(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2);
void DrawEllipseOnPaintBox(TVeskPaintBox& box, double x1, double y1, double x2, double y2);
// The line, clickable as a band 5 pixels to each side of it.
void DrawClickableLine(TVeskPaintBox& box, const TPointF& p1, const TPointF& p2, std::int32_t IDd, int listIndex,
                       VeskCADDataClass* CADData);
// Sets the pen, then two strokes of length size centred on the point, one
// along the angle and one across it.
void DrawCrossMark(TVeskPaintBox& box, const TPointF& point, double size, double angle, TColor penColour,
                   std::int32_t penWidth, TPenStyle penStyle, VeskCADDataClass* CADData);
// Draws nothing; registers the face's pixel outline.
void RegisterFaceClick(TVeskPaintBox& box, const VeskFaceClass& face, std::int32_t IDd, int listIndex);
// The face as a polyline from its first to its last point.
void DrawFacePolyline(TVeskPaintBox& box, const VeskFaceClass& face, std::int32_t IDd, int listIndex);
// The face as a polyline unless noDraw; with CAD output a line entity per
// edge from the first to the last point (not closed).
void DrawFaceOnPaintBox(TVeskPaintBox& box, bool noDraw, const VeskFaceClass& face, std::int32_t IDd, int listIndex,
                        VeskCADDataClass* CADData);
// The face filled (and as a CAD polygon) unless noFill.
void DrawFaceOutlineOnPlane(TVeskPaintBox& box, bool noFill, const VeskFaceClass& face, std::int32_t IDd, int listIndex,
                            VeskCADDataClass* CADData);
// Load and moment symbols; their shapes go into click list 2 with the ID.
void DrawStraightArrowSymbol(TVeskPaintBox& box, const ArrowSymbolData& data);
void DrawCurvedArrowSymbol(TVeskPaintBox& box, const ArrowSymbolData& data);
// A plain arrow; its shape goes into click list 2 with IDd. CAD lines end on
// whole world units.
void DrawArrow(TVeskPaintBox& box, const TPointF& position, std::int32_t IDd, double length, double width, double angle,
               TColor fillColour, bool filled, bool tipAtPosition, bool lineArrow, TPenStyle penStyle,
               VeskCADDataClass* CADData);
// A text label on a patch of the paint box colour: type 0 ends the text
// before the point, 1 starts it after the point, 2 centres it on the point.
void DrawTextAtPoint(TVeskPaintBox& box, const TPointF& point, const QString& Text, double ang, int type,
                     std::int32_t IDd, int listIndex, VeskCADDataClass* CADData);
// The text with its top-left corner at the world point, turned by the angle,
// on a transparent background.
void DrawRotatedTextOnPaintBox(TVeskPaintBox& box, const TPointF& point, const QString& text, double angle);

// ---------------------------------------------------------------------------
// Face builders: points are appended to the face. Arcs and elliptic arcs
// are AddArcPointsToFace and AddEllipticArcToFace (VeskFace.h).

// A closed arrow outline, tip at the origin pointing along +y.
void AddArrowOutlineToFace(VeskFaceClass& face, double length, double width);
// A line arrow, tip at the origin pointing along +y.
void AddArrowHeadToFace(VeskFaceClass& face, double length, double width);
// A helix along +y, twelve points a turn; none for a diameter of 0 or less.
void AddHelixToFace(VeskFaceClass& face, double length, double diameter);
// Replaces the face's points by the box the text covers when drawn turned by
// the angle and placed at the point by type as DrawTextAtPoint places it.
void BuildRotatedLabelFace(TVeskPaintBox& box, const TPointF& point, const QString& Text, double angle, int type,
                           VeskFaceClass& face);

// ---------------------------------------------------------------------------
// Text sizes in world units: multiples of the canvas height of "H".

double TextLinesToWorldDistance(TVeskPaintBox& box, double x);            // x lines, zoomed
double TextLinesToWorldDistanceForResults(TVeskPaintBox& box, double x);  // x lines, zoomed
double GetZoomedTextHeightWorld(TVeskPaintBox& box, double x);            // x lines, zoomed
double DoubleTextLinesToWorldDistance(TVeskPaintBox& box, double x);      // 2x lines, zoomed
double GetTextHeightWorld(TVeskPaintBox& box, double x);                  // x lines
double GetLineSpacingWorld(TVeskPaintBox& box);                           // 1.25 lines

// ---------------------------------------------------------------------------
// Bounding volumes.

// Both corners moved by the offset.
TVeskVolumeF OffsetVolumeF(const TVeskVolumeF& source, const TPoint3D& offset);
// The bounding volume of the volume's front rectangle turned about the axis.
TVeskVolumeF RotatedRectBoundingVolume(const TVeskVolumeF& volume, AxisTypeSet axis, double angle);

// ---------------------------------------------------------------------------
// Hot rectangles of a result image (pixels).

struct TselectRect {
  TRect R;
  std::int32_t Id = 0;
  QString Pstr;
  std::unique_ptr<TselectRect> next;
  TselectRect() = default;
  ~TselectRect();
  TselectRect(const TselectRect&) = delete;
  TselectRect& operator=(const TselectRect&) = delete;
};
using PSelectRect = TselectRect*;

// The hot rectangles of one image and the highlight frame shown on it. The
// frame belongs to the image: hovering another image never erases on this one.
struct TSelectRectList {
  std::unique_ptr<TselectRect> first;
  bool framed = false;
  TRect frame;
};

// Appends a rectangle; returns the first of the list.
PSelectRect AddHotRect(const TRect& rect, std::int32_t id, const QString& text, TSelectRectList& list);
// Frees every rectangle; the frame stays remembered until it is erased.
void FreeHotRects(TSelectRectList& list);
// The Id of the first rectangle holding (X, Y), and that rectangle; 0 when
// none holds it. With draw and a canvas, a newly hit rectangle is framed in
// frameColour after the previous frame is erased in eraseColour.
std::int32_t HitTestHotRects(TVeskCanvas* canvas, int X, int Y, TSelectRectList& list, TRect& rect, bool draw,
                             TColor frameColour, TColor eraseColour);
// Draws the remembered frame again in colour and forgets it.
void EraseHotRectFrame(TVeskCanvas* canvas, TColor colour, TSelectRectList& list);
