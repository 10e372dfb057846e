#include "ValidateConnectEntries.h"

#include "ConnectCheckContext.h"
#include "ConnectCapPlateChecks.h"
#include "ConnectCleatChecks.h"
#include "ConnectEndPlateChecks.h"
#include "ConnectHaunchChecks.h"
#include "ConnectMemberChecks.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"
#include "VeskStream.h"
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
  // A joint refused here still shows its edge distances as a reopened one.
  if (run.ok())
    joint->CalculateGeometry(connect);
  else
    joint->DeriveGeometry(connect);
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

bool ValidateOnce(ConnectCheckRun& run, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData) {
  InputValidationCodes.Clear();
  member->setValidToDraw3D(false);
  const int n = member->numberOfConnectJoints();
  for (int i = 1; i <= n; ++i) member->GetConnectJoint(i)->setValidToDraw(false);

  const ZoziRuvururSystemDataClass* connect = systemData ? systemData->connectSystemData() : nullptr;
  ValidateConnectMember(run, member);
  for (int i = 1; i <= n && run.ok(); ++i) {
    ZoziRuvururJointClass* joint = member->GetConnectJoint(i);
    run.setJoint(i);
    ValidateJoint(run, member, joint, connect);
    if (!run.ok()) {
      if (member->currentConnectJoint() != joint) member->setRefreshJointData(true);
      member->setCurrentConnectJoint(joint);
    }
  }
  run.setJoint(0);
  if (run.ok() && !member->ValidateOverlapping(run.owner(), run.dimmer(), run.showErrors(), QString())) run.Fail();
  if (!run.ok()) AddParentValidationCodes(InputValidationCodes);
  member->setValidToDraw3D(run.ok());
  // What Auto fix wrote is checked afresh before any design takes it.
  member->setValidateEntries(!run.ok() || run.autoFix());
  return run.ok();
}

QByteArray SnapshotOf(ZoziRuvururMemberClass* member) {
  VeskMemoryStream stream;
  member->SaveIt(stream);
  return stream.data();
}

// The member's entries as they were, as Undo reads them back.
void PutBack(ZoziRuvururMemberClass* member, const QByteArray& bytes) {
  VeskMemoryStream stream(bytes);
  member->RestoreItUndoRedo(stream);
  member->DoAfterRestoreItUndoRedo();
  member->SetToRedraw();
}

void AddOnce(QStringList& lines, const QString& line) {
  if (!lines.contains(line)) lines.append(line);
}

// Auto fix, one correction at a time. A correction is kept only when
// validation takes it: when a check then fails that passed before it (or
// its own check still fails), the entries are put back as the user had
// them and the line says what the correction would have broken.
void AutoFixEntries(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                    QStringList& lines) {
  // Each step corrects one entry for good; a joint has fewer than this.
  constexpr int kMostCorrections = 64;
  for (int step = 0; step < kMostCorrections; ++step) {
    const QByteArray before = SnapshotOf(member);
    QStringList stepLines;
    ConnectCheckRun fix(owner, systemData, false, true, &stepLines);
    fix.StopAfterCorrection();
    ValidateOnce(fix, member, systemData);
    if (!fix.stopped()) {
      // Passed, or failed on a check it has no correction for or whose
      // correction its own check refused: that correction does not stay.
      if (!fix.ok() && fix.triedCorrection()) PutBack(member, before);
      for (const QString& line : stepLines) AddOnce(lines, line);
      return;
    }
    ConnectCheckRun probe(owner, systemData, false, false, nullptr);
    if (!ValidateOnce(probe, member, systemData) &&
        (probe.failedAt() == fix.failedAt() || fix.Passed(probe.failedAt()))) {
      PutBack(member, before);
      QString would = stepLines.value(0);
      would.replace(QStringLiteral(" has been changed to "), QStringLiteral(" would be changed to "));
      AddOnce(lines, ConnectNotChangedLine(fix.corrected()) + QStringLiteral(" Auto fix: ") + would +
                         QStringLiteral(" But then: ") + probe.failure().simplified() +
                         QStringLiteral(" Change the entries as the messages say."));
      return;
    }
    for (const QString& line : stepLines) AddOnce(lines, line);
  }
}

}  // namespace

bool ValidateConnectEntries(QObject* owner, ZoziRuvururMemberClass* member, const VeskSystemDataClass* systemData,
                            bool showErrors, bool autoFix, QStringList* messages) {
  if (!member || !member->validateEntries()) return true;
  QStringList own;
  if (autoFix) AutoFixEntries(owner, member, systemData, messages ? *messages : own);
  // What Auto fix left is checked as Design checks it.
  ConnectCheckRun run(owner, systemData, showErrors, false, nullptr);
  const bool ok = ValidateOnce(run, member, systemData);
  if (autoFix) member->setValidateEntries(true);
  return ok;
}

bool DesignConnectMember(QObject* owner, ZoziRuvururMemberClass* member, VeskSystemDataClass* settings,
                         bool showErrors) {
  if (!member) return false;
  ClearInputErrors();
  InputValidationCodes.Clear();
  // Every entry is checked again, whatever the last check found.
  member->setValidateEntries(true);
  bool valid = false;
  QString reason;
  {
    // What refuses the entries is the member's reason, told or not.
    VeskKeptMessages noted(showErrors);
    valid = ValidateConnectEntries(owner, member, settings, true, false, nullptr);
    reason = noted.first();
  }
  if (valid) {
    member->Calculate(true, false, true, settings, nullptr);
    return true;
  }
  HoldConnectMember(member);
  member->setNotDesignedReason(reason);
  return false;
}

void HoldConnectMember(ZoziRuvururMemberClass* member) {
  if (!member) return;
  member->setNotDesignedReason({});
  member->ClearCalculationResults();
  RegisterInputError(icc_CalculationHalted, QString());
  member->setCalculationStatus(cst_CalculationHeld);
  member->setCalculated(false);
}
