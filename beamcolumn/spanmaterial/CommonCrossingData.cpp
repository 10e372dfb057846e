/*
 * Holds the stiffness, spacing and position of members crossing or bordering a span, and lets them
 * be edited, saved and checked. UseModulas decides the source: when set, E(), EIxx() and
 * validation work from the typed modulus and the Depth by Width rectangle, otherwise from the
 * linked timber or steel. The setters mark the object modified and due for calculation, whereas
 * defaults, restoring and the legacy import write the fields directly. The two derived classes
 * differ in their defaults, the materials they offer and the settings role they read.
 */
#include "CommonCrossingData.h"

#include <cmath>

#include "CrossingData.h"
#include "FaciaData.h"
#include "ManufacturedCode.h"
#include "SteelMaterialSize.h"
#include "TBeamDetails.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialLookup.h"
#include "VeskFieldTable.h"
#include "VeskInputCheck.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_ABSTRACT_CLASS_IMPL(CommonCrossingDataClass, VeskCommonMaterialSetClass)
VESK_CLASS_IMPL(CrossingDataClass, CommonCrossingDataClass)
VESK_CLASS_IMPL(FaciaDataClass, CommonCrossingDataClass)

std::span<const char* const> VeskEnumNames(CrossingLocationTypeSet) {
  static const char* const names[] = {"clt_EdgeBeam", "clt_SecondBeam", "clt_MiddleBeam"};
  return names;
}

namespace crossing_data {

// A whole number written in a legacy text; nothing for anything else.
std::optional<int> LegacyInteger(const QString& text) {
  // Surrounding blanks are allowed, so " 90 " gives 90, but "F7", "4.5" and an empty text give
  // nothing; the import relies on this to tell a modulus from a grade name.
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace crossing_data

CommonCrossingDataClass::CommonCrossingDataClass(VeskObjectClass* parent) : VeskCommonMaterialSetClass(parent) {
  // A derived override cannot run during base construction, so this sets the common defaults and
  // FaciaDataClass calls its own version afterwards.
  CommonCrossingDataClass::SetDefaults();
}

void CommonCrossingDataClass::SetDefaults() {
  crossingData.Spacing = 100;
  crossingData.UseModulas = true;
  crossingData.Modulas = 3000;
  crossingData.LocationType = clt_MiddleBeam;
}

void CommonCrossingDataClass::setSpacing(std::int32_t value) {
  // An equal value returns early, so entering or pasting the same figure does not ask for a
  // recalculation; the other setters follow the same pattern.
  if (crossingData.Spacing == value) return;
  crossingData.Spacing = value;
  SetModified();
  SetToCalculate();
}

void CommonCrossingDataClass::setUseModulas(bool value) {
  if (crossingData.UseModulas == value) return;
  crossingData.UseModulas = value;
  SetModified();
  SetToCalculate();
}

void CommonCrossingDataClass::setModulas(double value) {
  if (crossingData.Modulas == value) return;
  crossingData.Modulas = value;
  SetModified();
  SetToCalculate();
}

void CommonCrossingDataClass::setLocationType(CrossingLocationTypeSet value) {
  if (crossingData.LocationType == value) return;
  crossingData.LocationType = value;
  SetModified();
  SetToCalculate();
}

// Works down by priority: typed modulus, concrete as 0, timber, then steel for whatever is left.
// Concrete has to be tested before the steel return, or a leftover steel link would give it a
// modulus.
double CommonCrossingDataClass::E() const {
  if (crossingData.UseModulas) return crossingData.Modulas;
  if (spanMaterialType() == smt_Concrete) return 0;
  if (isTimber()) {
    if (!timberMaterial()) return 0;
    if (timberMaterial()->manufactured()) {
      auto* code = dynamic_cast<const TimberIBeamCodeClass*>(manufacturedCode());
      return code ? code->Y_Mod() : 0;
    }
    return timberGrade() ? timberGrade()->E() : 0;
  }
  return steelMaterialSize() ? steelMaterialSize()->ymod() : 0;
}

double CommonCrossingDataClass::EIxx() const {
  const double d = setData.Depth;
  const double b = setData.Width;
  // Second moment of a solid rectangle, b·d³/12, times the modulus. With the facia defaults, 170
  // deep, 25 wide and 7900 MPa, that is about 10.24 × 10⁶ mm⁴ × 7900, or 8.09 × 10¹⁰ N·mm².
  if (crossingData.UseModulas) return crossingData.Modulas * d * d * d * b / 12;
  if (spanMaterialType() == smt_Concrete) return 0;
  if (isTimber()) {
    if (!timberMaterial()) return 0;
    if (timberMaterial()->manufactured()) {
      // The code holds EI in 10⁹ N·mm², like the span hand-over reads it.
      auto* code = dynamic_cast<const TimberIBeamCodeClass*>(manufacturedCode());
      return code ? code->EI() * 1e9 : 0;
    }
    return timberGrade() ? timberGrade()->E() * d * d * d * b / 12 : 0;
  }
  // The size's Ixx is held in 10⁶ mm⁴.
  return steelMaterialSize() ? steelMaterialSize()->ymod() * steelMaterialSize()->Ixx() * 1e6 : 0;
}

double CommonCrossingDataClass::Ixx() const { return steelMaterialSize() ? steelMaterialSize()->Ixx() : 0; }

IVeskMaterialLibraries* CommonCrossingDataClass::GetModelMaterialCollection() const {
  return FindModelMaterialCollection(this);
}

void CommonCrossingDataClass::ClearMissingCodeNames() {
  // A code or size the library lacks stays recorded, so the repair form
  // lists it; only a name that nothing needs goes: a code of graded timber,
  // a code or size already linked.
  const TimberMaterialClass* timber = timberMaterial();
  if (timber && (!timber->manufactured() || manufacturedCode())) missingTimberData()->setMaterialCodeName(QString());
  if (steelMaterialSize()) missingSteelData()->setMaterialCodeName(QString());
}

void CommonCrossingDataClass::FixUp() {
  // The cleanup judges by the current links, so it runs after the base class's own fix-up has had
  // its chance to change them.
  VeskCommonMaterialSetClass::FixUp();
  ClearMissingCodeNames();
}

bool CommonCrossingDataClass::hasMissingData() const {
  // Only an unlinked material with a blank stored name is excused. A name that was stored but has
  // no link still goes to the base check, even though the typed modulus serves for the stiffness.
  if (crossingData.UseModulas) {
    const bool timber = isTimber();
    const bool linked = timber ? timberMaterial() != nullptr : steelMaterial() != nullptr;
    const QString stored = (timber ? setData.TimberMaterialName : setData.SteelMaterialName).ToString().trimmed();
    if (!linked && stored.isEmpty()) return false;
  }
  return VeskCommonMaterialSetClass::hasMissingData();
}

void CommonCrossingDataClass::FixUpMissingData() {
  VeskCommonMaterialSetClass::FixUpMissingData();
  ClearMissingCodeNames();
}

void CommonCrossingDataClass::GetValidationText(QString& text) const {
  text.clear();
  if (crossingData.UseModulas) {
    // The first failing test supplies the text, so one problem is reported at a time. The base
    // check is passed over in this mode, which lets a typed modulus stand without a chosen
    // material.
    if (setData.Depth <= 0)
      text = QStringLiteral("The value for Depth must be greater than 0.");
    else if (setData.Width <= 0)
      text = QStringLiteral("The value for Width must be greater than 0.");
    else if (crossingData.Modulas <= 0)
      text = QStringLiteral("The value for Modulas must be greater than 0.");
  } else {
    VeskCommonMaterialSetClass::GetValidationText(text);
  }
  if (text.isEmpty() && crossingData.Spacing <= 0) text = QStringLiteral("The value for Spacing must be greater than 0.");
}

bool CommonCrossingDataClass::ValidateCrossing(QObject* owner, const VeskSystemDataClass* settings,
                                               const QString& prefix, bool showError) {
  // Clearing the code first means a passing check withdraws the warning an earlier failure left.
  InputValidationCodes.Exclude(inputCheckCode());
  // The qualified call goes to the base version; an unqualified one would dispatch to the derived
  // ValidateAllData, which calls back here without end.
  const bool ok = VeskCommonMaterialSetClass::ValidateAllData(
      owner, settings, prefix + QStringLiteral(" - ") + caption() + QStringLiteral(" - "), showError);
  if (!ok) RegisterInputWarning(inputCheckCode());
  return ok;
}

void CommonCrossingDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonMaterialSetClass::PastePropertiesTo(target, copyName);
  // A target of another class still receives the base part and skips the rest. The setters below
  // mark the target only where a value differs.
  auto* to = dynamic_cast<CommonCrossingDataClass*>(target);
  if (!to) return;
  to->setSpacing(crossingData.Spacing);
  to->setUseModulas(crossingData.UseModulas);
  to->setModulas(crossingData.Modulas);
  to->setLocationType(crossingData.LocationType);
}

// The crossing text is read as depth, width, spacing, location and then a grade or modulus, split
// at blanks. "90 45 450 3 F5" gives 90 × 45 at 450, clt_MiddleBeam and grade F5; with 8000 in
// fifth place UseModulas is set and Modulas becomes 8000. Sizes that are unreadable or not
// positive leave the current value.
void CommonCrossingDataClass::SetPropertiesFromRecord(const TBeamDetails& record, bool crossing) {
  using crossing_data::LegacyInteger;
  crossingData.UseModulas = false;
  if (crossing) {
    const auto item = [&](int i) { return GetItems(record.CrossingStr, QStringLiteral(" "), i, 1).trimmed(); };
    if (auto v = LegacyInteger(item(1)); v && *v > 0) setData.Depth = *v;
    if (auto v = LegacyInteger(item(2)); v && *v > 0) setData.Width = *v;
    if (auto v = LegacyInteger(item(3)); v && *v > 0) crossingData.Spacing = *v;
    // Stored positions count from 1, so 1 to 3 map to enum values 0 to 2, while 0 or 4 changes
    // nothing.
    if (auto v = LegacyInteger(item(4)); v && *v >= 1 && *v <= 3)
      crossingData.LocationType = CrossingLocationTypeSet(*v - 1);
    const QString fifth = item(5);
    if (auto v = LegacyInteger(fifth)) {
      crossingData.UseModulas = true;
      crossingData.Modulas = *v;
    } else {
      setData.TimberGradeName.Assign(fifth);
    }
  } else {
    const TTimberRecord& timber = record.TimberRecord;
    if (auto v = LegacyInteger(timber.FaciaDepth); v && *v > 0) setData.Depth = *v;
    if (auto v = LegacyInteger(timber.FaciaWidth); v && *v > 0) setData.Width = *v;
    setData.TimberGradeName.Assign(timber.FaciaGrade);
    if (auto v = LegacyInteger(timber.FaciaGrade)) {
      crossingData.UseModulas = true;
      crossingData.Modulas = *v;
    }
  }
  // A grade takes its timber's name from the same record. With neither grade nor modulus the entry
  // falls back to the defaults, replacing sizes already read; SetDefaults() is virtual, so a facia
  // gets its own.
  if (!setData.TimberGradeName.ToString().trimmed().isEmpty())
    setData.TimberMaterialName.Assign(record.TimberRecord.Timber);
  else if (!crossingData.UseModulas)
    SetDefaults();
  setData.SpanMaterialType = smt_Timber;
}

void CommonCrossingDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonMaterialSetClass::SaveIt(stream);
  WriteSaveRecord(stream, crossingData);
}

void CommonCrossingDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonMaterialSetClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, crossingData, "CommonCrossingDataClass");
}

void CommonCrossingDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonMaterialSetClass::SaveXMLAttributes(attributes);
  // Values at their default are left out, so a reader must start from the same defaults;
  // defaultModulas() has to agree with what SetDefaults() assigns.
  attributes.AddIntegerIfNot(QStringLiteral("Spacing"), crossingData.Spacing, 100);
  attributes.AddBooleanIfNot(QStringLiteral("UseModulas"), crossingData.UseModulas, true);
  attributes.AddRealIfNot(QStringLiteral("Modulas"), crossingData.Modulas, defaultModulas());
  VeskFieldDetail::WriteEnumValue("LocationType", crossingData.LocationType, clt_MiddleBeam,
                                  VeskEnumNames(CrossingLocationTypeSet{}), VeskWriteRule::IfChanged, attributes);
}

void CommonCrossingDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Spacing")) {
    crossingData.Spacing = XMLTextToInteger(value);
  } else if (VeskSameText(name, u"UseModulas")) {
    crossingData.UseModulas = XMLTextToBoolean(value);
  } else if (VeskSameText(name, u"Modulas")) {
    crossingData.Modulas = XMLTextToReal(value);
  } else if (VeskSameText(name, u"LocationType")) {
    const int v = VeskFieldDetail::ReadEnumValue(value, VeskEnumNames(CrossingLocationTypeSet{}));
    if (v >= 0) crossingData.LocationType = CrossingLocationTypeSet(v);
  } else {
    VeskCommonMaterialSetClass::RestoreAttribute(name, value);
  }
}

// ---- crossing members ----

CrossingDataClass::CrossingDataClass(VeskObjectClass* parent) : CommonCrossingDataClass(parent) {}

TimberMaterialClass* CrossingDataClass::GetFirstTimberMaterial() const { return FirstTimberMaterialOf({LVL, RT, SST}); }

SteelMaterialClass* CrossingDataClass::GetFirstSteelMaterial() const {
  return FirstSteelMaterialOf({EA, UB, UC, CH, ZPR, CPR, RHS, SHS, UA, MSF, TFB, TH});
}

void CrossingDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                DefaultMaterialDataRecord& record) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  RoleDefaultNames(m ? m->crossingMaterial() : nullptr, isTimber(), record);
}

bool CrossingDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                        bool showError) {
  return ValidateCrossing(owner, settings, prefix, showError);
}

// ---- facia ----

FaciaDataClass::FaciaDataClass(VeskObjectClass* parent) : CommonCrossingDataClass(parent) {
  FaciaDataClass::SetDefaults();
}

void FaciaDataClass::SetDefaults() {
  // The base call has to come first; made later, it would put Modulas back to 3000. Spacing,
  // UseModulas and the location keep the common values.
  CommonCrossingDataClass::SetDefaults();
  setData.Depth = 170;
  setData.Width = 25;
  crossingData.Modulas = 7900;
}

TimberMaterialClass* FaciaDataClass::GetFirstTimberMaterial() const { return FirstTimberMaterialOf({LVL, SST}); }

SteelMaterialClass* FaciaDataClass::GetFirstSteelMaterial() const {
  // Narrower than the choice for crossing members: UB, UC, ZPR, TFB and TH are not among these.
  return FirstSteelMaterialOf({EA, CH, CPR, RHS, SHS, UA, MSF});
}

void FaciaDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                             DefaultMaterialDataRecord& record) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  RoleDefaultNames(m ? m->faciaMaterial() : nullptr, isTimber(), record);
}

bool FaciaDataClass::ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, const QString& prefix,
                                     bool showError) {
  return ValidateCrossing(owner, settings, prefix, showError);
}
