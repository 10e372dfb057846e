// A wall's elevation: the wall detail of the wall editor and the printed
// framing plot, the plain elevation and the wall-detail page. Drawn in the
// wall's own frame: x from the J end (node 2) to the I end (node 1), y up
// from the base line, mm.
#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <vector>

#include "BracingItemViews.h"
#include "FeatureDrawing.h"
#include "MemberDrawingHelpers.h"
#include "VeskBracingJunction.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskCADData.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftSpan.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "VeskWallPoint.h"

namespace {

constexpr TColor kJunctionRowGreen = 0x008000;

// The text sizes the drawing is laid out with, in world units.
struct ElevationMeasures {
  double H = 0;  // height of "H"
  double G = 0;  // gap between a line and its text
  double t = 0;  // half size of a tick
  double D = 0;  // spacing of dimension lines
};

// CAD text sizes come in canvas pixels; the drawing places them in world
// units.
double ElevationWorldPerPixel(TVeskPaintBox& pb) { return std::fabs(pb.CanvasToWorldDistanceY(1)); }

// With CAD data the text height comes in pixels and is multiplied by the world size of one pixel;
// without it the canvas text height is converted directly. The absolute values keep the sizes
// positive whichever way the paint box's axes run.
ElevationMeasures ElevationTextMeasures(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cad, bool editPlane) {
  TVeskCanvas& canvas = pb.canvas();
  const double unit = ElevationWorldPerPixel(pb);
  ElevationMeasures m;
  if (cad) {
    m.H = GetOutputTextHeight(canvas, QStringLiteral("H"), cad) * unit;
    // On the edit plane the gap is a fixed part of an inch, 16 pixels at 100 pixels per inch;
    // elsewhere it follows the text height.
    m.G = editPlane ? canvas.pixelsPerInch() * 4.0 / 25.0 * unit : m.H / 4;
    m.D = m.H;
  } else {
    m.H = std::fabs(pb.CanvasToWorldDistanceY(canvas.TextHeight(QStringLiteral("H"))));
    m.G = std::fabs(pb.CanvasToWorldDistanceX(std::nearbyint(2 * settings.PixelsPerInch)));
    // Rounded to whole pixels before the conversion: a text 16 pixels high spaces the dimension
    // lines by 20.
    m.D = std::fabs(pb.CanvasToWorldDistanceY(std::nearbyint(canvas.TextHeight(QStringLiteral("H")) * 1.25)));
  }
  m.t = m.H / 4;
  return m;
}


// CAD data picks the CAD font. Without system data or a font the canvas keeps the font it has.
void ElevationUseFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, const VeskCADDataClass* cad) {
  if (!systemData) return;
  const VeskFontClass* font = cad ? systemData->systemCADFont() : systemData->systemFont();
  if (!font) return;
  QFont f = pb.canvas().font();
  font->PasteDataTo(f);
  pb.canvas().setFont(f);
}


// Changes the style alone; colour and width stay as the last SetLinePen left them.
void ElevationSetPenStyle(TVeskPaintBox& pb, TPenStyle style) {
  TVeskPen pen = pb.canvas().pen();
  pen.Style = style;
  pb.canvas().setPen(pen);
}

void ElevationLine(TVeskPaintBox& pb, VeskCADDataClass* cad, double x1, double y1, double x2, double y2) {
  DrawWorldLine(pb, cad, x1, y1, x2, y2);
}

// type 1 starts the text at the point, 0 ends it there, 2 centres it.
void ElevationText(TVeskPaintBox& pb, VeskCADDataClass* cad, double x, double y, const QString& text, int type,
          double angle = 0) {
  DrawTextAtPoint(pb, TPointF{float(x), float(y)}, text, angle, type, 0, -1, cad);
}

// A closed outline, never clickable; in CAD data its edges as lines (a CAD
// polygon is a filled hatch, which would cover the framing).
void ElevationOutline(TVeskPaintBox& pb, VeskCADDataClass* cad, const QList<TPointF>& points) {
  // The points must close the outline themselves by repeating the first one at the end: no edge is
  // added from last to first, so seven points give six lines.
  pb.DPolyline(points);
  if (!cad) return;
  for (qsizetype k = 0; k + 1 < points.size(); ++k)
    cad->AddLine(pb.canvas(), QPointF(points[k].X, points[k].Y), QPointF(points[k + 1].X, points[k + 1].Y));
}

QString ElevationMillimetres(double value) { return QString::number(RoundToInt32(value)) + QStringLiteral(" mm"); }

TPointF ElevationP(double x, double y) { return TPointF{float(x), float(y)}; }

// A height from the top point down to the base point, its line o beside x.
void DrawVerticalDimension(TVeskPaintBox& pb, const ElevationMeasures& m, double x, double y1, double y0, bool left, double o,
                           const QString& text) {
  // With x = 0 on the left, o = 200 and t = 25, the dimension line stands at -200 and the two
  // extension lines run from 0 to -225. The slanted ticks cross where they meet, and the text is
  // turned by 90 degrees.
  const double t = m.t;
  const double line = left ? x - o : x + o;
  const double beyond = left ? line - t : line + t;
  ElevationLine(pb, nullptr, line, y1 + t, line, y0 - t);
  ElevationLine(pb, nullptr, x, y1, beyond, y1);
  ElevationLine(pb, nullptr, x, y0, beyond, y0);
  for (double y : {y1, y0}) ElevationLine(pb, nullptr, line - t, y + t, line + t, y - t);
  ElevationText(pb, nullptr, left ? line - m.H - m.G : line + m.G, (y1 + y0) / 2, text, 2, 90);
}

// The dimensions of one edge's end heights, by which end is the higher and
// how far the leaf stops short of (w, v > 0) or reaches beyond the base
// line at each end.
void ElevationDrawEndHeights(TVeskPaintBox& pb, const ElevationMeasures& m, double L, double E, double S, double w, double v,
                    const std::function<double(double)>& h, bool skipZero) {
  const double D = m.D;
  auto dim = [&](double x, double height, bool left, double offset) {
    // Used for the bottom edge, where an end level with the base line would otherwise be marked
    // with a 0.
    if (skipZero && std::fabs(height) < 1e-6) return;
    DrawVerticalDimension(pb, m, x, height, 0, left, offset, QString::number(RoundToInt32(height)));
  };
  // The branches below go by sign, so a rounding remainder must not count as an offset.
  if (std::fabs(w) <= 1e-6) w = 0;
  if (std::fabs(v) <= 1e-6) v = 0;
  if (S < E) {
    if (w > 0) {
      // The offset counts from the measured point. From x = w, D + w puts the line at -D, and the
      // second one from x = 0 lands at -2 * D, so the two stay one spacing apart whatever w is.
      dim(w, h(w), true, D + w);
      dim(0, E, true, 2 * D);
    } else {
      // The leaf reaches |w| beyond the base line here, so the dimension moves out by as much to
      // clear it.
      dim(0, E, true, D + std::fabs(w));
    }
    if (v > 0) {
      dim(L, S, false, D);
      // Mirror of the J end: from L - v an offset of 2 * D + v gives L + 2 * D.
      dim(L - v, h(L - v), false, 2 * D + v);
    } else {
      dim(L, S, false, D + std::fabs(v));
    }
  } else if (E < S) {
    // With the J end lower, the two dimensions change places: the height at x = 0 is now the
    // smaller one and takes the inner line.
    if (w > 0) {
      dim(0, E, true, D);
      dim(w, h(w), true, 2 * D + w);
    } else if (w < 0) {
      // The point lies outside the base line at x = w, so the lines stand at -|w| - D and -|w| - 2
      // * D.
      dim(w, h(w), true, D);
      dim(0, E, true, 2 * D + std::fabs(w));
    } else {
      dim(0, E, true, D);
    }
    if (v > 0) {
      dim(L - v, h(L - v), false, D + v);
      dim(L, S, false, 2 * D);
    } else if (v < 0) {
      dim(L, S, false, D + std::fabs(v));
      dim(L - v, h(L - v), false, 2 * D);
    } else {
      dim(L, h(L), false, D);
    }
  } else {
    // A level edge has the same height at both ends and is measured once, at the J end.
    dim(0, E, true, w > 0 ? D : D + std::fabs(w));
  }
}

}  // namespace

// ---- the elevation rectangle ----

TVeskRectF VeskBracingWallDataClass::boundingRect() const {
  // The leaf shown: the inner one for the two back faces.
  const VeskBracingWallEdgeClass* top = topWallEdge();
  const VeskBracingWallEdgeClass* bottom = bottomWallEdge();
  // Starting from 0 keeps the base line inside the rectangle even when an edge lies wholly on one
  // side of it. Ends of 2400 and 2700 with a peak of 3000 and a bottom at -150 give 3000 and -150;
  // y runs up, so Top is the greater.
  double high = std::max({0, top->startHeight(), top->endHeight()});
  for (int i = 1; i <= top->numberOfPoints(); ++i) high = std::max<double>(high, top->GetPoint(i)->Y());
  double low = std::min({0, bottom->startHeight(), bottom->endHeight()});
  for (int i = 1; i <= bottom->numberOfPoints(); ++i) low = std::min<double>(low, bottom->GetPoint(i)->Y());
  TVeskRectF r;
  r.Left = 0;
  r.Right = float(wallLength());
  r.Top = float(high);
  r.Bottom = float(low);
  return r;
}

void VeskBracingWallDataClass::SetPaintBox(TVeskPaintBox& pb) {
  // Fits the wall into view at zoom 1 only; at another zoom the world rectangle is left as it is.
  if (std::fabs(pb.zoomScale() - 1) > 1e-6) return;
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  TVeskRectF r = boundingRect();
  // Set twice on purpose: the line spacing is asked for in world units, which depend on the
  // rectangle in force, so the plain rectangle has to be in place before it can be extended.
  pb.setWorldRect(r);
  // A text line below for the length under the wall.
  r.Bottom = float(r.Bottom - GetLineSpacingWorld(pb));
  pb.setWorldRect(r);
}

// ---- the parts drawn only inside a model ----

namespace {

void ElevationDrawModelParts(VeskBracingWallDataClass& wall, VeskBracingModelClass& model, TVeskPaintBox& pb,
                    const VeskSystemDataClass* systemData, VeskCADDataClass* cad, const ElevationMeasures& m) {
  const WallPlaneTypeSet face = wall.wallPlaneType();
  // Junction rows: the first row of a junction green with its distance.
  feature_drawing::SetLinePen(pb, clBlack, 1, psDash);
  // A face without stud rules has no junction rows; the rest is still drawn.
  if (const VeskBracingWallStudRulesClass* rules = wall.FindStudRules(face)) {
    for (int j = 1; j <= rules->numberOfJunctions(); ++j) {
      const VeskBracingJunctionClass* junction = rules->GetJunction(j);
      for (int r = 1; r <= junction->numberOfJunctionRows(); ++r) {
        const double d = junction->GetJunctionRow(r)->distance();
        feature_drawing::SetLinePen(pb, r == 1 ? kJunctionRowGreen : clBlack, 1, psDash);
        // Each row gets a line from the base line to the top edge and a short mark below it. The
        // height is looked up at the whole millimetre nearest to the row.
        ElevationLine(pb, cad, d, 0, d, wall.TopHeightOnDistance(RoundToInt32(d)));
        ElevationLine(pb, cad, d, 0, d, -m.H / 2);
        if (r == 1) ElevationText(pb, cad, d + m.G, -m.H, ElevationMillimetres(d), 1);
      }
    }
  }
  feature_drawing::SetLinePen(pb, clBlack, 1, psSolid);
  VeskDrawingPlaneClass* plane = wall.drawingPlane();
  // Spans and nodes are drawn on the wall's plane, so without one the drawing ends with the
  // junction rows.
  if (!plane) return;
  // Each node once, marked for this drawing only.
  std::unordered_set<const VeskNodeClass*> drawn;
  // insert reports false for a node already drawn. A null pointer or a node of another kind fails
  // the cast first and never enters the set.
  auto drawNode = [&](VeskNodeClass* node) {
    auto* draftNode = dynamic_cast<VeskDraftNodeClass*>(node);
    if (!draftNode || !drawn.insert(node).second) return;
    draftNode->DrawOnPlane(pb, systemData, cad, *plane);
  };
  std::vector<VeskDraftSpanClass*> spans;
  for (int i = 1; i <= model.numberOfDraftSpans(); ++i) {
    VeskDraftSpanClass* span = model.GetDraftSpan(i);
    if (!span->HasAsReference(&wall) || !span->IsSpanOnPlane(plane, 2)) continue;
    span->DrawOnPlane(pb, systemData, cad, *plane);
    spans.push_back(span);
  }
  // Nodes follow once all spans are drawn, so that no later span runs over a node's mark.
  for (VeskDraftSpanClass* span : spans) {
    drawNode(span->INode());
    drawNode(span->JNode());
  }
  for (VeskNodeClass* end : {wall.INode(), wall.JNode()})
    if (end && plane->OnPlane(end->point(), 2)) drawNode(end);
  // A node within 1 mm of one of the wall's draft lines is drawn, without the plane test the other
  // two node loops make. A node near several lines is held to one drawing by the set.
  for (int i = 1; i <= model.numberOfNodes(); ++i) {
    VeskDraftNodeClass* node = model.GetNode(i);
    for (int k = 1; k <= wall.numberOfDraftLines(); ++k)
      if (wall.GetDraftLine(k)->PointDistanceFromLineSegment(node->point()) <= 1) drawNode(node);
  }
  // Last come nodes on the plane that lie inside the wall on the shown face, whether or not a span
  // or line leads to them.
  for (int i = 1; i <= model.numberOfNodes(); ++i) {
    VeskDraftNodeClass* node = model.GetNode(i);
    if (plane->OnPlane(node->point(), 2) && wall.IsDraftNodeInsideWall(*node, face)) drawNode(node);
  }
}

}  // namespace

// ---- the wall detail ----

void VeskBracingWallDataClass::DrawOnEditPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                               VeskCADDataClass* cadData) {
  // Must live to the end of the method, since the font and pens are changed all the way down.
  const member_display::CanvasToolsKeeper kept(pb);
  ElevationUseFont(pb, systemData, cadData);
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  // The CAD data given here settles the font and the text sizes; the drawing calls below get a
  // null one.
  const ElevationMeasures m = ElevationTextMeasures(pb, settings, cadData, true);
  const VeskBracingSystemDataSaveDataType& colours = BracingSettingsOf(systemData);
  const double L = wallLength();
  const VeskBracingWallEdgeClass* top = topWallEdge();
  const VeskBracingWallEdgeClass* bottom = bottomWallEdge();

  // 1. The outline of the shown leaf.
  feature_drawing::SetLinePen(pb, colours.WallColor, 1, psDot);
  QList<TPointF> outline{ElevationP(L, 0), ElevationP(L, bottom->startHeight())};
  for (int i = bottom->numberOfPoints(); i >= 1; --i)
    outline.append(ElevationP(bottom->GetPoint(i)->X(), bottom->GetPoint(i)->Y()));
  outline.append({ElevationP(0, bottom->endHeight()), ElevationP(0, 0), ElevationP(0, top->endHeight())});
  for (int i = 1; i <= top->numberOfPoints(); ++i) outline.append(ElevationP(top->GetPoint(i)->X(), top->GetPoint(i)->Y()));
  outline.append({ElevationP(L, top->startHeight()), ElevationP(L, 0)});
  ElevationOutline(pb, nullptr, outline);

  // 2. Node numbers, unless the plane marks the nodes itself.
  feature_drawing::SetLinePen(pb, clBlack, 1, psDot);
  // A wall without a plane, or a plane without its own settings, counts as not showing nodes, so
  // the numbers are written.
  const VeskDrawingPlaneSystemDataClass* view = drawingPlane() ? drawingPlane()->planeSystemData() : nullptr;
  const bool planeShowsNodes = view && view->showNode();
  if (!(wallPlaneType() == wpt_FrontOut && planeShowsNodes)) {
    if (INode()) ElevationText(pb, nullptr, L, -m.H - m.G, QString::number(INode()->number()), 1);
    if (JNode()) ElevationText(pb, nullptr, 0, -m.H - m.G, QString::number(JNode()->number()), 0);
  }

  // 3. The base line.
  ElevationLine(pb, nullptr, 0, 0, L, 0);
  // The base line still has the dotted pen of the node numbers; the dimensions after it are solid.
  ElevationSetPenStyle(pb, psSolid);

  // 4. The length under the lowest point.
  double u = 0;
  // With a lowest point of -200, H = 100 and G = 25 the line lies at -325 and its text at -350. A
  // wall with nothing below the base line starts from 0.
  for (const TPointF& p : outline) u = std::min<double>(u, p.Y);
  const double y = u - m.H - m.G;
  ElevationLine(pb, nullptr, 0, y, L, y);
  for (double x : {0.0, L}) ElevationLine(pb, nullptr, x, y + m.t, x, y - m.t);
  ElevationText(pb, nullptr, L / 2, u - 2 * m.G - m.H, ElevationMillimetres(L), 2);

  // 5. The end heights of the top edge, then of the bottom edge.
  const WallPlaneTypeSet face = wallPlaneType();
  // How far the shown leaf's ends lie from the nodes. A positive value means it stops short, and w
  // belongs to the J end.
  const double w = FaceStartOffset(face), v = FaceEndOffset(face);
  ElevationDrawEndHeights(pb, m, L, top->endHeight(), top->startHeight(), w, v,
                 [this](double d) { return double(TopHeightOnDistance(RoundToInt32(d))); }, false);
  ElevationDrawEndHeights(pb, m, L, bottom->endHeight(), bottom->startHeight(), w, v,
                 [this](double d) { return double(BottomHeightOnDistance(RoundToInt32(d))); }, true);

  // 6. The wall's lines on its plane.
  feature_drawing::SetLinePen(pb, colours.WallColor, 1, psSolid);
  // The lines can be placed only on a plane, so a wall without one skips them.
  if (drawingPlane())
    for (int i = 1; i <= numberOfDraftLines(); ++i) GetDraftLine(i)->DrawOnPlane(pb, settings, nullptr, *drawingPlane());

  // 7. Panels behind, panels in front, then the openings.
  for (bool front : {false, true})
    for (int i = 1; i <= numberOfWallBracings(); ++i)
      if (GetWallBracing(i)->frontPosition() == front) GetWallBracing(i)->DrawTo(pb, systemData, nullptr, nullptr);
  // Drawn after the panels, so that the openings stay visible over them.
  for (int i = 1; i <= numberOfWallOpenings(); ++i) GetWallOpening(i)->DrawTo(pb, systemData, nullptr, nullptr);

  // 8. Inside a model: junction rows, wall spans and nodes.
  if (VeskBracingModelClass* model = BracingModelAbove(this)) ElevationDrawModelParts(*this, *model, pb, systemData, nullptr, m);
}

// ---- the plain elevation ----

void VeskBracingWallDataClass::DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                      VeskCADDataClass* cadData, VeskObjectClass* selectedObject) {
  const member_display::CanvasToolsKeeper kept(pb);
  ElevationUseFont(pb, systemData, cadData);
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  // Comes before the lengths, edges and heights below are read, so that they are taken from the
  // recalculated state.
  RecalculateDrawingData();
  const ElevationMeasures m = ElevationTextMeasures(pb, settings, cadData, false);
  const VeskBracingSystemDataSaveDataType& colours = BracingSettingsOf(systemData);
  const double L = wallLength(), H = m.H, G = m.G, t = m.t;
  const VeskBracingWallEdgeClass* top = topWallEdge();
  const double E = top->endHeight(), S = top->startHeight();

  // Unlike the wall detail, this outline closes along the base line and leaves the bottom edge
  // out.
  QList<TPointF> outline{ElevationP(L, 0), ElevationP(0, 0), ElevationP(0, E)};
  for (int i = 1; i <= top->numberOfPoints(); ++i) outline.append(ElevationP(top->GetPoint(i)->X(), top->GetPoint(i)->Y()));
  outline.append({ElevationP(L, S), ElevationP(L, 0)});
  feature_drawing::SetLinePen(pb, colours.WallColor, 1, psDot);
  ElevationOutline(pb, cadData, outline);

  feature_drawing::SetLinePen(pb, clBlack, 1, psSolid);
  if (INode()) ElevationText(pb, cadData, L, -H - G, QString::number(INode()->number()), 1);
  if (JNode()) ElevationText(pb, cadData, 0, -H - G, QString::number(JNode()->number()), 0);

  // With H = 100 and G = 25 the node numbers stand at -125, the length line at -225 and its text
  // at -250, so the rows do not run into each other.
  const double y = -2 * H - G;
  ElevationLine(pb, cadData, 0, y, L, y);
  for (double x : {0.0, L}) ElevationLine(pb, cadData, x, y + t, x, y - t);
  ElevationText(pb, cadData, L / 2, -2 * G - 2 * H, ElevationMillimetres(L), 2);

  // The J end's height stands one text height to the left of the wall, its text a further H + G
  // out.
  ElevationLine(pb, cadData, -H, 0, -H, E);
  for (double h : {0.0, E}) ElevationLine(pb, cadData, -H - t, h, -H + t, h);
  ElevationText(pb, cadData, -G - 2 * H, E / 2, ElevationMillimetres(E), 2, 90);
  if (S != E) {
    ElevationLine(pb, cadData, L + H, 0, L + H, S);
    for (double h : {0.0, S}) ElevationLine(pb, cadData, L + H - t, h, L + H + t, h);
    ElevationText(pb, cadData, L + G + 2 * H, S / 2, ElevationMillimetres(S), 2, -90);
  }

  // The same outline again, solid and two wide, over the dotted one and the dimensions.
  feature_drawing::SetLinePen(pb, colours.WallColor, 2, psSolid);
  ElevationOutline(pb, cadData, outline);

  // The wall nodes along the wall where other walls meet it.
  if (VeskBracingModelClass* model = BracingModelAbove(this); model && hasBothNodes()) {
    feature_drawing::SetLinePen(pb, clBlack, 1, psDash);
    const TPoint3D i = INode()->point(), j = JNode()->point();
    for (int n = 1; n <= model->numberOfNodes(); ++n) {
      // Draft nodes that are not bracing nodes fail the cast and are left out, as are the wall's
      // own two ends.
      auto* node = dynamic_cast<VeskBracingNodeClass*>(model->GetNode(n));
      if (!node || node == INode() || node == JNode()) continue;
      const TPoint3D p = node->point();
      // A point in line with the wall but past one end is farther than L from the other end, so
      // the two distances keep only what lies between the nodes.
      if (!IsPointOnWall(p, 1) || Distance3D(p, i) > L || Distance3D(p, j) > L) continue;
      // Rounded once, so that the line, its label and the height lookup share the same whole
      // millimetre.
      const double x = RoundToInt32(Distance3D(p, j));
      // Set again for each node, because the crossings below leave the pen at dash-dot.
      ElevationSetPenStyle(pb, psDash);
      ElevationLine(pb, cadData, x, 0, x, TopHeightOnDistance(std::int32_t(x)));
      ElevationLine(pb, cadData, x, 0, x, -H / 2);
      ElevationText(pb, cadData, x + G, -H, ElevationMillimetres(x), 1);
      for (int r = 1; r <= node->numberOfReferences(); ++r) {
        auto* other = dynamic_cast<VeskBracingWallDataClass*>(node->GetReference(r));
        // A wall without both nodes has no line to cross.
        if (!other || other == this || !other->hasBothNodes()) continue;
        // Plan crossing of the two walls' lines.
        const TPoint3D a = other->INode()->point(), b = other->JNode()->point();
        // Solves I + s * (J - I) against the other wall's line in x and z. With I (0,0), J
        // (4000,0) and the other wall from (1000,-500) to (1000,2000), det is 1e7 and s is 0.25,
        // so the crossing is at x = 1000, which is 3000 from J.
        const double d1x = double(j.X) - i.X, d1z = double(j.Z) - i.Z, d2x = double(b.X) - a.X,
                     d2z = double(b.Z) - a.Z;
        const double det = d1x * d2z - d1z * d2x;
        // Parallel walls have no single crossing, and the division below needs a det that is not
        // 0.
        if (std::fabs(det) < 1e-9) continue;
        const double s = ((double(a.X) - i.X) * d2z - (double(a.Z) - i.Z) * d2x) / det;
        const TPoint3D cross = MakePoint3D(i.X + s * d1x, i.Y, i.Z + s * d1z);
        const double xc = RoundToInt32(Distance3D(cross, j));
        ElevationSetPenStyle(pb, psDashDot);
        ElevationLine(pb, cadData, xc, 0, xc, TopHeightOnDistance(std::int32_t(xc)));
      }
    }
    // The dashed pen ends with the junction marks.
    feature_drawing::SetLinePen(pb, clBlack, 1, psSolid);
  }

  // Back panels, front panels, then openings, so that what lies nearer covers what lies behind;
  // here the CAD data gets them too.
  for (bool front : {false, true})
    for (int n = 1; n <= numberOfWallBracings(); ++n)
      if (GetWallBracing(n)->frontPosition() == front) GetWallBracing(n)->DrawTo(pb, systemData, cadData, nullptr);
  for (int n = 1; n <= numberOfWallOpenings(); ++n) GetWallOpening(n)->DrawTo(pb, systemData, cadData, nullptr);
}

// ---- the wall-detail page ----

void VeskBracingWallDataClass::DrawOnEditPlane1(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                                VeskCADDataClass* cadData) {
  // The plain elevation comes first and the model parts go on top of it. Outside a model the page
  // is the plain elevation alone.
  DrawTo(pb, systemData, cadData, nullptr);
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return;
  const member_display::CanvasToolsKeeper kept(pb);
  // Chosen again because DrawTo has its own keeper for the canvas tools, which has ended by now.
  ElevationUseFont(pb, systemData, cadData);
  // Measured the way DrawTo does it, so the added texts match those already on the page.
  const ElevationMeasures m = ElevationTextMeasures(pb, VeskDrawSettingsFrom(systemData), cadData, false);
  ElevationDrawModelParts(*this, *model, pb, systemData, cadData, m);
}
