#pragma once
// Runs every input of one fuzz target's seed corpus (a folder of fuzz/) the
// way the target runs it, so the test build's sanitizers see each input and
// CI needs no fuzzer. An empty or missing folder fails: a corpus read by no
// test guards nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

inline void RunFuzzCorpus(const QDir& fuzz, const char* folder, const std::function<void(const QByteArray&)>& run) {
  const QDir dir(fuzz.filePath(QString::fromLatin1(folder)));
  const QStringList files = dir.entryList(QDir::Files, QDir::Name);
  EXPECT_FALSE(files.isEmpty()) << folder;
  for (const QString& f : files) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(folder), f).toStdString());
    QFile file(dir.filePath(f));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    run(file.readAll());
  }
}
