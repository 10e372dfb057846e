/*
 * Works out how a column's ends are really cut, and stores, copies and checks the data behind
 * that. The stored crop values are only a fallback: the actual... getters first look through the
 * parent member's joints for an apex joint at the end in question, and Rise() turns their result
 * into heights using the member's column section. The same walk over the joints decides whether
 * the column is drawn as one solid and which welds need checking. Setters mark the object modified
 * and ask for a recalculation only when a value changes.
 */
#include "ColumnSteelData.h"

#include <cmath>

#include "SteelMaterial.h"
#include "VeskJointPartInterfaces.h"
#include "VeskMaterialSystemData.h"
#include "VeskMaths.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ColumnSteelDataClass, ConnectCommonSteelDataClass)

namespace {
bool ApexJoint(JointTypeSet type) { return type == jt_ApexSquare || type == jt_ApexEqual; }
}  // namespace

// A virtual call in a constructor resolves to this class's own version, so the description starts
// as "Primary" even for a derived object.
ColumnSteelDataClass::ColumnSteelDataClass(VeskObjectClass* parent) : ConnectCommonSteelDataClass(parent) {
  commonData.Description.Assign(GetDefaultDescription());
  CreatePieces();
}

// Differences up to 1e-6 count as no change, so rounding noise from an edit field does not trigger
// a recalculation.
void ColumnSteelDataClass::setTopCropAngle(double v) {
  if (std::fabs(columnData.TopCropAngle - v) <= 1e-6) return;
  columnData.TopCropAngle = v;
  SetModified();
  SetToCalculate();
}

void ColumnSteelDataClass::setTopCropFromLeft(bool v) {
  if (columnData.TopCropFromLeft == v) return;
  columnData.TopCropFromLeft = v;
  SetModified();
  SetToCalculate();
}

void ColumnSteelDataClass::setBottomCropAngle(double v) {
  if (columnData.BottomCropAngle == v) return;
  columnData.BottomCropAngle = v;
  SetModified();
  SetToCalculate();
}

void ColumnSteelDataClass::setBottomCropFromLeft(bool v) {
  if (columnData.BottomCropFromLeft == v) return;
  columnData.BottomCropFromLeft = v;
  SetModified();
  SetToCalculate();
}

void ColumnSteelDataClass::setColumnLength(double v) {
  if (std::fabs(columnData.ColumnLength - v) <= 1e-6) return;
  columnData.ColumnLength = v;
  SetModified();
  SetToCalculate();
}

// Joints are numbered from 1, so the loop includes numberOfJoints(). The first match in that order
// wins. A column without a member yields null, which callers treat as having no apex joint.
const IVeskConnectionJointParts* ColumnSteelDataClass::ApexJointAt(PositionTypeSet end, bool equalOnly) const {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!member) return nullptr;
  for (int i = 1; i <= member->numberOfJoints(); ++i) {
    const IVeskConnectionJointParts* j = member->joint(i);
    if (!j || j->positionType() != end) continue;
    if (equalOnly ? j->jointType() == jt_ApexEqual : ApexJoint(j->jointType())) return j;
  }
  return nullptr;
}

bool ColumnSteelDataClass::applyTopCropAngle() const { return !ApexJointAt(pt_Top, false); }
bool ColumnSteelDataClass::applyBottomCropAngle() const { return !ApexJointAt(pt_Bottom, false); }

// An equal apex splits the rafter angle between the two members: 30 degrees gives a cut of 15. A
// square apex is not found by the second lookup and gives 0, a straight end. The stored angle is
// used only when neither kind is present.
double ColumnSteelDataClass::actualTopCropAngle() const {
  if (applyTopCropAngle()) return columnData.TopCropAngle;
  const IVeskConnectionJointParts* j = ApexJointAt(pt_Top, true);
  return j ? j->rafterAngle() / 2 : 0.0;
}

// The same rule with the sign reversed, so a rafter angle of 30 gives -15 here. Rise() negates it
// again, and both ends then share one formula.
double ColumnSteelDataClass::actualBottomCropAngle() const {
  if (applyBottomCropAngle()) return columnData.BottomCropAngle;
  const IVeskConnectionJointParts* j = ApexJointAt(pt_Bottom, true);
  return j ? -j->rafterAngle() / 2 : 0.0;
}

// An apex joint also fixes the side the cut starts from: left at the top, right at the bottom,
// whatever is stored.
bool ColumnSteelDataClass::actualTopCropFromLeft() const {
  return ApexJointAt(pt_Top, false) ? true : columnData.TopCropFromLeft;
}

bool ColumnSteelDataClass::actualBottomCropFromLeft() const {
  return ApexJointAt(pt_Bottom, false) ? false : columnData.BottomCropFromLeft;
}

ColumnSteelDataClass::CropRise ColumnSteelDataClass::Rise(bool top) const {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  const ConnectionSectionSizes s = member ? member->columnSection() : ConnectionSectionSizes{};
  const double t = top ? TanDeg(actualTopCropAngle()) : TanDeg(-actualBottomCropAngle());
  // The cut pivots about the left face when it starts there.
  const bool fromLeft = top ? actualTopCropFromLeft() : actualBottomCropFromLeft();
  // The rise grows linearly from the pivot face. With a depth of 200, flanges of 10 and 45 degrees
  // from the left, the offsets are 10 and 190 and the sides 0 and 200; from the right, each pair
  // is swapped.
  CropRise r;
  r.leftOffset = t * (fromLeft ? s.flangeThickness : s.depth - s.flangeThickness);
  r.rightOffset = t * (fromLeft ? s.depth - s.flangeThickness : s.flangeThickness);
  r.leftSide = fromLeft ? 0.0 : t * s.depth;
  r.rightSide = fromLeft ? t * s.depth : 0.0;
  return r;
}

// A column that bolts go into is drawn in separate pieces so that a flange or web can carry holes.
// Hollow sections are settled before the joints are looked at, so bolts never split them. Without
// a member the answer is false.
bool ColumnSteelDataClass::drawSingleElement() const {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!member) return false;
  if (member->columnSection().isHollow()) return true;
  for (int i = 1; i <= member->numberOfJoints(); ++i) {
    const IVeskConnectionJointParts* j = member->joint(i);
    if (!j || (j->jointType() != jt_Flange && j->jointType() != jt_Web)) continue;
    if (j->connectionType() == ct_EndPlate && j->needBolts()) return false;
    if (j->connectionType() == ct_Cleat && j->needCleatColBolt()) return false;
  }
  return true;
}

bool ColumnSteelDataClass::ValidateWeldData(QObject* owner, const VeskDimmerSettings* systemData,
                                            const QString& prefix, bool showError) {
  const IVeskConnectionMemberParts* member = FindConnectionMember(this);
  if (!member) return true;
  // The needs of all simple joints are gathered first, so each weld is validated at most once
  // however many joints use it. A failing flange weld ends the check before the web weld is
  // reached.
  bool flange = false, web = false;
  for (int i = 1; i <= member->numberOfJoints(); ++i) {
    const IVeskConnectionJointParts* j = member->joint(i);
    if (!j || j->jointType() != jt_Simple) continue;
    flange = flange || j->toApplyColFlangeWeld();
    web = web || j->toApplyColWebWeld();
  }
  if (flange && !flangeWeldData()->Validate(owner, systemData, prefix + QStringLiteral("Flange weld data - "), showError))
    return false;
  if (web) return webWeldData()->Validate(owner, systemData, prefix + QStringLiteral("Web weld data - "), showError);
  return true;
}

void ColumnSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                   DefaultMaterialDataRecord& names) const {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  DefaultNamesOf(m ? m->columnMaterial() : nullptr, names);
}

SteelMaterialClass* ColumnSteelDataClass::GetDefaultMaterial() const {
  return FirstMaterialOfKind({UC, UB, TFB, CH, SHS, RHS, CHS, IT, MSF});
}

// The common part goes first and this class's record second. RestoreIt() reads the stream in the
// same order, so the two must change together.
void ColumnSteelDataClass::SaveIt(VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::SaveIt(stream);
  WriteSaveRecord(stream, columnData);
}

void ColumnSteelDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ConnectCommonSteelDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, columnData, "ColumnSteelDataClass");
}

void ColumnSteelDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ConnectCommonSteelDataClass::SaveXMLAttributes(attributes);
  ColumnSteelDataSaveDataTypeFields().SaveAttributes(&columnData, attributes);
}

// This class's own fields are tried first; a name they don't know is passed on to the base class.
void ColumnSteelDataClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!ColumnSteelDataSaveDataTypeFields().RestoreAttribute(&columnData, name, value))
    ConnectCommonSteelDataClass::RestoreAttribute(name, value);
}

// A target that is not a column receives only the common properties. The setters are used rather
// than a copy of the record, so the target is marked modified and recalculated where a value
// really differs.
void ColumnSteelDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ConnectCommonSteelDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ColumnSteelDataClass*>(target);
  if (!t || t == this) return;
  t->setTopCropAngle(topCropAngle());
  t->setTopCropFromLeft(topCropFromLeft());
  t->setBottomCropAngle(bottomCropAngle());
  t->setBottomCropFromLeft(bottomCropFromLeft());
  t->setColumnLength(columnLength());
}
