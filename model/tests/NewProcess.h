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

// In the first run: the current test run again in a new process with
// folder; what it told, by key. A second run that fails or crashes fails
// this test with its output.
inline QMap<QString, QString> RunInNewProcess(const QString& folder) {
  QMap<QString, QString> told;
  QFile::remove(FindingsFile(folder));
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The whole test, whatever share of the program's tests this run has.
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_OUTPUT"));
  env.insert(QString::fromLatin1(FolderVariable()), folder);
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  const QString filter = QStringLiteral("--gtest_filter=") + QString::fromUtf8(test->test_suite_name()) +
                         QLatin1Char('.') + QString::fromUtf8(test->name());
  child.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(), {filter});
  const bool finished = child.waitForStarted(30000) && child.waitForFinished(300000);
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
      << "the test's run in a new process failed:\n"
      << output.toStdString();
  EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
  QFile f(FindingsFile(folder));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return told;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab > 0) told.insert(line.left(tab), line.mid(tab + 1).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
  }
  return told;
}

}  // namespace new_process
