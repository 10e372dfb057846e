/*
 * Turns a slab's member data into lists of lines, boxes, circles and positioned texts, then paints
 * those lists on a canvas or into CAD data. The scale, slab edges, cover and meshes are set first
 * because every segment reads them. The segments then add outline, meshes, bars and supports, and
 * the span dimensions and description go below. Spacing around the slab comes from measured text
 * sizes, so the layout needs the same canvas that will draw it.
 */
#include "DidudiSlabSketch.h"

#include <cmath>

#include "DidudiMeshTables.h"
#include "ReportTextPrimitives.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoCalculationData.h"

namespace {

QString TrayText(double tbm) { return tbm < 1 ? DecimalsText(2, tbm) : DecimalsText(1, tbm); }

// Builds one sketch and is then used up: Build appends to the lists in k and never clears them, so
// a second call would stack a second set of shapes on the first. The canvas, member and settings
// are held by reference and must outlive the builder.
class SketchBuilder {
 public:
  SketchBuilder(const TVeskCanvas& canvas, const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings,
                const VeskCADDataClass* cad)
      : c(canvas), m(member), settings(settings), cad(cad) {
    H = GetOutputTextHeight(canvas, QStringLiteral("H"), cad);
    W = GetOutputTextWidth(canvas, QStringLiteral("W"));
  }

  DidudiSketch Build(const TVeskRect& rect, int width) {
    // A count below 1 is drawn as one span, so the division and the span loops below have
    // something to work on.
    const double L = m.spanLength(), n = std::max(1, m.numberOf()), T = m.thickness();
    const double E = 0.8 * L * n + 0.1 * L * n;
    k.x0 = rect.Left;
    // With a given width, two W stay free on each side and the scale makes the shortened spans
    // fill the rest. With width 1000, W 10 and three spans of 4000 mm, 960 units cover 10800 mm,
    // so s is about 0.089 and v about 0.178. A zero span length keeps scale 1 instead of dividing
    // by zero.
    if (width > 0) {
      k.width = width - 4.0 * W;
      k.s = E > 0 ? k.width / E : 1;
      k.v = 2 * k.s;
      k.x0 += 2 * W;
    } else {
      k.s = 1;
      k.v = 2;
      k.width = std::round(E);
    }
    s = k.s;
    v = k.v;
    // Two empty text lines above the slab.
    k.y0 = rect.Top + 2 * H + 3 * H;
    k.y1 = k.y0 + T * v;
    k.cover = std::max(m.reoCover(), 20);
    const ZudoVevezoCalculationDataSaveDataType& data = m.calculationData()->calculationData;
    // Either mesh pointer may be null, and Segment then leaves that mesh out. A MeshTop of 0 means
    // no top mesh, so it is not looked up.
    bottomMesh = FindDidudiMesh(data.MeshBottom);
    topMesh = data.MeshTop != 0 ? FindDidudiMesh(data.MeshTop) : nullptr;

    // With L 4000, three spans and s 1, the pieces run 0 to 1600, 2000 to 5200, 5600 to 8800 and
    // 9200 to 10800, with supports at 0, 3600, 7200 and 10800. The right end is laid out from its
    // outer edge inwards, hence the -1.
    Segment(k.x0, k.x0 + 0.4 * L * s, +1, true, true);
    for (int i = 1; i <= int(n) - 1; ++i) {
      const double a = k.x0 + 0.5 * L * s + (i - 1) * 0.9 * L * s;
      Segment(a, a + 0.8 * L * s, +1, false, false);
    }
    Segment(k.x0 + k.width, k.x0 + k.width - 0.4 * L * s, -1, true, false);
    std::sort(k.supports.begin(), k.supports.end());

    // Span dimensions.
    const double base = k.y1 + 200 * s;
    // The drawn support spacing is 0.9 L, but the figure under it is the real span length.
    AddLine({k.x0, base + H}, {k.x0 + k.width, base + H});
    for (int i = 0; i < int(n); ++i)
      Centred(k.x0 + i * 0.9 * L * s + 0.9 * L * s / 2, base + 5.0 * H / 4, QString::number(m.spanLength()) + QStringLiteral(" mm"));
    // Description.
    const QString first = QString::number(m.thickness()) + QStringLiteral(" mm thick slab supported by a ") +
                          TrayText(m.Tbm()) + QStringLiteral(" mm Didudi II tray.");
    // Only the first line is centred under the slab; the second starts at the same left edge.
    const double left = k.x0 + k.width / 2 - Width(first) / 2.0;
    AddText(left, base + 3 * H, first);
    AddText(left, base + 4 * H,
            QStringLiteral("f'c = ") + QString::number(m.fc()) + QStringLiteral(" MPa, ") + DidudiZincCoatingLine(m));
    k.bottom = base + 3 * H + 2 * H;
    return k;
  }

 private:
  const TVeskCanvas& c;
  const ZudoVevezoMemberClass& m;
  const VeskSystemDataClass& settings;
  const VeskCADDataClass* cad;
  DidudiSketch k;
  double s = 1, v = 2, H = 0, W = 0;
  const DidudiMesh* bottomMesh = nullptr;
  const DidudiMesh* topMesh = nullptr;

  int Width(const QString& text) const { return GetOutputTextWidth(c, text); }
  void AddLine(QPointF a, QPointF b, bool dashed = false) { k.lines.append({a, b, dashed}); }
  void AddText(double x, double top, const QString& text) { k.texts.append({text, QPointF(x, top)}); }
  void Centred(double x, double top, const QString& text) { AddText(x - Width(text) / 2.0, top, text); }

  // The triangle uses s in both directions, so the doubled depth scale does not stretch it. Its
  // base must stay level with base in Build, because the tick below it crosses the dimension line
  // drawn one H under that base.
  void Support(double x) {
    k.supports.append(x);
    const double b = k.y1 + 200 * s;
    AddLine({x, k.y1}, {x - 200 * s, b});
    AddLine({x - 200 * s, b}, {x + 200 * s, b});
    AddLine({x + 200 * s, b}, {x, k.y1});
    AddLine({x, b + H / 2}, {x, b + 3 * H / 2});
  }

  // One mesh along a segment from its reference line y, growing down (b = 1)
  // or up (b = -1); the outer line's y for the label's leader.
  double Mesh(const DidudiMesh& mesh, double x1, double x2, int d, bool end, double y, int b) {
    // Both wire sizes use the vertical scale, even across the slab, so the cross wires stay round;
    // only their pitch follows s. With wires of 8 and 6 mm and v 2, the circles are 16 units wide
    // and the returned outer line lies 28 units from y.
    const double mv = mesh.mainWire * v, m2v = mesh.secondWire * v;
    // At a slab end the mesh stops 100 mm short of the edge; over an internal support it starts at
    // the cut.
    const double first = end ? x1 + 100 * s * d : x1;
    const double step = mesh.pitch * s * d;
    // The step carries the sign of d, so the end test turns round with it. A zero pitch or scale
    // would never reach x2, so no circles are added then.
    if (step != 0)
      for (double x = first; d > 0 ? x < x2 : x > x2; x += step) k.wires.append({{x, y}, {x + mv, y + b * mv}});
    AddLine({first, y + b * mv}, {x2, y + b * mv});
    AddLine({first, y + b * (mv + m2v)}, {x2, y + b * (mv + m2v)});
    AddLine({first, y + b * mv}, {first, y + b * (mv + m2v)});
    return y + b * (mv + m2v);
  }

  // x1 is the outer edge on an end piece and d points inwards from it, so on the right end x1 is
  // greater than x2 and the slab box has its first corner on the right.
  void Segment(double x1, double x2, int d, bool end, bool left) {
    const double dashY = k.y1 - 52 * v;
    k.boxes.append({{x1, k.y0}, {x2, k.y1}});
    AddLine({x1, dashY}, {x2, dashY}, true);
    const DidudiMesh* last = nullptr;
    if (bottomMesh) {
      const double outer = Mesh(*bottomMesh, x1, x2, d, end, dashY, -1);
      last = bottomMesh;
      if (end && left) {
        // The bottom mesh's label on the left end, leader to the left.
        const double x = x1 + (x2 - x1) * 2 / 3;
        AddLine({x, outer}, {x - W, k.y0 - H});
        AddLine({x - W, k.y0 - H}, {x - 2 * W, k.y0 - H});
        const QString text = QStringLiteral("F") + QString::number(bottomMesh->number) + QStringLiteral(" bottom");
        AddText(x - 3 * W - Width(text), k.y0 - 1.5 * H, text);
      }
    }
    if (topMesh) {
      const double outer = Mesh(*topMesh, x1, x2, d, end, k.y0 + k.cover * v, +1);
      last = topMesh;
      if (end && !left) {
        const double x = x1 + (x2 - x1) * 2 / 3;
        AddLine({x, outer}, {x + W, k.y0 - H});
        AddLine({x + W, k.y0 - H}, {x + 2 * W, k.y0 - H});
        AddText(x + 3 * W, k.y0 - 1.5 * H,
                QStringLiteral("F") + QString::number(topMesh->number) + QStringLiteral(" top ") +
                    QString::number(k.cover) + QStringLiteral(" mm cover."));
      }
    }
    // End pieces carry their support at the outer edge and get no top bars; what follows is for
    // internal supports only.
    if (end) {
      Support(x1);
      return;
    }
    const double L = m.spanLength();
    // The bars reach 0.3 L to each side of the support while the slab piece reaches 0.4 L, so slab
    // shows past both bar ends.
    const double xm = (x1 + x2) / 2, a = xm - 0.3 * L * s, b = xm + 0.3 * L * s;
    const double g = k.cover + (last ? last->mainWire + last->secondWire : 0);
    k.boxes.append({{a, k.y0 + g * v}, {b, k.y0 + (g + m.reoDiameter()) * v}});
    AddLine({a, k.y0 - H}, {b, k.y0 - H});
    for (double x : {a, xm, b}) AddLine({x, k.y0 - H / 2}, {x, k.y0 - 3 * H / 2});
    // Only the printed extent is rounded; the bar is drawn at the exact 0.3 L. For L 4000 each
    // half is labelled from 1200 mm.
    const VeskRoundingClass* rule = settings.distanceRound();
    const QString extent = (rule ? rule->GetString(0.3 * L) : QString::number(0.3 * L)) + QStringLiteral(" mm");
    Centred(a + (b - a) / 4, k.y0 - 2 * H, extent);
    Centred(a + 3 * (b - a) / 4, k.y0 - 2 * H, extent);
    const QString bars = QStringLiteral("Y") + QString::number(m.reoDiameter()) + QStringLiteral(" bars at ") +
                         QString::number(m.reoCenters()) + QStringLiteral(" c/c");
    const QString rest = topMesh ? QStringLiteral("tied to U/S of mesh")
                                 : QString::number(k.cover) + QStringLiteral(" mm cover");
    const QString label = bars + QStringLiteral(", ") + rest;
    // A label wider than the bar is split in two so that it is less likely to run into its
    // neighbours. The upper line starts 4 H above the slab, which still fits in the 5 H that Build
    // reserves.
    if (xm - Width(label) / 2.0 < a) {
      Centred(xm, k.y0 - 4 * H, bars);
      Centred(xm, k.y0 - 3 * H, rest);
    } else {
      Centred(xm, k.y0 - 3 * H, label);
    }
    Support(xm);
  }
};

}  // namespace

QString DidudiZincCoatingLine(const ZudoVevezoMemberClass& member) {
  return QStringLiteral("Tray to have a zinc coating class of ") +
         (member.exposureType() == ect_B2 ? QStringLiteral("Z350") : QStringLiteral("Z200"));
}

DidudiSketch BuildDidudiSlabSketch(const TVeskCanvas& canvas, const TVeskRect& rect, int width,
                                   const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings,
                                   const VeskCADDataClass* CADData) {
  return SketchBuilder(canvas, member, settings, CADData).Build(rect, width);
}

void DrawDidudiSlabDescription(TVeskCanvas& canvas, TVeskRect& rect, int width, const ZudoVevezoMemberClass& member,
                               const VeskSystemDataClass& settings, VeskCADDataClass* CADData) {
  const DidudiSketch k = BuildDidudiSlabSketch(canvas, rect, width, member, settings, CADData);
  const TVeskPen keep = canvas.pen();
  // Each call starts from the saved pen, so only the line style changes and the caller's other pen
  // settings carry through.
  auto pen = [&](bool dashed) {
    TVeskPen p = keep;
    p.Style = dashed ? psDash : psSolid;
    canvas.setPen(p);
  };
  // Every point is rounded the same way, so shapes that share a corner still meet after rounding.
  auto round = [](QPointF p) { return QPointF(std::round(p.x()), std::round(p.y())); };
  for (const DidudiSketch::Box& b : k.boxes) {
    pen(false);
    DrawOutputRectangle(canvas, round(b.corner1), round(b.corner2), CADData);
  }
  for (const DidudiSketch::Line& l : k.lines) {
    pen(l.dashed);
    DrawOutputLine(canvas, round(l.from), round(l.to), CADData);
  }
  pen(false);
  for (const DidudiSketch::Box& w : k.wires) {
    const QPointF a = round(w.corner1), b = round(w.corner2);
    DrawEllipseOnCanvas(canvas, TPoint{int(a.x()), int(a.y())}, TPoint{int(b.x()), int(b.y())}, CADData);
  }
  canvas.setPen(keep);
  TVeskTextColumns columns;
  for (const DidudiSketch::Text& t : k.texts) {
    VeskDrawTextClass item(nullptr);
    item.SetData(t.text, QString());
    // A fresh rectangle for each text keeps its position independent of the texts drawn before it.
    TVeskRect r;
    r.Left = int(std::round(t.topLeft.x()));
    r.Top = r.Bottom = int(std::round(t.topLeft.y()));
    DrawTextLine(canvas, columns, r, item, CADData);
  }
  // Top and bottom are both set, leaving an empty rectangle from which the caller can go on below
  // the sketch.
  rect.Top = rect.Bottom = int(std::round(k.bottom));
}
