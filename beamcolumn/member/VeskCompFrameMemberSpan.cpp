/*
 * Models a span between two frame nodes, together with its load lines, the solid line it is drawn
 * as and its local axes. After a restore, FixUpNodeReferences turns the stored node numbers into
 * node pointers, and FixUp derives the axes from the node positions, so the nodes must be known
 * before the axes can be built. UpdateDrawingPoints later fits the solid line to the same two
 * nodes. Changes and redraw requests reach the line through RedrawLine, and colours come from the
 * model's settings.
 */
#include "VeskCompFrameMemberSpan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "FeatureXML.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskMaths.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCompFrameMemberSpanClass, VeskSpanClass)

VeskCompFrameMemberSpanClass::VeskCompFrameMemberSpanClass(VeskObjectClass* parent)
    : VeskSpanClass(parent),
      VeskCompFrameLoadOwner(this),
      p_SolidLine(std::make_unique<VeskSolidLineClass>(this)),
      p_CoordinateSystem(std::make_unique<VeskCoordinateSystemClass>(this)) {
  VeskCompFrameMemberSpanSaveDataTypeFields().ResetToDefaults(&memberSpanData);
}

VeskCompFrameMemberSpanClass::~VeskCompFrameMemberSpanClass() = default;

const VeskCompSystemDataClass& VeskCompFrameMemberSpanClass::compSettings() const {
  if (const IVeskCompFrameModel* model = FindCompAncestor<IVeskCompFrameModel>(this))
    if (const VeskCompSystemDataClass* s = model->compSystemData()) return *s;
  // Serves spans outside a model and models without settings. Being static, it is built once and
  // shared, and the returned reference stays valid after the call.
  static const VeskCompSystemDataClass defaults(nullptr);
  return defaults;
}

void VeskCompFrameMemberSpanClass::setSectionRotation(double value) {
  // Differences up to the tolerance are dropped, so going from 30 to 30.0000005 keeps the old
  // value and starts no calculation.
  if (std::fabs(value - memberSpanData.SectionRotation) <= 1e-6) return;
  memberSpanData.SectionRotation = value;
  SetModified();
  SetToCalculate();
}

void VeskCompFrameMemberSpanClass::setSectionSize(const QString& value) {
  if (value == sectionSize()) return;
  memberSpanData.SectionSize.Assign(value);
  SetModified();
}

double VeskCompFrameMemberSpanClass::CalculatePitch() const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return 0;
  const TPoint3D d = SubtractPoint3D(j->point(), i->point());
  // The plan length is taken in X and Z, as Y is the height. A span with differences X 3, Y 5, Z 4
  // has a plan length of 5 and a pitch of 45 degrees. The result lies between -90 and 90 and
  // changes sign when the nodes are swapped.
  const double plan = std::hypot(double(d.X), double(d.Z));
  if (plan <= 0 && std::fabs(d.Y) <= 0) return 0;
  return std::atan2(double(d.Y), plan) * 180.0 / M_PI;
}

void VeskCompFrameMemberSpanClass::UpdateCoordinateSystem() {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return;
  const TPoint3D d = SubtractPoint3D(j->point(), i->point());
  // A vertical span is parallel to (0, 1, 0) and their cross product would vanish, so it uses
  // another reference.
  const TPoint3D reference =
      std::fabs(d.X) < 1e-6 && std::fabs(d.Z) < 1e-6 ? TPoint3D{-1, 0, 0} : TPoint3D{0, 1, 0};
  // For a span (4, 0, 0) this gives (0, 0, 4), so the normal is (0, 0, 1) and the y axis below
  // becomes (0, 1, 0). A vertical span (0, 3, 0) gets the same normal, with y along (-1, 0, 0).
  const TPoint3D across = CrossProduct3D(d, reference);
  // A span of no length has no direction to build axes on.
  if (Point3DLength(across) <= 1e-9) return;
  const TPoint3D normal = NormalizePoint3D(across);
  p_CoordinateSystem->setOrigin(i->point());
  p_CoordinateSystem->setNormal(normal);
  p_CoordinateSystem->setYAxisAlignment(NormalizePoint3D(CrossProduct3D(normal, d)));
  const double length = spanLength();
  const double dia = p_CoordinateSystem->diameter();
  // The frame readers keep spans far shorter; a longer one (or no number)
  // draws its axes at the longest an integer holds instead of overflowing.
  const auto axis = [dia](double v) {
    constexpr double most = std::numeric_limits<std::int32_t>::max();
    // The diameter is added after rounding: length 1000 and diameter 20 give 1120 for the x axis
    // and 520 for the other two. A result that is not finite becomes 0, because converting it to
    // an integer is undefined.
    const double r = std::nearbyint(v) + dia;
    return std::isfinite(r) ? std::int32_t(std::clamp(r, -most, most)) : std::int32_t(0);
  };
  p_CoordinateSystem->setLengthX(axis(1.1 * length));
  p_CoordinateSystem->setLengthY(axis(length / 2));
  p_CoordinateSystem->setLengthZ(axis(length / 2));
}

TPointF VeskCompFrameMemberSpanClass::GlobalToLocal22(const TPoint3D& point) {
  return p_CoordinateSystem->GlobalToLocal(point);
}

void VeskCompFrameMemberSpanClass::FixUpNodeReferences() {
  const auto resolve = [this](std::int32_t index) -> VeskNodeClass* {
    // A member above the span takes precedence, and its node numbering alone is then used, even if
    // the number is out of range there. The frame model is asked only when there is no such
    // member.
    if (const IVeskCompMemberGeometry* member = FindCompAncestor<IVeskCompMemberGeometry>(this))
      return index >= 1 && index <= member->numberOfNodes() ? member->GetNode(index) : nullptr;
    if (const IVeskCompFrameModel* model = FindCompAncestor<IVeskCompFrameModel>(this))
      return index >= 1 && index <= model->numberOfFrameNodes() ? model->GetFrameNode(index) : nullptr;
    return nullptr;
  };
  // Both numbers are read before a setter runs, so setting the first node cannot influence the
  // lookup of the second.
  const std::int32_t iIndex = commonSpanData.INodeIndex, jIndex = commonSpanData.JNodeIndex;
  VeskNodeClass* i = resolve(iIndex);
  VeskNodeClass* j = resolve(jIndex);
  // An end that was not found is left as it is. One that was found is also told about this span
  // through AddReference.
  if (i) {
    setINode(i);
    i->AddReference(this);
  }
  if (j) {
    setJNode(j);
    j->AddReference(this);
  }
}

bool VeskCompFrameMemberSpanClass::UpdateDrawingPoints() {
  const bool result = VeskSpanClass::UpdateDrawingPoints();
  if (const VeskNodeClass* i = INode()) {
    // The line takes a whole-number length, so the span length is rounded. Length and origin need
    // only the first node, while the angles need both.
    p_SolidLine->setLength(std::int32_t(std::nearbyint(spanLength())));
    p_SolidLine->setOrigin(i->point());
    if (const VeskNodeClass* j = JNode()) p_SolidLine->setAngles(RotationAngles3D(i->point(), j->point()));
  }
  return result;
}

TColor VeskCompFrameMemberSpanClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  const VeskCompSystemDataClass& s = compSettings();
  // calculatedOk is consulted only for a designed span; until then the neutral span colour is
  // used.
  if (isDesigned()) return calculatedOk() ? s.compData.FramePassColor : s.compData.FrameFailedColor;
  return s.compData.FrameSpanColor;
}

void VeskCompFrameMemberSpanClass::RedrawLine() {
  if (!p_SolidLine) return;
  // The line redraws without passing the request back up.
  p_SolidLine->setModifyParent(false);
  // SetModified and SetToRedraw both lead here, so a request passed up to this span would come
  // straight back. The flag must be switched on again afterwards, or later changes to the line
  // would no longer reach the span.
  p_SolidLine->SetToRedraw();
  p_SolidLine->setModifyParent(true);
}

void VeskCompFrameMemberSpanClass::SetModified() {
  VeskSpanClass::SetModified();
  RedrawLine();
}

void VeskCompFrameMemberSpanClass::SetToRedraw() {
  VeskSpanClass::SetToRedraw();
  RedrawLine();
}

// ---- persistence ----

void VeskCompFrameMemberSpanClass::CreateLists() {
  VeskSpanClass::CreateLists();
  p_Loads.ClearAllLoads();
}

void VeskCompFrameMemberSpanClass::FixUp() {
  VeskSpanClass::FixUp();
  // Runs after the base has finished its own fix-up, and replaces restored axes with ones that
  // match the current nodes. Without both nodes the axes stay as they were.
  UpdateCoordinateSystem();
}

void VeskCompFrameMemberSpanClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSpanClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompFrameMemberSpanClass*>(target);
  if (!t || t == this) return;
  // Loads are replaced, not merged. IsDesigned and CalculatedOk are not pasted, so the target
  // keeps its own design state.
  p_Loads.PasteTo(t->p_Loads);
  t->setSectionRotation(sectionRotation());
  t->setSectionSize(sectionSize());
  t->setSectionNumber(sectionNumber());
}

void VeskCompFrameMemberSpanClass::SaveIt(VeskMemoryStream& stream) {
  VeskSpanClass::SaveIt(stream);
  WriteSaveRecord(stream, memberSpanData);
}

void VeskCompFrameMemberSpanClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSpanClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, memberSpanData, "VeskCompFrameMemberSpanClass");
}

void VeskCompFrameMemberSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Loads.SaveIt(stream);
  p_SolidLine->SaveIt(stream);
  p_CoordinateSystem->SaveIt(stream);
  VeskSpanClass::SaveItObjects(stream);
}

void VeskCompFrameMemberSpanClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSpanClass::SaveXMLAttributes(attributes);
  // Written when not exactly 0.
  if (memberSpanData.SectionRotation != 0)
    attributes.AddReal(QStringLiteral("SectionRotation"), memberSpanData.SectionRotation);
  // SectionRotation is marked Never in the field table and has no name there, which is why it is
  // written by hand above and read by hand in RestoreAttribute.
  VeskCompFrameMemberSpanSaveDataTypeFields().SaveAttributes(&memberSpanData, attributes);
}

void VeskCompFrameMemberSpanClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SectionRotation"))
    memberSpanData.SectionRotation = XMLTextToReal(value);
  else if (!VeskCompFrameMemberSpanSaveDataTypeFields().RestoreAttribute(&memberSpanData, name, value))
    VeskSpanClass::RestoreAttribute(name, value);
}

void VeskCompFrameMemberSpanClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // The stream also stores the line and the axes, but here only the loads are added. FixUp
  // rebuilds the axes, and UpdateDrawingPoints sets the line's length, origin and angles.
  p_Loads.SaveToXML(writer);
  VeskSpanClass::SaveXMLObjects(writer, progress);
}

void VeskCompFrameMemberSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The child is offered to one taker after another, and the first to accept it ends the search.
  // What nobody here claims goes to the base along with its ownership.
  if (p_Loads.Adopt(child)) return;
  if (feature_xml::TakeRestored(child, p_SolidLine, this)) return;
  if (feature_xml::TakeRestored(child, p_CoordinateSystem, this)) return;
  VeskSpanClass::RestoreObject(std::move(child));
}
