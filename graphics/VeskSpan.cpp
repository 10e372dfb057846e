#include "VeskSpan.h"

#include "VeskDrawRoutines.h"

#include <QPainter>
#include <cmath>

#include "VeskCoordinateSystem.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonSpanClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskSpanClass, VeskCommonSpanClass)

namespace {

constexpr TColor kSpanRed = 0x0000FF;

// Text from the point along the angle (degrees, world, y up).
void DrawRotatedText(TVeskPaintBox& pb, const TPointF& at, const QString& text, double angle) {
  QPainter* painter = pb.canvas().painter();
  if (!painter) return;
  const TPoint p = pb.WorldToCanvas(at.X, at.Y);
  painter->save();
  painter->translate(p.X, p.Y);
  // Moving first and turning second makes the given point the pivot. World angles grow
  // counter-clockwise but the painter's grow clockwise, since its y points down, hence the minus
  // sign.
  painter->rotate(-angle);
  painter->setFont(pb.canvas().font());
  painter->setPen(TColorToQColor(pb.canvas().fontColor()));
  painter->drawText(0, 0, text);
  painter->restore();
}

}  // namespace

// ---------------------------------------------------------------------------
// VeskCommonSpanClass

VeskCommonSpanClass::VeskCommonSpanClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

VeskCommonSpanClass::~VeskCommonSpanClass() = default;

VeskNodeClass* VeskCommonSpanClass::GetNode(int index) const {
  return index <= p_NodeList.count() ? p_NodeList.GetItem(index) : nullptr;
}

void VeskCommonSpanClass::SetNode(int index, VeskNodeClass* node) {
  std::int32_t& stored = index == 1 ? commonSpanData.INodeIndex : commonSpanData.JNodeIndex;
  if (!node) {
    stored = 0;
    return;
  }
  // A J node set first keeps its end: the I place waits empty.
  while (p_NodeList.count() < index - 1) p_NodeList.Add(nullptr);
  // SetItem counts from 0 while GetItem and Exchange count from 1, hence the index - 1 below.
  if (p_NodeList.count() < index)
    p_NodeList.Add(node);
  else
    p_NodeList.SetItem(index - 1, node);
  stored = node->number();
}

void VeskCommonSpanClass::SwapEnds() {
  while (p_NodeList.count() < 2) p_NodeList.Add(nullptr);
  // Both places exist by now, so a span with one node can be swapped too. The stored numbers
  // follow when StoreSaveData reads the list.
  p_NodeList.Exchange(1, 2);
  SetModified();
}

void VeskCommonSpanClass::ClearNodeReferences() {
  if (VeskNodeClass* i = INode()) i->RemoveReference(this);
  if (VeskNodeClass* j = JNode()) j->RemoveReference(this);
}

void VeskCommonSpanClass::setProcess(bool value) {
  VeskSelectableObjectClass::setProcess(value);
  if (VeskNodeClass* i = INode()) i->setProcess(value);
  if (VeskNodeClass* j = JNode()) j->setProcess(value);
}

double VeskCommonSpanClass::trueSpanLength() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  return i && j ? Distance3D(i->point(), j->point()) : 0.0;
}

double VeskCommonSpanClass::spanLength() const { return std::nearbyint(trueSpanLength()); }

double VeskCommonSpanClass::baseLength() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  return i && j ? std::fabs(double(j->X()) - i->X()) : 0.0;
}

double VeskCommonSpanClass::base() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  return i && j ? std::fabs(j->base() - i->base()) : 0.0;
}

double VeskCommonSpanClass::spanAngle() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return 0.0;
  const double dx = double(j->X()) - i->X(), dz = double(j->Z()) - i->Z();
  // The direction in plan, from X and Z with the height left out. Taking it from 360 reverses the
  // sense of rotation.
  return 360.0 - AngleOfVector(dz, dx);
}

double VeskCommonSpanClass::spanSlope() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return 0.0;
  const double dx = double(j->X()) - i->X(), dy = double(j->Y()) - i->Y(), dz = double(j->Z()) - i->Z();
  // The horizontal run carries the sign of dx, so a span running back along X keeps its direction:
  // dx = -3000 and dz = 4000 give h = -5000. With dx = 0 the run counts as positive.
  const double h = std::copysign(std::sqrt(dx * dx + dz * dz), dx < 0 ? -1.0 : 1.0);
  return AngleOfVector(dy, h);
}

double VeskCommonSpanClass::GetSpanAngleOnPlane(VeskCoordinateSystemClass& plane) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return 0.0;
  const TPointF a = plane.GlobalToLocal(i->point());
  const TPointF b = plane.GlobalToLocal(j->point());
  return AngleOfVector(double(b.Y) - a.Y, double(b.X) - a.X);
}

void VeskCommonSpanClass::DrawOnPlanePT(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskCoordinateSystemClass& plane) {
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  canvas.setPen(TVeskPen{GetDrawColor(settings), 2, psDash, pmCopy});
  const TPointF pI = plane.GlobalToLocal(i->point());
  const TPointF pJ = plane.GlobalToLocal(j->point());
  DrawClickableLine(pb, pI, pJ, number(), GetClickListIndex(), nullptr);
  i->DrawOnPlanePT(pb, settings, plane);
  j->DrawOnPlanePT(pb, settings, plane);
  // Restored ahead of the early return, so the caller gets its pen and brush back in both cases,
  // and the labels start from that pen.
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
  if (!GetShowSideLabels(settings)) return;

  // Five canvas units, measured in the world. The labels stand 5 * r5 off the member, so their
  // distance on the canvas stays the same when the view is zoomed.
  const double r5 = pb.CanvasToWorldDistanceX(5);
  const double w = pb.DTextWidth(QStringLiteral("W"));
  const struct {
    TPointF from, to;
    const char16_t* text;
  } sides[] = {{pI, pJ, u"Left"}, {pJ, pI, u"Right"}};
  for (const auto& side : sides) {
    const TPoint3D from{side.from.X, side.from.Y, 0};
    const VeskLineClass line(nullptr, from, TPoint3D{side.to.X, side.to.Y, 0});
    const TPoint3D q = line.PointOnDistanceFromLine(from, 5 * r5);
    const double a = VeskLineClass::AngleWithXAxis(from, q);
    // The shared arrow points along +y at angle 0: at a + 90 it comes from
    // the side's point q across the member to its end.
    TVeskPen pen = canvas.pen();
    pen.Color = kSpanRed;
    canvas.setPen(pen);
    DrawArrow(pb, side.from, 0, 5 * r5, w, a + 90, kSpanRed, false, true, true, psSolid, nullptr);
    DrawRotatedText(pb, TPointF{q.X, q.Y}, QString::fromUtf16(side.text), a);
  }
  canvas.setPen(oldPen);
}

TVeskRectF VeskCommonSpanClass::GetBoundingRectOnPlane(VeskObjectClass* plane) const {
  TVeskRectF r = InitBoundingRect();
  auto* cs = dynamic_cast<VeskCoordinateSystemClass*>(plane);
  if (!cs) return r;
  for (const VeskNodeClass* node : {INode(), JNode()}) {
    // An open end is passed over; a single node still gives a rectangle, of no size, at its point.
    if (!node) continue;
    const TPointF p = cs->GlobalToLocal(node->point());
    r.Left = std::min(r.Left, p.X);
    r.Right = std::max(r.Right, p.X);
    r.Top = std::max(r.Top, p.Y);
    r.Bottom = std::min(r.Bottom, p.Y);
  }
  return r;
}

TVeskVolumeF VeskCommonSpanClass::boundingVolume() const {
  TVeskVolumeF v = VeskSelectableObjectClass::boundingVolume();
  TVeskRectF r = boundingRect();
  // Without a section the rectangle is the inverted empty one: the span is
  // then its axis, not a volume turned inside out that no union keeps.
  if (r.Left > r.Right || r.Bottom > r.Top) r = TVeskRectF{};
  for (const VeskNodeClass* node : {INode(), JNode()}) {
    if (!node) continue;
    const TPoint3D p = node->point();
    // The section's height adds to Y and its width to Z with the sign turned, so its right edge
    // lies towards smaller Z, as in the 3D faces. A node at Y = 3000 with r.Top = 100 gives a Top
    // of 3.1 metres. X comes from the nodes alone.
    v.Top = std::max(v.Top, float((p.Y + r.Top) / 1000.0));
    v.Right = std::max(v.Right, float(p.X / 1000.0));
    v.Back = std::min(v.Back, float((p.Z - r.Right) / 1000.0));
    v.Bottom = std::min(v.Bottom, float((p.Y + r.Bottom) / 1000.0));
    v.Left = std::min(v.Left, float(p.X / 1000.0));
    v.Front = std::max(v.Front, float((p.Z - r.Left) / 1000.0));
  }
  return v;
}

void VeskCommonSpanClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_NodeList.Clear();
}

void VeskCommonSpanClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // Read from the linked nodes now, so a node renumbered since it was set is stored under its
  // present number. 0 stands for no node.
  commonSpanData.INodeIndex = i ? i->number() : 0;
  commonSpanData.JNodeIndex = j ? j->number() : 0;
}

void VeskCommonSpanClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  FixUpNodeReferences();
}

void VeskCommonSpanClass::PastePropertiesToUndoRedo(VeskObjectClass* target) {
  if (auto* span = dynamic_cast<VeskCommonSpanClass*>(target)) {
    // The node pointers are not copied: the target gets the numbers and restores its own links
    // from them.
    span->commonSpanData.INodeIndex = commonSpanData.INodeIndex;
    span->commonSpanData.JNodeIndex = commonSpanData.JNodeIndex;
    span->FixUpNodeReferences();
  }
  VeskSelectableObjectClass::PastePropertiesToUndoRedo(target);
}

void VeskCommonSpanClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, commonSpanData);
}

void VeskCommonSpanClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonSpanData, "VeskCommonSpanClass");
}

void VeskCommonSpanClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  VeskCommonSpanSaveDataTypeFields().SaveAttributes(&commonSpanData, attributes);
}

void VeskCommonSpanClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCommonSpanSaveDataTypeFields().RestoreAttribute(&commonSpanData, name, value))
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

// ---------------------------------------------------------------------------
// VeskSpanClass

VeskSpanClass::VeskSpanClass(VeskObjectClass* parent)
    : VeskCommonSpanClass(parent),
      p_ICuttingPlane(std::make_unique<VeskCuttingIPlaneClass>(this)),
      p_JCuttingPlane(std::make_unique<VeskCuttingJPlaneClass>(this)) {}

VeskSpanClass::~VeskSpanClass() = default;

void VeskSpanClass::setSpanState(SpanStateTypeSet value) {
  if (value == spanData.SpanState) return;
  spanData.SpanState = value;
  SetToRedraw();
}

double VeskSpanClass::spanLengthExt() const {
  // A positive offset lengthens the member at that end and a negative one shortens it: length 6000
  // with offsets 50 and -20 gives 6030, the distance between cuts at x = -50 and x = 5980.
  return spanLength() + p_ICuttingPlane->offset() + p_JCuttingPlane->offset();
}

double VeskSpanClass::crossSectionDepth() {
  // The depth is a by-product of UpdateDrawingPoints, so a pending rebuild runs first. The two
  // update methods must not call this, as it would start them again.
  RecalculateDrawingData();
  return p_CrossSectionDepth;
}

double VeskSpanClass::crossSectionWidth() {
  RecalculateDrawingData();
  return p_CrossSectionWidth;
}

void VeskSpanClass::AddBoundingRectToFace(VeskFaceClass& face) const {
  // The centred rectangle is valid once UpdateDrawingPoints has run. Its corners go clockwise from
  // the bottom left, with y up, and the first is not repeated.
  const TVeskRectF& r = p_SectionRect;
  face.CreateAndAddFacePoint(TPoint3D{r.Left, r.Bottom, 0});
  face.CreateAndAddFacePoint(TPoint3D{r.Left, r.Top, 0});
  face.CreateAndAddFacePoint(TPoint3D{r.Right, r.Top, 0});
  face.CreateAndAddFacePoint(TPoint3D{r.Right, r.Bottom, 0});
}

bool VeskSpanClass::UpdateDrawingPoints() {
  VeskCommonSpanClass::UpdateDrawingPoints();
  UpdateFaceList(faceList());
  // The extents always take in the section's origin.
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const auto& face : faceList())
    for (const auto& p : face->points()) {
      minX = std::min(minX, double(p->X()));
      maxX = std::max(maxX, double(p->X()));
      minY = std::min(minY, double(p->Y()));
      maxY = std::max(maxY, double(p->Y()));
    }
  p_CrossSectionDepth = maxY - minY;
  p_CrossSectionWidth = maxX - minX;
  // Points from x = 10 to 110 count as 0 to 110 with the origin: the width is 110 and cx is 55.
  // The faces then lie from -45 to 55 and the rectangle from -55 to 55.
  const double cx = (maxX + minX) / 2, cy = (maxY + minY) / 2;
  for (const auto& face : faceList()) face->Translate(MakePoint3D(-cx, -cy, 0));
  p_SectionRect = TVeskRectF{float(minX - cx), float(maxY - cy), float(maxX - cx), float(minY - cy)};
  return true;
}

void VeskSpanClass::ApplyCuttingPlane(VeskPlaneClass& plane, const VeskCuttingPlaneClass& cut, double x) const {
  // boundingRect runs the 2D step at most, so it can be used while the 3D faces are being built.
  const TVeskRectF r = boundingRect();
  double y = 0, z = 0;
  // Picks the point of the section that stays at x when the plane is tilted: for va_Top with r.Top
  // = 100 the plane turns about y = 100. Other alignments leave 0, the centre. z changes sign
  // because the section is turned across the X axis.
  if (cut.VAlignement() == va_Top) y = r.Top;
  if (cut.VAlignement() == va_Bottom) y = r.Bottom;
  if (cut.HAlignement() == ha_Left) z = -r.Left;
  if (cut.HAlignement() == ha_Right) z = -r.Right;
  plane.setNormal(cut.planeNormal()->normalPoint());
  plane.setOrigin(MakePoint3D(x, y, z));
}

void VeskSpanClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  ApplyCuttingPlane(plane, *p_ICuttingPlane, -p_ICuttingPlane->offset());
}

void VeskSpanClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  ApplyCuttingPlane(plane, *p_JCuttingPlane, spanLength() + p_JCuttingPlane->offset());
}

bool VeskSpanClass::UpdateFacePoints() {
  VeskCommonSpanClass::UpdateFacePoints();
  VeskPlaneClass startPlane(nullptr);
  VeskPlaneClass endPlane(nullptr);
  ApplyStartCuttingPlane(startPlane);
  ApplyEndCuttingPlane(endPlane);
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    VeskFaceClass section(nullptr);
    // The copy is turned, not the face itself, which the 2D drawing still needs flat.
    face->PastePropertiesTo(&section, false);
    section.RotateY(-90);
    auto addFace = [&] {
      auto* f = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      f->setFaceMaterialType(face->faceMaterialType());
      f->setColor(face->color());
      return f;
    };
    VeskFaceClass* startCap = addFace();
    VeskFaceClass* endCap = addFace();
    for (const auto& p : section.points()) {
      if (p->dummy()) continue;
      // The point is drawn out along X; the second point just gives the line its direction, and
      // the planes fix where the solid starts and ends.
      const VeskLineClass line(nullptr, p->point(), AddPoint3D(p->point(), TPoint3D{100, 0, 0}));
      TPoint3D a, b;
      // A point whose line misses either cut is left out of both caps, so
      // that the caps keep pairing their points.
      if (!startPlane.IntersectWithLine(line, a) || !endPlane.IntersectWithLine(line, b)) continue;
      startCap->CreateAndAddFacePoint(ScalePoint3D(a, 0.001));
      endCap->CreateAndAddFacePoint(ScalePoint3D(b, 0.001));
    }
    // Points count from 1 and pair by index across the caps. Since the last is not joined to the
    // first, n points give at most n - 1 sides.
    for (int c = 1; c < startCap->numberOfFacePoints(); ++c) {
      const TPoint3D s0 = startCap->GetFacePoint(c)->point(), s1 = startCap->GetFacePoint(c + 1)->point();
      const TPoint3D e0 = endCap->GetFacePoint(c)->point(), e1 = endCap->GetFacePoint(c + 1)->point();
      // The caps are in metres by now, so 1e-6 is a thousandth of a millimetre. An edge that short
      // at both ends gets no side; one with length at either end does.
      if (Distance3D(s0, s1) <= 1e-6 && Distance3D(e0, e1) <= 1e-6) continue;
      VeskFaceClass* side = addFace();
      for (const TPoint3D& q : {s1, s0, e0, e1}) side->CreateAndAddFacePoint(q);
    }
    // This has to wait until the sides are made, as they rely on equal indices in both caps.
    // Reversing gives the end cap the opposite winding, so the two caps face away from each other.
    endCap->ReversePointsOrder();
  }
  return true;
}

void VeskSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* span = dynamic_cast<VeskSpanClass*>(target)) PasteEndConditionsPropertiesTo(*span);
}

void VeskSpanClass::PasteEndConditionsPropertiesTo(VeskSpanClass& target) const {
  p_ICuttingPlane->PastePropertiesTo(target.p_ICuttingPlane.get(), true);
  p_JCuttingPlane->PastePropertiesTo(target.p_JCuttingPlane.get(), true);
}

void VeskSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  // The planes are written as child objects ahead of the base's own; RestoreObject tells them
  // apart by class, not by position.
  p_ICuttingPlane->SaveIt(stream);
  p_JCuttingPlane->SaveIt(stream);
  VeskCommonSpanClass::SaveItObjects(stream);
}

void VeskSpanClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonSpanClass::SaveIt(stream);
  WriteSaveRecord(stream, spanData);
}

void VeskSpanClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonSpanClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, spanData, "VeskSpanClass");
}

void VeskSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  std::unique_ptr<VeskCuttingPlaneClass>* slot = nullptr;
  // The exact class is compared, which also makes the cast below valid. A null child or one of
  // another class goes to the base.
  if (child && &child->ClassInfo() == &VeskCuttingIPlaneClass::StaticClassInfo())
    slot = &p_ICuttingPlane;
  else if (child && &child->ClassInfo() == &VeskCuttingJPlaneClass::StaticClassInfo())
    slot = &p_JCuttingPlane;
  if (!slot) {
    VeskCommonSpanClass::RestoreObject(std::move(child));
    return;
  }
  child->setParent(this);
  // The restored plane replaces the one made in the constructor, which is destroyed here. As the
  // child is not null at this point, the slot still holds a plane, and the other methods use it
  // without a test.
  slot->reset(static_cast<VeskCuttingPlaneClass*>(child.release()));
}

void VeskSpanClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // An unchanged plane is left out of the file; a span loaded from it keeps the one its
  // constructor made.
  if (p_ICuttingPlane->hasChanged()) p_ICuttingPlane->SaveToXML(writer);
  if (p_JCuttingPlane->hasChanged()) p_JCuttingPlane->SaveToXML(writer);
  VeskCommonSpanClass::SaveXMLObjects(writer, progress);
}
