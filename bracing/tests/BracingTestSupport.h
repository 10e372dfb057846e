#pragma once
// What the bracing tests share: the classes registered, a folder of the
// test's own, files written and read as bytes, and the messages shown.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

#include "BracingRegistration.h"
#include "VeskBaseModel.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModelInterface.h"
#include "VeskBracingReadModel.h"
#include "VeskReadObject.h"
#include "VeskFileUtils.h"
#include "VeskMaterialsRegistration.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"

// A file root that writes one object it does not own and keeps the first
// child it reads: the XML of a part of a model, written and read alone.
class BracingTestHolderClass : public VeskBaseModelClass {
  VESK_CLASS(BracingTestHolderClass)
 public:
  using VeskBaseModelClass::VeskBaseModelClass;
  void SaveXMLObjects(VeskXMLWriter& w, VeskProgressClass* p) override {
    if (written) written->SaveToXML(w);
    VeskBaseModelClass::SaveXMLObjects(w, p);
  }
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override {
    if (!kept) kept = std::move(child);
  }
  VeskObjectClass* written = nullptr;
  std::unique_ptr<VeskObjectClass> kept;
};
inline VESK_CLASS_IMPL(BracingTestHolderClass, VeskBaseModelClass)

namespace bracing_test {

inline void RegisterBracingTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterMaterialsClasses();
  RegisterBracingClasses();
  VeskObjectClass::RegisterClass(BracingTestHolderClass::StaticClassInfo());
}

// The object as its XML reads back through the bracing reader, and the
// element text written.
template <class T>
std::unique_ptr<T> ThroughXML(VeskObjectClass& object, QString* text = nullptr) {
  RegisterBracingTestClasses();
  BracingTestHolderClass holder(nullptr);
  holder.written = &object;
  const QByteArray bytes = holder.SaveToBytes();
  if (text) *text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("part.xml"));
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly)) return nullptr;
  f.write(bytes);
  f.close();
  auto reader = LoadModelFile(file, &VeskMakeReader<VeskBracingReadModelClass>);
  if (!reader) return nullptr;
  std::unique_ptr<VeskObjectClass> top = reader->TakeTopObject();
  auto* read = dynamic_cast<BracingTestHolderClass*>(top.get());
  if (!read || !read->kept || !read->kept->IsA(T::StaticClassInfo())) return nullptr;
  return TakeAs<T>(read->kept);
}

// Painting needs a GUI application; offscreen unless the caller chose.
inline void EnsureGui() {
  if (QCoreApplication::instance()) return;
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bracing_tests";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);  // lives for the process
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
