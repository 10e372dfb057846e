/*
 * Records what material and cuts are present at one point of a member, so that two points can be
 * compared for having the same section. A check point is filled through AddHole() and the setters,
 * compared with HasSameMaterial(), copied by AssignState() and emptied by ClearData(). Hole
 * pointers and hole sizes sit in two parallel vectors that must grow and clear together. Because
 * the pointers are borrowed, the objects they name must stay alive while this state is in use.
 */
#include "CommonMaterial.h"

#include <algorithm>
#include <cmath>

#include "VeskCompMaterialData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompSupportMaterial.h"
#include "VeskStream.h"

VESK_CLASS_IMPL(CommonMaterialClass, VeskObjectClass)
VESK_CLASS_IMPL(CheckPointMaterialClass, CommonMaterialClass)
VESK_CLASS_IMPL(SupportMaterialClass, VeskObjectClass)

namespace {

constexpr double kCheckPointDepthTolerance = 1e-6;

bool CheckPointSameDepth(double a, double b) { return std::abs(a - b) < kCheckPointDepthTolerance; }

}  // namespace

CommonMaterialClass::CommonMaterialClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void CommonMaterialClass::ClearData() { p_MaterialData = nullptr; }

CheckPointMaterialClass::CheckPointMaterialClass(VeskObjectClass* parent) : CommonMaterialClass(parent) {}

void CheckPointMaterialClass::AddHole(const IVeskCompMemberHole* hole, double sizeAtPoint) {
  // A hole counts as present by its address, and a repeated one keeps the size first given.
  if (!hole || std::find(p_Holes.begin(), p_Holes.end(), hole) != p_Holes.end()) return;
  p_Holes.push_back(hole);
  p_HoleSizes.push_back(sizeAtPoint);
}

const IVeskCompMemberHole* CheckPointMaterialClass::GetHole(int index) const {
  return index >= 1 && index <= numberOfHoles() ? p_Holes[size_t(index - 1)] : nullptr;
}

void CheckPointMaterialClass::ClearData() {
  CommonMaterialClass::ClearData();
  p_Holes.clear();
  p_HoleSizes.clear();
  p_Haunch = nullptr;
  p_Cope = nullptr;
  p_Notch = nullptr;
  checkPointData.HaunchDepth = 0;
  checkPointData.CopeDepth = 0;
  checkPointData.NotchDepth = 0;
}

bool CheckPointMaterialClass::HasSameMaterial(const CheckPointMaterialClass& other) const {
  // A point without material matches nothing, not even another empty one. Holes are paired by list
  // position, so two unlike holes added in the opposite order make the points differ.
  if (!materialData() || !materialData()->HasSameMaterial(other.materialData())) return false;
  if (p_Holes.size() != other.p_Holes.size()) return false;
  // A tapered duct is another section wherever its size is another.
  for (size_t i = 0; i < p_Holes.size(); ++i)
    if (!p_Holes[i]->HasSameProperties(*other.p_Holes[i]) ||
        !CheckPointSameDepth(p_HoleSizes[i], other.p_HoleSizes[i]))
      return false;

  // Presence must agree before contents are compared, since the next test dereferences both sides
  // once this one has a haunch.
  if (bool(p_Haunch) != bool(other.p_Haunch)) return false;
  if (p_Haunch &&
      (!p_Haunch->HasSameMaterial(*other.p_Haunch) || !CheckPointSameDepth(haunchDepth(), other.haunchDepth())))
    return false;

  if (bool(p_Cope) != bool(other.p_Cope)) return false;
  if (p_Cope) {
    if (p_Cope->applyWebStiffner() != other.p_Cope->applyWebStiffner()) return false;
    // Without a web stiffener the cope's material plays no part.
    if (p_Cope->applyWebStiffner() && !p_Cope->HasSameMaterial(*other.p_Cope)) return false;
    if (!CheckPointSameDepth(copeDepth(), other.copeDepth())) return false;
  }

  if (bool(p_Notch) != bool(other.p_Notch)) return false;
  // At this point both or neither has a notch; with neither, the stored depths are ignored.
  return !p_Notch || CheckPointSameDepth(notchDepth(), other.notchDepth());
}

void CheckPointMaterialClass::AssignState(const CheckPointMaterialClass& other) {
  // Clearing first lets AddHole() fill empty lists. The source must be another object, or its
  // state would be gone before the copy.
  ClearData();
  setMaterialData(other.materialData());
  for (size_t i = 0; i < other.p_Holes.size(); ++i) AddHole(other.p_Holes[i], other.p_HoleSizes[i]);
  p_Haunch = other.p_Haunch;
  p_Cope = other.p_Cope;
  p_Notch = other.p_Notch;
  checkPointData.HaunchDepth = other.checkPointData.HaunchDepth;
  checkPointData.CopeDepth = other.checkPointData.CopeDepth;
  checkPointData.NotchDepth = other.checkPointData.NotchDepth;
}

void CheckPointMaterialClass::CreateLists() {
  CommonMaterialClass::CreateLists();
  p_Holes.clear();
  p_HoleSizes.clear();
}

void CheckPointMaterialClass::SaveIt(VeskMemoryStream& stream) {
  CommonMaterialClass::SaveIt(stream);
  // Only the three depths are in this record; it carries no links or holes.
  WriteSaveRecord(stream, checkPointData);
}

void CheckPointMaterialClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  CommonMaterialClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, checkPointData, "CheckPointMaterialClass");
}

SupportMaterialClass::SupportMaterialClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void SupportMaterialClass::ClearData() { p_MaterialData = nullptr; }

bool SupportMaterialClass::HasSameMaterial(const SupportMaterialClass& other) const {
  // Two supports without material do not match.
  return p_MaterialData && other.p_MaterialData && p_MaterialData->HasSameMaterial(*other.p_MaterialData);
}
