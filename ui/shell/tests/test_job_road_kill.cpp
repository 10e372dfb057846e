// The suite's save road killed at random moments: the job folder always holds
// the job before or after a save, each file whole, and the job opens.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <random>

#include <signal.h>

#include "JobRoadTestSupport.h"

using namespace road_test;

namespace {

// The generation a job folder file holds, or -1 when it is not whole.
long RoadKillGeneration(const QString& file, const char* attribute) {
  if (!ValidateDataFile(file, nullptr)) return -1;
  const QRegularExpression mark(QLatin1String(attribute) + QStringLiteral("=\"G(\\d+)\""));
  const QByteArray b = RoadReadBytes(file);
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
  const QRegularExpressionMatch m = mark.match(text);
  return m.hasMatch() ? m.captured(1).toLong() : -1;
}

// One job saved by one child at a time; several run side by side so that a
// hundred kills take little time.
struct RoadKillLane {
  QString jobs, dataBase, work;
  long before[2] = {0, 0};
  long next = 1;
  std::unique_ptr<QProcess> child;
  int delay = 0;
};

}  // namespace

TEST_F(JobRoadTest, KilledSavesLeaveTheOldOrTheNewJobWhole) {
  CreateJob(QStringLiteral("Title"));
  road->job()->setRefNo(QStringLiteral("G0"));
  road->model()->setName(QStringLiteral("G0"));
  road->model()->SetModified();
  ASSERT_TRUE(road->WriteJobToWorkingFolder());
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QString());
  const QString program = QStringLiteral(ZURI_JOB_ROAD_CHILD);
  const char* files[] = {".3VJB", ".3MOD"};
  const char* attributes[] = {"RefNo", "Name"};

  std::vector<RoadKillLane> lanes(4);
  for (size_t i = 0; i < lanes.size(); ++i) {
    RoadKillLane& lane = lanes[i];
    const QString base = root.path() + QStringLiteral("/lane%1/").arg(i);
    lane.jobs = base + QStringLiteral("jobs/");
    lane.dataBase = base + QStringLiteral("database/");
    lane.work = base + QStringLiteral("work/");
    ASSERT_TRUE(QDir().mkpath(lane.jobs) && QDir().mkpath(lane.dataBase));
    for (const char* ext : files) ASSERT_TRUE(QFile::copy(Job(ext), lane.jobs + QStringLiteral("Job") + QLatin1String(ext)));
  }
  auto start = [&](RoadKillLane& lane) {
    lane.child = std::make_unique<QProcess>();
    lane.child->start(program, {lane.jobs, lane.dataBase, lane.work, QString::number(lane.next)});
    return lane.child->waitForStarted(10000);
  };

  // The time a child takes to its first whole save.
  qint64 firstSave = 0;
  {
    QElapsedTimer started;
    started.start();
    ASSERT_TRUE(start(lanes[0]));
    ASSERT_TRUE(lanes[0].child->waitForReadyRead(30000)) << lanes[0].child->readAllStandardError().toStdString();
    firstSave = started.elapsed();
    ::kill(static_cast<pid_t>(lanes[0].child->processId()), SIGKILL);
    lanes[0].child->waitForFinished(10000);
  }
  for (RoadKillLane& lane : lanes)
    for (int f = 0; f < 2; ++f) {
      lane.before[f] = RoadKillGeneration(lane.jobs + QStringLiteral("Job") + QLatin1String(files[f]), attributes[f]);
      ASSERT_GE(lane.before[f], 0);
      lane.next = std::max(lane.next, lane.before[f] + 1000);
    }

  std::mt19937 random(20261217);
  // Kills fall from just before the first save to well into the saving.
  std::uniform_int_distribution<int> delay(int(firstSave * 3 / 4), int(firstSave) + 80);
  QElapsedTimer clock;
  clock.start();
  int kills = 0, changes = 0;
  while (kills < 100 && clock.elapsed() < 50000) {
    QElapsedTimer round;
    round.start();
    for (RoadKillLane& lane : lanes) {
      ASSERT_TRUE(start(lane));
      lane.delay = delay(random);
    }
    std::vector<RoadKillLane*> order;
    for (RoadKillLane& lane : lanes) order.push_back(&lane);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->delay < b->delay; });
    for (RoadKillLane* lane : order) {
      const qint64 wait = lane->delay - round.elapsed();
      if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
      ASSERT_EQ(::kill(static_cast<pid_t>(lane->child->processId()), SIGKILL), 0);
    }
    for (RoadKillLane& lane : lanes) {
      ASSERT_TRUE(lane.child->waitForFinished(10000));
      ++kills;
      for (int f = 0; f < 2; ++f) {
        const long g = RoadKillGeneration(lane.jobs + QStringLiteral("Job") + QLatin1String(files[f]), attributes[f]);
        ASSERT_TRUE(g == lane.before[f] || g >= lane.next) << files[f] << " after kill " << kills << ": " << g;
        if (g != lane.before[f]) ++changes;
        lane.before[f] = g;
      }
      lane.next = std::max(lane.before[0], lane.before[1]) + 1000;
      // The job opens as it stands.
      std::unique_ptr<VeskJobClass> job =
          LoadJobFile(lane.dataBase, lane.jobs, QStringLiteral("Job"), settings.get(), nullptr);
      std::unique_ptr<VeskModelClass> model = LoadJobModel(false, lane.dataBase, lane.work, settings.get(), job.get(),
                                                           nullptr, QStringLiteral("Job"), lane.jobs);
      ASSERT_TRUE(job && model);
    }
  }
  EXPECT_GE(kills, 100);
  // Some kills fell after a commit: the test saw new files too.
  EXPECT_GT(changes, 0);
}
