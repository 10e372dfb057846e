/*
 * Decides what the size, position and spin cells of the grids accept, and where a new element and
 * a fastener's label end up. The size readers begin with the element's stored value and replace it
 * only when the text passes a rule built from the element's own limits, so a refusal still leaves
 * the caller a usable number. Spinning goes in two steps: VoidSpinOf turns a cell into limits and
 * a step, and SpunVoidValue applies the clicks and clamps the sum to those limits. Only
 * RelabelChosenFastener changes an object handed to it.
 */
#include "VeskWallVoidGridRules.h"

#include <algorithm>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingVoid.h"
#include "VeskBracingVoidLabel.h"
#include "VeskBracingWallBracing.h"

namespace {

constexpr std::int32_t kPositionLimit = 100000;
// The length cell has always put the stored length back for these.
constexpr std::int32_t kShortestTypedLength = 4;

VoidSizeEntry ReadSize(const TVeskNumberRule& rule, const QString& text, std::int32_t stored) {
  VoidSizeEntry entry;
  entry.value = stored;
  double value = 0;
  if (!rule.Read(text, value)) {
    entry.message = rule.message;
    return entry;
  }
  entry.accepted = true;
  entry.value = std::int32_t(value);
  return entry;
}

}  // namespace

TVeskNumberRule VoidLengthRule(const VeskBracingVoidClass& element) {
  return TVeskNumberRule::Between(QStringLiteral("Length"), element.lengthMinimum(), element.lengthMaximum(), true);
}

TVeskNumberRule VoidHeightRule(const VeskBracingVoidClass& element) {
  return TVeskNumberRule::Between(QStringLiteral("Height"), element.heightMinimum(), element.heightMaximum(), true);
}

TVeskNumberRule VoidPositionRule(const QString& quantity) {
  return TVeskNumberRule::Between(quantity, 0, kPositionLimit, true);
}

VoidSizeEntry ReadVoidLength(const VeskBracingVoidClass& element, const QString& text) {
  // With a type minimum of 0, a typed 3 returns the stored length, refused and with no message.
  // With a minimum of 400 the same 3 skips this branch and is judged by the length rule.
  std::int32_t typed = 0;
  // A type whose minimum is 0 would take these: they stay refused.
  if (ReadVeskWholeNumber(text.trimmed(), typed) && typed >= 0 && typed <= kShortestTypedLength &&
      element.lengthMinimum() <= typed) {
    VoidSizeEntry entry;
    entry.value = element.length();
    return entry;
  }
  return ReadSize(VoidLengthRule(element), text.trimmed(), element.length());
}

VoidSizeEntry ReadVoidHeight(const VeskBracingVoidClass& element, const QString& text) {
  return ReadSize(VoidHeightRule(element), text.trimmed(), element.height());
}

QString VoidLengthHint(const VeskBracingVoidClass& element) {
  return QString::number(element.lengthMinimum()) + QStringLiteral("<= Length <= ") +
         QString::number(element.lengthMaximum());
}

QString VoidHeightHint(const VeskBracingVoidClass& element) {
  return QString::number(element.heightMinimum()) + QStringLiteral("<= Height <= ") +
         QString::number(element.heightMaximum());
}

int VoidPositionStep(bool shiftDown) { return shiftDown ? 1 : 10; }

QString VoidPositionHint() { return QStringLiteral("Press Shift to increment by 1"); }

VoidSpin VoidSpinOf(const VeskBracingVoidClass& element, VoidSpinCell cell, bool shiftDown) {
  VoidSpin spin;
  switch (cell) {
    case VoidSpinCell::vs_X:
    case VoidSpinCell::vs_Y:
      spin.maximum = kPositionLimit;
      spin.step = VoidPositionStep(shiftDown);
      break;
    case VoidSpinCell::vs_L:
      spin = {element.lengthMinimum(), element.lengthMaximum(), element.lengthIncrement()};
      break;
    case VoidSpinCell::vs_H:
      spin = {element.heightMinimum(), element.heightMaximum(), element.heightIncrement()};
      break;
  }
  // A library type with no step, or limits the wrong way round, still spins.
  spin.step = std::max<std::int32_t>(spin.step, 1);
  // std::clamp in SpunVoidValue needs a maximum no lower than the minimum: limits of 400 and 300
  // become 400 and 400.
  spin.maximum = std::max(spin.maximum, spin.minimum);
  return spin;
}

std::int32_t SpunVoidValue(const VoidSpin& spin, const QString& text, std::int32_t stored, int steps) {
  std::int32_t from = stored;
  if (!ReadVeskWholeNumber(text.trimmed(), from)) from = stored;
  // Summed in 64 bits so that a large typed number cannot overflow before the clamp. 99995 with
  // one step of 10 makes 100005 and comes back as 100000.
  const std::int64_t next = std::int64_t(from) + std::int64_t(steps) * spin.step;
  return std::int32_t(std::clamp<std::int64_t>(next, spin.minimum, spin.maximum));
}

QString BracingCapacityTitle(const VeskBracingVoidClass* element) {
  // The cast gives null for an empty row and for an element of another type, so both get the
  // per-metre title.
  const auto* panel = dynamic_cast<const VeskBracingWallBracingClass*>(element);
  return panel && panel->axialCapacity() ? QStringLiteral("R(kN)") : QStringLiteral("R(kN/m)");
}

std::int32_t PlacedVoidX(std::int32_t nextX, std::int32_t length, std::int32_t wallLength, std::int32_t fallback) {
  // An element that would end exactly at the wall's end takes the fallback: 1000 + 600 does so on
  // a wall of 1600, while on one of 1601 it stays at 1000.
  return std::int64_t(nextX) + length < wallLength ? nextX : fallback;
}

bool RelabelChosenFastener(const VeskBracingCommonDataCollectionClass& library, VeskBracingFastenerClass& fastener,
                           bool usedInPlan) {
  if (usedInPlan || !library.FastenerLabelNameAlreadyExists(fastener.fastenerLabel(), &fastener)) return false;
  fastener.setFastenerLabel(library.GetUniqueFastenerLabelName());
  return true;
}
