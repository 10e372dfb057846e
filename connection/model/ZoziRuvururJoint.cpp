/*
 * Turns a joint's type and connection type into the set of parts that count, and passes design,
 * drawing, saving and copying on to those parts. The need predicates combine jointData, the parts'
 * own flags and the column section of the owning member; drawing, XML output and the missing-data
 * check ask them. The member, found through the parent chain, also holds link entries that can
 * replace the rafter's steel and add design cases. A setter that changes an entry marks the joint
 * modified and due for calculation, and Calculate clears the old input errors before it designs.
 */
#include "ZoziRuvururJoint.h"

#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnEndPlateData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectJointDesign.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "JointSteelDataFromComp.h"
#include "RafterCapPlateData.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "RafterSteelData.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "VeskInputCheck.h"
#include "VeskXMLWriter.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(ZoziRuvururJointClass, VeskSelectableObjectClass)

ZoziRuvururJointClass::ZoziRuvururJointClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  MakeParts();
}

ZoziRuvururJointClass::~ZoziRuvururJointClass() = default;

// The predicates and getters dereference the parts without a null test, so every slot must be
// filled here. Later code may swap a part for another but must not leave a slot empty.
void ZoziRuvururJointClass::MakeParts() {
  p_ColumnHaunch = std::make_unique<ColumnHaunchSteelDataClass>(this);
  p_ColumnEndPlate = std::make_unique<ColumnEndPlateDataClass>(this);
  p_Rafter = std::make_unique<RafterSteelDataClass>(this);
  p_RafterEndPlate = std::make_unique<RafterEndPlateDataClass>(this);
  p_RafterHaunch = std::make_unique<RafterHaunchSteelDataClass>(this);
  p_CapPlate = std::make_unique<RafterCapPlateDataClass>(this);
  p_Cleat = std::make_unique<CleatSteelDataClass>(this);
  p_BoltTop = std::make_unique<BoltTopDataClass>(this);
  p_BoltBottom = std::make_unique<BoltBottomDataClass>(this);
  p_DoublerTop = std::make_unique<DoublerPlateTopDataClass>(this);
  p_DoublerBottom = std::make_unique<DoublerPlateBottomDataClass>(this);
  p_Stiffener = std::make_unique<StiffenerDataClass>(this);
  p_Calculation = std::make_unique<ZoziRuvururCalculationDataClass>(this);
}

void ZoziRuvururJointClass::setJointType(JointTypeSet v) {
  // The macro below makes the same test, but its break only leaves the macro; without this return
  // an unchanged type would still trigger the redraw.
  if (jointData.JointType == v) return;
  ZURI_JOINT_SET(JointType, v);
  SetToRedraw();
}

bool ZoziRuvururJointClass::toApplyRafterFlangeWeld() const { return p_Rafter->flangeWeldData()->toApply(); }
// The flag lives in the rafter's weld part, out of reach of ZURI_JOINT_SET, so the comparison and
// the two marks are done by hand. The web weld setter works the same way.
void ZoziRuvururJointClass::setToApplyRafterFlangeWeld(bool v) {
  if (toApplyRafterFlangeWeld() == v) return;
  p_Rafter->flangeWeldData()->setToApply(v);
  SetModified();
  SetToCalculate();
}
bool ZoziRuvururJointClass::toApplyRafterWebWeld() const { return p_Rafter->webWeldData()->toApply(); }
void ZoziRuvururJointClass::setToApplyRafterWebWeld(bool v) {
  if (toApplyRafterWebWeld() == v) return;
  p_Rafter->webWeldData()->setToApply(v);
  SetModified();
  SetToCalculate();
}

void ZoziRuvururJointClass::ClearCalculationResults() {
  // The old results are destroyed and replaced by a new object, so a pointer taken earlier from
  // calculationData() must not be used after this call.
  p_Calculation = std::make_unique<ZoziRuvururCalculationDataClass>(this);
}

ZoziRuvururCriticalFactorsClass* ZoziRuvururJointClass::CreateAndAddCriticalStressFactors() {
  return p_Factors.Add(std::make_unique<ZoziRuvururCriticalFactorsClass>(this));
}

// Only lengthens the list: with one entry and n = 3 two are added, with five entries nothing
// happens. Call ClearCriticalStressFactors first where a fresh list is wanted.
void ZoziRuvururJointClass::SetCriticalStressFactorsList(int n) {
  while (p_Factors.count() < n) CreateAndAddCriticalStressFactors();
}

// ---- derived ----

ZoziRuvururMemberClass* ZoziRuvururJointClass::owningMember() const {
  // Null when no connection member stands above the joint; the callers here test for that and fall
  // back to an empty name, unset sizes or a single design case.
  return dynamic_cast<ZoziRuvururMemberClass*>(GetParent(ZoziRuvururMemberClass::StaticClassInfo()));
}

QString ZoziRuvururJointClass::memberName() const {
  const ZoziRuvururMemberClass* m = owningMember();
  return m ? m->markName() : QString();
}

// The range tests rely on the order of the enumerators: values 1 to 6 are timber, 7 is steel and 8
// to 12 are concrete. A spmt_Concrete25 support (9) with the default entries therefore gives the
// embedment of 450, and spmt_None gives 0. A new material must be placed inside its group.
double ZoziRuvururJointClass::supportThicknes() const {
  const SupportMaterialTypeSet s = jointData.SuppMaterialType;
  if (s >= spmt_TimberSD1 && s <= spmt_TimberSD6) return jointData.TimberThicknes;
  if (s == spmt_Steel) return jointData.SteelThicknes;
  if (s >= spmt_Concrete20 && s <= spmt_Concrete50) return jointData.Embedment;
  return 0;
}

// The first link entry that holds steel for this joint and has applyMaterial set wins; later ones
// are not looked at. Without one the joint's own rafter is returned, so the result is not null.
// Entries are numbered from 1.
SteelDataClass* ZoziRuvururJointClass::rafterSteelDataToApply() const {
  if (const ZoziRuvururMemberClass* m = owningMember()) {
    for (int i = 1; i <= m->numberOfDataFromComp(); ++i) {
      RafterSteelDataFromCompClass* link = m->GetDataFromComp(i)->FindRafterSteelDataForJoint(this);
      if (link && link->applyMaterial()) return link;
    }
  }
  return p_Rafter.get();
}

// Compares identity, not sizes: a link with the same section as the joint's own rafter still
// counts as a link.
bool ZoziRuvururJointClass::useCompForRafter() const { return rafterSteelDataToApply() != p_Rafter.get(); }

ConnectionSectionSizes ZoziRuvururJointClass::columnSection() const {
  const ZoziRuvururMemberClass* m = owningMember();
  return m ? m->columnSection() : ConnectionSectionSizes{};
}

bool ZoziRuvururJointClass::columnIsRectang() const { return columnSection().isRectangularHollow(); }

// ---- need predicates ----

namespace {
bool IsApex(JointTypeSet t) { return t == jt_ApexSquare || t == jt_ApexEqual; }
bool IsRafterFace(JointTypeSet t) { return t == jt_Flange || t == jt_Web; }
}  // namespace

bool ZoziRuvururJointClass::needEndPlate() const { return jointData.ConnectionType == ct_EndPlate; }

// A joint on a rafter face (jt_Flange or jt_Web) has a plate on the column side only where the
// column is a rectangular hollow section; the other types need it whenever they are joined by end
// plates.
bool ZoziRuvururJointClass::needColumnEndPlate() const {
  if (IsRafterFace(jointData.JointType)) return needEndPlate() && columnIsRectang();
  return needEndPlate();
}

bool ZoziRuvururJointClass::needColumnHaunch() const {
  return needColumnEndPlate() && p_ColumnHaunch->applyHaunch();
}

bool ZoziRuvururJointClass::needRafter() const { return jointData.JointType != jt_Simple; }
bool ZoziRuvururJointClass::needRafterDesign() const { return jointData.JointType == jt_Flange; }

bool ZoziRuvururJointClass::needRafterEndPlate() const {
  return jointData.JointType != jt_Simple && needEndPlate();
}

bool ZoziRuvururJointClass::needRafterHaunch() const {
  return canApplyRafterHaunch() && p_RafterHaunch->applyHaunch();
}

// Which plate decides depends on the type: a simple joint has no rafter, so its column end plate
// tells whether it is welded or bolted, while the other types ask the rafter end plate.
bool ZoziRuvururJointClass::needTopBolts() const {
  if (!needEndPlate()) return false;
  if (jointData.JointType == jt_Simple) return !p_ColumnEndPlate->weldToColumn();
  return !p_RafterEndPlate->weldToColumn();
}

bool ZoziRuvururJointClass::needBottomBolts() const {
  // A circular column end plate is bolted by the top set alone, so the bottom set drops out.
  return needTopBolts() && p_ColumnEndPlate->plateShape() != pst_Circle;
}

// Each leg of the cleat is bolted or welded on its own, so bolts and welds can both be needed.
// With the column leg welded and the rafter leg bolted, needCleatBolt, needCleatWeld and
// needCleatRafBolt are true and needCleatColBolt is false.
bool ZoziRuvururJointClass::needCleatBolt() const {
  return needCleat() && !(p_Cleat->weldToColumn() && p_Cleat->weldToRafter());
}
bool ZoziRuvururJointClass::needCleatColBolt() const { return needCleat() && !p_Cleat->weldToColumn(); }
bool ZoziRuvururJointClass::needCleatRafBolt() const { return needCleat() && !p_Cleat->weldToRafter(); }
bool ZoziRuvururJointClass::needCleatWeld() const {
  return needCleat() && (p_Cleat->weldToColumn() || p_Cleat->weldToRafter());
}

// Doubler plates go with a bolted end plate on a rafter face; once that plate is welded to the
// column neither is needed, whatever their own toApply flags say.
bool ZoziRuvururJointClass::needDoublerPlate() const {
  return IsRafterFace(jointData.JointType) && needEndPlate() && !p_RafterEndPlate->weldToColumn();
}
bool ZoziRuvururJointClass::needDoublerPlateTop() const { return needDoublerPlate() && p_DoublerTop->toApply(); }
bool ZoziRuvururJointClass::needDoublerPlateBottom() const {
  return needDoublerPlate() && p_DoublerBottom->toApply();
}

// Only jt_Flange can have a cap plate. For one that is applied, its column side and its rafter
// side each answer either the bolt or the weld predicate, never both.
bool ZoziRuvururJointClass::needCapPlate() const {
  return jointData.JointType == jt_Flange && p_CapPlate->toApply();
}
bool ZoziRuvururJointClass::needCapPlateColBolt() const {
  return needCapPlate() && !p_CapPlate->columnData()->weldTo();
}
bool ZoziRuvururJointClass::needCapPlateColWeld() const {
  return needCapPlate() && p_CapPlate->columnData()->weldTo();
}
bool ZoziRuvururJointClass::needCapPlateRafBolt() const {
  return needCapPlate() && !p_CapPlate->rafterData()->weldTo();
}
bool ZoziRuvururJointClass::needCapPlateRafWeld() const {
  return needCapPlate() && p_CapPlate->rafterData()->weldTo();
}
bool ZoziRuvururJointClass::needCapPlateOnTop() const {
  // An exact comparison with zero: any rafter distance other than 0, however small or of either
  // sign, makes this false.
  return needCapPlate() && p_Rafter->rafterDistance() == 0;
}

// Depends on the member's column section. At a flange joint the listed open sections and
// rectangular hollow ones qualify, at a web joint only the hollow ones. This says that stiffeners
// are possible; needStiffenerApply adds whether any is switched on.
bool ZoziRuvururJointClass::needStiffener() const {
  const ConnectionSectionSizes c = columnSection();
  if (jointData.JointType == jt_Flange)
    return c.kind == UB || c.kind == UC || c.kind == TFB || c.kind == CH || c.isRectangularHollow();
  if (jointData.JointType == jt_Web) return c.isRectangularHollow();
  return false;
}
bool ZoziRuvururJointClass::needStiffenerApply() const { return needStiffener() && p_Stiffener->applyAny(); }

// Covers the types whose column itself is welded to the connection. On a rafter face the rafter is
// welded instead, which needWeldedRafter answers; an apex joint can have both.
bool ZoziRuvururJointClass::needWeldedColumn() const {
  return (jointData.JointType == jt_Simple || IsApex(jointData.JointType)) && needWelded();
}
bool ZoziRuvururJointClass::needWeldedRafFlange() const {
  return needWeldedRafter() && p_Rafter->flangeWeldData()->toApply();
}
bool ZoziRuvururJointClass::needWeldedRafWeb() const {
  return needWeldedRafter() && p_Rafter->webWeldData()->toApply();
}
bool ZoziRuvururJointClass::canApplyColumnHaunch() const { return IsApex(jointData.JointType); }

// ---- what the parts read ----

ConnectionSectionSizes ConnectionSizesOf(const SteelDataClass* steel) {
  ConnectionSectionSizes s;
  const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
  // Returns before any size is read, so isSet stays unset for a null steel, a missing size or an
  // incomplete choice. Callers must look at isSet before they trust the dimensions.
  if (!size || !steel->isSet()) return s;
  s.isSet = true;
  s.kind = size->typeOfSteel();
  s.depth = size->depth();
  s.flangeThickness = size->flange_thk();
  s.webThickness = size->web_thk();
  s.width = size->width();
  return s;
}

ConnectionSectionSizes ZoziRuvururJointClass::rafterSection() const { return ConnectionSizesOf(rafterSteelDataToApply()); }
QString ZoziRuvururJointClass::rafterDescription() const { return p_Rafter->description(); }
double ZoziRuvururJointClass::rafterAngle() const { return p_Rafter->rafterAngle(); }
double ZoziRuvururJointClass::rafterLength() const { return p_Rafter->rafterLength(); }
double ZoziRuvururJointClass::cleatLegThickness() const { return ConnectionSizesOf(p_Cleat.get()).flangeThickness; }
double ZoziRuvururJointClass::columnEndPlateThickness() const { return p_ColumnEndPlate->thickness(); }
double ZoziRuvururJointClass::rafterEndPlateThickness() const { return p_RafterEndPlate->thickness(); }
// Gives 0 for a plate that is not applied, so a caller can add it to a stack of plates without a
// test. The end plate, cap plate and stiffener thicknesses are returned whether or not the joint
// needs those parts.
double ZoziRuvururJointClass::doublerPlateThickness(bool top) const {
  if (top) return needDoublerPlateTop() ? p_DoublerTop->thickness() : 0;
  return needDoublerPlateBottom() ? p_DoublerBottom->thickness() : 0;
}
double ZoziRuvururJointClass::stiffenerThickness() const { return p_Stiffener->plateThickness(); }
double ZoziRuvururJointClass::capPlateThickness() const { return p_CapPlate->thickness(); }
bool ZoziRuvururJointClass::rafterEndPlateWeldToColumn() const { return p_RafterEndPlate->weldToColumn(); }

// ---- library data ----

bool ZoziRuvururJointClass::HasMissingData(JointElementTypeSet kind) const {
  // The need test comes first so that gaps in a part the joint does not use are not reported.
  // After it the kind is tried as bolt, weld and steel in turn, each lookup giving null for a kind
  // of another sort.
  if (!NeedsDataOf(kind)) return false;
  if (const BoltDataClass* bolts = BoltDataOf(kind)) return bolts->hasMissingData();
  if (const WeldDataClass* weld = WeldDataOf(kind)) return weld->hasMissingData();
  if (const SteelDataClass* steel = MaterialDataOf(kind)) return steel->hasMissingData();
  return false;
}

bool ZoziRuvururJointClass::NeedsDataOf(JointElementTypeSet kind) const {
  switch (kind) {
    case jet_ColumnHaunch:
      return needColumnHaunch();
    case jet_Rafter:
      // With a link supplying the steel, names missing from the joint's own rafter do not matter.
      return needRafter() && !useCompForRafter();
    case jet_RafterHaunch:
      return needRafterHaunch();
    case jet_Cleat:
      return needCleat();
    case jet_RafterFlangeWeld:
      return needWeldedRafFlange();
    case jet_RafterWebWeld:
      return needWeldedRafWeb();
    case jet_JointTopBolt:
      return needTopBolts();
    case jet_JointBottomBolt:
      return needBottomBolts();
    case jet_ColumnCapPlateBolt:
      return needCapPlateColBolt();
    case jet_RafterCapPlateBolt:
      return needCapPlateRafBolt();
    case jet_ColumnCapPlateWeld:
      return needCapPlateColWeld();
    case jet_RafterCapPlateWeld:
      return needCapPlateRafWeld();
    case jet_CleatColumnWeld:
    case jet_CleatRafterWeld:
      return needCleatWeld();
    case jet_StiffenerWeld:
      return needStiffenerApply();
    default:
      return false;
  }
}

// ---- calculation ----

void ZoziRuvururJointClass::Calculate(bool showErrors, const ZoziRuvururSystemDataClass* settings) {
  // A code left by an earlier run would stop the design unseen.
  ClearInputErrors();
  // A search through the link entries starts with an empty factor list. A run with
  // CalculateCriticalCase set makes findCriticalCase false and so keeps the factors already
  // gathered.
  if (findCriticalCase()) ClearCriticalStressFactors();
  DesignConnectJoint(owningMember(), this, settings, showErrors, crt_None);
  // Must follow the design, which records its refusals as input error codes; a single code leaves
  // the joint uncalculated.
  setCalculated(InputErrorCodes.IsEmpty());
}

bool ZoziRuvururJointClass::findCriticalCase() const {
  const ZoziRuvururMemberClass* m = owningMember();
  return m && m->NumberOfDataFromCompForJointToApply(this) > 0 && !jointData.CalculateCriticalCase;
}

// Works as a pair with loopEnd. With four link entries the range is 1 to 4; with
// CalculateCriticalCase set and CurrentCriticalCase 3 it is 3 to 3; without a member or entries it
// is 1 to 1, so the design still runs once.
int ZoziRuvururJointClass::loopStart() const {
  const ZoziRuvururMemberClass* m = owningMember();
  return m && m->numberOfDataFromComp() > 0 && jointData.CalculateCriticalCase ? jointData.CurrentCriticalCase : 1;
}

int ZoziRuvururJointClass::loopEnd() const {
  const ZoziRuvururMemberClass* m = owningMember();
  if (!m || m->numberOfDataFromComp() == 0) return 1;
  return jointData.CalculateCriticalCase ? jointData.CurrentCriticalCase : m->numberOfDataFromComp();
}

JointSteelDataFromCompClass* ZoziRuvururJointClass::criticalDataFromComp() const {
  const ZoziRuvururMemberClass* m = owningMember();
  if (!m) return nullptr;
  int n = 0;
  // The counter rises only for entries that apply to this joint, because the right side of && is
  // skipped for the others. If entries 1, 3 and 4 apply and CurrentCriticalCase is 2, entry 3 is
  // returned. Its initial value 0 matches nothing, since the count starts at 1, and gives null.
  for (int i = 1; i <= m->numberOfDataFromComp(); ++i)
    if (m->GetDataFromComp(i)->ApplyForJoint(this) && ++n == jointData.CurrentCriticalCase) return m->GetDataFromComp(i);
  return nullptr;
}

// A part is drawn when its display setting and its predicate both hold. The haunches have no
// setting of their own here: the column haunch follows ShowColumn and the rafter haunch follows
// ShowRafter.
void ZoziRuvururJointClass::BuildJointOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  const auto& show = settings->connectData;
  if (show.ShowColumn && needColumnHaunch()) p_ColumnHaunch->BuildJointOpenGL(gl, settings);
  if (show.ShowColumnEndPlate && needColumnEndPlate()) p_ColumnEndPlate->BuildOpenGL(gl, settings);
  if (needRafter()) {
    if (show.ShowRafter) {
      p_Rafter->BuildJointOpenGL(gl, settings);
      if (needRafterHaunch()) p_RafterHaunch->BuildJointOpenGL(gl, settings);
    }
    if (show.ShowRafterEndPlate && needRafterEndPlate()) p_RafterEndPlate->BuildOpenGL(gl, settings);
    if (show.ShowRafterCapPlate && needCapPlate()) p_CapPlate->BuildOpenGL(gl, settings);
  }
  // Both doubler plates are called as soon as the joint can have them; their toApply flags are not
  // tested at this level, and neither is the stiffener's applyAny below.
  if (show.ShowDoublerPlate && needDoublerPlate()) {
    p_DoublerTop->BuildOpenGL(gl, settings);
    p_DoublerBottom->BuildOpenGL(gl, settings);
  }
  if (show.ShowStiffener && needStiffener()) p_Stiffener->BuildOpenGL(gl, settings);
  // The cleat draws the bolts of its legs in their frames.
  if (show.ShowCleat && needCleat()) p_Cleat->BuildJointOpenGL(gl, settings);
  if (show.ShowBolt && needTopBolts()) p_BoltTop->BuildOpenGL(gl, settings);
  if (show.ShowBolt && needBottomBolts()) p_BoltBottom->BuildOpenGL(gl, settings);
}

// ---- persistence ----

void ZoziRuvururJointClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Factors.Clear();
}

void ZoziRuvururJointClass::SaveItObjects(VeskMemoryStream& stream) {
  // All thirteen parts are written whatever the joint's type, so settings of parts not in use at
  // the moment are kept, calculation results included. SaveXMLObjects is more selective.
  for (VeskObjectClass* part : std::initializer_list<VeskObjectClass*>{
           p_ColumnHaunch.get(), p_ColumnEndPlate.get(), p_Rafter.get(), p_RafterHaunch.get(),
           p_RafterEndPlate.get(), p_CapPlate.get(), p_Cleat.get(), p_BoltTop.get(), p_BoltBottom.get(),
           p_DoublerTop.get(), p_DoublerBottom.get(), p_Stiffener.get(), p_Calculation.get()})
    part->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void ZoziRuvururJointClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  // The record follows the base data; RestoreIt reads in the same order, and the two must be
  // changed together.
  WriteSaveRecord(stream, jointData);
}

void ZoziRuvururJointClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, jointData, "ZoziRuvururJointClass");
}

void ZoziRuvururJointClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskSelectableObjectClass::SaveXMLAttributes(attributes);
  ZoziRuvururJointSaveDataTypeFields().SaveAttributes(&jointData, attributes);
}

void ZoziRuvururJointClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Parts are chosen mostly by what the type allows rather than by what is switched on: a flange
  // joint writes its cap plate even with toApply off, so the entries survive. A part left out is
  // not replaced on reading and keeps what the joint was constructed with. Both bolt sets are
  // always written, the calculation data never.
  const JointTypeSet jt = jointData.JointType;
  if (IsApex(jt)) p_ColumnHaunch->SaveToXML(writer);
  if (needColumnEndPlate()) p_ColumnEndPlate->SaveToXML(writer);
  if (jt != jt_Simple) {
    p_Rafter->SaveToXML(writer);
    p_RafterHaunch->SaveToXML(writer);
    if (needRafterEndPlate()) p_RafterEndPlate->SaveToXML(writer);
  }
  if (needCleat()) p_Cleat->SaveToXML(writer);
  p_BoltTop->SaveToXML(writer);
  p_BoltBottom->SaveToXML(writer);
  if (jt == jt_Flange) p_CapPlate->SaveToXML(writer);
  if (needDoublerPlate()) {
    p_DoublerTop->SaveToXML(writer);
    p_DoublerBottom->SaveToXML(writer);
  }
  if (needStiffener()) p_Stiffener->SaveToXML(writer);
  VeskSelectableObjectClass::SaveXMLObjects(writer, progress);
}

void ZoziRuvururJointClass::RestoreAttribute(const QString& name, const QString& value) {
  // The record gets the first chance at a name; only names it does not know go on to the base
  // class.
  if (!ZoziRuvururJointSaveDataTypeFields().RestoreAttribute(&jointData, name, value))
    VeskSelectableObjectClass::RestoreAttribute(name, value);
}

namespace {
// Takes the child into the slot when it is exactly of the slot's class.
template <class T>
bool TakeJointPart(std::unique_ptr<VeskObjectClass>& child, std::unique_ptr<T>& slot, VeskObjectClass* owner) {
  // An exact class match, not a base class test, makes the static_cast below valid and keeps
  // related parts, such as top and bottom bolts, out of each other's slots. On a mismatch the
  // child is left untouched for the next slot to try.
  if (&child->ClassInfo() != &T::StaticClassInfo()) return false;
  child->setParent(owner);
  slot.reset(static_cast<T*>(child.release()));
  return true;
}
}  // namespace

void ZoziRuvururJointClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The chain has to stop at the first slot that takes the child: ownership has then moved, child
  // is null, and another TakeJointPart would dereference it. The leading test guards a null child
  // in the same way. Whatever no slot takes goes to the base class.
  if (child && (TakeJointPart(child, p_ColumnHaunch, this) || TakeJointPart(child, p_ColumnEndPlate, this) ||
                TakeJointPart(child, p_Rafter, this) || TakeJointPart(child, p_RafterHaunch, this) ||
                TakeJointPart(child, p_RafterEndPlate, this) || TakeJointPart(child, p_CapPlate, this) ||
                TakeJointPart(child, p_Cleat, this) || TakeJointPart(child, p_BoltTop, this) ||
                TakeJointPart(child, p_BoltBottom, this) || TakeJointPart(child, p_DoublerTop, this) ||
                TakeJointPart(child, p_DoublerBottom, this) || TakeJointPart(child, p_Stiffener, this) ||
                TakeJointPart(child, p_Calculation, this)))
    return;
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

// The parts that FixUp and PastePropertiesTo run over. The calculation data is left out, so
// results are not copied to another joint. A new part must be added here, to the drawn list
// further down and to the written-out lists.
#define ZURI_JOINT_PARTS(F)                                                                                      \
  F(p_ColumnHaunch) F(p_ColumnEndPlate) F(p_Rafter) F(p_RafterHaunch) F(p_RafterEndPlate) F(p_CapPlate) \
      F(p_Cleat) F(p_BoltTop) F(p_BoltBottom) F(p_DoublerTop) F(p_DoublerBottom) F(p_Stiffener)

void ZoziRuvururJointClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
#define ZURI_FIX(p) p->FixUp();
  ZURI_JOINT_PARTS(ZURI_FIX)
#undef ZURI_FIX
}

void ZoziRuvururJointClass::StoreSaveData() {
  VeskSelectableObjectClass::StoreSaveData();
  for (VeskObjectClass* part : std::initializer_list<VeskObjectClass*>{
           p_ColumnHaunch.get(), p_Rafter.get(), p_RafterHaunch.get(), p_Cleat.get(), p_BoltTop.get(),
           p_BoltBottom.get()})
    part->StoreSaveData();
}

void ZoziRuvururJointClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSelectableObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZoziRuvururJointClass*>(target);
  // A target of another class gets only the base properties, and pasting a joint onto itself ends
  // here.
  if (!t || t == this) return;
  // The setters are used instead of copying jointData whole, so the target is marked only for
  // values that differ and its critical case state stays its own. The rafter weld flags are not
  // listed because they travel with the rafter part.
  t->setJointType(jointType());
  t->setConnectionType(connectionType());
  t->setPositionType(positionType());
  t->setSuppMaterialType(suppMaterialType());
  t->setToApplyColFlangeWeld(toApplyColFlangeWeld());
  t->setToApplyColWebWeld(toApplyColWebWeld());
  t->setAddGravityMoment(addGravityMoment());
  t->setAddGravityForce(addGravityForce());
  t->setAddLateralMoment(addLateralMoment());
  t->setAddLateralForce(addLateralForce());
  t->setAddAxialForce(addAxialForce());
  t->setApplyAddLoads(applyAddLoads());
  t->setEmbedment(embedment());
  t->setConcreteFc(concreteFc());
  t->setTimberThicknes(timberThicknes());
  t->setSteelThicknes(steelThicknes());
#define ZURI_PASTE(p) p->PastePropertiesTo(t->p.get(), true);
  ZURI_JOINT_PARTS(ZURI_PASTE)
#undef ZURI_PASTE
  const ZoziRuvururMemberClass* m = owningMember();
  if (!m) return;
  // Link steel is kept by the member, not by the joint, so it needs its own pass. The entries
  // searched are those of this joint's member, and an entry without a link for both joints is
  // passed over.
  for (int i = 1; i <= m->numberOfDataFromComp(); ++i) {
    JointSteelDataFromCompClass* entry = m->GetDataFromComp(i);
    RafterSteelDataFromCompClass* from = entry->FindRafterSteelDataForJoint(this);
    RafterSteelDataFromCompClass* to = entry->FindRafterSteelDataForJoint(t);
    if (from && to) from->PastePropertiesTo(to, true);
  }
}

void ZoziRuvururJointClass::SetToRedraw() {
  // modifySelf serves as a guard against re-entry. It is switched off while the parts are told to
  // redraw, so a part that reports back to the joint meets this return instead of starting another
  // round. It must be on again at the end, or later redraw requests would be ignored.
  if (!modifySelf()) return;
  VeskSelectableObjectClass::SetToRedraw();
  setModifySelf(false);
  for (VeskObjectClass* part : std::initializer_list<VeskObjectClass*>{
           p_ColumnHaunch.get(), p_ColumnEndPlate.get(), p_Rafter.get(), p_RafterHaunch.get(),
           p_RafterEndPlate.get(), p_Cleat.get(), p_BoltTop.get(), p_BoltBottom.get(), p_DoublerTop.get(),
           p_DoublerBottom.get(), p_Stiffener.get()})
    part->SetToRedraw();
  // The cap plate is the one part told only when the joint needs it, which is why it is missing
  // from the list above.
  if (needCapPlate()) p_CapPlate->SetToRedraw();
  setModifySelf(true);
}

// Every part but the calculation data; the bolts keep no 3D state of their own.
#define ZURI_JOINT_DRAWN_PARTS(F)                                                                             \
  F(p_ColumnHaunch) F(p_ColumnEndPlate) F(p_Rafter) F(p_RafterHaunch) F(p_RafterEndPlate) F(p_CapPlate) \
      F(p_Cleat) F(p_DoublerTop) F(p_DoublerBottom) F(p_Stiffener)

void ZoziRuvururJointClass::ResetOpenGL() {
  VeskSelectableObjectClass::ResetOpenGL();
#define ZURI_RESET(p) p->ResetOpenGL();
  ZURI_JOINT_DRAWN_PARTS(ZURI_RESET)
#undef ZURI_RESET
}

// Passes the end of an undo or redo on to the ten drawn parts; the bolts and the calculation data
// get no call.
void ZoziRuvururJointClass::DoAfterRestoreItUndoRedo() {
#define ZURI_AFTER(p) p->DoAfterRestoreItUndoRedo();
  ZURI_JOINT_DRAWN_PARTS(ZURI_AFTER)
#undef ZURI_AFTER
}
