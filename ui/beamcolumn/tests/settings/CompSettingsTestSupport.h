#pragma once
// A beam/column job whose libraries hold a few hand-made materials, for the
// settings editor and its default-material frames.
#include <QDir>

#include "CompWindowTestSupport.h"
#include "Dimension.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskDimensionsCollection.h"
#include "VeskMaterialCollection.h"
#include "VeskSavingInProgress.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

namespace comp_settings_test {

// A look at a shown window for the person checking it: saved as name.png
// in the folder ZURI_KEEP_SCREENSHOTS names, nothing without it.
inline void KeepScreenshot(QWidget& window, const QString& name) {
  const QByteArray folder = qgetenv("ZURI_KEEP_SCREENSHOTS");
  if (folder.isEmpty()) return;
  window.show();
  QCoreApplication::processEvents();
  window.grab().save(QString::fromLocal8Bit(folder) + u'/' + name + QStringLiteral(".png"));
}

// One of the frame-analysis readers' own fixtures.
inline QString FrameFixture(const char* name) {
  return QDir(QStringLiteral(ZURI_EXAMPLES_DIR "/../beamcolumn/tests/data/frame")).absoluteFilePath(QLatin1String(name));
}

// The settings file that OK saves goes to the test's own folder.
class CompSettingsFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    const QString config = root.path() + QStringLiteral("/config/");
    QDir().mkpath(config);
    SetVeskSystemPath(config);
  }
  void TearDown() override {
    SetVeskSystemPath(QString());
    CompWindowFixture::TearDown();
  }
  VeskMaterialCollectionClass* Libraries() const {
    return dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
  }
  // A timber material with two depths, two widths and one grade.
  TimberMaterialClass* AddTimber(const QString& name, TimberType type) {
    TimberMaterialClass* m = Libraries()->timberCollection()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfTimber(type);
    for (double size : {90.0, 140.0}) m->dimensionsCollection()->CreateAndAddDepth()->setSize(size);
    for (double size : {35.0, 45.0}) m->dimensionsCollection()->CreateAndAddWidth()->setSize(size);
    TimberGradeClass* g = m->CreateAndAddGrade();
    g->setName(QStringLiteral("F17"));
    g->setUseInGrade(m->useInGrade());
    return m;
  }
  // A steel material with one size of one grade.
  SteelMaterialClass* AddSteel(const QString& name, SteelType type, const QString& size) {
    SteelMaterialClass* m = Libraries()->steelCollection()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfSteel(type);
    SteelMaterialSizeClass* s = m->CreateAndAddSize();
    s->setName(size);
    s->CreateAndAddGrade()->setName(QStringLiteral("300"));
    return m;
  }
};

}  // namespace comp_settings_test
