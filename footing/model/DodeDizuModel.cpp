/*
 * Keeps a job's footings in the base model's member list and adds a soil list that the model owns.
 * Saving writes the soils ahead of the base's objects, and reading hands each child to
 * RestoreObject, which sorts soil data from the rest. After loading, one fix-up adds default
 * schedules, renumbers members and soils and runs FixUp, with modifySelf off throughout. Two calls
 * tie footings to the beam/column model: one sets dependent designs to be calculated again, the
 * other re-reads their actions. Member, load group and load indexes count from 1.
 */
#include "DodeDizuModel.h"

#include <QFileInfo>

#include "DodeDizuCommonDataCollection.h"
#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberLoad.h"
#include "VeskCompModel.h"
#include "DodeDizuSoilStrataData.h"
#include "DodeDizuStore.h"
#include "DodeDizuSystemData.h"
#include "VeskFileUtils.h"
#include "VeskJobFiles.h"
#include "VeskMemberSchedule.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "VeskReportSelection.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(DodeDizuModelClass, VeskCommonModelClass)

DodeDizuModelClass::DodeDizuModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  SetModelName(QStringLiteral("Foot"));
  p_SoilStrataData = std::make_unique<DodeDizuSoilStrataDataClass>(this);
}

DodeDizuModelClass::~DodeDizuModelClass() = default;

void DodeDizuModelClass::CreateLists() {
  VeskCommonModelClass::CreateLists();
  // Replaces the soil list and destroys the one before it, so a pointer taken from
  // soilStrataData() before this call must not be used after it.
  p_SoilStrataData = std::make_unique<DodeDizuSoilStrataDataClass>(this);
}

void DodeDizuModelClass::setMarkDesignMethod(DesignMethodTypeSet value) {
  // Setting the value it already has returns here, so the model is not marked as modified.
  if (footModelData.MarkDesignMethod == value) return;
  footModelData.MarkDesignMethod = value;
  SetModified();
}

double DodeDizuModelClass::volumeOfConcrete() const {
  double total = 0;
  for (const auto& m : memberList())
    if (const auto* footing = dynamic_cast<const DodeDizuMemberClass*>(m.get())) total += footing->volumeOfConcrete();
  return total;
}

DodeDizuCommonDataCollectionClass* DodeDizuModelClass::commonDataCollection() const {
  return dynamic_cast<DodeDizuCommonDataCollectionClass*>(VeskCommonModelClass::commonDataCollection());
}

DodeDizuCommonModelCollectionClass* DodeDizuModelClass::commonModelCollection() const {
  return dynamic_cast<DodeDizuCommonModelCollectionClass*>(VeskCommonModelClass::commonModelCollection());
}

// A member of another type comes back as null, which is why the loops below test the result before
// using it.
DodeDizuMemberClass* DodeDizuModelClass::GetFootMember(int i) const {
  return dynamic_cast<DodeDizuMemberClass*>(GetMember(i));
}

void DodeDizuModelClass::CreateVeskModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                         VeskProgressClass* progress, const QString& fileName,
                                         const QString& dataFolder, const QString& databaseFolder) {
  VeskCommonModelClass::CreateVeskModel(parent, settings, progress, fileName, dataFolder, databaseFolder);
  p_SoilStrataData->CreateDefaultData();
}

void DodeDizuModelClass::CreateDefaultSchedules(VeskSystemDataClass* settings) {
  // One schedule of any name is enough to stop here, so a second call adds no duplicates.
  if (numberOfMemberSchedules() > 0) return;
  // The old state is saved and put back rather than simply set to true, because FixUpAfterLoading
  // calls this with modifySelf already off and needs it to stay off.
  const bool was = modifySelf();
  setModifySelf(false);
  CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
  VeskMemberScheduleClass* schedule = CreateAndAddMemberSchedule();
  schedule->setName(QStringLiteral("SCHEDULE"));
  // Without settings, or without footing settings in them, the schedule is still added but keeps
  // the view it was created with.
  if (const DodeDizuSystemDataClass* foot = settings ? settings->footSystemData() : nullptr)
    schedule->SetDefaultViewData(foot->footScheduleViewData());
  setModifySelf(was);
}

void DodeDizuModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                               VeskSystemDataClass* settings, VeskProgressClass* progress) {
  LoadModuleCommonCollections(*this, FootModuleLibraryNames(), parent, databaseFolder, autoSave, settings, progress);
}

void DodeDizuModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                             VeskProgressClass* progress, MaterialCodeTypeSet code) {
  LoadModuleModelCollection(*this, FootModuleLibraryNames(), parent, databaseFolder, progress, code);
}

QStringList DodeDizuModelClass::JobReadFiles() const {
  QStringList files = VeskCommonModelClass::JobReadFiles();
  for (int i = 1; i <= numberOfMembers(); ++i) {
    const DodeDizuMemberClass* f = GetFootMember(i);
    if (!f) continue;
    // A name of blanks alone counts as no file, so no bare folder path gets into the list.
    if (!f->crossSectionName().trimmed().isEmpty()) files << f->crossSectionFile();
    if (!f->memberBitmap().trimmed().isEmpty()) files << f->memberBitmap();
  }
  return files;
}

void DodeDizuModelClass::FindMovedJobReadFiles(const QString& jobFolder) {
  VeskCommonModelClass::FindMovedJobReadFiles(jobFolder);
  for (int i = 1; i <= numberOfMembers(); ++i) {
    DodeDizuMemberClass* f = GetFootMember(i);
    if (!f) continue;
    if (!f->crossSectionName().trimmed().isEmpty())
      if (const QString moved = MovedJobReadFile(f->crossSectionFile(), jobFolder); !moved.isEmpty()) {
        // The footing stores folder and file name apart, so the found path is split again:
        // "D:/Job/a.dxf" gives the folder "D:/Job" with its separator and the name "a.dxf". When
        // nothing was found the stored path stays as it was.
        const QFileInfo at(moved);
        f->setCrossSectionPath(FolderWithSeparator(at.absolutePath()));
        f->setCrossSectionName(at.fileName());
      }
    if (const QString moved = MovedJobReadFile(f->memberBitmap(), jobFolder); !moved.isEmpty()) f->setMemberBitmap(moved);
  }
}

void DodeDizuModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool,
                                           VeskSystemDataClass* settings) {
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Foot model data"), 0, 100);
  CreateDefaultSchedules(settings);
  // Reaches the override below, so the soils are numbered together with the base's components
  // before FixUp runs.
  RenumberComponents();
  FixUp();
  setModifySelf(was);
}

VeskMemberClass* DodeDizuModelClass::CreateAndAddMember(bool) {
  return AddNewMember(DodeDizuMemberClass::CreateMember(this), false);
}

void DodeDizuModelClass::SetMembersCurrentPrintToComps(ReportTypeSet reportType, bool state, TDateTime checkDate,
                                                       bool criticalOnly) {
  if (!criticalOnly) return VeskCommonModelClass::SetMembersCurrentPrintToComps(reportType, state, checkDate, false);
  for (const auto& m : memberList()) {
    // Takes members that are their own critical member and were edited at or after checkDate. The
    // others are skipped, not cleared, so they keep the print state they had.
    if (m->criticalMember() != m.get() || m->dateEdited() < checkDate) continue;
    // A member with printToComps off gets false whatever the caller asked for. The next line reads
    // the result back, so the report selections follow the member's state and not the argument.
    m->setCurrPrintToComps(m->printToComps() ? state : false);
    m->STDSelection()->SelectReportSTDSelections(reportType, m->currPrintToComps());
  }
}

void DodeDizuModelClass::FixUpFootSoil() {
  for (const auto& m : memberList())
    if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(m.get())) footing->FixUpFootSoil();
}

bool DodeDizuModelClass::FootSoilUsed(const DodeDizuSoilClass* soil) const {
  // A null soil is never reported as used, even when a footing has no soil set.
  for (const auto& m : memberList())
    if (const auto* footing = dynamic_cast<const DodeDizuMemberClass*>(m.get()))
      if (soil && footing->footSoil() == soil) return true;
  return false;
}

void DodeDizuModelClass::ResetScheduleDrawingProperties() {
  for (const auto& m : memberList())
    if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(m.get())) footing->ResetScheduleDrawingProperties();
}

DodeDizuMemberClass* DodeDizuModelClass::MemberAtDrawingLocation(double x, double y,
                                                                const VeskMemberScheduleClass* schedule,
                                                                int searchType, int pageIndex) const {
  if (searchType != 0 && searchType != 1) return nullptr;
  for (const auto& m : memberList()) {
    auto* footing = dynamic_cast<DodeDizuMemberClass*>(m.get());
    if (!footing || footing->pageIndex() != pageIndex) continue;
    const VeskMemberScheduleClass* own = footing->memberSchedule();
    // Schedules are compared by pointer, so a null argument matches footings that have none. A
    // footing whose own schedule is "ALL SCHEDULES" passes for whichever schedule is asked for.
    if (own != schedule && !(own && own->name() == QStringLiteral("ALL SCHEDULES"))) continue;
    const QRectF r = searchType == 0 ? footing->pictRect() : footing->descRect();
    // A point on the rectangle's edge counts as inside, and a rectangle without width or height
    // holds no point, so a footing with an empty rectangle is not found.
    if (r.contains(x, y)) return footing;
  }
  return nullptr;
}

void DodeDizuModelClass::RenumberComponents() {
  VeskCommonModelClass::RenumberComponents();
  p_SoilStrataData->RenumberComponents();
}

VESK_LEVEL_SNAPSHOT(DodeDizuModelClass, VeskCommonModelClass, footModelData)

void DodeDizuModelClass::SaveItObjects(VeskMemoryStream& stream) {
  // The soils go first, so on reading back they come out of the stream before anything the base
  // wrote. Changing this order changes the stream's layout.
  p_SoilStrataData->SaveIt(stream);
  VeskCommonModelClass::SaveItObjects(stream);
}

VESK_LEVEL_XML_FIELDS(DodeDizuModelClass, VeskCommonModelClass, footModelData, DodeDizuModelSaveDataType)

void DodeDizuModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_SoilStrataData->SaveToXML(writer);
  VeskCommonModelClass::SaveXMLObjects(writer, progress);
}

void DodeDizuModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The soil list read from the file replaces the one built by the constructor. It gets this model
  // as parent while child still holds it.
  if (child->IsA(DodeDizuSoilStrataDataClass::StaticClassInfo())) {
    child->setParent(this);
    p_SoilStrataData = TakeAs<DodeDizuSoilStrataDataClass>(child);
    return;
  }
  // Files before 3007 kept the soils, and the first soil's rows, directly
  // under the model.
  if (child->IsA(DodeDizuSoilClass::StaticClassInfo()) ||
      (child->IsA(DodeDizuBearingPressureClass::StaticClassInfo()) && p_SoilStrataData->numberOfSoils() > 0)) {
    // The soil list sorts out where the object belongs. A bearing pressure row comes here only
    // when a soil exists to take it; otherwise it goes on to the base.
    p_SoilStrataData->RestoreObject(std::move(child));
    return;
  }
  VeskCommonModelClass::RestoreObject(std::move(child));
}

void DodeDizuModelClass::UnsetDesignsTakenFromModule(const VeskCommonBaseModelClass& source, const QStringList& marks) {
  // Marks of another kind of module could share a name with a beam or column, so any other source
  // leaves the footings alone.
  if (!dynamic_cast<const VeskCompModelClass*>(&source)) return;
  for (int i = 1; i <= numberOfMembers(); ++i) {
    auto* footing = dynamic_cast<DodeDizuMemberClass*>(GetMember(i));
    // A footing that is not calculated has no design to unset, so its loads are not searched.
    if (!footing || !footing->calculated()) continue;
    // One matching load is enough, and the flag ends both loops at the first hit. Case is ignored:
    // a load from mark "b1" matches "B1" in the list.
    bool reads = false;
    for (int k = 1; k <= footing->numberOfLoadCollections() && !reads; ++k) {
      const DodeDizuLoadCollectionClass* set = footing->GetLoadCollection(k);
      for (int j = 1; j <= set->numberOfMemberLoads() && !reads; ++j)
        reads = marks.contains(set->GetMemberLoad(j)->markName(), Qt::CaseInsensitive);
    }
    if (reads) footing->SetToCalculate();
  }
}

void DodeDizuModelClass::UpdateReactionData(const VeskCompModelClass* compModel) {
  const bool was = modifySelf();
  setModifySelf(false);
  for (int i = 1; i <= numberOfMembers(); ++i)
    if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(GetMember(i))) footing->UpdateReactionData(compModel);
  setModifySelf(was);
}
