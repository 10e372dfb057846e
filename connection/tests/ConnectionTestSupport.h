/*
 * Lets a test write an object out, bring it back and compare, by two routes: ToXML and ReadBack go
 * through the XML text, SnapshotCopy through the binary copy. The attribute helpers look at a
 * single object without building a document. The fixture gives each test its own folder and clears
 * the shared message list before and after it, so MessageTexts shows that test's messages only.
 */
#pragma once
// Shared helpers of the connection tests: registration, a temporary database
// folder, the messages shown, and file text helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "VeskConnectionRegistration.h"
#include "VeskReadObject.h"
#include "VeskXMLWriter.h"
#include "VeskFileUtils.h"
#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace connection_test {

// A file that can't be opened gives the same empty array as an empty file.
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
  // Two bytes make one unit, so 10 bytes give 5 and an odd last byte is dropped. A leading byte
  // order mark is consumed by fromUtf16.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// The bytes are copied, so the result outlives the text; no byte order mark is added.
inline QByteArray XmlBytes(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The start tag of the first element of that name, attributes included.
inline QString StartTag(const QString& xml, const QString& element) {
  // The blank after the name keeps a search for "Bolt" from matching "BoltData", but an element
  // without attributes isn't found either.
  const int at = xml.indexOf(QLatin1Char('<') + element + QLatin1Char(' '));
  if (at < 0) return QString();
  return xml.mid(at, xml.indexOf(QLatin1Char('>'), at) - at + 1);
}

inline QString ToXML(VeskObjectClass& object) {
  VeskXMLWriter writer;
  writer.StartDocument();
  object.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

// The object read back from its own XML, without FixUp.
template <class T>
std::unique_ptr<T> ReadBack(VeskObjectClass& object) {
  const QString document = ToXML(object);
  const QByteArray bytes(reinterpret_cast<const char*>(document.utf16()), document.size() * 2);
  auto reader = ParseModelStream(bytes, nullptr, nullptr, nullptr, nullptr, QString());
  auto read = reader ? reader->TakeTopObject() : nullptr;
  EXPECT_TRUE(read && read->IsA(T::StaticClassInfo()));
  // EXPECT_TRUE records the failure and carries on, so this second test is what protects the cast.
  // Callers must check for null.
  if (!read || !read->IsA(T::StaticClassInfo())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(read.release()));
}

// The copy a binary snapshot makes.
template <class T>
std::unique_ptr<T> SnapshotCopy(VeskObjectClass& object, VeskObjectClass* parent = nullptr) {
  auto copy = object.Duplicate(parent);
  // The cast is unchecked: T must be the class of the object passed in, or a base of it.
  return std::unique_ptr<T>(static_cast<T*>(copy.release()));
}

// The attributes in the order written.
inline QStringList AttributeNames(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList names;
  for (const auto& [name, value] : attributes.items()) names << name;
  return names;
}

inline QString AttributeValue(VeskObjectClass& object, const QString& name) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  return attributes.Value(name);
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
    // The message list outlives a single test, so leftovers from an earlier one would otherwise be
    // counted here.
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    InputValidationCodes.Clear();
  }
  void TearDown() override {
    // A test may have made the folder read-only; without write permission the temporary directory
    // couldn't remove its contents when root is destroyed.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    VeskHeadlessMessages().clear();
  }
  QTemporaryDir root;
  QString folder;  // ends with "/"
};

}  // namespace connection_test
