#pragma once
// A job folder and a database folder for the wind file tests, and files of
// older versions made from a model saved now.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "VeskFileUtils.h"
#include "ViviDaviModelLoad.h"
#include "WindTestSupport.h"

namespace wind_test {

class WindFileTest : public WindTest {
 protected:
  void SetUp() override {
    WindTest::SetUp();
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    ResetFileMessagesShownForTests();
  }
  // The job's wind model as the job loader has it.
  std::unique_ptr<ViviDaviModelClass> Load(const QString& name = QStringLiteral("Job")) {
    std::unique_ptr<ViviDaviModelClass> model = LoadWindModelFile(nullptr, db, folder, nullptr, nullptr, name);
    model->FixUpAfterLoading(db, nullptr, true, nullptr);
    return model;
  }
  // The model written as a file of that version.
  void WriteAsVersion(ViviDaviModelClass& model, int version, const QString& name = QStringLiteral("Job")) {
    QString text = XmlText(model.SaveToBytes());
    text.replace(QRegularExpression(QStringLiteral("VersionNumber=\"\\d+\"")),
                 QStringLiteral("VersionNumber=\"%1\"").arg(version));
    ASSERT_TRUE(WriteXml(folder + name + QStringLiteral(".3WND"), text));
  }
  QTemporaryDir jobDir, dbDir;
  QString folder, db;
};

}  // namespace wind_test
