#include "ConnectJointDesign.h"

#include <limits>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ConnectBasePlateCheck.h"
#include "ColumnEndPlateData.h"
#include "ConnectBoltChecks.h"
#include "ConnectCleatLegChecks.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectDesignActions.h"
#include "ConnectDesignGuard.h"
#include "ConnectDesignSupport.h"
#include "ConnectPlateChecks.h"
#include "ConnectWeldChecks.h"
#include "RafterEndPlateData.h"
#include "SteelDataFromComp.h"
#include "VeskBolt.h"
#include "VeskBoltGrade.h"
#include "VeskBoltGroup.h"
#include "VeskInputCheck.h"
#include "WeldData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururMember.h"

namespace {

QString JointText(const ZoziRuvururJointClass* joint, const QString& what) {
  return QStringLiteral("Joint \"%1\": %2").arg(joint->name(), what);
}

// Flange and web welds; false when a weld to check has no weld type.
bool RunWelds(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
              bool flange, bool web, bool columnSide = false) {
  const ConnectWeldInput in = ConnectWeldInputOf(member, joint, record, columnSide);
  if ((flange || web) && !in.flangeWeld && !in.webWeld) {
    HaltConnectDesign(member, JointText(joint, QStringLiteral("no flange or web weld is applied; the welds are not checked.")));
    return false;
  }
  // A weld switched off is not there to check; the other takes the moment.
  flange = flange && in.flangeWeld;
  web = web && in.webWeld;
  if (flange && !CheckConnectFlangeWeld(in, record, crt_FlangeWeld)) {
    HaltConnectDesign(member, JointText(joint, QStringLiteral("the flange weld has no weld type; it is not checked.")));
    return false;
  }
  if (web && !CheckConnectWebWeld(in, record, crt_WebWeld)) {
    HaltConnectDesign(member, JointText(joint, QStringLiteral("the web weld has no weld type; it is not checked.")));
    return false;
  }
  return true;
}

bool IsApex(JointTypeSet t) { return t == jt_ApexSquare || t == jt_ApexEqual; }

// The column side of an apex or mitred knee joint, checked as the rafter's
// under the column's own flange force (its depth the lever): the column end
// plate in flexure and shear where the joint is bolted, and the column's
// welds to its plate either way. The lines the checks write follow the
// rafter side's under a heading of their own.
bool RunColumnSide(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                   int reactionIndex, ConnectResultTypeSet resultType, bool withPlate) {
  ZoziRuvururCalculationRecordClass side(nullptr);
  auto& r = record->recordData;
  ConnectDesignActionInput in = ConnectDesignActionInputOf(member, joint, reactionIndex);
  in.N = r.DesignAxial / 1000;
  in.V = r.DesignShear / 1000;
  in.M = r.DesignMoment / 1e6;
  in.settings.ApplyAxial = in.settings.ApplyShear = in.settings.ApplyMoment = false;
  const ConnectSection c = ConnectSectionOf(member->columnSteelDataToApply());
  in.D = c.D;
  in.t = c.tf;
  const auto* h = joint->columnHaunchSteelData();
  if (h->applyHaunch() && h->endDepth() > 0) in.D += h->endDepth();
  side.recordData = r;
  SetConnectDesignActions(in, &side);
  side.recordData.IsMinMoment = r.IsMinMoment;
  side.recordData.IsMinShear = r.IsMinShear;
  side.recordData.IsMinAxial = r.IsMinAxial;
  if (withPlate) {
    CheckConnectEndPlateFlexure(joint, &side, resultType, true);
    CheckConnectEndPlateShear(joint, &side, resultType, true);
  }
  if (!RunWelds(member, joint, &side, true, true, true)) return false;
  // The column haunch sheds its flange's force into the column.
  if (joint->needColumnHaunch() && h->useHaunch()) {
    if (!CheckConnectHaunchWeld(h, true, &side, resultType)) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("the haunch weld has no weld type or size; it is not checked.")));
      return false;
    }
    r.ColumnHaunchWeld = side.recordData.ColumnHaunchWeld;
    r.ColumnHaunchWeldChecked = true;
  }
  if (withPlate) {
    r.ColumnEndPlateFlexure = side.recordData.ColumnEndPlateFlexure;
    r.ColumnEndPlateShear = side.recordData.ColumnEndPlateShear;
    // A column plate outside its T-stub's range names the limit on the joint.
    r.ColumnEndPlateFlexureNotChecked = side.recordData.ColumnEndPlateFlexureNotChecked;
    r.ColumnEndPlateTStub = side.recordData.ColumnEndPlateTStub;
    r.ChecksNotMade |= side.recordData.ChecksNotMade;
  }
  r.ColumnEndPlateFlangeWeld = side.recordData.FlangeWeld;
  r.ColumnEndPlateWebWeld = side.recordData.WebWeld;
  if (side.numberOfResultInfo() > 0 && (resultType == crt_FlangeWeld || resultType == crt_WebWeld))
    record->CreateAndAddResultInfo(resultType, withPlate ? QStringLiteral("\r\nColumn to its end plate:\r\n")
                                                         : QStringLiteral("\r\nColumn welds:\r\n"));
  for (int i = 1; i <= side.numberOfResultInfo(); ++i)
    record->CreateAndAddResultInfo(side.GetResultInfo(i)->resultType(), side.GetResultInfo(i)->description());
  return true;
}

// The column under a flange joint's rafter flanges: an I column's web and
// flange, the face of a hollow column a rafter is welded to. Any other
// column is listed as not checked.
void RunColumnWeb(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                  ConnectResultTypeSet resultType) {
  const ConnectColumnWebInput in = ConnectColumnWebInputOf(member, joint, record);
  if (in.C.isRectHollow() && in.welded) {
    CheckConnectColumnFace(in, record, resultType);
    return;
  }
  if (!in.C.isI()) return;
  CheckConnectColumnWebCompression(in, record, resultType);
  CheckConnectColumnWebTension(in, record, crt_WebTensStiffener);
  CheckConnectRegionOverlap(in, record, resultType);
  CheckConnectColumnFlangeTension(in, record, resultType);
  CheckConnectColumnWebShear(in, record, resultType);
}

// A web joint pulls the column's web out of its plane; only an I column's
// web between its flanges is worked out.
void RunColumnWebBending(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                         ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType) {
  const ConnectColumnWebInput in = ConnectColumnWebInputOf(member, joint, record);
  if (!in.C.isI()) return;
  CheckConnectColumnWebBending(in, record, resultType);
  record->recordData.ColumnWebBendingChecked = true;
}

// The checks the joint needs that no check below makes: listed on the record.
void MarkChecksNotMade(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                       ZoziRuvururCalculationRecordClass* record) {
  auto& r = record->recordData;
  const JointTypeSet jt = joint->jointType();
  const ConnectionTypeSet ct = joint->connectionType();
  const double side = r.DesignMoment < 0 ? -1.0 : 1.0;
  // A rectangular end plate bearing on what the column stands on or
  // carries: worked out on concrete, not on other supports.
  if (jt == jt_Simple && ct == ct_EndPlate && joint->columnEndPlateData()->plateShape() != pst_Circle &&
      (side * r.ColumnFlangeTensLoad_NTF < 0 || side * r.ColumnFlangeCompLoad_Nfc > 0) && !r.BasePlateCompressionChecked)
    r.ChecksNotMade |= cnm_BasePlateBearing;
  // Bolts into concrete: their steel is checked, their anchorage there (the
  // embedment, pull-out and the concrete's own failures) is not.
  if (jt == jt_Simple && ConnectSupportIsConcrete(joint->suppMaterialType()) &&
      (ct == ct_Cleat || r.BoltTension > 0 || r.BoltShear > 0))
    r.ChecksNotMade |= cnm_Anchorage;
  const bool bolted = ct == ct_Cleat || !(jt != jt_Simple && ct == ct_Welded);
  if (bolted && !r.BoltSlipChecked &&
      (ConnectFrictionGroup(joint->boltTopData()) || ConnectFrictionGroup(joint->boltBottomData())))
    r.ChecksNotMade |= cnm_BoltSlip;
  if (jt != jt_Simple && ((joint->needRafterHaunch() && !r.RafterHaunchWeldChecked) ||
                           (joint->needColumnHaunch() && !r.ColumnHaunchWeldChecked)))
    r.ChecksNotMade |= cnm_HaunchWelds;
  // A cleat beside a rafter web has its welds and legs checked; a cleat on
  // a column end stands at its own angle and is not.
  if (ct == ct_Cleat && jt != jt_Flange && jt != jt_Web) {
    r.ChecksNotMade |= cnm_CleatLeg;
    if (joint->cleatSteelData()->weldToColumn() || joint->cleatSteelData()->weldToRafter())
      r.ChecksNotMade |= cnm_CleatWelds;
  }
  if (jt == jt_Web && ct != ct_Cleat && !r.ColumnWebBendingChecked) r.ChecksNotMade |= cnm_ColumnWebBending;
  const ConnectSection column = ConnectSectionOf(member->columnSteelDataToApply());
  if (jt == jt_Flange && ct != ct_Cleat && !r.ColumnFaceChecked && !column.isI()) r.ChecksNotMade |= cnm_ColumnFace;
  // A plate bolted to a hollow face spans past the walls to its bolts.
  if (jt == jt_Flange && ct == ct_EndPlate && column.isRectHollow()) r.ChecksNotMade |= cnm_FacePlate;
}

// The checks of one reaction; false when the calculation stopped.
bool RunChecks(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
               int reactionIndex, ConnectResultTypeSet resultType) {
  const JointTypeSet jt = joint->jointType();
  const ConnectionTypeSet ct = joint->connectionType();
  if (jt == jt_Simple && joint->columnEndPlateData()->plateShape() == pst_Circle) {
    const ConnectSection c = ConnectSectionOf(member->columnSteelDataToApply());
    if (c.kind != CHS) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("a circular end plate needs a CHS column; the joint is not checked.")));
      return false;
    }
    const ConnectBasePlateInput plate = ConnectBasePlateInputOf(member, joint, record, reactionIndex);
    if (plate.nb < 4) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("a circular base plate needs four bolts or more; it is not checked.")));
      return false;
    }
    if (plate.fb <= 0) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("the support material has no bearing stress; the circular base plate is not checked.")));
      return false;
    }
    CheckConnectCircularBasePlate(plate, record, crt_BoltTension);
    if (!CheckConnectAllRoundWeld(ConnectAllRoundWeldInputOf(member, joint), record, crt_FlangeWeld)) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("the weld all round has no weld type; it is not checked.")));
      return false;
    }
    CheckConnectCircularBasePlate(plate, record, crt_EndPlateFlexure);
    return true;
  }
  if (ct == ct_Cleat && joint->cleatSteelData()->weldToColumn() && joint->cleatSteelData()->weldToRafter()) {
    HaltConnectDesign(member, JointText(joint, QStringLiteral("a cleat welded on both sides is not checked.")));
    return false;
  }
  if (jt == jt_Simple) {
    if (ct != ct_Cleat) {
      const SteelDataFromCompClass* linked = ConnectCaseSteelData(joint);
      if (linked && ConnectSectionOf(linked).isHollow()) {
        if (!CheckConnectAllRoundWeld(ConnectAllRoundWeldInputOf(member, joint), record, crt_FlangeWeld)) {
          HaltConnectDesign(member, JointText(joint, QStringLiteral("the weld all round has no weld type; it is not checked.")));
          return false;
        }
      } else if (!RunWelds(member, joint, record, joint->needWeldedColFlange(), joint->needWeldedColWeb())) {
        return false;
      }
    }
    if (ct == ct_EndPlate) {
      CheckConnectEndPlateFlexure(joint, record, crt_EndPlateFlexure);
      CheckConnectEndPlateShear(joint, record, crt_EndPlateShear);
      record->recordData.BasePlateCompressionChecked =
          CheckConnectBasePlateCompression(member, joint, record, resultType);
    }
  } else if (jt == jt_Flange && ct == ct_Welded) {
    if (!RunWelds(member, joint, record, true, true)) return false;
    RunColumnWeb(member, joint, record, resultType);
  } else if (ct == ct_Welded) {
    // A welded web or apex joint rests on its welds alone: they are checked
    // rather than the joint passing with nothing checked.
    if (!RunWelds(member, joint, record, true, true)) return false;
    if (jt == jt_Web) RunColumnWebBending(member, joint, record, resultType);
    // At the apex the column is a member of its own: its welds as well.
    if (IsApex(jt) && !RunColumnSide(member, joint, record, reactionIndex, resultType, false)) return false;
  } else if (ct == ct_EndPlate) {
    const bool plate = joint->rafterEndPlateData()->thickness() > 0;
    if (!RunWelds(member, joint, record, joint->needWeldedColFlange() || plate, joint->needWeldedColWeb() || plate))
      return false;
    if (joint->needCapPlate()) CheckConnectCapPlateTension(member, joint, record, resultType);
    CheckConnectEndPlateFlexure(joint, record, crt_EndPlateFlexure);
    CheckConnectEndPlateShear(joint, record, crt_EndPlateShear);
    if (IsApex(jt)) {
      if (!RunColumnSide(member, joint, record, reactionIndex, resultType, true)) return false;
    } else if (jt == jt_Flange) {
      RunColumnWeb(member, joint, record, resultType);
    } else if (jt == jt_Web) {
      RunColumnWebBending(member, joint, record, resultType);
    }
  }
  if (ct == ct_Cleat) {
    if (!CheckConnectCleatBolts(member, joint, record, resultType)) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("a cleat bolt group has no bolts or no capacity; the bolts are not checked.")));
      return false;
    }
    if (!CheckConnectCleatWelds(member, joint, record, resultType)) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("a welded cleat leg has no weld type or size; its weld is not checked.")));
      return false;
    }
    CheckConnectCleatLegRupture(member, joint, record, resultType);
    return true;
  }
  // A rafter welded to the column or at the apex has no bolts to check.
  const bool weldedRafter = jt != jt_Simple && ct == ct_Welded;
  if (!weldedRafter) {
    const ConnectBoltInput in = ConnectBoltInputOf(member, joint, record);
    if (!ConnectBoltsCheckable(in, true)) {
      HaltConnectDesign(member, JointText(joint, QStringLiteral("a bolt group has no bolts or no capacity; the bolts are not checked.")));
      return false;
    }
    CheckConnectBoltShear(in, record, crt_BoltShear);
    CheckConnectBoltBearing(in, record, resultType);
    CheckConnectBoltTension(in, record, crt_BoltTension);
    CheckConnectBoltSlip(in, record, resultType);
  }
  return true;
}

void DesignJointCases(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ConnectResultTypeSet resultType);

}  // namespace

void DesignConnectJointCase(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                            ConnectResultTypeSet resultType) {
  ZoziRuvururCalculationDataClass* data = joint->calculationData();
  data->ClearData();
  const SteelDataFromCompClass* steel = ConnectCaseSteelData(joint);
  const int n = steel ? steel->numberOfReactioData() : 1;
  // A case taken from a beam/column member without results has no actions
  // to design on: it is not designed, never passed with nothing checked.
  if (n == 0) {
    HaltConnectDesign(member, JointText(joint, QStringLiteral("the beam/column member %1 has no results to take the "
                                                              "design actions from: calculate it first.")
                                                   .arg(steel->markName())));
    return;
  }
  for (int k = 1; k <= n; ++k) {
    ZoziRuvururCalculationRecordClass* record = data->CreateAndAddData();
    SetConnectJointDesignActions(member, joint, record, k);
    if (!RunChecks(member, joint, record, k, resultType)) return;
    if (joint->jointType() != jt_Simple && joint->needRafterHaunch() && joint->rafterHaunchSteelData()->useHaunch()) {
      if (!CheckConnectHaunchWeld(joint->rafterHaunchSteelData(), false, record, resultType)) {
        HaltConnectDesign(member, JointText(joint, QStringLiteral("the haunch weld has no weld type or size; it is not checked.")));
        return;
      }
      record->recordData.RafterHaunchWeldChecked = true;
    }
    MarkChecksNotMade(member, joint, record);
  }
}

void CheckConnectJointStressRatio(ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint) {
  if (member->calculationStatus() == cst_CalculationHeld) return;
  if (joint->calculationData()->maximumStressRatio() > member->allowableStress()) {
    member->setCalculationStatus(cst_CalculationFailed);
    return;
  }
  // A check the joint needs but could not make leaves a pass not fully
  // checked, and the member names it.
  const ZoziRuvururCalculationDataClass* data = joint->calculationData();
  bool bearingNotChecked = false;
  std::uint32_t notMade = 0;
  for (int i = 1; i <= data->numberOfData(); ++i) {
    bearingNotChecked |= data->GetData(i)->recordData.BoltBearingNotChecked;
    notMade |= data->GetData(i)->recordData.ChecksNotMade;
  }
  QStringList names = ConnectChecksNotMadeNames(notMade);
  if (bearingNotChecked) names.prepend(QStringLiteral("bolt ply bearing"));
  if (names.isEmpty() || member->calculationStatus() == cst_CalculationFailed) return;
  member->setCalculationStatus(cst_CalculationNotFullyChecked);
  QStringList checks = member->checksNotMade();
  for (const QString& name : names)
    if (const QString check = JointText(joint, name); !checks.contains(check)) checks << check;
  member->setChecksNotMade(checks);
}

void DesignConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const ZoziRuvururSystemDataClass* settings, bool showErrors, ConnectResultTypeSet resultType) {
  if (!member || !joint || !InputErrorCodes.IsEmpty()) return;
  try {
    DesignJointCases(member, joint, resultType);
  } catch (const EConnectCalculation& e) {
    HaltConnectDesign(member, JointText(joint, e.message()));
  }
  (void)settings;
  (void)showErrors;
}

namespace {

void DesignJointCases(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint, ConnectResultTypeSet resultType) {
  const int start = joint->loopStart();
  const int end = joint->loopEnd();
  const bool findCritical = joint->findCriticalCase();
  const bool wasCritical = joint->calculateCriticalCase();
  const int N = member->numberOfDataFromComp();
  const bool noneApply = member->NumberOfDataFromCompForJointToApply(joint) == 0;
  int caseNumber = 0;
  for (int i = start; i <= end; ++i) {
    const bool applies =
        noneApply || wasCritical || (i > 0 && i <= N && member->GetDataFromComp(i)->ApplyForJoint(joint));
    if (applies) {
      caseNumber = wasCritical ? i : caseNumber + 1;
      joint->ClearCalculationResults();
      joint->setCurrentCriticalCase(caseNumber);
      joint->setCalculateCriticalCase(true);
      DesignConnectJointCase(member, joint, resultType);
      if (InputErrorCodes.Contains(icc_CalculationHalted)) break;
      CheckConnectJointStressRatio(member, joint);
      if (findCritical) {
        joint->SetCriticalStressFactorsList(caseNumber);
        joint->GetCriticalStressFactor(caseNumber)->setStressRatio(joint->calculationData()->maximumStressRatio());
      }
    }
  }
  if (InputErrorCodes.Contains(icc_CalculationHalted)) return;
  if (findCritical && !noneApply) {
    double best = -std::numeric_limits<double>::max();
    for (int k = 1; k <= joint->numberOfCriticalStressFactors(); ++k) {
      const double ratio = joint->GetCriticalStressFactor(k)->stressRatio();
      if (ratio > best) {
        best = ratio;
        joint->setCriticalCase(k);
        joint->setCurrentCriticalCase(k);
        joint->setCalculateCriticalCase(true);
      }
    }
    // The re-run designs only the critical case: it searches no further.
    if (joint->calculateCriticalCase()) DesignJointCases(member, joint, resultType);
  }
}

}  // namespace
