/*
 * Holds a node's point, base and size and turns them into a 3D symbol, a plan drawing, bounds and
 * saved data. The coordinate setters compare before they store, so an unchanged value asks for no
 * calculation. For the 3D view the octahedron is built around the origin from NodeSize and copied
 * at a thousandth of the scale; the position enters separately through ApplyOpenGLTranslation.
 * Points are in millimetres, OpenGL coordinates and the bounding volume in metres. The list
 * classes take 1-based positions except in SetItem, which is 0-based.
 */
#include "VeskNode.h"

#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskDrawingPlane.h"
#include "VeskMaths.h"
#include "VeskOpenGLAids.h"
#include "VeskOpenGLInterface.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskNodeClass, VeskSelectableObjectClass)

namespace {

// TColor keeps red in the low byte and blue in the third, so 0xFF0000 is blue.
constexpr TColor kNodeBlue = 0xFF0000;
constexpr TColor kNodeRed = 0x0000FF;

// The octahedron of the 3D symbol: unit vertices 1 to 6 and its eight faces.
constexpr float kVertices[6][3] = {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
// Corners are 1-based, so 1 comes off before kVertices is indexed. The corners of each face run
// counter-clockwise seen from outside; a reversed triple would vanish under back-face culling.
constexpr int kTriangles[8][3] = {{1, 2, 3}, {1, 3, 4}, {1, 4, 5}, {1, 5, 2},
                                  {6, 3, 2}, {6, 4, 3}, {6, 5, 4}, {6, 2, 5}};

}  // namespace

// ---------------------------------------------------------------------------
// VeskNodeClass

VeskNodeClass::VeskNodeClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

namespace {
// Stores value when it changes the single; true when it did.
bool StoreSingle(float& field, double value) {
  // Narrowing comes before the comparison: 1000.00000001 over a stored 1000 rounds to the same
  // single and counts as unchanged.
  const float v = float(value);
  if (v == field) return false;
  field = v;
  return true;
}
}  // namespace

void VeskNodeClass::setX(double value) {
  if (!StoreSingle(nodeData.Point.X, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskNodeClass::setY(double value) {
  if (!StoreSingle(nodeData.Point.Y, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskNodeClass::setZ(double value) {
  if (!StoreSingle(nodeData.Point.Z, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskNodeClass::setPoint(const TPoint3D& value) {
  setX(value.X);
  setY(value.Y);
  setZ(value.Z);
}

// The sum is made in double and narrowed once in the setter. A step below the single's resolution
// is lost: at 100,000,000 adding 1 leaves the axis as it was, and unmarked.
void VeskNodeClass::Translate(const TPoint3D& vector) {
  setX(double(nodeData.Point.X) + vector.X);
  setY(double(nodeData.Point.Y) + vector.Y);
  setZ(double(nodeData.Point.Z) + vector.Z);
}

// Marks the node modified but, unlike the coordinate setters, asks for no calculation.
void VeskNodeClass::setBase(double value) {
  if (std::fabs(value - nodeData.Base) <= 1e-6) return;
  nodeData.Base = value;
  SetModified();
}

// The role counts as display state: a change asks for a redraw without marking the node modified,
// although SaveIt writes it with the rest of nodeData.
void VeskNodeClass::setNodeState(NodeStateTypeSet value) {
  if (value == nodeData.NodeState) return;
  nodeData.NodeState = value;
  SetToRedraw();
}

// BuildOpenGL calls this while drawing, so the tolerance matters: without it an unchanged size
// would ask for another redraw on each pass.
void VeskNodeClass::SetNodeSize(double size) {
  if (std::fabs(size - nodeData.NodeSize) <= 1e-6) return;
  nodeData.NodeSize = size;
  SetToRedraw();
}

void VeskNodeClass::ResetToBasePosition() { nodeData.Point = MakePoint3D(nodeData.Base, 0, 0); }

void VeskNodeClass::RotateZOrigin(const TPoint3D& origin, double angle) {
  nodeData.Point = RotatePointInPlan(origin, nodeData.Point, angle);
  // The height is dropped whatever RotatePointInPlan returns for it.
  nodeData.Point.Z = 0;
}

// Works through setY, so a changed Y does mark the node modified and to be calculated. With the
// origin at (0, 0), X at 1000 and 45 degrees, Y becomes 1000.
void VeskNodeClass::RotateZOriginConstX(const TPoint3D& origin, double angle) {
  setY(origin.Y + TanDeg(angle) * (double(nodeData.Point.X) - origin.X));
}

// ---- hooks ----

TColor VeskNodeClass::GetNodeColor(const TVeskDrawSettings& settings) const {
  return selected() ? settings.SelectedColor : kNodeBlue;
}

TColor VeskNodeClass::GetLabelColor(const TVeskDrawSettings&) const { return 0; }

// BuildOpenGLLabel divides by 8, so this default leaves the label at the configured size.
int VeskNodeClass::GetLabelFontSize(const TVeskDrawSettings&) const { return 8; }

QFont VeskNodeClass::GetLabelFont(const TVeskDrawSettings& settings) const { return settings.SystemFont; }

bool VeskNodeClass::GetShowNode(const TVeskDrawSettings&) const { return true; }

bool VeskNodeClass::GetShowLabel(const TVeskDrawSettings&) const { return true; }

int VeskNodeClass::GetNodeDrawStyle() const { return 1; }

void VeskNodeClass::DrawOnPlane(TVeskPaintBox&, const TVeskDrawSettings&, VeskCADDataClass*,
                                VeskCoordinateSystemClass&) {}

// Selection wins over the role; a node with neither is drawn in colour 0, black.
TColor VeskNodeClass::GetDrawColor(const TVeskDrawSettings& settings) const {
  if (selected()) return settings.SelectedColor;
  switch (nodeData.NodeState) {
    case nst_INode: return kNodeRed;
    case nst_JNode: return kNodeBlue;
    case nst_None: break;
  }
  return 0;
}

TColor VeskNodeClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass*) const {
  return selected() ? settings.SelectedColor : kNodeBlue;
}

// ---- drawing ----

void VeskNodeClass::DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                  VeskCoordinateSystemClass& plane) {
  TVeskCanvas& canvas = pb.canvas();
  // Pen, brush and font colour are copied here and put back at the end. An early return added in
  // between would leak this node's colours into later drawing.
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const TColor oldFontColor = canvas.fontColor();
  const TPointF p = plane.GlobalToLocal(nodeData.Point);
  // Five canvas units expressed in world units, so the circle keeps its size on the canvas at
  // different zooms.
  const double r5 = pb.CanvasToWorldDistanceX(5);
  const double d = -pb.CanvasToWorldDistanceY(double(std::lround(settings.PixelsPerInch)));

  TVeskPen pen;
  pen.Color = GetDrawColor(settings);
  const int style = GetNodeDrawStyle();
  // A temporary face without a parent; it carries the arc's points to the draw routines and ends
  // with this call.
  VeskFaceClass circle(nullptr);
  if (style != 0) {
    canvas.setPen(pen);
    canvas.setBrush(TVeskBrush{pen.Color, bsClear});
    AddArcPointsToFace(circle, false, false, p.X, p.Y, 0, 360, r5, false, 10);
    DrawFacePolyline(pb, circle, number(), GetClickListIndex());
    DrawFaceOutlineOnPlane(pb, false, circle, 0, -1, nullptr);
  } else {
    // This branch sets no brush, so the one the canvas came with stays in force.
    pen.Width = 2;
    canvas.setPen(pen);
    AddArcPointsToFace(circle, false, false, p.X, p.Y, 0, 360, r5 - d, false, 10);
    DrawFacePolyline(pb, circle, number(), GetClickListIndex());
  }
  if (style == 2) pb.DRectangle(p.X - r5, p.Y - r5 - d, p.X + r5 + d, p.Y - r5 - d - r5 / 2);

  canvas.setFontColor(0);
  pb.DTextOut(p.X + labelHorizontalOffset() + r5, p.Y + labelVerticalOffset() - r5 / 2, QString::number(number()));
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
  canvas.setFontColor(oldFontColor);
}

bool VeskNodeClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  // NodeSize is in view units; the factor gives millimetres, which UpdateFacePoints undoes with
  // 0.001. A size of 0.05 puts the vertices 50 mm from the centre and 0.05 in the view.
  const double size = nodeData.NodeSize * 1000;
  for (const auto& triangle : kTriangles) {
    VeskFaceClass* face = CreateAndAddFace();
    // Corner 0 comes again at the end, so each face is a closed outline of four points.
    for (int corner : {0, 1, 2, 0}) {
      const float* v = kVertices[triangle[corner] - 1];
      face->CreateAndAddFacePoint(MakePoint3D(v[0] * size, v[1] * size, v[2] * size));
    }
  }
  return true;
}

bool VeskNodeClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    // The copy is scaled, not the drawing face, which must stay in millimetres. allFacesList owns
    // the copy; the pointer here just serves to fill it.
    auto* copy = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(copy, false);
    copy->ScalePoints(0.001);
  }
  return true;
}

void VeskNodeClass::ApplyOpenGLTranslation(IVeskOpenGL& gl) {
  gl.Translate(nodeData.Point.X * 0.001, nodeData.Point.Y * 0.001, nodeData.Point.Z * 0.001);
}

void VeskNodeClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // A hidden node also draws no label and leaves the current pick name as it was.
  if (!GetShowNode(settings)) return;
  // The name has to be loaded before the geometry: picking reports the name in force when the hit
  // face was drawn.
  gl.LoadName(displayListName());
  // Half the configured size in points, so the symbol keeps its size on screen.
  SetNodeSize(gl.GetRealSizeByPoint(settings.NodeSize / 2));
  VeskSelectableObjectClass::BuildOpenGL(gl, settings);
  if (GetShowLabel(settings)) BuildOpenGLLabel(gl, settings);
}

void VeskNodeClass::BuildOpenGLLabel(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  // The product is already a double when 8 divides it, so a font size of 12 gives a factor of 1.5
  // and not 1.
  const double h = settings.LabelSize * gl.GetDotSize() * GetLabelFontSize(settings) / 8;
  const QString text = QStringLiteral("  %1").arg(number());
  const TColor c = GetLabelColor(settings);
  GLColorFromRGB(gl, c);
  gl.Enable(VeskGLCapability::PolygonSmooth);
  gl.ListBase(1000);
  gl.FrontFaceClockwise(true);
  gl.PushMatrix();
  // The point is converted to metres, but NodeSize and h are view lengths already and take no
  // factor. Together they lift the text clear of the symbol.
  gl.Translate(nodeData.Point.X * 0.001, nodeData.Point.Y * 0.001, nodeData.Point.Z * 0.001 + nodeData.NodeSize + h);
  gl.DrawFacingText(text, GetLabelFont(settings), h);
  gl.PopMatrix();
  // From here the state goes back to fixed values (counter-clockwise fronts, list base 0, no
  // polygon smoothing), not to whatever the caller had set.
  gl.FrontFaceClockwise(false);
  gl.ListBase(0);
  gl.Disable(VeskGLCapability::PolygonSmooth);
}

TVeskRectF VeskNodeClass::GetBoundingRectOnPlane(VeskObjectClass* plane) const {
  TVeskRectF r = InitBoundingRect();
  auto* drawingPlane = dynamic_cast<VeskDrawingPlaneClass*>(plane);
  // Another kind of plane gets the rectangle just as InitBoundingRect made it, not widened by the
  // point.
  if (!drawingPlane) return r;
  const TPointF p = drawingPlane->GlobalToLocal(nodeData.Point);
  r.Left = std::min(r.Left, p.X);
  r.Right = std::max(r.Right, p.X);
  r.Top = std::max(r.Top, p.Y);
  r.Bottom = std::min(r.Bottom, p.Y);
  return r;
}

// Widens the base class's volume by the point alone; the symbol's radius is not added here. A
// point at X = 3000 mm widens it to 3.
TVeskVolumeF VeskNodeClass::boundingVolume() const {
  TVeskVolumeF v = VeskSelectableObjectClass::boundingVolume();
  const float x = float(nodeData.Point.X / 1000.0);
  const float y = float(nodeData.Point.Y / 1000.0);
  const float z = float(nodeData.Point.Z / 1000.0);
  v.Left = std::min(v.Left, x);
  v.Right = std::max(v.Right, x);
  v.Bottom = std::min(v.Bottom, y);
  v.Top = std::max(v.Top, y);
  v.Back = std::min(v.Back, z);
  v.Front = std::max(v.Front, z);
  return v;
}

// ---- persistence ----

void VeskNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  if (auto* node = dynamic_cast<VeskNodeClass*>(target)) {
    // The point is written without marks, while setBase can mark the target modified. NodeSize and
    // NodeState are not copied here.
    node->nodeData.Point = nodeData.Point;
    node->setBase(nodeData.Base);
  }
}

void VeskNodeClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // The record follows the base class's data, and RestoreIt must read in that same order.
  WriteSaveRecord(stream, nodeData);
}

void VeskNodeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, nodeData, "VeskNodeClass");
}

void VeskNodeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  // A Base of 0 is left out of the file, and loading then does not touch the field, so a restored
  // node has to start with Base at 0.
  attributes.AddRealIfNot(QStringLiteral("Base"), nodeData.Base, 0);
}

void VeskNodeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Base"))
    nodeData.Base = XMLTextToReal(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

void VeskNodeClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
  VeskXMLAttributes attributes;
  attributes.AddRealIfNot(QStringLiteral("X"), nodeData.Point.X, 0);
  attributes.AddRealIfNot(QStringLiteral("Y"), nodeData.Point.Y, 0);
  attributes.AddRealIfNot(QStringLiteral("Z"), nodeData.Point.Z, 0);
  // Written even for a node at the origin, where the element has no attributes.
  writer.StartElement(QStringLiteral("PointData"), attributes);
  writer.EndElement(QStringLiteral("PointData"));
}

void VeskNodeClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                  const QString& attributeName) {
  if (!VeskSameText(recordName, u"PointData")) {
    VeskSelectableObjectClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  // Each call brings one attribute of PointData. The single is written directly, so loading does
  // not mark the node modified; a name other than X, Y or Z is ignored.
  TPoint3D& p = nodeData.Point;
  if (VeskSameText(attributeName, u"X"))
    p.X = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Y"))
    p.Y = float(XMLTextToReal(value));
  else if (VeskSameText(attributeName, u"Z"))
    p.Z = float(XMLTextToReal(value));
}

// ---------------------------------------------------------------------------
// Node lists

void VeskNodeListClass::SetItem(int index, std::unique_ptr<VeskNodeClass> node) {
  // The range is checked before Delete, so a bad index does not cost a node.
  if (index < 0 || index >= count()) VeskListDetail::RaiseIndexOutOfBounds(index);
  Delete(index + 1);
  Insert(index + 1, std::move(node));
}

VeskNodeClass* VeskNodeReferenceListClass::GetItem(int i) const {
  // Zero and negative positions answer null, while one past the end raises. With two entries
  // GetItem(0) is null, GetItem(2) is the second and GetItem(3) raises, reporting the 0-based 2.
  if (i <= 0) return nullptr;
  if (i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
  return p_Items[size_t(i - 1)];
}

void VeskNodeReferenceListClass::SetItem(int index, VeskNodeClass* node) {
  if (index < 0 || index >= count()) VeskListDetail::RaiseIndexOutOfBounds(index);
  p_Items[size_t(index)] = node;
}

void VeskNodeReferenceListClass::Exchange(int i, int j) {
  // Here 0 raises, unlike in GetItem. Both positions are checked before the swap, so a failed call
  // leaves the order unchanged.
  if (i <= 0 || i > count()) VeskListDetail::RaiseIndexOutOfBounds(i - 1);
  if (j <= 0 || j > count()) VeskListDetail::RaiseIndexOutOfBounds(j - 1);
  std::swap(p_Items[size_t(i - 1)], p_Items[size_t(j - 1)]);
}
