#pragma once
// A job of n calculated typical marks as the job road leaves it (CompBenchJob.h:
// one typical mark made on the road's new job, "Calculate all", saved; its
// beam/column file then holds that mark n times under the marks' own
// names), packed in its archive as a save leaves it; and the road that opens
// it as "Open last job" does, with every module's fix-ups and the links
// between the modules.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "BracingRegistration.h"
#include "CompBenchJob.h"
#include "VeskConnectionRegistration.h"
#include "VeskCompModel.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskJobRoad.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskReportsRegistration.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvRegistration.h"

namespace comp_bench {

// Every module's classes and job module besides the beam/column's, as the
// program registers them: the road opens the whole job.
inline void RegisterEveryJobModule() {
  RegisterBracingClasses();
  RegisterConnectionClasses();
  RegisterFrontPagesClasses();
  RegisterReportsClasses();
}

// The saved text of a beam/column model (UTF-16, its mark kept apart).
struct ModelText {
  explicit ModelText(QByteArray saved) {
    withMark = saved.startsWith(mark);
    if (withMark) saved.remove(0, 2);
    text = QString(reinterpret_cast<const QChar*>(saved.constData()), saved.size() / 2);
  }
  void Write(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    if (withMark) file.write(mark);
    file.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  // The text with its one member element written n times, as B1 .. Bn.
  bool RepeatMark(int n) {
    const QString open = QStringLiteral("<VeskCompMemberClass ");
    const QString close = QStringLiteral("</VeskCompMemberClass>");
    const qsizetype from = text.indexOf(open);
    const qsizetype to = text.indexOf(close, from) + close.size();
    if (from < 0 || to < from) return false;
    const QString member = text.mid(from, to - from);
    QString marks;
    for (int i = 1; i <= n; ++i)
      marks += QString(member)
                   .replace(QStringLiteral("MarkName=\"B1\""), QStringLiteral("MarkName=\"B%1\"").arg(i))
                   .replace(QStringLiteral("Steel beam B1\""), QStringLiteral("Steel beam B%1\"").arg(i));
    text.replace(from, to - from, marks);
    return true;
  }
  const QByteArray mark{"\xFF\xFE", 2};
  bool withMark = false;
  QString text;
};

// The road's dialogs: none is opened; the job details are the job's name.
struct BenchRoadView : IVeskJobRoadView {
  QString ChooseJobFileToOpen(const QString&) override { return QString(); }
  QString ChooseJobFileToSave(const QString&, const QString&) override { return QString(); }
  bool RunJobDetailsEditor(VeskJobClass& job, bool) override {
    job.setName(QStringLiteral("Marks"));
    return true;
  }
};

// The job "Job" of n marks in a folder of its own, with the settings of one
// user that open it; made says whether it was made.
struct RoadJobFiles {
  RoadJobFiles(CompBenchJob& bench, int n) : marks(n) {
    jobs = dir.path() + QStringLiteral("/jobs/");
    work = dir.path() + QStringLiteral("/work/");
    program = dir.path() + QStringLiteral("/program/");
    QDir().mkpath(jobs);
    QDir().mkpath(program);
    settings = collection.CreateAndAddSystemData();
    collection.setCurrentSystemData(settings);
    settings->setCompanyName(QStringLiteral("Bench"));
    settings->setDataBaseSystemPath(bench.database);
    settings->SetLastFileData(jobs, QStringLiteral("Job"));
    {
      BenchRoadView view;
      VeskJobRoadClass road(view, [this] { return settings; }, work);
      road.Initialize = false;
      if (!road.CreateNewJob(nullptr)) {
        Fail("the road made no job");
        return;
      }
      auto* comp = dynamic_cast<VeskCompModelClass*>(road.model()->compModel());
      AddTypicalMark(*road.model(), *comp, 1);
      ClearInputErrors();
      comp->CalculateAllMembers(true, true, false, settings, nullptr);
      comp->SetModified();
      if (!road.SaveJob()) {
        Fail("the road did not save the job");
        return;
      }
      road.CloseJob(QString());
    }
    // The job's files are kept in its archive, as the settings' default has
    // them: unpacked to be written again, packed again as a save leaves them.
    if (!ExtractJobArchive(jobs, QStringLiteral("Job"))) {
        Fail("the job's archive did not unpack");
        return;
      }
    const QString file = jobs + QStringLiteral("Job.3NBM");
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        Fail("the job's archive held no beam/column file");
        return;
      }
    ModelText saved(in.readAll());
    in.close();
    if (!saved.RepeatMark(n)) {
        Fail("the saved job held no mark");
        return;
      }
    saved.Write(file);
    made = PackJobArchive(jobs, QStringLiteral("Job"), false, true);
  }
  // What went wrong, with the road's messages: the figures then say nothing.
  void Fail(const char* why) {
    std::printf("the job road's job was not made: %s\n", why);
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) std::printf("  %s\n", qPrintable(r.Text));
  }
  // Packed again, as the next opening must find it.
  void Repack() const {
    if (QFileInfo::exists(jobs + QStringLiteral("Job.3NBM"))) PackJobArchive(jobs, QStringLiteral("Job"), false, true);
  }
  int marks = 0;
  QTemporaryDir dir;
  QString jobs, work, program;
  VeskSystemDataCollectionClass collection{nullptr};
  VeskSystemDataClass* settings = nullptr;
  bool made = false;
};

struct OpenedJob {
  BenchRoadView view;
  std::unique_ptr<VeskJobRoadClass> road;
  int marks = 0;
};

// The job opened on a road of its own as "Open last job" opens it; marks
// counts what the beam/column module holds.
inline std::unique_ptr<OpenedJob> OpenOnRoad(RoadJobFiles& f) {
  auto opened = std::make_unique<OpenedJob>();
  opened->road = std::make_unique<VeskJobRoadClass>(opened->view, [&f] { return f.settings; }, f.work);
  opened->road->Initialize = false;
  opened->road->LoadJobAndModel(true, false);
  if (VeskModelClass* model = opened->road->model())
    if (VeskCommonBaseModelClass* comp = model->compModel()) opened->marks = comp->numberOfMembers();
  return opened;
}

}  // namespace comp_bench
