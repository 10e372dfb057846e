/*
 * Turns world-coordinate shapes into canvas output, CAD entities and clickable pixel outlines.
 * Most symbols follow one path: points are built in a face around the origin, turned and moved to
 * their position, handed to the paint box as world points, and converted to pixels for the click
 * list. The canvas is shared state: some routines put its pen or brush back afterwards, while
 * others set the pen and leave it for what follows. A CAD collector replaces the drawing in some
 * routines and adds to it in others, so check which before changing a call. Hot rectangles work
 * separately, in pixels, with the frame remembered in their list so that it can be drawn over
 * later.
 */
#include "VeskDrawRoutines.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <climits>
#include <cmath>

#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskMaths.h"

namespace {

// Nearest integer, halves to even, limited to the 32-bit range; NaN gives 0.
std::int32_t RoundInt(double v) {
  if (!(v == v)) return 0;
  // The limits are tested before the cast because converting a double outside the integer's range
  // is undefined in C++.
  if (v >= 2147483647.0) return INT_MAX;
  if (v <= -2147483648.0) return INT_MIN;
  // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return std::int32_t(std::nearbyint(v));
}

// Drops z, so a face is drawn as its projection on the XY plane.
QList<TPointF> WorldPoints(const VeskFaceClass& face) {
  QList<TPointF> points;
  points.reserve(face.numberOfFacePoints());
  for (const auto& p : face.points()) points.append(TPointF{p->X(), p->Y()});
  return points;
}

// Keeps the point order of WorldPoints, so the click outline follows the drawn one. The pixels
// come from the box's mapping at the time of the call and do not follow a later change of it.
TPointArray PixelPoints(const TVeskPaintBox& box, const VeskFaceClass& face) {
  TPointArray pixels;
  pixels.reserve(face.numberOfFacePoints());
  for (const auto& p : face.points()) pixels.append(box.WorldToCanvas(p->X(), p->Y()));
  return pixels;
}

// A list index of 0 or less means not clickable. The new shape is handed over to the box as a
// unique_ptr.
void Register(TVeskPaintBox& box, const TPointArray& pixels, std::int32_t IDd, int listIndex) {
  if (listIndex > 0) box.ClickListAdd(listIndex, std::make_unique<ClickPolyClass>(pixels, IDd));
}

void AddPoint(VeskFaceClass& face, double x, double y) { face.CreateAndAddFacePoint(MakePoint3D(x, y, 0)); }

// Turned by angle about the origin, then moved to position.
void PlaceFace(VeskFaceClass& face, double angle, const TPointF& position) {
  // The turn must come first, as it is about the origin. With angle 90 and position (100, 50), the
  // point (0, -10) turns to (10, 0) and ends at (110, 50); moved first, it would swing around the
  // world origin instead.
  face.RotateZ(angle);
  face.Translate(TPoint3D{position.X, position.Y, 0});
}

// Puts the canvas pen and brush back however the drawing ends.
struct PenBrushGuard {
  // Held by reference, so the canvas must outlive the guard; pen and brush are copies taken on
  // construction.
  TVeskCanvas& canvas;
  TVeskPen pen;
  TVeskBrush brush;
  explicit PenBrushGuard(TVeskCanvas& c) : canvas(c), pen(c.pen()), brush(c.brush()) {}
  ~PenBrushGuard() {
    canvas.setPen(pen);
    canvas.setBrush(brush);
  }
  // A copy would restore the same canvas a second time, at the end of its own life.
  PenBrushGuard(const PenBrushGuard&) = delete;
  PenBrushGuard& operator=(const PenBrushGuard&) = delete;
};

// Outline or filled shape of an arrow symbol, registered in click list 2.
void DrawSymbolFace(TVeskPaintBox& box, const VeskFaceClass& face, const ArrowSymbolData& data) {
  // A line arrow goes the polyline way even when filled is set, because its points double back and
  // enclose no area. There the symbol's colour goes to the pen; in the filled case it goes to the
  // brush and the edge keeps the pen colour the canvas already had.
  TVeskCanvas& canvas = box.canvas();
  PenBrushGuard guard(canvas);
  TVeskPen pen = canvas.pen();
  pen.Style = data.penStyle;
  if (!data.filled || data.lineArrow) {
    pen.Color = data.colour;
    canvas.setPen(pen);
    box.DPolyline(WorldPoints(face));
  } else {
    canvas.setPen(pen);
    canvas.setBrush(TVeskBrush{data.colour, bsSolid});
    box.DPolygon(WorldPoints(face));
  }
  box.ClickListAdd(2, std::make_unique<ClickPolyClass>(PixelPoints(box, face), data.ID));
}

}  // namespace

// ---------------------------------------------------------------------------
// Canvas and CAD output

void DrawOutputLine(TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2, VeskCADDataClass* CADData) {
  if (CADData) {
    CADData->AddLine(canvas, p1, p2);
    return;
  }
  canvas.MoveTo(RoundInt(p1.x()), RoundInt(p1.y()));
  canvas.LineTo(RoundInt(p2.x()), RoundInt(p2.y()));
}

void DrawOutputRectangle(TVeskCanvas& canvas, const QPointF& p1, const QPointF& p2, VeskCADDataClass* CADData) {
  if (CADData) {
    CADData->AddRectangle(canvas, p1, p2);
    return;
  }
  // A clear brush keeps the inside of the rectangle unpainted. Only the brush is changed, so it is
  // saved and put back by hand.
  const TVeskBrush brush = canvas.brush();
  canvas.setBrush(TVeskBrush{brush.Color, bsClear});
  canvas.Rectangle(RoundInt(p1.x()), RoundInt(p1.y()), RoundInt(p2.x()), RoundInt(p2.y()));
  canvas.setBrush(brush);
}

void DrawEllipseOnCanvas(TVeskCanvas& canvas, const TPoint& p1, const TPoint& p2, VeskCADDataClass* /*CADData*/) {
  canvas.Ellipse(p1.X, p1.Y, p2.X, p2.Y);
}

void SelectGeometricPen(TVeskCanvas* canvas, TColor colour, std::int32_t width, std::int32_t type) {
  if (!canvas) return;
  TPenStyle style = psSolid;
  switch (type) {
    case 1: style = psDash; break;
    case 2: style = psDot; break;
    case 3: style = psDashDot; break;
    case 4: style = psDashDotDot; break;
    default: break;
  }
  // The pen mode is carried over from the current pen; colour, width and style are replaced.
  canvas->setPen(TVeskPen{colour, width, style, canvas->pen().Mode});
}

// For example, 10 at 600 gives 10 x 600 / 300 = 20, while 1 at 96 gives 0.32, cut to 0 and raised
// to 1 so that a pen or gap does not vanish. Negative products give 1 as well.
std::int32_t ScaleByResolution(double a, double b) {
  const double v = std::trunc(a * b / 300);
  if (!(v >= 1)) return 1;  // NaN too
  return v >= 2147483647.0 ? INT_MAX : std::int32_t(v);
}

// ---------------------------------------------------------------------------
// Paint box output

void DrawWorldLine(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2) {
  box.DMoveTo(x1, y1);
  box.DLineTo(x2, y2);
  // The CAD line comes on top of the drawn one; for the two rectangle routines below, the
  // collector takes the place of the drawing.
  if (CADData) CADData->AddLine(box.canvas(), QPointF(x1, y1), QPointF(x2, y2));
}

void DrawWorldRectangle(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2) {
  if (CADData)
    CADData->AddRectangle(box.canvas(), QPointF(x1, y1), QPointF(x2, y2));
  else
    box.DRectangleS(x1, y1, x2, y2);
}

void DrawRectangleOrCAD(TVeskPaintBox& box, VeskCADDataClass* CADData, double x1, double y1, double x2, double y2) {
  if (CADData)
    CADData->AddFilledRectangle(box.canvas(), QPointF(x1, y1), QPointF(x2, y2));
  else
    box.DRectangle(x1, y1, x2, y2);
}

void DrawEllipseOnPaintBox(TVeskPaintBox& box, double x1, double y1, double x2, double y2) {
  box.DEllipse(x1, y1, x2, y2);
}

void DrawClickableLine(TVeskPaintBox& box, const TPointF& p1, const TPointF& p2, std::int32_t IDd, int listIndex,
                       VeskCADDataClass* CADData) {
  box.DMoveTo(p1.X, p1.Y);
  box.DLineTo(p2.X, p2.Y);
  if (CADData) CADData->AddLine(box.canvas(), p1.ToQPointF(), p2.ToQPointF());
  if (listIndex <= 0) return;
  // The band is built in pixels, so it stays 5 pixels to each side at every zoom. A level line
  // from pixel (200, 300) to (300, 300) has length 100 and angle 0, and gives the corners (200,
  // 295), (200, 305), (300, 305) and (300, 295).
  const TPoint a = box.WorldToCanvas(p1.X, p1.Y);
  const TPoint b = box.WorldToCanvas(p2.X, p2.Y);
  // The conversion to double before subtracting keeps far-apart pixel coordinates from overflowing
  // an int.
  const double length = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
  // Pixel y grows downward: the world direction with its y reversed.
  const double angle = std::atan2(-(double(p2.Y) - p1.Y), double(p2.X) - p1.X);
  const double c = std::cos(angle), s = std::sin(angle);
  const double band[4][2] = {{0, -5}, {0, 5}, {length, 5}, {length, -5}};
  TPointArray pixels;
  for (const auto& q : band)
    pixels.append(TPoint{RoundInt(a.X + q[0] * c - q[1] * s), RoundInt(a.Y + q[0] * s + q[1] * c)});
  Register(box, pixels, IDd, listIndex);
}

void DrawCrossMark(TVeskPaintBox& box, const TPointF& point, double size, double angle, TColor penColour,
                   std::int32_t penWidth, TPenStyle penStyle, VeskCADDataClass* CADData) {
  // This pen stays on the canvas after the call.
  box.canvas().setPen(TVeskPen{penColour, penWidth, penStyle, pmCopy});
  const double h = size / 2;
  // c and s are half a stroke resolved along x and y. With size 10 and angle 0 they are 5 and 0:
  // the first stroke runs from (-5, 0) to (5, 0) about the point, the second from (0, -5) to (0,
  // 5).
  const double c = CosDeg(angle) * h, s = SinDeg(angle) * h;
  auto at = [&](double dx, double dy) { return TPointF{float(point.X + dx), float(point.Y + dy)}; };
  // List index 0 keeps both strokes out of the click lists.
  DrawClickableLine(box, at(-c, -s), at(c, s), 0, 0, CADData);
  DrawClickableLine(box, at(s, -c), at(-s, c), 0, 0, CADData);
}

void RegisterFaceClick(TVeskPaintBox& box, const VeskFaceClass& face, std::int32_t IDd, int listIndex) {
  // Tested here as well as in Register, so that no pixel outline is computed for a face that is
  // not clickable.
  if (listIndex > 0) Register(box, PixelPoints(box, face), IDd, listIndex);
}

void DrawFacePolyline(TVeskPaintBox& box, const VeskFaceClass& face, std::int32_t IDd, int listIndex) {
  box.DPolyline(WorldPoints(face));
  RegisterFaceClick(box, face, IDd, listIndex);
}

void DrawFaceOnPaintBox(TVeskPaintBox& box, bool noDraw, const VeskFaceClass& face, std::int32_t IDd, int listIndex,
                        VeskCADDataClass* CADData) {
  // noDraw holds back only the paint box output; the CAD lines and the click shape below are still
  // added.
  if (!noDraw) box.DPolyline(WorldPoints(face));
  if (CADData) {
    const QList<TPointF> points = WorldPoints(face);
    // A face of n points gives n - 1 lines. The size is signed and the test adds 1 to i, so an
    // empty face gives none.
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
      CADData->AddLine(box.canvas(), points.at(i).ToQPointF(), points.at(i + 1).ToQPointF());
  }
  RegisterFaceClick(box, face, IDd, listIndex);
}

void DrawFaceOutlineOnPlane(TVeskPaintBox& box, bool noFill, const VeskFaceClass& face, std::int32_t IDd, int listIndex,
                            VeskCADDataClass* CADData) {
  // noFill holds back the CAD polygon too, unlike noDraw in DrawFaceOnPaintBox, but the face still
  // becomes clickable.
  if (!noFill) {
    const QList<TPointF> points = WorldPoints(face);
    box.DPolygon(points);
    if (CADData) {
      QList<QPointF> outline;
      for (const TPointF& p : points) outline.append(p.ToQPointF());
      CADData->AddPolygon(box.canvas(), outline);
    }
  }
  RegisterFaceClick(box, face, IDd, listIndex);
}

void DrawStraightArrowSymbol(TVeskPaintBox& box, const ArrowSymbolData& data) {
  // Each form is built with its tip at the origin and its shaft running down to y = -L. With L =
  // 100 and q = 20, the plain outline has head corners at (10, -10) and (-10, -10) and a shaft
  // from x = -5 to 5.
  const double L = data.shaftLength, q = data.headSize;
  VeskFaceClass face(nullptr);
  if (data.lineArrow && data.roundTip) {
    // One polyline draws the whole symbol, so it runs back over the shaft and returns to (0, -q),
    // the lowest point of the ring, before the ring is added.
    AddPoint(face, -q / 2, -2 * q);
    AddPoint(face, 0, -q);
    AddPoint(face, 0, -L);
    AddPoint(face, 0, -q);
    AddPoint(face, q / 2, -2 * q);
    AddPoint(face, 0, -q);
    AddArcPointsToFace(face, false, false, 0, -q / 2, -90, 270, q / 2, false, 10);
  } else if (data.lineArrow) {
    // The path passes through the tip twice, going down the shaft and back between the two barbs,
    // so no separate stroke is needed.
    AddPoint(face, -q / 2, -q);
    AddPoint(face, 0, 0);
    AddPoint(face, 0, -L);
    AddPoint(face, 0, 0);
    AddPoint(face, q / 2, -q);
  } else if (data.roundTip) {
    // Both rings are centred on (0, -q/2), with radii q/3 and q/2. They take up the last q of the
    // length, so the arrowhead starts at -q instead of at the origin.
    AddArcPointsToFace(face, false, false, 0, -q / 2, -90, 270, q / 3, false, 10);
    AddArcPointsToFace(face, false, false, 0, -q / 2, -90, 270, q / 2, false, 10);
    AddPoint(face, 0, -q);
    AddPoint(face, q / 2, -1.5 * q);
    AddPoint(face, q / 4, -1.5 * q);
    AddPoint(face, q / 4, -L);
    AddPoint(face, -q / 4, -L);
    AddPoint(face, -q / 4, -1.5 * q);
    AddPoint(face, -q / 2, -1.5 * q);
    AddPoint(face, 0, -q);
  } else {
    AddPoint(face, 0, 0);
    AddPoint(face, q / 2, -q / 2);
    AddPoint(face, q / 4, -q / 2);
    AddPoint(face, q / 4, -q / 2);
    AddPoint(face, q / 4, -L);
    AddPoint(face, -q / 4, -L);
    AddPoint(face, -q / 4, -q / 2);
    AddPoint(face, -q / 2, -q / 2);
    AddPoint(face, 0, 0);
  }
  if (!data.tipAtPosition) {
    // The tail at the origin, the tip L below it.
    face.RotateZ(180);
    // With L = 100 the half turn takes the tail from (0, -100) to (0, 100), and the shift brings
    // it to (0, 0) with the tip at (0, -100). This must happen before PlaceFace, while the tip is
    // still at the origin.
    face.Translate(TPoint3D{0, float(-L), 0});
  }
  PlaceFace(face, data.angle, data.position);
  DrawSymbolFace(box, face, data);
}

void DrawCurvedArrowSymbol(TVeskPaintBox& box, const ArrowSymbolData& data) {
  const double L = data.shaftLength, q = data.headSize;
  // A head too large for the arc takes a fixed share of the length.
  const double R = 2 * q >= L ? 0.55 * L : L - q;
  // Takes the same test as R, so that R + d stays L: with L = 100, q = 20 gives 80 and 20, and q =
  // 60 gives 55 and 45. Change both conditions and shares together.
  const double d = 2 * q >= L ? 0.45 * L : q;
  VeskFaceClass face(nullptr);
  auto polar = [&](double radius, int degrees) { AddPoint(face, radius * CosDeg(degrees), radius * SinDeg(degrees)); };
  AddPoint(face, -R, 0);
  if (data.lineArrow) {
    // The arc runs from the left over the top and stops at 5 degrees; the next point carries it
    // down to the tip at (R, -d/2), which is visited again between the barbs.
    for (int a = 180; a >= 5; a -= 5) polar(R, a);
    AddPoint(face, R, -d / 2);
    AddPoint(face, R + d / 2, d / 2);
    AddPoint(face, R, -d / 2);
    AddPoint(face, R - d / 2, d / 2);
  } else {
    // The filled form is a band d/2 thick: along the inner radius to the head, then back along R
    // to (-R, 0), where it began. With R = 80 and d = 20, Ri is 70, the head's base runs from x =
    // 65 to 85, and its tip is at (75, -10), below the middle of the band.
    const double Ri = R - d / 2;
    AddPoint(face, -Ri, 0);
    for (int a = 175; a >= 0; a -= 5) polar(Ri, a);
    AddPoint(face, Ri - d / 4, 0);
    AddPoint(face, Ri + d / 4, -d / 2);
    if (data.roundTip) {
      // The circles are centred d/2 below the head's tip, so the outer one, of radius d/2, touches
      // it.
      AddArcPointsToFace(face, false, false, Ri + d / 4, -d, 90, -270, d / 3, false, 10);
      AddArcPointsToFace(face, false, false, Ri + d / 4, -d, 90, -270, d / 2, false, 10);
    }
    AddPoint(face, R + d / 4, 0);
    AddPoint(face, R, 0);
    for (int a = 5; a <= 180; a += 5) polar(R, a);
  }
  // For this symbol tipAtPosition picks the sense of turning; it does not shift the symbol along
  // its length as it does for the straight one.
  if (!data.tipAtPosition) face.FlipHorizontally();  // turning the other way
  PlaceFace(face, data.angle, data.position);
  DrawSymbolFace(box, face, data);
}

void DrawArrow(TVeskPaintBox& box, const TPointF& position, std::int32_t IDd, double length, double width, double angle,
               TColor fillColour, bool filled, bool tipAtPosition, bool lineArrow, TPenStyle penStyle,
               VeskCADDataClass* CADData) {
  VeskFaceClass face(nullptr);
  if (lineArrow)
    AddArrowHeadToFace(face, length, width);
  else
    AddArrowOutlineToFace(face, length, width);
  if (!tipAtPosition) {
    face.RotateZ(180);
    // As in the straight symbol, this puts the tail at the origin and the tip at y = -length,
    // ready for PlaceFace.
    face.Translate(TPoint3D{0, float(-length), 0});
  }
  PlaceFace(face, angle, position);

  TVeskCanvas& canvas = box.canvas();
  {
    // The inner scope ends before the CAD lines are added, so the collector is handed the canvas
    // with its earlier pen and brush.
    PenBrushGuard guard(canvas);
    TVeskPen pen = canvas.pen();
    pen.Style = penStyle;
    canvas.setPen(pen);
    if (filled) {
      canvas.setBrush(TVeskBrush{fillColour, bsSolid});
      box.DPolygon(WorldPoints(face));
    } else {
      box.DPolyline(WorldPoints(face));
    }
  }
  if (CADData) {
    const QList<TPointF> points = WorldPoints(face);
    // Halves go to the even number under the default rounding mode, so 12.5 becomes 12. Only the
    // CAD copy is rounded; the drawn arrow and its click shape are not.
    auto whole = [](const TPointF& p) { return QPointF(std::nearbyint(p.X), std::nearbyint(p.Y)); };
    // No closing line is needed, since both face builders end on their first point.
    for (qsizetype i = 0; i + 1 < points.size(); ++i)
      CADData->AddLine(canvas, whole(points.at(i)), whole(points.at(i + 1)));
  }
  box.ClickListAdd(2, std::make_unique<ClickPolyClass>(PixelPoints(box, face), IDd));
}

void DrawTextAtPoint(TVeskPaintBox& box, const TPointF& point, const QString& Text, double ang, int type,
                     std::int32_t IDd, int listIndex, VeskCADDataClass* CADData) {
  TVeskCanvas& canvas = box.canvas();
  const double c = CosDeg(ang), s = SinDeg(ang);
  // w and h the text's size; g the gap along the text, a across it.
  double w, h, g, a;
  double anchorX = point.X, anchorY = point.Y;
  // World units of one canvas pixel: the CAD sizes below are in pixels.
  const double unitsPerPixel = std::fabs(box.CanvasToWorldDistanceY(1));
  if (CADData) {
    // With a collector the sizes come from the output text measures, in pixels, and each is
    // multiplied by unitsPerPixel. The gaps depend on the resolution: at 100 pixels per inch, g is
    // 2 pixels and a is 16.
    w = GetOutputTextWidth(canvas, Text) * unitsPerPixel;
    h = RoundInt(1.05 * canvas.TextHeight(Text)) * unitsPerPixel;
    g = 0.5 / 25 * canvas.pixelsPerInch() * unitsPerPixel;
    a = 4.0 / 25 * canvas.pixelsPerInch() * unitsPerPixel;
    // Below the point, across the text.
    const double down = GetOutputTextHeight(canvas, QStringLiteral("H"), CADData) * unitsPerPixel;
    // At angle 0 this lowers the anchor by down; at 90 degrees it moves it to the right, which is
    // below for text that reads upward.
    anchorX += down * s;
    anchorY -= down * c;
  } else {
    w = box.CanvasToWorldDistanceX(canvas.TextWidth(Text));
    // A pixel distance downward is negative in world units, so the sign is reversed to make h
    // positive.
    h = -box.CanvasToWorldDistanceY(canvas.TextHeight(Text));
    g = box.CanvasToWorldDistanceX(5);
    a = box.CanvasToWorldDistanceY(2);  // downward on the page: negative in world units
  }
  // With w = 40 and g = 5, type 0 starts the text 45 before the point, type 1 starts it 5 after
  // and type 2 starts it 20 before. Another type starts it at the point, without a gap.
  double along = 0;
  if (type == 0)
    along = -(w + g);
  else if (type == 1)
    along = g;
  else if (type == 2)
    along = -w / 2;
  const TPointF start{float(anchorX + along * c), float(anchorY + along * s)};

  VeskFaceClass patch(nullptr);
  // The text's top-left corner is the local origin, so the patch spans y from a - h to -a. Without
  // a collector a is negative and the patch reaches beyond the text: h = 20 and a = -2 give -22 to
  // 2. With one, a is positive and the patch is lower than the text: h = 20 and a = 4 give -16 to
  // -4.
  AddPoint(patch, -g / 2, a - h);
  AddPoint(patch, w + g / 2, a - h);
  AddPoint(patch, w + g / 2, -a);
  AddPoint(patch, -g / 2, -a);
  AddPoint(patch, -g / 2, a - h);
  PlaceFace(patch, ang, start);
  {
    PenBrushGuard guard(canvas);
    TVeskPen pen = canvas.pen();
    pen.Color = box.color();
    canvas.setPen(pen);
    canvas.setBrush(TVeskBrush{box.color(), bsSolid});
    // The patch has to be painted before the text, which it would otherwise cover.
    box.DPolygon(WorldPoints(patch));
  }
  DrawRotatedTextOnPaintBox(box, start, Text, ang);
  if (CADData) CADData->AddText(canvas, Text, start.X, start.Y, ang, unitsPerPixel);
  // The clickable area is the patch, including its margins, and not the shapes of the letters.
  RegisterFaceClick(box, patch, IDd, listIndex);
}

void DrawRotatedTextOnPaintBox(TVeskPaintBox& box, const TPointF& point, const QString& text, double angle) {
  TVeskCanvas& canvas = box.canvas();
  const TVeskBrush brush = canvas.brush();
  // The clear brush keeps the text's background from being painted over what lies beneath.
  canvas.setBrush(TVeskBrush{brush.Color, bsClear});
  QPainter* painter = canvas.painter();
  QTransform transform;
  if (painter) {
    // The whole transform is saved and put back, because the turn below is added to whatever
    // transform the painter already has.
    transform = painter->worldTransform();
    const TPoint p = box.WorldToCanvas(point.X, point.Y);
    // Qt applies the last call to the coordinates first: the point moves to the origin, is turned
    // there and moves back. The text therefore pivots on its own corner. Without a painter it is
    // drawn unturned.
    painter->translate(p.X, p.Y);
    painter->rotate(-angle);  // Qt turns clockwise on a page whose y grows downward
    painter->translate(-p.X, -p.Y);
  }
  box.DTextOut(point.X, point.Y, text);
  if (painter) painter->setWorldTransform(transform);
  canvas.setBrush(brush);
}

// ---------------------------------------------------------------------------
// Face builders

void AddArrowOutlineToFace(VeskFaceClass& face, double length, double width) {
  // With length 100 and width 20, the shaft is 10 wide from y = -100 to -10, and the head is 20
  // wide and 10 long. The first point is repeated at the end to close the outline.
  const double l = length, w = width;
  AddPoint(face, -w / 4, -l);
  AddPoint(face, -w / 4, -w / 2);
  AddPoint(face, -w / 2, -w / 2);
  AddPoint(face, 0, 0);
  AddPoint(face, w / 2, -w / 2);
  AddPoint(face, w / 4, -w / 2);
  AddPoint(face, w / 4, -l);
  AddPoint(face, -w / 4, -l);
}

void AddArrowHeadToFace(VeskFaceClass& face, double length, double width) {
  const double l = length, w = width;
  // The barbs lie at w/4 to each side, half as far out as the head of the outline arrow. The path
  // retraces the shaft and both barbs to end where it began.
  AddPoint(face, -w / 4, -w / 2);
  AddPoint(face, 0, 0);
  AddPoint(face, 0, -l);
  AddPoint(face, 0, 0);
  AddPoint(face, w / 4, -w / 2);
  AddPoint(face, 0, 0);
  AddPoint(face, -w / 4, -w / 2);
}

void AddHelixToFace(VeskFaceClass& face, double length, double diameter) {
  // Without a diameter the helix never advances.
  if (!(diameter > 0) || !(length >= 0)) return;
  const double r = diameter / 2;
  // Twelve steps make a turn, so a turn advances half the diameter. With diameter 24 and length
  // 30, a step is 1 and a turn 12; turns is 2.5 rounded to 2, plus 1, which allows 36 points, and
  // the length test stops after the 30th.
  const double step = diameter / 24;
  const double turns = std::nearbyint(2 * length / diameter) + 1;
  long long k = 0;
  for (double turn = 0; turn < turns; ++turn) {
    for (int i = 1; i <= 12; ++i) {
      // Computed from a running count instead of by repeated addition, so rounding errors do not
      // build up. The first point is already one step along, not at 0.
      const double advance = double(++k) * step;
      if (advance > length) return;
      face.CreateAndAddFacePoint(MakePoint3D(r * SinDeg(30.0 * i), advance, r * CosDeg(30.0 * i)));
    }
  }
}

void BuildRotatedLabelFace(TVeskPaintBox& box, const TPointF& point, const QString& Text, double angle, int type,
                           VeskFaceClass& face) {
  TVeskCanvas& canvas = box.canvas();
  const double w = box.CanvasToWorldDistanceX(canvas.TextWidth(Text));
  // Negative in world units: the text reaches down from its top.
  const double h = box.CanvasToWorldDistanceY(canvas.TextHeight(Text));
  double along = 0;
  // Unlike DrawTextAtPoint, no gap is added here, so type 1 starts exactly at the point.
  if (type == 0)
    along = -w;
  else if (type == 2)
    along = -w / 2;
  // A face that is used again would otherwise keep its earlier outline in front of the new one.
  face.ClearPoints();
  AddPoint(face, 0, 0);
  AddPoint(face, 0, h);
  AddPoint(face, w, h);
  AddPoint(face, w, 0);
  AddPoint(face, 0, 0);
  PlaceFace(face, angle, TPointF{float(point.X + along * CosDeg(angle)), float(point.Y + along * SinDeg(angle))});
}

// ---------------------------------------------------------------------------
// Text sizes

namespace {

double LinesToWorld(TVeskPaintBox& box, double lines) {
  const double h = box.canvas().TextHeight(QStringLiteral("H"));
  // Rounded to whole pixels before the conversion: with an "H" 13 pixels high, 1.25 lines are
  // 16.25 and count as 16. The minus sign makes the downward distance positive.
  return -box.CanvasToWorldDistanceY(RoundInt(lines * h));
}

}  // namespace

double TextLinesToWorldDistance(TVeskPaintBox& box, double x) { return LinesToWorld(box, x) * box.zoomScale(); }

double TextLinesToWorldDistanceForResults(TVeskPaintBox& box, double x) {
  return LinesToWorld(box, x) * box.zoomScale();
}

double GetZoomedTextHeightWorld(TVeskPaintBox& box, double x) { return LinesToWorld(box, x) * box.zoomScale(); }

double DoubleTextLinesToWorldDistance(TVeskPaintBox& box, double x) {
  // The doubling comes before the rounding, so the result can differ from twice that of x: with a
  // height of 13 and x = 0.1, 2.6 rounds to 3 pixels, while 1.3 would round to 1 and double to 2.
  return LinesToWorld(box, 2 * x) * box.zoomScale();
}

double GetTextHeightWorld(TVeskPaintBox& box, double x) { return LinesToWorld(box, x); }

double GetLineSpacingWorld(TVeskPaintBox& box) { return LinesToWorld(box, 1.25); }

// ---------------------------------------------------------------------------
// Bounding volumes

TVeskVolumeF OffsetVolumeF(const TVeskVolumeF& source, const TPoint3D& offset) {
  // Starting from a copy carries over whatever the two corners do not set.
  TVeskVolumeF v = source;
  v.SetTopLeftFront(AddPoint3D(source.TopLeftFront(), offset));
  v.SetBottomRightBack(AddPoint3D(source.BottomRightBack(), offset));
  return v;
}

TVeskVolumeF RotatedRectBoundingVolume(const TVeskVolumeF& volume, AxisTypeSet axis, double angle) {
  VeskFaceClass face(nullptr);
  // The four corners share the Front depth and Back is not read, so any depth in the result comes
  // from the turn. A 40 by 10 rectangle turned 90 degrees about z gives a volume 10 by 40.
  face.CreateAndAddFacePoint(TPoint3D{volume.Left, volume.Top, volume.Front});
  face.CreateAndAddFacePoint(TPoint3D{volume.Right, volume.Top, volume.Front});
  face.CreateAndAddFacePoint(TPoint3D{volume.Right, volume.Bottom, volume.Front});
  face.CreateAndAddFacePoint(TPoint3D{volume.Left, volume.Bottom, volume.Front});
  face.Rotate(axis, angle);
  return face.boundingVolume();
}

// ---------------------------------------------------------------------------
// Hot rectangles

TselectRect::~TselectRect() {
  // Unlinks the rest one by one, so a long list does not recurse.
  std::unique_ptr<TselectRect> rest = std::move(next);
  while (rest) rest = std::move(rest->next);
}

PSelectRect AddHotRect(const TRect& rect, std::int32_t id, const QString& text, TSelectRectList& list) {
  auto added = std::make_unique<TselectRect>();
  added->R = rect;
  added->Id = id;
  added->Pstr = text;
  // end points at a link and not at an entry, so an empty list needs no case of its own. Adding at
  // the end matters where rectangles overlap, as the hit test takes the earliest one.
  std::unique_ptr<TselectRect>* end = &list.first;
  while (*end) end = &(*end)->next;
  *end = std::move(added);
  // The list keeps ownership; the pointer is valid only until the rectangles are freed.
  return list.first.get();
}

void FreeHotRects(TSelectRectList& list) { list.first.reset(); }

std::int32_t HitTestHotRects(TVeskCanvas* canvas, int X, int Y, TSelectRectList& list, TRect& rect, bool draw,
                             TColor frameColour, TColor eraseColour) {
  // Right and Bottom are outside: a rectangle from 10 to 20 holds 10 but not 20, so neighbours
  // sharing an edge never both match. On a miss, rect and the shown frame stay as they were. Since
  // a miss returns 0, an Id of 0 could not be told from it.
  const TselectRect* hit = nullptr;
  for (const TselectRect* r = list.first.get(); r && !hit; r = r->next.get())
    if (X >= r->R.Left && X < r->R.Right && Y >= r->R.Top && Y < r->R.Bottom) hit = r;
  if (!hit) return 0;
  rect = hit->R;
  if (!draw || !canvas) return hit->Id;
  // While the mouse moves within the framed rectangle nothing is drawn again.
  if (!list.framed || !(list.frame == hit->R)) {
    const TVeskBrush brush = canvas->brush();
    // The old frame must go before list.frame is overwritten, as that is the only record of where
    // it was drawn.
    if (list.framed) EraseHotRectFrame(canvas, eraseColour, list);
    canvas->setPen(TVeskPen{frameColour, 0, psSolid, pmCopy});
    canvas->setBrush(TVeskBrush{brush.Color, bsClear});
    canvas->Rectangle(hit->R.Left, hit->R.Top, hit->R.Right, hit->R.Bottom);
    list.framed = true;
    list.frame = hit->R;
    canvas->setBrush(brush);
  }
  return hit->Id;
}

void EraseHotRectFrame(TVeskCanvas* canvas, TColor colour, TSelectRectList& list) {
  if (list.framed && canvas) {
    PenBrushGuard guard(*canvas);
    canvas->setPen(TVeskPen{colour, 0, psSolid, pmCopy});
    // Without the clear brush, the rectangle would paint over the image inside the frame.
    canvas->setBrush(TVeskBrush{canvas->brush().Color, bsClear});
    const TRect& f = list.frame;
    canvas->Rectangle(f.Left, f.Top, f.Right, f.Bottom);
  }
  // Forgotten even without a canvas, so the next hit draws its frame afresh.
  list.framed = false;
}
