/*
 * Each test gets its own temporary root with a job and a database folder, and settings whose last
 * job is "Job" in that job folder. The headless message list outlives a test, so it is emptied
 * both before and after one. File helpers work on raw bytes, and the XML pair converts between
 * those and UTF-16 text.
 */
#pragma once
// Shared helpers of the job tests: a temporary job and database folder, file
// text helpers and settings with a company and a last job.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "VeskClientData.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskModelRegistration.h"
#include "VeskSystemData.h"

// googletest finds these by argument-dependent lookup, so they stay in the global namespace, where
// QString lives, and not in job_test.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace job_test {

inline bool WriteBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  // A short write counts as a failure too.
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QByteArray ReadBytes(const QString& file) {
  QFile f(file);
  // A file that cannot be opened looks the same as an empty one.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A file of the system's XML form (UTF-16LE) holding Text.
inline bool WriteXml(const QString& file, const QString& text) {
  QByteArray bytes(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  return WriteBytes(file, bytes);
}

inline QString ReadXml(const QString& file) {
  const QByteArray b = ReadBytes(file);
  // Two bytes make one unit, so an odd last byte is dropped: 5 bytes give 2 units.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
}

// The names in a folder, sorted.
inline QStringList Names(const QString& folder) {
  QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  names.sort();
  return names;
}

inline void SetReadOnly(const QString& path, bool readOnly) {
  // Making a path writable again restores the owner's right only: rw-rw-r-- turns into r--r--r--
  // and then into rw-r--r--.
  QFile::Permissions p = QFileInfo(path).permissions();
  if (readOnly)
    p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
  else
    p |= QFile::WriteOwner | QFile::WriteUser;
  QFile::setPermissions(path, p);
}

class JobFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelClasses();
    ASSERT_TRUE(root.isValid());
    // The closing slash matters: Job() appends the file name directly, so Job(".3NBM") ends in
    // "/jobs/Job.3NBM".
    jobFolder = root.path() + QStringLiteral("/jobs/");
    dataBase = root.path() + QStringLiteral("/database/");
    ASSERT_TRUE(QDir().mkpath(jobFolder));
    ASSERT_TRUE(QDir().mkpath(dataBase));
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    settings = std::make_unique<VeskSystemDataClass>(nullptr);
    settings->setCompanyName(QStringLiteral("Alpha Engineering"));
    // The company record holds the current user's name (the start-up puts it there).
    settings->companyData()->setName(QStringLiteral("Ann Smith"));
    settings->SetLastFileData(jobFolder, QStringLiteral("Job"));
  }
  void TearDown() override {
    // The temporary root is deleted after this, when the fixture is destroyed; on Unix, entries of
    // a folder without write permission could not be removed.
    SetReadOnly(jobFolder, false);
    SetReadOnly(dataBase, false);
    VeskHeadlessMessages().clear();
  }
  QString Job(const char* extension) const { return jobFolder + QStringLiteral("Job") + QString::fromLatin1(extension); }
  QStringList Errors() const { return VeskHeadlessMessages().errors(); }

  QTemporaryDir root;
  QString jobFolder;
  QString dataBase;
  std::unique_ptr<VeskSystemDataClass> settings;
};

}  // namespace job_test
