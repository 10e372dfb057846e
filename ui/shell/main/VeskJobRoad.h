#pragma once
// What the suite window asks of the job files: creating, opening and saving
// a job. The job classes fill it in; until then the suite runs with no job
// and the job commands say that they are not available.
#include <QByteArray>
#include <QString>

class QWidget;
class VeskProgressClass;

class IVeskJobRoad {
 public:
  virtual ~IVeskJobRoad() = default;
  // Each returns true when a job is open afterwards.
  virtual bool CreateNewJob(QWidget* owner) = 0;
  virtual bool OpenLastJob(QWidget* owner, bool unpackArchive) = 0;
  virtual bool OpenJobWithDialog(QWidget* owner) = 0;
  virtual bool OpenRecentJob(QWidget* owner, int index) = 0;
  // Whether one of the job's files (folder with separator, name without
  // extension) may not be written.
  virtual bool AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const = 0;
  virtual bool HasJob() const = 0;
  virtual bool IsModelModified() const = 0;
  // What the save questions ask about: a change the job's files would hold
  // since they were last written or read. Looking at marks, calculating
  // and printing them mark the models modified without one.
  virtual bool HasChangesToSave() const { return IsModelModified(); }
  virtual bool SaveJob(QWidget* owner) = 0;
  // Shut-down: packs the module files when the job asks for it and removes
  // this user's lock.
  virtual void CloseJob(const QString& currentUserName) = 0;
};

// The road of this build: no job classes yet.
class VeskNoJobRoad : public IVeskJobRoad {
 public:
  bool CreateNewJob(QWidget* owner) override;
  bool OpenLastJob(QWidget* owner, bool unpackArchive) override;
  bool OpenJobWithDialog(QWidget* owner) override;
  bool OpenRecentJob(QWidget* owner, int index) override;
  bool AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const override;
  bool HasJob() const override { return false; }
  bool IsModelModified() const override { return false; }
  bool SaveJob(QWidget*) override { return true; }
  void CloseJob(const QString&) override {}
};

// The text the job commands of this build show.
QString JobRoadNotAvailableText();

// ---------------------------------------------------------------------------
// The job road of the suite and of every module window: new, open, save,
// save as and the job details, always through the working folder.

#include <array>
#include <functional>
#include <memory>

#include "VeskJobModules.h"

class VeskJobClass;
class VeskModelClass;
class VeskSystemDataClass;

// What the road needs of a window: the file dialogs, the job details editor
// and the window's reactions. Tests give their own.
class IVeskJobRoadView {
 public:
  virtual ~IVeskJobRoadView() = default;
  // A job file chosen to open, empty on Cancel.
  virtual QString ChooseJobFileToOpen(const QString& startFolder) = 0;
  // A job file chosen to save as, empty on Cancel.
  virtual QString ChooseJobFileToSave(const QString& startFolder, const QString& fileName) = 0;
  // The job details editor on the job; true on OK.
  virtual bool RunJobDetailsEditor(VeskJobClass& job, bool newJob) = 0;
  // Asks to save the open job's changes (and saves them on Yes).
  virtual void QuerySaveJobChanges() {}
  virtual void DoAfterJobOpened() {}
  virtual void DoAfterNewJob() {}
  virtual void DoAfterJobDetailsChanged() {}
  virtual void DoOnModelChanged() {}
  virtual void DoAfterSave() {}
  // A failure the road cannot go on from closes the window.
  virtual void CloseWindow() {}
  virtual VeskProgressClass* StatusProgress() { return nullptr; }
};

// A job's rescue folder and its newest backup folder, each with its
// separator.
QString JobRescueFolder(const QString& jobFolder, const QString& jobName);
QString JobLastBackupFolder(const QString& jobFolder, const QString& jobName);

// Copies File from the working folder into an existing rescue folder: only
// over a smaller (or missing) rescue copy when asked, and only a file that
// passes validation when asked; true when copied.
bool CopyToRescueFolder(const QString& workingFolder, const QString& file, const QString& rescueFolder,
                        bool onlyOverSmaller, bool validate, VeskProgressClass* progress);

// The longest job name and lock path the road accepts.
constexpr int MaxJobFileNameLength = 40;
constexpr int MaxJobPathLength = 260;
// For a chosen job file (folder with separator + name + extension): the
// message refusing it, empty when the name and its lock path fit.
QString JobFileNameLengthError(const QString& chosenFile);
// Where the job file dialogs start: the folder of the last job when it is
// there, else the user's documents folder (XDG), else the home folder;
// never the program's or the process's working folder.
QString VeskJobsFolder(const VeskSystemDataClass* settings);

class VeskJobRoadClass : public IVeskJobRoad {
 public:
  // Settings come from Settings() on every call: the user may switch.
  VeskJobRoadClass(IVeskJobRoadView& view, std::function<VeskSystemDataClass*()> settings, QString workingFolder);
  ~VeskJobRoadClass() override;

  // ---- IVeskJobRoad ----
  bool CreateNewJob(QWidget* owner) override;
  bool OpenLastJob(QWidget* owner, bool unpackArchive) override;
  bool OpenJobWithDialog(QWidget* owner) override;
  bool OpenRecentJob(QWidget* owner, int index) override;
  bool AnyJobFileReadOnly(const QString& dataPath, const QString& fileName) const override;
  bool HasJob() const override { return p_Job != nullptr; }
  bool IsModelModified() const override;
  bool HasChangesToSave() const override;
  bool SaveJob(QWidget* owner) override;
  void CloseJob(const QString& currentUserName) override;

  // ---- the steps, public for the windows and the tests ----
  bool EditJobDetails(bool newJob);
  void CreateNewJobModel();
  bool OpenLastJobChecked(bool unpackArchive);
  void LoadJobAndModel(bool unpackArchive, bool fromWorkingFolder);
  bool OpenJob(const QString& folder, const QString& name);
  bool OpenJobWithDialog();
  bool IsJobBackupDue(bool fromWorkingFolder) const;
  bool SaveJob();
  // What a command that edits nothing (the designs and contents a print
  // makes) left in the open job is no change to save: the models read as
  // unmodified and what they hold now as what their files hold.
  void TakeAsUnchanged();
  // The same once such a command is done, where it left no change to save
  // (HasChangesToSave); false, and nothing taken, where it did.
  bool TakeAsUnchangedIfNoChange();
  bool SaveToWorkingDirectory();
  bool CommitJobFile();
  bool CommitSavedFiles();
  bool SaveJobAs();
  bool SaveJobAsTemplate(bool useAsTemplate);
  bool ConfirmSaveFolder(const QString& chosenFile) const;
  // Writes the open job's file into the working folder (job details OK).
  bool WriteJobToWorkingFolder();
  void ReleaseJobLock(const QString& folder, const QString& name) const;
  // Drops the job and its model without writing anything.
  void FreeJob();

  VeskJobClass* job() const { return p_Job.get(); }
  VeskModelClass* model() const { return p_Model.get(); }
  // The module's file in the job folder while the module's model holds
  // what the file holds (as this road read or last wrote it, the view state
  // aside); empty once the model holds more, for a model recovered from
  // the working folder, a job open view-only and a module without a file.
  QString SavedFileOfModule(VeskJobModuleSet module) const;
  // Digests of the files of the job model (first) and of each module's
  // model (in the table's order).
  using ModelTreeDigest = std::array<QByteArray, JobModuleCount + 1>;
  bool viewOnly() const;
  QString workingFolder() const { return p_WorkingFolder; }
  QString rescueFolder() const;
  VeskSystemDataClass* settings() const { return p_Settings(); }

  // The first job opening of a program run: only then is recovery offered
  // and are the change markers and data backups refreshed.
  bool Initialize = true;
  bool InitialModel = false;
  QString programFolder;
  // The order in which an opening reads the module files.
  VeskJobModuleOrder moduleReadOrder = JobModuleReadOrder;
  // The folder of the shared libraries; the settings' when empty.
  QString dataBaseFolder() const;

 private:
  bool AskOpenLocked(const QString& folder, const QString& name, bool& open) const;
  bool ValidateAndCopy(const QString& fileName, const QString& targetFolder, bool validate) const;
  void PackArchives(const QString& folder, const QString& name) const;
  void DeleteWorkingFolder();
  void ShowCorruptedJobMessage() const;
  // The modules whose save was refused since last asked, each naming the
  // file it would have written over; their marks cleared.
  QString TakeRefusedSaves();
  // Writes Job to FileName + ".3VJB", its saved time stamped first.
  void WriteJobFile(VeskJobClass& job, const QString& fileName) const;

  IVeskJobRoadView& p_View;
  std::function<VeskSystemDataClass*()> p_Settings;
  QString p_WorkingFolder;
  std::unique_ptr<VeskJobClass> p_Job;
  std::unique_ptr<VeskModelClass> p_Model;
  // Since the last opening: loading reported a problem (nothing is written back).
  bool p_LoadProblem = false;
  // The job file in the working folder is newer than the job folder's.
  bool p_JobPending = false;
  // Of the model tree as last written or read; none to compare without the
  // job model's.
  ModelTreeDigest p_SavedContent;
  // Of the job file in the job folder, as last committed or read; empty:
  // none to compare.
  QByteArray p_SavedJobContent;
  // What the last write to the working folder could not do: its file and reason.
  QString p_SaveFailure;
};
