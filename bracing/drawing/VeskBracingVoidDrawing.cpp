// A bracing panel or an opening in its wall's elevation: its 2D faces, the
// 3D faces extruded from them, and its drawing on a paint box.
#include <algorithm>
#include <cmath>
#include <memory>

#include "PlanItemDrawing.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingVoid.h"
#include "VeskBracingWallBracing.h"
#include "VeskBracingWallData.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskFont.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {

// Builds closed flat polygons in wall elevation, gives them depth and paints them, and panels and
// openings branch apart at nearly every step. UpdateDrawingPoints lays out strips, sheets or frame
// members from the void's positions and heights. UpdateFacePoints reads those same polygons back
// from faceList, so the flat faces have to exist before it runs. DrawTo first calls
// RecalculateDrawingData, then paints the faces and adds marks, leaf lines, selection and number,
// borrowing the canvas state and handing it back at the end.
constexpr TColor kVoidRed = 0x0000FF, kVoidBlack = 0, kVoidGrey = 0x808080;

// Panels take their heights on one fixed face of the wall whatever face it
// shows: the outer leaf of an outside wall, the inner leaf of the others.
// The wall's own face is given back.
class PanelFace {
 public:
  explicit PanelFace(VeskBracingWallDataClass* wall) : w(wall) {
    if (!w) return;
    // The face must be saved before the next line overwrites it. For a null wall nothing is
    // changed, and the destructor then restores nothing.
    kept = w->wallData.WallPlaneType;
    w->wallData.WallPlaneType = w->wallType() == wt_Outside ? wpt_FrontOut : wpt_BackOut;
  }
  ~PanelFace() {
    if (w) w->wallData.WallPlaneType = kept;
  }
  // A copy would restore the face a second time, possibly after someone else had set it.
  PanelFace(const PanelFace&) = delete;
  PanelFace& operator=(const PanelFace&) = delete;

 private:
  VeskBracingWallDataClass* w;
  WallPlaneTypeSet kept = wpt_FrontOut;
};

// Repeats the first point at the end, so four corners give five points. UpdateFacePoints relies on
// that repeat to get a side for the closing edge. An empty list adds no point.
void AddClosedFace(VeskFaceClass& face, std::initializer_list<std::pair<double, double>> points) {
  for (const auto& [x, y] : points) face.CreateAndAddFacePoint(TPoint3D{float(x), float(y), 0});
  if (points.size() > 0) face.CreateAndAddFacePoint(TPoint3D{float(points.begin()->first), float(points.begin()->second), 0});
}

void Line(TVeskPaintBox& pb, VeskCADDataClass* cad, double x1, double y1, double x2, double y2) {
  DrawClickableLine(pb, TPointF{float(x1), float(y1)}, TPointF{float(x2), float(y2)}, 0, -1, cad);
}

}  // namespace

// Depth used for the extrusion: a fixed 20 for panels, the wall's own thickness for openings, and
// 20 again for an opening that has no wall.
std::int32_t VeskBracingVoidClass::GetVoidThickness() const {
  if (isBracing()) return 20;
  const VeskBracingWallDataClass* w = wall();
  return w ? w->wallThickness() : 20;
}

bool VeskBracingVoidClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  auto face = [&](std::initializer_list<std::pair<double, double>> points) {
    AddClosedFace(*CreateAndAddFace(), points);
  };
  const double b = bottom(), l = left(), r = right();
  if (isBracing()) {
    // Must stay alive for the whole branch, since the T and B lookups below run while the wall's
    // face is switched. The wall gets its face back on return.
    PanelFace fixed(wall());
    // Strip width of a diagonal, capped by the panel length so that a very short panel does not
    // get a strip wider than itself.
    const double w = std::min(length(), 30);
    // Takes an x in the same coordinates as left() and right(), not a distance from the panel's
    // edge, and rounds it to a whole number. The result is a height above bottom(), which is why b
    // is added each time.
    auto T = [&](double d) { return double(TopHeightOnDistance(std::int32_t(std::lround(d)))); };
    auto B = [&](double d) { return double(BottomHeightOnDistance(std::int32_t(std::lround(d)))); };
    const BracingVoidTypeSet kind = bracingVoidType();
    // This strip runs from the bottom right to the top left. With l = 1000, r = 2200 and w = 30 it
    // spans 2170 to 2200 at its foot and 1000 to 1030 at its head. A double diagonal passes both
    // this test and the next, giving two crossing faces.
    if (kind == bvt_DiagonalLeft || kind == bvt_DiagonalDouble)
      face({{r - w, b + B(r - w)}, {l, b + startTopHeight()}, {l + w, b + T(l + w)}, {r, b + endBottomHeight()}});
    if (kind == bvt_DiagonalRight || kind == bvt_DiagonalDouble)
      face({{l, b + startBottomHeight()}, {r - w, b + T(r - w)}, {r, b + endTopHeight()}, {l + w, b + B(l + w)}});
    if (kind == bvt_DiagonalTimberWallLining || kind == bvt_Playwood)
      face({{l, b}, {l, b + startTopHeight()}, {r, b + endTopHeight()}, {r, b}, {r, b + endBottomHeight()},
            {l, b + startBottomHeight()}});
    return true;
  }
  // Openings use no PanelFace, so these heights are looked up with the wall's face left as it is.
  auto T = [&](double d) { return double(TopHeightOnDistance(std::int32_t(std::lround(d)))); };
  const double x = openingPositionX(), n = openingLength();
  if (hasCavity()) {
    // The cavity part beside the clear one, in 10 mm members.
    const double c0 = leftCavity() ? l : l + n, c1 = leftCavity() ? l + n : r;
    // The cavity gets an upright just on its far side, away from the clear part, whose own frame
    // below closes the near side.
    if (leftCavity())
      face({{c0, b}, {c0, b + T(c0)}, {c0 + 10, b + T(c0 + 10)}, {c0 + 10, b}});
    else
      face({{c1 - 10, b}, {c1 - 10, b + T(c1 - 10) - 10}, {c1, b + T(c1) - 10}, {c1, b}});
    face({{c0, b + T(c0) - 10}, {c0, b + T(c0)}, {c1, b + T(c1)}, {c1, b + T(c1) - 10}});
    face({{c0, b}, {c0, b + 10}, {c1, b + 10}, {c1, b}});
  }
  // Four separate 20 wide members frame the clear part: left upright, head, right upright, sill.
  // Heights are taken at both ends of each piece, so the head follows a sloping top.
  face({{x, b}, {x, b + T(x)}, {x + 20, b + T(x + 20)}, {x + 20, b}});
  face({{x, b + T(x) - 20}, {x, b + T(x)}, {x + n, b + T(x + n)}, {x + n, b + T(x + n) - 20}});
  face({{x + n - 20, b}, {x + n - 20, b + T(x + n - 20) - 20}, {x + n, b + T(x + n) - 20}, {x + n, b}});
  face({{x, b}, {x, b + 20}, {x + n, b + 20}, {x + n, b}});
  return true;
}

bool VeskBracingVoidClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  // The 2D faces stay as they are; the copies take the reversed order.
  const double front = hasCavity() ? 2 : 0;
  // With a cavity the frame stands 2 proud of both wall faces: a 90 thick wall gives z from 2 to
  // -92, without a cavity from 0 to -90.
  const double back = hasCavity() ? -(GetVoidThickness() + 2.0) : -double(GetVoidThickness());
  for (const auto& flat : faceList()) {
    if (flat->faceType() != fct_For3D && flat->faceType() != fct_For23D) continue;
    if (flat->faceData.Dummy) continue;
    auto copy = [&](double z) {
      auto f = std::make_unique<VeskFaceClass>(this);
      flat->PastePropertiesTo(f.get(), false);
      f->ReversePointsOrder();
      // The shift is in millimetres, so it has to come before the scaling by 0.001; z = -92 ends
      // up as -0.092.
      f->Translate(TPoint3D{0, 0, float(z)});
      f->ScalePoints(0.001);
      return f;
    };
    VeskFaceClass* near = allFacesList().Add(copy(front));
    VeskFaceClass* far = allFacesList().Add(copy(back));
    // Points count from 1, and each pass joins points a and a + 1 of the two copies. Five points
    // of a closed four-corner face give four sides; the bound keeps a + 1 within the list.
    for (int a = 1; a < near->numberOfFacePoints(); ++a) {
      auto side = std::make_unique<VeskFaceClass>(this);
      side->setFaceMaterialType(flat->faceMaterialType());
      side->CreateAndAddFacePoint(near->GetFacePoint(a + 1)->point());
      side->CreateAndAddFacePoint(near->GetFacePoint(a)->point());
      side->CreateAndAddFacePoint(far->GetFacePoint(a)->point());
      side->CreateAndAddFacePoint(far->GetFacePoint(a + 1)->point());
      allFacesList().Add(std::move(side));
    }
    // Turned round only after the sides are built, because they pair equal point numbers on both
    // copies. Afterwards the two end faces have opposite winding.
    far->ReversePointsOrder();
  }
  return true;
}

void VeskBracingVoidClass::DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                                  VeskObjectClass*) {
  RecalculateDrawingData();
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keepPen = canvas.pen();
  const TVeskBrush keepBrush = canvas.brush();
  const QFont keepFont = canvas.font();
  const TColor keepFontColour = canvas.fontColor();
  plan_drawing::UseSystemFont(pb, systemData, cadData);
  double w = 0, h = 0, g = 0;
  // For CAD output the text sizes are used as measured; otherwise they are converted to world
  // distances. The Y distance may come back negative, hence the fabs. It runs once with the system
  // font, so w and h keep that size even when smaller text is drawn.
  auto measure = [&] {
    w = canvas.TextWidth(QStringLiteral("W"));
    h = canvas.TextHeight(QStringLiteral("H"));
    if (cadData) {
      g = h / 4;
    } else {
      w = pb.CanvasToWorldDistanceX(w);
      h = std::fabs(pb.CanvasToWorldDistanceY(h));
      g = pb.CanvasToWorldDistanceX(double(std::lround(2 * settings.PixelsPerInch)));
    }
  };
  measure();
  // Takes one point off the current font and leaves sizes of 1 or less alone. Qt reports -1 for
  // fonts set in pixels, so those stay unchanged too.
  auto smaller = [&] {
    QFont f = canvas.font();
    if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
    canvas.setFont(f);
  };

  // In front of the face the wall shows?
  bool front = true;
  const VeskBracingWallDataClass* owner = wall();
  // Openings skip this and count as in front. A panel without a wall goes by its own position
  // alone.
  if (isBracing()) {
    const auto* panel = dynamic_cast<const VeskBracingWallBracingClass*>(this);
    const bool frontPosition = panel && panel->frontPosition();
    if (!owner) {
      front = frontPosition;
    } else {
      const WallPlaneTypeSet face = owner->wallPlaneType();
      const bool outside = owner->wallType() == wt_Outside;
      // A front panel on an outside wall is in front when the wall shows wpt_FrontOut; shown from
      // wpt_FrontIn it turns dotted and hatched. Any face not named here for the panel's position
      // also counts as behind.
      front = frontPosition ? (outside ? face == wpt_FrontOut : face == wpt_BackIn)
                            : (outside ? face == wpt_FrontIn : face == wpt_BackOut);
    }
  }
  const TColor own = color();
  for (const auto& face : faceList()) {
    if (face->faceType() != fct_For2D && face->faceType() != fct_For23D) continue;
    canvas.setPen(TVeskPen{own, 1, front ? psSolid : psDot, pmCopy});
    TVeskBrush brush = canvas.brush();
    if (isBracing()) brush.Color = own;
    brush.Style = front ? bsSolid : bsBDiagonal;
    canvas.setBrush(brush);
    DrawFaceOutlineOnPlane(pb, false, *face, 0, -1, nullptr);
    // The lining's hatch goes over the fill just drawn, so this second pass must follow the first.
    if (bracingVoidType() == bvt_DiagonalTimberWallLining) {
      canvas.setBrush(TVeskBrush{front ? kVoidBlack : kVoidGrey, bsFDiagonal});
      DrawFaceOutlineOnPlane(pb, false, *face, 0, -1, nullptr);
    }
    DrawFaceOnPaintBox(pb, false, *face, 0, -1, cadData);
  }
  canvas.setBrush(keepBrush);

  // Tie-down marks at the tied ends of a panel, at the bottom offsets.
  const BracingVoidTypeSet kind = bracingVoidType();
  // Draws an upright tick of one text height centred on y. The label needs both the setting and a
  // fastener, and the font is put back so a second mark does not shrink further.
  auto mark = [&](double x, double y) {
    canvas.setPen(TVeskPen{bracing.TieDownColor, 2, psSolid, pmCopy});
    Line(pb, cadData, x, y - h / 2, x, y + h / 2);
    if (bracing.ShowFastenerLabels && fastener()) {
      const QFont f = canvas.font();
      smaller();
      canvas.setFontColor(kVoidBlack);
      DrawTextAtPoint(pb, TPointF{float(x + g), float(y - g)}, fastener()->fastenerLabel(), 0, 1, 0, -1, cadData);
      canvas.setFont(f);
    }
  };
  if (kind == bvt_DiagonalLeft || kind == bvt_DiagonalDouble || kind == bvt_DiagonalTimberWallLining ||
      kind == bvt_Playwood)
    mark(right(), endBottomHeight());
  // A range test that depends on the declared order of BracingVoidTypeSet: a kind inserted between
  // these two values would get a left mark as well.
  if (kind >= bvt_DiagonalRight && kind <= bvt_Playwood) mark(left(), startBottomHeight());

  // The outline: clickable by the void's number.
  VeskFaceClass outline(nullptr);
  // The order matters further down: the number box reads points 1, 2 and 3 as bottom left, bottom
  // right and top right.
  for (const auto& [x, y] : {std::pair{double(left()), double(bottom() + startBottomHeight())},
                             std::pair{double(right()), double(bottom() + endBottomHeight())},
                             std::pair{double(right()), double(bottom() + endTopHeight())},
                             std::pair{double(left()), double(bottom() + startTopHeight())},
                             std::pair{double(left()), double(bottom())}})
    outline.CreateAndAddFacePoint(TPoint3D{float(x), float(y), 0});
  if (GetClickListIndex() > 0) RegisterFaceClick(pb, outline, number(), GetClickListIndex());

  // Door leaves and window sashes.
  const auto* type = dynamic_cast<const VeskBracingCommonWallOpeningClass*>(commonVoid());
  if (!isBracing() && type && (kind == bvt_Door || kind == bvt_Window)) {
    canvas.setPen(TVeskPen{own, 1, psDash, pmCopy});
    // At least one leaf, which also keeps the divisions by n below from dividing by zero.
    const std::int32_t n = std::max<std::int32_t>(1, type->foldCount());
    const double px = positionX(), py = positionY();
    auto T = [&](double d) { return double(TopHeightOnDistance(std::int32_t(std::lround(d)))); };
    if (kind == bvt_Door) {
      double s = 0, xs = px;
      if (hasCavity()) {
        // The leaves share half the length, the cavity taking the other half. For a left cavity at
        // px = 0, length 1640 and two folds, the hatch covers 0 to 820 and the leaves start at
        // 820, each 410 wide.
        s = double(length() / (2 * n));
        const double half = double(length() / 2);
        const double x0 = leftCavity() ? px : px + half;
        VeskFaceClass cavity(nullptr);
        for (const auto& [x, y] :
             {std::pair{x0, py}, std::pair{x0, py + T(x0)}, std::pair{x0 + half, py + T(x0 + half)}, std::pair{x0 + half, py}})
          cavity.CreateAndAddFacePoint(TPoint3D{float(x), float(y), 0});
        canvas.setBrush(TVeskBrush{own, bsBDiagonal});
        DrawFaceOutlineOnPlane(pb, false, cavity, 0, -1, nullptr);
        canvas.setBrush(TVeskBrush{keepBrush.Color, bsClear});
        xs = leftCavity() ? px + half : px;
      } else {
        // Whole-number division: a length of 1000 in three folds gives leaves of 333.
        s = double(length() / n);
      }
      for (int i = 1; i <= n; ++i) {
        const double xa = xs + (i - 1) * s, xb = xs + i * s, y0 = py, ya = py + T(xa), yb = py + T(xb);
        if (i > 1) Line(pb, cadData, xa, ya, xa, y0);
        // Odd leaves point to their right edge at half height, even ones to their left, so
        // neighbours meet tip to tip. A height of 2101 puts the tip at 1050.
        if (i % 2 == 1) {
          Line(pb, cadData, xa, y0, xb, py + double(std::int32_t(T(xb)) / 2));
          Line(pb, cadData, xb, py + double(std::int32_t(T(xb)) / 2), xa, ya);
        } else {
          Line(pb, cadData, xb, yb, xa, py + double(std::int32_t(T(xa)) / 2));
          Line(pb, cadData, xa, py + double(std::int32_t(T(xa)) / 2), xb, y0);
        }
      }
    } else {
      // Sashes are stacked from the top down. With py = 900, height 1200 and two folds they span
      // 2100 to 1500 and 1500 to 900; the first points down and the second up, meeting at 1500.
      const double s = double(height() / n), ytop = py + height(), xm = px + double(length() / 2);
      const double l = left(), r = right();
      for (int i = 1; i <= n; ++i) {
        const double ya = ytop - (i - 1) * s, yb = ytop - i * s;
        if (i > 1) Line(pb, cadData, l, ya, r, ya);
        if (i % 2 == 1) {
          Line(pb, cadData, l, ya, xm, yb);
          Line(pb, cadData, xm, yb, r, ya);
        } else {
          Line(pb, cadData, r, yb, xm, ya);
          Line(pb, cadData, xm, ya, l, yb);
        }
      }
    }
  }

  if (DrawnSelected(settings, selected())) {
    canvas.setPen(TVeskPen{settings.SelectedColor, 1, psDot, pmCopy});
    DrawFaceOnPaintBox(pb, false, outline, 0, -1, nullptr);
  }

  if ((bracing.ShowBracingNumbers && isBracing()) || (bracing.ShowOpeningNumbers && !isBracing())) {
    canvas.setPen(locked() ? TVeskPen{kVoidRed, 2, psSolid, pmCopy} : TVeskPen{kVoidBlack, 1, psSolid, pmCopy});
    smaller();
    const TPoint3D p1 = outline.GetFacePoint(1)->point(), p2 = outline.GetFacePoint(2)->point(),
                   p3 = outline.GetFacePoint(3)->point();
    // The centre lies halfway along the bottom edge and halfway between the bottom left and top
    // right heights: (1000, 0), (2200, 0) and (2200, 2400) give (1600, 1200).
    const double cx = p1.X + (p2.X - p1.X) / 2.0, cy = p1.Y + (p3.Y - p1.Y) / 2.0;
    DrawRectangleOrCAD(pb, cadData, cx - 2 - w / 2 - g, cy - (h + g) / 2, cx + 2 + w / 2 + g, cy + (h + g) / 2);
    canvas.setFontColor(DrawnSelected(settings, labelSelected()) ? settings.SelectedColor : kVoidBlack);
    DrawTextAtPoint(pb, TPointF{float(cx), float(cy + h / 2)}, QString::number(number()), 0, 2, labelNumber(), 50,
                    cadData);
  }
  // The canvas belongs to the caller, so pen, brush, font and font colour go back to what they
  // were on entry. A return added earlier in this method would have to do the same.
  canvas.setPen(keepPen);
  canvas.setBrush(keepBrush);
  canvas.setFont(keepFont);
  canvas.setFontColor(keepFontColour);
}
