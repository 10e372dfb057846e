#pragma once
// A job road over temporary folders: the file dialogs and the job details
// editor answer from queues, so the road runs without a window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

#include "ProgramClassesTestSupport.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobRoad.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"

namespace road_test {

struct QueuedRoadView : IVeskJobRoadView {
  std::deque<QString> openFiles, saveFiles;
  // The editor: fills the job, false for Cancel.
  std::function<bool(VeskJobClass&, bool)> editor = [](VeskJobClass&, bool) { return true; };
  int openDialogs = 0, saveDialogs = 0, closed = 0, opened = 0;

  static QString Pop(std::deque<QString>& q) {
    if (q.empty()) return QString();
    QString f = q.front();
    q.pop_front();
    return f;
  }
  QString ChooseJobFileToOpen(const QString&) override {
    ++openDialogs;
    return Pop(openFiles);
  }
  QString ChooseJobFileToSave(const QString&, const QString&) override {
    ++saveDialogs;
    return Pop(saveFiles);
  }
  bool RunJobDetailsEditor(VeskJobClass& job, bool newJob) override { return editor(job, newJob); }
  void DoAfterJobOpened() override { ++opened; }
  void CloseWindow() override { ++closed; }
};

inline QByteArray RoadReadBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool RoadWriteBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The schedules' captions, as the settings collection's fix-up leaves every
// record it reads or makes: a record made here has none of its own.
inline void FixUpScheduleCaptions(VeskSystemDataClass& settings) {
  settings.revisionSystemData()->FixUp();
  settings.treatmentSystemData()->FixUp();
}

class JobRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterProgramClasses();
    ASSERT_TRUE(root.isValid());
    jobs = root.path() + QStringLiteral("/jobs/");
    dataBase = root.path() + QStringLiteral("/database/");
    work = root.path() + QStringLiteral("/work/");
    ASSERT_TRUE(QDir().mkpath(jobs));
    ASSERT_TRUE(QDir().mkpath(dataBase));
    VeskHeadlessMessages().clear();
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    settings->setCompanyName(QStringLiteral("Alpha"));
    settings->setDataBaseSystemPath(dataBase);
    FixUpScheduleCaptions(*settings);
    MakeRoad();
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // A fresh road, as a new program run would have.
  void MakeRoad() {
    road.reset();
    road = std::make_unique<VeskJobRoadClass>(view, [this] { return settings.get(); }, work);
  }
  QString Job(const char* ext, const QString& name = QStringLiteral("Job")) const {
    return jobs + name + QLatin1String(ext);
  }
  // A new job "Job" in the job folder, titled Title: the editor's file
  // choice made the last file, as the job details editor does.
  void CreateJob(const QString& title, const QString& name = QStringLiteral("Job")) {
    view.editor = [this, title, name](VeskJobClass& job, bool) {
      job.setName(title);
      job.setRefNo(QStringLiteral("R1"));
      settings->SetLastFileData(jobs, name);
      return true;
    };
    ASSERT_TRUE(road->CreateNewJob(nullptr));
  }
  QStringList Messages() const {
    QStringList all;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) all << r.Text;
    return all;
  }

  QTemporaryDir root;
  QString jobs, dataBase, work;
  std::unique_ptr<VeskSystemDataClass> settings;
  QueuedRoadView view;
  std::unique_ptr<VeskJobRoadClass> road;
};

}  // namespace road_test
