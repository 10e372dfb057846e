/*
 * Turns a member's wind input into three design speeds and keeps that input in one record,
 * windData. WSP, WSU and WSS all pass through WorkOutSpeeds, which fills p_Speeds once and then
 * relies on the calculated flag until it is cleared. Setters mark the object for calculation,
 * while loading and restoring clear the flag themselves, because p_Speeds is not part of the saved
 * record. The class table serves both ways: from a chosen class to its speeds, and from a record's
 * speeds back to a class.
 */
#include "VeskCompWindData.h"

#include "LoadInputValues.h"
#include "TBeamDetails.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskInputCheck.h"
#include "VeskTimberText.h"  // ShowTimberError
#include "VeskXMLWriter.h"

#include <cstddef>

VESK_CLASS_IMPL(VeskCompWindDataClass, VeskObjectClass)

namespace member_wind {

constexpr int kWindCheckCode = 9;
// Permissible : ultimate : serviceability of the user's speed.
constexpr double kPermissible = 70, kUltimate = 86, kServiceability = 55;

}  // namespace member_wind

// Each row lists serviceability, permissible, ultimate, in the order of the struct's fields. A row
// outside 1 to 11 gives row 1, so the reference returned is good for any argument.
const WindClassSpeeds& WindClassRow(int row) {
  static const WindClassSpeeds rows[] = {
      {26, 28, 34}, {26, 33, 40}, {32, 41, 50}, {39, 50, 61}, {47, 60, 74}, {55, 70, 86},
      {32, 32, 32}, {37, 37, 37}, {44, 44, 44}, {50, 50, 50}, {55, 55, 55}};
  return rows[row >= 1 && row <= 11 ? row - 1 : 0];
}

VeskCompWindDataClass::VeskCompWindDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  VeskCompWindDataSaveDataTypeFields().ResetToDefaults(&windData);
}

// Const because the speed getters are, so the result goes into a mutable member. A change to
// windData made without clearing the calculated flag would leave the old speeds in use.
void VeskCompWindDataClass::WorkOutSpeeds() const {
  if (calculated()) return;
  using namespace member_wind;
  const VeskCompWindDataSaveDataType& d = windData;
  if (d.UserDefined) {
    const double v = d.WindSpeed;
    // The type says which of the three speeds the user gave, and the other two follow by ratio. An
    // ultimate speed of 43 gives 43 * 55 / 86 = 27.5 for serviceability and 43 * 70 / 86 = 35 for
    // permissible.
    switch (d.SpeedTypeIndex) {
      case 0: p_Speeds = {v * kServiceability / kPermissible, v, v * kUltimate / kPermissible}; break;
      case 1: p_Speeds = {v * kServiceability / kUltimate, v * kPermissible / kUltimate, v}; break;
      case 2: p_Speeds = {v, v * kPermissible / kServiceability, v * kUltimate / kServiceability}; break;
      // An unknown type gives zero speeds rather than a guess from the number entered.
      default: p_Speeds = {0, 0, 0}; break;
    }
  } else {
    // Data outside a member reads the Australian classes.
    const auto* member = FindCompAncestor<IVeskCompMemberLoadInput>(this);
    // Each index counts from 0 within its own group, and one out of range takes the group's first
    // row. Index 1 means row 2 (26, 33, 40) in regions A and B, row 4 (39, 50, 61) in C and D, and
    // row 8 (37 for all three) in New Zealand.
    int row = 0;
    if (member && member->materialCodeType() == mct_NewZealand)
      row = d.NZSpeedIndex >= 0 && d.NZSpeedIndex <= 4 ? 7 + d.NZSpeedIndex : 7;
    else if (d.IsRegionAB)
      row = d.RegionABIndex >= 0 && d.RegionABIndex <= 5 ? 1 + d.RegionABIndex : 1;
    else
      row = d.RegionCDIndex >= 0 && d.RegionCDIndex <= 3 ? 3 + d.RegionCDIndex : 3;
    p_Speeds = WindClassRow(row);
  }
  // The flag belongs to the base class and is not mutable, hence the cast. It is set last, once
  // p_Speeds is filled.
  const_cast<VeskCompWindDataClass*>(this)->setCalculated(true);
}

double VeskCompWindDataClass::WSP() const {
  WorkOutSpeeds();
  return p_Speeds.permissible;
}

double VeskCompWindDataClass::WSU() const {
  WorkOutSpeeds();
  return p_Speeds.ultimate;
}

double VeskCompWindDataClass::WSS() const {
  WorkOutSpeeds();
  return p_Speeds.serviceability;
}

double VeskCompWindDataClass::CPT(int n, bool cyclonicValue) const {
  const VeskCompWindDataSaveDataType& d = windData;
  switch (n) {
    case 1: return cyclonicValue ? d.CPT1Cyc : d.CPT1NonCyc;
    case 2: return cyclonicValue ? d.CPT2Cyc : d.CPT2NonCyc;
    case 3: return cyclonicValue ? d.CPT3Cyc : d.CPT3NonCyc;
    case 4: return cyclonicValue ? d.CPT4Cyc : d.CPT4NonCyc;
    default: return 0;
  }
}

void VeskCompWindDataClass::setCPT(int n, bool cyclonicValue, double value) {
  using R = VeskCompWindDataSaveDataType;
  // The second subscript is 0 for non-cyclonic and 1 for cyclonic. A coefficient number outside 1
  // to 4 changes nothing.
  static const std::size_t offsets[4][2] = {{offsetof(R, CPT1NonCyc), offsetof(R, CPT1Cyc)},
                                            {offsetof(R, CPT2NonCyc), offsetof(R, CPT2Cyc)},
                                            {offsetof(R, CPT3NonCyc), offsetof(R, CPT3Cyc)},
                                            {offsetof(R, CPT4NonCyc), offsetof(R, CPT4Cyc)}};
  if (n >= 1 && n <= 4) SetReal(offsets[n - 1][cyclonicValue ? 1 : 0], value);
}

void VeskCompWindDataClass::SetReal(std::size_t offset, double value) {
  // A store that reports nothing done returns before the object is marked modified or due for
  // calculation.
  if (!StorePackedReal(&windData, offset, value)) return;
  SetModified();
  SetToCalculate();
}

bool VeskCompWindDataClass::hasChanged() const {
  if (VeskObjectClass::hasChanged()) return true;
  const VeskCompWindDataSaveDataType defaults{};
  const VeskCompWindDataSaveDataType& d = windData;
  if (d.UserDefined != defaults.UserDefined || d.IsRegionAB != defaults.IsRegionAB || d.Cyclonic != defaults.Cyclonic ||
      d.RegionABIndex != 0 || d.RegionCDIndex != 0 || d.SpeedTypeIndex != 0 || d.NZSpeedIndex != 0 ||
      LoadRealDiffers(d.WindSpeed, 0))
    return true;
  // The two lists must name the coefficients in the same order, since they are compared by
  // position, and the loop's 8 must match their length.
  const double current[] = {d.CPT1Cyc, d.CPT1NonCyc, d.CPT2Cyc, d.CPT2NonCyc,
                            d.CPT3Cyc, d.CPT3NonCyc, d.CPT4Cyc, d.CPT4NonCyc};
  const double initial[] = {defaults.CPT1Cyc, defaults.CPT1NonCyc, defaults.CPT2Cyc, defaults.CPT2NonCyc,
                            defaults.CPT3Cyc, defaults.CPT3NonCyc, defaults.CPT4Cyc, defaults.CPT4NonCyc};
  for (size_t i = 0; i < 8; ++i)
    if (LoadRealDiffers(current[i], initial[i])) return true;
  return false;
}

bool VeskCompWindDataClass::Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError) {
  using member_wind::kWindCheckCode;
  // Cleared first, so switching from a user's speed to a class also removes an earlier warning.
  InputValidationCodes.Exclude(kWindCheckCode);
  // A speed that is not a number fails like one of 0.
  if (!windData.UserDefined || windData.WindSpeed > 0) return true;
  if (showError) ShowTimberError(owner, systemData, QStringLiteral("The value for wind speed must be greater than 0."));
  RegisterInputWarning(kWindCheckCode);
  return false;
}

// Rows 1 and 2 exist only in regions A and B, so a cyclonic record of
// those speeds keeps its region A or B class rather than becoming C1.
void VeskCompWindDataClass::SetPropertiesFromRecord(const TBeamDetails& record) {
  const bool modify = modifySelf();
  setModifySelf(false);
  setCyclonic(record.Cyclonic);
  for (int row = 1; row <= 6; ++row) {
    const WindClassSpeeds& s = WindClassRow(row);
    // All three speeds must match exactly. Only rows 1 to 6 are tried, so New Zealand zones are
    // not recognised here.
    if (record.WSS != s.serviceability || record.WSP != s.permissible || record.WSU != s.ultimate) continue;
    setUserDefined(false);
    // Speeds 32, 41, 50 match row 3: a cyclonic record gets region C and D index 0, any other gets
    // region A and B index 2.
    if (record.Cyclonic && row >= 3) {
      setIsRegionAB(false);
      setRegionCDIndex(row - 3);
    } else {
      setIsRegionAB(true);
      setRegionABIndex(row - 1);
    }
    break;
  }
  // Reached with the flag still on only when no row matched, since a match turns it off.
  if (userDefined()) setWindSpeed(record.WSP);
  setCPT(1, true, record.CPT1Cyc);
  setCPT(1, false, record.CPT1NonCyc);
  setCPT(2, true, record.CPT2Cyc);
  setCPT(2, false, record.CPT2NonCyc);
  setCPT(3, true, record.CPT3Cyc);
  setCPT(3, false, record.CPT3NonCyc);
  setCPT(4, true, record.CPT4Cyc);
  setCPT(4, false, record.CPT4NonCyc);
  // Cleared outright, so the next getter works from the loaded values.
  setCalculated(false);
  setModifySelf(modify);
}

void VeskCompWindDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompWindDataClass*>(target);
  if (!t) return;
  // The worked-out speeds are not copied. The target derives its own, which may differ because the
  // table row depends on the member that owns it.
  t->setUserDefined(userDefined());
  t->setIsRegionAB(isRegionAB());
  t->setCyclonic(cyclonic());
  for (int n = 1; n <= 4; ++n)
    for (bool c : {true, false}) t->setCPT(n, c, CPT(n, c));
  t->setWindSpeed(windSpeed());
  t->setRegionABIndex(regionABIndex());
  t->setRegionCDIndex(regionCDIndex());
  t->setSpeedTypeIndex(speedTypeIndex());
  t->setNZSpeedIndex(NZSpeedIndex());
}

void VeskCompWindDataClass::SaveIt(VeskMemoryStream& stream) {
  // The speeds worked out are not in the snapshot, so it says they are to
  // be worked out again, as a wind read back from it does: taking and
  // putting back give the same bytes.
  const bool worked = calculated();
  setCalculated(false);
  VeskObjectClass::SaveIt(stream);
  // Put back so that taking a snapshot does not make the live object work its speeds out again.
  setCalculated(worked);
  WriteSaveRecord(stream, windData);
}

void VeskCompWindDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, windData, "VeskCompWindDataClass");
  // The record has just been replaced, so any speeds held in p_Speeds belong to the previous
  // input.
  setCalculated(false);
}

void VeskCompWindDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompWindDataSaveDataTypeFields().SaveAttributes(&windData, attributes);
}

void VeskCompWindDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!VeskCompWindDataSaveDataTypeFields().RestoreAttribute(&windData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
  // Cleared after every attribute, so the order in which they arrive does not matter.
  setCalculated(false);
}
