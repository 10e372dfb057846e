#pragma once
// The job model: the in-memory root of the design data of one open job. It
// owns one model per design module, the revisions of the job, its settings,
// the report summary and the libraries loaded for its material code. Its own
// file "<job>.3MOD" holds the settings, the revisions and the report summary;
// each module model has its own file beside it (see VeskJobModules.h).
#include <array>
#include <memory>

#include "VeskBaseModel.h"
#include "VeskJobLibraries.h"
#include "VeskJobModelServices.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskModelInterfaces.h"
#include "VeskModelSystemData.h"
#include "VeskRevision.h"

class VeskJobClass;
class VeskProgressClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskModelSaveDataType {
  std::int32_t recordSize = 0;
  str80 CurrentUserName{};
};
#pragma pack(pop)

class VeskModelClass : public VeskBaseModelClass, public IVeskJobModel, public IVeskJobModelServices {
  VESK_CLASS(VeskModelClass)
 public:
  explicit VeskModelClass(VeskObjectClass* parent);
  ~VeskModelClass() override;

  static QString Extension() { return QStringLiteral(".3MOD"); }
  QString dataExtensionXML() const override { return Extension(); }

  VeskModelSystemDataClass* modelSystemData() const { return p_ModelSystemData.get(); }
  VeskJobLibrariesClass& libraries() { return p_Libraries; }
  // The report summary, when its class is known to this program.
  VeskObjectClass* reportSummary() const { return p_ReportSummary.get(); }

  VeskCommonBaseModelClass* moduleModel(VeskJobModuleSet module) const { return p_Modules[size_t(module)].get(); }
  void setModuleModel(VeskJobModuleSet module, std::unique_ptr<VeskCommonBaseModelClass> model);
  VeskCommonBaseModelClass* frontModel() const { return moduleModel(jm_Front); }
  VeskCommonBaseModelClass* windModel() const { return moduleModel(jm_Wind); }
  VeskCommonBaseModelClass* loadModel() const { return moduleModel(jm_Load); }
  VeskCommonBaseModelClass* compModel() const { return moduleModel(jm_Comp); }
  VeskCommonBaseModelClass* bracingModel() const { return moduleModel(jm_Bracing); }
  VeskCommonBaseModelClass* didudiModel() const { return moduleModel(jm_Didudi); }
  VeskCommonBaseModelClass* connectModel() const { return moduleModel(jm_Connect); }
  VeskCommonBaseModelClass* footModel() const { return moduleModel(jm_Foot); }
  // The model of the module window that is open; not owned.
  VeskCommonBaseModelClass* currentModel() const override { return p_CurrentModel; }
  void setCurrentModel(VeskCommonBaseModelClass* model) { p_CurrentModel = model; }

  QString currentUserName() const override { return modelData.CurrentUserName.ToString(); }
  MaterialCodeTypeSet materialCodeType() const override { return p_ModelSystemData->materialCodeType(); }
  double allowableStress() const override { return p_ModelSystemData->allowableStress(); }
  // The job's material libraries; none before they are loaded.
  VeskObjectClass* materialCollection() const override { return p_MaterialCollection.get(); }
  VeskMaterialCollectionClass* materialLibraries() const { return p_MaterialCollection.get(); }
  // The bolt and weld libraries of the database folder; none when the
  // program has no connection library.
  VeskObjectClass* boltCollection() const override { return p_SharedLibraries[jsl_Bolt].get(); }
  VeskObjectClass* weldCollection() const override { return p_SharedLibraries[jsl_Weld].get(); }
  void setCurrentUserName(const QString& v) { VeskStoreText(modelData.CurrentUserName, v); }

  // ---- revisions ----
  VeskRevisionClass* CreateAndAddRevision();
  void RemoveRevision(VeskRevisionClass* revision);
  VeskRevisionClass* GetRevision(int i) const { return p_Revisions.GetItem(i); }
  int numberOfRevisions() const { return p_Revisions.count(); }
  VeskNodeClass* FindPlanNodeByName(const QString& name) const override {
    const VeskCommonBaseModelClass* plan = bracingModel();
    return plan ? plan->FindPlanNodeByName(name) : nullptr;
  }
  VeskRevisionClass* GetRevisionByName(const QString& name) const override { return p_Revisions.GetRevisionByName(name); }
  bool RevisionNameAlreadyExists(const QString& name, const VeskRevisionClass* revision) const {
    return p_Revisions.RevisionNameAlreadyExists(name, revision);
  }
  QString GetNextRevisionName(const QString& base) const { return p_Revisions.GetNextRevisionName(base); }
  void SortRevisions(int index) { p_Revisions.SortRevisions(index); }
  void SaveItUndoRedoRevisions(VeskMemoryStream& stream);
  void RestoreItUndoRedoRevisions(VeskMemoryStream& stream);

  // ---- libraries ----
  // Replaces the material libraries by those of the folder for the job's
  // material code, linked and recalculated.
  void LoadJobLibraries(const QString& dataBaseFolder, bool autoSave, VeskSystemDataClass* settings,
                        VeskProgressClass* progress);
  // Writes the material libraries that changed into the folder they came
  // from, under the job's material code; an untouched library's file is
  // left as it is.
  void SaveJobLibraries(VeskProgressClass* progress);
  // Write "VeskBolt.3dta" and "VeskWeld.3dta" into Folder.
  void SaveBoltCollection(const QString& folder, VeskProgressClass* progress);
  void SaveWeldCollection(const QString& folder, VeskProgressClass* progress);

  // ---- passed on to the module models ----
  void ClearImages();
  void FixUpImages();
  void FixUpMaterialData(VeskProgressClass* progress);
  // A library put back from a snapshot is made of new objects: every
  // element of every module that links into it keeps the names of its
  // links first (StoreLibraryLinks, while the old objects stand) and takes
  // them again by name after (RelinkLibraryLinks).
  void StoreLibraryLinks();
  void RelinkLibraryLinks();
  void ResetOpenGL();
  // Beam/column, footing and connection only.
  void UpdateOnMaterialDataChanged(VeskProgressClass* progress);
  // Marks of one module model whose designs were unset: every other module
  // unsets what it designed from them (UnsetDesignsTakenFromModule).
  void UnsetDesignsTakenFrom(const VeskCommonBaseModelClass& source, const QStringList& marks);
  // After a library editor closed: every module's UnsetDesignsOnChangedLibraryValues.
  void UnsetDesignsOnChangedLibraryValues();
  // The member-model libraries of the composite slab, beam/column and connection models.
  void LoadModelCollection(VeskObjectClass* parent, const QString& dataBaseFolder, VeskProgressClass* progress,
                           MaterialCodeTypeSet code);
  // The libraries taken from another database folder into the settings' one.
  void UpdateCommonCollections(VeskObjectClass* parent, const QString& sourceDataBaseFolder,
                               VeskSystemDataClass* settings, VeskProgressClass* progress);

  // ---- files ----
  // Writes FileName + ".3MOD".
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  // Writes each modified module model as FileName + the model's extension.
  void SaveToFileAll(const QString& fileName, VeskProgressClass* progress);
  // The files outside the job's own that its modules read and print (frame
  // files, pictures): a backup of the job holds them too.
  QStringList JobReadFiles() const;
  // Reloads module files from a backup folder.
  void RestoreModels(bool allModels, const QString& dataBaseFolder, VeskSystemDataClass* settings,
                     VeskProgressClass* progress, const QString& jobName, const QString& backupFolder);

  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SetToRedraw() override;
  void SetSelectedState(bool state) override;

  VeskModelSaveDataType modelData;

 private:
  std::unique_ptr<VeskModelSystemDataClass> p_ModelSystemData;
  std::unique_ptr<VeskObjectClass> p_ReportSummary;
  VeskRevisionListClass p_Revisions;
  std::array<std::unique_ptr<VeskCommonBaseModelClass>, JobModuleCount> p_Modules;
  VeskCommonBaseModelClass* p_CurrentModel = nullptr;
  VeskJobLibrariesClass p_Libraries;
  std::unique_ptr<VeskMaterialCollectionClass> p_MaterialCollection;
  std::array<std::unique_ptr<VeskBaseModelClass>, JobSharedLibraryCount> p_SharedLibraries;

  // Replaces the bolt and weld libraries by those of Folder. A library that
  // cannot be read raises and the libraries in use stay.
  void LoadSharedLibraries(const QString& folder);
  void SaveSharedLibrary(VeskJobSharedLibrarySet kind, const QString& folder, VeskProgressClass* progress);
};

// Loads the job model of an open job: "<job>.3MOD" from the job folder, the
// libraries, the revisions of older job files, then every module file (from
// the working folder when asked and present there). A ".3MOD" that exists but
// cannot be read, is damaged or is too new is reported with its name and the
// failure passes on; nothing is written over it. The module files are read
// in Order; a module file that cannot be read leaves that module empty and
// its file as it is (never saved over), and one message names each such
// module with its file and why, the other modules opening as they are. The
// links across modules are made once every file is read.
std::unique_ptr<VeskModelClass> LoadJobModel(bool useWorkingFolder, const QString& dataBaseFolder,
                                             const QString& workingFolder, VeskSystemDataClass* settings,
                                             VeskJobClass* job, VeskProgressClass* progress, const QString& jobName,
                                             const QString& jobFolder,
                                             const VeskJobModuleOrder& order = JobModuleReadOrder);
// The job model of a new job.
std::unique_ptr<VeskModelClass> CreateModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                            VeskProgressClass* progress, const QString& jobName,
                                            const QString& jobFolder, const QString& dataBaseFolder);
