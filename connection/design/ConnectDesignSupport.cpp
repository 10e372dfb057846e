/*
 * Gathers what the joint checks need into plain values, and reports a halt. Section and reaction
 * readers return zeros where their source is absent, so callers test the values, not pointers.
 * Reactions come through the joint's critical entry, so the case is set on the joint before they
 * are read.
 */
#include "ConnectDesignSupport.h"

#include <algorithm>
#include <cmath>

#include "JointSteelDataFromComp.h"
#include "SteelData.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskTextUtils.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

ConnectSection ConnectSectionOf(const SteelDataClass* steel) {
  ConnectSection s;
  const SteelMaterialSizeClass* size = steel && steel->isSet() ? steel->materialSize() : nullptr;
  if (!size) return s;
  s.isSet = true;
  s.kind = size->typeOfSteel();
  s.D = size->depth();
  s.B = size->width();
  s.tf = size->flange_thk();
  s.tw = size->web_thk();
  s.r = size->rootRadius();
  s.A = size->sizeData.csa;
  s.Z = size->sizeData.Zxx;
  s.webDepth = size->webDepth();
  const SteelMaterialGradeClass* g = steel->materialGrade();
  s.fy = g->gradeValues();
  s.fyw = g->gradeValuesWeb();
  s.fu = g->tensileStrength();
  const double S = size->sizeData.Sxx;  // a copy: the record is packed
  // Without Zex, Z = 100 and S = 160 give min(160, 150) = 150; S = 90 would give 90, so the outer
  // max holds 100.
  s.Ze = g->Zex() > 0 ? g->Zex() : std::max(s.Z, std::min(S, 1.5 * s.Z));
  return s;
}

SteelDataFromCompClass* ConnectCaseSteelData(const ZoziRuvururJointClass* joint) {
  JointSteelDataFromCompClass* entry = joint->criticalDataFromComp();
  if (!entry) return nullptr;
  if (joint->jointType() == jt_Simple) return entry->columnSteelData();
  return entry->FindRafterSteelDataForJoint(joint);
}

ConnectReaction ConnectReactionOf(const ZoziRuvururJointClass* joint, int reactionIndex) {
  ConnectReaction r;
  if (const SteelDataFromCompClass* data = ConnectCaseSteelData(joint))
    if (const ReactioDataClass* k = data->GetReactioData(reactionIndex)) {
      r.N = k->axial();
      r.Vx = k->shearX();
      r.Vy = k->shearY();
      r.Mx = k->momentX();
      r.My = k->momentY();
    }
  // Added loads count even when no case was found, so such a joint is designed on them alone; Vy
  // and My receive none.
  if (joint->applyAddLoads()) {
    r.N += joint->addAxialForce();
    r.Vx += joint->addGravityForce();
    r.Mx += joint->addGravityMoment();
  }
  return r;
}

ZoziRuvururModelSystemDataSaveDataType ConnectSettingsOf(const ZoziRuvururMemberClass* member) {
  // A model of another type makes the cast null and ends at the defaults, as a null member does.
  if (member)
    if (auto* model = dynamic_cast<ZoziRuvururModelClass*>(member->model()))
      if (const ZoziRuvururModelSystemDataClass* s = model->connectModelSystemData()) return s->connectModelData;
  return ZoziRuvururModelSystemDataSaveDataType{};
}

void HaltConnectDesign(ZoziRuvururMemberClass* member, const QString& message) {
  // The message names the member too: a job holds many joints of one name.
  const QString mark = member ? member->markName() : QString();
  // DesignJointCases looks for this code to leave its loop, so it is registered even without a
  // member.
  RegisterInputError(icc_CalculationHalted,
                     mark.isEmpty() ? message : QStringLiteral("Member \"%1\" - %2").arg(mark, message));
  if (member) member->setCalculationStatus(cst_CalculationHeld);
}

QString Fmt(int below, int from, double value, double threshold) {
  return FormatFloatDecimals(below, from, value, threshold);
}

// With decimals = 2, 9.5 gives 9.50 and 12.3 gives 12.
QString FormatBelowTen(int decimals, double value) { return FormatFloatDecimals(decimals, 0, value, 10); }
