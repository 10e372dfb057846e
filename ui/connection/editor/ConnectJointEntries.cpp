/*
 * Turns the entries of the current joint into fields that the base classes can read and record:
 * each field carries an undo kind, a getter and a setter, and a real number also carries a rule.
 * RealOf, FlagOf and SpinFieldOf look the joint up afresh on each call and give an empty field
 * when the joint, or the part the value belongs to, is absent. The list choices go through Choose
 * instead, which tests the new value, records it as one command and then raises the design event.
 */
#include "ConnectJointEntries.h"

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "RafterCapPlateData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururMember.h"

namespace {

using J = ZoziRuvururJointClass;

// The callbacks keep the joint as a plain pointer, so a field is good only while that joint lives;
// after the current joint changes, RealOf has to be asked again. Without a joint the field comes
// back empty, with no callbacks to run.
TConnectDesignEdits::RealField JointReal(J* j, VeskUndoRedoEditTypeSet kind, TVeskNumberRule rule,
                                         double (J::*get)() const, void (J::*set)(double)) {
  if (!j) return {};
  return {kind, std::move(rule), [j, get] { return (j->*get)(); }, [j, set](double v) { (j->*set)(v); }};
}

// T is taken from the object given, so one builder serves both the cap plate and its column and
// rafter halves. A null object, such as a half that is not there, gives an empty field.
template <class T>
TConnectPartEdits::SpinField SpinOn(T* object, VeskUndoRedoEditTypeSet kind, std::int32_t (T::*get)() const,
                                    void (T::*set)(std::int32_t)) {
  if (!object) return {};
  return {kind, [object, get] { return (object->*get)(); }, [object, set](std::int32_t v) { (object->*set)(v); }};
}

}  // namespace

TConnectDesignEdits::RealField TConnectJointEntries::RealOf(int field) const {
  J* j = currentJoint();
  // The limits show as whole numbers.
  auto rule = [](const char* quantity, double low, double high) {
    return Rule(QLatin1String(quantity), low, high, 0, 0);
  };
  switch (field) {
    case AddGravityMoment:
      return JointReal(j, uret_ConnectAddGravityMoment, rule("Additional Gravity Moment", -1000, 1000),
                       &J::addGravityMoment, &J::setAddGravityMoment);
    case AddGravityForce:
      return JointReal(j, uret_ConnectAddGravityForce, rule("Additional Gravity Force", -1000, 1000),
                       &J::addGravityForce, &J::setAddGravityForce);
    case AddLateralMoment:
      return JointReal(j, uret_ConnectAddLateralMoment, rule("Additional Lateral Moment", -1000, 1000),
                       &J::addLateralMoment, &J::setAddLateralMoment);
    case AddLateralForce:
      return JointReal(j, uret_ConnectAddLateralForce, rule("Additional Lateral Force", -1000, 1000),
                       &J::addLateralForce, &J::setAddLateralForce);
    case AddAxialForce:
      return JointReal(j, uret_ConnectAddAxialForce, rule("Additional Axial Force", -1000, 1000), &J::addAxialForce,
                       &J::setAddAxialForce);
    case TimberThicknes:
      return JointReal(j, uret_ConnectTimberThicknes, rule("Timber thicknes", 20, 500), &J::timberThicknes,
                       &J::setTimberThicknes);
    case SteelThicknes:
      return JointReal(j, uret_ConnectSteelThicknes, rule("Steel thicknes", 1, 300), &J::steelThicknes,
                       &J::setSteelThicknes);
    case Embedment:
      return JointReal(j, uret_ConnectEmbedment, rule("Embedment", 30, 1000), &J::embedment, &J::setEmbedment);
    case ConcreteFc:
      // 0 is taken as typed: the design then holds the joint for want of f'c.
      return JointReal(j, uret_ConnectConcreteFc, rule("Concrete Fc", 0, 100), &J::concreteFc, &J::setConcreteFc);
    default:
      return {};
  }
}

TConnectDesignEdits::FlagField TConnectJointEntries::FlagOf(int field) const {
  J* j = currentJoint();
  if (!j || field != ApplyAddLoads) return {};
  return {uret_ConnectApplyAddLoads, [j] { return j->applyAddLoads(); }, [j](bool v) { j->setApplyAddLoads(v); },
          false};
}

TConnectPartEdits::SpinField TConnectJointEntries::SpinFieldOf(int field) const {
  J* j = currentJoint();
  RafterCapPlateDataClass* cap = j ? j->rafterCapPlateData() : nullptr;
  if (!cap) return {};
  using R = RafterCapPlateDataClass;
  using C = CapPlateDataClass;
  // Both halves are of one class and share their accessors, so only the object and the undo kind
  // tell a column entry from a rafter entry. The two must always be changed together.
  C* column = cap->columnData();
  C* rafter = cap->rafterData();
  switch (field) {
    case CapPlateWidth:
      return SpinOn(cap, uret_ConnectRafterCapPlateWidth, &R::width, &R::setWidth);
    case CapPlateThickness:
      return SpinOn(cap, uret_ConnectRafterCapPlateThickness, &R::thickness, &R::setThickness);
    case CapPlateColumnLength:
      return SpinOn(column, uret_ConnectRafterCapPlateColumnLength, &C::plateLength, &C::setPlateLength);
    case CapPlateRafterLength:
      return SpinOn(rafter, uret_ConnectRafterCapPlateRafterLength, &C::plateLength, &C::setPlateLength);
    case CapPlateColumnCutLength:
      return SpinOn(column, uret_ConnectRafterCapPlateColumnCutLength, &C::cutLength, &C::setCutLength);
    case CapPlateColumnCutDepth:
      return SpinOn(column, uret_ConnectRafterCapPlateColumnCutDepth, &C::cutDepth, &C::setCutDepth);
    case CapPlateRafterCutLength:
      return SpinOn(rafter, uret_ConnectRafterCapPlateRafterCutLength, &C::cutLength, &C::setCutLength);
    case CapPlateRafterCutDepth:
      return SpinOn(rafter, uret_ConnectRafterCapPlateRafterCutDepth, &C::cutDepth, &C::setCutDepth);
    default:
      return {};
  }
}

// Depends on the order of the Spin enum: everything from CapPlateColumnCutLength on counts as a
// cut. CapPlateThickness gets 1 to 50 by 1, CapPlateRafterLength, which stands before the cuts, 10
// to 1000 by 5, and CapPlateColumnCutDepth 0 to 500 by 5. A new value added at the end of the enum
// would take the range of the cuts.
void TConnectJointEntries::SpinRange(int field, int& low, int& high, int& step) {
  step = field == CapPlateThickness ? 1 : 5;
  low = field == CapPlateThickness ? 1 : field >= CapPlateColumnCutLength ? 0 : 10;
  high = field == CapPlateThickness ? 50 : field >= CapPlateColumnCutLength ? 500 : 1000;
}

TVeskNumberRule TConnectJointEntries::yieldStressRule() const {
  TVeskNumberRule rule = Rule(QStringLiteral("Rafter cap plate Yield Stress"), 10, 1000, 0, 0);
  // The stored value is an integer written through LeaveWhole, so the rule is marked whole to
  // match.
  rule.whole = true;
  return rule;
}

// 0 stands for no joint or no cap plate. It lies below the rule's lower limit of 10, so it cannot
// be confused with an accepted entry.
std::int32_t TConnectJointEntries::yieldStress() const {
  const J* j = currentJoint();
  return j && j->rafterCapPlateData() ? j->rafterCapPlateData()->yieldStress() : 0;
}

TVeskNumberRule::Exit TConnectJointEntries::LeaveYieldStress(const QString& text) {
  J* j = currentJoint();
  RafterCapPlateDataClass* cap = j ? j->rafterCapPlateData() : nullptr;
  if (!cap) return TVeskNumberRule::Exit::Unchanged;
  return LeaveWhole(
      yieldStressRule(), text, uret_ConnectRafterCapPlateYieldStress, [cap] { return cap->yieldStress(); },
      [cap](std::int32_t v) { cap->setYieldStress(v); });
}

template <class Set>
bool TConnectJointEntries::Choose(VeskUndoRedoEditTypeSet kind, int stored, int value, int count, Set set) {
  // Each refusal comes before Record, so a repeated or out-of-range value leaves no undo step and
  // starts no design. With a count of 3, value 2 passes and 3 is refused.
  if (!currentJoint() || !editable() || p_IgnoreNotifyEvent || value < 0 || value >= count || value == stored)
    return false;
  Record<ZoziRuvururEditIntegerCommand>(
      kind, [stored] { return std::int32_t(stored); }, [&](std::int32_t v) { set(v); }, std::int32_t(value));
  // Raised after the record, so the design that follows works with the new value.
  RaiseValidateAndRefresh();
  return true;
}

bool TConnectJointEntries::SetConnectionType(int type, const VeskSystemDataClass* settings) {
  J* j = currentJoint();
  if (!j) return false;
  // The part is looked up after the type is set, and its default material is filled in by the same
  // setter, so both happen inside one recorded change. A type other than cleat or end plate sets
  // the type alone.
  return Choose(uret_ConnectConnectionType, int(j->connectionType()), type, 3, [&](std::int32_t v) {
    j->setConnectionType(ConnectionTypeSet(v));
    // The part the new type brings starts from the settings' defaults.
    if (v == ct_Cleat && j->cleatSteelData()) {
      j->cleatSteelData()->UpdateDefaultMaterialData(settings);
      j->cleatSteelData()->FixUp();
    } else if (v == ct_EndPlate && j->rafterSteelData()) {
      j->rafterSteelData()->UpdateDefaultMaterialData(settings);
      j->rafterSteelData()->FixUp();
    }
  });
}

bool TConnectJointEntries::SetPositionType(int position) {
  J* j = currentJoint();
  if (!j) return false;
  return Choose(uret_ConnectPositionType, int(j->positionType()), position, 2,
                [j](std::int32_t v) { j->setPositionType(PositionTypeSet(v)); });
}

bool TConnectJointEntries::SetSuppMaterialType(int type) {
  J* j = currentJoint();
  if (!j) return false;
  // 13 is the length of SupportMaterialNames: one for none, six timber grades, steel and five
  // concretes. The number is cast straight to the enum, so list and enum must keep one order and
  // grow together.
  return Choose(uret_ConnectSuppMaterialType, int(j->suppMaterialType()), type, 13,
                [j](std::int32_t v) { j->setSuppMaterialType(SupportMaterialTypeSet(v)); });
}

QStringList TConnectJointEntries::ConnectionTypeNames() {
  return {QStringLiteral("End plate"), QStringLiteral("Cleat"), QStringLiteral("Welded")};
}

QStringList TConnectJointEntries::SupportMaterialNames() {
  return {QStringLiteral("None"),           QStringLiteral("Timber SD1"),     QStringLiteral("Timber SD2"),
          QStringLiteral("Timber SD3"),     QStringLiteral("Timber SD4"),     QStringLiteral("Timber SD5"),
          QStringLiteral("Timber SD6"),     QStringLiteral("Steel"),          QStringLiteral("Concrete 20MPA"),
          QStringLiteral("Concrete 25MPA"), QStringLiteral("Concrete 30MPA"), QStringLiteral("Concrete 40MPA"),
          QStringLiteral("Concrete 50MPA")};
}

TConnectJointEntries::SupportPage TConnectJointEntries::SupportPageOf(int type) {
  // Tests by range, so the timber grades and the concrete strengths must each stay consecutive in
  // the enum. A value outside them gives the page None.
  if (type >= spmt_TimberSD1 && type <= spmt_TimberSD6) return SupportPage::Timber;
  if (type == spmt_Steel) return SupportPage::Steel;
  if (type >= spmt_Concrete20 && type <= spmt_Concrete50) return SupportPage::Concrete;
  return SupportPage::None;
}

bool TConnectJointEntries::applyLoadsEnabled() const { return currentJoint() && editable(); }

bool TConnectJointEntries::loadEntriesEnabled() const {
  // The first test also proves that there is a joint, so the call behind it never meets a null
  // pointer.
  return applyLoadsEnabled() && currentJoint()->applyAddLoads();
}
