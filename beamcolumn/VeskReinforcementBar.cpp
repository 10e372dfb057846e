/*
 * Keeps what a reinforcing bar adds to its reinforcement material: a reference point, a bend
 * angle, and its length and end positions along the member. Length and positions are not stored
 * but worked out at each call by climbing the parent links: the owning reinforcement set gives the
 * offsets, the span or member the base positions. Saving, loading and pasting call the base class
 * first and then handle the fields of their own level.
 */
#include "VeskReinforcementBar.h"

#include <cmath>

#include "ReinforcementBarRules.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskMaterialLibraries.h"
#include "VeskReinforcementData.h"
#include "VeskStream.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonReinforcementBarClass, VeskReinforcementMaterialClass)
VESK_CLASS_IMPL(VeskReinforcementBarClass, VeskCommonReinforcementBarClass)

VeskCommonReinforcementBarClass::VeskCommonReinforcementBarClass(VeskObjectClass* parent)
    : VeskReinforcementMaterialClass(parent) {}

void VeskCommonReinforcementBarClass::setReferencePoint(const TPoint& value) {
  const TPoint old = commonBarData.ReferencePoint;
  // A move of 1e-6 or less is dropped and does not mark the bar modified.
  if (std::hypot(double(old.X) - value.X, double(old.Y) - value.Y) <= 1e-6) return;
  commonBarData.ReferencePoint = value;
  SetModified();
}

void VeskCommonReinforcementBarClass::SaveIt(VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, commonBarData);
}

void VeskCommonReinforcementBarClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, commonBarData, "VeskCommonReinforcementBarClass");
}

void VeskCommonReinforcementBarClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskReinforcementMaterialClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("ReferencePoint"), PointToStr(commonBarData.ReferencePoint));
}

void VeskCommonReinforcementBarClass::RestoreAttribute(const QString& name, const QString& value) {
  // Written to the field directly, so loading does not mark the bar modified through the setter.
  if (VeskSameText(name, u"ReferencePoint"))
    commonBarData.ReferencePoint = StrToPoint(DecodeXMLText(value));
  else
    VeskReinforcementMaterialClass::RestoreAttribute(name, value);
}

void VeskCommonReinforcementBarClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskReinforcementMaterialClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskCommonReinforcementBarClass*>(target)) to->setReferencePoint(referencePoint());
}

VeskReinforcementBarClass::VeskReinforcementBarClass(VeskObjectClass* parent)
    : VeskCommonReinforcementBarClass(parent) {}

void VeskReinforcementBarClass::setBendAngle(double value) {
  // Compared exactly, unlike the reference point, so the smallest change is stored and marks the
  // bar modified.
  if (barData.BendAngle == value) return;
  barData.BendAngle = value;
  SetModified();
}

double VeskReinforcementBarClass::barLength() const {
  const VeskReinforcementDataClass* set = nullptr;
  // The loop stops at the nearest set. Without one, the length rule is told so by the flag and
  // gets zero offsets.
  for (VeskObjectClass* p = parent(); p && !set; p = p->parent())
    set = dynamic_cast<const VeskReinforcementDataClass*>(p);
  return ReinforcementBarLength(barData.BarUnitLength, groupActualLength(), set != nullptr,
                                set ? set->startOffset() : 0, set ? set->endOffset() : 0);
}

namespace {

const VeskReinforcementDataClass* ReinforcementBarOwningSet(const VeskObjectClass* bar) {
  for (VeskObjectClass* p = bar->parent(); p; p = p->parent())
    if (const auto* set = dynamic_cast<const VeskReinforcementDataClass*>(p)) return set;
  return nullptr;
}

}  // namespace

double VeskReinforcementBarClass::startOnLength() const {
  const auto* span = FindCompAncestor<IVeskCompMemberSpan>(this);
  const VeskReinforcementDataClass* set = ReinforcementBarOwningSet(this);
  // A positive start offset moves the start back, before the span: a span starting at 3000 with an
  // offset of 50 gives 2950. Without a span the base is 0.
  return (span ? std::nearbyint(span->IOnLength()) : 0) - (set ? set->startOffset() : 0);
}

double VeskReinforcementBarClass::endOnLength() const {
  double end = 0;
  // The span's end goes before the member's; the member length serves bars that have no span above
  // them. With neither, the end is just the offset.
  if (const auto* span = FindCompAncestor<IVeskCompMemberSpan>(this))
    end = std::nearbyint(span->JOnLength());
  else if (const auto* member = FindCompAncestor<IVeskCompMember>(this))
    end = std::nearbyint(member->memberLength());
  const VeskReinforcementDataClass* set = ReinforcementBarOwningSet(this);
  // Added here where startOnLength() subtracts, so positive offsets lengthen the bar at both ends:
  // an end at 6000 with an offset of 50 gives 6050.
  return end + (set ? set->endOffset() : 0);
}

void VeskReinforcementBarClass::DrawCrossSection(TVeskCanvas&, const TVeskRectF&, VeskCADDataClass*, double, double,
                                                 const TVeskRectF&) {}

void VeskReinforcementBarClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonReinforcementBarClass::SaveIt(stream);
  WriteSaveRecord(stream, barData);
}

void VeskReinforcementBarClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonReinforcementBarClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, barData, "VeskReinforcementBarClass");
}

void VeskReinforcementBarClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonReinforcementBarClass::SaveXMLAttributes(attributes);
  // An angle within 1e-6 of zero is left out of the XML, and reading such a file leaves the field
  // as it was.
  if (std::abs(barData.BendAngle) > 1e-6) attributes.AddReal(QStringLiteral("BendAngle"), barData.BendAngle);
}

void VeskReinforcementBarClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"BendAngle"))
    barData.BendAngle = XMLTextToReal(value);
  else
    VeskCommonReinforcementBarClass::RestoreAttribute(name, value);
}

void VeskReinforcementBarClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonReinforcementBarClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskReinforcementBarClass*>(target)) to->setBendAngle(bendAngle());
}
