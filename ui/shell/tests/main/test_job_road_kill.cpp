// The suite's save road killed at random moments: the job folder always holds
// the job before or after a save, each file whole, and the job opens. The
// saving runs in a forked child of the test, killed with SIGKILL.
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Loads the job and saves it Rounds times (forever when 0), each save a new
// generation, the way the suite saves: job file and job model through the
// working folder. False when a save failed.
bool RoadKillSaveLoop(const QString& jobs, const QString& dataBase, const QString& work, long first, int rounds) {
  VeskSystemDataClass settings(nullptr);
  settings.setCompanyName(QStringLiteral("Alpha"));
  settings.setDataBaseSystemPath(dataBase);
  settings.SetLastFileData(jobs, QStringLiteral("Job"));
  QueuedRoadView view;
  VeskJobRoadClass road(view, [&settings] { return &settings; }, work);
  road.Initialize = false;
  road.LoadJobAndModel(false, false);
  for (long generation = first; rounds == 0 || generation < first + rounds; ++generation) {
    const QString mark = QStringLiteral("G%1").arg(generation);
    road.job()->setRefNo(mark);
    road.model()->setName(mark);
    road.model()->SetModified();
    if (!road.WriteJobToWorkingFolder() || !road.SaveJob()) return false;
  }
  return true;
}

}  // namespace

TEST_F(JobRoadTest, KilledSavesLeaveTheOldOrTheNewJobWhole) {
  CreateJob(QStringLiteral("Title"));
  road->CloseJob(QString());
  const QString files[] = {Job(".3VJB"), Job(".3MOD")};
  const char* attributes[] = {"RefNo", "Name"};
  // One load and save makes generation 1.
  ASSERT_TRUE(RoadKillSaveLoop(jobs, dataBase, work, 1, 1));
  long before[2];
  for (int f = 0; f < 2; ++f) ASSERT_EQ(before[f] = RoadKillGeneration(files[f], attributes[f]), 1);
  // A forked child's load and two saves, timed (a fresh child copies its
  // pages as it writes, so it is slower than the test itself).
  qint64 childTime = 0;
  {
    QElapsedTimer t;
    t.start();
    const pid_t probe = ::fork();
    ASSERT_GE(probe, 0);
    if (probe == 0) ::_exit(RoadKillSaveLoop(jobs, dataBase, work, 2, 2) ? 0 : 3);
    int status = 0;
    ASSERT_EQ(::waitpid(probe, &status, 0), probe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    childTime = std::max<qint64>(t.elapsed(), 10);
    for (int f = 0; f < 2; ++f) ASSERT_EQ(before[f] = RoadKillGeneration(files[f], attributes[f]), 3);
  }

  std::mt19937 random(20261217);
  // Kills fall anywhere from the load to the second save.
  std::uniform_int_distribution<int> delay(0, int(childTime));
  QElapsedTimer clock;
  clock.start();
  int kills = 0, changes = 0;
  long next = 4;
  // Each round loads the job model again in this sanitized process: on a
  // busy two-core machine a round takes about half a second.
  while (kills < 100 && clock.elapsed() < 120000) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool saved = false;
      try {
        saved = RoadKillSaveLoop(jobs, dataBase, work, next, 0);
      } catch (...) {
      }
      ::_exit(saved ? 0 : 3);
    }
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Killed, never ended by a failed save.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
    ++kills;
    for (int f = 0; f < 2; ++f) {
      const long g = RoadKillGeneration(files[f], attributes[f]);
      ASSERT_TRUE(g == before[f] || g >= next) << files[f].toStdString() << " after kill " << kills << ": " << g;
      if (g != before[f]) ++changes;
      before[f] = g;
    }
    next = std::max(before[0], before[1]) + 100000;
    // The job opens as it stands.
    std::unique_ptr<VeskJobClass> job = LoadJobFile(dataBase, jobs, QStringLiteral("Job"), settings.get(), nullptr);
    std::unique_ptr<VeskModelClass> model =
        LoadJobModel(false, dataBase, work, settings.get(), job.get(), nullptr, QStringLiteral("Job"), jobs);
    ASSERT_TRUE(job && model);
  }
  EXPECT_GE(kills, 100);
  // Some kills fell after a commit: the test saw new files too.
  EXPECT_GT(changes, 0);
}
