#include "ValidateConnectEntries.h"

#include "ConnectCheckContext.h"
#include "ConnectCapPlateChecks.h"
#include "ConnectCleatChecks.h"
#include "ConnectEndPlateChecks.h"
#include "ConnectHaunchChecks.h"
#include "ConnectMemberChecks.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace {

// The checks of one joint, in order while the run holds.
void ValidateJoint(ConnectCheckRun& run, ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                   const ZoziRuvururSystemDataClass* connect) {
  const ConnectJointCheck ctx(run, member, joint);
  ValidateConnectJointEntries(ctx);
  ValidateConnectHaunchMaterial(ctx, true);
  ValidateConnectHaunchMaterial(ctx, false);
  joint->setValidToDraw(run.ok());
  if (run.ok()) joint->CalculateGeometry(connect);
  if (run.ok()) ValidateConnectJointSupport(ctx);
  if (run.ok()) ValidateConnectJointPlates(ctx);
  if (run.ok()) ValidateConnectEndPlates(ctx);
  if (run.ok()) ValidateConnectJointWelds(ctx);
  if (run.ok()) ValidateConnectHaunchEntries(ctx, true);
  if (run.ok()) ValidateConnectHaunchEntries(ctx, false);
  ValidateConnectCapPlateEntries(ctx);
  ValidateConnectCleatEntries(ctx);
}

}  // namespace

void FitNewConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const VeskSystemDataClass* systemData) {
  if (!member || !joint) return;
  const VeskInputCheckSet codes = InputValidationCodes;
  ConnectCheckRun run(nullptr, systemData, false, true, nullptr);
  ValidateJoint(run, member, joint, systemData ? systemData->connectSystemData() : nullptr);
  // The member's own checks and design come afterwards, as after any edit.
  InputValidationCodes = codes;
  member->setValidateEntries(true);
}

namespace {

bool ValidateOnce(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                  bool showErrors, bool autoFix, QStringList* messages) {
  InputValidationCodes.Clear();
  member->setValidToDraw3D(false);
  const int n = member->numberOfConnectJoints();
  for (int i = 1; i <= n; ++i) member->GetConnectJoint(i)->setValidToDraw(false);

  ConnectCheckRun run(owner, systemData, showErrors, autoFix, messages);
  const ZoziRuvururSystemDataClass* connect = systemData ? systemData->connectSystemData() : nullptr;
  ValidateConnectMember(run, member);
  for (int i = 1; i <= n && run.ok(); ++i) {
    ZoziRuvururJointClass* joint = member->GetConnectJoint(i);
    ValidateJoint(run, member, joint, connect);
    if (!run.ok()) {
      if (member->currentConnectJoint() != joint) member->setRefreshJointData(true);
      member->setCurrentConnectJoint(joint);
    }
  }
  if (run.ok() && !member->ValidateOverlapping(owner, run.dimmer(), showErrors, QString())) run.Fail();
  if (!run.ok()) AddParentValidationCodes(InputValidationCodes);
  member->setValidToDraw3D(run.ok());
  // What Auto fix wrote is checked afresh before any design takes it.
  member->setValidateEntries(!run.ok() || autoFix);
  return run.ok();
}

}  // namespace

bool ValidateConnectEntries(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                            bool showErrors, bool autoFix, QStringList* messages) {
  if (!member || !member->validateEntries()) return true;
  // A correction may bring on a check an earlier one passed: Auto fix runs
  // again until a run corrects nothing more.
  QStringList own;
  QStringList* lines = messages ? messages : &own;
  bool ok = false;
  for (int round = 0; round < 4; ++round) {
    const qsizetype before = lines->size();
    ok = ValidateOnce(owner, member, systemData, showErrors, autoFix, lines);
    if (!autoFix || !ok || lines->size() == before) break;
  }
  return ok;
}

bool DesignConnectMember(QObject* owner, ZoziRuvururMemberClass* member, VeskSystemDataClass* settings,
                         bool showErrors) {
  if (!member) return false;
  ClearInputErrors();
  InputValidationCodes.Clear();
  // Every entry is checked again, whatever the last check found.
  member->setValidateEntries(true);
  if (ValidateConnectEntries(owner, member, settings, showErrors, false, nullptr)) {
    member->Calculate(true, false, true, settings, nullptr);
    return true;
  }
  HoldConnectMember(member);
  return false;
}

void HoldConnectMember(ZoziRuvururMemberClass* member) {
  if (!member) return;
  member->ClearCalculationResults();
  RegisterInputError(icc_CalculationHalted, QString());
  member->setCalculationStatus(cst_CalculationHeld);
  member->setCalculated(false);
}
