/*
 * Sizes, draws and stores a stiffener plate at a node of a member. Width and length each have an
 * entered value and a default, which UpdateDefaultData sets from the material of the span. For
 * drawing, UpdateDrawingPoints builds the outline around its own origin, ScaleFaceOnPaintBox
 * scales it and PlaceFaceOnPaintBox moves it to its height on the member. What the plate needs to
 * know of the member comes through interfaces looked up among its ancestors, and the methods cope
 * with their absence.
 */
#include "VeskCompMemberWebStiffner.h"

#include "MemberPartDrawing.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompSystemData.h"
#include "VeskFace.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompMemberWebStiffnerClass, VeskCompMemberElementClass)

VeskCompMemberWebStiffnerClass::VeskCompMemberWebStiffnerClass(VeskObjectClass* parent)
    : VeskCompMemberElementClass(parent) {
  // Zeroed first: a snapshot writes the padding as it lies.
  ResetRecordBytes(stiffnerData, [](auto& r) { VeskCompMemberWebStiffnerSaveDataTypeFields().ResetToDefaults(&r); });
}

// Null when the parent is of another class, so callers have to test the result.
VeskCompMemberRigidDataClass* VeskCompMemberWebStiffnerClass::rigidData() const {
  return dynamic_cast<VeskCompMemberRigidDataClass*>(parent());
}

void VeskCompMemberWebStiffnerClass::setToApply(bool value) {
  // Setting the same value again neither marks the object modified nor asks for a new calculation.
  if (value == stiffnerData.ToApply) return;
  stiffnerData.ToApply = value;
  SetModified();
  SetToCalculate();
}

double VeskCompMemberWebStiffnerClass::width() const {
  // Only a negative value stands for "not entered". With a default of 70, an entered -1 gives 70,
  // while an entered 0 stays 0 and makes isSet false.
  return elementData.Width < 0 ? elementData.DefaultWidth : elementData.Width;
}

double VeskCompMemberWebStiffnerClass::length() const {
  return elementData.Length < 0 ? elementData.DefaultLength : elementData.Length;
}

bool VeskCompMemberWebStiffnerClass::isActive() const {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  return member && member->IsWebStiffnerActive(this);
}

QString VeskCompMemberWebStiffnerClass::sizeStr() const {
  // Up to 15 significant digits without trailing zeros, so a width of 70 and a length of 12.5 read
  // "70 x 12.5".
  return QString::number(width(), 'g', 15) + QStringLiteral(" x ") + QString::number(length(), 'g', 15);
}

double VeskCompMemberWebStiffnerClass::WebStiffnerEndShift() const {
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  const VeskNodeClass* n = node();
  if (!geometry || !member || !n || geometry->numberOfNodes() < 1) return 0;
  const double half = length() / 2;
  // The sign gives the direction: positive at the first node, negative at the last. A length of
  // 100 with a cut offset of 20 shifts by 30 at the start and by -30 at the end. A plate that fits
  // within the offset does not move.
  if (n == geometry->INode()) {
    if (half > member->startCutOffset()) return half - member->startCutOffset();
  } else if (n == geometry->GetNode(geometry->numberOfNodes())) {
    if (half > member->endCutOffset()) return member->endCutOffset() - half;
  }
  return 0;
}

void VeskCompMemberWebStiffnerClass::UpdateDefaultData(bool xAxis, const VeskSystemDataClass* settings) {
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  SpanMaterialTypeSet type = smt_Timber;
  // When no span material is found here, the defaults and the rigid data's material stay as they
  // were.
  if (!member || !member->FindSpanMaterialTypeAt(baseDistance(), xAxis, type)) return;
  const VeskMaterialSystemDataSaveDataType& m = RigidPartSettings(settings);
  // A setting of 0 or less counts as not given and yields to the fixed size beside it.
  const auto orFallback = [](double v, double fallback) { return v > 0 ? v : fallback; };
  switch (type) {
    case smt_Timber:
      // Length is measured along the member, as the drawn outline shows, so it takes the settings'
      // width, and the plate's width takes their depth.
      elementData.DefaultLength = orFallback(m.TimberWebStiffnerWidth, 35);
      elementData.DefaultWidth = orFallback(m.TimberWebStiffnerDepth, 70);
      break;
    case smt_Steel:
      elementData.DefaultLength = orFallback(m.SteelWebStiffnerWidth, 10);
      elementData.DefaultWidth = orFallback(m.SteelWebStiffnerDepth, 50);
      break;
    case smt_Concrete:
      elementData.DefaultLength = 10;
      elementData.DefaultWidth = 50;
      break;
  }
  if (VeskCompMemberRigidDataClass* rigid = rigidData()) rigid->setSpanMaterialType(type);
}

bool VeskCompMemberWebStiffnerClass::UpdateDrawingPoints() {
  VeskCompMemberElementClass::UpdateDrawingPoints();
  // Between the flanges of its span's section while it is active there.
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  IVeskCompMemberParts::WebStiffnerFit fit;
  if (member && member->FitWebStiffner(this, fit)) {
    // The offsets and depth are derived from the section, not entered, so they are set with
    // modifySelf off. The former state is put back rather than simply switched on, as a caller may
    // already have it off.
    const bool was = modifySelf();
    setModifySelf(false);
    setVerticalOffset(fit.verticalOffset);
    setHorizontalOffset(fit.horizontalOffset);
    elementData.Depth = fit.depth;
    setModifySelf(was);
  }
  // Read after the fit, which may just have replaced the depth.
  const float half = float(length() / 2), d = float(depth());
  VeskFaceClass* face = CreateAndAddFace();
  face->setFaceType(fct_For2D);
  // The first corner is repeated to close the outline. A length of 35 and a depth of 200 give a
  // rectangle from -17.5 to 17.5 along the member and from 0 to 200 in height.
  for (const TPoint3D& p : {TPoint3D{-half, d, 0}, TPoint3D{half, d, 0}, TPoint3D{half, 0, 0},
                            TPoint3D{-half, 0, 0}, TPoint3D{-half, d, 0}})
    face->CreateAndAddFacePoint(p);
  return true;
}

TColor VeskCompMemberWebStiffnerClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  return compSettings().compData.WebStiffnerColor;
}

void VeskCompMemberWebStiffnerClass::ScaleFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings&,
                                                         VeskFaceClass& face) {
  member_part_drawing::ScaleToDrawnDepth(memberGeometry(), pb, depth(), face);
}

void VeskCompMemberWebStiffnerClass::PlaceFaceOnPaintBox(TVeskPaintBox& pb, const TVeskDrawSettings&,
                                                         VeskFaceClass& face) {
  const IVeskCompMemberGeometry* geometry = memberGeometry();
  const VeskNodeClass* n = node();
  if (!geometry || !n) return;
  const bool x = geometry->currentAxisIsX();
  const IVeskCompMemberParts* member = FindCompAncestor<IVeskCompMemberParts>(this);
  // A steel section stands on its bottom addition.
  IVeskCompMemberParts::WebStiffnerFit fit;
  // Added only in the X view and only when the section gives a fit; otherwise the plate starts
  // from the edge and its offset alone.
  const double addition = x && member && member->FitWebStiffner(this, fit) ? fit.bottomAddition : 0;
  const double height = x ? geometry->BottomEdgeOnDistance(n->point()) + verticalOffset() + addition
                           : geometry->FrontEdgeOnDistance(n->point()) + horizontalOffset();
  // The end shift moves the plate along the member and the height across it; without a member
  // interface the pitch is taken as 0.
  member_part_drawing::MoveByPitched(face, WebStiffnerEndShift(), geometry->GetScaledDepth(pb, height),
                                     member ? member->currentPitch() : 0);
}

void VeskCompMemberWebStiffnerClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCompMemberElementClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompMemberWebStiffnerClass*>(target);
  if (!t || t == this) return;
  PasteElementDataFrom(t);
  t->setToApply(toApply());
  t->setDepth(depth());
  // The entered values are passed, not width() and length(), so a size left negative stays
  // negative and the target goes on using its own default.
  t->setWidth(elementData.Width);
  t->setLength(elementData.Length);
  t->setSign(sign());
  t->setVerticalOffset(verticalOffset());
  t->setHorizontalOffset(horizontalOffset());
  t->setRotationAngle(rotationAngle());
}

void VeskCompMemberWebStiffnerClass::SaveIt(VeskMemoryStream& stream) {
  VeskCompMemberElementClass::SaveIt(stream);
  // Written after the base class's data; RestoreIt has to read in the same order or the stream
  // positions no longer match.
  WriteSaveRecord(stream, stiffnerData);
}

void VeskCompMemberWebStiffnerClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCompMemberElementClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, stiffnerData, "VeskCompMemberWebStiffnerClass");
}

void VeskCompMemberWebStiffnerClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCompMemberElementClass::SaveXMLAttributes(attributes);
  // The sizes in use are written, so a width that was never entered goes out as its default.
  attributes.AddReal(QStringLiteral("Width"), width());
  attributes.AddReal(QStringLiteral("Length"), length());
  VeskCompMemberWebStiffnerSaveDataTypeFields().SaveAttributes(&stiffnerData, attributes);
}

void VeskCompMemberWebStiffnerClass::RestoreAttribute(const QString& name, const QString& value) {
  // "IsApplied" is accepted as a second name for the flag that is saved as "ToApply". Names
  // unknown to the field table, such as "Width" and "Length", go on to the base class.
  if (VeskSameText(name, u"IsApplied"))
    stiffnerData.ToApply = XMLTextToBoolean(value);
  else if (!VeskCompMemberWebStiffnerSaveDataTypeFields().RestoreAttribute(&stiffnerData, name, value))
    VeskCompMemberElementClass::RestoreAttribute(name, value);
}
