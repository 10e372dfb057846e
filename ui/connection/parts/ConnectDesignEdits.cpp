/*
 * Turns a field number from a design frame into a small bundle of getter, setter, undo kind and
 * range, and runs each edit through that bundle. The three frames supply RealOf and FlagOf, which
 * look the steel part up from the current joint on every call; the base class then reads, checks,
 * records and announces without knowing the part. An empty bundle stands for an absent part or an
 * unknown number and reads as 0 or unchecked. Edits are dropped while the frame is not editable or
 * p_IgnoreNotifyEvent is set. For a flag the command comes first, then the page callback, then the
 * event.
 */
#include "ConnectDesignEdits.h"

#include <cmath>

#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "RafterCapPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditDoubleCommand.h"
#include "ZoziRuvururMember.h"

namespace {

// A field of an object the frame reaches afresh: none without it.
template <class T>
TConnectDesignEdits::RealField RealOn(T* object, VeskUndoRedoEditTypeSet kind, TVeskNumberRule rule,
                                    double (T::*get)() const, void (T::*set)(double)) {
  // The empty bundle has no getter, and its bool conversion tests just the getter, so one test of
  // the bundle covers both a missing part and an unknown field number.
  if (!object) return {};
  // The closures hold a plain pointer to the part and do not own it, so a bundle or a copy of its
  // closures may be called only while that part exists.
  return {kind, std::move(rule), [object, get] { return (object->*get)(); },
          [object, set](double v) { (object->*set)(v); }};
}

// T is deduced from the object and from both member pointers, and these must agree. For a getter
// that belongs to a base class the caller names the base itself, as in
// FlagOn<HaunchSteelDataClass>(...), and the derived pointer then converts to it.
template <class T>
TConnectDesignEdits::FlagField FlagOn(T* object, VeskUndoRedoEditTypeSet kind, bool (T::*get)() const,
                                    void (T::*set)(bool), bool tabs = false) {
  if (!object) return {};
  return {kind, [object, get] { return (object->*get)(); }, [object, set](bool v) { (object->*set)(v); }, tabs};
}

// Without steel the text is empty, so a caption built on it ends after its fixed words instead of
// failing.
QString Lower(const ConnectCommonSteelDataClass* steel) { return steel ? steel->description().toLower() : QString(); }

}  // namespace

// ---- shared ----

TVeskNumberRule TConnectDesignEdits::Rule(const QString& quantity, double low, double high, int lowDecimals,
                                          int highDecimals) {
  // Between sets the limits that are checked; only the message is replaced here. The decimals
  // affect the wording alone: low 500 with 2 decimals and high 10000 with 1 read "between 500.00
  // and 10000.0.".
  TVeskNumberRule rule = TVeskNumberRule::Between(quantity, low, high);
  rule.message = QStringLiteral("The value for ") + quantity + QStringLiteral(" must be between ") +
                 QString::number(low, 'f', lowDecimals) + QStringLiteral(" and ") +
                 QString::number(high, 'f', highDecimals) + QLatin1Char('.');
  return rule;
}

// A 0 can also mean that there is no such part or field, so it does not prove that 0 is stored.
double TConnectDesignEdits::Shown(int field) const {
  const RealField f = RealOf(field);
  return f ? f.get() : 0.0;
}

bool TConnectDesignEdits::Checked(int field) const {
  const FlagField f = FlagOf(field);
  // The bundle is tested before the call because calling an empty std::function throws.
  return f && f.get();
}

TVeskNumberRule::Exit TConnectDesignEdits::LeaveEntry(int field, const QString& text) {
  const RealField f = RealOf(field);
  // The bundle must be tested first: the lines below call its getter and use its rule, which mean
  // nothing without a part.
  if (!f || !editable() || p_IgnoreNotifyEvent) return TVeskNumberRule::Exit::Unchanged;
  double value = f.get();
  // Leave compares the text with the stored number and hands an accepted one back in value. For a
  // cleat length stored as 100, "250" is accepted, while "1500" lies above 1000 and is refused.
  const TVeskNumberRule::Exit exit = f.rule.Leave(text, f.get(), value);
  if (exit == TVeskNumberRule::Exit::Refused) teller.Tell(f.rule.message);
  // Unchanged and Refused both stop here, so neither adds an undo step nor raises the event. The
  // exit tells the window whether to put the stored value back.
  if (exit != TVeskNumberRule::Exit::Accepted) return exit;
  Record<ZoziRuvururEditDoubleCommand>(f.kind, f.get, f.set, value);
  RaiseValidateAndRefresh();
  return exit;
}

void TConnectDesignEdits::SetFlag(int field, bool on) {
  const FlagField f = FlagOf(field);
  if (!f || !editable() || p_IgnoreNotifyEvent) return;
  // Setting a flag to the value it already has adds no undo step, but the event below is still
  // raised.
  if (on != f.get()) {
    Record<ZoziRuvururEditBooleanCommand>(f.kind, f.get, f.set, on);
    // Runs after the flag is recorded, so that the callback can decide on the pages from the new
    // value.
    if (f.tabs && onSetTabVisible) onSetTabVisible();
  }
  RaiseValidateAndRefresh();
}

QString TConnectDesignEdits::description() const {
  const ConnectCommonSteelDataClass* steel = described();
  return steel ? steel->description() : QString();
}

TConnectDesignEdits::DescriptionExit TConnectDesignEdits::LeaveDescription(const QString& text) {
  ConnectCommonSteelDataClass* steel = described();
  if (!steel || !editable() || p_IgnoreNotifyEvent) return DescriptionExit::Unchanged;
  // Trimming serves only this test: "   " is refused, but " Beam " would be stored with its
  // spaces. The cleat skips the test, as its descriptionNamesPages() is false.
  if (descriptionNamesPages() && text.trimmed().isEmpty()) {
    // Told even while validation is muted: the name cannot be left empty.
    TVeskEntryTeller loud = teller;
    // Only the copy is unmuted; the frame's own teller keeps its setting for later messages.
    loud.silent = false;
    loud.Tell(QStringLiteral("The Description can no be empty string."));
    return DescriptionExit::Refused;
  }
  // "Beam" typed over as "BEAM" counts as unchanged and the old spelling stays. An added space is
  // a difference and goes on to be recorded.
  if (text.compare(steel->description(), Qt::CaseInsensitive) == 0) return DescriptionExit::Unchanged;
  // The lambda refers to the caller's text, so it is fit to run only during this call and must not
  // be kept for a later redo.
  RecordMemberSnapshot([steel, &text] { steel->setDescription(text); });
  // Page names follow through this callback alone; a rename does not raise the
  // validate-and-refresh event that entries and flags do.
  if (descriptionNamesPages() && !p_IgnoreNotifyEvent && onRefreshDescription) onRefreshDescription();
  return DescriptionExit::Renamed;
}

// ---- cleat ----

CleatSteelDataClass* TConnectCleatDesignEdits::cleat() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return joint ? joint->cleatSteelData() : nullptr;
}

ConnectCommonSteelDataClass* TConnectCleatDesignEdits::described() const { return cleat(); }

TConnectDesignEdits::RealField TConnectCleatDesignEdits::RealOf(int field) const {
  using C = CleatSteelDataClass;
  // May be null here. RealOn turns that into an empty bundle, so most cases need no test of their
  // own.
  C* c = cleat();
  switch (field) {
    case CleatLength:
      return RealOn(c, uret_ConnectCleatLength, Rule(QStringLiteral("Cleat length"), 20, 1000, 2, 2), &C::cleatLength,
                  &C::setCleatLength);
    case TopOffset:
      return RealOn(c, uret_ConnectCleatTopOffset, Rule(QStringLiteral("Top offset"), 0, 1000, 2, 2), &C::topOffset,
                  &C::setTopOffset);
    case CleatSetBack: {
      // The limits below are read from the cleat before RealOn can test it, so this case has to
      // check for itself.
      if (!c) return {};
      // From the column's length: minus half of it to a quarter of it.
      const double low = std::round(c->minCleatSetBack()), high = std::round(c->maxCleatSetBack());
      // The range that is checked and the message use the same whole numbers. std::round takes
      // halves away from zero: limits of -125 and 62.5 become -125 and 63.
      return RealOn(c, uret_ConnectCleatSetBack, Rule(QStringLiteral("Setback"), low, high, 0, 0), &C::cleatSetBack,
                  &C::setCleatSetBack);
    }
    case CleatAngle:
      return RealOn(c, uret_ConnectCleatAngle, Rule(QStringLiteral("Angle"), -45, 45, 0, 0), &C::cleatAngle,
                  &C::setCleatAngle);
    default:
      return {};
  }
}

// Real and Flag both count from 0, so CleatLength and WeldToColumn are the same number. Which of
// RealOf and FlagOf gets it decides the meaning.
TConnectDesignEdits::FlagField TConnectCleatDesignEdits::FlagOf(int field) const {
  using C = CleatSteelDataClass;
  C* c = cleat();
  switch (field) {
    case WeldToColumn:
      // The closing true marks a flag whose change also runs onSetTabVisible. Here only the two
      // main welds carry it; the side and end welds leave the pages alone.
      return FlagOn(c, uret_ConnectCleatWeldToColumn, &C::weldToColumn, &C::setWeldToColumn, true);
    case WeldToRafter:
      return FlagOn(c, uret_ConnectCleatWeldToRafter, &C::weldToRafter, &C::setWeldToRafter, true);
    case ApplyRightSide:
      return FlagOn(c, uret_ConnectCleatApplyRightSide, &C::applyRightSide, &C::setApplyRightSide);
    case LongSideOnRafter:
      return FlagOn(c, uret_ConnectCleatLongSideOnRafter, &C::longSideOnRafter, &C::setLongSideOnRafter);
    case ApplyLeftSide:
      return FlagOn(c, uret_ConnectCleatApplyLeftSide, &C::applyLeftSide, &C::setApplyLeftSide);
    case WeldSideToColumn:
      return FlagOn(c, uret_ConnectCleatWeldSideToColumn, &C::weldSideToColumn, &C::setWeldSideToColumn);
    case WeldEndToColumn:
      return FlagOn(c, uret_ConnectCleatWeldEndToColumn, &C::weldEndToColumn, &C::setWeldEndToColumn);
    case WeldSideToRafter:
      return FlagOn(c, uret_ConnectCleatWeldSideToRafter, &C::weldSideToRafter, &C::setWeldSideToRafter);
    case WeldEndToRafter:
      return FlagOn(c, uret_ConnectCleatWeldEndToRafter, &C::weldEndToRafter, &C::setWeldEndToRafter);
    default:
      return {};
  }
}

QString TConnectCleatDesignEdits::Caption(int flag) const {
  ZoziRuvururJointClass* joint = currentJoint();
  // The column comes from the member and the rafter from the joint, so either name can be empty
  // while the other is known.
  const QString column = veskMember() ? Lower(veskMember()->columnSteelData()) : QString();
  const QString rafter = joint ? Lower(joint->rafterSteelData()) : QString();
  switch (flag) {
    case WeldToColumn:
      return QStringLiteral("Weld cleat to ") + column;
    case WeldToRafter:
      return QStringLiteral("Weld cleat to ") + rafter;
    case ApplyRightSide:
      return QStringLiteral("Apply right side");
    case LongSideOnRafter:
      return QStringLiteral("Apply long side on ") + rafter;
    case ApplyLeftSide:
      return QStringLiteral("Apply left side");
    case WeldSideToColumn:
      return QStringLiteral("Weld side to ") + column;
    case WeldEndToColumn:
      return QStringLiteral("Weld end to ") + column;
    case WeldSideToRafter:
      return QStringLiteral("Weld side to ") + rafter;
    case WeldEndToRafter:
      return QStringLiteral("Weld end to ") + rafter;
    default:
      return QString();
  }
}

bool TConnectCleatDesignEdits::setBackAndAngleEnabled() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return editable() && joint && cleat() && joint->jointType() == jt_Simple;
}

// Tells only what may be clicked. A side or end weld keeps its stored value while its main weld is
// off; nothing here clears it.
bool TConnectCleatDesignEdits::Enabled(int flag) const {
  const CleatSteelDataClass* c = cleat();
  if (!editable() || !c) return false;
  switch (flag) {
    case WeldSideToColumn:
    case WeldEndToColumn:
      return c->weldToColumn();
    case WeldSideToRafter:
    case WeldEndToRafter:
      return c->weldToRafter();
    case LongSideOnRafter:
      return c->cleatAsUnEqual();
    default:
      return true;
  }
}

// ---- rafter ----

RafterSteelDataClass* TConnectRafterDesignEdits::rafter() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return joint ? joint->rafterSteelData() : nullptr;
}

ConnectCommonSteelDataClass* TConnectRafterDesignEdits::described() const { return rafter(); }

TConnectDesignEdits::RealField TConnectRafterDesignEdits::RealOf(int field) const {
  using R = RafterSteelDataClass;
  R* r = rafter();
  // Tested before the switch because the rafter's description, needed for each range message, is
  // read from it first.
  if (!r) return {};
  // The rafter's limits show the low end with two decimals, the high end
  // with one.
  const QString name = r->description();
  switch (field) {
    case RafterLength:
      // With the description "Rafter" a refused length reads "The value for Rafter length must be
      // between 500.00 and 10000.0.".
      return RealOn(r, uret_ConnectRafterLength, Rule(name + QStringLiteral(" length"), 500, 10000, 2, 1),
                  &R::rafterLength, &R::setRafterLength);
    case RafterDistance:
      return RealOn(r, uret_ConnectRafterDistance, Rule(name + QStringLiteral(" distance"), 0, 10000, 2, 1),
                  &R::rafterDistance, &R::setRafterDistance);
    case RafterAngle:
      return RealOn(r, uret_ConnectRafterAngle, Rule(name + QStringLiteral(" angle"), -150, 150, 2, 1),
                  &R::rafterAngle, &R::setRafterAngle);
    case RafterSetBack:
      return RealOn(r, uret_ConnectRafterSetBack, Rule(name + QStringLiteral(" setback"), 0, 100, 2, 1),
                  &R::rafterSetBack, &R::setRafterSetBack);
    default:
      return {};
  }
}

TConnectDesignEdits::FlagField TConnectRafterDesignEdits::FlagOf(int field) const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return {};
  RafterCapPlateDataClass* cap = joint->rafterCapPlateData();
  switch (field) {
    case ApplyHaunch:
      // The base class is named because the getter and setter are HaunchSteelDataClass members
      // while the joint hands out its rafter haunch; the column frame does the same with its own
      // haunch.
      return FlagOn<HaunchSteelDataClass>(joint->rafterHaunchSteelData(), uret_ConnectApplyRafterHaunch,
                                        &HaunchSteelDataClass::applyHaunch, &HaunchSteelDataClass::setApplyHaunch,
                                        true);
    case CapPlateToApply:
      return FlagOn(cap, uret_ConnectRafterCapPlateToApply, &RafterCapPlateDataClass::toApply,
                  &RafterCapPlateDataClass::setToApply, true);
    case CapPlateWeldToColumn:
      // Both cap plate welds use the same weldTo pair, on the column half here and the rafter half
      // below. The undo kind has to differ with the object, or the two edits could not be told
      // apart.
      return FlagOn<CapPlateDataClass>(cap->columnData(), uret_ConnectRafterCapPlateWeldToColumn,
                                     &CapPlateDataClass::weldTo, &CapPlateDataClass::setWeldTo, true);
    case CapPlateWeldToRafter:
      return FlagOn<CapPlateDataClass>(cap->rafterData(), uret_ConnectRafterCapPlateWeldToRafter,
                                     &CapPlateDataClass::weldTo, &CapPlateDataClass::setWeldTo, true);
    default:
      return {};
  }
}

QString TConnectRafterDesignEdits::Caption(int flag) const {
  ZoziRuvururJointClass* joint = currentJoint();
  switch (flag) {
    case ApplyHaunch:
      return QStringLiteral("Apply haunch");
    case CapPlateToApply:
      return QStringLiteral("Apply cap plate");
    case CapPlateWeldToColumn:
      // Without a joint the plain words "column" and "rafter" fill in, where the cleat's captions
      // would end after "to ".
      return QStringLiteral("Weld cap plate to ") +
             (joint && veskMember() ? Lower(veskMember()->columnSteelData()) : QStringLiteral("column"));
    case CapPlateWeldToRafter:
      return QStringLiteral("Weld cap plate to ") + (joint ? Lower(joint->rafterSteelData()) : QStringLiteral("rafter"));
    default:
      return QString();
  }
}

bool TConnectRafterDesignEdits::Enabled(int flag) const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!editable() || !joint) return false;
  switch (flag) {
    case ApplyHaunch:
      return joint->canApplyRafterHaunch();
    // The welds of a cap plate can be clicked only once the plate itself is applied.
    // CapPlateToApply falls to the default, so it can always be switched on for an editable joint.
    case CapPlateWeldToColumn:
    case CapPlateWeldToRafter:
      return joint->rafterCapPlateData()->toApply();
    default:
      return true;
  }
}

bool TConnectRafterDesignEdits::setBackEnabled() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return editable() && joint && joint->needCleat();
}

// ---- column ----

ColumnSteelDataClass* TConnectColumnDesignEdits::column() const {
  // The joint is what is tested, yet the column is the member's: this relies on a current joint
  // never being there without its member.
  return currentJoint() ? veskMember()->columnSteelData() : nullptr;
}

ConnectCommonSteelDataClass* TConnectColumnDesignEdits::described() const { return column(); }

TConnectDesignEdits::RealField TConnectColumnDesignEdits::RealOf(int field) const {
  using C = ColumnSteelDataClass;
  C* c = column();
  switch (field) {
    case ColumnLength:
      // The column's messages use fixed names, so unlike the rafter's they do not change when the
      // part is renamed.
      return RealOn(c, uret_ConnectColumnLength, Rule(QStringLiteral("Column length"), 500, 10000, 2, 2),
                  &C::columnLength, &C::setColumnLength);
    case TopCropAngle:
      return RealOn(c, uret_ConnectColumnTopCropAngle, Rule(QStringLiteral("Top crop angle"), -60, 60, 2, 2),
                  &C::topCropAngle, &C::setTopCropAngle);
    case BottomCropAngle:
      return RealOn(c, uret_ConnectColumnBottomCropAngle, Rule(QStringLiteral("Bottom crop angle"), -60, 60, 2, 2),
                  &C::bottomCropAngle, &C::setBottomCropAngle);
    default:
      return {};
  }
}

TConnectDesignEdits::FlagField TConnectColumnDesignEdits::FlagOf(int field) const {
  using C = ColumnSteelDataClass;
  ZoziRuvururJointClass* joint = currentJoint();
  C* c = column();
  switch (field) {
    case ApplyHaunch:
      // The haunch belongs to the joint and the crop flags to the member's column, so changing the
      // joint changes the haunch edited here but not the crops.
      return FlagOn<HaunchSteelDataClass>(joint ? joint->columnHaunchSteelData() : nullptr,
                                        uret_ConnectApplyColumnHaunch, &HaunchSteelDataClass::applyHaunch,
                                        &HaunchSteelDataClass::setApplyHaunch, true);
    case TopCropFromLeft:
      return FlagOn(c, uret_ConnectColumnTopCropFromLeft, &C::topCropFromLeft, &C::setTopCropFromLeft);
    case BottomCropFromLeft:
      return FlagOn(c, uret_ConnectColumnBottomCropFromLeft, &C::bottomCropFromLeft, &C::setBottomCropFromLeft);
    default:
      return {};
  }
}

// The column itself decides whether its top may be cropped; the test of c covers the case without
// a joint, as column() is then null.
bool TConnectColumnDesignEdits::topCropEnabled() const {
  const ColumnSteelDataClass* c = column();
  return editable() && c && c->applyTopCropAngle();
}

bool TConnectColumnDesignEdits::bottomCropEnabled() const {
  const ColumnSteelDataClass* c = column();
  return editable() && c && c->applyBottomCropAngle();
}

// Asks the joint, not the column, since a haunch is allowed or not for each joint separately.
bool TConnectColumnDesignEdits::applyHaunchEnabled() const {
  ZoziRuvururJointClass* joint = currentJoint();
  return editable() && joint && joint->canApplyColumnHaunch();
}
