/*
 * Keeps two groups of restraint settings, the batten sizes and options of a whole member and the
 * four application flags of an axis, and carries them through editing, pasting, saving and
 * loading. A setter compares first, then stores, marks the object modified and, where the setting
 * calls for it, asks for a calculation. Loading from a stream or from XML writes the record fields
 * directly and so bypasses those marks. Each class holds one plain record, and its overrides hand
 * over to VeskObjectClass for the base part of the data.
 */
#include "MemberRestraintData.h"

#include "FeatureXML.h"
#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskStream.h"

// The second argument names the direct base declared in the header. The X, Y and column classes
// add no fields of their own and differ from the common class by their class identity.
VESK_CLASS_IMPL(MemberRestraintDataClass, VeskObjectClass)
VESK_CLASS_IMPL(MemberCommonRestraintDataClass, VeskObjectClass)
VESK_CLASS_IMPL(MemberXRestraintDataClass, MemberCommonRestraintDataClass)
VESK_CLASS_IMPL(MemberYRestraintDataClass, MemberCommonRestraintDataClass)
VESK_CLASS_IMPL(MemberColumnRestraintDataClass, MemberCommonRestraintDataClass)

MemberRestraintDataClass::MemberRestraintDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void MemberRestraintDataClass::SetBattenSize(bool depth, double value) {
  // The negated comparison refuses a NaN as well as zero and negative sizes; value <= 0 would let
  // a NaN through.
  if (!(value > 0)) return;
  const double stored = depth ? memberData.BattenDepth : memberData.BattenWidth;
  // A size that RealDiffers takes as equal ends here, so the member's restraints are not resized
  // and no calculation is requested.
  if (!feature_xml::RealDiffers(stored, value)) return;
  if (depth)
    memberData.BattenDepth = value;
  else
    memberData.BattenWidth = value;
  // The new size is stored before the member is told, so a member that reads it back gets the new
  // value. Without such an ancestor the resizing is skipped, but the settings are still marked.
  if (auto* member = FindCompAncestor<IVeskCompMemberRestraintSettings>(this)) member->UpdateRestraintsDimensions();
  SetModified();
  SetToCalculate();
}

void MemberRestraintDataClass::setBattenDepth(double value) { SetBattenSize(true, value); }
void MemberRestraintDataClass::setBattenWidth(double value) { SetBattenSize(false, value); }

void MemberRestraintDataClass::setOptimalDesign(bool value) {
  if (value == memberData.OptimalDesign) return;
  memberData.OptimalDesign = value;
  SetModified();
  SetToCalculate();
}

void MemberRestraintDataClass::setRetraintsAtPointsOfCF(bool value) {
  if (value == memberData.RetraintsAtPointsofCF) return;
  memberData.RetraintsAtPointsofCF = value;
  SetModified();
  SetToCalculate();
}

// The two print choices mark the settings modified but request no calculation, unlike the batten,
// optimal design and contraflexure setters.
void MemberRestraintDataClass::setPrintToSched(bool value) {
  if (value == memberData.PrintToSched) return;
  memberData.PrintToSched = value;
  SetModified();
}

void MemberRestraintDataClass::setPrintToComps(bool value) {
  if (value == memberData.PrintToComps) return;
  memberData.PrintToComps = value;
  SetModified();
}

void MemberRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                       const VeskCompSystemDataClass* /*settings*/) {
  // Assigned without the setter, so taking over a record neither marks the settings modified nor
  // requests a calculation. The other fields keep their values.
  memberData.RetraintsAtPointsofCF = record.RestraintsXAxis.RetraintsAtPointsofCFSelect;
}

bool MemberRestraintDataClass::hasChanged() const {
  using feature_xml::RealDiffers;
  // A freshly made record supplies the batten sizes to compare with, 10 and 50. The flags start
  // out false, so one that is set counts as a change by itself.
  const MemberRestraintDataSaveDataType d;
  return VeskObjectClass::hasChanged() || RealDiffers(memberData.BattenDepth, d.BattenDepth) ||
         RealDiffers(memberData.BattenWidth, d.BattenWidth) || memberData.IsDefined || memberData.OptimalDesign ||
         memberData.RetraintsAtPointsofCF || memberData.PrintToSched || memberData.PrintToComps;
}

void MemberRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<MemberRestraintDataClass*>(target);
  // The base properties have already been pasted at this point, even when the target is of another
  // class. Pasting an object onto itself stops here.
  if (!to || to == this) return;
  // Going through the target's setters marks it just for values that differ, and a new batten size
  // also reaches the restraints of the target's own member. IsDefined has no such follow-up and is
  // copied directly.
  to->setBattenDepth(battenDepth());
  to->setBattenWidth(battenWidth());
  to->memberData.IsDefined = memberData.IsDefined;
  to->setOptimalDesign(optimalDesign());
  to->setRetraintsAtPointsOfCF(retraintsAtPointsOfCF());
  to->setPrintToSched(printToSched());
  to->setPrintToComps(printToComps());
}

void MemberRestraintDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base data, and RestoreIt has to read the two in this same order.
  WriteSaveRecord(stream, memberData);
}

void MemberRestraintDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, memberData, "MemberRestraintDataClass");
}

void MemberRestraintDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  using namespace feature_xml;
  VeskObjectClass::SaveXMLAttributes(attributes);
  // The literals 10 and 50 repeat the initial values in MemberRestraintDataSaveDataType. An
  // attribute absent from the file leaves the field at that initial value, so the two places have
  // to change together.
  AddRealUnless(attributes, "BattenDepth", memberData.BattenDepth, 10);
  AddRealUnless(attributes, "BattenWidth", memberData.BattenWidth, 50);
  AddFlag(attributes, "IsDefined", memberData.IsDefined);
  AddFlag(attributes, "OptimalDesign", memberData.OptimalDesign);
  AddFlag(attributes, "RetraintsAtPointsofCF", memberData.RetraintsAtPointsofCF);
  AddFlag(attributes, "PrintToSched", memberData.PrintToSched);
  AddFlag(attributes, "PrintToComps", memberData.PrintToComps);
}

void MemberRestraintDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // Fields are set directly while a file is read, so no placed restraint is resized and no setter
  // marks the object.
  auto is = [&name](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"BattenDepth")) {
    const double v = XMLTextToReal(value);
    // The fallback comes from a new record rather than from the current value: a depth of -5 gives
    // 10, whatever was held before.
    memberData.BattenDepth = v > 0 ? v : MemberRestraintDataSaveDataType{}.BattenDepth;
  } else if (is(u"BattenWidth")) {
    const double v = XMLTextToReal(value);
    memberData.BattenWidth = v > 0 ? v : MemberRestraintDataSaveDataType{}.BattenWidth;
  } else if (is(u"IsDefined")) {
    memberData.IsDefined = XMLTextToBoolean(value);
  } else if (is(u"OptimalDesign")) {
    memberData.OptimalDesign = XMLTextToBoolean(value);
  } else if (is(u"RetraintsAtPointsofCF")) {
    memberData.RetraintsAtPointsofCF = XMLTextToBoolean(value);
  } else if (is(u"PrintToSched")) {
    memberData.PrintToSched = XMLTextToBoolean(value);
  } else if (is(u"PrintToComps")) {
    memberData.PrintToComps = XMLTextToBoolean(value);
  } else {
    // Names not known here belong to the base class, so this branch has to stay last.
    VeskObjectClass::RestoreAttribute(name, value);
  }
}

// ---- application flags ----

MemberCommonRestraintDataClass::MemberCommonRestraintDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// The two whole-member flags request a calculation when they change; the two point-load setters
// below do not.
void MemberCommonRestraintDataClass::setApplyToWholeTop(bool value) {
  if (value == flagData.ApplyToWholeTop) return;
  flagData.ApplyToWholeTop = value;
  SetModified();
  SetToCalculate();
}

void MemberCommonRestraintDataClass::setApplyToWholeBottom(bool value) {
  if (value == flagData.ApplyToWholeBottom) return;
  flagData.ApplyToWholeBottom = value;
  SetModified();
  SetToCalculate();
}

void MemberCommonRestraintDataClass::setApplyAtPointLoadTop(bool value) {
  if (value == flagData.ApplyAtPointLoadTop) return;
  flagData.ApplyAtPointLoadTop = value;
  SetModified();
}

void MemberCommonRestraintDataClass::setApplyAtPointLoadBottom(bool value) {
  if (value == flagData.ApplyAtPointLoadBottom) return;
  flagData.ApplyAtPointLoadBottom = value;
  SetModified();
}

bool MemberCommonRestraintDataClass::hasChanged() const {
  // The flags have false as their initial value, so no default record is needed for the
  // comparison.
  return VeskObjectClass::hasChanged() || flagData.ApplyToWholeTop || flagData.ApplyToWholeBottom ||
         flagData.ApplyAtPointLoadTop || flagData.ApplyAtPointLoadBottom;
}

void MemberCommonRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<MemberCommonRestraintDataClass*>(target);
  if (!to || to == this) return;
  // The target's setters decide what follows: a changed whole-member flag also makes the target
  // calculate, and equal values leave it unmarked.
  to->setApplyToWholeTop(applyToWholeTop());
  to->setApplyToWholeBottom(applyToWholeBottom());
  to->setApplyAtPointLoadTop(applyAtPointLoadTop());
  to->setApplyAtPointLoadBottom(applyAtPointLoadBottom());
}

void MemberCommonRestraintDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, flagData);
}

void MemberCommonRestraintDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, flagData, "MemberCommonRestraintDataClass");
}

void MemberCommonRestraintDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  using feature_xml::AddFlag;
  VeskObjectClass::SaveXMLAttributes(attributes);
  // These names must match the ones RestoreAttribute tests, or a saved flag is not found again on
  // loading.
  AddFlag(attributes, "ApplyToWholeTop", flagData.ApplyToWholeTop);
  AddFlag(attributes, "ApplyToWholeBottom", flagData.ApplyToWholeBottom);
  AddFlag(attributes, "ApplyAtPointLoadTop", flagData.ApplyAtPointLoadTop);
  AddFlag(attributes, "ApplyAtPointLoadBottom", flagData.ApplyAtPointLoadBottom);
}

void MemberCommonRestraintDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"ApplyToWholeTop"))
    flagData.ApplyToWholeTop = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyToWholeBottom"))
    flagData.ApplyToWholeBottom = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyAtPointLoadTop"))
    flagData.ApplyAtPointLoadTop = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ApplyAtPointLoadBottom"))
    flagData.ApplyAtPointLoadBottom = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
