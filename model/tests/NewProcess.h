#pragma once
// The second half of a test run in a new process of the same test program,
// as a user opens a saved job the next day: nothing of the first process
// (a cache, a pointer, a static) is there to read it back from. The test
// runs itself again with the folder it wrote; in that run InNewProcess()
// names the folder, the test reads what it must from it and tells its
// findings, which the first run checks.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace new_process {

inline const char* FolderVariable() { return "ZURI_NEW_PROCESS_FOLDER"; }
inline QString FindingsFile(const QString& folder) { return folder + QStringLiteral("/new_process_findings.txt"); }

// The folder the first run left, in the second run; empty in the first.
inline QString InNewProcess() { return qEnvironmentVariable(FolderVariable()); }

// In the second run: one finding, a line of its own (line breaks kept as
// "\n").
inline void Tell(const QString& key, const QString& value) {
  QFile f(FindingsFile(InNewProcess()));
  if (!f.open(QIODevice::Append | QIODevice::Text)) return;
  QString v = value;
  v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
  f.write((key + QLatin1Char('\t') + v + QLatin1Char('\n')).toUtf8());
}

// This test program started again with the arguments and the folder in
// its environment, out of the parent's share of a sharded run and running
// its one test once, however often the parent repeats; waits for it
// and ends one that hangs after five minutes. exitCode is -1 when it did not
// end by itself.
struct ProgramRun {
  int exitCode = -1;
  QString output;
};
inline ProgramRun RunThisProgram(const QStringList& arguments, const QString& folder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_OUTPUT", "GTEST_FILTER", "GTEST_REPEAT",
                           "GTEST_SHUFFLE", "GTEST_RANDOM_SEED"})
    env.remove(QLatin1String(name));
  env.insert(QString::fromLatin1(FolderVariable()), folder);
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), arguments);
  ProgramRun run;
  if (!child.waitForStarted(30000) || !child.waitForFinished(300000)) {
    child.kill();
    child.waitForFinished(5000);
  } else if (child.exitStatus() == QProcess::NormalExit) {
    run.exitCode = child.exitCode();
  }
  run.output = QString::fromLocal8Bit(child.readAll());
  return run;
}

// In the first run: the current test run again in a new process with
// folder; what it told, by key. A second run that fails or crashes fails
// this test with its output.
inline QMap<QString, QString> RunInNewProcess(const QString& folder) {
  QMap<QString, QString> told;
  QFile::remove(FindingsFile(folder));
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const QString filter = QStringLiteral("--gtest_filter=") + QString::fromUtf8(test->test_suite_name()) +
                         QLatin1Char('.') + QString::fromUtf8(test->name());
  const ProgramRun run = RunThisProgram({filter}, folder);
  EXPECT_EQ(run.exitCode, 0) << "the test's run in a new process failed:\n" << run.output.toStdString();
  EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
  QFile f(FindingsFile(folder));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return told;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab > 0) told.insert(line.left(tab), line.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
  }
  return told;
}

}  // namespace new_process
