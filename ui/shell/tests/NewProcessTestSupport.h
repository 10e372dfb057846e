#pragma once
// A case of this test executable run again in a new process: the second
// start of the program a user makes after Exit, which knows only what the
// first one saved. The parent names the case (a DISABLED_ one, which a test
// run alone skips) and a folder; the child finds the folder in its
// environment, works there and writes what it found for the parent to read.
#include <gtest/gtest.h>

#include "NewProcess.h"

#include <QFile>
#include <QString>
#include <QStringList>

namespace new_process_test {

// The folder the parent named; empty in any other process.
inline QString ChildFolder() { return new_process::InNewProcess(); }

struct ChildRun {
  int exitCode = -1;  // -1 when it did not end by itself
  QString output;     // what it printed
};

// Runs "Suite.DISABLED_Case" of this executable in a new process with the
// folder, and waits for it (a child that hangs is ended after five minutes).
inline ChildRun RunCaseInNewProcess(const QString& suiteAndCase, const QString& folder) {
  const new_process::ProgramRun run = new_process::RunThisProgram(
      {QStringLiteral("--gtest_filter=") + suiteAndCase, QStringLiteral("--gtest_also_run_disabled_tests")}, folder);
  return ChildRun{run.exitCode, run.output};
}

// The child's lines for the parent, one a line, in the folder's file.
inline bool WriteLines(const QString& file, const QStringList& lines) {
  QFile out(file);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return out.write(lines.join(u'\n').toUtf8()) >= 0;
}
inline QStringList ReadLines(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(in.readAll()).split(u'\n');
}

}  // namespace new_process_test
