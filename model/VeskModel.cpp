/*
 * Ties a job together: one model for each module, the revisions, the job's settings, and the
 * material, bolt and weld libraries the modules link to by name. Opening a job reads the job file,
 * then the libraries, then the module files, and last makes the links between modules. Replacing a
 * library follows a fixed pattern: the modules store the names, the library is exchanged, the
 * modules link again. Module slots may be empty, so the methods that pass a call on to the modules
 * test each one. Modules and libraries are not part of the job file.
 */
#include "VeskModel.h"

#include <QDir>
#include <QFileInfo>

#include "VeskCommonModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskReadModel.h"
#include "VeskReportSummaryInterface.h"
#include "VeskSystemData.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskModelClass, VeskBaseModelClass)

namespace {

bool IsClassNamed(const VeskObjectClass* object, const char* name) {
  return VeskObjectClass::IsA(object, VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name)));
}

// An object of a class of a library built on this one, when it is registered.
std::unique_ptr<VeskObjectClass> CreateRegistered(const char* name, VeskObjectClass* parent) {
  const VeskClassInfo* info = VeskObjectClass::GetClassReferenceByName(QString::fromLatin1(name));
  // Gives null for a name that is not registered, so a job model can be built without that
  // library. For this reason p_ReportSummary is tested before each use.
  return info ? VeskObjectClass::CreateInstance(*info, parent) : nullptr;
}

// Any kind other than jsl_Bolt takes the weld class, so a further library kind needs a branch of
// its own here.
std::unique_ptr<VeskBaseModelClass> CreateEmptySharedLibrary(VeskJobSharedLibrarySet kind) {
  auto object = CreateRegistered(kind == jsl_Bolt ? "VeskBoltCollectionClass" : "VeskWeldCollectionClass", nullptr);
  // The cast is only a test. Until it succeeds the object still belongs to "object", which deletes
  // it on the null return; ownership moves with release() on the next line.
  if (!dynamic_cast<VeskBaseModelClass*>(object.get())) return nullptr;
  return std::unique_ptr<VeskBaseModelClass>(static_cast<VeskBaseModelClass*>(object.release()));
}

}  // namespace

VeskModelClass::VeskModelClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {
  // Other methods use the system data without a null test, so it must exist from here on.
  p_ModelSystemData = std::make_unique<VeskModelSystemDataClass>(this);
  p_ReportSummary = CreateRegistered("VeskReportSummaryClass", this);
  // The shared libraries have no parent: nothing inside them reaches the job.
  for (int kind = 0; kind < JobSharedLibraryCount; ++kind)
    p_SharedLibraries[size_t(kind)] = CreateEmptySharedLibrary(VeskJobSharedLibrarySet(kind));
}

VeskModelClass::~VeskModelClass() = default;

void VeskModelClass::setModuleModel(VeskJobModuleSet module, std::unique_ptr<VeskCommonBaseModelClass> model) {
  auto& slot = p_Modules[size_t(module)];
  if (model) model->setParent(this);
  // p_CurrentModel owns nothing and must move on before the assignment below destroys the old
  // model. If the current module is replaced, the new model becomes current; if it is removed by
  // passing null, there is no current model.
  if (p_CurrentModel && p_CurrentModel == slot.get()) p_CurrentModel = model.get();
  slot = std::move(model);
}

void VeskModelClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // Just the revisions are emptied here; the module slots and the libraries are left alone.
  p_Revisions.Clear();
}

// ---- revisions ----

VeskRevisionClass* VeskModelClass::CreateAndAddRevision() {
  VeskRevisionClass* revision = p_Revisions.Add(std::make_unique<VeskRevisionClass>(this));
  // The count already includes the new revision, so the third one added gets number 3.
  revision->setNumber(p_Revisions.count());
  SetModified();
  return revision;
}

void VeskModelClass::RemoveRevision(VeskRevisionClass* revision) {
  // Asking to remove a revision that is not in the list does not mark the job as modified. The
  // numbers are not closed up here; RenumberComponents does that.
  if (p_Revisions.Remove(revision)) SetModified();
}

void VeskModelClass::SaveItUndoRedoRevisions(VeskMemoryStream& stream) {
  RenumberComponents();
  for (const auto& r : p_Revisions) r->SaveIt(stream);
  // The zero marks the end of the list. Without any revisions it is all that is written, so an
  // empty list can be restored too.
  stream.WriteInt32(0);
}

void VeskModelClass::RestoreItUndoRedoRevisions(VeskMemoryStream& stream) {
  // RestoreObject appends each revision it is given, so the present ones must go first or the job
  // would hold both sets.
  p_Revisions.Clear();
  RestoreItUndoRedoItems(stream);
  RenumberComponents();
  FixUp();
}

// ---- libraries ----

void VeskModelClass::LoadJobLibraries(const QString& dataBaseFolder, bool autoSave, VeskSystemDataClass* settings,
                                      VeskProgressClass* progress) {
  const MaterialCodeTypeSet code = p_ModelSystemData->materialCodeType();
  p_Libraries.Load(dataBaseFolder, code);
  // Without a database folder there is nothing to read, and nowhere an
  // imported library could be saved.
  if (dataBaseFolder.trimmed().isEmpty()) {
    // The names must be stored before the next assignment destroys the old collection. The modules
    // then link against an empty one, and the bolt and weld libraries stay as they are because
    // this branch returns early.
    for (const auto& m : p_Modules)
      if (m) m->StoreSaveMaterialData();
    p_MaterialCollection = std::make_unique<VeskMaterialCollectionClass>(this);
    FixUpMaterialData(progress);
    return;
  }
  LoadMaterialCollectionRecord record;
  record.UseSystemFile = true;
  record.AutoSave = autoSave;
  record.MaterialCodeType = code;
  // Without settings the record keeps its own initial values for the two cross-lam methods.
  if (settings && settings->materialSystemData()) {
    record.CrossLamPNMethodType = settings->materialSystemData()->crossLamPNMethodType();
    record.CrossLamPAMethodType = settings->materialSystemData()->crossLamPAMethodType();
  }
  QString folder = dataBaseFolder;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  // Elements link to the libraries by name: the names are kept before the
  // old libraries go, and the links re-made to the new ones.
  for (const auto& m : p_Modules)
    if (m) m->StoreSaveMaterialData();
  // The old collection is gone from here on, so nothing may follow a module's material link until
  // FixUpMaterialData has made it anew.
  p_MaterialCollection.reset();
  p_MaterialCollection = LoadMaterialCollection(this, folder, record, progress);
  // The new collection is fixed up, and its timber properties recalculated with the methods in the
  // record, before the modules link to it. They then meet finished values.
  p_MaterialCollection->FixUp();
  p_MaterialCollection->timberCollection()->RecalculateProperties(record);
  FixUpMaterialData(progress);
  LoadSharedLibraries(folder);
}

void VeskModelClass::LoadSharedLibraries(const QString& folder) {
  std::array<std::unique_ptr<VeskBaseModelClass>, JobSharedLibraryCount> loaded;
  // Both are read before either is replaced, so a failure leaves the job
  // with the libraries it had.
  for (int kind = 0; kind < JobSharedLibraryCount; ++kind)
    if (const VeskJobSharedLibraryLoader loader = JobSharedLibraryLoader(VeskJobSharedLibrarySet(kind)))
      loaded[size_t(kind)] = loader(folder);
  // Joint parts link library items by name: the names are kept before the
  // old libraries go, and the links re-made to the new ones.
  for (const auto& m : p_Modules)
    if (auto* model = dynamic_cast<VeskCommonModelClass*>(m.get())) {
      // Only VeskCommonModelClass models store bolt and weld names here. The dynamic_cast also
      // passes over empty slots, since it gives null for a null pointer.
      model->StoreSaveBoltData();
      model->StoreSaveWeldData();
    }
  // A kind without a loader, or whose loader gave nothing, keeps its present library.
  for (int kind = 0; kind < JobSharedLibraryCount; ++kind)
    if (loaded[size_t(kind)]) p_SharedLibraries[size_t(kind)] = std::move(loaded[size_t(kind)]);
  for (const auto& m : p_Modules)
    if (auto* model = dynamic_cast<VeskCommonModelClass*>(m.get())) {
      // Runs even when no library was exchanged; the stored names are then looked up in the same
      // libraries as before.
      model->FixUpBoltData();
      model->FixUpWeldData();
    }
}

void VeskModelClass::SaveSharedLibrary(VeskJobSharedLibrarySet kind, const QString& folder,
                                       VeskProgressClass* progress) {
  // The slot is typed as a base model, and the saving method belongs to a separate interface,
  // hence the dynamic_cast. An empty slot, an object without the interface or a blank folder ends
  // the call without a message.
  auto* library = dynamic_cast<IVeskJobSharedLibrary*>(p_SharedLibraries[size_t(kind)].get());
  if (!library || folder.trimmed().isEmpty()) return;
  QString target = folder;
  if (!target.endsWith(QLatin1Char('/'))) target += QLatin1Char('/');
  library->SaveCollection(target, progress);
}

void VeskModelClass::SaveBoltCollection(const QString& folder, VeskProgressClass* progress) {
  SaveSharedLibrary(jsl_Bolt, folder, progress);
}

void VeskModelClass::SaveWeldCollection(const QString& folder, VeskProgressClass* progress) {
  SaveSharedLibrary(jsl_Weld, folder, progress);
}

void VeskModelClass::SaveJobLibraries(VeskProgressClass* progress) {
  // A job opened without a database folder still has a material collection, an empty one. The
  // folder test keeps that from being saved.
  if (!p_MaterialCollection || !p_Libraries.loaded() || p_Libraries.dataBaseFolder().trimmed().isEmpty()) return;
  QString folder = p_Libraries.dataBaseFolder();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  // Covers the materials alone; bolts and welds are saved through SaveSharedLibrary.
  p_MaterialCollection->SaveCollection(folder, p_Libraries.materialCode(), progress);
}

// ---- passed on to the module models ----

void VeskModelClass::ClearImages() {
  // A module that the job does not have leaves a null slot, which is why this loop and the similar
  // ones below test each pointer.
  for (const auto& m : p_Modules)
    if (m) m->ClearImages();
}

void VeskModelClass::FixUpImages() {
  for (const auto& m : p_Modules)
    if (m) m->FixUpImages();
}

void VeskModelClass::FixUpMaterialData(VeskProgressClass* progress) {
  for (const auto& m : p_Modules)
    if (m) m->FixUpMaterialData(progress);
}

void VeskModelClass::StoreLibraryLinks() {
  // Saving a module stores the names of every link it holds, however deep.
  for (const auto& m : p_Modules)
    if (m) {
      // The stream is thrown away after each module; the save is made only because it stores the
      // names. Call this before the libraries change and RelinkLibraryLinks after.
      VeskMemoryStream names;
      m->DoBeforeUndoRedo();
      m->SaveIt(names);
    }
}

void VeskModelClass::RelinkLibraryLinks() {
  // The counterpart of DoBeforeUndoRedo in StoreLibraryLinks: the modules find their links again
  // as they do after an undo.
  for (const auto& m : p_Modules)
    if (m) m->DoAfterRestoreItUndoRedo();
}

void VeskModelClass::ResetOpenGL() {
  for (const auto& m : p_Modules)
    if (m) m->ResetOpenGL();
}

void VeskModelClass::UpdateOnMaterialDataChanged(VeskProgressClass* progress) {
  // Only these three modules are told of the change; those the job lacks give null and are passed
  // over.
  for (VeskJobModuleSet module : {jm_Comp, jm_Foot, jm_Connect})
    if (VeskCommonBaseModelClass* m = moduleModel(module)) m->UpdateOnMaterialDataChanged(progress);
}

void VeskModelClass::UnsetDesignsTakenFrom(const VeskCommonBaseModelClass& source, const QStringList& marks) {
  // The source is recognised by its address and left out, so a module does not unset designs on
  // its own account.
  for (const auto& m : p_Modules)
    if (m && m.get() != &source) m->UnsetDesignsTakenFromModule(source, marks);
}

void VeskModelClass::UnsetDesignsOnChangedLibraryValues() {
  for (const auto& m : p_Modules)
    if (m) m->UnsetDesignsOnChangedLibraryValues();
}

void VeskModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& dataBaseFolder,
                                         VeskProgressClass* progress, MaterialCodeTypeSet code) {
  for (VeskJobModuleSet module : {jm_Didudi, jm_Comp, jm_Connect})
    if (VeskCommonBaseModelClass* m = moduleModel(module)) m->LoadModelCollection(parent, dataBaseFolder, progress, code);
}

// Works in three passes: read the source folder, save what it holds into the database folder, then
// read the database folder back. The last pass is needed because after the first one the
// collections in memory reflect the source, even for libraries it lacks.
void VeskModelClass::UpdateCommonCollections(VeskObjectClass* parent, const QString& sourceDataBaseFolder,
                                             VeskSystemDataClass* settings, VeskProgressClass* progress) {
  // Taken before the load from the source, which gives p_Libraries another folder. The path from
  // the settings has precedence over the one loaded last.
  const QString dataBaseFolder = FolderWithSeparator(settings ? settings->dataBaseSystemPath() : p_Libraries.dataBaseFolder());
  const QString source = FolderWithSeparator(sourceDataBaseFolder);
  // Canonical paths resolve links and "..", so two spellings of one existing folder compare equal
  // and the folder is not copied onto itself. With a blank database folder this is false as well,
  // and the job simply uses the source.
  const bool elsewhere = !dataBaseFolder.trimmed().isEmpty() &&
                         QFileInfo(dataBaseFolder).canonicalFilePath() != QFileInfo(source).canonicalFilePath();
  // Read as they are: nothing is written into the folder read from.
  LoadJobLibraries(source, !elsewhere, settings, progress);
  if (elsewhere) {
    // Each library the other folder holds becomes the database folder's
    // own; one it lacks stays as it was there.
    const MaterialCodeTypeSet code = p_Libraries.materialCode();
    // Names are joined to the folder by plain concatenation, which is why both paths were given a
    // closing separator above. A directory with a matching name does not count.
    auto holds = [&](const QString& name) { return QFileInfo(source + name).isFile(); };
    const QStringList materials = VeskJobLibrariesClass::MaterialFileNames(code);  // timber, steel, concrete
    // The three fixed indexes below rely on exactly three names.
    if (p_MaterialCollection && materials.size() == 3) {
      if (holds(materials[0])) p_MaterialCollection->timberCollection()->SaveCollection(dataBaseFolder, code, progress);
      if (holds(materials[1])) p_MaterialCollection->steelCollection()->SaveCollection(dataBaseFolder, code, progress);
      if (holds(materials[2]))
        p_MaterialCollection->concreteCollection()->SaveCollection(dataBaseFolder, code, progress);
    }
    // These write the bolts and welds read from the source, so they must come before the database
    // folder is loaded again.
    if (holds(VeskJobLibrariesClass::BoltFileName())) SaveBoltCollection(dataBaseFolder, progress);
    if (holds(VeskJobLibrariesClass::WeldFileName())) SaveWeldCollection(dataBaseFolder, progress);
    // The job's libraries are the database folder's from now on, never the
    // other folder's.
    LoadJobLibraries(dataBaseFolder, true, settings, progress);
  }
  // The modules update their own collections only after the job's libraries have settled, and they
  // get the source folder as it was passed in.
  for (VeskJobModuleSet module : JobModuleSaveOrder)
    if (VeskCommonBaseModelClass* m = moduleModel(module))
      m->UpdateCommonCollections(this, sourceDataBaseFolder, settings, progress);
  (void)parent;
  RenumberComponents();
  FixUp();
}

// ---- files ----

void VeskModelClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  // The extension is added here, so callers pass the path without it; with it the extension would
  // appear twice.
  VeskBaseModelClass::SaveToFile(fileName + Extension(), progress);
}

void VeskModelClass::SaveToFileAll(const QString& fileName, VeskProgressClass* progress) {
  for (VeskJobModuleSet module : JobModuleSaveOrder) {
    VeskCommonBaseModelClass* model = moduleModel(module);
    // Modules without changes keep the files they have. The job model's own file is not written
    // here but by SaveToFile.
    if (model && model->modified()) model->SaveToFile(fileName, progress);
  }
}

QStringList VeskModelClass::JobReadFiles() const {
  QStringList files;
  for (VeskJobModuleSet module : JobModuleReadOrder)
    if (const VeskCommonBaseModelClass* m = moduleModel(module)) files << m->JobReadFiles();
  return files;
}

// Replaces module models by those read from a backup folder, either all of them or only the
// current one. A module without a file in that folder keeps its present model.
void VeskModelClass::RestoreModels(bool allModels, const QString& dataBaseFolder, VeskSystemDataClass* settings,
                                   VeskProgressClass* progress, const QString& jobName, const QString& backupFolder) {
  bool unpacked = false;
  // An archive is unpacked only in a folder whose path contains "(backup", in upper or lower case.
  // The result is kept so that the end of the method packs again just what was unpacked here.
  if (backupFolder.contains(QStringLiteral("(backup"), Qt::CaseInsensitive) &&
      QFileInfo(JobFilePath(backupFolder, jobName) + QStringLiteral(".zip")).isFile())
    unpacked = ExtractJobArchive(backupFolder, jobName);
  bool restored = false;
  for (VeskJobModuleSet module : JobModuleRestoreOrder) {
    const VeskJobModuleInfo& info = JobModuleInfo(module);
    VeskCommonBaseModelClass* old = moduleModel(module);
    // The test for an empty slot matters when no model is current: both pointers would then be
    // null and compare equal, and a module the job does not have would be restored.
    if (!allModels && (!old || old != p_CurrentModel)) continue;
    if (!QFileInfo(JobFilePath(backupFolder, jobName) + QString::fromLatin1(info.extension)).isFile()) continue;
    std::unique_ptr<VeskCommonBaseModelClass> model =
        info.loader(this, dataBaseFolder, backupFolder, settings, progress, jobName);
    FixUpModuleModelAfterLoading(model.get(), dataBaseFolder, progress, false, settings);
    model->SetModified();  // the next save writes it
    // Destroys the old model, so "old" must not be used after this. If it was the current one,
    // p_CurrentModel now points to the restored model, and the remaining modules still fail the
    // test above.
    setModuleModel(module, std::move(model));
    restored = true;
  }
  // The links across modules once every restored file is read, also to the
  // models not restored: a load module restored alone gives the beam/column
  // members its loads, a restored plan or restored marks the plan's
  // designed state.
  if (restored)
    for (const VeskJobModuleInfo& info : JobModuleTable())
      if (info.afterLoading) info.afterLoading(this, settings);
  if (unpacked) PackJobArchive(backupFolder, jobName, false, true);
}

void VeskModelClass::SaveItObjects(VeskMemoryStream& stream) {
  // No count is written, and RestoreObject sorts the objects by their class when they come back.
  // The module models are not part of this stream.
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
  // The newest version number is written whatever version the model was read from, so an older job
  // counts as converted once it is saved.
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
  // Comparing the addresses of the class descriptions demands exactly this class, while the IsA
  // test for revisions also accepts classes derived from it.
  if (&child->ClassInfo() == &VeskModelSystemDataClass::StaticClassInfo()) {
    p_ModelSystemData.reset(static_cast<VeskModelSystemDataClass*>(child.release()));
  } else if (child->IsA(VeskRevisionClass::StaticClassInfo())) {
    p_Revisions.Add(std::unique_ptr<VeskRevisionClass>(static_cast<VeskRevisionClass*>(child.release())));
  } else if (IsClassNamed(child.get(), "VeskReportSummaryClass")) {
    p_ReportSummary = std::move(child);
  }
  // The libraries of a snapshot or file are dropped: loading takes them from
  // the database folder.
}

void VeskModelClass::RenumberComponents() {
  // Numbers start at 1 and follow the order of the list, which agrees with the number
  // CreateAndAddRevision gives.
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
  // Pasting a model onto itself would add revisions to the very list being walked below.
  if (!t || t == this) return;
  // The revisions are added to those the target already has, and each paste marks the target as
  // modified through CreateAndAddRevision.
  for (const auto& r : p_Revisions) r->PastePropertiesTo(t->CreateAndAddRevision(), true);
  p_ModelSystemData->PastePropertiesTo(t->p_ModelSystemData.get(), true);
  t->p_Libraries = p_Libraries;
  // The target gets a copy of its own with itself as parent. Module models and the material
  // collection are not pasted here.
  if (p_ReportSummary) t->p_ReportSummary = p_ReportSummary->Duplicate(t);
}

void VeskModelClass::SetToRedraw() {
  // The flag doubles as a guard against re-entry: if a module calls back into the job while it
  // redraws, the inner call returns here instead of starting the round again.
  if (!modifySelf()) return;
  setModifySelf(false);
  for (const auto& m : p_Modules)
    if (m) m->SetToRedraw();
  setModifySelf(true);
}

void VeskModelClass::SetSelectedState(bool state) {
  VeskBaseModelClass::SetSelectedState(state);
  // Of the modules, only the bracing model takes part in selection here.
  if (VeskCommonBaseModelClass* bracing = bracingModel()) bracing->SetSelectedState(state);
}

// ---- loading ----

std::unique_ptr<VeskModelClass> LoadJobModel(bool useWorkingFolder, const QString& dataBaseFolder,
                                             const QString& workingFolder, VeskSystemDataClass* settings,
                                             VeskJobClass* job, VeskProgressClass* progress, const QString& jobName,
                                             const QString& jobFolder, const VeskJobModuleOrder& order) {
  // This default model is used when the job has no file of its own; the libraries and modules are
  // then loaded into it all the same.
  auto model = std::make_unique<VeskModelClass>(nullptr);
  const QString base = JobFilePath(jobFolder, jobName);
  const QString fileName = base + VeskModelClass::Extension();
  if (QFileInfo::exists(fileName)) {
    StartProgress(progress, QStringLiteral("Loading Model data"), 0, 100);
    std::unique_ptr<VeskReadObjectClass> reader;
    try {
      reader = LoadModelFile(fileName, &VeskMakeReader<VeskReadModelClass>, nullptr, progress);
    } catch (const EWrongVersionNumberException&) {
      // The message names the file, and the exception then goes on to the caller, so no model is
      // returned for a job of a newer version.
      ShowFileErrorMessage(fileName, fmk_JobFileNewerVersion);
      throw;
    }
    // The file exists: a default model in its place would be written over it.
    if (!reader) throw EJobFileReadError(fileName, QStringLiteral("The file cannot be opened."));
    auto top = reader->TakeTopObject();
    if (!top || !top->IsA(VeskModelClass::StaticClassInfo()))
      throw EJobFileReadError(fileName, QStringLiteral("The file holds no job model."));
    model.reset(static_cast<VeskModelClass*>(top.release()));
    // The name comes from the job as opened, not from inside the file, so a job whose file was
    // renamed shows its new name.
    model->setName(jobName);
    model->ReSetModified();
  }
  model->SetDataPaths(dataBaseFolder, jobFolder, jobName);
  // Must come before the module files are read, so that their elements find the libraries in place
  // when they link by name.
  model->LoadJobLibraries(dataBaseFolder, true, settings, progress);

  // A job of version 3048 is converted and saved at once; one of version 3049 is left as it is.
  if (!base.trimmed().isEmpty() && model->versionNumber() < 3049) {
    if (job) job->UpdateDataVer50(model.get());
    if (!IsFolderReadOnly(jobFolder)) {
      // A failed save is reported but does not stop the loading. The converted data is still in
      // memory, as it also is when the folder is read-only.
      try {
        model->SaveToFile(base, progress);
      } catch (const EVeskException& e) {
        ShowErrorMessage(e.message());
      }
    }
  }

  QStringList unread;
  {
    // A module file that cannot be read is told once below, in the job's
    // words, not as a job file to be chosen again.
    const VeskHeldFileMessages held{fmk_JobFileCannotOpen, fmk_JobFileNewerVersion};
    // The order passed in counts only if IsJobModuleOrder accepts it; otherwise the standard
    // reading order is used.
    for (VeskJobModuleSet module : IsJobModuleOrder(order) ? order : JobModuleReadOrder) {
      const VeskJobModuleInfo& info = JobModuleInfo(module);
      const QString extension = QString::fromLatin1(info.extension);
      // The choice is made for each module by itself. If the working folder holds the file of one
      // module only, that one is read from there and the others from the job folder.
      const QString folder = useWorkingFolder && QFileInfo(JobFilePath(workingFolder, jobName) + extension).isFile()
                                 ? workingFolder
                                 : jobFolder;
      const QString file = JobFilePath(folder, jobName) + extension;
      QString failure;
      bool failed = false;
      try {
        model->setModuleModel(module, info.loader(model.get(), dataBaseFolder, folder, settings, progress, jobName));
        // Stands inside the same try as the loading: if the fix-up throws, the model just placed
        // is replaced by the empty one below.
        FixUpModuleModelAfterLoading(model->moduleModel(module), dataBaseFolder, progress, true, settings);
      } catch (const EWrongVersionNumberException&) {
        failed = true;
        failure = QStringLiteral("it was written by a newer version of the program");
      } catch (const EVeskException& e) {
        failed = true;
        failure = e.message();
      } catch (const std::exception& e) {
        failed = true;
        // The text of a standard exception is plain bytes, taken here to be in the encoding of the
        // system.
        failure = QString::fromLocal8Bit(e.what());
      }
      if (!failed) continue;
      if (failure.trimmed().isEmpty()) failure = QStringLiteral("it cannot be read");
      // The other modules open; this one opens empty and never writes over
      // its file, which stays as it is for the user to mend or restore.
      std::unique_ptr<VeskCommonBaseModelClass> empty =
          info.creator(model.get(), settings, progress, jobName, jobFolder, dataBaseFolder);
      empty->KeepUnreadFile(file);
      // SaveToFileAll passes over models that are not modified, so the empty model does not count
      // as something to save.
      empty->ReSetModified();
      model->setModuleModel(module, std::move(empty));
      unread << QStringLiteral("%1: \"%2\" (%3)")
                    .arg(JobModuleTitle(module), QDir::toNativeSeparators(file), failure.trimmed());
    }
  }
  // Links from one module to another, once every file is read.
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (info.afterLoading) info.afterLoading(model.get(), settings);
  if (!unread.isEmpty())
    ShowErrorMessage(QStringLiteral("The job is open without the data of a module whose file could not be read. The "
                                    "file is kept as it is and is not saved over; the other modules are open.\r\n") +
                     unread.join(QStringLiteral("\r\n")));

  model->RenumberComponents();
  model->FixUp();
  // Comes after the renumbering and fix-up, so whatever they touched does not make a job just
  // opened count as changed.
  model->ReSetModified();
  if (settings) model->setCurrentUserName(JobLockUserName(*settings));
  return model;
}

std::unique_ptr<VeskModelClass> CreateModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                            VeskProgressClass* progress, const QString& jobName,
                                            const QString& jobFolder, const QString& dataBaseFolder) {
  auto model = std::make_unique<VeskModelClass>(parent);
  // Named as a job read from its files is, so that its first save writes
  // what every later one does; naming it is no change to save.
  model->saveData.Name.Assign(jobName);
  if (settings) model->modelSystemData()->UpdateDefaultData(*settings);
  // A missing summary, or one without this interface, gives null and is passed over.
  if (auto* summary = dynamic_cast<IVeskReportSummary*>(model->reportSummary())) summary->SetDefaults();
  // The libraries are loaded before the module models are created, the same order as in
  // LoadJobModel.
  model->LoadJobLibraries(dataBaseFolder, true, settings, progress);
  // Every module in this order gets a new model from its creator, so a new job starts with these
  // slots filled and reads no module files.
  for (VeskJobModuleSet module : JobModuleSaveOrder)
    model->setModuleModel(module, JobModuleInfo(module).creator(model.get(), settings, progress, jobName, jobFolder,
                                                                dataBaseFolder));
  if (settings) model->setCurrentUserName(JobLockUserName(*settings));
  return model;
}
