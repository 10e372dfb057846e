/*
 * Keeps a support's entered data in one plain record, supportData, and builds its drawing, label,
 * copies and saved forms from it. The setters compare first and then mark the object modified, to
 * redraw or to calculate, so setting an equal value has no effect. Drawing takes two steps:
 * UpdateDrawingPoints builds the faces around the origin, and PlaceFaceOnPaintBox of the derived
 * class moves them to their place on the member. The material, and an axial support's base plate,
 * are owned children. An object filled from a snapshot starts without them, so RestoreObject must
 * deliver them before FixUp, pasting or saving uses them.
 */
#include "VeskCompSupport.h"

#include <cmath>

#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskJobModelServices.h"
#include "MemberPartDrawing.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompSupportClass, VeskCompMemberElementClass)
VESK_CLASS_IMPL(VeskCompMemberSupportClass, VeskCompSupportClass)
VESK_CLASS_IMPL(VeskCompMemberXSupportClass, VeskCompMemberSupportClass)
VESK_CLASS_IMPL(VeskCompMemberYSupportClass, VeskCompMemberSupportClass)
VESK_CLASS_IMPL(VeskCompAxialMemberSupportClass, VeskCompSupportClass)

namespace comp_support {

// Puts the points into the face in the given order at z = 0. It does not close the outline, so
// callers repeat the first point as the last one.
void AddPoints(VeskFaceClass& face, std::initializer_list<TPointF> points) {
  for (const TPointF& p : points) face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
}

}  // namespace comp_support

// Every snapshot carries the material (and an axial support's base plate):
// a support a snapshot fills gets them from there.
VeskCompSupportClass::VeskCompSupportClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent),
      p_Material(fillingFromSnapshot() ? nullptr : std::make_unique<VeskCompSupportMaterialClass>(this)) {}

// Defined here because the header only forward declares the material's class, and unique_ptr needs
// the complete type to delete it.
VeskCompSupportClass::~VeskCompSupportClass() = default;

// Searches upwards through the parents; null when the support stands outside a member, which the
// callers here test for.
IVeskCompMemberParts* VeskCompSupportClass::memberParts() const { return FindCompAncestor<IVeskCompMemberParts>(this); }

void VeskCompSupportClass::setHAlignement(HAlignementTypeSet value) {
  if (value == supportData.HAlignement) return;
  supportData.HAlignement = value;
  SetModified();
  SetToRedraw();
}

void VeskCompSupportClass::setGridNode(const QString& value) {
  if (value == gridNode()) return;
  supportData.GridNode.Assign(value);
  SetModified();
  SetToCalculate();
}

void VeskCompSupportClass::setCADFileName(const QString& value) {
  if (value == CADFileName()) return;
  supportData.CADFileName.Assign(value);
  SetModified();
}

// Changes the entered type alone. The frame model's type in the same record stays, so a support in
// a frame member keeps its drawn shape.
void VeskCompSupportClass::setSupportType(MemberSupportTypeSet value) {
  if (value == supportData.SupportType) return;
  supportData.SupportType = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

// With mst_Pin entered and mst_Fixed from the frame model, a plain member gives mst_Pin, while
// mt_CompFrame, mt_CompFrameAltGeo or no member at all gives mst_Fixed.
MemberSupportTypeSet VeskCompSupportClass::actualSupportType() const {
  const IVeskCompMemberParts* member = memberParts();
  if (member && member->memberType() != mt_CompFrame && member->memberType() != mt_CompFrameAltGeo)
    return supportData.SupportType;
  return supportData.ActualSupportType;
}

// Compares with the stored frame type, not with actualSupportType(), so the value is also kept
// while the member is not a frame. Unlike setSupportType it asks for no calculation.
void VeskCompSupportClass::setActualSupportType(MemberSupportTypeSet value) {
  if (value == supportData.ActualSupportType) return;
  supportData.ActualSupportType = value;
  SetModified();
  SetToRedraw();
}

void VeskCompSupportClass::setLateralFixed(bool value) {
  if (value == supportData.LateralFixed) return;
  supportData.LateralFixed = value;
  SetModified();
  SetToCalculate();
}

QString VeskCompSupportClass::memberName() const {
  const IVeskCompMember* member = FindCompAncestor<IVeskCompMember>(this);
  return member ? member->markName() : QString();
}

// The grid node is tried before the test for a free support, so a free support with a known plan
// node still gets its "N:" label.
QString VeskCompSupportClass::showString() const {
  const IVeskCompMemberParts* member = memberParts();
  if (!member) return QString();
  const QString node = gridNode().trimmed();
  if (!node.isEmpty()) {
    // An unknown plan node gives no label rather than a wrong one.
    const IVeskJobModelServices* job = FindJobModel(this);
    // Outside a job there is nothing to search, which gives an empty label just like an unknown
    // name.
    const VeskNodeClass* planNode = job ? job->FindPlanNodeByName(node) : nullptr;
    return planNode ? QStringLiteral("N:") + QString::number(planNode->number()) : QString();
  }
  // Tests the entered type, so a type set by the frame model does not suppress the label.
  if (isFree()) return QString();
  // Reactions count from the first support that holds the member.
  const int n = number() - (member->isCantileverLeft(onXAxis()) ? 1 : 0);
  // Support number 2 reads "R1" when isCantileverLeft is true for its axis (2 - 1) and "R2"
  // otherwise.
  return QStringLiteral("R") + QString::number(n);
}

// A null target or the support itself is ignored. Both supports must already own their material.
void VeskCompSupportClass::PasteMaterialPropertiesTo(VeskCompSupportClass* target) const {
  if (target && target != this) p_Material->PastePropertiesTo(target->p_Material.get(), true);
}

// currentSupportNumber is a 1-based position in each list, not the support's own number. With
// number 2 and lists of 3, 2 and 1 supports, the second support of the first two lists changes and
// the third list has no match.
void VeskCompSupportClass::UpdateAlternativeMaterialData(const QList<QList<VeskCompSupportClass*>>& memberSupports,
                                                         int currentSupportNumber, bool allSupports,
                                                         const QList<PasteSupportPropertiesType>& what) {
  for (const QList<VeskCompSupportClass*>& supports : memberSupports)
    for (int j = 1; j <= supports.size(); ++j) {
      VeskCompSupportClass* s = supports[j - 1];
      // A null entry is skipped but still takes up a position, so the supports after it keep their
      // place in the count.
      if (!s || s == this) continue;
      if (!allSupports && j != currentSupportNumber) continue;
      if (what.contains(psupt_Type)) s->setSupportType(supportType());
      if (what.contains(psupt_Material)) {
        PasteMaterialPropertiesTo(s);
        // Follows the paste so that the target's FixUp works on the new material values.
        s->FixUp();
      }
    }
}

// ---- drawing ----

bool VeskCompSupportClass::UpdateDrawingPoints() {
  VeskCompMemberElementClass::UpdateDrawingPoints();
  using comp_support::AddPoints;
  // The fixed, spring and roller outlines touch the origin with their top and extend into negative
  // y. Placing them on the member later is a plain shift from there.
  const double w = width(), d = depth();
  const auto f = [](double v) { return float(v); };
  VeskFaceClass* face = CreateAndAddFace();
  // The effective type decides the shape, so frame members show what the frame model holds.
  switch (actualSupportType()) {
    case mst_Fixed: {
      // An upside-down T: with w = 100 and d = 80 the foot is 100 wide from y = -80 to -40, and
      // the stem is 50 wide from there up to 0.
      AddPoints(*face, {{f(-w / 2), f(-d)}, {f(-w / 2), f(-d / 2)}, {f(-w / 4), f(-d / 2)}, {f(-w / 4), 0},
                        {f(w / 4), 0}, {f(w / 4), f(-d / 2)}, {f(w / 2), f(-d / 2)}, {f(w / 2), f(-d)},
                        {f(-w / 2), f(-d)}});
      // A second face repeats the foot. Its material type is what makes SetFaceBrush hatch it, so
      // it needs to be a face of its own.
      VeskFaceClass* base = CreateAndAddFace();
      base->setFaceMaterialType(fmt_RestraintSupport);
      AddPoints(*base, {{f(-w / 2), f(-d)}, {f(-w / 2), f(-d / 2)}, {f(w / 2), f(-d / 2)}, {f(w / 2), f(-d)},
                        {f(-w / 2), f(-d)}});
      break;
    }
    case mst_Spring: {
      // A triangle with its tip at the origin and a base of width w at y = -w / 2; the helix comes
      // as a separate open line.
      AddPoints(*face, {{f(-w / 2), f(-w / 2)}, {0, 0}, {f(w / 2), f(-w / 2)}, {f(-w / 2), f(-w / 2)}});
      VeskFaceClass* helix = CreateAndAddFace();
      helix->setFaceType(fct_LineStrip);
      AddHelixToFace(*helix, d, w);
      // With w = 100 and d = 80 the helix moves by -130 in y and -50 in z.
      helix->Translate(TPoint3D{0, f(-d - w / 2), f(-w / 2)});
      break;
    }
    case mst_Xroller: {
      // A sixth of the width lets three touching rollers fill it. With w = 120 and d = 100, r is
      // 20, the centres lie at x = -40, 0 and 40 on the triangle's base line y = -80, and the
      // rollers reach down to y = -100.
      const double r = w / 6;
      AddPoints(*face, {{0, 0}, {f(w / 2), f(r - d)}, {f(-w / 2), f(r - d)}, {0, 0}});
      for (double cx : {-2 * r, 0.0, 2 * r})
        AddArcPointsToFace(*CreateAndAddFace(), false, false, cx, r - d, 0, 360, r, false, 10);
      break;
    }
    // A free support gets the same arrow as a pinned one; nothing in this method hides it.
    case mst_Free:
    case mst_Pin:
      AddArrowOutlineToFace(*face, d, w);
      break;
  }
  return true;
}

// The hatched foot of a fixed support stays black whether the support is selected or printed,
// since its material type is tested first.
void VeskCompSupportClass::SetFaceBrush(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        const VeskFaceClass& face) {
  TVeskBrush brush;
  if (face.faceMaterialType() == fmt_RestraintSupport) {
    brush.Style = bsBDiagonal;
    brush.Color = clBlack;
  } else {
    brush.Style = bsSolid;
    brush.Color = pb.color();
    // Printing is tested before selection, so the selection colour does not reach paper. A colour
    // print keeps the paint box's colour.
    if (settings.PrintToPrinter) {
      if (!settings.PrintColor) brush.Color = clWhite;  // the window colour
    } else if (settings.DrawSelected && selected()) {
      brush.Color = settings.SelectedColor;
    }
  }
  pb.canvas().setBrush(brush);
}

VeskCompMemberSupportClass::VeskCompMemberSupportClass(VeskObjectClass* parent) : VeskCompSupportClass(parent) {}

void VeskCompMemberSupportClass::PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings&,
                                                     VeskFaceClass& face) {
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  const VeskNodeClass* n = node();
  if (!geometry || !n) return;
  // The axis being shown picks the edge, not the support's own onXAxis().
  const bool x = geometry->currentAxisIsX();
  double height = x ? geometry->BottomEdgeOnDistance(n->point()) : geometry->FrontEdgeOnDistance(n->point());
  // The support sits under an applied bottom bearing.
  if (const IVeskCompMemberParts* member = memberParts())
    if (const VeskCompMemberRigidDataClass* rigid = member->FindRigidDataOnNode(n, x))
      if (rigid->bearingDown() && rigid->bearingDown()->toApply()) height -= rigid->bearingDown()->depth();
  const IVeskCompMemberParts* member = memberParts();
  // The height is in member units until here and is scaled to the paint box. An edge at -150 with
  // an applied bearing 20 deep gives -170. Without a member the pitch counts as 0.
  member_part_drawing::MoveByPitched(face, 0, geometry->GetScaledDepth(pb, height), member ? member->currentPitch() : 0);
}

VeskCompMemberXSupportClass::VeskCompMemberXSupportClass(VeskObjectClass* parent)
    : VeskCompMemberSupportClass(parent) {}

// In 2D the fixed value 0 replaces the colour from the settings; the Y and axial supports do the
// same.
TColor VeskCompMemberXSupportClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return drawingIn2D() ? 0 : compSettings().compData.SupportXColor;
}

VeskCompMemberYSupportClass::VeskCompMemberYSupportClass(VeskObjectClass* parent)
    : VeskCompMemberSupportClass(parent) {}

TColor VeskCompMemberYSupportClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return drawingIn2D() ? 0 : compSettings().compData.SupportYColor;
}

// ---- persistence ----

void VeskCompSupportClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMemberElementClass::PastePropertiesTo(target, copyName);
  // A target that is no support keeps what the base class pasted and gets nothing more.
  auto* t = dynamic_cast<VeskCompSupportClass*>(target);
  if (!t || t == this) return;
  PasteElementDataFrom(t);
  // The values go through the target's setters, so it marks itself modified, to redraw or to
  // calculate where something differs.
  t->setHAlignement(HAlignement());
  t->setSupportType(supportType());
  // Copies the effective type. From a plain member the entered type thus becomes the target's
  // frame type as well.
  t->setActualSupportType(actualSupportType());
  t->setLateralFixed(lateralFixed());
  t->setGridNode(gridNode());
  t->setCADFileName(CADFileName());
  p_Material->PastePropertiesTo(t->p_Material.get(), copyName);
}

// Base data first, then this record; RestoreIt has to read in the same order. The material is not
// part of it and is written by SaveItObjects.
void VeskCompSupportClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  VeskCompSupportSaveDataType record;
  ToSaveRecord(supportData, record);
  WriteSaveRecord(stream, record);
}

void VeskCompSupportClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  VeskCompSupportSaveDataType record;
  ReadSaveRecord(stream, record, "VeskCompSupportClass");
  FromSaveRecord(record, supportData);
}

void VeskCompSupportClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Material->SaveIt(stream);
  VeskCompMemberElementClass::SaveItObjects(stream);
}

void VeskCompSupportClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  VeskCompSupportSaveDataType record;
  ToSaveRecord(supportData, record);
  VeskCompSupportSaveDataTypeFields().SaveAttributes(&record, attributes);
}

// Writes straight into supportData, so reading a file does not trigger the setters' marks. A name
// unknown to this record goes on to the base class.
void VeskCompSupportClass::RestoreAttribute(const QString& name, const QString& value) {
  // Older files name the frame model's type "SupportTypeDraw".
  if (VeskSameText(name, u"SupportTypeDraw"))
    VeskCompSupportDataReaders().RestoreAttribute(&supportData, QStringLiteral("ActualSupportType"), value);
  else if (!VeskCompSupportDataReaders().RestoreAttribute(&supportData, name, value))
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}

void VeskCompSupportClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_Material->SaveToXML(writer);
  VeskCompMemberElementClass::SaveXMLObjects(writer, progress);
}

// The class test makes the static cast valid, and reset frees the material owned so far, so
// pointers taken from material() before this no longer hold. Other children go to the base class.
void VeskCompSupportClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompSupportMaterialClass::StaticClassInfo())) {
    child->setParent(this);
    p_Material.reset(static_cast<VeskCompSupportMaterialClass*>(child.release()));
    return;
  }
  VeskCompMemberElementClass::RestoreObject(std::move(child));
}

// Needs the material in place, so for a restored support it has to come after RestoreObject.
void VeskCompSupportClass::FixUp() {
  VeskCompMemberElementClass::FixUp();
  p_Material->FixUp();
}

// ---- axial support ----

VeskCompAxialMemberSupportClass::VeskCompAxialMemberSupportClass(VeskObjectClass* parent)
    : VeskCompSupportClass(parent),
      p_BasePlate(fillingFromSnapshot() ? nullptr : std::make_unique<VeskCompAxialSupportMaterialDataClass>(this)) {}

VeskCompAxialMemberSupportClass::~VeskCompAxialMemberSupportClass() = default;

TColor VeskCompAxialMemberSupportClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return drawingIn2D() ? 0 : compSettings().compData.AxialSupportColor;
}

// Shifts along the member by the axial offset and leaves the height at 0, where the span supports
// do the opposite.
void VeskCompAxialMemberSupportClass::PlaceFaceOnPaintBox(TVeskPaintBox&, const TVeskDrawSettings&,
                                                          VeskFaceClass& face) {
  const IVeskCompMemberParts* member = memberParts();
  if (!member) return;
  member_part_drawing::MoveByPitched(face, member->GetAxialSupportXOffset(), 0, member->currentPitch());
}

// A target that is a support but not an axial one still takes the common data and the material,
// just no base plate.
void VeskCompAxialMemberSupportClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompSupportClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<VeskCompAxialMemberSupportClass*>(target); t && t != this)
    p_BasePlate->PastePropertiesTo(t->p_BasePlate.get(), copyName);
}

// Writes the base plate before the material. RestoreObject tells the two apart by class, not by
// position.
void VeskCompAxialMemberSupportClass::SaveItObjects(VeskMemoryStream& stream) {
  p_BasePlate->SaveIt(stream);
  VeskCompSupportClass::SaveItObjects(stream);
}

void VeskCompAxialMemberSupportClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_BasePlate->SaveToXML(writer);
  VeskCompSupportClass::SaveXMLObjects(writer, progress);
}

// Claims the base plate alone; the material passes on to the base class, which claims it in turn.
void VeskCompAxialMemberSupportClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskCompAxialSupportMaterialDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_BasePlate.reset(static_cast<VeskCompAxialSupportMaterialDataClass*>(child.release()));
    return;
  }
  VeskCompSupportClass::RestoreObject(std::move(child));
}

void VeskCompAxialMemberSupportClass::FixUp() {
  VeskCompSupportClass::FixUp();
  p_BasePlate->FixUp();
}

// The same support list is run through once per axis, so three supports with separate spans mean
// up to six checks. Null entries and supports without material are passed over rather than failed.
bool ValidateSupportMaterials(const QList<VeskCompSupportClass*>& supports, bool applySameSpan,
                              VeskCompAxialSupportMaterialDataClass* basePlate, const QString& markName,
                              const VeskSystemDataClass* settings, bool showError) {
  QList<LoadAxisTypeSet> axes{lat_XAxis};
  if (!applySameSpan) axes << lat_YAxis;
  for (LoadAxisTypeSet axis : axes)
    for (VeskCompSupportClass* support : supports)
      if (support && support->material() && !support->material()->Validate(showError, axis)) return false;
  if (!basePlate) return true;
  return basePlate->Validate(nullptr, settings, markName + QStringLiteral(" (Axial support base plate) - "), showError);
}
