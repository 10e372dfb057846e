/*
 * Edits the end plate on the column or the rafter side of a joint with one set of code, p_Column
 * choosing the side. Tables pair each value's getter and setter with its undo kinds, and the
 * methods index them by the spin, entry or flag number. The plate is fetched from the current
 * joint on each call, and without one the methods show nothing and change nothing. Captions and
 * range messages use description texts kept by RefreshDescription, so it has to run before they
 * are shown and again after a rename.
 */
#include "ConnectEndPlateEdits.h"

#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "ZoziRuvururEditBooleanCommand.h"
#include "ZoziRuvururEditIntegerCommand.h"
#include "ZoziRuvururMember.h"

namespace {

// One getter and setter serve both plates, as both are EndPlateDataClass objects; only the undo
// kind depends on the side.
struct PlateValue {
  VeskUndoRedoEditTypeSet column, rafter;
  std::int32_t (EndPlateDataClass::*get)() const;
  void (EndPlateDataClass::*set)(std::int32_t);
};

// The row is found by the spin's number, so the rows must stay in the order of the Spin values.
const PlateValue kPlateSpins[] = {
    {uret_ConnectColumnEndPlateWidth, uret_ConnectRafterEndPlateWidth, &EndPlateDataClass::width,
     &EndPlateDataClass::setWidth},
    {uret_ConnectColumnEndPlateTopExtension, uret_ConnectRafterEndPlateTopExtension, &EndPlateDataClass::topExtension,
     &EndPlateDataClass::setTopExtension},
    {uret_ConnectColumnEndPlateBottomExtension, uret_ConnectRafterEndPlateBottomExtension,
     &EndPlateDataClass::bottomExtension, &EndPlateDataClass::setBottomExtension},
    {uret_ConnectColumnEndPlateThickness, uret_ConnectRafterEndPlateThickness, &EndPlateDataClass::thickness,
     &EndPlateDataClass::setThickness},
};

// Indexed by Entry without a range check, so each Entry value needs its row here, in the same
// order.
const PlateValue kPlateEntries[] = {
    {uret_ConnectColumnEndPlateDiameter, uret_ConnectRafterEndPlateDiameter, &EndPlateDataClass::diameter,
     &EndPlateDataClass::setDiameter},
    {uret_ConnectColumnEndPlateYieldStress, uret_ConnectRafterEndPlateYieldStress, &EndPlateDataClass::yieldStress,
     &EndPlateDataClass::setYieldStress},
};

// Holds no column kind: a flag of the column's plate is recorded as a member snapshot instead.
struct PlateFlag {
  VeskUndoRedoEditTypeSet rafter;
  bool (EndPlateDataClass::*get)() const;
  void (EndPlateDataClass::*set)(bool);
};

const PlateFlag kPlateFlags[] = {
    {uret_ConnectRafterEndPlateWeldToColumn, &EndPlateDataClass::weldToColumn, &EndPlateDataClass::setWeldToColumn},
    {uret_ConnectRafterEndPlateWeldSideToColumn, &EndPlateDataClass::weldSideToColumn,
     &EndPlateDataClass::setWeldSideToColumn},
    {uret_ConnectRafterEndPlateWeldEndToColumn, &EndPlateDataClass::weldEndToColumn,
     &EndPlateDataClass::setWeldEndToColumn},
};

}  // namespace

EndPlateDataClass* TConnectEndPlateEdits::plate() const {
  ZoziRuvururJointClass* joint = currentJoint();
  if (!joint) return nullptr;
  // The cast gives both branches a common type; the rafter's pointer then converts to the base by
  // itself.
  return p_Column ? static_cast<EndPlateDataClass*>(joint->columnEndPlateData()) : joint->rafterEndPlateData();
}

void TConnectEndPlateEdits::RefreshDescription() {
  // Each text is replaced only when its source is there; otherwise the earlier one stays in the
  // captions.
  if (veskMember()) p_ColumnText = veskMember()->columnSteelData()->description();
  if (ZoziRuvururJointClass* joint = currentJoint()) p_RafterText = joint->rafterSteelData()->description();
}

QString TConnectEndPlateEdits::weldToColumnCaption() const {
  return QStringLiteral("Weld end plate to ") + p_ColumnText.toLower();
}
QString TConnectEndPlateEdits::weldSideToColumnCaption() const {
  return QStringLiteral("Weld side to ") + p_ColumnText.toLower();
}
QString TConnectEndPlateEdits::weldEndToColumnCaption() const {
  return QStringLiteral("Weld end to ") + p_ColumnText.toLower();
}

bool TConnectEndPlateEdits::circular() const {
  const EndPlateDataClass* p = plate();
  // currentJoint() can be used unchecked after p, because plate() returns null without a joint.
  return p && currentJoint()->jointType() == jt_Simple && p->plateShape() == pst_Circle;
}

bool TConnectEndPlateEdits::weldPartsEnabled() const {
  const EndPlateDataClass* p = plate();
  return editable() && p && p->weldToColumn();
}

// On a circular plate the side weld stays available and only the end weld is switched off.
bool TConnectEndPlateEdits::weldEndEnabled() const { return weldPartsEnabled() && !circular(); }

void TConnectEndPlateEdits::ChooseShape(PlateShapeTypeSet shape) {
  EndPlateDataClass* p = plate();
  // Choosing the present shape ends here without an event, unlike SetFlag, which raises it even
  // for an unchanged flag.
  if (!p || !editable() || p_IgnoreNotifyEvent || shape == p->plateShape()) return;
  Record<ZoziRuvururEditIntegerCommand>(
      p_Column ? uret_ConnectColumnEndPlateShapeType : uret_ConnectRafterEndPlateShapeType,
      [p] { return std::int32_t(p->plateShape()); }, [p](std::int32_t v) { p->setPlateShape(PlateShapeTypeSet(v)); },
      std::int32_t(shape));
  RaiseValidateAndRefresh();
  // Follows the event here, whereas SetFlag updates the pages before it.
  if (onSetTabVisible) onSetTabVisible();
}

void TConnectEndPlateEdits::SpinLimits(Spin spin, int& low, int& high) {
  // Width runs from 10 to 1000, thickness from 1 to 50; both extensions fall through to 0 to 300.
  low = spin == Width ? 10 : spin == Thickness ? 1 : 0;
  high = spin == Width ? 1000 : spin == Thickness ? 50 : 300;
}

TConnectPartEdits::SpinField TConnectEndPlateEdits::SpinFieldOf(int field) const {
  EndPlateDataClass* p = plate();
  if (!p || field < 0 || field >= int(std::size(kPlateSpins))) return {};
  const PlateValue& v = kPlateSpins[field];
  // The closures copy the member pointers but keep the plate by plain pointer, so they are valid
  // only while the plate exists.
  return {p_Column ? v.column : v.rafter, [p, get = v.get] { return (p->*get)(); },
          [p, set = v.set](std::int32_t value) { (p->*set)(value); }};
}

TVeskNumberRule TConnectEndPlateEdits::RuleOf(Entry entry) const {
  // With the text "Rafter" the diameter is named "Rafter end plate Diameter" in its message and
  // must lie between 50 and 1000.
  const QString plateText = (p_Column ? p_ColumnText : p_RafterText) + QStringLiteral(" end plate ");
  return entry == Diameter ? TVeskNumberRule::Between(plateText + QStringLiteral("Diameter"), 50, 1000, true)
                           : TVeskNumberRule::Between(plateText + QStringLiteral("Yield stress"), 10, 1000, true);
}

std::int32_t TConnectEndPlateEdits::Shown(Entry entry) const {
  const EndPlateDataClass* p = plate();
  return p ? (p->*kPlateEntries[entry].get)() : 0;
}

TVeskNumberRule::Exit TConnectEndPlateEdits::LeaveEntry(Entry entry, const QString& text) {
  EndPlateDataClass* p = plate();
  if (!p) return TVeskNumberRule::Exit::Unchanged;
  const PlateValue& v = kPlateEntries[entry];
  // The editable and ignore tests are not made here, unlike in SetFlag; this method only ensures
  // that there is a plate and passes the typed text on.
  return LeaveWhole(
      RuleOf(entry), text, p_Column ? v.column : v.rafter, [p, get = v.get] { return (p->*get)(); },
      [p, set = v.set](std::int32_t x) { (p->*set)(x); });
}

bool TConnectEndPlateEdits::flag(Flag f) const {
  const EndPlateDataClass* p = plate();
  return p && (p->*kPlateFlags[f].get)();
}

void TConnectEndPlateEdits::SetFlag(Flag f, bool on) {
  EndPlateDataClass* p = plate();
  if (!p || !editable() || p_IgnoreNotifyEvent) return;
  const PlateFlag& k = kPlateFlags[f];
  if (on != (p->*k.get)()) {
    auto set = [&] {
      (p->*k.set)(on);
      // A plate newly welded to the column takes the default weld.
      if (f == WeldToColumn && on) {
        // The flag is set before this, so the defaults are applied to a plate already marked as
        // welded, and FixUp then works on the new weld data. Switching the weld off leaves the
        // weld data as it is.
        p->weldData()->UpdateDefaultWeldData(p_Settings);
        p->weldData()->FixUp();
      }
    };
    if (!p_Column) {
      Record<ZoziRuvururEditBooleanCommand>(
          k.rafter, [p, get = k.get] { return (p->*get)(); }, [&](bool) { set(); }, on);
    } else {
      RecordMemberSnapshot(set);
    }
    // Only the main weld affects the pages; the side and end welds skip this.
    if (f == WeldToColumn && onSetTabVisible) onSetTabVisible();
  }
  RaiseValidateAndRefresh();
}
