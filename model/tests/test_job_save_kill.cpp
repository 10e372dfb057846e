// A job being saved is killed at random moments: every job file must then be
// either the one before or a new one, whole, and the job must open.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <random>

#include <signal.h>

#include "JobTestSupport.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskModel.h"

using namespace job_test;

namespace {

class JobSaveKillTest : public JobFolderTest {
 protected:
  // Every file the save writes.
  QStringList Files() const {
    QStringList files = {Job(".3VJB"), dataBase + QStringLiteral("VeskClientData.3dta"), Job(".3MOD")};
    for (const VeskJobModuleInfo& info : JobModuleTable()) files << Job(info.extension);
    return files;
  }
  // The generation a file holds, or -1 when it is not whole.
  static long Generation(const QString& file) {
    if (!ValidateDataFile(file, nullptr)) return -1;
    static const QRegularExpression mark(QStringLiteral("(?:Name|RefNo)=\"G(\\d+)\""));
    const QRegularExpressionMatch m = mark.match(ReadXml(file));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
  }
};

}  // namespace

TEST_F(JobSaveKillTest, EveryFileIsTheOldOrTheNewOneAndTheJobOpens) {
  // Generation 0: the child's first whole save, which also times its start.
  qint64 firstSave = 0;
  {
    QElapsedTimer started;
    started.start();
    QProcess child;
    child.start(QStringLiteral(ZURI_JOB_SAVE_CHILD), {jobFolder, dataBase, QStringLiteral("Job"), QStringLiteral("0")});
    ASSERT_TRUE(child.waitForStarted(10000));
    ASSERT_TRUE(child.waitForReadyRead(30000));
    firstSave = started.elapsed();
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished(10000);
  }
  // The module models that are not built yet write no file.
  QMap<QString, long> before;
  for (const QString& f : Files())
    if (QFileInfo::exists(f)) before[f] = Generation(f);
  ASSERT_GE(before.size(), 3);
  for (auto it = before.cbegin(); it != before.cend(); ++it) ASSERT_GE(it.value(), 0) << it.key().toStdString();

  std::mt19937 random(20261216);
  // Kills fall from well before the first save to well into the saving.
  std::uniform_int_distribution<int> delay(int(firstSave / 2), int(firstSave) + 80);
  QElapsedTimer clock;
  clock.start();
  int kills = 0, newFiles = 0;
  long first = 1;
  while (kills < 100 && clock.elapsed() < 90000) {
    QProcess child;
    child.start(QStringLiteral(ZURI_JOB_SAVE_CHILD),
                {jobFolder, dataBase, QStringLiteral("Job"), QString::number(first)});
    ASSERT_TRUE(child.waitForStarted(10000));
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGKILL), 0);
    ASSERT_TRUE(child.waitForFinished(10000));
    ++kills;
    for (const QString& f : before.keys()) {
      const long g = Generation(f);
      ASSERT_TRUE(g == before[f] || g >= first) << f.toStdString() << " after kill " << kills << ": " << g;
      if (g != before[f]) ++newFiles;
      before[f] = g;
    }
    auto job = LoadJobFile(dataBase, jobFolder, QStringLiteral("Job"), nullptr, nullptr);
    ASSERT_EQ(job->refNo(), QStringLiteral("G%1").arg(before[Job(".3VJB")]));
    auto model = LoadJobModel(false, dataBase, QString(), settings.get(), job.get(), nullptr, QStringLiteral("Job"),
                              jobFolder);
    ASSERT_NE(model->compModel(), nullptr);
    first += 100000;
  }
  EXPECT_GE(kills, 100);
  EXPECT_GT(newFiles, 0);  // the child got as far as saving
}
