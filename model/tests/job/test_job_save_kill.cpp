// A job being saved is killed at random moments: every job file must then be
// either the one before or a new one, whole, and the job must open. The
// saving runs in a forked child of the test (a fresh program would spend
// most of each round starting up).
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "JobSaveChild.h"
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
    int announce[2];
    ASSERT_EQ(::pipe(announce), 0);
    QElapsedTimer started;
    started.start();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(announce[0]);
      try {
        RunJobSaveChild(jobFolder, dataBase, QStringLiteral("Job"), 0, announce[1]);
      } catch (...) {
      }
      ::_exit(3);
    }
    ::close(announce[1]);
    long generation = -1;
    const bool saved = ::read(announce[0], &generation, sizeof generation) == sizeof generation;
    firstSave = std::max<qint64>(started.elapsed(), 10);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(announce[0]);
    ASSERT_TRUE(saved && generation == 0);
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
  while (kills < 100 && clock.elapsed() < 240000) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        RunJobSaveChild(jobFolder, dataBase, QStringLiteral("Job"), first, -1);
      } catch (...) {
      }
      ::_exit(3);
    }
    QThread::msleep(static_cast<unsigned long>(delay(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Killed, never ended by a failed save.
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended with " << WEXITSTATUS(status);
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
