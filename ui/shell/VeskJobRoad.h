#pragma once
// What the suite window asks of the job files: creating, opening and saving
// a job. The job classes fill it in; until then the suite runs with no job
// and the job commands say that they are not available.
#include <QString>

class QWidget;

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
