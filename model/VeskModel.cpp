#include "VeskModel.h"

#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadModel.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskModelClass, VeskBaseModelClass)

namespace {

const VeskClassInfo* RevisionClass() {
  return VeskObjectClass::GetClassReferenceByName(QStringLiteral("VeskRevisionClass"));
}

bool IsClassNamed(const VeskObjectClass* object, const char* name) {
  return VeskObjectClass::IsA(object, VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name)));
}

}  // namespace

VeskModelClass::VeskModelClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {
  p_ModelSystemData = std::make_unique<VeskModelSystemDataClass>(this);
}

VeskModelClass::~VeskModelClass() = default;

void VeskModelClass::setModuleModel(VeskJobModuleSet module, std::unique_ptr<VeskBaseModelClass> model) {
  auto& slot = p_Modules[size_t(module)];
  if (model) model->setParent(this);
  if (p_CurrentModel && p_CurrentModel == slot.get()) p_CurrentModel = model.get();
  slot = std::move(model);
}

void VeskModelClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_Revisions.Clear();
}

// ---- revisions ----

VeskObjectClass* VeskModelClass::CreateAndAddRevision() {
  const VeskClassInfo* info = RevisionClass();
  if (!info) return nullptr;
  VeskObjectClass* revision = p_Revisions.Add(CreateInstance(*info, this));
  revision->setNumber(p_Revisions.count());
  SetModified();
  return revision;
}

void VeskModelClass::RemoveRevision(VeskObjectClass* revision) {
  if (p_Revisions.Remove(revision)) SetModified();
}

VeskObjectClass* VeskModelClass::GetRevisionByName(const QString& name) const {
  for (const auto& r : p_Revisions)
    if (r->name() == name) return r.get();
  return nullptr;
}

bool VeskModelClass::RevisionNameAlreadyExists(const QString& name, const VeskObjectClass* revision) const {
  for (const auto& r : p_Revisions)
    if (r.get() != revision && r->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString VeskModelClass::GetNextRevisionName(const QString& base) const {
  for (int n = 1;; ++n) {
    const QString candidate = base + QLatin1Char('_') + QString::number(n);
    if (!RevisionNameAlreadyExists(candidate, nullptr)) return candidate;
  }
}

void VeskModelClass::SortRevisions(int index) {
  if (index == 0)
    p_Revisions.Sort([](const VeskObjectClass* a, const VeskObjectClass* b) {
      return CompareNaturalText(b->name(), a->name());
    });
  else if (index == 1)
    p_Revisions.Sort([](const VeskObjectClass* a, const VeskObjectClass* b) {
      return CompareNaturalText(a->name(), b->name());
    });
}

void VeskModelClass::SaveItUndoRedoRevisions(VeskMemoryStream& stream) {
  RenumberComponents();
  for (const auto& r : p_Revisions) r->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskModelClass::RestoreItUndoRedoRevisions(VeskMemoryStream& stream) {
  p_Revisions.Clear();
  RestoreItUndoRedoItems(stream);
  RenumberComponents();
  FixUp();
}

// ---- libraries ----

void VeskModelClass::LoadJobLibraries(const QString& dataBaseFolder, bool /*autoSave*/,
                                      VeskSystemDataClass* /*settings*/, VeskProgressClass* /*progress*/) {
  p_Libraries.Load(dataBaseFolder, p_ModelSystemData->materialCodeType());
}

// ---- files ----

void VeskModelClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  VeskBaseModelClass::SaveToFile(fileName + Extension(), progress);
}

void VeskModelClass::SaveToFileAll(const QString& fileName, VeskProgressClass* progress) {
  for (VeskJobModuleSet module : JobModuleSaveOrder) {
    VeskBaseModelClass* model = moduleModel(module);
    if (model && model->modified())
      model->SaveToFile(fileName + QString::fromLatin1(JobModuleInfo(module).extension), progress);
  }
}

void VeskModelClass::RestoreModels(bool allModels, const QString& dataBaseFolder, VeskSystemDataClass* settings,
                                   VeskProgressClass* progress, const QString& jobName, const QString& backupFolder) {
  bool unpacked = false;
  if (backupFolder.contains(QStringLiteral("(backup"), Qt::CaseInsensitive) &&
      QFileInfo(JobFilePath(backupFolder, jobName) + QStringLiteral(".zip")).isFile())
    unpacked = ExtractJobArchive(backupFolder, jobName);
  for (VeskJobModuleSet module : JobModuleRestoreOrder) {
    const VeskJobModuleInfo& info = JobModuleInfo(module);
    VeskBaseModelClass* old = moduleModel(module);
    if (!allModels && (!old || old != p_CurrentModel)) continue;
    if (!QFileInfo(JobFilePath(backupFolder, jobName) + QString::fromLatin1(info.extension)).isFile()) continue;
    std::unique_ptr<VeskBaseModelClass> model =
        info.loader(this, dataBaseFolder, backupFolder, settings, progress, jobName);
    FixUpModuleModelAfterLoading(model.get(), dataBaseFolder, progress, false, settings);
    model->SetModified();  // the next save writes it
    setModuleModel(module, std::move(model));
    if (module == jm_Comp) {
      // The load module's loads go into the beam/column members again.
      if (const auto after = JobModuleInfo(jm_Comp).afterLoading) after(this, settings);
    }
  }
  if (unpacked) PackJobArchive(backupFolder, jobName, false, true);
}

void VeskModelClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& r : p_Revisions) r->SaveIt(stream);
  p_ModelSystemData->SaveIt(stream);
  if (p_ReportSummary) p_ReportSummary->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, modelData);
}

void VeskModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, modelData, "VeskModelClass");
}

void VeskModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_ModelSystemData->SaveToXML(writer);
  StartProgress(progress, QStringLiteral("Saving revisions data"), 0, p_Revisions.count());
  int position = 0;
  for (const auto& r : p_Revisions) {
    r->SaveToXML(writer);
    SetProgressPosition(progress, ++position);
  }
  if (p_ReportSummary) p_ReportSummary->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  child->setParent(this);
  if (&child->ClassInfo() == &VeskModelSystemDataClass::StaticClassInfo()) {
    p_ModelSystemData.reset(static_cast<VeskModelSystemDataClass*>(child.release()));
  } else if (VeskObjectClass::IsA(child.get(), RevisionClass())) {
    p_Revisions.Add(std::move(child));
  } else if (IsClassNamed(child.get(), "VeskReportSummaryClass")) {
    p_ReportSummary = std::move(child);
  }
  // The libraries of a snapshot or file are dropped: loading takes them from
  // the database folder.
}

void VeskModelClass::RenumberComponents() {
  int n = 0;
  for (const auto& r : p_Revisions) r->setNumber(++n);
  p_ModelSystemData->RenumberComponents();
  if (p_ReportSummary) p_ReportSummary->RenumberComponents();
}

void VeskModelClass::FixUp() {
  VeskBaseModelClass::FixUp();
  p_ModelSystemData->FixUp();
  for (const auto& r : p_Revisions) r->FixUp();
  if (p_ReportSummary) p_ReportSummary->FixUp();
}

void VeskModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskModelClass*>(target);
  if (!t || t == this) return;
  for (const auto& r : p_Revisions)
    if (VeskObjectClass* copy = t->CreateAndAddRevision()) r->PastePropertiesTo(copy, true);
  p_ModelSystemData->PastePropertiesTo(t->p_ModelSystemData.get(), true);
  t->p_Libraries = p_Libraries;
  if (p_ReportSummary) t->p_ReportSummary = p_ReportSummary->Duplicate(t);
}

void VeskModelClass::SetToRedraw() {
  if (!modifySelf()) return;
  setModifySelf(false);
  for (const auto& m : p_Modules)
    if (m) m->SetToRedraw();
  setModifySelf(true);
}

void VeskModelClass::SetSelectedState(bool state) {
  VeskBaseModelClass::SetSelectedState(state);
  if (VeskBaseModelClass* bracing = bracingModel()) bracing->SetSelectedState(state);
}

// ---- loading ----

std::unique_ptr<VeskModelClass> LoadJobModel(bool useWorkingFolder, const QString& dataBaseFolder,
                                             const QString& workingFolder, VeskSystemDataClass* settings,
                                             VeskJobClass* job, VeskProgressClass* progress, const QString& jobName,
                                             const QString& jobFolder) {
  auto model = std::make_unique<VeskModelClass>(nullptr);
  const QString base = JobFilePath(jobFolder, jobName);
  const QString fileName = base + VeskModelClass::Extension();
  if (QFileInfo::exists(fileName)) {
    StartProgress(progress, QStringLiteral("Loading Model data"), 0, 100);
    std::unique_ptr<VeskReadObjectClass> reader;
    try {
      reader = LoadModelFile(fileName, &VeskMakeReader<VeskReadModelClass>, nullptr, progress);
    } catch (const EWrongVersionNumberException&) {
      ShowFileErrorMessage(fileName, fmk_JobFileNewerVersion);
      throw;
    }
    // The file exists: a default model in its place would be written over it.
    if (!reader) throw EJobFileReadError(fileName, QStringLiteral("The file cannot be opened."));
    auto top = reader->TakeTopObject();
    if (!top || !top->IsA(VeskModelClass::StaticClassInfo()))
      throw EJobFileReadError(fileName, QStringLiteral("The file holds no job model."));
    model.reset(static_cast<VeskModelClass*>(top.release()));
    model->setName(jobName);
    model->ReSetModified();
  }
  model->SetDataPaths(dataBaseFolder, jobFolder, jobName);
  model->LoadJobLibraries(dataBaseFolder, true, settings, progress);

  if (!base.trimmed().isEmpty() && model->versionNumber() < 3049) {
    if (job) job->UpdateDataVer50(model.get());
    if (!IsFolderReadOnly(jobFolder)) {
      try {
        model->SaveToFile(base, progress);
      } catch (const EVeskException& e) {
        ShowErrorMessage(e.message());
      }
    }
  }

  for (const VeskJobModuleInfo& info : JobModuleTable()) {
    const QString extension = QString::fromLatin1(info.extension);
    const QString folder = useWorkingFolder && QFileInfo(JobFilePath(workingFolder, jobName) + extension).isFile()
                               ? workingFolder
                               : jobFolder;
    model->setModuleModel(info.module, info.loader(model.get(), dataBaseFolder, folder, settings, progress, jobName));
    FixUpModuleModelAfterLoading(model->moduleModel(info.module), dataBaseFolder, progress, true, settings);
  }
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (info.afterLoading) info.afterLoading(model.get(), settings);

  model->RenumberComponents();
  model->FixUp();
  model->ReSetModified();
  if (settings) model->setCurrentUserName(settings->companyName());
  return model;
}

std::unique_ptr<VeskModelClass> CreateModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                            VeskProgressClass* progress, const QString& jobName,
                                            const QString& jobFolder, const QString& dataBaseFolder) {
  auto model = std::make_unique<VeskModelClass>(parent);
  if (settings) model->modelSystemData()->UpdateDefaultData(*settings);
  model->LoadJobLibraries(dataBaseFolder, true, settings, progress);
  for (VeskJobModuleSet module : JobModuleSaveOrder)
    model->setModuleModel(module, JobModuleInfo(module).creator(model.get(), settings, progress, jobName, jobFolder,
                                                                dataBaseFolder));
  return model;
}
