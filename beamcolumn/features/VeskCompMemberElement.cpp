/*
 * Holds a member element's size, sign, rotation and node, draws its outline in 2D and turns it
 * into a solid for 3D. The setters change one save record and raise the flags for saving,
 * calculating and redrawing. The node lives twice, as a pointer for geometry and drawing and as a
 * number in the record. FixUp turns the number into the pointer after a restore, and StoreSaveData
 * turns the pointer back into the number. The 2D path draws placed copies of the faces, while
 * UpdateFacePoints extrudes the same faces along X into a separate list.
 */
#include <new>
#include "VeskCompMemberElement.h"

#include <cmath>

#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberElementClass, VeskSelectableObjectClass)

VeskCompMemberElementClass::VeskCompMemberElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // Zeroed first: a snapshot writes the padding as it lies.
  ResetRecordBytes(elementData, [](VeskCompMemberElementSaveDataType& r) { ::new (static_cast<void*>(&r)) VeskCompMemberElementSaveDataType(); });
}

// ---- sizes and place ----

bool VeskCompMemberElementClass::StoreSize(double& field, double value) {
  // Changes up to 1e-6 count as none and raise no flag: 100 to 100.0000005 is ignored, 100 to
  // 100.001 is stored.
  if (std::fabs(value - field) <= 1e-6) return false;
  field = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
  return true;
}

// StoreSize works on a local copy, and the record takes the value only when it reports a change.
// The flags are therefore raised just before the record itself changes.
void VeskCompMemberElementClass::setDepth(double value) {
  double v = elementData.Depth;
  if (StoreSize(v, value)) elementData.Depth = v;
}

void VeskCompMemberElementClass::setWidth(double value) {
  double v = elementData.Width;
  if (StoreSize(v, value)) elementData.Width = v;
}

void VeskCompMemberElementClass::setLength(double value) {
  double v = elementData.Length;
  if (StoreSize(v, value)) elementData.Length = v;
}

// The sign is a whole number, so it is compared exactly, without a tolerance.
void VeskCompMemberElementClass::setSign(std::int32_t value) {
  if (value == elementData.Sign) return;
  elementData.Sign = value;
  SetModified();
  SetToCalculate();
  SetToRedraw();
}

void VeskCompMemberElementClass::setRotationAngle(double value) {
  // A turned symbol changes no result.
  if (std::fabs(value - elementData.RotationAngle) <= 1e-6) return;
  elementData.RotationAngle = value;
  SetModified();
  SetToRedraw();
}

void VeskCompMemberElementClass::setNode(VeskNodeClass* value) {
  // Without a node the drawing keeps the old one until the next FixUp,
  // but nothing saved names it any more.
  p_NodeCleared = !value;
  if (value) {
    p_Node = value;
    elementData.NodeIndex = value->number();
  } else {
    elementData.NodeIndex = 0;
  }
}

// Searched anew on each call and null outside a member, so every caller has to test the result.
IVeskCompMemberGeometry* VeskCompMemberElementClass::memberGeometry() const {
  return FindCompAncestor<IVeskCompMemberGeometry>(this);
}

const VeskCompSystemDataClass& VeskCompMemberElementClass::compSettings() const {
  if (const IVeskCompMemberGeometry* member = memberGeometry())
    if (const VeskCompSystemDataClass* s = member->compSystemData()) return *s;
  // One default object, built on first use, serves all elements without settings. Being static, it
  // keeps the returned reference valid after the call.
  static const VeskCompSystemDataClass defaults(nullptr);
  return defaults;
}

// Straight-line distance in 3D from the member's start node, rounded to a whole number: 2.5 gives
// 2 and 3.5 gives 4. Without a node the result is -1000, which a real distance can't be; without a
// member or start node it is 0, the same as an element sitting on the start node.
double VeskCompMemberElementClass::distance() const {
  if (!p_Node) return -1000;
  const IVeskCompMemberGeometry* member = memberGeometry();
  if (!member) return 0;
  const VeskNodeClass* start = member->INode();
  if (!start) return 0;
  // The default rounding mode gives halves to even.
  return std::nearbyint(Distance3D(p_Node->point(), start->point()));
}

double VeskCompMemberElementClass::baseDistance() const { return p_Node ? p_Node->base() : 0; }

// Data goes from this element into the target. Only the target's node number changes; its node
// pointer follows when its FixUp runs. A cleared node passes on 0.
void VeskCompMemberElementClass::PasteElementDataFrom(VeskCompMemberElementClass* target) const {
  if (target) target->elementData.NodeIndex = p_Node && !p_NodeCleared ? p_Node->number() : 0;
}

// Takes back the reference that FixUp registered with the node. The pointer itself keeps its
// value.
void VeskCompMemberElementClass::ClearNodeReferences() {
  if (p_Node) p_Node->RemoveReference(this);
}

// ---- drawing ----

TColor VeskCompMemberElementClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return 0xFF0000;
}

void VeskCompMemberElementClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  // True only while the outline below is drawn, so an early return added before the reset would
  // leave it set.
  p_DrawingIn2D = true;
  TVeskPen pen = pb.canvas().pen();
  const TColor oldColor = pen.Color;
  // On a printer the selection is ignored: faces print in their own colour or in black.
  if (settings.PrintToPrinter)
    pen.Color = settings.PrintColor ? GetFaceColor(settings, nullptr) : clBlack;
  else
    pen.Color = settings.DrawSelected && selectedObject == this ? settings.SelectedColor
                                                                : GetFaceColor(settings, nullptr);
  pb.canvas().setPen(pen);
  DrawFaces(pb, settings);
  pen.Color = oldColor;
  pb.canvas().setPen(pen);
  p_DrawingIn2D = false;
}

void VeskCompMemberElementClass::SetFaceBrush(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                              const VeskFaceClass& face) {
  TVeskBrush brush;
  brush.Style = bsSolid;
  if (settings.PrintToPrinter)
    brush.Color = settings.PrintColor ? GetFaceColor(settings, &face) : clBlack;
  else
    brush.Color = selected() ? settings.SelectedColor : GetFaceColor(settings, &face);
  pb.canvas().setBrush(brush);
}

void VeskCompMemberElementClass::DrawFaces(TVeskPaintBox& pb, const TVeskDrawSettings& settings) {
  const TVeskBrush oldBrush = pb.canvas().brush();
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    if (type == fct_For3D || type == fct_Hole) continue;
    // The steps below work on a copy, because scaling and moving the listed face itself would add
    // up with each redraw.
    VeskFaceClass copy(nullptr);
    face->PastePropertiesTo(&copy, false);
    ScaleFaceOnPaintBox(pb, settings, copy);
    // Turned before it is moved to the node, so the symbol rotates about its own origin and not
    // about the origin of the node coordinates.
    copy.RotateZ(elementData.RotationAngle);
    if (p_Node) copy.Translate(p_Node->point());
    if (!elementData.DrawOnAxis) PlaceFaceOnPaintBox(pb, settings, copy);
    SetFaceBrush(pb, settings, copy);
    // A line strip gets an outline but no fill, and a PDF gets no fills at all.
    DrawPlacedFace(pb, copy, (type == fct_For2D || type == fct_For23D) && !settings.PrintToPDF);
  }
  pb.canvas().setBrush(oldBrush);
}

void VeskCompMemberElementClass::DrawPlacedFace(TVeskPaintBox& pb, const VeskFaceClass& face, bool fill) {
  // The fill registers no click (list 0); the outline does.
  DrawFaceOutlineOnPlane(pb, !fill, face, number(), 0, nullptr);
  DrawFaceOnPaintBox(pb, false, face, number(), GetClickListIndex(), nullptr);
}

bool VeskCompMemberElementClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    if (type == fct_For3D || type == fct_For23D) {
      face->ReversePointsOrder();
      if (face->dummy()) continue;
      auto* front = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      face->PastePropertiesTo(front, false);
      front->ScalePoints(0.001);
      auto* back = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      face->PastePropertiesTo(back, false);
      // Moved while still unscaled, so the length goes in as it is: a length of 200 ends up as
      // -0.2 after the scaling by 0.001.
      back->Translate(TPoint3D{float(-actualLength()), 0, 0});
      back->ScalePoints(0.001);
      // Points count from 1, and each neighbouring pair gives one side. The last point isn't
      // joined to the first, so a closed outline has to repeat its first point: a rectangle of
      // five points gives four sides.
      for (int i = 1; i < face->numberOfFacePoints(); ++i) {
        const VeskFacePointClass& f1 = *front->GetFacePoint(i);
        const VeskFacePointClass& f2 = *front->GetFacePoint(i + 1);
        const VeskFacePointClass& b1 = *back->GetFacePoint(i);
        const VeskFacePointClass& b2 = *back->GetFacePoint(i + 1);
        // Doubled points would give a side without area. The tolerance applies after scaling, so
        // it equals 0.001 in the face's own units.
        if (Distance3D(f1.point(), f2.point()) <= 1e-6 && Distance3D(b1.point(), b2.point()) <= 1e-6) continue;
        auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
        side->setFaceMaterialType(face->faceMaterialType());
        side->CreateAndAddFacePoint(f2.point());
        side->CreateAndAddFacePoint(f1.point());
        side->CreateAndAddFacePoint(b1.point());
        side->CreateAndAddFacePoint(b2.point());
      }
      // Reversed only after the sides are built, since the loop pairs front and back points by the
      // same index. The back then faces away from the front.
      back->ReversePointsOrder();
    } else if (type == fct_LineStrip && !face->dummy()) {
      auto* strip = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      face->PastePropertiesTo(strip, false);
      strip->ScalePoints(0.001);
    }
  }
  return result;
}

TVeskVolumeF VeskCompMemberElementClass::boundingVolume() const {
  TVeskVolumeF v = VeskSelectableObjectClass::boundingVolume();
  if (!p_Node) return v;
  const TVeskRectF r = boundingRect();
  const TPoint3D p = p_Node->point();
  // Node and outline are divided by 1000 to match the scaled 3D faces: a node at 2000 with a left
  // edge of -50 gives 1.95. The volume only ever grows here.
  v.Left = std::fmin(v.Left, (p.X + r.Left) / 1000);
  v.Right = std::fmax(v.Right, (p.X + r.Right) / 1000);
  v.Bottom = std::fmin(v.Bottom, (p.Y + r.Bottom) / 1000);
  v.Top = std::fmax(v.Top, (p.Y + r.Top) / 1000);
  // The outline has no depth, so half the length is taken to each side of the node.
  v.Back = std::fmin(v.Back, (p.Z - length() / 2) / 1000);
  v.Front = std::fmax(v.Front, (p.Z + length() / 2) / 1000);
  return v;
}

// ---- persistence ----

void VeskCompMemberElementClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  p_Node = nullptr;
  p_NodeCleared = false;
  IVeskCompMemberGeometry* member = memberGeometry();
  // Node numbers start at 1 and 0 means none. A number beyond the member's nodes leaves the
  // pointer null, and the next StoreSaveData then writes 0.
  if (elementData.NodeIndex >= 1 && member && elementData.NodeIndex <= member->numberOfNodes()) {
    p_Node = member->GetNode(elementData.NodeIndex);
    if (p_Node) p_Node->AddReference(this);
  }
}

void VeskCompMemberElementClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  // Read from the node again, so a node renumbered since FixUp is saved under its present number.
  elementData.NodeIndex = p_Node && !p_NodeCleared ? p_Node->number() : 0;
}

void VeskCompMemberElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // The record follows the base class's data, and RestoreIt has to read in the same order.
  WriteSaveRecord(stream, elementData);
}

void VeskCompMemberElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "VeskCompMemberElementClass");
}

void VeskCompMemberElementClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  if (std::fabs(elementData.RotationAngle) > 1e-6)
    attributes.AddReal(QStringLiteral("RotationAngle"), elementData.RotationAngle);
  if (elementData.NodeIndex > 0) attributes.AddInteger(QStringLiteral("NodeIndex"), elementData.NodeIndex);
  // Left out only at 1, so 0 and negative signs are written.
  if (elementData.Sign != 1) attributes.AddInteger(QStringLiteral("Sign"), elementData.Sign);
}

// Values go straight into the record without raising change flags, and the node number stays a
// bare number until FixUp looks it up. Names not matched here go on to the base class.
void VeskCompMemberElementClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Depth"))
    elementData.Depth = XMLTextToReal(value);
  else if (VeskSameText(name, u"Width"))
    elementData.Width = XMLTextToReal(value);
  else if (VeskSameText(name, u"Length"))
    elementData.Length = XMLTextToReal(value);
  else if (VeskSameText(name, u"RotationAngle"))
    elementData.RotationAngle = XMLTextToReal(value);
  else if (VeskSameText(name, u"NodeIndex"))
    elementData.NodeIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"Sign"))
    elementData.Sign = XMLTextToInteger(value);
  else
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}
