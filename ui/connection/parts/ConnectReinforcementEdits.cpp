/*
 * Edits the doubler plates and the stiffener of the current joint through tables that pair an undo
 * kind with a getter and a setter. The enum values of the frames index these tables, so enum and
 * table order must change together. Spin edits receive a SpinField built from a row, while yield
 * stresses go through LeaveWhole and flags through a boolean command. The part is looked up from
 * the joint at each call, and without a joint the readers give 0 or false and the changes do
 * nothing.
 */
#include "ConnectReinforcementEdits.h"

#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "StiffenerData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururMember.h"

namespace {

// The yield stress of a plate of the joint's reinforcement (MPa).
constexpr int kYieldLow = 10;
constexpr int kYieldHigh = 1000;

// One row of a spin table: the undo kind and the member functions that read and write the value,
// so that one SpinOf serves both part classes.
template <class Part>
struct PartInteger {
  VeskUndoRedoEditTypeSet kind;
  std::int32_t (Part::*get)() const;
  void (Part::*set)(std::int32_t);
};

template <class Part>
TConnectPartEdits::SpinField SpinOf(Part* part, const PartInteger<Part>& v) {
  // An empty field tests false, which makes the write and record hooks return without touching
  // anything. The lambdas below hold the bare part pointer, so a field is meant for use at once
  // and not for keeping.
  if (!part) return {};
  return {v.kind, [part, get = v.get] { return (part->*get)(); },
          [part, set = v.set](std::int32_t x) { (part->*set)(x); }};
}

// Rows in the order of TConnectStiffenerEdits::Spin: Outstand is row 0, the plate depth, and
// Thickness is row 1.
const PartInteger<StiffenerDataClass> kStiffenerSpins[] = {
    {uret_ConnectStiffenerPlateDepth, &StiffenerDataClass::plateDepth, &StiffenerDataClass::setPlateDepth},
    {uret_ConnectStiffenerPlateThickness, &StiffenerDataClass::plateThickness, &StiffenerDataClass::setPlateThickness},
};

struct StiffenerFlag {
  VeskUndoRedoEditTypeSet kind;
  bool (StiffenerDataClass::*get)() const;
  void (StiffenerDataClass::*set)(bool);
};

// Rows in the order of TConnectStiffenerEdits::Flag; flag and SetFlag index them without a range
// check.
const StiffenerFlag kStiffenerFlags[] = {
    {uret_ConnectApplyTopWeb, &StiffenerDataClass::applyTopWeb, &StiffenerDataClass::setApplyTopWeb},
    {uret_ConnectKeepTopHorizontal, &StiffenerDataClass::keepTopHorizontal, &StiffenerDataClass::setKeepTopHorizontal},
    {uret_ConnectApplyDiagonalWeb, &StiffenerDataClass::applyDiagonalWeb, &StiffenerDataClass::setApplyDiagonalWeb},
    {uret_ConnectApplyBottomWeb, &StiffenerDataClass::applyBottomWeb, &StiffenerDataClass::setApplyBottomWeb},
    {uret_ConnectKeepBottomHorizontal, &StiffenerDataClass::keepBottomHorizontal,
     &StiffenerDataClass::setKeepBottomHorizontal},
};

}  // namespace

// ---- doubler plates ----

DoublerPlateDataClass* TConnectDoublerPlateEdits::plate() const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return nullptr;
  // The cast gives both branches of the conditional a common type, since the top and bottom plates
  // are different classes.
  return p_Top ? static_cast<DoublerPlateDataClass*>(joint->doublerPlateTopData()) : joint->doublerPlateBottomData();
}

// Thickness runs from 1 to 50 and the plate length from 50 to 200.
void TConnectDoublerPlateEdits::SpinLimits(Spin spin, int& low, int& high) {
  low = spin == Thickness ? 1 : 50;
  high = spin == Thickness ? 50 : 200;
}

TConnectPartEdits::SpinField TConnectDoublerPlateEdits::SpinFieldOf(int field) const {
  // Built at each call because the undo kinds depend on p_Top; the getters and setters are the
  // same for both plates.
  const PartInteger<DoublerPlateDataClass> spins[] = {
      {p_Top ? uret_ConnectDoublerPlateTopThickness : uret_ConnectDoublerPlateBottomThickness,
       &DoublerPlateDataClass::thickness, &DoublerPlateDataClass::setThickness},
      {p_Top ? uret_ConnectDoublerPlateTopLength : uret_ConnectDoublerPlateBottomLength,
       &DoublerPlateDataClass::plateLength, &DoublerPlateDataClass::setPlateLength},
  };
  // The test keeps the index within the two rows; any other number gives an empty field.
  return field == Thickness || field == PlateLength ? SpinOf(plate(), spins[field]) : SpinField{};
}

TVeskNumberRule TConnectDoublerPlateEdits::yieldStressRule() const {
  return TVeskNumberRule::Between(
      (p_Top ? QStringLiteral("Top") : QStringLiteral("Bottom")) + QStringLiteral(" doubler plate Yield stress"),
      kYieldLow, kYieldHigh, true);
}

// The 0 given without a plate lies outside the 10 to 1000 range, so it does not pass for a real
// yield stress.
std::int32_t TConnectDoublerPlateEdits::yieldStressShown() const { return plate() ? plate()->yieldStress() : 0; }

TVeskNumberRule::Exit TConnectDoublerPlateEdits::LeaveYieldStress(const QString& text) {
  DoublerPlateDataClass* p = plate();
  if (!p) return TVeskNumberRule::Exit::Unchanged;
  // LeaveWhole itself returns Unchanged for a locked member or while the controls are being
  // filled, so only the plate is checked here.
  return LeaveWhole(
      yieldStressRule(), text,
      p_Top ? uret_ConnectDoublerPlateTopYieldStress : uret_ConnectDoublerPlateBottomYieldStress,
      [p] { return p->yieldStress(); }, [p](std::int32_t v) { p->setYieldStress(v); });
}

bool TConnectDoublerPlateEdits::applied() const { return plate() && plate()->toApply(); }

void TConnectDoublerPlateEdits::SetApplied(bool on) {
  DoublerPlateDataClass* p = plate();
  if (!p || !editable() || p_IgnoreNotifyEvent) return;
  // An equal value makes no command, which would be an undo step without effect, but the event
  // below is still raised.
  if (on != p->toApply())
    Record<ZoziRuvururEditBooleanCommand>(
        p_Top ? uret_ConnectApplyTopPlate : uret_ConnectApplyBottomPlate, [p] { return p->toApply(); },
        [p](bool v) { p->setToApply(v); }, on);
  RaiseValidateAndRefresh();
}

// ---- stiffeners ----

StiffenerDataClass* TConnectStiffenerEdits::stiffener() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return joint ? joint->stiffenerData() : nullptr;
}

// The outstand runs from 20 to 200 and the thickness from 1 to 50.
void TConnectStiffenerEdits::SpinLimits(Spin spin, int& low, int& high) {
  low = spin == Outstand ? 20 : 1;
  high = spin == Outstand ? 200 : 50;
}

TConnectPartEdits::SpinField TConnectStiffenerEdits::SpinFieldOf(int field) const {
  return field == Outstand || field == Thickness ? SpinOf(stiffener(), kStiffenerSpins[field]) : SpinField{};
}

// Static, unlike the doubler plate's rule: the message has no top or bottom to name.
TVeskNumberRule TConnectStiffenerEdits::yieldStressRule() {
  return TVeskNumberRule::Between(QStringLiteral("Stiffener plate Yield stress"), kYieldLow, kYieldHigh, true);
}

std::int32_t TConnectStiffenerEdits::yieldStressShown() const {
  return stiffener() ? stiffener()->plateYieldStress() : 0;
}

TVeskNumberRule::Exit TConnectStiffenerEdits::LeaveYieldStress(const QString& text) {
  StiffenerDataClass* s = stiffener();
  // Checked before the lambdas capture the pointer, as they read through it without a check of
  // their own.
  if (!s) return TVeskNumberRule::Exit::Unchanged;
  return LeaveWhole(
      yieldStressRule(), text, uret_ConnectStiffenerPlateYieldStress, [s] { return s->plateYieldStress(); },
      [s](std::int32_t v) { s->setPlateYieldStress(v); });
}

bool TConnectStiffenerEdits::flag(Flag f) const {
  const StiffenerDataClass* s = stiffener();
  return s && (s->*kStiffenerFlags[f].get)();
}

void TConnectStiffenerEdits::SetFlag(Flag f, bool on) {
  StiffenerDataClass* s = stiffener();
  if (!s || !editable() || p_IgnoreNotifyEvent) return;
  // The row is static data, but the lambdas copy its member pointers and so do not depend on this
  // reference.
  const StiffenerFlag& k = kStiffenerFlags[f];
  if (on != (s->*k.get)())
    Record<ZoziRuvururEditBooleanCommand>(
        k.kind, [s, get = k.get] { return (s->*get)(); }, [s, set = k.set](bool v) { (s->*set)(v); }, on);
  RaiseValidateAndRefresh();
}
