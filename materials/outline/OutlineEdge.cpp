/*
 * Derives the length, direction, points, saved form and picture of a straight edge from the two
 * nodes at its ends. The edge only points at its nodes, and its records carry their numbers
 * instead. After a restore, FixUp turns the numbers back into pointers, so the outline's nodes
 * must be in place by then. While an end is missing, the geometry methods return fixed values and
 * nothing is drawn.
 */
#include "OutlineEdge.h"

#include <cmath>

#include "CommonOutline.h"
#include "MaterialHoleOutline.h"
#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskMaths.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(OutlineEdgeClass, VeskSelectableObjectClass)

OutlineEdgeClass::OutlineEdgeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

std::int32_t OutlineEdgeClass::edgeLength() const {
  if (!INode() || !JNode()) return 0;
  const double dx = JNode()->X() - INode()->X(), dy = JNode()->Y() - INode()->Y();
  // Rounded to a whole millimetre: from (0, 0) to (100, 100) gives 141. A result of 0 can mean a
  // missing node as well as ends that coincide.
  return std::int32_t(std::lround(std::hypot(dx, dy)));
}

double OutlineEdgeClass::edgeAngle() const {
  if (!INode() || !JNode()) return 360;
  const double dx = JNode()->X() - INode()->X(), dy = JNode()->Y() - INode()->Y();
  double a = std::atan2(dy, dx) * 180.0 / M_PI;
  // The angle is above 0 and up to 360: an edge pointing right gives 360, not 0, and one pointing
  // straight down turns from -90 into 270.
  if (a <= 0) a += 360;
  return a;
}

TPoint3D OutlineEdgeClass::CalcMidCoordinate() const {
  TPoint3D p{};
  // At half way the starting end makes no difference.
  GetPoint3DOnEdge(true, p, 0.5);
  return p;
}

void OutlineEdgeClass::GetPoint3DOnEdge(bool fromIPoint, TPoint3D& point, double ratio) const {
  point = MakePoint3D(0, 0, 0);
  if (!INode() || !JNode()) return;
  // The ratio is not clamped, so values outside 0 to 1 give points beyond the ends. On an edge
  // from X = 0 to X = 200, a ratio of 0.25 counted from J becomes 0.75 and gives X = 150.
  const double r = fromIPoint ? ratio : 1.0 - ratio;
  point = MakePoint3D(INode()->X() + r * (JNode()->X() - INode()->X()),
                      INode()->Y() + r * (JNode()->Y() - INode()->Y()), 0);
}

void OutlineEdgeClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // 0 stands for no node. The numbers serve as list positions in FixUp, so the nodes must be
  // numbered in list order before this runs.
  outlineEdgeData.IPointNumber = INode() ? INode()->number() : 0;
  outlineEdgeData.JPointNumber = JNode() ? JNode()->number() : 0;
}

void OutlineEdgeClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  auto* outline = GetParent<CommonOutlineClass>();
  const std::int32_t numbers[2] = {outlineEdgeData.IPointNumber, outlineEdgeData.JPointNumber};
  for (int k = 0; k < 2; ++k) {
    OutlineNodeClass* node = nullptr;
    // With four nodes, 1 to 4 are accepted; 0 or 5 leaves that end null.
    if (outline && numbers[k] >= 1 && numbers[k] <= outline->numberOfNodes()) node = outline->GetNode(numbers[k]);
    p_Nodes[size_t(k)] = node;
    // The check keeps a repeated FixUp from entering the edge twice with the same node.
    if (node && !node->HasAsReference(this)) node->AddReference(this);
  }
}

void OutlineEdgeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // Brings the node numbers in the record up to date before it is written.
  StoreSaveData();
  WriteSaveRecord(stream, outlineEdgeData);
}

void OutlineEdgeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, outlineEdgeData, "OutlineEdgeClass");
}

void OutlineEdgeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
  attributes.AddInteger(QStringLiteral("IPointNumber"), outlineEdgeData.IPointNumber);
  attributes.AddInteger(QStringLiteral("JPointNumber"), outlineEdgeData.JPointNumber);
}

void OutlineEdgeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (name == u"SaveNumber")
    setSaveNumber(XMLTextToInteger(value));
  else if (name == u"IPointNumber")
    outlineEdgeData.IPointNumber = XMLTextToInteger(value);
  else if (name == u"JPointNumber")
    outlineEdgeData.JPointNumber = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------
// Drawing

void OutlineEdgeClass::DrawOutlineToPaintBox(TVeskPaintBox& pb, VeskObjectClass* /*selectedObject*/,
                                             const TVeskDrawSettings& settings) {
  if (!INode() || !JNode()) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen = oldPen;
  const bool inHole = dynamic_cast<MaterialHoleOutlineClass*>(GetParent<CommonOutlineClass>()) != nullptr;
  // Selection outranks the hole colour, so a selected edge looks the same in a hole as in the main
  // outline.
  pen.Color = selected() ? settings.SelectedColor : inHole ? TColor(0xFF0000) : TColor(0x0000FF);
  pen.Width = selected() ? 3 : 2;
  pen.Style = psSolid;
  canvas.setPen(pen);
  const double x1 = INode()->X(), y1 = INode()->Y(), x2 = JNode()->X(), y2 = JNode()->Y();
  pb.DDrawLine(x1, y1, x2, y2);
  // The click band: two pixels to either side of the edge.
  const double length = std::hypot(x2 - x1, y2 - y1);
  // An edge without length has no direction to set the band off from, and the division below would
  // be by zero.
  if (length > 0) {
    const double half = pb.CanvasToWorldDistanceX(2);
    // The edge's direction turned a quarter and scaled to the half width. For (0, 0) to (100, 0)
    // and a half width of 5 the band runs through (0, 5), (100, 5), (100, -5) and (0, -5), then
    // back to its first point to close.
    const double nx = -(y2 - y1) / length * half, ny = (x2 - x1) / length * half;
    VeskFaceClass band(nullptr);
    for (const auto& [x, y] : {std::pair{x1 + nx, y1 + ny}, std::pair{x2 + nx, y2 + ny}, std::pair{x2 - nx, y2 - ny},
                               std::pair{x1 - nx, y1 - ny}, std::pair{x1 + nx, y1 + ny}})
      band.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
    RegisterFaceClick(pb, band, number(), GetClickListIndex());
  }
  canvas.setPen(oldPen);
}
