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
#include "VeskJobModules.h"
#include "VeskModelSystemData.h"

class VeskJobClass;
class VeskProgressClass;
class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskModelSaveDataType {
  std::int32_t recordSize = 0;
  str80 CurrentUserName{};
};
#pragma pack(pop)

class VeskModelClass : public VeskBaseModelClass {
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

  VeskBaseModelClass* moduleModel(VeskJobModuleSet module) const { return p_Modules[size_t(module)].get(); }
  void setModuleModel(VeskJobModuleSet module, std::unique_ptr<VeskBaseModelClass> model);
  VeskBaseModelClass* frontModel() const { return moduleModel(jm_Front); }
  VeskBaseModelClass* windModel() const { return moduleModel(jm_Wind); }
  VeskBaseModelClass* loadModel() const { return moduleModel(jm_Load); }
  VeskBaseModelClass* compModel() const { return moduleModel(jm_Comp); }
  VeskBaseModelClass* bracingModel() const { return moduleModel(jm_Bracing); }
  VeskBaseModelClass* didudiModel() const { return moduleModel(jm_Didudi); }
  VeskBaseModelClass* connectModel() const { return moduleModel(jm_Connect); }
  VeskBaseModelClass* footModel() const { return moduleModel(jm_Foot); }
  // The model of the module window that is open; not owned.
  VeskBaseModelClass* currentModel() const { return p_CurrentModel; }
  void setCurrentModel(VeskBaseModelClass* model) { p_CurrentModel = model; }

  QString currentUserName() const { return modelData.CurrentUserName.ToString(); }
  void setCurrentUserName(const QString& v) { VeskStoreText(modelData.CurrentUserName, v); }

  // ---- revisions ----
  VeskObjectClass* CreateAndAddRevision();
  void RemoveRevision(VeskObjectClass* revision);
  VeskObjectClass* GetRevision(int i) const { return p_Revisions.GetItem(i); }
  int numberOfRevisions() const { return p_Revisions.count(); }
  VeskObjectClass* GetRevisionByName(const QString& name) const;
  bool RevisionNameAlreadyExists(const QString& name, const VeskObjectClass* revision) const;
  QString GetNextRevisionName(const QString& base) const;
  void SortRevisions(int index);
  void SaveItUndoRedoRevisions(VeskMemoryStream& stream);
  void RestoreItUndoRedoRevisions(VeskMemoryStream& stream);

  // ---- libraries ----
  void LoadJobLibraries(const QString& dataBaseFolder, bool autoSave, VeskSystemDataClass* settings,
                        VeskProgressClass* progress);

  // ---- files ----
  // Writes FileName + ".3MOD".
  void SaveToFile(const QString& fileName, VeskProgressClass* progress) override;
  // Writes each modified module model as FileName + its extension.
  void SaveToFileAll(const QString& fileName, VeskProgressClass* progress);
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
  VeskObjectListClass p_Revisions;
  std::array<std::unique_ptr<VeskBaseModelClass>, JobModuleCount> p_Modules;
  VeskBaseModelClass* p_CurrentModel = nullptr;
  VeskJobLibrariesClass p_Libraries;
};

// Loads the job model of an open job: "<job>.3MOD" from the job folder, the
// libraries, the revisions of older job files, then every module file (from
// the working folder when asked and present there). A ".3MOD" that exists but
// cannot be read, is damaged or is too new is reported with its name and the
// failure passes on; nothing is written over it.
std::unique_ptr<VeskModelClass> LoadJobModel(bool useWorkingFolder, const QString& dataBaseFolder,
                                             const QString& workingFolder, VeskSystemDataClass* settings,
                                             VeskJobClass* job, VeskProgressClass* progress, const QString& jobName,
                                             const QString& jobFolder);
// The job model of a new job.
std::unique_ptr<VeskModelClass> CreateModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                            VeskProgressClass* progress, const QString& jobName,
                                            const QString& jobFolder, const QString& dataBaseFolder);
