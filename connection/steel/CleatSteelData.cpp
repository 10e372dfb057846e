/*
 * Works out a cleat's leg lengths and set-back limits from its steel size, and checks, saves and
 * pastes its settings. SizeOf reads the size, and the length methods return 0 when there is none.
 * Angles (EA, UA) divide their two legs between column and rafter by LongSideOnRafter, while other
 * kinds are measured from the longer side and the set-back. The set-back limits follow from
 * columnLength.
 */
#include "CleatSteelData.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CleatSteelDataClass, ConnectCommonSteelDataClass)

namespace {
// Input-check codes of the cleat's column and rafter welds.
constexpr int kCleatColumnWeldCode = 50;
constexpr int kCleatRafterWeldCode = 51;
}  // namespace

CleatSteelDataClass::CleatSteelDataClass(VeskObjectClass* parent) : ConnectCommonSteelDataClass(parent) {
  commonData.Description.Assign(GetDefaultDescription());
  CreatePieces();
}

bool CleatSteelDataClass::RealDiffers(double current, double value) { return std::fabs(current - value) > 1e-6; }

void CleatSteelDataClass::Changed() {
  SetModified();
  SetToCalculate();
}

void CleatSteelDataClass::SetFlag(bool& field, bool value) {
  // An unchanged value returns early, so it neither marks the object modified nor asks for a
  // recalculation.
  if (field == value) return;
  field = value;
  SetModified();
  SetToCalculate();
}

bool CleatSteelDataClass::cleatAsAngle() const {
  return material() && (material()->typeOfSteel() == EA || material()->typeOfSteel() == UA);
}

bool CleatSteelDataClass::cleatAsUnEqual() const { return material() && material()->typeOfSteel() == UA; }

bool CleatSteelDataClass::SizeOf(double& d, double& w) const {
  const SteelMaterialSizeClass* size = materialSize();
  // Both outputs are set even when there is no size, so the caller never reads them uninitialised.
  d = size ? size->depth() : 0.0;
  w = size ? size->width() : 0.0;
  return size != nullptr;
}

double CleatSteelDataClass::cleatFlange() const {
  double d, w;
  if (!SizeOf(d, w)) return 0.0;
  // An angle's size carries its flange thickness; for other kinds the smaller dimension is taken,
  // so 100 by 10 gives 10.
  return cleatAsAngle() ? materialSize()->flange_thk() : std::min(d, w);
}

double CleatSteelDataClass::columnLength() const {
  double d, w;
  if (!SizeOf(d, w)) return 0.0;
  // A 150 by 90 angle with its long side on the rafter gives 90 here and 150 in rafterLength; with
  // the flag off the two swap.
  if (cleatAsAngle()) return cleatData.LongSideOnRafter ? std::min(d, w) : std::max(d, w);
  // For 100 by 10 and a set-back of 10 this is 100 / 2 - 10 = 40. On a simple joint rafterLength
  // gives 10 + 50 = 60, and the two add up to the full 100.
  return std::max(d, w) / 2 - cleatData.CleatSetBack;
}

double CleatSteelDataClass::rafterLength() const {
  double d, w;
  if (!SizeOf(d, w)) return 0.0;
  if (cleatAsAngle()) return cleatData.LongSideOnRafter ? std::max(d, w) : std::min(d, w);
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  if (joint && joint->jointType() == jt_Simple) return cleatData.CleatSetBack + std::max(d, w) / 2;
  // Also the result when no joint is found above the cleat.
  return std::max(d, w);
}

double CleatSteelDataClass::actualSetBack() const {
  double d, w;
  if (!SizeOf(d, w)) return 0.0;
  // An angle's set-back is shifted by half its column leg: 10 with a leg of 90 gives 10 - 45 =
  // -35.
  return cleatAsAngle() ? cleatData.CleatSetBack - columnLength() / 2 : cleatData.CleatSetBack;
}

// Whole millimetres, halves to the even neighbour (the default rounding).
double CleatSteelDataClass::maxCleatSetBack() const { return std::nearbyint(columnLength() / 4); }
// A column length of 90 gives limits of -45 and 22, since 90 / 4 = 22.5 goes to the even
// neighbour.
double CleatSteelDataClass::minCleatSetBack() const { return -std::nearbyint(columnLength() / 2); }

bool CleatSteelDataClass::Validate(QObject* owner, const VeskSystemDataClass* settings, const QString& prefixText,
                                   bool showError) {
  bool result = ConnectCommonSteelDataClass::Validate(owner, settings, prefixText + QStringLiteral(" - Cleat - "), showError);
  // Each weld is checked only if it is applied and everything before it passed, so a failing
  // column weld hides a failing rafter weld. The cleat uses its flange weld for the column and its
  // web weld for the rafter.
  if (result && cleatData.WeldToColumn) {
    result = flangeWeldData()->Validate(owner, nullptr, prefixText + QStringLiteral(" - Cleat column weld - "), showError);
    if (!result) RegisterInputWarning(kCleatColumnWeldCode);
  }
  if (result && cleatData.WeldToRafter) {
    result = webWeldData()->Validate(owner, nullptr, prefixText + QStringLiteral(" - Cleat rafter weld - "), showError);
    if (!result) RegisterInputWarning(kCleatRafterWeldCode);
  }
  return result;
}

void CleatSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                  DefaultMaterialDataRecord& names) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  DefaultNamesOf(m ? m->cleatMaterial() : nullptr, names);
}

SteelMaterialClass* CleatSteelDataClass::GetDefaultMaterial() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  // No default is offered when the cleat has no joint above it or the joint needs no cleat.
  if (!joint || !joint->needCleat()) return nullptr;
  return FirstMaterialOfKind({EA, UA, MSF});
}

void CleatSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, cleatData);
}

void CleatSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, cleatData, "CleatSteelDataClass");
}

void CleatSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConnectCommonSteelDataClass::SaveXMLAttributes(attributes);
  CleatSteelDataSaveDataTypeFields().SaveAttributes(&cleatData, attributes);
}

void CleatSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!CleatSteelDataSaveDataTypeFields().RestoreAttribute(&cleatData, name, value))
    ConnectCommonSteelDataClass::RestoreAttribute(name, value);
}

void CleatSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConnectCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CleatSteelDataClass*>(target);
  // The base class part has been pasted by now even if the target is not a cleat; the settings
  // below need the cast to succeed.
  if (!t || t == this) return;
  t->setCleatLength(cleatLength());
  t->setCleatSetBack(cleatSetBack());
  t->setCleatAngle(cleatAngle());
  t->setTopOffset(topOffset());
  t->setApplyLeftSide(applyLeftSide());
  t->setApplyRightSide(applyRightSide());
  t->setLongSideOnRafter(longSideOnRafter());
  t->setWeldToColumn(weldToColumn());
  t->setWeldSideToColumn(weldSideToColumn());
  t->setWeldEndToColumn(weldEndToColumn());
  t->setWeldToRafter(weldToRafter());
  t->setWeldSideToRafter(weldSideToRafter());
  t->setWeldEndToRafter(weldEndToRafter());
}
