/*
 * Adds count, spacing, angle and end offsets to the steel choice held by the base class, and works
 * out where the bars lie along the owning span or member. The setters go through one helper that
 * marks the object modified and asks for a redraw and recalculation. Lengths and spacing limits
 * are not stored but found by walking up the parent chain, so they depend on where the object
 * hangs. Validation hands those limits and the entries to the bar rules. Saving and pasting let
 * the base class go first.
 */
#include "VeskReinforcementData.h"

#include "MemberSpanConcreteData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskFieldTable.h"
#include "VeskMaterialLibraries.h"
#include "VeskStream.h"
#include "VeskTimberText.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskReinforcementDataClass, VeskReinforcementMaterialClass)

VeskReinforcementDataClass::VeskReinforcementDataClass(VeskObjectClass* parent)
    : VeskReinforcementMaterialClass(parent) {}

// An equal value returns before anything is marked, so entering the same number again leaves the
// object unmodified and asks for no recalculation.
template <class T>
void VeskReinforcementDataClass::SetBarValue(T& field, T value) {
  if (field == value) return;
  field = value;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskReinforcementDataClass::setBarCount(std::int32_t v) { SetBarValue(reinforcementData.BarCount, v); }
void VeskReinforcementDataClass::setBarDistance(std::int32_t v) { SetBarValue(reinforcementData.BarDistance, v); }
void VeskReinforcementDataClass::setBarsPositionType(BarPositionTypeSet v) {
  SetBarValue(reinforcementData.BarsPositionType, v);
}
void VeskReinforcementDataClass::setFitFullWidth(bool v) { SetBarValue(reinforcementData.FitFullWidth, v); }
void VeskReinforcementDataClass::setAngle(std::int32_t v) { SetBarValue(reinforcementData.Angle, v); }
void VeskReinforcementDataClass::setStartOffset(std::int32_t v) { SetBarValue(reinforcementData.StartOffset, v); }
void VeskReinforcementDataClass::setEndOffset(std::int32_t v) { SetBarValue(reinforcementData.EndOffset, v); }

// The nearest concrete span above gives the minimum spacing. Whether a span and a bar size exist
// is passed beside their values, so the rule can tell an absent one from a real 0.
double VeskReinforcementDataClass::minimumDistance() const {
  const MemberSpanConcreteDataClass* span = nullptr;
  for (VeskObjectClass* p = parent(); p && !span; p = p->parent())
    span = dynamic_cast<const MemberSpanConcreteDataClass*>(p);
  return ReinforcementMinimumDistance(span != nullptr, span ? span->minimumSpacing() : 0,
                                      reinforcementData.BarsPositionType, p_MaterialSize != nullptr,
                                      p_MaterialSize ? p_MaterialSize->depth() : 0);
}

// The nearest ancestor of either kind wins, and one that is both counts as a span. Without either,
// the offset limits are worked out from a length of 0.
double VeskReinforcementDataClass::ownerLength() const {
  for (VeskObjectClass* p = parent(); p; p = p->parent())
  {
    if (const auto* span = dynamic_cast<const IVeskCompMemberSpan*>(p)) return span->spanLength();
    if (const auto* member = dynamic_cast<const IVeskCompMember*>(p)) return member->memberLength();
  }
  return 0;
}

// A positive offset lengthens the bars past the span's start: with the span starting at 2000 and
// an offset of 150 they start at 1850. Outside a span the start counts from 0.
double VeskReinforcementDataClass::startOnLength() const {
  const IVeskCompMemberSpan* span = FindCompAncestor<IVeskCompMemberSpan>(this);
  return (span ? span->IOnLength() : 0) - reinforcementData.StartOffset;
}

// The offset is added here but subtracted at the start, so positive values lengthen both ends: a
// span ending at 5000 with an offset of 150 gives 5150.
double VeskReinforcementDataClass::endOnLength() const {
  for (VeskObjectClass* p = parent(); p; p = p->parent()) {
    if (const auto* span = dynamic_cast<const IVeskCompMemberSpan*>(p))
      return span->JOnLength() + reinforcementData.EndOffset;
    if (const auto* member = dynamic_cast<const IVeskCompMember*>(p))
      return member->memberLength() + reinforcementData.EndOffset;
  }
  return reinforcementData.EndOffset;
}

// Both ends count as on the bars, and the 1e-6 margin keeps a point exactly at an end from
// dropping out through rounding.
bool VeskReinforcementDataClass::IsDistanceOn(double distance) const {
  return startOnLength() - 1e-6 <= distance && distance <= endOnLength() + 1e-6;
}

double VeskReinforcementDataClass::minimumOffset() const { return ReinforcementMinimumOffset(ownerLength()); }

double VeskReinforcementDataClass::maximumOffset() const { return ReinforcementMaximumOffset(ownerLength()); }

// The geometry is checked only after the steel passes, so a failure shows at most one message.
bool VeskReinforcementDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                          bool showError) {
  return VeskReinforcementMaterialClass::Validate(owner, settings, prefix, showError) &&
         ValidateBarGeometry(owner, settings, prefix, showError);
}

bool VeskReinforcementDataClass::ValidateBarGeometry(QObject* owner, const VeskSystemDataClass* settings,
                                                     const QString& prefix, bool showError) {
  const ReinforcementBarSetEntries entries{reinforcementData.BarCount, reinforcementData.BarDistance,
                                           reinforcementData.BarsPositionType, reinforcementData.StartOffset,
                                           reinforcementData.EndOffset};
  const QString error = ReinforcementBarGeometryError(entries, minimumDistance(), minimumOffset(), maximumOffset());
  if (error.isEmpty()) return true;
  if (showError) ShowTimberError(owner, settings, prefix + error);
  return false;
}

void VeskReinforcementDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::SaveIt(stream);
  WriteSaveRecord(stream, reinforcementData);
}

// Reads in the order SaveIt writes, base record first; swapping one side alone would read one
// record's bytes as the other's.
void VeskReinforcementDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskReinforcementMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reinforcementData, "VeskReinforcementDataClass");
}

void VeskReinforcementDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskReinforcementMaterialClass::SaveXMLAttributes(attributes);
  const VeskReinforcementDataSaveDataType& d = reinforcementData;
  // Values equal to the defaults are left out, so 3, 100 and the rest must match the initial
  // values of the record: a missing attribute leaves the field as constructed.
  attributes.AddIntegerIfNot(QStringLiteral("BarCount"), d.BarCount, 3);
  attributes.AddIntegerIfNot(QStringLiteral("BarDistance"), d.BarDistance, 100);
  VeskFieldDetail::WriteEnumValue("BarsPositionType", d.BarsPositionType, bpt_EqualCenters,
                                  VeskEnumNames(BarPositionTypeSet{}), VeskWriteRule::IfChanged, attributes);
  if (d.FitFullWidth) attributes.Add(QStringLiteral("FitFullWidth"), QStringLiteral("-1"));
  attributes.AddIntegerIfNot(QStringLiteral("Angle"), d.Angle, 0);
  attributes.AddIntegerIfNot(QStringLiteral("StartOffset"), d.StartOffset, 0);
  attributes.AddIntegerIfNot(QStringLiteral("EndOffset"), d.EndOffset, 0);
}

namespace reinforcement_data {
// A number (non-zero is true) or the words True and False in any case.
bool BarSetBoolean(const QString& text) {
  const QString t = text.trimmed();
  if (VeskSameText(t, u"True")) return true;
  if (VeskSameText(t, u"False")) return false;
  bool ok = false;
  // Text that is no number leaves ok false and so reads as false: "-1", the form written on
  // saving, gives true, while "0" and "yes" give false.
  const double v = t.toDouble(&ok);
  return ok && v != 0;
}
}  // namespace reinforcement_data

void VeskReinforcementDataClass::RestoreAttribute(const QString& name, const QString& value) {
  VeskReinforcementDataSaveDataType& d = reinforcementData;
  if (VeskSameText(name, u"BarCount")) {
    d.BarCount = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"BarDistance")) {
    d.BarDistance = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"BarsPositionType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(BarPositionTypeSet{}));
    // A negative result leaves the current position type as it is.
    if (v >= 0) d.BarsPositionType = BarPositionTypeSet(v);
  } else if (VeskSameText(name, u"FitFullWidth")) {
    d.FitFullWidth = reinforcement_data::BarSetBoolean(value);
  } else if (VeskSameText(name, u"Angle")) {
    d.Angle = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"StartOffset")) {
    d.StartOffset = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"EndOffset")) {
    d.EndOffset = XMLTextToInteger(value);
  } else {
    VeskReinforcementMaterialClass::RestoreAttribute(name, value);
  }
}

void VeskReinforcementDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskReinforcementMaterialClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskReinforcementDataClass*>(target);
  if (!to) return;
  const VeskReinforcementDataSaveDataType d = reinforcementData;
  // The setters mark the target for saving, redrawing and recalculation only where a value really
  // differs.
  to->setBarCount(d.BarCount);
  to->setBarDistance(d.BarDistance);
  to->setBarsPositionType(d.BarsPositionType);
  to->setFitFullWidth(d.FitFullWidth);
  to->setAngle(d.Angle);
  to->setStartOffset(d.StartOffset);
  to->setEndOffset(d.EndOffset);
}
