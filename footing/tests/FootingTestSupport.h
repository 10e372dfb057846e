#pragma once
// Shared helpers of the footing tests: registration, a footing of a model
// of its own, a job folder and a database folder, and the file and XML text
// helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuModelLoad.h"
#include "DodeDizuRegistration.h"
#include "FootingTestSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskFileUtils.h"
#include "VeskMessages.h"
#include "VeskXMLWriter.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace footing_test {

class FootingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterFootingClasses(); }
  void SetUp() override { VeskHeadlessMessages().clear(); }
};

// A model with its default soils and one footing, as the footing window
// makes them.
struct ModelWithFooting {
  ModelWithFooting() : model(std::make_unique<DodeDizuModelClass>(nullptr)) {
    model->soilStrataData()->CreateDefaultData();
    footing = static_cast<DodeDizuMemberClass*>(model->CreateAndAddMember(false));
  }
  std::unique_ptr<DodeDizuModelClass> model;
  DodeDizuMemberClass* footing = nullptr;
};

// A result of the footing's sizes, made its current one.
inline DodeDizuCombinationDataClass* SizedResult(DodeDizuMemberClass& footing) {
  DodeDizuCombinationDataClass* r = footing.calculationData()->CreateAndAddCombinationData();
  footing.setCurrentCombinationData(r);
  return r;
}

inline QByteArray ReadFileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

inline QString XmlText(const QByteArray& bytes) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}
inline QByteArray XmlBytes(const QString& text) {
  return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}
inline bool WriteXml(const QString& file, const QString& text) { return WriteFileBytes(file, XmlBytes(text)); }

// An object's attributes as its element writes them, "Name=value" each.
inline QStringList AttributesOf(VeskObjectClass& object) {
  VeskXMLAttributes attributes;
  object.SaveXMLAttributes(attributes);
  QStringList texts;
  for (const auto& [name, value] : attributes.items()) texts << name + QLatin1Char('=') + value;
  return texts;
}

inline QString XmlOf(VeskObjectClass& object) {
  VeskXMLWriter writer;
  object.SaveToXML(writer);
  return writer.text();
}

// A job folder and a database folder.
class FootingFileTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    ResetFileMessagesShownForTests();
  }
  std::unique_ptr<DodeDizuModelClass> Load(const QString& name = QStringLiteral("Job")) {
    std::unique_ptr<DodeDizuModelClass> model = LoadFootModelFile(nullptr, db, folder, nullptr, nullptr, name);
    model->FixUpAfterLoading(db, nullptr, true, nullptr);
    return model;
  }
  QTemporaryDir jobDir, dbDir;
  QString folder, db;
};

}  // namespace footing_test
