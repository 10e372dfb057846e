/*
 * Holds the layout rules that decide where a span's restraints sit and carries them through edits,
 * paste, binary snapshots, XML and the records of older jobs. Setters compare first and then mark
 * the object modified, while the restore and record paths write straight into the rule's data and
 * leave those marks alone. The restraining member is kept both as a link and as a name: FixUp
 * turns the name into a link, and StoreSaveData refreshes the name from the link before it is
 * needed. Column rules add a factor and a formula on top of the common rule and call the common
 * methods first when saving and restoring.
 */
#include "CommonRestraintData.h"

#include "FeatureXML.h"

#include <cmath>
#include <type_traits>

#include "TBeamDetails.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSystemData.h"
#include "VeskMember.h"
#include "VeskMemberModel.h"
#include "VeskStream.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(PurlinBridgingClass, VeskObjectClass)
VESK_CLASS_IMPL(CommonRestraintDataClass, VeskObjectClass)
VESK_CLASS_IMPL(TopRestraintDataClass, CommonRestraintDataClass)
VESK_CLASS_IMPL(BottomRestraintDataClass, CommonRestraintDataClass)
VESK_CLASS_IMPL(CommonColumnRestraintDataClass, CommonRestraintDataClass)
VESK_CLASS_IMPL(ColumnXRestraintDataClass, CommonColumnRestraintDataClass)
VESK_CLASS_IMPL(ColumnYRestraintDataClass, CommonColumnRestraintDataClass)

std::span<const char* const> VeskEnumNames(MemberRestraintLocationTypeSet) {
  // The texts stand in the order of the enumerators, so index 1 belongs to mrlt_UniqueLocations. A
  // new enumerator needs its text at the same position.
  static const char* const names[] = {"mrlt_DefinedSpacing", "mrlt_UniqueLocations", "mrlt_PurlinBridging"};
  return names;
}

namespace restraint_rule {

using feature_xml::AddFlag;
using feature_xml::AddRealUnless;
using feature_xml::RealDiffers;

// Fifteen significant digits keep binary rounding out of the text: 0.1 + 0.2 gives "0.3" and 1200
// gives "1200".
QString ShortNumber(double value) { return QString::number(value, 'g', 15); }

// Without settings the minimum is 0, so a test such as "above 0 and below the minimum" can never
// hold and no spacing is raised.
double MinimumSpacing(const VeskCompSystemDataClass* settings) {
  return settings ? settings->compData.MinimumRestraintSpacing : 0;
}

}  // namespace restraint_rule

// ---- purlin bridging ----

PurlinBridgingClass::PurlinBridgingClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

// An equal value returns early, so writing the same number again neither marks the job modified
// nor asks for a new calculation.
void PurlinBridgingClass::setNumberOfBridging(std::int32_t value) {
  if (value == bridgingData.NumberOfBridging) return;
  bridgingData.NumberOfBridging = value;
  SetModified();
  SetToCalculate();
}

void PurlinBridgingClass::setSpansAreLapped(bool value) {
  if (value == bridgingData.SpansAreLapped) return;
  bridgingData.SpansAreLapped = value;
  SetModified();
  SetToCalculate();
}

void PurlinBridgingClass::setBridgingDetailsTo(const QString& value) {
  if (!VeskStoreText(bridgingData.BridgingDetailsTo, value)) return;
  SetModified();
  SetToCalculate();
}

// The values compared here repeat the field defaults in the header and the conditions in
// SaveXMLAttributes. A changed default has to be changed in all three places, because the owning
// rule leaves out a bridging that reports no change.
bool PurlinBridgingClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || bridgingData.NumberOfBridging != 1 || bridgingData.SpansAreLapped ||
         !VeskSameText(bridgingDetailsTo(), u"STRAMIT");
}

// Copying goes through the target's setters, so the target is marked only for values that really
// differ. A target of another class receives just the base properties.
void PurlinBridgingClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<PurlinBridgingClass*>(target);
  if (!to || to == this) return;
  to->setNumberOfBridging(numberOfBridging());
  to->setSpansAreLapped(spansAreLapped());
  to->setBridgingDetailsTo(bridgingDetailsTo());
}

// The base part goes first and the bridging record second; RestoreIt reads them back in this same
// order.
void PurlinBridgingClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  PurlinBridgingSaveDataType record;
  ToSaveRecord(bridgingData, record);
  WriteSaveRecord(stream, record);
}

void PurlinBridgingClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  PurlinBridgingSaveDataType record;
  ReadSaveRecord(stream, record, "PurlinBridgingClass");
  FromSaveRecord(record, bridgingData);
}

// Only values that differ from the defaults are written. An attribute absent from the XML
// therefore means the default, which a newly built bridging already holds.
void PurlinBridgingClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  if (bridgingData.NumberOfBridging != 1)
    attributes.AddInteger(QStringLiteral("NumberOfBridging"), bridgingData.NumberOfBridging);
  restraint_rule::AddFlag(attributes, "SpansAreLapped", bridgingData.SpansAreLapped);
  if (!VeskSameText(bridgingDetailsTo(), u"STRAMIT"))
    attributes.AddText(QStringLiteral("BridgingDetailsTo"), bridgingDetailsTo());
}

// Values go directly into the data, so reading a file does not mark the bridging modified. The
// text is decoded before it is cut to 40 characters, so the limit counts real characters and not
// XML escapes. Names not known here go on to the base class.
void PurlinBridgingClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"NumberOfBridging"))
    bridgingData.NumberOfBridging = XMLTextToInteger(value);
  else if (VeskSameText(name, u"SpansAreLapped"))
    bridgingData.SpansAreLapped = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"BridgingDetailsTo"))
    bridgingData.BridgingDetailsTo.Assign(DecodeXMLText(value).left(40));
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- one rule ----

// Every snapshot of a rule carries its bridging: one it fills gets it from there.
CommonRestraintDataClass::CommonRestraintDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent), p_Bridging(fillingFromSnapshot() ? nullptr : std::make_unique<PurlinBridgingClass>(this)) {}

CommonRestraintDataClass::~CommonRestraintDataClass() = default;

// Each change marks the rule modified, but only those passing true also request a calculation.
void CommonRestraintDataClass::Changed(bool calculate) {
  SetModified();
  if (calculate) SetToCalculate();
}

// Generates one setter per field. Reals are compared through RealDiffers, so a difference within
// its tolerance is dropped and the old value stays; other types use plain equality. The last
// argument is handed to Changed. No range is checked here, so negative spacings are stored as
// given.
#define VESK_RULE_SETTER(setter, Type, Field, calculate)                             \
  void CommonRestraintDataClass::setter(Type value) {                                 \
    if constexpr (std::is_floating_point_v<Type>) {                                   \
      if (!restraint_rule::RealDiffers(ruleData.Field, value)) return;                \
    } else if (ruleData.Field == value) {                                             \
      return;                                                                         \
    }                                                                                 \
    ruleData.Field = value;                                                           \
    Changed(calculate);                                                               \
  }

// The print and torsion flags pass false: switching them marks the rule modified without
// requesting a calculation. The other fields pass true.
VESK_RULE_SETTER(setDiscreteLocations, bool, DiscreteLocations, true)
VESK_RULE_SETTER(setLeftOffsetSpacing, double, LeftOffsetSpacing, true)
VESK_RULE_SETTER(setLeftEndSpacing, double, LeftEndSpacing, true)
VESK_RULE_SETTER(setInternalSpacing, double, InternalSpacing, true)
VESK_RULE_SETTER(setRightEndSpacing, double, RightEndSpacing, true)
VESK_RULE_SETTER(setRightOffsetSpacing, double, RightOffsetSpacing, true)
VESK_RULE_SETTER(setRestraintSource, bool, RestraintSource, true)
VESK_RULE_SETTER(setLocationType, MemberRestraintLocationTypeSet, LocationType, true)
VESK_RULE_SETTER(setPrintToSched, bool, PrintToSched, false)
VESK_RULE_SETTER(setPrintToComps, bool, PrintToComps, false)
VESK_RULE_SETTER(setLeftTorsionRestraint, bool, LeftTorsionRestraint, false)
VESK_RULE_SETTER(setRightTorsionRestraint, bool, RightTorsionRestraint, false)

#undef VESK_RULE_SETTER

void CommonRestraintDataClass::setSpacing(const QString& value) {
  if (VeskStoreText(ruleData.Spacing, value)) Changed(true);
}

// The name is taken over at once, cut to the 80 characters of its field, and a null member clears
// it. Passing the member already linked returns early and leaves the stored name as it is, which
// PastePropertiesTo has to allow for.
void CommonRestraintDataClass::setMember(VeskMemberClass* value) {
  if (value == p_Member) return;
  p_Member = value;
  ruleData.MemberName.Assign(value ? value->markName().left(80) : QString());
  Changed(true);
}

// Works like setMember but takes the model's own name. Both write the same MemberName field, so
// the later call decides the name.
void CommonRestraintDataClass::setMemberModel(VeskMemberModelClass* value) {
  if (value == p_MemberModel) return;
  p_MemberModel = value;
  ruleData.MemberName.Assign(value ? value->name().left(80) : QString());
  Changed(true);
}

// With the default spacings a defined-spacing rule reads "LO = 0; LE = 0; IS = 100; RE = 0; RO =
// 0; ". Unique locations give an empty string, since the rule itself holds no positions to print.
QString CommonRestraintDataClass::reportString() const {
  using restraint_rule::ShortNumber;
  // Without discrete locations the spacing text alone describes the rule, whatever LocationType
  // still holds.
  if (!ruleData.DiscreteLocations) return QStringLiteral("spacing = ") + spacing();
  switch (ruleData.LocationType) {
    case mrlt_DefinedSpacing:
      return QStringLiteral("LO = %1; LE = %2; IS = %3; RE = %4; RO = %5; ")
          .arg(ShortNumber(ruleData.LeftOffsetSpacing), ShortNumber(ruleData.LeftEndSpacing),
               ShortNumber(ruleData.InternalSpacing), ShortNumber(ruleData.RightEndSpacing),
               ShortNumber(ruleData.RightOffsetSpacing));
    // This branch reads p_Bridging without a null check, so a rule being filled from a snapshot
    // must have received its bridging before it is reported.
    case mrlt_PurlinBridging:
      return QStringLiteral("Location = %1; Num of br = %2; Lapped = %3;")
          .arg(p_Bridging->bridgingDetailsTo())
          .arg(p_Bridging->numberOfBridging())
          .arg(p_Bridging->spansAreLapped() ? QStringLiteral("Yes") : QStringLiteral("No"));
    case mrlt_UniqueLocations:
      break;
  }
  return QString();
}

// Uses the setter, so a different minimum marks the rule modified and to be calculated. Null
// settings change nothing.
void CommonRestraintDataClass::UpdateDefaultData(const VeskCompSystemDataClass* settings) {
  if (settings) setInternalSpacing(settings->compData.MinimumRestraintSpacing);
}

// The text is stored first because the span is asked about the text as cut to 8 characters. With a
// minimum of 300, a text that the span turns into 250 becomes "300", while one giving 450 keeps
// its wording, formula included. A distance of 0 or less is left alone, and so is the text when no
// ancestor offers a span.
void CommonRestraintDataClass::SetSpacingFromRecord(const QString& text, const VeskCompSystemDataClass* settings) {
  ruleData.Spacing.Assign(text.left(8));
  const double minimum = restraint_rule::MinimumSpacing(settings);
  if (const auto* span = FindCompAncestor<IVeskCompSpanDesignVariables>(this)) {
    const double d = span->GetRestraintDistance(spacing());
    if (d > 0 && d < minimum) ruleData.Spacing.Assign(restraint_rule::ShortNumber(minimum).left(8));
  }
}

// Reads the top values for either edge; the edge classes call this first and then add their own
// part through SetEdgeFromRecord.
void CommonRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                       const VeskCompSystemDataClass* settings) {
  const TRestraintData& r = record.RestraintsXAxis;
  ruleData.DiscreteLocations = r.SetRestraintatdescretelocations;
  ruleData.LeftOffsetSpacing = r.TopLeftOffSet;
  ruleData.LeftEndSpacing = r.TopLeftEndSpacing;
  ruleData.InternalSpacing = r.TopInternalSpacing;
  const double minimum = restraint_rule::MinimumSpacing(settings);
  // An internal spacing of 0 stays 0 and is not raised. With a minimum of 300, 200 becomes 300 and
  // 450 stays.
  if (ruleData.InternalSpacing > 0 && ruleData.InternalSpacing < minimum) ruleData.InternalSpacing = minimum;
  ruleData.RightEndSpacing = r.TopRightEndSpacing;
  ruleData.RightOffsetSpacing = r.TopRightOffSet;
}

// Fills the data directly, without setters or marks. Only the name of the restraining member is
// stored here; the link to it is made by FixUp.
void CommonRestraintDataClass::SetEdgeFromRecord(const QString& spacingText, const QString& source,
                                                 const QString& mark, const QString& additionalText,
                                                 bool usingBridging, bool uniqueOtherwise,
                                                 const TPurlinBridgingRecord& bridging,
                                                 const VeskCompSystemDataClass* settings) {
  SetSpacingFromRecord(spacingText, settings);
  const QString s = source.left(1);
  // The first letter of the source decides: F, L, R, S or W selects the library, anything else a
  // mark of the job. The empty test is needed because a Qt string contains the empty string, so a
  // blank source would otherwise count as library.
  ruleData.RestraintSource = !s.isEmpty() && QStringLiteral("FLRSW").contains(s);
  ruleData.MemberName.Assign(mark.left(80));
  p_Additional = additionalText.trimmed();
  // Bridging wins over everything else, then listed locations or the caller's uniqueOtherwise, and
  // defined spacing is what remains. A record with both bridging and additional text thus becomes
  // a bridging rule, though the text is still kept in p_Additional.
  if (usingBridging)
    ruleData.LocationType = mrlt_PurlinBridging;
  else if (!p_Additional.isEmpty() || uniqueOtherwise)
    ruleData.LocationType = mrlt_UniqueLocations;
  else
    ruleData.LocationType = mrlt_DefinedSpacing;
  // A count of 0 or less and an empty text mean the record says nothing, so the present values
  // stay, which are 1 and the default text in a new rule. The lapped flag has no such empty state
  // and is always taken over.
  if (bridging.NumberOfBridging > 0) p_Bridging->bridgingData.NumberOfBridging = bridging.NumberOfBridging;
  p_Bridging->bridgingData.SpansAreLapped = bridging.SpansAreLapped;
  if (!bridging.BridgingDetailsTo.isEmpty())
    p_Bridging->bridgingData.BridgingDetailsTo.Assign(bridging.BridgingDetailsTo.left(40));
}

// Passes false for uniqueOtherwise, so a top edge without bridging and without additional text
// falls back to defined spacing.
void TopRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                    const VeskCompSystemDataClass* settings) {
  CommonRestraintDataClass::SetPropertiesFromRecord(record, settings);
  const TRestraintData& r = record.RestraintsXAxis;
  SetEdgeFromRecord(r.Top, record.topRestraintSource, record.topRestraintMark, r.TopAdditional,
                    r.TopUsingPurlinBridging, false, r.TopPurlinBridgingRecord, settings);
}

// The bottom edge also counts as unique when it is not tied to the top restraints. With no
// bridging and no additional text, a false BottomResLocatetAtTopResOnly gives mrlt_UniqueLocations
// and a true one gives mrlt_DefinedSpacing.
void BottomRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                       const VeskCompSystemDataClass* settings) {
  CommonRestraintDataClass::SetPropertiesFromRecord(record, settings);
  const TRestraintData& r = record.RestraintsXAxis;
  SetEdgeFromRecord(r.Bottom, record.bottomRestraintSource, record.bottomRestraintMark, r.BottomAdditional,
                    r.BottomUsingPurlinBridging, !r.BottomResLocatetAtTopResOnly, r.BottomPurlinBridgingRecord,
                    settings);
}

// True as soon as one value leaves its default, and also when only the bridging differs. The
// bridging is stored inside the rule's own XML, so its changes have to count here too.
bool CommonRestraintDataClass::hasChanged() const {
  using restraint_rule::RealDiffers;
  const CommonRestraintDataSaveDataType d;
  // The torsion flags count: a rule changed only by them must reach the file.
  return VeskObjectClass::hasChanged() || p_Bridging->hasChanged() || ruleData.DiscreteLocations ||
         !VeskSameText(spacing(), u"SPN") || RealDiffers(ruleData.LeftOffsetSpacing, d.LeftOffsetSpacing) ||
         RealDiffers(ruleData.LeftEndSpacing, d.LeftEndSpacing) ||
         RealDiffers(ruleData.InternalSpacing, d.InternalSpacing) ||
         RealDiffers(ruleData.RightEndSpacing, d.RightEndSpacing) ||
         RealDiffers(ruleData.RightOffsetSpacing, d.RightOffsetSpacing) || ruleData.RestraintSource ||
         ruleData.LocationType != d.LocationType || !memberName().isEmpty() || ruleData.PrintToSched ||
         ruleData.PrintToComps || ruleData.LeftTorsionRestraint || ruleData.RightTorsionRestraint;
}

// Makes the links anew from the stored name. Both are cleared first, so a rule without a model
// above it, or with a name that finds nothing, keeps no earlier pointer. The name itself is left
// untouched.
void CommonRestraintDataClass::FixUp() {
  VeskObjectClass::FixUp();
  p_Member = nullptr;
  p_MemberModel = nullptr;
  const auto* model = GetParent<VeskCommonBaseModelClass>();
  if (!model) return;
  const QString name = memberName();
  // A library name is looked up both as a member model and as a member, since the record does not
  // say which it is. A job mark can only be a member, so p_MemberModel stays null in that branch.
  if (ruleData.RestraintSource) {
    if (const VeskCommonDataCollectionClass* library = model->commonDataCollection()) {
      p_MemberModel = library->GetMemberModelByName(name);
      p_Member = dynamic_cast<VeskMemberClass*>(library->GetMemberByName(name));
    }
  } else if (!name.isEmpty()) {
    // A rule that names no mark restrains from none: no search of the marks.
    p_Member = model->GetMemberByMarkName(name);
  }
}

// Takes the current name from the linked object, so a member renamed after linking is saved under
// its new name. Without a link the stored name stays, which preserves a name that FixUp could not
// resolve.
void CommonRestraintDataClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  if (ruleData.RestraintSource) {
    if (p_MemberModel) ruleData.MemberName.Assign(p_MemberModel->name().left(80));
  } else if (p_Member) {
    ruleData.MemberName.Assign(p_Member->markName().left(80));
  }
}

// Brings this rule's own name up to date before copying. The setters then compare value by value,
// so the target is marked only where it differs.
void CommonRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<CommonRestraintDataClass*>(target);
  if (!to || to == this) return;
  StoreSaveData();
  // Copied ahead of setMember because that call returns early when both rules already link the
  // same member, and the target would then keep an outdated name.
  to->ruleData.MemberName = ruleData.MemberName;
  to->setDiscreteLocations(discreteLocations());
  to->setSpacing(spacing());
  to->setLeftOffsetSpacing(leftOffsetSpacing());
  to->setLeftEndSpacing(leftEndSpacing());
  to->setInternalSpacing(internalSpacing());
  to->setRightEndSpacing(rightEndSpacing());
  to->setRightOffsetSpacing(rightOffsetSpacing());
  to->setRestraintSource(restraintSource());
  to->setMember(member());
  // If the target had a member and this rule has none, setMember(nullptr) has just cleared the
  // target's name. Writing it again keeps an unresolved or library name, which FixUp can look up
  // later.
  if (!member()) to->ruleData.MemberName = ruleData.MemberName;
  to->setLocationType(locationType());
  to->setPrintToSched(printToSched());
  to->setPrintToComps(printToComps());
  p_Bridging->PastePropertiesTo(to->purlinBridging(), false);
}

// The bridging is written ahead of the base class's objects. On restoring it comes back through
// RestoreObject and not through RestoreIt.
void CommonRestraintDataClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Bridging->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void CommonRestraintDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  CommonRestraintDataSaveDataType record;
  ToSaveRecord(ruleData, record);
  WriteSaveRecord(stream, record);
}

// Reads in the order SaveIt writes: base part, then the rule's record. The links are not in the
// record, only MemberName is.
void CommonRestraintDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  CommonRestraintDataSaveDataType record;
  ReadSaveRecord(stream, record, "CommonRestraintDataClass");
  FromSaveRecord(record, ruleData);
}

// A child that TakeRestored accepts becomes this rule's bridging. Any other child is still owned
// here and is moved on to the base class.
void CommonRestraintDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (feature_xml::TakeRestored(child, p_Bridging, this)) return;
  VeskObjectClass::RestoreObject(std::move(child));
}

// Each omitted value must equal the field's default in the header, such as 100 for the internal
// spacing, because a reader sees no attribute and keeps what the new rule holds.
void CommonRestraintDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  using namespace restraint_rule;
  VeskObjectClass::SaveXMLAttributes(attributes);
  AddFlag(attributes, "DiscreteLocations", ruleData.DiscreteLocations);
  if (!VeskSameText(spacing(), u"SPN")) attributes.AddText(QStringLiteral("Spacing"), spacing());
  AddRealUnless(attributes, "LeftOffsetSpacing", ruleData.LeftOffsetSpacing, 0);
  AddRealUnless(attributes, "LeftEndSpacing", ruleData.LeftEndSpacing, 0);
  AddRealUnless(attributes, "InternalSpacing", ruleData.InternalSpacing, 100);
  AddRealUnless(attributes, "RightEndSpacing", ruleData.RightEndSpacing, 0);
  AddRealUnless(attributes, "RightOffsetSpacing", ruleData.RightOffsetSpacing, 0);
  AddFlag(attributes, "RestraintSource", ruleData.RestraintSource);
  feature_xml::AddEnumUnless(attributes, "LocationType", ruleData.LocationType, mrlt_UniqueLocations);
  if (!memberName().isEmpty()) attributes.AddText(QStringLiteral("MemberName"), memberName());
  AddFlag(attributes, "PrintToSched", ruleData.PrintToSched);
  AddFlag(attributes, "PrintToComps", ruleData.PrintToComps);
  AddFlag(attributes, "LeftTorsionRestraint", ruleData.LeftTorsionRestraint);
  AddFlag(attributes, "RightTorsionRestraint", ruleData.RightTorsionRestraint);
}

// An unchanged bridging gets no element; the one built with the rule already has the default
// values.
void CommonRestraintDataClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  if (p_Bridging->hasChanged()) p_Bridging->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

// Writes the data directly, so loading leaves no modified marks. Texts are decoded and then cut to
// their field length, 8 for the spacing and 80 for the name. The member link is not made here but
// by FixUp, once the name is known.
void CommonRestraintDataClass::RestoreAttribute(const QString& name, const QString& value) {
  auto is = [&name](const char16_t* n) { return VeskSameText(name, n); };
  if (is(u"DiscreteLocations"))
    ruleData.DiscreteLocations = XMLTextToBoolean(value);
  else if (is(u"Spacing"))
    ruleData.Spacing.Assign(DecodeXMLText(value).left(8));
  else if (is(u"LeftOffsetSpacing"))
    ruleData.LeftOffsetSpacing = XMLTextToReal(value);
  else if (is(u"LeftEndSpacing"))
    ruleData.LeftEndSpacing = XMLTextToReal(value);
  else if (is(u"InternalSpacing"))
    ruleData.InternalSpacing = XMLTextToReal(value);
  else if (is(u"RightEndSpacing"))
    ruleData.RightEndSpacing = XMLTextToReal(value);
  else if (is(u"RightOffsetSpacing"))
    ruleData.RightOffsetSpacing = XMLTextToReal(value);
  else if (is(u"RestraintSource"))
    ruleData.RestraintSource = XMLTextToBoolean(value);
  else if (is(u"LocationType"))
    ruleData.LocationType = feature_xml::ReadEnum(value, ruleData.LocationType);
  else if (is(u"MemberName"))
    ruleData.MemberName.Assign(DecodeXMLText(value).left(80));
  else if (is(u"PrintToSched"))
    ruleData.PrintToSched = XMLTextToBoolean(value);
  else if (is(u"PrintToComps"))
    ruleData.PrintToComps = XMLTextToBoolean(value);
  else if (is(u"LeftTorsionRestraint"))
    ruleData.LeftTorsionRestraint = XMLTextToBoolean(value);
  else if (is(u"RightTorsionRestraint"))
    ruleData.RightTorsionRestraint = XMLTextToBoolean(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// ---- column rules ----

CommonColumnRestraintDataClass::CommonColumnRestraintDataClass(VeskObjectClass* parent)
    : CommonRestraintDataClass(parent) {}

// Compared through RealDiffers like the spacings of the common rule, and a real change requests a
// calculation.
void CommonColumnRestraintDataClass::setG13(double value) {
  if (!restraint_rule::RealDiffers(columnData.G13, value)) return;
  columnData.G13 = value;
  Changed(true);
}

void CommonColumnRestraintDataClass::setG13Equations(const QString& value) {
  if (VeskStoreText(columnData.G13Equations, value)) Changed(true);
}

void CommonColumnRestraintDataClass::setUseG13Equations(bool value) {
  if (value == columnData.UseG13Equations) return;
  columnData.UseG13Equations = value;
  Changed(true);
}

// Adds the three column values to the common test, with 1.0 as the neutral factor.
// SaveXMLAttributes below uses the same conditions and has to stay in step.
bool CommonColumnRestraintDataClass::hasChanged() const {
  return CommonRestraintDataClass::hasChanged() || restraint_rule::RealDiffers(columnData.G13, 1.0) ||
         !G13Equations().isEmpty() || columnData.UseG13Equations;
}

void CommonColumnRestraintDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  CommonRestraintDataClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<CommonColumnRestraintDataClass*>(target);
  if (!to || to == this) return;
  to->setG13(G13());
  to->setG13Equations(G13Equations());
  to->setUseG13Equations(useG13Equations());
}

// The column record follows the common rule's record in the stream, so RestoreIt must call the
// base class before reading its own.
void CommonColumnRestraintDataClass::SaveIt(VeskMemoryStream& stream) {
  CommonRestraintDataClass::SaveIt(stream);
  CommonColumnRestraintDataSaveDataType record;
  ToSaveRecord(columnData, record);
  WriteSaveRecord(stream, record);
}

void CommonColumnRestraintDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  CommonRestraintDataClass::RestoreIt(parent, stream);
  CommonColumnRestraintDataSaveDataType record;
  ReadSaveRecord(stream, record, "CommonColumnRestraintDataClass");
  FromSaveRecord(record, columnData);
}

void CommonColumnRestraintDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  CommonRestraintDataClass::SaveXMLAttributes(attributes);
  restraint_rule::AddRealUnless(attributes, "G13", columnData.G13, 1.0);
  if (!G13Equations().isEmpty()) attributes.AddText(QStringLiteral("G13Equations"), G13Equations());
  restraint_rule::AddFlag(attributes, "UseG13Equations", columnData.UseG13Equations);
}

// Handles the three column names first and leaves the rest to the common rule, which in turn
// passes unknown names to its own base.
void CommonColumnRestraintDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"G13"))
    columnData.G13 = XMLTextToReal(value);
  else if (VeskSameText(name, u"G13Equations"))
    columnData.G13Equations.Assign(DecodeXMLText(value).left(255));
  else if (VeskSameText(name, u"UseG13Equations"))
    columnData.UseG13Equations = XMLTextToBoolean(value);
  else
    CommonRestraintDataClass::RestoreAttribute(name, value);
}

// Splits at the first tilde: "0.8~1.2" gives "0.8" for X and "1.2" for Y, and "~1.2" gives X an
// empty formula. A text without a tilde, such as "1.2", goes to Y alone, so X gets no formula.
QString LegacyG13Formula(const QString& text, bool xAxis) {
  const qsizetype tilde = text.indexOf(QLatin1Char('~'));
  if (tilde < 0) return xAxis ? QString() : text;
  return xAxis ? text.left(tilde) : text.mid(tilde + 1);
}

void CommonColumnRestraintDataClass::SetAxisFromRecord(const QString& spacingText, double g13,
                                                       const QString& formula,
                                                       const VeskCompSystemDataClass* settings) {
  // This case skips SetSpacingFromRecord, so "SPN" is stored without a test against the minimum
  // spacing. Blanks around the "-1" are ignored.
  if (spacingText.trimmed() == QStringLiteral("-1"))
    ruleData.Spacing.Assign(QStringLiteral("SPN"));
  else
    SetSpacingFromRecord(spacingText, settings);
  columnData.G13 = g13;
  columnData.G13Equations.Assign(formula.left(255));
  // The older record has no switch of its own, so the presence of a formula sets it. The numeric
  // factor is stored either way.
  columnData.UseG13Equations = !G13Equations().isEmpty();
}

// Does not call the common SetPropertiesFromRecord, so the discrete flag, the five spacings, the
// location type and the bridging keep the values they had.
void ColumnXRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                        const VeskCompSystemDataClass* settings) {
  SetAxisFromRecord(record.RestraintsXAxis.XRestAxis, record.RestraintsXAxis.G13X,
                    LegacyG13Formula(record.G13Equations, true), settings);
}

// The Y values also come from the RestraintsXAxis block, which holds the spacing text and factor
// of both axes; only the formula is split from a shared text.
void ColumnYRestraintDataClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                        const VeskCompSystemDataClass* settings) {
  SetAxisFromRecord(record.RestraintsXAxis.YRestAxis, record.RestraintsXAxis.G13Y,
                    LegacyG13Formula(record.G13Equations, false), settings);
}
