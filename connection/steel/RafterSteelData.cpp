/*
 * Keeps four measures of a rafter and derives flange offsets and a bounding box from them. The
 * setters drop a change too small to count and otherwise mark the object modified and due for
 * calculation, and pasting goes through them as well. Snapshots and XML add the rafter's own
 * record to what the base class keeps.
 */
#include "RafterSteelData.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialSize.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(RafterSteelDataClass, ConnectCommonSteelDataClass)

RafterSteelDataClass::RafterSteelDataClass(VeskObjectClass* parent) : ConnectCommonSteelDataClass(parent) {
  // A virtual call in a constructor runs this class's own version, so a subclass's default text is
  // not picked up here.
  commonData.Description.Assign(GetDefaultDescription());
  CreatePieces();
}

namespace {
// The record is packed: its reals are passed by value.
bool RafterRealDiffers(double current, double value) { return std::fabs(current - value) > 1e-6; }
}  // namespace

// Changes of 1e-6 or less are dropped: with 10 stored, 10.0000005 neither replaces the value nor
// asks for a calculation. The three setters below work alike.
void RafterSteelDataClass::setRafterAngle(double v) {
  if (!RafterRealDiffers(rafterData.RafterAngle, v)) return;
  rafterData.RafterAngle = v;
  SetModified();
  SetToCalculate();
}
void RafterSteelDataClass::setRafterDistance(double v) {
  if (!RafterRealDiffers(rafterData.RafterDistance, v)) return;
  rafterData.RafterDistance = v;
  SetModified();
  SetToCalculate();
}
void RafterSteelDataClass::setRafterLength(double v) {
  if (!RafterRealDiffers(rafterData.RafterLength, v)) return;
  rafterData.RafterLength = v;
  SetModified();
  SetToCalculate();
}
void RafterSteelDataClass::setRafterSetBack(double v) {
  if (!RafterRealDiffers(rafterData.RafterSetBack, v)) return;
  rafterData.RafterSetBack = v;
  SetModified();
  SetToCalculate();
}

// Half the clear depth between the flanges times the slope's tangent: depth 300 with flanges of 10
// leaves 280, and at 45 degrees the result is 140. Without a material size it is 0.
double RafterSteelDataClass::leftTopOffset() const {
  const SteelMaterialSizeClass* size = materialSize();
  if (!size) return 0.0;
  return TanDeg(rafterData.RafterAngle) * (size->depth() - 2 * size->flange_thk()) / 2;
}

double RafterSteelDataClass::rightTopOffset() const { return -leftTopOffset(); }

// True also without a joint. Cleat or cap plate rafter bolts make it false, and BuildJointOpenGL
// then draws separate flange, web and cut pieces too.
bool RafterSteelDataClass::drawSingleElement() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  return !(joint && (joint->needCleatRafBolt() || joint->needCapPlateRafBolt()));
}

TVeskVolumeF RafterSteelDataClass::boundingVolumeB() const {
  const IVeskConnectionJointParts* joint = FindConnectionJoint(this);
  const ConnectionSectionSizes s = joint ? joint->rafterSection() : ConnectionSectionSizes{};
  const double c = CosDeg(rafterData.RafterAngle);
  // A vertical rafter has no sloped box to fit.
  if (!s.isSet || std::fabs(c) < 1e-9) return InitBoundingVolume();
  const double l = rafterData.RafterLength;
  const double t = TanDeg(rafterData.RafterAngle);
  // The depth measured straight down instead of square to the slope: 200 at 60 degrees gives 400.
  const double dropped = s.depth / c;
  // The corners (0, 0), (L cos a, L tan a), (0, -d / cos a) and
  // (L cos a, L tan a - d / cos a).
  const double x2 = l * c, y2 = l * t;
  TVeskVolumeF v;
  v.Left = 0.0f;
  v.Right = float(x2 / 1000);
  // A falling slope has a negative y2, so the near end then sets the top and the far end the
  // bottom; max and min serve both directions.
  v.Top = float(std::max(0.0, y2) / 1000);
  v.Bottom = float(std::min(-dropped, y2 - dropped) / 1000);
  v.Front = float(s.width / 2000);
  v.Back = float(-s.width / 2000);
  return v;
}

void RafterSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                   DefaultMaterialDataRecord& names) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  DefaultNamesOf(m ? m->rafterMaterial() : nullptr, names);
}

SteelMaterialClass* RafterSteelDataClass::GetDefaultMaterial() const {
  return FirstMaterialOfKind({UB, UC, TFB, CH, RHS, SHS, CHS, IT, MSF});
}

void RafterSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, rafterData);
}

// Reads in the order SaveIt writes, base data first. The two must be changed together, or the
// record is read from the wrong place in the stream.
void RafterSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, rafterData, "RafterSteelDataClass");
}

void RafterSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConnectCommonSteelDataClass::SaveXMLAttributes(attributes);
  RafterSteelDataSaveDataTypeFields().SaveAttributes(&rafterData, attributes);
}

void RafterSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!RafterSteelDataSaveDataTypeFields().RestoreAttribute(&rafterData, name, value))
    ConnectCommonSteelDataClass::RestoreAttribute(name, value);
}

void RafterSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConnectCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<RafterSteelDataClass*>(target);
  if (!t || t == this) return;
  t->setRafterAngle(rafterAngle());
  t->setRafterDistance(rafterDistance());
  t->setRafterLength(rafterLength());
  t->setRafterSetBack(rafterSetBack());
}
