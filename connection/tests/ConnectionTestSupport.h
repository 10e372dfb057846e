#pragma once
// Shared helpers of the connection tests: registration, a temporary database
// folder, the messages shown, and file text helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskConnectionRegistration.h"
#include "VeskFileUtils.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace connection_test {

inline QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The document as the system writes it: UTF-16LE.
inline QString XmlText(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

inline QByteArray XmlBytes(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The start tag of the first element of that name, attributes included.
inline QString StartTag(const QString& xml, const QString& element) {
  const int at = xml.indexOf(QLatin1Char('<') + element + QLatin1Char(' '));
  if (at < 0) return QString();
  return xml.mid(at, xml.indexOf(QLatin1Char('>'), at) - at + 1);
}

inline QStringList MessageTexts() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

class ConnectionFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    ASSERT_TRUE(root.isValid());
    folder = root.path() + QStringLiteral("/database/");
    ASSERT_TRUE(QDir().mkpath(folder));
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    InputValidationCodes.Clear();
  }
  void TearDown() override {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VeskHeadlessMessages().clear();
  }
  QTemporaryDir root;
  QString folder;  // ends with "/"
};

}  // namespace connection_test
