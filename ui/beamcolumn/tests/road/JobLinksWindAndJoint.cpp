/*
 * Builds a wind mark and a joint inside an open job and turns what they yield into plain strings
 * that can be compared between runs. The functions hold no state of their own: what passes between
 * them lives in the job's models, where K1 is looked up again by its name. AddJointK1 therefore
 * has to run before the other K1 functions, and MakeJointK1Designable before a design by
 * JointK1DesignActions. Beam/column results arrive through a reader made afresh from the job's
 * beam/column model in each K1 function, so changes to the marks show at the next call.
 */
#include "JobLinksWindAndJoint.h"

#include <memory>

#include "JointSteelDataFromComp.h"
#include "LiveLoad.h"
#include "../../../../wind/tests/calculation/WindCalculationTestSupport.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskCompMemberReads.h"
#include "ValidateConnectEntries.h"
#include "VeskModel.h"
#include "VeskInputCheck.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace job_links_test {

// The load mark must already exist under the given name, or nothing is added. An empty result does
// not mean an unchanged job: when the calculation or the load list fails, W1 stays in the wind
// model while the load mark gets no loads.
QStringList AddWindToLoadMark(VeskModelClass& job, VeskSystemDataClass* settings, const QString& loadMark) {
  auto* wind = dynamic_cast<ViviDaviModelClass*>(job.windModel());
  auto* loads = dynamic_cast<VeskLoadModelClass*>(job.loadModel());
  auto* target = loads ? dynamic_cast<VeskLoadMemberClass*>(loads->GetMemberByMarkName(loadMark)) : nullptr;
  if (!wind || !target) return {};
  auto* w1 = static_cast<ViviDaviMemberClass*>(wind->CreateAndAddMember(false));
  w1->setMarkName(QStringLiteral("W1"));
  wind_test::SetHandExampleData(*w1);
  w1->Calculate(true, true, false, settings, nullptr);
  if (!w1->calculatedOkAll()) return {};
  const bool onlyA[4] = {true, false, false, false};
  LiveLoadListClass list;
  if (!w1->CalculateWindLoads(bat_WallA, wft_LSStrength, WindPressureUse::Structure, spt_Uniform, 0, onlyA, false,
                              false, settings, list, nullptr))
    return {};
  QStringList texts;
  for (int i = 1; i <= list.count(); ++i) {
    // The list is local and ends with this function, so its properties are pasted into a live load
    // created by the target mark. A magnitude of 0.5 at location 2 is reported as "0.5@2"; with an
    // empty location the text ends in "@".
    list.GetItem(i)->PastePropertiesTo(target->CreateAndAddLiveLoad(), true);
    texts << list.GetItem(i)->magnitude() + QLatin1Char('@') + list.GetItem(i)->location();
  }
  wind->SetModified();
  loads->SetModified();
  return texts;
}

// True means that K1 and its links were made, not that C1 and R1 were found: the links hold mark
// names, and a missing mark shows later in JointK1Lines as "found 0".
bool AddJointK1(VeskModelClass& job) {
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job.connectModel());
  if (!connect) return false;
  auto* k1 = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  k1->setMarkName(QStringLiteral("K1"));
  ZoziRuvururJointClass* joint = k1->CreateAndAddConnectJoint();
  joint->setName(k1->GetNextConnectJointName(QStringLiteral("Connection joint")));
  joint->setJointType(jt_Flange);
  JointSteelDataFromCompClass* links = k1->CreateAndAddDataFromComp();
  if (!links || !links->columnSteelData() || !links->GetRafterSteelData(1)) return false;
  links->columnSteelData()->setMarkName(QStringLiteral("C1"));
  links->columnSteelData()->setSpanNumber(1);
  links->columnSteelData()->setReactionNumber(1);
  links->GetRafterSteelData(1)->setMarkName(QStringLiteral("R1"));
  links->GetRafterSteelData(1)->setSpanNumber(1);
  links->GetRafterSteelData(1)->setReactionNumber(2);
  // Read from the marks as the links dialog's OK reads them.
  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(job.compModel());
  k1->UpdateMaterialData(reads.get());
  connect->SetModified();
  return true;
}

bool MakeJointK1Designable(VeskModelClass& job, VeskSystemDataClass* settings) {
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job.connectModel());
  auto* k1 = connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QStringLiteral("K1"))) : nullptr;
  // Exactly one joint and one set of links are required, because the steps below work on number 1
  // of each.
  if (!k1 || k1->numberOfConnectJoints() != 1 || k1->numberOfDataFromComp() != 1) return false;
  k1->UpdateDefaultMaterialData(settings);
  k1->FixUp();
  ZoziRuvururJointClass* joint = k1->GetConnectJoint(1);
  k1->UpdateJointSteelDataFromComp(joint);
  joint->UpdateDefaultMaterialData(settings);
  joint->FixUp();
  FitNewConnectJoint(k1, joint, settings);
  JointSteelDataFromCompClass* links = k1->GetDataFromComp(1);
  // Both flags are set before the marks are read below, so that this read already sees them.
  links->columnSteelData()->setApplyMaterial(true);
  links->GetRafterSteelData(1)->setApplyMaterial(true);
  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(job.compModel());
  k1->UpdateMaterialData(reads.get());
  // This marks K1 for calculation without running it; JointK1DesignActions does the design.
  k1->SetToCalculate();
  connect->SetModified();
  return true;
}

QStringList JointK1Lines(VeskModelClass& job) {
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job.connectModel());
  auto* k1 = connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QStringLiteral("K1"))) : nullptr;
  // A line of text instead of an empty list, so that a failed comparison names the cause.
  if (!k1 || k1->numberOfDataFromComp() < 1) return {QStringLiteral("K1 missing")};
  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(job.compModel());
  connect->UpdateMaterialData(reads.get());
  const JointSteelDataFromCompClass* links = k1->GetDataFromComp(1);
  QStringList lines;
  // The braced list needs one element type, hence the casts to the shared base. The column's line
  // comes first, then the rafter's.
  for (const SteelDataFromCompClass* link : {static_cast<const SteelDataFromCompClass*>(links->columnSteelData()),
                                             static_cast<const SteelDataFromCompClass*>(links->GetRafterSteelData(1))}) {
    // The flags print as 1 or 0. Each reaction follows as name=axial/shear with four decimals, so
    // differences below that precision do not show here.
    QString line = QStringLiteral("K1 ") + link->markName() + QLatin1Char(' ') + link->steelSize() +
                   QStringLiteral(" found ") + QString::number(!link->markNotFound()) + QStringLiteral(" calculated ") +
                   QString::number(link->compCalculated());
    for (int i = 1; i <= link->numberOfReactioData(); ++i)
      line += QLatin1Char(' ') + link->GetReactioData(i)->name() + QLatin1Char('=') +
              QString::number(link->GetReactioData(i)->axial(), 'f', 4) + QLatin1Char('/') +
              QString::number(link->GetReactioData(i)->shearX(), 'f', 4);
    lines << line;
  }
  return lines;
}

QStringList JointK1DesignActions(VeskModelClass& job, VeskSystemDataClass* settings) {
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job.connectModel());
  auto* k1 = connect ? dynamic_cast<ZoziRuvururMemberClass*>(connect->GetMemberByMarkName(QStringLiteral("K1"))) : nullptr;
  if (!k1) return {QStringLiteral("K1 missing")};
  const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(job.compModel());
  connect->UpdateMaterialData(reads.get());
  // Messages left by earlier work are cleared before the design, and those of the design itself at
  // the end, so neither carries over to the next step.
  ClearInputErrors();
  k1->SetToCalculate();
  k1->Calculate(true, true, false, settings, nullptr);
  // Seventeen significant digits tell apart doubles of different value: 0.1 prints as
  // 0.10000000000000001.
  const auto n = [](double v) { return QString::number(v, 'g', 17); };
  // The state line is written whether or not the design succeeded, so a failure shows as
  // "calculated 0" with its status.
  QStringList lines{QStringLiteral("K1 calculated %1 status %2").arg(k1->calculated()).arg(int(k1->calculationStatus()))};
  for (int j = 1; j <= k1->numberOfConnectJoints(); ++j) {
    const ZoziRuvururCalculationDataClass* data = k1->GetConnectJoint(j)->calculationData();
    // A joint without calculation data adds no lines, but the others keep their own numbers.
    if (!data) continue;
    const auto min = [](bool is) { return is ? QStringLiteral(" min") : QString(); };
    for (int i = 1; i <= data->numberOfData(); ++i) {
      const ZoziRuvururCalculationRecordSaveDataType r = data->GetData(i)->recordData;
      lines << QStringLiteral("joint %1 reaction %2 N ").arg(j).arg(i) + n(r.DesignAxial) + min(r.IsMinAxial) +
                   QStringLiteral(" V ") + n(r.DesignShear) + min(r.IsMinShear) + QStringLiteral(" M ") +
                   n(r.DesignMoment) + min(r.IsMinMoment);
    }
    lines << QStringLiteral("joint %1 ratio ").arg(j) + n(data->maximumStressRatio());
  }
  ClearInputErrors();
  return lines;
}

}  // namespace job_links_test
