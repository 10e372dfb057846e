/*
 * Edits, draws, saves and restores closed outlines of nodes, and builds the 3D slab of a flooring
 * from one. Adding, removing or rotating nodes ends in FixUp, which sets the end states, raises
 * the name counter and looks the material up again. Flat drawing projects the nodes onto a plane;
 * for 3D, UpdateDrawingPoints adds a flat face at Z 0, UpdateFacePoints thickens it and
 * BuildOpenGL places it in the model. Materials are saved by name but held as links, so
 * StoreSaveData has to refresh the name before a save and FixUp has to run after a load.
 */
#include "VeskBracingSpanGroup.h"

#include "BracingItemViews.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cmath>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskOwnedChildren.h"
#include "VeskPaintBox.h"
#include "VeskStoreValue.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"
#include "TimberData.h"

VESK_CLASS_IMPL(VeskBracingCommonGroupClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBracingFlooringClass, VeskBracingCommonGroupClass)
VESK_CLASS_IMPL(VeskBracingSpanGroupClass, VeskBracingCommonGroupClass)

std::span<const char* const> VeskEnumNames(DirectionTypeSet) {
  // Indexed by the enum's value, so the order here must match DirectionTypeSet. The array is
  // static because the returned span only points at it.
  static const char* const names[] = {"dt_BottomTop", "dt_TopBottom", "dt_TopAndBottom",
                                      "dt_LeftRight", "dt_RightLeft", "dt_RightAndLeft"};
  return names;
}

namespace {

// Null when no model is found above the object. Both FixUp methods then drop their material link
// but leave the stored name alone.
VeskBracingCommonDataCollectionClass* LibraryAbove(const VeskObjectClass* object) {
  VeskBracingModelClass* model = BracingModelAbove(object);
  return model ? model->bracingLibrary() : nullptr;
}

// n of a node name "N:n"; 0 for any other name.
std::int32_t NodeNameNumber(const QString& name) {
  if (!name.startsWith(QStringLiteral("N:"))) return 0;
  bool ok = false;
  // "N:12" gives 12. "N:x", "N:-3" and a number too large for an int all give 0, which can never
  // raise the counter in FixUp.
  const int n = name.mid(2).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// The outline

VeskBracingCommonGroupClass::VeskBracingCommonGroupClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent), p_DrawingPlane(VeskDrawingPlaneClass::CreatePlane(this)) {}

VeskBracingCommonGroupClass::~VeskBracingCommonGroupClass() = default;

// Number and name part company once a node has been removed. With N:1 to N:4 and N:2 taken out,
// the next node gets number 4 but the name N:5, so a name is not handed out twice.
VeskDraftNodeClass* VeskBracingCommonGroupClass::CreateAndAddNode(const TPoint3D& point) {
  auto* node = p_Nodes.Add(std::make_unique<VeskDraftNodeClass>(this));
  node->setPoint(point);
  node->setNumber(p_Nodes.count());
  ++groupData.DraftNodeCounter;
  node->setName(QStringLiteral("N:") + QString::number(groupData.DraftNodeCounter));
  FixUp();
  return node;
}

// A node that is not in this outline changes nothing. Otherwise the later nodes move up one
// number, and FixUp gives the end states to whichever nodes are now first and last.
void VeskBracingCommonGroupClass::RemoveNode(VeskDraftNodeClass* node) {
  if (!p_Nodes.Remove(node)) return;
  RenumberComponents();
  FixUp();
  SetModified();
}

void VeskBracingCommonGroupClass::SetAsFirstNode(VeskDraftNodeClass* node) {
  if (p_Nodes.count() < 2) return;
  const int at = p_Nodes.IndexOf(node);
  // Covers both a node that is already first and one that is not in the list.
  if (at <= 1) return;
  // Moves the front node to the back until the wanted one leads: A B C D with C chosen takes two
  // moves and becomes C D A B. Names travel with their nodes; only the numbers are given anew.
  for (int k = 1; k < at; ++k) p_Nodes.Add(p_Nodes.Extract(1));
  RenumberComponents();
  FixUp();
}

// The name counter is kept, so nodes added afterwards go on from the last name instead of starting
// at N:1 again. The drawing plane stays too.
void VeskBracingCommonGroupClass::ClearAll() {
  p_Nodes.Clear();
  p_Lines.Clear();
  SetModified();
}

// The lines are built from the nodes only here. Adding, removing or rotating nodes does not
// refresh them, so call this before reading GetLine after such a change.
void VeskBracingCommonGroupClass::UpdateLineList() {
  p_Lines.Clear();
  const int n = p_Nodes.count();
  for (int i = 1; i <= n; ++i) {
    auto* line = p_Lines.Add(std::make_unique<VeskDraftLineClass>(this));
    line->pc1 = p_Nodes.GetItem(i)->point();
    line->pc2 = p_Nodes.GetItem(i == n ? 1 : i + 1)->point();
  }
}

// Gives the nodes in the plane's own coordinates with the first point repeated at the end: four
// nodes make five points. Callers building faces rely on that repeat to get the closing edge.
QList<TPointF> VeskBracingCommonGroupClass::OutlineOnPlane(VeskCoordinateSystemClass& plane) const {
  QList<TPointF> points;
  for (const auto& node : p_Nodes) points << plane.GlobalToLocal(node->point());
  if (!points.isEmpty()) points << points.first();
  return points;
}

// One or two nodes enclose no area, so the hatching is left out, but the nodes are still drawn and
// can be seen while an outline is being started.
void VeskBracingCommonGroupClass::DrawOnPlane(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                              VeskCoordinateSystemClass& plane) {
  TVeskCanvas& canvas = pb.canvas();
  if (p_Nodes.count() > 2) {
    const TVeskBrush oldBrush = canvas.brush();
    canvas.setBrush(TVeskBrush{canvas.pen().Color, bsDiagCross});
    // A face without a parent, used just to carry the outline to the drawing routine and gone when
    // the block ends.
    VeskFaceClass face(nullptr);
    for (const TPointF& p : OutlineOnPlane(plane)) face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
    DrawFaceOutlineOnPlane(pb, false, face, 0, -1, nullptr);
    canvas.setBrush(oldBrush);
  }
  for (const auto& node : p_Nodes) node->DrawOnPlanePT(pb, settings, plane);
}

// Draws nothing unless the group is selected and has at least three nodes. Brush and pen are both
// put back, since the canvas is shared with whatever is drawn next.
void VeskBracingCommonGroupClass::DrawEdgesOnPlane(TVeskPaintBox& pb, TColor spanGroupColor,
                                                   VeskCoordinateSystemClass& plane) {
  if (!selected() || p_Nodes.count() <= 2) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskBrush oldBrush = canvas.brush();
  const TVeskPen oldPen = canvas.pen();
  canvas.setBrush(TVeskBrush{spanGroupColor, bsSolid});
  canvas.setPen(TVeskPen{spanGroupColor, 1, psSolid, pmCopy});
  VeskFaceClass face(nullptr);
  for (const TPointF& p : OutlineOnPlane(plane)) face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  DrawFaceOutlineOnPlane(pb, false, face, 0, -1, nullptr);
  canvas.setBrush(oldBrush);
  canvas.setPen(oldPen);
}

// Without a drawing plane, or without nodes, the starting rectangle comes back unchanged, so a
// caller must be ready for one that encloses nothing.
TVeskRectF VeskBracingCommonGroupClass::GetBoundingRectOnPlane(VeskObjectClass* plane) const {
  TVeskRectF r = InitBoundingRect();
  auto* cs = dynamic_cast<VeskDrawingPlaneClass*>(plane);
  if (!cs) return r;
  for (const auto& node : p_Nodes) {
    const TPointF p = cs->GlobalToLocal(node->point());
    r.Left = std::min(r.Left, p.X);
    r.Right = std::max(r.Right, p.X);
    // Y grows upwards here: Top takes the largest Y and Bottom the smallest, the reverse of screen
    // coordinates.
    r.Top = std::max(r.Top, p.Y);
    r.Bottom = std::min(r.Bottom, p.Y);
  }
  return r;
}

// Adds the outline as a flat face at Z 0 in the group's own plane, not in model coordinates.
// BuildOpenGL of the flooring later applies the plane's origin and rotation.
bool VeskBracingCommonGroupClass::UpdateDrawingPoints() {
  const bool result = VeskSelectableObjectClass::UpdateDrawingPoints();
  if (p_Nodes.count() <= 2) return result;
  VeskFaceClass* face = CreateAndAddFace();
  for (const TPointF& p : OutlineOnPlane(*p_DrawingPlane)) face->CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  return result;
}

void VeskBracingCommonGroupClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Nodes.Clear();
  p_Lines.Clear();
}

// Numbers run from 1 in list order, which is also the order of the outline.
void VeskBracingCommonGroupClass::RenumberComponents() {
  VeskSelectableObjectClass::RenumberComponents();
  int n = 0;
  for (const auto& node : p_Nodes) node->setNumber(++n);
}

void VeskBracingCommonGroupClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  const int n = p_Nodes.count();
  for (int i = 1; i <= n; ++i) {
    VeskDraftNodeClass* node = p_Nodes.GetItem(i);
    // A lone node counts as first, because that test comes before the one for the last.
    node->setNodeState(i == 1 ? nst_INode : i == n ? nst_JNode : nst_None);
    // Files do not keep the counter: new names follow the largest in use.
    groupData.DraftNodeCounter = std::max(groupData.DraftNodeCounter, NodeNameNumber(node->name()));
  }
}

// The plane is held apart from the base class's objects, so the request has to be passed on to it
// by hand.
void VeskBracingCommonGroupClass::SetToCalculate() {
  VeskSelectableObjectClass::SetToCalculate();
  p_DrawingPlane->SetToCalculate();
}

// Nodes follow the group both ways: clearing the group's selection also clears a node that was
// selected by itself.
void VeskBracingCommonGroupClass::SetSelectedState(bool state) {
  VeskSelectableObjectClass::SetSelectedState(state);
  for (const auto& node : p_Nodes) node->setSelected(state);
}

// Neither the nodes nor the plane are handed over at this level; the flooring adds its plane in
// its own override.
void VeskBracingCommonGroupClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
}

// Nodes are written in outline order, and RestoreObject appends them as they arrive, so this order
// is what keeps the shape through a save.
void VeskBracingCommonGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& node : p_Nodes) node->SaveIt(stream);
  p_DrawingPlane->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

// Supplies this class's SaveIt and RestoreIt, with groupData as the record of this level.
VESK_LEVEL_SNAPSHOT(VeskBracingCommonGroupClass, VeskSelectableObjectClass, groupData)

void VeskBracingCommonGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& node : p_Nodes) node->SaveToXML(writer);
  p_DrawingPlane->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

// Takes ownership of each child read back. A node joins the end of the outline and a plane
// replaces the one made by the constructor; anything else, null included, is left to the base
// class.
void VeskBracingCommonGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskDraftNodeClass::StaticClassInfo())) {
    child->setParent(this);
    // The cast needs no check of its own because IsA has just confirmed the class; release hands
    // the object to the list's pointer, so there is one owner throughout.
    p_Nodes.Add(std::unique_ptr<VeskDraftNodeClass>(static_cast<VeskDraftNodeClass*>(child.release())));
    return;
  }
  if (child && child->IsA(VeskDrawingPlaneClass::StaticClassInfo())) {
    child->setParent(this);
    p_DrawingPlane.reset(static_cast<VeskDrawingPlaneClass*>(child.release()));
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

// ---------------------------------------------------------------------------
// Flooring

VESK_LEVEL_SNAPSHOT(VeskBracingFlooringClass, VeskBracingCommonGroupClass, flooringData)
void VeskBracingFlooringClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBracingCommonGroupClass::SaveXMLAttributes(attributes);
  VeskBracingFlooringSaveDataTypeFields().SaveAttributes(&flooringData, attributes);
  // Written only for a hidden flooring, so a missing attribute means visible. It is no field of
  // flooringData, and on reading it therefore falls through to the base class.
  if (!visible()) attributes.AddBoolean(QStringLiteral("Visible"), false);
}

void VeskBracingFlooringClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskBracingFlooringSaveDataTypeFields().RestoreAttribute(&flooringData, name, value))
    VeskBracingCommonGroupClass::RestoreAttribute(name, value);
}

// Link and name change together, because FixUp finds the material again by the name alone.
void VeskBracingFlooringClass::setMaterialData(VeskDraftFlooringMaterialDataClass* value) {
  if (p_MaterialData.get() == value) return;
  p_MaterialData = value;
  // None taken by the user clears the name, or the next load would link it again.
  VeskStoreText(flooringData.MaterialDataName, value ? value->name() : QString());
  SetModified();
}

void VeskBracingFlooringClass::setTransparent(bool value) {
  if (VeskStoreValue(flooringData.Transparent, value)) SetModified();
}

void VeskBracingFlooringClass::setVisible(bool value) {
  // Compared before the base setter runs, since afterwards the old value is gone and every call
  // would look like no change.
  if (value == visible()) return;
  VeskBracingCommonGroupClass::setVisible(value);
  SetModified();
}

double VeskBracingFlooringClass::thickness() const {
  const VeskDraftFlooringMaterialDataClass* material = materialData();
  if (!material) return 100;
  double depth = 0, width = 0;
  // Timber takes its size from the linked timber section; other materials, and timber without a
  // section, use the sizes held by the material itself.
  if (material->spanMaterialType() == smt_Timber && material->timberData()) {
    depth = material->timberData()->currentDepth();
    width = material->timberData()->currentWidth();
  } else {
    depth = material->actualDepth();
    width = material->actualWidth();
  }
  // A board 190 deep and 22 wide lies flat and gives 22. A result that is zero, negative or not
  // finite becomes 100, so the slab always has a body.
  const double t = std::min(depth, width);
  return std::isfinite(t) && t > 0 ? t : 100;
}

QImage VeskBracingFlooringClass::TextureImage() const {
  const VeskDraftFlooringMaterialDataClass* material = materialData();
  // The name comes from a library file: only a plain file of sensible size.
  return material ? LoadTexturePicture(material->textureImage()) : QImage();
}

// Turns each flat 3D face into a closed slab: a top, a bottom one thickness lower and a side for
// each edge. Coordinates go from mm to the metres used for OpenGL.
bool VeskBracingFlooringClass::UpdateFacePoints() {
  const bool result = VeskBracingCommonGroupClass::UpdateFacePoints();
  const double t = thickness();
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    // The sides and the reversed bottom face outwards only if the top runs counter-clockwise. For
    // the edge (0,0) to (1,0) with the floor at positive Y, the side built below then faces
    // negative Y.
    if (face->FaceIsClockwise()) face->ReversePointsOrder();
    auto* top = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(top, false);
    top->ScalePoints(0.001);
    auto* bottom = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(bottom, false);
    // The shift is in mm and must come before the scaling: 22 becomes 0.022. After the scaling it
    // would be a thousand times too large.
    bottom->Translate(TPoint3D{0, 0, float(-t)});
    bottom->ScalePoints(0.001);
    // Stops one short because each side uses points a and a + 1: five points, with the first
    // repeated, give four sides. An edge starting at a dummy point gets none.
    for (int a = 1; a < top->numberOfFacePoints(); ++a) {
      if (top->GetFacePoint(a)->dummy()) continue;
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceMaterialType(face->faceMaterialType());
      for (const TPoint3D& q : {top->GetFacePoint(a + 1)->point(), top->GetFacePoint(a)->point(),
                                bottom->GetFacePoint(a)->point(), bottom->GetFacePoint(a + 1)->point()})
        side->CreateAndAddFacePoint(q);
    }
    // Reversed only now, because the sides above pair top and bottom points by the same index. The
    // reversal makes the underside face down.
    bottom->ReversePointsOrder();
  }
  return result;
}

// A flooring with no linked material gets one fixed colour whatever the settings say, which makes
// it stand out.
TColor VeskBracingFlooringClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const {
  if (!materialData()) return 0x00FFFF;
  return VeskBracingCommonGroupClass::GetFaceColor(settings, face);
}

void VeskBracingFlooringClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  setDrawTransparent(transparent());
  if (materialData()) {
    const QImage texture = TextureImage();
    // A missing picture or a failed bind leaves texturing off, and the slab is drawn in its plain
    // colour.
    if (!texture.isNull() && gl.BindTexture2D(texture)) {
      gl.SetTexturing(true);
      setDrawTexture(true);
    }
  }
  gl.PushMatrix();
  const TPoint3D o = drawingPlane()->origin();
  // The order matters: move to the plane's origin, rotate, then lift. Each step works in the axes
  // left by the one before.
  gl.Translate(o.X * 0.001, o.Y * 0.001, o.Z * 0.001);
  const SphericalType r = drawingPlane()->rotation();
  gl.Rotate(r.B, 0, 1, 0);
  gl.Rotate(-r.A, 1, 0, 0);
  // Coming after the rotations, the lift follows the plane's normal. The top was built at 0 and
  // the bottom at minus the thickness, so the slab now stands on the plane instead of hanging
  // below it.
  gl.Translate(0, 0, thickness() * 0.001);
  VeskBracingCommonGroupClass::BuildOpenGL(gl, settings);
  gl.PopMatrix();
  // Texturing is switched off again so that it does not carry over to the next object drawn.
  if (materialData()) {
    gl.SetTexturing(false);
    setDrawTexture(false);
  }
}

// Picks up a material renamed since it was linked. With no link the old name is kept, so a name
// the library could not resolve survives a save.
void VeskBracingFlooringClass::StoreSaveData() {
  VeskBracingCommonGroupClass::StoreSaveData();
  if (materialData()) VeskStoreText(flooringData.MaterialDataName, materialData()->name());
}

// Also runs on each node added or removed, as the base class calls FixUp there. A name not found
// in the library leaves the link null and the name in place.
void VeskBracingFlooringClass::FixUp() {
  VeskBracingCommonGroupClass::FixUp();
  VeskBracingCommonDataCollectionClass* library = LibraryAbove(this);
  p_MaterialData = library ? library->GetFlooringMaterialDataByName(materialDataName()) : nullptr;
}

void VeskBracingFlooringClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBracingCommonGroupClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingFlooringClass*>(target);
  if (!to || to == this) return;
  drawingPlane()->PastePropertiesTo(to->drawingPlane(), true);
  // Only the name is passed on; the target links the material through its own library at its next
  // FixUp.
  VeskStoreText(to->flooringData.MaterialDataName, materialData() ? materialData()->name() : materialDataName());
}

// ---------------------------------------------------------------------------
// Span group

void VeskBracingSpanGroupClass::SaveIt(VeskMemoryStream& stream) {
  // Base data, record, origin: RestoreIt must read in exactly this order, as the stream has no
  // names to find its way by.
  VeskBracingCommonGroupClass::SaveIt(stream);
  WriteSaveRecord(stream, spanGroupData);
  stream.Write(&p_OriginPoint, sizeof(p_OriginPoint));
}

void VeskBracingSpanGroupClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBracingCommonGroupClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanGroupData, "VeskBracingSpanGroupClass");
  stream.Read(&p_OriginPoint, sizeof(p_OriginPoint));
}
// Supplies SaveXMLAttributes and RestoreAttribute from the field list. The origin point is not in
// that list and travels through SaveXMLObjects and RestoreRecord.
VESK_LEVEL_XML_FIELDS(VeskBracingSpanGroupClass, VeskBracingCommonGroupClass, spanGroupData,
                      VeskBracingSpanGroupDataSaveDataType)

void VeskBracingSpanGroupClass::setOriginPoint(const TPoint& value) {
  if (value.X == p_OriginPoint.X && value.Y == p_OriginPoint.Y) return;
  p_OriginPoint = value;
  SetModified();
}
void VeskBracingSpanGroupClass::setSpacing(std::int32_t value) {
  if (VeskStoreValue(spanGroupData.Spacing, value)) SetModified();
}
void VeskBracingSpanGroupClass::setAngle(double value) {
  // A value that is not finite is ignored, and so is a change of up to 0.000001: going from 30 to
  // 30.0000005 does not mark the model as modified.
  if (!std::isfinite(value) || std::fabs(value - spanGroupData.Angle) <= 1e-6) return;
  spanGroupData.Angle = value;
  SetModified();
}
void VeskBracingSpanGroupClass::setDirection(DirectionTypeSet value) {
  if (VeskStoreValue(spanGroupData.Direction, value)) SetModified();
}
void VeskBracingSpanGroupClass::setFillIn(bool value) {
  if (VeskStoreValue(spanGroupData.FillIn, value)) SetModified();
}
void VeskBracingSpanGroupClass::setNumberOf(std::int32_t value) {
  if (VeskStoreValue(spanGroupData.NumberOf, value)) SetModified();
}
void VeskBracingSpanGroupClass::setUserDescription(bool value) {
  if (VeskStoreValue(spanGroupData.UserDescription, value)) SetModified();
}
void VeskBracingSpanGroupClass::setAddEndItem(bool value) {
  if (VeskStoreValue(spanGroupData.AddEndItem, value)) SetModified();
}
void VeskBracingSpanGroupClass::setMinimumOffset(std::int32_t value) {
  if (VeskStoreValue(spanGroupData.MinimumOffset, value)) SetModified();
}
void VeskBracingSpanGroupClass::setMaterialData(VeskDraftSpanMaterialDataClass* value) {
  if (p_MaterialData.get() == value) return;
  p_MaterialData = value;
  // None taken by the user clears the name, or the next load would link it again.
  VeskStoreText(spanGroupData.MaterialDataName, value ? value->name() : QString());
  SetModified();
  // Called only on a real change, since choosing the same material returns at the top.
  SetToRedraw();
}

void VeskBracingSpanGroupClass::StoreSaveData() {
  VeskBracingCommonGroupClass::StoreSaveData();
  if (materialData()) VeskStoreText(spanGroupData.MaterialDataName, materialData()->name());
}

// The same lookup as for a flooring, but among the span materials of the library.
void VeskBracingSpanGroupClass::FixUp() {
  VeskBracingCommonGroupClass::FixUp();
  VeskBracingCommonDataCollectionClass* library = LibraryAbove(this);
  p_MaterialData = library ? library->GetSpanMaterialDataByName(materialDataName()) : nullptr;
}

// The origin becomes a child element with X and Y and is written even at 0, 0.
void VeskBracingSpanGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  VeskBracingCommonGroupClass::SaveXMLObjects(writer, progress);
  VeskXMLAttributes attributes;
  attributes.AddInteger(QStringLiteral("X"), p_OriginPoint.X);
  attributes.AddInteger(QStringLiteral("Y"), p_OriginPoint.Y);
  writer.StartElement(QStringLiteral("OriginPoint"), attributes);
  writer.EndElement(QStringLiteral("OriginPoint"));
}

// Called for one attribute at a time, so X and Y may come in either order and a missing one keeps
// its present value. An unknown attribute of OriginPoint is passed over.
void VeskBracingSpanGroupClass::RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                                              const QString& attributeName) {
  if (!VeskSameText(recordName, u"OriginPoint")) {
    VeskBracingCommonGroupClass::RestoreRecord(recordName, firstAttribute, value, attributeName);
    return;
  }
  if (VeskSameText(attributeName, u"X"))
    p_OriginPoint.X = XMLTextToInteger(value);
  else if (VeskSameText(attributeName, u"Y"))
    p_OriginPoint.Y = XMLTextToInteger(value);
}
