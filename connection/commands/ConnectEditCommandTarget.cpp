/*
 * Carries one edited value into the joint model of a job. Each Apply overload runs ApplyValue,
 * which finds member and joint by name, looks the edit kind up in the table for the value's type
 * and calls the setter in that row. A row's setter is made from a path, which leads from the
 * member or joint to the object holding the value, and a setter of that object. TakeCurrentJoint
 * reads the current selection as the two names Apply takes, and the Sets functions tell whether a
 * table knows a kind. Only the constant tables outlive a call.
 */
#include "ConnectEditCommandTarget.h"

#include <algorithm>
#include <type_traits>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ColumnSteelData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskModel.h"
#include "WeldData.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace connect_edit_command {

// Gives null for a null job, for a job of another class and for a job without a joint model of
// this class, because dynamic_cast passes null through. Callers need just the one test of the
// result.
ZoziRuvururModelClass* ConnectModelOf(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<ZoziRuvururModelClass*>(job->connectModel()) : nullptr;
}

// The pair of names can be handed back to Apply later. A mark with an empty joint is a valid
// result: it means the member has no current joint, and Apply then still reaches the column's
// values.
void TakeCurrentJoint(IVeskJobModel* jobModel, QString& mark, QString& joint) {
  // Cleared before any test, so an early return leaves both names empty and not the caller's old
  // text. Apply ignores an empty mark.
  mark.clear();
  joint.clear();
  const ZoziRuvururModelClass* model = ConnectModelOf(jobModel);
  // A missing model, no current member and a member of another class all end as null here and are
  // handled by the one return below.
  auto* member = model ? dynamic_cast<ZoziRuvururMemberClass*>(model->currentMember()) : nullptr;
  if (!member) return;
  mark = member->markName();
  if (const ZoziRuvururJointClass* current = member->currentConnectJoint()) joint = current->name();
}

namespace {

using Member = ZoziRuvururMemberClass;
using Joint = ZoziRuvururJointClass;

// ---- the object paths: from the member, or from the joint (none when the
// joint is gone) ----
ColumnSteelDataClass* Column(Member& m, Joint*) { return m.columnSteelData(); }
// The column belongs to the member and not to the joint, so this path and the other column steel
// ones leave the joint unused and work when it is null. The parameter stays because SetThrough
// calls every path with the same two arguments. The column data itself is not tested, so a member
// must have it.
WeldDataClass* ColumnFlangeWeld(Member& m, Joint*) { return m.columnSteelData()->flangeWeldData(); }
WeldDataClass* ColumnWebWeld(Member& m, Joint*) { return m.columnSteelData()->webWeldData(); }
// Serves the values kept on the joint itself. A null joint is passed on as it is, and SetThrough
// then skips the setter.
Joint* TheJoint(Member&, Joint* j) { return j; }
CleatSteelDataClass* Cleat(Member&, Joint* j) { return j ? j->cleatSteelData() : nullptr; }
// The weld to the column is the cleat's flange weld, and the weld to the rafter, below, is its web
// weld. The two return the same type, so swapping them would compile and send each edit to the
// wrong weld.
WeldDataClass* CleatColumnWeld(Member&, Joint* j) { return j ? j->cleatSteelData()->flangeWeldData() : nullptr; }
WeldDataClass* CleatRafterWeld(Member&, Joint* j) { return j ? j->cleatSteelData()->webWeldData() : nullptr; }
RafterSteelDataClass* Rafter(Member&, Joint* j) { return j ? j->rafterSteelData() : nullptr; }
// As in the other nested paths, only the joint is tested. The objects between it and the result
// are followed directly and must exist whenever the joint does.
WeldDataClass* RafterFlangeWeld(Member&, Joint* j) { return j ? j->rafterSteelData()->flangeWeldData() : nullptr; }
WeldDataClass* RafterWebWeld(Member&, Joint* j) { return j ? j->rafterSteelData()->webWeldData() : nullptr; }
// Returns the haunch type shared with the column haunch, so one set of setters serves both and the
// path alone decides which haunch is edited.
HaunchSteelDataClass* RafterHaunch(Member&, Joint* j) { return j ? j->rafterHaunchSteelData() : nullptr; }
WeldDataClass* RafterHaunchFlangeWeld(Member&, Joint* j) {
  return j ? j->rafterHaunchSteelData()->flangeWeldData() : nullptr;
}
WeldDataClass* RafterHaunchWebWeld(Member&, Joint* j) {
  return j ? j->rafterHaunchSteelData()->webWeldData() : nullptr;
}
HaunchSteelDataClass* ColumnHaunch(Member&, Joint* j) { return j ? j->columnHaunchSteelData() : nullptr; }
WeldDataClass* ColumnHaunchFlangeWeld(Member&, Joint* j) {
  return j ? j->columnHaunchSteelData()->flangeWeldData() : nullptr;
}
WeldDataClass* ColumnHaunchWebWeld(Member&, Joint* j) {
  return j ? j->columnHaunchSteelData()->webWeldData() : nullptr;
}
// Column and rafter end plates also share a type. A row that names the wrong one of the two paths
// still compiles, so check the path against the kind when adding a row.
EndPlateDataClass* ColumnEndPlate(Member&, Joint* j) { return j ? j->columnEndPlateData() : nullptr; }
WeldDataClass* ColumnEndPlateWeld(Member&, Joint* j) { return j ? j->columnEndPlateData()->weldData() : nullptr; }
EndPlateDataClass* RafterEndPlate(Member&, Joint* j) { return j ? j->rafterEndPlateData() : nullptr; }
WeldDataClass* RafterEndPlateWeld(Member&, Joint* j) { return j ? j->rafterEndPlateData()->weldData() : nullptr; }
// Four bolt sets use BoltDataClass: top, bottom, and the column and rafter sides of the cap plate.
// Each has its own path, and the rows repeat the same setters once for each set.
BoltDataClass* TopBolts(Member&, Joint* j) { return j ? j->boltTopData() : nullptr; }
BoltDataClass* BottomBolts(Member&, Joint* j) { return j ? j->boltBottomData() : nullptr; }
DoublerPlateDataClass* TopDoubler(Member&, Joint* j) { return j ? j->doublerPlateTopData() : nullptr; }
DoublerPlateDataClass* BottomDoubler(Member&, Joint* j) { return j ? j->doublerPlateBottomData() : nullptr; }
StiffenerDataClass* Stiffener(Member&, Joint* j) { return j ? j->stiffenerData() : nullptr; }
WeldDataClass* StiffenerWeld(Member&, Joint* j) { return j ? j->stiffenerData()->weldData() : nullptr; }
RafterCapPlateDataClass* CapPlate(Member&, Joint* j) { return j ? j->rafterCapPlateData() : nullptr; }
// The cap plate has two layers: width, thickness and yield stress are set on the plate as a whole
// through CapPlate, while lengths, cuts, bolts and welds belong to its column or rafter side and
// go through the side paths.
CapPlateDataClass* CapColumn(Member&, Joint* j) { return j ? j->rafterCapPlateData()->columnData() : nullptr; }
CapPlateDataClass* CapRafter(Member&, Joint* j) { return j ? j->rafterCapPlateData()->rafterData() : nullptr; }
BoltDataClass* CapColumnBolts(Member&, Joint* j) {
  // The longest kind of path here: joint, cap plate, side, then bolts, with the null test made
  // once at the start.
  return j ? j->rafterCapPlateData()->columnData()->boltData() : nullptr;
}
BoltDataClass* CapRafterBolts(Member&, Joint* j) {
  return j ? j->rafterCapPlateData()->rafterData()->boltData() : nullptr;
}
WeldDataClass* CapColumnWeld(Member&, Joint* j) {
  return j ? j->rafterCapPlateData()->columnData()->weldData() : nullptr;
}
WeldDataClass* CapRafterWeld(Member&, Joint* j) {
  return j ? j->rafterCapPlateData()->rafterData()->weldData() : nullptr;
}

// ---- one row: the path to the object and its setter ----
template <class M>
struct SetterArg;
// Takes the parameter type out of a setter's type and strips const and reference, so a setter
// taking const QString& gives QString. Only a non-const member function that returns void, takes
// one argument and is not noexcept matches. The general template has no body, so a row with a
// setter of another shape fails to compile.
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};

// Turns the value as it was handed to Apply into the type the setter takes. The target type is
// named by the caller and the source type is deduced.
template <class To, class V>
To Converted(const V& value) {
  // The test must be made at compile time, since the masking in the branch would not compile for a
  // QString or a double. For an enum the higher bits are dropped: 0x0103 becomes choice 3, and -1
  // becomes 255. Plain numbers skip the mask, so a length of 300 arrives as 300 and not as 44.
  if constexpr (std::is_enum_v<To>)
    return To(value & 0xFF);  // the choices ride the low byte
  else
    return To(value);
}

// A plain function pointer, the same type for every path and setter with a given V. That lets rows
// reaching quite different objects sit in one array.
template <class V>
using Setter = void (*)(Member&, Joint*, const V&);

// Path and setter are template arguments, so each pair becomes a function of its own that needs no
// stored state, and its address is a constant the tables can hold. An overloaded setter can't be
// named this way, because its address would be ambiguous.
template <auto Path, auto Set, class V>
void SetThrough(Member& member, Joint* joint, const V& value) {
  // For uret_ConnectCleatColumnWeldSize with 6, CleatColumnWeld goes from the joint to the cleat's
  // flange weld and setSize gets 6. With no joint the path gives null and nothing is set. The
  // setter may belong to a base class of the object, as with SteelDataClass setters on a column.
  if (auto* object = Path(member, joint)) (object->*Set)(Converted<typename SetterArg<decltype(Set)>::type>(value));
}

// Links one edit kind with the function that stores its value. V is the type the value travels in,
// which need not be the setter's own parameter type.
template <class V>
struct Row {
  VeskUndoRedoEditTypeSet kind;
  Setter<V> set;
};

// Uses the name V from the place where it is expanded, so each table must declare its V alias
// before its rows. The macro adds the address signs itself: rows give the bare names of path and
// setter.
#define ROW(kind, path, setter) \
  Row<V> { kind, &SetThrough<&path, &setter, V> }

// Left without a body on purpose of the lookup: only the value types specialized below have rows,
// and RowOf for any other type does not compile.
template <class V>
struct Table;

// Carries the whole-number values and also the choices, such as connection type, plate shape and
// bolt count type. Whether a number is masked as a choice follows from the setter's parameter type
// and not from anything written in the row.
template <>
struct Table<qint32> {
  using V = qint32;
  // The order of rows has no effect as long as a kind appears once, since the search compares
  // kinds one by one. To support another integer edit, add a row here; Apply and SetsInteger both
  // pick it up with no further change.
  static constexpr Row<V> rows[] = {
      ROW(uret_ConnectConnectionType, TheJoint, Joint::setConnectionType),
      ROW(uret_ConnectPositionType, TheJoint, Joint::setPositionType),
      ROW(uret_ConnectSuppMaterialType, TheJoint, Joint::setSuppMaterialType),
      ROW(uret_ConnectJointType, TheJoint, Joint::setJointType),
      ROW(uret_ConnectColumnFlangeWeldSize, ColumnFlangeWeld, WeldDataClass::setSize),
      ROW(uret_ConnectColumnWebWeldSize, ColumnWebWeld, WeldDataClass::setSize),
      ROW(uret_ConnectCleatColumnWeldSize, CleatColumnWeld, WeldDataClass::setSize),
      ROW(uret_ConnectCleatRafterWeldSize, CleatRafterWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterFlangeWeldSize, RafterFlangeWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterWebWeldSize, RafterWebWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterHaunchEndDepth, RafterHaunch, HaunchSteelDataClass::setEndDepth),
      ROW(uret_ConnectRafterHaunchLength, RafterHaunch, HaunchSteelDataClass::setHaunchLength),
      ROW(uret_ConnectRafterHaunchFlangeWeldSize, RafterHaunchFlangeWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterHaunchWebWeldSize, RafterHaunchWebWeld, WeldDataClass::setSize),
      ROW(uret_ConnectColumnHaunchEndDepth, ColumnHaunch, HaunchSteelDataClass::setEndDepth),
      ROW(uret_ConnectColumnHaunchLength, ColumnHaunch, HaunchSteelDataClass::setHaunchLength),
      ROW(uret_ConnectColumnHaunchFlangeWeldSize, ColumnHaunchFlangeWeld, WeldDataClass::setSize),
      ROW(uret_ConnectColumnHaunchWebWeldSize, ColumnHaunchWebWeld, WeldDataClass::setSize),
      ROW(uret_ConnectColumnEndPlateShapeType, ColumnEndPlate, EndPlateDataClass::setPlateShape),
      ROW(uret_ConnectColumnEndPlateWidth, ColumnEndPlate, EndPlateDataClass::setWidth),
      ROW(uret_ConnectColumnEndPlateDiameter, ColumnEndPlate, EndPlateDataClass::setDiameter),
      ROW(uret_ConnectColumnEndPlateTopExtension, ColumnEndPlate, EndPlateDataClass::setTopExtension),
      ROW(uret_ConnectColumnEndPlateBottomExtension, ColumnEndPlate, EndPlateDataClass::setBottomExtension),
      ROW(uret_ConnectColumnEndPlateThickness, ColumnEndPlate, EndPlateDataClass::setThickness),
      ROW(uret_ConnectColumnEndPlateYieldStress, ColumnEndPlate, EndPlateDataClass::setYieldStress),
      ROW(uret_ConnectColumnEndPlateWeldSize, ColumnEndPlateWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterEndPlateShapeType, RafterEndPlate, EndPlateDataClass::setPlateShape),
      ROW(uret_ConnectRafterEndPlateWidth, RafterEndPlate, EndPlateDataClass::setWidth),
      ROW(uret_ConnectRafterEndPlateDiameter, RafterEndPlate, EndPlateDataClass::setDiameter),
      ROW(uret_ConnectRafterEndPlateTopExtension, RafterEndPlate, EndPlateDataClass::setTopExtension),
      ROW(uret_ConnectRafterEndPlateBottomExtension, RafterEndPlate, EndPlateDataClass::setBottomExtension),
      ROW(uret_ConnectRafterEndPlateThickness, RafterEndPlate, EndPlateDataClass::setThickness),
      ROW(uret_ConnectRafterEndPlateYieldStress, RafterEndPlate, EndPlateDataClass::setYieldStress),
      ROW(uret_ConnectRafterEndPlateWeldSize, RafterEndPlateWeld, WeldDataClass::setSize),
      ROW(uret_ConnectTBBoltCountType, TopBolts, BoltDataClass::setBoltCountType),
      ROW(uret_ConnectTBOffSet, TopBolts, BoltDataClass::setOffSet),
      ROW(uret_ConnectTBGauge, TopBolts, BoltDataClass::setGauge),
      ROW(uret_ConnectTopBoltNumberOf, TopBolts, BoltDataClass::setNumberOf),
      ROW(uret_ConnectTopBoltDiameter, TopBolts, BoltDataClass::setPitchCircleDiameter),
      ROW(uret_ConnectTopBoltNumberOfRow, TopBolts, BoltDataClass::setNumberOfRow),
      ROW(uret_ConnectTopBoltNumberOfColumn, TopBolts, BoltDataClass::setNumberOfColumn),
      ROW(uret_ConnectTopBoltTopOffSet, TopBolts, BoltDataClass::setTopOffSet),
      ROW(uret_ConnectTopBoltSideOffSet, TopBolts, BoltDataClass::setSideOffSet),
      ROW(uret_ConnectTopBoltSpacing, TopBolts, BoltDataClass::setBoltSpacing),
      ROW(uret_ConnectBBBoltCountType, BottomBolts, BoltDataClass::setBoltCountType),
      ROW(uret_ConnectBBOffSet, BottomBolts, BoltDataClass::setOffSet),
      ROW(uret_ConnectBBGauge, BottomBolts, BoltDataClass::setGauge),
      ROW(uret_ConnectBottomBoltNumberOfRow, BottomBolts, BoltDataClass::setNumberOfRow),
      ROW(uret_ConnectBottomBoltNumberOfColumn, BottomBolts, BoltDataClass::setNumberOfColumn),
      ROW(uret_ConnectBottomBoltTopOffSet, BottomBolts, BoltDataClass::setTopOffSet),
      ROW(uret_ConnectBottomBoltSideOffSet, BottomBolts, BoltDataClass::setSideOffSet),
      ROW(uret_ConnectBottomBoltSpacing, BottomBolts, BoltDataClass::setBoltSpacing),
      ROW(uret_ConnectDoublerPlateTopThickness, TopDoubler, DoublerPlateDataClass::setThickness),
      ROW(uret_ConnectDoublerPlateTopLength, TopDoubler, DoublerPlateDataClass::setPlateLength),
      ROW(uret_ConnectDoublerPlateTopYieldStress, TopDoubler, DoublerPlateDataClass::setYieldStress),
      ROW(uret_ConnectDoublerPlateBottomThickness, BottomDoubler, DoublerPlateDataClass::setThickness),
      ROW(uret_ConnectDoublerPlateBottomLength, BottomDoubler, DoublerPlateDataClass::setPlateLength),
      ROW(uret_ConnectDoublerPlateBottomYieldStress, BottomDoubler, DoublerPlateDataClass::setYieldStress),
      ROW(uret_ConnectStiffenerPlateDepth, Stiffener, StiffenerDataClass::setPlateDepth),
      ROW(uret_ConnectStiffenerPlateThickness, Stiffener, StiffenerDataClass::setPlateThickness),
      ROW(uret_ConnectStiffenerPlateYieldStress, Stiffener, StiffenerDataClass::setPlateYieldStress),
      ROW(uret_ConnectStiffenerWeldSize, StiffenerWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterCapPlateYieldStress, CapPlate, RafterCapPlateDataClass::setYieldStress),
      ROW(uret_ConnectRafterCapPlateWidth, CapPlate, RafterCapPlateDataClass::setWidth),
      ROW(uret_ConnectRafterCapPlateThickness, CapPlate, RafterCapPlateDataClass::setThickness),
      ROW(uret_ConnectRafterCapPlateColumnLength, CapColumn, CapPlateDataClass::setPlateLength),
      ROW(uret_ConnectRafterCapPlateColumnCutLength, CapColumn, CapPlateDataClass::setCutLength),
      ROW(uret_ConnectRafterCapPlateColumnCutDepth, CapColumn, CapPlateDataClass::setCutDepth),
      ROW(uret_ConnectRafterCapPlateRafterLength, CapRafter, CapPlateDataClass::setPlateLength),
      ROW(uret_ConnectRafterCapPlateRafterCutLength, CapRafter, CapPlateDataClass::setCutLength),
      ROW(uret_ConnectRafterCapPlateRafterCutDepth, CapRafter, CapPlateDataClass::setCutDepth),
      ROW(uret_ConnectRafterCapPlateColumnBoltCountType, CapColumnBolts, BoltDataClass::setBoltCountType),
      ROW(uret_ConnectRafterCapPlateColumnBoltOffSet, CapColumnBolts, BoltDataClass::setOffSet),
      ROW(uret_ConnectRafterCapPlateColumnBoltGauge, CapColumnBolts, BoltDataClass::setGauge),
      ROW(uret_ConnectRafterCapPlateColumnBoltNumberOf, CapColumnBolts, BoltDataClass::setNumberOf),
      ROW(uret_ConnectRafterCapPlateColumnBoltNumberOfRow, CapColumnBolts, BoltDataClass::setNumberOfRow),
      ROW(uret_ConnectRafterCapPlateColumnBoltNumberOfColumn, CapColumnBolts, BoltDataClass::setNumberOfColumn),
      ROW(uret_ConnectRafterCapPlateColumnBoltTopOffSet, CapColumnBolts, BoltDataClass::setTopOffSet),
      ROW(uret_ConnectRafterCapPlateColumnBoltSideOffSet, CapColumnBolts, BoltDataClass::setSideOffSet),
      ROW(uret_ConnectRafterCapPlateColumnBoltSpacing, CapColumnBolts, BoltDataClass::setBoltSpacing),
      ROW(uret_ConnectRafterCapPlateRafterBoltCountType, CapRafterBolts, BoltDataClass::setBoltCountType),
      ROW(uret_ConnectRafterCapPlateRafterBoltOffSet, CapRafterBolts, BoltDataClass::setOffSet),
      ROW(uret_ConnectRafterCapPlateRafterBoltGauge, CapRafterBolts, BoltDataClass::setGauge),
      ROW(uret_ConnectRafterCapPlateRafterBoltNumberOf, CapRafterBolts, BoltDataClass::setNumberOf),
      ROW(uret_ConnectRafterCapPlateRafterBoltNumberOfRow, CapRafterBolts, BoltDataClass::setNumberOfRow),
      ROW(uret_ConnectRafterCapPlateRafterBoltNumberOfColumn, CapRafterBolts, BoltDataClass::setNumberOfColumn),
      ROW(uret_ConnectRafterCapPlateRafterBoltTopOffSet, CapRafterBolts, BoltDataClass::setTopOffSet),
      ROW(uret_ConnectRafterCapPlateRafterBoltSideOffSet, CapRafterBolts, BoltDataClass::setSideOffSet),
      ROW(uret_ConnectRafterCapPlateRafterBoltSpacing, CapRafterBolts, BoltDataClass::setBoltSpacing),
      ROW(uret_ConnectRafterCapPlateColumnWeldSize, CapColumnWeld, WeldDataClass::setSize),
      ROW(uret_ConnectRafterCapPlateRafterWeldSize, CapRafterWeld, WeldDataClass::setSize),
  };
};

// A kind must stand in the table of the type its value is passed in. A length listed here is not
// found when it comes as a qint32, because each Apply overload searches its own table and no
// other.
template <>
struct Table<double> {
  using V = double;
  // The column rows work without a joint; the joint, cleat and rafter rows need one.
  static constexpr Row<V> rows[] = {
      ROW(uret_ConnectAddGravityMoment, TheJoint, Joint::setAddGravityMoment),
      ROW(uret_ConnectAddGravityForce, TheJoint, Joint::setAddGravityForce),
      ROW(uret_ConnectAddLateralMoment, TheJoint, Joint::setAddLateralMoment),
      ROW(uret_ConnectAddLateralForce, TheJoint, Joint::setAddLateralForce),
      ROW(uret_ConnectAddAxialForce, TheJoint, Joint::setAddAxialForce),
      ROW(uret_ConnectTimberThicknes, TheJoint, Joint::setTimberThicknes),
      ROW(uret_ConnectSteelThicknes, TheJoint, Joint::setSteelThicknes),
      ROW(uret_ConnectEmbedment, TheJoint, Joint::setEmbedment),
      ROW(uret_ConnectConcreteFc, TheJoint, Joint::setConcreteFc),
      ROW(uret_ConnectColumnLength, Column, ColumnSteelDataClass::setColumnLength),
      ROW(uret_ConnectColumnTopCropAngle, Column, ColumnSteelDataClass::setTopCropAngle),
      ROW(uret_ConnectColumnBottomCropAngle, Column, ColumnSteelDataClass::setBottomCropAngle),
      ROW(uret_ConnectCleatLength, Cleat, CleatSteelDataClass::setCleatLength),
      ROW(uret_ConnectCleatTopOffset, Cleat, CleatSteelDataClass::setTopOffset),
      ROW(uret_ConnectCleatSetBack, Cleat, CleatSteelDataClass::setCleatSetBack),
      ROW(uret_ConnectCleatAngle, Cleat, CleatSteelDataClass::setCleatAngle),
      ROW(uret_ConnectRafterAngle, Rafter, RafterSteelDataClass::setRafterAngle),
      ROW(uret_ConnectRafterDistance, Rafter, RafterSteelDataClass::setRafterDistance),
      ROW(uret_ConnectRafterLength, Rafter, RafterSteelDataClass::setRafterLength),
      ROW(uret_ConnectRafterSetBack, Rafter, RafterSteelDataClass::setRafterSetBack),
  };
};

template <>
struct Table<QString> {
  using V = QString;
  // The steel rows name setters of SteelDataClass for columns, cleats, rafters and haunches alike.
  // The path returns the particular class, and the call converts it to the base. Material, size
  // and grade are separate kinds, so one Apply changes one of the three names and leaves the
  // others to edits of their own.
  static constexpr Row<V> rows[] = {
      ROW(uret_ConnectColumnSteelMaterial, Column, SteelDataClass::setMaterialMSGName),
      ROW(uret_ConnectColumnSteelMaterialSize, Column, SteelDataClass::setMaterialSGName),
      ROW(uret_ConnectColumnSteelMaterialGrade, Column, SteelDataClass::setMaterialGradeName),
      ROW(uret_ConnectColumnFlangeWeld, ColumnFlangeWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectColumnWebWeld, ColumnWebWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectCleatSteelMaterial, Cleat, SteelDataClass::setMaterialMSGName),
      ROW(uret_ConnectCleatSteelMaterialSize, Cleat, SteelDataClass::setMaterialSGName),
      ROW(uret_ConnectCleatSteelMaterialGrade, Cleat, SteelDataClass::setMaterialGradeName),
      ROW(uret_ConnectCleatColumnWeld, CleatColumnWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectCleatRafterWeld, CleatRafterWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterSteelMaterial, Rafter, SteelDataClass::setMaterialMSGName),
      ROW(uret_ConnectRafterSteelMaterialSize, Rafter, SteelDataClass::setMaterialSGName),
      ROW(uret_ConnectRafterSteelMaterialGrade, Rafter, SteelDataClass::setMaterialGradeName),
      ROW(uret_ConnectRafterFlangeWeld, RafterFlangeWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterWebWeld, RafterWebWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterHaunchSteelMaterial, RafterHaunch, SteelDataClass::setMaterialMSGName),
      ROW(uret_ConnectRafterHaunchSteelMaterialSize, RafterHaunch, SteelDataClass::setMaterialSGName),
      ROW(uret_ConnectRafterHaunchSteelMaterialGrade, RafterHaunch, SteelDataClass::setMaterialGradeName),
      ROW(uret_ConnectRafterHaunchFlangeWeld, RafterHaunchFlangeWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterHaunchWebWeld, RafterHaunchWebWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectColumnHaunchSteelMaterial, ColumnHaunch, SteelDataClass::setMaterialMSGName),
      ROW(uret_ConnectColumnHaunchSteelMaterialSize, ColumnHaunch, SteelDataClass::setMaterialSGName),
      ROW(uret_ConnectColumnHaunchSteelMaterialGrade, ColumnHaunch, SteelDataClass::setMaterialGradeName),
      ROW(uret_ConnectColumnHaunchFlangeWeld, ColumnHaunchFlangeWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectColumnHaunchWebWeld, ColumnHaunchWebWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectColumnEndPlateWeld, ColumnEndPlateWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterEndPlateWeld, RafterEndPlateWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectTopBoltGroup, TopBolts, BoltDataClass::setBoltGBLName),
      ROW(uret_ConnectTopBolt, TopBolts, BoltDataClass::setBoltBLName),
      ROW(uret_ConnectTopBoltLength, TopBolts, BoltDataClass::setBoltLengthName),
      ROW(uret_ConnectBottomBoltGroup, BottomBolts, BoltDataClass::setBoltGBLName),
      ROW(uret_ConnectBottomBolt, BottomBolts, BoltDataClass::setBoltBLName),
      ROW(uret_ConnectBottomBoltLength, BottomBolts, BoltDataClass::setBoltLengthName),
      ROW(uret_ConnectStiffenerWeld, StiffenerWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterCapPlateColumnBoltGroup, CapColumnBolts, BoltDataClass::setBoltGBLName),
      ROW(uret_ConnectRafterCapPlateColumnBolt, CapColumnBolts, BoltDataClass::setBoltBLName),
      ROW(uret_ConnectRafterCapPlateColumnBoltLength, CapColumnBolts, BoltDataClass::setBoltLengthName),
      ROW(uret_ConnectRafterCapPlateRafterBoltGroup, CapRafterBolts, BoltDataClass::setBoltGBLName),
      ROW(uret_ConnectRafterCapPlateRafterBolt, CapRafterBolts, BoltDataClass::setBoltBLName),
      ROW(uret_ConnectRafterCapPlateRafterBoltLength, CapRafterBolts, BoltDataClass::setBoltLengthName),
      ROW(uret_ConnectRafterCapPlateColumnWeld, CapColumnWeld, WeldDataClass::setWeldName),
      ROW(uret_ConnectRafterCapPlateRafterWeld, CapRafterWeld, WeldDataClass::setWeldName),
  };
};

template <>
struct Table<bool> {
  using V = bool;
  // The first two rows set their flags on the joint, although the size and name of the same column
  // welds are set on the member's column. Without a joint these flags are therefore not stored,
  // while a column weld's size or name still is. The other welds keep their flag on the weld
  // object.
  static constexpr Row<V> rows[] = {
      ROW(uret_ConnectColumnFlangeWeldToApply, TheJoint, Joint::setToApplyColFlangeWeld),
      ROW(uret_ConnectColumnWebWeldToApply, TheJoint, Joint::setToApplyColWebWeld),
      ROW(uret_ConnectApplyAddLoads, TheJoint, Joint::setApplyAddLoads),
      ROW(uret_ConnectColumnTopCropFromLeft, Column, ColumnSteelDataClass::setTopCropFromLeft),
      ROW(uret_ConnectColumnBottomCropFromLeft, Column, ColumnSteelDataClass::setBottomCropFromLeft),
      ROW(uret_ConnectCleatApplyLeftSide, Cleat, CleatSteelDataClass::setApplyLeftSide),
      ROW(uret_ConnectCleatApplyRightSide, Cleat, CleatSteelDataClass::setApplyRightSide),
      ROW(uret_ConnectCleatLongSideOnRafter, Cleat, CleatSteelDataClass::setLongSideOnRafter),
      ROW(uret_ConnectCleatWeldToColumn, Cleat, CleatSteelDataClass::setWeldToColumn),
      ROW(uret_ConnectCleatWeldSideToColumn, Cleat, CleatSteelDataClass::setWeldSideToColumn),
      ROW(uret_ConnectCleatWeldEndToColumn, Cleat, CleatSteelDataClass::setWeldEndToColumn),
      ROW(uret_ConnectCleatWeldToRafter, Cleat, CleatSteelDataClass::setWeldToRafter),
      ROW(uret_ConnectCleatWeldSideToRafter, Cleat, CleatSteelDataClass::setWeldSideToRafter),
      ROW(uret_ConnectCleatWeldEndToRafter, Cleat, CleatSteelDataClass::setWeldEndToRafter),
      ROW(uret_ConnectCleatColumnWeldToApply, CleatColumnWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectCleatRafterWeldToApply, CleatRafterWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterFlangeWeldToApply, RafterFlangeWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterWebWeldToApply, RafterWebWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectApplyRafterHaunch, RafterHaunch, HaunchSteelDataClass::setApplyHaunch),
      ROW(uret_ConnectApplyRafterHaunchBottom, RafterHaunch, HaunchSteelDataClass::setApplyBottom),
      ROW(uret_ConnectRafterHaunchFlangeWeldToApply, RafterHaunchFlangeWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterHaunchWebWeldToApply, RafterHaunchWebWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectApplyColumnHaunch, ColumnHaunch, HaunchSteelDataClass::setApplyHaunch),
      ROW(uret_ConnectApplyColumnHaunchBottom, ColumnHaunch, HaunchSteelDataClass::setApplyBottom),
      ROW(uret_ConnectColumnHaunchFlangeWeldToApply, ColumnHaunchFlangeWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectColumnHaunchWebWeldToApply, ColumnHaunchWebWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterEndPlateWeldToColumn, RafterEndPlate, EndPlateDataClass::setWeldToColumn),
      ROW(uret_ConnectRafterEndPlateWeldSideToColumn, RafterEndPlate, EndPlateDataClass::setWeldSideToColumn),
      ROW(uret_ConnectRafterEndPlateWeldEndToColumn, RafterEndPlate, EndPlateDataClass::setWeldEndToColumn),
      ROW(uret_ConnectTopBoltHeadOnEP, TopBolts, BoltDataClass::setBoltHeadOnEP),
      ROW(uret_ConnectBottomBoltHeadOnEP, BottomBolts, BoltDataClass::setBoltHeadOnEP),
      ROW(uret_ConnectApplyTopPlate, TopDoubler, DoublerPlateDataClass::setToApply),
      ROW(uret_ConnectApplyBottomPlate, BottomDoubler, DoublerPlateDataClass::setToApply),
      ROW(uret_ConnectKeepTopHorizontal, Stiffener, StiffenerDataClass::setKeepTopHorizontal),
      ROW(uret_ConnectKeepBottomHorizontal, Stiffener, StiffenerDataClass::setKeepBottomHorizontal),
      ROW(uret_ConnectApplyTopWeb, Stiffener, StiffenerDataClass::setApplyTopWeb),
      ROW(uret_ConnectApplyDiagonalWeb, Stiffener, StiffenerDataClass::setApplyDiagonalWeb),
      ROW(uret_ConnectApplyBottomWeb, Stiffener, StiffenerDataClass::setApplyBottomWeb),
      ROW(uret_ConnectStiffenerWeldToApply, StiffenerWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterCapPlateToApply, CapPlate, RafterCapPlateDataClass::setToApply),
      ROW(uret_ConnectRafterCapPlateWeldToColumn, CapColumn, CapPlateDataClass::setWeldTo),
      ROW(uret_ConnectRafterCapPlateWeldToRafter, CapRafter, CapPlateDataClass::setWeldTo),
      ROW(uret_ConnectRafterCapPlateColumnBoltHeadOnEP, CapColumnBolts, BoltDataClass::setBoltHeadOnEP),
      ROW(uret_ConnectRafterCapPlateRafterBoltHeadOnEP, CapRafterBolts, BoltDataClass::setBoltHeadOnEP),
      ROW(uret_ConnectRafterCapPlateColumnWeldToApply, CapColumnWeld, WeldDataClass::setToApply),
      ROW(uret_ConnectRafterCapPlateRafterWeldToApply, CapRafterWeld, WeldDataClass::setToApply),
  };
};

#undef ROW

// Finds the row for a kind in the table of V, or gives null when that type has none. It is the one
// lookup behind both applying and the Sets queries, so the two can't disagree about which kinds
// are known.
template <class V>
const Row<V>* RowOf(VeskUndoRedoEditTypeSet kind) {
  const auto& rows = Table<V>::rows;
  // A plain search from the front, so if a kind were listed twice in one table the first row would
  // win and the second would never run.
  const auto* row = std::find_if(std::begin(rows), std::end(rows), [kind](const Row<V>& r) { return r.kind == kind; });
  // The row lies in a static constant array, so the pointer stays valid after the return.
  return row == std::end(rows) ? nullptr : row;
}

// Does the work for all four value types. Member and joint are looked up by name on each call, so
// a caller holds text and no pointers to model objects. The steps are: find the objects, store the
// value, then make the edited joint and member current.
template <class V>
void ApplyValue(IVeskJobModel* jobModel, const QString& mark, const QString& jointName, VeskUndoRedoEditTypeSet kind,
                const V& value) {
  ZoziRuvururModelClass* model = ConnectModelOf(jobModel);
  // Without a joint model or a mark there is nothing to look up, and the selection stays as it
  // was.
  if (!model || mark.isEmpty()) return;
  auto* member = dynamic_cast<Member*>(model->GetMemberByMarkName(mark));
  // An unknown mark, or a member of another class, ends the call before anything is changed.
  if (!member) return;
  // An empty name is never searched for. It means no joint, which is a normal case: edits of the
  // column steel go on, and rows that start at the joint do nothing.
  Joint* joint = jointName.isEmpty() ? nullptr : member->GetConnectJointByName(jointName);
  // A kind with no row in this type's table sets nothing, but the call goes on and the selection
  // below still moves.
  if (const Row<V>* row = RowOf<V>(kind)) row->set(*member, joint, value);
  // Without a joint the member keeps whichever joint was current before.
  if (joint) member->setCurrentConnectJoint(joint);
  // Comes last, so the value is stored and the joint chosen by the time the model is given its
  // current member.
  model->setCurrentMember(member);
}

}  // namespace

// The overload chosen by the value's type decides which table is searched. An integer variable
// passed for a kind listed under double compiles, but finds no row and sets nothing.
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           qint32 value) {
  ApplyValue(jobModel, mark, joint, kind, value);
}
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           double value) {
  ApplyValue(jobModel, mark, joint, kind, value);
}
// Pass a QString and not a bare string literal: C++ prefers turning a char pointer into bool over
// building a QString, so a literal would go to the bool overload and its table.
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           const QString& value) {
  ApplyValue(jobModel, mark, joint, kind, value);
}
void Apply(IVeskJobModel* jobModel, const QString& mark, const QString& joint, VeskUndoRedoEditTypeSet kind,
           bool value) {
  ApplyValue(jobModel, mark, joint, kind, value);
}

// These four tell whether Apply with that type has a setter for the kind. They look only at the
// tables, so true does not promise that the member or joint exists or that a value will be stored.
// For example, uret_ConnectCleatLength gives true from SetsDouble and false from SetsInteger.
bool SetsInteger(VeskUndoRedoEditTypeSet kind) { return RowOf<qint32>(kind) != nullptr; }
bool SetsDouble(VeskUndoRedoEditTypeSet kind) { return RowOf<double>(kind) != nullptr; }
bool SetsString(VeskUndoRedoEditTypeSet kind) { return RowOf<QString>(kind) != nullptr; }
bool SetsBoolean(VeskUndoRedoEditTypeSet kind) { return RowOf<bool>(kind) != nullptr; }

}  // namespace connect_edit_command
