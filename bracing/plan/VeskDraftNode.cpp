/*
 * Draws framing plan nodes in plan and 3D and keeps their support type. Both DrawOnPlane overloads
 * end in DrawNodeOnPlane, which decides whether the node shows, then draws the marker, the bar of
 * a fixed support and the number. In 3D, BuildOpenGL lends the bracing settings to the node
 * through p_BuildSettings, and the colour and visibility overrides read them from there while the
 * base class builds. Missing bracing settings are replaced by the defaults of their record or, for
 * 3D visibility, by showing everything.
 */
#include "VeskDraftNode.h"

#include <cmath>

#include "VeskBracingNode.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftSpan.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskDraftNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskDraftSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskConstructionSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskPipeNodeClass, VeskDraftNodeClass)

VESK_LEVEL_SNAPSHOT(VeskDraftNodeClass, VeskNodeClass, draftNodeData)
VESK_LEVEL_XML_FIELDS(VeskDraftNodeClass, VeskNodeClass, draftNodeData, VeskDraftNodeSaveDataType)

void VeskDraftNodeClass::setSupportType(MemberSupportTypeSet value) {
  // Storing the value already held stops here, so pasting equal supports does not trigger a new
  // calculation.
  if (!VeskStoreValue(draftNodeData.SupportType, value)) return;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskDraftNodeClass::PasteSupportPropertiesTo(VeskDraftNodeClass* target) const {
  if (target) target->setSupportType(supportType());
}

TColor VeskDraftNodeClass::NodeColor(const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing) const {
  // The outline's end markers come before the selection test, so a first or last node keeps its
  // red or blue even when selected.
  switch (nodeState()) {
    case nst_INode: return 0x0000FF;
    case nst_JNode: return 0xFF0000;
    default: break;
  }
  if (DrawnSelected(settings, selected())) return settings.SelectedColor;
  return bracing ? bracing->bracingData.NodeColor : VeskBracingSystemDataSaveDataType{}.NodeColor;
}

bool VeskDraftNodeClass::GetShowNode(const TVeskDrawSettings&) const {
  return !p_BuildSettings || p_BuildSettings->bracingData.ShowNode3D;
}

bool VeskDraftNodeClass::GetShowLabel(const TVeskDrawSettings&) const {
  return !p_BuildSettings || p_BuildSettings->bracingData.ShowNodeNumber3D;
}

void VeskDraftNodeClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  // The former pointer is kept rather than assumed null, so a build started inside another one
  // hands the outer settings back.
  const VeskBracingSystemDataClass* kept = p_BuildSettings;
  p_BuildSettings = systemData ? systemData->bracingSystemData() : nullptr;
  // The base class calls the Get overrides, which have no parameter for the bracing settings;
  // p_BuildSettings must therefore be set before this call.
  VeskNodeClass::BuildOpenGL(gl, VeskDrawSettingsFrom(systemData));
  p_BuildSettings = kept;
}

bool VeskDraftNodeClass::canMove() const {
  // References are counted from 1. A single wall span among them is enough to pin the node, while
  // a node without references can move.
  for (int i = 1; i <= numberOfReferences(); ++i)
    if (dynamic_cast<const VeskDraftWallSpanClass*>(GetReference(i))) return false;
  return true;
}

void VeskDraftNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDraftNodeClass*>(target)) to->setSupportType(supportType());
}

void VeskDraftNodeClass::DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskCADDataClass* cadData,
                                     VeskCoordinateSystemClass& plane) {
  // Without system data there are no bracing settings, so colours come from the defaults and the
  // canvas font stays as the caller set it.
  DrawNodeOnPlane(pb, settings, nullptr, cadData, plane);
}

void VeskDraftNodeClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                     VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  UseCADFont(pb, systemData, cadData);
  DrawNodeOnPlane(pb, VeskDrawSettingsFrom(systemData), systemData ? systemData->bracingSystemData() : nullptr,
                  cadData, plane);
}

namespace {
// Null for a plane that is not a drawing plane or has no settings of its own; callers then fall
// back to the general settings.
const VeskDrawingPlaneSystemDataClass* PlaneView(VeskCoordinateSystemClass& plane) {
  const auto* drawingPlane = dynamic_cast<const VeskDrawingPlaneClass*>(&plane);
  return drawingPlane ? drawingPlane->planeSystemData() : nullptr;
}
}  // namespace

bool VeskDraftNodeClass::ShowsNodes(const TVeskDrawSettings& settings, VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = PlaneView(plane);
  return view ? view->showNode() : settings.ShowNode;
}

void VeskDraftNodeClass::MarkerSizes(TVeskPaintBox& pb, const TVeskDrawSettings& settings, bool toCAD, double& r,
                                     double& d) {
  if (toCAD) {
    // CAD sizes follow the canvas resolution alone: 100 pixels per inch gives r = 8 and d = 2, so
    // a free node's dot gets the radius 6.
    const double ppi = pb.canvas().pixelsPerInch();
    r = ppi * 2 / 25;
    d = ppi * 0.5 / 25;
    return;
  }
  // Rounded to whole pixels before the conversion to world units: NodeSize 4 at PixelsPerInch 1.5
  // gives 6 pixels for r and 2 for d. The fabs keeps d positive whatever sign the vertical
  // conversion gives.
  r = pb.CanvasToWorldDistanceX(double(std::lround(settings.NodeSize * settings.PixelsPerInch)));
  d = std::fabs(pb.CanvasToWorldDistanceY(double(std::lround(settings.PixelsPerInch))));
}

void VeskDraftNodeClass::UseCADFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                    const VeskCADDataClass* cadData) {
  if (cadData && systemData && systemData->systemCADFont()) {
    QFont font = pb.canvas().font();
    systemData->systemCADFont()->PasteDataTo(font);
    pb.canvas().setFont(font);
  }
}

TColor VeskDraftNodeClass::MarkerPenColor(const TVeskDrawSettings& settings, const VeskBracingSystemDataClass* bracing,
                                          bool selected) {
  const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataSaveDataType& b = bracing ? bracing->bracingData : defaults;
  // Order decides here: with both floor switches on, the colour of the floor below wins, and
  // either floor colour hides the selection colour.
  return b.ShowFloorBelow ? b.FloorBelowColor
         : b.ShowFloorAbove ? b.FloorAboveColor
         : DrawnSelected(settings, selected) ? settings.SelectedColor
                            : TColor(0);
}

void VeskDraftNodeClass::DrawNodeOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                         const VeskBracingSystemDataClass* bracing, VeskCADDataClass* cadData,
                                         VeskCoordinateSystemClass& plane) {
  // The plane's own switches when it has them.
  const VeskDrawingPlaneSystemDataClass* view = PlaneView(plane);
  const bool showNumber = view ? view->showNodeNumber() : settings.ShowNodeNumber;
  // Selection overrides a plane that hides nodes, but not the wall-node filter that follows.
  if (!selected() && !ShowsNodes(settings, plane)) return;
  if (view && view->showWallNodesOnly() && !dynamic_cast<const VeskBracingNodeClass*>(this)) return;

  const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataSaveDataType& b = bracing ? bracing->bracingData : defaults;
  const bool otherFloor = b.ShowFloorBelow || b.ShowFloorAbove;
  TVeskPen pen;
  pen.Color = MarkerPenColor(settings, bracing, selected());
  pen.Width = 1;

  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const TColor oldFontColor = canvas.fontColor();
  // From here on the marker is laid out in plane coordinates, with r and d in the same world
  // units.
  const TPointF p = plane.GlobalToLocal(nodeData.Point);
  double r = 0, d = 0;
  MarkerSizes(pb, settings, cadData != nullptr, r, d);
  const bool free = supportType() == mst_Free;
  VeskFaceClass circle(nullptr);
  if (free) pen.Width = 2;  // a dot: a pixel smaller, drawn with a wider pen
  AddArcPointsToFace(circle, false, false, p.X, p.Y, 0, 360, free ? r - d : r, false, 10);
  canvas.setPen(pen);
  if (otherFloor) {
    canvas.setBrush(TVeskBrush{pen.Color, bsSolid});
    // Number 0, list -1 and no CAD data: the marker of another floor is only painted, with no
    // click target or CAD entry.
    DrawFaceOutlineOnPlane(pb, false, circle, 0, -1, nullptr);
  } else {
    canvas.setBrush(TVeskBrush{pen.Color, free ? bsSolid : bsClear});
    DrawFaceOutlineOnPlane(pb, false, circle, number(), GetClickListIndex(), cadData);
  }
  if (supportType() == mst_Fixed) {
    pen.Width = 1;
    canvas.setPen(pen);
    // The bar starts d below the circle and is r / 2 high. With the node at 0,0, r = 8 and d = 2
    // it spans X -8 to 10 and Y -10 to -14.
    DrawWorldRectangle(pb, cadData, p.X - r, p.Y - r - d, p.X + r + d, p.Y - 1.5 * r - d);
  }
  if (showNumber) {
    // The label has its own selection state, click list and number, so it can be picked and
    // coloured apart from its node.
    canvas.setFontColor(DrawnSelected(settings, labelSelected()) ? settings.SelectedColor : TColor(0));
    DrawTextAtPoint(pb, TPointF{float(p.X + labelHorizontalOffset() + r), float(p.Y + labelVerticalOffset() - r / 2)},
                    QString::number(number()), 0, 1, labelNumber(), kLabelClickList, cadData);
  }
  // Pen, brush and font colour go back together; the early returns above come before any of them
  // is changed.
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
  canvas.setFontColor(oldFontColor);
}
