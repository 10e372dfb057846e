/*
 * Works out how much racking a bracing panel in a wall resists, and sets up and copies the panel's
 * own settings. Capacity comes from the library type behind the panel, adjusted for the height
 * spanned or for the slope of a diagonal; bracingCapacity gives it per metre and rating for the
 * whole panel. Two free functions judge a tie-down and name a joint group. Without a library type
 * the capacity is zero.
 */
#include "VeskBracingWallBracing.h"

#include <cmath>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingCommonVoid.h"
#include "VeskBracingFastener.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskMaths.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskBracingWallBracingClass, VeskBracingVoidClass)

VESK_LEVEL_SNAPSHOT(VeskBracingWallBracingClass, VeskBracingVoidClass, bracingData)
VESK_LEVEL_XML_FIELDS(VeskBracingWallBracingClass, VeskBracingVoidClass, bracingData,
                      VeskBracingWallBracingSaveDataType)

void VeskBracingWallBracingClass::setFrontPosition(bool value) {
  // When the store reports no change, the panel is neither marked modified nor redrawn.
  if (!VeskStoreValue(bracingData.FrontPosition.value, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskBracingWallBracingClass::setFullHeight(bool value) {
  if (!VeskStoreValue(bracingData.FullHeight, value)) return;
  SetModified();
  SetToRedraw();
}

void VeskBracingWallBracingClass::setInsideWall(bool value) {
  if (!VeskStoreValue(bracingData.InsideWall, value)) return;
  SetModified();
  SetToRedraw();
}

VeskBracingCommonWallBracingClass* VeskBracingWallBracingClass::commonWallBracing() const {
  // Gives null both when there is no type and when the type is of another kind, so callers test
  // the result.
  return dynamic_cast<VeskBracingCommonWallBracingClass*>(commonVoid());
}

bool VeskBracingWallBracingClass::axialCapacity() const {
  const auto* type = commonWallBracing();
  return type && type->axialCapacity();
}

std::int32_t VeskBracingWallBracingClass::fastenerSpacing() const {
  const auto* type = commonWallBracing();
  return type ? type->fastenerSpacing() : 0;
}

std::int32_t VeskBracingWallBracingClass::spannedHeight() const {
  if (!fullHeight()) return height();
  // The heights are widened to 64 bits so the subtraction cannot overflow, and the result is
  // clamped back to 32. The taller end counts: ends of 2700 and 3300 give 3300.
  const std::int64_t hs = std::int64_t(startTopHeight()) - startBottomHeight();
  const std::int64_t he = std::int64_t(endTopHeight()) - endBottomHeight();
  return std::int32_t(std::clamp<std::int64_t>(std::max(hs, he), INT32_MIN, INT32_MAX));
}

double BracingHeightMultiplier(double heightMm) {
  // A wall of 3600 gives 2700 / 3600 = 0.75, one of 2400 gives 1. Low walls never gain capacity,
  // and a height of zero is never divided by.
  return heightMm > kBracingRatedHeight ? kBracingRatedHeight / heightMm : 1.0;
}

double VeskBracingWallBracingClass::bracingCapacity() const {
  const auto* type = commonWallBracing();
  if (!type) return 0;
  // The library's types are rated fixed to the bottom and top plates: a
  // panel that stops short of either carries no racking.
  if (!fullHeight()) return 0;
  const double capacity = type->bracingCapacity();
  // Rated for a wall 2700 mm high; a taller wall takes 2700 / height of it.
  if (!type->axialCapacity()) {
    // A type rated 6 per metre in a 3600 wall gives 6 * 0.75 = 4.5, which rating turns into 5.4
    // for a 1200 panel.
    const double rated = capacity * BracingHeightMultiplier(spannedHeight());
    return std::isfinite(rated) ? rated : 0;
  }
  // The diagonal's axial capacity, horizontal part, per metre of panel; a
  // panel of no length resists nothing.
  if (length() <= 0) return 0;
  // Nor does a brace that spans no height (a wall without its nodes).
  const std::int32_t h = spannedHeight();
  if (h <= 0) return 0;
  const double angle = SignedAngleOfVector(double(h), double(length()));
  // For a panel 2700 long and 2700 high the angle is 45 degrees, so a capacity of 10 gives about
  // 7.07 / 2.7 = 2.62 per metre. rating multiplies the length back in and returns 7.07.
  const double perMetre = CosDeg(angle) * capacity / (length() * 0.001);
  return std::isfinite(perMetre) ? perMetre : 0;
}

double VeskBracingWallBracingClass::rating() const { return bracingCapacity() * length() / 1000.0; }

TieDownVerdict TieDownVerdictOf(bool hasFastener, double demand, double capacity) {
  if (!hasFastener) return TieDownVerdict::NoFastener;
  // Without this test a demand that is not a number would fail the comparison below and be
  // reported as not adequate. Demand equal to capacity passes.
  if (!std::isfinite(demand) || !std::isfinite(capacity) || !(capacity > 0)) return TieDownVerdict::NotChecked;
  return demand <= capacity ? TieDownVerdict::Adequate : TieDownVerdict::NotAdequate;
}

QString JointGroupName(FastenerTypeSet type) {
  const auto names = VeskEnumNames(type);
  // The first three characters of the enum name are dropped; a value outside the name table gives
  // an empty text.
  return size_t(type) < names.size() ? QString::fromLatin1(names[type]).mid(3) : QString();
}

void VeskBracingWallBracingClass::SetInitialData() {
  VeskBracingVoidClass::SetInitialData();
  // The library type must already be set for its front position to be taken over. Both fields are
  // written directly, without the setters' modified and redraw marks.
  if (const auto* type = commonWallBracing()) bracingData.FrontPosition = type->frontPosition();
  bracingData.FullHeight = true;
  // The tie-down the floor the wall stands on names, as far as the library
  // holds it.
  const auto* wall = GetParent<VeskBracingWallDataClass>();
  const auto* model = wall ? dynamic_cast<const VeskBracingModelClass*>(wall->parent()) : nullptr;
  if (!model || !wall->INode()) return;
  const VeskBracingFloorDataClass* floor = model->FindFloorDataOnHeight(wall->INode()->point().Y);
  const VeskBracingCommonDataCollectionClass* lib = library();
  if (!floor || !lib) return;
  VeskBracingFastenerGroupClass* group = lib->GetFastenerGroupByName(floor->fastenerGroupName());
  // The group is set first because the fastener is looked up inside it. An unknown group name
  // passes null here and skips the fastener.
  setFastenerGroup(group);
  if (group) setFastener(group->GetFastenerByName(floor->fastenerName()));
}

void VeskBracingWallBracingClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBracingVoidClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingWallBracingClass*>(target);
  if (!to || to == this) return;
  // Going through the setters marks the target modified and redraws it when a value differs.
  to->setFrontPosition(frontPosition());
  to->setFullHeight(fullHeight());
  to->setInsideWall(insideWall());
}

VeskBracingCommonVoidClass* VeskBracingWallBracingClass::FindLibraryType(
    const VeskBracingCommonDataCollectionClass& library, const QString& name) const {
  // The name is looked up among the library's wall bracings, the kind commonWallBracing casts to.
  return library.GetWallBracingByName(name);
}
