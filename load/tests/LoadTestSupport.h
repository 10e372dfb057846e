#pragma once
// What the load tests share: the classes registered, messages forgotten,
// a model with marks, and files written into folders of a test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "VeskFileUtils.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadRegistration.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskMessages.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace load_test {

// A load model file read as the job loader reads it; none without one.
inline std::unique_ptr<VeskLoadModelClass> LoadModelFileForTest(const QString& file) {
  std::unique_ptr<VeskCommonBaseModelClass> m = ReadModuleModelFile(LoadModuleLibraryNames(), file, nullptr, nullptr);
  if (!dynamic_cast<VeskLoadModelClass*>(m.get())) return nullptr;
  return std::unique_ptr<VeskLoadModelClass>(static_cast<VeskLoadModelClass*>(m.release()));
}

class LoadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterLoadClasses(); }
  void SetUp() override {
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    ResetFileMessagesShownForTests();
  }
  // Every text shown since the test began, of any kind.
  static QStringList Shown() {
    return VeskHeadlessMessages().dialogs() + VeskHeadlessMessages().errors() + VeskHeadlessMessages().informations();
  }
  // A mark of the model with its name and location.
  VeskLoadMemberClass* AddMark(const QString& mark, LocationTypeSet where) {
    VeskLoadMemberClass* m = model->CreateAndAddLoadMember();
    m->setMarkName(mark);
    m->setLocationType(where);
    return m;
  }
  static DeadLoadClass* AddDead(VeskLoadMemberClass* m, const QString& text, double magnitude, bool byPitch = false) {
    DeadLoadClass* d = m->CreateAndAddDeadLoad();
    d->setDescription(text);
    d->setMagnitude(magnitude);
    d->setModifyByPitch(byPitch);
    return d;
  }
  // Latin-1 text as an old ini file, lines ending CR LF.
  static void WriteIni(const QString& file, const QString& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QString t = text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    f.write(t.toLatin1());
  }
  // XML files are UTF-16LE.
  static void WriteXml(const QString& file, const QString& text) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  }
  static QString ReadXml(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QByteArray b = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
  }

  std::unique_ptr<VeskLoadModelClass> model = std::make_unique<VeskLoadModelClass>(nullptr);
  QTemporaryDir jobDir, dbDir;
  QString folder, db;
};

}  // namespace load_test
