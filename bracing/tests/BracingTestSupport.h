#pragma once
// What the bracing tests share: the classes registered, a folder of the
// test's own, files written and read as bytes, and the messages shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "BracingRegistration.h"
#include "VeskBaseModel.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModelInterface.h"
#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"

namespace bracing_test {

inline void RegisterBracingTestClasses() {
  RegisterMaterialsClasses();
  RegisterBracingClasses();
}

inline QStringList RecordedMessages() {
  QStringList texts;
  for (const auto& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

inline QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteFileBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// The UTF-16 text of a saved document, and back.
inline QString DocumentText(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}
inline QByteArray DocumentBytes(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The attributes an object writes.
template <class T>
VeskXMLAttributes AttributesOf(T& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  return attributes;
}

inline void SetFolderReadOnly(const QString& path, bool readOnly) {
  QFile::Permissions p = QFileInfo(path).permissions();
  if (readOnly)
    p &= ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther);
  else
    p |= QFile::WriteOwner | QFile::WriteUser;
  QFile::setPermissions(path, p);
}

// A stand-in for the bracing model: it holds a library and its own stud set,
// and says which fasteners its walls use.
class StubBracingModel : public VeskBaseModelClass, public IVeskBracingModel {
 public:
  StubBracingModel() : VeskBaseModelClass(nullptr), library(this), studs(this) {}
  VeskBracingCommonDataCollectionClass* bracingLibrary() const override {
    return const_cast<VeskBracingCommonDataCollectionClass*>(&library);
  }
  bool FastenerIsUsed(const VeskBracingFastenerClass* fastener) const override { return used.contains(fastener); }
  VeskBracingCommonDataCollectionClass library;
  VeskBracingStudDefaultDataCollectionClass studs;
  QList<const VeskBracingFastenerClass*> used;
};

// A test with a database folder of its own and a clean message record.
class BracingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBracingTestClasses();
    VeskHeadlessMessages().clear();
    ResetFileMessagesShownForTests();
    ASSERT_TRUE(dir.isValid());
  }
  void TearDown() override { SetFolderReadOnly(dir.path(), false); }
  QString Folder() const { return FolderWithSeparator(dir.path()); }
  QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
  QTemporaryDir dir;
};

}  // namespace bracing_test
