// The suite's save road killed at random moments: the job folder always holds
// the job before or after a save, each file whole, and the job opens.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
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

}  // namespace

TEST_F(JobRoadTest, KilledSavesLeaveTheOldOrTheNewJobWhole) {
  CreateJob(QStringLiteral("Title"));
  road->job()->setRefNo(QStringLiteral("G0"));
  road->model()->setName(QStringLiteral("G0"));
  road->model()->SetModified();
  ASSERT_TRUE(road->WriteJobToWorkingFolder());
  ASSERT_TRUE(road->SaveJob());
  road->CloseJob(QString());
  const QString child = QStringLiteral(ZURI_JOB_ROAD_CHILD);
  const QStringList files = {Job(".3VJB"), Job(".3MOD")};
  const char* attributes[] = {"RefNo", "Name"};

  // The time a child takes to its first whole save.
  qint64 firstSave = 0;
  {
    QElapsedTimer started;
    started.start();
    QProcess p;
    p.start(child, {jobs, dataBase, work, QStringLiteral("1")});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(p.waitForReadyRead(30000)) << p.readAllStandardError().toStdString();
    firstSave = started.elapsed();
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    p.waitForFinished(10000);
  }
  long before[2];
  for (int i = 0; i < 2; ++i) {
    before[i] = RoadKillGeneration(files[i], attributes[i]);
    ASSERT_GE(before[i], 1) << files[i].toStdString();
  }

  std::mt19937 random(20261217);
  std::uniform_int_distribution<int> delay(int(firstSave / 2), int(firstSave) + 60);
  QElapsedTimer clock;
  clock.start();
  int kills = 0, changes = 0;
  long next = 2;
  while (kills < 100 && clock.elapsed() < 40000) {
    QProcess p;
    p.start(child, {jobs, dataBase, work, QString::number(next)});
    ASSERT_TRUE(p.waitForStarted(10000));
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    ASSERT_EQ(::kill(static_cast<pid_t>(p.processId()), SIGKILL), 0);
    ASSERT_TRUE(p.waitForFinished(10000));
    ++kills;
    for (int i = 0; i < 2; ++i) {
      const long g = RoadKillGeneration(files[i], attributes[i]);
      ASSERT_TRUE(g == before[i] || g >= next) << files[i].toStdString() << " after kill " << kills << ": " << g;
      if (g != before[i]) ++changes;
      before[i] = g;
    }
    next = std::max(before[0], before[1]) + 1000;
    // The job opens as it stands.
    std::unique_ptr<VeskJobClass> job = LoadJobFile(dataBase, jobs, QStringLiteral("Job"), settings.get(), nullptr);
    std::unique_ptr<VeskModelClass> model = LoadJobModel(false, dataBase, work, settings.get(), job.get(), nullptr,
                                                         QStringLiteral("Job"), jobs);
    ASSERT_TRUE(job && model);
  }
  EXPECT_GE(kills, 100);
  // Some kills fell after a commit: the test saw new files too.
  EXPECT_GT(changes, 0);
}
