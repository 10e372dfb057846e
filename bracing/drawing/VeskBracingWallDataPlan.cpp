// A wall drawn on a floor plan: its leaves, outline line, tie-down
// fasteners, panel and opening lines and labels.
#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskBracingFastener.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallData.h"
#include "VeskCADData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskPen.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"
#include "WallPlanFrame.h"

namespace {

// Draws a bracing wall on a floor plan in layers, from the leaves up to the labels. The public
// draw methods decide whether and how much to draw, then hand over to DrawWallOnPlane, which turns
// leaf corners into faces and places everything else through a WallPlanFrame built on the two
// nodes. All layers share the canvas pen, brush and font, so each sets what it needs before
// drawing, and CanvasKeeper gives the caller's state back. Label and panel offsets also share the
// measured text height, which has to be taken again after a font change.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlack = 0;
constexpr TColor kWhite = 0xFFFFFF;

// A coordinate system that is not a drawing plane fails the cast and counts as no floor plan, so
// callers need no check of their own.
bool OnFloorPlane(VeskCoordinateSystemClass& plane) {
  const auto* drawingPlane = dynamic_cast<const VeskDrawingPlaneClass*>(&plane);
  return drawingPlane && drawingPlane->planType() == dpt_FloorPlane;
}

using plan_drawing::UseFont;
using plan_drawing::UseSystemFont;

TVeskPen PenOf(const VeskPenClass& p) { return TVeskPen{p.color(), p.width(), p.style(), pmCopy}; }

// Keeps the canvas pen, brush and font and gives them back.
class CanvasKeeper {
 public:
  // The state is read here, so a keeper has to be made before the first pen, brush or font change
  // in its scope.
  explicit CanvasKeeper(TVeskCanvas& c) : c(c), pen(c.pen()), brush(c.brush()), font(c.font()), fontColour(c.fontColor()) {}
  ~CanvasKeeper() {
    c.setPen(pen);
    c.setBrush(brush);
    c.setFont(font);
    c.setFontColor(fontColour);
  }
  // A copy would put the old state back a second time when it ended, in the middle of someone
  // else's drawing.
  CanvasKeeper(const CanvasKeeper&) = delete;
  CanvasKeeper& operator=(const CanvasKeeper&) = delete;
  TVeskCanvas& c;
  const TVeskPen pen;
  const TVeskBrush brush;
  const QFont font;
  const TColor fontColour;
};

// A leaf's four corners and the first again on the plane; empty when the
// first and the fourth coincide (a leaf of no thickness).
void LeafFace(const VeskBracingWallDataClass::WallRectangle& r, VeskCoordinateSystemClass& plane, VeskFaceClass& face) {
  // The comparison is exact, with no tolerance. The face then keeps zero points, which is what the
  // callers test before they fill or outline it.
  if (r[0].X == r[3].X && r[0].Y == r[3].Y && r[0].Z == r[3].Z) return;
  for (int k : {0, 1, 2, 3, 0}) {
    const TPointF p = plane.GlobalToLocal(r[std::size_t(k)]);
    face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  }
}

}  // namespace

void VeskBracingWallDataClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                          VeskCADDataClass* CADData, VeskCoordinateSystemClass& plane) {
  // The plane kind is tested first, so IsWallOnPlane is asked only about floor plans.
  if (OnFloorPlane(plane) && IsWallOnPlane(&plane, 2))
    DrawWallOnPlane(pb, systemData, CADData, true, false, plane);
}

void VeskBracingWallDataClass::DrawOnPlaneWallOnly(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                                  VeskCoordinateSystemClass& plane) {
  // Null CAD data and both flags on: the leaves, the outline line and, if shown, the wall number
  // are drawn, but no fasteners, panels or openings.
  if (OnFloorPlane(plane) && IsWallOnPlane(&plane, 2)) DrawWallOnPlane(pb, systemData, nullptr, true, true, plane);
}

void VeskBracingWallDataClass::DrawOutlineFace(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                              VeskCADDataClass* CADData, VeskCoordinateSystemClass& plane) {
  const VeskDraftLineClass* line = leafLine(wallType() == wt_Inside ? 3 : 1);
  if (!line) return;
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);
  TVeskCanvas& canvas = pb.canvas();
  CanvasKeeper keep(canvas);
  if (CADData) UseSystemFont(pb, systemData, CADData);
  TVeskPen pen{wallType() == wt_Inside ? bracing.InsideWallColor : bracing.WallColor, 2, psSolid, pmCopy};
  if (const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData); DrawnSelected(settings, selected())) {
    pen.Color = settings.SelectedColor;
    pen.Width = 3;
  }
  // GhostPen gets the pen after the selection colour and width are in it. Moved above the
  // selection test, its result could be overwritten.
  plan_drawing::GhostPen(bracing, pen);
  canvas.setPen(pen);
  DrawClickableLine(pb, plane.GlobalToLocal(line->pc1), plane.GlobalToLocal(line->pc2), number(), -1, CADData);
}

void VeskBracingWallDataClass::DrawWallOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                              VeskCADDataClass* CADData, bool withOutline, bool wallOnly,
                                              VeskCoordinateSystemClass& plane) {
  // Everything below relies on this test: the nodes are dereferenced without another check, and
  // positions are measured back from a positive length.
  if (wallLength() <= 0 || !hasBothNodes()) return;
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  // Stands in when the plane has no settings of its own. It must live as long as the function,
  // because show may refer to it.
  const VeskDrawingPlaneSystemDataSaveDataType defaults{};
  const VeskDrawingPlaneSystemDataSaveDataType& show = view ? view->planeData : defaults;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  const bool marked = DrawnSelected(settings, selected());
  TVeskCanvas& canvas = pb.canvas();
  CanvasKeeper keep(canvas);
  UseSystemFont(pb, systemData, CADData);
  // A wall shown from the floor below or above is only a dotted backdrop: no fill, no CAD data,
  // and nothing drawn after its leaves.
  const bool otherLevel = bracing.ShowFloorBelow || bracing.ShowFloorAbove;
  // The floor below wins when both flags are set. With neither set this holds the colour for
  // above, but it is read only where otherLevel is true.
  const TColor levelColour = bracing.ShowFloorBelow ? bracing.FloorBelowColor : bracing.FloorAboveColor;
  const WallTypeSet type = wallType();
  // Any type that is neither inside nor outside has both leaves.
  const bool hasOut = type != wt_Inside, hasIn = type != wt_Outside;
  const VeskBracingWallDefinitionClass* definition = wallDefinition();
  const int clickList = otherLevel ? -1 : 25;
  VeskCADDataClass* cad = otherLevel ? nullptr : CADData;

  // The outline carries the wall's number, click list and CAD data, while fill passes 0, -1 and
  // null. Dropping the outline therefore loses more than a border.
  auto outline = [&](const VeskFaceClass& face, TColor colour) {
    canvas.setPen(TVeskPen{colour, 1, otherLevel ? psDot : psSolid, pmCopy});
    DrawFaceOnPaintBox(pb, false, face, number(), clickList, cad);
  };
  // The white pen also runs along the edge of the leaf, so the fills have to come before the
  // coloured outlines.
  auto fill = [&](const VeskFaceClass& face, TColor colour) {
    canvas.setPen(TVeskPen{kWhite, 1, psSolid, pmCopy});
    canvas.setBrush(TVeskBrush{colour, bsSolid});
    DrawFaceOutlineOnPlane(pb, false, face, 0, -1, nullptr);
  };

  switch (bracing.ShowWallAsType) {
    // This is the one case that leaves the switch by break, so fasteners, panels, openings and
    // labels appear in this mode only.
    case swat_WallDetails: {
      VeskFaceClass out(nullptr), in(nullptr);
      LeafFace(wallRectangleOut(), plane, out);
      LeafFace(wallRectangleIn(), plane, in);
      if (!otherLevel && show.FillWallsColor) {
        // The colour is chosen in order: selection, then the wall definition, then the system
        // setting.
        if (hasOut && out.numberOfFacePoints() > 0)
          fill(out, marked ? settings.SelectedColor : definition ? definition->outColor() : bracing.WallFillColor);
        if (hasIn && in.numberOfFacePoints() > 0)
          fill(in, marked ? settings.SelectedColor
                   : definition ? definition->inColor()
                                : bracing.InsideWallFillColor);
      }
      // Without a clear brush the outline pass could paint the faces again with the last fill
      // colour.
      canvas.setBrush(TVeskBrush{kWhite, bsClear});
      // The colour of another level comes before the selection colour here, so a selected wall
      // still looks like a backdrop there.
      if (hasOut && out.numberOfFacePoints() > 0)
        outline(out, otherLevel   ? levelColour
                     : marked ? settings.SelectedColor
                     : definition ? definition->outColor()
                                  : bracing.WallColor);
      if (hasIn && in.numberOfFacePoints() > 0)
        outline(in, otherLevel   ? levelColour
                    : marked ? settings.SelectedColor
                    : definition ? definition->inColor()
                                 : bracing.InsideWallColor);
      if (withOutline) DrawOutlineFace(pb, systemData, nullptr, plane);
      break;
    }
    case swat_WallLayout: {
      // The draft outlines only: no details, no definition colours.
      VeskFaceClass out(nullptr), in(nullptr);
      LeafFace(draftRectangleOut(), plane, out);
      LeafFace(draftRectangleIn(), plane, in);
      // The faces are held by reference, so out and in must outlive this table.
      const struct {
        bool drawn;
        const VeskFaceClass& face;
        TColor line, fillColour;
      } leaves[] = {{hasOut, out, bracing.WallColor, bracing.WallFillColor},
                    {hasIn, in, bracing.InsideWallColor, bracing.InsideWallFillColor}};
      for (const auto& leaf : leaves) {
        // LeafFace gives five points or none, so this skips a leaf of no thickness.
        if (!leaf.drawn || leaf.face.numberOfFacePoints() <= 2) continue;
        const TColor line = otherLevel ? levelColour : marked ? settings.SelectedColor : leaf.line;
        canvas.setPen(TVeskPen{line, 1, otherLevel ? psDot : psSolid, pmCopy});
        if (!otherLevel && show.FillWallsColor) {
          canvas.setBrush(TVeskBrush{marked ? settings.SelectedColor : leaf.fillColour, bsSolid});
          DrawFaceOutlineOnPlane(pb, false, leaf.face, 0, -1, nullptr);
        }
        // Cleared for each leaf, since the fill brush of this leaf or of the one before would
        // otherwise still be set.
        canvas.setBrush(TVeskBrush{kWhite, bsClear});
        DrawFaceOnPaintBox(pb, false, leaf.face, number(), clickList, cad);
      }
      return;
    }
    default:
      // Lines and crossings: the model draws the wall's draft lines.
      return;
  }
  if (otherLevel) return;

  const bracing_drawing::WallPlanFrame frame(plane.GlobalToLocal(INode()->point()),
                                             plane.GlobalToLocal(JNode()->point()));
  const std::int32_t length = wallLength();
  const double angle = wallAngle2();
  const double textAngle = plan_drawing::LabelAngle(angle);
  // 90 degrees counts as rightwards and 270 does not, so a vertical wall falls on one side or the
  // other depending on its direction. The flag decides whether labels are shifted by a text
  // height.
  const bool rightwards = angle <= 90 || angle > 270;
  // With an outer leaf of 110 and a gap of 40, outGap is 150 and the inner leaf begins at y = -150
  // in the wall's frame.
  const std::int32_t thickness = wallThickness(), outGap = outThickness() + gapThickness();
  double H = 0, G = 0;
  // Reads the font that is on the canvas now. Call it after every font change, or the offsets
  // below use the height of the previous font.
  auto measure = [&] {
    H = plan_drawing::TextHeightH(pb, CADData != nullptr);
    G = CADData ? canvas.pixelsPerInch() * 4.0 / 25.0
                : pb.CanvasToWorldDistanceX(double(std::lround(2 * settings.PixelsPerInch)));
  };
  measure();
  // The stored offsets dx and dy are added after the frame has turned the point, so they follow
  // the axes of the plane and not the wall.
  auto label = [&](const TPointF& at, const QString& text, bool labelIsSelected, std::int32_t id, double dx,
                   double dy) {
    canvas.setFontColor(DrawnSelected(settings, labelIsSelected) ? settings.SelectedColor : kBlack);
    DrawTextAtPoint(pb, TPointF{float(at.X + dx), float(at.Y + dy)}, text, textAngle, 2, id, 50, CADData);
  };
  // Takes positions in the wall's frame and draws with whatever pen is current, so each stage sets
  // its pen first.
  auto line = [&](double x1, double o1, double x2, double o2) {
    DrawClickableLine(pb, frame.At(x1, o1), frame.At(x2, o2), 0, -1, CADData);
  };

  // 2. Tie-down symbols, a third of the way into the inner leaf.
  canvas.setPen(TVeskPen{kRed, 3, psSolid, pmCopy});
  if (show.ShowFastenerLogo && !wallOnly) {
    for (int i = 1; i <= numberOfWallFasteners(); ++i) {
      VeskBracingWallFastenerClass* wf = GetWallFastener(i);
      VeskBracingFastenerClass* symbol = wf->fastener();
      if (!symbol) continue;
      // With a thickness of 250 and an inner leaf of 100 this is y = -(250 - 50) = -200.
      const TPointF at = frame.At(wf->distance(), -(thickness - inThickness() / 2.0));
      // Width, rotation and point are written into the fastener object itself on each draw, so a
      // symbol used at several places is set again before each one.
      symbol->setWidth(inThickness() * (systemData ? systemData->fastenerLogoSize() : 1.0));
      symbol->setRotation(angle);
      symbol->setPoint(TPoint3D{at.X, at.Y, 0});
      symbol->DrawOutline(pb, systemData, CADData);
    }
  }
  // 3. Fastener labels.
  if (show.ShowFastenerLabel && !wallOnly) {
    for (int i = 1; i <= numberOfWallFasteners(); ++i) {
      VeskBracingWallFastenerClass* wf = GetWallFastener(i);
      VeskBracingFastenerClass* fastener = wf->fastener();
      if (!fastener) continue;
      UseFont(pb, fastener->labelFont(), fastener->labelCADFont(), CADData);
      measure();
      // With H = 100 and outGap = 150, c is 35 - 150 = -115. A rightwards wall then puts the label
      // at -15, any other at -115, one text height apart.
      const double c = std::round(0.35 * H - outGap);
      label(frame.At(wf->distance(), rightwards ? H + c : c), fastener->fastenerLabel(), wf->labelSelected(),
            wf->labelNumber(), wf->labelHorizontalOffset(), wf->labelVerticalOffset());
      // Each fastener may bring its own font. The panel offsets and the wall number below need H
      // of the system font, so both the font and the measure are restored.
      UseSystemFont(pb, systemData, CADData);
      measure();
    }
  }
  // 4. Panel lines inside the wall: in front of the outer leaf or behind
  // the inner one. A panel without a label pen is red, 3 wide.
  if (!wallOnly) {
    for (int i = 1; i <= numberOfWallBracings(); ++i) {
      VeskBracingWallBracingClass* panel = GetWallBracing(i);
      // With H = 100, outGap = 150 and a thickness of 250, a front panel lies at 20 - 150 = -130
      // and a back one at -(250 + 20) = -270.
      const double o = panel->frontPosition() ? std::round(0.2 * H) - outGap : -(thickness + std::round(0.2 * H));
      const VeskBracingVoidLabelClass* voidLabel = panel->voidLabel();
      canvas.setPen(voidLabel && voidLabel->linePen() ? PenOf(*voidLabel->linePen())
                                                      : TVeskPen{kRed, 3, psSolid, pmCopy});
      // Positions are stored from the J end while the frame starts at I, hence the subtraction. In
      // a wall of 4000, a panel at 500 with length 900 runs from x = 3500 to x = 2600.
      line(length - panel->positionX(), o, length - (panel->positionX() + panel->length()), o);
    }
  }
  // 5. Openings: four lines across, a window's centre line or a door's two.
  canvas.setPen(TVeskPen{kBlack, 1, psSolid, pmCopy});
  if (!wallOnly) {
    for (int i = 1; i <= numberOfWallOpenings(); ++i) {
      VeskBracingWallOpeningClass* opening = GetWallOpening(i);
      const std::int32_t p = opening->positionX(), l = opening->length();
      // An opening at 1000 with length 900 gives lines at 1000, 1035, 1900 and 1865 from the J
      // end, each across the full thickness.
      for (std::int32_t at : {p, p + 35, p + l, p + l - 35}) line(length - at, 0, length - at, -thickness);
      const std::int32_t half = thickness / 2;
      if (opening->bracingVoidType() == bvt_Window) {
        line(length - (p + 35), -half, length - (p + l - 35), -half);
      } else {
        // Every type other than a window comes here. With a thickness of 250, half is 125 and the
        // two lines lie at -108 and -142, 17 to each side of the middle.
        line(length - (p + 35), 17 - half, length - (p + l - 35), 17 - half);
        line(length - (p + 35), -half - 17, length - (p + l - 35), -half - 17);
      }
    }
  }
  // 6. The wall's number at its middle.
  if (show.ShowWallNumber)
    label(frame.At(length / 2.0, rightwards ? H : 0), QString::number(number()), labelSelected(), labelNumber(),
          labelHorizontalOffset(), labelVerticalOffset());
  // 7. Opening, then panel labels.
  if (wallOnly) return;
  // Leaves its own font on the canvas. That is harmless only because these labels come last and
  // the keeper restores the font; a stage added after them would have to set the font and measure
  // again.
  auto voidLabels = [&](VeskBracingVoidClass* v, bool opening, bool front) {
    const VeskBracingVoidLabelClass* voidLabel = v->voidLabel();
    if (!voidLabel) return;
    UseFont(pb, voidLabel->labelFont(), voidLabel->labelCADFont(), CADData);
    measure();
    const double b = opening ? 0 : front ? std::round(0.35 * H) - outGap : -(thickness + std::round(0.3 * H));
    QString text = voidLabel->voidLabel();
    if (show.ShowBracingLengthLabel) text += QStringLiteral("(x") + QString::number(v->length()) + QStringLiteral(")");
    // The middle of the element from the J end: position 500 and length 900 give 950, so x = 3050
    // in a wall of 4000.
    const double along = std::round((2.0 * v->positionX() + v->length()) / 2.0);
    // With H = 100, G = 20 and b = -280 for a back panel, the label goes to -300 on a rightwards
    // wall and to -400 otherwise, which keeps it behind the wall either way.
    const double y = rightwards ? (front ? H + b : b - G) : (front ? b : b - H - G);
    label(frame.At(length - along, y), text, v->labelSelected(), v->labelNumber(), v->labelHorizontalOffset(),
          v->labelVerticalOffset());
  };
  if (show.ShowOpeningLabel)
    for (int i = 1; i <= numberOfWallOpenings(); ++i) voidLabels(GetWallOpening(i), true, true);
  if (show.ShowBracingLabel)
    for (int i = 1; i <= numberOfWallBracings(); ++i) {
      VeskBracingWallBracingClass* panel = GetWallBracing(i);
      voidLabels(panel, false, panel->frontPosition());
    }
}

void VeskBracingWallDataClass::DrawOnPlanePT(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                            VeskCoordinateSystemClass& plane) {
  if (!hasBothNodes()) return;
  const TPointF p1 = plane.GlobalToLocal(INode()->point()), p2 = plane.GlobalToLocal(JNode()->point());
  // Only the wall itself needs a floor plan. The arrows and nodes below are drawn on other planes
  // too.
  if (OnFloorPlane(plane)) DrawWallOnPlane(pb, systemData, nullptr, true, false, plane);
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  if (bracing.DrawPerpendicular) {
    TVeskCanvas& canvas = pb.canvas();
    CanvasKeeper keep(canvas);
    // Five canvas units in world size. The arrow is 5 * d long, so it follows the zoom and keeps
    // its length on the canvas.
    const double d = pb.CanvasToWorldDistanceX(5);
    const double W = pb.CanvasToWorldDistanceX(canvas.TextWidth(QStringLiteral("W")));
    // From each end along the left normal of the direction away from it.
    const struct {
      TPointF from, to;
      const char* text;
    } sides[] = {{p1, p2, "Left"}, {p2, p1, "Right"}};
    // The second side runs from J back to I, so its left normal points the other way. For a wall
    // along +x the "Left" arrow points to +y and the "Right" arrow to -y.
    for (const auto& side : sides) {
      const double dx = side.to.X - side.from.X, dy = side.to.Y - side.from.Y, len = std::hypot(dx, dy);
      // Ends that coincide on this plane, as when the wall is seen end on, have no direction and
      // would divide by zero.
      if (len <= 1e-9) continue;
      const TPointF at{float(side.from.X - dy / len * 5 * d), float(side.from.Y + dx / len * 5 * d)};
      const double toward = std::atan2(at.Y - side.from.Y, at.X - side.from.X) * 180 / M_PI;
      canvas.setPen(TVeskPen{kRed, 1, psSolid, pmCopy});
      // The arrow symbol points along +y at angle 0.
      DrawArrow(pb, side.from, 0, 5 * d, W, toward - 90, kRed, true, false, false, psSolid, nullptr);
      canvas.setFontColor(kBlack);
      DrawTextAtPoint(pb, at, QString::fromLatin1(side.text), toward, 1, 0, -1, nullptr);
    }
  }
  INode()->DrawOnPlanePT(pb, settings, plane);
  JNode()->DrawOnPlanePT(pb, settings, plane);
}

// Covers the two node points only, not the thickness or the labels. A null object, one that is no
// drawing plane, or a missing node gives the initial rectangle unchanged.
TVeskRectF VeskBracingWallDataClass::GetBoundingRectOnPlane(VeskObjectClass* object) const {
  TVeskRectF rect = InitBoundingRect();
  auto* plane = dynamic_cast<VeskDrawingPlaneClass*>(object);
  if (!plane || !hasBothNodes()) return rect;
  for (const VeskNodeClass* n : {INode(), JNode()}) {
    plan_drawing::WidenRect(rect, plane->GlobalToLocal(n->point()));
  }
  return rect;
}
